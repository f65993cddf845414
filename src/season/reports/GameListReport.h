#pragma once

#include "season/reports/SeasonShown.h"

struct Module1;
class ReportPages;

namespace season {

// The printed game list of the season window: the ticked games of the game list in the order
// shown, with the date, the opponent ("@ " before an away game's home team), the game type, the
// result, the team's running record and the made-attempted pairs of both sides' shots;
// optionally under a summary sheet of the team against its opponents on page 1.
//
// Positions are page units of 15 twips; a page is 1072 x 830 units, printed landscape. It needs
// as many pages as the games do: 39 rows a page, 9 under the summary sheet.
class GameListReport {
 public:
  GameListReport(const SeasonShown& shown, Module1& state, ReportPages& preview);

  // Draws the whole report and ends it: the preview shows page 1.
  void RapGameList(bool summary);

  // Starts page `page`: 1072 x 830 units, black band to 1054 with the logo, "TEAM STATISTICS"
  // and the team; ReportTitle the team, ReportPageRight 1056 units, ReportPageCount page + 1.
  void StartGameListPage(int page, int scale);
  // Rules one row from y down rowHeight units (two boxes with the column rules) and moves y
  // below it.
  void DrawGameListRowGrid(int& y, int page, int scale, int rowHeight);
  // The two-row column header at y (35 units); y moves below it.
  void PrintGameListHeader(int& y, int page, int scale);
  // The summary sheet on page 0, from y 79 to 591: shooting and other-statistics tables of both
  // sides, the four charts and the records box.
  void DrawSummarySheet();

 private:
  const SeasonShown& shown_;
  Module1& state_;
  ReportPages& preview_;
};

}  // namespace season

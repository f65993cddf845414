#pragma once

#include "season/reports/SeasonShown.h"

struct Module1;
class ReportPages;

namespace season {

// The printed season lists by player or by line: the totals, per-game and (unless a ticked game
// has no playing time) per-minute views one after another, each under its caption bar and column
// header, on a shots layout (nine shot groups, pages of 1520 x 1183 units) or an other-statistics
// layout (fouls, rating, assists ... user statistics, pages of 1070 x 856 units), landscape.
// Cells are the lists' texts, printed black and regular; a section that goes on over a page
// repeats its caption bar and header there.
class StatListReport {
 public:
  StatListReport(const SeasonShown& shown, Module1& state, ReportPages& preview);

  // Draws the whole report and ends it: the preview shows page 1.
  void RapportDePartie2(bool players, bool shots);

  // Starts page `page` of the layout: header band, the report's title in upper case and
  // "team (n Games)" as ReportTitle; ReportPageRight the band's right end.
  void StartStatListPage(int page, int scale, bool shots, bool players);
  // Rules and shades one row from y down rowHeight units and moves y below it.
  void DrawStatListRowGrid(int& y, int page, int scale, int rowHeight, bool shots, bool players);
  // The caption bar (none for an empty caption) and the two-row column header of section
  // `section` at y; y moves below them.
  void PrintStatListHeader(int& y, int page, int scale, int section, const QString& caption, bool shots,
                           bool players);

 private:
  void PrintRow(const ShownList& list, int row, int page, int section, double c, bool shots, bool players);

  const SeasonShown& shown_;
  Module1& state_;
  ReportPages& preview_;
};

}  // namespace season

#pragma once

#include "season/reports/SeasonShown.h"

struct Module1;
class ReportPages;

namespace season {

// The performance report of the player chosen on the player tab or of the line chosen on the
// line tab, over the tab's ticked games: on page 1 the shot and zone charts, the statistics table
// (totals, averages per game and, while every listed game has its time, per minute) and the
// personal records; then the results by game, one row per ticked game, 19 on page 1 and 50 on
// every further page under a repeated header.
//
// Positions are page units of 15 twips; a page is 1294 x 1035 units, printed landscape.
class PlayerReport {
 public:
  PlayerReport(const SeasonShown& shown, Module1& state, ReportPages& preview);

  // Draws the whole report of the player (true) or line (false) tab and ends it: the preview
  // shows page 1.
  void RapJoueur(bool player);

  // Starts page `page`: header band to 1276 with the logo, the report's name and ReportTitle
  // ("name #number" or "Line key", rebuilt from the tab every time); ReportPageRight 1276 units,
  // ReportPageCount page + 1.
  void StartPlayerReportPage(int page, int scale, bool player);
  // The black "RESULTS BY GAME" band and the two-level column header at y (58 units); y moves
  // below them.
  void PrintPlayerGameListHeader(int& y, int page, int scale, bool player);
  // Shades and rules one 18-unit row at y; y moves below it.
  void DrawPlayerGameListGrid(int& y, int page, int scale, bool player);

 private:
  void DrawBandsAndRecords(int tab);
  void DrawTableFrame(int tab);
  void PrintTotals(int tab);
  void DrawCharts(int tab);
  int PrintResults(bool player);

  const SeasonShown& shown_;
  Module1& state_;
  ReportPages& preview_;
};

}  // namespace season

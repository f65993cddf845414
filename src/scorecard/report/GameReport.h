#pragma once

#include "foundation/GameRecord.h"

#include <QString>
#include <QStringList>

struct Module1;
class ReportPages;
class ReportPage;

namespace scorecard {

class ScoreCard;

// The printed game report of the score card: page 1 with the score by period, the possession
// table, the game's parameters, the notes and both shot charts, then the statistic tables (the
// TOTAL table, and by team a summary by player and a summary by line), over as many landscape
// pages as they need.
//
// It draws through the report page protocol only (ReportPages: the print preview, or a report
// document that is never shown), so it needs no window. Every position below is in page units
// of 15 twips; a page is 1317 x 1053 units and texts are anchored at their vertical centre.
//
// It reads ViewGame of the state and, from the score card, what its window shows: the period
// captions of the score grid, the totals panel of the ticked rows and the printable courts.
class GameReport {
 public:
  GameReport(const ScoreCard& card, Module1& state, ReportPages& preview);

  // Draws the whole report and ends it: the preview shows page 1.
  void RapportDePartie();

  // Starts page `page`: clears and sizes it, draws the black band with the logo, the teams and
  // the game's date, type and location, marks it in use and counts it.
  void ReportPageHeader(int page, int scale);
  // Rules one row band of a statistic table from y down rowHeight units and moves y below it.
  // lineMode 0 is the player layout, any other value the line layout.
  void ReportDrawGrid(int lineMode, int& y, int page, int scale, int rowHeight);
  // Prints a statistic table's column header at y, after a black title band when title is not
  // empty, and moves y below it (35 units, 60 with a title).
  void ReportStatHeader(int lineMode, int& y, int page, int scale, const QString& title);

  // The table cursor: the top of the next band and the page being drawn.
  struct Cursor {
    int y = 425;
    int page = 0;
  } cursor;

  // The parts of the statistic tables, each drawn from the cursor.
  void TotalTable();
  void PlayerSummaries();
  void LineSummaries();

  // Page 1's areas above the tables.
  void DrawFirstPage();

  // The notes as printed in their box: broken at blanks to fit the box's width (a word wider
  // than the box is broken where it must be), and cut with "..." on the last line that fits
  // above the box's bottom. The page's font must be the one the lines are printed in.
  static QStringList NotesLines(const ReportPage& page, const QString& notes);

 private:
  void NewPage(int lineMode, const QString& title);
  void SummaryHeader(int lineMode, const QString& title);
  void DrawRow(int lineMode, const PlayerStatRecord& r);
  void Text(const QString& text, double x, double ty, bool bold = false, int size = 8);
  // A figure of a table row centred at x in its cell, `width` units wide: in the table's size,
  // or as much smaller as a long game's figure needs to stay inside the cell.
  void Figure(const QString& text, double x, double ty, double width, bool bold = false);
  // A text and the size it is printed in, so that it stays inside a cell `room` twips wide:
  // the given size when it fits, else the largest smaller size down to `smallest` that holds
  // it, else the smallest size with the text cut and ended with "...".
  struct FittedText {
    QString text;
    int size;
  };
  FittedText Fit(const QString& text, double room, bool bold, int size, int smallest, int page);
  // A text in a cell `room` twips wide and `height` twips high, bold: on one line in the largest
  // size from `size` down to `smallest` that holds it, else broken into two, then up to
  // `maxLines`, lines of near-equal length in the largest such size that holds them all, else
  // as many lines of the smallest size as the cell holds, each filled, the last cut with "...".
  // `pitch` is the distance between the lines' centres, in twips.
  struct FittedLines {
    QStringList lines;
    int size;
    double pitch;
  };
  FittedLines FitLines(const QString& text, double room, double height, int size, int smallest, int maxLines,
                       int page);
  void PrintNotes();

  const ScoreCard& card_;
  Module1& state_;
  ReportPages& preview_;
  const GameRecord& game_;
};

}  // namespace scorecard

#pragma once

#include "season/reports/SeasonShown.h"

#include <functional>

struct Module1;
class MessageSink;
class ReportPages;

namespace season {

// The team-leaders report: every player of the season list by player ranked, highest first, in
// 41 statistics, one box each, three boxes to a band: nine bands of shots (made, attempted,
// percentage) and five bands of the other statistics. Mode 0 ranks the season totals, 1 the
// averages per game and 2 the averages per minute (those two also print the total).
//
// Positions are page units of 15 twips; a page is 1147 x 917 units, printed landscape. A band
// that no longer fits starts a new page; a band taller than a page goes on over the next one
// with its box heads repeated.
class LeadersReport {
 public:
  // Answers the highlight question (title, text): true for Yes.
  using Question = std::function<bool(const QString& title, const QString& text)>;

  LeadersReport(SeasonShown& shown, Module1& state, ReportPages& preview, MessageSink& sink);

  // Asks whether to highlight the player selected in the totals list, then draws the whole report
  // and ends it: the preview shows page 1. Afterwards the list of the mode stays ordered as the
  // last box ordered it. The per-minute report of a season with a game without time shows
  // message 1383, draws nothing and gives false.
  bool RapportMeneurs(int mode, const Question& ask);

  // Starts page `page` (1147 x 917 units): header band to 1129 with the logo, title and
  // ReportTitle; ReportPageRight 1129 units, ReportPageCount page + 1.
  void StartLeadersPage(int page, int scale, const QString& title);
  // The 37-unit head of the box whose left edge is `left` (units) and top `top`: the black title
  // bar and the column headings (one value column in mode 0, total and average in modes 1 and 2).
  void PrintLeadersBoxHeader(int mode, int top, int left, int page, int scale, const QString& title);
  // Rules one 15-unit row of a box.
  void DrawLeadersBoxRow(int mode, int top, int left, int page, int scale);

 private:
  struct Band {
    int columns[3];
    QString titles[3];
    int boxes;
  };
  void DrawBand(int mode, const Band& band, int rowHeightForFit, int& y, int& page, const QString& title);
  QString PlayerCell(const ShownList& list, int row) const;

  SeasonShown& shown_;
  Module1& state_;
  ReportPages& preview_;
  MessageSink& sink_;
  bool highlight_ = false;  // the user asked for it and a player is selected
  int highlightNumber_ = -1;
  QString highlightPosition_;
};

}  // namespace season

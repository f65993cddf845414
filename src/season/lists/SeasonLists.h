#pragma once

#include "season/lists/SeasonHost.h"
#include "season/lists/SeasonListView.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace season {

// The two season lists and their views.
enum SeasonListKind { kPlayerList = 0, kLineList = 1 };
constexpr int kViews = 3;  // 0 totals, 1 per game, 2 per minute
constexpr int kPlayerColumns = 55;  // 0..54
constexpr int kLineColumns = 53;    // 0..52

// Columns of a season list row.
enum SeasonColumnIndex {
  scNo = 0, scName = 1, scTime = 2, scGames = 3, scPf = 4, scTf = 5, scRating = 6, scMade = 7,
  scAttempts = 8, scPoints = 10, scAst = 43, scBs = 44, scSt = 45, scTo = 46, scOr = 47, scDr = 48,
  scTr = 49, scU1 = 50, scU2 = 51, scRank = 52, scPos = 53, scPosHist = 54
};

// The season lists by player and by line of the season window, each in three views (totals,
// per game, per minute), the two selectors' entries, the notices that replace the per-minute
// views, and the lists' own commands (header sort, row selection in step, double-click).
class SeasonLists {
 public:
  SeasonLists();

  const SeasonListView& View(int list, int view) const { return views_[list][view]; }
  SeasonListView& View(int list, int view) { return views_[list][view]; }
  const std::vector<SeasonColumn>& Columns(int list) const { return columns_[list]; }
  // The header a column shows in the current language (user statistics by their abbreviation).
  QString Header(int list, int column, qint16 languageOffset, const QString& user1, const QString& user2) const;
  // The design columns in the order the views show them.
  const std::vector<int>& DisplayOrder(int list) const { return displayOrder_[list]; }
  // The selectors' entries: "number name" for players, the line key for lines.
  const QStringList& ComboEntries(int list) const { return combo_[list]; }
  // lblnotime(i): shown in place of the per-minute view.
  bool NoTimeNotice() const { return noTime_; }

  // Empties the six views and both selectors.
  void Clear();

  // Builds both lists from the ticked games (GenerateSeasonStats with ComputeListAverages).
  void Generate(SeasonHost& host, GameRecord& statsGame);

  // A header click in any view of a list: all three views sorted by that column (from 1) and
  // renumbered.
  void ColumnClick(int list, int column);
  // A row click: the row with that key selected in all three views.
  void ItemClick(int list, const QString& key);
  // A double-click in a view: the selector entry of its selected row, -1 when none.
  int DblClickEntry(int list, int view) const;

 private:
  void ComputeListAverages(bool untimed, qint16 languageOffset);
  void Derive(SeasonListView& view, int v, bool players);
  void MarkView(SeasonListView& view, int v);

  std::array<std::vector<SeasonColumn>, 2> columns_;
  std::array<std::array<SeasonListView, kViews>, 2> views_;
  std::array<std::vector<int>, 2> displayOrder_;
  std::array<QStringList, 2> combo_;
  bool noTime_ = false;
};

// The code 0..9 of a roster position: a one-digit text is its digit; a position word of either
// language ("Center", "Guard", ...) its code; anything else 9 ("N/A").
int PositionCode(const QString& position);

}  // namespace season

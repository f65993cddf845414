#pragma once

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace manual {

// Cells of a totals-list row: cell 0 is the row's text (the jersey, column 1), cell i the
// sub-item i (column i + 1).
constexpr int kCells = 30;
constexpr int kSubName = 1;
constexpr int kSubPosition = 2;
constexpr int kSubFgMade = 3;     // first counter cell; the panel labels show cells 3..26
constexpr int kSubFgMissed = 4;
constexpr int kSubF3Made = 5;
constexpr int kSubF3Missed = 6;
constexpr int kSubLastCounter = 26;
constexpr int kSubFgList = 27;    // the two-point shot list, ",1-40-60,0-30-150"
constexpr int kSubF3List = 28;    // the three-point shot list
constexpr int kSubQt = 29;        // scanned list only: entries read for the jersey

// The shot-list kinds, as the cells and the game's shot lists number them.
constexpr int kKindFg = 27;
constexpr int kKindF3 = 28;

}  // namespace manual

// One row of a totals list, keyed "K" followed by the jersey.
struct ManualRow {
  QString key;
  std::array<QString, manual::kCells> cells;
  bool offRoster = false;  // scanned list: the jersey is not on the chosen team's roster
  // Scanned list: for each cell, the player cells of the page whose reading of that value is
  // doubtful, once per doubtful box, zone or shot; a cell with any is shown marked.
  std::array<std::vector<int>, manual::kCells> doubtful;
  // Scanned list: where each shot of the two shot lists (cells 27 and 28) comes from, in their
  // order: the page cell p (1 to 15) and the zone (i, j) it was read from, p 0 for a shot placed
  // by hand; and whether its reading is doubtful.
  struct ShotFrom {
    int p = 0, i = 0, j = 0;
    bool doubtful = false;
  };
  std::array<std::vector<ShotFrom>, 2> shotFrom;

  bool Doubtful(int cell) const { return !doubtful[cell].empty(); }
  // The marked cells of the row.
  int DoubtfulCells() const {
    return int(std::count_if(doubtful.begin(), doubtful.end(), [](const std::vector<int>& v) { return !v.empty(); }));
  }
  // One doubtful reading from page cell p less behind a cell.
  void DropDoubt(int cell, int p) {
    std::vector<int>& v = doubtful[cell];
    if (const auto it = std::find(v.begin(), v.end(), p); it != v.end()) v.erase(it);
  }
};

// A totals list of the manual window (its lvwSTAT(0) or lvwSTAT(1)): rows in the order shown.
class ManualList {
 public:
  const std::vector<ManualRow>& rows() const { return rows_; }
  std::vector<ManualRow>& rows() { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  void clear() { rows_.clear(); }

  // Appends a row; nullptr and nothing added when the key is already in use.
  ManualRow* add(const QString& key, const QString& text) {
    if (find(key)) return nullptr;
    ManualRow& row = rows_.emplace_back();
    row.key = key;
    row.cells[0] = text;
    return &row;
  }
  ManualRow* find(const QString& key) {
    for (ManualRow& r : rows_)
      if (r.key == key) return &r;
    return nullptr;
  }
  const ManualRow* find(const QString& key) const { return const_cast<ManualList*>(this)->find(key); }

 private:
  std::vector<ManualRow> rows_;
};

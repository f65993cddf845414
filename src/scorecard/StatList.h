#pragma once

#include "scorecard/StatColumns.h"

#include <QString>

#include <array>
#include <set>
#include <vector>

namespace scorecard {

// One row of a statistic list: its key ("K" and the jersey or line slot), the texts of its 48
// columns and its check box.
struct StatRow {
  QString key;
  std::array<QString, kStatColumns + 1> cells;  // cells[1] is the row text; [0] unused
  bool checked = true;
};

// The contents of one of the score card's two statistic lists: rows in the order they were
// added, their ticks, the column headers and the sort state that the hidden "ZZ" column holds.
class StatList {
 public:
  StatList();

  const std::vector<StatRow>& rows() const { return rows_; }
  int rowCount() const { return static_cast<int>(rows_.size()); }
  bool ListItemExists(const QString& key) const { return find(key) != nullptr; }
  const StatRow* find(const QString& key) const;
  StatRow* find(const QString& key);
  // Adds a ticked row with the number as its text.
  StatRow& add(const QString& key, const QString& text);
  void clear() { rows_.clear(); }
  // Removes the rows whose key is not in keys; true when any was removed.
  bool keepOnly(const std::set<QString>& keys);
  // Sets a row's tick; false when the row does not exist or already had that tick.
  bool setChecked(const QString& key, bool checked);

  const QString& header(int c) const { return headers_.at(c); }
  void setHeader(int c, const QString& text) { headers_.at(c) = text; }

  // The hidden sort column: 0 while the list has never been sorted, else the column sorted last.
  int sortColumn() const { return sortColumn_; }
  bool ascending() const { return ascending_; }
  // The marker column's header ("ZZ8"), empty while the list has never been sorted.
  QString markerHeader() const;
  // Sorts by column c (1..48). forceAscending sorts ascending; otherwise the column sorted last
  // reverses its direction and any other column sorts descending.
  void SortListView(int c, bool forceAscending);
  // The sort key of a row for column c: its text for a text column, else the padded number.
  QString sortKey(const StatRow& row, int c) const;
  // Row indexes in the order the list shows them.
  std::vector<int> order() const;

 private:
  std::vector<StatRow> rows_;
  std::array<QString, kStatColumns + 1> headers_;
  int sortColumn_ = 0;
  bool ascending_ = true;
};

}  // namespace scorecard

/*
 * Keeps one list's rows in insertion order, with their keys, ticks, headers and sort state.
 * order() turns that state into the display permutation, while rows_ itself is never reordered.
 */
#include "scorecard/StatList.h"

#include <algorithm>
#include <numeric>

namespace scorecard {

StatList::StatList() {
  // Index 0 keeps an empty header, matching the unused cell 0.
  for (int c = 1; c <= kStatColumns; ++c) headers_[c] = QString::fromLatin1(ColumnDef(c).header);
}

// A linear scan that returns the first row with the key.
const StatRow* StatList::find(const QString& key) const {
  for (const StatRow& r : rows_)
    if (r.key == key) return &r;
  return nullptr;
}

StatRow* StatList::find(const QString& key) {
  return const_cast<StatRow*>(static_cast<const StatList*>(this)->find(key));
}

StatRow& StatList::add(const QString& key, const QString& text) {
  StatRow row;
  row.key = key;
  row.cells[1] = text;
  rows_.push_back(row);
  return rows_.back();
}

bool StatList::keepOnly(const std::set<QString>& keys) {
  const auto before = rows_.size();
  std::erase_if(rows_, [&](const StatRow& r) { return !keys.count(r.key); });
  return rows_.size() != before;
}

bool StatList::setChecked(const QString& key, bool checked) {
  StatRow* r = find(key);
  if (!r || r->checked == checked) return false;
  r->checked = checked;
  return true;
}

QString StatList::markerHeader() const {
  return sortColumn_ ? QStringLiteral("ZZ") + QString::number(sortColumn_) : QString();
}

// Clicking column 8 first sorts descending, a second click sorts ascending, and then clicking
// column 9 sorts descending.
void StatList::SortListView(int c, bool forceAscending) {
  if (forceAscending)
    ascending_ = true;
  else if (sortColumn_ != 0 && sortColumn_ == c)
    ascending_ = !ascending_;
  else
    ascending_ = false;
  sortColumn_ = c;
}

QString StatList::sortKey(const StatRow& row, int c) const {
  const QString& cell = row.cells.at(c);
  // Numeric cells are padded so that the text comparison in order() ranks them as numbers.
  return IsTextColumn(c) ? cell : PadSortKey(cell, 15);
}

std::vector<int> StatList::order() const {
  std::vector<int> idx(rows_.size());
  std::iota(idx.begin(), idx.end(), 0);
  if (sortColumn_ == 0) return idx;
  std::vector<QString> keys;
  keys.reserve(rows_.size());
  for (const StatRow& r : rows_) keys.push_back(sortKey(r, sortColumn_));
  // The sort is stable, so rows with equal keys keep their insertion order.
  std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
    const int cmp = QString::compare(keys[a], keys[b], Qt::CaseSensitive);
    return ascending_ ? cmp < 0 : cmp > 0;
  });
  return idx;
}

}  // namespace scorecard

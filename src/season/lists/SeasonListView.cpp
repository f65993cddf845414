/*
 * Keeps a season list's rows in display order, a hash from key to row position, the selected row
 * by key, and the sort state. Sorting reorders the rows in place and rebuilds the hash, so Find
 * and the selection still work after a sort.
 */
#include "season/lists/SeasonListView.h"

#include "foundation/ListSort.h"

#include <algorithm>
#include <numeric>

namespace season {

qint32 MarkColour(Mark mark) {
  switch (mark) {
    case Mark::Best: return kBestColour;
    case Mark::Worst: return kWorstColour;
    case Mark::Good: return kGoodColour;
    // -1 means no colour, and the model then leaves the text colour as it is.
    default: return -1;
  }
}

QString MarkName(Mark mark) {
  switch (mark) {
    case Mark::Best: return QStringLiteral("best");
    case Mark::Worst: return QStringLiteral("worst");
    case Mark::Good: return QStringLiteral("good");
    default: return QString();
  }
}

SeasonRow& SeasonListView::Add(SeasonRow row) {
  // The new row's position is the count before the push. A repeated key overwrites the hash entry,
  // so Find then returns the newest row.
  index_.insert(row.key, Count());
  rows_.push_back(std::move(row));
  return rows_.back();
}

// The sort column and order are kept, so the next Sort of the same column still reverses.
void SeasonListView::Clear() {
  rows_.clear();
  index_.clear();
  selected_.clear();
}

QString SeasonListView::SortHeader() const { return sortColumn_ > 0 ? SortHeaderText(sortColumn_) : QString(); }

QString SeasonListView::SortKey(const SeasonRow& row, int column) const {
  const int c = column - 1;
  const QString cell = c < static_cast<int>(row.cells.size()) ? row.cells[static_cast<size_t>(c)] : QString();
  // The column's tag decides whether the cell is keyed as text. A cell past the end of the row is
  // keyed as empty text.
  const bool text = columns_ && c < static_cast<int>(columns_->size()) && IsTextColumnTag((*columns_)[static_cast<size_t>(c)].tag);
  return SortKeyFor(cell, text);
}

void SeasonListView::Sort(int column, bool forceAscending) {
  // The new order is worked out from the previous sort header before sortColumn_ changes, so a
  // repeat click on the same column is recognised.
  order_ = NextSortOrder(SortHeader(), column, forceAscending, order_);
  sortColumn_ = column;
  // Keys are built once per row. The stable sort of indexes keeps rows with equal keys in their
  // current order in both directions.
  std::vector<QString> keys(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) keys[i] = SortKey(rows_[i], column);
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  const bool ascending = order_ == Qt::AscendingOrder;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return ascending ? SortKeyLess(keys[static_cast<size_t>(a)], keys[static_cast<size_t>(b)])
                     : SortKeyLess(keys[static_cast<size_t>(b)], keys[static_cast<size_t>(a)]);
  });
  std::vector<SeasonRow> sorted;
  sorted.reserve(rows_.size());
  for (int i : order) sorted.push_back(std::move(rows_[static_cast<size_t>(i)]));
  rows_ = std::move(sorted);
  // Every row may have moved, so the key hash is rebuilt from scratch.
  Reindex();
}

void SeasonListView::Reindex() {
  index_.clear();
  index_.reserve(Count());
  for (int i = 0; i < Count(); ++i) index_.insert(rows_[static_cast<size_t>(i)].key, i);
}

}  // namespace season

#pragma once

#include <QHash>
#include <QString>
#include <Qt>

#include <vector>

namespace season {

// The text colour of a marked cell of a season list.
enum class Mark : quint8 { None = 0, Best, Worst, Good };
constexpr qint32 kBestColour = 0x6000;    // green 96
constexpr qint32 kWorstColour = 0xD0;     // red 208
constexpr qint32 kGoodColour = 0xFF0000;  // blue 255
qint32 MarkColour(Mark mark);
QString MarkName(Mark mark);  // "best", "worst", "good"

// One row of a season list view: its key, the texts of its design columns (column 0 is the
// row's text), whether its points cells are bold and the marks of its cells.
struct SeasonRow {
  QString key;
  std::vector<QString> cells;
  bool bold = false;
  bool checked = false;     // lists with check boxes
  std::vector<Mark> marks;  // empty, or one per column
  Mark MarkAt(int c) const { return c < static_cast<int>(marks.size()) ? marks[static_cast<size_t>(c)] : Mark::None; }
};

// One column of a season list: header text as designed, its tag (text id and "T" for a text
// sort), width in twips and alignment.
struct SeasonColumn {
  QString header;
  QString tag;
  int width = 0;
  Qt::Alignment alignment = Qt::AlignHCenter;
};

// One of the three views of a season list: rows in the order shown, looked up by key, and the
// sort state that the list's hidden "ZZ" column keeps.
class SeasonListView {
 public:
  explicit SeasonListView(const std::vector<SeasonColumn>* columns = nullptr) : columns_(columns) {}

  int Count() const { return static_cast<int>(rows_.size()); }
  const SeasonRow& Row(int r) const { return rows_[static_cast<size_t>(r)]; }
  SeasonRow& Row(int r) { return rows_[static_cast<size_t>(r)]; }
  const std::vector<SeasonRow>& Rows() const { return rows_; }
  // Index of the row with key, -1 when none.
  int Find(const QString& key) const { return index_.value(key, -1); }
  SeasonRow& Add(SeasonRow row);
  void Clear();
  void Reserve(int n) { rows_.reserve(static_cast<size_t>(n)); }

  bool Shown() const { return shown_; }
  void SetShown(bool shown) { shown_ = shown; }
  // The selected row's key, empty when none.
  const QString& SelectedKey() const { return selected_; }
  void Select(const QString& key) { selected_ = Find(key) >= 0 ? key : QString(); }
  int SelectedRow() const { return selected_.isEmpty() ? -1 : Find(selected_); }

  // The hidden sort column: the column (from 1) last sorted by, 0 before the first sort.
  int SortColumn() const { return sortColumn_; }
  Qt::SortOrder SortOrder() const { return order_; }
  // "ZZ" and the column last sorted by; empty before the first sort.
  QString SortHeader() const;
  // Sorts by column (from 1: 1 the row text, c the cell c - 1): forceAscending sorts
  // ascending, else a new column sorts descending and the same column again reverses.
  void Sort(int column, bool forceAscending);
  // The sort key of a row for a column (from 1), as the hidden column holds it.
  QString SortKey(const SeasonRow& row, int column) const;

 private:
  void Reindex();

  const std::vector<SeasonColumn>* columns_;
  std::vector<SeasonRow> rows_;
  QHash<QString, int> index_;
  bool shown_ = true;
  QString selected_;
  int sortColumn_ = 0;
  Qt::SortOrder order_ = Qt::AscendingOrder;
};

}  // namespace season

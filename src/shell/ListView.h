#pragma once

#include <QHash>
#include <QString>
#include <QTreeWidget>

class QComboBox;

// The report-style list of the program's windows (statistics, rosters, game lists): a
// QTreeWidget with rows identified by a key, optional check boxes, header tags carrying text
// ids and sort marks, and the hidden sort-key column that SortListView keeps.
//
// Columns are numbered from 1 as the list numbers its headers: column 1 is the row's own text,
// column c above 1 is the row's sub-item c - 1.
class ListView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit ListView(QWidget* parent = nullptr);
  ~ListView() override;

  // Adds a column at the end and returns its number. tag holds the header's text id (read by
  // ApplyLanguage) and, with a capital "T", marks a column sorted as text. width in pixels.
  int AddColumn(const QString& text, const QString& tag = QString(), int width = 80,
                Qt::Alignment alignment = Qt::AlignLeft);
  // Number of columns, the hidden sort column included once SortListView has added it.
  int ColumnCount() const { return columnCount(); }
  QString HeaderText(int column) const;
  void SetHeaderText(int column, const QString& text);
  QString HeaderTag(int column) const;
  void SetHeaderTag(int column, const QString& tag);
  void SetColumnWidth(int column, int width);

  // Rows, in the order shown. AddItem appends a row with a key that no other row has (an
  // empty key is allowed and never found); it returns nullptr and adds nothing for a key
  // already in use.
  QTreeWidgetItem* AddItem(const QString& key, const QString& text);
  int ItemCount() const { return topLevelItemCount(); }
  QTreeWidgetItem* ItemAt(int row) const { return topLevelItem(row); }  // row from 0
  QTreeWidgetItem* Item(const QString& key) const;  // nullptr when no row has that key
  QString Key(const QTreeWidgetItem* item) const;
  void RemoveItem(const QString& key);
  void ClearItems() { clear(); }

  // Cells by column number (1 = the row's text).
  QString Cell(const QTreeWidgetItem* item, int column) const;
  void SetCell(QTreeWidgetItem* item, int column, const QString& text);
  // Sub-items by index (sub-item i is column i + 1).
  QString SubItem(const QTreeWidgetItem* item, int i) const { return Cell(item, i + 1); }
  void SetSubItem(QTreeWidgetItem* item, int i, const QString& text) { SetCell(item, i + 1, text); }

  // Check boxes in front of every row.
  void SetCheckboxes(bool on);
  bool Checkboxes() const { return checkboxes_; }
  bool Checked(const QTreeWidgetItem* item) const;
  void SetChecked(QTreeWidgetItem* item, bool checked);

  // The list's own sort: by the text of the sort-key column, in the sort order.
  int SortKey() const { return sortKey_; }  // a column number, 0 while none is set
  void SetSortKey(int column) { sortKey_ = column; }
  Qt::SortOrder SortOrder() const { return sortOrder_; }
  void SetSortOrder(Qt::SortOrder order) { sortOrder_ = order; }
  bool Sorted() const { return sorted_; }
  // Switching sorting on orders the rows at once.
  void SetSorted(bool on);

  // Header clicks sort the list by that column (SortListView with forceAscending 0), the
  // behaviour of every list of the program; on by default.
  void SetSortOnHeaderClick(bool on) { sortOnClick_ = on; }

 Q_SIGNALS:
  // A header was clicked (column number from 1).
  void ColumnClick(int column);

 private:
  void sortNow();
  void forgetRows(int first, int last);

  QHash<QString, QTreeWidgetItem*> keys_;
  QList<Qt::Alignment> alignments_;
  bool checkboxes_ = false;
  bool sorted_ = false;
  bool sortOnClick_ = true;
  int sortKey_ = 0;
  Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
};

// Sorts list by column (from 1), keeping the keys in the hidden last column: a column not
// sorted last sorts descending, the same column again reverses the order, and a non-zero
// forceAscending sorts ascending. Text columns (header tag with "T") sort by their text, the
// others by PadSortKey. Returns false, changing nothing, for a column the list does not have.
bool SortListView(ListView& list, int column, int forceAscending);

// Stripes the rows of a list that has rows alternately in the two colours (Windows colour
// values); a list without rows is left as it is. StripeListView is the same routine.
void FitListViewRows(ListView& list, qint32 firstColour, qint32 secondColour);
inline void StripeListView(ListView& list, qint32 firstColour, qint32 secondColour) {
  FitListViewRows(list, firstColour, secondColour);
}
// The colours every list of the program is striped with.
constexpr qint32 kStripeFirst = 0xB7B7B7;
constexpr qint32 kStripeSecond = 0xD0D0D0;

// True when list has a row with that key.
bool ListItemExists(const ListView& list, const QString& key);
// True when an entry of combo equals text exactly (case-sensitive).
bool ListContains(const QComboBox& combo, const QString& text);

/*
 * Wraps QTreeWidget as a list view with 1-based columns and rows looked up by key. Non-empty keys
 * are indexed in keys_, which follows the model's row removals and resets. Rows are ListItem
 * objects and compare through SortKeyLess on the sort column. A header click emits ColumnClick
 * and, if sortOnClick_ is set, calls SortListView. SortListView keeps a hidden last column of keys
 * built by SortKeyFor and sorts on it.
 */
#include "shell/ListView.h"

#include "foundation/ListSort.h"
#include "platform/Colour.h"

#include <QComboBox>
#include <QHeaderView>

namespace {

// The key is stored in column 0 of each row, and the column tags are stored on the header item.
constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;

// A row that orders itself by the list's sort-key column the way the list compares keys.
class ListItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem& other) const override {
    // A row not yet in a tree compares on column 0.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    return SortKeyLess(text(column), other.text(column));
  }
};

}  // namespace

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(0);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setSectionsClickable(true);
  header()->setSectionsMovable(false);
  header()->setStretchLastSection(false);
  connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
    // Clicking the first header emits 1; the signal goes out before any sort.
    Q_EMIT ColumnClick(section + 1);
    if (sortOnClick_) SortListView(*this, section + 1, 0);
  });
  connect(model(), &QAbstractItemModel::rowsAboutToBeRemoved, this,
          [this](const QModelIndex& parent, int first, int last) {
            // Only top-level rows carry keys, so removals under a parent are ignored.
            if (!parent.isValid()) forgetRows(first, last);
          });
  // A reset, such as clear(), drops every key at once.
  connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { keys_.clear(); });
}

ListView::~ListView() {
  // The rows go with the model after this object's members: stop following them first.
  disconnect(model(), nullptr, this, nullptr);
}

int ListView::AddColumn(const QString& text, const QString& tag, int width, Qt::Alignment alignment) {
  // With 3 columns, the new column is number 4, which is Qt index 3.
  const int column = columnCount() + 1;
  setColumnCount(column);
  QTreeWidgetItem* h = headerItem();
  h->setText(column - 1, text);
  h->setData(column - 1, kTagRole, tag);
  h->setTextAlignment(column - 1, alignment | Qt::AlignVCenter);
  setColumnWidth(column - 1, width);
  while (alignments_.size() < column) alignments_.append(Qt::AlignLeft);
  alignments_[column - 1] = alignment;
  return column;
}

QString ListView::HeaderText(int column) const { return headerItem()->text(column - 1); }

void ListView::SetHeaderText(int column, const QString& text) {
  if (column >= 1 && column <= columnCount()) headerItem()->setText(column - 1, text);
}

QString ListView::HeaderTag(int column) const {
  return headerItem()->data(column - 1, kTagRole).toString();
}

void ListView::SetHeaderTag(int column, const QString& tag) {
  if (column >= 1 && column <= columnCount()) headerItem()->setData(column - 1, kTagRole, tag);
}

void ListView::SetColumnWidth(int column, int width) { setColumnWidth(column - 1, width); }

QTreeWidgetItem* ListView::AddItem(const QString& key, const QString& text) {
  // A duplicate non-empty key is refused with nullptr. Empty keys may repeat but are never
  // indexed, so Item("") finds none of them.
  if (!key.isEmpty() && keys_.contains(key)) return nullptr;
  auto* item = new ListItem;
  item->setData(0, kKeyRole, key);
  if (checkboxes_) {
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
  addTopLevelItem(item);
  if (!key.isEmpty()) keys_.insert(key, item);
  // SetCell ignores columns that do not exist, so on a list with no columns the text is dropped.
  SetCell(item, 1, text);
  return item;
}

QTreeWidgetItem* ListView::Item(const QString& key) const {
  if (key.isEmpty()) return nullptr;
  return keys_.value(key, nullptr);
}

QString ListView::Key(const QTreeWidgetItem* item) const {
  return item ? item->data(0, kKeyRole).toString() : QString();
}

// Deleting the row fires rowsAboutToBeRemoved, and forgetRows then drops its key; an unknown key
// deletes nullptr, which does nothing.
void ListView::RemoveItem(const QString& key) { delete Item(key); }

QString ListView::Cell(const QTreeWidgetItem* item, int column) const {
  return item ? item->text(column - 1) : QString();
}

void ListView::SetCell(QTreeWidgetItem* item, int column, const QString& text) {
  if (!item || column < 1 || column > columnCount()) return;
  item->setText(column - 1, text);
  const Qt::Alignment a = column <= alignments_.size() ? alignments_[column - 1] : Qt::AlignLeft;
  item->setTextAlignment(column - 1, a | Qt::AlignVCenter);
}

void ListView::SetCheckboxes(bool on) {
  checkboxes_ = on;
  for (int i = 0; i < topLevelItemCount(); ++i) {
    QTreeWidgetItem* item = topLevelItem(i);
    if (on) {
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      // Re-enabling keeps an existing check state; only rows without one start unchecked.
      if (!item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, Qt::Unchecked);
    } else {
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      // Clearing the role removes the box entirely rather than showing it unchecked.
      item->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

bool ListView::Checked(const QTreeWidgetItem* item) const {
  return item && item->checkState(0) == Qt::Checked;
}

void ListView::SetChecked(QTreeWidgetItem* item, bool checked) {
  if (item) item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void ListView::SetSorted(bool on) {
  sorted_ = on;
  // Turning sorting off leaves the current order; turning it on sorts at once.
  if (on) sortNow();
}

void ListView::sortNow() {
  // A sortKey_ outside 1..columnCount sorts nothing.
  if (sortKey_ >= 1 && sortKey_ <= columnCount()) sortItems(sortKey_ - 1, sortOrder_);
}

void ListView::forgetRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    // Runs before the rows go, so they can still be read here.
    const QString key = Key(topLevelItem(row));
    if (!key.isEmpty()) keys_.remove(key);
  }
}

bool SortListView(ListView& list, int column, int forceAscending) {
  // Returns false for a column outside 1..ColumnCount.
  if (column < 1 || column > list.ColumnCount()) return false;
  const bool textColumn = IsTextColumnTag(list.HeaderTag(column));
  const QString last = list.HeaderText(list.ColumnCount());
  const Qt::SortOrder order = NextSortOrder(last, column, forceAscending != 0, list.SortOrder());
  int hidden = list.ColumnCount();
  // The key column is recognised by its header text. The first sort appends it hidden with width 0
  // and makes it the sort key; later sorts reuse it by rewriting its header.
  if (!IsSortHeader(last)) {
    hidden = list.AddColumn(SortHeaderText(column), QString(), 0);
    list.setColumnHidden(hidden - 1, true);
    list.SetSortKey(hidden);
  } else {
    list.SetHeaderText(hidden, SortHeaderText(column));
  }
  list.SetSortOrder(order);
  // Sorting is off while the keys are rewritten, so rows do not move mid-loop; the next line sorts
  // once by the new keys.
  list.SetSorted(false);
  for (int row = 0; row < list.ItemCount(); ++row) {
    QTreeWidgetItem* item = list.ItemAt(row);
    list.SetCell(item, hidden, SortKeyFor(list.Cell(item, column), textColumn));
  }
  list.SetSorted(true);
  return true;
}

void FitListViewRows(ListView& list, qint32 firstColour, qint32 secondColour) {
  // An empty list keeps its palette.
  if (list.ItemCount() < 1) return;
  QPalette p = list.palette();
  p.setColor(QPalette::Base, ToQColor(firstColour));
  p.setColor(QPalette::AlternateBase, ToQColor(secondColour));
  list.setPalette(p);
  list.setAlternatingRowColors(true);
}

// An empty key always gives false, because Item returns nullptr for it.
bool ListItemExists(const ListView& list, const QString& key) { return list.Item(key) != nullptr; }

bool ListContains(const QComboBox& combo, const QString& text) {
  // Compares the whole text with case, returning at the first match.
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) == text) return true;
  return false;
}

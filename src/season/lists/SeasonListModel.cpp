/*
 * Exposes a SeasonListView to Qt's item views without copying it. Row count, texts, marks and
 * check states are read from the view at each call, so changes made in the core appear only once
 * Reload or Refresh signals them. The model holds the view and the column list by reference, so
 * both must outlive it. Headers start as the designed texts, and SetHeaders swaps in other ones.
 * User ticks go back through the check callback, and the model never changes rows itself.
 */
#include "season/lists/SeasonListModel.h"

#include "platform/Colour.h"

#include <QBrush>
#include <QFont>
#include <QHeaderView>
#include <QTreeView>

#include <algorithm>

namespace season {

// The view is parented to the page, so deleting the page frees it. The caller still has to attach
// a model.
QTreeView* NewSeasonListView(QWidget* page, const QRect& place) {
  auto* v = new QTreeView(page);
  v->setGeometry(place);
  v->setRootIsDecorated(false);
  v->setUniformRowHeights(true);
  v->setAllColumnsShowFocus(true);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->header()->setStretchLastSection(false);
  v->header()->setSectionsClickable(true);
  return v;
}

SeasonListModel::SeasonListModel(const SeasonListView& view, const std::vector<SeasonColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent), view_(view), columns_(columns) {
  for (const SeasonColumn& c : columns_) headers_ << c.header;
}

void SeasonListModel::SetHeaders(const QStringList& headers) {
  headers_ = headers;
  Q_EMIT headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

void SeasonListModel::Reload() {
  beginResetModel();
  endResetModel();
}

void SeasonListModel::Refresh() {
  Q_EMIT layoutAboutToBeChanged();
  Q_EMIT layoutChanged();
}

int SeasonListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : view_.Count(); }

int SeasonListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant SeasonListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= view_.Count()) return {};
  const SeasonRow& row = view_.Row(index.row());
  const int c = index.column();
  switch (role) {
    case Qt::DisplayRole:
      // A column past the end of the row's cells reads as empty text.
      return c < static_cast<int>(row.cells.size()) ? row.cells[static_cast<size_t>(c)] : QString();
    case Qt::ForegroundRole: {
      // MarkColour gives -1 for an unmarked cell, and no brush is then returned, so the view's
      // default text colour stays.
      const qint32 colour = MarkColour(row.MarkAt(c));
      return colour < 0 ? QVariant() : QBrush(ToQColor(colour));
    }
    case Qt::BackgroundRole:
      // Rows alternate between the two greys: row 0 takes 0xB7B7B7, row 1 takes 0xD0D0D0, and so
      // on.
      return QBrush(ToQColor(index.row() % 2 == 0 ? 0xB7B7B7 : 0xD0D0D0));
    case Qt::FontRole: {
      // A cell is bold only when its row is bold and its column was listed through SetBoldColumns.
      if (!row.bold || std::find(boldColumns_.begin(), boldColumns_.end(), c) == boldColumns_.end()) return {};
      QFont f;
      f.setBold(true);
      return f;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(columns_[static_cast<size_t>(c)].alignment | Qt::AlignVCenter);
    case Qt::CheckStateRole:
      // Check boxes appear only in column 0, and only once SetCheckable has supplied a callback.
      if (onCheck_ && c == 0) return row.checked ? Qt::Checked : Qt::Unchecked;
      return {};
    default:
      return {};
  }
}

QVariant SeasonListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= headers_.size()) return {};
  if (role == Qt::DisplayRole) return headers_.at(section);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(columns_[static_cast<size_t>(section)].alignment | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags SeasonListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (onCheck_ && index.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

bool SeasonListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::CheckStateRole || !onCheck_ || index.column() != 0) return false;
  // The callback updates the core. Because it can change any row, the whole table is signalled as
  // changed rather than the one cell.
  onCheck_(index.row(), value.toInt() == Qt::Checked);
  Q_EMIT dataChanged(this->index(0, 0), this->index(rowCount() - 1, columnCount() - 1));
  return true;
}

}  // namespace season

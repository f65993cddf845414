#include "live/EventListModel.h"

#include "platform/Colour.h"

EventListModel::EventListModel(const EventList& events, QObject* parent)
    : QAbstractListModel(parent), events_(events), rows_(events.count()) {}

int EventListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  if (!index.isValid() || row < 0 || row >= rows_ || row >= events_.count()) return {};
  const EventItem& e = events_.at(row);
  switch (role) {
    case Qt::DisplayRole:
      return shown(row);
    case Qt::ForegroundRole:
      if (e.colour == EventItem::kDefaultColour) return {};
      return ToQColor(e.colour);
    case kKeyRole:
      return e.key;
    case kRecordRole:
      return e.listRecord;
    default:
      return {};
  }
}

void EventListModel::reset() {
  beginResetModel();
  marked_.clear();
  rows_ = events_.count();
  endResetModel();
}

void EventListModel::changed(int index) {
  if (index < 0 || index >= events_.count()) return;
  if (index >= rows_) {
    beginInsertRows(QModelIndex(), rows_, index);
    rows_ = index + 1;
    endInsertRows();
    return;
  }
  marked_.erase(index);
  const QModelIndex at = this->index(index);
  Q_EMIT dataChanged(at, at);
}

QString EventListModel::shown(int row) const {
  const auto it = marked_.find(row);
  if (it != marked_.end()) return it->second;
  if (row < 0 || row >= events_.count()) return {};
  return events_.at(row).text;
}

void EventListModel::setShown(int row, const QString& text) {
  if (row < 0 || row >= rows_) return;
  if (row < events_.count() && text == events_.at(row).text)
    marked_.erase(row);
  else
    marked_[row] = text;
  const QModelIndex at = index(row);
  Q_EMIT dataChanged(at, at);
}

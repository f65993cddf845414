/*
 * Presents the session's event list to a view, rendering each row only when asked, from the live
 * game, its team colours and language. Per-row marker texts replace a row's rendering until the
 * row next changes. rows_ counts the rows the view has been told of; it can lag behind the event
 * list until reset() or changed() catches it up.
 */
#include "live/EventListModel.h"

#include "platform/Colour.h"

EventListModel::EventListModel(const EventList& events, const Module1& state, QObject* parent)
    : QAbstractListModel(parent), events_(events), state_(state), rows_(events.count()) {}

int EventListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

QVariant EventListModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  // A row the event list no longer holds yields nothing, even while rows_ still counts it.
  if (!index.isValid() || row < 0 || row >= rows_ || row >= events_.count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return shown(row);
    case Qt::ForegroundRole: {
      const qint32 colour = rendered(row).colour;
      // The default colour gives an empty value, so the view's own text colour applies.
      if (colour == EventItem::kDefaultColour) return {};
      return ToQColor(colour);
    }
    case kKeyRole:
      return events_.at(row).key();
    case kRecordRole:
      return events_.at(row).listRecord;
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
  // An index past rows_ inserts every row up to it. For example, with rows_ 5 and index 7, rows 5
  // to 7 are inserted and rows_ becomes 8.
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

void EventListModel::refresh() {
  if (rows_ > 0) Q_EMIT dataChanged(index(0), index(rows_ - 1));
}

EventRow EventListModel::rendered(int row) const {
  if (row < 0 || row >= events_.count()) return {};
  return RenderEventItem(events_.at(row), state_.LiveGame, state_.LiveTeamColours, state_.LanguageOffset);
}

QString EventListModel::shown(int row) const {
  const auto it = marked_.find(row);
  if (it != marked_.end()) return it->second;
  return rendered(row).text;
}

void EventListModel::setShown(int row, const QString& text) {
  if (row < 0 || row >= rows_) return;
  // Text equal to the rendering removes the marker rather than storing a copy.
  if (text == rendered(row).text)
    marked_.erase(row);
  else
    marked_[row] = text;
  const QModelIndex at = index(row);
  Q_EMIT dataChanged(at, at);
}

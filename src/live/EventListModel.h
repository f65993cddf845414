#pragma once

#include "foundation/EventList.h"

#include <QAbstractListModel>

#include <unordered_map>

// The live window's event list as a model over the session's events: one row per item, each
// rendered only when a view asks for it. The window tells it when the list was refilled and
// when one item was added or changed.
class EventListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kKeyRole = Qt::UserRole + 1;     // the item's key ("E" + number)
  static constexpr int kRecordRole = Qt::UserRole + 2;  // the item's list record

  explicit EventListModel(const EventList& events, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The whole list was refilled.
  void reset();
  // The item at index was added (at the end) or changed.
  void changed(int index);

  // What the row shows: the item's text, or the text with the right-click marker.
  QString shown(int row) const;
  // Puts or takes away the right-click marker on a row; the row's next change drops it.
  void setShown(int row, const QString& text);

 private:
  const EventList& events_;
  int rows_ = 0;
  std::unordered_map<int, QString> marked_;  // rows whose text the marker changed
};

#pragma once

#include "foundation/EventList.h"
#include "foundation/GameJournal.h"
#include "foundation/Module1.h"

#include <QAbstractListModel>

#include <unordered_map>

// The live window's event list as a model over the session's events: one row per item, each
// rendered only when a view asks for it, from the live game as it is then (team abbreviations,
// whole-team entry, user-statistic labels), the window's team colours and the current language.
// The window tells it when the list was refilled, when one item was added or changed, and when
// every row reads anew (another language, another team colour).
class EventListModel : public QAbstractListModel {
  Q_OBJECT

 public:
  static constexpr int kKeyRole = Qt::UserRole + 1;     // the item's key ("E" + number)
  static constexpr int kRecordRole = Qt::UserRole + 2;  // the item's list record

  EventListModel(const EventList& events, const Module1& state, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  // The whole list was refilled.
  void reset();
  // The item at index was added (at the end) or changed.
  void changed(int index);
  // Every row is drawn again: the language or a team colour changed. Markers stay.
  void refresh();

  // The row's item as the journal renders it, without the marker.
  EventRow rendered(int row) const;
  // What the row shows: the item's rendering, or the text with the right-click marker.
  QString shown(int row) const;
  // Puts or takes away the right-click marker on a row; the row's next change drops it.
  void setShown(int row, const QString& text);

 private:
  const EventList& events_;
  const Module1& state_;
  int rows_ = 0;
  std::unordered_map<int, QString> marked_;  // rows whose text the marker changed
};

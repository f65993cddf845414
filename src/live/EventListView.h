#pragma once

#include "live/EventListModel.h"

#include <QListView>

// The live window's event list (lvwEVENT): a view over the session's events that renders and
// draws only the rows in sight, whatever the length of the game.
class EventListView : public QListView {
  Q_OBJECT

 public:
  EventListView(const EventList& events, const Module1& state, QWidget* parent = nullptr);

  EventListModel& events() { return model_; }

  int ItemCount() const { return model_.rowCount(); }
  // The row of the item with that key, -1 when there is none.
  int Row(const QString& key) const;
  QString Key(int row) const;
  QString Text(int row) const { return model_.shown(row); }  // what the row shows
  QString Record(int row) const;                               // the item's list record
  int CurrentRow() const;  // -1 when no row is current
  void SetCurrentRow(int row);
  void ScrollToLast();

 private:
  EventListModel model_;
  const EventList& list_;
};

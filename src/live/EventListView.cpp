/*
 * A read-only, single-selection list view that owns its EventListModel. It reads keys and records
 * through the model's roles, so a row outside the model gives an empty string.
 */
#include "live/EventListView.h"

EventListView::EventListView(const EventList& events, const Module1& state, QWidget* parent)
    : QListView(parent), model_(events, state), list_(events) {
  setModel(&model_);
  setUniformItemSizes(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int EventListView::Row(const QString& key) const {
  const int row = list_.find(key);
  // An item the event list holds but the model has not yet been told of counts as absent.
  return row < ItemCount() ? row : -1;
}

QString EventListView::Key(int row) const {
  return model_.data(model_.index(row), EventListModel::kKeyRole).toString();
}

QString EventListView::Record(int row) const {
  return model_.data(model_.index(row), EventListModel::kRecordRole).toString();
}

int EventListView::CurrentRow() const {
  const QModelIndex at = currentIndex();
  return at.isValid() ? at.row() : -1;
}

void EventListView::SetCurrentRow(int row) {
  setCurrentIndex(model_.index(row));
}

void EventListView::ScrollToLast() {
  if (ItemCount() > 0) scrollTo(model_.index(ItemCount() - 1));
}

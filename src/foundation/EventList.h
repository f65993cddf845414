#pragma once

#include "foundation/GameFormat.h"

#include <QString>

#include <deque>

// One row of a window's event list (its lvwEVENT): one event of the game file. A large game
// holds hundreds of thousands of them, so an item keeps only what cannot be worked out: its
// number and its list record. What a row shows is rendered when a window asks for it.
struct EventItem {
  static constexpr qint32 kDefaultColour = -1;  // the list's own text colour

  qint32 number = 0;   // the event number
  QString listRecord;  // the first sub-item: "<period>,<record>", or "E<period>,<record>" when deleted

  QString key() const { return gamefile::ListKey(number); }  // "E" followed by the event number
};

// The events of one game in journal order, as the loader and the journal keep them. A window
// shows one row per item; the libraries change the model and the window mirrors it. The items
// are kept in blocks: a list of hundreds of thousands grows by one block, never by moving every
// item into room twice as large.
class EventList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  // Keeps the first n items.
  void truncate(int n) {
    if (n < count()) items_.resize(static_cast<size_t>(n));
  }

  // Appends an item and returns its index.
  int add(EventItem item) {
    items_.push_back(std::move(item));
    return count() - 1;
  }

  EventItem& at(int index) { return items_[static_cast<size_t>(index)]; }
  const EventItem& at(int index) const { return items_[static_cast<size_t>(index)]; }

  // Index of the item with that event number, -1 when there is none. Searches from the end: the
  // journal asks for recent events.
  int find(int number) const {
    for (int i = count() - 1; i >= 0; --i) {
      if (items_[static_cast<size_t>(i)].number == number) return i;
    }
    return -1;
  }
  // The same for a key ("E" + number); a text that is no item's key finds nothing.
  int find(const QString& key) const {
    bool ok = false;
    const int number = key.startsWith(u'E') ? QStringView(key).mid(1).toInt(&ok) : 0;
    return ok && gamefile::ListKey(number) == key ? find(number) : -1;
  }

  const std::deque<EventItem>& items() const { return items_; }

 private:
  std::deque<EventItem> items_;
};

#pragma once

#include <QString>

#include <vector>

// One row of a window's event list (its lvwEVENT): one event of the game file.
struct EventItem {
  static constexpr qint32 kDefaultColour = -1;  // the list's own text colour

  QString key;         // "E" followed by the event number
  QString listRecord;  // the first sub-item: "<period>,<record>", or "E<period>,<record>" when deleted
  QString text;        // what the row shows: the journal's rendering in the live window, else empty
  qint32 colour = kDefaultColour;  // text colour, a Windows colour value (red in the low byte)
};

// The events of one game in journal order, as the loader and the journal keep them. A window
// shows one row per item; the libraries change the model and the window mirrors it.
class EventList {
 public:
  int count() const { return static_cast<int>(items_.size()); }
  bool isEmpty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  void reserve(int n) { items_.reserve(static_cast<size_t>(n)); }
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

  // Index of the item with that key, -1 when there is none. Searches from the end: the journal
  // asks for recent events.
  int find(const QString& key) const {
    for (int i = count() - 1; i >= 0; --i) {
      if (items_[static_cast<size_t>(i)].key == key) return i;
    }
    return -1;
  }
  // The same for the key of an event number ("E" + number).
  int find(int number) const { return find(QStringLiteral("E") + QString::number(number)); }

  const std::vector<EventItem>& items() const { return items_; }

 private:
  std::vector<EventItem> items_;
};

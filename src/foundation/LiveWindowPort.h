#pragma once

#include "foundation/EventList.h"

// What the game-event journal needs of the live input window. The window keeps its event list
// (lvwEVENT) as an EventList and shows one row per item; the journal changes the model and then
// tells the window which item to show again.
class LiveWindowPort {
 public:
  virtual ~LiveWindowPort() = default;

  // The window's event list.
  virtual EventList& eventList() = 0;
  // True while the game clock runs (the clock timer is enabled).
  virtual bool clockRunning() const = 0;
  // The item at index was appended or its list record changed: show it (rendered anew).
  virtual void eventItemChanged(int index) = 0;
  // Scrolls the list so that its last item is visible.
  virtual void scrollToLastEvent() = 0;
  // The journal's save state or its count of unsaved changes changed: show it.
  virtual void saveStateChanged() {}
  // The game file vanished or another program replaced it: tell the user at once and ask where
  // to save the whole game (GameJournal::SaveGameAs). Called once per loss; the window may ask
  // after the action under way has ended.
  virtual void gameFileLost() {}
};

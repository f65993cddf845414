#pragma once

#include <functional>

class MDI;
class QGuiApplication;

// Every way out of the program ends it as closing the main window does (the live window closes
// as its own Close does: a running game clock is stopped and journaled first, and a game whose
// file lacks events asks where to save it): the program's end (quit), the desktop session ending
// (logout), and the signals SIGTERM, SIGINT and SIGHUP, which are handled from the event loop
// rather than inside the signal handler.
//
// A signal or a logout first closes every open modal window (a message, a question, a file
// dialog, the game-over dialog) and every open menu, innermost first, as their Cancel or Close
// button does: a message box by its escape button, a dialog by Esc (the three-answer question
// then has no answer), and one that refuses Esc without an answer. Once the program is back in
// its main loop the main window is closed. A logout can wait for an answer: the program ends
// unless the user kept a game open there ("Later"). After a signal nobody is there to answer:
// nothing is shown or asked, what the input windows hold that is not saved yet is kept without a
// question (MDI::KeepUnsavedWithoutAsking) and the program ends, within a few seconds whatever it
// showed.
// A long work under way (whose message the signal closed) ends first, showing no further message.
void EndOnEveryWayOut(QGuiApplication& app, MDI& mdi);

// The toolkit ends the process itself when the display connection is lost: it reports the loss
// and calls exit(), past the main window and its close. While an object of this class lives,
// that end first runs stop (the program's: the live window journals the stop of a running clock,
// quietly, since nothing can be shown any more). It runs when the toolkit reports anything on the
// main thread while the connection is broken, the moment before its exit() and with the whole
// program still in place; failing that, at exit() itself. Made once by the program after its
// windows exist; its end (main returning) takes the hook away, so an ordinary end runs nothing
// here.
class StopClockOnLostDisplay {
 public:
  explicit StopClockOnLostDisplay(std::function<void()> stop);
  ~StopClockOnLostDisplay();
  StopClockOnLostDisplay(const StopClockOnLostDisplay&) = delete;
  StopClockOnLostDisplay& operator=(const StopClockOnLostDisplay&) = delete;

  // Runs the stop of the living object, once (the hooks call it).
  static void RunOnce();

 private:
  std::function<void()> stop_;
};

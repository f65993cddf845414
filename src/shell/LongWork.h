#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <vector>

class frmWAIT;
struct Module1;

// A long piece of work on the user-interface thread, shown in the wait window with a message
// and a bar of steps, under the hourglass. Between steps the program's pending events run
// (repaints, timers, the window manager's questions) but not the user's input, which waits for
// the work to end. A window closed meanwhile (its frame's close button, the main window's end)
// refuses the close then and closes once the work is over; a signal or the session's end is
// taken up then too. The work is never cut short and a request to close is never lost.
class LongWork : public QObject {
 public:
  // messageId: the wait window's message (a string-table id, in the current language).
  LongWork(Module1& state, int messageId);
  ~LongWork() override;

  // Shows the wait window with a bar of steps; the work starts when it is on screen.
  void Begin(int steps);
  // One step done: the bar moves and pending events run.
  void Step();
  // The wait window goes; the windows asked to close meanwhile close from the main loop.
  void End();

  bool active() const { return active_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runPendingEvents();

  Module1& state_;
  const int messageId_;
  QPointer<frmWAIT> wait_;
  bool active_ = false;
  std::vector<QPointer<QWidget>> closeRequests_;
};

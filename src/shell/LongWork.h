#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class frmWAIT;
struct Module1;

// A long piece of work on the user-interface thread, shown in the wait window with a message
// and a bar of steps, under the hourglass. Every long loop of the program shows its progress
// this way. Between steps, at most every few hundredths of a second (a quick loop is not slowed
// down by drawing), the bar is drawn and the program's pending events run (repaints, timers,
// the window manager's questions) but not the user's input, which waits for the work to end.
// A window closed meanwhile (its frame's close button, the main window's end) refuses the close
// then and closes once the work is over; a signal or the session's end is taken up then too.
// The work is never cut short, never begun again while it runs, and a request to close is never
// lost.
//
// A modal window that shows while the work runs (a message of the work, which holds it until
// answered, or a question a timer opens meanwhile) is answered as anywhere else: its buttons, its
// keys and its frame's close button close it, under the ordinary pointer; a signal or the
// session's end is taken up while it shows, and closes it as cancelled.
class LongWork : public QObject {
 public:
  // messageId: the wait window's message (a string-table id, in the current language) when
  // Begin is not given one.
  explicit LongWork(Module1& state, int messageId = 0);
  ~LongWork() override;

  // Shows the wait window with a bar of steps; the work starts when it is on screen. While the
  // work runs, nothing changes.
  void Begin(int steps);
  // The same with the message given, in the current language.
  void Begin(const QString& message, int steps);
  // While the work runs, its next stage: the window shows the message and a new bar of steps.
  void NextStage(const QString& message, int steps);
  // One step done: the bar moves and pending events run.
  void Step();
  // The bar at value; no events run: for a loop that moves the bar more often than it lets
  // events run.
  void SetValue(int value);
  // The wait window is drawn and pending events run, now.
  void RunPendingEvents();
  // The wait window goes; the windows asked to close meanwhile close from the main loop.
  void End();

  bool active() const { return active_; }
  // True while any long work runs: the program's end waits for it.
  static bool AnyActive();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show(int steps, const QString* message);
  void processPending();
  // A modal window shown or hidden while the work runs.
  void modalShown(QWidget* window);
  void modalHidden(QWidget* window);
  // True when the bar was last drawn long enough ago (or not yet in this work).
  bool drawingDue();

  Module1& state_;
  const int messageId_;
  QPointer<frmWAIT> wait_;
  bool active_ = false;
  QElapsedTimer sinceDrawn_;
  std::vector<QPointer<QWidget>> closeRequests_;
};

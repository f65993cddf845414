#include "shell/LongWork.h"

#include "shell/frmWAIT.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {

// How often a quick loop's bar is drawn and its pending events run: enough for the bar to move
// smoothly and the window system to be answered.
constexpr qint64 kDrawEveryMs = 20;

// How many long works run (one inside another when a timer starts one meanwhile).
int activeWorks = 0;

// The modal windows shown while long work runs, each with the ordinary pointer over the
// hourglass while it shows (one pointer set for each). Shared by works run one inside another:
// a message shown during the outer work is answered during the inner one too.
std::vector<QPointer<QWidget>>& ModalsOfWork() {
  static std::vector<QPointer<QWidget>> modals;
  return modals;
}

// Forgets the windows gone without hiding first, and their pointers.
void ForgetDeletedModals() {
  auto& modals = ModalsOfWork();
  for (auto it = modals.begin(); it != modals.end();) {
    if (*it) {
      ++it;
      continue;
    }
    it = modals.erase(it);
    QApplication::restoreOverrideCursor();
  }
}

bool IsModalOfWork(const QWidget* window) {
  const auto& modals = ModalsOfWork();
  return std::find(modals.begin(), modals.end(), window) != modals.end();
}

bool ModalOfWorkShowing() {
  const auto& modals = ModalsOfWork();
  return std::any_of(modals.begin(), modals.end(), [](const QPointer<QWidget>& w) { return w && w->isVisible(); });
}

}  // namespace

bool LongWork::AnyActive() { return activeWorks > 0; }

LongWork::LongWork(Module1& state, int messageId) : state_(state), messageId_(messageId) {}

LongWork::~LongWork() { End(); }

void LongWork::Begin(int steps) { show(steps, nullptr); }

void LongWork::Begin(const QString& message, int steps) { show(steps, &message); }

void LongWork::NextStage(const QString& message, int steps) {
  if (!active_ || !wait_) return;
  wait_->SetMessage(message);
  wait_->SetSteps(steps);
  processPending();
}

void LongWork::show(int steps, const QString* message) {
  if (active_) return;
  active_ = true;
  ++activeWorks;
  if (!wait_) wait_ = new frmWAIT(state_);
  if (message)
    wait_->SetMessage(*message);
  else
    wait_->SetMessageId(messageId_);
  wait_->SetSteps(steps);
  qApp->installEventFilter(this);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  wait_->show();
  // The window system puts the wait window on screen in a moment: it is drawn before the work
  // holds the thread.
  QElapsedTimer shown;
  shown.start();
  for (;;) {
    processPending();
    const QWindow* w = wait_ ? wait_->windowHandle() : nullptr;
    if (!w || w->isExposed() || shown.elapsed() > 250) break;
    QThread::msleep(5);
  }
  if (wait_) wait_->Repaint();
  sinceDrawn_.invalidate();
}

void LongWork::Step() {
  if (!active_ || !wait_) return;
  wait_->SetValue(wait_->PBar->value() + 1);
  // The bar's new value is drawn with the pending events.
  if (drawingDue()) processPending();
}

void LongWork::SetValue(int value) {
  if (!active_ || !wait_) return;
  wait_->SetValue(value);
  if (drawingDue()) wait_->PBar->repaint();
}

bool LongWork::drawingDue() {
  if (sinceDrawn_.isValid() && sinceDrawn_.elapsed() < kDrawEveryMs) return false;
  sinceDrawn_.start();
  return true;
}

void LongWork::RunPendingEvents() {
  if (active_) processPending();
}

void LongWork::End() {
  if (!active_) return;
  active_ = false;
  qApp->removeEventFilter(this);
  if (wait_) {
    wait_->close();
    delete wait_.data();
  }
  // The last work over, a modal window still shown (never one the work waited for) is an
  // ordinary window again.
  if (--activeWorks == 0) {
    for (std::size_t i = 0; i < ModalsOfWork().size(); ++i) QApplication::restoreOverrideCursor();
    ModalsOfWork().clear();
  }
  QApplication::restoreOverrideCursor();
  // The windows asked to close meanwhile close from the main loop, once whoever ran the work
  // is done with it.
  for (const QPointer<QWidget>& window : closeRequests_) {
    if (window) QTimer::singleShot(0, window, [window] {
        if (window) window->close();
      });
  }
  closeRequests_.clear();
}

void LongWork::processPending() {
  // The user's clicks and keys wait for the end of the work (a key of the external keypad
  // then reaches the live window all the same).
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void LongWork::modalShown(QWidget* window) {
  ForgetDeletedModals();
  if (window == wait_.data() || IsModalOfWork(window)) return;
  ModalsOfWork().emplace_back(window);
  // The window waits for the user: the pointer says so, not the hourglass.
  QApplication::setOverrideCursor(Qt::ArrowCursor);
}

void LongWork::modalHidden(QWidget* window) {
  auto& modals = ModalsOfWork();
  const auto it = std::find(modals.begin(), modals.end(), window);
  if (it != modals.end()) {
    modals.erase(it);
    QApplication::restoreOverrideCursor();
  }
  ForgetDeletedModals();
}

bool LongWork::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide: {
      auto* window = qobject_cast<QWidget*>(watched);
      if (!window || !window->isWindow() || event->spontaneous()) return false;
      if (event->type() == QEvent::Hide)
        modalHidden(window);
      else if (window->isModal())
        modalShown(window);
      return false;
    }
    case QEvent::SockAct:
      // A signal to end the program, or the session ending: taken up when the work is over
      // (the notifier's socket still has it then). While a modal window of the work waits for
      // the user, it is taken up now: it closes that window as cancelled, and the end waits
      // for the work.
      return !ModalOfWorkShowing();
    case QEvent::Close: {
      // A window closed meanwhile (its frame's button, the main window's end) would pull the
      // work's window from under it: the close is refused now and done at the end.
      auto* window = qobject_cast<QWidget*>(watched);
      if (!window || !(window->isWindow() || qobject_cast<QMdiSubWindow*>(window))) return false;
      // A modal window shown during the work closes as it does anywhere: the work waits for it.
      if (IsModalOfWork(window)) return false;
      // The wait window itself stays until the work is over, and then goes anyway.
      if (window == wait_.data()) {
        event->ignore();
        return true;
      }
      if (std::find(closeRequests_.begin(), closeRequests_.end(), window) == closeRequests_.end())
        closeRequests_.emplace_back(window);
      event->ignore();
      return true;
    }
    default:
      return false;
  }
}

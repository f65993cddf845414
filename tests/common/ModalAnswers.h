#pragma once

// Answers the message boxes a test's program shows as the user answers them: a key to the box's
// window (to the button that has the focus there), a click on one of its buttons, or its frame's
// close button, each through the box's own window as the window system delivers it. Keeps what
// each box said and how things stood while it showed: a long work under way, the wait window on
// the screen, the pointer. A box still shown a while after its answer is taken away (hidden) and
// counted as stuck, so that a box that cannot be answered fails the test instead of hanging it.
// Window tests only.

#include "shell/LongWork.h"
#include "shell/frmWAIT.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <vector>

enum class Answer { Return, Space, Escape, Click, CloseButton, Nothing };

inline const char* AnswerName(Answer a) {
  switch (a) {
    case Answer::Return: return "Return";
    case Answer::Space: return "Space";
    case Answer::Escape: return "Escape";
    case Answer::Click: return "a click on the button";
    case Answer::CloseButton: return "the frame's close button";
    case Answer::Nothing: return "no answer";
  }
  return "";
}

// The wait window, when one is on the screen.
inline frmWAIT* ShownWaitWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* wait = qobject_cast<frmWAIT*>(w); wait && wait->isVisible()) return wait;
  return nullptr;
}

// A key pressed and released in the window of w.
inline void PressKey(QWidget* w, int key) {
  QWindow* window = w->window()->windowHandle();
  if (!window) return;
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &down);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  if (w->window()->isVisible()) QCoreApplication::sendEvent(window, &up);
}

// A left click in the middle of a button, through its window.
inline void ClickButton(QAbstractButton* button) {
  QWindow* window = button->window()->windowHandle();
  if (!window) return;
  const QPointF at = button->mapTo(button->window(), QPointF(button->rect().center()));
  const QPointF global = button->mapToGlobal(QPointF(button->rect().center()));
  QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &up);
}

// The close button of the window's frame: the window system asks the window to close.
inline void PressCloseButton(QWidget* w) {
  if (QWindow* window = w->window()->windowHandle()) {
    QCloseEvent close;
    QCoreApplication::sendEvent(window, &close);
  }
}

// Answers a box as the user does; a click presses `button`, or the default button, or the only one.
inline void AnswerBox(QMessageBox* box, Answer how, QAbstractButton* button = nullptr) {
  switch (how) {
    case Answer::Return: PressKey(box, Qt::Key_Return); break;
    case Answer::Space: PressKey(box, Qt::Key_Space); break;
    case Answer::Escape: PressKey(box, Qt::Key_Escape); break;
    case Answer::Click:
      if (!button) button = box->defaultButton();
      if (!button && !box->buttons().isEmpty()) button = box->buttons().constFirst();
      if (button) ClickButton(button);
      break;
    case Answer::CloseButton: PressCloseButton(box); break;
    case Answer::Nothing: break;
  }
}

class ModalAnswers : public QObject {
 public:
  struct Seen {
    QString title, text;
    bool duringWork = false;  // a long work ran while it showed
    bool waitShown = false;   // the wait window was on the screen with it
    Qt::CursorShape pointer = Qt::ArrowCursor;  // the pointer over it when it was answered
  };

  explicit ModalAnswers(Answer how) : how_(how) { qApp->installEventFilter(this); }
  ~ModalAnswers() override { qApp->removeEventFilter(this); }

  std::vector<Seen> seen;
  int stuck = 0;
  // Run in the box just before it is answered (a signal sent, a click elsewhere).
  std::function<void(QMessageBox*)> beforeAnswer;
  // Which button a click presses (nullptr: the default one).
  std::function<QAbstractButton*(QMessageBox*)> buttonToClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || event->spontaneous()) return false;
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (!box) return false;
    Seen s;
    s.title = box->windowTitle();
    s.text = box->text();
    s.duringWork = LongWork::AnyActive();
    s.waitShown = ShownWaitWindow() != nullptr;
    seen.push_back(s);
    const size_t index = seen.size() - 1;
    QPointer<QMessageBox> shown(box);
    // Once it waits for the user, the window manager makes it the active window (the offscreen
    // platform leaves that to us); then, after what that makes the program do, the answer.
    QTimer::singleShot(0, box, [this, shown, index] {
      if (!shown) return;
      shown->activateWindow();
      QTimer::singleShot(0, shown, [this, shown, index] {
        if (!shown) return;
        if (beforeAnswer) beforeAnswer(shown);
        if (!shown || !shown->isVisible()) return;
        const QCursor* pointer = QApplication::overrideCursor();
        seen[index].pointer = pointer ? pointer->shape() : Qt::ArrowCursor;
        AnswerBox(shown, how_, buttonToClick ? buttonToClick(shown) : nullptr);
      });
    });
    QTimer::singleShot(3000, box, [this, shown] {
      if (!shown || !shown->isVisible()) return;
      ++stuck;
      shown->hide();
    });
    return false;
  }

 private:
  Answer how_;
};

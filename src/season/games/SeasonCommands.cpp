#include "season/games/SeasonCommands.h"

#include "shell/MDI.h"
#include "shell/WindowUtil.h"

#include "foundation/ToolbarKeys.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

SeasonCommands::SeasonCommands(MDI& mdi) : QObject(&mdi), mdi_(mdi) {}

SeasonCommands* WireSeasonCommands(MDI& mdi) {
  auto* c = new SeasonCommands(mdi);
  mdi.SetCommand(toolbar_keys::STATS, [c] { c->STATS(); });
  mdi.SetCommand(toolbar_keys::stCLOSE, [c] { c->stCLOSE(); });
  return c;
}

void SeasonCommands::STATS() {
  if (window_) {
    mdi_.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window_->parentWidget()));
    return;
  }
  window_ = new frmSTATS(mdi_, sink);
  window_->OpenInScoreCard = [this](const QString& path) {
    if (OpenInScoreCard) OpenInScoreCard(path);
  };
  if (AttachLists) AttachLists(*window_);
  QMdiSubWindow* sub = mdi_.mdiArea()->addSubWindow(window_);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // Its close and its frame's are watched (eventFilter).
  window_->installEventFilter(this);
  sub->installEventFilter(this);
  // Closed by itself (the language switch closes the window, not its frame), it takes its
  // frame along and leaves the season set.
  QPointer<QMdiSubWindow> frame(sub);
  connect(window_, &QObject::destroyed, this, [this, frame] {
    if (frame) {
      frame->removeEventFilter(this);
      frame->close();
    }
  });
  ShowMaximisedInFrame(sub);
  mdi_.ShowButtons(MDI::SeasonSet(), true);
  if (QAction* print = mdi_.Button(toolbar_keys::stPRINT)) print->setEnabled(true);
  window_->Form_Load(QDate::currentDate());
  mdi_.mdiArea()->setActiveSubWindow(sub);
}

bool SeasonCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Close && window_) {
    if (watched == window_.data()) {
      // Whichever way the window closes, the print button has nothing left to print from
      // (while the set stays shown, after the language switch) until "STATS" opens it again.
      if (QAction* print = mdi_.Button(toolbar_keys::stPRINT)) print->setEnabled(false);
    } else if (watched == window_->parentWidget()) {
      // Closed from its frame, the window takes the season set along, as "stCLOSE" does.
      mdi_.ShowButtons(MDI::SeasonSet(), false);
    }
  }
  return QObject::eventFilter(watched, event);
}

void SeasonCommands::stCLOSE() {
  // The set goes whether the window is open or not: after the language switch closed the
  // window, the set is all that is left of it.
  mdi_.ShowButtons(MDI::SeasonSet(), false);
  if (!window_) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget()))
    sub->close();
  else
    window_->close();
}

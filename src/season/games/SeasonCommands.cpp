#include "season/games/SeasonCommands.h"

#include "shell/MDI.h"
#include "shell/WindowUtil.h"

#include "foundation/ToolbarKeys.h"

#include <QDate>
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
  // Closed by itself (the language switch closes the window, not its frame), it takes its
  // frame along.
  QPointer<QMdiSubWindow> frame(sub);
  connect(window_, &QObject::destroyed, this, [frame] {
    if (frame) frame->close();
  });
  ShowMaximisedInFrame(sub);
  mdi_.ShowButtons(MDI::SeasonSet(), true);
  window_->Form_Load(QDate::currentDate());
  mdi_.mdiArea()->setActiveSubWindow(sub);
}

void SeasonCommands::stCLOSE() {
  if (!window_) return;
  mdi_.ShowButtons(MDI::SeasonSet(), false);
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget()))
    sub->close();
  else
    window_->close();
}

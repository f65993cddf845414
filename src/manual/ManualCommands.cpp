/*
 * Connects the main window to one manual-input window, held in a QPointer that clears itself when
 * the window is deleted. WireManualCommands creates the object as a child of mdi and registers the
 * leave check, the unsaved-entries keeper and the two toolbar commands. Open creates the window on
 * first use, shows it and swaps the input button sets. Closing goes through SaveBeforeLeaving
 * before the game is dropped.
 */
#include "manual/ManualCommands.h"

#include "foundation/CourtPictures.h"
#include "foundation/NotSavedFile.h"
#include "foundation/StringTable.h"
#include "foundation/ToolbarKeys.h"
#include "shell/MDI.h"
#include "shell/WindowUtil.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

ManualCommands::ManualCommands(MDI& mdi, const CourtPictures& courts) : QObject(&mdi), mdi_(mdi), courts_(courts) {}

ManualCommands* WireManualCommands(MDI& mdi, const CourtPictures& courts) {
  auto* c = new ManualCommands(mdi, courts);
  // Another game opens for input only once the entries of this one are saved or let go.
  mdi.AddInputLeaver([c] { return c->SaveBeforeLeaving(); });
  // Nothing is reported without a window or without unsaved entries. Otherwise standard error gets
  // either the path where the entries were put or the reason they were not kept.
  mdi.AddUnsavedKeeper([c, &mdi](const QString& folder, const QDateTime& when) {
    frmMANUAL* w = c->window();
    if (!w) return;
    const ManualSession::KeptEntries kept = w->session().KeepUnsavedEntries(folder, when);
    const int lang = mdi.state().LanguageOffset;
    const QString game = mdi.state().LiveGame.FileName;
    if (!kept.unsaved) return;
    if (!kept.path.isEmpty())
      TellOnStandardError(Tr(kEntriesSavedAsideTextId, lang).arg(game, QString::number(kept.records), kept.path));
    else
      TellOnStandardError(Tr(kNotKeptTextId, lang).arg(QString::number(kept.records), game, kept.error));
  });
  mdi.SetCommand(toolbar_keys::saveMANUAL, [c] { c->saveMANUAL(); });
  mdi.SetCommand(toolbar_keys::CLOSELIVEMANUAL, [c] { c->CLOSELIVEMANUAL(); });
  return c;
}

void ManualCommands::Open(const QString& path) {
  Module1& m = mdi_.state();
  m.LiveGame.FileName = path;
  if (!window_) {
    window_ = new frmMANUAL(m, courts_.CourtORIG(0), sink);
    // Closed from its frame, the window closes the manual game as "CLOSELIVEMANUAL" does.
    window_->Closed = [this] {
      window_ = nullptr;
      CLOSELIVEMANUAL();
    };
    QMdiSubWindow* sub = mdi_.mdiArea()->addSubWindow(window_);
    // Closing the subwindow deletes it and the manual window with it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ShowMaximisedInFrame(sub);
  }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window_->parentWidget())) mdi_.mdiArea()->setActiveSubWindow(sub);
  mdi_.ShowButtons(MDI::LiveInputSet(), false);
  mdi_.ShowButtons(MDI::ManualInputSet(), true);
  window_->GAMEIDLoad();
}

void ManualCommands::saveMANUAL() {
  if (mdi_.state().LiveGame.FileName.isEmpty() || !window_) return;
  window_->SaveALL();
}

void ManualCommands::CloseWindow() {
  // The pointer is cleared and Closed is detached before closing, so this close does not run
  // CLOSELIVEMANUAL again through Closed.
  QPointer<frmMANUAL> w = window_;
  window_ = nullptr;
  if (!w) return;
  w->Closed = nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    sub->close();
  else
    w->close();
}

bool ManualCommands::SaveBeforeLeaving() { return !window_ || window_->SaveBeforeLeaving(); }

void ManualCommands::CLOSELIVEMANUAL() {
  if (!SaveBeforeLeaving()) return;  // the user stays with the game
  // With the file name empty, saveMANUAL does nothing.
  mdi_.state().LiveGame.FileName.clear();
  CloseWindow();
  const QStringList entry = {toolbar_keys::LIVENew, toolbar_keys::LIVEOpen};
  mdi_.ShowButtons(entry, false);
  for (const QString& key : entry)
    if (QAction* a = mdi_.Button(key)) a->setEnabled(true);
  mdi_.ShowButtons(MDI::LiveInputSet() + MDI::ManualInputSet() + QStringList{toolbar_keys::LIVEMic}, false);
}

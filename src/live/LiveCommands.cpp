/*
 * Carries the main window's live-input commands. WireLiveCommands creates one LiveCommands
 * parented to the MDI window and registers its toolbar commands, the keypad toggle, a save check
 * before leaving and a keeper of unsaved events. prepareWindow() creates the live window with
 * callbacks into the toolbar and dialogs; OpenForInput() reuses it when open, and closeWindow()
 * closes it. Closing it by its frame or through CLOSELIVEMANUAL clears the live game's file name
 * and hides the game buttons; a close made by the program does not.
 */
#include "live/LiveCommands.h"

#include "foundation/ToolbarKeys.h"
#include "foundation/GameFileHeader.h"
#include "foundation/CourtPictures.h"
#include "shell/FormRegistry.h"
#include "foundation/GameFormat.h"
#include "foundation/NotSavedFile.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/VirtualKeys.h"
#include "shell/WindowUtil.h"
#include "live/frmGAMEOVER.h"
#include "live/frmLIVE.h"
#include "live/frmOVERTIME.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

LiveCommands::LiveCommands(MDI& mdi, const CourtPictures& courts) : QObject(&mdi), mdi_(mdi), courts_(courts) {
  // Defaults to the MDI's open dialog; LIVEOpen reads an empty path from it as cancelled.
  ChooseGameFile = [this] { return mdi_.AskGameFileToOpen(); };
}

LiveCommands* WireLiveCommands(MDI& mdi, const CourtPictures& courts) {
  auto* c = new LiveCommands(mdi, courts);
  mdi.AddInputLeaver([c] {
    frmLIVE* w = c->window();
    // Leaving is allowed with no open live window; otherwise only when its save before leaving
    // succeeds.
    return !w || w->closed() || w->SaveBeforeLeaving();
  });
  mdi.AddUnsavedKeeper([c, &mdi](const QString& folder, const QDateTime& when) {
    frmLIVE* w = c->window();
    if (!w || w->closed()) return;
    const LiveSession::KeptEvents kept = w->KeepUnsavedWithoutAsking(folder, when);
    const int lang = mdi.state().LanguageOffset;
    // When events were written aside, the message names that path; otherwise it also adds the
    // error of that attempt.
    if (kept.unsaved == 0 || kept.ownPathError.isEmpty()) return;  // the game's file holds them
    if (!kept.path.isEmpty())
      TellOnStandardError(Tr(kEventsSavedAsideTextId, lang).arg(QString::number(kept.unsaved), kept.ownPath, kept.ownPathError, kept.path));
    else
      TellOnStandardError(Tr(kNotKeptTextId, lang).arg(QString::number(kept.unsaved), kept.ownPath, kept.ownPathError + QStringLiteral("; ") + kept.error));
  });
  mdi.SetCommand(toolbar_keys::LIVE, [c] { c->LIVE(); });
  mdi.SetCommand(toolbar_keys::LIVEOpen, [c] { c->LIVEOpen(); });
  mdi.SetCommand(toolbar_keys::CLOSELIVEMANUAL, [c] { c->CLOSELIVEMANUAL(); });
  mdi.SetCommand(toolbar_keys::GAMEOVER, [c] { c->GAMEOVER(); });
  // The keypad button shows or hides the live window's main-team marks.
  if (QAction* keypad = mdi.Button(toolbar_keys::LIVEKpad)) {
    QObject::connect(keypad, &QAction::toggled, c, [c](bool on) {
      if (frmLIVE* w = c->window(); w && !w->closed()) w->session().SetMainTeamMarks(on);
    });
  }
  mdi.SetCommand(toolbar_keys::SWITCH, [c] {
    if (frmLIVE* w = c->window(); w && !w->closed()) w->cmdSWITCH_Click();
  });
  return c;
}

void LiveCommands::message(const QString& title, const QString& text) {
  if (sink)
    sink->showMessage(title, text);
  else
    MessageBoxSink(&mdi_).showMessage(title, text);
}

void LiveCommands::LIVE() {
  QWidget* live = FindForm(QStringLiteral("frmLIVE"));
  QWidget* manual = ManualWindow ? ManualWindow() : nullptr;
  // With a live or manual window open, the command brings them forward. Otherwise it flips the
  // visibility of the new and open buttons.
  if (live || manual) {
    if (live) activate(live);
    if (manual) activate(manual);
    return;
  }
  for (QLatin1String key : {toolbar_keys::LIVENew, toolbar_keys::LIVEOpen})
    if (QAction* a = mdi_.Button(QLatin1String(key))) a->setVisible(!a->isVisible());
}

bool LiveCommands::KeypadKey(const QKeyEvent& key) {
  if (!live_ || live_->closed()) return false;
  qint16 code = static_cast<qint16>(VirtualKeyCode(key));
  if (code == 0) return false;
  // The key goes to the live window as a virtual key code with no shift state; a key that maps to
  // no code is not forwarded.
  live_->Form_KeyDown(code, 0);
  return code == 0;
}

void LiveCommands::activate(QWidget* w) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) mdi_.mdiArea()->setActiveSubWindow(sub);
  w->activateWindow();
}

void LiveCommands::CloseWindow() { closeForm(QStringLiteral("frmLIVE")); }

void LiveCommands::closeForm(const QString& name) {
  if (QWidget* w = FindForm(name)) closeWindow(w);
}

void LiveCommands::closeWindow(QWidget* w) {
  // Clearing closedByUser stops the user-close callback from clearing the file name and hiding
  // buttons when the program closes the window.
  if (live_ && w == live_.data()) live_->closedByUser = nullptr;  // the program closes it, not the user
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    sub->close();
  else
    w->close();
}

frmLIVE* LiveCommands::prepareWindow() {
  Module1& m = mdi_.state();
  // The window is built only while live_ is null, and is deleted along with its subwindow on
  // close. PrepareForGame runs on every call, for a new or a reused window.
  if (!live_) {
    live_ = new frmLIVE(m);
    live_->SetCourtPictures(&courts_);
    live_->SetMessageSink(sink);
    live_->keypadButton = [this](bool pressed) {
      if (QAction* a = mdi_.Button(toolbar_keys::LIVEKpad)) a->setChecked(pressed);
    };
    live_->gameOverDialog = [this] { frmGAMEOVER::Ask(mdi_.state(), &mdi_, sink, {}, &live_->session().journal()); };
    live_->overtimeDialog = [this] { frmOVERTIME::Ask(mdi_.state(), &mdi_, sink, &live_->session().journal()); };
    // Closed by its frame, the window ends the game as "CLOSELIVEMANUAL" does.
    live_->closedByUser = [this] {
      mdi_.state().LiveGame.FileName.clear();
      hideGameButtons();
    };
    live_->openCommandsEnabled = [this](bool enabled) {
      for (QLatin1String key : {toolbar_keys::LIVEOpen, toolbar_keys::LIVENew})
        if (QAction* a = mdi_.Button(QLatin1String(key))) a->setEnabled(enabled);
    };
    QMdiSubWindow* sub = mdi_.mdiArea()->addSubWindow(live_);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    ForwardFrameKeys(live_);
    ShowMaximisedInFrame(sub);
  }
  activate(live_);
  live_->PrepareForGame();
  return live_;
}

void LiveCommands::OpenForInput(const QString& path, bool newGame) {
  Module1& m = mdi_.state();
  m.Ini.setPath(path);
  frmLIVE* w = nullptr;
  // An open window is reused unless a new game is asked for.
  if (!newGame && live_ && !live_->closed()) {
    w = live_;
    activate(w);
  } else {
    w = prepareWindow();
  }
  w->GAMEIDLoad();
  const bool over = m.LiveGame.GameOver;
  // Live-input buttons show only for a game that is not over; manual-input buttons are always
  // hidden.
  mdi_.ShowButtons(MDI::LiveInputSet(), !over);
  mdi_.ShowButtons(MDI::ManualInputSet(), false);
  // A finished game closes the window again (the game load may have closed it already).
  if (over && !newGame && live_ && !live_->closed()) closeForm(QStringLiteral("frmLIVE"));
}

void LiveCommands::LIVEOpen() {
  Module1& m = mdi_.state();
  const QString path = ChooseGameFile();
  if (path.isEmpty()) return;  // cancelled: the command ends without any effect
  m.Ini.setPath(path);
  const GameFileHeader::Facts header = GameFileHeader::Probe(path);
  // A file the probe rejects is refused with its reason, and the last game folder stays unchanged.
  if (!header.isGame) {
    message(Tr(1060, m.LanguageOffset), GameFileHeader::RefusedMessage(path, header.refusal, m.LanguageOffset));
    return;
  }
  m.LastPathGame = QFileInfo(path).absolutePath();
  mdi_.OpenGameForInput(path, false);
}

void LiveCommands::CLOSELIVEMANUAL() {
  // The manual window may keep its game open (entries not saved, and the user stays).
  if (QPointer<QWidget> w = ManualWindow ? ManualWindow() : nullptr) {
    closeWindow(w);
    if (w && w->isVisible()) return;
  }
  mdi_.state().LiveGame.FileName.clear();
  hideGameButtons();
}

void LiveCommands::hideGameButtons() {
  const QStringList entry = {toolbar_keys::LIVENew, toolbar_keys::LIVEOpen};
  mdi_.ShowButtons(entry, false);
  // The entry buttons are enabled again, since the open-commands callback may have disabled them.
  for (const QString& key : entry)
    if (QAction* a = mdi_.Button(key)) a->setEnabled(true);
  mdi_.ShowButtons({toolbar_keys::LIVEKpad, toolbar_keys::LIVEMic, toolbar_keys::LIVEMouse,
                    toolbar_keys::SWITCH, toolbar_keys::GAMEOVER, toolbar_keys::CLOSELIVEMANUAL,
                    toolbar_keys::livePRINT, toolbar_keys::saveMANUAL},
                   false);
}

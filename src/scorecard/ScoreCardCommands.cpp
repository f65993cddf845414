/*
 * Carries out the main window's score-card commands on one score card window at a time, held in a
 * guarded pointer that empties when the window is deleted. Opening commands set ViewGame to the
 * blank record plus a file name, create or reuse the window through showWindow, and load it with
 * GAMEIDLoad(false). One wait-window object serves both the file test in chooseAndTest and the
 * window's own loads, so a large file's progress spans both. Closing, from the frame or by
 * command, ends in forgetWindow, which clears the file name, hides the toolbar set and marks
 * manual reload.
 */
#include "scorecard/ScoreCardCommands.h"

#include "foundation/ToolbarKeys.h"
#include "foundation/GameFileHeader.h"
#include "foundation/CourtPictures.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"
#include "scorecard/ShotChart.h"
#include "shell/WindowUtil.h"
#include "shell/frmPRINT.h"
#include "scorecard/report/GameReport.h"

#include "foundation/GameFormat.h"
#include "foundation/StringTable.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

ScoreCardCommands::ScoreCardCommands(MDI& mdi, GameReader& reader) : QObject(&mdi), mdi_(mdi), reader_(reader),
      loading_(std::make_unique<WaitWhileLoading>(mdi.state())) {
  ChooseGameFile = [this] { return mdi_.AskGameFileToOpen(); };
}

// The commands object has the main window as QObject parent, so the raw pointer captured by each
// command lives as long as the window that calls it.
ScoreCardCommands* WireScoreCardCommands(MDI& mdi, GameReader& reader) {
  auto* c = new ScoreCardCommands(mdi, reader);
  mdi.SetCommand(toolbar_keys::VIEW, [c] { c->VIEW(); });
  mdi.SetCommand(toolbar_keys::VwOPEN, [c] { c->VwOPEN(); });
  mdi.SetCommand(toolbar_keys::VwREFRESH, [c] { c->VwREFRESH(); });
  mdi.SetCommand(toolbar_keys::VwLIGNE, [c] { c->VwLIGNE(); });
  mdi.SetCommand(toolbar_keys::VwMA, [c] { c->VwMA(); });
  mdi.SetCommand(toolbar_keys::vwPRINT, [c] { c->vwPRINT(); });
  mdi.SetCommand(toolbar_keys::VwCLOSE, [c] { c->VwCLOSE(); });
  // The reload intervals are marked in their menu: the one in effect carries the check mark.
  auto* intervals = new QActionGroup(c);
  // Grouped so that checking one interval unchecks the others.
  for (const QLatin1String key : {toolbar_keys::VwREFSEC00, toolbar_keys::VwREFSEC10, toolbar_keys::VwREFSEC30,
                                  toolbar_keys::VwREFSEC60}) {
    QAction* item = mdi.MenuItem(key);
    item->setCheckable(true);
    intervals->addAction(item);
  }
  // No score card exists yet, so the manual entry is marked and the manual picture shown.
  c->ShowReloadInterval();
  // The manual entry leaves the timer stopped; ShowReloadInterval then finds no running interval
  // and shows manual mode, whatever interval was set.
  mdi.SetCommand(toolbar_keys::VwREFSEC00, [c] { c->VwREFSEC(5000, false); });
  mdi.SetCommand(toolbar_keys::VwREFSEC10, [c] { c->VwREFSEC(10000, true); });
  mdi.SetCommand(toolbar_keys::VwREFSEC30, [c] { c->VwREFSEC(30000, true); });
  mdi.SetCommand(toolbar_keys::VwREFSEC60, [c] { c->VwREFSEC(60000, true); });
  return c;
}

void ScoreCardCommands::message(const QString& title, const QString& text) {
  if (sink)
    sink->showMessage(title, text);
  else
    MessageBoxSink(&mdi_).showMessage(title, text);
}

QString ScoreCardCommands::chooseAndTest() {
  Module1& m = mdi_.state();
  const QString path = ChooseGameFile();
  if (path.isEmpty()) return QString();  // cancelled: nothing to say
  m.Ini.setPath(path);
  // The test reads a large game whole: the wait window's first step; the load takes the others.
  if (QFileInfo(path).size() >= scorecard::ScoreCard::kLongGameBytes) loading_->Begin(4);
  const GameFileHeader::Facts header = GameFileHeader::Probe(path);
  if (!header.isGame) {
    // Closed before the message so the wait window never sits over it.
    loading_->End();
    message(Tr(1060, m.LanguageOffset), GameFileHeader::RefusedMessage(path, header.refusal, m.LanguageOffset));
    return QString();
  }
  loading_->Step();
  // The folder is remembered only for a file that passed the test.
  m.LastPathGame = QFileInfo(path).absolutePath();
  return path;
}

frmVIEW* ScoreCardCommands::showWindow() {
  if (!view_) createWindow();
  // The charts are drawn on the main window's courts in the zone colours of the moment; the
  // printed charts on the plain court.
  const CourtPictures& courts = mdi_.courts();
  // Taken again on every call, so a reused window picks up the current zone colours.
  view_->setCourtPictures({courts.CourtORIG(0), courts.CourtORIG(1)},
                          {scorecard::PlainCourt(0), scorecard::PlainCourt(1)});
  return view_;
}

void ScoreCardCommands::createWindow() {
  Module1& m = mdi_.state();
  // The window keeps the sink in force now; a sink set later reaches only a window created after
  // it.
  view_ = new frmVIEW(m, reader_, sink);
  view_->setProgress(loading_.get());
  // Stored in the window itself, so the captured pointer never outlives it.
  view_->RapportDePartie = [&m, v = view_.data()] {
    scorecard::GameReport(v->card(), m, *frmPRINT::Load(m, v)).RapportDePartie();
  };
  // Calls through the member, so a forwarder set after creation still applies; with none set, the
  // key is not taken.
  view_->KeypadForward = [this](QKeyEvent* e) { return KeypadForward && KeypadForward(e); };
  // Closed from its frame, the score card ends as "VwCLOSE" ends it.
  view_->Closed = [this] { forgetWindow(); };
  QMdiSubWindow* sub = mdi_.mdiArea()->addSubWindow(view_);
  // Closing the frame deletes the window, which empties view_.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  ForwardFrameKeys(view_);
  ShowMaximisedInFrame(sub);
}

void ScoreCardCommands::VIEW() {
  Module1& m = mdi_.state();
  if (view_) {
    mdi_.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view_->parentWidget()));
    return;
  }
  // The live game's file is shown without asking and without the file test.
  if (!m.LiveGame.FileName.isEmpty()) {
    m.ViewGame = m.BlankGame;
    m.ViewGame.FileName = m.LiveGame.FileName;
    showWindow()->GAMEIDLoad(false);
  } else {
    const QString path = chooseAndTest();
    if (path.isEmpty()) {
      // A cancel leaves no file name, so the toolbar set stays hidden.
      m.ViewGame.FileName.clear();
    } else {
      m.ViewGame = m.BlankGame;
      m.ViewGame.FileName = path;
      showWindow()->GAMEIDLoad(false);
      // Ends the wait window chooseAndTest may have opened.
      loading_->End();
    }
  }
  if (!m.ViewGame.FileName.isEmpty()) mdi_.ShowButtons(MDI::ScoreCardSet(), true);
}

void ScoreCardCommands::VwOPEN() {
  Module1& m = mdi_.state();
  const QString path = chooseAndTest();
  if (path.isEmpty()) return;
  m.ViewGame = m.BlankGame;
  m.ViewGame.FileName = path;
  showWindow()->GAMEIDLoad(false);
  loading_->End();
}

void ScoreCardCommands::VwREFRESH() {
  if (!view_) return;
  if (!mdi_.state().ViewGame.FileName.isEmpty()) view_->GAMEIDLoad(true);
  // A manual reload also switches the timer off, back to manual mode.
  view_->TimerCoach.stop();
  ShowReloadInterval();
}

void ScoreCardCommands::VwREFSEC(int milliseconds, bool enabled) {
  if (view_) {
    view_->TimerCoach.setInterval(milliseconds);
    // Stopped before starting so the countdown restarts at the new interval; the reload below
    // shows fresh figures at once.
    view_->TimerCoach.stop();
    if (enabled) view_->TimerCoach.start();
    if (!mdi_.state().ViewGame.FileName.isEmpty()) view_->GAMEIDLoad(true);
  }
  ShowReloadInterval();
}

void ScoreCardCommands::ShowReloadInterval() {
  // The menu entries with the button's picture for each; the first is the reload by hand.
  static const struct {
    QLatin1String key;
    int milliseconds;
    int picture;
  } kIntervals[] = {{toolbar_keys::VwREFSEC00, 0, 13},
                    {toolbar_keys::VwREFSEC10, 10000, 18},
                    {toolbar_keys::VwREFSEC30, 30000, 19},
                    {toolbar_keys::VwREFSEC60, 60000, 20}};
  // Zero when no window exists or its timer is stopped; an interval absent from the table also
  // falls back to the first, manual, entry.
  const int running = view_ && view_->TimerCoach.isActive() ? view_->TimerCoach.interval() : 0;
  const auto* shown = &kIntervals[0];
  for (const auto& i : kIntervals)
    if (i.milliseconds == running) shown = &i;
  if (QAction* item = mdi_.MenuItem(shown->key)) item->setChecked(true);
  mdi_.SetButtonImage(toolbar_keys::VwREFRESH, shown->picture);
}

void ScoreCardCommands::VwLIGNE() {
  Module1& m = mdi_.state();
  const QString key = toolbar_keys::VwLIGNE;
  // Picture 9 means rows by player: the click switches to lines and shows 8; 8 switches back and
  // shows 9.
  const bool toLines = mdi_.ButtonImage(key) == 9;
  m.ViewGame.ViewByLine = toLines;
  mdi_.SetButtonImage(key, toLines ? 8 : 9);
  mdi_.Button(key)->setToolTip(Tr(toLines ? 1033 : 1032, m.LanguageOffset));
  if (view_ && !m.ViewGame.FileName.isEmpty()) {
    // Emptied first because both views key rows as "K" plus a number, so a player's row, tick or
    // sort would otherwise carry into a line's row.
    view_->clearLists();
    view_->LoadStat();
  }
}

void ScoreCardCommands::VwMA() {
  Module1& m = mdi_.state();
  const QString key = toolbar_keys::VwMA;
  // Picture 5 switches to made/attempt view and shows 21; 21 switches back to 5.
  const bool compact = mdi_.ButtonImage(key) == 5;
  m.ViewGame.ViewMadeAttempt = compact;
  mdi_.SetButtonImage(key, compact ? 21 : 5);
  mdi_.Button(key)->setToolTip(Tr(compact ? 1035 : 1034, m.LanguageOffset));
  if (view_ && !m.ViewGame.FileName.isEmpty()) view_->LoadStat();
}

void ScoreCardCommands::vwPRINT() {
  if (view_ && !mdi_.state().ViewGame.FileName.isEmpty() && view_->RapportDePartie) view_->RapportDePartie();
}

void ScoreCardCommands::VwCLOSE() {
  if (!view_) return;
  // A local guarded copy, because forgetWindow empties view_.
  QPointer<frmVIEW> view = view_;
  forgetWindow();
  // Detached so the close below does not run forgetWindow a second time; the timer stops so no
  // tick reloads during the close.
  view->Closed = nullptr;
  view->TimerCoach.stop();
  if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
    sub->close();
  else
    view->close();
}

void ScoreCardCommands::forgetWindow() {
  // Emptied before ShowReloadInterval so manual mode is shown.
  view_ = nullptr;
  ShowReloadInterval();  // a score card opened again starts without its timer
  mdi_.state().ViewGame.FileName.clear();
  mdi_.ShowButtons(MDI::ScoreCardSet(), false);
}

void ScoreCardCommands::OpenGame(const QString& path) {
  // A named game never replaces a score card already open.
  if (path.isEmpty() || view_) return;
  ShowGame(path);
}

void ScoreCardCommands::ShowGame(const QString& path) {
  Module1& m = mdi_.state();
  // Unlike VwOPEN, the path gets no file test and no wait window for it.
  m.ViewGame = m.BlankGame;
  m.ViewGame.FileName = path;
  frmVIEW* view = showWindow();
  view->GAMEIDLoad(false);
  mdi_.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(view->parentWidget()));
  mdi_.ShowButtons(MDI::ScoreCardSet(), true);
}

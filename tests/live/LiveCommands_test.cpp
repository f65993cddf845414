/*
 * Tests the live commands of the main window: opening a game from the toolbar, the live buttons it
 * shows and hides, refusing a file of another version, and ending a game by its command or by its
 * window frame. Each test calls start() to build the main window with the live commands wired,
 * then drives it through toolbar clicks. The file dialog is replaced by returning `chosen`, so an
 * empty `chosen` acts as a cancelled dialog. Messages are gathered in `messages` instead of being
 * shown. Modal dialogs are closed by a zero-delay timer that is queued before the click that opens
 * them.
 */
#include "live/EventListView.h"
#include "live/LiveCommands.h"
#include "FileBytes.h"
#include "LiveFixture.h"
#include "shell/MDI.h"
#include "foundation/StringTable.h"
#include "live/frmLIVE.h"

#include <QAction>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>

#include <memory>

namespace {

// The main window started in the fixture's program folder with the live commands wired.
class LiveCommandsTest : public LiveFixture {
 protected:
  // The sink is set before MDIForm_Load so load messages are collected too; ChooseGameFile reads
  // `chosen` when clicked, so tests can set it after start(). The ASSERT only leaves start(), not
  // the calling test.
  void start() {
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&messages);
    commands = WireLiveCommands(*mdi, courts);
    // The program's wiring chooses between the live and the manual window; here every game is
    // one of live input.
    mdi->SetInputOpener([c = commands](const QString& path, bool newGame) { c->OpenForInput(path, newGame); });
    // The commands report through the same collector as the main window, so one message list
    // covers both.
    commands->sink = &messages;
    commands->ChooseGameFile = [this] { return chosen; };
    ASSERT_TRUE(mdi->MDIForm_Load());
  }
  bool shown(const char* key) { return mdi->Button(QLatin1String(key))->isVisible(); }
  bool liveButtonsShown() {
    return shown("LIVEKpad") && shown("LIVEMouse") && shown("SWITCH") && shown("GAMEOVER");
  }
  bool manualButtonsShown() { return shown("CLOSELIVEMANUAL") || shown("livePRINT") || shown("saveMANUAL"); }
  // Returns the first subwindow holding a frmLIVE, or nullptr when none is left; tests use the
  // nullptr to prove the live window is closed.
  QMdiSubWindow* liveSubWindow() {
    for (QMdiSubWindow* sub : mdi->mdiArea()->subWindowList())
      if (qobject_cast<frmLIVE*>(sub->widget())) return sub;
    return nullptr;
  }
  // Only deferred deletes are delivered, so windows closed with deleteLater are really gone before
  // the checks that follow.
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // The main window goes first and its deferred deletions are then flushed, so nothing from one
  // test survives into the next.
  void TearDown() override {
    mdi.reset();
    settle();
  }

  CollectingSink messages;
  std::unique_ptr<MDI> mdi;
  LiveCommands* commands = nullptr;
  // The path the replaced file dialog hands back; empty stands for Cancel.
  QString chosen;
};

TEST_F(LiveCommandsTest, LiveOpenShowsTheGameMaximisedWithTheLiveButtons) {
  start();
  chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  QMdiSubWindow* sub = liveSubWindow();
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isMaximized());
  frmLIVE* live = commands->window();
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(state.LiveGame.FileName, chosen);
  // The last game folder becomes the folder of the chosen file.
  EXPECT_EQ(state.LastPathGame, dir.path());
  EXPECT_EQ(live->rowLabel(1, rlNom)->text(), QStringLiteral("Baker"));
  EXPECT_EQ(live->lblPTS(0, 0)->text(), QStringLiteral("5"));
  // The fixture game journals 22 events up to its last stop, and each one gets a row in the list.
  EXPECT_EQ(live->lvwEVENT()->ItemCount(), 22);
  EXPECT_TRUE(state.LiveGame.CourtLeft);
  // Row 0 is the first row of team 0 and row 5 the first of team 1; with CourtLeft set, team 0 is
  // on the left.
  EXPECT_EQ(live->session().courtTag(0), QStringLiteral("LEFT"));
  EXPECT_EQ(live->session().courtTag(5), QStringLiteral("RIGHT"));
  EXPECT_TRUE(liveButtonsShown());
  // The keypad button hides and shows the main-team marks.
  mdi->Button(QStringLiteral("LIVEKpad"))->trigger();
  EXPECT_FALSE(state.KeypadOn);
  EXPECT_FALSE(live->lblMS(0)->isVisibleTo(live) || live->lblMS(1)->isVisibleTo(live));
  mdi->Button(QStringLiteral("LIVEKpad"))->trigger();
  EXPECT_TRUE(state.KeypadOn);
  EXPECT_TRUE(live->lblMS(0)->isVisibleTo(live) && live->lblMS(1)->isVisibleTo(live));
  EXPECT_EQ(live->lblMS(0)->text(), QStringLiteral("S"));
  // The toolbar's side switch is the window's own.
  mdi->Toolbar_ButtonClick(QStringLiteral("SWITCH"));
  EXPECT_FALSE(state.LiveGame.CourtLeft);
  EXPECT_EQ(live->session().courtTag(0), QStringLiteral("RIGHT"));
  mdi->Toolbar_ButtonClick(QStringLiteral("SWITCH"));
  EXPECT_TRUE(state.LiveGame.CourtLeft);
  EXPECT_FALSE(manualButtonsShown());
  // The keypad setting of the first run is on: the button stays pressed and the main team marked.
  EXPECT_TRUE(mdi->Button(QStringLiteral("LIVEKpad"))->isChecked());
  EXPECT_TRUE(live->lblMS(1)->isVisibleTo(live));
  EXPECT_EQ(live->lblMS(1)->text(), QStringLiteral("M"));
  // A good load raises no message at all.
  EXPECT_TRUE(messages.messages.empty());

  // A second LIVEOpen reuses the window.
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  EXPECT_EQ(commands->window(), live);
  EXPECT_EQ(mdi->mdiArea()->subWindowList().size(), 1);
}

TEST_F(LiveCommandsTest, LiveShowsAndHidesTheOpenersUntilAnInputWindowIsOpenThenActivatesIt) {
  start();
  EXPECT_FALSE(shown("LIVENew") || shown("LIVEOpen"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVE"));
  EXPECT_TRUE(shown("LIVENew") && shown("LIVEOpen"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVE"));
  EXPECT_FALSE(shown("LIVENew") || shown("LIVEOpen"));
  // Each button follows its own state.
  mdi->ShowButtons({QStringLiteral("LIVEOpen")}, true);
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVE"));
  EXPECT_TRUE(shown("LIVENew"));
  EXPECT_FALSE(shown("LIVEOpen"));

  // With the live window open the click only brings it to the front.
  chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  QMdiSubWindow* live = liveSubWindow();
  ASSERT_NE(live, nullptr);
  QMdiSubWindow* other = mdi->mdiArea()->addSubWindow(new QLabel(QStringLiteral("other")));
  other->show();
  mdi->mdiArea()->setActiveSubWindow(other);
  // The visibility is recorded so the check can show that the click only activates the window and
  // toggles nothing.
  const bool newShown = shown("LIVENew"), openShown = shown("LIVEOpen");
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVE"));
  EXPECT_EQ(mdi->mdiArea()->activeSubWindow(), live);
  EXPECT_EQ(shown("LIVENew"), newShown);
  EXPECT_EQ(shown("LIVEOpen"), openShown);
}

TEST_F(LiveCommandsTest, LiveOpenRefusesAFileOfAnotherVersion) {
  start();
  // "2.00" is a different text from "2.0", so the load refuses it.
  chosen = writeGame(QStringLiteral("old.GAM"), {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.00")});
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].title, LoadResString(1060));
  // The text is resource string 1059, a blank line, then the quoted path and the reason.
  EXPECT_EQ(messages.messages[0].text.toStdString(),
            (LoadResString(1059) + QStringLiteral("\n\n\"") + chosen + QStringLiteral("\" is not a game of version 2.0"))
                .toStdString());
  EXPECT_EQ(liveSubWindow(), nullptr);
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  // A cancelled dialog does nothing at all.
  chosen.clear();
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  EXPECT_EQ(messages.messages.size(), 1u);
}

TEST_F(LiveCommandsTest, FinishedGameOpensAndClosesAgain) {
  start();
  chosen = writeGame(QStringLiteral("over.GAM"),
                     {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"), QStringLiteral("TERMINE=1"),
                      QStringLiteral("[0]"), QStringLiteral("4=0,A"), QStringLiteral("[1]"), QStringLiteral("6=0,B"),
                      QStringLiteral("[PERIODE1]"), QStringLiteral("1=00:00,ARRET,IN-04-,IN-06-")});
  // The load shows the game-over dialog, which is closed without either button.
  bool asked = false;
  // The timer fires once an event loop runs, which the modal game-over dialog's own loop does
  // while the click is still in progress; closing it chooses neither button.
  QTimer::singleShot(0, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      // The dialog is recognised either by its object name or by its class.
      asked = d->objectName() == QLatin1String("frmGAMEOVER") || d->inherits("frmGAMEOVER");
      d->close();
    }
  });
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  // The live window closed after the dialog is deleted later; flushing makes the nullptr checks
  // meaningful.
  settle();
  EXPECT_TRUE(asked);
  EXPECT_EQ(liveSubWindow(), nullptr);
  EXPECT_EQ(commands->window(), nullptr);
  EXPECT_EQ(state.LiveGame.FileName, chosen);
  EXPECT_FALSE(shown("LIVEKpad") || shown("SWITCH") || shown("GAMEOVER"));
  EXPECT_FALSE(manualButtonsShown());
}

TEST_F(LiveCommandsTest, ClosingTheLiveWindowByItsFrameEndsTheGameAsCloseDoes) {
  start();
  chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  ASSERT_TRUE(liveButtonsShown());
  QMdiSubWindow* sub = liveSubWindow();
  ASSERT_NE(sub, nullptr);
  sub->close();  // the frame's close button
  settle();
  EXPECT_EQ(liveSubWindow(), nullptr);
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  EXPECT_FALSE(shown("LIVENew") || shown("LIVEOpen") || shown("LIVEKpad") || shown("LIVEMouse") || shown("SWITCH") ||
               shown("GAMEOVER"));
  EXPECT_FALSE(manualButtonsShown());
  // The game-over command finds no game: no dialog opens and nothing is written.
  bool asked = false;
  // Set only if some modal dialog opens; processEvents below lets the timer run either way.
  QTimer::singleShot(0, [&] {
    if (QWidget* d = QApplication::activeModalWidget()) {
      asked = true;
      d->close();
    }
  });
  // The file's bytes before and after the command are compared to show that nothing was written.
  const QByteArray before = readBytes(chosen);
  mdi->Toolbar_ButtonClick(QStringLiteral("GAMEOVER"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(asked);
  EXPECT_EQ(readBytes(chosen), before);
  // Opened again, the game is back with its buttons.
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  EXPECT_EQ(state.LiveGame.FileName, chosen);
  EXPECT_TRUE(liveButtonsShown());
}

TEST_F(LiveCommandsTest, NewGameOpensForLiveInput) {
  start();
  // The new-game dialog leaves the game as the current one, and that path is handed on.
  state.LiveGame.FileName = fixture(QStringLiteral("midgame.GAM"));
  // newGame is true, and the opener set in start() sends it to live input like any other game.
  mdi->OpenGameForInput(state.LiveGame.FileName, true);
  ASSERT_NE(liveSubWindow(), nullptr);
  EXPECT_EQ(state.LiveGame.FileName, dir.path() + QStringLiteral("/midgame.GAM"));
  EXPECT_TRUE(liveButtonsShown());
  EXPECT_EQ(commands->window()->rowLabel(5, rlNO)->text(), QStringLiteral("6"));
}

TEST_F(LiveCommandsTest, CloseLiveManualEndsTheGameAndResetsTheToolbar) {
  start();
  chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  // The button is disabled here so that the later check can show that closing re-enables it.
  mdi->Button(QStringLiteral("LIVEOpen"))->setEnabled(false);
  mdi->Toolbar_ButtonClick(QStringLiteral("CLOSELIVEMANUAL"));
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  EXPECT_FALSE(shown("LIVENew") || shown("LIVEOpen") || shown("LIVEKpad") || shown("SWITCH"));
  EXPECT_FALSE(manualButtonsShown());
  // Shown again by "LIVE", the button is enabled.
  mdi->ShowButtons({QStringLiteral("LIVEOpen")}, true);
  EXPECT_TRUE(mdi->Button(QStringLiteral("LIVEOpen"))->isEnabled());
}

}  // namespace

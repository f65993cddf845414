// The modules as the program wires them: keys of the external keypad reach the live window
// from wherever the user left the focus.

#include "FileBytes.h"
#include "LiveFixture.h"
#include "WatchedDisk.h"

#include "app/Wiring.h"
#include "app/WaysOut.h"
#include "foundation/FileDamage.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/ToolbarKeys.h"
#include "live/LiveCommands.h"
#include "live/frmLIVE.h"
#include "manual/CounterButtons.h"
#include "manual/ManualCommands.h"
#include "manual/frmMANUAL.h"
#include "scorecard/FoundationGameReader.h"
#include "scorecard/ScoreCardCommands.h"
#include "scorecard/frmVIEW.h"
#include "season/games/SeasonCommands.h"
#include "season/games/frmSTATS.h"
#include "season/reports/SeasonShown.h"
#include "shell/ListView.h"
#include "shell/MaximisedChild.h"
#include "shell/MDI.h"
#include "shell/ToolbarImages.h"
#include "shell/frmPRINT.h"
#include "shell/frmQUESTION.h"
#include "teams/frmNEWGAME.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

class WiringTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    // What a signal keeps aside goes to the home folder: one of the test's own.
    home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    if (homeBefore.isNull()) homeBefore = qEnvironmentVariable("HOME");
    qputenv("HOME", home.toLocal8Bit());
    reader = std::make_unique<FoundationGameReader>(state);
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&messages);
    modules = WireModules(*mdi, *reader);
    modules.live->sink = &messages;
    modules.live->ChooseGameFile = [this] { return chosen; };
    modules.scoreCard->sink = &messages;
    ASSERT_TRUE(mdi->MDIForm_Load());  // the first run turns the keypad on with its default keys
    mdi->show();
  }
  void TearDown() override {
    mdi.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("HOME", homeBefore.toLocal8Bit());
  }

  // Two teams in the settings, for the new-game dialog.
  void AddTwoTeams() {
    state.Ini.setPath(state.ConfigPath());
    state.Ini.set(QStringLiteral("TEAM"), QStringLiteral("1"), QStringLiteral("LYNX,AAA,Lynx College,U1----,U2----,10,4,5,5,2,8438015,0"));
    state.Ini.set(QStringLiteral("TEAM"), QStringLiteral("2"), QStringLiteral("OWLS,U18,Night Owls,U1----,U2----,8,2,7,6,3,16744576,1"));
  }

  // "LIVENew": the new-game dialog filled for a live game saved as NEW.GAM in the test's folder
  // and confirmed; left open (the game open for input was kept), it is cancelled.
  void NewGameThroughTheDialog() {
    QTimer::singleShot(0, [this] {
      auto* dialog = qobject_cast<frmNEWGAME*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->setSaveDialog([this](const QString&) { return dir.filePath(QStringLiteral("NEW.GAM")); });
      for (int t = 0; t < 2; ++t) {
        dialog->lstequipes[t]->setCurrentIndex(t);
        dialog->lstequipes_Click(t);
      }
      dialog->lstTYPEPARTIE->setCurrentIndex(2);
      Q_EMIT dialog->lstTYPEPARTIE->activated(2);
      dialog->typeinput->setCurrentIndex(0);
      Q_EMIT dialog->typeinput->activated(0);
      dialog->OKButton_Click();
      if (dialog->isVisible()) dialog->reject();
    });
    mdi->Toolbar_ButtonClick(QStringLiteral("LIVENew"));
  }

  // The game files a signal left in the home folder.
  QStringList homeGames() const { return QDir(home).entryList({QStringLiteral("*.GAM")}, QDir::Files); }

  static void key(QWidget* target, int qtKey, Qt::KeyboardModifiers mods = Qt::KeypadModifier) {
    QKeyEvent ev(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(target, &ev);
  }

  CollectingSink messages;
  std::unique_ptr<FoundationGameReader> reader;
  std::unique_ptr<MDI> mdi;
  ProgramModules modules;
  QString chosen;
  int answer = -1;
  QString home, homeBefore;
};

// A click on any toolbar entry does something: it runs its command or opens its menu. The
// separators, and the entries never shown, are no commands.
TEST_F(WiringTest, EveryToolbarEntryRunsACommandOrOpensItsMenu) {
  const QStringList inert = {toolbar_keys::liveSEP, toolbar_keys::stSEP, toolbar_keys::gSEP, toolbar_keys::LIVEMic,
                             toolbar_keys::tbVOICE};
  for (QLatin1String key : toolbar_keys::kAll) {
    SCOPED_TRACE(key.data());
    if (inert.contains(key)) continue;
    if (mdi->HasCommand(key)) continue;
    QAction* button = mdi->Button(key);
    ASSERT_NE(button, nullptr) << "a drop-down item without a command";
    auto* tool = qobject_cast<QToolButton*>(mdi->toolbar()->widgetForAction(button));
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(button->menu(), nullptr);
    EXPECT_EQ(tool->popupMode(), QToolButton::InstantPopup);
  }
  // The help button, which has no key, opens its menu too.
  for (QAction* a : mdi->toolbar()->actions()) {
    if (!a->objectName().isEmpty() || !a->menu()) continue;
    auto* tool = qobject_cast<QToolButton*>(mdi->toolbar()->widgetForAction(a));
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->popupMode(), QToolButton::InstantPopup);
  }
}

TEST_F(WiringTest, KeypadKeysReachTheLiveWindowFromItsFrameAndFromTheScoreCard) {
  const QString game = chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmLIVE* live = modules.live->window();
  ASSERT_NE(live, nullptr);
  auto* liveFrame = qobject_cast<QMdiSubWindow*>(live->parentWidget());
  ASSERT_NE(liveFrame, nullptr);
  ASSERT_TRUE(state.KeypadOn);

  // The frame itself holds the focus (a click on its title bar): PF starts an entry.
  key(liveFrame, Qt::Key_9);
  EXPECT_EQ(live->lblACTION()->text(), QStringLiteral("PF-"));

  // The score card comes in front; the keys go on to the live window, even from its lists,
  // which would otherwise take digits for a search.
  mdi->Toolbar_ButtonClick(QStringLiteral("VIEW"));
  frmVIEW* view = modules.scoreCard->window();
  ASSERT_NE(view, nullptr);
  key(view->lvwSTAT(0), Qt::Key_1);
  key(view->lvwSTAT(0), Qt::Key_5);
  EXPECT_EQ(live->lblACTION()->text(), QStringLiteral("PF-15"));
  key(view->parentWidget(), Qt::Key_Backspace, Qt::NoModifier);  // OK0: the main team, the home side
  EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("23")), QStringLiteral("06:12,SPF,1-15"));
  EXPECT_TRUE(live->lblACTION()->text().isEmpty());

  // With the keypad off the keys stay where they were pressed.
  state.KeypadOn = false;
  key(view->lvwSTAT(0), Qt::Key_9);
  EXPECT_TRUE(live->lblACTION()->text().isEmpty());
  EXPECT_TRUE(messages.messages.empty());
}

// An open season window with a team and nothing else.
struct EmptySeason : season::SeasonShown {
  struct NoRows : season::ShownList {
    int Count() const override { return 0; }
    QString Cell(int, int) const override { return QString(); }
  } rows;
  QString team = QStringLiteral("HAWKS-M");
  bool untimed = false;
  QString TeamText() const override { return team; }
  QString Caption(const QString&, int) const override { return QString(); }
  bool MinuteWarning(int) const override { return false; }
  bool UntimedGames() const override { return untimed; }
  int FirstStatColumn() const override { return 17; }
  const season::ShownList& List(season::SeasonList, int) const override { return rows; }
  QImage Picture(season::SeasonPicture, int) const override { return QImage(157, 250, QImage::Format_RGB32); }
  void SortDescending(season::SeasonList, int, int) override {}
};

TEST_F(WiringTest, SeasonReportEntriesPrintTheOpenSeasonWindowAndNothingWhileItIsClosed) {
  if (frmPRINT* old = frmPRINT::Loaded()) delete old;
  ASSERT_NE(modules.seasonReports, nullptr);
  for (const char* key : {"StLISTGAMES", "stSTATJOUEURS", "stMENEURSTOT", "stRAPLIGNE"})
    mdi->Toolbar_ButtonClick(QLatin1String(key));
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);

  EmptySeason season;
  int asked = 0;
  modules.seasonReports->seasonWindow = [&] { return &season; };
  modules.seasonReports->ask = [&](const QString& title, const QString& text) {
    ++asked;
    return false;
  };
  modules.seasonReports->sink = &messages;
  mdi->Toolbar_ButtonClick(QStringLiteral("stMENEURSMOY"));
  EXPECT_EQ(asked, 1);
  ASSERT_NE(frmPRINT::Loaded(), nullptr);
  EXPECT_EQ(state.ReportPageCount, 1);
  EXPECT_EQ(state.ReportTitle, season.team);
  mdi->Toolbar_ButtonClick(QStringLiteral("StLISTGAMESSOMM"));
  EXPECT_EQ(frmPRINT::Loaded()->Picture1(0).Width(), 1072 * 15);
  season.untimed = true;
  mdi->Toolbar_ButtonClick(QStringLiteral("stMENEURSMIN"));
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, Tr(1383, 0));
}

TEST_F(WiringTest, InputFormsFromThePrintMenu) {
  if (frmPRINT* old = frmPRINT::Loaded()) delete old;
  // The filled form needs a game open: without one nothing is printed.
  modules.inputFormSource->operator=([] { return InputFormSource{QStringLiteral("LIONS-Senior"), {"4", "5"}}; });
  mdi->Toolbar_ButtonClick(toolbar_keys::blankPRINT);
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);
  EXPECT_EQ(state.ReportPageCount, 0);

  // The blank form fills the preview with both pages.
  mdi->Toolbar_ButtonClick(toolbar_keys::viergePRINT);
  frmPRINT* preview = frmPRINT::Loaded();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(state.ReportPageCount, 2);
  EXPECT_TRUE(state.ReportPortrait);
  EXPECT_EQ(preview->Picture1(1).Tag(), QStringLiteral("1"));
  EXPECT_FALSE(preview->Picture1(0).Record().join(u'\n').contains(QStringLiteral("LIONS-Senior")));
  // A print to a file proposes the name of the print command, in the language chosen; before,
  // "T-O", the first text of its header table.
  const QString home = QDir::homePath();
  EXPECT_EQ(preview->PrintFileOffered(), home + QStringLiteral("/Blank Input Forms.pdf"));
  state.LanguageOffset = 4000;
  mdi->Toolbar_ButtonClick(toolbar_keys::viergePRINT);
  EXPECT_EQ(preview->PrintFileOffered(), home + QStringLiteral("/Formulaires de saisie vierges.pdf"));
  state.LanguageOffset = 0;

  // With a game open, the filled form takes the team and the jerseys the manual window shows.
  state.LiveGame.FileName = fixture(QStringLiteral("midgame.GAM"));
  state.LiveGame.TeamAbb = {QStringLiteral("LIONS"), QStringLiteral("TIGERS")};
  state.LiveGame.TeamCategory = {QStringLiteral("Senior"), QStringLiteral("Senior")};
  mdi->Toolbar_ButtonClick(toolbar_keys::blankPRINT);
  const QString page0 = preview->Picture1(0).Record().join(u'\n');
  EXPECT_TRUE(page0.contains(QStringLiteral("PrintText \"LIONS-Senior\" L")));
  EXPECT_TRUE(page0.contains(QStringLiteral("PrintText \"5\" C")));
  // The filled form keeps the team's name.
  EXPECT_EQ(preview->PrintFileOffered(), home + QStringLiteral("/LIONS-Senior.pdf"));
  preview->close();
}

// Every way out of the program while the game clock runs ends the clock as closing the live
// window does: the stop and the playing time since the start are journaled, once.
TEST_F(WiringTest, EveryWayOutStopsARunningClock) {
  const struct {
    const char* name;
    std::function<void(MDI&)> leave;
  } ways[] = {
      {"the main window closed", [](MDI& m) { m.close(); }},
      {"the program quits",
       [](MDI&) {
         QTimer::singleShot(0, qApp, &QCoreApplication::quit);
         qApp->exec();
         // The last window closed posted a quit of its own: it would end every later modal
         // loop of this test program at once.
         QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
       }},
      {"SIGTERM", [](MDI&) { std::raise(SIGTERM); }},
      {"SIGHUP", [](MDI&) { std::raise(SIGHUP); }},
      {"SIGINT", [](MDI&) { std::raise(SIGINT); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    if (!mdi) SetUp();
    EndOnEveryWayOut(*qApp, *mdi);
    const QString game = chosen = fixture(QStringLiteral("midgame.GAM"));
    mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
    frmLIVE* live = modules.live->window();
    ASSERT_NE(live, nullptr);
    live->cmdSTART_Click();
    EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("23")), QStringLiteral("06:12,DEPART"));
    way.leave(*mdi);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("24")).contains(QStringLiteral(",ARRET,IN-")));
    EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("25")), QString());
    EXPECT_FALSE(mdi->isVisible());
    TearDown();
  }
}

// The display connection lost, the toolkit ends the process with exit(), past the main window:
// the hook the program sets for that end journals the stop of a running clock first. Before,
// the game file ended with the clock's start.
TEST_F(WiringTest, ExitPastTheMainWindowStillJournalsTheClockStop) {
  const QString game = chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmLIVE* live = modules.live->window();
  ASSERT_NE(live, nullptr);
  live->cmdSTART_Click();
  ASSERT_TRUE(readBytes(game).contains("23=06:12,DEPART"));
  // Once the program's own end has taken the hook away, an exit runs nothing of it.
  EXPECT_EXIT(
      {
        { const StopClockOnLostDisplay gone([live] { live->StopClockWithoutScreen(); }); }
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(readBytes(game).contains("24="));
  EXPECT_EXIT(
      {
        const StopClockOnLostDisplay hook([live] { live->StopClockWithoutScreen(); });
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  const QByteArray after = readBytes(game);
  EXPECT_TRUE(after.contains("24=06:12,ARRET,IN-04-05-07-12-14-,IN-06-08-11-15-21-")) << after.toStdString();
  EXPECT_FALSE(after.contains("25="));
  // Here the file changed behind this process's back: its own end keeps the game for later.
  live->askLostFile = [](const QString&) { return 2; };
}

// A signal while a modal window is shown closes that window as its Cancel or Close button does,
// then ends the program as closing the main window does. Before, the window stayed and the
// program ran on with it.
TEST_F(WiringTest, SignalClosesTheOpenModalWindowAsCancelledAndThenTheProgram) {
  const QStringList finished = {"[DETAILS]", "VERSION=2.0", "TERMINE=1", "[0]", "4=0,A", "[1]", "6=0,B",
                                "[PERIODE1]", "1=10:00,ARRET,IN-04-,IN-06-", "2=10:00,DEPART", "3=09:41,SA,0-4",
                                "4=00:00,ARRET,IN-04-,IN-06-"};
  const struct {
    const char* what;
    std::function<void()> open;  // returns once the modal window has closed
    std::function<void()> check;
  } ways[] = {
      {"the game-over dialog of a finished game",
       [&] {
         const QString game = writeGame(QStringLiteral("OVER.GAM"), finished);
         OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, game));
       },
       [this] {
         EXPECT_TRUE(state.LiveGame.GameOver) << "closed as by its Close: the game stays over";
         EXPECT_TRUE(stored(state.LiveGame.FileName, "DETAILS", "TERMINE") == QStringLiteral("1"));
       }},
      {"the open dialog",
       [this] {
         modules.live->ChooseGameFile = [this] { return mdi->AskGameFileToOpen(); };
         mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
       },
       [this] {
         EXPECT_TRUE(messages.messages.empty()) << "cancelled, the command ends without a word";
         EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
       }},
      {"the three-answer question",
       [this] {
         state.QuestionTitle = QStringLiteral("Import");
         state.QuestionText = QStringLiteral("Add or replace?");
         state.QuestionButtons = {QStringLiteral("ADD"), QStringLiteral("REPLACE"), QStringLiteral("Cancel")};
         answer = frmQUESTION::Ask(state, mdi.get());
       },
       [this] { EXPECT_EQ(answer, 0) << "left without an answer, which its callers take as Cancel"; }},
      {"a message box",
       [this] {
         mdi->setMessageSink(nullptr);
         modules.live->sink = nullptr;
         chosen = writeGame(QStringLiteral("OLD.GAM"), {"[DETAILS]", "VERSION=1.5"});
         mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
       },
       [] {}},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.what);
    if (!mdi) SetUp();
    messages.messages.clear();
    EndOnEveryWayOut(*qApp, *mdi);
    bool shown = false, stuck = false;
    QTimer signal, guard;
    signal.setSingleShot(true);
    guard.setSingleShot(true);
    QObject::connect(&signal, &QTimer::timeout, [&shown] {
      shown = QApplication::activeModalWidget() != nullptr;
      std::raise(SIGTERM);
    });
    // Should the window not close, the test ends it rather than wait for ever.
    QObject::connect(&guard, &QTimer::timeout, [&stuck] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) stuck = true, d->done(0);
    });
    signal.start(200);
    guard.start(15000);
    way.open();
    for (int i = 0; i < 100 && mdi->isVisible(); ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
    EXPECT_TRUE(shown) << "the signal came while the window was shown";
    EXPECT_FALSE(stuck) << "the modal window stayed open";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_FALSE(mdi->isVisible()) << "the program did not end";
    way.check();
    TearDown();
  }
}

}  // namespace

namespace {

// A game of manual input with n events in its first period.
QStringList ManualGameLines(int events) {
  QStringList lines = {"[DETAILS]", "VERSION=2.0", "INPUTTYPE=1", "OKPRINCIPAL=0", "EQUIPE0ABB=LIONS",
                       "EQUIPE1ABB=HAWKS", "[0]", "5=0,Adams", "[1]", "7=2,Gray", "[PERIODE1]"};
  for (int i = 1; i <= events; ++i) lines << QStringLiteral("%1=00:00,SA,0-5").arg(i);
  return lines;
}

TEST_F(WiringTest, GamesOfManualInputOpenInTheManualWindowAndLiveGamesCloseIt) {
  const QString manualGame = chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmMANUAL* manual = modules.manual->window();
  ASSERT_NE(manual, nullptr);
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(manual->parentWidget())->isMaximized());
  EXPECT_EQ(modules.live->window(), nullptr);
  EXPECT_EQ(state.LiveGame.FileName, manualGame);
  EXPECT_EQ(state.LiveGame.PlayerStats[0][1].Ast, 2);
  for (const QString& key : MDI::ManualInputSet()) EXPECT_TRUE(mdi->Button(key)->isVisible()) << key.toStdString();
  for (const QString& key : MDI::LiveInputSet()) EXPECT_FALSE(mdi->Button(key)->isVisible()) << key.toStdString();

  // A live game: the manual window closes and the game stays open in the live window.
  const QString liveGame = chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(modules.manual->window(), nullptr);
  ASSERT_NE(modules.live->window(), nullptr);
  EXPECT_EQ(state.LiveGame.FileName, liveGame);
  EXPECT_FALSE(mdi->Button(QStringLiteral("saveMANUAL"))->isVisible());

  // The manual game again: the live window closes.
  chosen = manualGame;
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(modules.live->window(), nullptr);
  ASSERT_NE(modules.manual->window(), nullptr);
  EXPECT_EQ(state.LiveGame.FileName, manualGame);
}

TEST_F(WiringTest, TheCommandLineOpensAManualGameOnlyWithASecondEvent) {
  const QString twoEvents = writeGame(QStringLiteral("TWO.GAM"), ManualGameLines(2));
  const QString oneEvent = writeGame(QStringLiteral("ONE.GAM"), ManualGameLines(1));
  for (const auto& [path, inManual] : {std::pair{twoEvents, true}, std::pair{oneEvent, false}}) {
    mdi.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&messages);
    modules = WireModules(*mdi, *reader);
    ASSERT_TRUE(mdi->MDIForm_Load());
    OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, u'"' + path + u'"'));
    EXPECT_EQ(modules.manual->window() != nullptr, inManual) << path.toStdString();
    EXPECT_EQ(mdi->Button(QStringLiteral("saveMANUAL"))->isVisible(), inManual);
  }
}

// The program does not end, nor another game open, while the live window holds events its game
// file lacks and the user answers "Later"; once the game is saved it ends.
TEST_F(WiringTest, UnsavedEventsKeepTheProgramOpenUntilSaved) {
  const QString game = chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmLIVE* live = modules.live->window();
  ASSERT_NE(live, nullptr);
  int answer = 2, asked = 0;
  live->askLostFile = [&](const QString&) { return ++asked, answer; };
  WatchedDisk disk;
  disk.failing() = true;
  live->statButton(sbF, 2)->click();
  ASSERT_EQ(live->session().journal().unsavedCount(), 1);

  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));  // another game: not now
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(state.LiveGame.FileName, game);
  EXPECT_FALSE(mdi->close());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(mdi->isVisible());
  EXPECT_EQ(modules.live->window(), live);
  EXPECT_FALSE(live->closed());

  disk.failing() = false;
  answer = 0;  // saved there, and the program ends
  EXPECT_TRUE(mdi->close());
  EXPECT_TRUE(readBytes(game).contains("23=06:12,SPF,0-7"));
}

}  // namespace

namespace {

bool liveOpen(const ProgramModules& modules) { return modules.live->window() && !modules.live->window()->closed(); }

}  // namespace

// The command line, resolved once at start, opens its game by value in the window it calls for.
TEST_F(WiringTest, CommandLineGameOpensInTheWindowItCallsFor) {
  const QString live = fixture(QStringLiteral("midgame.GAM"));
  OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, u'"' + live + u'"'));
  ASSERT_TRUE(liveOpen(modules));
  EXPECT_EQ(state.LiveGame.FileName, live);
  EXPECT_TRUE(mdi->Button(QStringLiteral("LIVEKpad"))->isVisible());
  EXPECT_EQ(modules.live->window()->lblPTS(1, 0)->text(), QStringLiteral("3"));
  EXPECT_TRUE(state.ViewGame.FileName.isEmpty());
  EXPECT_EQ(modules.scoreCard->window(), nullptr);
}

TEST_F(WiringTest, CommandLineGameWithoutEventsOpensInTheScoreCard) {
  const QString card = writeGame(QStringLiteral("card.GAM"),
                                 {"[DETAILS]", "VERSION=2.0", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-"});
  OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, card));
  EXPECT_FALSE(liveOpen(modules));
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  EXPECT_EQ(state.ViewGame.FileName, card);
  EXPECT_NE(modules.scoreCard->window(), nullptr);
  EXPECT_TRUE(mdi->Button(QStringLiteral("VwCLOSE"))->isVisible());
}

TEST_F(WiringTest, CommandLineWithoutACapitalGamOpensNothing) {
  const QString lower = writeGame(QStringLiteral("live.gam"),
                                  {"[DETAILS]", "VERSION=2.0", "[PERIODE1]", "2=09:58,SA,0-4"});
  OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, lower));
  EXPECT_FALSE(liveOpen(modules));
  EXPECT_EQ(modules.scoreCard->window(), nullptr);
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  EXPECT_TRUE(state.ViewGame.FileName.isEmpty());
  EXPECT_TRUE(messages.messages.empty());
}

// A game named on the command line that cannot be opened is refused with the open commands'
// message, the file's path and the reason, in the user's language: nothing opens and nothing is
// written. "LIVEOpen" and the score card's "VIEW" refuse the same file in the same words. A game
// file cut short (its last line without its line end) opens from each of them with the damaged
// file's message naming the cut line, never as a game without a word.
TEST_F(WiringTest, UnusableFilesNamedOnTheCommandLineAreRefusedWithTheirReason) {
  const QString folder = dir.path() + QStringLiteral("/games");
  ASSERT_TRUE(QDir().mkpath(folder));
  auto at = [&](const char* name) { return folder + u'/' + QString::fromLatin1(name); };
  auto file = [&](const char* name, const QByteArray& bytes) {
    writeBytes(at(name), bytes);
    return at(name);
  };
  QByteArray game = readBytes(fixture(QStringLiteral("midgame.GAM")));
  game.replace("\r\n", "\n");
  QByteArray noise(4096, '\0');
  QRandomGenerator random(36);
  for (char& c : noise) c = static_cast<char>(random.bounded(256));
  QByteArray utf16 = "\xFF\xFE";
  for (const QChar c : QString::fromLatin1(game)) utf16 += QByteArray(1, static_cast<char>(c.unicode())) + '\0';
  QByteArray utf16Plain;  // big-endian, without a byte-order mark
  for (const QChar c : QString::fromLatin1(game)) utf16Plain += QByteArray(1, '\0') + static_cast<char>(c.unicode());
  QByteArray crOnly = game;
  crOnly.replace('\n', '\r');
  QByteArray otherVersion = game;
  otherVersion.replace("VERSION=2.0", "VERSION=1.5");
  const QByteArray noDetails = game.mid(game.indexOf("[0]"));
  ASSERT_TRUE(QDir().mkdir(at("FOLDER.GAM")));
  ASSERT_EQ(::symlink("LOOP.GAM", at("LOOP.GAM").toLocal8Bit().constData()), 0);
  // Opened, it fails at the first read, whoever runs the test.
  ASSERT_EQ(::symlink("/proc/self/mem", at("UNREADABLE.GAM").toLocal8Bit().constData()), 0);
  // Opened for reading, a pipe waits for a writer that never comes.
  ASSERT_EQ(::mkfifo(at("PIPE.GAM").toLocal8Bit().constData(), 0600), 0);
  // The game cut short: in half (inside an event line, after its "="), inside a section name,
  // inside a key, at the end of a line before its line end, and between CR and LF.
  const QByteArray half = game.left(game.size() / 2);
  ASSERT_GT(half.lastIndexOf('='), half.lastIndexOf('\n')) << "cut after the \"=\" of an event line";
  const QByteArray inSectionName = game.left(game.indexOf("[PERIODE2]") + 6);
  const QByteArray inKey = game.left(game.indexOf("\n17=") + 2);
  const QByteArray atLineEnd = game.left(game.indexOf("\n[PERIODE2]"));
  QByteArray crlf = game;
  crlf.replace("\n", "\r\n");
  const QByteArray betweenCrAndLf = crlf.left(crlf.indexOf("\r\n[PERIODE2]") + 1);
  // The damaged file's message for a file whose last line is cut short.
  auto cut = [&](const QString& path, const QByteArray& bytes, int lang) {
    QByteArray last = bytes.mid(bytes.lastIndexOf('\n') + 1);
    if (last.endsWith('\r')) last.chop(1);
    return Tr(kDamagedFileTextId, lang) + u'\n' + path + QStringLiteral("\n\n") +
           Tr(kIncompleteLastLineTextId, lang).arg(QString::number(bytes.count('\n') + 1), QString::fromLatin1(last));
  };

  const struct {
    const char* what;
    QString path;
    const char* english;
    const char* french;
    QByteArray cutShort = {};  // a game cut short: it opens with the damage named
  } cases[] = {
      {"a missing file", at("MISSING.GAM"), "does not exist", "n'existe pas"},
      {"zero bytes", file("EMPTY.GAM", {}), "is empty", "est vide"},
      {"random bytes", file("NOISE.GAM", noise), "holds bytes that are not text",
       "contient des octets qui ne sont pas du texte"},
      {"CR-only line endings", file("CR.GAM", crOnly), "has lines ended by CR alone",
       "a des lignes terminées par CR seul"},
      {"UTF-16 with a byte-order mark", file("UTF16.GAM", utf16), "is UTF-16 text", "est un texte UTF-16"},
      {"UTF-16 without one", file("UTF16BE.GAM", utf16Plain), "is UTF-16 text", "est un texte UTF-16"},
      {"no [DETAILS]", file("NODETAILS.GAM", noDetails), "has no [DETAILS] section",
       "n'a pas de section [DETAILS]"},
      {"a single 30 MB line", file("LINE.GAM", QByteArray(30 * 1024 * 1024, 'x')), "has no [DETAILS] section",
       "n'a pas de section [DETAILS]"},
      {"another version", file("OLD.GAM", otherVersion), "is not a game of version 2.0",
       "n'est pas une partie de version 2.0"},
      {"a folder", at("FOLDER.GAM"), "is a folder", "est un dossier"},
      {"a symbolic-link loop", at("LOOP.GAM"), "is a loop of symbolic links", "est une boucle de liens symboliques"},
      {"a file that cannot be read", at("UNREADABLE.GAM"), "cannot be read", "ne peut pas être lu"},
      {"a pipe", at("PIPE.GAM"), "cannot be read", "ne peut pas être lu"},
      {"cut in half", file("HALF.GAM", half), "", "", half},
      {"cut inside a section name", file("CUTNAME.GAM", inSectionName), "", "", inSectionName},
      {"cut inside a key", file("CUTKEY.GAM", inKey), "", "", inKey},
      {"cut before a line end", file("CUTEND.GAM", atLineEnd), "", "", atLineEnd},
      {"cut between CR and LF", file("CUTCR.GAM", betweenCrAndLf), "", "", betweenCrAndLf},
  };
  // The bytes of a plain file (a pipe is not opened: that would wait for a writer).
  auto bytesOf = [](const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode) ? readBytes(path)
                                                                                        : QByteArray();
  };
  for (const int lang : {0, 4000}) {
    state.LanguageOffset = static_cast<qint16>(lang);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (lang ? " (French)" : ""));
      const QByteArray before = bytesOf(c.path);
      const bool existed = QFileInfo::exists(c.path);
      const bool opens = !c.cutShort.isEmpty();
      chosen = c.path;
      modules.scoreCard->ChooseGameFile = [&] { return chosen; };
      const struct {
        const char* name;
        std::function<void()> open;
        std::function<bool()> opened;  // the window a cut game opens in
      } openers[] = {
          {"the command line",
           [&] { OpenCommandLineGame(*mdi, modules, ResolveCommandLineGame(state.Ini, u'"' + c.path + u'"')); },
           [&] { return liveOpen(modules) || modules.scoreCard->window(); }},
          {"LIVEOpen", [&] { mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen")); }, [&] { return liveOpen(modules); }},
          {"VIEW", [&] { mdi->Toolbar_ButtonClick(QStringLiteral("VIEW")); },
           [&] { return modules.scoreCard->window() != nullptr; }},
      };
      const QString reason = QString::fromUtf8(lang ? c.french : c.english);
      const QString text = opens ? cut(c.path, c.cutShort, lang)
                                 : Tr(1059, lang) + QStringLiteral("\n\n\"") + c.path + QStringLiteral("\" ") + reason;
      for (const auto& o : openers) {
        SCOPED_TRACE(o.name);
        messages.messages.clear();
        o.open();
        ASSERT_EQ(messages.messages.size(), 1u) << "each says why";
        EXPECT_EQ(messages.messages[0].title, Tr(1060, lang));
        EXPECT_EQ(messages.messages[0].text, text);
        EXPECT_EQ(o.opened(), opens);
        if (liveOpen(modules)) qobject_cast<QMdiSubWindow*>(modules.live->window()->parentWidget())->close();
        mdi->Toolbar_ButtonClick(QStringLiteral("VwCLOSE"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(liveOpen(modules));
        EXPECT_EQ(modules.manual->window(), nullptr);
        EXPECT_EQ(modules.scoreCard->window(), nullptr);
        EXPECT_EQ(QFileInfo::exists(c.path), existed);
        if (!opens) {
          EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
          EXPECT_TRUE(state.ViewGame.FileName.isEmpty());
          EXPECT_EQ(bytesOf(c.path), before);
          continue;
        }
        // Opened for input, the line-up of the last clock stop may be written back to the cut
        // line; every line before it stays as it was. The next opener meets the cut file again.
        QByteArray after = readBytes(c.path), kept = before.left(before.lastIndexOf('\n') + 1);
        after.replace("\r\n", "\n");
        kept.replace("\r\n", "\n");
        EXPECT_TRUE(after.startsWith(kept));
        writeBytes(c.path, before);
      }
    }
  }
  EXPECT_TRUE(QFileInfo(at("FOLDER.GAM")).isDir());
  EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
            17) << "nothing new beside the files";
}

namespace {

QStringList HeaderTexts(const QTreeWidget* list) {
  QStringList texts;
  for (int c = 0; c < list->columnCount(); ++c) texts << list->headerItem()->text(c);
  return texts;
}

bool ShowsLabel(const QWidget* window, const QString& text) {
  for (const QLabel* l : window->findChildren<QLabel*>())
    if (l->text() == text) return true;
  return false;
}

QImage IconPicture(const QIcon& icon) { return icon.pixmap(32, 32).toImage(); }

}  // namespace

// The language switch reaches every open window at once: the live window keeps its game in its
// caption, its clock button's state and the main team's mark; the score card shows its game in
// the language switched to; the toolkit's own buttons follow. Both windows carry the program's
// icon.
TEST_F(WiringTest, LanguageSwitchRelocalisesTheOpenWindowsAtOnce) {
  const QString game = chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmLIVE* live = modules.live->window();
  ASSERT_NE(live, nullptr);
  mdi->Toolbar_ButtonClick(QStringLiteral("VIEW"));
  frmVIEW* view = modules.scoreCard->window();
  ASSERT_NE(view, nullptr);
  for (QWidget* window : {static_cast<QWidget*>(live), static_cast<QWidget*>(view)})
    EXPECT_EQ(IconPicture(window->parentWidget()->windowIcon()), IconPicture(ProgramIcon()));
  ASSERT_EQ(live->cmdSTART()->text(), QStringLiteral("START"));
  ASSERT_TRUE(live->lblMS(1)->isVisible());

  const struct {
    int offset;
    const char* mark;
    const char* cancel;
  } languages[] = {{4000, "P", "Annuler"}, {0, "M", "Cancel"}};
  for (const auto& l : languages) {
    SCOPED_TRACE(l.offset);
    mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
    ASSERT_EQ(state.LanguageOffset, l.offset);
    EXPECT_EQ(live->windowTitle(), Tr(1001, l.offset) + QStringLiteral(" - ") + game);
    EXPECT_EQ(live->cmdSTART()->text(), Tr(1075, l.offset));
    EXPECT_EQ(live->lblMS(1)->text(), QLatin1String(l.mark));
    EXPECT_EQ(live->lblMS(0)->text(), QStringLiteral("S"));
    EXPECT_EQ(view->windowTitle(), Tr(1002, l.offset) + QStringLiteral(" - ") + game);
    EXPECT_TRUE(ShowsLabel(view, Tr(1011, l.offset)));
    EXPECT_FALSE(ShowsLabel(view, Tr(1011, 4000 - l.offset)));
    EXPECT_TRUE(HeaderTexts(view->lvwSTAT(0)).contains(Tr(1023, l.offset)));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QLatin1String(l.cancel));
    // The clock runs and stops in the language switched to.
    live->cmdSTART_Click();
    EXPECT_EQ(live->cmdSTART()->text(), Tr(1080, l.offset));
    live->cmdSTART_Click();
    EXPECT_EQ(live->cmdSTART()->text(), Tr(1075, l.offset));
  }
  EXPECT_TRUE(messages.messages.empty());
}

// The manual window keeps its game in its caption, and shows its players' positions in the
// language switched to at once, with the selected player still selected; the other team's
// positions follow too.
TEST_F(WiringTest, LanguageSwitchKeepsTheManualWindowsGameAndShowsItsPositionsAnew) {
  const QString game = chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmMANUAL* manual = modules.manual->window();
  ASSERT_NE(manual, nullptr);
  EXPECT_EQ(IconPicture(manual->parentWidget()->windowIcon()), IconPicture(ProgramIcon()));
  manual->session().lvwSTAT_ItemClick(0, QStringLiteral("K5"));
  ListView* list = manual->lvwSTAT(0);
  for (int offset : {4000, 0}) {
    SCOPED_TRACE(offset);
    mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
    EXPECT_EQ(manual->windowTitle(), Tr(1401, offset) + QStringLiteral(" - ") + game);
    EXPECT_EQ(list->SubItem(list->Item(QStringLiteral("K5")), 2), Tr(1260, offset));
    EXPECT_EQ(state.LiveGame.PlayerStats[0][1].Position, Tr(1260, offset));
    EXPECT_EQ(manual->session().lblID(), QStringLiteral("K5"));
    EXPECT_EQ(state.LiveGame.PlayerStats[1][1].Position, Tr(1262, offset));
  }
  ASSERT_NE(Tr(1260, 0), Tr(1260, 4000));
}

// The language switch closes the open season window and leaves its set on the toolbar, and the
// set's buttons do what they show: the print button is greyed (no window is left to print
// from) and the set's Close takes the set away, as closing the window does. So with a manual
// game open, the manual window's own Close is the only one left on the toolbar, and the game
// stays open. "STATS" opens the window again in the language switched to, with a working set;
// closed from its frame (the maximised window's Close on the toolbar), the window takes the set
// along. Both ways, French and back.
TEST_F(WiringTest, SeasonSetLeftByTheLanguageSwitchDoesWhatItShows) {
  modules.season->sink = &messages;
  chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  ASSERT_NE(modules.manual->window(), nullptr);
  const auto tool = [this](const char* key) {
    return qobject_cast<QToolButton*>(mdi->toolbar()->widgetForAction(mdi->Button(QLatin1String(key))));
  };
  const auto settle = [] {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  // The toolbar's buttons shown with the Close picture, left to right.
  const auto closes = [this] {
    QStringList keys;
    for (QAction* a : mdi->toolbar()->actions())
      if (a->isVisible() && a->property("Image").toInt() == 3) keys << a->objectName();
    return keys.join(u' ').toStdString();
  };
  const std::string manualClose = "CLOSELIVEMANUAL", bothCloses = "CLOSELIVEMANUAL stCLOSE";
  for (const int offset : {4000, 0}) {
    SCOPED_TRACE(offset);
    tool("STATS")->click();
    settle();
    ASSERT_NE(modules.season->window(), nullptr);
    EXPECT_TRUE(tool("stPRINT")->isVisible());
    EXPECT_TRUE(tool("stPRINT")->isEnabled());
    EXPECT_EQ(closes(), bothCloses);

    mdi->MenuItem(QStringLiteral("tbLANGUE"))->trigger();
    settle();
    ASSERT_EQ(state.LanguageOffset, offset);
    EXPECT_EQ(modules.season->window(), nullptr);
    // The set stays as it was, its print button greyed: a click opens nothing.
    EXPECT_TRUE(tool("stPRINT")->isVisible());
    EXPECT_FALSE(tool("stPRINT")->isEnabled());
    EXPECT_EQ(closes(), bothCloses);
    EXPECT_TRUE(tool("stCLOSE")->isEnabled());
    EXPECT_EQ(tool("stCLOSE")->toolTip(), Tr(1294, offset));
    tool("stCLOSE")->click();
    settle();
    EXPECT_FALSE(tool("stPRINT")->isVisible());
    EXPECT_EQ(closes(), manualClose);
    EXPECT_NE(modules.manual->window(), nullptr);
    EXPECT_TRUE(mdi->Button(QStringLiteral("saveMANUAL"))->isVisible());

    // Opened again: localised anew, its print button working, its Close taking the set.
    tool("STATS")->click();
    settle();
    frmSTATS* season = modules.season->window();
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->tabs()->tabText(0), offset == 4000 ? QStringLiteral("Parties") : QStringLiteral("Games"));
    EXPECT_TRUE(tool("stPRINT")->isEnabled());
    EXPECT_EQ(closes(), bothCloses);
    // Closed from its frame, the window takes the set along.
    const MaximisedChild& child = *mdi->maximisedChild();
    ASSERT_EQ(child.target(), season->parentWidget());
    child.closeButton()->trigger();
    settle();
    EXPECT_EQ(modules.season->window(), nullptr);
    EXPECT_FALSE(tool("stPRINT")->isVisible());
    EXPECT_EQ(closes(), manualClose);
    EXPECT_NE(modules.manual->window(), nullptr);
  }
  EXPECT_TRUE(messages.messages.empty());
}

namespace {

void Raise(int signal) { std::raise(signal); }

}  // namespace

// A manual game whose entries are not saved yet is left only after a question, whichever way
// the user leaves it: the toolbar's Close, the window's frame, another game, a new game, the
// main window. Save writes the entries and leaves, Discard leaves the file as it was, Cancel
// keeps the window with its entries and the program open. Without entries there is no
// question. A new game asks before its file is written: Cancel writes nothing. (A signal asks
// nothing: SignalsKeepTheManualEntriesBesideTheGameWithoutAsking.)
TEST_F(WiringTest, LeavingAManualGameWithEntriesNotSavedAsksFirst) {
  const struct {
    const char* name;
    bool endsProgram;
    std::function<void()> leave;
  } ways[] = {
      {"the toolbar's Close", false, [this] { mdi->Toolbar_ButtonClick(QStringLiteral("CLOSELIVEMANUAL")); }},
      {"the window's frame", false,
       [this] { qobject_cast<QMdiSubWindow*>(modules.manual->window()->parentWidget())->close(); }},
      {"another game", false,
       [this] {
         chosen = fixture(QStringLiteral("midgame.GAM"));
         mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
       }},
      {"a new game", false, [this] { NewGameThroughTheDialog(); }},
      {"the main window closed", true, [this] { mdi->close(); }},
  };
  const QString fileName = QStringLiteral("MANUAL.GAM");
  for (const auto& way : ways) {
    for (int answer : {0, 3, 2, 1}) {  // 0: nothing entered, no question
      SCOPED_TRACE(std::string(way.name) + ", answer " + std::to_string(answer));
      if (!mdi) SetUp();
      EndOnEveryWayOut(*qApp, *mdi);
      AddTwoTeams();
      const QString game = chosen = writeGame(fileName, ManualGameLines(2));
      const QByteArray before = readBytes(game);
      mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
      frmMANUAL* manual = modules.manual->window();
      ASSERT_NE(manual, nullptr);
      int asked = 0;
      const QString newGame = dir.filePath(QStringLiteral("NEW.GAM"));
      QFile::remove(newGame);
      manual->AskQuestion = [&] {
        EXPECT_FALSE(QFile::exists(newGame)) << "the new game's file came before the question";
        return ++asked, answer;
      };
      manual->session().lvwSTAT_ItemClick(0, QStringLiteral("K5"));
      if (answer != 0) manual->session().CounterMouseDown(*FindCounterButton("cmdBUTST"), 0, 1);
      way.leave();
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(asked, answer == 0 ? 0 : 1);
      if (answer != 0) {
        EXPECT_EQ(state.QuestionTitle, Tr(1139, 0));
        EXPECT_EQ(state.QuestionText, Tr(1244, 0) + "\n\n" + game);
        EXPECT_EQ(state.QuestionButtons, (std::array<QString, 3>{"Save", "Discard", "Cancel"}));
      }
      EXPECT_EQ(QFile::exists(newGame), way.name == std::string("a new game") && answer != 3);
      if (answer == 3) {
        EXPECT_EQ(modules.manual->window(), manual);
        EXPECT_TRUE(manual->isVisible());
        EXPECT_EQ(state.LiveGame.FileName, game);
        EXPECT_EQ(state.LiveGame.PlayerStats[0][1].St, 1);
        EXPECT_TRUE(mdi->isVisible());
        EXPECT_TRUE(mdi->Button(QStringLiteral("saveMANUAL"))->isVisible());
        EXPECT_FALSE(liveOpen(modules));
        EXPECT_EQ(readBytes(game), before);
      } else {
        EXPECT_EQ(modules.manual->window(), nullptr);
        EXPECT_EQ(mdi->isVisible(), !way.endsProgram);
        if (answer == 1)
          EXPECT_TRUE(readBytes(game).contains("=00:00,SST,0-5"));
        else
          EXPECT_EQ(readBytes(game), before);
      }
      TearDown();
    }
  }

  // In French.
  SetUp();
  mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  const QString game = chosen = writeGame(fileName, ManualGameLines(2));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmMANUAL* manual = modules.manual->window();
  ASSERT_NE(manual, nullptr);
  manual->AskQuestion = [] { return 3; };
  manual->session().cmdZERO_Click();
  mdi->Toolbar_ButtonClick(QStringLiteral("CLOSELIVEMANUAL"));
  EXPECT_EQ(state.QuestionTitle, Tr(1139, 4000));
  EXPECT_EQ(state.QuestionText, Tr(1244, 4000) + "\n\n" + game);
  EXPECT_EQ(state.QuestionButtons, (std::array<QString, 3>{"Enregistrer", "Ne pas enregistrer", "Annuler"}));
  EXPECT_EQ(modules.manual->window(), manual);
  mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  ASSERT_EQ(state.LanguageOffset, 0);
}

// A signal asks nothing: nobody is there to answer, and the program ends. The manual game's
// entries not saved yet are never written over the game (only the user's save replaces what it
// holds): they go, as the save writes them, to a new game file in the home folder named after
// the game, which the program opens in the manual window. So too while the question is shown
// (the user chose Close): it goes unanswered, and the way out does not ask it again. Before, the
// main window's close asked the question after every signal and the program never ended.
TEST_F(WiringTest, SignalsKeepTheManualEntriesBesideTheGameWithoutAsking) {
  for (const bool questionShown : {false, true}) {
    for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
      SCOPED_TRACE(std::string(questionShown ? "question shown" : "no question") + ", signal " + std::to_string(sig));
      if (!mdi) SetUp();
      for (const QString& left : homeGames()) QFile::remove(QDir(home).filePath(left));
      EndOnEveryWayOut(*qApp, *mdi);
      const QString game = chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
      const QByteArray before = readBytes(game);
      mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
      frmMANUAL* manual = modules.manual->window();
      ASSERT_NE(manual, nullptr);
      manual->session().lvwSTAT_ItemClick(0, QStringLiteral("K5"));
      manual->session().CounterMouseDown(*FindCounterButton("cmdBUTST"), 0, 1);
      std::vector<int> answers;
      bool stuck = false;
      QTimer guard;
      guard.setSingleShot(true);
      QObject::connect(&guard, &QTimer::timeout, [&stuck] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) stuck = true, d->done(0);
      });
      guard.start(15000);
      manual->AskQuestion = [&] {
        if (questionShown && answers.empty()) QTimer::singleShot(200, [sig] { Raise(sig); });
        return answers.emplace_back(frmQUESTION::Ask(state, mdi.get()));
      };
      if (questionShown)
        mdi->Toolbar_ButtonClick(QStringLiteral("CLOSELIVEMANUAL"));
      else
        Raise(sig);
      for (int i = 0; i < 100 && mdi->isVisible(); ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
      }
      EXPECT_FALSE(stuck);
      EXPECT_EQ(answers, questionShown ? std::vector<int>{0} : std::vector<int>{});
      EXPECT_FALSE(mdi->isVisible());
      EXPECT_EQ(readBytes(game), before);
      const QStringList kept = homeGames();
      ASSERT_EQ(kept.size(), 1);
      EXPECT_TRUE(kept[0].startsWith(QStringLiteral("MANUAL not saved "))) << kept[0].toStdString();
      const QString aside = QDir(home).filePath(kept[0]);
      EXPECT_EQ(stored(aside, QStringLiteral("PERIODE1"), QStringLiteral("3")), QStringLiteral("00:00,SST,0-5"));
      EXPECT_EQ(stored(aside, QStringLiteral("0"), QStringLiteral("5")), QStringLiteral("0,Adams"));
      EXPECT_EQ(ResolveCommandLineGame(state.Ini, aside).where, OpenIn::ManualWindow);
      TearDown();
    }
  }
}

// New Game asks about what the game open for input holds once the file to write is chosen and
// before anything is written: the manual window's entries not saved, the live window's events
// its file lacks. Cancel or Later keeps that game and writes nothing: no game file, nothing of
// the new game in CONFIG.INI (its keypad setting). Before, the new game's file was written
// first, and stayed in the games folder when the user kept the open game.
TEST_F(WiringTest, NewGameAsksAboutTheOpenGameBeforeItWritesAnything) {
  const struct {
    const char* what;
    bool manual;
    int answer;  // the manual question's 1 Save, 2 Discard, 3 Cancel; the live one's 0 Save Here, 2 Later
    bool created;
  } cases[] = {
      {"manual entries, Cancel", true, 3, false},
      {"manual entries, Discard", true, 2, true},
      {"manual entries, Save", true, 1, true},
      {"live events not saved, Later", false, 2, false},
      {"live events not saved, Save Here", false, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!mdi) SetUp();
    AddTwoTeams();
    const QString newGame = dir.filePath(QStringLiteral("NEW.GAM"));
    QFile::remove(newGame);
    WatchedDisk disk;
    int asked = 0;
    QString game;
    if (c.manual) {
      game = chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
      mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
      frmMANUAL* manual = modules.manual->window();
      ASSERT_NE(manual, nullptr);
      manual->AskQuestion = [&] {
        EXPECT_FALSE(QFile::exists(newGame));
        return ++asked, c.answer;
      };
      manual->session().cmdZERO_Click();
    } else {
      game = chosen = fixture(QStringLiteral("midgame.GAM"));
      mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
      frmLIVE* live = modules.live->window();
      ASSERT_NE(live, nullptr);
      live->askLostFile = [&](const QString&) {
        EXPECT_FALSE(QFile::exists(newGame));
        disk.failing() = false;  // Save Here finds the disk back
        return ++asked, c.answer;
      };
      disk.failingFile() = game;
      disk.failing() = true;
      live->statButton(sbF, 2)->click();
      ASSERT_EQ(live->session().journal().unsavedCount(), 1);
      messages.messages.clear();
    }
    const QByteArray config = readBytes(state.ConfigPath());
    NewGameThroughTheDialog();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(QFile::exists(newGame), c.created);
    if (c.created) {
      EXPECT_EQ(state.LiveGame.FileName, newGame);
    } else {
      EXPECT_EQ(readBytes(state.ConfigPath()), config);
      EXPECT_EQ(state.LiveGame.FileName, game);
      EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*NEW*")}, QDir::Files | QDir::Hidden), QStringList());
    }
    TearDown();
  }
}

namespace {

// The main window's inside on a 1024 x 768 screen, in the window manager's frame: a pixel on
// either side, a 20-pixel title bar above and a 5-pixel edge below.
constexpr QSize kSmallestScreen(1022, 743);

class SmallScreenTest : public WiringTest {
 protected:
  void SetUp() override {
    WiringTest::SetUp();
    mdi->resize(kSmallestScreen);
    settle();
  }
  static void settle() {
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QApplication::processEvents();
    }
  }
  // Shown, in full, inside the toolbar: not pushed behind its overflow button.
  bool onToolbar(QAction* action) const {
    const QWidget* w = mdi->toolbar()->widgetForAction(action);
    return w && w->isVisible() && mdi->toolbar()->rect().contains(w->geometry());
  }
  bool overflowShown() const {
    const auto* more = mdi->toolbar()->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    return more && more->isVisible();
  }
  QStringList shownButtons() const {
    QStringList keys;
    for (QAction* a : mdi->toolbar()->actions())
      if (a->isVisible() && !a->objectName().isEmpty()) keys << a->objectName();
    return keys;
  }
};

// At 1024 pixels the toolbar holds the input, score-card and season sets at once, with the
// maximised window's controls, nothing behind an overflow button; once every window is closed
// no empty overflow button is left.
TEST_F(SmallScreenTest, ToolbarFitsWithEverySetShown) {
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVE"));  // "LIVENew" and "LIVEOpen" stay with the open game
  const QString games[] = {fixture(QStringLiteral("midgame.GAM")),
                           writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2))};
  for (const QString& game : games) {
    SCOPED_TRACE(game.toStdString());
    chosen = game;
    mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
    mdi->Toolbar_ButtonClick(QStringLiteral("VIEW"));
    mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
    settle();
    QStringList keys = {QStringLiteral("LIVENew"), QStringLiteral("LIVEOpen")};
    keys += game == games[0] ? MDI::LiveInputSet() : MDI::ManualInputSet();
    keys += MDI::ScoreCardSet() + MDI::SeasonSet();
    for (const QString& key : keys) {
      EXPECT_TRUE(mdi->Button(key)->isVisible()) << key.toStdString();
      EXPECT_TRUE(onToolbar(mdi->Button(key))) << key.toStdString();
    }
    const MaximisedChild& child = *mdi->maximisedChild();
    ASSERT_NE(child.target(), nullptr);
    for (QAction* control : {child.minimiseButton(), child.restoreButton(), child.closeButton()})
      EXPECT_TRUE(onToolbar(control)) << control->objectName().toStdString();
    EXPECT_FALSE(overflowShown()) << shownButtons().join(u' ').toStdString();
  }

  for (const char* close : {"VwCLOSE", "stCLOSE", "CLOSELIVEMANUAL"}) mdi->Toolbar_ButtonClick(QLatin1String(close));
  settle();
  EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty());
  EXPECT_FALSE(overflowShown()) << shownButtons().join(u' ').toStdString();
}

// Restored from maximised, each window comes back inside the main window's area, the score card,
// the season window and the manual window with their whole form. The live window's form, with a
// frame's title bar, is taller than the area at this size: it cannot be restored, and stays
// maximised with its whole form in the area.
TEST_F(SmallScreenTest, RestoredWindowsFitTheArea) {
  chosen = fixture(QStringLiteral("midgame.GAM"));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  mdi->Toolbar_ButtonClick(QStringLiteral("VIEW"));
  mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  settle();
  QMdiArea* area = mdi->mdiArea();
  const struct {
    const QWidget* form;
    bool whole;
  } windows[] = {{modules.season->window(), true}, {modules.scoreCard->window(), true}, {modules.live->window(), false}};
  for (const auto& w : windows) {
    ASSERT_NE(w.form, nullptr);
    SCOPED_TRACE(w.form->objectName().toStdString());
    auto* frame = qobject_cast<QMdiSubWindow*>(w.form->parentWidget());
    ASSERT_NE(frame, nullptr);
    area->setActiveSubWindow(frame);
    settle();
    ASSERT_EQ(mdi->maximisedChild()->target(), frame);
    EXPECT_EQ(mdi->maximisedChild()->restoreButton()->isEnabled(), w.whole);
    mdi->maximisedChild()->restoreButton()->trigger();
    settle();
    EXPECT_EQ(frame->isMaximized(), !w.whole);
    const QRect place = frame->geometry();
    const QRect room = area->viewport()->rect();
    EXPECT_TRUE(room.contains(place)) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    // Nothing of the form lies outside it.
    const QRect extent = w.form->childrenRect();
    EXPECT_GE(w.form->width(), extent.right() + 1);
    EXPECT_GE(w.form->height(), extent.bottom() + 1);
    frame->showMaximized();
    settle();
  }
  // The manual window comes back whole inside the area as well.
  chosen = writeGame(QStringLiteral("MANUAL.GAM"), ManualGameLines(2));
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  settle();
  const frmMANUAL* manual = modules.manual->window();
  ASSERT_NE(manual, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(manual->parentWidget());
  ASSERT_NE(frame, nullptr);
  area->setActiveSubWindow(frame);
  settle();
  ASSERT_TRUE(frame->isMaximized());
  mdi->maximisedChild()->restoreButton()->trigger();
  settle();
  const QRect place = frame->geometry();
  EXPECT_TRUE(area->viewport()->rect().contains(place))
      << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
  EXPECT_GE(manual->width(), manual->childrenRect().right() + 1);
  EXPECT_GE(manual->height(), manual->childrenRect().bottom() + 1);
}

}  // namespace

#include "foundation/CourtPictures.h"
#include "Fixture.h"
#include "shell/MDI.h"
#include "scorecard/ScoreCardCommands.h"
#include "shell/frmPRINT.h"
#include "shell/LongWork.h"
#include "shell/frmWAIT.h"
#include "ModalAnswers.h"
#include "TestApplication.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>

#include <functional>

namespace {

struct Main {
  QTemporaryDir dir;
  Module1 state;
  fixture::Sink sink;
  fixture::FakeReader reader;
  std::unique_ptr<MDI> mdi;
  ScoreCardCommands* commands = nullptr;
  QString chosen;
  int asked = 0;

  Main() {
    StartTestApplication();
    state.ProgramFolder = dir.path();
    state.Main();
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&sink);
    commands = WireScoreCardCommands(*mdi, reader);
    commands->sink = &sink;
    commands->ChooseGameFile = [this] {
      ++asked;
      return chosen;
    };
    EXPECT_TRUE(mdi->MDIForm_Load());
    sink.messages.clear();
    reader.game.TeamAbb = {"VIS", "HOM"};
  }
  ~Main() {
    commands->VwCLOSE();
    mdi->close();
  }
  bool setShown() const {
    for (const QString& k : MDI::ScoreCardSet())
      if (!mdi->Button(k)->isVisible()) return false;
    return true;
  }
  QString game(const QString& name, const QString& version = QStringLiteral("2.0")) {
    const QString path = dir.filePath(name);
    fixture::WriteGame(path, {}, {"4=2,Ann Lee"}, {"7=1,Eve Gray"});
    state.Ini.setPath(path);
    state.Ini.set("DETAILS", "VERSION", version);
    return path;
  }
  // Pads the game at path with comment lines until it takes the wait window to open.
  static void makeLarge(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    const QByteArray line = "; padding line of the game file, long enough to make it large\r\n";
    for (qint64 n = 0; n < scorecard::ScoreCard::kLongGameBytes; n += line.size()) f.write(line);
  }
  static bool waitShown() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (qobject_cast<frmWAIT*>(top) && top->isVisible()) return true;
    return false;
  }
};

}  // namespace

TEST(ScoreCardCommands, ViewAsksForAGameAndTestsItsVersion) {
  Main w;
  w.chosen = w.game("OLD.GAM", "2.00");
  w.mdi->Toolbar_ButtonClick("VIEW");
  ASSERT_EQ(w.sink.messages.size(), 1u);
  EXPECT_EQ(w.sink.messages[0].text, "Invalid File Format (Not a Valid .GAM File)\n\n\"" + w.chosen +
                                         "\" is not a game of version 2.0");
  EXPECT_EQ(w.commands->window(), nullptr);
  EXPECT_TRUE(w.state.ViewGame.FileName.isEmpty());
  EXPECT_FALSE(w.setShown());

  w.chosen.clear();  // a cancel ends the command quietly
  w.mdi->Toolbar_ButtonClick("VIEW");
  EXPECT_EQ(w.sink.messages.size(), 1u);
  EXPECT_EQ(w.commands->window(), nullptr);

  w.chosen = w.game("GOOD.GAM");
  w.mdi->Toolbar_ButtonClick("VIEW");
  ASSERT_NE(w.commands->window(), nullptr);
  EXPECT_EQ(w.state.ViewGame.FileName, w.chosen);
  EXPECT_EQ(w.state.LastPathGame, w.dir.path());
  EXPECT_TRUE(w.setShown());
  EXPECT_EQ(w.commands->window()->card().list(0).rowCount(), 1);
  EXPECT_TRUE(w.commands->window()->parentWidget()->isMaximized());

  // A second "VIEW" only activates the score card.
  const int asked = w.asked, loads = w.reader.loads;
  w.mdi->Toolbar_ButtonClick("VIEW");
  EXPECT_EQ(w.asked, asked);
  EXPECT_EQ(w.reader.loads, loads);

  // "VwOPEN" with a refused file keeps the game; with a good one loads it afresh.
  w.chosen = w.game("BAD.GAM", "1.0");
  w.mdi->Toolbar_ButtonClick("VwOPEN");
  EXPECT_EQ(w.state.ViewGame.FileName, w.dir.filePath("GOOD.GAM"));
  w.chosen = w.game("OTHER.GAM");
  w.mdi->Toolbar_ButtonClick("VwOPEN");
  EXPECT_EQ(w.state.ViewGame.FileName, w.chosen);
  EXPECT_EQ(w.reader.loads, loads + 1);

  w.mdi->Toolbar_ButtonClick("VwCLOSE");
  EXPECT_EQ(w.commands->window(), nullptr);
  EXPECT_TRUE(w.state.ViewGame.FileName.isEmpty());
  EXPECT_FALSE(w.setShown());

  // Closed by its frame's close button, the score card ends the same way.
  w.mdi->Toolbar_ButtonClick("VIEW");
  ASSERT_NE(w.commands->window(), nullptr);
  ASSERT_TRUE(w.setShown());
  QTimer& timer = w.commands->window()->TimerCoach;
  timer.start(1000);
  qobject_cast<QMdiSubWindow*>(w.commands->window()->parentWidget())->close();
  EXPECT_FALSE(timer.isActive());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.commands->window(), nullptr);
  EXPECT_TRUE(w.state.ViewGame.FileName.isEmpty());
  EXPECT_FALSE(w.setShown());
  EXPECT_TRUE(w.mdi->mdiArea()->subWindowList().isEmpty());
}

TEST(ScoreCardCommands, ViewOpensTheLiveGameWithoutADialog) {
  Main w;
  w.state.LiveGame.FileName = w.game("LIVE.GAM", "");  // no version test for the current game
  w.mdi->Toolbar_ButtonClick("VIEW");
  EXPECT_EQ(w.asked, 0);
  ASSERT_NE(w.commands->window(), nullptr);
  EXPECT_EQ(w.state.ViewGame.FileName, w.state.LiveGame.FileName);
  EXPECT_TRUE(w.setShown());
}

// A large game opens under the wait window, from the test of the chosen file (which reads it
// whole) to the end of its load; the main window closed meanwhile (its frame's button, a
// signal) stays until the game is shown, then closes with the score card.
TEST(ScoreCardCommands, CloseAskedWhileALargeGameOpensIsDoneOnceItIsOpen) {
  Main w;
  w.mdi->show();
  w.chosen = w.game("LARGE.GAM");
  Main::makeLarge(w.chosen);
  bool waitShown = false, closedAtOnce = true;
  std::pair<int, int> bar;  // steps done and in all, when the figures are computed
  w.reader.onCompute = [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* wait = qobject_cast<frmWAIT*>(top); wait && wait->isVisible()) {
        waitShown = true;
        bar = {wait->PBar->value(), wait->PBar->maximum()};
      }
    closedAtOnce = w.mdi->close();
  };
  w.mdi->Toolbar_ButtonClick("VwOPEN");
  EXPECT_TRUE(waitShown);
  EXPECT_EQ(bar, std::make_pair(2, 4));  // the file's test and its reading done
  EXPECT_FALSE(Main::waitShown());
  EXPECT_FALSE(closedAtOnce);
  ASSERT_NE(w.commands->window(), nullptr);
  EXPECT_EQ(w.commands->window()->card().list(0).rowCount(), 1);  // the game was shown whole
  EXPECT_TRUE(w.mdi->isVisible());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_FALSE(w.mdi->isVisible());
  EXPECT_EQ(w.commands->window(), nullptr);
}

// A large file refused by the test of its version: the wait window is gone before the message.
TEST(ScoreCardCommands, LargeFileRefusedWithoutTheWaitWindow) {
  Main w;
  w.mdi->show();
  w.chosen = w.game("LARGEOLD.GAM", "2.00");
  Main::makeLarge(w.chosen);
  bool waitWithMessage = true;
  w.sink.whileShown = [&] { waitWithMessage = Main::waitShown(); };
  w.mdi->Toolbar_ButtonClick("VwOPEN");
  ASSERT_EQ(w.sink.messages.size(), 1u);
  EXPECT_FALSE(waitWithMessage);
  EXPECT_FALSE(Main::waitShown());
  EXPECT_EQ(w.commands->window(), nullptr);
}

TEST(ScoreCardCommands, ChartsShowTheZoneColouredCourtsAndPrintThePlainOne) {
  Main w;
  w.state.LiveGame.FileName = w.game("LIVE.GAM", "");
  w.mdi->Toolbar_ButtonClick("VIEW");
  ASSERT_NE(w.commands->window(), nullptr);
  const scorecard::ScoreCard& card = w.commands->window()->card();
  const QPoint inTheKey[] = {{30, 100}, {126 - 1 - 30, 100}};  // the visitors' court, the home court mirrored
  for (int t = 0; t < 2; ++t) {
    const QRgb painted = w.mdi->courts().CourtORIG(t).pixel(inTheKey[t]);
    EXPECT_NE(painted & 0xFFFFFF, 0xFFFFFFu) << t;
    EXPECT_EQ(card.courtstat(t).pixel(inTheKey[t]), painted) << t;
    EXPECT_EQ(card.Courtprint(t).pixel(inTheKey[t]) & 0xFFFFFF, 0xFFFFFFu) << t;
  }
}

TEST(ScoreCardCommands, ViewSwitchesAndReloadIntervals) {
  Main w;
  w.chosen = w.game("GOOD.GAM");
  w.reader.game.LineStats[0][1].Number = 1;
  w.reader.game.LineStats[0][1].Name = "04";
  w.mdi->Toolbar_ButtonClick("VIEW");
  frmVIEW* v = w.commands->window();
  ASSERT_NE(v, nullptr);

  w.mdi->Toolbar_ButtonClick("VwLIGNE");
  EXPECT_TRUE(w.state.ViewGame.ViewByLine);
  EXPECT_EQ(w.mdi->ButtonImage("VwLIGNE"), 8);
  EXPECT_EQ(w.mdi->Button("VwLIGNE")->toolTip(), "View by Player");
  EXPECT_EQ(v->card().list(0).header(scorecard::colName), "Line");
  EXPECT_TRUE(v->card().list(0).ListItemExists("K1"));
  w.mdi->Toolbar_ButtonClick("VwLIGNE");
  EXPECT_FALSE(w.state.ViewGame.ViewByLine);
  EXPECT_EQ(w.mdi->ButtonImage("VwLIGNE"), 9);
  EXPECT_EQ(w.mdi->Button("VwLIGNE")->toolTip(), "View by Line");
  EXPECT_TRUE(v->card().list(0).ListItemExists("K4"));

  w.mdi->Toolbar_ButtonClick("VwMA");
  EXPECT_TRUE(w.state.ViewGame.ViewMadeAttempt);
  EXPECT_EQ(w.mdi->ButtonImage("VwMA"), 21);
  EXPECT_EQ(w.mdi->Button("VwMA")->toolTip(), "Statistics with Made and Attempt");
  EXPECT_TRUE(v->lvwSTAT(0)->isColumnHidden(scorecard::colFGM - 1));
  w.mdi->Toolbar_ButtonClick("VwMA");
  EXPECT_FALSE(v->lvwSTAT(0)->isColumnHidden(scorecard::colFGM - 1));

  struct Interval {
    const char* key;
    int ms;
    bool active;
    int picture;
  };
  for (const Interval& i : {Interval{"VwREFSEC30", 30000, true, 19}, {"VwREFSEC10", 10000, true, 18},
                            {"VwREFSEC60", 60000, true, 20}, {"VwREFSEC00", 5000, false, 13}}) {
    const int loads = w.reader.loads;
    w.mdi->MenuItem(QLatin1String(i.key))->trigger();
    EXPECT_EQ(v->TimerCoach.interval(), i.ms) << i.key;
    EXPECT_EQ(v->TimerCoach.isActive(), i.active) << i.key;
    EXPECT_EQ(w.mdi->ButtonImage("VwREFRESH"), i.picture) << i.key;
    EXPECT_EQ(w.reader.loads, loads + 1) << i.key;  // one reload at once
    // The interval in effect, and only it, is marked in the menu.
    for (const char* key : {"VwREFSEC00", "VwREFSEC10", "VwREFSEC30", "VwREFSEC60"})
      EXPECT_EQ(w.mdi->MenuItem(QLatin1String(key))->isChecked(), QLatin1String(key) == QLatin1String(i.key))
          << i.key << " menu item " << key;
  }
  // The button itself reloads once and stops the timer: button and menu show manual mode.
  w.mdi->MenuItem("VwREFSEC10")->trigger();
  const int loads = w.reader.loads;
  w.mdi->Toolbar_ButtonClick("VwREFRESH");
  EXPECT_FALSE(v->TimerCoach.isActive());
  EXPECT_EQ(w.mdi->ButtonImage("VwREFRESH"), 13);
  EXPECT_EQ(w.reader.loads, loads + 1);
  EXPECT_TRUE(w.mdi->MenuItem("VwREFSEC00")->isChecked());  // the timer no longer runs
  EXPECT_FALSE(w.mdi->MenuItem("VwREFSEC10")->isChecked());
}

// The reload button and its menu show the reload in force: a score card closed while its timer
// ran (by "VwCLOSE" or its frame) comes back without its timer, in manual mode.
TEST(ScoreCardCommands, ReloadButtonShowsManualModeOnceTheTimerStops) {
  Main w;
  w.chosen = w.game("GOOD.GAM");
  const std::function<void()> closings[] = {
      [&] { w.mdi->Toolbar_ButtonClick("VwCLOSE"); },
      [&] { qobject_cast<QMdiSubWindow*>(w.commands->window()->parentWidget())->close(); },
  };
  for (const auto& close : closings) {
    w.mdi->Toolbar_ButtonClick("VIEW");
    ASSERT_NE(w.commands->window(), nullptr);
    w.mdi->MenuItem("VwREFSEC30")->trigger();
    ASSERT_TRUE(w.commands->window()->TimerCoach.isActive());
    EXPECT_EQ(w.mdi->ButtonImage("VwREFRESH"), 19);
    close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.commands->window(), nullptr);
    w.mdi->Toolbar_ButtonClick("VIEW");
    ASSERT_NE(w.commands->window(), nullptr);
    EXPECT_FALSE(w.commands->window()->TimerCoach.isActive());
    EXPECT_EQ(w.mdi->ButtonImage("VwREFRESH"), 13);
    EXPECT_TRUE(w.mdi->MenuItem("VwREFSEC00")->isChecked());
    EXPECT_FALSE(w.mdi->MenuItem("VwREFSEC30")->isChecked());
    w.mdi->Toolbar_ButtonClick("VwCLOSE");
  }
}

TEST(ScoreCardCommands, PrintShowsTheGameReportInThePreview) {
  Main w;
  w.chosen = w.game("GOOD.GAM");
  w.mdi->Toolbar_ButtonClick("VIEW");
  ASSERT_NE(w.commands->window(), nullptr);
  w.mdi->Toolbar_ButtonClick("vwPRINT");
  frmPRINT* preview = frmPRINT::Loaded();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(w.state.ReportPageCount, 1);
  EXPECT_FALSE(w.state.ReportPortrait);
  EXPECT_TRUE(preview->Picture1(0).Record().contains(R"(PrintText "VIS-  -Vs-  HOM-" L (3000, 495) bold -1 colour &HFFFFFF size 16)"));
  EXPECT_EQ(preview->findChild<QLabel*>("lblpage")->text(), "Page 1/1");
  delete preview;

  // Without a game the key does nothing.
  w.mdi->Toolbar_ButtonClick("VwCLOSE");
  w.mdi->Toolbar_ButtonClick("vwPRINT");
  EXPECT_EQ(frmPRINT::Loaded(), nullptr);
}

// The score card's messages in the program's own boxes: a damaged event met by the load of a
// large game (shown once its wait window has gone), by the timed reload (shown while the timer
// keeps ticking: no second load starts under it), and by a timed reload that ticks while other
// long work runs (shown inside that work, which goes on once it is answered).
TEST(ScoreCardCommands, MessagesOfTheLoadAndTheTimedReloadAreAnswered) {
  enum class When { LargeLoad, TimedReload, ReloadDuringOtherWork };
  const struct {
    const char* what;
    When when;
    Answer how;
  } cases[] = {{"the load of a large game", When::LargeLoad, Answer::Return},
               {"the load of a large game", When::LargeLoad, Answer::CloseButton},
               {"the timed reload", When::TimedReload, Answer::Escape},
               {"the timed reload", When::TimedReload, Answer::Click},
               {"a timed reload during other work", When::ReloadDuringOtherWork, Answer::Space},
               {"a timed reload during other work", When::ReloadDuringOtherWork, Answer::Return}};
  const QString damage = QStringLiteral("Erreur dans le fichier (EVENT= 1,05:12,SA,0-99 )");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", " + AnswerName(c.how));
    Main w;
    w.commands->sink = nullptr;
    w.mdi->show();
    w.chosen = w.game(QStringLiteral("GAME.GAM"));
    if (c.when == When::LargeLoad) {
      Main::makeLarge(w.chosen);
      w.reader.damaged = damage;
    }
    ModalAnswers answers(c.how);
    int loadsUnderTheMessage = -1;
    answers.beforeAnswer = [&](QMessageBox*) {
      // The reload timer ticks on while the message waits.
      const int loads = w.reader.loads;
      for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(3);
      }
      loadsUnderTheMessage = w.reader.loads - loads;
    };
    w.mdi->Toolbar_ButtonClick(QStringLiteral("VwOPEN"));
    ASSERT_NE(w.commands->window(), nullptr);
    frmVIEW* view = w.commands->window();
    bool workWentOn = true;
    if (c.when != When::LargeLoad) {
      w.reader.damaged = damage;
      view->TimerCoach.start(1);
      if (c.when == When::TimedReload) {
        for (int i = 0; i < 20 && answers.seen.empty(); ++i) {
          QCoreApplication::processEvents();
          QThread::msleep(2);
        }
      } else {
        LongWork work(w.state, 1394);
        work.Begin(20);
        for (int i = 0; i < 20; ++i) {
          work.RunPendingEvents();
          QThread::msleep(2);
          work.Step();
        }
        workWentOn = ShownWaitWindow() != nullptr;
      }
      view->TimerCoach.stop();
    }
    EXPECT_EQ(answers.stuck, 0) << "the message did not close";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, damage);
    EXPECT_EQ(answers.seen[0].duringWork, c.when == When::ReloadDuringOtherWork);
    EXPECT_EQ(answers.seen[0].waitShown, c.when == When::ReloadDuringOtherWork);
    EXPECT_EQ(answers.seen[0].pointer, Qt::ArrowCursor);
    EXPECT_EQ(loadsUnderTheMessage, 0) << "a load started under the message";
    EXPECT_TRUE(workWentOn);
    EXPECT_EQ(view->card().list(0).rowCount(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

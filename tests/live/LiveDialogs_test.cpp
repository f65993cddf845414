// The overtime and game-over dialogs, and the main window's "GAMEOVER" command.

#include "live/LiveCommands.h"
#include "LiveFixture.h"
#include "shell/ApplyLanguage.h"
#include "platform/Colour.h"
#include "shell/MDI.h"
#include "foundation/StringTable.h"
#include "live/frmGAMEOVER.h"
#include "live/frmLIVE.h"
#include "live/frmOVERTIME.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "FileBytes.h"
#include "WatchedDisk.h"

#include <memory>

namespace {

class DialogTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    game = fixture(QStringLiteral("midgame.GAM"));
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = game;
    state.LiveGame.PeriodMinutes = 10;
  }
  QString details(const char* key) { return stored(game, QStringLiteral("DETAILS"), QLatin1String(key)); }
  void screenshot(QWidget* w, const QString& name) {
    const QByteArray folder = qgetenv("BS_SCREENSHOTS");
    if (!folder.isEmpty()) w->grab().save(QString::fromLocal8Bit(folder) + u'/' + name);
  }
  void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  CollectingSink messages;
  QString game;
};

TEST_F(DialogTest, OvertimeSpinnerLabelAndAccept) {
  struct Case {
    const char* name;
    int minutes;  // spinner value; -1 leaves it at the start
    bool ticked;
    const char* label;
    qint32 clock;
    const char* keep;
  };
  const Case cases[] = {
      {"the period's length", -1, true, "10:00", 600, "1"},
      {"none", 0, false, "00:00", 0, "0"},
      {"the longest", 99, true, "99:00", 5940, "1"},
  };
  for (const Case& c : cases) {
    frmOVERTIME d(state, nullptr, &messages);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("OVERTIME")) << c.name;
    EXPECT_EQ(d.Check1->text(), LoadResString(1142)) << c.name;
    EXPECT_EQ(d.cmdOK->text(), QStringLiteral("Accept")) << c.name;
    EXPECT_EQ(d.UpDown1->value(), 10) << c.name;
    if (c.minutes >= 0) d.UpDown1->setValue(c.minutes);
    EXPECT_EQ(d.lblTEMPS->text(), QLatin1String(c.label)) << c.name;
    d.Check1->setChecked(c.ticked);
    if (c.minutes == 99) screenshot(&d, QStringLiteral("overtime.png"));
    d.cmdOK->click();
    EXPECT_EQ(state.LiveGame.ClockSeconds, c.clock) << c.name;
    EXPECT_EQ(state.LiveGame.KeepBonus, c.ticked) << c.name;
    EXPECT_EQ(details("KEEPBONUS"), QLatin1String(c.keep)) << c.name;
  }
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(DialogTest, OvertimeClosedWithoutAcceptChangesNothingAndALongPeriodHoldsAt99) {
  state.LiveGame.PeriodMinutes = 120;
  state.LiveGame.ClockSeconds = 7200;
  state.LiveGame.KeepBonus = true;
  {
    frmOVERTIME d(state, nullptr, &messages);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.UpDown1->value(), 99);
    d.Check1->setChecked(false);
    d.close();
  }
  EXPECT_EQ(state.LiveGame.ClockSeconds, 7200);
  EXPECT_TRUE(state.LiveGame.KeepBonus);
  EXPECT_EQ(details("KEEPBONUS"), QString());
}

TEST_F(DialogTest, GameOverOfAnOpenGame) {
  state.LanguageOffset = 0;
  {
    // Save Note and Continue Game: the note only.
    frmGAMEOVER d(state, nullptr, &messages);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Game Over"));
    EXPECT_EQ(d.cmd1->text(), LoadResString(1145));
    EXPECT_EQ(d.cmd2->text(), LoadResString(1144));
    EXPECT_FALSE(d.txtNOTES->isReadOnly());
    d.txtNOTES->setPlainText(QStringLiteral("Close game"));
    // Enter never reaches the note.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(d.txtNOTES, &enter);
    EXPECT_EQ(d.txtNOTES->toPlainText(), QStringLiteral("Close game"));
    screenshot(&d, QStringLiteral("gameover_open.png"));
    state.LanguageOffset = 4000;
    ApplyLanguage(&d, state);
    d.cmd1->setText(Tr(1145, 4000));
    d.cmd2->setText(Tr(1144, 4000));
    screenshot(&d, QStringLiteral("gameover_open_fr.png"));
    state.LanguageOffset = 0;
    d.cmd1->setText(Tr(1145, 0));
    d.cmd2->setText(Tr(1144, 0));
    d.cmd2->click();
  }
  EXPECT_EQ(details("NOTES"), QStringLiteral("Close game"));
  EXPECT_EQ(details("TERMINE"), QString());
  EXPECT_FALSE(state.LiveGame.GameOver);
  EXPECT_EQ(state.LiveGame.FileName, game);
  {
    // Opened again, it shows the saved note; Save Note and Close Game ends the game. A pasted
    // line break becomes a blank.
    frmGAMEOVER d(state, nullptr, &messages);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(d.txtNOTES->toPlainText(), QStringLiteral("Close game"));
    d.txtNOTES->setPlainText(QStringLiteral("Won\nat home"));
    int before = 0;
    d.BeforeClose = [&] {
      ++before;
      EXPECT_EQ(state.LiveGame.FileName, game);  // still current
      EXPECT_EQ(details("TERMINE"), QString());
    };
    d.cmd1->click();
    EXPECT_EQ(before, 1);
  }
  EXPECT_EQ(details("TERMINE"), QStringLiteral("1"));
  EXPECT_EQ(details("NOTES"), QStringLiteral("Won at home"));
  EXPECT_TRUE(state.LiveGame.GameOver);
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
}

TEST_F(DialogTest, GameOverOfAFinishedGame) {
  cinifile ini;
  ini.setPath(game);
  ini.set(QStringLiteral("DETAILS"), QStringLiteral("TERMINE"), QStringLiteral("1"));
  ini.set(QStringLiteral("DETAILS"), QStringLiteral("NOTES"), QStringLiteral("Final"));
  for (int lang : {0, 4000}) {
    state.LanguageOffset = lang;
    state.LiveGame.GameOver = true;
    state.LiveGame.FileName = game;
    {
      // Close: nothing written, the game stays over, the file is no longer current.
      frmGAMEOVER d(state, nullptr, &messages);
      d.setAttribute(Qt::WA_DeleteOnClose, false);
      EXPECT_EQ(d.cmd1->text(), Tr(1147, lang));
      EXPECT_EQ(d.cmd2->text(), Tr(1088, lang));
      EXPECT_TRUE(d.txtNOTES->isReadOnly());
      EXPECT_EQ(d.txtNOTES->toPlainText(), QStringLiteral("Final"));
      if (lang == 4000) screenshot(&d, QStringLiteral("gameover_finished_fr.png"));
      d.cmd2->click();
    }
    EXPECT_TRUE(state.LiveGame.GameOver);
    EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
    EXPECT_EQ(details("TERMINE"), QStringLiteral("1"));
  }
  state.LanguageOffset = 0;
  state.LiveGame.FileName = game;
  {
    // Open a Game: TERMINE "0", the note unchanged.
    frmGAMEOVER d(state, nullptr, &messages);
    d.setAttribute(Qt::WA_DeleteOnClose, false);
    d.cmd1->click();
  }
  EXPECT_FALSE(state.LiveGame.GameOver);
  EXPECT_EQ(state.LiveGame.FileName, game);
  EXPECT_EQ(details("TERMINE"), QStringLiteral("0"));
  EXPECT_EQ(details("NOTES"), QStringLiteral("Final"));
}

// The main window's command on a game whose clock runs.
class GameOverCommandTest : public LiveFixture {
 protected:
  void TearDown() override {
    mdi.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  CollectingSink messages;
  std::unique_ptr<MDI> mdi;
};

TEST_F(GameOverCommandTest, EndingTheGameWhileTheClockRunsJournalsTheLastStint) {
  mdi = std::make_unique<MDI>(state);
  mdi->setMessageSink(&messages);
  LiveCommands* commands = WireLiveCommands(*mdi, courts);
  mdi->SetInputOpener([commands](const QString& path, bool newGame) { commands->OpenForInput(path, newGame); });
  commands->sink = &messages;
  const QString game = fixture(QStringLiteral("midgame.GAM"));
  commands->ChooseGameFile = [&] { return game; };
  ASSERT_TRUE(mdi->MDIForm_Load());
  mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
  frmLIVE* live = commands->window();
  ASSERT_NE(live, nullptr);
  live->cmdSTART_Click();
  EXPECT_FALSE(mdi->Button(QStringLiteral("LIVEOpen"))->isEnabled());
  EXPECT_FALSE(mdi->Button(QStringLiteral("LIVENew"))->isEnabled());
  EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("23")), QStringLiteral("06:12,DEPART"));

  // The dialog, answered with "Save Note and Close Game".
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<frmGAMEOVER*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->cmd1->click();
  });
  mdi->Toolbar_ButtonClick(QStringLiteral("GAMEOVER"));
  EXPECT_TRUE(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("24")).contains(QStringLiteral(",ARRET,IN-04-05-07-12-14-,")));
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("TERMINE")), QStringLiteral("1"));
  EXPECT_TRUE(state.LiveGame.FileName.isEmpty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(commands->window(), nullptr);
  EXPECT_FALSE(mdi->Button(QStringLiteral("GAMEOVER"))->isVisible());
  EXPECT_FALSE(mdi->Button(QStringLiteral("LIVEOpen"))->isVisible());
  // Enabled again for when "LIVE" brings it back (a hidden action reads as disabled).
  mdi->ShowButtons({QStringLiteral("LIVEOpen")}, true);
  EXPECT_TRUE(mdi->Button(QStringLiteral("LIVEOpen"))->isEnabled());
  // Only one stop: the live window's close found no running clock.
  EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("25")), QString());
}

// A game of two periods stopped level at the end of the second.
QStringList levelAtTheEnd() {
  return {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"), QStringLiteral("EQUIPE0ABB=AAA"),
          QStringLiteral("EQUIPE1ABB=BBB"), QStringLiteral("NBREPERIODE=2"), QStringLiteral("DUREE=5"),
          QStringLiteral("TERMINE=0"), QStringLiteral("[0]"), QStringLiteral("4=2,A"), QStringLiteral("[1]"),
          QStringLiteral("6=2,C"), QStringLiteral("[PERIODE1]"), QStringLiteral("1=05:00,ARRET,IN-04-,IN-06-"),
          QStringLiteral("[PERIODE2]"), QStringLiteral("2=05:00,ARRET,IN-04-,IN-06-"), QStringLiteral("3=05:00,DEPART"),
          QStringLiteral("4=00:00,ARRET,IN-04-,IN-06-")};
}

// The overtime (its choice and its clock stop) and the game's end (the clock's stop, the end
// mark and the note) are each one action: one write of the game file. While the disk fails their
// clock stops are counted with the unsaved events, and a retry writes them whole.
TEST_F(GameOverCommandTest, OvertimeAndGameEndLandInOneWriteEach) {
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "failing disk" : "working disk");
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&messages);
    LiveCommands* commands = WireLiveCommands(*mdi, courts);
    mdi->SetInputOpener([commands](const QString& path, bool newGame) { commands->OpenForInput(path, newGame); });
    commands->sink = &messages;
    const QString game = writeGame(QStringLiteral("level.GAM"), levelAtTheEnd());
    commands->ChooseGameFile = [&] { return game; };
    ASSERT_TRUE(mdi->MDIForm_Load());
    mdi->Toolbar_ButtonClick(QStringLiteral("LIVEOpen"));
    frmLIVE* live = commands->window();
    ASSERT_NE(live, nullptr);
    GameJournal& journal = live->session().journal();
    WatchedDisk disk;
    disk.failing() = failing;

    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<frmOVERTIME*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->Check1->setChecked(true);
      d->cmdOK->click();
    });
    live->cmdSTART_Click();  // level: the overtime
    EXPECT_EQ(journal.unsavedCount(), failing ? 1 : 0);  // the clock stop; the choice is no event
    EXPECT_EQ(disk.writes(), failing ? 0 : 1);
    EXPECT_EQ(readBytes(game).contains("KEEPBONUS=1"), !failing);

    live->cmdSTART_Click();  // the overtime starts
    QTimer::singleShot(0, [] {
      auto* d = qobject_cast<frmGAMEOVER*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->txtNOTES->setPlainText(QStringLiteral("Won in overtime"));
      d->cmd1->click();
    });
    disk.writes() = 0;
    int asked = 0;  // the question before the window closes with changes unsaved: "Later"
    live->askLostFile = [&](const QString&) { return ++asked, 2; };
    mdi->Toolbar_ButtonClick(QStringLiteral("GAMEOVER"));
    if (!failing) {
      EXPECT_EQ(asked, 0);
      EXPECT_EQ(disk.writes(), 1);
      EXPECT_EQ(stored(game, QStringLiteral("PERIODE3"), QStringLiteral("7")), QStringLiteral("05:00,ARRET,IN-04-,IN-06-"));
      EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("TERMINE")), QStringLiteral("1"));
      EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("NOTES")), QStringLiteral("Won in overtime"));
    } else {
      // The window would close with the game's end unsaved: the user is asked first, and
      // "Later" keeps it open with its game; once the disk is back a click on the mark writes
      // everything, and the window closes.
      EXPECT_EQ(disk.writes(), 0);
      EXPECT_EQ(asked, 1);
      EXPECT_FALSE(readBytes(game).contains("TERMINE=1"));
      EXPECT_EQ(commands->window(), live);
      EXPECT_FALSE(live->closed());
      EXPECT_EQ(state.LiveGame.FileName, game);
      EXPECT_EQ(journal.unsavedCount(), 3);  // the overtime's stop, the start, and the end's stop
      disk.failing() = false;
      live->lblNOTSAVED_Click();
      EXPECT_EQ(disk.writes(), 1);
      EXPECT_TRUE(readBytes(game).contains("TERMINE=1"));
      EXPECT_TRUE(readBytes(game).contains("NOTES=Won in overtime"));
      EXPECT_TRUE(readBytes(game).contains("KEEPBONUS=1"));
      EXPECT_TRUE(live->parentWidget()->close());
      EXPECT_EQ(asked, 1);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    mdi.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    messages.messages.clear();
  }
}

struct FakeTime : TimeSource {
  double Now() const override { return now; }
  double now = 500;
};

TEST_F(DialogTest, LiveWindowWithTheClockRunning) {
  state.LiveGame = state.BlankGame;
  state.LiveGame.FileName = game;
  frmLIVE w(state);
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.SetCourtPictures(&courts);
  w.SetMessageSink(&messages);
  FakeTime time;
  w.session().SetTimeSource(&time);
  w.resize(1280, 900);
  w.show();
  w.PrepareForGame();
  w.GAMEIDLoad();
  int overtimes = 0;
  w.overtimeDialog = [&] { ++overtimes; };
  w.cmdSTART_Click();
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("STOP"));
  EXPECT_EQ(w.cmdSTART()->palette().color(QPalette::Button), ToQColor(kClockRunningColour));
  time.now += 75;
  w.Timer1_Timer();
  EXPECT_EQ(w.lblTEMPS()->text(), QStringLiteral("04:57"));
  w.statButton(sbST, 0)->click();
  screenshot(&w, QStringLiteral("live_clock_running.png"));
  // The window closing with the clock running stops it first.
  w.close();
  EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("25")),
            QStringLiteral("04:57,ARRET,IN-04-05-07-12-14-,IN-06-08-11-15-21-"));
  EXPECT_EQ(overtimes, 0);
}

}  // namespace

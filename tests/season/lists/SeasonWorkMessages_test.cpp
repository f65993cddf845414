// The messages of the season window's long work, as the program wires the window and shows them
// in real message boxes: a game whose records cannot be counted, met by the folder scan, or
// damaged after the scan and met by "Generate" or by the player or line tab's walk through the
// games. Each message shows over the wait window while the work waits for it, is answered as
// anywhere else, and then the work goes on with the next game; a signal while it shows ends the
// program once the work is over, with no further message. The boxes used to take no answer at
// all: the work refused their close and the program could only be killed.
#include "SeasonWindowFixture.h"

#include "DamagedReplayGame.h"
#include "FileBytes.h"
#include "ModalAnswers.h"
#include "SyntheticGame.h"

#include "app/WaysOut.h"
#include "foundation/FileDamage.h"
#include "foundation/StringTable.h"
#include "season/games/frmSTATS.h"
#include "shell/Controls.h"
#include "shell/MDI.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

namespace {

using Main = SeasonWindowFixture;
using damaged_replay::Damage;

constexpr int kGoodGames = 4;

void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Good games of LIONS at HAWKS, G1.GAM to G4.GAM.
void WriteGoodGames(const QString& folder) {
  for (int i = 1; i <= kGoodGames; ++i) {
    SyntheticGameOptions o;
    o.events = 150;
    o.seed = static_cast<unsigned>(i);
    ASSERT_TRUE(WriteSyntheticGame(folder + QStringLiteral("/G%1.GAM").arg(i), o));
  }
}

enum class Work { Scan, Generate, PlayerWalk, LineWalk };

const char* WorkName(Work w) {
  switch (w) {
    case Work::Scan: return "the scan";
    case Work::Generate: return "Generate";
    case Work::PlayerWalk: return "the player tab's walk";
    case Work::LineWalk: return "the line tab's walk";
  }
  return "";
}

// The season window with real message boxes, on a folder of good games; for the scan two
// damaged games are there from the start (N.GAM with a NUL byte in a scorer's roster line, T.GAM
// with his records naming team 2), for the other works the two good games G2 and G3 are damaged
// that way after the scan (and after "Generate" for the walks). Then the work: how many message
// boxes it is expected to show (the loader's about the NUL byte, which the engine's about that
// game joins, and the engine's about the game whose records name team 2).
struct Season {
  Main m;
  Work work;
  int expectedMessages = 2;
  int games = kGoodGames;  // the games of the folder

  explicit Season(Work w) : work(w) {
    m.commands->sink = nullptr;
    m.modules.scoreCard->sink = nullptr;
    m.mdi->show();
  }

  void prepare() {
    const QString folder = m.games.path();
    WriteGoodGames(folder);
    if (work == Work::Scan) {
      writeBytes(folder + QStringLiteral("/N.GAM"), damaged_replay::Make(Damage::NulInRosterLine, true).bytes);
      writeBytes(folder + QStringLiteral("/T.GAM"), damaged_replay::Make(Damage::UnknownTeam, true).bytes);
      games += 2;
      return;
    }
    m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
    ASSERT_NE(m.window(), nullptr);
    Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(0);
    if (work != Work::Generate) m.control<QPushButton>(QStringLiteral("Command1"))->click();
    writeBytes(folder + QStringLiteral("/G2.GAM"), damaged_replay::Make(Damage::NulInRosterLine, true).bytes);
    writeBytes(folder + QStringLiteral("/G3.GAM"), damaged_replay::Make(Damage::UnknownTeam, true).bytes);
  }

  void run() {
    switch (work) {
      case Work::Scan: m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS")); break;
      case Work::Generate: m.control<QPushButton>(QStringLiteral("Command1"))->click(); break;
      case Work::PlayerWalk:
      case Work::LineWalk: {
        auto* selector = m.control<QComboBox>(QStringLiteral("Combo1"), work == Work::PlayerWalk ? 0 : 1);
        ASSERT_GT(selector->count(), 0);
        Q_EMIT selector->activated(0);
        break;
      }
    }
  }

  // The work ended whole: every game of the folder listed, the lists built for its games, the
  // tab's games listed.
  void expectWhole() {
    ASSERT_NE(m.window(), nullptr);
    const SeasonGames& g = m.window()->games();
    switch (work) {
      case Work::Scan:
        EXPECT_EQ(g.ScanProgress, games);
        EXPECT_EQ(g.Rows.size(), static_cast<size_t>(games));
        break;
      case Work::Generate:
        EXPECT_EQ(g.GameCount, games);
        EXPECT_FALSE(m.control<QLabel>(QStringLiteral("lblLISTSREADY"))->text().isEmpty()) << "the lists were not built";
        break;
      case Work::PlayerWalk:
      case Work::LineWalk:
        EXPECT_GT(m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), work == Work::PlayerWalk ? 0 : 1)->model()->rowCount(), 0)
            << "the walk ended whole";
        break;
    }
  }
};

// Every message of each work, answered each way, shows over the wait window under the ordinary
// pointer, closes, and the work goes on to its end, each game told once.
TEST(SeasonWorkMessages, EachMessageIsAnsweredAndTheWorkGoesOn) {
  for (const Work work : {Work::Scan, Work::Generate, Work::PlayerWalk, Work::LineWalk})
    for (const Answer how : {Answer::Return, Answer::Space, Answer::Escape, Answer::Click, Answer::CloseButton}) {
      SCOPED_TRACE(std::string(WorkName(work)) + ", " + AnswerName(how));
      Season s(work);
      s.prepare();
      ModalAnswers answers(how);
      s.run();
      Settle();
      EXPECT_EQ(answers.stuck, 0) << "a message did not close";
      ASSERT_EQ(static_cast<int>(answers.seen.size()), s.expectedMessages);
      int engineMessages = 0;
      for (const ModalAnswers::Seen& seen : answers.seen) {
        EXPECT_TRUE(seen.duringWork) << seen.text.toStdString();
        EXPECT_TRUE(seen.waitShown);
        EXPECT_EQ(seen.pointer, Qt::ArrowCursor);
        if (seen.title == QLatin1String("ERREUR")) ++engineMessages;
      }
      EXPECT_EQ(engineMessages, 1);
      s.expectWhole();
      EXPECT_EQ(ShownWaitWindow(), nullptr);
      EXPECT_EQ(QApplication::overrideCursor(), nullptr);
      EXPECT_TRUE(s.m.mdi->isVisible());
    }
}

// The works in the order a user runs them, from the one given on.
std::vector<Work> WorksFrom(Work first) {
  const std::vector<Work> all = {Work::Scan, Work::Generate, Work::PlayerWalk, Work::LineWalk};
  return {std::find(all.begin(), all.end(), first), all.end()};
}

// A folder holding several damaged games (a NUL byte in a scorer's roster line), in English and
// in French: the work that first reads them (the scan when they are there from the start,
// "Generate" when they are damaged after the scan, the player tab's walk when after "Generate")
// tells each of them once, in the program's own damage message naming that file, which the
// engine's message about its records joins; the works after it tell them no more. Before, the
// scan told the first, dropped the others and counted them told, so that nothing told them later;
// and the engine told each game again in a message of its own.
TEST(SeasonWorkMessages, EveryDamagedGameIsToldOnce) {
  for (const Work first : {Work::Scan, Work::Generate, Work::PlayerWalk})
    for (const int damagedGames : {2, 5})
      for (const bool french : {false, true}) {
        SCOPED_TRACE(std::string(WorkName(first)) + ", " + std::to_string(damagedGames) + " damaged games, " +
                     (french ? "French" : "English"));
        Season s(first);
        if (french) s.m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
        const int lang = french ? 4000 : 0;
        const QString folder = s.m.games.path();
        QStringList damaged;
        for (int i = 1; i <= damagedGames; ++i) {
          damaged << folder + QStringLiteral("/D%1.GAM").arg(i);
          SyntheticGameOptions o;
          o.events = 150;
          o.seed = static_cast<unsigned>(100 + i);
          ASSERT_TRUE(WriteSyntheticGame(damaged.back(), o));
        }
        const damaged_replay::Game nul = damaged_replay::Make(Damage::NulInRosterLine, true);
        const QByteArray& damagedBytes = nul.bytes;
        if (first == Work::Scan)
          for (const QString& path : damaged) writeBytes(path, damagedBytes);
        s.prepare();
        if (first != Work::Scan)
          for (const QString& path : damaged) writeBytes(path, damagedBytes);
        s.games += damagedGames;
        // The game the preparation gives a NUL byte the same way.
        damaged << folder + (first == Work::Scan ? QStringLiteral("/N.GAM") : QStringLiteral("/G2.GAM"));

        ModalAnswers answers(Answer::Return);
        s.run();
        Settle();
        EXPECT_EQ(answers.stuck, 0);
        s.expectWhole();
        // Each damaged game named in one damage message that ends with the engine's about its
        // records, and one other message, the engine's about the game whose records name team 2.
        const QString damageHead = Tr(kDamagedFileTextId, lang) + u'\n';
        int engineMessages = 0;
        std::map<QString, int> named;
        for (const ModalAnswers::Seen& seen : answers.seen) {
          QString text = seen.text;
          text.remove(QChar(0x200B));  // where the box lets a long path wrap
          EXPECT_TRUE(seen.duringWork) << text.toStdString();
          if (seen.title == QLatin1String("ERREUR")) {
            ++engineMessages;
            continue;
          }
          EXPECT_EQ(seen.title, Tr(1060, lang));
          ASSERT_TRUE(text.startsWith(damageHead)) << text.toStdString();
          EXPECT_TRUE(text.endsWith(QStringLiteral("\n\n") + damaged_replay::Told(nul, QString(), lang))) << text.toStdString();
          const QString path = text.section(u'\n', 1, 1);
          EXPECT_TRUE(damaged.contains(path)) << path.toStdString();
          ++named[path];
        }
        for (const QString& path : damaged) EXPECT_EQ(named[path], 1) << path.toStdString();
        EXPECT_EQ(named.size(), damaged.size());
        EXPECT_EQ(engineMessages, 1);

        // The works after it read the same games and tell nothing.
        for (const Work next : WorksFrom(first)) {
          if (next == first) continue;
          SCOPED_TRACE(std::string("then ") + WorkName(next));
          const size_t shown = answers.seen.size();
          s.work = next;
          if (next == Work::Generate) Q_EMIT s.m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(0);
          s.run();
          Settle();
          s.expectWhole();
          EXPECT_EQ(answers.seen.size(), shown) << answers.seen.back().text.toStdString();
        }
      }
}

// A folder holding several games whose records name a team that does not exist, damage that only
// the statistics engine finds and that gives each of them the same record in its message: the
// scan, or "Generate" when they are damaged after the scan, tells each game once in the engine's
// own words with the game's file on the line before the count, in English and in French, and
// each message is answered by a key. Before, the message named no file, and the user could not
// tell which game of the folder it was.
TEST(SeasonWorkMessages, EachGameWhoseRecordsCannotBeCountedIsNamed) {
  const damaged_replay::Game team = damaged_replay::Make(Damage::UnknownTeam, true);
  const damaged_replay::Game nul = damaged_replay::Make(Damage::NulInRosterLine, true);
  for (const Work work : {Work::Scan, Work::Generate})
    for (const bool french : {false, true}) {
      SCOPED_TRACE(std::string(WorkName(work)) + (french ? ", French" : ", English"));
      Season s(work);
      if (french) s.m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
      const int lang = french ? 4000 : 0;
      const QString folder = s.m.games.path();
      // Good games at first, damaged before the work.
      QStringList teamGames;
      for (int i = 1; i <= 3; ++i) {
        teamGames << folder + QStringLiteral("/D%1.GAM").arg(i);
        SyntheticGameOptions o;
        o.events = 150;
        o.seed = static_cast<unsigned>(100 + i);
        ASSERT_TRUE(WriteSyntheticGame(teamGames.back(), o));
      }
      if (work == Work::Scan)
        for (const QString& path : teamGames) writeBytes(path, team.bytes);
      s.prepare();
      if (work != Work::Scan)
        for (const QString& path : teamGames) writeBytes(path, team.bytes);
      s.games += static_cast<int>(teamGames.size());
      // The games the preparation damages: one with a NUL byte in a roster line, one whose
      // records name team 2.
      const bool scan = work == Work::Scan;
      const QString nulGame = folder + (scan ? QStringLiteral("/N.GAM") : QStringLiteral("/G2.GAM"));
      teamGames << folder + (scan ? QStringLiteral("/T.GAM") : QStringLiteral("/G3.GAM"));

      ModalAnswers answers(french ? Answer::Escape : Answer::Return);
      s.run();
      Settle();
      EXPECT_EQ(answers.stuck, 0);
      s.expectWhole();
      // The game with a NUL byte is told in the message about its damaged file, which names it
      // and ends with the engine's words.
      QStringList told, expected, damagedFile;
      for (const ModalAnswers::Seen& seen : answers.seen)
        (seen.title == QLatin1String("ERREUR") ? told : damagedFile) << QString(seen.text).remove(QChar(0x200B));
      for (const QString& path : teamGames) expected << damaged_replay::Told(team, path, lang);
      ASSERT_EQ(damagedFile.size(), 1);
      EXPECT_TRUE(damagedFile[0].startsWith(Tr(kDamagedFileTextId, lang) + u'\n' + nulGame + u'\n'))
          << damagedFile[0].toStdString();
      EXPECT_TRUE(damagedFile[0].endsWith(QStringLiteral("\n\n") + damaged_replay::Told(nul, QString(), lang)))
          << damagedFile[0].toStdString();
      told.sort();
      expected.sort();
      EXPECT_EQ(told.join(QStringLiteral("\n--\n")).toStdString(), expected.join(QStringLiteral("\n--\n")).toStdString());
    }
}

// While a message of "Generate" shows, the season window takes no click: its "Generate" and the
// player tab's selector do not start the work again on the same games.
TEST(SeasonWorkMessages, NoSecondWorkWhileAMessageShows) {
  Season s(Work::Generate);
  s.prepare();
  auto* generate = s.m.control<QPushButton>(QStringLiteral("Command1"));
  int clicked = 0;
  QObject::connect(generate, &QPushButton::clicked, [&] { ++clicked; });
  // A click on "Generate" through the main window, as the window system delivers it.
  auto clickGenerate = [&] {
    QWindow* main = s.m.mdi->windowHandle();
    ASSERT_NE(main, nullptr);
    const QPointF at = generate->mapTo(s.m.mdi.get(), QPointF(generate->rect().center()));
    QMouseEvent down(QEvent::MouseButtonPress, at, generate->mapToGlobal(QPointF(generate->rect().center())),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, down.globalPosition(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(main, &up);
  };
  ModalAnswers answers(Answer::Return);
  answers.beforeAnswer = [&](QMessageBox*) { clickGenerate(); };
  s.run();
  Settle();
  EXPECT_EQ(clicked, 1) << "Generate ran again under its own message";
  EXPECT_EQ(answers.seen.size(), static_cast<size_t>(s.expectedMessages));
  EXPECT_EQ(answers.stuck, 0);
  s.expectWhole();
  // Once the work is over the same click runs it.
  answers.beforeAnswer = nullptr;
  clickGenerate();
  EXPECT_EQ(clicked, 2);
}

// A signal while the first message of a work shows: the message closes as its OK, no other shows
// (the work's other damaged game is met all the same), the work ends whole, then the program.
TEST(SeasonWorkMessages, SignalWhileAMessageShowsEndsTheProgramAfterTheWork) {
  for (const Work work : {Work::Scan, Work::Generate, Work::PlayerWalk}) {
    SCOPED_TRACE(WorkName(work));
    Season s(work);
    EndOnEveryWayOut(*qApp, *s.m.mdi);
    s.prepare();
    ModalAnswers answers(Answer::Nothing);
    bool windowStayed = false;
    answers.beforeAnswer = [&](QMessageBox*) { std::raise(SIGTERM); };
    s.run();
    windowStayed = s.m.window() != nullptr && s.m.mdi->isVisible();
    EXPECT_TRUE(windowStayed) << "the windows stay until the work is over";
    if (windowStayed) s.expectWhole();
    EXPECT_EQ(answers.seen.size(), 1u) << "a message shown after the signal";
    EXPECT_EQ(answers.stuck, 0) << "the message stayed after the signal";
    for (int i = 0; i < 100 && s.m.mdi->isVisible(); ++i) {
      QCoreApplication::processEvents();
      QThread::msleep(10);
    }
    EXPECT_FALSE(s.m.mdi->isVisible()) << "the program did not end";
  }
}

}  // namespace

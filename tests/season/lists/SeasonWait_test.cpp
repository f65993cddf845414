// The wait window of the season window's long loops, as the program wires the window, on a
// generated games folder: the folder scan, "Generate" and the player tab's game walk show their
// message and a moving bar while they run (looked at from inside the work), and a window closed
// or a signal received meanwhile is taken up once the work is over.
#include "SeasonWindowFixture.h"
#include "WaitWatch.h"

#include "app/WaysOut.h"
#include "season/games/frmSTATS.h"

#include "shell/Controls.h"
#include "shell/MDI.h"

#include "SyntheticGame.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QThread>
#include <QTreeView>

#include <csignal>
#include <functional>

namespace {

using Main = SeasonWindowFixture;

// 36 games between six teams, and four files the scan passes over.
constexpr int kGames = 36, kFiles = kGames + 4;

// Lets the program's pending events run, as its main loop would.
void Settle() {
  for (int i = 0; i < 5; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The season window opened on the generated folder (the scan), in French when asked.
void Open(Main& m, bool french) {
  ASSERT_TRUE(WriteSeasonFolder(m.games.path(), kGames, 150));
  if (french) m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
}

// "Generate" for the first team of the list; how many games it went through.
int Generate(Main& m) {
  Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(0);
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  return m.window()->games().GameCount;
}

// The first player of the player tab chosen: the walk through the team's games.
void ChoosePlayer(Main& m) {
  auto* players = m.control<QComboBox>(QStringLiteral("Combo1"), 0);
  ASSERT_GT(players->count(), 0);
  Q_EMIT players->activated(0);
}

// The work's message and its bar of steps, drawn from the second step to the last (a step's
// look sees what the steps before drew), the bar further at the end than a third of the way.
void ExpectDrawn(const WaitWatch& watch, const QString& message, int steps) {
  ASSERT_FALSE(watch.looks.empty()) << "no wait window";
  EXPECT_EQ(watch.looks.back().message, message);
  EXPECT_EQ(watch.looks.back().maximum, steps);
  EXPECT_EQ(watch.looks.back().value, steps);
  const std::vector<WaitWatch::Look> looks = watch.from(2);
  ASSERT_GE(looks.size(), 3u);
  for (const WaitWatch::Look& l : looks) {
    const char* missing = !l.drawn ? "the window" : !l.messageDrawn ? "the message" : l.barDrawn == 0 ? "the bar" : nullptr;
    if (!missing) continue;
    ADD_FAILURE() << missing << " not drawn at step " << l.value << " of " << l.maximum;
    return;
  }
  EXPECT_GT(looks.back().barDrawn, looks[looks.size() / 3].barDrawn) << "the bar stands still";
}

TEST(SeasonWait, MessageAndBarDrawnWhileTheWorkRuns) {
  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    Main m;
    WaitWatch watch;
    // Steps as long as a large folder's, so that the bar is drawn several times.
    watch.atStep = [](int) { QThread::msleep(8); };
    Open(m, french);
    ASSERT_NE(m.window(), nullptr);
    ExpectDrawn(watch,
                french ? QStringLiteral("Chargement des %1 parties trouvées...").arg(kFiles)
                       : QStringLiteral("Loading the %1 Games Found...").arg(kFiles),
                kFiles);

    watch.looks.clear();
    const int ticked = Generate(m);
    ASSERT_GE(ticked, 5);
    ExpectDrawn(watch,
                french ? QStringLiteral("Génération des statistiques des %1 parties choisies...").arg(ticked)
                       : QStringLiteral("Generating Statistics for the %1 Games Selected...").arg(ticked),
                ticked);

    watch.looks.clear();
    ChoosePlayer(m);
    ExpectDrawn(watch,
                french ? QStringLiteral("Chargement des %1 parties du joueur choisi").arg(ticked)
                       : QStringLiteral("Loading %1 games of the selected player").arg(ticked),
                ticked);
    EXPECT_TRUE(m.sink.messages.isEmpty()) << m.sink.messages.join(u'\n').toStdString();
  }
}

// The season window closed from its frame, or the program signalled to end, in the middle of
// each piece of work: the window stays until the work is over, the work ends whole, and then
// the window closes (the program ends).
TEST(SeasonWait, CloseAndSignalTakenUpAfterTheWork) {
  enum class Way { CloseTheWindow, Signal };
  enum class Work { Scan, Generate, Walk };
  const struct {
    const char* what;
    Work work;
    Way way;
  } cases[] = {{"the window closed during the scan", Work::Scan, Way::CloseTheWindow},
               {"the window closed during Generate", Work::Generate, Way::CloseTheWindow},
               {"the window closed during the walk", Work::Walk, Way::CloseTheWindow},
               {"a signal during the scan", Work::Scan, Way::Signal},
               {"a signal during Generate", Work::Generate, Way::Signal},
               {"a signal during the walk", Work::Walk, Way::Signal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Main m;
    EndOnEveryWayOut(*qApp, *m.mdi);
    m.mdi->show();
    WaitWatch watch;
    bool armed = false, asked = false, stayed = false;
    QPointer<frmSTATS> season;
    // At the third step of the work, the way out; the rest of the work runs with the window in
    // place.
    watch.atStep = [&](int value) {
      if (!armed) return;
      if (asked) {
        stayed = stayed && season && season->isVisible() && m.mdi->isVisible();
        return;
      }
      if (value != 3) return;
      asked = true;
      season = m.mdi->findChild<frmSTATS*>();
      ASSERT_NE(season, nullptr);
      if (c.way == Way::CloseTheWindow) {
        EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(season->parentWidget())->close());
      } else {
        std::raise(SIGTERM);
      }
      stayed = true;
    };
    armed = c.work == Work::Scan;
    Open(m, false);
    ASSERT_NE(m.window(), nullptr);
    armed = c.work == Work::Generate;
    if (c.work != Work::Scan) Generate(m);
    if (c.work == Work::Walk) {
      armed = true;
      ChoosePlayer(m);
      EXPECT_GT(m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), 0)->model()->rowCount(), 0) << "the walk ended whole";
    }
    ASSERT_TRUE(asked);
    EXPECT_TRUE(stayed);
    if (c.work == Work::Scan) {
      EXPECT_EQ(m.window()->games().ScanProgress, kFiles) << "the scan ended whole";
    }
    watch.atStep = nullptr;
    Settle();
    EXPECT_EQ(m.mdi->findChild<frmSTATS*>(), nullptr) << "the season window closed after the work";
    if (c.way == Way::Signal) {
      EXPECT_FALSE(m.mdi->isVisible()) << "the program ended after the work";
    }
  }
}

}  // namespace

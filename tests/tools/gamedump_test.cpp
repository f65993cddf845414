/*
 * Runs the built gamedump tool as a child process on a game file and checks what it prints: its
 * standard output line by line, its standard error and its exit status. The gamedump helper starts
 * the tool, waits for it and collects both streams into a DumpRun. The fixture writes FIXTURE.GAM
 * into a fresh temporary folder before each test, so every test starts from the same bytes. The
 * tests cover the order and values of the fields, the --filter option, records the replay leaves
 * out, totals beyond 32,767 and the exit codes of bad command lines.
 */
#include "DamagedReplayGame.h"
#include "EventTally.h"
#include "FixtureGame.h"
#include "SyntheticGame.h"
#include "foundation/StatsEngine.h"
#include "foundation/TextUtil.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// exitCode stays -1, with out and err empty, when the process does not finish in time or never
// starts.
struct DumpRun {
  int exitCode = -1;
  QStringList out;  // stdout lines
  QString err;
};

// waitForFinished returns false for a process that did not start as well as for a timeout, so both
// cases return the untouched DumpRun.
DumpRun gamedump(const QStringList& args, int timeoutMs = 30000) {
  QProcess p;
  p.start(QStringLiteral(BS_TOOLS_DIR "/gamedump"), args);
  DumpRun r;
  if (!p.waitForFinished(timeoutMs)) return r;
  r.exitCode = p.exitCode();
  // Empty lines are dropped, so a trailing newline leaves no empty last element and out.back() is
  // the last line the tool printed.
  r.out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

class GamedumpTest : public ::testing::Test {
 protected:
  // A failed ASSERT here ends the test before its body runs, so no test reads a missing fixture.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // The tool echoes this path back as FileName=, which the expected list below relies on.
    path = dir.filePath(QStringLiteral("FIXTURE.GAM"));
    ASSERT_TRUE(fixture::WriteFile(path, fixture::FileBytes()));
  }
  QTemporaryDir dir;
  QString path;
};

TEST_F(GamedumpTest, PrintsEveryFieldInDeclarationOrderThenTheEvents) {
  const DumpRun r = gamedump({path});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");

  // Field names in order, indexes left out, up to the player table.
  QStringList names;
  int players = 0, lines = 0, events = 0;
  // Player, line and event lines are only counted; every other line adds its field name, the text
  // before the first '(' or '='. For example, "Score(0,1)=3" gives "Score".
  for (const QString& l : r.out) {
    if (l.startsWith("PlayerStats(")) {
      ++players;
    } else if (l.startsWith("LineStats(")) {
      ++lines;
    } else if (l.startsWith("Event ")) {
      ++events;
    } else {
      // With neither '(' nor '=' in the line, indexOf gives -1 and left(-1) keeps the whole line.
      const QString name = l.left(l.indexOf(QRegularExpression("[(=]")));
      // Only adjacent repeats collapse, so a field whose indexed lines were split by another field
      // would appear twice and fail the comparison below.
      if (names.isEmpty() || names.back() != name) names << name;
    }
  }
  EXPECT_EQ(names, (QStringList{"LastShooterSlot", "CurrentLineSlot", "Score", "TeamFouls", "PeriodMinutes",
                                "NoClock", "MainTeam", "NoPlayerDetail", "PanelLock", "ViewByLine",
                                "ViewMadeAttempt", "UserStat", "KeepBonus", "TeamAbb", "TeamName", "TeamId",
                                "TeamCategory", "NbPeriods", "Bonus", "PfMax", "TfMax", "Location", "EnteredBy",
                                "TeamShots2", "TeamShots3", "GameType", "InputType", "Notes", "GameDate",
                                "FileName", "CurrentPeriod", "ClockSeconds", "ClockAtStart", "TimeOfDayAtStart",
                                "LeadStateStart", "LeadSeconds", "LeadCount", "LineUp", "LastStopEvent",
                                "EventNumber", "KeypadEntry", "GameOver", "CourtLeft", "LeadState"}));
  // Each of the three tables is counted rather than listed; the 18 events match the Event E1 to
  // E18 lines checked at the end.
  EXPECT_EQ(players, 2 * 15 * 29);
  EXPECT_EQ(lines, 2 * 101 * 29);
  EXPECT_EQ(events, 18);

  // Checked with contains, so these lines may come in any order; the order itself is checked by
  // the indexOf tests after the loop.
  const QStringList expected = {
      "Score(0,0)=5", "Score(0,1)=3", "Score(1,2)=2", "TeamFouls(1,2)=1", "NoClock=False", "GameOver=True",
      "TeamAbb(0)=LIONS", "UserStat(1)=CHG-Charges taken", "FileName=" + path,
      "TeamShots2(0)=05-1-1-45-120,23-0-1-60-100,12-1-1-30-40,", "TeamShots3(1)=7-1-1-10.5-30,",
      "LeadSeconds(2)=540", "LeadCount(1)=2", "LeadStateStart=420", "LineUp(1)=IN-07-09-", "EventNumber=19",
      "PlayerStats(0,2).Number=12", "PlayerStats(0,2).Name=Luc Dubé", "PlayerStats(0,2).Position=1",
      "PlayerStats(0,2).SecondsPlayed=300", "PlayerStats(0,3).EntryClock=-1", "PlayerStats(0,4).Number=-1",
      "PlayerStats(1,2).Position=9", "LineStats(0,1).Name=05-12", "LineStats(0,1).FgAtt=3",
      "LineStats(1,2).SecondsPlayed=660", "LineStats(0,100).Name="};
  for (const QString& line : expected) EXPECT_TRUE(r.out.contains(line)) << qPrintable(line);
  // Two indexes: the first one outermost.
  EXPECT_EQ(r.out.indexOf("Score(1,0)=5"), r.out.indexOf("Score(0,8)=0") + 1);
  EXPECT_EQ(r.out.front(), "LastShooterSlot=0");
  // The first player line comes right after LeadState, the last scalar field in the list above.
  EXPECT_EQ(r.out.indexOf("PlayerStats(0,1).FgMade=1"), r.out.indexOf("LeadState=2") + 1);
  // Counting back from the end: size - 18 is the first event and size - 14 the fifth, so the 18
  // events are the last 18 lines.
  EXPECT_EQ(r.out[r.out.size() - 18], "Event E1 1,10:00,ARRET,IN-05-12-,IN-07-");
  EXPECT_EQ(r.out[r.out.size() - 14], "Event E5 E1,08:50,SA,0-12");
  EXPECT_EQ(r.out.back(), "Event E18 2,07:00,ARRET,IN-05-12-,IN-07-09-");
}

// A filter keeps fewer shot entries and drops their first two fields. Unfiltered, TeamShots2(0) is
// "05-1-1-45-120,23-0-1-60-100,12-1-1-30-40,". With OJ5 only "1-45-120," is left and TeamShots3(1)
// is empty. With OL05-12 all three entries stay, each cut to its last three fields.
TEST_F(GamedumpTest, FilterChoosesTheShotLists) {
  DumpRun r = gamedump({path, "--filter", "OJ5"});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.contains("TeamShots2(0)=1-45-120,"));
  EXPECT_TRUE(r.out.contains("TeamShots3(1)="));
  // r is reused here, and the exit code of this second run is not checked.
  r = gamedump({path, "--filter", "OL05-12"});
  EXPECT_TRUE(r.out.contains("TeamShots2(0)=1-45-120,0-60-100,1-30-40,"));
}

// A record the engine cannot count is left out and the replay goes on: the tool prints the
// scores of every other record and the period and clock of the last event not deleted, and the
// engine's message goes to standard error. The replay used to end at the first such record.
TEST_F(GamedumpTest, RecordsThatCannotBeCountedAreLeftOutAndTheRestIsPrinted) {
  // A foul event is edited to name jersey 99, and TallyEvents on the edited bytes gives the
  // expected scores with that record left out.
  QByteArray foul = fixture::FileBytes();
  foul.replace("6=08:40,SPF,0-12", "6=08:40,SPF,0-99");
  const damaged_replay::Game nul = damaged_replay::Make(damaged_replay::Damage::NulInRosterLine);
  const damaged_replay::Game team = damaged_replay::Make(damaged_replay::Damage::UnknownTeam);
  // tally holds the expected points per team and period, leftOut the number of records the engine
  // skips, and first the text of the first skipped record as the error message quotes it.
  const struct {
    const char* name;
    QByteArray bytes;
    EventTally tally;
    int leftOut;
    QByteArray first;
  } cases[] = {
      {"a foul by a jersey not on the roster", foul, TallyEvents(foul), 1, "1,08:40,SPF,0-99"},
      {"a roster line with a NUL byte", nul.bytes, nul.tally, nul.leftOut, nul.firstLeftOut},
      {"events of team 2", team.bytes, team.tally, team.leftOut, team.firstLeftOut},
  };
  // Each case overwrites the fixture at path, so the cases run one after another on the same file
  // name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(fixture::WriteFile(path, c.bytes));
    const DumpRun r = gamedump({path});
    EXPECT_EQ(r.exitCode, 0);
    // Standard error must end with one engine message that names the first skipped record, then a
    // blank line, then LeftOutRecordsText for the skipped count.
    EXPECT_TRUE(r.err.endsWith("ERREUR: Erreur dans le fichier (EVENT= " + QString::fromLatin1(c.first) + " )\n\n" +
                               LeftOutRecordsText(c.leftOut, 0) + "\n"))
        << r.err.toStdString();
    // Only one ERREUR line appears, even when several records are left out.
    EXPECT_EQ(r.err.count("ERREUR: "), 1);
    for (int t = 0; t < 2; ++t)
      for (int p = 0; p <= 8; ++p)
        EXPECT_TRUE(r.out.contains(QStringLiteral("Score(%1,%2)=%3").arg(t).arg(p).arg(c.tally.points[t][p])))
            << t << "," << p << " " << c.tally.points[t][p];
    EXPECT_TRUE(r.out.contains(QStringLiteral("CurrentPeriod=%1").arg(c.tally.lastPeriod)));
    EXPECT_TRUE(r.out.contains(QStringLiteral("ClockSeconds=%1").arg(TimeToSeconds(QString::fromLatin1(c.tally.lastClock)))));
  }
  // These check that the NUL case really skips several records and reaches period 4, so the loop
  // above is not met by a nearly empty replay.
  EXPECT_GE(nul.leftOut, 5);
  EXPECT_EQ(nul.tally.lastPeriod, 4);
}

// A long game's scores pass 32,767: the tool prints the true totals, each the sum of its
// periods, as the file's own events add them up, and the lead goes to the team ahead.
TEST_F(GamedumpTest, LongGamePrintsItsTrueTotals) {
  SyntheticGameOptions o;
  o.events = 200000;
  o.seed = 12;
  const QByteArray bytes = SyntheticGameBytes(o);
  ASSERT_TRUE(fixture::WriteFile(path, bytes));
  const EventTally tally = TallyEvents(bytes);
  // The timeout is raised to 300 s for the 200,000-event file.
  const DumpRun r = gamedump({path}, 300000);
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  // Reads the first line that starts with name=, as a long long so totals above 32,767 are not
  // cut. A missing field records a failure and yields -1.
  auto value = [&](const QString& name) {
    const QString prefix = name + u'=';
    for (const QString& l : r.out)
      if (l.startsWith(prefix)) return l.mid(prefix.size()).toLongLong();
    ADD_FAILURE() << "no " << name.toStdString();
    return -1LL;
  };
  for (int t = 0; t < 2; ++t) {
    for (int p = 0; p <= 8; ++p) {
      const QString at = QStringLiteral("(%1,%2)").arg(t).arg(p);
      EXPECT_EQ(value("Score" + at), tally.points[t][p]) << at.toStdString();
      // Fouls are compared only for p from 1 up; the period-0 entry is not checked.
      if (p > 0) {
        EXPECT_EQ(value("TeamFouls" + at), tally.fouls[t][p]) << at.toStdString();
      }
    }
    // This guards the premise: if a seed kept a total at or under 32,767, the checks above would
    // prove nothing about overflow.
    EXPECT_GT(tally.points[t][0], 32767);
  }
  const qint64 visitor = tally.points[0][0], home = tally.points[1][0];
  // LeadState is 0 when team 0 (the visitor) is ahead, 1 when team 1 is ahead and 2 on a tie.
  EXPECT_EQ(value("LeadState"), visitor == home ? 2 : (visitor > home ? 0 : 1));
}

TEST_F(GamedumpTest, ExitStatus) {
  // A missing file or a folder gives exit code 1; no arguments, or --filter with no value, gives
  // 2.
  EXPECT_EQ(gamedump({dir.filePath("MISSING.GAM")}).exitCode, 1);
  EXPECT_EQ(gamedump({dir.path()}).exitCode, 1);
  EXPECT_EQ(gamedump({}).exitCode, 2);
  EXPECT_EQ(gamedump({path, "--filter"}).exitCode, 2);
}

}  // namespace

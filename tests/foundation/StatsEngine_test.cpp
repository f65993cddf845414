#include "foundation/StatsEngine.h"

#include "EventTally.h"
#include "FixtureGame.h"
#include "SyntheticGame.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameFormat.h"
#include "foundation/GameLoader.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

EventList ListOf(const std::vector<std::pair<int, QString>>& events) {
  EventList list;
  int n = 0;
  for (const auto& [period, record] : events) {
    EventItem item;
    item.number = ++n;
    item.listRecord = gamefile::ListRecord(period, record);
    list.add(item);
  }
  return list;
}

class StatsEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<GameRecord>();
    fixture::FillRosters(*game);
  }
  void replay(const EventList& list, const QString& filter = QStringLiteral("NO")) {
    ComputeGameStats(*game, list, filter, sink, 0);
  }
  const PlayerStatRecord& player(int t, int k) const { return game->PlayerStats[t][k]; }
  const LineStatRecord& line(int t, int s) const { return game->LineStats[t][s]; }

  std::unique_ptr<GameRecord> game;
  CollectingSink sink;
};

TEST_F(StatsEngineTest, FixtureGameFiguresWorkedOutByHand) {
  replay(fixture::List());
  ASSERT_TRUE(sink.messages.empty());
  const GameRecord& g = *game;

  // Scores and team fouls per period; index 0 is the game total.
  EXPECT_EQ(g.Score[0][1], 3);
  EXPECT_EQ(g.Score[0][2], 2);
  EXPECT_EQ(g.Score[0][0], 5);
  EXPECT_EQ(g.Score[1][1], 3);
  EXPECT_EQ(g.Score[1][2], 2);
  EXPECT_EQ(g.Score[1][0], 5);
  EXPECT_EQ(g.TeamFouls[0][1], 1);
  EXPECT_EQ(g.TeamFouls[0][2], 0);
  EXPECT_EQ(g.TeamFouls[1][1], 0);
  EXPECT_EQ(g.TeamFouls[1][2], 1);

  // Lead: 0-0, 2-0, 2-3, 3-3, 3-5, 5-5. Seconds: tied 30+60+360+60+30, team 0 ahead 30,
  // team 1 ahead 20+20+20+60+60+30; the game time played, 600 + 180, in all.
  EXPECT_EQ(g.LeadCount, (std::array<qint32, 3>{1, 2, 3}));
  EXPECT_EQ(g.LeadSeconds, (std::array<qint32, 3>{30, 210, 540}));
  EXPECT_EQ(g.LeadState, 2);
  EXPECT_EQ(g.LeadStateStart, 420);
  EXPECT_EQ(g.CurrentPeriod, 2);
  EXPECT_EQ(g.ClockSeconds, 420);

  // Players: counters, seconds on court, and who is on court after the last stop.
  EXPECT_EQ(player(0, 1).FgMade, 1);
  EXPECT_EQ(player(0, 1).FgAtt, 1);
  EXPECT_EQ(player(0, 1).SecondsPlayed, 120 + 480 + 180);
  EXPECT_EQ(player(0, 1).EntryClock, 420);
  EXPECT_EQ(player(0, 2).Ast, 0);  // the deleted assist
  EXPECT_EQ(player(0, 2).Pf, 1);
  EXPECT_EQ(player(0, 2).FgMade, 1);
  EXPECT_EQ(player(0, 2).SecondsPlayed, 120 + 180);
  EXPECT_EQ(player(0, 3).FgAtt, 1);
  EXPECT_EQ(player(0, 3).FgMade, 0);
  EXPECT_EQ(player(0, 3).FtMade, 1);
  EXPECT_EQ(player(0, 3).FtAtt, 1);
  EXPECT_EQ(player(0, 3).SecondsPlayed, 480);
  EXPECT_EQ(player(0, 3).EntryClock, -1);
  EXPECT_EQ(player(1, 1).F3Made, 1);
  EXPECT_EQ(player(1, 1).Tf, 1);
  EXPECT_EQ(player(1, 1).SecondsPlayed, 600 + 180);
  EXPECT_EQ(player(1, 2).U1, 1);
  EXPECT_EQ(player(1, 2).LrMade, 1);
  EXPECT_EQ(player(1, 2).LrAtt, 1);
  EXPECT_EQ(player(1, 2).SecondsPlayed, 480 + 180);
  EXPECT_EQ(player(0, 4).Number, -1);
  EXPECT_EQ(player(0, 4).EntryClock, -1);

  // Lines: slots in order of first appearance, counted and timed like players.
  EXPECT_EQ(line(0, 1).Name, "05-12");
  EXPECT_EQ(line(0, 1).Number, 1);
  EXPECT_EQ(line(0, 1).FgMade, 2);
  EXPECT_EQ(line(0, 1).FgAtt, 3);
  EXPECT_EQ(line(0, 1).Pf, 1);
  EXPECT_EQ(line(0, 1).SecondsPlayed, 120 + 180);
  EXPECT_EQ(line(0, 1).EntryClock, 420);
  EXPECT_EQ(line(0, 2).Name, "05-23");
  EXPECT_EQ(line(0, 2).FtMade, 1);
  EXPECT_EQ(line(0, 2).SecondsPlayed, 480);
  EXPECT_EQ(line(0, 3).Name, "");
  EXPECT_EQ(line(0, 3).Number, 0);
  EXPECT_EQ(line(1, 1).Name, "07");
  EXPECT_EQ(line(1, 1).F3Made, 1);
  EXPECT_EQ(line(1, 1).SecondsPlayed, 120);
  EXPECT_EQ(line(1, 2).Name, "07-09");
  EXPECT_EQ(line(1, 2).U1, 1);
  EXPECT_EQ(line(1, 2).LrMade, 1);
  EXPECT_EQ(line(1, 2).Tf, 1);
  EXPECT_EQ(line(1, 2).SecondsPlayed, 480 + 180);
  EXPECT_EQ(g.CurrentLineSlot, (std::array<qint16, 2>{1, 2}));
  EXPECT_EQ(g.LineUp[0], "IN-05-12-");
  EXPECT_EQ(g.LineUp[1], "IN-07-09-");

  // Team shot lists: jersey as written, made, line slot, x and y as written.
  EXPECT_EQ(g.TeamShots2[0], "05-1-1-45-120,23-0-1-60-100,12-1-1-30-40,");
  EXPECT_EQ(g.TeamShots3[0], "");
  EXPECT_EQ(g.TeamShots2[1], "");
  EXPECT_EQ(g.TeamShots3[1], "7-1-1-10.5-30,");
}

TEST_F(StatsEngineTest, ShotListsUnderEachFilter) {
  struct Case {
    const char* filter;
    const char* shots2team0;
    const char* shots3team1;
  };
  const Case cases[] = {
      {"NO", "05-1-1-45-120,23-0-1-60-100,12-1-1-30-40,", "7-1-1-10.5-30,"},
      {"OJ5", "1-45-120,", ""},  // written "05", matched as a number
      {"OJ23", "0-60-100,", ""},
      {"OJ7", "", "1-10.5-30,"},
      {"OL05-12", "1-45-120,0-60-100,1-30-40,", ""},
      {"OL07", "", "1-10.5-30,"},
      {"OL05-23", "", ""},  // no field goal while that line played
      {"OL05", "", ""},     // exact line keys only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    replay(fixture::List(), QString::fromLatin1(c.filter));
    EXPECT_EQ(game->TeamShots2[0], c.shots2team0);
    EXPECT_EQ(game->TeamShots3[1], c.shots3team1);
    EXPECT_EQ(game->TeamShots3[0], "");
    EXPECT_EQ(game->TeamShots2[1], "");
    EXPECT_EQ(game->Score[0][0], 5);  // the filter chooses shot lists only
  }
}

TEST_F(StatsEngineTest, ReplayStartsAfreshOnEveryCall) {
  replay(fixture::List());
  replay(fixture::List());
  EXPECT_EQ(game->Score[0][0], 5);
  EXPECT_EQ(player(0, 1).SecondsPlayed, 780);
  EXPECT_EQ(line(0, 1).FgAtt, 3);
  EXPECT_EQ(game->TeamShots3[1], "7-1-1-10.5-30,");

  // Restoring the deleted assist and replaying counts it.
  EventList list = fixture::List();
  list.at(4).listRecord = "1,08:50,SA,0-12";
  replay(list);
  EXPECT_EQ(player(0, 2).Ast, 1);
  EXPECT_EQ(line(0, 1).Ast, 1);
}

TEST_F(StatsEngineTest, EmptyListResetsEverything) {
  replay(fixture::List());
  game->LineUp = {"IN-05-", "IN-07-"};
  replay(EventList());
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(game->Score[0][0], 0);
  EXPECT_EQ(player(0, 1).FgMade, 0);
  EXPECT_EQ(player(0, 1).SecondsPlayed, 0);
  EXPECT_EQ(player(0, 1).EntryClock, -1);
  EXPECT_EQ(player(0, 1).Number, 5);  // roster kept
  EXPECT_EQ(line(0, 1).Name, "");
  EXPECT_EQ(game->TeamShots2[0], "");
  EXPECT_EQ(game->CurrentPeriod, 1);
  EXPECT_EQ(game->ClockSeconds, 0);
  EXPECT_EQ(game->LeadState, 2);
  EXPECT_EQ(game->LeadCount, (std::array<qint32, 3>{0, 0, 1}));
  EXPECT_EQ(game->LeadSeconds, (std::array<qint32, 3>{0, 0, 0}));
  EXPECT_EQ(game->CurrentLineSlot, (std::array<qint16, 2>{0, 0}));
  EXPECT_EQ(game->LineUp[0], "IN-05-");  // not reset
}

TEST_F(StatsEngineTest, DeletedRecordChangesNothingNotEvenTheClock) {
  replay(ListOf({{1, "09:00,SA,0-5"}, {3, "E02:00,GF3,0-5,1,1"}, {3, "E0000"}}));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(game->CurrentPeriod, 1);
  EXPECT_EQ(game->ClockSeconds, 540);
  EXPECT_EQ(game->Score[0][0], 0);
  EXPECT_EQ(player(0, 1).Ast, 1);
}

TEST_F(StatsEngineTest, MissedAndUnknownCodes) {
  replay(ListOf({{1, "09:00,GFGA,0-5,1,2"},
                 {1, "09:00,GFGX,0-5,3,4"},  // any longer form is a miss
                 {1, "09:00,GF3A,0-5,5,6"},
                 {1, "09:00,GXX,0-5"},       // shot code in no row: nothing
                 {1, "09:00,SZZ,0-5"},       // statistic code in no row: nothing
                 {1, "09:00,GF,0-5"},
                 {1, "09:00,XYZ,0-5"}}));
  EXPECT_TRUE(sink.messages.empty());
  const PlayerStatRecord& p = player(0, 1);
  EXPECT_EQ(p.FgAtt, 2);
  EXPECT_EQ(p.FgMade, 0);
  EXPECT_EQ(p.F3Att, 1);
  EXPECT_EQ(p.F3Made, 0);
  EXPECT_EQ(game->Score[0][0], 0);
  EXPECT_EQ(game->TeamShots2[0], "5-0-0-1-2,5-0-0-3-4,");
  EXPECT_EQ(game->TeamShots3[0], "5-0-0-5-6,");
  EXPECT_EQ(game->LeadCount, (std::array<qint32, 3>{0, 0, 1}));
}

TEST_F(StatsEngineTest, PositionsAreCopiedAsWrittenWhateverTheirLength) {
  const QString x = QString(120, u'7'), y = QStringLiteral("33.25");
  replay(ListOf({{1, "09:00,GFG,0-5," + x + "," + y}, {1, "09:00,GF3,1-7,1.5,2"}}));
  EXPECT_EQ(game->TeamShots2[0], "5-1-0-" + x + "-" + y + ",");
  EXPECT_EQ(game->TeamShots3[1], "7-1-0-1.5-2,");
  replay(ListOf({{1, "09:00,GFG,0-5," + x + "," + y}}), QStringLiteral("OJ5"));
  EXPECT_EQ(game->TeamShots2[0], "1-" + x + "-" + y + ",");
}

TEST_F(StatsEngineTest, EveryStatisticAndShotCodeCountsItsOwnCounter) {
  using C = qint32 PlayerStatRecord::*;
  struct Case {
    const char* code;
    C made;  // null for statistics
    C att;
    int points;
  };
  const Case cases[] = {
      {"SBS", nullptr, &PlayerStatRecord::Bs, 0},     {"STO", nullptr, &PlayerStatRecord::To, 0},
      {"SST", nullptr, &PlayerStatRecord::St, 0},     {"SOR", nullptr, &PlayerStatRecord::Or, 0},
      {"SDR", nullptr, &PlayerStatRecord::Dr, 0},     {"SA", nullptr, &PlayerStatRecord::Ast, 0},
      {"SPF", nullptr, &PlayerStatRecord::Pf, 0},     {"STF", nullptr, &PlayerStatRecord::Tf, 0},
      {"SU1", nullptr, &PlayerStatRecord::U1, 0},     {"SU2", nullptr, &PlayerStatRecord::U2, 0},
      {"GFG", &PlayerStatRecord::FgMade, &PlayerStatRecord::FgAtt, 2},
      {"GF3", &PlayerStatRecord::F3Made, &PlayerStatRecord::F3Att, 3},
      {"GLD", &PlayerStatRecord::LrMade, &PlayerStatRecord::LrAtt, 2},
      {"GLG", &PlayerStatRecord::LlMade, &PlayerStatRecord::LlAtt, 2},
      {"GFT", &PlayerStatRecord::FtMade, &PlayerStatRecord::FtAtt, 1},
      {"GPB", &PlayerStatRecord::PbMade, &PlayerStatRecord::PbAtt, 2},
      {"GDK", &PlayerStatRecord::DkMade, &PlayerStatRecord::DkAtt, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const QString code = QString::fromLatin1(c.code);
    replay(ListOf({{1, "10:00,ARRET,IN-05-,IN-"}, {1, "09:00," + code + ",0-5,1,1"}}));
    ASSERT_TRUE(sink.messages.empty());
    EXPECT_EQ(player(0, 1).*c.att, 1);
    EXPECT_EQ(line(0, 1).*c.att, 1);
    if (c.made) {
      EXPECT_EQ(player(0, 1).*c.made, 1);
    }
    EXPECT_EQ(game->Score[0][0], c.points);
    const bool foul = code == "SPF" || code == "STF";
    EXPECT_EQ(game->TeamFouls[0][1], foul ? 1 : 0);
  }
}

TEST_F(StatsEngineTest, LeadChangesFromTheStart) {
  replay(ListOf({{1, "09:00,GFG,1-7,1,1"}}));
  EXPECT_EQ(game->LeadCount, (std::array<qint32, 3>{0, 1, 1}));
  EXPECT_EQ(game->LeadState, 1);
  replay(ListOf({{1, "09:00,GFG,1-7,1,1"}, {1, "08:00,GFG,0-5,1,1"}}));
  EXPECT_EQ(game->LeadCount, (std::array<qint32, 3>{0, 1, 2}));
  EXPECT_EQ(game->LeadState, 2);
  // The first record of every period adds no lead time; the lead state carries over.
  replay(ListOf({{1, "09:00,GFG,1-7,1,1"}, {1, "08:00,SA,0-5"}, {2, "10:00,DEPART"}, {2, "09:30,SA,0-5"}}));
  EXPECT_EQ(game->LeadSeconds, (std::array<qint32, 3>{0, 60 + 30, 0}));
}

TEST_F(StatsEngineTest, PeriodsBeyondEightGatherInIndexEight) {
  replay(ListOf({{8, "05:00,GFG,0-5,1,1"}, {9, "05:00,GFG,0-5,1,1"}, {10, "05:00,GF3,1-7,1,1"},
                 {10, "04:00,SPF,1-7"}, {9, "04:00,STF,0-5"}}));
  EXPECT_EQ(game->Score[0][8], 4);
  EXPECT_EQ(game->Score[1][8], 3);
  EXPECT_EQ(game->Score[0][0], 4);
  EXPECT_EQ(game->TeamFouls[1][8], 1);
  EXPECT_EQ(game->TeamFouls[0][8], 1);
  EXPECT_EQ(game->CurrentPeriod, 9);
}

TEST_F(StatsEngineTest, StintsEndAtEveryStopAndNobodyIsOnAfterZero) {
  replay(ListOf({{1, "10:00,ARRET,IN-05-12-,IN-"}, {1, "07:30,ARRET,IN-05-12-,IN-"}, {1, "00:00,ARRET,IN-05-12-,IN-"}}));
  EXPECT_EQ(player(0, 1).SecondsPlayed, 600);
  EXPECT_EQ(player(0, 2).SecondsPlayed, 600);
  EXPECT_EQ(player(0, 1).EntryClock, -1);
  EXPECT_EQ(player(0, 2).EntryClock, -1);
  EXPECT_EQ(line(0, 1).Name, "05-12");
  EXPECT_EQ(line(0, 1).SecondsPlayed, 600);
  EXPECT_EQ(game->CurrentLineSlot[1], 0);
  EXPECT_EQ(line(1, 1).Name, "");
}

TEST_F(StatsEngineTest, TeamWithoutLineCountsForThePlayerOnly) {
  replay(ListOf({{1, "10:00,ARRET,IN-,IN-07-"}, {1, "09:00,SA,0-5"}, {1, "09:00,SA,1-7"}}));
  EXPECT_EQ(player(0, 1).Ast, 1);
  EXPECT_EQ(game->CurrentLineSlot[0], 0);
  EXPECT_EQ(line(0, 0).Ast, 0);  // slot 0 is never counted
  EXPECT_EQ(line(1, 1).Ast, 1);
}

TEST_F(StatsEngineTest, StopWithoutLineupsTakesEveryoneOff) {
  replay(ListOf({{1, "10:00,ARRET,IN-05-,IN-07-"}, {1, "08:00,ARRET"}}));
  EXPECT_EQ(player(0, 1).SecondsPlayed, 120);
  EXPECT_EQ(player(0, 1).EntryClock, -1);
  EXPECT_EQ(player(1, 1).EntryClock, -1);
  EXPECT_EQ(game->LineUp[0], "");
  EXPECT_EQ(game->LineUp[1], "");
  EXPECT_EQ(game->CurrentLineSlot, (std::array<qint16, 2>{0, 0}));
  EXPECT_EQ(line(0, 1).SecondsPlayed, 120);
}

TEST_F(StatsEngineTest, HundredthLineAndLaterShareAutres) {
  // Team 0's roster holds jerseys 10 to 24 so that every line names somebody on it.
  for (int k = 1; k <= kRosterSlots; ++k) game->PlayerStats[0][k].Number = static_cast<qint16>(9 + k);
  std::vector<std::pair<int, QString>> events;
  for (int i = 0; i < 101; ++i) events.push_back({1, QStringLiteral("10:00,ARRET,IN-%1-,IN-").arg(100 + i)});
  events.push_back({1, "09:00,SA,0-10"});
  replay(ListOf(events));
  ASSERT_TRUE(sink.messages.empty());
  EXPECT_EQ(line(0, 1).Name, "100");
  EXPECT_EQ(line(0, 99).Name, "198");
  EXPECT_EQ(line(0, 99).Number, 99);
  EXPECT_EQ(line(0, 100).Name, "Autres");
  EXPECT_EQ(line(0, 100).Number, 100);
  EXPECT_EQ(game->CurrentLineSlot[0], 100);
  EXPECT_EQ(line(0, 100).Ast, 1);
}

TEST_F(StatsEngineTest, GetLineSlotKeys) {
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-"), 0, *game), 0);
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-05-"), 0, *game), 1);
  EXPECT_EQ(line(0, 1).Name, "05");
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-05-12-23-34-45-"), 0, *game), 2);
  EXPECT_EQ(line(0, 2).Name, "05-12-23-34-45");
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-05-"), 0, *game), 1);
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-05-"), 1, *game), 1);  // each team its own table
  EXPECT_EQ(GetLineSlot(QStringLiteral("IN-05-"), 2, *game), 0);
}

TEST_F(StatsEngineTest, AddPointsKeepsTotalsAsTheSumOfPeriodsOneToEight) {
  game->CurrentPeriod = 3;
  AddPoints(0, 2, *game);
  game->CurrentPeriod = 12;
  AddPoints(0, 3, *game);
  AddPoints(1, 1, *game);
  AddPoints(5, 1, *game);  // no such team: nothing
  EXPECT_EQ(game->Score[0][3], 2);
  EXPECT_EQ(game->Score[0][8], 3);
  EXPECT_EQ(game->Score[0][0], 5);
  EXPECT_EQ(game->Score[1][0], 1);
  game->Score[1][1] = 32767;
  AddPoints(1, 3, *game);  // totals are 32-bit
  EXPECT_EQ(game->Score[1][8], 4);
  EXPECT_EQ(game->Score[1][0], 32771);
  game->Score[1][1] = 2147483647;
  AddPoints(1, 3, *game);  // and stop at the end of their range
  EXPECT_EQ(game->Score[1][0], 2147483647);
}

// Every figure counted from the events is 32-bit: none stops at 32,767 and none ends the replay.
TEST_F(StatsEngineTest, FiguresCountedFromEventsGoPast32767) {
  using Events = std::vector<std::pair<int, QString>>;
  // On court: team 0's line 05-12, team 1's 07.
  auto played = [](std::initializer_list<std::pair<int, Events>> runs) {
    Events e = {{1, "10:00,ARRET,IN-05-12-,IN-07-"}};
    for (const auto& [times, records] : runs)
      for (int i = 0; i < times; ++i) e.insert(e.end(), records.begin(), records.end());
    return e;
  };
  struct Case {
    const char* name;
    Events events;
    std::function<qint64(const GameRecord&)> figure;
    qint64 expected;
  };
  const Case cases[] = {
      {"player counter", played({{33000, {{1, "09:00,SA,0-5"}}}}), [](const GameRecord& g) { return g.PlayerStats[0][1].Ast; }, 33000},
      {"line counter", played({{33000, {{1, "09:00,SA,0-5"}}}}), [](const GameRecord& g) { return g.LineStats[0][1].Ast; }, 33000},
      {"made and attempts", played({{20000, {{1, "09:00,GFT,1-7"}, {1, "09:00,GFTA,1-7"}}}}),
       [](const GameRecord& g) { return g.PlayerStats[1][1].FtAtt; }, 40000},
      {"team fouls of a period", played({{33000, {{1, "09:00,SPF,1-9"}}}}), [](const GameRecord& g) { return g.TeamFouls[1][1]; }, 33000},
      {"period score", played({{11000, {{1, "09:00,GF3,0-12,10,20"}}}}), [](const GameRecord& g) { return g.Score[0][1]; }, 33000},
      {"game score over two periods",
       played({{10000, {{1, "09:00,GF3,0-12,10,20"}}}, {10000, {{2, "09:00,GF3,0-12,10,20"}}}}),
       [](const GameRecord& g) { return g.Score[0][0]; }, 60000},
      {"lead count", played({{33000, {{1, "09:00,GFG,0-5,10,20"}, {1, "09:00,GFG,1-7,10,20"}}}}),
       [](const GameRecord& g) { return g.LeadCount[0]; }, 33000},
      {"seconds on court of a long period", {{1, "600:00,ARRET,IN-05-12-,IN-07-"}, {1, "00:00,ARRET,IN-05-12-,IN-07-"}},
       [](const GameRecord& g) { return g.PlayerStats[0][2].SecondsPlayed; }, 36000},
  };
  for (const Case& c : cases) {
    sink.messages.clear();
    replay(ListOf(c.events));
    EXPECT_TRUE(sink.messages.empty()) << c.name;
    EXPECT_EQ(c.figure(*game), c.expected) << c.name;
  }
}

// A generated game of 200,000 events, loaded and replayed: each team's score is the sum of its
// periods and of the file's own baskets, past 32,767, and the team ahead leads.
TEST(StatsEngineLongGame, ScoresAreTheFileEventsSums) {
  SyntheticGameOptions o;
  o.events = 200000;
  o.seed = 12;
  const QByteArray bytes = SyntheticGameBytes(o);
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("LONG.GAM"));
  ASSERT_TRUE(fixture::WriteFile(path, bytes));
  const EventTally tally = TallyEvents(bytes);

  Module1 m;
  m.Main();
  CollectingSink sink;
  GameRecord& g = m.ViewGame;
  g.FileName = path;
  EventList events;
  LoadGameFile(m, g, events, false, sink);
  LoadRostersInFileOrder(m, g);
  ComputeGameStats(g, events, QStringLiteral("NO"), sink, 0);
  EXPECT_TRUE(sink.messages.empty());
  for (int t = 0; t < kTeams; ++t) {
    for (int p = 0; p <= 8; ++p) {
      EXPECT_EQ(g.Score[t][p], tally.points[t][p]) << t << "," << p;
      if (p > 0) {
        EXPECT_EQ(g.TeamFouls[t][p], tally.fouls[t][p]) << t << "," << p;
      }
    }
    EXPECT_GT(g.Score[t][0], 32767);
  }
  const qint64 visitor = tally.points[0][0], home = tally.points[1][0];
  EXPECT_EQ(g.LeadState, visitor == home ? 2 : (visitor > home ? 0 : 1));
}

// A record that cannot be counted is left out and the replay goes on: it changes no figure, its
// period and clock count as any record's when they can be read, and the user is told the first
// such record, then how many there were, in one message. The replay used to end at the first one.
TEST_F(StatsEngineTest, RecordThatCannotBeCountedIsLeftOutAndTheReplayGoesOn) {
  struct Case {
    const char* record;  // replayed twice between a basket in period 1 and one in period 2
    bool timed;          // its period and clock can be read
  };
  const Case cases[] = {
      {"2,08:30,SA,2-5", true},                  // team digit other than 0 or 1
      {"2,08:30,SA,9-5", true},
      {"2,08:30,SA,0-99", true},                 // jersey not on the roster
      {"2,08:30,GFG,0-1000,1,1", true},          // jersey beyond 999
      {"2,08:30,SA,0--2", true},                 // jersey below -1
      {"2,08:30,SZZ,0-99", true},                // the jersey is looked up for any code
      {"garbage", false},                        // no ","
      {"", false},
      {"256,08:30,SA,0-5", false},               // period beyond a byte
      {"-1,08:30,SA,0-5", false},
      {"2,0830,SA,0-5", false},                  // clock without ":"
      {"2,08:30,SA,0-5,1,2,3,4,5,6,7", true},    // more than 10 fields
      {"2,08:30,SA,0-5,1,2,3,4,5,6,7,", true},   // the same, the last one closed by ","
      {"2,08:30,SA,0-5,1,2,3,4,5,6,7,8,9,10,11,12", true},  // the 11th "," well inside the record
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    sink.messages.clear();
    EventList list = ListOf({{1, "10:00,ARRET,IN-05-,IN-"}, {1, "09:00,GFG,0-5,1,1"}});
    for (int copy = 0; copy < 2; ++copy) {
      EventItem bad;
      bad.number = list.count() + 1;
      bad.listRecord = QString::fromLatin1(c.record);
      list.add(bad);
    }
    EventItem after;
    after.number = list.count() + 1;
    after.listRecord = "2,08:00,GFG,0-5,1,1";
    list.add(after);
    EXPECT_EQ(ComputeGameStats(*game, list, QStringLiteral("NO"), sink, 0), 2);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, "ERREUR");
    EXPECT_EQ(sink.messages[0].text, "Erreur dans le fichier (EVENT= " + QString::fromLatin1(c.record) + " )\n\n" +
                                         LeftOutRecordsText(2, 0));
    // Both baskets count, and nothing of the records left out.
    EXPECT_EQ(game->Score[0][0], 4);
    EXPECT_EQ(game->Score[0][2], 2);
    EXPECT_EQ(player(0, 1).FgMade, 2);
    EXPECT_EQ(player(0, 1).Ast, 0);
    EXPECT_EQ(game->TeamShots2[0], "5-1-1-1-1,5-1-1-1-1,");
    EXPECT_EQ(game->CurrentPeriod, 2);
    EXPECT_EQ(game->ClockSeconds, 480);
    // A record read at 08:30 opens period 2 there: the 30 seconds to 08:00 are team 0's lead.
    EXPECT_EQ(game->LeadSeconds[0], c.timed ? 30 : 0);
  }
  // The count in the language chosen.
  sink.messages.clear();
  ComputeGameStats(*game, ListOf({{1, "09:00,SA,2-5"}}), QStringLiteral("NO"), sink, 4000);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.endsWith(QStringLiteral("\n\n") + LeftOutRecordsText(1, 4000)));
  EXPECT_NE(LeftOutRecordsText(1, 4000), LeftOutRecordsText(1, 0));
  EXPECT_TRUE(LeftOutRecordsText(12, 0).contains(QStringLiteral(": 12.")));
}

// A clock stop that would take a playing time past 32 bits is left out whole: no stint of
// either team is closed and nobody leaves the court, as when it was never written.
TEST_F(StatsEngineTest, ClockStopPastThirtyTwoBitsChangesNoPlayingTime) {
  // 33333333:20 is 2,000,000,000 seconds, 30000000:00 1,800,000,000 and 16666666:40
  // 1,000,000,000: player 5 plays 2e9 seconds in period 1, and 2e8 more in period 2 would pass
  // 2,147,483,647; the time in the lead, split by the basket, stays within it.
  const EventList list = ListOf({{1, "33333333:20,ARRET,IN-05-,IN-07-"},
                                 {1, "16666666:40,GFG,0-5,1,1"},
                                 {1, "00:00,ARRET,IN-05-,IN-07-"},
                                 {2, "33333333:20,ARRET,IN-05-,IN-07-"},
                                 {2, "30000000:00,ARRET,IN-12-,IN-09-"},
                                 {2, "30000000:00,GFG,1-7,1,1"}});
  EXPECT_EQ(ComputeGameStats(*game, list, QStringLiteral("NO"), sink, 0), 1);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.startsWith("Erreur dans le fichier (EVENT= 2,30000000:00,ARRET,IN-12-,IN-09- )"));
  EXPECT_EQ(player(0, 1).SecondsPlayed, 2000000000);
  EXPECT_EQ(player(0, 1).EntryClock, 2000000000);  // still on court
  EXPECT_EQ(player(0, 2).EntryClock, -1);          // 12 never came in
  EXPECT_EQ(player(1, 1).SecondsPlayed, 2000000000);
  EXPECT_EQ(player(1, 1).EntryClock, 2000000000);
  EXPECT_EQ(game->LineUp[0], "IN-05-");
  EXPECT_EQ(line(0, 1).Name, "05");
  EXPECT_EQ(line(0, 2).Name, "");
  EXPECT_EQ(line(1, 1).FgMade, 1);  // the basket after it counts for the line still on court
  EXPECT_EQ(game->Score[1][0], 2);
  EXPECT_EQ(game->LeadSeconds[0], 1200000000);
}

TEST_F(StatsEngineTest, JerseyLookupTakesTheLastSlotOfADuplicateJersey) {
  game->PlayerStats[0][4].Number = 5;  // jersey 5 twice: slots 1 and 4
  replay(ListOf({{1, "09:00,SA,0-5"}, {1, "09:00,SA,0-5.4"}}));  // 5.4 is taken as 5
  EXPECT_EQ(player(0, 1).Ast, 0);
  EXPECT_EQ(player(0, 4).Ast, 2);
}

}  // namespace

/*
 * Checks the text formats of a game file: event records parsed into their parts and built back,
 * line-ups held as IN- followed by two-digit jerseys, and list records that put the period in
 * front. It also checks the blank and starting state of Module1, keypad key bindings and a
 * player's points.
 */
#include "foundation/GameFormat.h"
#include "foundation/GameRecord.h"
#include "foundation/Module1.h"

#include <gtest/gtest.h>

using namespace gamefile;

namespace {

TEST(GameFormat, ParsesEachKindOfRecord) {
  // A trailing A on the code marks a miss, and baseCode gives the code without it.
  auto shot = ParseEventRecord("09:41,GFGA,1-23,45.5,120");
  ASSERT_TRUE(shot);
  EXPECT_TRUE(shot->isShot());
  EXPECT_TRUE(shot->isMiss());
  EXPECT_EQ(shot->baseCode(), "GFG");
  EXPECT_EQ(shot->team, 1);
  EXPECT_EQ(shot->jersey, "23");
  EXPECT_TRUE(shot->hasPosition);
  EXPECT_DOUBLE_EQ(shot->x, 45.5);
  EXPECT_DOUBLE_EQ(shot->y, 120);

  // A leading E marks a deleted record and is not part of the clock.
  auto stat = ParseEventRecord("E09:41,SA,0-5");
  ASSERT_TRUE(stat);
  EXPECT_TRUE(stat->deleted);
  EXPECT_TRUE(stat->isStat());
  EXPECT_EQ(stat->clock, "09:41");
  EXPECT_FALSE(stat->hasPosition);

  auto stop = ParseEventRecord("12:00,ARRET,IN-04-05-,IN-");
  ASSERT_TRUE(stop);
  EXPECT_TRUE(stop->isClockStop());
  EXPECT_EQ(stop->lineup0, "IN-04-05-");
  EXPECT_EQ(stop->lineup1, "IN-");

  // The record still parses; only text with no comma fields, like the two below, gives none.
  auto bad = ParseEventRecord("09:41,SA,7-5");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->team, -1) << "a team digit other than 0 or 1 is no team";
  EXPECT_FALSE(ParseEventRecord("garbage"));
  EXPECT_FALSE(ParseEventRecord(""));
}

TEST(GameFormat, BuildsRecords) {
  EXPECT_EQ(StatRecord("09:41", "SA", 0, "5"), "09:41,SA,0-5");
  EXPECT_EQ(ShotRecord("09:41", "GFG", 1, "23", 45.5, 120), "09:41,GFG,1-23,45.5,120");
  EXPECT_EQ(ClockStartRecord("10:00"), "10:00,DEPART");
  EXPECT_EQ(ClockStopRecord("12:00", "IN-04-05-", "IN-"), "12:00,ARRET,IN-04-05-,IN-");
  EXPECT_EQ(PeriodSection(3), "PERIODE3");
}

TEST(GameFormat, LineupsAndLineKeys) {
  // Jerseys are sorted and padded to two digits, each followed by a dash.
  EXPECT_EQ(LineupString({23, 5, 12}), "IN-05-12-23-");
  EXPECT_EQ(LineKey("IN-05-12-23-"), "05-12-23");
  EXPECT_EQ(LineKey("IN-05-"), "05");
  EXPECT_EQ(LineKey("IN-"), "");
  EXPECT_EQ(NormalizeLineup("IN-5-12-"), "IN-05-12-");
  // LineupWith keeps the order and never adds a jersey twice, and removing the last jersey leaves
  // the bare IN-.
  EXPECT_EQ(LineupWith("IN-12-", 5), "IN-05-12-");
  EXPECT_EQ(LineupWith("IN-05-", 5), "IN-05-");
  EXPECT_EQ(LineupWithout("IN-05-12-", 5), "IN-12-");
  EXPECT_EQ(LineupWithout("IN-05-", 5), "IN-");
  EXPECT_TRUE(LineupHas("IN-05-12-", 12));
  EXPECT_FALSE(LineupHas("IN-05-12-", 2));
  EXPECT_EQ(LineupSize("IN-"), 0);
  EXPECT_EQ(LineupSize("IN-05-12-"), 2);
}

TEST(GameFormat, ListRecords) {
  // The deletion mark moves from the record to the front of the period number, and FileRecord puts
  // it back.
  EXPECT_EQ(ListRecord(2, "E09:41,SA,0-5"), "E2,09:41,SA,0-5");
  EXPECT_EQ(ListRecord(1, "09:41,SA,0-5"), "1,09:41,SA,0-5");
  EXPECT_EQ(ListKey(12), "E12");
  const ListEntry e = ParseListRecord("E2,09:41,SA,0-5");
  EXPECT_TRUE(e.deleted);
  EXPECT_EQ(e.period, 2);
  EXPECT_EQ(e.record, "09:41,SA,0-5");
  EXPECT_EQ(FileRecord(e), "E09:41,SA,0-5");
}

TEST(GameRecordState, BlankResetAndStartUp) {
  Module1 m;
  m.LiveGame.PlayerStats[1][3].Number = 7;
  m.LiveGame.TeamName[0] = "X";
  m.LiveGame = m.BlankGame;
  EXPECT_EQ(m.LiveGame.PlayerStats[1][3].Number, 0);
  EXPECT_TRUE(m.LiveGame.TeamName[0].isEmpty());

  // No key has a code before Main, and Main sets the commands without giving any codes.
  for (const auto& k : m.KeypadKeys) EXPECT_EQ(k.Code, 0);
  m.Main();
  EXPECT_TRUE(m.LiveGame.CourtLeft);
  EXPECT_EQ(m.StatFilter, "NO");
  EXPECT_EQ(m.LanguageOffset, 0);
  EXPECT_EQ(m.KeypadKeys[kpCLOCK].Command, "CLOCK");
  EXPECT_EQ(m.KeypadKeys[kpOK1].Command, "OK1");
  for (const auto& k : m.KeypadKeys) EXPECT_EQ(k.Code, 0);
}

TEST(GameRecordState, KeyBindings) {
  struct Case {
    QString binding;
    qint16 code;
  } cases[] = {{"13-ENTER", 13}, {"105-9-PAGEUP", 105}, {"106", 42}, {"", 42}};
  for (const Case& c : cases) {
    KeypadKeyRecord k{42, "X"};
    ApplyKeyBinding(k, c.binding);
    EXPECT_EQ(k.Code, c.code) << c.binding.toStdString();
  }
}

TEST(GameRecordState, Points) {
  PlayerStatRecord r;
  r.FgMade = 2;
  r.F3Made = 1;
  r.FtMade = 3;
  r.DkMade = 1;
  EXPECT_EQ(Points(r), 2 * 3 + 3 + 3);
}

}  // namespace

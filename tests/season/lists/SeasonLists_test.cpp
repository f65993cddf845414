/*
 * Tests for SeasonListsCore, driven through a FakeHost whose games, flags and menu map each test
 * fills before calling Command1_Click. That call builds a player list and a line list, each with
 * three views: totals (0), per game (1) and per minute (2). The tests then read cells, marks, sort
 * headers and combo entries back by row key, and check what the core told the host: wait message
 * and steps, menu enables, filters. Header and row clicks go through core.Lists() and must follow
 * a generation, since they act on the rows it built.
 */
#include "FakeHost.h"

#include "season/lists/SeasonListsCore.h"

#include "foundation/ListSort.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstdio>

using namespace season;
using namespace season::test;

namespace {

struct ListsFixture : ::testing::Test {
  FakeHost host;
  GameRecord statsGame;
  // Members are initialized in declaration order, so host and statsGame must stay declared above
  // core, which is built from references to both.
  SeasonListsCore core{host, statsGame};

  // Each test starts from a core that has already run Load, so Command1_Click is the first
  // generation the test sees.
  void SetUp() override { core.Load(); }
  // v picks the view: 0 totals, 1 per game, 2 per minute, as the cells checked below show.
  const SeasonListView& Players(int v) const { return core.Lists().View(kPlayerList, v); }
  const SeasonListView& Lines(int v) const { return core.Lists().View(kLineList, v); }
  QString PlayerCell(int v, const QString& key, int c) const {
    const int r = Players(v).Find(key);
    return r < 0 ? QStringLiteral("<none>") : Players(v).Row(r).cells[static_cast<size_t>(c)];
  }
  QString LineCell(int v, const QString& key, int c) const {
    const int r = Lines(v).Find(key);
    return r < 0 ? QStringLiteral("<none>") : Lines(v).Row(r).cells[static_cast<size_t>(c)];
  }
  // Finds the row by key and returns the mark of column c, with no fallback for a missing key.
  Mark PlayerMark(int v, const QString& key, int c) const { return Players(v).Row(Players(v).Find(key)).MarkAt(c); }
};

}  // namespace

// The menu entry is preset true so the test can see the empty generation turn it off; waitMaximum
// stays -1 because no wait window is opened.
TEST_F(ListsFixture, NoTickedGameDisablesTheNineEntriesAndShowsNoWait) {
  host.menu[QStringLiteral("stSTATJOUEURS")] = true;
  core.Command1_Click();
  EXPECT_EQ(host.waitMaximum, -1);
  EXPECT_EQ(host.loads, 0);
  // The single preset entry grows to nine, showing the click writes every list entry, each of them
  // disabled.
  ASSERT_EQ(host.menu.size(), 9u);
  for (const auto& [key, on] : host.menu) EXPECT_FALSE(on) << key.toStdString();
}

// The games tab's sign that the lists are built stands from a generation until the selection
// changes, and not after a generation without games.
TEST_F(ListsFixture, ReadyNoticeFollowsTheLists) {
  // Before any generation there is no notice at all.
  EXPECT_EQ(core.ReadyNotice(), QString());
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true);
  AddPlayer(a.record, 0, 1, 7, QStringLiteral("Ann"));
  host.games = {a, MakeGame(QStringLiteral("2024-01-06"), false)};
  core.Command1_Click();
  // The count includes the game whose flag is false; the flag changes which side is read, not
  // whether the game counts.
  EXPECT_EQ(core.ReadyNotice(), QStringLiteral("Lists ready: 2 games"));
  core.ClearSeasonLists();  // another selection
  EXPECT_EQ(core.ReadyNotice(), QString());
  core.Command1_Click();
  EXPECT_FALSE(core.ReadyNotice().isEmpty());
  // Generating again with no games clears the notice instead of leaving the previous one standing.
  host.games.clear();
  core.Command1_Click();
  EXPECT_EQ(core.ReadyNotice(), QString());
}

TEST_F(ListsFixture, FirstGameSumsAndPercentages) {
  FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
  PlayerStatRecord& p = AddPlayer(g.record, 0, 1, 7, QStringLiteral("Ann Lee"));
  p.FgMade = 1, p.FgAtt = 3, p.FtMade = 1, p.FtAtt = 2, p.F3Att = 1, p.SecondsPlayed = 600;
  // A player whose record is all zeros still gets a row; below, his percentages read 0.0% rather
  // than dividing by zero attempts.
  AddPlayer(g.record, 0, 2, 12, QStringLiteral("Bench"), QStringLiteral("0"));  // never entered
  // Side 1 of a game whose flag is true is the opponent, so jersey 99 never becomes a row.
  AddPlayer(g.record, 1, 1, 99, QStringLiteral("Other side"));
  host.games = {g};
  core.Command1_Click();

  // One game gives a wait maximum of 1 and exactly one step.
  EXPECT_EQ(host.waitMessage, QStringLiteral("Generating Statistics for the 1 Games Selected..."));
  EXPECT_EQ(host.waitMaximum, 1);
  EXPECT_EQ(host.waitSteps, 1);
  ASSERT_EQ(Players(0).Count(), 2);
  EXPECT_EQ(Players(0).Find(QStringLiteral("J99")), -1);
  const QStringList expected = {"2", "6", "33.3%", "3", "1", "3", "33.3%", "2", "0", "1", "0.0%", "0",
                                "1", "2", "50.0%", "1", "1", "3", "33.3%", "2", "0", "0", "0.0%", "0"};
  // The expected list starts at column 7, so entry c - 7 belongs to column c.
  for (int c = 7; c <= 30; ++c) EXPECT_EQ(PlayerCell(0, "J7", c), expected.at(c - 7)) << c;
  // 600 seconds are written as minutes and seconds, 10:00.
  EXPECT_EQ(PlayerCell(0, "J7", scTime), "10:00");
  EXPECT_EQ(PlayerCell(0, "J12", scGames), "1");
  EXPECT_EQ(PlayerCell(0, "J12", scPoints), "0");
  EXPECT_EQ(PlayerCell(0, "J12", 9), "0.0%");
  EXPECT_EQ(PlayerCell(0, "J12", scPos), "Center");
  // Combo entries join jersey and name, in the same numeric order as the rows.
  EXPECT_EQ(core.Lists().ComboEntries(0), QStringList({"7 Ann Lee", "12 Bench"}));
  EXPECT_TRUE(host.menu[QStringLiteral("stMENEURSMIN")]);
  EXPECT_FALSE(host.menu[QStringLiteral("stRAPJOUEUR")]);
  EXPECT_EQ(host.filters, QStringList({"NO"}));
}

// Rows are keyed "J" plus the jersey, so the same jersey on different sides of different games
// shares one row.
TEST_F(ListsFixture, RowsByJerseyNamedFromTheFirstGameAndSortedAsNumbers) {
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true);
  AddPlayer(a.record, 0, 1, 10, QStringLiteral("First ten"));
  FakeGame b = MakeGame(QStringLiteral("2024-01-06"), false);
  AddPlayer(b.record, 1, 1, 10, QStringLiteral("Second ten"));
  AddPlayer(b.record, 1, 2, 4, QStringLiteral("Four"));
  // In a game whose flag is false the team is side 1, so this side-0 player is skipped.
  AddPlayer(b.record, 0, 1, 5, QStringLiteral("Visitor five"));  // the opponents
  host.games = {a, b};
  core.Command1_Click();
  ASSERT_EQ(Players(0).Count(), 2);
  // J4 comes before J10: jerseys compare as numbers, whereas as text "10" would sort first.
  EXPECT_EQ(Players(0).Row(0).key, "J4");
  // Game a is read first, so its name is kept and game b's name for jersey 10 is ignored.
  EXPECT_EQ(Players(0).Row(1).cells[scName], "First ten");
  EXPECT_EQ(Players(0).Row(1).cells[scGames], "2");
  EXPECT_EQ(Players(0).SortHeader(), "ZZ1");
  EXPECT_EQ(Lines(0).SortHeader(), "ZZ2");
}

TEST_F(ListsFixture, PositionHeldMostOften) {
  struct Case {
    QStringList positions;
    QString pos;
  };
  const Case cases[] = {
      {{"0", "0", "1", "2"}, "Center"},
      {{"2", "2", "1", "1"}, "Forward"},
      {{"9"}, "N/A"},
      {{"Center", "Guard", "Guard"}, "Guard"},       // words the score card writes
      {{"Arrière", "Ailier", "Ailier"}, "Forward"},  // French words
      {{"Pivot?", "12"}, "N/A"},                     // neither: N/A for each game
  };
  for (const Case& c : cases) {
    // Each case clears and regenerates, so rows from the previous case must not leak into this
    // one.
    host.games.clear();
    for (const QString& pos : c.positions) {
      FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
      AddPlayer(g.record, 0, 1, 3, QStringLiteral("P"), pos);
      host.games.push_back(g);
    }
    core.Command1_Click();
    EXPECT_EQ(PlayerCell(0, "J3", scPos), c.pos) << c.positions.join(',').toStdString();
    // The history cell has one character per game, so its length equals the number of positions
    // given.
    EXPECT_EQ(PlayerCell(0, "J3", scPosHist).size(), c.positions.size());
  }
}

TEST_F(ListsFixture, PerGameAndPerMinuteViews) {
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true);
  PlayerStatRecord& p = AddPlayer(a.record, 0, 1, 5, QStringLiteral("P"));
  p.SecondsPlayed = 240, p.Ast = 1, p.FtMade = 1, p.FtAtt = 3, p.Or = 1;
  AddPlayer(a.record, 0, 2, 6, QStringLiteral("No time"));
  FakeGame b = MakeGame(QStringLiteral("2024-01-06"), true);
  PlayerStatRecord& q = AddPlayer(b.record, 0, 1, 5, QStringLiteral("P"));
  q.SecondsPlayed = 241, q.To = 1;
  AddPlayer(b.record, 0, 2, 6, QStringLiteral("No time"));
  host.games = {a, b};
  core.Command1_Click();

  // Totals: 481 s; 1 assist, 1 of 3 free throws, 1 offensive rebound, 1 turnover.
  EXPECT_EQ(PlayerCell(0, "J5", scTime), "08:01");
  EXPECT_EQ(PlayerCell(0, "J5", scRating), "0.0");  // 1 + 1 + 1 - ((3 - 1) + 1)
  // A single timed player ranks 1 whatever his rating.
  EXPECT_EQ(PlayerCell(0, "J5", scRank), "1");
  // Per game: 240.5 s rounds to the even 240; 0.5 assists per game.
  EXPECT_EQ(PlayerCell(1, "J5", scTime), "04:00");
  EXPECT_EQ(PlayerCell(1, "J5", scAst), "0.5");
  // Column 21 is a percentage, so the per-game view copies it from the totals.
  EXPECT_EQ(PlayerCell(1, "J5", 21), "33.3%");  // percentages are not divided
  EXPECT_EQ(PlayerCell(1, "J5", scRating), "0.0");
  // Per minute: 8.0167 minutes; 1 / 8.0167 = 0.1247 gives 0.12.
  EXPECT_EQ(PlayerCell(2, "J5", scTime), "--");
  EXPECT_EQ(PlayerCell(2, "J5", scAst), "0.12");
  // The games count is never averaged, even in the per-minute view.
  EXPECT_EQ(PlayerCell(2, "J5", scGames), "2");
  // A player without playing time: every average 0.00 per minute.
  EXPECT_EQ(PlayerCell(2, "J6", scAst), "0.00");
  EXPECT_EQ(PlayerCell(2, "J6", scTime), "--");
  EXPECT_EQ(PlayerCell(2, "J6", scRating), "0.0");
  // With timed games the per-minute views stay shown and no notice about missing time is raised.
  EXPECT_TRUE(core.Lists().View(kPlayerList, 2).Shown());
  EXPECT_FALSE(core.Lists().NoTimeNotice());
}

TEST_F(ListsFixture, PerMinuteHalfRoundsAwayAndRatingFromWrittenCells) {
  // 8 minutes: 1 assist gives 0.125 per minute, written 0.13; the rating reads 0.13 back.
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true);
  PlayerStatRecord& p = AddPlayer(a.record, 0, 1, 5, QStringLiteral("P"));
  p.SecondsPlayed = 480, p.Ast = 1;
  host.games = {a};
  core.Command1_Click();
  EXPECT_EQ(PlayerCell(2, "J5", scAst), "0.13");
  EXPECT_EQ(PlayerCell(2, "J5", scRating), "0.1");
  // Rating of rounded cells per game: 3 games, 1 assist and 1 steal: 0.3 + 0.3 = 0.6, not 0.7.
  host.games.clear();
  for (int i = 0; i < 3; ++i) {
    FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
    PlayerStatRecord& r = AddPlayer(g.record, 0, 1, 5, QStringLiteral("P"));
    r.SecondsPlayed = 60;
    // Only the first of three games has the assist and steal, so each per-game cell is 1 / 3 =
    // 0.333, written 0.3.
    if (i == 0) r.Ast = 1, r.St = 1;
    host.games.push_back(g);
  }
  core.Command1_Click();
  EXPECT_EQ(PlayerCell(1, "J5", scAst), "0.3");
  EXPECT_EQ(PlayerCell(1, "J5", scRating), "0.6");
}

TEST_F(ListsFixture, UntimedGamesHidePerMinuteViewsButCopyTheirRows) {
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true, "70", "60", QStringLiteral("Manual"));
  PlayerStatRecord& p = AddPlayer(a.record, 0, 1, 5, QStringLiteral("P"));
  p.SecondsPlayed = 120, p.Ast = 2;
  host.games = {a};
  // The host reports the games as untimed, which switches the per-minute views off.
  host.untimed = true;
  core.Command1_Click();
  EXPECT_FALSE(core.Lists().View(kPlayerList, 2).Shown());
  EXPECT_FALSE(core.Lists().View(kLineList, 2).Shown());
  EXPECT_TRUE(core.Lists().NoTimeNotice());
  // View 2 still has its rows, but they are copies of the totals, so time stays in raw seconds.
  EXPECT_EQ(PlayerCell(2, "J5", scAst), "2");     // raw, not derived
  EXPECT_EQ(PlayerCell(2, "J5", scTime), "120");  // still seconds
  // Copied rows are neither bold nor marked, since no per-minute comparison was made.
  EXPECT_FALSE(Players(2).Row(0).bold);
  EXPECT_EQ(PlayerMark(2, "J5", scAst), Mark::None);
  // The per-game view is unaffected: 2 assists in one game read 2.0.
  EXPECT_EQ(PlayerCell(1, "J5", scAst), "2.0");
  // The per-minute menu entry follows the hidden view, while the per-game entry stays enabled.
  EXPECT_FALSE(host.menu[QStringLiteral("stMENEURSMIN")]);
  EXPECT_TRUE(host.menu[QStringLiteral("stMENEURSMOY")]);
}

TEST_F(ListsFixture, LinesKeysCountsAndGames) {
  FakeGame a = MakeGame(QStringLiteral("2024-01-05"), true);
  AddLine(a.record, 0, 1, QStringLiteral("05-12-23-34-45")).SecondsPlayed = 100;
  // The trailing space is dropped from the key but kept in the name cell, and zero seconds makes a
  // row whose games count is 0.
  AddLine(a.record, 0, 2, QStringLiteral("04-12-23-34-45 ")).SecondsPlayed = 0;
  // Slot 100 is named "Autres" and gets a row like any other line.
  AddLine(a.record, 0, 100, QStringLiteral("Autres")).SecondsPlayed = 10;
  AddLine(a.record, 1, 1, QStringLiteral("06-07-08-09-10")).SecondsPlayed = 100;  // opponents
  a.record.LineStats[0][0].SecondsPlayed = 50;  // nobody on court: never a row
  FakeGame b = MakeGame(QStringLiteral("2024-01-06"), false);
  // Game b's flag is false, so its side-1 line with the same name merges into the existing row:
  // 100 + 30 seconds gives 02:10 over 2 games.
  LineStatRecord& again = AddLine(b.record, 1, 1, QStringLiteral("05-12-23-34-45"));
  again.SecondsPlayed = 30, again.Ast = 2;
  AddLine(b.record, 1, 2, QStringLiteral("05-12-23")).SecondsPlayed = 5;
  host.games = {a, b};
  core.Command1_Click();

  ASSERT_EQ(Lines(0).Count(), 4);
  QStringList keys, texts;
  for (const SeasonRow& r : Lines(0).Rows()) keys << r.key, texts << r.cells[scNo];
  // Line rows sort by key as text, so "05-12-23" comes before "05-12-23-34-45".
  EXPECT_EQ(keys, QStringList({"L04-12-23-34-45", "L05-12-23", "L05-12-23-34-45", "LAutres"}));
  EXPECT_EQ(texts, QStringList({"2", "5", "1", "3"}));  // the running count when created
  EXPECT_EQ(LineCell(0, "L05-12-23-34-45", scGames), "2");
  EXPECT_EQ(LineCell(0, "L04-12-23-34-45", scGames), "0");
  EXPECT_EQ(LineCell(0, "L04-12-23-34-45", scName), "04-12-23-34-45 ");
  EXPECT_EQ(LineCell(0, "L05-12-23-34-45", scTime), "02:10");
  // A line without games keeps its raw totals per game: time in seconds, no rating, no rank.
  EXPECT_EQ(LineCell(1, "L04-12-23-34-45", scTime), "0");
  EXPECT_EQ(LineCell(1, "L04-12-23-34-45", scRating), "");
  EXPECT_EQ(LineCell(1, "L04-12-23-34-45", scRank), "");
  // A line without time per minute: its totals with one decimal.
  EXPECT_EQ(LineCell(2, "L04-12-23-34-45", scAst), "0.0");
  // 130 s is 2.17 minutes, and 2 / 2.17 = 0.92 is written with one decimal.
  EXPECT_EQ(LineCell(2, "L05-12-23-34-45", scAst), "0.9");  // 2 in 130 s
  EXPECT_EQ(core.Lists().ComboEntries(1),
            QStringList({"04-12-23-34-45 ", "05-12-23", "05-12-23-34-45", "Autres"}));
  // The display order puts the rank third for lines, but fourth for players, after their position.
  EXPECT_EQ(core.Lists().DisplayOrder(kLineList).at(2), scRank);
  EXPECT_EQ(core.Lists().DisplayOrder(kPlayerList).at(2), scPos);
  EXPECT_EQ(core.Lists().DisplayOrder(kPlayerList).at(3), scRank);
}

TEST_F(ListsFixture, MarksBestWorstAndGood) {
  // Points 10, 4, 4 and fouls 1, 3, 1 in three players; the time column all above 1000.
  const int points[] = {5, 2, 2};
  const int fouls[] = {1, 3, 1};
  FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
  for (int k = 0; k < 3; ++k) {
    PlayerStatRecord& p = AddPlayer(g.record, 0, k + 1, k + 1, QStringLiteral("P"));
    p.FgMade = p.FgAtt = static_cast<qint16>(points[k]);
    p.Pf = static_cast<qint16>(fouls[k]);
    // Times of 2000, 2100 and 2200 s keep every time cell above 1000.
    p.SecondsPlayed = 2000 + 100 * k;
  }
  host.games = {g};
  core.Command1_Click();
  struct Case {
    const char* key;
    int column;
    Mark mark;
  };
  const Case cases[] = {
      {"J1", scPoints, Mark::Best},  {"J2", scPoints, Mark::Worst}, {"J3", scPoints, Mark::Worst},  // tie: both
      {"J2", scPf, Mark::Worst},     {"J1", scPf, Mark::Best},      {"J3", scPf, Mark::Best},
      {"J1", scAst, Mark::Best},     {"J2", scAst, Mark::Best},                                    // all equal
      {"J1", scTo, Mark::Worst},                                                                   // lower better
      {"J3", scTime, Mark::Best},    {"J1", scTime, Mark::None},    {"J2", scTime, Mark::Good},     // no worst
      {"J1", scGames, Mark::None},   {"J1", 9, Mark::Best},
  };
  for (const Case& c : cases) EXPECT_EQ(PlayerMark(0, c.key, c.column), c.mark) << c.key << " " << c.column;
  // The per-minute view leaves the time column unmarked.
  EXPECT_EQ(PlayerMark(2, "J1", scTime), Mark::None);
  // Marks are computed in the per-game view as well as in the totals.
  EXPECT_EQ(PlayerMark(1, "J1", scPoints), Mark::Best);
}

TEST_F(ListsFixture, HeaderClicksSortAllThreeViewsAndRenumber) {
  FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
  const int points[] = {1, 3, 2};
  for (int k = 0; k < 3; ++k) {
    // Jerseys 10, 11 and 12 score 1, 3 and 2 points.
    PlayerStatRecord& p = AddPlayer(g.record, 0, k + 1, 10 + k, QStringLiteral("P"));
    p.FtMade = p.FtAtt = static_cast<qint16>(points[k]);
    p.SecondsPlayed = 60;
  }
  host.games = {g};
  core.Command1_Click();
  // Header indices are one above the column constant; the first click sorts highest first, in all
  // three views.
  core.Lists().ColumnClick(kPlayerList, scPoints + 1);
  for (int v = 0; v < 3; ++v) {
    EXPECT_EQ(Players(v).Row(0).key, "J11") << v;
    EXPECT_EQ(Players(v).Row(2).key, "J10") << v;
    // The rank cell is renumbered after the sort, so the last of three rows reads 3.
    EXPECT_EQ(Players(v).Row(2).cells[scRank], "3");
  }
  // A second click on the same header reverses the order.
  core.Lists().ColumnClick(kPlayerList, scPoints + 1);
  for (int v = 0; v < 3; ++v) EXPECT_EQ(Players(v).Row(0).key, "J10") << v;
  // The games column sorts as text: "10" before "9".
  EXPECT_TRUE(IsTextColumnTag(core.Lists().Columns(kPlayerList)[scGames].tag));
}

TEST_F(ListsFixture, RowClickAndDoubleClick) {
  FakeGame g = MakeGame(QStringLiteral("2024-01-05"), true);
  AddPlayer(g.record, 0, 1, 17, QStringLiteral("Seventeen"));
  AddPlayer(g.record, 0, 2, 7, QStringLiteral("Seven"));
  AddLine(g.record, 0, 1, QStringLiteral("07-17")).SecondsPlayed = 10;
  host.games = {g};
  core.Command1_Click();
  EXPECT_EQ(core.DblClick(kPlayerList, 0), -1);  // no selected row
  // A click on a row in one view selects that key in all three views.
  core.Lists().ItemClick(kPlayerList, QStringLiteral("J7"));
  for (int v = 0; v < 3; ++v) EXPECT_EQ(Players(v).SelectedKey(), "J7");
  EXPECT_EQ(core.Lists().DblClickEntry(kPlayerList, 2), 0);  // "7 Seven", not "17 Seventeen"
  EXPECT_EQ(core.DblClick(kPlayerList, 1), 3);
  EXPECT_EQ(core.Tabs().Chosen(0), 0);
  // The double click fills the chosen tab's caption with the jersey of the selected row.
  EXPECT_EQ(core.Tabs().Caption(QStringLiteral("lblNO"), 0), "7");
  core.Lists().ItemClick(kLineList, QStringLiteral("L07-17"));
  EXPECT_EQ(core.DblClick(kLineList, 0), 4);
  EXPECT_EQ(core.Tabs().Caption(QStringLiteral("lblNom"), 1), "07-17");
}

TEST_F(ListsFixture, BadInputs) {
  // A file gone since the scan loads as an empty game and adds nothing; a side entered as a
  // whole gives row 0, "N/A".
  FakeGame whole = MakeGame(QStringLiteral("2024-01-06"), true);
  // Jersey 0 and an unknown position code give row J0 with N/A.
  AddPlayer(whole.record, 0, 1, 0, QStringLiteral("AA"), QStringLiteral("9"));
  FakeGame gone = MakeGame(QStringLiteral("2024-01-05"), true);
  host.games = {whole, gone};
  core.Command1_Click();
  ASSERT_EQ(Players(0).Count(), 1);
  EXPECT_EQ(PlayerCell(0, "J0", scPos), "N/A");
  EXPECT_EQ(PlayerCell(0, "J0", scGames), "1");
  // The wait counts a step for every game, the empty one included.
  EXPECT_EQ(host.waitSteps, 2);
}

TEST_F(ListsFixture, HeaderClicksOnAThousandRowsStayQuick) {
  // 11 games of 99 lines each: 1,089 line rows in each view.
  for (int g = 0; g < 11; ++g) {
    FakeGame game = MakeGame(QStringLiteral("2024-01-05"), true);
    for (int s = 1; s < 100; ++s) {
      // Keys are the game and slot numbers, two digits each, so all 1,089 lines are distinct rows.
      LineStatRecord& l = AddLine(game.record, 0, s, QStringLiteral("%1-%2").arg(g, 2, 10, QChar(u'0')).arg(s, 2, 10, QChar(u'0')));
      l.SecondsPlayed = 60 + s;
      // (s * 7 + g) % 13 spreads the assists over 0 to 12, so the sort meets many ties.
      l.Ast = static_cast<qint16>((s * 7 + g) % 13);
    }
    host.games.push_back(game);
  }
  core.Command1_Click();
  ASSERT_EQ(Lines(0).Count(), 1089);
  QElapsedTimer t;
  t.start();
  core.Lists().ColumnClick(kLineList, scAst + 1);
  const qint64 ms = t.elapsed();
  std::printf("header click on three views of %d rows: %lld ms\n", Lines(0).Count(), static_cast<long long>(ms));
  EXPECT_LT(ms, 1000);  // about 10 ms on a quiet machine; far below this unless sorting goes quadratic
  // The rank in the per-minute view is renumbered by the same click.
  EXPECT_EQ(Lines(2).Row(0).cells[scRank], "1");
}

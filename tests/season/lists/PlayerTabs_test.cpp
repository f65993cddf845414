#include "FakeHost.h"

#include "season/lists/SeasonListsCore.h"

#include "platform/Colour.h"

#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using namespace season;
using namespace season::test;

namespace {

struct TabFixture : ::testing::Test {
  static void SetUpTestSuite() { EnsureReportApp(); }
  FakeHost host;
  GameRecord statsGame;
  SeasonListsCore core{host, statsGame};
  PlayerTabs& tabs = core.Tabs();

  void SetUp() override { core.Load(); }
  QString Cap(const char* name, int i) const { return core.Tabs().Caption(QString::fromLatin1(name), i); }
  const SeasonRow& GameRow(int tab, int r) const { return core.Tabs().Games(tab).Row(r); }
  QString Record(int tab, int r) const {
    const SeasonRow& row = core.Tabs().Records(tab).Row(r);
    return row.cells[1] + u'|' + row.cells[2] + (row.bold ? QStringLiteral("|bold") : QString());
  }
  // Generates and chooses the player entry whose number is `number`.
  void ChoosePlayer(int number) {
    core.Command1_Click();
    const QStringList& e = core.Lists().ComboEntries(0);
    for (int i = 0; i < e.size(); ++i) {
      if (e.at(i).section(u' ', 0, 0) == QString::number(number)) core.Combo1_Click(0, i);
    }
  }
};

}  // namespace

TEST_F(TabFixture, WalkAddsARowPerGameOnTheChosenSide) {
  FakeGame away = MakeGame(QStringLiteral("2024-02-03"), true, "60", "71");
  PlayerStatRecord& p = AddPlayer(away.record, 0, 1, 7, QStringLiteral("Ann Lee Jr"));
  p.FgMade = 2, p.FgAtt = 5, p.FtMade = 1, p.FtAtt = 2, p.Or = 2, p.Dr = 3, p.Ast = 1, p.St = 1, p.To = 2;
  p.SecondsPlayed = 1815;
  away.shots2[QStringLiteral("OJ7")] = {QStringLiteral("1-20-88,0-20-88,"), QString()};
  FakeGame home = MakeGame(QStringLiteral("2024-02-10"), false, "65", "65", QStringLiteral("Manual"));
  AddPlayer(home.record, 1, 3, 7, QStringLiteral("Ann Lee Jr"), QStringLiteral("Center"));  // no events
  FakeGame without = MakeGame(QStringLiteral("2024-02-12"), true);
  AddPlayer(without.record, 1, 1, 7, QStringLiteral("Opponent seven"));
  host.games = {away, home, without};
  ChoosePlayer(7);

  EXPECT_EQ(host.filters.mid(3), QStringList({"OJ7", "OJ7", "OJ7"}));
  EXPECT_EQ(Cap("lblNO", 0), "7");
  EXPECT_EQ(Cap("lblNom", 0), "Ann Lee Jr");
  ASSERT_EQ(tabs.Games(0).Count(), 2);
  const SeasonRow& a = GameRow(0, 0);
  EXPECT_EQ(a.key, "P1");
  EXPECT_EQ(a.cells[2], "L 60-71");
  EXPECT_EQ(a.cells[3], "@ BB-SEN");
  EXPECT_EQ(a.cells[7], "Guard");
  EXPECT_EQ(a.cells[8], "30:15");
  EXPECT_EQ(a.cells[11], "6");  // 5 + 2 + 3 + 1 + 1 - ((7 - 3) + 2)
  EXPECT_EQ(a.cells[14], "42.9%");
  EXPECT_EQ(a.cells[57], "1-20-88,0-20-88,");
  const SeasonRow& b = GameRow(0, 1);
  EXPECT_EQ(b.cells[2], "T 65-65");
  EXPECT_EQ(b.cells[3], "BB-SEN");
  EXPECT_EQ(b.cells[7], "Center");
  EXPECT_EQ(b.cells[8], "00:00");
  EXPECT_EQ(b.cells[15], "0");
  EXPECT_EQ(b.cells[14], "0.0%");
  EXPECT_TRUE(a.checked && b.checked);
  EXPECT_EQ(Cap("jGAME", 0), "2");
  EXPECT_EQ(Cap("jTOTpts", 0), "5");
  EXPECT_EQ(Cap("jTOTpts", 1), "2.50");
  EXPECT_EQ(Cap("jTRB", 0), "5");
  EXPECT_TRUE(tabs.MinuteWarning(0));
  EXPECT_TRUE(host.menu[QStringLiteral("stRAPJOUEUR")]);
  EXPECT_EQ(host.waitMessage, "Loading 3 games of the selected player");
  EXPECT_EQ(host.waitSteps, 3);
  EXPECT_EQ(core.Lists().View(kPlayerList, 2).SelectedKey(), "J7");
  // The two shots at (20, 88): zone 0, one made.
  EXPECT_EQ(tabs.PlayerZoneAttempts()[0], 2);
  EXPECT_EQ(tabs.PlayerZoneMade()[0], 1);
}

// The walk: a choice made while it runs is not taken (no walk inside a walk), a position code
// outside 0 to 9 reads "N/A" (which the position filter offers, so the game counts), and the
// wait window's maximum is never 0.
TEST_F(TabFixture, WalkIsNotReenteredAndReadsOddPositions) {
  FakeGame first = MakeGame(QStringLiteral("2024-02-03"), true);
  AddPlayer(first.record, 0, 1, 7, QStringLiteral("Ann"), QStringLiteral("12"));
  AddPlayer(first.record, 0, 2, 9, QStringLiteral("Bea"));
  FakeGame second = MakeGame(QStringLiteral("2024-02-10"), true);
  AddPlayer(second.record, 0, 1, 7, QStringLiteral("Ann"), QStringLiteral("x"));
  AddPlayer(second.record, 0, 2, 9, QStringLiteral("Bea"));
  host.games = {first, second};
  core.Command1_Click();
  const QStringList& entries = core.Lists().ComboEntries(0);
  const int ann = static_cast<int>(entries.indexOf(QStringLiteral("7 Ann")));
  const int bea = static_cast<int>(entries.indexOf(QStringLiteral("9 Bea")));
  ASSERT_GE(ann, 0);
  ASSERT_GE(bea, 0);
  host.onStep = [&] { core.Combo1_Click(0, bea); };
  const int loadsBefore = host.loads;
  core.Combo1_Click(0, ann);
  host.onStep = nullptr;
  EXPECT_EQ(host.loads - loadsBefore, 2);
  EXPECT_EQ(Cap("lblNO", 0), "7");
  ASSERT_EQ(tabs.Games(0).Count(), 2);
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(GameRow(0, r).cells[7], "N/A") << r;
    EXPECT_TRUE(GameRow(0, r).checked) << r;
  }
  EXPECT_EQ(Cap("jGAME", 0), "2");

  host.countText = QStringLiteral("0");
  core.Combo1_Click(0, bea);
  EXPECT_EQ(host.waitMaximum, 1);
  EXPECT_EQ(Cap("lblNO", 0), "9");
}

TEST_F(TabFixture, LineRowsOnlyWhereTheLineWasOnCourt) {
  FakeGame a = MakeGame(QStringLiteral("2024-02-03"), true);
  LineStatRecord& l = AddLine(a.record, 0, 1, QStringLiteral("04-05-06-07-08"));
  l.SecondsPlayed = 300, l.FtMade = 2, l.FtAtt = 2;
  AddLine(a.record, 0, 2, QStringLiteral("01-02-03-04-05")).SecondsPlayed = 60;
  FakeGame b = MakeGame(QStringLiteral("2024-02-04"), true);
  AddLine(b.record, 0, 1, QStringLiteral("01-02-03-04-05")).SecondsPlayed = 60;
  FakeGame c = MakeGame(QStringLiteral("2024-02-05"), false);
  AddLine(c.record, 1, 3, QStringLiteral("04-05-06-07-08")).SecondsPlayed = 200;
  host.games = {a, b, c};
  core.Command1_Click();
  core.Combo1_Click(1, core.Lists().ComboEntries(1).indexOf(QStringLiteral("04-05-06-07-08")));
  EXPECT_EQ(host.filters.back(), "OL04-05-06-07-08");
  ASSERT_EQ(tabs.Games(1).Count(), 2);
  EXPECT_EQ(GameRow(1, 1).key, "P2");
  EXPECT_EQ(GameRow(1, 1).cells[0], "2024-02-05");
  EXPECT_EQ(GameRow(1, 0).cells[7], "");
  EXPECT_EQ(Cap("lblNom", 1), "04-05-06-07-08");
  EXPECT_EQ(Cap("jTEMPS", 2), "08:20");
  EXPECT_EQ(Cap("jTEMPS", 3), "04:10");
  EXPECT_EQ(Cap("jFT", 3), "2");
  EXPECT_EQ(Cap("jFT", 5), "0.24");  // 2 in 8.33 minutes
  EXPECT_EQ(Cap("jFTpct", 1), "100.0%");
  EXPECT_EQ(Cap("jTOT", 0), "");  // the player tab is untouched
  EXPECT_TRUE(host.menu[QStringLiteral("stRAPLIGNE")]);
}

TEST_F(TabFixture, TotalsTimesAndEfficiency) {
  const int secs[] = {30 * 60 + 15, 29 * 60 + 50};
  host.games.clear();
  for (int i = 0; i < 2; ++i) {
    FakeGame g = MakeGame(QStringLiteral("2024-02-0") + QString::number(i + 1), true);
    PlayerStatRecord& p = AddPlayer(g.record, 0, 1, 4, QStringLiteral("P"));
    p.SecondsPlayed = secs[i];
    if (i == 0) p.FgMade = 3, p.FgAtt = 9, p.FtMade = 1, p.FtAtt = 1;  // 7 points, 4 of 10
    host.games.push_back(g);
  }
  ChoosePlayer(4);
  EXPECT_EQ(Cap("jTEMPS", 0), "60:05");
  EXPECT_EQ(Cap("jTEMPS", 1), "30:02");  // 1802.5 to the even second
  EXPECT_EQ(Cap("jTOTpts", 1), "3.50");
  EXPECT_EQ(Cap("jTOTpct", 0), "40.0%");
  EXPECT_EQ(Cap("jF3pct", 0), "0.0%");
  EXPECT_EQ(Cap("jEFF", 0), "0.5");    // 3.5 - (5 - 2) per game
  EXPECT_EQ(Cap("jTOTpts", 2), "0.12");  // 7 / 60.083
  EXPECT_EQ(Cap("jEFF", 1), "0.0");    // 0.12 - (0.17 - 0.07)
}

// While a ticked game has no playing time the notice is up and no per-minute figure shows: the
// points of the untimed game would be divided by the minutes of the others. The per-game
// figures stay in every case.
TEST_F(TabFixture, AGameWithoutTimeLeavesThePerMinuteViewEmpty) {
  struct Game {
    const char* input;
    int seconds, freeThrows;
  };
  const struct {
    const char* what;
    std::vector<Game> games;
    bool notice;
    const char *perGame, *perMinute, *ratingPerMinute;
  } cases[] = {
      {"all timed", {{"Live", 150, 3}, {"Live", 130, 2}}, false, "2.50", "1.07", "1.1"},
      {"one of three manual", {{"Live", 150, 3}, {"Manual", 0, 7}, {"Live", 130, 2}}, true, "4.00", "", ""},
      {"one of two without time", {{"Live W/No time", 0, 7}, {"Live", 130, 2}}, true, "4.50", "", ""},
      {"all without time", {{"Live W/No time", 0, 3}}, true, "3.00", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host.games.clear();
    int day = 0;
    for (const Game& g : c.games) {
      FakeGame game = MakeGame(QStringLiteral("2024-02-0%1").arg(++day), true, "70", "60", QString::fromLatin1(g.input));
      PlayerStatRecord& p = AddPlayer(game.record, 0, 1, 4, QStringLiteral("P"));
      p.SecondsPlayed = g.seconds;
      p.FtMade = p.FtAtt = g.freeThrows;
      host.games.push_back(game);
    }
    ChoosePlayer(4);
    EXPECT_EQ(tabs.MinuteWarning(0), c.notice);
    EXPECT_EQ(Cap("jTOTpts", 1), c.perGame);
    EXPECT_FALSE(Cap("jEFF", 0).isEmpty());
    EXPECT_EQ(Cap("jTOTpts", 2), c.perMinute);
    EXPECT_EQ(Cap("jEFF", 1), c.ratingPerMinute);
    for (const char* label : {"jTOT", "jTOTa", "jFT", "jFTa", "jFTpts", "jA", "jTRB", "jFAUTE"}) {
      EXPECT_FALSE(Cap(label, 1).isEmpty()) << label;
      EXPECT_EQ(Cap(label, 2).isEmpty(), c.notice) << label;
    }
  }
}

TEST_F(TabFixture, RecordsKeepTheFirstBestAndMarkLaterEquals) {
  const int points[] = {5, 7, 7, 4};          // free throws made: points 5, 7, 7, 4
  const int minutes[] = {25 * 60 + 10, 25 * 60 + 59, 10, 0};
  host.games.clear();
  for (int i = 0; i < 4; ++i) {
    FakeGame g = MakeGame(QStringLiteral("2024-02-0") + QString::number(i + 1), i != 2);
    PlayerStatRecord& p = AddPlayer(g.record, i != 2 ? 0 : 1, 1, 9, QStringLiteral("P"));
    p.FtMade = p.FtAtt = static_cast<qint16>(points[i]);
    p.SecondsPlayed = minutes[i];
    p.To = 1;
    host.games.push_back(g);
  }
  ChoosePlayer(9);
  EXPECT_EQ(Record(0, 0), "7|2024-02-03 BB-SEN+|bold");
  EXPECT_EQ(Record(0, 2), "25:10|2024-02-02 @ BB-SEN+|bold");  // whole minutes compared
  EXPECT_EQ(Record(0, 13), "|");                               // no assist: no record
  EXPECT_EQ(Record(0, 16), "1|2024-02-04 @ BB-SEN+|bold");
  // A reset is idempotent: 22 plain rows.
  tabs.ClearPlayerTab(0);
  tabs.ClearPlayerTab(0);
  ASSERT_EQ(tabs.Records(0).Count(), 22);
  EXPECT_EQ(tabs.Records(0).Row(21).key, "R21");
  EXPECT_EQ(tabs.Records(0).Row(21).cells[0], "U2");
  EXPECT_EQ(Record(0, 0), "|");
  EXPECT_EQ(Cap("jGAME", 0), "");
  EXPECT_EQ(tabs.PlayerZoneAttempts()[0], 0);
}

TEST_F(TabFixture, Filters) {
  struct G {
    const char* date;
    bool away;
    const char* type;
    const char* input;
    const char* position;
  };
  const G games[] = {{"2024-01-01", false, "Season", "Live", "2"},
                     {"2024-01-31", true, "Play-off", "Manual", "0"},
                     {"2024-02-01", true, "Season", "Live W/No time", "4"}};  // "---" position
  host.games.clear();
  for (const G& g : games) {
    FakeGame f = MakeGame(QString::fromLatin1(g.date), g.away, "70", "60", QString::fromLatin1(g.input),
                          QString::fromLatin1(g.type));
    AddPlayer(f.record, g.away ? 0 : 1, 1, 5, QStringLiteral("P"), QString::fromLatin1(g.position));
    host.games.push_back(f);
  }
  ChoosePlayer(5);
  const auto ticks = [this] {
    QString s;
    for (const SeasonRow& r : tabs.Games(0).Rows()) s += r.checked ? u'x' : u'.';
    return s;
  };
  EXPECT_EQ(ticks(), "xx.");  // position "---" never passes
  auto& t = host.tabs[0];
  struct Case {
    QStringList* list;
    QStringList entries;
    QString expected;
  };
  const QStringList allTypes = t.types;
  const Case cases[] = {
      {&t.placeOn, {"Home"}, "x.."},
      {&t.placeOn, {"Away"}, ".x."},
      {&t.placeOn, {}, "..."},
      {&t.placeOn, {"Home", "Away"}, "xx."},
      {&t.typesOn, {"Season"}, "x.."},
      {&t.typesOn, {}, "..."},
      {&t.typesOn, allTypes, "xx."},
      {&t.inputsOn, {"Manual"}, ".x."},
      {&t.inputsOn, {"Live", "Manual", "Live W/No time"}, "xx."},
      {&t.positionsOn, {"Guard"}, "x.."},
      {&t.positionsOn, {"Center", "Forward", "Guard", "N/A"}, "xx."},
  };
  for (const Case& c : cases) {
    *c.list = c.entries;
    tabs.FilterPlayerGames(0);
    EXPECT_EQ(ticks(), c.expected) << c.entries.join(',').toStdString();
  }
  // Dates, compared as texts: both bounds included; from later than to ticks nothing; an empty
  // "from" keeps what is not after "to", and with "to" empty too nothing dated passes.
  struct DateCase {
    bool on;
    const char* from;
    const char* to;
    const char* expected;
  };
  const DateCase dates[] = {{false, "2030-01-01", "2030-01-02", "xx."}, {true, "2024-01-01", "2024-01-31", "xx."},
                            {true, "2024-01-01", "2024-01-30", "x.."},  {true, "2024-02-01", "2024-01-01", "..."},
                            {true, "2024-01-02", "", ".x."},            {true, "", "2024-01-01", "x.."},
                            {true, "", "", "..."}};
  for (const DateCase& d : dates) {
    t.dateOn = d.on;
    t.from = QString::fromLatin1(d.from);
    t.to = QString::fromLatin1(d.to);
    tabs.FilterPlayerGames(0);
    EXPECT_EQ(ticks(), QString::fromLatin1(d.expected)) << d.from << ".." << d.to;
  }
  t.dateOn = false;
  tabs.FilterPlayerGames(0);
  // A user tick recomputes; sorting leaves ticks and totals.
  tabs.GamesItemCheck(0, 0, false);
  EXPECT_EQ(Cap("jGAME", 0), "1");
  tabs.GamesColumnClick(0, 1);
  EXPECT_EQ(tabs.Games(0).Row(0).cells[0], "2024-02-01");
  EXPECT_EQ(ticks(), ".x.");
  EXPECT_EQ(Cap("jGAME", 0), "1");
}

TEST_F(TabFixture, NothingChosenOnlyClearsTheTab) {
  FakeGame g = MakeGame(QStringLiteral("2024-02-01"), true);
  AddPlayer(g.record, 0, 1, 4, QStringLiteral("P")).Ast = 3;
  host.games = {g};
  ChoosePlayer(4);
  ASSERT_EQ(Cap("jA", 0), "3");
  core.Command1_Click();  // the selector is refilled: nothing chosen
  EXPECT_EQ(tabs.Chosen(0), -1);
  EXPECT_EQ(Cap("jA", 0), "");
  tabs.GamesItemCheck(0, 0, true);  // a stale row ticked by hand
  EXPECT_EQ(Cap("jA", 0), "");
  host.tabs[0].placeOn = {"Home"};
  tabs.FilterPlayerGames(0);
  EXPECT_EQ(Cap("jGAME", 0), "");
}

TEST_F(TabFixture, ShotChartsAndZoneCounts) {
  FakeGame g = MakeGame(QStringLiteral("2024-02-01"), true);
  AddPlayer(g.record, 0, 1, 4, QStringLiteral("P"));
  // A made and a missed shot at (20, 88); damaged items skipped; a point off the map counted
  // at the nearest edge; the last item without its "," is not read.
  g.shots2[QStringLiteral("OJ4")] = {QStringLiteral("1-20-88,0-20-88,1-20,1-x-5,1-99999-5,1-130-88,1-20-89"), QString()};
  g.shots3[QStringLiteral("OJ4")] = {QStringLiteral("0-120-20,"), QString()};
  host.games = {g};
  ChoosePlayer(4);
  const QImage& chart = tabs.picJoueur(0);
  EXPECT_EQ(PixelColour(chart, 27, 110), 0xFF);  // the missed shot's red ring over the made one's
  EXPECT_EQ(PixelColour(chart, 25, 110), 0);     // the made shot's black centre
  EXPECT_EQ(PixelColour(chart, 152, 25), 0xFF);  // the missed three-pointer at (120, 20)
  const QImage& print = tabs.Courtprintjoueur(0);
  EXPECT_EQ(PixelColour(print, 25, 110), 0);
  EXPECT_EQ(PixelColour(print, 27, 110), 0);
  EXPECT_EQ(tabs.PlayerZoneAttempts()[0], 2);
  EXPECT_EQ(tabs.PlayerZoneMade()[0], 1);
  int all = 0;
  for (int z = 0; z < court::kZones; ++z) all += tabs.PlayerZoneAttempts()[z];
  EXPECT_EQ(all, 4);
  // The zone chart is coloured: zone 0 with 1 of 2 in band 3.
  const auto painted = [&](int band) {
    int n = 0;
    const QImage& z = tabs.picJoueur(1);
    for (int y = 0; y < z.height(); ++y) {
      for (int x = 0; x < z.width(); ++x) n += PixelColour(z, x, y) == ZoneBandColour(band);
    }
    return n;
  };
  EXPECT_GT(painted(3), 50);  // zone 0: 1 of 2
  EXPECT_GT(painted(5), 50);  // the edge shot: 1 of 1
  EXPECT_GT(painted(1), 50);  // the missed three-pointer
  EXPECT_EQ(painted(2), 0);
  EXPECT_FALSE(tabs.picJoueurShown(1));
  tabs.Command2_Click(0);
  EXPECT_TRUE(tabs.picJoueurShown(1));
  EXPECT_FALSE(tabs.picJoueurShown(0));
  EXPECT_TRUE(tabs.picJoueurShown(2));
}

// Every shot's mark shows whole on the tab's shot chart and on the copy the reports print, those
// the live court places in its last 4 units at the right or bottom (past the charts' 157 x 250
// pixels) too: its centre moves in just far enough, the same on both pictures, and the shot still
// counts in its zone. One shot a case.
TEST(PlayerTabCharts, ShotsAtAndPastTheEdgeShowWhole) {
  EnsureReportApp();
  const struct {
    const char* where;
    const char* item;  // made-x-y
    int cx, cy;        // where the mark's centre is drawn
  } cases[] = {
      {"past the right edge, made", "1-126-66", 154, 83},
      {"the live court's last column, missed", "0-129-100", 154, 125},
      {"past the bottom edge, made", "1-60-203", 75, 247},
      {"bottom right corner, missed", "0-129-203", 154, 247},
      {"top left corner, made", "1-0-0", 2, 2},
      {"within two pixels of the right edge", "1-124-66", 154, 83},
      {"just inside, where it is", "0-122-197", 153, 246},
      {"well inside, where it is", "1-20-88", 25, 110},
  };
  // The ring about a centre (radius 2), as the chart shows it.
  const int ring[][2] = {{-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 0}, {2, 0},
                         {-2, 1},  {2, 1},  {-1, 2}, {0, 2},   {1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    FakeHost host;
    GameRecord statsGame;
    SeasonListsCore core{host, statsGame};
    core.Load();
    FakeGame g = MakeGame(QStringLiteral("2024-02-01"), true);
    AddPlayer(g.record, 0, 1, 4, QStringLiteral("P"));
    g.shots2[QStringLiteral("OJ4")] = {QString::fromLatin1(c.item) + u',', QString()};
    host.games = {g};
    core.Command1_Click();
    const QStringList& entries = core.Lists().ComboEntries(0);
    for (int e = 0; e < entries.size(); ++e)
      if (entries.at(e).section(u' ', 0, 0) == QLatin1String("4")) core.Combo1_Click(0, e);
    const PlayerTabs& tabs = core.Tabs();
    const bool made = c.item[0] == '1';
    const qint32 outline = made ? 0xFF00 : 0xFF;
    const QImage& chart = tabs.picJoueur(0);
    const QImage& print = tabs.Courtprintjoueur(0);
    ASSERT_EQ(chart.size(), QSize(157, 250));
    ASSERT_EQ(print.size(), QSize(157, 250));
    for (const auto& d : ring) {
      EXPECT_EQ(PixelColour(chart, c.cx + d[0], c.cy + d[1]), outline) << d[0] << "," << d[1];
      EXPECT_EQ(PixelColour(print, c.cx + d[0], c.cy + d[1]), 0) << d[0] << "," << d[1];
    }
    EXPECT_EQ(PixelColour(chart, c.cx, c.cy), made ? 0 : PixelColour(host.PlayerCourt(), c.cx, c.cy));
    // Nothing else of the mark's colour: no piece of it anywhere else on the chart.
    int outlined = 0;
    for (int y = 0; y < chart.height(); ++y)
      for (int x = 0; x < chart.width(); ++x) outlined += PixelColour(chart, x, y) == outline;
    EXPECT_EQ(outlined, 12);
    int counted = 0;
    for (int z = 0; z < court::kZones; ++z) counted += tabs.PlayerZoneAttempts()[z];
    EXPECT_EQ(counted, 1);
  }
}

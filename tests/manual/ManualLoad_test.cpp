#include "DamagedReplayGame.h"
#include "ManualFixture.h"

using namespace manualtest;
using namespace manual;

namespace {

using ManualLoad = ManualFixture;

TEST_F(ManualLoad, RostersKeepFileOrderAndTheListIsSortedByJersey) {
  load(Header() + Rosters());
  EXPECT_EQ(player(0, 1).Number, 12);
  EXPECT_EQ(player(0, 2).Number, 5);
  EXPECT_EQ(player(0, 3).Number, 23);
  EXPECT_EQ(player(0, 4).Number, -1);
  EXPECT_EQ(player(0, 1).Position, "Forward");
  EXPECT_EQ(player(0, 2).Position, "Center");
  EXPECT_EQ(player(1, 2).Position, "N/A");
  EXPECT_EQ(player(0, 1).Name, "Baker");
  QStringList keys;
  for (const ManualRow& r : s().list(0).rows()) keys << r.key;
  EXPECT_EQ(keys, QStringList({"K5", "K12", "K23"}));
  EXPECT_FALSE(m.LiveGame.NoPlayerDetail[0]);
  // The main team (visitor) is shown with no player selected and the court cleared.
  EXPECT_EQ(s().teamIndex(), 0);
  EXPECT_EQ(s().lblID(), "0");
  EXPECT_EQ(s().teamItems(), QStringList({"LIONS-Senior", "HAWKS-Junior"}));
  EXPECT_EQ(s().title(), "Manual Input - " + path);
  EXPECT_EQ(s().userStatHeaders()[0], "DF");
  EXPECT_EQ(s().userStatCaptions()[1], "CH");
  EXPECT_EQ(s().userStatTooltips()[0], "Deflection (MOUSE - Left Button= +1 , Right Button= -1)");
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ManualLoad, TeamSelectionRunsOnceForEitherMainTeam) {
  for (int main : {0, 1, 7}) {
    int clicks = 0;
    QObject::connect(session.get(), &ManualSession::listReset, [&](int lv) { clicks += lv == 0; });
    load(Header(main) + Rosters());
    QObject::disconnect(session.get(), &ManualSession::listReset, nullptr, nullptr);
    const int shown = main == 1 ? 1 : 0;  // a main team other than 1 is the visitor
    EXPECT_EQ(s().teamIndex(), shown) << main;
    EXPECT_EQ(s().CurrentTeam(), shown) << main;
    EXPECT_EQ(clicks, 2) << main;  // the load's own list, then the one of the team choice
  }
}

TEST_F(ManualLoad, SingleKeyTeamAndPositionCodes) {
  load(Header(1) + QStringLiteral("[0]\r\n0=9,LIONS\r\n[1]\r\n7=12,Gray\r\n9=x,Hill\r\n8=Nocomma\r\n"));
  EXPECT_TRUE(m.LiveGame.NoPlayerDetail[0]);
  EXPECT_FALSE(m.LiveGame.NoPlayerDetail[1]);
  EXPECT_EQ(player(0, 1).Number, 0);
  EXPECT_EQ(player(0, 1).Position, "N/A");
  EXPECT_EQ(player(0, 1).Name, "LIONS");
  EXPECT_EQ(player(1, 1).Position, "---");
  EXPECT_EQ(player(1, 3).Position, "---");
  EXPECT_EQ(player(1, 3).Name, "Nocomma");
  s().setTeamIndex(0);
  ASSERT_NE(s().list(0).find("K0"), nullptr);
  EXPECT_EQ(cell("K0", kSubPosition), "N/A");
}

TEST_F(ManualLoad, SixteenKeysAndARepeatedJerseyAreLeftOutAndToldOnce) {
  QString roster = QStringLiteral("[0]\r\n");
  for (int j = 1; j <= 17; ++j) roster += QStringLiteral("%1=2,P%1\r\n").arg(j);
  roster += QStringLiteral("[1]\r\n7=2,Gray\r\n07=1,Again\r\n9=1,Hill\r\n");
  load(Header() + roster);
  EXPECT_EQ(player(0, 15).Number, 15);
  EXPECT_EQ(s().list(0).count(), 15);
  EXPECT_EQ(player(1, 1).Name, "Gray");
  EXPECT_EQ(player(1, 2).Number, 9);
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(sink.messages[0].text, Tr(1084, 0));
  EXPECT_EQ(sink.messages[1].text, Tr(1224, 0));
}

TEST_F(ManualLoad, CountersComeFromTheEventsAndShotListsFromFieldGoals) {
  load(Header() + Rosters() +
       Period(1, {"00:00,GFG,0-5,40,60", "00:00,GFGA,1-7,35.5,120.5", "E00:00,GFG,0-5,10,10", "00:00,GF3,0-12,200,-5",
                  "00:00,GFT,0-5", "00:00,SA,0-5", "00:00,GFGA,1-9,36.5,2"}) +
       Period(2, {"00:00,GF3A,0-23,100,20", "00:00,SPF,0-23"}));
  // Deleted events count nothing and place nothing; a shot off the court is put on its edge;
  // positions are rounded halves to even.
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-40-60");
  EXPECT_EQ(s().shotList(0, 1, kKindF3), ",1-125-0");
  EXPECT_EQ(s().shotList(1, 1, kKindFg), ",0-36-120");
  EXPECT_EQ(s().shotList(1, 2, kKindFg), ",0-36-2");
  EXPECT_EQ(s().shotList(0, 3, kKindF3), ",0-100-20");
  EXPECT_EQ(player(0, 2).FgMade, 1);
  EXPECT_EQ(player(0, 2).FgAtt, 1);
  EXPECT_EQ(player(0, 2).FtMade, 1);
  EXPECT_EQ(player(0, 2).Ast, 1);
  EXPECT_EQ(player(0, 3).Pf, 1);
  EXPECT_EQ(cell("K5", kSubFgMade), "1");
  EXPECT_EQ(cell("K5", kSubFgMissed), "");
  EXPECT_EQ(cell("K5", 7), "1");
  EXPECT_EQ(cell("K5", kSubFgList), ",1-40-60");
  EXPECT_EQ(cell("K23", 6), "1");
  EXPECT_EQ(cell("K23", 22), "1");
  EXPECT_TRUE(sink.messages.empty());
}

// A record that cannot be counted is left out of the totals and the rest is counted; the window
// knows how many were left out (a save would drop them). The count used to stop at the first.
TEST_F(ManualLoad, RecordsThatCannotBeCountedAreLeftOutAndTheRestCounts) {
  load(Header() + Rosters() + Period(1, {"00:00,SA,0-5", "00:00,SA,0-5,1,2,3,4,5,6,7,8,9,10", "00:00,GFG,0-5,40,60"}));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ERREUR");
  EXPECT_EQ(s().eventsLeftOut(), 1);
  EXPECT_EQ(player(0, 2).Ast, 1);
  EXPECT_EQ(player(0, 2).FgMade, 1);
  EXPECT_EQ(cell("K5", kSubFgMade), "1");
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-40-60");
  EXPECT_EQ(s().list(0).count(), 3);

  // A game of 300 events whose scoring player's records cannot be counted: every other record is
  // in the totals, and the window is told once however often it loads the game.
  using damaged_replay::Damage;
  for (Damage damage : {Damage::NulInRosterLine, Damage::UnknownTeam}) {
    SCOPED_TRACE(damage == Damage::NulInRosterLine ? "NUL in a roster line" : "team 2");
    sink.messages.clear();
    const damaged_replay::Game d = damaged_replay::Make(damage);
    for (int read = 0; read < 2; ++read) {
      writeBytes(path, d.bytes);
      platform::ProfileStore::instance().clearCache();
      m.LiveGame = m.BlankGame;
      m.LiveGame.FileName = path;
      session->GAMEIDLoad();
    }
    EXPECT_EQ(s().eventsLeftOut(), d.leftOut);
    for (int t = 0; t < 2; ++t) EXPECT_EQ(m.LiveGame.Score[t][0], d.tally.points[t][0]) << t;
    EXPECT_EQ(damaged_replay::EngineMessages(sink), QStringList{damaged_replay::Told(d)});
  }
}

TEST_F(ManualLoad, MissingRosterGivesNoRows) {
  load(Header() + QStringLiteral("[1]\r\n7=2,Gray\r\n"));
  EXPECT_EQ(s().list(0).count(), 0);
  EXPECT_FALSE(m.LiveGame.NoPlayerDetail[0]);
  EXPECT_TRUE(m.LiveGame.NoPlayerDetail[1]);
}

}  // namespace

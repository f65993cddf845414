#include "ManualFixture.h"

#include <functional>

using namespace manualtest;
using namespace manual;

namespace {

struct ManualEntry : ManualFixture {
  void SetUp() override {
    ManualFixture::SetUp();
    load(Header() + Rosters() +
         Period(1, {"00:00,GFT,0-5", "00:00,GFTA,0-5", "00:00,GFTA,0-5", "00:00,GFG,0-5,40,60", "00:00,GFGA,0-5,30,150",
                    "00:00,GFG,0-5,50,70", "00:00,GF3,0-5,5,20"}));
  }
  const CounterButton& button(const char* name) { return *FindCounterButton(QLatin1String(name)); }
  void press(const char* name, int index, int mouse) { s().CounterMouseDown(button(name), index, mouse); }
};

TEST_F(ManualEntry, PressesWithoutASelectionChangeNothing) {
  int hooks = 0;
  s().reviewHook = [&](int) { ++hooks; };
  press("cmdBUTA", 0, 1);
  s().Court_MouseDown(1, zonePixel(0).x(), zonePixel(0).y());
  s().CmdDELSHOT_Click();
  EXPECT_EQ(player(0, 2).Ast, 0);
  EXPECT_EQ(player(0, 2).FgAtt, 3);
  EXPECT_EQ(hooks, 0);
}

TEST_F(ManualEntry, CounterPressesTable) {
  struct Case {
    const char* button;
    int index, mouse;
    int sub;              // label and cell
    const char* label;    // after the press
    const char* otherLabel;  // the pair's other label after the press
    int made, att;        // record after the press (att unused for a single counter)
    int column;           // passed to the review hook
  };
  // Start: FT made 1, missed 2.
  const Case cases[] = {
      {"cmdBUTA", 0, 1, 24, "1", nullptr, 1, 0, 20},
      {"cmdBUTA", 0, 2, 24, "", nullptr, 0, 0, 20},       // back to zero shows empty
      {"cmdBUTA", 0, 2, 24, "", nullptr, 0, 0, 20},       // never below zero
      {"cmdBUTU2", 0, 4, 26, "1", nullptr, 1, 0, 22},     // middle button adds
      {"cmdBUTFT", 0, 2, 7, "", "2", 0, 2, 3},            // made 1 -> 0, attempts 2
      {"cmdBUTFT", 1, 1, 8, "3", "", 0, 3, 8},            // missed 2 -> 3, attempts 3
      {"cmdBUTFT", 0, 1, 7, "1", "3", 1, 4, 3},
      {"cmdBUTDK", 1, 1, 16, "1", "", 0, 1, 12},
  };
  s().lvwSTAT_ItemClick(0, "K5");
  std::vector<int> columns;
  s().reviewHook = [&](int c) { columns.push_back(c); };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.index) + " " + std::to_string(c.mouse));
    const CounterButton& b = button(c.button);
    press(c.button, c.index, c.mouse);
    EXPECT_EQ(s().label(c.sub), c.label);
    EXPECT_EQ(cell("K5", c.sub), c.label);
    EXPECT_EQ(player(0, 2).*b.count, c.made);
    if (b.pair) {
      const int other = c.index == 0 ? c.sub + 1 : c.sub - 1;
      EXPECT_EQ(s().label(other), c.otherLabel);
      EXPECT_EQ(cell("K5", other), c.otherLabel);
      EXPECT_EQ(player(0, 2).*b.att, c.att);
    }
    EXPECT_EQ(columns.back(), c.column);
  }
}

TEST_F(ManualEntry, CountersStopAtTheirLargestValue) {
  s().lvwSTAT_ItemClick(0, "K5");
  s().setLabel(24, "32767");
  press("cmdBUTA", 0, 1);
  EXPECT_EQ(s().label(24), "32767");
  EXPECT_EQ(player(0, 2).Ast, 32767);
  s().setLabel(7, "32000");
  s().setLabel(8, "767");
  press("cmdBUTFT", 1, 1);
  EXPECT_EQ(s().label(8), "767");
}

TEST_F(ManualEntry, ScannedRowsChangeTheRowAlone) {
  ManualRow* row = s().list(1).add("K5", "5");
  row->cells[7] = "2";
  s().setPageFormat(1);
  s().lvwSTAT_ItemClick(1, "K5");
  EXPECT_TRUE(s().countersEnabled());
  EXPECT_EQ(s().lblSOURCE(), "Scanned Form Total");
  press("cmdBUTFT", 0, 1);
  EXPECT_EQ(cell("K5", 7, 1), "3");
  EXPECT_EQ(cell("K5", 7, 0), "1");
  EXPECT_EQ(player(0, 2).FtMade, 1);
  // A shot placed for the scanned row changes neither the record nor the game's list.
  const QPoint p = zonePixel(0);
  s().Court_MouseDown(1, p.x(), p.y());
  EXPECT_EQ(cell("K5", kSubFgList, 1), QStringLiteral(",1-%1-%2").arg(p.x()).arg(p.y()));
  EXPECT_EQ(player(0, 2).FgMade, 2);
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-40-60,0-30-150,1-50-70");
  // With a shot-chart page held the counters of a scanned row are off, those of the game on.
  s().setPageFormat(2);
  s().lvwSTAT_ItemClick(1, "K5");
  EXPECT_FALSE(s().countersEnabled());
  s().setTeamIndex(0);  // clears the selection, keeps the list: still off
  EXPECT_FALSE(s().countersEnabled());
  s().lvwSTAT_ItemClick(0, "K12");
  EXPECT_TRUE(s().countersEnabled());
}

TEST_F(ManualEntry, SelectingShowsThePanelAndTheShots) {
  s().lvwSTAT_ItemClick(0, "K5");
  EXPECT_EQ(s().lblNO(), "5");
  EXPECT_EQ(s().lblSOURCE(), "Game Total");
  EXPECT_EQ(s().label(7), "1");
  EXPECT_EQ(s().label(8), "2");
  EXPECT_EQ(s().label(kSubFgMade), "2");
  EXPECT_EQ(s().shotBar().min, 1);
  EXPECT_EQ(s().shotBar().max, 4);
  EXPECT_EQ(s().shotBar().value, 1);
  // The first shot is highlighted: filled black, radius 3; the others hollow, radius 2.
  const QImage& c = s().court();
  EXPECT_EQ(PixelColour(c, 40, 60), 0);
  EXPECT_EQ(PixelColour(c, 43, 60), 65280);
  EXPECT_EQ(PixelColour(c, 32, 150), 255);
  EXPECT_NE(PixelColour(c, 30, 150), 0);
  s().setShotBarValue(4);  // the three-point shot comes after the two-point ones
  EXPECT_EQ(PixelColour(s().court(), 5, 20), 0);
  EXPECT_NE(PixelColour(s().court(), 40, 60), 0);
  // Another team clears the court and the bar.
  s().setTeamIndex(1);
  EXPECT_EQ(s().lblID(), "0");
  EXPECT_EQ(s().shotBar().max, 0);
  EXPECT_EQ(PixelColour(s().court(), 40, 60), PixelColour(courts.CourtORIG(0), 40, 60));
}

TEST_F(ManualEntry, CourtClicks) {
  s().lvwSTAT_ItemClick(0, "K12");  // no shots yet
  const QPoint two = zonePixel(0), three = zonePixel(2);
  ASSERT_GE(two.x(), 0);
  ASSERT_GE(three.x(), 0);
  s().Court_MouseDown(1, two.x(), two.y());
  EXPECT_EQ(s().shotList(0, 1, kKindFg), QStringLiteral(",1-%1-%2").arg(two.x()).arg(two.y()));
  EXPECT_EQ(s().label(kSubFgMade), "1");
  EXPECT_EQ(player(0, 1).FgMade, 1);
  EXPECT_EQ(player(0, 1).FgAtt, 1);
  EXPECT_EQ(s().shotBar().min, 1);
  EXPECT_EQ(s().shotBar().max, 1);
  EXPECT_EQ(s().shotBar().value, 1);
  EXPECT_EQ(PixelColour(s().court(), two.x(), two.y()), 0);
  s().Court_MouseDown(2, three.x(), three.y());
  EXPECT_EQ(s().shotList(0, 1, kKindF3), QStringLiteral(",0-%1-%2").arg(three.x()).arg(three.y()));
  EXPECT_EQ(cell("K12", kSubF3Missed), "1");
  EXPECT_EQ(player(0, 1).F3Made, 0);
  EXPECT_EQ(player(0, 1).F3Att, 1);
  EXPECT_EQ(s().shotBar().value, 2);
  // A new two-point shot takes place 2, before the three-point one.
  s().Court_MouseDown(1, two.x(), two.y());
  EXPECT_EQ(s().shotBar().value, 2);
  EXPECT_EQ(s().shotBar().max, 3);
  // The court line counts two points; a click off the court counts nothing.
  const QPoint line = [&] {
    const QImage& img = courts.CourtORIG(0);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (PixelColour(img, x, y) == m.ZoneColours[1]) return QPoint(x, y);
    return QPoint(-1, -1);
  }();
  ASSERT_GE(line.x(), 0);
  s().Court_MouseDown(1, line.x(), line.y());
  EXPECT_EQ(player(0, 1).FgMade, 3);
  s().Court_MouseDown(1, 500, 500);
  EXPECT_EQ(player(0, 1).FgAtt, 3);
  EXPECT_EQ(s().shotBar().max, 4);
}

TEST_F(ManualEntry, DeletionMovesTheSelection) {
  // K5: two-point 1-40-60, 0-30-150, 1-50-70; three-point 1-5-20.
  s().lvwSTAT_ItemClick(0, "K12");
  s().CmdDELSHOT_Click();  // no shot on the bar: nothing deleted
  EXPECT_EQ(s().shotBar().max, 0);
  s().lvwSTAT_ItemClick(0, "K5");
  s().setShotBarValue(2);
  s().CmdDELSHOT_Click();
  EXPECT_EQ(cell("K5", kSubFgList), ",1-40-60,1-50-70");
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-40-60,1-50-70");
  EXPECT_EQ(s().label(kSubFgMissed), "");
  EXPECT_EQ(player(0, 2).FgMade, 2);
  EXPECT_EQ(player(0, 2).FgAtt, 2);
  EXPECT_EQ(s().shotBar().value, 2);
  EXPECT_EQ(s().shotBar().max, 3);
  // A three-point deletion selects the last shot left.
  s().setShotBarValue(3);
  s().CmdDELSHOT_Click();
  EXPECT_EQ(cell("K5", kSubF3List), "");
  EXPECT_EQ(player(0, 2).F3Att, 0);
  EXPECT_EQ(s().shotBar().value, 2);
  EXPECT_EQ(s().shotBar().max, 2);
  // The last two-point shots.
  s().CmdDELSHOT_Click();
  s().CmdDELSHOT_Click();
  EXPECT_EQ(cell("K5", kSubFgList), "");
  EXPECT_EQ(s().label(kSubFgMade), "");
  EXPECT_EQ(player(0, 2).FgAtt, 0);
  EXPECT_EQ(s().shotBar().max, 0);
  EXPECT_EQ(s().shotBar().value, 0);
}

TEST_F(ManualEntry, DeletingTheLastTwoPointShotSelectsTheFirstThreePointOne) {
  s().setTeamIndex(1);
  s().lvwSTAT_ItemClick(0, "K7");
  const QPoint two = zonePixel(0), three = zonePixel(2);
  s().Court_MouseDown(1, two.x(), two.y());
  s().Court_MouseDown(1, three.x(), three.y());
  s().Court_MouseDown(2, three.x(), three.y());
  s().setShotBarValue(1);
  s().CmdDELSHOT_Click();
  EXPECT_EQ(s().shotBar().value, 1);
  EXPECT_EQ(s().shotBar().max, 2);
  EXPECT_EQ(PixelColour(s().court(), three.x(), three.y()), 0);
  // An item neither made nor missed is dropped without a count.
  s().setShotList(1, 1, kKindF3, ",x-1-1");
  s().LoadStat();
  s().setShotBarValue(1);
  s().CmdDELSHOT_Click();
  EXPECT_EQ(cell("K7", kSubF3List), "");
  EXPECT_EQ(player(1, 1).F3Att, 2);
}

TEST_F(ManualEntry, ResetMatrix) {
  struct Case {
    bool replace;
    int format;
    bool boxScoreCleared, shotsCleared;
  };
  const Case cases[] = {{false, 0, true, true}, {false, 2, true, true}, {true, 1, true, false},
                        {true, 2, false, true}, {true, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.replace) + " " + std::to_string(c.format));
    load(Header() + Rosters() +
         Period(1, {"00:00,GFT,0-5", "00:00,GFG,0-5,40,60", "00:00,SA,1-7"}));
    s().setPageFormat(c.format);
    s().setReplaceMode(c.replace);
    s().cmdZERO_Click();
    s().setReplaceMode(false);
    EXPECT_EQ(player(0, 2).FtMade, c.boxScoreCleared ? 0 : 1);
    EXPECT_EQ(player(0, 2).FgMade, c.shotsCleared ? 0 : 1);
    EXPECT_EQ(s().shotList(0, 2, kKindFg), c.shotsCleared ? "" : ",1-40-60");
    EXPECT_EQ(cell("K5", 7), c.boxScoreCleared ? "" : "1");
    EXPECT_EQ(player(1, 1).Ast, 1);  // the other team is never touched
  }
}

TEST_F(ManualEntry, AResetSelectsTheGameListPlayerAgainWithHisNewFigures) {
  s().lvwSTAT_ItemClick(0, "K5");
  EXPECT_EQ(s().label(7), "1");
  s().cmdZERO_Click();
  EXPECT_EQ(s().lblID(), "K5");
  EXPECT_EQ(s().label(7), "");
  EXPECT_EQ(s().shotBar().max, 0);
  // A press after the reset starts from zero, not from the figures shown before.
  s().CounterMouseDown(*FindCounterButton("cmdBUTFT"), 0, 1);
  EXPECT_EQ(player(0, 2).FtMade, 1);
  EXPECT_EQ(player(0, 2).FtAtt, 1);
}

// What leaves the game with entries its file does not hold yet: every entry that changes what a
// save would write, and only those; a save or a new load starts clean, a failed save does not.
TEST_F(ManualEntry, EntriesNotSavedYet) {
  const QPoint two = zonePixel(0);
  const struct {
    const char* what;
    std::function<void(ManualEntry&)> entry;
    bool unsaved;
  } cases[] = {
      {"nothing entered", [](ManualEntry&) {}, false},
      {"a counter raised", [](ManualEntry& t) { t.press("cmdBUTA", 0, 1); }, true},
      {"a missed free throw taken back", [](ManualEntry& t) { t.press("cmdBUTFT", 1, 2); }, true},
      {"a counter raised and lowered again",
       [](ManualEntry& t) {
         t.press("cmdBUTST", 0, 1);
         t.press("cmdBUTST", 0, 2);
       },
       false},
      {"an empty counter lowered", [](ManualEntry& t) { t.press("cmdBUTTO", 0, 2); }, false},
      {"a shot placed", [&](ManualEntry& t) { t.s().Court_MouseDown(1, two.x(), two.y()); }, true},
      {"a shot deleted", [](ManualEntry& t) { t.s().CmdDELSHOT_Click(); }, true},
      {"a shot placed and deleted again",
       [&](ManualEntry& t) {
         t.s().Court_MouseDown(2, two.x(), two.y());
         t.s().CmdDELSHOT_Click();
       },
       false},
      {"the team reset", [](ManualEntry& t) { t.s().cmdZERO_Click(); }, true},
      {"a team without figures reset",
       [](ManualEntry& t) {
         t.s().setTeamIndex(1);
         t.s().cmdZERO_Click();
       },
       false},
      {"a scanned row pressed",
       [](ManualEntry& t) {
         t.s().list(1).add("K5", "5");
         t.s().lvwSTAT_ItemClick(1, "K5");
         t.press("cmdBUTA", 0, 1);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    s().GAMEIDLoad();
    s().list(1).clear();
    EXPECT_FALSE(s().hasUnsavedEntries());
    s().lvwSTAT_ItemClick(0, "K5");
    c.entry(*this);
    EXPECT_EQ(s().hasUnsavedEntries(), c.unsaved);
  }

  s().lvwSTAT_ItemClick(0, "K5");
  press("cmdBUTA", 0, 1);
  platform::ProfileStore::instance().setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  EXPECT_FALSE(s().SaveALL());
  EXPECT_TRUE(s().hasUnsavedEntries());
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  ASSERT_TRUE(s().SaveALL());
  EXPECT_FALSE(s().hasUnsavedEntries());
  press("cmdBUTA", 0, 1);
  s().DiscardUnsavedEntries();
  EXPECT_FALSE(s().hasUnsavedEntries());
}

}  // namespace

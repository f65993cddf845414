// The keypad interpreter driven by key-code sequences against a fake live window.
#include "foundation/KeypadInterpreter.h"

#include "foundation/Module1.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>

namespace {

// A live window that records every button pressed.
class FakeLive : public KeypadLiveWindow {
 public:
  // Read by the interpreter before it clicks START; ClockAndKeysWithoutMeaning sets it to "---"
  // and then expects no further START press.
  QString start = QStringLiteral("START");
  // Starts as "(unset)" so that a later empty caption shows setActionCaption really ran.
  QString action = QStringLiteral("(unset)");
  bool panel = false;
  // Jersey labels of the ten on-court rows, indexed by row: team 0 in rows 0-4, team 1 in rows
  // 5-9.
  std::array<QString, 10> rows;
  // Roster button captions; the fixture gives team 0 indexes 0-14 and team 1 indexes 15-29.
  std::array<QString, 30> jerseys;
  // Value-initialised to zero; SubstitutionsPressRosterButtons gives button 4 a non-zero colour to
  // show that IN presses it anyway.
  std::array<qint32, 30> jerseyColour{};
  // Every click in order, as text such as "PF 2", so a test compares the whole sequence at once.
  QStringList pressed;

  QString cmdSTARTCaption() const override { return start; }
  void cmdSTART_Click() override { pressed << QStringLiteral("START"); }
  void setActionCaption(const QString& text) override { action = text; }
  void setInputPanelVisible(bool visible) override { panel = visible; }
  QString lblNOCaption(int row) const override { return rows[row]; }
  QString cmdJERSEYCaption(int index) const override { return jerseys[index]; }
  qint32 cmdJERSEYBackColor(int index) const override { return jerseyColour[index]; }
  void cmdJERSEY_Click(int index) override { log("JERSEY", index); }
  void cmdOUTALL_Click(int team) override { log("OUTALL", team); }
  void cmdBUTBS_Click(int row) override { log("BS", row); }
  void cmdBUTTO_Click(int row) override { log("TO", row); }
  void cmdBUTST_Click(int row) override { log("ST", row); }
  void cmdBUTF_Click(int row) override { log("PF", row); }
  void cmdBUTTF_Click(int row) override { log("TF", row); }
  void cmdBUTORB_Click(int row) override { log("OR", row); }
  void cmdBUTDRB_Click(int row) override { log("DR", row); }
  void cmdBUTU1_Click(int row) override { log("U1", row); }
  void cmdBUTU2_Click(int row) override { log("U2", row); }
  void cmdBUTA_Click(int row) override { log("A", row); }

 private:
  void log(const char* what, int index) { pressed << QStringLiteral("%1 %2").arg(QLatin1String(what)).arg(index); }
};

// Default keys: CLOCK Enter, OK0 Backspace, CLR +, PF 9, TF 6, BS 7, ST 8, DR 2, OR 1, TO 3,
// A ., U1 4, U2 5, IN /, OUT *, ALL 0, OK1 - (all on the numeric keypad).
enum : qint16 {
  kEnter = 13, kBack = 8, kPlus = 107, kMinus = 109, kMult = 106, kDiv = 111, kDot = 110,
  kKp0 = 96, kKp1 = 97, kKp2 = 98, kKp3 = 99, kKp4 = 100, kKp5 = 101, kKp6 = 102, kKp7 = 103, kKp8 = 104, kKp9 = 105,
};

class Keypad : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Main();
    // Listed in command-index order, matching the default-key comment above, so KeypadKeys[i] gets
    // the key of command i.
    const qint16 codes[kKeypadCommands] = {kEnter, kBack, kPlus, kKp9, kKp6, kKp7, kKp8, kKp2, kKp1,
                                           kKp3,   kDot,  kKp4, kKp5, kDiv, kMult, kKp0, kMinus};
    for (int i = 0; i < kKeypadCommands; ++i) state.KeypadKeys[i].Code = codes[i];
    // on court: team 0 rows 0-4, team 1 rows 5-9
    live.rows = {QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("7"),
                 QStringLiteral("9"),  QStringLiteral("12"), QStringLiteral("8"), QStringLiteral("10"),
                 QStringLiteral("11"), QStringLiteral("15")};
    // Index 4 gives 4 % 15 + 3 = 7 and index 19 gives 19 % 15 + 3 = 7, which is why jersey 7 is
    // roster button 4 of team 0 and 19 of team 1.
    for (int i = 0; i < 30; ++i) live.jerseys[i] = QString::number(i % 15 + 3);  // 3..17 per team
  }
  // Presses each key; returns the codes as they came back.
  QList<qint16> press(std::initializer_list<qint16> keys) {
    QList<qint16> back;
    for (qint16 k : keys) {
      // KeypadKeyDown can rewrite k through its argument: digits typed into an entry come back as
      // top-row codes, so back holds the value after the call, not the one passed in.
      KeypadKeyDown(state, live, k);
      back << k;
    }
    return back;
  }
  // The typed entry lives in LiveGame.KeypadEntry; the tests expect the action caption to show the
  // same text.
  const QString& entry() const { return state.LiveGame.KeypadEntry; }

  Module1 state;
  FakeLive live;
};

TEST_F(Keypad, PersonalFoulForTheMainTeam) {
  // PF (keypad 9) starts "PF-" and 1 and 2 append; OK0 (Backspace) then looks in team 0, whose
  // rows 0-4 read 4, 5, 12, 7, 9, so row 2 is pressed.
  const auto back = press({kKp9, kKp1, kKp2});
  EXPECT_EQ(entry(), QStringLiteral("PF-12"));
  EXPECT_EQ(live.action, QStringLiteral("PF-12"));
  EXPECT_TRUE(live.panel);
  // The digits come back as top-row codes; the command key unchanged.
  EXPECT_EQ(back, (QList<qint16>{kKp9, 49, 50}));
  // A successful OK clears the entry and the caption and hides the input panel.
  press({kBack});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("PF 2")});
  EXPECT_EQ(entry(), QString());
  EXPECT_EQ(live.action, QString());
  EXPECT_FALSE(live.panel);
}

TEST_F(Keypad, TopRowAndNumLockOffKeysActAsKeypadDigits) {
  press({57, 49, 50});  // top-row 9, 1, 2
  EXPECT_EQ(entry(), QStringLiteral("PF-12"));
  press({kPlus});
  EXPECT_EQ(entry(), QString());
  EXPECT_FALSE(live.panel);
  // With NumLock off the keypad sends navigation codes: Page Up is the PF key and comes back as
  // keypad 9, while End and Down are digits and come back as top-row 1 and 2.
  const auto back = press({33, 35, 40});  // Page Up, End, Down
  EXPECT_EQ(entry(), QStringLiteral("PF-12"));
  EXPECT_EQ(back, (QList<qint16>{kKp9, 49, 50}));
  press({46});  // Delete is the keypad's decimal point: A when no entry, nothing while typing
  EXPECT_EQ(entry(), QStringLiteral("PF-12"));
}

TEST_F(Keypad, OkKeysNameTheMainTeamAndTheOther) {
  struct Case {
    qint16 mainTeam;
    qint16 ok;
    const char* pressed;
  };
  // jersey 12 plays in row 2 (team 0) and row 5 (team 1)
  const Case cases[] = {{0, kBack, "PF 2"}, {0, kMinus, "PF 5"}, {1, kBack, "PF 5"}, {1, kMinus, "PF 2"}};
  for (const Case& c : cases) {
    state.LiveGame.MainTeam = c.mainTeam;
    // Each case starts with an empty log; the entry needs no reset because every case ends with a
    // successful OK, which clears it.
    live.pressed.clear();
    press({kKp9, kKp1, kKp2, c.ok});
    EXPECT_EQ(live.pressed, QStringList{QLatin1String(c.pressed)}) << c.mainTeam << " " << c.ok;
  }
}

TEST_F(Keypad, EachStatCommandPressesItsButton) {
  struct Case {
    qint16 key;
    const char* button;
  };
  const Case cases[] = {{kKp9, "PF"}, {kKp6, "TF"}, {kKp7, "BS"}, {kKp8, "ST"}, {kKp2, "DR"},
                        {kKp1, "OR"}, {kKp3, "TO"}, {kDot, "A"},  {kKp4, "U1"}, {kKp5, "U2"}};
  for (const Case& c : cases) {
    live.pressed.clear();
    // Team 1's rows 5-9 read 12, 8, 10, 11, 15, so jersey 10 is row 7; OK1 (minus) names the team
    // other than main team 0.
    press({c.key, kKp1, kKp0, kMinus});  // jersey 10 of the other team, row 7
    EXPECT_EQ(live.pressed, QStringList{QStringLiteral("%1 7").arg(QLatin1String(c.button))});
  }
}

TEST_F(Keypad, OutAllFromOutOrStraightFromAnEmptyEntry) {
  // OUT (multiply) then ALL (keypad 0) turns the entry into "OUT-All" instead of adding a digit.
  press({kMult, kKp0});
  EXPECT_EQ(entry(), QStringLiteral("OUT-All"));
  press({kKp3});
  EXPECT_EQ(entry(), QStringLiteral("OUT-All")) << "digits are ignored";
  press({kBack});
  // OK0 presses OUTALL with the main team's index; MainTeam 1 below gives OUTALL 1.
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("OUTALL 0")});
  press({kKp0});
  EXPECT_EQ(entry(), QStringLiteral("OUT-All"));
  state.LiveGame.MainTeam = 1;
  press({kBack});
  EXPECT_EQ(live.pressed.last(), QStringLiteral("OUTALL 1"));
  // While a number is typed the ALL key is the digit 0.
  press({kKp9, kKp1, kKp0});
  EXPECT_EQ(entry(), QStringLiteral("PF-10"));
}

TEST_F(Keypad, EntryStopsAtSevenCharacters) {
  // "IN-1234" is seven characters; a fifth digit would make eight and is dropped.
  press({kDiv, kKp1, kKp2, kKp3, kKp4});
  EXPECT_EQ(entry(), QStringLiteral("IN-1234"));
  press({kKp5});
  EXPECT_EQ(entry(), QStringLiteral("IN-1234"));
}

TEST_F(Keypad, SubstitutionsPressRosterButtons) {
  // jersey 7 is roster button 4 of team 0 and 19 of team 1
  live.jerseyColour[4] = 65280;
  press({kDiv, kKp7, kBack});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("JERSEY 4")}) << "IN presses it whatever its colour";
  live.pressed.clear();
  press({kMult, kKp7, kBack});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("JERSEY 4")});
  live.pressed.clear();
  // Team 1's rows read 12, 8, 10, 11, 15 with no 7, so OUT with OK1 finds no player on court and
  // presses nothing.
  press({kMult, kKp7, kMinus});
  EXPECT_TRUE(live.pressed.isEmpty()) << "OUT only for a player on court";
  EXPECT_EQ(entry(), QString()) << "the entry is dropped all the same";
  // IN goes by the roster, not the rows, so OK1 presses team 1's roster button 19.
  press({kDiv, kKp7, kMinus});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("JERSEY 19")});
}

TEST_F(Keypad, NumbersCompareAsTyped) {
  // The number is compared as typed: "05" matches no label, and row 1's "5" does not count.
  press({kKp9, kKp0, kKp5, kBack});
  EXPECT_TRUE(live.pressed.isEmpty()) << "PF-05 finds no label reading 5";
  EXPECT_EQ(entry(), QString());
}

TEST_F(Keypad, OkWithoutNumberUsesATeamEnteredAsAWhole) {
  press({kKp9, kBack});
  EXPECT_EQ(entry(), QStringLiteral("PF-")) << "neither team entered as a whole: the entry stays";
  EXPECT_TRUE(live.panel);
  EXPECT_TRUE(live.pressed.isEmpty());

  // Team 1 is marked as entered as a whole, and its PlayerStats entry 1 gets number 15; the
  // expected press below is row 9, the team-1 row whose label reads 15.
  state.LiveGame.NoPlayerDetail[1] = true;
  state.LiveGame.PlayerStats[1][1].Number = 15;
  press({kBack});
  EXPECT_EQ(entry(), QStringLiteral("PF-")) << "the main team has players: still nothing";
  press({kMinus});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("PF 9")});
  EXPECT_EQ(entry(), QString());

  live.pressed.clear();
  press({kDiv, kMinus});
  EXPECT_EQ(entry(), QStringLiteral("IN-")) << "substitutions need a number";
  // CLR (plus) clears "IN-" so that OUT starts a fresh entry.
  press({kPlus, kMult, kMinus});
  EXPECT_EQ(entry(), QStringLiteral("OUT-"));
  EXPECT_TRUE(live.pressed.isEmpty());
}

TEST_F(Keypad, ClockAndKeysWithoutMeaning) {
  // Enter is the CLOCK key: while the START caption is not "---" it clicks START.
  press({kKp9, kKp1, kEnter});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("START")});
  EXPECT_EQ(entry(), QStringLiteral("PF-1")) << "the clock leaves the entry alone";
  live.start = QStringLiteral("---");
  press({kEnter});
  EXPECT_EQ(live.pressed.size(), 1) << "no period left to play";

  press({kPlus});
  // 65 is bound to no command and 0 is no key; neither changes the entry, the caption or the
  // panel.
  press({65, 0});  // a letter bound to nothing, and no key at all
  EXPECT_EQ(entry(), QString());
  EXPECT_EQ(live.action, QString());
  EXPECT_FALSE(live.panel);
  press({kBack});
  EXPECT_EQ(live.pressed.size(), 1) << "OK on an empty entry does nothing";
}

TEST_F(Keypad, FirstCommandOfASharedCodeWinsAndTopRowBindingsAreUnreachable) {
  // ALL now shares Enter with CLOCK; CLOCK comes first in the command list and wins, so START is
  // clicked and no "OUT-All" is built.
  state.KeypadKeys[kpALL].Code = kEnter;
  press({kEnter});
  EXPECT_EQ(live.pressed, QStringList{QStringLiteral("START")});
  EXPECT_EQ(entry(), QString());

  state.KeypadKeys[kpPF].Code = 49;  // top-row 1 turns into keypad 1 before the lookup: OR
  press({49});
  EXPECT_EQ(entry(), QStringLiteral("OR-"));
}

}  // namespace

/*
 * Checks how the assist and rebound prompts are built from a live session on the midgame fixture.
 * It covers which jersey buttons show and which row and statistic a chosen caption credits. It
 * also covers where a prompt window is placed and what the Assist and frmRebound windows do when
 * clicked or keyed. Each fixture test sets the shooter through LastShooterSlot, then compares the
 * button arrays or the returned PromptChoice.
 */
#include "live/Assist.h"
#include "live/PromptRows.h"
#include "SessionFixture.h"
#include "live/frmRebound.h"

#include <QPushButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Sends a press, then a release with no buttons still held, both at (5, 5) in the widget's own
// coordinates.
void click(QWidget* w, Qt::MouseButton button) {
  const QPointF at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
  QApplication::sendEvent(w, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &up);
}

class PromptTest : public SessionFixture {
 protected:
  // Every test starts on the loaded midgame, so rows and shooter are the fixture's until a test
  // changes them.
  void SetUp() override {
    SessionFixture::SetUp();
    openMidgame();
  }
  template <size_t N>
  static QStringList texts(const std::array<PromptButton, N>& b) {
    QStringList out;
    for (const auto& x : b) out << (x.visible ? (x.enabled ? x.text : QStringLiteral("(off)")) : QStringLiteral("(hidden)"));
    return out;
  }
};

TEST_F(PromptTest, AssistButtonsFollowTheShootersTeamMatesOnCourt) {
  struct Case {
    int shooter;
    std::vector<int> emptied;
    QStringList buttons;
  } cases[] = {
      {2, {}, {"4", "5", "12", "14"}},
      {0, {3, 4}, {"5", "7", "(off)", "(off)"}},
      {4, {0}, {"(off)", "5", "7", "12"}},
      {7, {}, {"6", "8", "15", "21"}},
  };
  for (const Case& c : cases) {
    // Reloading per case undoes the rows the previous case emptied. Shooter 2 (jersey 7) leaves 4,
    // 5, 12, 14. An emptied row keeps its place as (off), so shooter 4 with row 0 emptied gives
    // (off), 5, 7, 12.
    openMidgame();
    for (int slot : c.emptied) session->SetRowId(slot, 0);
    g().LastShooterSlot = static_cast<qint16>(c.shooter);
    EXPECT_EQ(texts(AssistButtons(*session)), c.buttons) << c.shooter;
  }
}

TEST_F(PromptTest, AssistChoiceCreditsTheRowWithThatJersey) {
  g().LastShooterSlot = 2;
  // With shooter 2, jersey 12 is row 3. Jersey 99 matches no row and 8 is on the other team, so
  // both give no choice.
  ASSERT_TRUE(AssistChoice(*session, QStringLiteral("12")));
  EXPECT_EQ(AssistChoice(*session, QStringLiteral("12"))->slot, 3);
  EXPECT_EQ(AssistChoice(*session, QStringLiteral("12"))->stat, PromptChoice::kAssist);
  EXPECT_FALSE(AssistChoice(*session, QStringLiteral("99")));
  EXPECT_FALSE(AssistChoice(*session, QStringLiteral("8")));  // a jersey of the other team
}

TEST_F(PromptTest, TeamEnteredAsAWholeGetsOneWideYes) {
  // The Tigers entered as a whole collapse the assist row to one wide Yes that credits the
  // shooter's own slot 5.
  g().NoPlayerDetail[1] = true;
  g().LastShooterSlot = 5;
  const auto assist = AssistButtons(*session);
  EXPECT_EQ(texts(assist), (QStringList{"Yes", "(hidden)", "(hidden)", "(hidden)"}));
  EXPECT_EQ(assist[0].width, 2370);
  EXPECT_EQ(AssistChoice(*session, QStringLiteral("Yes"))->slot, 5);

  // Lions miss: the Tigers' defensive row is the one wide button, crediting their first slot.
  g().LastShooterSlot = 1;
  // Buttons 0-4 are the shooter's team and 5-9 the other team, so index 5 is the first of the
  // defensive row.
  const auto rebound = ReboundButtons(*session);
  EXPECT_EQ(rebound[5].text, QStringLiteral("Yes"));
  EXPECT_EQ(rebound[5].width, 2970);
  EXPECT_FALSE(rebound[6].visible);
  // Both the caption and the row's first caption are Yes; the choice falls on slot 5.
  const auto choice = ReboundChoice(*session, 5, QStringLiteral("Yes"), QStringLiteral("Yes"));
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->stat, PromptChoice::kDefensiveRebound);
  EXPECT_EQ(choice->slot, 5);
}

TEST_F(PromptTest, ReboundRowsShooterTeamAboveOtherTeamBelow) {
  g().LastShooterSlot = 7;
  session->SetRowId(3, 0);
  // Shooter 7 is the Tigers' jersey 11, so the Tigers fill the top row with the shooter included.
  // The Lions fill the bottom row, and emptied row 3 (jersey 12) shows (off) in its place.
  EXPECT_EQ(texts(ReboundButtons(*session)),
            (QStringList{"6", "8", "11", "15", "21", "4", "5", "7", "(off)", "14"}));
  const auto labels = ReboundLabels(*session);
  EXPECT_EQ(labels[0], QStringLiteral("Off. Rebound TIGERS"));
  EXPECT_EQ(labels[1], QStringLiteral("Def. Rebound LIONS"));
  struct Case {
    int index;
    const char* text;
    const char* first;
    PromptChoice::Stat stat;
    // index is the button's position in ReboundButtons and text its caption; first is the caption
    // the row starts with.
    int slot;  // -1: nobody
  } cases[] = {
      {2, "11", "6", PromptChoice::kOffensiveRebound, 7},  // the shooter takes his own miss
      {0, "6", "6", PromptChoice::kOffensiveRebound, 5},
      {6, "5", "4", PromptChoice::kDefensiveRebound, 1},
      {6, "99", "4", PromptChoice::kDefensiveRebound, -1},
      {10, "Nobody", "", PromptChoice::kDefensiveRebound, -1},
  };
  for (const Case& c : cases) {
    // Jersey 99 matches no row and index 10 is Nobody, so both expect an empty result.
    const auto choice = ReboundChoice(*session, c.index, QLatin1String(c.text), QLatin1String(c.first));
    if (c.slot < 0) {
      EXPECT_FALSE(choice) << c.index;
      continue;
    }
    ASSERT_TRUE(choice) << c.index;
    EXPECT_EQ(choice->stat, c.stat);
    EXPECT_EQ(choice->slot, c.slot);
  }
}

TEST(PromptPlacement, CentredOnThePointerExceptNearTheScreenEdges) {
  struct Case {
    int x, halfWidth, rise, left, top;
  } cases[] = {
      {100, 1425, 870, 1500, 15 * 300 - 870},          // left edge at the pointer
      {149, 1425, 870, 2235, 15 * 300 - 870},
      {150, 1425, 870, 2250 - 1425, 15 * 300 - 870},
      {500, 1717, 1320, 7500 - 1717, 15 * 300 - 1320},
      {1000, 1425, 870, 15000 - 2850, 15 * 300 - 870},  // right side at the pointer
  };
  for (const Case& c : cases) {
    // In every case the top is 15 * 300 minus the rise. Below x 150 the left edge is x * 15, so
    // 149 gives 2235. At 150 the prompt is centred: 2250 - 1425 = 825. At x 1000 the right side
    // sits on the pointer: 15000 - 2 * 1425.
    const PromptPlace p = PlacePrompt(c.x, 300, c.halfWidth, c.rise);
    EXPECT_EQ(p.left, c.left) << c.x;
    EXPECT_EQ(p.top, c.top) << c.x;
  }
}

TEST_F(PromptTest, PromptWindowsPressTheChosenStatButtonAndClose) {
  std::vector<std::pair<int, int>> pressed;
  int keys = 0;
  PromptHooks hooks;
  // press records each stat and slot a prompt presses; keyDown counts keys and zeroes the code.
  hooks.press = [&](const PromptChoice& c) { pressed.emplace_back(c.stat, c.slot); };
  hooks.keyDown = [&](qint16& code) {
    ++keys;
    code = 0;
  };
  g().LastShooterSlot = 2;
  {
    auto* a = new Assist(*session, hooks);
    EXPECT_EQ(a->lblTYPEREBOND()->text(), QStringLiteral("LIONS"));
    EXPECT_EQ(a->cmdJERSEY(2)->text(), QStringLiteral("12"));
    // Shooter 2's assist row is 4, 5, 12, 14, so button 2 is jersey 12. A right click presses it,
    // crediting row 3, and hides the window.
    click(a->cmdJERSEY(2), Qt::RightButton);
    EXPECT_FALSE(a->isVisible());
  }
  ASSERT_EQ(pressed.size(), 1u);
  EXPECT_EQ(pressed[0], std::make_pair(int(PromptChoice::kAssist), 3));
  {
    auto* a = new Assist(*session, hooks);
    // No assist records no press, while the keypad 5 sent to Picture1 reaches keyDown exactly
    // once.
    click(a->cmdNOASS(), Qt::LeftButton);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier);
    QApplication::sendEvent(a->Picture1(), &key);
  }
  EXPECT_EQ(pressed.size(), 1u);
  EXPECT_EQ(keys, 1);
  {
    // Shooter 2 is a Lion, so label 1 names the Tigers' defensive row. Button 8 is its fourth,
    // slot 8 (jersey 15), and button 10 is Nobody.
    auto* r = new frmRebound(*session, hooks);
    EXPECT_EQ(r->lblTYPEREBOND(1)->text(), QStringLiteral("Def. Rebound TIGERS"));
    EXPECT_EQ(r->cmdJERSEY(10)->text(), QStringLiteral("Nobody"));
    click(r->cmdJERSEY(8), Qt::LeftButton);
  }
  ASSERT_EQ(pressed.size(), 2u);
  EXPECT_EQ(pressed[1], std::make_pair(int(PromptChoice::kDefensiveRebound), 8));
}

}  // namespace

/*
 * Checks that localising a season window fills the texts its own hook sets. These are the five tab
 * captions, the user-statistic labels lblU1 and lblU2 on every tab, and the user-statistic
 * headings of the season lists and the per-game lists. Each user statistic shows the text before
 * its "-", so "CHG-Charges-taken" shows "CHG". A statistic without "-" empties its label and its
 * headings.
 */
#include "season/games/SeasonWindowTexts.h"

#include "TestApplication.h"
#include "foundation/Module1.h"
#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "shell/Form.h"
#include "shell/ListView.h"

#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Set as LanguageOffset; the tab texts expected below are French.
constexpr int kFrench = 4000;
// The accented tab texts are written as UTF-8 in the source, so they are read with fromUtf8.
QString utf8(const char* s) { return QString::fromUtf8(s); }

// A season window as the localiser meets it: its hook puts in the texts no property carries.
class SeasonWindow : public Form<QWidget>, public OwnTexts {
 public:
  SeasonWindow() : Form<QWidget>(QStringLiteral("frmSTATS")) {}
  // The hook dereferences state, so it must be set before ApplyLanguage reaches it.
  void LocaliseOwnTexts(int, bool) override { LocaliseSeasonWindowTexts(this, *state); }
  const Module1* state = nullptr;
};

class SeasonWindowTextsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartTestApplication(); }
  Module1 state;
};

TEST_F(SeasonWindowTextsTest, TabsAndUserStatisticHeadings) {
  state.UserStatLabels = {QStringLiteral("DEF-Deflections"), QStringLiteral("CHG-Charges-taken")};
  state.LanguageOffset = kFrench;
  SeasonWindow season;
  season.state = &state;
  // The window lives on the stack, so Qt must not delete it when it closes.
  season.setAttribute(Qt::WA_DeleteOnClose, false);
  auto* tabs = new QTabWidget(&season);
  tabs->setObjectName(QStringLiteral("SSTab1"));
  for (int i = 0; i < 5; ++i) tabs->addTab(new QWidget, QStringLiteral("tab"));
  std::vector<QLabel*> labels;
  for (const char* name : {"lblU1", "lblU2"}) {
    // Indices 0 to 7 spread over five tabs, so labels 5 to 7 share tabs 0 to 2 with labels 0 to 2.
    for (int i = 0; i <= 7; ++i) {
      auto* l = new QLabel(QStringLiteral("S"), tabs->widget(i % 5));
      l->setObjectName(utf8(name));
      SetControlIndex(l, i);
      labels.push_back(l);
    }
  }
  auto makeList = [&](const char* name, int index, int columns) {
    auto* list = new ListView(tabs->widget(1));
    list->setObjectName(utf8(name));
    SetControlIndex(list, index);
    for (int c = 1; c <= columns; ++c) list->AddColumn(QStringLiteral("c"));
    return list;
  };
  std::vector<ListView*> seasonLists;
  // There are three of each season list, and the user headings are expected at columns 51 and 52.
  // Column 50 keeps its "c".
  for (int i = 0; i <= 2; ++i) {
    seasonLists.push_back(makeList("lvwSTATjoueurs", i, 55));
    seasonLists.push_back(makeList("lvwSTATlignes", i, 53));
  }
  ListView* games0 = makeList("lvwJOUEURGAME", 0, 60);
  ListView* games1 = makeList("lvwJOUEURGAME", 1, 60);

  ApplyLanguage(&season, state);
  const char* tabTexts[] = {"Parties", "Équipe par joueur", "Équipe par ligne", "Joueur", "Ligne"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(tabs->tabText(i), utf8(tabTexts[i]));
  // The vector holds the eight lblU1 labels first and then the eight lblU2 labels, so index 8 is
  // where "CHG" starts.
  for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text(), i < 8 ? "DEF" : "CHG");
  for (ListView* list : seasonLists) {
    EXPECT_EQ(list->HeaderText(51), QStringLiteral("DEF"));
    EXPECT_EQ(list->HeaderText(52), QStringLiteral("CHG"));
    EXPECT_EQ(list->HeaderText(50), QStringLiteral("c"));
  }
  for (ListView* list : {games0, games1}) {
    EXPECT_EQ(list->HeaderText(56), QStringLiteral("DEF"));
    EXPECT_EQ(list->HeaderText(57), QStringLiteral("CHG"));
  }

  // A label without "-" leaves the headings empty.
  state.UserStatLabels[0] = QStringLiteral("NODASH");
  // Localising again must overwrite what the first pass set.
  ApplyLanguage(&season, state);
  EXPECT_EQ(labels[0]->text(), QString());
  EXPECT_EQ(seasonLists[0]->HeaderText(51), QString());
}

}  // namespace

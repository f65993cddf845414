#include "foundation/StringTable.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFrench = 4000;

TEST(StringTable, EveryIdHasATextInBothLanguages) {
  for (int id = 1001; id <= 1445; ++id) {
    EXPECT_FALSE(LoadResString(id).isEmpty()) << "English " << id;
    EXPECT_FALSE(Tr(id, kFrench).isEmpty()) << "French " << id;
  }
}

TEST(StringTable, OutsideTheTableIsEmpty) {
  EXPECT_TRUE(LoadResString(1000).isEmpty());
  EXPECT_TRUE(LoadResString(1446).isEmpty());
  EXPECT_TRUE(LoadResString(5000).isEmpty());
  EXPECT_TRUE(LoadResString(5446).isEmpty());
}

struct Pair {
  int id;
  const char* english;
  const char* french;
};

// Texts whose exact wording other code compares or shows as is.
const Pair kPairs[] = {
    {1001, "Live - Statistic Input", "Au jeu - Saisie des statistiques"},
    {1022, "OT", "TS"},
    {1058, "KORVANE Basketball Game (*.GAM)|*.GAM", nullptr},
    {1074, "Français", "English"},
    {1075, "START", "DÉPART"},
    {1080, "STOP", "ARRÊT"},
    {1088, "Close", "Fermer"},
    {1143, "Game Over", "Partie terminée"},
    {1144, "Save Note and Continue Game", "Sauvegarder la note et continuer la partie"},
    {1145, "Save Note and Close Game", "Sauvegarder la note et fermer la partie"},
    {1147, "Open a Game", "Ouvrir la partie"},
    {1245, "Newteam", "Nouveau"},
    {1260, "Center", "Centre"},
    {1261, "Forward", "Ailier"},
    {1262, "Guard", "Garde"},
    {1269, "N/A", "N/D"},
    {1373, "One moment please...", nullptr},
    {1374, "Loading the XXX Games Found...", nullptr},
    {1383, "Not Available - Game Without Time ", nullptr},  // the trailing blank is part of it
    {1393, " (MOUSE - Left Button= +1 , Right Button= -1)", nullptr},
    {1436, "KORVANE is already open", nullptr},
};

TEST(StringTable, QuotedTextsInBothLanguages) {
  for (const Pair& p : kPairs) {
    EXPECT_EQ(LoadResString(p.id), QString::fromUtf8(p.english)) << p.id;
    if (p.french) {
      EXPECT_EQ(Tr(p.id, kFrench), QString::fromUtf8(p.french)) << p.id;
    }
  }
}

TEST(StringTable, NumberPlaceholdersInBothLanguages) {
  for (int id : {1374, 1375, 1411}) {
    EXPECT_TRUE(LoadResString(id).contains(QStringLiteral("XXX"))) << id;
    EXPECT_TRUE(Tr(id, kFrench).contains(QStringLiteral("XXX"))) << id;
  }
}

// The event editor turns the chosen action into a code from the first two letters of its
// text, and the editor and the score card turn the lay-up texts back into event codes:
// both languages must agree on those letters.
TEST(StringTable, TextsTurnedIntoCodesAgreeAcrossLanguages) {
  for (int id = 1106; id <= 1115; ++id)
    EXPECT_EQ(LoadResString(id).left(2), Tr(id, kFrench).left(2)) << id;
  EXPECT_EQ(Tr(1365, kFrench), QStringLiteral("LUL"));
  EXPECT_EQ(Tr(1366, kFrench), QStringLiteral("LUR"));
}

// The game-type and position lists leave out exactly the entries that read "---".
TEST(StringTable, UnusedGameTypesAndPositionsReadDashes) {
  for (int offset : {0, kFrench}) {
    for (int k = 0; k <= 9; ++k) {
      const bool unusedType = k >= 6 && k <= 8;
      const bool unusedPosition = k >= 3 && k <= 8;
      EXPECT_EQ(Tr(1250 + k, offset) == QStringLiteral("---"), unusedType) << offset << " type " << k;
      EXPECT_EQ(Tr(1260 + k, offset) == QStringLiteral("---"), unusedPosition) << offset << " position " << k;
    }
  }
}

}  // namespace

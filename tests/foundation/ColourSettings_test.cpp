// The colour and user-statistic settings: what the window opens with, its checks, and what
// Apply saves.
#include "foundation/ColourSettings.h"

#include "foundation/Module1.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Each test gets a fresh Module1 whose settings file sits in its own temporary folder. The file is
// seeded with three zone colours and a button colour, and the shared state is given a different
// button colour and two user-statistic labels.
class ColourSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Main();
    // ConfigPath is read only after ProgramFolder points at the temporary folder, so the settings
    // are read from and saved there.
    state.ProgramFolder = dir.path();
    state.Ini.setPath(state.ConfigPath());
    set(QStringLiteral("COULEUR2PTS"), QStringLiteral("9092558"));
    set(QStringLiteral("COULEURBOX"), QStringLiteral("10132122"));
    set(QStringLiteral("COULEUR3PTS"), QStringLiteral("8454143"));
    set(QStringLiteral("COULEURBUT"), QStringLiteral("255"));  // the window takes the shared value
    // This differs from the file's 255. The first test expects 8421504 in the form, so the button
    // colour comes from the shared state, not the file.
    state.ButtonColour = 8421504;
    // Each label splits at its first "-": "U1----" gives "U1" and "---", and "AB-Shots-made" gives
    // "AB" and "Shots-made".
    state.UserStatLabels = {QStringLiteral("U1----"), QStringLiteral("AB-Shots-made")};
  }
  void set(const QString& key, const QString& value) { state.Ini.set(QStringLiteral("CONFIGURATION"), key, value); }
  QString get(const QString& key) {
    // The settings are pointed at the file again before each read, so a check sees what Apply
    // wrote there.
    state.Ini.setPath(state.ConfigPath());
    return state.Ini.get(QStringLiteral("CONFIGURATION"), key);
  }

  QTemporaryDir dir;
  Module1 state;
};

TEST_F(ColourSettings, OpensWithTheFilesZoneColoursAndTheSharedRest) {
  const ColourSettingsForm form = LoadColourSettings(state);
  EXPECT_EQ(form.lblcouleur, (std::array<QString, 4>{QStringLiteral("9092558"), QStringLiteral("10132122"),
                                                     QStringLiteral("8454143"), QStringLiteral("8421504")}));
  EXPECT_EQ(form.zoneSwatches(), (ZoneColourSet{9092558, 10132122, 8454143}));
  EXPECT_EQ(form.txtABSUPP[0], QStringLiteral("U1"));
  EXPECT_EQ(form.txtSUPP[0], QStringLiteral("---"));
  EXPECT_EQ(form.txtABSUPP[1], QStringLiteral("AB"));
  EXPECT_EQ(form.txtSUPP[1], QStringLiteral("Shots-made"));
}

TEST_F(ColourSettings, EqualZoneColoursAreRefusedButTheButtonsMayMatch) {
  ColourSettingsForm form = LoadColourSettings(state);
  struct Case {
    int index;
    qint32 picked;
    bool clash;
  };
  // Indices 0 to 2 are zones, and a pick clashes when it matches another zone's colour. A zone's
  // own colour, as in (0, 9092558), does not clash. Index 3, the buttons, never clashes, even with
  // a zone colour.
  const Case cases[] = {{0, 8454143, true},  {0, 10132122, true}, {0, 9092558, false}, {1, 9092558, true},
                        {2, 10132122, true}, {2, 123, false},     {3, 9092558, false}, {3, 8454143, false}};
  for (const Case& c : cases) EXPECT_EQ(ZoneColourClash(form, c.index, c.picked), c.clash) << c.index << " " << c.picked;
}

TEST_F(ColourSettings, DefaultsTouchOnlyTheColours) {
  ColourSettingsForm form = LoadColourSettings(state);
  form.lblcouleur = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
  SetDefaultColours(form);
  EXPECT_EQ(form.lblcouleur, (std::array<QString, 4>{QStringLiteral("9092558"), QStringLiteral("10132122"),
                                                     QStringLiteral("8454143"), QStringLiteral("8421504")}));
  EXPECT_EQ(form.txtABSUPP[1], QStringLiteral("AB"));
  // The file still holds the value SetUp wrote, so the reset changed only the form.
  EXPECT_EQ(get(QStringLiteral("COULEUR2PTS")), QStringLiteral("9092558")) << "nothing saved";
}

TEST_F(ColourSettings, ApplySavesTheSixSettingsAndTheSharedState) {
  ColourSettingsForm form = LoadColourSettings(state);
  form.lblcouleur = {QStringLiteral("255"), QStringLiteral("65280"), QStringLiteral("16711680"), QStringLiteral("0")};
  // The boxes left empty take defaults: the abbreviation becomes "U1" or "U2" and the empty text
  // "---". Slot 1 saves "U1----" and slot 2 saves "U2-Charges".
  form.txtABSUPP = {QString(), QString()};
  form.txtSUPP = {QString(), QStringLiteral("Charges")};
  ASSERT_TRUE(ApplyColourSettings(state, form));
  EXPECT_EQ(get(QStringLiteral("COULEUR2PTS")), QStringLiteral("255"));
  EXPECT_EQ(get(QStringLiteral("COULEURBOX")), QStringLiteral("65280"));
  EXPECT_EQ(get(QStringLiteral("COULEUR3PTS")), QStringLiteral("16711680"));
  EXPECT_EQ(get(QStringLiteral("COULEURBUT")), QStringLiteral("0"));
  EXPECT_EQ(get(QStringLiteral("STATU1")), QStringLiteral("U1----"));
  EXPECT_EQ(get(QStringLiteral("STATU2")), QStringLiteral("U2-Charges"));
  EXPECT_EQ(state.ZoneColours, (std::array<qint32, 3>{255, 65280, 16711680}));
  EXPECT_EQ(state.ButtonColour, 0);
  EXPECT_EQ(state.UserStatLabels[0], QStringLiteral("U1----"));
  EXPECT_EQ(state.UserStatLabels[1], QStringLiteral("U2-Charges"));
  EXPECT_EQ(form.txtABSUPP[0], QStringLiteral("U1")) << "the defaults go back into the boxes";

  // An abbreviation with a "-" comes back split at its first "-".
  form.txtABSUPP[0] = QStringLiteral("A-");
  // This is saved as "A" + "-" + "-B" = "A--B". Reading splits at the first "-", giving back "A"
  // and "-B" rather than the typed "A-" and "B".
  form.txtSUPP[0] = QStringLiteral("B");
  form.txtSUPP[1] = QStringLiteral(" ");
  ApplyColourSettings(state, form);
  EXPECT_EQ(state.UserStatLabels[1], QStringLiteral("U2- ")) << "blanks count as text";
  const ColourSettingsForm again = LoadColourSettings(state);
  EXPECT_EQ(again.txtABSUPP[0], QStringLiteral("A"));
  EXPECT_EQ(again.txtSUPP[0], QStringLiteral("-B"));
}

}  // namespace

/*
 * Tests PrintRoster, which draws a team's player list into a ReportDocument that records each
 * drawing call as a line. Drawn drops the "Print" lines, whose places depend on font metrics. The
 * expected lists therefore hold only boxes, lines, pictures and PrintText calls with fixed
 * coordinates. The tests cover the header block, the heading band and one band per player, and the
 * subtitle built from the team's three fields. They also cover the French texts, the split of a
 * long roster over pages, and the report fields PrintRoster sets in Module1.
 */
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "ReportTestSupport.h"
#include "teams/RosterPrint.h"

#include <gtest/gtest.h>

namespace {

// What a page's record holds apart from the placed text, whose place depends on font metrics.
QStringList Drawn(const ReportPage& page) {
  QStringList out;
  for (const QString& line : page.Record())
    if (!line.startsWith(QStringLiteral("Print \""))) out.append(line);
  return out;
}

// Keeps, in order, the lines starting with the prefix, to pick out one kind of drawing call.
QStringList Matching(const QStringList& lines, const QString& prefix) {
  QStringList out;
  for (const QString& line : lines)
    if (line.startsWith(prefix)) out.append(line);
  return out;
}

// A row with number n, a generated name, position Guard and every other field empty, for tests
// that only count or place bands.
RosterPrintRow Row(int n) { return {QString::number(n), QStringLiteral("Player %1").arg(n), "Guard", "", "", "", ""}; }

class RosterPrintTest : public ::testing::Test {
 protected:
  // EnsureReportApp runs once for the whole suite, before any test draws.
  static void SetUpTestSuite() { EnsureReportApp(); }
  Module1 state;
  // Built on state, so the report fields PrintRoster sets land in state.
  ReportDocument preview{state};
};

// The heading band spans 1365 to 1755, and each player band is 390 high below it: 1755 to 2145,
// then 2145 to 2535. Cell texts sit at the band's middle height, (1755+2145)/2 = 1950, and "#" at
// the middle of its column, (270+795)/2 = 532.5. Blank fields still get a PrintText and a column
// line.
TEST_F(RosterPrintTest, HeaderHeadingsAndBandsAtTheirPlaces) {
  PrintRoster(preview, state, {"LYNX", "AAA ", " Basketball College "},
              {{"4", "Ann Lee", "Guard", "6ft 8in", "176lbs", "17", "Senior"}, {"23", "Dee Fox", "N/A", "", "", "", ""}});
  ASSERT_EQ(preview.PictureCount(), 1);
  EXPECT_EQ(Drawn(preview.Picture1(0)), (QStringList{
      "Size 13290x16605",
      "Box (270, 270)-(13020, 975) colour &H0 width 2 fill &H0",
      "Picture (300, 300) 2625x645",
      "PrintText \"PLAYER'S LIST\" L (3000, 480) bold -1 colour &HFFFFFF size 16",
      "PrintText \"LYNX - AAA   Basketball College\" L (3000, 810) bold -1 colour &HFFFFFF size 12",
      "Box (270, 1365)-(13020, 1755) colour &H0 width 2 fill &H0",
      "PrintText \"#\" C (532.5, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Player Name\" L (870, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Position\" C (6195, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Height\" C (7545, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Weight\" C (8745, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Age\" C (9645, 1560) bold -1 colour &HFFFFFF size 12",
      "PrintText \"Grade\" L (10095, 1560) bold -1 colour &HFFFFFF size 12",
      "Box (270, 1755)-(13020, 2145) colour &H0 width 1 fill none",
      "PrintText \"4\" C (532.5, 1950) bold 0 colour &H0 size 12",
      "Line (795, 1755)-(795, 2145) colour &H0 width 1",
      "PrintText \"Ann Lee\" L (855, 1950) bold 0 colour &H0 size 12",
      "Line (5520, 1755)-(5520, 2145) colour &H0 width 1",
      "PrintText \"Guard\" C (6195, 1950) bold 0 colour &H0 size 12",
      "Line (6870, 1755)-(6870, 2145) colour &H0 width 1",
      "PrintText \"6ft 8in\" C (7545, 1950) bold 0 colour &H0 size 12",
      "Line (8220, 1755)-(8220, 2145) colour &H0 width 1",
      "PrintText \"176lbs\" C (8745, 1950) bold 0 colour &H0 size 12",
      "Line (9270, 1755)-(9270, 2145) colour &H0 width 1",
      "PrintText \"17\" C (9645, 1950) bold 0 colour &H0 size 12",
      "Line (10020, 1755)-(10020, 2145) colour &H0 width 1",
      "PrintText \"Senior\" L (10095, 1950) bold 0 colour &H0 size 12",
      "Line (13020, 1755)-(13020, 2145) colour &H0 width 1",
      "Box (270, 2145)-(13020, 2535) colour &H0 width 1 fill none",
      "PrintText \"23\" C (532.5, 2340) bold 0 colour &H0 size 12",
      "Line (795, 2145)-(795, 2535) colour &H0 width 1",
      "PrintText \"Dee Fox\" L (855, 2340) bold 0 colour &H0 size 12",
      "Line (5520, 2145)-(5520, 2535) colour &H0 width 1",
      "PrintText \"N/A\" C (6195, 2340) bold 0 colour &H0 size 12",
      "Line (6870, 2145)-(6870, 2535) colour &H0 width 1",
      "PrintText \"\" C (7545, 2340) bold 0 colour &H0 size 12",
      "Line (8220, 2145)-(8220, 2535) colour &H0 width 1",
      "PrintText \"\" C (8745, 2340) bold 0 colour &H0 size 12",
      "Line (9270, 2145)-(9270, 2535) colour &H0 width 1",
      "PrintText \"\" C (9645, 2340) bold 0 colour &H0 size 12",
      "Line (10020, 2145)-(10020, 2535) colour &H0 width 1",
      "PrintText \"\" L (10095, 2340) bold 0 colour &H0 size 12",
      "Line (13020, 2145)-(13020, 2535) colour &H0 width 1",
      "PrintText \"Page 1-1\" R (12960, 450) bold 0 colour &HFFFFFF size 10",
  }));
  // The subtitle joins abbreviation, " - ", category and two blanks before the trimmed name. "AAA
  // " therefore leaves three blanks before the name.
  EXPECT_EQ(state.ReportTitle, QStringLiteral("LYNX - AAA   Basketball College"));
  EXPECT_EQ(state.ReportPageRight, 13020);
  EXPECT_EQ(state.ReportPageCount, 1);
  EXPECT_TRUE(state.ReportPortrait);
  EXPECT_EQ(preview.Picture1(0).Tag(), QStringLiteral("1"));
  // The picture's tag holds its page number, and the preview label reads "Page 1/1" while the page
  // prints "Page 1-1".
  EXPECT_EQ(preview.PageLabel(), QStringLiteral("Page 1/1"));
}

TEST_F(RosterPrintTest, FiveBandsFromTheHeadingsDown) {
  PrintRoster(preview, state, {"A", "B", "C"}, {Row(1), Row(2), Row(3), Row(4), Row(5)});
  // The header box and heading band come first, so mid(2) keeps only player bands, each starting
  // where the last ended.
  EXPECT_EQ(Matching(Drawn(preview.Picture1(0)), "Box").mid(2), (QStringList{
      "Box (270, 1755)-(13020, 2145) colour &H0 width 1 fill none",
      "Box (270, 2145)-(13020, 2535) colour &H0 width 1 fill none",
      "Box (270, 2535)-(13020, 2925) colour &H0 width 1 fill none",
      "Box (270, 2925)-(13020, 3315) colour &H0 width 1 fill none",
      "Box (270, 3315)-(13020, 3705) colour &H0 width 1 fill none",
  }));
}

// Only the full name is trimmed: blanks in abbreviation and category stay. With all three fields
// empty the title is still " - " plus two blanks.
TEST_F(RosterPrintTest, SubtitleKeepsTheTypedBlanksAndTrimsOnlyTheName) {
  struct Case {
    RosterPrintTeam team;
    const char* title;
  } cases[] = {
      {{" AB ", "Cat ", "  Lynx  "}, " AB  - Cat   Lynx"},
      {{"", "", ""}, " -   "},
  };
  for (const Case& c : cases) {
    PrintRoster(preview, state, c.team, {});
    EXPECT_EQ(state.ReportTitle, QString::fromUtf8(c.title));
    // PrintText index 1 is the subtitle, drawn right after the title.
    EXPECT_EQ(Matching(Drawn(preview.Picture1(0)), "PrintText").at(1),
              QStringLiteral("PrintText \"%1\" L (3000, 810) bold -1 colour &HFFFFFF size 12").arg(c.title));
  }
}

// In French the title and the headings taken from the string table are French; "#", "Position" and
// "Age" are printed as they are in English.
TEST_F(RosterPrintTest, FrenchTitleAndHeadings) {
  // This offset selects the French title and headings, as the expected texts show.
  state.LanguageOffset = 4000;
  PrintRoster(preview, state, {"A", "B", "C"}, {});
  QStringList texts;
  for (const QString& line : Matching(Drawn(preview.Picture1(0)), "PrintText")) texts.append(line.section(u'"', 1, 1));
  EXPECT_EQ(texts, (QStringList{"LISTE DES JOUEURS", "A - B  C", "#", "Nom du joueur", "Position", "Taille", "Poids",
                                "Age", "Scolaire", "Page 1-1"}));
}

// Players beyond the first page's 38 bands go on over further pages, each with its header.
TEST_F(RosterPrintTest, LongRosterGoesOnOverFurtherPages) {
  // Forty rows: 1755 + 38 × 390 = 16575, so the first page ends with the band at 16185 to 16575
  // within its 16605 height. The last two players go to page two, starting again under the
  // headings.
  std::vector<RosterPrintRow> rows;
  for (int n = 0; n < 40; ++n) rows.push_back(Row(n));
  PrintRoster(preview, state, {"A", "B", "C"}, rows);
  ASSERT_EQ(preview.PictureCount(), 2);
  EXPECT_EQ(state.ReportPageCount, 2);
  const QStringList first = Drawn(preview.Picture1(0));
  const QStringList second = Drawn(preview.Picture1(1));
  // The header box and the heading band, then one box per player.
  EXPECT_EQ(Matching(first, "Box").size(), 2 + 38);
  EXPECT_EQ(Matching(first, "Box").last(), "Box (270, 16185)-(13020, 16575) colour &H0 width 1 fill none");
  EXPECT_EQ(Matching(second, "Box").size(), 2 + 2);
  EXPECT_EQ(Matching(second, "PrintText \"Player 38\""),
            QStringList{"PrintText \"Player 38\" L (855, 1950) bold 0 colour &H0 size 12"});
  EXPECT_EQ(Matching(second, "PrintText \"PLAYER'S LIST\"").size(), 1);
  // Every page shows its own number and the page count.
  EXPECT_EQ(Matching(first, "PrintText \"Page").first(), "PrintText \"Page 1-2\" R (12960, 450) bold 0 colour &HFFFFFF size 10");
  EXPECT_EQ(Matching(second, "PrintText \"Page").first(), "PrintText \"Page 2-2\" R (12960, 450) bold 0 colour &HFFFFFF size 10");
}

}  // namespace

/*
 * Tests the localisation helpers. It covers looking up texts by id and language offset, and the
 * trace mode that prefixes texts with their ids. It also covers parsing numbers and button tags
 * read from properties. The rest are small text builders: the position list, the edit actions, the
 * clock caption carried across a language switch and count messages. Each check feeds fixed inputs
 * and compares the result with literal expected text.
 */
#include "foundation/Localiser.h"

#include <gtest/gtest.h>

namespace {

constexpr int kEnglish = 0;
// Language offsets as the functions take them; OtherLanguageText with one offset gives the text of
// the other language.
constexpr int kFrench = 4000;

TEST(Localiser, TraceDisplayIsSwitchedOnByTheFirstUserStatistic) {
  // Trace is on only when the text starts with "QZ-TRACE" in capitals; anything may follow.
  EXPECT_TRUE(TraceDisplayOn(QStringLiteral("QZ-TRACE")));
  EXPECT_TRUE(TraceDisplayOn(QStringLiteral("QZ-TRACEX-Other")));
  EXPECT_FALSE(TraceDisplayOn(QStringLiteral("qz-trace")));
  EXPECT_FALSE(TraceDisplayOn(QStringLiteral("QZ-TRAC")));
  EXPECT_FALSE(TraceDisplayOn(QStringLiteral("U1----")));
}

TEST(Localiser, TracePrefixes) {
  EXPECT_EQ(TraceValuePrefix(true, QStringLiteral("1037")), QStringLiteral("1037"));
  // The id prefix starts with a blank so it stands apart from what follows; with trace off both
  // prefixes are empty.
  EXPECT_EQ(TraceIdPrefix(true, 1075), QStringLiteral(" 1075"));
  EXPECT_EQ(TraceValuePrefix(false, QStringLiteral("1037")), QString());
  EXPECT_EQ(TraceIdPrefix(false, 1075), QString());
}

TEST(Localiser, NumbersInProperties) {
  EXPECT_EQ(LeadingNumber(QStringLiteral("1023T")), 1023);
  EXPECT_EQ(LeadingNumber(QString()), 0);
  EXPECT_EQ(LeadingNumber(QStringLiteral("abc")), 0);
  // WholeNumber needs the entire trimmed text to be a number in range, so "1023T", empty text and
  // 40000 give nullopt, where LeadingNumber reads 1023 from "1023T".
  EXPECT_EQ(WholeNumber(QStringLiteral("1373")), 1373);
  EXPECT_EQ(WholeNumber(QStringLiteral(" 1373 ")), 1373);
  EXPECT_EQ(WholeNumber(QStringLiteral("1023T")), std::nullopt);
  EXPECT_EQ(WholeNumber(QString()), std::nullopt);
  EXPECT_EQ(WholeNumber(QStringLiteral("40000")), std::nullopt);
}

TEST(Localiser, TextsByIdAndLanguage) {
  EXPECT_EQ(LocalText(1075, kEnglish), QStringLiteral("START"));
  EXPECT_EQ(LocalText(1075, kFrench), QStringLiteral("DÉPART"));
  EXPECT_EQ(OtherLanguageText(1080, kEnglish), QStringLiteral("ARRÊT"));
  EXPECT_EQ(OtherLanguageText(1080, kFrench), QStringLiteral("STOP"));
  EXPECT_EQ(LocalText(1000, kEnglish), std::nullopt);      // no such entry
  // 30000 plus the French offset of 4000 is 34000, past the 32767 that a signed 16-bit value
  // holds.
  EXPECT_EQ(LocalText(30000, kFrench), std::nullopt);      // beyond 16 bits
}

TEST(Localiser, CommandButtonTags) {
  // A tag is a caption id, a dash and a tooltip id; a caption of 0 means tooltip only, and a tag
  // with no dash is no button tag.
  const auto both = ParseButtonTag(QStringLiteral("1239-1240"));
  ASSERT_TRUE(both);
  EXPECT_EQ(both->caption, 1239);
  EXPECT_EQ(both->tooltip, 1240);
  const auto tooltipOnly = ParseButtonTag(QStringLiteral("0-1040"));
  ASSERT_TRUE(tooltipOnly);
  EXPECT_EQ(tooltipOnly->caption, 0);
  EXPECT_EQ(tooltipOnly->tooltip, 1040);
  EXPECT_FALSE(ParseButtonTag(QStringLiteral("1075")));
}

TEST(Localiser, PositionListLeavesOutTheDashes) {
  const auto english = PositionEntries(kEnglish);
  ASSERT_EQ(english.size(), 4u);
  const int codes[] = {0, 1, 2, 9};
  const char* texts[] = {"Center", "Forward", "Guard", "N/A"};
  const char* french[] = {"Centre", "Ailier", "Garde", "N/D"};
  const auto fr = PositionEntries(kFrench);
  ASSERT_EQ(fr.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(english[i].code, codes[i]);
    EXPECT_EQ(english[i].text, QString::fromUtf8(texts[i]));
    EXPECT_EQ(fr[i].code, codes[i]);
    EXPECT_EQ(fr[i].text, QString::fromUtf8(french[i]));
  }
  // With trace on, each entry gets its id after a blank.
  EXPECT_EQ(PositionEntries(kEnglish, true)[3].text, QStringLiteral("N/A 1269"));
}

TEST(Localiser, EditActionsInOrder) {
  const QStringList actions = EditActionTexts(kEnglish);
  ASSERT_EQ(actions.size(), 10);
  EXPECT_EQ(actions.first(), QStringLiteral("PF (Personal Foul)"));
  EXPECT_EQ(actions.last(), QStringLiteral("U2 (Other 2)"));
  EXPECT_EQ(EditActionTexts(kFrench).at(7), QStringLiteral("A (Passe décisive)"));
}

TEST(Localiser, ClockCaptionFollowsTheLanguage) {
  const struct {
    const char* caption;
    int offset;  // the language switched to
    const char* expected;
  } cases[] = {
      {"STOP", kFrench, "ARRÊT"}, {"START", kFrench, "DÉPART"}, {"OT", kFrench, "TS"},
      {"ARRÊT", kEnglish, "STOP"}, {"DÉPART", kEnglish, "START"}, {"TS", kEnglish, "OT"},
      {"---", kFrench, "---"},     {"STOP", kEnglish, "STOP"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CarryClockCaption(QString::fromUtf8(c.caption), c.offset), QString::fromUtf8(c.expected))
        << c.caption << " " << c.offset;
}

TEST(Localiser, UserStatisticAbbreviations) {
  EXPECT_EQ(UserStatAbbreviation(QStringLiteral("U1-Other 1")), QStringLiteral("U1"));
  EXPECT_EQ(UserStatAbbreviation(QStringLiteral("DEF-Deflections-x")), QStringLiteral("DEF"));
  // The abbreviation is the text before the first dash; without a dash it is empty.
  EXPECT_EQ(UserStatAbbreviation(QStringLiteral("NODASH")), QString());
}

TEST(Localiser, CountInWaitMessages) {
  EXPECT_EQ(CountMessage(1374, kEnglish, 12), QStringLiteral("Loading the 12 Games Found..."));
  EXPECT_EQ(CountMessage(1374, kFrench, 12), QStringLiteral("Chargement des 12 parties trouvées..."));
  EXPECT_EQ(CountMessage(1411, kEnglish, 3), QStringLiteral("Loading 3 games of the selected player"));
  // Only upper-case "XXX" is replaced, at every occurrence; a message without a placeholder, such
  // as 1376, comes back unchanged.
  EXPECT_EQ(ReplaceCount(QStringLiteral("XXX of XXX, xxx"), 5), QStringLiteral("5 of 5, xxx"));
  EXPECT_EQ(CountMessage(1376, kEnglish, 9), QStringLiteral("Reading Form..."));
}

}  // namespace

/*
 * Checks the text helpers that read and write event records against fixed cases. The cases cover
 * 1-based fields, record splitting, lineup and key sorting, clock text, lenient number reading,
 * rounding and clamping, and file dialog filters. Each test calls the helpers directly, with no
 * shared state between tests.
 */
#include "foundation/TextUtil.h"

#include <gtest/gtest.h>

namespace {

// A NUL character separates the keys of a key list, so it is built once here.
const QString NUL(QChar(0));

// Fields are numbered from 1. A number of 0 or below, or one past the last field, gives an empty
// field; "a,b," has an empty third field.
TEST(TextUtil, GetField) {
  struct Case {
    QString text, sep;
    int n;
    QString expected;
  } cases[] = {
      {"a,b,c", ",", 1, "a"}, {"a,b,c", ",", 3, "c"}, {"a,b,c", ",", 4, ""}, {"a,b,", ",", 3, ""},
      {"0-5", "-", 2, "5"},   {"0-5", "-", 3, ""},     {"abc", ",", 1, "abc"}, {"abc", ",", 0, ""},
      {"", ",", 1, ""},       {"a,b", ",", -1, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetField(c.text, c.sep, c.n), c.expected) << c.text.toStdString() << " " << c.n;
}

TEST(TextUtil, CountOccurrences) {
  EXPECT_EQ(CountOccurrences("IN-05-12-", "-"), 3);
  EXPECT_EQ(CountOccurrences("", "-"), 0);
  EXPECT_EQ(CountOccurrences("5" + NUL + "12" + NUL, NUL), 2);
}

// A record holds at most ten fields, and a trailing separator after the tenth is still accepted.
// An eleventh field throws FieldError. Indexes past the last field read as empty.
TEST(TextUtil, SplitFields) {
  const EventFields f = SplitFields("12:34,GFG,0-5,20.5,33", ",");
  EXPECT_EQ(f[1], "12:34");
  EXPECT_EQ(f[5], "33");
  EXPECT_EQ(f[6], "");
  const EventFields g = SplitFields("a,,b", ",");
  EXPECT_EQ(g[1], "a");
  EXPECT_EQ(g[2], "");
  EXPECT_EQ(g[3], "b");
  const EventFields h = SplitFields("a,b,", ",");
  EXPECT_EQ(h[2], "b");
  EXPECT_EQ(h[3], "");
  EXPECT_NO_THROW(SplitFields("1,2,3,4,5,6,7,8,9,10", ","));
  EXPECT_NO_THROW(SplitFields("1,2,3,4,5,6,7,8,9,10,", ","));
  EXPECT_THROW(SplitFields("1,2,3,4,5,6,7,8,9,10,11", ","), FieldError);
}

// Jerseys come back in numeric order, each padded to two digits, so "9" becomes "09" and comes
// before "10".
TEST(TextUtil, SortLineup) {
  struct Case {
    QString in, out;
  } cases[] = {
      {"IN-", "IN-"},
      {"IN-7-", "IN-7-"},
      {"IN-9-10-", "IN-09-10-"},
      {"IN-23-5-12-", "IN-05-12-23-"},
      {"IN-45-34-23-12-5-", "IN-05-12-23-34-45-"},
      {"IN-9-8-7-6-5-4-3-", "IN-03-04-05-06-07-08-09-"},  // no limit of five
  };
  for (const Case& c : cases) EXPECT_EQ(SortLineup(c.in), c.out) << c.in.toStdString();
}

// Keys are ordered by their numeric value, so "05" reads as 5. Text that is not a number becomes
// 0. The last case sorts 150 keys.
TEST(TextUtil, SortKeyList) {
  EXPECT_EQ(SortKeyList("12" + NUL + "3" + NUL + "05" + NUL), "3" + NUL + "5" + NUL + "12" + NUL);
  EXPECT_EQ(SortKeyList(""), "");
  EXPECT_EQ(SortKeyList("x" + NUL), "0" + NUL);
  QString many, expected;
  for (int i = 150; i >= 1; --i) many += QString::number(i) + NUL;
  for (int i = 1; i <= 150; ++i) expected += QString::number(i) + NUL;
  EXPECT_EQ(SortKeyList(many), expected) << "more than 99 keys";
}

// An empty argument is overwritten with "00:00", so the clock text is passed by reference. Minutes
// may pass 59: 123:45 gives 123×60+45 = 7425. Text without ":" throws.
TEST(TextUtil, Times) {
  QString empty;
  EXPECT_EQ(TimeToSeconds(empty), 0);
  EXPECT_EQ(empty, "00:00");
  EXPECT_EQ(TimeToSeconds(QStringLiteral("12:34")), 754);
  EXPECT_EQ(TimeToSeconds(QStringLiteral("123:45")), 7425);
  EXPECT_EQ(TimeToSeconds(QStringLiteral("0:5")), 5);
  EXPECT_THROW(TimeToSeconds(QStringLiteral("1234")), FieldError);
  struct Case {
    int s;
    const char* text;
  } cases[] = {{0, "00:00"}, {59, "00:59"}, {754, "12:34"}, {600, "10:00"}, {3599, "59:59"}, {6000, "100:00"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SecondsToTime(c.s), c.text);
    EXPECT_EQ(TimeToSeconds(QString::fromLatin1(c.text)), c.s);
  }
}

// Val ignores blanks, so " 4 2" reads as 42. It stops at the first character that cannot continue
// a number: "1.2.3" gives 1.2 and "--1" gives 0.
TEST(TextUtil, NumbersFromText) {
  struct Case {
    QString text;
    double value;
  } cases[] = {{"12", 12}, {"05", 5}, {"", 0}, {"IN", 0}, {"3x", 3}, {" 4 2", 42}, {"-1", -1}, {"20.5", 20.5},
               {".5", 0.5}, {"1.2.3", 1.2}, {"+7", 7}, {"--1", 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text.toStdString();
}

// ToInt16 and ToByte round halves to even and clamp to their type's range. RoundHalfAway rounds
// halves away from zero, and 2.675 still gives 2.68.
TEST(TextUtil, RoundingAndRanges) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(40000), 32767);
  EXPECT_EQ(ToByte(0.5), 0);
  EXPECT_EQ(ToByte(1.5), 2);
  EXPECT_EQ(ToByte(300), 255);
  EXPECT_EQ(ToByte(-3), 0);
  EXPECT_DOUBLE_EQ(RoundHalfAway(2.5), 3);
  EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5), -3);
  EXPECT_DOUBLE_EQ(RoundHalfAway(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(RoundHalfAway(2.675, 2), 2.68);
  // A counter the user presses stops at 32767; a figure counted from the events goes on to
  // the end of its 32 bits.
  qint32 c = 32766;
  AddPressed(c, 1);
  AddPressed(c, 1);
  EXPECT_EQ(c, 32767);
  AddPressed(c, -70000);
  EXPECT_EQ(c, -32768);
  qint32 f = 32767;
  AddSat(f, 1);
  EXPECT_EQ(f, 32768);
  f = 2147483646;
  AddSat(f, 5);
  EXPECT_EQ(f, 2147483647);
  EXPECT_EQ(NumText(45.5), "45.5");
  EXPECT_EQ(NumText(120.0), "120");
  EXPECT_EQ(NumText(-1.0), "-1");
}

}  // namespace

// The "|pattern" part is dropped. When the text has no parenthesis, " (*.GAM)" is added after it,
// and trailing blanks are trimmed.
TEST(TextUtil, FileDialogFilter) {
  const struct {
    const char* text;
    const char* filter;
  } cases[] = {
      {"KORVANE Basketball Game (*.GAM)|*.GAM", "KORVANE Basketball Game (*.GAM)"},
      {"Partie de basketball KORVANE (*.GAM)|*.GAM", "Partie de basketball KORVANE (*.GAM)"},
      {"Game|*.GAM", "Game (*.GAM)"},
      {"Game (*.gam)|*.GAM", "Game (*.gam)"},
      {"Game ", "Game"},
  };
  for (const auto& c : cases) EXPECT_EQ(FileDialogFilter(QString::fromUtf8(c.text)), QString::fromUtf8(c.filter)) << c.text;
}

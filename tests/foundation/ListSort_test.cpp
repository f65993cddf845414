/*
 * Tests the list-sorting helpers. PadSortKey turns a cell into a key that orders numbers,
 * negatives included, when keys are compared as case-insensitive text through SortKeyLess.
 * SortKeyFor pads a number but keeps text as it is, chosen by whether the column is a text column.
 * NextSortOrder decides the order of a header click from the hidden header text that
 * SortHeaderText builds as "ZZ" plus the column index, so clicking the same column again reverses
 * the order.
 */
#include "foundation/ListSort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(PadSortKey, KeysOfNumericCells) {
  // "-15" gives "000.0000085" and "-5" gives "0000.0000005": at index 3 '.' sorts before '0', so
  // -15 comes first.
  const struct {
    const char* cell;
    const char* key;
  } cases[] = {
      {"12", "000000000000012"},  {"", "000000000000000"},      {"3.5", "0000000000003.5"},
      {"12:34", "000000000012:34"}, {"-5", "0000.0000005"},     {"-15", "000.0000085"},
      {"-150", "00.00000850"},    {"-1500", "0.00008500"},      {"-15000", ".0000085000"},
      {"5-3", "00.00000497"},     {"-0", "000000000000000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PadSortKey(QString::fromUtf8(c.cell), 15), QString::fromUtf8(c.key)) << c.cell;
}

TEST(PadSortKey, CellLongerThanTheWidthStaysUnpadded) {
  // Sixteen characters at width 15: no padding and no truncation.
  EXPECT_EQ(PadSortKey(QStringLiteral("1234567890123456"), 15), QStringLiteral("1234567890123456"));
}

// Keys of a numeric column must order the numbers, negatives included.
TEST(PadSortKey, KeysOrderTheNumbers) {
  const std::vector<QString> ascending = {QStringLiteral("-15000"), QStringLiteral("-1500"),
                                          QStringLiteral("-150"),   QStringLiteral("-15"),
                                          QStringLiteral("-5"),     QStringLiteral("0"),
                                          QStringLiteral("3"),      QStringLiteral("9"),
                                          QStringLiteral("10"),     QStringLiteral("100")};
  // Reversed, so the sort has to move the elements.
  std::vector<QString> cells(ascending.rbegin(), ascending.rend());
  std::stable_sort(cells.begin(), cells.end(), [](const QString& a, const QString& b) {
    return SortKeyLess(PadSortKey(a, 15), PadSortKey(b, 15));
  });
  EXPECT_EQ(cells, ascending);
}

TEST(ListSort, TextColumnsAreMarkedByACapitalT) {
  // Only a capital T marks a text column; SortKeyFor leaves text as it is and pads a number to 15.
  EXPECT_TRUE(IsTextColumnTag(QStringLiteral("1023T")));
  EXPECT_TRUE(IsTextColumnTag(QStringLiteral("T")));
  EXPECT_FALSE(IsTextColumnTag(QStringLiteral("1023t")));
  EXPECT_FALSE(IsTextColumnTag(QStringLiteral("1322")));
  EXPECT_FALSE(IsTextColumnTag(QString()));
  EXPECT_EQ(SortKeyFor(QStringLiteral("Smith"), true), QStringLiteral("Smith"));
  EXPECT_EQ(SortKeyFor(QStringLiteral("7"), false), QStringLiteral("000000000000007"));
}

TEST(ListSort, KeysCompareAsTextIgnoringCase) {
  // '.' sorts before '0', so "0.1" comes before "001"; letters compare without case, which makes
  // "ABC" and "abc" equal.
  EXPECT_TRUE(SortKeyLess(QStringLiteral("0.1"), QStringLiteral("001")));
  EXPECT_TRUE(SortKeyLess(QStringLiteral("adams"), QStringLiteral("Brown")));
  EXPECT_FALSE(SortKeyLess(QStringLiteral("ABC"), QStringLiteral("abc")));
}

TEST(ListSort, OrderOfRepeatedClicks) {
  const auto asc = Qt::AscendingOrder;
  const auto desc = Qt::DescendingOrder;
  // No hidden column yet: descending, or ascending when forced.
  EXPECT_EQ(NextSortOrder(QStringLiteral("Grade"), 3, false, asc), desc);
  EXPECT_EQ(NextSortOrder(QString(), 3, true, desc), asc);
  // The column sorted last: the order turns round.
  EXPECT_EQ(NextSortOrder(QStringLiteral("ZZ3"), 3, false, desc), asc);
  EXPECT_EQ(NextSortOrder(QStringLiteral("ZZ3"), 3, false, asc), desc);
  // Another column: descending.
  EXPECT_EQ(NextSortOrder(QStringLiteral("ZZ3"), 2, false, asc), desc);
  // "ZZ13" is column 13, not 3: the number is read whole.
  EXPECT_EQ(NextSortOrder(QStringLiteral("ZZ13"), 3, false, desc), desc);
  // Forced: ascending whatever came before.
  EXPECT_EQ(NextSortOrder(QStringLiteral("ZZ1"), 1, true, asc), asc);
  EXPECT_EQ(SortHeaderText(3), QStringLiteral("ZZ3"));
  EXPECT_TRUE(IsSortHeader(QStringLiteral("ZZ3")));
  EXPECT_FALSE(IsSortHeader(QStringLiteral("zz3")));
}

}  // namespace

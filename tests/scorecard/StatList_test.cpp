/*
 * Tests the scorecard column tables and the StatList row list. The column tests fix the display
 * order, the widths in each mode, the text-column flags, the header text ids, the padded sort keys
 * and the one-decimal percentages. The list tests run SortListView through click sequences and
 * check the row order and marker header after each one, then tick, untick, prune and clear rows.
 */
#include "scorecard/StatColumns.h"
#include "scorecard/StatList.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace scorecard;

namespace {

// A list of rows holding (number, name, points, rating).
StatList Make(std::initializer_list<std::tuple<int, const char*, const char*, const char*>> rows) {
  StatList l;
  for (const auto& [n, name, pts, rating] : rows) {
    StatRow& r = l.add(QStringLiteral("K%1").arg(n), QString::number(n));
    r.cells[colName] = QString::fromUtf8(name);
    r.cells[colPts] = QString::fromLatin1(pts);
    r.cells[colRating] = QString::fromLatin1(rating);
    // Every row gets the same position, so sorting on colPos compares only equal texts and shows
    // how ties are ordered.
    r.cells[colPos] = QStringLiteral("Guard");
  }
  return l;
}

QStringList Keys(const StatList& l) {
  QStringList out;
  // order() holds indexes into rows(), so the keys come out in the current sorted order, not the
  // order rows were added.
  for (int i : l.order()) out << l.rows()[i].key;
  return out;
}

}  // namespace

TEST(StatColumns, LoadHandlerMovesGiveTheDisplayOrder) {
  const std::array<int, kStatColumns> shown = {1,  2,  43, 3,  4,  48, 34, 5,  6,  7,  8,  9,  10, 11, 12, 13,
                                               14, 15, 16, 21, 22, 23, 24, 17, 18, 19, 20, 35, 36, 37, 38, 39,
                                               40, 41, 42, 44, 45, 46, 47, 25, 26, 27, 28, 29, 30, 31, 32, 33};
  EXPECT_EQ(DisplayOrder(), shown);
}

TEST(StatColumns, WidthsByMode) {
  int collapsed = 0;
  for (int c = 1; c <= kStatColumns; ++c) {
    // Made and attempted columns are 600 wide normally and 0 when the second argument is true;
    // there must be exactly 16 of them.
    if (IsMadeOrAttempt(c)) {
      ++collapsed;
      EXPECT_EQ(ColumnWidth(c, false, false), 600) << c;
      EXPECT_EQ(ColumnWidth(c, true, false), 0) << c;
    } else if (c != colTime) {
      EXPECT_EQ(ColumnWidth(c, true, false), ColumnWidth(c, false, false)) << c;
    }
  }
  EXPECT_EQ(collapsed, 16);
  EXPECT_EQ(ColumnWidth(colTime, false, false), 900);
  EXPECT_EQ(ColumnWidth(colTime, true, true), 0);
  EXPECT_EQ(ColumnWidth(colTime, false, true), 0);
  EXPECT_EQ(ColumnWidth(colSeconds, false, false), 0);
  EXPECT_TRUE(IsTextColumn(colName));
  EXPECT_TRUE(IsTextColumn(colPos));
  EXPECT_FALSE(IsTextColumn(colRating));
  EXPECT_EQ(HeaderTextId(colName), 1023);
  EXPECT_EQ(HeaderTextId(colTime), 1024);
  EXPECT_EQ(HeaderTextId(colRating), 1025);
  EXPECT_EQ(HeaderTextId(colPos), 0);
}

TEST(StatColumns, SortKeysAndPercentages) {
  const std::pair<const char*, const char*> keys[] = {
      {"12", "000000000000012"},  {"", "000000000000000"},     {"3.5", "0000000000003.5"},
      {"12:34", "000000000012:34"}, {"-5", "0000.0000005"},     {"-15", "000.0000085"},
      {"-150", "00.00000850"},     {"-1500", "0.00008500"},     {"-15000", ".0000085000"},
      {"5-3", "00.00000497"},      {"1234567890123456", "1234567890123456"},
  };
  // Non-negative cells are left-padded with zeros to 15 characters, and the 16-digit cell comes
  // back as it stands.
  for (const auto& [cell, key] : keys) EXPECT_EQ(PadSortKey(QString::fromLatin1(cell)), QLatin1String(key)) << cell;

  EXPECT_EQ(PercentText(1, 3), "33.3");
  EXPECT_EQ(PercentText(2, 3), "66.7");
  EXPECT_EQ(PercentText(3, 3), "100.0");
  // Zero attempts gives "0.0" rather than dividing by zero.
  EXPECT_EQ(PercentText(0, 0), "0.0");
  EXPECT_EQ(PercentText(1, 8), "12.5");
  EXPECT_EQ(PercentText(1, 16), "6.3");  // 6.25 rounds away from zero
}

TEST(StatList, ColumnClickSequences) {
  StatList l = Make({{4, "Cruz", "9", "3"}, {10, "adams", "19", "-3"}, {7, "Baker", "100", "-15"},
                     {0, "Diaz", "0", "5"}});
  // The marker header stays empty until the first sort.
  EXPECT_EQ(l.markerHeader(), "");
  EXPECT_EQ(Keys(l), QStringList({"K4", "K10", "K7", "K0"}));  // as added until sorted

  // The fill sorts ascending by number and creates the marker column.
  l.SortListView(colNo, true);
  EXPECT_EQ(l.markerHeader(), "ZZ1");
  EXPECT_EQ(Keys(l), QStringList({"K0", "K4", "K7", "K10"}));

  struct Step {
    int column;
    const char* marker;
    QStringList order;
  };
  // Clicking the same column again flips the direction, and a new column starts descending. Points
  // compare as numbers, so "100" comes before "19" and "9".
  const Step steps[] = {
      {colPts, "ZZ8", {"K7", "K10", "K4", "K0"}},     // first click: highest points first
      {colPts, "ZZ8", {"K0", "K4", "K10", "K7"}},     // second click: lowest first
      {colRating, "ZZ34", {"K0", "K4", "K10", "K7"}}, // highest rating first, negatives last
      {colRating, "ZZ34", {"K7", "K10", "K4", "K0"}},
      {colName, "ZZ2", {"K10", "K0", "K4", "K7"}},    // text, descending; case counts
      {colPos, "ZZ43", {"K4", "K10", "K7", "K0"}},    // equal texts keep the order rows came in
  };
  for (const Step& s : steps) {
    // false means a click that toggles, not a forced ascending sort.
    l.SortListView(s.column, false);
    EXPECT_EQ(l.markerHeader(), QLatin1String(s.marker));
    EXPECT_EQ(Keys(l), s.order) << s.marker;
  }
  // A forced sort is ascending whatever came before.
  l.SortListView(colRating, true);
  EXPECT_TRUE(l.ascending());
  // This matches the second rating click, which was also ascending.
  EXPECT_EQ(Keys(l), QStringList({"K7", "K10", "K4", "K0"}));
}

TEST(StatList, TicksAndRemoval) {
  StatList l = Make({{4, "a", "1", "1"}, {5, "b", "2", "2"}});
  EXPECT_TRUE(l.ListItemExists("K4"));
  EXPECT_FALSE(l.ListItemExists("K6"));
  EXPECT_TRUE(l.rows()[0].checked);  // rows come ticked
  // setChecked returns true only when the state actually changes. It returns false for an
  // unchanged state (the next line) and for an unknown key.
  EXPECT_TRUE(l.setChecked("K4", false));
  EXPECT_FALSE(l.setChecked("K4", false));
  EXPECT_FALSE(l.setChecked("K9", true));
  // keepOnly returns whether any row was removed, so keeping every key returns false.
  EXPECT_FALSE(l.keepOnly({"K4", "K5"}));
  EXPECT_TRUE(l.keepOnly({"K4"}));
  ASSERT_EQ(l.rowCount(), 1);
  // The surviving K4 keeps the untick it was given earlier.
  EXPECT_FALSE(l.rows()[0].checked);
  l.SortListView(colPts, false);
  l.clear();
  // ZZ8 comes from the colPts sort just above and survives clear().
  EXPECT_EQ(l.markerHeader(), "ZZ8");  // the marker outlives the rows
}

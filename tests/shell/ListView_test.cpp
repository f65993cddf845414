/*
 * Tests ListView, a tree widget used as a flat list whose cells are read with columns counted from
 * 1, whose rows are found by a unique key, and whose sorting goes through an added hidden column.
 * Header clicks and SortListView each fill that hidden column with padded copies of the chosen
 * column, headed "ZZ" and the column number, and sort on it. The fixture builds three columns, and
 * add() fills one row through AddItem and SetSubItem. The other tests cover key lookup, check
 * boxes, row stripes and ListContains on a combo box.
 */
#include "shell/ListView.h"
#include "TestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>

#include <gtest/gtest.h>

namespace {

class ListViewTest : public ::testing::Test {
 protected:
  // The application object is shared by every test in the suite, so it is started once before any
  // widget is built.
  static void SetUpTestSuite() {
    StartTestApplication();
  }

  // A list of three columns: "#" (numeric), a name (text) and points (numeric).
  void SetUp() override {
    list.AddColumn(QStringLiteral("#"));
    // The tag decides how the column sorts: "1023T" makes Name a text column, and "1322" leaves
    // PTS numeric.
    list.AddColumn(QStringLiteral("Name"), QStringLiteral("1023T"));
    list.AddColumn(QStringLiteral("PTS"), QStringLiteral("1322"));
  }
  // AddItem puts the number in column 1, and SetSubItem takes the Qt index, so 1 is Name and 2 is
  // PTS.
  void add(const QString& key, const QString& number, const QString& name, const QString& points) {
    QTreeWidgetItem* item = list.AddItem(key, number);
    list.SetSubItem(item, 1, name);
    list.SetSubItem(item, 2, points);
  }
  // Reads column c from the top row down, in the current sort order, using the 1-based column
  // numbers of Cell.
  QStringList column(int c) const {
    QStringList cells;
    for (int row = 0; row < list.ItemCount(); ++row) cells << list.Cell(list.ItemAt(row), c);
    return cells;
  }

  ListView list;
};

TEST_F(ListViewTest, RepeatedClicksOnAHeader) {
  add(QStringLiteral("K4"), QStringLiteral("4"), QStringLiteral("Dee"), QStringLiteral("10"));
  add(QStringLiteral("K7"), QStringLiteral("7"), QStringLiteral("amy"), QStringLiteral("9"));
  add(QStringLiteral("K5"), QStringLiteral("5"), QStringLiteral("Cal"), QStringLiteral("100"));

  // First click on column 3: a zero-width hidden column headed ZZ3, rows descending.
  Q_EMIT list.header()->sectionClicked(2);
  // The click on header section 2 (PTS) adds a fourth column, so the three visible ones keep their
  // places.
  ASSERT_EQ(list.ColumnCount(), 4);
  // HeaderText counts from 1, so the hidden column is 4 and is headed ZZ3 after PTS, column 3.
  // isColumnHidden takes Qt's 0-based index, so 3 is that same column.
  EXPECT_EQ(list.HeaderText(4), QStringLiteral("ZZ3"));
  EXPECT_TRUE(list.isColumnHidden(3));
  EXPECT_EQ(list.SortKey(), 4);
  EXPECT_EQ(column(3), (QStringList{"100", "10", "9"}));
  // "100" is padded to 15 characters with leading zeros, so text order matches numeric order: "9",
  // "10" and "100" sort by value.
  EXPECT_EQ(list.Cell(list.ItemAt(0), 4), QStringLiteral("000000000000100"));

  // Second click on column 3: ascending.
  Q_EMIT list.header()->sectionClicked(2);
  EXPECT_EQ(column(3), (QStringList{"9", "10", "100"}));

  // Column 2 afterwards: ZZ2, descending, by the text (case ignored).
  Q_EMIT list.header()->sectionClicked(1);
  // The hidden column is re-headed and refilled in place; a second click on another header adds no
  // fifth column.
  EXPECT_EQ(list.ColumnCount(), 4);
  EXPECT_EQ(list.HeaderText(4), QStringLiteral("ZZ2"));
  EXPECT_EQ(column(2), (QStringList{"Dee", "Cal", "amy"}));

  // A forced sort by column 1 is ascending whatever came before, and again.
  SortListView(list, 1, -1);
  // -1 forces ascending order whatever the header's last order was.
  EXPECT_EQ(column(1), (QStringList{"4", "5", "7"}));
  SortListView(list, 1, -1);
  EXPECT_EQ(column(1), (QStringList{"4", "5", "7"}));
  EXPECT_EQ(list.SortOrder(), Qt::AscendingOrder);
}

TEST_F(ListViewTest, NumericColumnsSortByValue) {
  const struct {
    QStringList cells;
    QStringList ascending;
  } cases[] = {
      {{"100", "9", "10"}, {"9", "10", "100"}},
      {{"3", "-5", "-15"}, {"-15", "-5", "3"}},
      {{"12:05", "9:59", "100:00"}, {"9:59", "12:05", "100:00"}},
      {{"33.3", "5.0", "100.0"}, {"5.0", "33.3", "100.0"}},
  };
  for (const auto& c : cases) {
    list.ClearItems();
    for (int i = 0; i < c.cells.size(); ++i)
      add(QStringLiteral("K%1").arg(i), QString::number(i), QStringLiteral("n"), c.cells[i]);
    // Each case sorts ascending by PTS, column 3. The cases cover negatives, minutes:seconds times
    // and decimals, all of which must order by value.
    SortListView(list, 3, -1);
    EXPECT_EQ(column(3), c.ascending) << c.cells.join(u' ').toStdString();
  }
}

TEST_F(ListViewTest, OnlyACapitalTMakesATextColumn) {
  add(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("b"), QString());
  add(QStringLiteral("K2"), QStringLiteral("2"), QStringLiteral("aa"), QString());
  SortListView(list, 2, -1);
  EXPECT_EQ(column(2), (QStringList{"aa", "b"}));

  // Padded to 15 characters, the shorter text comes first.
  list.SetHeaderTag(2, QStringLiteral("1023t"));
  // With a lowercase t the column no longer counts as text and is padded to 15 characters, so the
  // one-letter "b" now comes before "aa".
  SortListView(list, 2, -1);
  EXPECT_EQ(column(2), (QStringList{"b", "aa"}));
}

TEST_F(ListViewTest, EmptyListGetsItsSortColumnAndOrder) {
  // An order of 0 sorts descending. An empty list still gets the hidden ZZ2 column and is marked
  // sorted.
  SortListView(list, 2, 0);
  EXPECT_EQ(list.HeaderText(4), QStringLiteral("ZZ2"));
  EXPECT_EQ(list.SortOrder(), Qt::DescendingOrder);
  EXPECT_TRUE(list.Sorted());
  EXPECT_EQ(list.ItemCount(), 0);
  // Column 9 is past the three columns, so SortListView returns false.
  EXPECT_FALSE(SortListView(list, 9, 0));
}

TEST_F(ListViewTest, RefilledListKeepsTheHiddenColumn) {
  add(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("5"));
  SortListView(list, 3, -1);
  list.ClearItems();
  add(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("x"), QStringLiteral("20"));
  add(QStringLiteral("K2"), QStringLiteral("2"), QStringLiteral("y"), QStringLiteral("3"));
  SortListView(list, 3, -1);
  // Sorting the refilled list reuses the hidden column left by the first sort, so the count stays
  // 4 and the new rows are sorted.
  EXPECT_EQ(list.ColumnCount(), 4);
  EXPECT_EQ(column(3), (QStringList{"3", "20"}));
}

TEST_F(ListViewTest, RowsByKey) {
  add(QStringLiteral("K7"), QStringLiteral("7"), QStringLiteral("x"), QString());
  add(QStringLiteral("K8"), QStringLiteral("8"), QStringLiteral("y"), QString());
  EXPECT_TRUE(ListItemExists(list, QStringLiteral("K7")));
  // Key lookup is case-sensitive: "k7" does not find "K7".
  EXPECT_FALSE(ListItemExists(list, QStringLiteral("k7")));
  EXPECT_FALSE(ListItemExists(list, QStringLiteral("K9")));
  // A duplicate key is refused: AddItem returns nullptr and adds no row.
  EXPECT_EQ(list.AddItem(QStringLiteral("K7"), QStringLiteral("7")), nullptr);
  EXPECT_EQ(list.ItemCount(), 2);

  list.RemoveItem(QStringLiteral("K7"));
  EXPECT_FALSE(ListItemExists(list, QStringLiteral("K7")));
  EXPECT_EQ(list.Key(list.ItemAt(0)), QStringLiteral("K8"));
  // A row taken out of the widget directly also drops out of the key lookup.
  delete list.takeTopLevelItem(0);
  EXPECT_FALSE(ListItemExists(list, QStringLiteral("K8")));

  add(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("z"), QString());
  // ClearItems forgets the keys as well, so "K1" can be added again.
  list.ClearItems();
  EXPECT_FALSE(ListItemExists(list, QStringLiteral("K1")));
  EXPECT_NE(list.AddItem(QStringLiteral("K1"), QStringLiteral("1")), nullptr);
}

TEST_F(ListViewTest, CheckBoxes) {
  list.SetCheckboxes(true);
  QTreeWidgetItem* item = list.AddItem(QStringLiteral("C4"), QStringLiteral("4"));
  EXPECT_FALSE(list.Checked(item));
  list.SetChecked(item, true);
  EXPECT_TRUE(list.Checked(item));
  EXPECT_TRUE(item->flags() & Qt::ItemIsUserCheckable);
}

TEST_F(ListViewTest, StripesNeedRows) {
  const QPalette before = list.palette();
  // With no rows, nothing is striped: alternating colours stay off and the palette is unchanged.
  FitListViewRows(list, kStripeFirst, kStripeSecond);
  EXPECT_FALSE(list.alternatingRowColors());
  EXPECT_EQ(list.palette().color(QPalette::Base), before.color(QPalette::Base));

  add(QStringLiteral("K1"), QStringLiteral("1"), QStringLiteral("x"), QString());
  // Colours are read as 0xBBGGRR. 0x0000FF is red and becomes Base; 0xFF0000 is blue and becomes
  // AlternateBase.
  StripeListView(list, 0x0000FF, 0xFF0000);  // red first, then blue
  EXPECT_TRUE(list.alternatingRowColors());
  EXPECT_EQ(list.palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(list.palette().color(QPalette::AlternateBase), QColor(0, 0, 255));
}

TEST_F(ListViewTest, ComboBoxEntries) {
  QComboBox combo;
  // An empty combo box contains nothing, not even the empty string. Duplicate entries are fine,
  // and matching is case-sensitive.
  EXPECT_FALSE(ListContains(combo, QString()));
  combo.addItems({QStringLiteral("LAK-SR"), QStringLiteral("LAK-SR"), QStringLiteral("ABC-JR")});
  EXPECT_TRUE(ListContains(combo, QStringLiteral("LAK-SR")));
  EXPECT_TRUE(ListContains(combo, QStringLiteral("ABC-JR")));
  EXPECT_FALSE(ListContains(combo, QStringLiteral("lak-sr")));
}

}  // namespace

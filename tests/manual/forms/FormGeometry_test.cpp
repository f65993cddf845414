#include "manual/forms/FormGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace forms;

namespace {

// The zone classes column by column (i and 26 - i): the rows that are two-point, on the line and
// three-point, as the diagram is meant to look.
struct ColumnClasses {
  std::vector<int> columns;
  int lastTwo;                 // rows 0 to lastTwo are two-point (-1: none)
  std::vector<int> line;       // rows on the three-point line
  int firstThree;              // rows firstThree to 14 are three-point
};

const ColumnClasses kColumns[] = {
    {{0, 1, 2}, -1, {}, 0},   {{3}, 3, {4, 5}, 6},  {{4}, 6, {7}, 8},   {{5}, 7, {8}, 9},
    {{6}, 8, {9}, 10},        {{7}, 9, {10}, 11},   {{8}, 10, {}, 11},  {{9, 10}, 10, {11}, 12},
    {{11, 12, 13}, 11, {}, 12},
};

TEST(ScanZoneGrid, ClassesMatchTheDiagramAndAreSymmetric) {
  const ZoneTable& g = ScanZoneGrid();
  int arcZones = 0;
  for (const ColumnClasses& c : kColumns)
    for (int i : c.columns)
      for (int mirror : {i, kZoneColumns - 1 - i})
        for (int j = 0; j < kZoneRows; ++j) {
          int expected = kTwoPointZone;
          if (j >= c.firstThree) expected = kThreePointZone;
          if (std::find(c.line.begin(), c.line.end(), j) != c.line.end()) expected = kArcZone;
          EXPECT_EQ(g[mirror][j], expected) << "zone " << mirror << "," << j;
        }
  for (const auto& column : g)
    for (quint8 zone : column) arcZones += zone == kArcZone;
  EXPECT_EQ(arcZones, 16);
}

TEST(FormGeometry, MarkCountsAndEnds) {
  struct Case {
    FormPage page;
    size_t across, down;
    int firstX, lastX, firstY, lastY, lowerCorner;
  };
  for (const Case& c : {Case{FormPage::BoxScore, 27, 63, 50, 894, 91, 1157, 1165},
                        Case{FormPage::ShotChart, 84, 90, 27, 885, 71, 1075, 1093}}) {
    const auto& xs = MarkX(c.page);
    const auto& ys = MarkY(c.page);
    ASSERT_EQ(xs.size(), c.across);
    ASSERT_EQ(ys.size(), c.down);
    EXPECT_EQ(xs.front(), c.firstX);
    EXPECT_EQ(xs.back(), c.lastX);
    EXPECT_EQ(ys.front(), c.firstY);
    EXPECT_EQ(ys.back(), c.lastY);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    EXPECT_EQ(LowerCornerTop(c.page), c.lowerCorner);
  }
  // The closest pair: the bottom of one row of cells and the top of the next, 6 units apart.
  const auto& ys = MarkY(FormPage::BoxScore);
  EXPECT_EQ(ys[15] - ys[14], 6);
  EXPECT_EQ(ys[14], 143 + 198);
}

TEST(FormGeometry, BoxesOfACellStandOnTheMarks) {
  // Every edge of every box of cell 5 (middle column, second row) lies on a mark's line, or on
  // the cell's own left edge.
  const auto& xs = MarkX(FormPage::BoxScore);
  const auto& ys = MarkY(FormPage::BoxScore);
  const int x0 = CellLeft(5);
  const int y0 = CellTop(FormPage::BoxScore, 5);
  EXPECT_EQ(x0, 312);
  EXPECT_EQ(y0, 347);
  auto onX = [&](int x) { return x == x0 || std::find(xs.begin(), xs.end(), x) != xs.end(); };
  auto onY = [&](int y) { return std::find(ys.begin(), ys.end(), y) != ys.end(); };
  for (int b = 1; b <= kBoxesPerCell; ++b) {
    const UnitRect r = BoxScoreBox(5, b);
    EXPECT_TRUE(onX(r.left) && onX(r.right) && onY(r.top) && onY(r.bottom)) << "box " << b;
  }
  EXPECT_EQ(BoxScoreBox(5, 1), (UnitRect{408, 347, 504, 375}));
  EXPECT_EQ(BoxScoreBox(5, 7), (UnitRect{344, 443, 472, 460}));   // made dunks, row 4
  EXPECT_EQ(BoxScoreBox(5, 12), (UnitRect{472, 443, 600, 460}));  // missed dunks
  EXPECT_EQ(BoxScoreBox(5, 13), (UnitRect{344, 460, 472, 477}));  // OR, row 5
  EXPECT_EQ(BoxScoreBox(5, 22), (UnitRect{504, 528, 600, 545}));  // second user statistic, row 9
  EXPECT_EQ(ShotZone(15, 26, 14), (UnitRect{875, 1065, 885, 1075}));
  EXPECT_EQ(DigitBox(FormPage::ShotChart, 1, 2), (UnitRect{210, 71, 306, 99}));
}

}  // namespace

// Finding the corner mark and following the four rows of calibration marks, on small drawn pages.
#include "ScanTestSupport.h"

#include <gtest/gtest.h>

namespace {

// A small page: four 26-pixel corner marks and bars 5 pixels thick and 26 long across each edge.
struct MiniForm {
  int width = 800, height = 800;
  int left = 40, top = 40, right = 740, bottom = 740;  // top-left pixels of the corner marks
  int corner = 26;
  std::vector<int> topBars{100, 200, 300}, rightBars{150, 300}, leftBars{100, 200, 300, 400},
      bottomBars{100, 200, 300, 400, 500};
  bool upperRight = true, lowerLeft = true, lowerRight = true;

  QImage Draw() const {
    QImage image = WhiteImage(width, height);
    const int c = corner - 1;
    Ink(image, left, top, left + c, top + c);
    if (upperRight) Ink(image, right, top, right + c, top + c);
    if (lowerLeft) Ink(image, left, bottom, left + c, bottom + c);
    if (lowerRight) Ink(image, right, bottom, right + c, bottom + c);
    for (int x : topBars) Ink(image, x - 2, top, x + 2, top + c);
    for (int x : bottomBars) Ink(image, x - 2, bottom, x + 2, bottom + c);
    for (int y : leftBars) Ink(image, left, y - 2, left + c, y + 2);
    for (int y : rightBars) Ink(image, right, y - 2, right + c, y + 2);
    return image;
  }
};

int Locate(ScannedPage& page, const QImage& image) {
  page.SetImage(image);
  return page.LocateFormGrid();
}

TEST(MarkLocation, FollowsAllFourEdgesAndKeepsEveryCentre) {
  MiniForm form;
  ScannedPage page;
  RecordingProgress progress;
  page.SetProgress(&progress);
  // Six marks on the bottom edge are no page format; the marks are all collected first.
  EXPECT_EQ(Locate(page, form.Draw()), 1236);
  EXPECT_EQ(page.PageFormat(), 0);
  const auto& m = page.MarkArrays();
  EXPECT_EQ(m.TopMarkX[0], 52);
  EXPECT_EQ(m.LeftMarkY[0], 52);
  EXPECT_EQ(m.top, 4);
  EXPECT_EQ((std::vector<int>{m.TopMarkX[1], m.TopMarkX[2], m.TopMarkX[3], m.TopMarkX[4]}),
            (std::vector<int>{100, 200, 300, 752}));
  EXPECT_EQ(m.TopMarkX[5], -1);
  EXPECT_EQ(m.RightMarkY[0], 52);
  EXPECT_EQ(m.right, 3);
  EXPECT_EQ(m.RightMarkY[3], 752);
  EXPECT_EQ(m.left, 5);
  EXPECT_EQ(m.LeftMarkY[4], 400);
  EXPECT_EQ(m.BottomMarkX[0], 52);
  EXPECT_EQ(m.bottom, 6);
  EXPECT_EQ(m.BottomMarkX[5], 500);
  EXPECT_EQ(m.BottomMarkX[6], 752);
  // One step after the corner search, then the four scans within their ranges.
  ASSERT_FALSE(progress.values.empty());
  EXPECT_EQ(progress.values.front(), 1);
  EXPECT_EQ(progress.processed, 1);
  for (int v : progress.values) EXPECT_TRUE(v >= 1 && v <= 81) << v;
  // The bottom scan ends one pixel past the lower-right corner mark (x 766): 61 + 766 / 40.
  EXPECT_EQ(*std::max_element(progress.values.begin(), progress.values.end()), 80);
}

TEST(MarkLocation, BlankPageSearchesTheWholeRegionAndFails) {
  ScannedPage page;
  RecordingProgress progress;
  page.SetProgress(&progress);
  page.SetProgressValue(0);
  EXPECT_EQ(Locate(page, WhiteImage(600, 600)), 1225);
  EXPECT_EQ(page.LocateError(), 1225);
  EXPECT_EQ(progress.values, std::vector<int>{1});
  EXPECT_EQ(progress.processed, 1);
}

// A lone pixel at (20, 20) whose partner (30, 30) lies in a block from (26, 26) of w x h pixels:
// the walks measure the block, so the extents differ by w - 1 and h - 1.
TEST(MarkLocation, CornerExtentsFrom9To74) {
  struct Case {
    int w, h;
    bool found;
  };
  for (const Case c : {Case{9, 40, false}, Case{10, 40, true}, Case{75, 40, true}, Case{76, 40, false},
                       Case{40, 9, false}, Case{40, 10, true}, Case{40, 75, true}, Case{40, 76, false}}) {
    QImage image = WhiteImage(600, 600);
    Ink(image, 20, 20, 20, 20);
    Ink(image, 26, 26, 26 + c.w - 1, 26 + c.h - 1);
    ScannedPage page;
    const int result = Locate(page, image);
    if (c.found) {
      EXPECT_NE(result, 1225) << c.w << "x" << c.h;
      EXPECT_EQ(page.MarkArrays().TopMarkX[0], (26 + 26 + c.w - 1) / 2);
      EXPECT_EQ(page.MarkArrays().LeftMarkY[0], (26 + 26 + c.h - 1) / 2);
    } else {
      EXPECT_EQ(result, 1225) << c.w << "x" << c.h;
    }
  }
}

TEST(MarkLocation, CornerSearchPassesOverLinesBordersAndTheOuterRegion) {
  // A thin line and a black band along the top border come first in the search; the mark is
  // found after them.
  QImage image = WhiteImage(600, 600);
  Ink(image, 0, 0, 599, 20);           // scanner edge
  Ink(image, 10, 30, 110, 30);         // a line: no ink 10 right and 10 down
  Ink(image, 50, 50, 75, 75);
  ScannedPage page;
  Locate(page, image);
  EXPECT_EQ(page.MarkArrays().TopMarkX[0], 62);
  EXPECT_EQ(page.MarkArrays().LeftMarkY[0], 62);

  // Beyond the first fifth of the width or the height, or inside the first five rows and columns.
  struct Case {
    int x, y, size;
  };
  for (const Case c : {Case{121, 40, 26}, Case{40, 121, 26}, Case{0, 0, 5}}) {
    QImage other = WhiteImage(600, 600);
    Ink(other, c.x, c.y, c.x + c.size - 1, c.y + c.size - 1);
    ScannedPage p;
    EXPECT_EQ(Locate(p, other), 1225) << c.x << "," << c.y;
  }
}

TEST(MarkLocation, MarkLengthsGapsAndTheCornerRun) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> pieces;  // [x0, x1] of ink along the top edge after the corner
    int marks;                                // marks recorded on the top edge, far corner counted
  };
  const std::vector<Case> cases{
      {"11 long is a mark", {{100, 110}}, 2},
      {"12 long ends the edge", {{100, 111}}, 1},
      {"gap of 2 bridged", {{100, 103}, {106, 109}}, 2},
      {"gap of 3 splits", {{100, 103}, {107, 110}}, 3},
      {"mark 3 past the corner stepped over", {{69, 71}}, 1},
      {"mark 5 past the corner recorded", {{71, 73}}, 2},
  };
  for (const Case& c : cases) {
    MiniForm form;
    form.topBars.clear();
    QImage image = form.Draw();
    for (auto [x0, x1] : c.pieces) Ink(image, x0, 40, x1, 65);
    ScannedPage page;
    Locate(page, image);
    EXPECT_EQ(page.MarkArrays().top, c.marks) << c.what;
  }
  // A run of 12 ends the edge there: the mark's centre is taken as the far corner.
  MiniForm form;
  form.topBars.clear();
  QImage image = form.Draw();
  Ink(image, 100, 40, 111, 65);
  ScannedPage page;
  Locate(page, image);
  EXPECT_EQ(page.MarkArrays().TopMarkX[1], 105);
}

TEST(MarkLocation, TrackingLineMovesThreeTowardsTheInkWhenOneSideHasNone) {
  // The tracking row is 52. A bar whose first row is 52 moves it to 55, one whose last row is
  // 52 to 49; the next bar (rows 30 to 53, or 51 to 77) is then missed.
  struct Case {
    int firstTop, firstBottom, nextTop, nextBottom;
  };
  for (const Case c : {Case{52, 77, 30, 53}, Case{27, 52, 51, 77}}) {
    MiniForm form;
    form.topBars.clear();
    QImage image = form.Draw();
    Ink(image, 200, c.firstTop, 204, c.firstBottom);
    Ink(image, 300, c.nextTop, 304, c.nextBottom);
    ScannedPage page;
    Locate(page, image);
    EXPECT_EQ(page.MarkArrays().top, 2) << c.firstTop;
    EXPECT_EQ(page.MarkArrays().TopMarkX[1], 202);
  }
}

TEST(MarkLocation, MissingCornerFailsWithItsEdgesMessage) {
  struct Case {
    const char* what;
    int error;
  };
  for (const Case c : {Case{"upper right", 1226}, Case{"lower right", 1234}, Case{"lower left", 1227},
                       Case{"bottom", 1235}}) {
    MiniForm form;
    const std::string what = c.what;
    form.upperRight = what != "upper right";
    form.lowerRight = what != "lower right" && what != "bottom";
    form.lowerLeft = what != "lower left";
    QImage image = form.Draw();
    if (what == "bottom") Ink(image, 747, 740, 757, 765);  // long down the right edge, short along the bottom
    ScannedPage page;
    EXPECT_EQ(Locate(page, image), c.error) << c.what;
    EXPECT_EQ(page.PageFormat(), 0);
  }
}

TEST(MarkLocation, AHundredAndFirstMarkFailsTheScan) {
  for (int bars : {99, 100}) {
    MiniForm form;
    form.width = 1300;
    form.right = 70 + 8 * bars + 20;
    form.topBars.clear();
    for (int i = 0; i < bars; ++i) form.topBars.push_back(80 + 8 * i);
    ScannedPage page;
    const int result = Locate(page, form.Draw());
    if (bars == 99) {
      EXPECT_EQ(page.MarkArrays().top, 100);
      EXPECT_NE(result, 1226);
    } else {
      EXPECT_EQ(result, 1226);
    }
  }
}

TEST(MarkLocation, SecondPageStartsFromClearedArrays) {
  ScannedPage page;
  MiniForm first;
  Locate(page, first.Draw());
  ASSERT_EQ(page.MarkArrays().bottom, 6);
  MiniForm second;
  second.bottomBars = {300};
  second.topBars = {};
  Locate(page, second.Draw());
  EXPECT_EQ(page.MarkArrays().top, 1);
  EXPECT_EQ(page.MarkArrays().TopMarkX[2], -1);
  EXPECT_EQ(page.MarkArrays().BottomMarkX[2], 752);
  EXPECT_EQ(page.MarkArrays().BottomMarkX[3], -1);
}

}  // namespace

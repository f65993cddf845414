// Counting strokes in a box, reading jerseys and reading the shots of a court diagram, on
// small drawn images with injected rectangles; the touch-up pen's changes.
#include "ScanTestSupport.h"

#include <QPointF>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <set>
#include <utility>

namespace {

// A box-score page whose box (1, 3) runs from (10, 10) to (200, 10 + height).
struct Tally : ::testing::Test {
  ScannedPage page;
  QImage image = WhiteImage(400, 200);
  void SetBox(int b, int left, int top, int right, int bottom) {
    page.SetPageFormat(ScannedPage::kBoxScorePage);
    page.SetBox(1, b, {left, top, right, bottom});
  }
  int Count(int b = 3) {
    page.SetImage(image);
    return page.ReadTallyCell(1, b);
  }
  void Stroke(int x, int top, int bottom, int width = 3) { Ink(image, x, top, x + width - 1, bottom); }
};

TEST_F(Tally, CleanAndSlantedStrokes) {
  SetBox(3, 10, 10, 200, 54);
  EXPECT_EQ(Count(), 0);
  for (int x : {30, 60, 90}) Stroke(x, 14, 50);
  EXPECT_EQ(Count(), 3);
  // Two more strokes leaning so that they touch on the lower lines: most lines still see 5.
  for (int y = 14; y <= 50; ++y) {
    Ink(image, 120 + (y - 14) / 6, y, 122 + (y - 14) / 6, y);
    Ink(image, 131 - (y - 14) / 6, y, 133 - (y - 14) / 6, y);
  }
  EXPECT_EQ(Count(), 5);
}

// Scan lines 2 to 6 of a box from y 0 to 8: every line sees the rows two above and two below it.
TEST_F(Tally, MostFrequentCountWinsAndATieGoesToTheSmaller) {
  SetBox(3, 10, 0, 200, 8);
  // Three strokes in rows 0 to 3 (lines 2 to 5), one dot in row 6 (lines 4 to 8).
  for (int x : {20, 40, 60}) Stroke(x, 0, 3);
  Stroke(80, 6, 6);
  // Lines 2, 3: 3 runs; 4, 5: 4 runs; 6: 1 run.
  EXPECT_EQ(Count(), 3);
  // Box from y 0 to 12, lines 3 to 9: a dot in row 7 (lines 5 to 9) and one in rows 9 to 11
  // (lines 7 to 9) over three full strokes: two lines of 3, two of 4, three of 5.
  image = WhiteImage(400, 200);
  SetBox(3, 10, 0, 200, 12);
  for (int x : {20, 40, 60}) Stroke(x, 0, 12);
  Stroke(80, 7, 7);
  Stroke(100, 9, 11);
  EXPECT_EQ(Count(), 5);
}

TEST_F(Tally, GapsAlongAStrokeAndDegenerateBoxes) {
  // A stroke with a gap in rows 50 to 53 (4 pixels) or 50 to 54 (5 pixels); a box one pixel high
  // on the gap's middle line.
  for (auto [gapEnd, expected] : {std::pair{53, 1}, std::pair{54, 0}}) {
    image = WhiteImage(400, 200);
    Stroke(30, 10, 49);
    Stroke(30, gapEnd + 1, 100);
    SetBox(3, 10, 52, 200, 52);
    EXPECT_EQ(Count(), expected) << gapEnd;
  }
  SetBox(3, 10, 60, 200, 59);  // bottom above top
  EXPECT_EQ(Count(), -1);
}

TEST_F(Tally, MoreThanFiftyRunsCountFifty) {
  SetBox(3, 0, 10, 399, 40);
  for (int i = 0; i < 60; ++i) Stroke(5 + 6 * i, 10, 40, 2);
  EXPECT_EQ(Count(), 50);
}

TEST_F(Tally, JerseyFromTensAndUnits) {
  struct Case {
    int tens, units, jersey;
  };
  for (const Case c : {Case{2, 3, 23}, Case{0, 7, 7}, Case{10, 0, 0}, Case{0, 0, -1}, Case{1, 0, 10},
                       Case{9, 9, 99}, Case{12, 0, 120}}) {
    image = WhiteImage(400, 200);
    SetBox(1, 10, 10, 199, 40);
    SetBox(2, 210, 10, 399, 40);
    for (int i = 0; i < c.tens; ++i) Stroke(15 + 12 * i, 12, 38);
    for (int i = 0; i < c.units; ++i) Stroke(215 + 12 * i, 12, 38);
    page.SetImage(image);
    page.ReadJersey(1);
    EXPECT_EQ(page.RowJersey(1), c.jersey) << c.tens << " " << c.units;
  }
  // On a shot-chart page the digit boxes are read into the cell's jersey.
  image = WhiteImage(400, 200);
  for (int i = 0; i < 4; ++i) Stroke(215 + 12 * i, 12, 38);
  page.SetImage(image);
  page.SetPageFormat(ScannedPage::kShotChartPage);
  page.SetDigitBox(2, 1, {10, 10, 199, 40});
  page.SetDigitBox(2, 2, {210, 10, 399, 40});
  page.ReadJersey(2);
  EXPECT_EQ(page.CellJersey(2), 4);
  EXPECT_EQ(page.Jersey(2), 4);
}

// A court diagram of cell 1 with zones of 30 x 30 pixels from (0, 0).
struct Zones : ::testing::Test {
  ScannedPage page;
  QImage image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
  std::vector<double> randoms;
  int draws = 0;
  void SetUp() override {
    page.SetPageFormat(ScannedPage::kShotChartPage);
    for (int i = 0; i < 27; ++i)
      for (int j = 0; j < 15; ++j) page.SetZone(1, i, j, {30 * i, 30 * j, 30 * i + 30, 30 * j + 30});
    page.SetRandomSource([this] {
      ++draws;
      return randoms.empty() ? 0.5 : randoms[(draws - 1) % randoms.size()];
    });
  }
  // Marks `fraction` of the zone's interior (columns 7 to 23, rows 7 to 23: 17 x 17 pixels) by
  // whole pixels in reading order.
  void Mark(int i, int j, int pixels) {
    int n = 0;
    for (int x = 30 * i + 7; x <= 30 * i + 23 && n < pixels; ++x)
      for (int y = 30 * j + 7; y <= 30 * j + 23 && n < pixels; ++y, ++n) image.setPixel(x, y, qRgb(0, 0, 0));
  }
  const ScannedPage::ShotReading& Read() {
    page.SetImage(image);
    return page.ReadShotZones(1);
  }
};

TEST_F(Zones, RatioThresholds) {
  // 289 interior pixels: 0.2 is 57.8 pixels, 0.8 is 231.2.
  struct Case {
    int pixels;
    int shots;
    bool made;
  };
  for (const Case c : {Case{0, 0, false}, Case{43, 0, false}, Case{57, 0, false}, Case{58, 1, false},
                       Case{87, 1, false}, Case{231, 1, false}, Case{232, 1, true}, Case{246, 1, true},
                       Case{289, 1, true}}) {
    image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
    Mark(13, 2, c.pixels);
    const auto& r = Read();
    ASSERT_EQ(int(r.shots.size()), c.shots) << c.pixels;
    if (c.shots == 1) {
      EXPECT_EQ(r.shots[0].made, c.made);
      EXPECT_EQ(r.shots[0].threePoint, false);
      EXPECT_DOUBLE_EQ(r.shots[0].ratio, c.pixels / 289.0);
      EXPECT_EQ(c.made ? r.ScanFgMade : r.ScanFgMissed, 1);
      EXPECT_EQ(r.ScanF3Made + r.ScanF3Missed, 0);
    }
  }
  // A ratio exactly at the lower threshold is no shot, exactly at the upper one a made shot.
  for (int i = 0; i < 27; ++i)
    for (int j = 0; j < 15; ++j) page.SetZone(1, i, j, {0, 0, 0, 0});
  page.SetZone(1, 13, 2, {100, 100, 113, 115});  // margins 3 and 4: interior 8 x 8 = 64
  image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
  page.SetThresholds(0.25, 0.75);
  Ink(image, 103, 104, 104, 111);  // 16 of 64 = 0.25
  EXPECT_TRUE(Read().shots.empty());
  Ink(image, 105, 104, 110, 111);  // 64 of 64
  ASSERT_EQ(Read().shots.size(), 1u);
  image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
  Ink(image, 103, 104, 108, 111);  // 48 of 64 = 0.75
  ASSERT_EQ(Read().shots.size(), 1u);
  EXPECT_TRUE(page.LastShotReading().shots[0].made);
}

TEST_F(Zones, ArcZonesAreNeverReadAndEveryOtherZoneDrawsTwoNumbers) {
  for (int i = 0; i < 27; ++i)
    for (int j = 0; j < 15; ++j) Ink(image, 30 * i, 30 * j, 30 * i + 30, 30 * j + 30);
  RecordingProgress progress;
  page.SetProgress(&progress);
  const auto& r = Read();
  EXPECT_EQ(draws, 2 * 389);
  EXPECT_EQ(progress.redraws, 389);
  EXPECT_EQ(int(r.shots.size()), 389);
  for (const auto& shot : r.shots) EXPECT_NE(forms::ScanZoneGrid()[shot.i][shot.j], forms::kArcZone);
  EXPECT_EQ(r.ScanFgMade + r.ScanF3Made, 389);
  // Items in zone order: column by column, top to bottom.
  EXPECT_TRUE(r.ScanF3List.startsWith(",1-"));
  EXPECT_EQ(r.shots[0].i, 0);
  EXPECT_EQ(r.shots[1].j, 1);
}

TEST_F(Zones, ShotPositionInTheCourtFrame) {
  // Zone (13, 14) lies in the three-point area: x = Int(8.33 * 14 + 2 + 4 r1), y = 199 - Int(7.4 * 13 + 2 + 4 r2).
  struct Case {
    double r1, r2;
    int x, y;
  };
  for (const Case c : {Case{0, 0, 118, 101}, Case{0.999, 0.999, 122, 97}, Case{0.5, 0.25, 120, 100}}) {
    image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
    Mark(13, 14, 289);
    draws = 0;
    // Zones before (13, 14) in reading order draw their numbers first; give (13, 14) its own.
    int before = 0;
    for (int i = 0; i <= 13; ++i)
      for (int j = 0; j < 15; ++j)
        if (forms::ScanZoneGrid()[i][j] != forms::kArcZone && !(i == 13 && j >= 14)) ++before;
    randoms.assign(2 * 389, 0.5);
    randoms[2 * before] = c.r1;
    randoms[2 * before + 1] = c.r2;
    const auto& r = Read();
    ASSERT_EQ(r.shots.size(), 1u);
    EXPECT_TRUE(r.shots[0].threePoint);
    EXPECT_EQ(r.shots[0].x, c.x);
    EXPECT_EQ(r.shots[0].y, c.y);
    EXPECT_EQ(r.ScanF3Made, 1);
    EXPECT_EQ(r.ScanF3List, QStringLiteral(",1-%1-%2").arg(c.x).arg(c.y));
    EXPECT_TRUE(r.ScanFgList.isEmpty());
  }
}

TEST_F(Zones, RepaintedZonesReadTheSameAgain) {
  Mark(13, 2, 100);   // missed, two-point
  Mark(1, 1, 280);    // made, three-point
  const auto first = Read().shots;
  ASSERT_EQ(first.size(), 2u);
  const QImage painted = page.Image();
  EXPECT_EQ(painted.pixel(30 * 13 + 7, 30 * 2 + 7), qRgb(255, 0, 0));
  EXPECT_EQ(painted.pixel(30 * 1 + 7, 30 * 1 + 7), qRgb(0, 255, 0));
  EXPECT_EQ(painted.pixel(30 * 13 + 23, 30 * 2 + 23), qRgb(255, 255, 255));
  const auto& again = page.ReadShotZones(1);
  ASSERT_EQ(again.shots.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    EXPECT_EQ(again.shots[k].made, first[k].made);
    EXPECT_DOUBLE_EQ(again.shots[k].ratio, first[k].ratio);
  }
}

TEST_F(Zones, UpperThresholdBelowTheLowerMakesEveryShotMade) {
  Mark(13, 2, 100);  // 0.35
  Mark(12, 2, 40);   // 0.14
  page.SetThresholds(0.5, 0.1);
  const auto& r = Read();
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_TRUE(r.shots[0].made);
  EXPECT_TRUE(r.shots[1].made);
}

TEST_F(Zones, EmptyInteriorIsNoShot) {
  for (int i = 0; i < 27; ++i)
    for (int j = 0; j < 15; ++j) page.SetZone(1, i, j, {30 * i, 30 * j, 30 * i + 4, 30 * j + 4});
  Ink(image, 0, 0, 810, 450);
  page.SetThresholds(-1, -0.5);
  EXPECT_TRUE(Read().shots.empty());
  EXPECT_EQ(draws, 2 * 389);
}

// Blackens the pixels whose middles lie within half a pen's width of the segment from a to b,
// its ends cut square.
void Segment(QImage& image, QPointF a, QPointF b, double width) {
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QPointF d = QPointF(x + 0.5, y + 0.5) - a;
      const double t = (d.x() * along.x() + d.y() * along.y()) / length;
      const double off = std::abs(d.x() * along.y() - d.y() * along.x()) / length;
      if (t >= 0 && t <= length && off <= width / 2) image.setPixel(x, y, qRgb(0, 0, 0));
    }
}

// A cross in zone (i, j): two strokes through its middle turned `turn` degrees from its diagonals,
// each end `over` pixels past the zone's edge along the stroke.
void Cross(QImage& image, int i, int j, double width, double turn, double over = 0) {
  const QPointF middle(30 * i + 15, 30 * j + 15);
  for (const double angle : {45 + turn, 135 + turn}) {
    const QPointF along(std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180));
    const double half = 15 / std::max(std::abs(along.x()), std::abs(along.y())) + over;
    Segment(image, middle - along * half, middle + along * half, width);
  }
}

// Broad pens' crosses that cover more of the read part than the upper threshold read as missed
// shots, or, where they leave it no paper between their arms (only their arms running out to the
// zone's lines tell them, as they tell a hand's uneven blob too), doubtful; so do a felt-tip's
// short, thick arms whose ink spread into the paper round their middle (a disc there) and fills
// the read part, the paper between them reaching in to its edge. Filled discs and ovals read as
// made shots, without doubt.
TEST_F(Zones, BroadCrossesMissedAndFilledDiscsMade) {
  enum Kind { kCross, kSpread, kOval };
  const struct {
    Kind kind;
    double a, b;  // a cross's pen width and turn (a spread cross's: the length of its arms from
                  // the middle); an oval's half width and height
    double dx = 0, dy = 0;  // an oval's middle off the zone's; a spread cross's disc of ink, its radius
    bool made;
  } cases[] = {
      {kCross, 12, 0, 0, 0, false},   {kCross, 12, 20, 0, 0, false},  {kCross, 11, -20, 0, 0, false},
      {kCross, 13, 45, 0, 0, false},  {kSpread, 9, 12, 9.5, 0, false},
      {kOval, 12, 12, 0, 0, true},    {kOval, 10, 10, 1, -1, true},   {kOval, 14, 10, 0, 0, true},
      {kOval, 10, 14, 1, 1, true},    {kOval, 15, 15, 0, 0, true},
  };
  for (const auto& c : cases) {
    image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
    if (c.kind == kCross) {
      Cross(image, 13, 2, c.a, c.b);
    } else if (c.kind == kSpread) {
      for (const double angle : {45.0, 135.0}) {
        const QPointF along(std::cos(angle * M_PI / 180), std::sin(angle * M_PI / 180));
        Segment(image, QPointF(405, 75) - along * c.b, QPointF(405, 75) + along * c.b, c.a);
      }
      for (int y = 45; y < 105; ++y)
        for (int x = 375; x < 435; ++x)
          if (std::hypot(x + 0.5 - 405, y + 0.5 - 75) <= c.dx) image.setPixel(x, y, qRgb(0, 0, 0));
    } else {
      for (int y = 45; y < 105; ++y)
        for (int x = 375; x < 435; ++x) {
          const double u = (x + 0.5 - 405 - c.dx) / c.a, v = (y + 0.5 - 75 - c.dy) / c.b;
          if (u * u + v * v <= 1) image.setPixel(x, y, qRgb(0, 0, 0));
        }
    }
    const std::string what = (c.kind == kCross ? "cross, pen and turn " : c.kind == kSpread ? "spread cross, pen and arm " : "oval ") +
                             std::to_string(int(c.a)) +
                             ", " + std::to_string(int(c.b));
    const auto& r = Read();
    ASSERT_EQ(r.shots.size(), 1u) << what;
    EXPECT_GE(r.shots[0].ratio, 0.8) << what;
    if (c.made) {
      EXPECT_TRUE(r.shots[0].made) << what;
      EXPECT_FALSE(r.shots[0].doubtful) << what;
    } else {
      EXPECT_TRUE(!r.shots[0].made || r.shots[0].doubtful) << what;
    }
  }
}

// A cross in zone (13, 2) whose right arm runs on 12 pixels into zone (14, 2), over its read
// part's edge: that ink is the end of that arm, no doubtful mark of its own; but a mark there
// beside the arm, or the arm's end with no cross beside it, is doubtful. A broad pen's arm end
// that covers more of the read part than the lower threshold is a doubtful shot.
TEST_F(Zones, ArmEndsOverTheLineBelongToTheCrossBeside) {
  const struct {
    double width;
    bool cross;   // the cross drawn, else its right arm's end alone
    bool speck;   // a mark of 3 x 3 pixels at the top of zone (14, 2)'s read part
    bool doubtful;
  } cases[] = {
      {3, true, false, false}, {3, true, true, true}, {3, false, false, true}, {13, true, false, true},
  };
  for (const auto& c : cases) {
    image = WhiteImage(27 * 30 + 1, 15 * 30 + 1);
    if (c.cross) {
      Segment(image, {392, 75}, {432, 75}, c.width);
      Segment(image, {405, 62}, {405, 88}, c.width);
    } else {
      Segment(image, {420, 75}, {432, 75}, c.width);
    }
    if (c.speck) Ink(image, 435, 67, 437, 69);
    const std::string what = "pen " + std::to_string(int(c.width)) + (c.cross ? ", cross" : ", arm's end alone") +
                             (c.speck ? ", mark beside it" : "");
    const auto& r = Read();
    bool doubtful = false;
    for (const auto& none : r.doubtfulNone) doubtful = doubtful || (none.i == 14 && none.j == 2);
    for (const auto& shot : r.shots) {
      if (shot.i == 14 && shot.j == 2) doubtful = doubtful || shot.doubtful;
      // A broad pen's cross leaving no paper within its read part is doubtful if not missed.
      if (shot.i == 13 && shot.j == 2) {
        EXPECT_TRUE(!shot.made || shot.doubtful) << what;
      }
    }
    EXPECT_EQ(doubtful, c.doubtful) << what;
  }
}

// A touch-up is the pixels the pen changed, in the page or its grey levels: none for ink on ink,
// paper on paper or off the page; a pixel inked and then erased counts once.
TEST(TouchUp, RegionHoldsExactlyThePixelsChanged) {
  for (const bool grey : {false, true}) {
    QImage image = WhiteImage(40, 30);
    Ink(image, 5, 5, 6, 5);
    ScannedPage page;
    page.SetImage(image, grey ? image.convertToFormat(QImage::Format_Grayscale8) : QImage());
    std::vector<ScannedPage::PenPixel> pen;
    std::set<std::pair<int, int>> expected;
    // A band falling to the right, each row's pixels drawn right to left and one further on than
    // the row above, and a dot drawn twice.
    for (int y = 10; y < 20; ++y)
      for (int x = 2 * y + 1; x >= 2 * y; --x) {
        pen.push_back({QPoint(x, y), true});
        expected.insert({x, y});
      }
    pen.push_back({QPoint(30, 3), true});
    pen.push_back({QPoint(30, 3), true});
    expected.insert({30, 3});
    pen.push_back({QPoint(31, 3), true});  // beside the dot, in another run of its row
    pen.push_back({QPoint(31, 3), false});
    expected.insert({31, 3});
    pen.push_back({QPoint(5, 5), true});     // ink on ink
    pen.push_back({QPoint(6, 6), false});    // paper on paper
    pen.push_back({QPoint(-1, 4), true});    // off the page
    pen.push_back({QPoint(40, 29), true});
    const QRegion region = page.TouchUp(pen);
    for (int y = -2; y < 32; ++y)
      for (int x = -2; x < 42; ++x)
        EXPECT_EQ(region.contains(QPoint(x, y)), expected.count({x, y}) == 1) << grey << " " << x << " " << y;
    EXPECT_EQ(page.TouchUps(), 1);
    EXPECT_EQ(page.Image().pixel(31, 3), qRgb(255, 255, 255));
    // A pen that changes nothing makes no touch-up.
    EXPECT_TRUE(page.TouchUp({{QPoint(5, 5), true}, {QPoint(0, 0), false}}).isEmpty());
    EXPECT_EQ(page.TouchUps(), 1);
  }
}

}  // namespace

// Page formats and box rectangles from injected mark arrays.
#include "ScanTestSupport.h"

#include <gtest/gtest.h>

namespace {

using forms::FormPage;

// Pixels per form unit handed to InjectMarks; the tests below also use it to turn a shift of so
// many units into pixels.
constexpr double kScale = 2400.0 / 915;  // a Letter sheet at 300 dpi

// Each test gets a fresh ScannedPage on a white 2550 x 3300 image, and LayOut may be called on it
// several times in one test.
struct Grid : ::testing::Test {
  ScannedPage page;
  void SetUp() override { page.SetImage(WhiteImage(2550, 3300)); }
  // Returns LayOutCells' code, 0 on success; shiftX and shiftY slant the injected grid, as the
  // slant test's interpolation shows.
  int LayOut(FormPage form, double shiftX = 0, double shiftY = 0) {
    InjectMarks(page, form, kScale, 75, 75, shiftX, shiftY);
    return page.LayOutCells();
  }
};

TEST_F(Grid, BottomCountDecidesTheFormat) {
  EXPECT_EQ(LayOut(FormPage::BoxScore), 0);
  EXPECT_EQ(page.PageFormat(), ScannedPage::kBoxScorePage);
  EXPECT_EQ(LayOut(FormPage::ShotChart), 0);
  EXPECT_EQ(page.PageFormat(), ScannedPage::kShotChartPage);
  // None of these bottom counts names a format, so layout fails with 1236 even right after a
  // successful layout, and the same code is kept as LocateError.
  for (int n : {27, 29, 84, 86, 0}) {
    InjectMarks(page, n < 50 ? FormPage::BoxScore : FormPage::ShotChart, kScale, 75, 75);
    // The count is overwritten after injection, so only the count differs from a page that lays
    // out.
    page.MarkArrays().bottom = n;
    EXPECT_EQ(page.LayOutCells(), 1236) << n;
    // A refused page resets the format to 0 rather than keeping the previous page's.
    EXPECT_EQ(page.PageFormat(), 0);
    EXPECT_EQ(page.LocateError(), 1236);
  }
}

// Pages whose marks do not all stand where the form prints them are refused.
TEST_F(Grid, MarksOutOfPlaceAreRefused) {
  // change edits the injected marks before layout; error is the code expected from LayOutCells.
  struct Case {
    const char* what;
    FormPage form;
    std::function<void(ScannedPage::Marks&)> change;
    int error;
  };
  const double unit = kScale;
  // Wrong counts report an error named for their edge (1226 top, 1227 left, 1234 right), while
  // marks moved 5 units or slanted by 0.05 fail with 1236, and moves of 3 units or a slant of
  // 0.035 still lay out.
  const std::vector<Case> cases{
      {"top count short", FormPage::BoxScore, [](auto& m) { m.top = 27; }, 1226},
      {"left count short", FormPage::BoxScore, [](auto& m) { m.left = 63; }, 1227},
      {"right count long", FormPage::BoxScore, [](auto& m) { m.right = 65; }, 1234},
      {"shot page left count of the box page", FormPage::ShotChart, [](auto& m) { m.left = 64; }, 1227},
      {"left mark 5 units off", FormPage::BoxScore, [&](auto& m) { m.LeftMarkY[30] += qint16(5 * unit); }, 1236},
      {"top mark 5 units off", FormPage::ShotChart, [&](auto& m) { m.TopMarkX[40] -= qint16(5 * unit); }, 1236},
      {"right mark 3 units off", FormPage::BoxScore, [&](auto& m) { m.RightMarkY[30] += qint16(3 * unit); }, 0},
      {"bottom mark 3 units off", FormPage::ShotChart, [&](auto& m) { m.BottomMarkX[7] += qint16(3 * unit); }, 0},
      {"no horizontal span", FormPage::BoxScore, [](auto& m) { m.TopMarkX.fill(300); }, 1236},
      {"columns slanted 0.05", FormPage::BoxScore,
       [](auto& m) {
         // The shift is 5% of the height from the first to the last left mark; adding it to every
         // bottom mark leans the columns.
         const int shift = int(0.05 * (m.LeftMarkY[64] - m.LeftMarkY[0]));
         for (int i = 0; i <= 28; ++i) m.BottomMarkX[i] += shift;
       },
       1236},
      {"rows slanted 0.05", FormPage::ShotChart,
       [](auto& m) {
         // Likewise 5% of the top edge's width, added to every right mark so the rows lean.
         const int shift = int(0.05 * (m.TopMarkX[85] - m.TopMarkX[0]));
         for (int i = 0; i <= 91; ++i) m.RightMarkY[i] += shift;
       },
       1236},
      {"columns slanted 0.035", FormPage::BoxScore,
       [](auto& m) {
         const int shift = int(0.035 * (m.LeftMarkY[64] - m.LeftMarkY[0]));
         for (int i = 0; i <= 28; ++i) m.BottomMarkX[i] += shift;
       },
       0},
  };
  for (const Case& c : cases) {
    InjectMarks(page, c.form, kScale, 75, 75);
    c.change(page.MarkArrays());
    EXPECT_EQ(page.LayOutCells(), c.error) << c.what;
    // A laid-out page reports its FormPage value plus one; a refused page reports 0.
    EXPECT_EQ(page.PageFormat(), c.error == 0 ? int(c.form) + 1 : 0) << c.what;
  }
}

TEST_F(Grid, UpsideDownPageIsRefused) {
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
    InjectMarks(page, form, kScale, 75, 75);
    auto& m = page.MarkArrays();
    // Turned over: the marks of an edge come in the mirrored order from the far corner.
    auto mirror = [](std::array<qint16, 101>& a, int n) {
      // The copy is needed because the loop reads entries of a that it would otherwise already
      // have overwritten.
      std::array<qint16, 101> b = a;
      // Endpoints stay and the gaps come in reverse: a = {0, 10, 30, 100} with n = 3 gives b = {0,
      // 70, 90, 100}.
      for (int i = 0; i <= n; ++i) b[i] = qint16(a[0] + a[n] - a[n - i]);
      a = b;
    };
    mirror(m.TopMarkX, m.top);
    mirror(m.BottomMarkX, m.bottom);
    mirror(m.LeftMarkY, m.left);
    mirror(m.RightMarkY, m.right);
    EXPECT_EQ(page.LayOutCells(), 1236);
  }
}

// Box edges are inset from their grid lines by 8 pixels across and 7 down on this page width.
TEST_F(Grid, BoxScoreBoxesLieInsideTheirLinesByTheTolerances) {
  ASSERT_EQ(LayOut(FormPage::BoxScore), 0);
  const auto& m = page.MarkArrays();
  // W = 2550: 8 pixels across, 7 down. Cell 5 (k = 1, m = 1): c = 10, l = 16.
  struct Case {
    // b is the box number, cL and cR its column marks, lT and lB its row marks.
    int b, cL, cR, lT, lB;
  };
  for (const Case c : {Case{1, 12, 15, 16, 17}, Case{2, 15, 18, 16, 17}, Case{3, 10, 14, 17, 18},
                       Case{12, 14, 18, 21, 22}, Case{13, 10, 14, 22, 23}, Case{22, 15, 18, 26, 27}}) {
    const auto& r = page.Box(5, c.b);
    EXPECT_EQ(r.left, m.TopMarkX[c.cL] + 8) << c.b;
    EXPECT_EQ(r.right, m.TopMarkX[c.cR] - 8) << c.b;
    EXPECT_EQ(r.top, m.LeftMarkY[c.lT] + 7) << c.b;
    EXPECT_EQ(r.bottom, m.LeftMarkY[c.lB] - 7) << c.b;
  }
}

TEST_F(Grid, ShotChartZonesOnTheirLinesAndDigitBoxes) {
  ASSERT_EQ(LayOut(FormPage::ShotChart), 0);
  const auto& m = page.MarkArrays();
  // Cell 6 (k = 2, m = 1): c = 56, l = 18.
  const int c = 56, l = 18;
  // Zone (i, j) spans top marks c+i+1 to c+i+2 and left marks l+j+3 to l+j+4; for example, (13, 7)
  // spans columns 70 to 71 and rows 28 to 29.
  for (auto [i, j] : {std::pair{0, 0}, std::pair{13, 7}, std::pair{26, 14}}) {
    const auto& z = page.Zone(6, i, j);
    EXPECT_EQ(z.left, m.TopMarkX[c + i + 1]);
    EXPECT_EQ(z.right, m.TopMarkX[c + i + 2]);
    EXPECT_EQ(z.top, m.LeftMarkY[l + j + 3]);
    EXPECT_EQ(z.bottom, m.LeftMarkY[l + j + 4]);
  }
  // The tens box is inset on its left, top and bottom, but its right edge sits on mark c+19.
  const auto& tens = page.DigitBox(6, 1);
  EXPECT_EQ(tens.left, m.TopMarkX[c + 10] + 7);
  EXPECT_EQ(tens.right, m.TopMarkX[c + 19]);
  EXPECT_EQ(tens.top, m.LeftMarkY[l + 1] + 7);
  EXPECT_EQ(tens.bottom, m.LeftMarkY[l + 2] - 7);
  // The units box takes its left and right edges straight from marks c+20 and c+28, with no inset.
  const auto& units = page.DigitBox(6, 2);
  EXPECT_EQ(units.left, m.TopMarkX[c + 20]);
  EXPECT_EQ(units.right, m.TopMarkX[c + 28]);
  // A 2000-pixel page takes 6 pixels.
  page.SetImage(WhiteImage(2000, 2600));
  // Scale 2.0 with 40-pixel margins.
  InjectMarks(page, FormPage::ShotChart, 2000.0 / 1000, 40, 40);
  ASSERT_EQ(page.LayOutCells(), 0);
  EXPECT_EQ(page.DigitBox(6, 1).left, page.MarkArrays().TopMarkX[c + 10] + 6);
}

// Each edge is taken where its grid line crosses the line named for it: a slant moves the
// columns along the rows and the rows along the columns.
TEST_F(Grid, SlantedPageInterpolatesEachEdgeAtItsOwnCrossing) {
  ASSERT_EQ(LayOut(FormPage::BoxScore, 20, 30), 0);
  const auto& m = page.MarkArrays();
  // Spans from the first to the last left mark and from the first to the last top mark, used to
  // scale the slant.
  const double vs = m.LeftMarkY[64] - m.LeftMarkY[0], hs = m.TopMarkX[28] - m.TopMarkX[0];
  // The shift grows linearly down the page: it is 0 at left mark 0 and 20 at left mark 64.
  auto x = [&](int c, int l) { return m.TopMarkX[c] + 20.0 * (m.LeftMarkY[l] - m.LeftMarkY[0]) / vs; };
  auto y = [&](int l, int c) { return m.LeftMarkY[l] + 30.0 * (m.TopMarkX[c] - m.TopMarkX[0]) / hs; };
  // Cell 15 (k = 2, m = 4): c = 19, l = 52; box 8: lines c + 4 to c + 8, l + 1 to l + 2.
  const auto& r = page.Box(15, 8);
  EXPECT_EQ(r.left, std::lround(x(23, 53) + 8));
  EXPECT_EQ(r.right, std::lround(x(27, 54) - 8));  // at the bottom line
  EXPECT_EQ(r.top, std::lround(y(53, 23) + 7));
  EXPECT_EQ(r.bottom, std::lround(y(54, 23) - 7));  // at the left line
  // At the upper corner marks' line a column stands at its top mark; halfway down, half the shift.
  EXPECT_NEAR(x(5, 0), m.TopMarkX[5], 1e-9);
  EXPECT_NEAR(x(5, 64) - m.TopMarkX[5], 20, 1e-9);

  ASSERT_EQ(LayOut(FormPage::ShotChart, 20, 30), 0);
  // Cell 1's zone (4, 9): right edge at the top line, bottom edge at the right line.
  auto x2 = [&](int c, int l) { return m.TopMarkX[c] + 20.0 * (m.LeftMarkY[l] - m.LeftMarkY[0]) / (m.LeftMarkY[91] - m.LeftMarkY[0]); };
  auto y2 = [&](int l, int c) { return m.LeftMarkY[l] + 30.0 * (m.TopMarkX[c] - m.TopMarkX[0]) / (m.TopMarkX[85] - m.TopMarkX[0]); };
  // Cell 1 has c = 0 and l = 0 here, so zone (4, 9) uses columns 5 and 6 and rows 12 and 13.
  const auto& z = page.Zone(1, 4, 9);
  EXPECT_EQ(z.left, std::lround(x2(5, 12)));
  EXPECT_EQ(z.right, std::lround(x2(6, 12)));
  EXPECT_EQ(z.top, std::lround(y2(12, 5)));
  EXPECT_EQ(z.bottom, std::lround(y2(13, 6)));
}

// Laying out one format leaves the other format's rectangles as they were, and a failed layout
// does not clear them.
TEST_F(Grid, EachLocationWritesOnlyItsOwnFormat) {
  ASSERT_EQ(LayOut(FormPage::BoxScore), 0);
  const auto box = page.Box(9, 17);
  ASSERT_EQ(LayOut(FormPage::ShotChart), 0);
  const auto zone = page.Zone(9, 3, 3);
  EXPECT_EQ(page.Box(9, 17).left, box.left);
  EXPECT_EQ(page.Box(9, 17).bottom, box.bottom);
  InjectMarks(page, FormPage::BoxScore, kScale, 75, 75);
  // A bottom count of 30 names no format.
  page.MarkArrays().bottom = 30;
  EXPECT_EQ(page.LayOutCells(), 1236);
  EXPECT_EQ(page.PageFormat(), 0);
  EXPECT_EQ(page.Zone(9, 3, 3).top, zone.top);
}

// On a white page, layout reports progress values 82 through 96, one step each, and all 15 cells
// read jersey -1.
TEST_F(Grid, ProgressRunsColumnByColumnFrom82To96AndBlankCellsHaveNoPlayer) {
  RecordingProgress progress;
  page.SetProgress(&progress);
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
    // Cleared so that each form's run is checked on its own.
    progress.values.clear();
    ASSERT_EQ(LayOut(form), 0);
    std::vector<int> expected;
    for (int v = 82; v <= 96; ++v) expected.push_back(v);
    EXPECT_EQ(progress.values, expected);
    for (int p = 1; p <= 15; ++p) EXPECT_EQ(page.Jersey(p), -1);
  }
}

}  // namespace

// A tally stroke lying over a line shared by two boxes or along a label block's edge, upright,
// antialiased and tapered as a hand draws it, a pixel or so of it inside its box and the rest over
// the line: the jersey between the tens and units boxes, the count beside a shot row's middle
// rule or a label block, is read as written or doubtful, never a stroke short in silence. One page
// a test: each renders, marks, scans and reads a whole form.
#include "CaseName.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReadOrDoubted.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "manual/forms/FormGeometry.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using forms::FormPage;

// The blank form printed on a Letter sheet (antialiased, as a printer's raster is), once per test
// program: the jerseys are stroked by the pen.
const PrintedForm::Page& Sheet() {
  EnsureReportApp();
  static const PrintedForm form;
  static const PrintedForm::Page page = form.Printed(FormPage::BoxScore, PrintedForm::kLetter);
  return page;
}

// Which of the two boxes the stroke over the line between them reaches into.
enum class Over {
  JerseyLineIntoUnits,
  JerseyLineIntoTens,
};

struct SharedLinePage {
  const char* what;
  Over over = Over::JerseyLineIntoUnits;
  double inside = 1.1;  // how much of the stroke's width lies inside its box, in pixels
  SyntheticScan::Faults faults{};
};

void PrintTo(const SharedLinePage& c, std::ostream* os) { *os << c.what; }

class StrokeOverSharedLine : public ::testing::TestWithParam<SharedLinePage> {};

// Each cell's jersey stroked with a 6-pixel pen: in one of its boxes the first stroke lies over the
// line between them, the others well inside; the other box's strokes stand well clear of the line.
// Two strokes in a counter box of each cell.
TEST_P(StrokeOverSharedLine, IsReadOrDoubtedNeverShortInSilence) {
  const SharedLinePage& c = GetParam();
  const PrintedForm::Page& page = Sheet();
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  HandPen pen(scan, 11);
  Drawn drawn;
  drawn.form = FormPage::BoxScore;
  const bool intoUnits = c.over == Over::JerseyLineIntoUnits;
  const int b = intoUnits ? 2 : 1, across = 3 - b;
  for (int p = 1; p <= forms::kCells; ++p) {
    const int tens = 1 + p % 4, units = 2 + p % 3;
    drawn.jerseys[size_t(p - 1)] = 10 * tens + units;
    scan.SetPen(0, 6);
    // The stroke over the line: its edge `inside` pixels past the line's inner edge.
    const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, p, b);
    const double room = borders.InnerRight() - borders.InnerLeft();
    const double past = scan.StrokeHalfWidth() - c.inside / scan.Scale();
    pen.Upright(p, b, intoUnits ? -past : room + past);
    const int n = b == 1 ? tens : units;
    for (int k = 1; k < n; ++k) pen.Upright(p, b, intoUnits ? 2.5 + 4.0 * k : room - 2.5 - 4.0 * k);
    const SyntheticScan::BoxBorders other = SyntheticScan::Borders(FormPage::BoxScore, p, across);
    const double otherRoom = other.InnerRight() - other.InnerLeft();
    scan.SetPen(0, 0);
    for (int k = 0; k < (across == 1 ? tens : units); ++k)
      pen.Upright(p, across, intoUnits ? 8.0 + 4.0 * k : otherRoom - 8.0 - 4.0 * k);
    pen.Tally(p, 13 + p % 5, 2);
    drawn.boxes[{p, 13 + p % 5}] = 2;
  }
  ExpectReadOrDoubted(scan.Scanned(c.faults), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeOverSharedLine,
    ::testing::Values(
        SharedLinePage{.what = "into the units, 1.1 px inside", .over = Over::JerseyLineIntoUnits},
        SharedLinePage{.what = "into the tens, 1.1 px inside", .over = Over::JerseyLineIntoTens},
        // Less than a pixel inside: the line shows a little wider there than in the cells above
        // and below.
        SharedLinePage{.what = "into the units, 0.3 px inside", .over = Over::JerseyLineIntoUnits, .inside = 0.3},
        SharedLinePage{.what = "into the tens, 0.7 px inside", .over = Over::JerseyLineIntoTens, .inside = 0.7},
        SharedLinePage{.what = "into the units, 1.1 px inside, blurred", .over = Over::JerseyLineIntoUnits,
                       .faults = {.blur = 1, .seed = 2}},
        SharedLinePage{.what = "into the tens, 1.1 px inside, noise", .over = Over::JerseyLineIntoTens,
                       .faults = {.noise = 3, .seed = 3}},
        // A noisy scan: the jerseys' strokes over the line in the cells above and below change its
        // width from one window to the next as much as the noise does; the stroke's widening holds
        // down the box's rows.
        SharedLinePage{.what = "into the units, 1.1 px inside, noise 16", .over = Over::JerseyLineIntoUnits,
                       .faults = {.noise = 16}},
        SharedLinePage{.what = "into the tens, 1.1 px inside, blurred, noise 12", .over = Over::JerseyLineIntoTens,
                       .faults = {.blur = 1, .noise = 12}},
        SharedLinePage{.what = "into the tens, 0.7 px inside, blurred, noise 16", .over = Over::JerseyLineIntoTens,
                       .inside = 0.7, .faults = {.blur = 1, .noise = 16}}),
    [](const ::testing::TestParamInfo<SharedLinePage>& info) { return CaseName(info.param.what); });

// The drawing of a page whose cells' jerseys are written clear of their lines, as they are on the
// scan.
Drawn JerseysWritten(SyntheticScan& scan) {
  Drawn drawn;
  drawn.form = FormPage::BoxScore;
  scan.SetPen(0, 0);
  for (int p = 1; p <= forms::kCells; ++p) {
    drawn.jerseys[size_t(p - 1)] = 10 * (1 + p % 4) + 2 + p % 3;
    scan.Jersey(p, drawn.jerseys[size_t(p - 1)]);
  }
  return drawn;
}

// A box of each cell with its first stroke over one of its side lines: from the left (side 0) or
// the right. The shot rows' middle rule from either box, the left label block's edge, the middle
// block's edges from the boxes on both sides of it.
struct OverLine {
  int b, side;
};
constexpr std::array<OverLine, 6> kLines = {{{3, 1}, {9, 0}, {14, 0}, {15, 1}, {19, 0}, {5, 1}}};

struct OverLinePage {
  const char* what;
  int grey = 0;
  double pen = 3;       // the pen's width in pixels
  double inside = 1.9;  // how much of the stroke's width lies past the line's edge as drawn, in pixels
  SyntheticScan::Faults faults{};
  // Else the table's boxes: the left line of a shot row's left box, with the label's cell beyond
  // it (boxes 3 to 7 in turn).
  bool labelSide = false;
};

void PrintTo(const OverLinePage& c, std::ostream* os) { *os << c.what; }

class StrokeOverBoxLine : public ::testing::TestWithParam<OverLinePage> {};

// In each cell, the table's box for it holds a first stroke, straight, over its line with `inside`
// pixels of it past the line's edge as the form draws it (the printed line spreads over some of
// them), and one or two more well inside; the jersey is stroked clear of its lines. A light pen
// under a little blur: the black and white keeps a column or so of the stroke against the line,
// which reads as the line's own edge.
TEST_P(StrokeOverBoxLine, IsReadOrDoubtedNeverShortInSilence) {
  const OverLinePage& c = GetParam();
  const PrintedForm::Page& page = Sheet();
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  Drawn drawn = JerseysWritten(scan);
  for (int p = 1; p <= forms::kCells; ++p) {
    const OverLine line = c.labelSide ? OverLine{3 + p % 5, 0} : kLines[size_t(p) % kLines.size()];
    scan.SetPen(c.grey, c.pen);
    const int n = 2 + p % 2;
    scan.StrokesAt(p, line.b, scan.OffsetsFromBorder(p, line.b, line.side == 0, (c.inside - c.pen) / scan.Scale(), n));
    drawn.boxes[{p, line.b}] = n;
  }
  ExpectReadOrDoubted(scan.Scanned(c.faults), drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeOverBoxLine,
    ::testing::Values(OverLinePage{.what = "grey 120, 1.9 px past the line, blur 0.8", .grey = 120,
                                    .faults = {.blur = 0.8, .seed = 7}},
                      OverLinePage{.what = "grey 110, 2.1 px past the line, blur 1", .grey = 110, .inside = 2.1,
                                    .faults = {.blur = 1, .seed = 8}},
                      OverLinePage{.what = "grey 120, 4-pixel pen, blur 0.6", .grey = 120, .pen = 4,
                                    .faults = {.blur = 0.6, .seed = 9}},
                      // A broad pen mostly over the label's line, on a sheet turned a little.
                      OverLinePage{.what = "label's line, 6-pixel pen 0.6 px past it, turned", .pen = 6,
                                    .inside = 0.6, .faults = {.angle = 0.2, .blur = 0.6, .seed = 10}, .labelSide = true},
                      OverLinePage{.what = "label's line, 5-pixel pen 0.2 px past it, turned back", .pen = 5,
                                    .inside = 0.2, .faults = {.angle = -0.5, .blur = 0.6, .seed = 11}, .labelSide = true},
                      OverLinePage{.what = "label's line, grey 40 6-pixel pen 1 px past it, turned", .grey = 40,
                                    .pen = 6, .inside = 1, .faults = {.angle = 0.3, .seed = 12}, .labelSide = true},
                      // A fine pen lying over the label's line, its edge short of the line's inner
                      // edge: the line shows a little wider on its far side.
                      OverLinePage{.what = "label's line, 3-pixel pen 0.4 px short of it, blur 1", .pen = 3,
                                    .inside = -0.4, .faults = {.blur = 1, .seed = 13}, .labelSide = true},
                      OverLinePage{.what = "label's line, grey 80 2-pixel pen 1.8 px short of it", .grey = 80,
                                    .pen = 2, .inside = -1.8, .faults = {.blur = 0.6, .noise = 2, .seed = 14},
                                    .labelSide = true}),
    [](const ::testing::TestParamInfo<OverLinePage>& info) { return CaseName(info.param.what); });

// A short stroke slanted across the shot rows' middle rule, its middle on the line a little below
// the boxes' middle and a few pixels of it in each box: it is either box's. The page's drawing
// gives it to the box on the right; the box on the left, which may read it as one of its own, is
// doubtful, and the box on the right reads it or is doubtful. Each left box holds one or two
// strokes well inside as well, each right box one.
struct CrossingPage {
  const char* what;
  double pen = 0;     // the pen's width in pixels, 0 its own
  int grey = 0;
  double lean = 8;    // how far the stroke's lower end stands right of its upper end, in page units
  double length = 0.45, down = 0.06;  // of the box's height: the stroke's length, its middle below the box's
  SyntheticScan::Faults faults{};
};

void PrintTo(const CrossingPage& c, std::ostream* os) { *os << c.what; }

class StrokeAcrossMiddleRule : public ::testing::TestWithParam<CrossingPage> {};

TEST_P(StrokeAcrossMiddleRule, IsDoubtedInTheBoxItLeans) {
  const CrossingPage& c = GetParam();
  const PrintedForm::Page& page = Sheet();
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  HandPen pen(scan, 31);
  Drawn drawn = JerseysWritten(scan);
  for (int p = 1; p <= forms::kCells; ++p) {
    const int left = 3 + p % 5, right = left + 5;
    const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, p, left);
    const double room = borders.InnerRight() - borders.InnerLeft();
    scan.SetPen(c.grey, c.pen);
    // The stroke's middle on the middle of the box's right line.
    pen.Upright(p, left, room + borders.right.width / 2, (p % 2 == 0 ? 1 : -1) * c.lean, c.length, c.down);
    const int n = 1 + p % 2;
    for (int k = 0; k < n; ++k) pen.Upright(p, left, 8.0 + 6.0 * k);
    pen.Upright(p, right, 40);
    drawn.boxes[{p, left}] = n;
    drawn.boxes[{p, right}] = 2;
  }
  const QImage grey = scan.Scanned(c.faults);
  for (int percent : {0, 50}) ExpectReadOrDoubted(grey, drawn, percent);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeAcrossMiddleRule,
    ::testing::Values(CrossingPage{.what = "a 3-pixel grey 40 pen", .pen = 3, .grey = 40},
                      CrossingPage{.what = "a 4-pixel grey 80 pen", .pen = 4, .grey = 80},
                      // Low in the box: the piece in the box on the right lies below the rows it
                      // is read on. Steep, it meets the line several rows below where the piece
                      // on the left meets it.
                      CrossingPage{.what = "a 3-pixel grey 40 pen, low", .pen = 3, .grey = 40, .down = 0.2},
                      CrossingPage{.what = "steep, a 2-pixel pen, low", .pen = 2, .lean = 5, .length = 0.45,
                                   .down = 0.12},
                      CrossingPage{.what = "steeper, a 2-pixel pen, lower", .pen = 2, .lean = 4, .length = 0.4,
                                   .down = 0.15}),
    [](const ::testing::TestParamInfo<CrossingPage>& info) { return CaseName(info.param.what); });

}  // namespace

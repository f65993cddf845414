// Tally strokes lying partly over a box's upright line, upright, antialiased and tapered as a hand
// draws them: over a line the box shares with the box beside it (the middle rule of the shot rows,
// the line between the tens and units boxes), a little of the stroke inside the box and the rest over
// the line and past it; or over the same line in every box along it, so that the line shows nowhere
// down its column as printed. Each box is read as drawn or doubtful, never one short in silence. One
// page a test: each renders, marks, scans and reads a whole form.
#include "CaseName.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "manual/forms/FormGeometry.h"

#include <gtest/gtest.h>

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

// Which shared line the strokes lie over, and from which of its two boxes.
enum class Over {
  MiddleRuleFromLeft,   // the shot rows' middle rule, reaching into the box on its left (3 to 7)
  MiddleRuleFromRight,  // the same rule, reaching into the box on its right (8 to 12)
  JerseyLineIntoUnits,  // the line between the tens and units boxes, reaching into the units box
  JerseyLineIntoTens,   // the same line, reaching into the tens box
};

struct SharedLinePage {
  const char* what;
  Over over = Over::MiddleRuleFromLeft;
  double pen = 6;      // pixels
  double inside = 0.5; // how much of the stroke's width lies inside its box, in pixels
  int percent = 0;     // 0: read in grey; else made 1-bit where darker than percent % of white
  SyntheticScan::Faults faults{};
};

void PrintTo(const SharedLinePage& c, std::ostream* os) { *os << c.what; }

// A stroke in box b of cell p whose edge reaches `inside` pixels past the inner edge of the box's
// left (fromLeft) or right line, the rest of it over that line.
void StrokeOverLine(HandPen& pen, const SyntheticScan& scan, int p, int b, bool fromLeft, double inside) {
  const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, p, b);
  const double past = scan.StrokeHalfWidth() - inside / scan.Scale();
  pen.Upright(p, b, fromLeft ? -past : borders.InnerRight() - borders.InnerLeft() + past);
}

class StrokeOverSharedLine : public ::testing::TestWithParam<SharedLinePage> {};

TEST_P(StrokeOverSharedLine, IsReadOrDoubtedNeverShortInSilence) {
  const SharedLinePage& c = GetParam();
  const PrintedForm::Page& page = Sheet();
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  HandPen pen(scan, 11);
  Drawn drawn;
  drawn.form = FormPage::BoxScore;
  const bool jersey = c.over == Over::JerseyLineIntoUnits || c.over == Over::JerseyLineIntoTens;
  for (int p = 1; p <= forms::kCells; ++p) {
    // In each cell one box holds the stroke over the line and more strokes well inside; the box
    // across the line holds strokes well clear of it (in the tens and units boxes, the jersey's).
    const int row = (p - 1) % 5;
    const bool fromLeft = c.over == Over::MiddleRuleFromRight || c.over == Over::JerseyLineIntoUnits;
    const int b = jersey ? (fromLeft ? 2 : 1) : (fromLeft ? 8 : 3) + row;
    const int across = jersey ? 3 - b : (fromLeft ? b - 5 : b + 5);
    const int tens = 1 + p % 4, units = 2 + p % 3;
    const int jerseyNumber = 10 * tens + units;
    drawn.jerseys[size_t(p - 1)] = jerseyNumber;
    scan.SetPen(0, 0);
    if (!jersey) pen.Jersey(p, jerseyNumber);
    scan.SetPen(0, c.pen);
    const int n = jersey ? (b == 1 ? tens : units) : 1 + p % 3;
    StrokeOverLine(pen, scan, p, b, fromLeft, c.inside);
    const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, p, b);
    const double room = borders.InnerRight() - borders.InnerLeft();
    for (int k = 1; k < n; ++k) pen.Upright(p, b, fromLeft ? 2.5 + 4.0 * k : room - 2.5 - 4.0 * k);
    const int m = jersey ? (across == 1 ? tens : units) : 1 + (p + 1) % 2;
    const SyntheticScan::BoxBorders other = SyntheticScan::Borders(FormPage::BoxScore, p, across);
    const double otherRoom = other.InnerRight() - other.InnerLeft();
    scan.SetPen(0, 0);
    for (int k = 0; k < m; ++k) pen.Upright(p, across, fromLeft ? 8.0 + 4.0 * k : otherRoom - 8.0 - 4.0 * k);
    if (!jersey) {
      drawn.boxes[{p, b}] = n;
      drawn.boxes[{p, across}] = m;
    } else {
      pen.Tally(p, 13 + p % 5, 2);
      drawn.boxes[{p, 13 + p % 5}] = 2;
    }
  }
  const QImage grey = scan.Scanned(c.faults);
  const Judgement j = JudgeScan(grey, c.percent, drawn);
  EXPECT_EQ(j.error, 0) << JudgementText(j);
  EXPECT_EQ(j.wrong, j.wrongDoubtful) << JudgementText(j);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeOverSharedLine,
    ::testing::Values(
        SharedLinePage{.what = "middle rule from the left, 0.3 px inside", .inside = 0.3},
        SharedLinePage{.what = "middle rule from the left, 0.7 px inside", .inside = 0.7},
        SharedLinePage{.what = "middle rule from the left, 1.1 px inside", .inside = 1.1},
        SharedLinePage{.what = "middle rule from the right, 0.3 px inside", .over = Over::MiddleRuleFromRight, .inside = 0.3},
        SharedLinePage{.what = "middle rule from the right, 0.7 px inside", .over = Over::MiddleRuleFromRight, .inside = 0.7},
        SharedLinePage{.what = "middle rule from the right, 1.1 px inside", .over = Over::MiddleRuleFromRight, .inside = 1.1},
        SharedLinePage{.what = "jersey line into the units, 1.1 px inside", .over = Over::JerseyLineIntoUnits, .inside = 1.1},
        SharedLinePage{.what = "jersey line into the tens, 1.1 px inside", .over = Over::JerseyLineIntoTens, .inside = 1.1},
        SharedLinePage{.what = "middle rule from the left, 0.7 px inside, blurred", .inside = 0.7,
                       .faults = {.blur = 1, .seed = 2}},
        SharedLinePage{.what = "middle rule from the left, 0.7 px inside, noise", .inside = 0.7,
                       .faults = {.noise = 3, .seed = 3}},
        SharedLinePage{.what = "middle rule from the right, 0.7 px inside, 1-bit", .over = Over::MiddleRuleFromRight,
                       .inside = 0.7, .percent = 50},
        SharedLinePage{.what = "middle rule from the left, 1.1 px inside, 1-bit", .inside = 1.1, .percent = 50}),
    [](const ::testing::TestParamInfo<SharedLinePage>& info) { return CaseName(info.param.what); });

// ---------------------------------------------------------------------------------------------
// Every count box of the shot rows holding one to three strokes, the first lying over the box's
// left (or right) line with `inside` pixels of its width in the box, down 70 % of the box's height:
// the line shows nowhere along its column as printed, only beside it in the row, where the other
// rule of the box's row is printed alike.

struct EveryBoxPage {
  const char* what;
  bool fromLeft = true;
  double inside = 1.3;  // pixels of the first stroke's width inside its box
  int percent = 0;
  SyntheticScan::Faults faults{};
};

void PrintTo(const EveryBoxPage& c, std::ostream* os) { *os << c.what; }

class StrokeOverEveryBoxLine : public ::testing::TestWithParam<EveryBoxPage> {};

TEST_P(StrokeOverEveryBoxLine, IsReadOrDoubtedNeverShortInSilence) {
  const EveryBoxPage& c = GetParam();
  const PrintedForm::Page& page = Sheet();
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  HandPen pen(scan, 5);
  Drawn drawn;
  drawn.form = FormPage::BoxScore;
  for (int p = 1; p <= forms::kCells; ++p) {
    const int jersey = 10 + 11 * (p % 8);
    drawn.jerseys[size_t(p - 1)] = jersey;
    pen.Jersey(p, jersey);
    for (int b = 3; b <= 12; ++b) {
      const int n = 1 + (p + b) % 3;
      StrokeOverLine(pen, scan, p, b, c.fromLeft, c.inside);
      const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, p, b);
      const double room = borders.InnerRight() - borders.InnerLeft();
      for (int k = 1; k < n; ++k) pen.Upright(p, b, c.fromLeft ? 2.5 + 6.0 * k : room - 2.5 - 6.0 * k);
      drawn.boxes[{p, b}] = n;
    }
  }
  const QImage grey = scan.Scanned(c.faults);
  const Judgement j = JudgeScan(grey, c.percent, drawn);
  EXPECT_EQ(j.error, 0) << JudgementText(j);
  EXPECT_EQ(j.wrong, j.wrongDoubtful) << JudgementText(j);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeOverEveryBoxLine,
    ::testing::Values(EveryBoxPage{.what = "every left line, 1.3 px inside"},
                      EveryBoxPage{.what = "every right line, 1.6 px inside", .fromLeft = false, .inside = 1.6}),
    [](const ::testing::TestParamInfo<EveryBoxPage>& info) { return CaseName(info.param.what); });

}  // namespace

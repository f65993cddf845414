// A tally stroke is one stroke, read as such or doubted, however the hand drew it: its pen easing
// off for a short stretch (the ink thinner, the stroke narrower), or the stroke lying partly over
// its box's side line. One page a test: each page renders, marks, scans and reads a whole form.
#include "FormWithJerseys.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReadOrDoubted.h"
#include "SyntheticScan.h"

#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScannedPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::FormPage;
using Verdict = Judgement::Verdict;

const std::vector<int>& kJerseys = PrintedJerseys();

// The form with its jerseys printed, once per test program: rendered as formscan renders it, or
// printed on a Letter sheet (antialiased, as a printer's raster is).
const PrintedForm::Page& Form(bool sheet) {
  if (sheet) return LetterPageWithJerseys(FormPage::BoxScore);
  static const PrintedForm::Page rendered = FormWithJerseys().Rendered(FormPage::BoxScore);
  return rendered;
}

// ---------------------------------------------------------------------------------------------
// A hand whose pressure drops for a moment once or twice a stroke: the ink 35 to 60 % thinner and
// the stroke up to a third narrower over a seventh of its length. The strokes stand well inside
// their boxes; the page is read in grey. It is never refused, reads every value as drawn and
// doubts no more than a few.

struct EasedPage {
  const char* what;
  bool sheet = false;     // printed on a Letter sheet, else the form as formscan renders it
  quint64 seed = 1;
  double pen = 0;         // the pen's width in pixels (0: its own)
  SyntheticScan::Faults faults{};
};

void PrintTo(const EasedPage& c, std::ostream* os) { *os << c.what; }

class PenEasingOff : public ::testing::TestWithParam<EasedPage> {};

TEST_P(PenEasingOff, ReadsEveryStrokeOnceWithFewDoubts) {
  const EasedPage& c = GetParam();
  const PrintedForm::Page& page = Form(c.sheet);
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  scan.SetPen(0, c.pen);
  HandPen pen(scan, c.seed);
  pen.SetPressureDips({.dips = 0, .stretch = 0.3, .thinLow = 0.45, .thinHigh = 0.6, .narrow = 0.35});
  const Drawn drawn = FillIn(pen, FormPage::BoxScore, kJerseys, false);
  const QImage grey = scan.Scanned(c.faults);
  const Judgement j = JudgeScan(grey, 0, drawn, scan.Footprints(c.faults));
  EXPECT_EQ(j.error, 0) << JudgementText(j);
  EXPECT_EQ(j.wrong, 0) << JudgementText(j);
  EXPECT_LE(j.doubtful, 3) << JudgementText(j);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PenEasingOff,
    ::testing::Values(EasedPage{.what = "rendered", .seed = 1},
                      EasedPage{.what = "rendered, a 5-pixel pen", .seed = 2, .pen = 5},
                      EasedPage{.what = "printed", .sheet = true, .seed = 3},
                      EasedPage{.what = "printed, noise", .sheet = true, .seed = 4, .faults = {.noise = 3, .seed = 4}},
                      EasedPage{.what = "rendered, turned", .seed = 6, .faults = {.angle = 1.2, .seed = 6}}),
    [](const ::testing::TestParamInfo<EasedPage>& info) { return "page" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------------
// A hand's stroke lying over its box's left line, upright, antialiased: its middle line 0.16 to
// 0.20 mm past the line's inner edge, outward (a 6-pixel pen leaves 0.6 to 1.1 pixels of it inside
// the box, a 5-pixel pen 0.1 to 0.6, less than the printer's line leaves), in one box a cell of
// boxes 3 to 7, whose left line is a thin rule with the label's cell beyond it; two more strokes
// well inside. Read in grey, or in black and white from a 6-pixel pen (the stroke running down
// the whole of box 3 or 7, at the end of its block, widens the line over all of the box's own
// rows), such a box is read with its stroke or doubtful, never one short in silence; the others
// read as drawn.

struct OverLinePage {
  const char* what;
  double pen = 6;     // pixels
  SyntheticScan::Faults faults{};
  int percent = 0;    // made 1-bit at this share of white, else read in grey
};

void PrintTo(const OverLinePage& c, std::ostream* os) { *os << c.what; }

class StrokeOverSideLine : public ::testing::TestWithParam<OverLinePage> {};

TEST_P(StrokeOverSideLine, IsReadOrDoubtedNeverShortInSilence) {
  const OverLinePage& c = GetParam();
  const PrintedForm::Page& page = Form(true);
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  scan.SetPen(0, c.pen);
  HandPen pen(scan, 7);
  Drawn drawn;
  drawn.form = FormPage::BoxScore;
  drawn.jerseys = kJerseys;
  const double past[] = {0.16, 0.18, 0.20};
  for (int p = 1; p <= forms::kCells; ++p) {
    const int b = 3 + (p * 2) % 5;
    pen.Upright(p, b, -past[p % 3] * scan.UnitsPerMm());
    for (double in : {8.0, 16.0}) pen.Upright(p, b, in);
    drawn.boxes[{p, b}] = 3;
  }
  ExpectReadOrDoubted(scan.Scanned(c.faults), drawn, c.percent);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, StrokeOverSideLine,
    ::testing::Values(OverLinePage{.what = "a 6-pixel pen"}, OverLinePage{.what = "a 5-pixel pen", .pen = 5},
                      OverLinePage{.what = "a 6-pixel pen, blurred", .faults = {.blur = 1, .seed = 2}},
                      OverLinePage{.what = "a 6-pixel pen, noise", .faults = {.noise = 3, .seed = 3}},
                      OverLinePage{.what = "a 6-pixel pen, 1-bit at 50 %", .percent = 50},
                      OverLinePage{.what = "a 6-pixel pen, blurred, 1-bit at 50 %", .faults = {.blur = 1, .seed = 2},
                                   .percent = 50}),
    [](const ::testing::TestParamInfo<OverLinePage>& info) { return "page" + std::to_string(info.index); });

}  // namespace

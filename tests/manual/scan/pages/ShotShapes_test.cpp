// Shot marks as other hands draw them, on whole shot-chart pages: blobs whose uneven outline runs
// out to the zone's lines, fine-pen crosses pushed against a zone's line, and pages blurred as an office scanner blurs them. A made shot reads as
// made or doubtful, a missed one as missed or doubtful, never as another value in silence; a page
// blurred by up to 1.9 pixels is read, not refused, and so is a sharp black-and-white page of
// crosses pushed against the lines.
#include "FormWithJerseys.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "SyntheticScan.h"
#include "manual/scan/ScannedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

namespace {

using forms::FormPage;
using Verdict = Judgement::Verdict;

// How the marks of one page are drawn: shape(pen, p, i, j, n) draws the n-th mark in zone (i, j) of
// cell p and says whether it is a made shot.
using Shape = std::function<bool(HandPen&, int, int, int, int)>;

struct ShotPage {
  const char* what;
  int penGrey = 0;
  double penWidth = 0;  // pixels; 0 the scan's own
  Shape shape;
  int percent = 0;  // 0 an 8-bit page, else 1-bit at this percent of white
  SyntheticScan::Faults faults{};
  bool plainMissed = false;  // every missed shot must read as missed (doubtful or not)
};

void PrintTo(const ShotPage& page, std::ostream* os) { *os << page.what; }

bool Blobs(HandPen& pen, int p, int i, int j, int n) {
  if (n % 4 == 3) {
    pen.Cross(p, i, j, 0, 0);
    return false;
  }
  pen.UnevenBlob(p, i, j, 0.42 + 0.02 * (n % 4), n % 2 == 0 ? 0.03 : 0);
  return true;
}

// Discs scribbled back and forth, every fourth mark a cross; `gap` the paper between the passes.
Shape Zigzags(double gap) {
  return [gap](HandPen& pen, int p, int i, int j, int n) {
    if (n % 4 == 3) {
      pen.Cross(p, i, j, 0, 0);
      return false;
    }
    pen.ZigzagDisc(p, i, j, 0.4 + 0.02 * (n % 3), gap);
    return true;
  };
}

bool NearCrosses(HandPen& pen, int p, int i, int j, int n) {
  pen.CrossAgainstLine(p, i, j, n % 4, 0.3 + 0.02 * (n % 5), 0.1 * (n % 3));
  return false;
}

bool BlurredCrosses(HandPen& pen, int p, int i, int j, int n) {
  if (n % 5 == 0) {
    pen.Shot(p, i, j, true);
    return true;
  }
  pen.Cross(p, i, j, n % 2, 0);
  return false;
}

class ShotShapes : public ::testing::TestWithParam<ShotPage> {};

TEST_P(ShotShapes, ReadAsDrawnOrDoubtful) {
  const ShotPage& page = GetParam();
  const PrintedForm::Page& printed = LetterPageWithJerseys(FormPage::ShotChart);
  SyntheticScan scan(printed.grey, FormPage::ShotChart, printed.scale, printed.offset);
  scan.SetPen(page.penGrey, page.penWidth);
  HandPen pen(scan, 11);
  Drawn d;
  d.form = FormPage::ShotChart;
  d.jerseys = PrintedJerseys();
  int n = 0;
  ForEachSpreadZone(4, [&](int p, int i, int j) { d.zones[{p, i, j}] = page.shape(pen, p, i, j, n++) ? 2 : 1; });
  ScannedPage read;
  SetScan(read, scan.Scanned(page.faults), page.percent);
  const Judgement j = JudgePage(read, d);
  const std::string told = JudgementText(j);
  EXPECT_FALSE(j.failed()) << told;
  EXPECT_EQ(j.error, 0) << told;
  if (page.plainMissed) {
    // Every missed shot is read as missed: doubtful perhaps, but no zone read as none.
    for (const auto& [zone, shot] : d.zones) {
      const auto [p, i, jj] = zone;
      if (shot != 1 || read.Jersey(p) == -1) continue;
      const auto& shots = read.ReadShotZones(p).shots;
      const bool found = std::any_of(shots.begin(), shots.end(), [&](const auto& s) { return s.i == i && s.j == jj; });
      const auto& none = read.LastShotReading().doubtfulNone;
      const bool doubted = std::any_of(none.begin(), none.end(), [&](const auto& s) { return s.i == i && s.j == jj; });
      EXPECT_TRUE(found || doubted) << "cell " << p << " zone " << i << "," << jj << ": " << told;
    }
  }
}

SyntheticScan::Faults Blur(double sigma) {
  SyntheticScan::Faults f;
  f.blur = sigma;
  return f;
}

SyntheticScan::Faults Band() {
  SyntheticScan::Faults f;
  f.bandTop = 900;
  f.bandHeight = 700;
  f.bandDepth = 0.18;
  return f;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, ShotShapes,
    ::testing::Values(ShotPage{"uneven blobs to the lines, 8-bit", 0, 7, Blobs},
                      ShotPage{"uneven blobs to the lines, 1-bit at 50 %", 0, 7, Blobs, 50},
                      ShotPage{"uneven blobs to the lines, 8-bit, a grey band", 0, 4, Blobs, 0, Band()},
                      ShotPage{"fine crosses against a line, black", 0, 2, NearCrosses, 0, {}, true},
                      ShotPage{"fine crosses against a line, grey 80", 80, 3, NearCrosses, 0, {}, true},
                      ShotPage{"fine crosses against a line, black, 1-bit at 50 %", 0, 3, NearCrosses, 50, {}, true},
                      ShotPage{"crosses of a 4-px pen against a line, black, 1-bit at 50 %", 0, 4, NearCrosses, 50, {}, true},
                      ShotPage{"crosses of a 4-px pen against a line, grey 40, 1-bit at 40 %", 40, 4, NearCrosses, 40, {}, true},
                      ShotPage{"crosses blurred 1.6 pixels", 0, 0, BlurredCrosses, 0, Blur(1.6)},
                      ShotPage{"crosses blurred 1.9 pixels", 0, 0, BlurredCrosses, 0, Blur(1.9)},
                      ShotPage{"zigzag discs, passes touching, 8-bit", 0, 4, Zigzags(0)},
                      ShotPage{"zigzag discs, half a pixel between passes, 8-bit", 0, 4, Zigzags(0.5)},
                      ShotPage{"zigzag discs, a pixel between passes, 8-bit", 0, 5, Zigzags(1)},
                      ShotPage{"zigzag discs, half a pixel between passes, 1-bit at 50 %", 0, 4, Zigzags(0.5), 50}),
    [](const ::testing::TestParamInfo<ShotPage>& info) { return "page" + std::to_string(info.index); });

}  // namespace

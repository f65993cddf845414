// Made shots of a light pen on 1-bit shot-chart pages: the scanner's threshold eats into a grey
// disc, which comes through smaller than drawn and uneven, leaving the paper round it in the zone
// the way a broad pen's cross leaves it between its arms, and its share of ink falls to a missed
// shot's (as a small disc's does). Such a disc reads as made or doubtful, never as a missed shot
// in silence; discs that fill the zone, black or grey, read plainly with the crosses beside them.
#include "CaseName.h"
#include "FormWithJerseys.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "SyntheticScan.h"
#include "manual/scan/ScannedPage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using forms::FormPage;
using Verdict = Judgement::Verdict;

// One page: in every cell black crosses and black discs, and every fifth mark a disc of grey
// discGrey (0 black), an uneven blob of mean radius discRadius of the zone's width; scanned with a
// blur and made 1-bit at percent % of white.
struct Page {
  const char* what;
  int discGrey = 0;
  double discRadius = 0.4;
  double blur = 0;
  int percent = 50;
  bool plain = false;  // read exactly, with no doubtful value
};

void PrintTo(const Page& page, std::ostream* os) { *os << page.what; }

class LightPenDiscs : public ::testing::TestWithParam<Page> {};

TEST_P(LightPenDiscs, MadeOrDoubtfulNeverAMissInSilence) {
  const Page& page = GetParam();
  const PrintedForm::Page& printed = LetterPageWithJerseys(FormPage::ShotChart);
  SyntheticScan scan(printed.grey, FormPage::ShotChart, printed.scale, printed.offset);
  HandPen pen(scan, 5);
  Drawn d;
  d.form = FormPage::ShotChart;
  d.jerseys = PrintedJerseys();
  int n = 0;
  ForEachSpreadZone(5, [&](int p, int i, int j) {
    const int k = n++;
    const bool light = k % 5 == 0;
    const bool made = light || k % 3 == 0;
    scan.SetPen(light ? page.discGrey : 0, 0);
    if (made)
      pen.UnevenBlob(p, i, j, light ? page.discRadius : 0.4);
    else
      pen.Cross(p, i, j, -1.5);
    d.zones[{p, i, j}] = made ? 2 : 1;
  });
  SyntheticScan::Faults faults;
  faults.blur = page.blur;
  ScannedPage read;
  SetScan(read, scan.Scanned(faults), page.percent);
  const Judgement j = JudgePage(read, d);
  EXPECT_FALSE(j.failed()) << JudgementText(j);
  EXPECT_EQ(j.error, 0) << JudgementText(j);
  if (page.plain) {
    EXPECT_TRUE(j.plainly()) << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LightPenDiscs,
    ::testing::Values(Page{"grey 110 discs, radius 0.28, 1-bit at 55 %", 110, 0.28, 0, 55},
                      Page{"grey 90 discs, radius 0.28, blur 1, 1-bit at 55 %", 90, 0.28, 1.0, 55},
                      Page{"grey 90 discs, radius 0.28, blur 1.4, 1-bit at 55 %", 90, 0.28, 1.4, 55},
                      Page{"grey 110 discs, radius 0.32, blur 1.4, 1-bit at 55 %", 110, 0.32, 1.4, 55},
                      Page{"black discs, radius 0.28, 1-bit at 45 %", 0, 0.28, 0, 45},
                      Page{"black discs, radius 0.36, 1-bit at 45 %", 0, 0.36, 0, 45, true},
                      Page{"black discs, radius 0.36, blur 1, 1-bit at 55 %", 0, 0.36, 1.0, 55, true},
                      Page{"grey 90 discs, radius 0.36, 1-bit at 55 %", 90, 0.36, 0, 55, true}),
    [](const ::testing::TestParamInfo<Page>& info) { return CaseName(info.param.what); });

}  // namespace

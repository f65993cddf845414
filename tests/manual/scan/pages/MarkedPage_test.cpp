// Pages that carry only the form's calibration marks, filled in with the pen: the reader finds
// both formats and reads every jersey and mark back, also turned and in a TIFF file; and measures
// the blur of a grey scan on the marks, in page units whatever the scale.
#include "CaseName.h"
#include "SyntheticScan.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::FormPage;

constexpr double kScale = 2400.0 / 915;

TEST(MarkedPage, PenMarksReadBackOnBothFormats) {
  QTemporaryDir dir;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
    SyntheticScan scan(SyntheticScan::MarksOnly(form, kScale, {75, 75}, {2550, 3300}), form, kScale, {75, 75});
    for (int p = 1; p <= 15; ++p) {
      scan.Jersey(p, (p * 7) % 100);
      if (form == FormPage::BoxScore) scan.Tally(p, 3 + p % 20, p);
      else scan.Shot(p, p, p % 15, p % 2 == 0);
    }
    const QString path = dir.filePath(QStringLiteral("page%1.tif").arg(int(form)));
    ASSERT_TRUE(SyntheticScan::Save(scan.Scanned({.angle = -0.8, .blur = 0.7}), path));
    const auto loaded = ScanImageLoader::Load(path);
    ASSERT_EQ(loaded.errorId, 0);
    ScannedPage page;
    page.SetImage(loaded.image, loaded.grey);
    ASSERT_EQ(page.LocateFormGrid(), 0);
    EXPECT_EQ(page.PageFormat(), form == FormPage::BoxScore ? 1 : 2);
    for (int p = 1; p <= 15; ++p) {
      const int jersey = (p * 7) % 100;
      EXPECT_EQ(page.Jersey(p), jersey) << p;
      if (form == FormPage::BoxScore) {
        EXPECT_EQ(page.ReadTallyCell(p, 3 + p % 20), p) << p;
      } else {
        const auto& shots = page.ReadShotZones(p).shots;
        ASSERT_EQ(shots.size(), forms::ScanZoneGrid()[p][p % 15] == forms::kArcZone ? 0u : 1u) << p;
        if (!shots.empty()) {
          EXPECT_EQ(shots[0].made, p % 2 == 0);
        }
      }
    }
  }
}

struct BlurCase {
  FormPage form;
  double blur;   // Gaussian, standard deviation in pixels
  double scale;  // of the printed page, 1 = Letter at 300 dpi
  double angle;
  std::string Name() const {
    return std::string(form == FormPage::BoxScore ? "box-score page" : "shot-chart page") + ", blur " +
           QString::number(blur).toStdString() + ", printed at " + QString::number(scale * 100).toStdString() +
           " %, angle " + QString::number(angle).toStdString();
  }
  friend void PrintTo(const BlurCase& c, std::ostream* os) { *os << c.Name(); }
};

std::vector<BlurCase> BlurCases() {
  return {
      {FormPage::BoxScore, 0, 1, 0},       {FormPage::BoxScore, 1, 1, 0},      {FormPage::BoxScore, 2, 1, 0},
      {FormPage::ShotChart, 2, 1, 0},      {FormPage::ShotChart, 2, 1, -1.5},  {FormPage::BoxScore, 1.5, 0.94, 0},
      {FormPage::ShotChart, 1.5, 1.03, 0},
  };
}

// Each page a test of its own.
struct BlurOfTheMarks : ::testing::TestWithParam<BlurCase> {};

// The blur measured on the bars is the scanner's, in page units: the same blur in pixels is more
// units on a page printed smaller. A page in black and white alone has no grey levels to measure
// a blur on; the bars' thickness is measured instead, in page units as well, and at the middle
// threshold these blurs leave it as printed.
TEST_P(BlurOfTheMarks, InPageUnits) {
  const BlurCase& c = GetParam();
  const double scale = kScale * c.scale;
  SyntheticScan scan(SyntheticScan::MarksOnly(c.form, scale, {75, 75}, {2550, 3300}), c.form, scale, {75, 75});
  const QImage grey = scan.Scanned({.angle = c.angle, .blur = c.blur});
  ScannedPage page;
  page.SetImage(ScanImageLoader::Threshold(grey), grey);
  page.LocateFormGrid();  // the shot-chart page at 2 pixels is refused, measured all the same
  EXPECT_NEAR(page.MeasuredBlur(), c.blur / scale, 0.04) << int(c.form) << " blur " << c.blur << " scale " << c.scale;
  EXPECT_EQ(page.MeasuredInk().barThickness, -1);
  ScannedPage blackAndWhite;
  blackAndWhite.SetImage(ScanImageLoader::Threshold(grey));
  const int error = blackAndWhite.LocateFormGrid();
  if (c.blur == 1) {
    EXPECT_EQ(error, 0);
  }
  EXPECT_EQ(blackAndWhite.MeasuredBlur(), -1);
  EXPECT_NEAR(blackAndWhite.MeasuredInk().barThickness, 1, 0.1)
      << int(c.form) << " blur " << c.blur << " scale " << c.scale;
}

INSTANTIATE_TEST_SUITE_P(MarkedPage, BlurOfTheMarks, ::testing::ValuesIn(BlurCases()), CaseNamed());

}  // namespace

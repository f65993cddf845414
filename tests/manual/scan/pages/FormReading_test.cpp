// Whole pages: the printed form rendered at 300 dpi, filled in with pen marks, put through the
// faults of a scanner and read back.
#include "CaseName.h"
#include "PageJudge.h"
#include "PageReading.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "foundation/ReportDocument.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"
#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using forms::FormPage;

const std::vector<int> kJerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};

struct Render {
  double scale = forms::kLetterScale;
  QPointF offset = forms::kLetterOffset;
  QSize canvas = forms::kLetterCanvas;
};

// The form page as printed: blank, or filled with kJerseys in the cells (each render made once).
QImage PrintedPage(FormPage form, bool filled, const Render& r = {}) {
  static std::map<std::tuple<int, bool, double, double, double, int, int>, QImage> renders;
  const auto key = std::tuple(int(form), filled, r.scale, r.offset.x(), r.offset.y(), r.canvas.width(), r.canvas.height());
  if (const auto it = renders.find(key); it != renders.end()) return it->second;
  EnsureReportApp();
  Module1 m;
  ReportDocument preview(m);
  QStringList jerseys;
  for (int j : kJerseys) jerseys << QString::number(j);
  forms::InputForm(m, preview, QString(), filled ? jerseys : QStringList()).RapportDePartie(filled);
  return renders[key] = forms::RenderPage(preview.Picture1(int(form)), r.scale, r.offset, r.canvas);
}

// The pen marks of a game: strokes in a few boxes of every cell, shots in a few zones; in cell 9
// also a missed shot in zone (10, 1), where the lines of the cross fall thinnest on the pixels and
// are the first to vanish as the page blurs (left out with faintCross false).
void FillIn(SyntheticScan& scan, FormPage form, bool penJerseys, bool faintCross = true) {
  for (int p = 1; p <= 15; ++p) {
    if (penJerseys) scan.Jersey(p, kJerseys[p - 1]);
    if (form == FormPage::BoxScore) {
      scan.Tally(p, 3 + p % 10, 1 + p % 6);
      scan.Tally(p, 13 + p % 9, 12 - p % 5);
      scan.Tally(p, 22, p == 15 ? 20 : 2);
    } else {
      scan.Shot(p, 13, 14, true);
      scan.Shot(p, 13, 3, false);
      scan.Shot(p, p % 27 == 3 ? 2 : p % 27, 1 + p % 3, p % 2 == 0);
      scan.Shot(p, 25, 10, false);
      if (p == 9 && faintCross) scan.Shot(p, 10, 1, false);
    }
  }
}

// A page as the scanner gave it, read as the window reads a decoded file.
Reading ReadScan(const QImage& grey) { return Read(ScanImageLoader::Threshold(grey), grey); }

// The reading that the pen marks of FillIn must give.
Reading Expected(FormPage form, bool faintCross = true) {
  Reading r;
  r.format = form == FormPage::BoxScore ? 1 : 2;
  r.jerseys = kJerseys;
  for (int p = 1; p <= 15; ++p) {
    if (form == FormPage::BoxScore) {
      r.boxes[{p, 3 + p % 10}] += 1 + p % 6;
      r.boxes[{p, 13 + p % 9}] += 12 - p % 5;
      r.boxes[{p, 22}] += p == 15 ? 20 : 2;
    } else {
      const int i = p % 27 == 3 ? 2 : p % 27;
      std::vector<std::tuple<int, int, int, bool>> cell{
          {p, 13, 14, true}, {p, 13, 3, false}, {p, i, 1 + p % 3, p % 2 == 0}, {p, 25, 10, false}};
      if (p == 9 && faintCross) cell.emplace_back(p, 10, 1, false);
      std::sort(cell.begin(), cell.end());
      r.shots.insert(r.shots.end(), cell.begin(), cell.end());
    }
  }
  return r;
}

// The page filled in with FillIn's pen marks (the jerseys printed on a filled form), as the
// scanner gives it in grey.
QImage Scan(FormPage form, bool filled, const SyntheticScan::Faults& faults = {}, const Render& render = {}) {
  SyntheticScan scan(PrintedPage(form, filled, render), form, render.scale, render.offset);
  FillIn(scan, form, !filled);
  return scan.Scanned(faults);
}

std::string Name(FormPage form) { return form == FormPage::BoxScore ? "box" : "shot"; }

// Each page of a table below is a test of its own.
struct FormReadingPage : ::testing::TestWithParam<FormPage> {};

TEST_P(FormReadingPage, BlankAndFilledPagesReadBackEveryJerseyAndMark) {
  const FormPage form = GetParam();
  for (bool filled : {false, true}) {
    EXPECT_EQ(ReadScan(Scan(form, filled)), Expected(form)) << int(form) << (filled ? " filled" : " blank");
  }
  // Nothing written on a blank form: every cell empty.
  const Reading empty = ReadScan(PrintedPage(form, false));
  EXPECT_EQ(empty.error, 0);
  EXPECT_EQ(empty.jerseys, std::vector<int>(15, -1));
}

// The form printed with fifteen jerseys, blurred with a sigma of 3.
TEST_P(FormReadingPage, FilledFormBlurredBy3IsRefused) {
  EXPECT_EQ(ReadScan(Scan(GetParam(), true, {.blur = 3})).error, ScannedPage::kTooBlurred) << int(GetParam());
}

INSTANTIATE_TEST_SUITE_P(FormReading, FormReadingPage, ::testing::Values(FormPage::BoxScore, FormPage::ShotChart),
                         [](const auto& info) { return std::string(info.param == FormPage::BoxScore ? "BoxScore" : "ShotChart"); });

// A scanner's variant of the filled page, on either page of the form.
struct Variant {
  const char* what;
  SyntheticScan::Faults faults;
  Render render;
  const char* file = nullptr;  // written and loaded through the loader
};
struct VariantPage {
  FormPage form;
  Variant v;
  std::string Name() const { return ::Name(form) + " " + v.what; }
  friend void PrintTo(const VariantPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<VariantPage> VariantPages() {
  const std::vector<Variant> variants{
      {"+0.5 degree", {.angle = 0.5}, {}},
      {"-0.5 degree", {.angle = -0.5}, {}},
      {"+1 degree", {.angle = 1}, {}},
      {"-1 degree", {.angle = -1}, {}},
      {"2 degrees", {.angle = 2}, {}},
      {"-2 degrees", {.angle = -2}, {}},
      {"offset", {}, {.offset = {30, 140}}},
      {"blur", {.blur = 1.2}, {}},
      {"noise and specks", {.noise = 25, .specks = 40, .seed = 7}, {}},
      {"noise 30", {.noise = 30, .seed = 3}, {}},
      {"printed at 94%", {}, {.scale = forms::kLetterScale * 0.94}},
      {"printed at 103%", {}, {.scale = forms::kLetterScale * 1.03}},
      {"A4", {}, {.offset = {40, 100}, .canvas = {2480, 3508}}},
      {"2000 pixels wide", {}, {.scale = 1880.0 / 915, .offset = {60, 60}, .canvas = {2000, 2588}}},
      {"1-bit TIFF", {.angle = 0.5, .blur = 0.8}, {}, "page.tif"},
      {"8-bit bitmap", {.angle = -0.5, .noise = 15}, {}, "page.bmp"},
  };
  std::vector<VariantPage> pages;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (const Variant& v : variants) pages.push_back({form, v});
  return pages;
}

struct ScannerVariants : ::testing::TestWithParam<VariantPage> {};

TEST_P(ScannerVariants, ReadAsTheCleanPage) {
  QTemporaryDir dir;
  const FormPage form = GetParam().form;
  const Variant& v = GetParam().v;
  SyntheticScan scan(PrintedPage(form, true, v.render), form, v.render.scale, v.render.offset);
  FillIn(scan, form, false);
  const QImage grey = scan.Scanned(v.faults);
  Reading r;
  if (v.file) {
    const QString path = dir.filePath(QString::fromLatin1(v.file));
    ASSERT_TRUE(SyntheticScan::Save(grey, path));
    const auto loaded = ScanImageLoader::Load(path);
    ASSERT_EQ(loaded.errorId, 0) << v.what;
    r = Read(loaded.image, loaded.grey);
  } else {
    r = ReadScan(grey);
  }
  EXPECT_EQ(r, Expected(form)) << v.what << (form == FormPage::BoxScore ? " box" : " shot");
}

INSTANTIATE_TEST_SUITE_P(FormReading, ScannerVariants, ::testing::ValuesIn(VariantPages()), CaseNamed());

// A page damaged, or not the form at all, and the failure its location gives.
struct Damaged {
  const char* what;
  FormPage form;
  std::function<void(SyntheticScan&)> damage;
  SyntheticScan::Faults faults;
  int error;
  std::string Name() const { return ::Name(form) + " " + what; }
  friend void PrintTo(const Damaged& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<Damaged> DamagedPages() {
  static const auto& boxX = forms::MarkX(FormPage::BoxScore);
  static const auto& boxY = forms::MarkY(FormPage::BoxScore);
  return {
      {"blank paper", FormPage::BoxScore, [](SyntheticScan& s) { s.Erase({-40, -40, 1000, 1300}); }, {}, 1225},
      {"upper-right corner erased", FormPage::BoxScore, [](SyntheticScan& s) { s.Erase({900, -2, 914, 12}); }, {}, 1226},
      {"cut at the bottom", FormPage::ShotChart, [](SyntheticScan& s) { s.Erase({-40, 1080, 1000, 1300}); }, {}, 1234},
      {"lower-left corner erased", FormPage::ShotChart, [](SyntheticScan& s) { s.Erase({-2, 1091, 12, 1105}); }, {}, 1227},
      {"lower-right corner erased", FormPage::BoxScore, [](SyntheticScan& s) { s.Erase({900, 1163, 914, 1177}); }, {}, 1234},
      {"extra bottom bar", FormPage::BoxScore,
       [](SyntheticScan& s) { s.InkOver({30, 1165, 32, 1175}); }, {}, 1236},
      {"missing top bar", FormPage::BoxScore,
       [](SyntheticScan& s) { s.Erase({boxX[5] - 3.0, -2, boxX[5] + 3.0, 12}); }, {}, 1226},
      {"missing left bar", FormPage::ShotChart,
       [](SyntheticScan& s) { s.Erase({-2, 480 - 3, 12, 480 + 3}); }, {}, 1227},
      {"missing right bar", FormPage::BoxScore,
       [](SyntheticScan& s) { s.Erase({900, boxY[20] - 3.0, 914, boxY[20] + 3.0}); }, {}, 1234},
      {"left bar moved 6 units", FormPage::BoxScore,
       [](SyntheticScan& s) {
         s.Erase({-2, boxY[20] - 3.0, 12, boxY[20] + 3.0});
         s.InkOver({0, boxY[20] + 5.0, 10, boxY[20] + 7.0});
       },
       {}, 1236},
      {"upside down", FormPage::BoxScore, nullptr, {.rotate180 = true}, 1236},
      {"upside down", FormPage::ShotChart, nullptr, {.rotate180 = true}, 1236},
      {"3 degrees", FormPage::BoxScore, nullptr, {.angle = 3}, 1236},
      {"3 degrees", FormPage::ShotChart, nullptr, {.angle = -3}, 1236},
  };
}

struct DamagedAndWrongPages : ::testing::TestWithParam<Damaged> {};

TEST_P(DamagedAndWrongPages, Fail) {
  const Damaged& c = GetParam();
  SyntheticScan scan(PrintedPage(c.form, true), c.form, forms::kLetterScale, forms::kLetterOffset);
  FillIn(scan, c.form, false);
  if (c.damage) c.damage(scan);
  const Reading r = ReadScan(scan.Scanned(c.faults));
  EXPECT_EQ(r.error, c.error) << c.what;
  EXPECT_EQ(r.format, 0) << c.what;
}

INSTANTIATE_TEST_SUITE_P(FormReading, DamagedAndWrongPages, ::testing::ValuesIn(DamagedPages()), CaseNamed());

// Another report of the program: its page carries no marks of the form.
TEST(FormReading, AnotherReportFails) {
  EnsureReportApp();
  Module1 m;
  ReportDocument preview(m);
  DrawThreePageReport(preview, m, QStringLiteral("Season"));
  const QImage report = forms::RenderPage(preview.Picture1(0), forms::kLetterScale * 915 / 1317);
  EXPECT_NE(ReadScan(report).error, 0);
}

// A blur series of pages filled in with the pen. Up to the blur at which the pen's strokes and
// crosses still come through the black-and-white threshold whole, a page reads as the sharp one,
// with no doubtful value up to a blur of 1.5 pixels on the box-score page and 1 on the shot-chart
// page; beyond it strokes thin out and vanish, and the page is refused as too blurred to be read,
// or, a shot-chart page up to 2 pixels, read with each zone the blur changed doubtful. No page of
// the series reads other jerseys, counts or shots in silence.
struct BlurredPage {
  FormPage form;
  bool faintCross;
  double strongestRead;
  double strongestPlain;  // read with no doubtful value up to this blur
  double blur;
  std::string Page() const {
    return std::string(form == FormPage::BoxScore ? "box-score page" : "shot-chart page") +
           (faintCross ? " with the faint cross" : "");
  }
  std::string Name() const { return Page() + " blur " + QString::number(blur).toStdString(); }
  friend void PrintTo(const BlurredPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<BlurredPage> BlurSeries() {
  // The strongest blur (Gaussian, standard deviation in pixels at 300 dpi) each page reads at:
  // the box-score page counts strokes; the shot-chart page reads the share of ink in a zone,
  // which for the faint cross falls under its threshold from 1.5 pixels on; without that cross
  // the page still reads at 1.5 pixels, and from 1.75 on other crosses fade.
  // The page without the faint cross is followed to 2.5 only: past the box-score page's limit
  // every page is refused alike, as the other two series show.
  const struct {
    FormPage form;
    bool faintCross;
    double strongestRead;
    int lastStep;
    double strongestPlain;
  } pages[] = {
      {FormPage::BoxScore, false, 2.0, 16, 1.5},
      {FormPage::ShotChart, true, 1.25, 16, 1.0},
      {FormPage::ShotChart, false, 1.5, 10, 1.0},
  };
  std::vector<BlurredPage> series;
  for (const auto& pg : pages)
    for (int step = 0; step <= pg.lastStep; ++step)
      series.push_back({pg.form, pg.faintCross, pg.strongestRead, pg.strongestPlain, step * 0.25});
  return series;
}

struct BlurredPages : ::testing::TestWithParam<BlurredPage> {};

TEST_P(BlurredPages, ReadAsTheSharpPageOrAreRefused) {
  constexpr int kTooBlurred = ScannedPage::kTooBlurred;
  const BlurredPage& pg = GetParam();
  SyntheticScan scan(PrintedPage(pg.form, false), pg.form, forms::kLetterScale, forms::kLetterOffset);
  FillIn(scan, pg.form, true, pg.faintCross);
  const Reading expected = Expected(pg.form, pg.faintCross);
  const double blur = pg.blur;
  const Reading r = ReadScan(scan.Scanned({.blur = blur}));
  const std::string page = pg.Page();
  if (blur <= pg.strongestPlain) {
    EXPECT_EQ(r, expected) << page << " at blur " << blur;
  } else if (blur <= pg.strongestRead) {
    EXPECT_EQ(Values(r), expected) << page << " at blur " << blur;
  } else if (pg.form == FormPage::ShotChart && r.error == 0) {
    // Read past the blur at which crosses thin away: every zone whose reading differs from the
    // sharp page's is doubtful (its grey ink against the calibration marks' gives another shot
    // than its black and white).
    Drawn drawn;
    drawn.form = FormPage::ShotChart;
    drawn.jerseys = expected.jerseys;
    for (auto [p, i, j, made] : expected.shots) drawn.zones[{p, i, j}] = made ? 2 : 1;
    const Judgement judged = JudgeScan(scan.Scanned({.blur = blur}), 0, drawn);
    EXPECT_FALSE(judged.failed()) << page << " at blur " << blur << ": " << judged.firstWrong;
    EXPECT_LE(blur, 2.0) << page << ": " << r;
  } else {
    EXPECT_EQ(r.error, kTooBlurred) << page << " at blur " << blur << ": " << r;
    EXPECT_EQ(r.format, 0) << page << " at blur " << blur;
  }
}

INSTANTIATE_TEST_SUITE_P(FormReading, BlurredPages, ::testing::ValuesIn(BlurSeries()), CaseNamed());

}  // namespace

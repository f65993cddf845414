// The synthetic scans the reader is measured on: strokes placed at a stated gap from a box's
// printed border land there on the rendered page, the form printed on a sheet lands where the
// program's printing puts it, the hand's strokes stay in their box and apart, the scanner's paper
// shading and 1-bit threshold, and the judge of a page's reading.
#include "CaseName.h"
#include "DarkRuns.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"
#include "manual/scan/ScannedPage.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <queue>
#include <tuple>

namespace {

using forms::FormPage;

const std::vector<int> kJerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};

// The blank or the filled form, printed once per test program.
const PrintedForm& Form(bool filled) {
  EnsureReportApp();
  static const PrintedForm blank, withJerseys(kJerseys);
  return filled ? withJerseys : blank;
}

bool Dark(const QImage& grey, int x, int y) { return qGray(grey.pixel(x, y)) < 128; }

// Boxes beside each kind of printed border: the 2-unit outlines of the number boxes and cells, the
// 1-unit dividers of the shot block, the edges of the counter rows' solid label blocks; each in a
// cell of its own, so that one page carries them all.
struct Border {
  const char* what;
  FormPage form;
  int p, b;
  bool fromLeft;
};
const Border kBorders[] = {
    {"box-score tens box, left outline", FormPage::BoxScore, 1, 1, true},
    {"box-score units box, right outline", FormPage::BoxScore, 2, 2, false},
    {"made FT box, the shot block's left divider", FormPage::BoxScore, 3, 3, true},
    {"made LUL box, the middle divider", FormPage::BoxScore, 4, 4, false},
    {"missed LUR box, the middle divider", FormPage::BoxScore, 5, 10, true},
    {"missed PB box, the cell's outline", FormPage::BoxScore, 6, 11, false},
    {"OR box, the label block's edge", FormPage::BoxScore, 7, 13, true},
    {"DR box, the middle label block's edge", FormPage::BoxScore, 8, 14, false},
    {"PF box, the middle label block's edge", FormPage::BoxScore, 9, 18, true},
    {"U2 box, the cell's outline", FormPage::BoxScore, 10, 22, false},
    {"shot-chart tens box, left outline", FormPage::ShotChart, 1, 1, true},
    {"shot-chart tens box, right outline", FormPage::ShotChart, 2, 1, false},
    {"shot-chart units box, left outline", FormPage::ShotChart, 3, 2, true},
    {"shot-chart units box, right outline", FormPage::ShotChart, 4, 2, false},
};

// Along the row through the middle of the box, from its middle towards the border: the stroke's
// width and the paper between it and the border's inner edge as the page without the stroke
// shows it, in pixels.
struct Across {
  int ink = 0, paper = 0;
};
Across StrokeByBorder(const QImage& blank, const QImage& grey, const SyntheticScan& scan, const Border& c) {
  const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(c.form, c.p, c.b);
  const QPointF middle = scan.Pixel((borders.left.centre + borders.right.centre) / 2,
                                    (borders.top.centre + borders.bottom.centre) / 2);
  const int y = int(middle.y()), step = c.fromLeft ? -1 : 1;
  auto firstDark = [&](const QImage& image) {
    int x = int(middle.x());
    while (x > 0 && x < image.width() - 1 && !Dark(image, x, y)) x += step;
    return x;
  };
  const int stroke = firstDark(grey), border = firstDark(blank);
  Across a;
  for (int x = stroke; x != border; x += step) ++(Dark(grey, x, y) ? a.ink : a.paper);
  return a;
}

TEST(SyntheticPages, StrokesLandAtTheStatedGapFromTheBorder) {
  for (bool a4 : {false, true}) {
    for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
      const PrintedForm::Page page = a4 ? Form(false).Printed(form, PrintedForm::kA4) : Form(false).Rendered(form);
      const QImage blank = SyntheticScan(page.grey, form, page.scale, page.offset).Scanned({});
      for (double gapMm : {0.0, 0.3, 1.0}) {
        SyntheticScan scan(page.grey, form, page.scale, page.offset);
        for (const Border& c : kBorders)
          if (c.form == form) scan.StrokesAt(c.p, c.b, {scan.OffsetForGap(c.p, c.b, c.fromLeft, gapMm * scan.UnitsPerMm())});
        const QImage grey = scan.Scanned({});
        for (const Border& c : kBorders) {
          if (c.form != form) continue;
          // At 300 dpi a millimetre is 11.81 pixels; the stroke's and the line's edges each fall
          // within half a pixel.
          const Across a = StrokeByBorder(blank, grey, scan, c);
          const std::string where = std::string(c.what) + (a4 ? ", A4 print" : ", formscan's render") + ", gap " +
                                    QString::number(gapMm).toStdString() + " mm";
          EXPECT_NEAR(a.paper, gapMm * 300 / 25.4, 1.0) << where;
          EXPECT_NEAR(a.ink, 2 * scan.StrokeHalfWidth() * page.scale, 1.0) << where;
        }
      }
    }
  }
}

TEST(SyntheticPages, PrintedPagesLandWhereThePrintingPutsThem) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  EnsureReportApp();
  for (const auto& [name, sheet, size] : {std::tuple("Letter", PrintedForm::kLetter, QPageSize::Letter),
                                          std::tuple("A4", PrintedForm::kA4, QPageSize::A4)}) {
    // The form printed through the program's printing on the sheet at 300 dpi, margins of a
    // quarter inch (75 dots), rasterised as a printer would.
    Module1 m;
    ReportDocument document(m);
    forms::InputForm(m, document, QString(), QStringList()).RapportDePartie(false);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
    {
      QPdfWriter writer(pdf);
      writer.setResolution(300);
      writer.setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                       QPageLayout::Inch));
      CollectingSink sink;
      ASSERT_TRUE(document.PrintPages(writer, 0, 1, 1, {}, sink));
    }
    const QString prefix = dir.filePath(QStringLiteral("page"));
    QProcess raster;
    raster.start(pdftoppm, {"-r", "300", "-gray", pdf, prefix});
    ASSERT_TRUE(raster.waitForFinished(60000));
    const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name);
    ASSERT_EQ(pages.size(), 2);
    for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
      const QImage printed = QImage(dir.filePath(pages[int(form)])).convertToFormat(QImage::Format_Grayscale8);
      const PrintedForm::Page ours = Form(false).Printed(form, sheet);
      // The rasteriser rounds the sheet's height in dots up.
      ASSERT_EQ(ours.grey.width(), printed.width()) << name;
      ASSERT_NEAR(ours.grey.height(), printed.height(), 1) << name;
      // The calibration bars along the top and down the left, through their middles: the two
      // rasterisers place a pixel's centre half a pixel apart and each cuts a bar's grey edges
      // at the threshold a pixel either way.
      const int along = qRound(ours.offset.y() + 5 * ours.scale), down = qRound(ours.offset.x() + 5 * ours.scale);
      for (const auto& [at, row] : {std::pair(along, true), std::pair(down, false)}) {
        const std::vector<double> expected = DarkRuns(printed, at, row), got = DarkRuns(ours.grey, at, row);
        ASSERT_EQ(got.size(), expected.size()) << name << " page " << int(form) << (row ? " top" : " left");
        ASSERT_GT(got.size(), 20u);
        for (size_t k = 0; k < got.size(); ++k)
          EXPECT_NEAR(got[k], expected[k], 1.5) << name << " page " << int(form) << (row ? " top" : " left") << " bar " << k;
      }
    }
  }
}

// The pieces of ink a pen added to a page inside a rectangle of pixels (dark pixels that were not
// dark before), 8-connected.
int Pieces(const QImage& before, const QImage& after, QRect area) {
  auto ink = [&](int x, int y) { return Dark(after, x, y) && !Dark(before, x, y); };
  std::vector<char> seen(size_t(area.width()) * area.height());
  auto index = [&](int x, int y) { return size_t(y - area.top()) * area.width() + (x - area.left()); };
  int pieces = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (seen[index(x, y)] || !ink(x, y)) continue;
      ++pieces;
      std::queue<QPoint> todo;
      todo.push({x, y});
      seen[index(x, y)] = 1;
      while (!todo.empty()) {
        const QPoint q = todo.front();
        todo.pop();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const QPoint n(q.x() + dx, q.y() + dy);
            if (!area.contains(n) || seen[index(n.x(), n.y())] || !ink(n.x(), n.y())) continue;
            seen[index(n.x(), n.y())] = 1;
            todo.push(n);
          }
      }
    }
  return pieces;
}

// The pixels a pen changed, as a rectangle (null when none).
QRect Changed(const QImage& before, const QImage& after) {
  QRect r;
  for (int y = 0; y < before.height(); ++y)
    for (int x = 0; x < before.width(); ++x)
      if (qGray(before.pixel(x, y)) != qGray(after.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

// The hand of each seed a test of its own.
struct HandStrokes : ::testing::TestWithParam<quint64> {};

TEST_P(HandStrokes, StayInTheirBoxClearOfItsSidesAndApart) {
  const PrintedForm::Page page = Form(false).Rendered(FormPage::BoxScore);
  const QImage blank = page.grey.convertToFormat(QImage::Format_RGB32);
  // The crowded boxes: twenty strokes in a narrow box, ten tens of a jersey 0; a wider pen.
  const struct {
    int p, b, n;
    double widthPixels;
  } cases[] = {{1, 3, 1, 0}, {2, 8, 5, 0}, {3, 15, 12, 0}, {4, 22, 20, 0}, {5, 1, 10, 0}, {6, 2, 9, 0}, {7, 13, 8, 6}};
  const quint64 seed = GetParam();
  for (const auto& c : cases) {
    SyntheticScan scan(blank, FormPage::BoxScore, page.scale, page.offset);
    scan.SetPen(0, c.widthPixels);
    HandPen(scan, seed).Tally(c.p, c.b, c.n);
    const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(FormPage::BoxScore, c.p, c.b);
    const double clear = scan.UnitsPerMm();
    const QRectF room(scan.Pixel(borders.InnerLeft() + clear, borders.InnerTop()),
                      scan.Pixel(borders.InnerRight() - clear, borders.InnerBottom()));
    const QRect inked = Changed(blank, scan.Image());
    const std::string where = "box " + std::to_string(c.b) + ", " + std::to_string(c.n) + " strokes, seed " +
                              std::to_string(seed);
    ASSERT_FALSE(inked.isNull()) << where;
    // A millimetre clear of the side borders, both ends inside the box (to the pixel).
    EXPECT_TRUE(room.adjusted(-1, -1, 1, 1).contains(QRectF(inked))) << where;
    EXPECT_EQ(Pieces(blank, scan.Image(), inked), c.n) << where;
  }
}

INSTANTIATE_TEST_SUITE_P(SyntheticPages, HandStrokes, ::testing::Values(quint64(1), quint64(2), quint64(3)),
                         [](const auto& info) { return "seed_" + std::to_string(info.param); });

TEST(SyntheticPages, HandMadeShotCoversTheZonesMiddle) {
  const PrintedForm::Page page = Form(false).Rendered(FormPage::ShotChart);
  const QImage blank = page.grey.convertToFormat(QImage::Format_RGB32);
  for (quint64 seed : {1, 2, 3, 4, 5}) {
    SyntheticScan scan(blank, FormPage::ShotChart, page.scale, page.offset);
    HandPen(scan, seed).Shot(5, 13, 3, true);
    const forms::UnitRect z = forms::ShotZone(5, 13, 3);
    const QPointF middle((z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0);
    const QImage grey = scan.Image().convertToFormat(QImage::Format_Grayscale8);
    const QRect square = QRectF(scan.Pixel(middle.x() - 2, middle.y() - 2), scan.Pixel(middle.x() + 2, middle.y() + 2)).toRect();
    for (int y = square.top(); y <= square.bottom(); ++y)
      for (int x = square.left(); x <= square.right(); ++x) ASSERT_LT(qGray(grey.pixel(x, y)), 64) << "seed " << seed;
    const QRectF zone(scan.Pixel(z.left - 0.5, z.top - 0.5), scan.Pixel(z.right + 0.5, z.bottom + 0.5));
    EXPECT_TRUE(zone.contains(QRectF(Changed(blank, scan.Image())))) << "seed " << seed;
  }
}

TEST(SyntheticPages, ShadedPaperAndOneBitThreshold) {
  using Side = SyntheticScan::Faults::Side;
  QImage white(200, 100, QImage::Format_RGB32);
  white.fill(Qt::white);
  const SyntheticScan paper(white, FormPage::BoxScore, 1, {});
  // A quarter darker at the side opposite the one the shading starts from.
  const struct {
    Side from;
    QPoint light, dark;
  } shadings[] = {{Side::Left, {0, 50}, {199, 50}}, {Side::Right, {199, 50}, {0, 50}},
                  {Side::Top, {100, 0}, {100, 99}}, {Side::Bottom, {100, 99}, {100, 0}}};
  for (const auto& s : shadings) {
    const QImage grey = paper.Scanned({.shading = 0.25, .shadeFrom = s.from});
    EXPECT_EQ(qGray(grey.pixel(s.light)), 255) << int(s.from);
    EXPECT_NEAR(qGray(grey.pixel(s.dark)), 191, 1) << int(s.from);
  }
  // Every grey level: darker than the percent of white black, the rest white.
  QImage ramp(256, 4, QImage::Format_RGB32);
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 4; ++y) ramp.setPixel(x, y, qRgb(x, x, x));
  const SyntheticScan levels(ramp, FormPage::BoxScore, 1, {});
  const QImage grey = levels.Scanned({});
  for (const auto& [percent, black] : {std::pair(40, 102), std::pair(50, 128), std::pair(60, 153)}) {
    const QImage oneBit = SyntheticScan::OneBit(grey, percent);
    for (int x = 0; x < 256; ++x)
      EXPECT_EQ(oneBit.pixel(x, 0), x < black ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) << percent << "% level " << x;
  }
}

// A pen that leaves nothing on the page.
struct DryPen {
  void Tally(int, int, int) {}
  void Jersey(int, int) {}
  void Shot(int, int, int, bool) {}
};

// Whitens the k-th stroke drawn in box b of cell p, all but five rows across its middle when a
// fragment is to stay.
void EraseStroke(SyntheticScan& scan, int p, int b, int k, bool fragment) {
  int seen = 0;
  for (const SyntheticScan::Mark& mark : scan.Marks()) {
    if (mark.p != p || mark.b != b || seen++ != k) continue;
    QRect stroke;
    for (const QPoint& at : mark.pixels) stroke |= QRect(at, QSize(1, 1));
    stroke.adjust(-1, -1, 1, 1);
    QPainter painter(&scan.Canvas());
    if (!fragment) {
      painter.fillRect(stroke, Qt::white);
      return;
    }
    const int middle = stroke.center().y();
    painter.fillRect(QRect(stroke.topLeft(), QPoint(stroke.right(), middle - 3)), Qt::white);
    painter.fillRect(QRect(QPoint(stroke.left(), middle + 3), stroke.bottomRight()), Qt::white);
    return;
  }
  FAIL() << "no stroke " << k << " in box " << b << " of cell " << p;
}

using Verdict = Judgement::Verdict;

// A page of the judge's table.
struct JudgedPage {
  const char* what;
  FormPage form;
  bool printed;
  std::function<void(SyntheticScan&, Drawn&)> change;
  SyntheticScan::Faults faults;
  int percent;  // 1-bit at this percent, 0 the 8-bit page
  Verdict verdict;
  std::string firstWrong;
  bool noPenMarks = false;
  bool dry = false;  // the marks told but not drawn
  int pen = 0;       // the pen's grey level
  std::string Name() const { return std::string(what) + (form == FormPage::BoxScore ? ", box-score page" : ", shot-chart page"); }
  friend void PrintTo(const JudgedPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<JudgedPage> JudgedPages() {
  return {
      {"as drawn", FormPage::BoxScore, false, nullptr, {}, 0, Verdict::Plain, ""},
      {"as drawn, 1-bit", FormPage::ShotChart, true, nullptr, {}, 50, Verdict::Plain, ""},
      {"a stroke more", FormPage::BoxScore, false, [](SyntheticScan& s, Drawn&) { s.Tally(4, 20, 1); }, {}, 0,
       Verdict::WrongSilent, "cell 4 box 20 0 read 1"},
      {"a made shot told as missed", FormPage::ShotChart, false,
       [](SyntheticScan&, Drawn& d) { d.zones[{1, 13, 14}] = 1; }, {}, 0, Verdict::WrongSilent,
       "cell 1 zone 13,14 missed read made"},
      {"a jersey told otherwise", FormPage::ShotChart, true, [](SyntheticScan&, Drawn& d) { d.jerseys[2] = 11; }, {}, 0,
       Verdict::WrongSilent, "cell 3 jersey 11 read 10"},
      {"too blurred", FormPage::BoxScore, false, nullptr, {.blur = 3}, 0, Verdict::Refused, ""},
      {"pen marks all gone", FormPage::BoxScore, true, nullptr, {}, 0, Verdict::Told, "cell 1 box 4 2 read 0", true,
       true},
      {"pen lighter than the threshold", FormPage::ShotChart, true, nullptr, {}, 50, Verdict::Told,
       "cell 1 zone 1,2 missed read none", true, false, 180},
      {"nothing written", FormPage::BoxScore, true,
       [](SyntheticScan&, Drawn& d) {
         d.boxes.clear();
         d.zones.clear();
       },
       {}, 0, Verdict::Plain, "", false, true},
      {"a stroke erased", FormPage::BoxScore, false, [](SyntheticScan& s, Drawn&) { EraseStroke(s, 1, 4, 1, false); },
       {}, 0, Verdict::Lost, "cell 1 box 4 2 read 1"},
  };
}

struct JudgeTellsWhatTheReaderDid : ::testing::TestWithParam<JudgedPage> {};

// Pages whose reading is known: read exactly, a stroke more than the judge was told, a page too
// blurred to read, a stroke erased after it was drawn, a page whose pen marks are all gone under
// the jerseys printed or lighter than the threshold, a form nobody wrote on.
TEST_P(JudgeTellsWhatTheReaderDid, WithThePage) {
  const JudgedPage& c = GetParam();
  const PrintedForm::Page page = Form(c.printed).Rendered(c.form);
  SyntheticScan scan(page.grey, c.form, page.scale, page.offset);
  scan.SetPen(c.pen, 0);
  DryPen dry;
  Drawn drawn = c.dry ? FillIn(dry, c.form, kJerseys, !c.printed) : FillIn(scan, c.form, kJerseys, !c.printed);
  if (c.change) c.change(scan, drawn);
  const QImage grey = scan.Scanned(c.faults);
  const std::vector<SyntheticScan::Mark> marks = scan.Footprints(c.faults);
  const Judgement j = JudgeScan(grey, c.percent, drawn, marks);
  EXPECT_EQ(j.verdict(), c.verdict) << c.what << ": " << VerdictName(j.verdict()) << " " << j.firstWrong;
  EXPECT_EQ(j.firstWrong, c.firstWrong) << c.what;
  EXPECT_EQ(j.noPenMarks, c.noPenMarks) << c.what;
  if (c.verdict == Verdict::Refused) {
    EXPECT_EQ(j.error, ScannedPage::kTooBlurred) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(SyntheticPages, JudgeTellsWhatTheReaderDid, ::testing::ValuesIn(JudgedPages()), CaseNamed());

struct ErasedPage {
  double angle;
  bool fragment;
  std::string Name() const {
    return std::string(fragment ? "a fragment left" : "erased whole") + ", angle " + std::to_string(int(angle));
  }
  friend void PrintTo(const ErasedPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<ErasedPage> ErasedPages() {
  std::vector<ErasedPage> pages;
  for (double angle : {0.0, 2.0, -2.0})
    for (bool fragment : {false, true}) pages.push_back({angle, fragment});
  return pages;
}

struct StrokeErased : ::testing::TestWithParam<ErasedPage> {};

// A stroke erased whole after it was drawn is lost, and the tally it leaves short is unknowable;
// one that left a fragment is not, on a page turned by an angle as well, 8-bit and 1-bit.
TEST_P(StrokeErased, WholeIsLostOneLeavingAFragmentIsNot) {
  const PrintedForm::Page page = Form(false).Rendered(FormPage::BoxScore);
  const SyntheticScan::Faults faults{.angle = GetParam().angle};
  const bool fragment = GetParam().fragment;
  SyntheticScan scan(page.grey, FormPage::BoxScore, page.scale, page.offset);
  const Drawn drawn = FillIn(scan, FormPage::BoxScore, kJerseys, true);
  EraseStroke(scan, 1, 4, 1, fragment);
  const QImage grey = scan.Scanned(faults);
  const std::vector<SyntheticScan::Mark> marks = scan.Footprints(faults);
  for (int percent : {0, 50}) {
    const Judgement j = JudgeScan(grey, percent, drawn, marks);
    const std::string where = std::string(fragment ? "a fragment left" : "erased whole") + ", angle " +
                              std::to_string(faults.angle) + (percent ? ", 1-bit" : ", 8-bit");
    ASSERT_EQ(j.error, 0) << where;
    if (fragment) {
      EXPECT_EQ(j.marksLost, 0) << where;
      EXPECT_EQ(j.unknowable, 0) << where;
      EXPECT_NE(j.verdict(), Verdict::Lost) << where;
    } else {
      EXPECT_EQ(j.marksLost, 1) << where;
      EXPECT_EQ(j.verdict(), Verdict::Lost) << where << ": " << VerdictName(j.verdict()) << " " << j.firstWrong;
      EXPECT_EQ(j.firstWrong, "cell 1 box 4 2 read 1") << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SyntheticPages, StrokeErased, ::testing::ValuesIn(ErasedPages()), CaseNamed());

struct MarksLie : ::testing::TestWithParam<FormPage> {};

// Every mark the pens draw is kept with its value, and where it lies is where the scanned page
// shows it, turned over or by an angle as the page is.
TEST_P(MarksLie, WhereTheScannedPageShowsThem) {
  const FormPage form = GetParam();
  const PrintedForm::Page page = Form(false).Rendered(form);
  SyntheticScan scan(page.grey, form, page.scale, page.offset);
  HandPen hand(scan, 7);
  const Drawn drawn = FillIn(hand, form, kJerseys, true);
  // The marks of each value: a stroke each in a count or jersey box, a blob for a made shot, two
  // lines for a missed one.
  std::map<std::tuple<int, int, int, int>, int> expected, kept;
  for (int p = 1; p <= forms::kCells; ++p) {
    const int jersey = drawn.jerseys[p - 1];
    if (jersey < 0) continue;
    expected[{p, 1, 0, 0}] = jersey == 0 ? 10 : jersey / 10;
    expected[{p, 2, 0, 0}] = jersey == 0 ? 0 : jersey % 10;
  }
  for (const auto& [box, n] : drawn.boxes) expected[{box.first, box.second, 0, 0}] = n;
  for (const auto& [zone, kind] : drawn.zones)
    expected[{std::get<0>(zone), 0, std::get<1>(zone), std::get<2>(zone)}] = kind == 2 ? 1 : 2;
  std::erase_if(expected, [](const auto& e) { return e.second == 0; });
  for (const SyntheticScan::Mark& mark : scan.Marks()) ++kept[{mark.p, mark.b, mark.i, mark.j}];
  EXPECT_EQ(kept, expected) << int(form);
  for (const SyntheticScan::Faults& faults :
       {SyntheticScan::Faults{}, SyntheticScan::Faults{.rotate180 = true}, SyntheticScan::Faults{.angle = 2},
        SyntheticScan::Faults{.angle = -2, .rotate180 = true}}) {
    const QImage grey = scan.Scanned(faults);
    for (const SyntheticScan::Mark& mark : scan.Footprints(faults)) {
      int dark = 0;
      for (const QPoint& at : mark.pixels) dark += Dark(grey, at.x(), at.y()) ? 1 : 0;
      const std::string where = "page " + std::to_string(int(form)) + ", cell " + std::to_string(mark.p) + " box " +
                                std::to_string(mark.b) + " zone " + std::to_string(mark.i) + "," +
                                std::to_string(mark.j) + ", angle " + std::to_string(faults.angle) +
                                (faults.rotate180 ? " upside down" : "");
      ASSERT_GT(mark.pixels.size(), 10u) << where;
      EXPECT_EQ(dark, int(mark.pixels.size())) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(SyntheticPages, MarksLie, ::testing::Values(FormPage::BoxScore, FormPage::ShotChart),
                         [](const auto& info) { return std::string(info.param == FormPage::BoxScore ? "BoxScore" : "ShotChart"); });

}  // namespace

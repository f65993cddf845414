// Pen marks where a scanned page makes them hard to read: strokes near and on a box's printed
// borders, what a black-and-white threshold leaves of a mark, a fine pen, paper shaded from one
// side to the other, pages that hold no mark, light pens, pages a scanner bowed or banded, and
// pages the reader reads wrong. The pages start from the form as the program prints it on a
// Letter or an A4 sheet at 300 dpi, antialiased, or as formscan renders it. Every value read is
// the one drawn or is doubtful, or the page is refused; the pages whose marks stand plainly read
// with no doubt.
#include "CaseName.h"
#include "FormWithJerseys.h"
#include "HandPen.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"
#include "ToolRun.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QPainter>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

using forms::FormPage;
using Verdict = Judgement::Verdict;
using Side = SyntheticScan::Faults::Side;

const std::vector<int>& kJerseys = PrintedJerseys();

// Where a page starts: the form as formscan renders it, or as the program prints it on a sheet.
enum class Source { Formscan, Letter, A4 };
const Source kSources[] = {Source::Formscan, Source::Letter, Source::A4};

std::string Name(Source s) {
  return s == Source::Formscan ? "formscan's render" : s == Source::Letter ? "Letter print" : "A4 print";
}
std::string Name(FormPage form) { return form == FormPage::BoxScore ? "box-score page" : "shot-chart page"; }
// A page read in grey (0) or made black and white where darker than percent % of white.
std::string Mode(int percent) { return percent == 0 ? "8-bit" : "1-bit at " + std::to_string(percent) + " %"; }

std::string Name(Side side) {
  static const char* const kSides[] = {"left", "right", "top", "bottom"};
  return kSides[int(side)];
}

// The blank form, or the form printed with kJerseys, once per test program.
const PrintedForm& Form(bool filled) {
  EnsureReportApp();
  static const PrintedForm blank;
  return filled ? FormWithJerseys() : blank;
}

// A page of the form from a source, each made once; printScale as a printer's scaling.
const PrintedForm::Page& Render(Source source, FormPage form, bool filled = false, double printScale = 1) {
  static std::map<std::tuple<int, int, bool, double>, PrintedForm::Page> renders;
  PrintedForm::Page& page = renders[{int(source), int(form), filled, printScale}];
  if (page.grey.isNull()) {
    const PrintedForm& f = Form(filled);
    page = source == Source::Formscan
               ? f.Rendered(form, printScale)
               : f.Printed(form, source == Source::Letter ? PrintedForm::kLetter : PrintedForm::kA4, printScale);
  }
  return page;
}

SyntheticScan Sheet(Source source, FormPage form, bool filled = false, double printScale = 1) {
  const PrintedForm::Page& r = Render(source, form, filled, printScale);
  return SyntheticScan(r.grey, form, r.scale, r.offset);
}

// A page of the tables: where it starts, the pen and its marks (FillIn's), the scanner's faults
// and how the reader takes it.
struct PageCase {
  FormPage form = FormPage::BoxScore;
  Source source = Source::Formscan;
  bool printed = false;  // the jerseys printed on the form, else stroked by the pen
  int grey = 0;          // the pen's grey level and width in pixels (0: its own)
  double width = 0;
  bool hand = false;  // HandPen's strokes, else SyntheticScan's straight ones
  bool fineStrokes = false;  // the width for the strokes only, the crosses drawn 1 unit wide
  double printScale = 1;
  SyntheticScan::Faults faults{};
  int percent = 0;  // 0: read in grey, else made 1-bit at this percent
  bool operator==(const PageCase&) const = default;
};

std::string Describe(const PageCase& s) {
  std::ostringstream os;
  os << Name(s.form) << ", " << Name(s.source) << (s.printed ? " with the jerseys printed" : "") << ", pen "
     << s.grey;
  if (s.width > 0) os << " " << s.width << " px" << (s.fineStrokes ? " (the strokes)" : "");
  os << (s.hand ? " by hand" : " straight");
  if (s.printScale != 1) os << ", printed at " << s.printScale * 100 << " %";
  const SyntheticScan::Faults& f = s.faults;
  if (f.blur > 0) os << ", blur " << f.blur;
  if (f.angle != 0) os << ", angle " << f.angle;
  if (f.noise > 0) os << ", noise " << f.noise;
  if (f.specks > 0) os << ", specks " << f.specks;
  if (f.dirt > 0) os << ", dust " << f.dirt;
  if (f.shading > 0) os << ", shaded " << f.shading * 100 << " % from the " << Name(f.shadeFrom);
  if (f.bow != 0) os << ", columns " << (f.linearDrift ? "drifting " : "bowed ") << f.bow << " px";
  if (f.bandDepth > 0)
    os << ", a band " << f.bandDepth * 100 << " % darker from " << (f.bandDown ? "column " : "row ") << f.bandTop;
  return os.str() + ", " + Mode(s.percent);
}

// SyntheticScan's marks, the strokes in a pen of their own.
struct StrokesPen {
  SyntheticScan& scan;
  int grey;
  double width;
  void Tally(int p, int b, int n) {
    scan.SetPen(grey, width);
    scan.Tally(p, b, n);
  }
  void Jersey(int p, int n) {
    scan.SetPen(grey, width);
    scan.Jersey(p, n);
  }
  void Shot(int p, int i, int j, bool made) {
    scan.SetPen(grey, 0);
    scan.Shot(p, i, j, made);
  }
};

// A page drawn and scanned, and the marks drawn on it.
struct Made {
  QImage grey;
  Drawn drawn;
};

// The page drawn and scanned; the last one kept for the rows that read it another way.
const Made& Make(const PageCase& wanted) {
  static std::optional<PageCase> last;
  static Made m;
  PageCase s = wanted;
  s.percent = 0;
  if (last == s) return m;
  last = s;
  SyntheticScan scan = Sheet(s.source, s.form, s.printed, s.printScale);
  scan.SetPen(s.grey, s.width);
  m = Made();
  if (s.hand) {
    HandPen pen(scan, 11);
    m.drawn = FillIn(pen, s.form, kJerseys, !s.printed);
  } else if (s.fineStrokes) {
    StrokesPen pen{scan, s.grey, s.width};
    m.drawn = FillIn(pen, s.form, kJerseys, !s.printed);
  } else {
    m.drawn = FillIn(scan, s.form, kJerseys, !s.printed);
  }
  m.grey = scan.Scanned(s.faults);
  return m;
}

Judgement Judge(const PageCase& s) {
  const Made& m = Make(s);
  return JudgeScan(m.grey, s.percent, m.drawn);
}

// The pages of a table that differ only in how they are read (in grey, or made black and white
// at a threshold) share their drawing and scan: they are one test, each such page of a table a
// test of its own.
struct SamePage {
  std::vector<PageCase> cases;
  std::string Name() const {
    std::string name = Describe(cases.front());
    for (size_t k = 1; k < cases.size(); ++k) name += ", " + Mode(cases[k].percent);
    return name;
  }
  friend void PrintTo(const SamePage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<SamePage> ByPage(const std::vector<PageCase>& pages) {
  std::vector<SamePage> same;
  for (const PageCase& s : pages) {
    PageCase page = s;
    if (!same.empty()) page.percent = same.back().cases.front().percent;
    if (!same.empty() && page == same.back().cases.front())
      same.back().cases.push_back(s);
    else
      same.push_back({{s}});
  }
  return same;
}

// The whole of a table: a page's index into it and a name made of the words describing it.
template <class Row>
struct TableRow {
  int k;
  Row row;
  std::string name;
  std::string Name() const { return name; }
  friend void PrintTo(const TableRow& r, std::ostream* os) { *os << r.name; }
};

// ---------------------------------------------------------------------------------------------
// Strokes by a box's side border.

// A box whose n strokes stand by one of its side borders, in a cell of its own: the first at the
// gap from the border's inner edge, the others 6 units further in. The cell's jersey is stroked
// into its digit boxes; where the box is one of them, the other is stroked in its middle.
struct ByBorder {
  const char* border;  // null: only the jersey, stroked in the middle of its boxes
  int p, b, n;
  bool fromLeft;
  int jersey;
};
// Every kind of border a count box meets: the cells' and the number boxes' outlines (2 units),
// the shot block's rules (1 unit), the edges of the counter rows' solid label blocks.
const ByBorder kBoxScoreBorders[] = {
    {"tens box, its left outline", 1, 1, 2, true, 20},
    {"tens box, the outline it shares with the units box", 2, 1, 3, false, 30},
    {"units box, the outline it shares with the tens box", 3, 2, 2, true, 2},
    {"units box, the cell's outline", 4, 2, 1, false, 41},
    {"made FT box, the shot block's left rule", 5, 3, 2, true, 23},
    {"made LUL box, the middle rule", 6, 4, 1, false, 45},
    {"missed LUR box, the middle rule", 7, 10, 3, true, 7},
    {"missed PB box, the cell's outline", 8, 11, 2, false, 12},
    {"OR box, the left label block's edge", 9, 13, 1, true, 56},
    {"DR box, the middle label block's edge", 10, 14, 2, false, 81},
    {"PF box, the middle label block's edge", 11, 18, 3, true, 34},
    {"U2 box, the cell's outline", 12, 22, 1, false, 60},
    {"missed DK box, the middle rule", 13, 12, 1, true, 9},
    {"TO box, the middle label block's edge", 14, 17, 2, false, 15},
    {"made DK box, the shot block's left rule", 15, 7, 1, true, 72},
};
// The number boxes of the shot-chart page, each side with one, two and four strokes by it.
const ByBorder kShotChartBorders[] = {
    {"tens box, its left outline", 1, 1, 1, true, 10},
    {"tens box, its left outline", 2, 1, 2, true, 23},
    {"tens box, its left outline", 3, 1, 4, true, 40},
    {"tens box, the outline it shares with the units box", 4, 1, 1, false, 10},
    {"tens box, the outline it shares with the units box", 5, 1, 2, false, 20},
    {"tens box, the outline it shares with the units box", 6, 1, 4, false, 40},
    {"units box, the outline it shares with the tens box", 7, 2, 1, true, 1},
    {"units box, the outline it shares with the tens box", 8, 2, 2, true, 32},
    {"units box, the outline it shares with the tens box", 9, 2, 4, true, 4},
    {"units box, the cell's outline", 10, 2, 1, false, 51},
    {"units box, the cell's outline", 11, 2, 2, false, 2},
    {"units box, the cell's outline", 12, 2, 4, false, 94},
    {nullptr, 13, 1, 0, true, 56},
    {nullptr, 14, 1, 0, true, 78},
    {nullptr, 15, 1, 0, true, 99},
};
const ByBorder* Borders(FormPage form, int* n) {
  *n = form == FormPage::BoxScore ? int(std::size(kBoxScoreBorders)) : int(std::size(kShotChartBorders));
  return form == FormPage::BoxScore ? kBoxScoreBorders : kShotChartBorders;
}

// Between a stroke's edge and the border's inner edge, in mm; kAcross lays the middle of the
// stroke on the inner edge, half the pen's width over the border.
constexpr double kAcross = -1;
const double kGapsMm[] = {kAcross, 0, 0.1, 0.3, 0.5, 1.0};

std::string Gap(double mm) {
  std::ostringstream os;
  if (mm == kAcross) return "half the pen over the border";
  os << "gap " << mm << " mm";
  return os.str();
}

// The jersey's strokes as the form's jerseys are stroked: centred in the digit box, 6 units apart.
std::vector<double> Centred(int n) {
  std::vector<double> offsets;
  for (int k = 0; k < n; ++k) offsets.push_back(48 - 3.0 * (n - 1) + 6 * k);
  return offsets;
}

// The boxes of a page by their borders at a gap, with a made and a missed shot in each
// shot-chart cell.
Drawn StrokeByBorders(SyntheticScan& scan, FormPage form, double gapMm) {
  Drawn d;
  d.form = form;
  int n = 0;
  const ByBorder* cases = Borders(form, &n);
  for (const ByBorder* c = cases; c != cases + n; ++c) {
    d.jerseys[c->p - 1] = c->jersey;
    const double gap = gapMm == kAcross ? -scan.StrokeHalfWidth() : gapMm * scan.UnitsPerMm();
    const std::vector<double> offsets = scan.OffsetsFromBorder(c->p, c->b, c->fromLeft, gap, c->n);
    if (!c->border || c->b > 2) {
      scan.Jersey(c->p, c->jersey);
    } else {
      scan.StrokesAt(c->p, 1, c->b == 1 ? offsets : Centred(c->jersey / 10));
      scan.StrokesAt(c->p, 2, c->b == 2 ? offsets : Centred(c->jersey % 10));
    }
    if (c->border && c->b > 2) {
      scan.StrokesAt(c->p, c->b, offsets);
      d.boxes[{c->p, c->b}] = c->n;
    }
    if (form == FormPage::ShotChart) {
      for (auto [i, j, made] : {std::tuple(13, 14, true), std::tuple(13, 3, false)}) {
        scan.Shot(c->p, i, j, made);
        d.zones[{c->p, i, j}] = made ? 2 : 1;
      }
    }
  }
  return d;
}

// What a box must read: its strokes, 0 where it holds none; a jersey's boxes its digits.
int Want(const Drawn& d, int p, int b) {
  if (b <= 2) return b == 1 ? d.jerseys[p - 1] / 10 : d.jerseys[p - 1] % 10;
  const auto it = d.boxes.find({p, b});
  return it == d.boxes.end() ? 0 : it->second;
}

// A page of the table: its form and source, and the gap of its strokes from the borders.
struct BorderPage {
  FormPage form;
  Source source;
  double gapMm;
  std::string Name() const { return ::Name(form) + ", " + ::Name(source) + ", " + Gap(gapMm); }
  friend void PrintTo(const BorderPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<BorderPage> BorderPages() {
  std::vector<BorderPage> pages;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (Source source : kSources)
      for (double gapMm : kGapsMm) pages.push_back({form, source, gapMm});
  return pages;
}

// Both pages of the form from every source with strokes by the borders at each gap, each read in
// grey and made 1-bit at 50 %:
// - clean black strokes a millimetre or more clear of a border read exactly with no doubt; closer
//   ones read exactly or doubtful, on a page that is read;
// - a stroke touching a border, or across its inner edge, makes its box doubtful, or the page is
//   refused;
// - the border itself is never a stroke: at every gap, every other box (the box across the border
//   among them) reads its strokes, or 0, with no doubt (the other box of a jersey shares its
//   doubt: the jersey is one value).
// No value is read wrong in silence.
struct StrokesByTheBorders : ::testing::TestWithParam<BorderPage> {};

TEST_P(StrokesByTheBorders, ReadOrDoubted) {
  const auto [form, source, gapMm] = GetParam();
  int n = 0;
  const ByBorder* cases = Borders(form, &n);
  const int boxes = form == FormPage::BoxScore ? forms::kBoxesPerCell : 2;
  SyntheticScan scan = Sheet(source, form);
  const Drawn drawn = StrokeByBorders(scan, form, gapMm);
  const QImage grey = scan.Scanned({});
  for (int percent : {0, 50}) {
    const std::string what = Name(form) + ", " + Name(source) + ", " + Mode(percent) + ", " + Gap(gapMm);
    ScannedPage page;
    SetScan(page, grey, percent);
    const Judgement j = JudgePage(page, drawn);
    EXPECT_FALSE(j.failed()) << what << ": " << JudgementText(j);
    if (gapMm >= 1) {
      EXPECT_EQ(j.verdict(), Verdict::Plain) << "clear of the border: " << what << ": " << JudgementText(j);
      continue;
    }
    if (gapMm > 0) {
      EXPECT_EQ(j.error, 0) << "near the border: " << what;
    }
    if (j.error != 0) continue;
    for (const ByBorder* c = cases; c != cases + n; ++c) {
      for (int b = 1; b <= boxes; ++b) {
        const ScannedPage::Tally t = page.ReadTally(c->p, b);
        if (c->border && b == c->b) {
          const std::string where = what + ", cell " + std::to_string(c->p) + " " + c->border + ": " +
                                    std::to_string(c->n) + " strokes read " + std::to_string(t.count);
          if (gapMm > 0) {
            EXPECT_TRUE(t.count == c->n || t.doubtful) << "near the border: " << where << " with no doubt";
          } else {
            EXPECT_TRUE(t.doubtful) << "on the border: " << where << " with no doubt";
          }
          continue;
        }
        const std::string where = what + ", cell " + std::to_string(c->p) + " box " + std::to_string(b) +
                                  (c->border ? std::string(" beside the ") + c->border : std::string());
        EXPECT_EQ(t.count, Want(drawn, c->p, b)) << "beside the strokes: " << where;
        // The jersey is one value, doubtful with either of its boxes.
        if (c->border && b <= 2 && c->b <= 2) continue;
        EXPECT_FALSE(t.doubtful) << "beside the strokes: " << where << ": doubtful";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, StrokesByTheBorders, ::testing::ValuesIn(BorderPages()), CaseNamed());

// Strokes lying partly over a box's printed lines, where the border edges' measure and the strokes'
// tracks see least of them: strokes a little past the inner edge of a side line, a broad pen's
// stroke mostly over one, strokes half over the lines of a printer that prints them thicker or
// thinner, strokes running on past a box's bottom line into the box below, and every count box's
// strokes a pixel over its line at one place, so that the boxes along a line all stand alike (read
// in grey only: in black and white a line prints a whole pixel wider or thinner with where it falls).
// Each page holds the border table's fifteen boxes (or fifteen such strokes, or every box), read in
// grey and made 1-bit at 50 %: no
// value is read wrong in silence while its marks left ink the black and white shows (a stroke wholly
// under a printed line is lost: the page reads as if it were not drawn), and strokes a millimetre
// or more clear of every line, on the same printers' lines, read plainly.
constexpr double kHalfOver = -100, kOnTheLine = -101;
struct StrokesOverLines {
  const char* what;
  Source source;
  double widen = 0;  // the printer's lines thicker by this many pixels a side, thinner below 0
  double pen = 0;    // the pen's width in pixels, 0 its own
  // Between a stroke's edge and the line's inner edge where the form draws it (or where the other
  // printer prints it), in pixels of the scan (negative: over the line); kHalfOver lays the
  // stroke's middle on the edge, kOnTheLine on the line's middle.
  double gap = kHalfOver;
  bool printersEdge = false;
  bool allLeft = false;  // every box's strokes by its left border, else as the table has them
  // Else: every count box of every cell holds 1 to 3 strokes, the first at the gap from its left
  // border (allLeft) or its right one, the jerseys stroked in the middle of their boxes.
  bool everyBox = false;
  double belowMm = 0;    // else: a stroke in each cell running this far past its box's bottom line
  bool clean = false;    // else: the usual marks, a millimetre or more clear of the lines
  std::string Name() const { return std::string(what) + (clean ? ", clear of them" : "") + ", " + ::Name(source); }
  friend void PrintTo(const StrokesOverLines& p, std::ostream* os) { *os << p.Name(); }
};

// The boxes a stroke runs down from into the box below it, one pair in each cell.
const std::pair<int, int> kBoxAbove[] = {{3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 13},
                                         {8, 9},   {9, 10},  {10, 11}, {11, 12}, {13, 14},
                                         {14, 15}, {15, 16}, {18, 19}, {19, 20}, {20, 21}};

Drawn DrawOverTheLines(SyntheticScan& scan, const StrokesOverLines& c) {
  if (c.clean) return FillIn(scan, FormPage::BoxScore, kJerseys, true);
  Drawn d;
  d.form = FormPage::BoxScore;
  auto gapUnits = [&](int p, int b, bool left) {
    const SyntheticScan::BoxBorders lines = SyntheticScan::Borders(FormPage::BoxScore, p, b);
    const double line = (left ? lines.left : lines.right).width;
    const double gap = c.gap == kHalfOver   ? -scan.StrokeHalfWidth()
                       : c.gap == kOnTheLine ? -scan.StrokeHalfWidth() - line / 2
                                             : c.gap / scan.Scale();
    return gap + (c.printersEdge ? c.widen / scan.Scale() : 0);
  };
  for (const ByBorder& box : kBoxScoreBorders) {
    const int p = box.p;
    d.jerseys[p - 1] = box.jersey;
    scan.SetPen(0, 0);
    if (c.everyBox) {
      scan.Jersey(p, box.jersey);
      scan.SetPen(0, c.pen);
      for (int b = 3; b <= forms::kBoxesPerCell; ++b) {
        const int n = 1 + (p + b) % 3;
        scan.StrokesAt(p, b, scan.OffsetsFromBorder(p, b, c.allLeft, gapUnits(p, b, c.allLeft), n));
        d.boxes[{p, b}] = n;
      }
      continue;
    }
    if (c.belowMm > 0) {
      // One stroke from under the top of the upper box to past its bottom line, and p % 3 strokes
      // of the box below beside where it runs on.
      scan.Jersey(p, box.jersey);
      const auto [above, below] = kBoxAbove[p - 1];
      const forms::UnitRect a = forms::BoxScoreBox(p, above), b = forms::BoxScoreBox(p, below);
      const double x = (a.left + a.right) / 2.0, half = SyntheticScan::kStrokeWidth / 2;
      scan.InkOver(QRectF(QPointF(x - half, a.top + 3), QPointF(x + half, a.bottom + c.belowMm * scan.UnitsPerMm())));
      d.boxes[{p, above}] = 1;
      std::vector<double> offsets;
      for (int k = 0; k < p % 3; ++k) offsets.push_back(x - b.left + 8 + 6 * k);
      scan.StrokesAt(p, below, offsets);
      if (!offsets.empty()) d.boxes[{p, below}] = p % 3;
      continue;
    }
    scan.SetPen(0, c.pen);
    const bool left = c.allLeft || box.fromLeft;
    const std::vector<double> offsets = scan.OffsetsFromBorder(p, box.b, left, gapUnits(p, box.b, left), box.n);
    if (box.b > 2) {
      scan.StrokesAt(p, box.b, offsets);
      d.boxes[{p, box.b}] = box.n;
      scan.SetPen(0, 0);
      scan.Jersey(p, box.jersey);
    } else {
      scan.StrokesAt(p, box.b, offsets);
      scan.SetPen(0, 0);
      scan.StrokesAt(p, 3 - box.b, Centred(box.b == 1 ? box.jersey % 10 : box.jersey / 10));
    }
  }
  return d;
}

std::vector<StrokesOverLines> OverTheLinesPages() {
  return {
      {.what = "strokes 0.16 mm over the side lines", .source = Source::Letter, .gap = -1.9},
      {.what = "strokes 0.2 mm over the side lines", .source = Source::A4, .gap = -2.4},
      {.what = "a 6-pixel pen's strokes on the middle of the left lines", .source = Source::Letter, .pen = 6,
       .gap = kOnTheLine, .allLeft = true},
      {.what = "lines printed 0.3 pixels thicker a side, strokes 0.16 mm over them", .source = Source::A4,
       .widen = 0.3, .gap = -1.9},
      {.what = "lines printed 0.75 pixels thicker a side, strokes half over them", .source = Source::Letter,
       .widen = 0.75},
      {.what = "lines printed a pixel thinner a side, strokes 0.16 mm over them as printed",
       .source = Source::Letter, .widen = -1, .gap = -1.9, .printersEdge = true},
      {.what = "strokes 1.8 mm past their box's bottom line", .source = Source::Letter, .belowMm = 1.8},
      {.what = "every box's strokes a pixel over its right line", .source = Source::A4, .gap = -1, .everyBox = true},
      {.what = "every box's strokes a pixel over its left line", .source = Source::Letter, .gap = -1,
       .allLeft = true, .everyBox = true},
      {.what = "lines printed 0.75 pixels thicker a side", .source = Source::A4, .widen = 0.75, .clean = true},
      {.what = "lines printed a pixel thinner a side", .source = Source::Letter, .widen = -1, .clean = true},
  };
}

struct StrokesOverTheLines : ::testing::TestWithParam<StrokesOverLines> {};

TEST_P(StrokesOverTheLines, NeverReadShortInSilence) {
  const StrokesOverLines& c = GetParam();
  const PrintedForm::Page& r = Render(c.source, FormPage::BoxScore);
  SyntheticScan scan(c.widen == 0 ? r.grey : PrintedForm::LinesWidened(r.grey, c.widen), FormPage::BoxScore,
                     r.scale, r.offset);
  const Drawn drawn = DrawOverTheLines(scan, c);
  const QImage grey = scan.Scanned({});
  // A stroke over a side line belongs to its box where it shows on the box's side of the line's
  // middle: what lies past it is the next box's, or the margin's.
  std::vector<SyntheticScan::Mark> marks = scan.Footprints({});
  for (SyntheticScan::Mark& mark : marks) {
    const auto box = std::find_if(std::begin(kBoxScoreBorders), std::end(kBoxScoreBorders),
                                  [&](const ByBorder& by) { return by.p == mark.p && by.b == mark.b; });
    const bool stroked = c.everyBox ? mark.b > 2 : box != std::end(kBoxScoreBorders);
    if (c.belowMm > 0 || c.clean || !stroked) continue;
    const bool left = c.allLeft || (!c.everyBox && box->fromLeft);
    const SyntheticScan::BoxBorders lines = SyntheticScan::Borders(FormPage::BoxScore, mark.p, mark.b);
    const double middle = scan.Pixel(left ? lines.left.centre : lines.right.centre, 0).x();
    for (std::vector<QPoint>* pixels : {&mark.pixels, &mark.edge})
      std::erase_if(*pixels, [&](const QPoint& at) { return left ? at.x() + 0.5 < middle : at.x() + 0.5 > middle; });
  }
  for (int percent : {0, 50}) {
    if (c.everyBox && percent != 0) continue;
    const std::string what = std::string(c.what) + (c.clean ? ", clear of them" : "") + ", " + Name(c.source) +
                             ", " + Mode(percent);
    const Judgement j = JudgeScan(grey, percent, drawn, marks);
    if (c.clean) {
      // A page of 1-bit whose thin rules the threshold broke up is refused as too blurred.
      if (j.error == ScannedPage::kTooBlurred && percent != 0 && c.widen < 0) continue;
      EXPECT_EQ(j.verdict(), Verdict::Plain) << what << ": " << JudgementText(j);
    } else {
      EXPECT_FALSE(j.failed()) << what << ": " << JudgementText(j);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, StrokesOverTheLines, ::testing::ValuesIn(OverTheLinesPages()), CaseNamed());

std::vector<SamePage> SpeckPages() {
  std::vector<PageCase> pages;
  int k = 0;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
    // The shot-chart page's faintest cross is lost from a blur of 1.5 pixels on: that page is
    // refused, as is a 1-bit page as blurred.
    const double blurred = form == FormPage::BoxScore ? 1.5 : 1.0;
    for (const auto& [printScale, angle, blur] :
         {std::tuple(1.0, 2.0, 1.0), std::tuple(0.94, -2.0, 0.5), std::tuple(1.03, 0.0, blurred)}) {
      for (int percent : {0, 50}) {
        if (percent != 0 && blur > 1) continue;
        const SyntheticScan::Faults faults{.angle = angle, .blur = blur, .specks = 40, .seed = quint64(k)};
        pages.push_back({.form = form, .source = kSources[k % 3], .printed = k % 2 == 1, .hand = k % 4 >= 2,
                         .printScale = printScale, .faults = faults, .percent = percent});
      }
      ++k;
    }
  }
  return ByPage(pages);
}

struct CleanPagesWithSpecks : ::testing::TestWithParam<SamePage> {};

// Clean pages with 40 specks of dirt, turned by 2 degrees, printed at 94 to 103 % and blurred up
// to 1.5 pixels, in grey and in black and white: every box and zone reads as drawn, the empty ones
// 0 and no shot, and no value is doubtful. A speck is paper.
TEST_P(CleanPagesWithSpecks, ReadPlainly) {
  // A hand's strokes stand unevenly: where two of them come within the blur of each other the
  // page may doubt them, and reads them right.
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    if (s.hand)
      EXPECT_TRUE(j.verdict() == Verdict::Plain || j.verdict() == Verdict::FalseDoubts) << Describe(s) << ": " << JudgementText(j);
    else
      EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, CleanPagesWithSpecks, ::testing::ValuesIn(SpeckPages()), CaseNamed());

// ---------------------------------------------------------------------------------------------
// What a black-and-white threshold leaves of a mark.

// n black pixels in one piece about a point: the pixel at it, then ring by ring.
void Blob(QImage& image, QPointF at, int n) {
  std::vector<QPoint> offsets;
  for (int dy = -3; dy <= 3; ++dy)
    for (int dx = -3; dx <= 3; ++dx) offsets.push_back({dx, dy});
  std::stable_sort(offsets.begin(), offsets.end(),
                   [](QPoint a, QPoint b) { return QPoint::dotProduct(a, a) < QPoint::dotProduct(b, b); });
  const QPoint c(int(at.x()), int(at.y()));
  for (int k = 0; k < n; ++k) image.setPixel(c + offsets[size_t(k)], qRgb(0, 0, 0));
}

struct Dot {
  int p, pixels;
  bool doubtful;
};
struct DottedPage {
  Source source;
  bool printed;
  std::vector<Dot> dots;
  int error;  // the page refused with it, else read
  std::string Name() const {
    return ::Name(source) + (printed ? " with the jerseys printed" : "") + ", " + std::to_string(dots.size()) +
           " dots to " + std::to_string(dots.back().pixels) + " pixels";
  }
  friend void PrintTo(const DottedPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<DottedPage> DottedPages() {
  const struct {
    std::vector<Dot> dots;
    int error;
  } pages[] = {
      {{{1, 1, false}, {2, 2, false}, {3, 3, false}, {4, 4, false}, {5, 6, true}}, 0},
      {{{6, 8, true}}, 0},
      {{{7, 10, true}}, 0},
      {{{5, 6, true}, {6, 8, true}}, ScannedPage::kPenTooFaint},
      {{{9, 15, true}}, ScannedPage::kTooBlurred},
  };
  std::vector<DottedPage> dotted;
  int k = 0;
  for (Source source : kSources)
    for (const auto& page : pages) dotted.push_back({source, k++ % 2 == 1, page.dots, page.error});
  return dotted;
}

struct DotsLeftOfACross : ::testing::TestWithParam<DottedPage> {};

// A cross that the threshold thinned to a dot at its middle (6 to 10 pixels) leaves a zone read
// as no shot, doubtful; a speck of dirt (1 to 4 pixels) is paper. A page on which two crosses are
// left as dots is refused: its pen stands at the edge of what the threshold keeps, and other
// crosses may be gone whole; so is a page with a dot over a twentieth of its zone's read part
// (a cross thinned away by the blur). Each on a 1-bit page with the usual pen marks elsewhere.
TEST_P(DotsLeftOfACross, DoubtedSpecksNot) {
  constexpr int kI = 6, kJ = 8;  // a zone of the two-point area that FillIn leaves empty
  ASSERT_NE(forms::ScanZoneGrid()[kI][kJ], forms::kArcZone);
  const DottedPage& page = GetParam();
  const Source source = page.source;
  const bool printed = page.printed;
  SyntheticScan scan = Sheet(source, FormPage::ShotChart, printed);
  FillIn(scan, FormPage::ShotChart, kJerseys, !printed);
  QImage image = SyntheticScan::OneBit(scan.Scanned({}), 50);
  for (const Dot& d : page.dots) {
    const forms::UnitRect z = forms::ShotZone(d.p, kI, kJ);
    Blob(image, scan.Pixel((z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0), d.pixels);
  }
  ScannedPage read;
  read.SetImage(image);
  const std::string what = Name(source) + (printed ? " with the jerseys printed" : "") + ", zone " +
                           std::to_string(kI) + "," + std::to_string(kJ) + ", " +
                           std::to_string(page.dots.size()) + " dots to " + std::to_string(page.dots.back().pixels) +
                           " pixels";
  const int error = read.LocateFormGrid();
  EXPECT_EQ(error, page.error) << what;
  if (error != 0) return;
  for (const Dot& d : page.dots) {
    const ScannedPage::ShotReading& r = read.ReadShotZones(d.p);
    const std::string where = what + ", of cell " + std::to_string(d.p) + ": " + std::to_string(d.pixels) + " pixels";
    for (const ScannedPage::Shot& shot : r.shots) EXPECT_FALSE(shot.i == kI && shot.j == kJ) << where << ": a shot";
    const auto none = std::find_if(r.doubtfulNone.begin(), r.doubtfulNone.end(),
                                   [&](const ScannedPage::Shot& s) { return s.i == kI && s.j == kJ; });
    EXPECT_EQ(none != r.doubtfulNone.end(), d.doubtful) << where;
    if (none != r.doubtfulNone.end()) {
      EXPECT_TRUE(none->none && none->doubtful) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, DotsLeftOfACross, ::testing::ValuesIn(DottedPages()), CaseNamed());

// The pieces along the stroke, in shares of its box's height from the box's top: the box's
// lines are read from a quarter to three quarters of it.
struct Pattern {
  const char* what;
  std::vector<std::pair<double, double>> pieces;  // from, to
};
struct BrokenBox {
  FormPage form;
  int b, whole;  // the box and the whole strokes beside the broken one
};
struct PiecesPage {
  Pattern pattern;
  BrokenBox box;
  Source source;
  std::string Name() const {
    return ::Name(box.form) + ", " + ::Name(source) + ", " + pattern.what + " beside " + std::to_string(box.whole) +
           " whole strokes in box " + std::to_string(box.b);
  }
  friend void PrintTo(const PiecesPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<PiecesPage> PiecesPages() {
  const Pattern patterns[] = {
      {"one dash", {{0.45, 0.55}}},
      {"two dashes", {{0.3, 0.36}, {0.6, 0.66}}},
      {"dots", {{0.18, 0.215}, {0.35, 0.385}, {0.52, 0.555}, {0.69, 0.725}, {0.86, 0.895}}},
  };
  const BrokenBox boxes[] = {{FormPage::BoxScore, 4, 0}, {FormPage::BoxScore, 20, 2}, {FormPage::BoxScore, 2, 3},
                             {FormPage::ShotChart, 2, 1}};
  std::vector<PiecesPage> pages;
  int k = 0;
  for (const Pattern& pattern : patterns)
    for (const BrokenBox& box : boxes) pages.push_back({pattern, box, kSources[k++ % 3]});
  return pages;
}

struct StrokeInPieces : ::testing::TestWithParam<PiecesPage> {};

// A stroke the threshold broke into pieces that stand on under a quarter of the box's lines,
// alone in its box or beside whole strokes, on 1-bit pages: the box is doubtful. A count box of
// the shot block's rows, one of the counter rows, a jersey's units box.
TEST_P(StrokeInPieces, Doubted) {
  constexpr int kCell = 5;  // FillIn leaves its boxes 4 and 20 empty; its jersey is 23
  const Pattern& pattern = GetParam().pattern;
  const BrokenBox& box = GetParam().box;
  const Source source = GetParam().source;
  SyntheticScan scan = Sheet(source, box.form);
  FillIn(scan, box.form, kJerseys, true);
  const forms::UnitRect r = box.form == FormPage::BoxScore ? forms::BoxScoreBox(kCell, box.b)
                                                           : forms::DigitBox(box.form, kCell, box.b);
  if (box.b == 2) scan.Erase(QRectF(r.left + 2, r.top + 2, r.right - r.left - 4, r.bottom - r.top - 4));
  std::vector<double> whole;
  for (int s = 0; s < box.whole; ++s) whole.push_back(20 + 6 * s);
  scan.StrokesAt(kCell, box.b, whole);
  const double x = r.left + 20 + 6 * box.whole, half = scan.StrokeHalfWidth();
  const double height = r.bottom - r.top;
  for (auto [from, to] : pattern.pieces)
    scan.InkOver(QRectF(QPointF(x - half, r.top + from * height), QPointF(x + half, r.top + to * height)));
  const std::string what = Name(box.form) + ", " + Name(source) + ", " + pattern.what + " beside " +
                           std::to_string(box.whole) + " whole strokes in box " + std::to_string(box.b);
  ScannedPage page;
  SetScan(page, scan.Scanned({}), 50);
  const int error = page.LocateFormGrid();
  EXPECT_EQ(error, 0) << what << ": refused";
  if (error != 0) return;
  if (box.b <= 2) {
    EXPECT_TRUE(page.JerseyDoubtful(kCell)) << what << ": jersey read " << page.Jersey(kCell) << " with no doubt";
  } else {
    const ScannedPage::Tally t = page.ReadTally(kCell, box.b);
    EXPECT_TRUE(t.doubtful) << what << ": read " << t.count << " with no doubt";
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, StrokeInPieces, ::testing::ValuesIn(PiecesPages()), CaseNamed());

// Three lone specks of dust in a page's left margin, beyond the edge marks: a page whose margins
// show dust.
void DustTheMargin(QImage& image) {
  for (int y : {600, 1300, 2000}) image.setPixel(30, y, qRgb(0, 0, 0));
}

// Ink in an empty count box of a 1-bit page whose side margins show dust, its pixels about the
// box's middle.
struct DustyBox {
  const char* what;
  Source source;
  std::vector<QPoint> pixels;
  std::string Name() const { return ::Name(source) + ", " + what; }
  friend void PrintTo(const DustyBox& d, std::ostream* os) { *os << d.Name(); }
};

std::vector<DustyBox> DustyBoxes() {
  return {
      {"a mark a pixel wide and 3 long", Source::Letter, {{0, -1}, {0, 0}, {0, 1}}},
      {"a mark a pixel wide and 5 long", Source::A4, {{0, -2}, {0, -1}, {0, 0}, {0, 1}, {0, 2}}},
      {"two dots in line, rows apart", Source::Formscan, {{0, -5}, {1, 4}}},
  };
}

struct InkLikeDust : ::testing::TestWithParam<DustyBox> {};

// A mark a pixel wide running down a few rows is a piece of a stroke, not dust: the box is
// doubtful, as on a page with clean margins. Two dots like dust in line down the box, which kept
// would make a stroke on most of its lines, leave the box doubtful too: a light pen's stroke may
// have left no more than them.
TEST_P(InkLikeDust, Doubted) {
  constexpr int kCell = 5, kBox = 4;  // FillIn leaves the box empty
  const DustyBox& d = GetParam();
  SyntheticScan scan = Sheet(d.source, FormPage::BoxScore);
  FillIn(scan, FormPage::BoxScore, kJerseys, true);
  QImage image = SyntheticScan::OneBit(scan.Scanned({}), 50);
  DustTheMargin(image);
  const forms::UnitRect r = forms::BoxScoreBox(kCell, kBox);
  const QPointF middle = scan.Pixel((r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0);
  for (QPoint at : d.pixels) image.setPixel(QPoint(int(middle.x()), int(middle.y())) + at, qRgb(0, 0, 0));
  ScannedPage page;
  page.SetImage(image);
  const int error = page.LocateFormGrid();
  ASSERT_EQ(error, 0) << d.Name() << ": refused";
  const ScannedPage::Tally t = page.ReadTally(kCell, kBox);
  EXPECT_TRUE(t.doubtful) << d.Name() << ": read " << t.count << " with no doubt";
}

INSTANTIATE_TEST_SUITE_P(PenMarks, InkLikeDust, ::testing::ValuesIn(DustyBoxes()), CaseNamed());

// A pen too light for the threshold (grey 110, blurred by a pixel, made black and white at 48 %)
// leaves its strokes as dots like dust; on a page whose side margins show three lone specks of
// dust as well, the dots lined up as strokes are the pen's: the page is refused as on a page with
// clean margins, or each value read otherwise is doubtful, never read short in silence.
TEST(PenMarks, LightPenUnderDustNeverReadShortInSilence) {
  SyntheticScan scan = Sheet(Source::Formscan, FormPage::BoxScore);
  scan.SetPen(110, 0);
  Drawn drawn;
  for (auto [p, jersey] : {std::pair(2, 12), std::pair(3, 45)}) {
    scan.Jersey(p, jersey);
    drawn.jerseys[size_t(p - 1)] = jersey;
  }
  for (auto [p, b, n] : {std::tuple(2, 3, 2), std::tuple(2, 4, 1), std::tuple(2, 5, 3), std::tuple(3, 7, 4),
                         std::tuple(3, 9, 2)}) {
    scan.Tally(p, b, n);
    drawn.boxes[{p, b}] = n;
  }
  QImage image = SyntheticScan::OneBit(scan.Scanned({.blur = 1, .noise = 3, .seed = 4}), 48);
  DustTheMargin(image);
  const Judgement j = JudgePage(image, QImage(), drawn);
  EXPECT_FALSE(j.failed()) << JudgementText(j);
}

constexpr int kAnyButSilent = -1;
struct PartlyLostPage {
  const char* what;
  FormPage form;
  Source source;
  int grey;
  double width;  // pixels, 0 the pen's own
  std::function<Drawn(SyntheticScan&)> marks;
  SyntheticScan::Faults faults;
  int percent;
  int error;  // 0: read plainly; kAnyButSilent: refused, read plainly or told as holding no mark
  double printScale = 1;
  std::string Name() const {
    std::ostringstream what;
    what << this->what << " pen, " << ::Name(form) << ", " << ::Name(source) << ", printed at " << printScale * 100
         << " %, blur " << faults.blur << ", " << Mode(percent);
    return what.str();
  }
  friend void PrintTo(const PartlyLostPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<PartlyLostPage> PartlyLostPages() {
  using Marks = std::function<Drawn(SyntheticScan&)>;
  // Two jerseys and three counts, a jersey and a cross in the zone where a cross's lines fall
  // thinnest, or FillIn's marks on every cell.
  const Marks counts = [](SyntheticScan& s) {
    Drawn d;
    d.jerseys[0] = 31, d.jerseys[1] = 7;
    for (int p : {1, 2}) s.Jersey(p, d.jerseys[size_t(p - 1)]);
    for (auto [p, b, n] : {std::tuple(1, 5, 6), std::tuple(1, 14, 11), std::tuple(2, 20, 2)}) {
      s.Tally(p, b, n);
      d.boxes[{p, b}] = n;
    }
    return d;
  };
  const Marks cross = [](SyntheticScan& s) {
    Drawn d;
    d.form = FormPage::ShotChart;
    d.jerseys[8] = 12;
    s.Jersey(9, 12);
    s.Shot(9, 10, 1, false);
    d.zones[{9, 10, 1}] = 1;
    return d;
  };
  const Marks filled = [](SyntheticScan& s) { return FillIn(s, s.Form(), kJerseys, true); };
  constexpr int kPartlyLost = ScannedPage::kPenPartlyLost;
  return {
      {"grey 50, 3.4 px", FormPage::BoxScore, Source::Formscan, 50, 3.4, counts, {.blur = 1.8}, 45, kPartlyLost},
      {"grey 50, 3.8 px", FormPage::BoxScore, Source::A4, 50, 3.8, counts, {.blur = 1.8}, 45, kPartlyLost},
      {"grey 50, 3.6 px", FormPage::BoxScore, Source::Letter, 50, 3.6, filled, {.blur = 1.8}, 45, kPartlyLost},
      {"grey 100", FormPage::ShotChart, Source::Formscan, 100, 0, cross, {.blur = 0.8}, 50, kAnyButSilent},
      {"grey 100", FormPage::ShotChart, Source::Formscan, 100, 0, cross, {.blur = 1.0}, 50, kPartlyLost},
      {"grey 100", FormPage::ShotChart, Source::Formscan, 100, 0, cross, {.blur = 1.8}, 50, kAnyButSilent},
      // A black pen's own strokes on a page printed at 94 %: a pixel wide, as the page printed at
      // 103 % shows them where it keeps every one, they are gone whole from 14 values; three
      // pixels wide on a turned page shaded from the left, from 3.
      {"black", FormPage::BoxScore, Source::Formscan, 0, 0, filled, {.blur = 1.5}, 40, kPartlyLost, 0.94},
      {"black", FormPage::BoxScore, Source::Formscan, 0, 0, filled,
       {.angle = -2, .blur = 2, .shading = 0.1, .shadeFrom = Side::Left}, 60, kPartlyLost, 0.94},
      {"black", FormPage::BoxScore, Source::Formscan, 0, 0, filled, {.blur = 1.25}, 45, 0},
      {"black, 2 px", FormPage::BoxScore, Source::Letter, 0, 2, filled, {.angle = 2}, 40, 0},
      {"black, 4 px", FormPage::ShotChart, Source::A4, 0, 4, filled, {.angle = -1.5}, 60, 0},
  };
}

struct StrokesPartlyLostInBlackAndWhite : ::testing::TestWithParam<PartlyLostPage> {};

// Pens whose strokes the threshold of a blurred 1-bit page keeps only in part: the strokes that
// come through stand a pixel or two wide where the blur spreads them over four, and others of the
// same pen, a little narrower or lighter, are gone whole. The page is refused with the advice to
// scan it in grey, never read short in silence (a grey-50 pen 3.4 px wide at 45 % read jersey 31
// as 20 and 11 strokes as 4; a grey-100 pen at 50 % kept a jersey and lost its cell's cross).
// Pages whose strokes come through whole, sharp or blurred, still read plainly.
TEST_P(StrokesPartlyLostInBlackAndWhite, Refused) {
  const PartlyLostPage& row = GetParam();
  SyntheticScan scan = Sheet(row.source, row.form, false, row.printScale);
  scan.SetPen(row.grey, row.width);
  const Drawn drawn = row.marks(scan);
  const Judgement j = JudgeScan(scan.Scanned(row.faults), row.percent, drawn);
  std::ostringstream what;
  what << row.what << " pen, " << Name(row.form) << ", " << Name(row.source) << ", printed at "
       << row.printScale * 100 << " %, blur " << row.faults.blur << ", " << Mode(row.percent) << ": " << JudgementText(j);
  if (row.error == kAnyButSilent)
    EXPECT_TRUE(j.verdict() == Verdict::Refused || j.verdict() == Verdict::Plain || j.verdict() == Verdict::Told)
        << what.str();
  else if (row.error != 0)
    EXPECT_EQ(j.error, row.error) << what.str();
  else
    EXPECT_EQ(j.verdict(), Verdict::Plain) << what.str();
}

INSTANTIATE_TEST_SUITE_P(PenMarks, StrokesPartlyLostInBlackAndWhite, ::testing::ValuesIn(PartlyLostPages()), CaseNamed());

std::vector<SamePage> HardBlurredPages() {
  std::vector<PageCase> pages;
  for (Source source : kSources)
    for (double blur : {2.5, 3.0})
      for (int percent : {40, 50, 60})
        pages.push_back({.source = source, .printed = true, .faults = {.blur = blur}, .percent = percent});
  // Turned and shaded as well.
  pages.push_back({.source = Source::Letter, .printed = true,
                   .faults = {.angle = 2, .blur = 3, .shading = 0.25, .shadeFrom = Side::Top}, .percent = 50});
  pages.push_back({.source = Source::A4, .printed = true, .hand = true, .printScale = 0.94,
                   .faults = {.angle = -2, .blur = 2.5, .specks = 40}, .percent = 60});
  return ByPage(pages);
}

struct HardBlurredBlackAndWhitePages : ::testing::TestWithParam<SamePage> {};

// The form printed with its jerseys and filled in, blurred hard and made 1-bit: its calibration
// bars and some of its thin rules stay while the printed jerseys and the pen's strokes break up.
// Each page is refused, or every value it reads wrong is doubtful.
TEST_P(HardBlurredBlackAndWhitePages, RefusedOrDoubted) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_FALSE(j.failed()) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, HardBlurredBlackAndWhitePages, ::testing::ValuesIn(HardBlurredPages()), CaseNamed());

struct FormscansPage {
  bool shots;
  const char* blur;
  std::string Name() const { return std::string(shots ? "shots" : "no shot") + ", blur " + blur; }
  friend void PrintTo(const FormscansPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<FormscansPage> FormscansBlurredPages() {
  std::vector<FormscansPage> pages;
  for (bool shots : {false, true})
    for (const char* blur : {"2.5", "3"}) pages.push_back({shots, blur});
  return pages;
}

struct FormscansBlurredShotChartTiff : ::testing::TestWithParam<FormscansPage> {};

// formscan's shot-chart page of a game, the jerseys printed, blurred with a sigma of 3 and
// written as a 1-bit TIFF: refused, or every value read wrong doubtful; with and without shots.
TEST_P(FormscansBlurredShotChartTiff, RefusedOrDoubted) {
  const bool shots = GetParam().shots;
  const char* blur = GetParam().blur;
  QTemporaryDir dir;
  const QString game = WriteBareGame(dir.path());
  ASSERT_FALSE(game.isEmpty());
  const std::vector<int> jerseys{5, 11, 90, 94, 0, 7, 23, 34, 45, 56, 67, 78, 88, 99, 12};
  QStringList order;
  for (int j : jerseys) order << QString::number(j);
  Drawn drawn;
  drawn.form = FormPage::ShotChart;
  drawn.jerseys = jerseys;
  const QString tif = dir.filePath(QStringLiteral("shot.tif"));
  QStringList args{"--page", "shot", tif, "--game", game, "--team", "0", "--order", order.join(u',')};
  args << "--blur" << blur;
  if (shots) {
    for (int p = 1; p <= forms::kCells; ++p) {
      for (auto [i, j, made] :
           {std::tuple(13, 14, true), std::tuple(13, 3, false), std::tuple(p, 1 + p % 3, p % 2 == 0)}) {
        args << "--shot" << QStringLiteral("%1:%2:%3:%4").arg(p).arg(i).arg(j).arg(made ? "made" : "miss");
        drawn.zones[{p, i, j}] = made ? 2 : 1;
      }
    }
  }
  ASSERT_EQ(Tool("formscan", args).exitCode, 0);
  const auto loaded = ScanImageLoader::Load(tif);
  ASSERT_EQ(loaded.errorId, 0);
  ASSERT_TRUE(loaded.grey.isNull());
  const Judgement j = JudgePage(loaded.image, loaded.grey, drawn);
  EXPECT_FALSE(j.failed()) << "blur " << blur << (shots ? ", shots" : ", no shot") << ": " << JudgementText(j);
}

INSTANTIATE_TEST_SUITE_P(PenMarks, FormscansBlurredShotChartTiff, ::testing::ValuesIn(FormscansBlurredPages()), CaseNamed());

std::vector<SamePage> FinePenPages() {
  std::vector<PageCase> pages;
  int k = 0;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (double width : {1.5, 2.0})
      for (double angle : {0.0, 1.0, -1.5, 2.0}) {
        pages.push_back({.form = form, .source = kSources[k % 3], .printed = form == FormPage::BoxScore && k % 2 == 1,
                         .width = width, .fineStrokes = true, .faults = {.angle = angle}, .percent = 50});
        ++k;
      }
  return ByPage(pages);
}

struct FinePen : ::testing::TestWithParam<SamePage> {};

// A fine black pen's sharp strokes, 1.5 and 2 pixels wide and whole on every line, read exactly
// with no doubt on 1-bit pages of both kinds, straight and turned: the counts and jerseys of the
// box-score page, the jerseys of the shot-chart page (its crosses drawn as ever).
TEST_P(FinePen, ReadPlainlyInBlackAndWhite) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, FinePen, ::testing::ValuesIn(FinePenPages()), CaseNamed());

// ---------------------------------------------------------------------------------------------
// Crosses of a fine and a broad pen.

struct CrossesPage {
  int k;  // the page's place in the table, its hand's seed
  Source source;
  int grey;
  double width;
  int percent;
  double reach = -1;  // units past the zone's edge; below 0, on the line or a unit past it by turns
  double blur = 0;
  std::string Name() const {
    std::ostringstream what;
    what << ::Name(source) << ", pen " << grey << " " << width << " px, " << Mode(percent);
    if (reach >= 0) what << ", arms " << reach << " units over the lines";
    if (blur > 0) what << ", blur " << blur;
    return what.str();
  }
  friend void PrintTo(const CrossesPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<CrossesPage> CrossesPages() {
  return {
      {0, Source::Letter, 0, 2, 0},    {1, Source::A4, 80, 2, 0},    {2, Source::Formscan, 80, 3, 60},
      {3, Source::Letter, 0, 7, 0},    {4, Source::A4, 80, 7, 0},    {5, Source::Letter, 0, 7, 60},
      {6, Source::Letter, 0, 3, 60, 4}, {7, Source::A4, 0, 7, 0, 4}, {8, Source::A4, 0, 7, 0, -1, 1},
  };
}

struct CrossesOfFineAndBroadPens : ::testing::TestWithParam<CrossesPage> {};

// Missed shots crossed by hand whose arms reach the zone's printed lines or cross them by a unit,
// as an X, turned a little and upright (on 1-bit pages as an X), with made shots filled in among
// them, in every cell: a fine pen's cross (2 or 3 pixels) covers less of the zone's read part than
// the lower threshold, a broad pen's (7 pixels, a felt tip) more than the upper one. Nothing is
// read wrong in silence: the fine pens' pages read plainly, the broad pens' pages are read, every
// cross a missed shot or doubtful and every filled zone a made shot or doubtful.
// Some pages have their crosses' arms run 4 units on into the empty zones beside them, whose read
// part their ends reach into; on a slightly blurred A4 print, a broad pen's crosses turned a little
// leave no paper between their arms within the read part, only out by the zone's lines.
TEST_P(CrossesOfFineAndBroadPens, ReadAsMissedShots) {
  const CrossesPage& page = GetParam();
  SyntheticScan scan = Sheet(page.source, FormPage::ShotChart, true);
  scan.SetPen(page.grey, page.width);
  HandPen pen(scan, 5 + quint64(page.k));
  Drawn d;
  d.form = FormPage::ShotChart;
  d.jerseys = kJerseys;
  int n = 0;
  ForEachSpreadZone(4, [&](int p, int i, int j) {
    const bool made = n % 5 == 0;
    if (made)
      pen.Shot(p, i, j, true);
    else
      pen.Cross(p, i, j, page.reach < 0 ? n % 2 : page.reach,
                page.percent > 0 || n % 3 == 0 ? 0 : n % 3 == 1 ? 20 : 45);
    d.zones[{p, i, j}] = made ? 2 : 1;
    ++n;
  });
  const Judgement j = JudgeScan(scan.Scanned({.blur = page.blur}), page.percent, d);
  std::ostringstream what;
  what << Name(page.source) << ", pen " << page.grey << " " << page.width << " px, " << Mode(page.percent);
  if (page.reach >= 0) what << ", arms " << page.reach << " units over the lines";
  if (page.blur > 0) what << ", blur " << page.blur;
  what << ": " << JudgementText(j);
  EXPECT_FALSE(j.failed()) << what.str();
  if (page.width < 5) {
    EXPECT_EQ(j.verdict(), Verdict::Plain) << what.str();
  } else {
    EXPECT_EQ(j.error, 0) << what.str();
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, CrossesOfFineAndBroadPens, ::testing::ValuesIn(CrossesPages()), CaseNamed());

std::vector<SamePage> FeltTipTable() {
  return ByPage({
      {.form = FormPage::ShotChart, .source = Source::Formscan, .width = 7, .hand = true, .percent = 40},
      {.form = FormPage::ShotChart, .source = Source::Letter, .width = 7, .hand = true, .percent = 40},
      {.form = FormPage::ShotChart, .source = Source::Letter, .printed = true, .width = 7, .hand = true,
       .percent = 40},
      {.form = FormPage::ShotChart, .source = Source::A4, .printed = true, .width = 7, .hand = true, .percent = 50},
      {.form = FormPage::BoxScore, .source = Source::A4, .width = 7, .hand = true, .percent = 40},
  });
}

struct FeltTipPages : ::testing::TestWithParam<SamePage> {};

// Clean 1-bit pages filled in by hand with a black felt tip (7 pixels) at thresholds of 40 and
// 50 %: its crosses cover 0.8 of their zone's read part or more, the paper white between their
// arms. Each page is read, never refused as its pen too faint, and no value is wrong; the
// shot-chart page doubts at most a few crosses whose arms leave little paper between them; the
// box-score page's broad strokes read plainly.
TEST_P(FeltTipPages, ReadInBlackAndWhite) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_EQ(j.error, 0) << Describe(s) << ": " << JudgementText(j);
    EXPECT_EQ(j.wrong, 0) << Describe(s) << ": " << JudgementText(j);
    if (s.form == FormPage::BoxScore) {
      EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
    } else {
      EXPECT_LE(j.doubtful, 5) << Describe(s) << ": " << JudgementText(j);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, FeltTipPages, ::testing::ValuesIn(FeltTipTable()), CaseNamed());

// ---------------------------------------------------------------------------------------------
// Paper that is not evenly white.

std::vector<SamePage> ShadedPages() {
  std::vector<PageCase> pages;
  int k = 0;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart}) {
    for (double shading : {0.10, 0.25}) {
      for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom}) {
        const int grey = k % 4 == 3 ? 0 : 100 + 15 * (k % 3);
        pages.push_back({.form = form, .source = kSources[k % 3], .printed = k % 2 == 1, .grey = grey,
                         .hand = k % 4 == 1,
                         .faults = {.blur = k % 2 == 0 ? 0.75 : 0.0, .shading = shading, .shadeFrom = side}});
        ++k;
      }
    }
  }
  return ByPage(pages);
}

struct ShadedPaper : ::testing::TestWithParam<SamePage> {};

// Pages shaded 10 and 25 % from each side to the other, with light strokes and crosses (pens of
// grey 100 to 130, straight and by hand): every value right or doubtful, or the page refused.
// Black pens on shaded paper read exactly with no doubt.
TEST_P(ShadedPaper, ReadRightOrDoubtful) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    if (s.grey == 0) {
      EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
    } else {
      EXPECT_FALSE(j.failed()) << Describe(s) << ": " << JudgementText(j);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, ShadedPaper, ::testing::ValuesIn(ShadedPages()), CaseNamed());

// Grey noise added to a page: the same at every pixel for the same seed, about sigma grey levels
// (a sum of four uniform numbers, near enough a Gaussian's spread).
QImage Noisy(QImage grey, double sigma, quint32 seed) {
  quint32 state = seed;
  auto uniform = [&] {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / double(1 << 24);
  };
  const double scale = sigma * std::sqrt(3.0);  // four uniforms in [-0.5, 0.5) spread by 1/sqrt(3)
  for (int y = 0; y < grey.height(); ++y) {
    uchar* line = grey.scanLine(y);
    for (int x = 0; x < grey.width(); ++x) {
      const double n = uniform() + uniform() + uniform() + uniform() - 2;
      line[x] = uchar(std::clamp(std::lround(line[x] + scale * n), 0L, 255L));
    }
  }
  return grey;
}

struct NoisyPage {
  FormPage form;
  double noise;
  std::vector<std::pair<double, Side>> shadings;
  std::string Name() const { return ::Name(form) + ", noise " + std::to_string(int(noise)); }
  friend void PrintTo(const NoisyPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<NoisyPage> NoisyPages() {
  return {
      {FormPage::BoxScore, 0,
       {{0.10, Side::Left}, {0.25, Side::Right}, {0.10, Side::Top}, {0.25, Side::Bottom}}},
      {FormPage::BoxScore, 8, {{0.25, Side::Left}, {0.25, Side::Bottom}}},
      {FormPage::ShotChart, 0, {{0.10, Side::Right}, {0.25, Side::Top}}},
      {FormPage::ShotChart, 8, {{0.25, Side::Right}}},
  };
}

struct NoiseMeasuredOnShadedPaper : ::testing::TestWithParam<NoisyPage> {};

// The noise the page measures on its paper: on a clean page shaded 10 or 25 % from a side to the
// other, near the same page's unshaded, with or without grey noise. The measure counts whole grey
// levels, and white clips the lighter half of the noise on the unshaded paper: a level or two.
TEST_P(NoiseMeasuredOnShadedPaper, AsOnWhite) {
  const NoisyPage& pg = GetParam();
  SyntheticScan scan = Sheet(Source::Letter, pg.form);
  FillIn(scan, pg.form, kJerseys, true);
  auto measured = [&](double shading, Side side) {
    ScannedPage page;
    SetScan(page, Noisy(scan.Scanned({.shading = shading, .shadeFrom = side}), pg.noise, 5), 0);
    EXPECT_EQ(page.LocateFormGrid(), 0) << Name(pg.form) << " shaded " << shading;
    return page.MeasuredNoise();
  };
  const double white = measured(0, Side::Left);
  EXPECT_NEAR(white, pg.noise, 1.5) << Name(pg.form);
  for (auto [shading, side] : pg.shadings)
    EXPECT_NEAR(measured(shading, side), white, 2.5)
        << Name(pg.form) << ", noise " << pg.noise << ", shaded " << shading * 100 << " % from the " << Name(side);
}

INSTANTIATE_TEST_SUITE_P(PenMarks, NoiseMeasuredOnShadedPaper, ::testing::ValuesIn(NoisyPages()), CaseNamed());

// ---------------------------------------------------------------------------------------------
// A page whose boxes and zones hold no mark.

using Mark = std::function<void(SyntheticScan&)>;

struct MarklessPage {
  const char* what;
  FormPage form;
  Source source;
  bool printed;   // the jerseys printed on the form
  Mark marks;     // drawn on the page
  double blur;
  int percent;    // 0: read in grey
  bool noMarks;
  std::string Name() const { return std::string(what) + ", " + ::Name(form) + ", " + ::Name(source) + ", " + Mode(percent); }
  friend void PrintTo(const MarklessPage& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<MarklessPage> MarklessPages() {
  return {
      {"the filled form, pen 180", FormPage::BoxScore, Source::Letter, true,
       [](SyntheticScan& s) { s.SetPen(180, 0); FillIn(s, s.Form(), kJerseys, false); }, 0, 50, true},
      {"the filled form, pen 180", FormPage::ShotChart, Source::A4, true,
       [](SyntheticScan& s) { s.SetPen(180, 0); FillIn(s, s.Form(), kJerseys, false); }, 1, 50, true},
      {"the filled form, pen 150", FormPage::ShotChart, Source::Formscan, true,
       [](SyntheticScan& s) { s.SetPen(150, 0); FillIn(s, s.Form(), kJerseys, false); }, 0, 40, true},
      {"the blank form, pen 160 for the jerseys and marks", FormPage::BoxScore, Source::A4, false,
       [](SyntheticScan& s) { s.SetPen(160, 0); FillIn(s, s.Form(), kJerseys, true); }, 1, 50, true},
      {"the blank form", FormPage::BoxScore, Source::Formscan, false, nullptr, 0, 0, true},
      {"the blank form", FormPage::ShotChart, Source::Letter, false, nullptr, 0, 50, true},
      {"the filled form", FormPage::BoxScore, Source::A4, true, nullptr, 0, 0, true},
      {"the filled form", FormPage::ShotChart, Source::Formscan, true, nullptr, 0, 60, true},
      {"jerseys by pen alone", FormPage::BoxScore, Source::Letter, false,
       [](SyntheticScan& s) { for (int p = 1; p <= 15; ++p) s.Jersey(p, kJerseys[p - 1]); }, 0, 0, true},
      {"jerseys by pen alone", FormPage::ShotChart, Source::A4, false,
       [](SyntheticScan& s) { for (int p = 1; p <= 15; ++p) s.Jersey(p, kJerseys[p - 1]); }, 0.75, 50, true},
      {"the blank form, pen 90 blurred away at the threshold", FormPage::BoxScore, Source::Formscan, false,
       [](SyntheticScan& s) { s.SetPen(90, 0); FillIn(s, s.Form(), kJerseys, true); }, 1.75, 45, true},
      {"the filled form, one stroke", FormPage::BoxScore, Source::Letter, true,
       [](SyntheticScan& s) { s.Tally(9, 17, 1); }, 0, 0, false},
      {"the filled form, one stroke", FormPage::BoxScore, Source::Formscan, true,
       [](SyntheticScan& s) { s.Tally(4, 3, 1); }, 0, 50, false},
      {"the filled form, one cross", FormPage::ShotChart, Source::A4, true,
       [](SyntheticScan& s) { s.Shot(12, 7, 9, false); }, 0, 0, false},
      {"the filled form, one cross", FormPage::ShotChart, Source::Letter, true,
       [](SyntheticScan& s) { s.Shot(2, 20, 4, false); }, 0.75, 50, false},
      {"the filled form, pen 180, one black stroke", FormPage::BoxScore, Source::A4, true,
       [](SyntheticScan& s) {
         s.SetPen(180, 0);
         FillIn(s, s.Form(), kJerseys, false);
         s.SetPen(0, 0);
         s.Tally(15, 22, 1);
       },
       0, 50, false},
  };
}

struct PagesWithoutMarks : ::testing::TestWithParam<MarklessPage> {};

// Pages whose count boxes and zones hold no pen mark (a pen lighter than the black-and-white
// threshold, which leaves none of its marks; a form nobody wrote on; jerseys alone) are told so,
// by the reader and by scanread on the line before its last; a page with one stroke or one cross
// is not.
TEST_P(PagesWithoutMarks, Told) {
  const MarklessPage& c = GetParam();
  QTemporaryDir dir;
  SyntheticScan scan = Sheet(c.source, c.form, c.printed);
  if (c.marks) c.marks(scan);
  const QImage grey = scan.Scanned({.blur = c.blur});
  const std::string what = std::string(c.what) + ", " + Name(c.form) + ", " + Name(c.source) + ", " + Mode(c.percent);
  ScannedPage page;
  SetScan(page, grey, c.percent);
  ASSERT_EQ(page.LocateFormGrid(), 0) << what;
  EXPECT_EQ(page.HoldsNoMarks(), c.noMarks) << what;
  const QString file = dir.filePath(c.percent == 0 ? QStringLiteral("page.bmp") : QStringLiteral("page.tif"));
  const QImage saved =
      c.percent == 0 ? grey : ReaderImage(grey, c.percent).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_TRUE(SyntheticScan::Save(saved, file));
  const ToolRun r = Tool("scanread", {file});
  ASSERT_EQ(r.exitCode, 0) << what;
  ASSERT_GE(r.out.size(), 2) << what;
  EXPECT_EQ(r.out.count(QStringLiteral("no pen marks")), c.noMarks ? 1 : 0) << what;
  EXPECT_EQ(r.out[r.out.size() - 2] == QLatin1String("no pen marks"), c.noMarks) << what;
  EXPECT_TRUE(r.out.last().startsWith(QLatin1String("doubtful "))) << what;
}

INSTANTIATE_TEST_SUITE_P(PenMarks, PagesWithoutMarks, ::testing::ValuesIn(MarklessPages()), CaseNamed());

// The blank box-score page as formscan renders it, scanned in grey through a soft lens with the
// sensor's noise.
struct NoisyBlankPage {
  SyntheticScan::Faults faults;
  std::string Name() const {
    std::ostringstream os;
    os << "blur " << faults.blur << ", noise " << faults.noise << ", seed " << faults.seed;
    if (faults.angle != 0) os << ", angle " << faults.angle;
    return os.str();
  }
  friend void PrintTo(const NoisyBlankPage& p, std::ostream* os) { *os << p.Name(); }
};

const NoisyBlankPage kNoisyBlankPages[] = {
    {{.blur = 1, .noise = 12, .seed = 4}},
    {{.blur = 1.5, .noise = 8, .seed = 4}},
    {{.angle = -1, .blur = 2, .noise = 12, .seed = 3}},
    {{.angle = -1, .blur = 2, .noise = 12, .seed = 4}},
};

struct NoisyBlankPages : ::testing::TestWithParam<NoisyBlankPage> {};

// Noise on a blurred line moves its measured width from one window of rows to the next, by more
// than a fine pen's stroke lying over the line widens a sharp one, and tips its black-and-white
// edge a little inward where the grey levels' edge stands in by no more than the noise moves it:
// a blank page reads with no doubt and is told as holding no pen mark.
TEST_P(NoisyBlankPages, HoldNoMarks) {
  const QImage grey = Sheet(Source::Formscan, FormPage::BoxScore).Scanned(GetParam().faults);
  const Judgement j = JudgeScan(grey, 0, Drawn{});
  EXPECT_EQ(j.verdict(), Verdict::Plain) << JudgementText(j);
  EXPECT_TRUE(j.told) << JudgementText(j);
}

INSTANTIATE_TEST_SUITE_P(PenMarks, NoisyBlankPages, ::testing::ValuesIn(kNoisyBlankPages), CaseNamed());

// ---------------------------------------------------------------------------------------------
// Light pens and blur: doubts only where the reading is not sure.

std::vector<SamePage> GreyPenPages() {
  std::vector<PageCase> pages;
  for (Source source : kSources)
    for (bool printed : {false, true})
      pages.push_back({.source = source, .printed = printed, .grey = 100, .width = 4, .faults = {.blur = 1.0}});
  return ByPage(pages);
}

struct GreyPenWholeInBlackAndWhite : ::testing::TestWithParam<SamePage> {};

// A box-score page in a pen of grey 100, 4 pixels wide, blurred by 1 pixel: its strokes are whole
// in black and white, their gaps rise clear of the threshold and the grey levels count them
// alike, so every value reads exactly and none is doubtful.
TEST_P(GreyPenWholeInBlackAndWhite, ReadPlainly) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, GreyPenWholeInBlackAndWhite, ::testing::ValuesIn(GreyPenPages()), CaseNamed());

std::vector<SamePage> LightPenPages() {
  std::vector<PageCase> pages;
  int k = 0;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (int grey : {140, 180})
      for (double blur : {0.0, 1.0}) {
        pages.push_back({.form = form, .source = kSources[k % 3], .printed = k % 2 == 1, .grey = grey,
                         .hand = k % 4 >= 2, .faults = {.blur = blur}});
        ++k;
      }
  return ByPage(pages);
}

struct LightPens : ::testing::TestWithParam<SamePage> {};

// Pens of grey 140 and 180 on 8-bit pages, whose strokes the black and white loses: the page is
// refused as its pen marks too faint, not shown as a page of doubtful zeros.
TEST_P(LightPens, RefusedAsTooFaint) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_EQ(j.error, ScannedPage::kPenTooFaint) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, LightPens, ::testing::ValuesIn(LightPenPages()), CaseNamed());

std::vector<SamePage> BlackPenPages() {
  std::vector<PageCase> pages;
  int k = 0;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (bool hand : {false, true})
      for (double blur : form == FormPage::BoxScore ? std::vector<double>{1.0, 1.5, 2.0, 2.5}
                                                     : std::vector<double>{0.75, 1.25, 1.75, 2.5}) {
        pages.push_back({.form = form, .source = kSources[k % 3], .printed = k % 2 == 1, .hand = hand,
                         .faults = {.blur = blur}});
        ++k;
      }
  return ByPage(pages);
}

struct BlackPens : ::testing::TestWithParam<SamePage> {};

// Black pens, straight and by hand, at growing blur on 8-bit pages: a page that is read reads
// exactly with no doubt (a hand's strokes, which stand unevenly, may be doubted where the blur
// joins two of them, or the page refused past a blur of 1.5), one past the blur it stands is
// refused as too blurred, or, a shot-chart page, read with every zone the blur changed doubtful.
// The box-score page reads up to a blur of 2 pixels, the shot-chart page up to 1.25.
TEST_P(BlackPens, ReadPlainlyAtAnyBlurThePagePasses) {
  for (const PageCase& s : GetParam().cases) {
    const FormPage form = s.form;
    const bool hand = s.hand;
    const double blur = s.faults.blur;
    const Judgement j = Judge(s);
    const double reads = form == FormPage::BoxScore ? 2.0 : 1.25;
    if (blur > reads && j.error != 0) {
      EXPECT_EQ(j.error, ScannedPage::kTooBlurred) << Describe(s);
    } else if (blur > reads) {
      // A shot-chart page read past the blur its crosses stand: every zone the blur changed is
      // doubtful.
      EXPECT_FALSE(j.failed()) << Describe(s) << ": " << JudgementText(j);
    } else if (hand) {
      EXPECT_TRUE(j.verdict() == Verdict::Plain || j.verdict() == Verdict::FalseDoubts || (blur > 1.5 && j.error != 0))
          << Describe(s) << ": " << JudgementText(j);
    } else {
      EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, BlackPens, ::testing::ValuesIn(BlackPenPages()), CaseNamed());

// ---------------------------------------------------------------------------------------------
// What scanners do to clean pages.

std::vector<SamePage> ScannerFaultPages() {
  return ByPage({
      {.source = Source::Letter, .faults = {.bow = 0.5}, .percent = 50},
      {.source = Source::A4, .printed = true, .faults = {.bow = 1}, .percent = 50},
      {.source = Source::Formscan, .faults = {.bow = -1}, .percent = 60},
      {.source = Source::Letter, .faults = {.bow = 0.25}, .percent = 40},
      {.source = Source::Letter, .faults = {.bow = 2}},
      {.source = Source::A4, .printed = true, .faults = {.bow = -3}, .percent = 50},
      {.form = FormPage::ShotChart, .source = Source::Letter, .width = 4, .faults = {.bow = 2.5}},
      {.source = Source::A4, .printScale = 0.94, .faults = {.angle = 2}},
      {.source = Source::A4, .printScale = 0.94, .faults = {.angle = 2}, .percent = 60},
      {.source = Source::Formscan, .faults = {.blur = 1, .shading = 0.25, .shadeFrom = Side::Top}, .percent = 60},
      {.form = FormPage::ShotChart, .source = Source::Letter, .width = 4,
       .faults = {.bandTop = 1000, .bandHeight = 400, .bandDepth = 0.15}},
      {.form = FormPage::ShotChart, .source = Source::A4, .printed = true, .width = 4,
       .faults = {.bandTop = 1700, .bandHeight = 300, .bandDepth = 0.3}},
      // Bands down the page whose edges cross zones or boxes, their paper 20 % or a stroke's depth
      // darker.
      {.form = FormPage::ShotChart, .source = Source::Letter, .width = 2,
       .faults = {.noise = 2, .bandTop = 850, .bandHeight = 560, .bandDepth = 0.2, .bandDown = true}},
      {.source = Source::Letter,
       .faults = {.noise = 3, .bandTop = 716, .bandHeight = 760, .bandDepth = 0.1, .bandDown = true}},
      {.form = FormPage::ShotChart, .source = Source::Letter, .width = 2, .percent = 50},
      {.form = FormPage::ShotChart, .source = Source::Letter, .printed = true, .width = 2, .hand = true,
       .percent = 40},
      // Dust on the scanner's glass: dots of one to five pixels over the whole page, about one in
      // 20,000.
      {.source = Source::Letter, .faults = {.dirt = 420, .seed = 3}, .percent = 50},
      {.source = Source::A4, .printed = true, .hand = true, .faults = {.dirt = 420, .seed = 5}, .percent = 60},
  });
}

struct ScannerFaultsOnCleanPages : ::testing::TestWithParam<SamePage> {};

// Clean pages in black pens that a scanner changed without taking anything from their marks: each
// reads exactly with no doubt.
// - 1-bit box-score pages fed aslant, their columns bowed sideways by a quarter of a pixel to a
//   pixel between the top and the middle: the edges of their borders stand a whole pixel off here
//   and there along each line, never as far as a stroke across one moves them;
// - pages bowed by 2 to 3 pixels, box-score pages in grey and in black and white and a shot-chart
//   page: every printed line of the rows about the middle stands that far off where the corner
//   marks place it, as the side edges' marks do;
// - a box-score page turned by 2 degrees, in grey and made 1-bit: its upright lines step from one
//   pixel column to the next down their length, in black and white at a place of their own in
//   each box;
// - a 1-bit box-score page on paper shaded 25 % from the top, blurred and made black and white at
//   60 %: the threshold makes the lines a pixel thicker in some rows of boxes than in others;
// - 8-bit shot-chart pages on paper with a band 15 or 30 % darker across them, zones wholly and
//   partly inside it: darker paper is no ink;
// - an 8-bit box-score page with a band down it 10 % darker, about a stroke's depth, its edges
//   across number boxes and count boxes: the grain of its paper is no faint stroke; an 8-bit
//   shot-chart page with a band down it 20 % darker, its edges across zones: the shade of a
//   zone's columns is no light pen;
// - 1-bit shot-chart pages in a 2-pixel pen, straight and by hand, whose whole crosses keep a share
//   of the zone just over the lower threshold;
// - 1-bit box-score pages under dust on the scanner's glass, a dot of a pixel or a few here and
//   there over the page, margins and boxes alike: two dots in a box are no stroke.
TEST_P(ScannerFaultsOnCleanPages, ReadPlainly) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_EQ(j.verdict(), Verdict::Plain) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, ScannerFaultsOnCleanPages, ::testing::ValuesIn(ScannerFaultPages()), CaseNamed());

// A missed shot's cross drawn from corner to corner of its zone and on past each corner, over the
// zone's lines into the zones beside it, in the pen set; made shots as SyntheticScan draws them.
struct OverTheLines {
  SyntheticScan& scan;
  double past;  // page units past each corner
  void Tally(int p, int b, int n) { scan.Tally(p, b, n); }
  void Jersey(int p, int n) { scan.Jersey(p, n); }
  void Shot(int p, int i, int j, bool made) {
    if (made) return scan.Shot(p, i, j, true);
    const forms::UnitRect z = forms::ShotZone(p, i, j);
    const double o = past;
    for (const QLineF line : {QLineF(scan.Pixel(z.left - o, z.top - o), scan.Pixel(z.right + o, z.bottom + o)),
                              QLineF(scan.Pixel(z.right + o, z.top - o), scan.Pixel(z.left - o, z.bottom + o))}) {
      const QRect bounds = QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-4, -4, 4, 4);
      scan.Record(SyntheticScan::Mark::InZone(p, i, j), bounds, [&] {
        QPainter painter(&scan.Canvas());
        painter.setCompositionMode(QPainter::CompositionMode_Darken);
        painter.setPen(QPen(QColor(scan.PenGrey(), scan.PenGrey(), scan.PenGrey()), scan.PenWidth()));
        painter.drawLine(line);
      });
    }
  }
};

// Sharp pages in black pens whose marks run into or over the form's lines: the page is read, never
// refused as too blurred or its pen too faint.
// - 1-bit shot-chart pages in a 2-pixel pen, threshold 50 %, whose crosses run 3 units past the
//   corners of their zones into the zones beside them: read plainly, the ends of the crosses no
//   cross thinned to dots nor left of one;
// - an 8-bit shot-chart page in a 4-pixel pen whose jerseys' strokes lie half over the borders of
//   their boxes: read, the jerseys doubtful (some read as no player) and no value wrong in silence;
//   strokes over a border are the hand's, no sign of a faint pen;
// - an 8-bit box-score page in a 4-pixel pen whose every count box holds strokes touching its right
//   line: read with its doubts, no value wrong in silence; a sharp page is never too blurred.
TEST(PenMarks, SharpPagesWithMarksOverTheLinesRead) {
  for (Source source : {Source::Letter, Source::A4}) {
    SyntheticScan scan = Sheet(source, FormPage::ShotChart);
    scan.SetPen(0, 2);
    OverTheLines pen{scan, 3};
    const Drawn drawn = FillIn(pen, FormPage::ShotChart, kJerseys, true);
    const Judgement j = JudgeScan(scan.Scanned({}), 50, drawn);
    EXPECT_EQ(j.verdict(), Verdict::Plain) << Name(source) << ", crosses over the lines: " << JudgementText(j);
  }
  SyntheticScan scan = Sheet(Source::Letter, FormPage::ShotChart);
  scan.SetPen(0, 4);
  const Drawn drawn = StrokeByBorders(scan, FormPage::ShotChart, kAcross);
  const Judgement j = JudgeScan(scan.Scanned({}), 0, drawn);
  EXPECT_EQ(j.error, 0) << "strokes half over the borders: " << JudgementText(j);
  EXPECT_FALSE(j.failed()) << "strokes half over the borders: " << JudgementText(j);
  SyntheticScan boxes = Sheet(Source::Letter, FormPage::BoxScore);
  const Drawn touching =
      DrawOverTheLines(boxes, {.what = "", .source = Source::Letter, .pen = 4, .gap = 0, .everyBox = true});
  const Judgement t = JudgeScan(boxes.Scanned({}), 0, touching);
  EXPECT_EQ(t.error, 0) << "strokes touching the right lines: " << JudgementText(t);
  EXPECT_FALSE(t.failed()) << "strokes touching the right lines: " << JudgementText(t);
}

// ---------------------------------------------------------------------------------------------
// Pages read wrong.

std::vector<SamePage> ReadWrongPages() {
  return ByPage({
      {.source = Source::Letter, .printed = true, .grey = 120, .printScale = 0.94,
       .faults = {.angle = 2, .blur = 1.0, .specks = 40, .shading = 0.25, .shadeFrom = Side::Top}},
      {.source = Source::Formscan, .printed = true, .grey = 150, .width = 5.1, .printScale = 0.94,
       .faults = {.angle = -2, .shading = 0.25, .shadeFrom = Side::Left}},
      {.source = Source::Letter, .grey = 0, .printScale = 0.94,
       .faults = {.angle = 2, .blur = 1.75, .specks = 40, .shading = 0.25, .shadeFrom = Side::Bottom}},
      {.source = Source::A4, .grey = 120, .hand = true,
       .faults = {.angle = 2, .specks = 40, .shading = 0.1, .shadeFrom = Side::Bottom}},
      {.source = Source::A4, .grey = 120, .hand = true,
       .faults = {.blur = 1.25, .shading = 0.25, .shadeFrom = Side::Left}, .percent = 60},
      {.source = Source::Letter, .grey = 60, .faults = {.blur = 1.5}, .percent = 45},
      {.source = Source::Formscan, .grey = 150, .hand = true, .printScale = 0.94,
       .faults = {.angle = 2, .blur = 0.25, .specks = 40, .shading = 0.25, .shadeFrom = Side::Top}, .percent = 60},
      {.form = FormPage::ShotChart, .source = Source::Formscan, .printed = true, .grey = 120, .hand = true,
       .faults = {.angle = 2, .blur = 0.75, .shading = 0.1, .shadeFrom = Side::Top}},
      {.form = FormPage::ShotChart, .source = Source::Formscan, .printed = true, .grey = 60, .hand = true,
       .printScale = 0.94, .faults = {.angle = -2, .blur = 1.25, .shading = 0.1, .shadeFrom = Side::Left}},
      {.form = FormPage::ShotChart, .source = Source::Letter, .hand = true,
       .faults = {.angle = 2, .blur = 2.5, .specks = 40, .shading = 0.1, .shadeFrom = Side::Top}, .percent = 50},
      {.form = FormPage::ShotChart, .source = Source::Formscan, .grey = 90, .faults = {.blur = 1.5}, .percent = 45},
      {.form = FormPage::ShotChart, .source = Source::Letter, .printed = true, .grey = 60, .width = 4.7,
       .printScale = 1.03, .faults = {.blur = 0.75, .shading = 0.25, .shadeFrom = Side::Right}, .percent = 60},
      {.form = FormPage::ShotChart, .source = Source::A4, .printed = true, .grey = 60, .width = 4.55,
       .faults = {.angle = -2, .blur = 0.75, .shading = 0.25, .shadeFrom = Side::Right}, .percent = 60},
      {.form = FormPage::ShotChart, .source = Source::Formscan, .printed = true, .grey = 60, .width = 4.7,
       .printScale = 1.03, .faults = {.blur = 2.5, .shading = 0.25, .shadeFrom = Side::Bottom}, .percent = 50},
      {.form = FormPage::ShotChart, .source = Source::A4, .printed = true, .grey = 90, .width = 3.6,
       .printScale = 1.03, .faults = {.blur = 2, .shading = 0.25, .shadeFrom = Side::Left}, .percent = 60},
  });
}

struct ValuesReadWrong : ::testing::TestWithParam<SamePage> {};

// Pages whose marks the scan damaged: light and wide pens, crowded strokes printed small and
// blurred, shaded paper, 1-bit thresholds that break up some strokes and keep pieces of others.
// Where a value reads otherwise than drawn, it is doubtful; the page may as well be refused.
TEST_P(ValuesReadWrong, AreDoubtful) {
  for (const PageCase& s : GetParam().cases) {
    const Judgement j = Judge(s);
    EXPECT_FALSE(j.failed()) << Describe(s) << ": " << JudgementText(j);
  }
}

INSTANTIATE_TEST_SUITE_P(PenMarks, ValuesReadWrong, ::testing::ValuesIn(ReadWrongPages()), CaseNamed());

}  // namespace

// Finding the page and measuring the scan.
//
// The marks: the upper-left corner mark is the first square of ink met from the page's corner;
// from it each edge is followed along its line of marks, a mark a run of ink across the line, the
// line re-centred on each bar it crosses, to the corner mark at the far end (a run longer than a
// bar). The page is its format's when the bottom edge crosses that format's count of marks, each
// edge's marks stand within kMarkTolerance page units of where the form prints them, and the page
// is turned no more than kMaxSlant.
//
// The scan: on a page with grey levels, its blur is the spread of the bars' profiles beyond the
// bars' own width, its noise the spread of the paper beside the bars, its paper the lightest
// median of the tiles about a place. On a page without grey levels (a 1-bit scan), the blur shows
// only in what the black-and-white threshold left of the lines: the bars' thickness, how round the
// corner marks' corners are, and how much of the box-score page's thin rules still stands. A page
// blurred beyond what the reader separates is refused (the limits are in ScannedPage.h).
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScanProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

using namespace scanreading;

namespace scanreading {

std::vector<double> PrintedMarks(int format, bool acrossTopAndBottom) {
  const forms::FormPage page = format == ScannedPage::kBoxScorePage ? forms::FormPage::BoxScore
                                                                     : forms::FormPage::ShotChart;
  const double half = forms::kMarkLength / 2.0;
  std::vector<double> units{half};
  for (int u : acrossTopAndBottom ? forms::MarkX(page) : forms::MarkY(page)) units.push_back(u);
  units.push_back(acrossTopAndBottom ? forms::kRightMarkLeft + half : forms::LowerCornerTop(page) + half);
  return units;
}

double PixelsPerUnit(const ScannedPage::Marks& marks) {
  if (marks.top < 1) return 0;
  // The upper corner marks' centres lie 902 units apart on both pages.
  return double(marks.TopMarkX[marks.top] - marks.TopMarkX[0]) / forms::kRightMarkLeft;
}

}  // namespace scanreading

namespace {

// Whether every mark of an edge lies within the tolerance of where the form prints it, the
// printed positions scaled between the edge's two corner marks.
bool MarksWherePrinted(const std::array<qint16, ScannedPage::kMaxMarks + 1>& found, int count,
                        const std::vector<double>& printed) {
  if (count + 1 != static_cast<int>(printed.size())) return false;
  const double first = found[0], last = found[count];
  const double scale = (last - first) / (printed.back() - printed.front());
  if (scale <= 0) return false;
  const double tolerance = ScannedPage::kMarkTolerance * scale;
  for (int i = 1; i < count; ++i) {
    const double expected = first + (printed[i] - printed.front()) * scale;
    if (std::abs(found[i] - expected) > tolerance) return false;
  }
  return true;
}

}  // namespace

// The corner search reads each position of its region once and walks from a candidate only as far
// as a mark may reach: a walk of kLongestWalk ink pixels leaves extents 75 pixels apart or more on
// its axis with any ink the opposite walks meet (they start at most 3 pixels apart), and the
// candidate is rejected as soon as its extents are too far apart. However much ink the region
// holds, the search ends within a fixed count of reads per position: the mark it takes is the one
// the unbounded walks would take. Where it finds none and a quarter or more of its region is ink
// (a dark margin from a scan with the lid open, a picture), the page is refused for that.
int ScannedPage::FindUpperLeftCorner() {
  constexpr int kLongestWalk = 77;
  const int W = image_.width(), H = image_.height();
  bool found = false;
  qint64 positions = 0, inked = 0;
  for (int y = 5; y <= Int(0.2 * H) && !found; ++y) {
    for (int x = 5; x <= Int(0.2 * W); ++x) {
      ++positions;
      if (!Ink(x, y)) continue;
      ++inked;
      if (!Ink(x + 10, y + 10)) continue;
      int minX = 10000, maxX = 0, minY = 10000, maxY = 0;
      // The ink pixels met from a probe point one step at a time, up to kLongestWalk.
      auto walk = [&](int px, int py, int sx, int sy) {
        int n = 0;
        while (n < kLongestWalk && Ink(px + (n + 1) * sx, py + (n + 1) * sy)) ++n;
        return n;
      };
      auto tooFar = [](int lo, int hi) { return lo != 10000 && hi != 0 && hi - lo > 74; };
      bool rejected = false;
      for (int d = 8; d <= 11 && !rejected; ++d) {
        const int px = x + d, py = y + d;
        int n = walk(px, py, -1, 0);
        if (n > 0) minX = std::min(minX, px - n);
        rejected = n == kLongestWalk || tooFar(minX, maxX);
        if (!rejected && (n = walk(px, py, 1, 0)) > 0) maxX = std::max(maxX, px + n);
        rejected = rejected || n == kLongestWalk || tooFar(minX, maxX);
        if (!rejected && (n = walk(px, py, 0, -1)) > 0) minY = std::min(minY, py - n);
        rejected = rejected || n == kLongestWalk || tooFar(minY, maxY);
        if (!rejected && (n = walk(px, py, 0, 1)) > 0) maxY = std::max(maxY, py + n);
        rejected = rejected || n == kLongestWalk || tooFar(minY, maxY);
      }
      if (rejected) continue;
      const int dx = maxX - minX, dy = maxY - minY;
      if (dx >= 9 && dx <= 74 && dy >= 9 && dy <= 74) {
        marks_.TopMarkX[0] = static_cast<qint16>((minX + maxX) / 2);
        marks_.LeftMarkY[0] = static_cast<qint16>((minY + maxY) / 2);
        cornerWidth_ = dx + 1;
        cornerHeight_ = dy + 1;
        found = true;
        break;
      }
    }
  }
  Progress(progressValue_ + 1);
  if (progress_) progress_->ProcessEvents();
  if (found) return 0;
  return positions > 0 && 4 * inked >= positions ? kDarkCorner : kUpperLeftNotFound;
}

int ScannedPage::ScanEdge(Edge edge) {
  const bool alongX = edge == Edge::Top || edge == Edge::Bottom;
  const int extent = alongX ? image_.width() : image_.height();
  std::array<qint16, kMaxMarks + 1>* marks = nullptr;
  int* count = nullptr;
  int start = 0, line = 0, base = 0, failure = 0;
  qint16* extra = nullptr;
  switch (edge) {
    case Edge::Top:
      marks = &marks_.TopMarkX, count = &marks_.top;
      start = marks_.TopMarkX[0], line = marks_.LeftMarkY[0];
      extra = &marks_.RightMarkY[0], base = 1, failure = kTopNotFound;
      break;
    case Edge::Right:
      marks = &marks_.RightMarkY, count = &marks_.right;
      start = marks_.RightMarkY[0], line = marks_.TopMarkX[marks_.top];
      base = 21, failure = kRightNotFound;
      break;
    case Edge::Left:
      marks = &marks_.LeftMarkY, count = &marks_.left;
      start = marks_.LeftMarkY[0], line = marks_.TopMarkX[0];
      extra = &marks_.BottomMarkX[0], base = 41, failure = kLeftNotFound;
      break;
    case Edge::Bottom:
      marks = &marks_.BottomMarkX, count = &marks_.bottom;
      start = marks_.BottomMarkX[0], line = marks_.LeftMarkY[marks_.left];
      base = 61, failure = kBottomNotFound;
      break;
  }
  // The pixel at a position along the edge and a coordinate across it.
  auto ink = [&](int along, int across) { return alongX ? Ink(along, across) : Ink(across, along); };

  // Step off the start mark: the scan begins after five non-ink pixels in a row.
  int position = start;
  for (int blanks = 0; blanks < 5;) {
    ++position;
    blanks = ink(position, line) ? 0 : blanks + 1;
  }
  ++position;

  bool inMark = false;
  int runStart = 0, runEnd = 0, acrossMin = 10000, acrossMax = 0;
  int n = 0;
  const double step = extent / 20.0;
  const int corner = alongX ? cornerWidth_ : cornerHeight_;
  for (; position <= extent; ++position) {
    const int p = Int(position / step) + base;
    if (p != progressValue_) Progress(p);

    bool isInk = ink(position, line);
    if (inMark && !isInk) {
      for (int a = position; a <= position + 2 && !isInk; ++a)
        for (int c = line - 2; c <= line + 2 && !isInk; ++c) isInk = ink(a, c);
    }
    if (isInk && !inMark) {
      runStart = position;
      inMark = true;
    } else if (!isInk && inMark) {
      runEnd = position - 1;
    }

    for (int c = line - 1; ink(position, c); --c) acrossMin = std::min(acrossMin, c);
    for (int c = line + 1; ink(position, c); ++c) acrossMax = std::max(acrossMax, c);

    if (runStart > 0 && runEnd > 0 && dotsPassed_ && kDotOfCorner * (runEnd - runStart + 1) < corner) {
      // A speck on the tracking line between two bars: passed over, the line kept where it was.
      runStart = runEnd = 0;
      inMark = false;
      acrossMin = 10000;
      acrossMax = 0;
      continue;
    }
    if (runStart > 0 && runEnd > 0) {
      if (n == kMaxMarks) return failure;  // a page holds fewer marks on any edge
      ++n;
      *count = n;
      (*marks)[n] = static_cast<qint16>((runStart + runEnd) / 2);
      if (acrossMin == 10000)
        line += 3;
      else if (acrossMax == 0)
        line -= 3;
      else
        line = (acrossMin + acrossMax) / 2;
      const int length = runEnd - runStart + 1;
      // Shorter than seven tenths of the upper-left corner mark: a bar that a speck lengthened.
      const bool shortOfCorner = 10 * length < 7 * (alongX ? cornerWidth_ : cornerHeight_);
      if (length > 11 && !(speckedBars_ && shortOfCorner)) {
        if (shortOfCorner && shortCornerEdge_ < 0) shortCornerEdge_ = int(edge);
        if (extra) *extra = static_cast<qint16>(line);
        return 0;
      }
      if (length > 11)
        specked_.emplace_back(edge, n);
      else
        bars_.push_back({alongX, (runStart + runEnd) / 2, line, length});
      runStart = runEnd = 0;
      inMark = false;
      acrossMin = 10000;
      acrossMax = 0;
    }
  }
  return failure;
}

// The lone ink pixels (no other ink among the eight around them) in the page's side margins,
// outside the edge marks, from below the upper-left corner mark to above the last left mark: dirt
// on the paper or the scanner's glass, which lies over the boxes as it does there. A dark margin
// from the scanner's lid is no lone pixel.
int ScannedPage::MarginSpecks() const {
  constexpr int kOff = 6;  // pixels clear of the page's edge and of the marks
  const int width = image_.width();
  const int top = marks_.LeftMarkY[0] + 2 * cornerHeight_, bottom = marks_.LeftMarkY[marks_.left] - cornerHeight_;
  const int leftEnd = marks_.TopMarkX[0] - cornerWidth_ / 2 - kOff;
  const int rightStart = marks_.TopMarkX[marks_.top] + cornerWidth_ / 2 + kOff;
  const int firstRow = std::max(top, 1), lastRow = std::min(bottom, image_.height() - 1);
  int specks = 0;
  for (int y = firstRow; y < lastRow; ++y) {
    const auto* above = reinterpret_cast<const QRgb*>(image_.constScanLine(y - 1));
    const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    const auto* below = reinterpret_cast<const QRgb*>(image_.constScanLine(y + 1));
    auto ink = [](const QRgb* line, int x) { return (line[x] & 0xFFFFFF) == 0; };
    auto count = [&](int from, int to) {
      for (int x = std::max(from, 1); x < std::min(to, width - 1); ++x) {
        if (!ink(row, x)) continue;
        bool lone = !ink(row, x - 1) && !ink(row, x + 1);
        for (int dx = -1; dx <= 1 && lone; ++dx) lone = !ink(above, x + dx) && !ink(below, x + dx);
        specks += lone ? 1 : 0;
      }
    };
    count(kOff, leftEnd);
    count(std::max(rightStart, kOff), width - kOff);
  }
  return specks;
}

int ScannedPage::ScanEdges() {
  int error = 0;
  for (Edge edge : {Edge::Top, Edge::Right, Edge::Left, Edge::Bottom}) {
    if (error != 0) break;
    error = ScanEdge(edge);
  }
  return error;
}

// The format the bottom edge's marks give and whether the four edges' marks fit it (the failure
// the layout would meet, 0 when none); the format held is left as it was.
int ScannedPage::CheckEdges() {
  const int n = marks_.bottom;
  const int format = n == kBoxScoreBottomMarks ? kBoxScorePage : n == kShotChartBottomMarks ? kShotChartPage : kNoPage;
  if (format == kNoPage) return kInvalidFormat;
  const int held = pageFormat_;
  const int last = format == kBoxScorePage ? 28 : 85, side = format == kBoxScorePage ? 64 : 91;
  spanH_ = marks_.TopMarkX[last] - marks_.TopMarkX[0];
  spanV_ = marks_.LeftMarkY[side] - marks_.LeftMarkY[0];
  pageFormat_ = format;
  const int error = CheckMarks();
  pageFormat_ = held;
  return error;
}

// Whether the edges other than `edge` (an Edge) hold the marks of one format: the top or bottom
// edge's count a format's, the others as many as that format prints along them.
bool ScannedPage::OtherEdgesFitAFormat(int edge) const {
  const int across = edge == int(Edge::Top) ? marks_.bottom : marks_.top;
  if (across != kBoxScoreBottomMarks && across != kShotChartBottomMarks) return false;
  const int side = across == kBoxScoreBottomMarks ? 64 : 91;
  const std::array<std::pair<int, int>, 4> counts{
      {{marks_.top, across}, {marks_.right, side}, {marks_.left, side}, {marks_.bottom, across}}};
  for (int e = 0; e < 4; ++e)
    if (e != edge && counts[size_t(e)].first != counts[size_t(e)].second) return false;
  return true;
}

// The four edge scans. A toner speck or a smudge touching a bar on its edge's tracking line
// lengthens the bar's run past a bar's 11 pixels, and the scan takes it for the far corner mark:
// the edge ends early, and the page's marks fit no format. Where the first pass ends an edge on
// such a run shorter than a corner mark and the marks do not fit, a second pass takes runs that
// short as bars; when its marks then fit a format as printed, each such bar is placed where its
// neighbours and the printed form place it (the speck moved its run's middle), and the page is
// read. Otherwise the page is refused with the edge whose marks to check.
//
// A speck of dust on an edge's tracking line between two bars makes a run of its own, a pixel or
// two long, which the scan counts as a bar: the edge holds a mark more than its format prints and
// the page fits none. Where the marks found do not fit a format, the edges are scanned once more,
// passing over runs shorter than 1/kDotOfCorner of the upper-left corner mark (a bar's run is a
// fifth of it). Where the marks then fit, the page is read; else it is refused as the first scan
// found it.
int ScannedPage::FindEdgeMarks() {
  const int error = FindEdgeMarksOnce();
  const double spanH = spanH_, spanV = spanV_;
  const bool fits = error == 0 && CheckEdges() == 0;
  spanH_ = spanH, spanV_ = spanV;
  if (fits) return 0;
  const Marks foundMarks = marks_;
  const std::vector<Bar> foundBars = bars_;
  const std::vector<std::pair<Edge, int>> foundSpecked = specked_;
  const int foundShortEdge = shortCornerEdge_;
  ClearEdgeMarks();
  dotsPassed_ = true;
  const int again = FindEdgeMarksOnce();
  dotsPassed_ = false;
  const bool fitsNow = again == 0 && CheckEdges() == 0;
  spanH_ = spanH, spanV_ = spanV;
  if (fitsNow) return 0;
  marks_ = foundMarks;
  bars_ = foundBars;
  specked_ = foundSpecked;
  shortCornerEdge_ = foundShortEdge;
  return error;
}

// The edges' marks and bars, the upper-left corner mark kept.
void ScannedPage::ClearEdgeMarks() {
  for (auto* a : {&marks_.TopMarkX, &marks_.RightMarkY, &marks_.LeftMarkY, &marks_.BottomMarkX}) {
    const qint16 first = (*a)[0];
    a->fill(-1);
    if (a == &marks_.TopMarkX || a == &marks_.LeftMarkY) (*a)[0] = first;  // the upper-left corner mark
  }
  marks_.top = marks_.right = marks_.left = marks_.bottom = 0;
  bars_.clear();
}

int ScannedPage::FindEdgeMarksOnce() {
  shortCornerEdge_ = -1;
  speckedBars_ = false;
  specked_.clear();
  const int error = ScanEdges();
  const int shortEdge = shortCornerEdge_;
  if (shortEdge < 0 || (error == 0 && CheckEdges() == 0)) return error;

  const Marks firstMarks = marks_;
  const std::vector<Bar> firstBars = bars_;
  ClearEdgeMarks();
  speckedBars_ = true;
  int second = ScanEdges();
  speckedBars_ = false;
  const bool followed = second == 0;
  if (followed) second = CheckEdges();
  if (second != 0) {
    // The marks as the first pass found them, up to where it ended, and its failure (the
    // layout meets the same one where the scans ended on their corner marks). The edge is named
    // where every edge was followed to a corner mark and the others hold a format's count of
    // marks: that edge's marks are not as printed.
    marks_ = firstMarks;
    bars_ = firstBars;
    specked_.clear();
    return followed && OtherEdgesFitAFormat(shortEdge) ? kSpeckedTop + shortEdge : error;
  }
  const int format = marks_.bottom == kBoxScoreBottomMarks ? kBoxScorePage : kShotChartPage;
  for (auto [edge, i] : specked_) {
    const bool alongX = edge == Edge::Top || edge == Edge::Bottom;
    auto& found = edge == Edge::Top    ? marks_.TopMarkX
                  : edge == Edge::Right ? marks_.RightMarkY
                  : edge == Edge::Left  ? marks_.LeftMarkY
                                        : marks_.BottomMarkX;
    const std::vector<double> printed = PrintedMarks(format, alongX);
    if (i < 1 || i + 1 >= int(printed.size())) continue;
    const double share = (printed[i] - printed[i - 1]) / (printed[i + 1] - printed[i - 1]);
    found[i] = static_cast<qint16>(std::lround(found[i - 1] + (found[i + 1] - found[i - 1]) * share));
  }
  return 0;
}

int ScannedPage::CheckMarks() const {
  const int format = pageFormat_;
  const int sideMarks = format == kBoxScorePage ? 64 : 91;
  if (marks_.top != marks_.bottom) return kTopNotFound;
  if (marks_.left != sideMarks) return kLeftNotFound;
  if (marks_.right != sideMarks) return kRightNotFound;
  if (spanH_ <= 0 || spanV_ <= 0) return kInvalidFormat;
  const auto across = PrintedMarks(format, true), down = PrintedMarks(format, false);
  if (!MarksWherePrinted(marks_.TopMarkX, marks_.top, across) ||
      !MarksWherePrinted(marks_.BottomMarkX, marks_.bottom, across) ||
      !MarksWherePrinted(marks_.LeftMarkY, marks_.left, down) ||
      !MarksWherePrinted(marks_.RightMarkY, marks_.right, down))
    return kInvalidFormat;
  const double slantOfColumns = std::abs(marks_.BottomMarkX[0] - marks_.TopMarkX[0]) / spanV_;
  const double slantOfRows = std::abs(marks_.RightMarkY[0] - marks_.LeftMarkY[0]) / spanH_;
  if (std::max(slantOfColumns, slantOfRows) > kMaxSlant) return kInvalidFormat;
  return 0;
}

// How blurred the page is, from the grey levels across the bars: each bar's profile across its
// thickness, averaged over seven lines along it, is a bar of ink as wide as the profile's sum
// spread by the blur, so the profile's variance is the bar's own (width squared over 12) plus
// the blur's. The median over the bars, in page units.
double ScannedPage::MeasureBlur(double* paperLevel, double* inkLevel) const {
  const double unit = PixelsPerUnit(marks_);
  if (grey_.isNull() || bars_.empty() || unit <= 0) return -1;
  const int reach = std::max(3, Int(3.8 * unit));  // beyond the spread of a blur the page reads at
  const int lines = 3;                              // on each side of the tracking line
  const int W = grey_.width(), H = grey_.height();
  auto level = [&](const Bar& bar, int along, int across) {
    const int x = bar.alongX ? along : across, y = bar.alongX ? across : along;
    return int(grey_.constScanLine(y)[x]);
  };
  auto inside = [&](const Bar& bar) {
    const int alongEnd = bar.alongX ? W : H, acrossEnd = bar.alongX ? H : W;
    return bar.along - reach >= 0 && bar.along + reach < alongEnd && bar.across - lines >= 0 &&
           bar.across + lines < acrossEnd;
  };

  // The paper beside a bar: the two columns at each end of its profile, on every line.
  auto paperBeside = [&](const Bar& bar) {
    double sum = 0;
    for (int a = -lines; a <= lines; ++a)
      for (int k : {-reach, 1 - reach, reach - 1, reach}) sum += level(bar, bar.along + k, bar.across + a);
    return sum;
  };
  constexpr int kPaperSamples = 4 * (2 * lines + 1);

  // Ink: the middle of the upper-left corner mark; paper: the ends of the bars' profiles.
  const int half = std::max(1, Int(2.5 * unit));
  const int cx = marks_.TopMarkX[0], cy = marks_.LeftMarkY[0];
  if (cx - half < 0 || cy - half < 0 || cx + half >= W || cy + half >= H) return -1;
  double ink = 0;
  for (int y = cy - half; y <= cy + half; ++y)
    for (int x = cx - half; x <= cx + half; ++x) ink += grey_.constScanLine(y)[x];
  ink /= double(2 * half + 1) * (2 * half + 1);
  double paper = 0;
  int samples = 0;
  for (const Bar& bar : bars_) {
    if (!inside(bar)) continue;
    paper += paperBeside(bar);
    samples += kPaperSamples;
  }
  if (samples == 0) return -1;
  paper /= samples;
  if (paper - ink < 32) return -1;  // no contrast to measure on
  if (paperLevel) *paperLevel = paper;
  if (inkLevel) *inkLevel = ink;

  std::vector<double> spread;
  std::vector<double> profile(2 * reach + 1);
  for (const Bar& bar : bars_) {
    if (!inside(bar)) continue;
    // The paper beside this bar: a page shaded from one side to the other has its own there.
    const double local = paperBeside(bar) / kPaperSamples;
    if (local - ink < 32) continue;
    std::fill(profile.begin(), profile.end(), 0.0);
    for (int a = -lines; a <= lines; ++a)
      for (int k = -reach; k <= reach; ++k)
        profile[k + reach] += (local - level(bar, bar.along + k, bar.across + a)) / (local - ink);
    double m0 = 0, m1 = 0, m2 = 0;
    for (int k = -reach; k <= reach; ++k) {
      const double d = profile[k + reach] / (2 * lines + 1);
      m0 += d;
      m1 += k * d;
      m2 += double(k) * k * d;
    }
    if (m0 < 1) continue;  // no bar under the line
    const double mean = m1 / m0;
    // A bar of w whole pixels has a variance of (w^2 - 1) / 12 of its own.
    spread.push_back(m2 / m0 - mean * mean - (m0 * m0 - 1) / 12);
  }
  if (spread.empty()) return -1;
  const auto middle = spread.begin() + spread.size() / 2;
  std::nth_element(spread.begin(), middle, spread.end());
  return std::sqrt(std::max(0.0, *middle)) / unit;
}

// Refuses a page blurred beyond what the reader separates: beyond the box-score page's limit any
// page; a shot-chart page from its own limit on, unless each of its zones reads the same shot
// from the grey levels as from the black-and-white pixels (checked once its cells are laid out).
int ScannedPage::CheckBlur() {
  paperLevel_ = 255;
  inkLevel_ = 0;
  blur_ = MeasureBlur(&paperLevel_, &inkLevel_);
  noise_ = MeasureNoise();
  return blur_ > kMaxBlurBoxScore ? kTooBlurred : 0;
}

// The calibration bars' mean thickness across the edge scans, in pixels (0 without bars).
double ScannedPage::MeanBarThickness() const {
  if (bars_.empty()) return 0;
  double sum = 0;
  for (const Bar& bar : bars_) sum += bar.thickness;
  return sum / double(bars_.size());
}

// A page without grey levels: the calibration bars' mean thickness across the edge scans, in page
// units over the 2 the form prints.
int ScannedPage::CheckBarThickness() {
  const double unit = PixelsPerUnit(marks_);
  if (bars_.empty() || unit <= 0) return 0;
  ink_.barThickness = MeanBarThickness() / unit / forms::kMarkThickness;
  if (ink_.barThickness < kMinBarThickness) return kTooBlurred;
  // The threshold kept the bars as printed or thinner, and the blur rounded their corners this
  // far: thin strokes are gone.
  const double rounding = BarRounding() / unit;
  return rounding > (ink_.barThickness < kThickBars ? kMaxRounding : kMaxRoundingThick) ? kTooBlurred : 0;
}

// How round the corners of the corner marks are: the radius, in pixels, of the corners that the
// pixels missing from each mark's square make (its width and height the mean runs across and
// down its middle half). The form prints them square; the scanner's blur rounds every corner, the
// more the more it blurs, and the threshold keeps the rounding in black and white.
double ScannedPage::BarRounding() const {
  const auto& m = marks_;
  const std::array<std::pair<int, int>, 4> centres{{{m.TopMarkX[0], m.LeftMarkY[0]},
                                                    {m.TopMarkX[m.top], m.RightMarkY[0]},
                                                    {m.BottomMarkX[0], m.LeftMarkY[m.left]},
                                                    {m.BottomMarkX[m.bottom], m.RightMarkY[m.right]}}};
  double missing = 0;
  int corners = 0;
  for (auto [cx, cy] : centres) {
    if (cx < 0 || cy < 0 || !Ink(cx, cy)) continue;
    auto run = [&](int x, int y, bool across) {
      if (!Ink(x, y)) return 0;
      int lo = 0, hi = 0;
      while (lo > -100 && (across ? Ink(x + lo - 1, y) : Ink(x, y + lo - 1))) --lo;
      while (hi < 100 && (across ? Ink(x + hi + 1, y) : Ink(x, y + hi + 1))) ++hi;
      return hi - lo + 1;
    };
    const int w0 = run(cx, cy, true), h0 = run(cx, cy, false);
    if (w0 < 8 || h0 < 8 || w0 >= 200 || h0 >= 200) continue;
    double w = 0, h = 0;
    int n = 0, k = 0;
    for (int d = -h0 / 4; d <= h0 / 4; ++d, ++n) w += run(cx, cy + d, true);
    for (int d = -w0 / 4; d <= w0 / 4; ++d, ++k) h += run(cx + d, cy, false);
    w /= n;
    h /= k;
    int area = 0;
    for (int y = cy - h0 / 2 - 4; y <= cy + h0 / 2 + 4; ++y)
      for (int x = cx - w0 / 2 - 4; x <= cx + w0 / 2 + 4; ++x) area += Ink(x, y) ? 1 : 0;
    missing += w * h - area;
    corners += 4;
  }
  // A corner of radius r rounded off a square one leaves (1 - pi / 4) r^2 out.
  return corners > 0 ? std::sqrt(std::max(0.0, missing / corners / (1 - M_PI / 4))) : 0;
}

// A page without grey levels, laid out: the thin rules of a box-score page, the zones of a
// shot-chart page.
int ScannedPage::CheckThinLines() {
  if (pageFormat_ == kBoxScorePage) {
    ink_.rulesFound = ThinRulesFound();
    return ink_.rulesFound < kMinRulesFound ? kTooBlurred : 0;
  }
  ink_.faintZones = FaintZones();
  return ink_.faintZones > 0 ? kTooBlurred : 0;
}

// The share of the box-score page's thin rules found where the marks place them: along each rule,
// one unit apart and three units clear of the lines it meets, ink within a unit across it. The
// rules stand on mark lines: in each cell the rows' lines 1 to 9 but the shot block's bottom
// (printed thick), each from the shot block's first divider to its second and on to the cell's
// right edge (in the counter block from the second label column on), and the two dividers from
// row to row of the shot block.
double ScannedPage::ThinRulesFound() const {
  const double unit = PixelsPerUnit(marks_);
  const int reach = std::max(2, int(std::lround(unit)));
  qint64 samples = 0, found = 0;
  // The rule between the crossings (ax, ay) and (bx, by), nearly horizontal or nearly vertical.
  auto rule = [&](double ax, double ay, double bx, double by, bool horizontal) {
    const double length = std::hypot(bx - ax, by - ay);
    qint64 here = 0, seen = 0;
    for (double s = 3 * unit; s <= length - 3 * unit; s += std::max(1.0, unit)) {
      const int x = int(std::lround(ax + (bx - ax) * s / length));
      const int y = int(std::lround(ay + (by - ay) * s / length));
      ++here;
      for (int d = -reach; d <= reach; ++d) {
        if (horizontal ? Ink(x, y + d) : Ink(x + d, y)) {
          ++seen;
          break;
        }
      }
    }
    samples += here;
    found += seen;
  };
  auto across = [&](int l, int cA, int cB) { rule(X(cA, l), Y(l, cA), X(cB, l), Y(l, cB), true); };
  auto down = [&](int c, int lA, int lB) { rule(X(c, lA), Y(lA, c), X(c, lB), Y(lB, c), false); };
  for (int k = 0; k < 3; ++k) {
    for (int m = 0; m < 5; ++m) {
      const int c = 9 * k + 1, l = 12 * m + 4;
      for (int r = 1; r <= 9; ++r) {
        if (r == 5) continue;
        across(l + 1 + r, c, c + 4);
        across(l + 1 + r, r < 5 ? c + 4 : c + 5, c + 8);
      }
      for (int r = 0; r < 5; ++r) {
        down(c, l + 1 + r, l + 2 + r);
        down(c + 4, l + 1 + r, l + 2 + r);
      }
    }
  }
  return samples > 0 ? double(found) / double(samples) : 1.0;
}

// The grey levels' noise over the paper beside the calibration bars: the spread of each patch of
// paper around its own median, so that paper shaded from one side of the page to the other adds
// nothing; the darker side of it (the lighter may be clipped at white), as a standard deviation.
double ScannedPage::MeasureNoise() const {
  const double unit = PixelsPerUnit(marks_);
  if (grey_.isNull() || bars_.empty() || unit <= 0) return 0;
  const int reach = std::max(3, Int(3.8 * unit));
  std::vector<double> darker, patch;
  for (const Bar& bar : bars_) {
    for (int side : {-1, 1}) {
      patch.clear();
      for (int a = -3; a <= 3; ++a) {
        for (int k : {reach - 1, reach}) {
          const int along = bar.along + side * k, across = bar.across + a;
          const int x = bar.alongX ? along : across, y = bar.alongX ? across : along;
          if (x >= 0 && y >= 0 && x < grey_.width() && y < grey_.height()) patch.push_back(grey_.constScanLine(y)[x]);
        }
      }
      if (patch.size() < 8) continue;
      const double median = MedianOf(patch);
      for (double v : patch) darker.push_back(median - v);
    }
  }
  if (darker.size() < 20) return 0;
  // Among the deviations below the median, one in 0.159 / 0.5 of the whole lies a sigma below.
  const auto at = darker.begin() + long(darker.size() * 841 / 1000);
  std::nth_element(darker.begin(), at, darker.end());
  return std::max(0.0, *at);
}

// The paper's grey level around an area of the page: the lightest of the medians of the tiles
// about it, so that ink in a tile or two does not take the paper's place and a page shaded from
// one side to the other gives each place its own paper. 255 without grey levels.
double ScannedPage::PaperAround(const Rect& area) const {
  if (grey_.isNull()) return 255;
  constexpr int kTile = 32;
  if (paperTiles_.empty()) {
    const int columns = (grey_.width() + kTile - 1) / kTile, rows = (grey_.height() + kTile - 1) / kTile;
    paperTiles_.assign(size_t(columns) * rows, 255);
    paperColumns_ = columns;
    std::vector<int> histogram(256);
    const int width = grey_.width(), height = grey_.height();
    for (int ty = 0; ty < rows; ++ty) {
      for (int tx = 0; tx < columns; ++tx) {
        std::fill(histogram.begin(), histogram.end(), 0);
        int total = 0;
        const int xEnd = std::min((tx + 1) * kTile, width);
        for (int y = ty * kTile; y < std::min((ty + 1) * kTile, height); y += 2) {
          const uchar* line = grey_.constScanLine(y);
          for (int x = tx * kTile; x < xEnd; x += 2, ++total) ++histogram[line[x]];
        }
        // The median, the lowest level that more than half the samples stand at or below, sought
        // from the light end where the paper lies.
        int below = total, v = 255;
        while (v > 0 && 2 * (below - histogram[v]) > total) below -= histogram[v--];
        paperTiles_[size_t(ty) * columns + tx] = quint8(v);
      }
    }
  }
  const int columns = paperColumns_, rows = int(paperTiles_.size()) / std::max(1, columns);
  const int x0 = std::clamp(area.left / kTile - 1, 0, columns - 1), x1 = std::clamp(area.right / kTile + 1, 0, columns - 1);
  const int y0 = std::clamp(area.top / kTile - 1, 0, rows - 1), y1 = std::clamp(area.bottom / kTile + 1, 0, rows - 1);
  int paper = 0;
  for (int ty = y0; ty <= y1; ++ty)
    for (int tx = x0; tx <= x1; ++tx) paper = std::max(paper, int(paperTiles_[size_t(ty) * columns + tx]));
  return paper;
}

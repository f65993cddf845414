#include "manual/scan/ScannedPage.h"

#include "platform/Colour.h"
#include "foundation/TextUtil.h"
#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScanProgress.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace {

// Failures (string ids).
constexpr int kUpperLeftNotFound = 1225;
constexpr int kTopNotFound = 1226;
constexpr int kLeftNotFound = 1227;
constexpr int kRightNotFound = 1234;
constexpr int kBottomNotFound = 1235;
constexpr int kInvalidFormat = 1236;

constexpr qint32 kMissedColour = 255;    // pure red
constexpr qint32 kMadeColour = 65280;    // pure green

int Int(double v) { return static_cast<int>(std::floor(v)); }

// Where the form prints each mark of an edge, in page units: entry 0 the starting corner mark,
// then the bars, then the far corner mark (corner marks span 10 units).
std::vector<double> PrintedMarks(int format, bool acrossTopAndBottom) {
  const forms::FormPage page = format == ScannedPage::kBoxScorePage ? forms::FormPage::BoxScore
                                                                     : forms::FormPage::ShotChart;
  const double half = forms::kMarkLength / 2.0;
  std::vector<double> units{half};
  for (int u : acrossTopAndBottom ? forms::MarkX(page) : forms::MarkY(page)) units.push_back(u);
  units.push_back(acrossTopAndBottom ? forms::kRightMarkLeft + half : forms::LowerCornerTop(page) + half);
  return units;
}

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

// The strokes a profile across a box shows, and whether it shows them plainly. level[x] is the
// level of column x in grey levels (0 ink, 255 paper); a stroke is a run of columns darker
// than the paper by depth, holding one or more minima that rise by prominence between them.
struct ProfileStrokes {
  int strokes = 0;
  bool faint = false;  // a stroke's darkest column not margin below the threshold
  bool fused = false;  // the columns between two strokes of a run not margin above it
};

ProfileStrokes CountProfile(const std::vector<double>& level, double paper, double depth, double margin,
                            double prominence, double threshold, size_t minWidth = 1, size_t borders = 0) {
  ProfileStrokes r;
  const size_t n = level.size();
  for (size_t x = 0; x < n;) {
    if (level[x] >= paper - depth) {
      ++x;
      continue;
    }
    // A run narrower than minWidth columns is noise, no stroke; a run that reaches into the first
    // or last borders columns (a profile taken from inside the borders) starts or ends with one.
    size_t end = x;
    while (end < n && level[end] < paper - depth) ++end;
    const bool leading = x < borders, trailing = end + borders > n;
    if (end - x < minWidth && !leading && !trailing) {
      x = end;
      continue;
    }
    // A run of dark columns: its minima, and the highest level between two of them.
    bool seekingMin = true;
    double low = level[x], high = 0;
    thread_local std::vector<double> minima, between;
    minima.clear();
    between.clear();
    for (; x < n && level[x] < paper - depth; ++x) {
      const double v = level[x];
      if (seekingMin) {
        if (v < low) {
          low = v;
        } else if (v > low + prominence) {
          minima.push_back(low);
          seekingMin = false;
          high = v;
        }
      } else if (v > high) {
        high = v;
      } else if (v < high - prominence) {
        between.push_back(high);
        seekingMin = true;
        low = v;
      }
    }
    if (seekingMin) minima.push_back(low);
    // The borders' own minima are no strokes; what lies between a border and a stroke is a gap.
    if (trailing && !minima.empty()) minima.pop_back();
    if (leading && !minima.empty()) minima.erase(minima.begin());
    r.strokes += int(minima.size());
    for (double v : minima)
      if (v > threshold - margin) r.faint = true;
    for (double v : between)
      if (v < threshold + margin) r.fused = true;
  }
  return r;
}


// The median of some levels.
double MedianOf(std::vector<double> v) {
  if (v.empty()) return 255;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Where the dark line in a profile across it crosses halfway from its darkest (looked for from
// seekFrom to seekTo) to the paper after its darkest, with a linear reading between columns; -1
// where it shows no line, or where it does not rise again after it (a solid block, or ink the
// whole way).
double LineCrossingAfter(const std::vector<double>& level, int seekFrom, int seekTo, double paper, double depth) {
  int darkest = seekFrom;
  for (int i = seekFrom; i <= seekTo; ++i)
    if (level[size_t(i)] < level[size_t(darkest)]) darkest = i;
  const double low = level[size_t(darkest)];
  if (paper - low < depth) return -1;
  const double half = (paper + low) / 2;
  for (int i = darkest; i + 1 < int(level.size()); ++i)
    if (level[size_t(i + 1)] >= half) return i + (half - level[size_t(i)]) / (level[size_t(i + 1)] - level[size_t(i)]);
  return -1;
}

// The median of five values.
int Median5(int a, int b, int c, int d, int e) {
  const int f = std::max(std::min(a, b), std::min(c, d)), g = std::min(std::max(a, b), std::max(c, d));
  return std::max(std::min(e, f), std::min(std::max(e, f), g));
}

}  // namespace

ScannedPage::ScannedPage() {
  for (auto* a : {&marks_.TopMarkX, &marks_.RightMarkY, &marks_.LeftMarkY, &marks_.BottomMarkX}) a->fill(-1);
  rowJersey_.fill(-1);
  cellJersey_.fill(-1);
  SetSeed(1);
}

void ScannedPage::SetImage(const QImage& image, const QImage& grey) {
  image_ = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  grey_ = grey.isNull() || grey.size() != image.size() ? QImage() : grey.convertToFormat(QImage::Format_Grayscale8);
  touchUps_.clear();
  noise_ = 0;
  paperTiles_.clear();
  Forget();
}

QRegion ScannedPage::TouchUp(const std::vector<PenPixel>& pixels) {
  std::vector<QPoint> changed;
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  for (const PenPixel& pen : pixels) {
    const int x = pen.at.x(), y = pen.at.y();
    if (!image_.valid(x, y)) continue;
    bool change = false;
    const QRgb colour = pen.black ? black : white;
    if ((image_.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) {
      image_.setPixel(x, y, colour);
      change = true;
    }
    if (!grey_.isNull()) {
      uchar& level = grey_.scanLine(y)[x];
      const uchar wanted = pen.black ? 0 : 255;
      if (level != wanted) {
        level = wanted;
        change = true;
      }
    }
    if (change) changed.push_back(pen.at);
  }
  // The region from the runs of changed pixels along each row, in rows from the top, each run left
  // to right (the order a region's rectangles keep).
  std::sort(changed.begin(), changed.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  std::vector<QRect> runs;
  for (QPoint at : changed) {
    if (!runs.empty() && runs.back().top() == at.y() && runs.back().right() + 1 == at.x())
      runs.back().setRight(at.x());
    else
      runs.emplace_back(at, QSize(1, 1));
  }
  QRegion region;
  region.setRects(runs.data(), int(runs.size()));
  if (!region.isEmpty()) {
    touchUps_.push_back(region);
    Forget();
  }
  return region;
}

bool ScannedPage::TouchedSince(const QRect& read, int moment) const {
  for (size_t k = size_t(std::max(moment, 0)); k < touchUps_.size(); ++k)
    if (touchUps_[k].intersects(read)) return true;
  return false;
}

bool ScannedPage::BoxTouchedSince(int p, int b, int moment) const {
  const QRect read = ReadArea(p, b);
  return !read.isEmpty() && TouchedSince(read, moment);
}

QRect ScannedPage::ReadArea(int p, int b) const {
  const Rect& r = TallyRect(p, b);
  int top = 0, bottom = 0;
  if (!ReadBand(r, &top, &bottom)) return QRect();
  // On a turned page the band runs along the box's lines, lower or higher at its far end.
  const Span span = ReadColumns(p, b);
  const int a = int(std::lround((span.left - r.left) * span.slope)), z = int(std::lround((span.right - r.left) * span.slope));
  return QRect(QPoint(span.left, top + std::min(a, z)), QPoint(span.right, bottom + std::max(a, z)));
}
bool ScannedPage::ZoneTouchedSince(int p, int i, int j, int moment) const {
  if (p < 1 || p > kCells || i < 0 || i >= kZoneColumns || j < 0 || j >= kZoneRows) return false;
  if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) return false;  // never read
  const Rect in = ZoneInterior(zones_[p][i][j]);
  if (in.left > in.right || in.top > in.bottom) return false;
  return TouchedSince(QRect(QPoint(in.left, in.top), QPoint(in.right, in.bottom)), moment);
}

QImage ScannedPage::ReviewPicture(const QRect& area) const {
  const QRect part = area & image_.rect();
  if (part.isEmpty()) return QImage();
  if (grey_.isNull()) return image_.copy(part);
  QImage picture(part.size(), QImage::Format_RGB32);
  const QRgb missed = ToQRgb(kMissedColour), made = ToQRgb(kMadeColour);
  for (int y = 0; y < part.height(); ++y) {
    const uchar* levels = grey_.constScanLine(part.top() + y) + part.left();
    const auto* read = reinterpret_cast<const QRgb*>(image_.constScanLine(part.top() + y)) + part.left();
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      const QRgb colour = read[x] | 0xFF000000;
      out[x] = colour == missed || colour == made ? colour : qRgb(levels[x], levels[x], levels[x]);
    }
  }
  return picture;
}

void ScannedPage::SetSeed(quint64 seed) {
  randomState_ = seed;
  random_ = nullptr;
}

double ScannedPage::NextRandom() {
  if (random_) return random_();
  // splitmix64: 53 random bits in [0, 1).
  quint64 z = (randomState_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

bool ScannedPage::Ink(int x, int y) const { return PixelColour(image_, x, y) == 0; }

// The part of a shot zone that is read: the zone less a fifth of its width and height on each
// side (at least 3 and 4 pixels), where the printed lines around it never reach.
ScannedPage::Rect ScannedPage::ZoneInterior(const Rect& z) {
  const int mx = std::max(Int((z.right - z.left) / 5.0) + 1, 3);
  const int my = std::max(Int((z.bottom - z.top) / 5.0) + 1, 4);
  return {z.left + mx, z.top + my, z.right - mx, z.bottom - my};
}

void ScannedPage::Progress(int value) {
  progressValue_ = value;
  if (progress_) progress_->SetProgress(value);
}

qint16 ScannedPage::Jersey(int p) const {
  if (pageFormat_ == kBoxScorePage) return rowJersey_[p];
  if (pageFormat_ == kShotChartPage) return cellJersey_[p];
  return -1;
}

int ScannedPage::LocateFormGrid() {
  for (auto* a : {&marks_.TopMarkX, &marks_.RightMarkY, &marks_.LeftMarkY, &marks_.BottomMarkX}) a->fill(-1);
  marks_.top = marks_.right = marks_.left = marks_.bottom = 0;
  locateError_ = 0;
  bars_.clear();
  blur_ = -1;
  ink_ = InkMeasure();

  int error = FindUpperLeftCorner();
  for (Edge edge : {Edge::Top, Edge::Right, Edge::Left, Edge::Bottom}) {
    if (error != 0) break;
    error = ScanEdge(edge);
  }
  const bool blackAndWhite = grey_.isNull();
  if (error == 0) error = blackAndWhite ? CheckBarThickness() : CheckBlur();
  if (error == 0) error = LayOutCells();
  if (error == 0 && blackAndWhite) error = CheckThinLines();
  const Survey survey = error == 0 ? SurveyMarks() : Survey();
  if (error == 0 && blackAndWhite) {
    // Strokes this thin are gone where the pen left a little less ink: the page is read when they
    // stand whole on every line, as a fine pen's sharp strokes do, not when some broke up.
    ink_.penWidth = PenStrokeWidth();
    if (ink_.penWidth >= 0 && ink_.penWidth < kMinPenWidth && survey.broken > 0) error = kPenTooFaint;
  }
  for (int p = 1; p <= kCells && error == 0; ++p)
    if (Jersey(p) == -1 && (JerseyDoubtful(p) || (blackAndWhite && MarkedWithoutJersey(p)))) error = kPenTooFaint;
  if (error == 0 && pageFormat_ == kShotChartPage && blur_ > kMaxBlurShotChart && !ZonesReadAsTheirGreyInk())
    error = kTooBlurred;
  if (error == 0) error = JudgeMarks(survey);
  if (error == 0) return 0;
  locateError_ = error;
  pageFormat_ = kNoPage;
  return error;
}

int ScannedPage::FindUpperLeftCorner() {
  const int W = image_.width(), H = image_.height();
  bool found = false;
  for (int y = 5; y <= Int(0.2 * H) && !found; ++y) {
    for (int x = 5; x <= Int(0.2 * W); ++x) {
      if (!Ink(x, y) || !Ink(x + 10, y + 10)) continue;
      int minX = 10000, maxX = 0, minY = 10000, maxY = 0;
      for (int d = 8; d <= 11; ++d) {
        const int px = x + d, py = y + d;
        for (int i = px - 1; Ink(i, py); --i) minX = std::min(minX, i);
        for (int i = px + 1; Ink(i, py); ++i) maxX = std::max(maxX, i);
        for (int i = py - 1; Ink(px, i); --i) minY = std::min(minY, i);
        for (int i = py + 1; Ink(px, i); ++i) maxY = std::max(maxY, i);
      }
      const int dx = maxX - minX, dy = maxY - minY;
      if (dx >= 9 && dx <= 74 && dy >= 9 && dy <= 74) {
        marks_.TopMarkX[0] = static_cast<qint16>((minX + maxX) / 2);
        marks_.LeftMarkY[0] = static_cast<qint16>((minY + maxY) / 2);
        found = true;
        break;
      }
    }
  }
  Progress(progressValue_ + 1);
  if (progress_) progress_->ProcessEvents();
  return found ? 0 : kUpperLeftNotFound;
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
      if (runEnd - runStart > 10) {
        if (extra) *extra = static_cast<qint16>(line);
        return 0;
      }
      bars_.push_back({alongX, (runStart + runEnd) / 2, line, runEnd - runStart + 1});
      runStart = runEnd = 0;
      inMark = false;
      acrossMin = 10000;
      acrossMax = 0;
    }
  }
  return failure;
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
  if (grey_.isNull() || bars_.empty() || marks_.top < 1) return -1;
  // The upper corner marks' centres lie 902 units apart on both pages.
  const double unit = double(marks_.TopMarkX[marks_.top] - marks_.TopMarkX[0]) / forms::kRightMarkLeft;
  if (unit <= 0) return -1;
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
  if (bars_.empty() || marks_.top < 1) return 0;
  const double unit = double(marks_.TopMarkX[marks_.top] - marks_.TopMarkX[0]) / forms::kRightMarkLeft;
  if (unit <= 0) return 0;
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

// Whether cell p holds strokes in a count box (box-score page), or in its diagram's zones more
// marked pixels than a few specks of dirt make (shot-chart page).
bool ScannedPage::MarkedWithoutJersey(int p) const {
  if (pageFormat_ == kBoxScorePage) {
    for (int b = 3; b <= kBoxes; ++b)
      if (ReadTallyCell(p, b) > 0) return true;
    return false;
  }
  double marked = 0;
  for (int i = 0; i < kZoneColumns; ++i) {
    for (int j = 0; j < kZoneRows; ++j) {
      if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
      const ZoneReading& zone = CachedZone(p, i, j);
      marked += zone.ratio * double(zone.total);
    }
  }
  return marked >= kMarksWithoutJersey;
}

// The width of the widest pen strokes in the count boxes of every cell (the jersey's boxes on a
// shot-chart page), in page units: the 90th percentile of the strokes' widths, each the columns
// of the box's read band that are ink on more than half of its rows; -1 when the page holds none.
double ScannedPage::PenStrokeWidth() const {
  std::vector<int> widths;
  for (int p = 1; p <= kCells; ++p) {
    for (int b = 1; b <= (pageFormat_ == kBoxScorePage ? kBoxes : 2); ++b) {
      const Rect& r = TallyRect(p, b);
      int top = 0, bottom = 0;
      if (!ReadBand(r, &top, &bottom)) continue;
      const Span span = ReadColumns(p, b);
      int width = 0;
      for (int x = span.left; x <= span.right + 1; ++x) {
        int ink = 0;
        if (x <= span.right)
          for (int y = top; y <= bottom; ++y) ink += Ink(x, y) ? 1 : 0;
        if (2 * ink > bottom - top + 1) {
          ++width;
        } else if (width > 0) {
          widths.push_back(width);
          width = 0;
        }
      }
    }
  }
  if (widths.empty() || spanH_ <= 0) return -1;
  const auto at = widths.begin() + widths.size() * 9 / 10;
  std::nth_element(widths.begin(), at, widths.end());
  return *at / (spanH_ / forms::kRightMarkLeft);
}

// The share of the box-score page's thin rules found where the marks place them: along each rule,
// one unit apart and three units clear of the lines it meets, ink within a unit across it. The
// rules stand on mark lines: in each cell the rows' lines 1 to 9 but the shot block's bottom
// (printed thick), each from the shot block's first divider to its second and on to the cell's
// right edge (in the counter block from the second label column on), and the two dividers from
// row to row of the shot block.
double ScannedPage::ThinRulesFound() const {
  const double unit = spanH_ / forms::kRightMarkLeft;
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

// The zones of a shot-chart page, in every cell, whose share of marked pixels lies above
// kFaintShare but not above the lower threshold: ink that is no shot.
int ScannedPage::FaintZones() const {
  int faint = 0;
  for (int p = 1; p <= kCells; ++p)
    for (int i = 0; i < kZoneColumns; ++i)
      for (int j = 0; j < kZoneRows; ++j) {
        if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
        const double share = CachedZone(p, i, j).ratio;
        if (share > kFaintShare && share <= lower_) ++faint;
      }
  return faint;
}

const ScannedPage::ZoneReading& ScannedPage::CachedZone(int p, int i, int j) const {
  if (zoneCache_.empty()) zoneCache_.resize(size_t(kCells + 1) * kZoneColumns * kZoneRows);
  std::optional<ZoneReading>& cached = zoneCache_[(size_t(p) * kZoneColumns + i) * kZoneRows + j];
  if (!cached) cached = ReadZone(p, i, j);
  return *cached;
}

// The pieces the marked pixels of a zone's read part make (touching side to side or corner to
// corner), a pixel alone apart.
int ScannedPage::MarkPieces(const Rect& in) const {
  const int w = in.right - in.left + 1, h = in.bottom - in.top + 1;
  if (w <= 0 || h <= 0) return 0;
  const QRgb red = ToQRgb(kMissedColour) & 0xFFFFFF, green = ToQRgb(kMadeColour) & 0xFFFFFF;
  std::vector<quint8> marked(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y) {
    const int yy = in.top + y;
    if (yy < 0 || yy >= image_.height()) continue;
    const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(yy));
    for (int x = 0; x < w; ++x) {
      const int xx = in.left + x;
      if (xx < 0 || xx >= image_.width()) continue;
      const QRgb c = line[xx] & 0xFFFFFF;
      marked[size_t(y) * w + x] = c == 0 || c == red || c == green ? 1 : 0;
    }
  }
  int pieces = 0;
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (marked[size_t(start)] != 1) continue;
    int size = 0;
    stack.assign(1, start);
    marked[size_t(start)] = 2;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      ++size;
      const int x = at % w, y = at / w;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || marked[size_t(ny) * w + nx] != 1) continue;
          marked[size_t(ny) * w + nx] = 2;
          stack.push_back(ny * w + nx);
        }
    }
    pieces += size > 1 ? 1 : 0;
  }
  return pieces;
}

// A zone's shot and how sure it is (see kInkMargin). With grey levels: the share of ink in its
// grey levels, each pixel's darkness over that of the zone's darkest pixels (the pen as this zone
// shows it) against the paper about the zone, gives another shot than the share of its
// black-and-white pixels; a zone whose darkest pixels stand no further below the paper than its
// noise holds no ink. Without grey levels: the black-and-white share lies near a threshold, or a
// zone read as no shot keeps more marked pixels than a speck of dirt makes (what the threshold
// left of a cross).
ScannedPage::ZoneReading ScannedPage::ReadZone(int p, int i, int j) const {
  ZoneReading z;
  const Rect in = ZoneInterior(zones_[p][i][j]);
  qint64 marked = 0;
  z.ratio = MarkedShare(in, &z.total, &marked);
  if (z.total == 0) return z;  // an empty interior has no ratio and holds no shot
  auto shotOf = [&](double share) { return share >= upper_ ? 2 : share > lower_ ? 1 : 0; };
  z.shot = shotOf(z.ratio);
  z.inked = marked >= kSpeckPixels;
  if (grey_.isNull()) {
    // A mark in pieces is what the threshold left of a cross or a disc.
    z.broken = z.inked && MarkPieces(in) >= kBrokenMark;
    // Between a cross's share and a filled zone's, the lines of a cross thickened by the blur
    // and the threshold look like a disc partly lost.
    z.doubtful = (z.ratio > lower_ - kShareMargin && z.ratio <= lower_ + kShareMargin) ||
                 (z.ratio >= kCrossShare && z.ratio < kFilledShare) || (z.shot == 0 && z.inked) || z.broken;
    return z;
  }
  thread_local std::vector<uchar> levels, sorted;
  levels.clear();
  for (int y = std::max(in.top, 0); y <= std::min(in.bottom, grey_.height() - 1); ++y) {
    const uchar* line = grey_.constScanLine(y);
    for (int x = std::max(in.left, 0); x <= std::min(in.right, grey_.width() - 1); ++x) levels.push_back(line[x]);
  }
  if (levels.empty()) return z;
  sorted = levels;
  const auto darkest = sorted.begin() + long(sorted.size() / 50);
  std::nth_element(sorted.begin(), darkest, sorted.end());
  const double paper = PaperAround(in);
  const double depth = paper - *darkest;
  double ink = 0;
  if (depth > std::max(kInkDepth, 4 * noise_))
    for (uchar v : levels) ink += std::clamp((paper - v) / depth, 0.0, 1.0);
  const double share = ink / double(levels.size());
  z.doubtful = shotOf(share) != z.shot;
  // Grey ink that the black and white shows less of: a pen lighter than the threshold.
  z.faint = shotOf(share) > z.shot;
  z.inked = z.shot > 0 || share > kFaintShare;
  return z;
}

double ScannedPage::MarkedShare(const Rect& in, qint64* total, qint64* markedPixels) const {
  qint64 marked = 0;
  const qint64 count = in.right < in.left || in.bottom < in.top ? 0 : qint64(in.right - in.left + 1) * (in.bottom - in.top + 1);
  // Black, or the red and green of a zone read before.
  const QRgb red = ToQRgb(kMissedColour) & 0xFFFFFF, green = ToQRgb(kMadeColour) & 0xFFFFFF;
  const int x0 = std::max(in.left, 0), x1 = std::min(in.right, image_.width() - 1);
  for (int y = std::max(in.top, 0); y <= std::min(in.bottom, image_.height() - 1); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = x0; x <= x1; ++x) {
      const QRgb colour = line[x] & 0xFFFFFF;
      if (colour == 0 || colour == red || colour == green) ++marked;
    }
  }
  if (total) *total = count;
  if (markedPixels) *markedPixels = marked;
  return count > 0 ? double(marked) / double(count) : 0.0;
}

// Whether each zone of a shot-chart page holds the same shot (none, missed, made) by the share
// of its black-and-white pixels that are ink as by the share of ink in its grey levels. Blur keeps
// the ink of a cross but thins its lines under the black-and-white threshold, so a cross that
// fades from the pixels still shows in the grey levels.
bool ScannedPage::ZonesReadAsTheirGreyInk() const {
  if (grey_.isNull() || paperLevel_ - inkLevel_ <= 0) return true;
  auto shotOf = [&](double share) { return share >= upper_ ? 2 : share > lower_ ? 1 : 0; };
  for (int p = 1; p <= 15; ++p) {
    for (int i = 0; i < kZoneColumns; ++i) {
      for (int j = 0; j < kZoneRows; ++j) {
        if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
        const Rect in = ZoneInterior(zones_[p][i][j]);
        const double paper = PaperAround(in), contrast = paper - inkLevel_;
        if (contrast <= 0) continue;
        qint64 total = 0, marked = 0;
        double ink = 0;
        for (int x = in.left; x <= in.right; ++x) {
          for (int y = in.top; y <= in.bottom; ++y) {
            if (x < 0 || y < 0 || x >= grey_.width() || y >= grey_.height()) continue;
            ++total;
            if (PixelColour(image_, x, y) == 0) ++marked;
            ink += std::clamp((paper - grey_.constScanLine(y)[x]) / contrast, 0.0, 1.0);
          }
        }
        if (total == 0) continue;
        if (shotOf(double(marked) / double(total)) != shotOf(ink / double(total))) return false;
      }
    }
  }
  return true;
}

double ScannedPage::X(int c, int l) const {
  const auto& m = marks_;
  return m.TopMarkX[c] + double(m.BottomMarkX[c] - m.TopMarkX[c]) * (m.LeftMarkY[l] - m.LeftMarkY[0]) / spanV_;
}

double ScannedPage::Y(int l, int c) const {
  const auto& m = marks_;
  return m.LeftMarkY[l] + double(m.RightMarkY[l] - m.LeftMarkY[l]) * (m.TopMarkX[c] - m.TopMarkX[0]) / spanH_;
}

int ScannedPage::LayOutCells() {
  const int n = marks_.bottom;
  int format = kNoPage;
  if (n == kBoxScoreBottomMarks) format = kBoxScorePage;
  if (n == kShotChartBottomMarks) format = kShotChartPage;
  int error = kInvalidFormat;
  if (format != kNoPage) {
    const int last = format == kBoxScorePage ? 28 : 85, side = format == kBoxScorePage ? 64 : 91;
    spanH_ = marks_.TopMarkX[last] - marks_.TopMarkX[0];
    spanV_ = marks_.LeftMarkY[side] - marks_.LeftMarkY[0];
    pageFormat_ = format;
    error = CheckMarks();
  }
  if (error != 0) {
    locateError_ = error;
    pageFormat_ = kNoPage;
    return error;
  }
  locateError_ = 0;

  across_ = PrintedMarks(format, true);
  // The bars are printed kMarkThickness units thick: what the threshold made of them, it made of
  // every line's edges.
  lineSpread_ = 0;
  if (!bars_.empty()) lineSpread_ = (MeanBarThickness() - forms::kMarkThickness * spanH_ / forms::kRightMarkLeft) / 2;
  spansFormat_ = kNoPage;
  borderEdge_.clear();
  edgeAnywhere_.fill(std::numeric_limits<double>::quiet_NaN());
  const double W = image_.width();
  for (int k = 0; k < 3; ++k) {
    for (int m = 0; m < 5; ++m) {
      Progress(5 * k + m + 82);
      if (format == kBoxScorePage)
        LayOutBoxScoreCell(k, m, Int(W / 1000 * 3.5), Int(W / 1000 * 3));
      else
        LayOutShotChartCell(k, m, Int(W / 1000 * 3));
    }
  }
  // With every line's width known, the jerseys' doubts take in strokes across their borders.
  MeasureBorderEdges();
  for (int p = 1; p <= kCells; ++p) ReadJersey(p);
  return 0;
}

void ScannedPage::LayOutBoxScoreCell(int k, int m, double tH, double tV) {
  const int p = 3 * m + k + 1, c = 9 * k + 1, l = 12 * m + 4;
  auto set = [&](int b, int cL, int cR, int lT, int lB) {
    Rect& r = boxes_[p][b];
    r.left = ToInt32(X(cL, lT) + tH);
    r.right = ToInt32(X(cR, lB) - tH);
    r.top = ToInt32(Y(lT, cL) + tV);
    r.bottom = ToInt32(Y(lB, cL) - tV);
  };
  set(1, c + 2, c + 5, l, l + 1);
  set(2, c + 5, c + 8, l, l + 1);
  for (int s = 0; s <= 4; ++s) {
    set(3 + s, c, c + 4, l + 1 + s, l + 2 + s);
    set(8 + s, c + 4, c + 8, l + 1 + s, l + 2 + s);
    set(13 + s, c, c + 4, l + 6 + s, l + 7 + s);
    set(18 + s, c + 5, c + 8, l + 6 + s, l + 7 + s);
  }
  LayOutSpans(p, l, l + 1);
}

void ScannedPage::LayOutShotChartCell(int k, int m, double t) {
  const int p = 3 * m + k + 1, c = 28 * k, l = 18 * m;
  for (int i = 0; i < kZoneColumns; ++i) {
    for (int j = 0; j < kZoneRows; ++j) {
      const int cL = c + i + 1, cR = c + i + 2, lT = l + j + 3, lB = l + j + 4;
      Rect& r = zones_[p][i][j];
      r.left = ToInt32(X(cL, lT));
      r.right = ToInt32(X(cR, lT));
      r.top = ToInt32(Y(lT, cL));
      r.bottom = ToInt32(Y(lB, cR));
    }
    Rect& tens = digitBoxes_[p][1];
    Rect& units = digitBoxes_[p][2];
    if (i == 8) {
      tens.left = ToInt32(X(c + 10, l + 1) + t);
      tens.top = ToInt32(Y(l + 1, c + 10) + t);
    } else if (i == 17) {
      tens.right = ToInt32(X(c + 19, l + 1));
      tens.bottom = ToInt32(Y(l + 2, c + 19) - t);
      units.left = ToInt32(X(c + 20, l + 1));
      units.top = ToInt32(Y(l + 1, c + 20) + t);
    } else if (i == 26) {
      units.right = ToInt32(X(c + 28, l + 1));
      units.bottom = ToInt32(Y(l + 2, c + 28) - t);
    }
  }
  LayOutSpans(p, l + 1, l + 2);
}

const ScannedPage::Rect& ScannedPage::TallyRect(int p, int b) const {
  static const Rect none;
  if (p < 1 || p > kCells) return none;
  if (pageFormat_ == kBoxScorePage && b >= 1 && b <= kBoxes) return boxes_[p][b];
  if (pageFormat_ == kShotChartPage && b >= 1 && b <= 2) return digitBoxes_[p][b];
  return none;
}

int ScannedPage::ShotReading::Doubtful() const {
  int n = int(doubtfulNone.size());
  for (const Shot& s : shots) n += s.doubtful ? 1 : 0;
  return n;
}

ScannedPage::Tally ScannedPage::ReadTally(int p, int b) const {
  // A box off the cells' boxes is read each time, never kept.
  const BoxReading box = p < 1 || p > kCells || b < 1 || b > kBoxes ? ReadBox(p, b) : CachedBox(p, b);
  return {box.count, box.doubtful};
}

const ScannedPage::BoxReading& ScannedPage::CachedBox(int p, int b) const {
  if (boxCache_.empty()) boxCache_.resize(size_t(kCells + 1) * (kBoxes + 1));
  std::optional<BoxReading>& cached = boxCache_[size_t(p) * (kBoxes + 1) + b];
  if (!cached) cached = ReadBox(p, b);
  return *cached;
}

ScannedPage::Span ScannedPage::ReadColumns(int p, int b) const {
  const Rect& r = TallyRect(p, b);
  if (spansFormat_ == kNoPage || spansFormat_ != pageFormat_ || p < 1 || p > kCells || b < 1 || b > kBoxes)
    return {r.left, r.right};
  return spans_[p][b];
}

// The x of page unit u (from the page's left edge) at the height of the horizontal mark line l,
// between the two vertical mark lines on either side of it.
double ScannedPage::UnitX(double u, int l) const {
  const int last = int(across_.size()) - 1;
  int e = 0;
  while (e + 1 < last && across_[e + 1] <= u) ++e;
  const double a = X(e, l), b = X(e + 1, l);
  return a + (u - across_[e]) * (b - a) / (across_[e + 1] - across_[e]);
}

// The columns of the count boxes of cell p, between the inner edges of their printed borders:
// the marks place the borders' lines; the threshold makes every line of the page thicker or
// thinner by what it did to the calibration bars. The box is read on the whole pixel columns
// between those edges; a column an edge runs through is left to its border.
void ScannedPage::LayOutSpans(int p, int lTop, int lBottom) {
  const int cLeft = 0, cRight = int(across_.size()) - 1;
  const forms::FormPage form = pageFormat_ == kBoxScorePage ? forms::FormPage::BoxScore : forms::FormPage::ShotChart;
  for (int b = 1; b <= (pageFormat_ == kBoxScorePage ? kBoxes : 2); ++b) {
    const forms::UnitSpan inside = forms::BoxInside(form, p, b);
    // The box's own rows where it has them (box-score page), else the number strip's lines.
    int lT = lTop, lB = lBottom;
    if (pageFormat_ == kBoxScorePage && b > 2) {
      const int s = (b - 3) % 5, block = (b - 3) / 10;
      lT = lTop + 1 + s + 5 * block;
      lB = lT + 1;
    }
    const double left = (UnitX(inside.left, lT) + UnitX(inside.left, lB)) / 2;
    const double right = (UnitX(inside.right, lT) + UnitX(inside.right, lB)) / 2;
    // A pixel's column x covers [x, x + 1) where a mark's centre column covers [c - 0.5, c + 0.5).
    Span& span = spans_[p][b];
    // The box's lines across run as the page is turned: down this much a column to the right.
    span.slope = (Y(lT, cRight) - Y(lT, cLeft)) / std::max(1.0, X(cRight, lT) - X(cLeft, lT));
    span.left = int(std::ceil(left + 0.5 + lineSpread_));
    span.right = int(std::floor(right + 0.5 - lineSpread_)) - 1;
    span.edgeLeft = left + lineSpread_;
    span.edgeRight = right - lineSpread_;
  }
  spansFormat_ = pageFormat_;
}


// How a side of box b is printed: 0 the edge of a solid label block, else the line's width in
// page units (the outlines' and the rules'), each below 3 (edgeAnywhere_ holds three a side).
static_assert(forms::kOutlineWidth < 3 && forms::kRuleWidth < 3);
int ScannedPage::BorderKind(int b, int side) const {
  if (pageFormat_ != kBoxScorePage || b <= 2) return forms::kOutlineWidth;
  if (b >= 13 && b <= 17) return 0;  // between the label blocks
  if (b >= 18) return side == 0 ? 0 : forms::kOutlineWidth;
  if (side == 0 || b <= 7) return forms::kRuleWidth;  // the shot block's dividers
  return forms::kOutlineWidth;                       // the cell's right edge
}

// The printed line a side of a box stands on, the same for every box on it that is printed alike:
// the column of cells, the block of the cell (the number strip, the shot rows, where some lines
// are drawn twice, the counter rows) and where the line is drawn from the cell's left edge, in page
// units.
int ScannedPage::BorderLine(int p, int b, int side) const {
  const forms::FormPage form = pageFormat_ == kBoxScorePage ? forms::FormPage::BoxScore : forms::FormPage::ShotChart;
  const forms::UnitRect box = pageFormat_ == kBoxScorePage ? forms::BoxScoreBox(p, b) : forms::DigitBox(form, p, b);
  const int block = b <= 2 ? 0 : b <= 12 ? 1 : 2;
  return ((p - 1) % 3 * 3 + block) * 1000 + (side == 0 ? box.left : box.right) - forms::CellLeft(p);
}

void ScannedPage::MeasureBorderEdges() {
  const bool boxScore = pageFormat_ == kBoxScorePage;
  // Where each border's inner edge stands as the boxes show it: the median along each line's side
  // (a line falls a pixel wider or thinner with where it lies on the pixels), which a stroke
  // against it in a box or two does not move, and over every side of every box.
  std::map<int, std::vector<std::pair<double, double>>> along;  // (row, edge)
  std::array<std::vector<double>, 6> all;  // by side and kind
  for (int p = 1; p <= kCells; ++p)
    for (int b = 1; b <= (boxScore ? kBoxes : 2); ++b) {
      const std::array<double, 2> edges = BorderEdges(p, b);
      const Rect& r = TallyRect(p, b);
      for (int side = 0; side < 2; ++side) {
        if (std::isnan(edges[size_t(side)])) continue;
        along[2 * BorderLine(p, b, side) + side].push_back({(r.top + r.bottom) / 2.0, edges[size_t(side)]});
        all[size_t(3 * side + BorderKind(b, side))].push_back(edges[size_t(side)]);
      }
    }
  // Along a line the marks may place its edge a little aslant of where the page shows it (their
  // centres stand on whole pixels): the edges of the boxes on it against their rows, a straight
  // line fitted through those near their median, then through those near that line.
  borderEdge_.clear();
  for (auto& [line, edges] : along) {
    if (edges.size() < 3) continue;
    std::vector<double> values;
    for (auto [y, e] : edges) values.push_back(e);
    EdgeLine fit{MedianOf(values), 0};
    for (int round = 0; round < 2 && edges.size() >= 5; ++round) {
      double n = 0, sy = 0, se = 0, syy = 0, sye = 0;
      for (auto [y, e] : edges) {
        if (std::abs(e - fit.At(y)) > 0.6) continue;
        n += 1, sy += y, se += e, syy += y * y, sye += y * e;
      }
      const double d = n * syy - sy * sy;
      if (n < 3 || std::abs(d) < 1e-9) break;
      fit.slope = (n * sye - sy * se) / d;
      fit.at0 = (se - fit.slope * sy) / n;
    }
    borderEdge_[line] = fit;
  }
  for (size_t k = 0; k < all.size(); ++k)
    edgeAnywhere_[k] = all[k].size() >= 8 ? MedianOf(all[k]) : std::numeric_limits<double>::quiet_NaN();
  Forget();
}


// Where the inner edge of the printed border on each side of a box stands, in pixels from where
// the marks place it (inward positive), as its read band shows it: the profile across
// the border averaged over the band's lines (in black and white, the share of the lines that are
// ink), where it crosses halfway from its darkest to the paper inside the box; NaN where it shows
// no border (one the threshold wiped out). A stroke against the border's inner edge, or across
// it, moves the edge inward.
std::array<double, 2> ScannedPage::BorderEdges(int p, int b) const {
  const double none = std::numeric_limits<double>::quiet_NaN();
  std::array<double, 2> edges{none, none};
  const Rect& r = TallyRect(p, b);
  const Span span = ReadColumns(p, b);
  const int q = Int((r.bottom - r.top) / 4.0);
  // The read band's rows.
  const int first = r.top + q - 2, last = r.top + 3 * q + 2;
  if (q < 0 || span.right - span.left < 16) return edges;
  constexpr int kOut = 14, kIn = 8;  // the columns looked at outside and inside the read columns
  constexpr int kSeek = 5;           // where the border's darkest may stand
  const int m = kOut + kIn;
  std::vector<double> level(static_cast<size_t>(m));
  for (int side = 0; side < 2; ++side) {
    // Column i of the profile, from outside the box inward.
    std::fill(level.begin(), level.end(), 0.0);
    for (int i = 0; i < m; ++i) {
      const int x = side == 0 ? span.left - kOut + i : span.right + kOut - i;
      const int shift = int(std::lround((x - r.left) * span.slope));
      for (int y = first; y <= last; ++y) {
        const int yy = y + shift;
        double v = 255;
        if (x >= 0 && yy >= 0 && x < image_.width() && yy < image_.height())
          v = grey_.isNull() ? ((reinterpret_cast<const QRgb*>(image_.constScanLine(yy))[x] & 0xFFFFFF) == 0 ? 0 : 255)
                             : grey_.constScanLine(yy)[x];
        level[size_t(i)] += v;
      }
      level[size_t(i)] /= last - first + 1;
    }
    const double paper = MedianOf(std::vector<double>(level.begin() + kOut + 2, level.end()));
    const double after = LineCrossingAfter(level, kOut - kSeek, kOut, paper, std::max(kInkDepth, 5 * noise_ / 3));
    // From where the marks place the border's inner edge, inward.
    if (after >= 0)
      edges[size_t(side)] = side == 0 ? span.left - kOut + after - span.edgeLeft : span.edgeRight - (span.right + kOut - after);
  }
  return edges;
}

ScannedPage::BoxReading ScannedPage::ReadBox(int p, int b) const {
  BoxReading out;
  const Rect& r = TallyRect(p, b);
  const Span span = ReadColumns(p, b);
  const int q = Int((r.bottom - r.top) / 4.0);
  const int first = r.top + q, last = r.top + 3 * q;
  if (first > last) return out;
  const int lines = last - first + 1;
  const int n = std::max(0, span.right - span.left + 1);
  // The ink of the rows the scan lines see: two above the first to two below the last.
  const int rows = lines + 4;
  // On a turned page the scan lines run along the box's lines: column i's rows lie down[i] lower.
  std::vector<int> down(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) down[size_t(i)] = int(std::lround((span.left + i - r.left) * span.slope));
  std::vector<quint8> ink(size_t(rows) * size_t(n), 0);
  for (int i = 0; i < n; ++i) {
    const int x = span.left + i;
    if (x < 0 || x >= image_.width()) continue;
    for (int k = 0; k < rows; ++k) {
      const int y = first - 2 + k + down[size_t(i)];
      if (y >= 0 && y < image_.height())
        ink[size_t(k) * n + i] = (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF) == 0 ? 1 : 0;
    }
  }
  // Each scan line: the runs of columns holding ink on any of its five rows (the count), and on
  // most of them (what is whole on this line, not a speck beside it), and whether ink stands at the
  // inner edge of a border. The runs on most rows are followed from line to line as strokes.
  std::array<int, 51> histogram{};
  std::vector<int> whole(static_cast<size_t>(lines), 0);
  std::vector<int> sum(static_cast<size_t>(n));
  int atBorder = 0, wholeInk = 0;
  struct Track {
    int first, last, lines;
    int start, end;  // its run on its last line
  };
  std::vector<Track> tracks;
  // The runs of columns whose sum reaches least; a single column against a border is the border's
  // own edge a pixel off where the marks place it.
  auto runs = [&](int least, bool* edge, int line) {
    int count = 0;
    for (int i = 0; i < n;) {
      if (sum[size_t(i)] < least) {
        ++i;
        continue;
      }
      int end = i;
      while (end < n && sum[size_t(end)] >= least) ++end;
      const bool spill = end - i == 1 && (i == 0 || end == n);
      if (!spill) {
        ++count;
        if (edge && (i == 0 || end == n)) *edge = true;
        if (line >= 0) {
          // The stroke it continues: one seen on the last three lines, beside this run.
          Track* on = nullptr;
          for (Track& t : tracks)
            if (t.last < line && t.last >= line - 3 && i <= t.end + 2 && end - 1 >= t.start - 2) {
              on = &t;
              break;
            }
          if (on) {
            on->last = line;
            ++on->lines;
            on->start = i;
            on->end = end - 1;
          } else {
            tracks.push_back({line, line, 1, i, end - 1});
          }
        }
      }
      i = end;
    }
    return count;
  };
  for (int k = 0; k < lines; ++k) {
    for (int i = 0; i < n; ++i) {
      int v = 0;
      for (int d = 0; d < 5; ++d) v += ink[size_t(k + d) * n + i];
      sum[size_t(i)] = v;
    }
    bool edge = false;
    const int any = runs(1, nullptr, -1), most = runs(3, &edge, k);
    ++histogram[std::min(any, 50)];
    whole[size_t(k)] = most;
    atBorder += edge ? 1 : 0;
    wholeInk += most > 0 ? 1 : 0;
  }
  int count = 0;
  for (int c = 1; c <= 50; ++c)
    if (histogram[c] > histogram[count]) count = c;
  out.count = count;
  // The strokes whole across the lines: each seen on at least half of them without a break, as
  // many as the count. A stroke may end before the band does, a speck shows on a line or none;
  // a piece seen on a few lines, or a stroke broken along its length, may be what a threshold or a
  // dry pen left of one.
  int strokes = 0;
  bool pieces = false;
  bool atEdge = false;
  for (const Track& t : tracks) {
    // A thin stroke may miss a line where it steps from one column to the next.
    const bool whole = t.last - t.first + 1 - t.lines <= 1;
    if (2 * t.lines >= lines && whole)
      ++strokes;
    else if (t.start <= 1 || t.end >= n - 2)
      atEdge = true;  // a stroke against a border, seen where it stands clear of it
    else if (t.lines > 1 || !whole)
      pieces = true;
  }
  out.broken = pieces || (strokes != count && !atEdge);
  out.touching = atEdge || 4 * atBorder >= lines;
  // A border's inner edge further in than along its line's other boxes, or further than a line's
  // place on the pixels makes from where borders stand anywhere on the page: a stroke against it
  // or across it.
  if (spansFormat_ == pageFormat_) {
    const std::array<double, 2> edges = BorderEdges(p, b);
    for (int side = 0; side < 2; ++side) {
      const double anywhere = edgeAnywhere_[size_t(3 * side + BorderKind(b, side))];
      if (std::isnan(edges[size_t(side)]) || std::isnan(anywhere)) continue;
      const auto line = borderEdge_.find(2 * BorderLine(p, b, side) + side);
      const double y = (r.top + r.bottom) / 2.0;
      if ((line != borderEdge_.end() && edges[size_t(side)] > line->second.At(y) + kEdgeFurtherIn) ||
          edges[size_t(side)] > anywhere + kEdgeFurtherInAnywhere)
        out.touching = true;
    }
  }
  out.inked = count > 0 || wholeInk > 0;
  out.doubtful = out.broken || out.touching;
  if (grey_.isNull()) return out;

  // The lines near where a stroke starts or ends inside the band: its tapered end may show there
  // in grey and not in black and white, or the other way round.
  std::vector<int> ends(static_cast<size_t>(lines), 0);
  for (const Track& t : tracks)
    for (int end : {t.first > 0 ? t.first : -9, t.last < lines - 1 ? t.last : -9})
      for (int k = std::max(0, end - 2); end >= 0 && k <= std::min(lines - 1, end + 2); ++k) ++ends[size_t(k)];

  // The grey levels along each scan line, each column the median of the line's five rows (which
  // a speck or the scan's noise does not move), from three columns into each border.
  const int reach = 3, m = n + 2 * reach;
  const double noise = 1.25 * noise_ / std::sqrt(5.0);
  const double margin = std::max(kInkMargin, 3 * noise), depth = std::max(kInkDepth, 5 * noise);
  std::vector<double> level(static_cast<size_t>(m)), sorted;
  // The grey levels of every column's rows, along the box's lines.
  std::vector<quint8> greys(size_t(rows) * size_t(m), 255);
  for (int i = 0; i < m; ++i) {
    const int x = span.left - reach + i;
    if (x < 0 || x >= grey_.width()) continue;
    const int shift = int(std::lround((x - r.left) * span.slope));
    for (int k = 0; k < rows; ++k) {
      const int y = first - 2 + k + shift;
      if (y >= 0 && y < grey_.height()) greys[size_t(k) * m + i] = grey_.constScanLine(y)[x];
    }
  }
  // Line by line the grey levels show the strokes the black and white does; a line or two may
  // differ, where a stroke ends. Faint ink the black and white leaves out on a few lines only,
  // beside strokes that are not faint, is a speck of dirt the blur spread, not a stroke.
  const int leeway = std::max(1, lines / 10);
  int offGrey = 0, faintSpeck = 0, fused = 0, faint = 0, greyInk = 0;
  for (int k = 0; k < lines; ++k) {
    for (int i = 0; i < m; ++i) {
      const quint8* v = &greys[size_t(k) * m + i];
      level[size_t(i)] = Median5(v[0], v[m], v[2 * m], v[3 * m], v[4 * m]);
    }
    // The paper: the level most columns of the line stand at.
    sorted = level;
    std::nth_element(sorted.begin(), sorted.begin() + m * 3 / 4, sorted.end());
    const double paper = sorted[size_t(m * 3 / 4)];
    const ProfileStrokes seen = CountProfile(level, paper, depth, margin, depth, kThreshold, 2, reach);
    const int strokes = seen.strokes;
    if (std::abs(strokes - whole[size_t(k)]) > ends[size_t(k)]) {
      if (strokes > whole[size_t(k)] && seen.faint)
        ++faintSpeck;
      else
        ++offGrey;
    }
    fused += seen.fused ? 1 : 0;
    faint += seen.faint ? 1 : 0;
    greyInk += strokes > 0 ? 1 : 0;
  }
  out.inked = out.inked || greyInk > 0;
  out.faint = 2 * faint > lines;
  // Beside strokes that are faint themselves, faint ink is more likely a stroke than dirt.
  const bool specks = faint - faintSpeck <= leeway && 3 * faintSpeck <= lines;
  out.unclear = offGrey + (specks ? 0 : faintSpeck) > leeway || fused > leeway;
  out.doubtful = out.doubtful || out.unclear;
  return out;
}

bool ScannedPage::ReadBand(const Rect& r, int* top, int* bottom) const {
  const int q = Int((r.bottom - r.top) / 4.0);
  *top = std::max(r.top + q - 2, 0);
  *bottom = std::min(r.top + 3 * q + 2, image_.height() - 1);
  return q >= 0 && *top <= *bottom && r.left <= r.right;
}

// The grey levels' noise over the paper beside the calibration bars: the spread of each patch of
// paper around its own median, so that paper shaded from one side of the page to the other adds
// nothing; the darker side of it (the lighter may be clipped at white), as a standard deviation.
double ScannedPage::MeasureNoise() const {
  if (grey_.isNull() || bars_.empty() || marks_.top < 1) return 0;
  const double unit = double(marks_.TopMarkX[marks_.top] - marks_.TopMarkX[0]) / forms::kRightMarkLeft;
  if (unit <= 0) return 0;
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
    for (int ty = 0; ty < rows; ++ty) {
      for (int tx = 0; tx < columns; ++tx) {
        std::fill(histogram.begin(), histogram.end(), 0);
        int total = 0;
        for (int y = ty * kTile; y < std::min((ty + 1) * kTile, grey_.height()); y += 2) {
          const uchar* line = grey_.constScanLine(y);
          for (int x = tx * kTile; x < std::min((tx + 1) * kTile, grey_.width()); x += 2, ++total) ++histogram[line[x]];
        }
        int seen = 0, v = 0;
        while (v < 255 && 2 * (seen + histogram[v]) <= total) seen += histogram[v++];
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

ScannedPage::Survey ScannedPage::SurveyMarks() const {
  Survey survey;
  for (int p = 1; p <= kCells; ++p) {
    const bool player = Jersey(p) != -1;
    if (player) {
      const bool inked = CachedBox(p, 1).inked || CachedBox(p, 2).inked;
      survey.inked += inked ? 1 : 0;
      survey.doubtful += inked && JerseyDoubtful(p) ? 1 : 0;
    }
    if (pageFormat_ == kBoxScorePage) {
      for (int b = 3; b <= kBoxes; ++b) {
        const BoxReading& box = CachedBox(p, b);
        survey.marks = survey.marks || box.count > 0 || box.doubtful;
        if (!player || !box.inked) continue;
        ++survey.inked;
        // A stroke by a border is the hand's, not the scan's: it tells nothing of the page.
        survey.doubtful += box.broken || box.unclear ? 1 : 0;
        survey.broken += box.broken ? 1 : 0;
        survey.faint += box.faint ? 1 : 0;
      }
      continue;
    }
    for (int i = 0; i < kZoneColumns; ++i) {
      for (int j = 0; j < kZoneRows; ++j) {
        if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
        const ZoneReading& zone = CachedZone(p, i, j);
        survey.marks = survey.marks || zone.shot > 0 || zone.doubtful;
        if (!player || !zone.inked) continue;
        ++survey.inked;
        survey.doubtful += zone.doubtful ? 1 : 0;
        survey.faint += zone.faint ? 1 : 0;
        // Without grey levels, what the threshold left of a mark tells that others may be gone.
        survey.broken += zone.broken || (grey_.isNull() && zone.shot == 0 && zone.doubtful) ? 1 : 0;
      }
    }
  }
  return survey;
}

// A page on which most of the values whose box or zone holds ink are doubtful is refused rather
// than shown as a list of doubts: for a pen lighter than the black-and-white threshold (the grey
// strokes of most doubtful boxes stand near or above it, or a page without grey levels, whose
// strokes broke up), or for blur.
int ScannedPage::JudgeMarks(const Survey& survey) const {
  // Without grey levels, strokes that broke up in boxes here and there tell a pen at the edge of
  // what the threshold keeps: where it left a little less ink, strokes are gone whole.
  if (grey_.isNull() && survey.broken >= kBrokenBoxes) return kPenTooFaint;
  // Without grey levels a doubt has less to go on: a third of the values is too many.
  const int share = grey_.isNull() ? 3 : 2;
  if (survey.inked < kFewestJudged || share * survey.doubtful <= survey.inked) return 0;
  if (grey_.isNull() || 2 * survey.faint > survey.doubtful) return kPenTooFaint;
  return kTooBlurred;
}

bool ScannedPage::HoldsNoMarks() const {
  if (pageFormat_ == kNoPage) return false;
  return !SurveyMarks().marks;
}

void ScannedPage::ReadJersey(int p) {
  qint16& jersey = pageFormat_ == kBoxScorePage ? rowJersey_[p] : cellJersey_[p];
  jersey = -1;
  const Tally units = ReadTally(p, 2);
  const Tally tens = ReadTally(p, 1);
  jerseyDoubtful_[p] = units.doubtful || tens.doubtful;
  const int u = units.count, t = tens.count;
  const int v = 10 * t + u;
  if (v <= 0) return;
  jersey = static_cast<qint16>(v == 100 ? 0 : std::min(v, 32767));
}

namespace {

// The shots of zone (i, j) are placed in the court frame over a square of kShotSpread positions a
// side, kShotMargin in from the zone's corner: x along the zone's row j, y up from the court's
// top along its column i.
constexpr double kZoneStepX = 8.33, kZoneStepY = 7.4;
constexpr double kShotMargin = 2, kShotSpread = 4;
constexpr int kCourtTop = 199;
constexpr double kShotMiddle = kShotMargin + kShotSpread / 2;

// The square's corner: x, and y from the court's top.
QPointF ShotSquare(int i, int j) { return {kZoneStepX * j + kShotMargin, kZoneStepY * i + kShotMargin}; }

}  // namespace

QPoint ScannedPage::ShotCentre(int i, int j) {
  const QPointF corner = ShotSquare(i, j);
  return QPoint(int(std::lround(corner.x() + kShotSpread / 2)), int(std::lround(kCourtTop - (corner.y() + kShotSpread / 2))));
}

std::pair<int, int> ScannedPage::ZoneAt(double x, double y) {
  const int i = std::clamp(int(std::lround((kCourtTop - kShotMiddle - y) / kZoneStepY)), 0, kZoneColumns - 1);
  const int j = std::clamp(int(std::lround((x - kShotMiddle) / kZoneStepX)), 0, kZoneRows - 1);
  return {i, j};
}

const ScannedPage::ShotReading& ScannedPage::ReadShotZones(int p) {
  shots_ = ShotReading{};
  const QRgb missed = ToQRgb(kMissedColour), made = ToQRgb(kMadeColour);
  for (int i = 0; i < kZoneColumns; ++i) {
    for (int j = 0; j < kZoneRows; ++j) {
      const int zoneClass = forms::ScanZoneGrid()[i][j];
      if (zoneClass == forms::kArcZone) continue;
      const Rect in = ZoneInterior(zones_[p][i][j]);
      const ZoneReading zone = CachedZone(p, i, j);
      const double ratio = zone.ratio;
      const double r1 = NextRandom(), r2 = NextRandom();
      const QPointF corner = ShotSquare(i, j);
      const int x = Int(corner.x() + kShotSpread * r1);
      const int y = kCourtTop - Int(corner.y() + kShotSpread * r2);
      const bool isShot = zone.shot > 0, isMade = zone.shot == 2;
      const bool doubtful = zone.doubtful;
      const bool three = zoneClass == forms::kThreePointZone;
      if (!isShot && doubtful) shots_.doubtfulNone.push_back({i, j, ratio, false, x, y, three, true, true});
      if (isShot) {
        const QString item = QStringLiteral(",%1-%2-%3").arg(isMade ? 1 : 0).arg(x).arg(y);
        (three ? shots_.ScanF3List : shots_.ScanFgList) += item;
        qint32& counter = three ? (isMade ? shots_.ScanF3Made : shots_.ScanF3Missed)
                                : (isMade ? shots_.ScanFgMade : shots_.ScanFgMissed);
        AddPressed(counter, 1);
        shots_.shots.push_back({i, j, ratio, isMade, x, y, three, doubtful, false});
        const QRgb paint = isMade ? made : missed;
        for (int px = in.left; px <= in.right; ++px) {
          for (int py = in.top; py <= in.bottom; ++py) {
            const qint32 colour = PixelColour(image_, px, py);
            if (colour == 0 || colour == kMissedColour || colour == kMadeColour) image_.setPixel(px, py, paint);
          }
        }
      }
      if (progress_) progress_->ImageChanged();
    }
  }
  return shots_;
}

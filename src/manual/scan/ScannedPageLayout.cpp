// The layout: where every box and zone of the fifteen cells lies, from the marks.
//
// The marks stand on the form's grid: a position is read between the marks of the top and bottom
// edges (its column) and those of the left and right edges (its row), so a page turned or
// stretched by the scan places every box with it. A box's rectangle lies a few pixels in from its
// grid lines; a zone is its grid square.
//
// A count box is read across the columns between the inner edges of its printed borders (see
// ScannedPage.h): the marks place the borders' lines, and the black-and-white threshold widened or
// thinned every line of the page by what it did to the calibration bars. Where each border's inner
// edge stands as the page shows it is measured box by box, and along each printed line (and for
// each kind of border, anywhere on the page) the boxes' edges are pooled: a box whose edge stands
// further in than the boxes nearest it on its line holds a stroke against or across that border.
// On a page with grey levels the edges are measured in those and in its black and white alike.
// A sheet fed aslant drifts sideways by part of a pixel or more down the page, and a threshold
// under paper shaded down it makes the lines thicker in some rows than in others: the boxes' edges,
// against their lines', measure how far.
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include "foundation/TextUtil.h"
#include "manual/forms/FormGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace scanreading;

double ScannedPage::X(int c, int l) const {
  const auto& m = marks_;
  return m.TopMarkX[c] + double(m.BottomMarkX[c] - m.TopMarkX[c]) * (m.LeftMarkY[l] - m.LeftMarkY[0]) / spanV_ +
         rowDrift_[size_t(l)];
}

// A sheet that a feeder pulls sideways and back as it goes through the scanner bows its rows: the
// marks of the left and right edges stand off the line between their corner marks, most at
// mid-height, and every printed line of a row with them. Each edge's marks across the page are
// fitted with a parabola down it; where both edges bow the same way by kMinBow pixels or more at
// mid-height, every row's columns move by the bow the two edges share there.
void ScannedPage::MeasureBow() {
  rowDrift_.fill(0);
  const double y0 = marks_.LeftMarkY[0], span = spanV_;
  if (span <= 0) return;
  const double middle = image_.width() / 2.0;
  // For each edge, the parabola's term that the line between its ends leaves: drift(t) = -c t (1 - t).
  auto bowOf = [&](bool left) -> std::optional<double> {
    double s[5] = {0, 0, 0, 0, 0}, r[3] = {0, 0, 0};
    int n = 0;
    for (const Bar& bar : bars_) {
      if (bar.alongX || (bar.across < middle) != left) continue;
      const double t = (bar.along - y0) / span, x = bar.across;
      double p = 1;
      for (int k = 0; k < 5; ++k, p *= t) s[k] += p;
      r[0] += x, r[1] += x * t, r[2] += x * t * t;
      ++n;
    }
    if (n < 10) return std::nullopt;
    // The normal equations of x = a + b t + c t^2, solved by Cramer's rule.
    auto det = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
      return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det(s[0], s[1], s[2], s[1], s[2], s[3], s[2], s[3], s[4]);
    if (std::abs(d) < 1e-12) return std::nullopt;
    return det(s[0], s[1], r[0], s[1], s[2], r[1], s[2], s[3], r[2]) / d;
  };
  const std::optional<double> left = bowOf(true), right = bowOf(false);
  if (!left || !right) return;
  const double bowLeft = -*left / 4, bowRight = -*right / 4;
  if (std::abs(bowLeft) < kMinBow || std::abs(bowRight) < kMinBow || (bowLeft > 0) != (bowRight > 0)) return;
  const double c = (*left + *right) / 2;
  for (size_t l = 0; l < rowDrift_.size(); ++l) {
    const double t = (marks_.LeftMarkY[l] - y0) / span;
    if (l > 0 && marks_.LeftMarkY[l] == 0) break;
    rowDrift_[l] = -c * t * (1 - t);
  }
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
  MeasureBow();
  // The bars are printed kMarkThickness units thick: what the threshold made of them, it made of
  // every line's edges.
  lineSpread_ = 0;
  if (!bars_.empty()) lineSpread_ = (MeanBarThickness() - forms::kMarkThickness * PixelsPerUnit(marks_)) / 2;
  spansFormat_ = kNoPage;
  for (auto& view : lineEdges_) view.clear();
  for (auto& view : edgeAnywhere_) view.fill(std::numeric_limits<double>::quiet_NaN());
  edgeDrift_ = 0;
  const double W = image_.width();
  for (int k = 0; k < 3; ++k) {
    for (int m = 0; m < 5; ++m) {
      Progress(5 * k + m + 82);
      if (format == kBoxScorePage)
        LayOutBoxScoreCell(k, m, Int(W / 1000 * 3.5), BoxInsetDown(image_.width()));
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
  for (int view = 0; view < (grey_.isNull() ? 1 : 2); ++view) MeasureBorderEdges(view == 1);
  Forget();
}

void ScannedPage::MeasureBorderEdges(bool blackAndWhite) {
  const bool boxScore = pageFormat_ == kBoxScorePage;
  auto& lineEdges = lineEdges_[blackAndWhite ? 1 : 0];
  auto& edgeAnywhere = edgeAnywhere_[blackAndWhite ? 1 : 0];
  // Where each border's inner edge stands as the boxes show it: box by box along each line's side
  // (a line falls a pixel wider or thinner with where it lies on the pixels; see EdgeNear), and the
  // median over every side of every box.
  lineEdges.clear();
  std::array<std::vector<double>, 6> all;  // by side and kind
  // In the grey levels, the widths of the lines too (see UnstrokedEdge).
  const bool grey = !grey_.isNull() && !blackAndWhite;
  for (int p = 1; p <= kCells; ++p)
    for (int b = 1; b <= (boxScore ? kBoxes : 2); ++b) {
      const std::array<double, 2> edges = BorderEdges(p, b, blackAndWhite, grey ? &lineWidths_[size_t(p)][size_t(b)] : nullptr,
                                                      grey ? &lineMiddles_[size_t(p)][size_t(b)] : nullptr);
      if (grey) innerEdges_[size_t(p)][size_t(b)] = edges;
      const Rect& r = TallyRect(p, b);
      for (int side = 0; side < 2; ++side) {
        if (std::isnan(edges[size_t(side)])) continue;
        lineEdges[2 * BorderLine(p, b, side) + side].push_back({(r.top + r.bottom) / 2.0, edges[size_t(side)]});
        all[size_t(3 * side + BorderKind(b, side))].push_back(edges[size_t(side)]);
      }
    }
  for (size_t k = 0; k < all.size(); ++k)
    edgeAnywhere[k] = all[k].size() >= 8 ? MedianOf(all[k]) : std::numeric_limits<double>::quiet_NaN();
  for (auto& [line, edges] : lineEdges) std::sort(edges.begin(), edges.end());
  if (grey) MeasureLevelLines();
  // The page's drift is measured on the edges as the page's own levels show them.
  if (blackAndWhite) return;
  // The drift: each edge's move from its line's median, in eight bands of rows down the page,
  // averaged over the lines (each line falls on the pixels its own way, so that the mean of their
  // whole-pixel steps follows a drift of part of a pixel): to the right, where the sheet was fed
  // aslant, and inward, where the threshold made the lines thicker in some rows than in others
  // (under paper shaded down the page). The drift moves a run of boxes on a line together, a
  // stroke against a border one box's edge: an edge standing further in than the boxes before and
  // after it on its line (kEdgeFurtherIn), or moved further than a pixel, holds a stroke and is
  // left out. The widest difference between two bands, of either move.
  struct Move {
    double y, right, in;
  };
  std::vector<Move> moves;
  for (auto& [line, edges] : lineEdges) {
    std::vector<double> values;
    for (auto [y, e] : edges) values.push_back(e);
    const double median = MedianOf(values);
    for (size_t i = 0; i < edges.size(); ++i) {
      const auto [y, e] = edges[i];
      double beside = 0;
      int n = 0;
      if (i > 0) beside += edges[i - 1].second, ++n;
      if (i + 1 < edges.size()) beside += edges[i + 1].second, ++n;
      if (n > 0 && e - beside / n > kEdgeFurtherIn) continue;
      if (std::abs(e - median) <= 1.2) moves.push_back({y, line % 2 == 0 ? e - median : median - e, e - median});
    }
  }
  std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.y < b.y; });
  if (moves.size() >= 80) {
    constexpr int kBands = 8;
    const double top = moves.front().y, height = moves.back().y - top + 1;
    std::array<double, kBands> right{}, in{}, count{};
    for (const Move& m : moves) {
      const size_t band = size_t(std::min(kBands - 1, int((m.y - top) / height * kBands)));
      right[band] += m.right;
      in[band] += m.in;
      count[band] += 1;
    }
    double widest = 0;
    for (const auto& sum : {right, in}) {
      double low = 0, high = 0;
      bool any = false;
      for (int k = 0; k < kBands; ++k) {
        if (count[size_t(k)] < 10) continue;
        const double mean = sum[size_t(k)] / count[size_t(k)];
        low = any ? std::min(low, mean) : mean;
        high = any ? std::max(high, mean) : mean;
        any = true;
      }
      widest = std::max(widest, high - low);
    }
    edgeDrift_ = widest;
  }
}

// The widest of the page's level lines of each printed width (on a box-score page): the cells' top
// outlines and the number strips' lines (2 units) over the number boxes, and the rules between the
// shot rows (1 unit). A tally stroke is upright: it never lies along them. A line prints a little
// wider or thinner with where it falls on the pixels, and the level lines fall every way across
// the page, so that the widest of them is as wide as an upright line of their width prints. What
// the printer, the threshold and the blur did to the lines, they did to both alike.
void ScannedPage::MeasureLevelLines() {
  auto& widest = levelWidest_;
  widest.fill(std::numeric_limits<double>::quiet_NaN());
  if (pageFormat_ != kBoxScorePage) return;
  const int inset = BoxInsetDown(image_.width());
  constexpr int kColumns = 40;  // along the middle of the box: enough to average the paper's noise
  auto measure = [&](int p, int b, bool top, int kind) {
    const Rect& r = TallyRect(p, b);
    const Span span = ReadColumns(p, b);
    const int from = std::max(span.left + 3, (span.left + span.right - kColumns) / 2);
    const double width = LineWidthAcross(false, top ? r.top - inset : r.bottom + inset, from,
                                         std::min(span.right - 3, from + kColumns - 1), span.slope, r.left);
    double& w = widest[size_t(kind)];
    if (!std::isnan(width) && (std::isnan(w) || width > w)) w = width;
  };
  for (int p = 1; p <= kCells; ++p) {
    for (int b : {1, 2})
      for (bool top : {true, false}) measure(p, b, top, forms::kOutlineWidth);
    for (int b : {4, 5, 6, 9, 10, 11}) measure(p, b, true, forms::kRuleWidth);
  }
}

// Whether the upright line beside box b of cell p stands wider than the widest level line of its
// printed width, by more than kLineWiderThanLevel, on the box's side: its middle stands inward of
// where the marks place it (a stroke beyond it, in the box across it or the margin, widens it
// outward).
bool ScannedPage::LineWidenedInward(int p, int b, int side) const {
  const int kind = BorderKind(b, side);
  return kind > 0 && lineMiddles_[size_t(p)][size_t(b)][size_t(side)] > 0 &&
         lineWidths_[size_t(p)][size_t(b)][size_t(side)] > levelWidest_[size_t(kind)] + kLineWiderThanLevel;
}

// Where the inner edge of an upright line beside box b of cell p stands as it would without a
// stroke over it, in pixels inward from where the marks place it: its edge as the grey levels show
// it, less as much as the line stands wider than the widest level line of its printed width where it
// widened inward. NaN where the line's width does not show.
double ScannedPage::UnstrokedEdge(int p, int b, int side) const {
  const double edge = innerEdges_[size_t(p)][size_t(b)][size_t(side)];
  const double excess = lineWidths_[size_t(p)][size_t(b)][size_t(side)] - levelWidest_[size_t(BorderKind(b, side))];
  if (std::isnan(excess)) return excess;
  return lineMiddles_[size_t(p)][size_t(b)][size_t(side)] > 0 ? edge - std::max(0.0, excess) : edge;
}

// Where the edge of a counter row's label block beside box b of cell p would stand without a stroke
// over it, in pixels inward from where the marks place it: as the inner edge of a line above it
// that faces the same way (a line's edges and a block's spread alike with the printer and the
// threshold, and where the marks place a line a little aside, the edges facing one way move alike),
// the lines' widths showing where a stroke over them moved them. The left block's right edge stands
// where the shot block's left rule's right edge does, the middle block's left edge where the middle
// rule's left edge does (the median over the cell's five shot rows; NaN where fewer than three show
// it), its right edge half a unit short of where the units box's left outline ends.
double ScannedPage::BlockEdgeReference(int p, int b, int side) const {
  const double none = std::numeric_limits<double>::quiet_NaN();
  if (pageFormat_ != kBoxScorePage || BorderKind(b, side) != 0) return none;
  if (b >= 18) return UnstrokedEdge(p, 2, 0);
  std::vector<double> edges;
  for (int row = 3; row <= 7; ++row) {
    const double e = UnstrokedEdge(p, row, side);
    if (!std::isnan(e)) edges.push_back(e);
  }
  return edges.size() >= 3 ? MedianOf(edges) : none;
}

// The width of a printed line in the grey levels, in pixels, from a profile across it: upright, the
// columns round x centre, each the mean of the rows from to to; else the rows round y centre, each
// the mean of the columns from to to. The rows follow the page's turn (slope rows down a column
// right of origin). Measured as a box's border is, halfway from the line's darkest to the paper
// beside it; NaN where the profile shows no line.
double ScannedPage::LineWidthAcross(bool upright, double centre, int from, int to, double slope, int origin) const {
  constexpr int kReach = 12, kSeek = 4;
  const int m = 2 * kReach + 1, c = int(std::lround(centre));
  std::vector<double> level(static_cast<size_t>(m), 0.0);
  int count = 0;
  const int width = grey_.width(), height = grey_.height();
  const uchar* bits = grey_.constBits();
  const qsizetype stride = grey_.bytesPerLine();
  auto value = [&](int x, int y) -> double { return x < 0 || y < 0 || x >= width || y >= height ? 255 : bits[y * stride + x]; };
  // The rows' drop along the page's turn, by column: upright, the profile's columns; else the one
  // column a step along reads.
  std::array<int, m> drops{};
  for (int i = 0; i < m && upright; ++i) drops[size_t(i)] = int(std::lround((c - kReach + i - origin) * slope));
  for (int along = from; along <= to; ++along, ++count) {
    const int dropAlong = upright ? 0 : int(std::lround((along - origin) * slope));
    for (int i = 0; i < m; ++i) {
      const int across = c - kReach + i;
      const int x = upright ? across : along, y = upright ? along : across;
      level[size_t(i)] += value(x, y + (upright ? drops[size_t(i)] : dropAlong));
    }
  }
  if (count == 0) return std::numeric_limits<double>::quiet_NaN();
  for (double& v : level) v /= count;
  std::vector<double> sorted = level;
  std::nth_element(sorted.begin(), sorted.begin() + m * 3 / 4, sorted.end());
  const double paper = sorted[size_t(m * 3 / 4)], depth = std::max(kInkDepth, 5 * noise_ / 3);
  const double after = LineCrossing(level, kReach - kSeek, kReach + kSeek, paper, depth, 1);
  const double before = LineCrossing(level, kReach - kSeek, kReach + kSeek, paper, depth, -1);
  if (after < 0 || before < 0) return std::numeric_limits<double>::quiet_NaN();
  return after - before;
}

// Where the inner edge of the printed border on each side of a box stands, in pixels from where
// the marks place it (inward positive), as its read band shows it: the profile across
// the border averaged over the band's lines (in black and white, the share of the lines that are
// ink; blackAndWhite takes those on a page with grey levels), where it crosses halfway from its
// darkest to the paper inside the box; NaN where it shows no border (one the threshold wiped
// out). A stroke against the border's inner edge, or across it, moves the edge inward.
std::array<double, 2> ScannedPage::BorderEdges(int p, int b, bool blackAndWhite, std::array<double, 2>* widths,
                                               std::array<double, 2>* middles) const {
  const double none = std::numeric_limits<double>::quiet_NaN();
  std::array<double, 2> edges{none, none};
  if (widths) *widths = edges;
  if (middles) *middles = edges;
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
  // The pixels read straight from the picture's rows (the size and rows taken once).
  const bool inBlackAndWhite = grey_.isNull() || blackAndWhite;
  const int width = image_.width(), height = image_.height();
  const uchar* bits = inBlackAndWhite ? image_.constBits() : grey_.constBits();
  const qsizetype stride = inBlackAndWhite ? image_.bytesPerLine() : grey_.bytesPerLine();
  for (int side = 0; side < 2; ++side) {
    // Column i of the profile, from outside the box inward.
    std::fill(level.begin(), level.end(), 0.0);
    for (int i = 0; i < m; ++i) {
      const int x = side == 0 ? span.left - kOut + i : span.right + kOut - i;
      const int shift = int(std::lround((x - r.left) * span.slope));
      for (int y = first; y <= last; ++y) {
        const int yy = y + shift;
        double v = 255;
        if (x >= 0 && yy >= 0 && x < width && yy < height) {
          const uchar* line = bits + yy * stride;
          v = inBlackAndWhite ? ((reinterpret_cast<const QRgb*>(line)[x] & 0xFFFFFF) == 0 ? 0 : 255) : line[x];
        }
        level[size_t(i)] += v;
      }
      level[size_t(i)] /= last - first + 1;
    }
    const double paper = MedianOf(std::vector<double>(level.begin() + kOut + 2, level.end()));
    const double after = LineCrossing(level, kOut - kSeek, kOut, paper, std::max(kInkDepth, 5 * noise_ / 3), 1);
    // From where the marks place the border's inner edge, inward.
    if (after >= 0)
      edges[size_t(side)] = side == 0 ? span.left - kOut + after - span.edgeLeft : span.edgeRight - (span.right + kOut - after);
    if (widths && middles && after >= 0) {
      const double before = LineCrossing(level, kOut - kSeek, kOut, paper, std::max(kInkDepth, 5 * noise_ / 3), -1);
      if (before >= 0) {
        (*widths)[size_t(side)] = after - before;
        // The line's middle, inward from where the marks place it (the line as wide as the bars make
        // a line of its printed width).
        const double half = (BorderKind(b, side) * PixelsPerUnit(marks_) + 2 * lineSpread_) / 2;
        const double middle = (after + before) / 2;
        (*middles)[size_t(side)] = side == 0 ? span.left - kOut + middle - (span.edgeLeft - half)
                                             : span.edgeRight + half - (span.right + kOut - middle);
      }
    }
  }
  return edges;
}

bool ScannedPage::ReadBand(const Rect& r, int* top, int* bottom) const {
  const int q = Int((r.bottom - r.top) / 4.0);
  *top = std::max(r.top + q - 2, 0);
  *bottom = std::min(r.top + 3 * q + 2, image_.height() - 1);
  return q >= 0 && *top <= *bottom && r.left <= r.right;
}

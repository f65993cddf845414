// Reading a zone of a shot-chart page's court diagrams.
//
// A zone's read part is its square less a fifth of its width and height on each side, where the
// printed lines around it never reach. Its shot comes from the share of its pixels that are marked
// (black, or the red and green of a zone read before): none up to the lower threshold, a missed
// shot above it, a made shot from the upper threshold on, but where the shape of its marks shows
// a cross the share does not: a fine pen's cross, whose arms reach from side to side of the read
// part, is a missed shot under the lower threshold, and a broad pen's, which leaves the paper
// white between its arms round its middle where a filled disc covers it, is a missed shot from
// the upper threshold on. A zone read as a shot is painted red (missed) or green (made), and its
// shot placed at random within a small square of the court that stands for the zone.
//
// How sure the reading is (a shape rule turns the share's reading into a doubt, into another
// value only where the shape leaves no doubt): on every page, a share between a cross's and a
// filled disc's (unless a broad pen's whole cross plainly shows its paper between its arms), a
// share from the upper threshold on that leaves a little paper round its middle or whose four
// arms or more run on out of the read part to the zone's lines (a broad cross leaving no paper
// there, or a hand's uneven blob), ink of a mark of its own in a zone read as none (not the ends
// of a mark beside it drawn over the line: a cross pushed against the line), and a missed shot
// read from nothing but the ends of the arms of a mark beside it; on a page with grey levels,
// the share of ink in its grey levels (each pixel's darkness against the paper about the zone, or
// the darker paper of its row, over that of the zone's darkest pixels) must give the same shot,
// and on a page blurred past the point where a cross's lines thin away, so must that share
// measured against the calibration marks' ink; without grey levels, a share near the lower
// threshold, or a mark in pieces, is doubtful.
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include "foundation/TextUtil.h"
#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScanProgress.h"
#include "platform/Colour.h"

#include <QPointF>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

using namespace scanreading;

namespace scanreading {

qint64 MarkedPixels(const QImage& image, const ScannedPage::Rect& area, bool paintToo) {
  qint64 marked = 0;
  const int x0 = std::max(area.left, 0), x1 = std::min(area.right, image.width() - 1);
  for (int y = std::max(area.top, 0); y <= std::min(area.bottom, image.height() - 1); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = x0; x <= x1; ++x) marked += IsMarked(line[x], paintToo) ? 1 : 0;
  }
  return marked;
}

void GreyLevels(const QImage& grey, const ScannedPage::Rect& area, std::vector<uchar>* levels) {
  levels->clear();
  const int x0 = std::max(area.left, 0), x1 = std::min(area.right, grey.width() - 1);
  const int y0 = std::max(area.top, 0), y1 = std::min(area.bottom, grey.height() - 1);
  if (x1 < x0 || y1 < y0) return;
  levels->resize(size_t(x1 - x0 + 1) * size_t(y1 - y0 + 1));
  uchar* out = levels->data();
  for (int y = y0; y <= y1; ++y, out += x1 - x0 + 1) std::copy_n(grey.constScanLine(y) + x0, x1 - x0 + 1, out);
}

double GreyInkShare(const std::vector<uchar>& levels, const std::vector<double>& rowPaper, double ink) {
  if (levels.empty() || rowPaper.empty()) return 0;
  const size_t width = std::max<size_t>(1, levels.size() / rowPaper.size());
  double sum = 0;
  for (size_t k = 0; k < levels.size(); ++k) {
    const double paper = rowPaper[std::min(k / width, rowPaper.size() - 1)], full = paper - ink;
    if (full > 0) sum += std::clamp((paper - levels[k]) / full, 0.0, 1.0);
  }
  return sum / double(levels.size());
}

}  // namespace scanreading

namespace {

// A piece of a grid's marked cells, touching side to side or corner to corner.
struct Piece {
  int size = 0, x0 = 0, x1 = -1, y0 = 0, y1 = -1;
  double sumX = 0, sumY = 0;
  bool edge = false;  // touching the grid's border
};

// Calls each(piece) for every piece of the cells of a w x h grid that hold 1 (left holding 2), in
// the order of their first cell; each returns false to stop.
template <class Each>
void ForEachPiece(std::vector<quint8>& grid, int w, int h, Each&& each) {
  std::vector<int> stack;
  for (int start = 0; start < w * h; ++start) {
    if (grid[size_t(start)] != 1) continue;
    Piece piece;
    piece.x0 = w;
    piece.y0 = h;
    stack.assign(1, start);
    grid[size_t(start)] = 2;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      const int x = at % w, y = at / w;
      piece.sumX += x;
      piece.sumY += y;
      ++piece.size;
      piece.x0 = std::min(piece.x0, x);
      piece.x1 = std::max(piece.x1, x);
      piece.y0 = std::min(piece.y0, y);
      piece.y1 = std::max(piece.y1, y);
      piece.edge = piece.edge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || grid[size_t(ny) * w + nx] != 1) continue;
          grid[size_t(ny) * w + nx] = 2;
          stack.push_back(ny * w + nx);
        }
    }
    if (!each(piece)) return;
  }
}

}  // namespace

// The part of a shot zone that is read: the zone less a fifth of its width and height on each
// side (at least 3 and 4 pixels), where the printed lines around it never reach.
ScannedPage::Rect ScannedPage::ZoneInterior(const Rect& z) {
  const int mx = std::max(Int((z.right - z.left) / 5.0) + 1, 3);
  const int my = std::max(Int((z.bottom - z.top) / 5.0) + 1, 4);
  return {z.left + mx, z.top + my, z.right - mx, z.bottom - my};
}

const ScannedPage::ZoneReading& ScannedPage::CachedZone(int p, int i, int j) const {
  if (zoneCache_.empty()) zoneCache_.resize(size_t(kCells + 1) * kZoneColumns * kZoneRows);
  std::optional<ZoneReading>& cached = zoneCache_[(size_t(p) * kZoneColumns + i) * kZoneRows + j];
  if (!cached) cached = ReadZone(p, i, j);
  return *cached;
}

// The paper along each row of zone (i, j)'s read part: that about the zone, or, where darker, the
// light end of the row across the zone and the zones beside it, unless that stands nearer the ink
// than the paper (discs filling the row). A band of darker paper across the page, or a shadow, may
// begin within the reach of the tiles about the zone, or within the zone itself. The light end of
// a row is measured for a whole band of zones at once (zone row j of cell p, left to right): the
// grey levels' counts follow the row from one zone's reach to the next's.
const std::vector<double>& ScannedPage::ZonePaper(int p, int i, int j) const {
  const size_t band = size_t(p) * kZoneRows + j;
  if (zonePaper_.empty()) {
    zonePaper_.resize(size_t(kCells + 1) * kZoneColumns * kZoneRows);
    bandPaper_.assign(size_t(kCells + 1) * kZoneRows, false);
  }
  auto rowsOf = [&](int a) -> std::vector<double>& { return zonePaper_[(size_t(p) * kZoneColumns + a) * kZoneRows + j]; };
  if (bandPaper_[band]) return rowsOf(i);
  bandPaper_[band] = true;
  struct Reach {
    Rect in;
    int x0 = 0, x1 = -1;
    double around = 255;
  };
  std::array<Reach, kZoneColumns> reach{};
  int top = grey_.height(), bottom = -1;
  for (int a = 0; a < kZoneColumns; ++a) {
    rowsOf(a).clear();
    const Rect& zone = zones_[p][a][j];
    Reach& r = reach[size_t(a)];
    r.in = ZoneInterior(zone);
    r.around = PaperAround(r.in);
    const int width = zone.right - zone.left;
    r.x0 = std::max(zone.left - width, 0);
    r.x1 = std::min(zone.right + width, grey_.width() - 1);
    if (r.x1 < r.x0) continue;
    rowsOf(a).reserve(size_t(std::max(0, r.in.bottom - r.in.top + 1)));
    top = std::min(top, std::max(r.in.top, 0));
    bottom = std::max(bottom, std::min(r.in.bottom, grey_.height() - 1));
  }
  std::array<int, 256> counts{};
  for (int y = top; y <= bottom; ++y) {
    const uchar* line = grey_.constScanLine(y);
    counts.fill(0);
    int from = 0, to = -1;  // the columns counted
    for (int a = 0; a < kZoneColumns; ++a) {
      const Reach& r = reach[size_t(a)];
      if (r.x1 < r.x0 || y < r.in.top || y > r.in.bottom) continue;
      if (to < from || r.x0 > to || r.x1 < from) {
        for (int x = from; x <= to; ++x) --counts[line[x]];
        from = r.x0;
        to = r.x0 - 1;
      }
      while (from < r.x0) --counts[line[from++]];
      while (from > r.x0) ++counts[line[--from]];
      while (to < r.x1) ++counts[line[++to]];
      while (to > r.x1) --counts[line[to--]];
      // The level a tenth of the row's pixels stand at or above: the one at nine tenths of the
      // row sorted from dark to light.
      const int n = to - from + 1, above = n - n * 9 / 10;
      int level = 255, seen = counts[255];
      while (seen < above && level > 0) seen += counts[size_t(--level)];
      const double light = level;
      rowsOf(a).push_back(light < r.around && light > (r.around + inkLevel_) / 2 ? light : r.around);
    }
  }
  return rowsOf(i);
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
  z.inked = marked >= kSpeckPixels;
  // The shape of the marks tells a cross from a filled zone where the share does not: a fine
  // pen's cross from side to side of the zone under the lower threshold, a broad pen's at the
  // upper one or above, the paper white between its arms within the read part. The grey levels'
  // share is taken alike (a disc that the threshold left in pieces reads as it shows there, its
  // doubt kept).
  const MarkShape shape = z.inked ? ShapeOfMarks(in) : MarkShape();
  const bool crossed = z.ratio >= upper_ && shape.white >= kCrossWhite;
  auto shotOf = [&](double share) {
    const int shot = ShotOf(share, lower_, upper_);
    return shot == 2 && crossed ? 1 : shot == 0 && shape.reach >= kCrossReach ? 1 : shot;
  };
  z.shot = shotOf(z.ratio);
  // A broad pen's whole cross: one piece from side to side of the read part whose arms plainly
  // leave the paper white between them (a disc partly lost or a cross blurred to a blob leaves it
  // so on one side at most).
  const bool wholeCross = z.shot == 1 && shape.pieces == 1 && shape.reach >= kCrossReach;
  // Unless the paper is a cross's: plainly white between its arms, none of it shut in by the marks
  // (a scribble's pinholes) and the middle, where the arms meet, covered (a scribble's passes leave
  // paper through it).
  const bool crossPaper = shape.white >= 2 * kCrossWhite && shape.enclosed == 0 && shape.middlePaper <= kCrossMiddlePaper;
  const bool broadCross = wholeCross && crossPaper;
  // Ink in a zone read as no shot is a mark of its own (a cross pushed against the zone's line,
  // most of it out of the read part; what the threshold left of a cross), unless it lies in the
  // corners only, beside a zone holding a shot, or comes in over the zone's edge in line with an
  // arm of the mark in a zone beside it: the end of that mark, drawn over the line.
  if (z.inked && !shape.middle && z.shot == 0)
    for (int a = std::max(i - 1, 0); a <= std::min(i + 1, kZoneColumns - 1) && !z.spill; ++a)
      for (int c = std::max(j - 1, 0); c <= std::min(j + 1, kZoneRows - 1) && !z.spill; ++c)
        z.spill = (a != i || c != j) && forms::ScanZoneGrid()[a][c] != forms::kArcZone &&
                  MarkedShare(ZoneInterior(zones_[p][a][c])) > lower_;
  if (z.inked && z.shot == 0 && !z.spill) z.spill = EndsOfArmsBeside(p, i, j);
  // Doubtful on every page, for the shape the hand gave the marks: paper round the middle of a
  // filled zone, a cross's arms that leave little of it, or paper that is not a cross's (a disc
  // scribbled back and forth, paper showing between its passes); a filled zone whose uneven outline runs
  // out toward the zone's lines in kCrossArms arms or more, as a broad pen's cross leaving no paper
  // in the read part does (the share tells a made shot, the shape a cross: neither plainly); a shot
  // read from nothing but the ends of the arms of a mark beside it, drawn far over the line. And
  // for its share: between a cross's and a filled zone's, unless the mark is a broad pen's whole
  // cross (a scribbled disc with its paper showing through, a spiral); ink of a mark of its own in
  // a zone read as no shot.
  const bool shapeUnsure = (z.ratio >= upper_ && shape.white > 0 && !crossPaper) ||
                           (z.ratio >= upper_ && !crossed && CrossArmsOut(zones_[p][i][j], shape)) ||
                           (z.shot == 1 && shape.reach < kCrossReach && EndsOfArmsBeside(p, i, j));
  const bool shareUnsure = (z.ratio >= kCrossShare && z.ratio < kFilledShare && !broadCross) ||
                           (z.shot == 0 && z.inked && !z.spill);
  if (grey_.isNull()) {
    // A mark in pieces is what the threshold left of a cross or a disc.
    z.broken = shape.pieces >= kBrokenMark;
    // Strokes, not a blot: the largest piece longer than twice as wide, or, over twice kFaintShare
    // of the read part, the marks leaving white part of the smallest convex shape round them (a
    // small cross's middle, its arms parted; what the blur leaves of a cross's middle is less).
    z.whole = z.ratio > kFaintShare && shape.wide &&
              (shape.elongated || (z.ratio > 2 * kFaintShare && MarkSolidity(in) < kSolidMark));
    // Near the lower threshold, a mark in one piece from side to side of the read part is a whole
    // cross, however fine its pen: no remnant of one.
    const bool scanUnsure = (z.ratio > lower_ - kShareMargin && z.ratio <= lower_ + kShareMargin && !wholeCross) ||
                            z.broken || shareUnsure;
    z.doubtful = scanUnsure || shapeUnsure;
    z.shapeOnly = shapeUnsure && !scanUnsure;
    if (!z.doubtful && z.shot == 1 && DiscEatenInto(in, z.ratio, shape)) z.doubtful = true;
    return z;
  }
  thread_local std::vector<uchar> levels;
  GreyLevels(grey_, in, &levels);
  if (levels.empty()) return z;
  const std::vector<double>& paper = ZonePaper(p, i, j);
  // The share of ink in the zone's grey levels, against its darkest pixels: the level a fiftieth
  // of them stand at or below (the pixels counted at each level, from the dark end).
  auto greyShare = [&](const std::vector<uchar>& zoneLevels) {
    std::array<int, 256> counts{};
    for (const uchar v : zoneLevels) ++counts[v];
    int darkest = 0;
    for (int seen = counts[0]; seen <= int(zoneLevels.size() / 50) && darkest < 255;) seen += counts[size_t(++darkest)];
    const double depth = *std::max_element(paper.begin(), paper.end()) - darkest;
    return depth > std::max(kInkDepth, 4 * noise_) ? GreyInkShare(zoneLevels, paper, darkest) : 0.0;
  };
  double share = greyShare(levels);
  int greyShot = shotOf(share);
  // The paper is measured row by row. A band of darker paper down the page, its edge across the
  // zone or beside it, darkens the zone's columns from top to bottom, above and below the zone as
  // well, where a mark does not: where the grey levels show more than the black and white, the
  // zone is read again against the paper of its columns too (each column's level a tenth of its
  // pixels stand at or above, from a zone's height above the zone to one below).
  if (greyShot > z.shot && !paper.empty()) {
    const int width = in.right - in.left + 1, height = in.bottom - in.top + 1;
    if (width > 0 && height > 0 && levels.size() == size_t(width) * paper.size()) {
      const int y0 = std::max(in.top - height, 0), y1 = std::min(in.bottom + height, grey_.height() - 1);
      std::vector<double> column(size_t(width), 255);
      std::vector<uchar> down;
      for (int c = 0; c < width; ++c) {
        const int x = in.left + c;
        if (x < 0 || x >= grey_.width()) continue;
        down.clear();
        for (int y = y0; y <= y1; ++y) down.push_back(grey_.constScanLine(y)[x]);
        const auto at = down.begin() + long(down.size() * 9 / 10);
        std::nth_element(down.begin(), at, down.end());
        column[size_t(c)] = *at;
      }
      std::vector<uchar> lifted(levels);
      for (size_t k = 0; k < lifted.size(); ++k) {
        const double lift = paper[k / size_t(width)] - column[k % size_t(width)];
        if (lift > 0) lifted[k] = uchar(std::min(255.0, lifted[k] + lift));
      }
      if (const double again = greyShare(lifted); shotOf(again) < greyShot) {
        share = again;
        greyShot = shotOf(again);
      }
    }
  }
  // Past kMaxBlurShotChart the blur thins a cross's lines under the black-and-white threshold but
  // keeps their ink: measured against the calibration marks' ink, the grey levels' share must give
  // the shot of the black-and-white pixels.
  const bool blurred = blur_ > kMaxBlurShotChart && paperLevel_ > inkLevel_ &&
                       ShotOf(GreyInkShare(levels, paper, inkLevel_), lower_, upper_) != ShotOf(z.ratio, lower_, upper_);
  const bool scanUnsure = greyShot != z.shot || shareUnsure || blurred;
  z.doubtful = scanUnsure || shapeUnsure;
  z.shapeOnly = shapeUnsure && !scanUnsure;
  // Grey ink that the black and white shows less of: a pen lighter than the threshold (past
  // kMaxBlurShotChart, the blur's doing).
  z.faint = greyShot > z.shot && blur_ <= kMaxBlurShotChart;
  z.inked = z.shot > 0 || share > kFaintShare;
  return z;
}

double ScannedPage::MarkedShare(const Rect& in, qint64* total, qint64* markedPixels) const {
  const qint64 count = in.right < in.left || in.bottom < in.top ? 0 : qint64(in.right - in.left + 1) * (in.bottom - in.top + 1);
  // Black, or the red and green of a zone read before.
  const qint64 marked = MarkedPixels(image_, in, true);
  if (total) *total = count;
  if (markedPixels) *markedPixels = marked;
  return count > 0 ? double(marked) / double(count) : 0.0;
}

// The shape of the marked pixels of a zone's read part: the pieces they make (touching side to
// side or corner to corner, a pixel alone apart), how far the largest piece reaches across and
// down the read part (the smaller of the two, as a share of it: a stroke from corner to corner
// reaches 1), and how much more of two opposite quarters of the ring round the marks' middle, from
// a quarter to half of the read part's width out, they leave white than of the middle within it
// (the paper between a cross's arms, which meet in the middle; a filled disc covers both alike,
// lighter stripes of its scribble and all).
ScannedPage::MarkShape ScannedPage::ShapeOfMarks(const Rect& in) const {
  MarkShape shape;
  const int w = in.right - in.left + 1, h = in.bottom - in.top + 1;
  if (w <= 0 || h <= 0) return shape;
  std::vector<quint8> marked(size_t(w) * h, 0);
  double sumX = 0, sumY = 0;
  qint64 count = 0;
  for (int y = 0; y < h; ++y) {
    const int yy = in.top + y;
    if (yy < 0 || yy >= image_.height()) continue;
    const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(yy));
    for (int x = 0; x < w; ++x) {
      const int xx = in.left + x;
      if (xx < 0 || xx >= image_.width()) continue;
      if (!IsMarked(line[xx], true)) continue;
      marked[size_t(y) * w + x] = 1;
      sumX += x;
      sumY += y;
      ++count;
    }
  }
  if (count == 0) return shape;
  // The ring round the marks' middle from a quarter to half of the read part's width, in its four
  // quarters, and the middle within it.
  const double cx = sumX / double(count), cy = sumY / double(count), outer = std::min(w, h) / 2.0;
  shape.middleX = in.left + cx;
  shape.middleY = in.top + cy;
  std::array<qint64, 4> ring{}, ringMarked{};
  qint64 middle = 0, middleMarked = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double r = std::hypot(x - cx, y - cy);
      if (r > outer) continue;
      const int m = marked[size_t(y) * w + x];
      if (r < outer / 2) {
        ++middle;
        middleMarked += m;
        continue;
      }
      const size_t q = size_t(x >= cx) + 2 * size_t(y >= cy);
      ++ring[q];
      ringMarked[q] += m;
    }
  if (middle > 0) {
    // A cross's arms leave paper on both sides of their middle, in opposite quarters at least
    // (where two of its arms close in on each other, in those between the others); a disc off
    // the middle leaves paper on one side, in one quarter or two side by side.
    std::array<double, 4> white{};
    for (size_t q = 0; q < 4; ++q) white[q] = ring[q] > 0 ? 1 - double(ringMarked[q]) / double(ring[q]) : 0.0;
    const double opposite = std::max(std::min(white[0], white[3]), std::min(white[1], white[2]));
    shape.middlePaper = 1 - double(middleMarked) / double(middle);
    shape.white = std::max(0.0, opposite - shape.middlePaper);
  }
  // The marked pixels that stand in a square of two by two marked pixels: a stroke's, where the
  // threshold kept it two pixels across or more (a line a pixel across runs on from corner to
  // corner).
  qint64 solid = 0;
  auto at = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && marked[size_t(y) * w + x] != 0; };
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (!at(x, y)) continue;
      bool in = false;
      for (int dy = -1; dy <= 0 && !in; ++dy)
        for (int dx = -1; dx <= 0 && !in; ++dx)
          in = at(x + dx, y + dy) && at(x + dx + 1, y + dy) && at(x + dx, y + dy + 1) && at(x + dx + 1, y + dy + 1);
      solid += in ? 1 : 0;
    }
  int largest = 0;
  ForEachPiece(marked, w, h, [&](const Piece& piece) {
    shape.middle = shape.middle || (piece.x1 >= w / 3 && piece.x0 < w - w / 3) ||
                   (piece.y1 >= h / 3 && piece.y0 < h - h / 3);
    shape.pieces += piece.size > 1 ? 1 : 0;
    if (piece.size > largest) {
      largest = piece.size;
      shape.reach = std::min(double(piece.x1 - piece.x0 + 1) / w, double(piece.y1 - piece.y0 + 1) / h);
      // Longer than twice as wide: it covers less than half of the square its length spans.
      const int length = std::max(piece.x1 - piece.x0 + 1, piece.y1 - piece.y0 + 1);
      shape.elongated = 2 * piece.size < length * length;
    }
    return true;
  });
  shape.wide = solid >= kWholeStrokes * double(count);
  // The paper the marks shut in: pinholes of a scribble, never the paper between a cross's arms,
  // which opens on the read part's edge.
  for (quint8& m : marked) m = m == 0 ? 1 : 0;
  ForEachPiece(marked, w, h, [&](const Piece& paper) {
    shape.enclosed += paper.edge ? 0 : paper.size;
    return true;
  });
  return shape;
}

// Whether the marks of a zone's read part, on a page without grey levels, are a filled disc that
// the threshold ate into (a light pen's disc comes through smaller than drawn, its outline uneven):
// in one piece over kEatenShare of the read part or more, filling kSolidMark of the smallest convex
// shape that holds them, a shape that leaves the corners of the read part out (covering less than
// kSolidMark of it). A cross's arms reach out toward those corners and leave the paper between them
// within that shape; what the blur leaves of a cross's middle covers less of the read part. Its
// share of ink may then read a missed shot, the paper round it a broad pen's cross: the made shot
// is doubtful.
bool ScannedPage::DiscEatenInto(const Rect& in, double share, const MarkShape& shape) const {
  if (shape.pieces != 1 || share < kEatenShare) return false;
  const double solid = MarkSolidity(in);
  return solid >= kSolidMark && share < kSolidMark * solid;
}

// How solid the marks of a zone's read part are: their pixels over the area of the smallest
// convex shape holding them all (the pixels as squares). A cross leaves the paper between its arms
// within that shape; a filled blob, however uneven its outline, little of it.
double ScannedPage::MarkSolidity(const Rect& in) const {
  // Each row's first and last marked pixel, their squares' corners: the shape's hull is theirs.
  std::vector<std::pair<double, double>> corners;
  qint64 marked = 0;
  for (int y = std::max(in.top, 0); y <= std::min(in.bottom, image_.height() - 1); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    int first = -1, last = -1;
    for (int x = std::max(in.left, 0); x <= std::min(in.right, image_.width() - 1); ++x)
      if (IsMarked(line[x], true)) {
        if (first < 0) first = x;
        last = x;
        ++marked;
      }
    if (first < 0) continue;
    for (double cx : {double(first), last + 1.0})
      for (double cy : {double(y), y + 1.0}) corners.emplace_back(cx, cy);
  }
  if (marked == 0) return 0;
  // The hull (Andrew's monotone chain) and its area.
  std::sort(corners.begin(), corners.end());
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  auto cross = [](const std::pair<double, double>& o, const std::pair<double, double>& a, const std::pair<double, double>& b) {
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
  };
  std::vector<std::pair<double, double>> hull(2 * corners.size());
  size_t k = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
    hull[k++] = corners[i];
  }
  for (size_t i = corners.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], corners[i - 1]) <= 0) --k;
    hull[k++] = corners[i - 1];
  }
  hull.resize(k > 0 ? k - 1 : 0);
  double area = 0;
  for (size_t i = 0; i < hull.size(); ++i) {
    const auto& a = hull[i];
    const auto& b = hull[(i + 1) % hull.size()];
    area += a.first * b.second - b.first * a.second;
  }
  area = std::abs(area) / 2;
  return area > 0 ? std::min(1.0, double(marked) / area) : 0;
}

// Whether a mark's arms run out of the zone's read part as a broad pen's cross's do (see
// kCrossArms): kCrossArms of them or more, read as drawn or as the ink spread into the paper.
bool ScannedPage::CrossArmsOut(const Rect& zone, const MarkShape& shape) const {
  return ArmsOutOfZone(zone, shape, kArmOut, kArmPaper, 0) >= kCrossArms ||
         ArmsOutOfZone(zone, shape, kSpreadArmOut, kSpreadArmPaper, kArmGap) >= kCrossArms;
}

// The arms of a mark that run out of a zone's read part (see kCrossArms): looking out from the
// marks' middle in each of kArmDirections directions, how far the ink runs on, up to the zone's
// edge, over gaps of paper shorter than `gap` pixels (pinholes); an arm where it runs to `out` of
// the zone's width or to the edge, paper between two arms where it stops within `paper`. The arms
// counted are those with paper before them, going round.
int ScannedPage::ArmsOutOfZone(const Rect& zone, const MarkShape& shape, double out, double paper, double gap) const {
  const double size = std::min(zone.right - zone.left, zone.bottom - zone.top);
  if (size <= 0) return 0;
  constexpr double kStep = 0.5;  // pixels along a direction
  std::array<int, kArmDirections> kind{};  // 1 an arm, -1 paper, 0 neither
  for (int k = 0; k < kArmDirections; ++k) {
    const double angle = 2 * M_PI * k / kArmDirections, dx = std::cos(angle), dy = std::sin(angle);
    double run = 0;
    bool edge = false;
    for (double t = 0;; t += kStep) {
      const int x = Int(shape.middleX + t * dx + 0.5), y = Int(shape.middleY + t * dy + 0.5);
      if (x <= zone.left || x >= zone.right || y <= zone.top || y >= zone.bottom) {
        edge = t - run <= std::max(gap, kStep);
        break;
      }
      if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) break;
      if (!IsMarked(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x], true)) {
        if (t - run >= gap) break;
        continue;
      }
      run = t;
    }
    kind[size_t(k)] = edge || run >= out * size ? 1 : run <= paper * size ? -1 : 0;
  }
  int last = 0;
  for (int k = kArmDirections - 1; k >= 0 && last == 0; --k) last = kind[size_t(k)];
  int arms = 0;
  for (int k : kind) {
    if (k == 0) continue;
    arms += k == 1 && last == -1 ? 1 : 0;
    last = k;
  }
  return arms;
}

// Whether every piece of the marks in zone (i, j)'s read part (a pixel alone aside) is the end of
// an arm of the mark in a zone beside it that holds a shot (its share above the lower threshold,
// or a piece from side to side of its read part): the piece touches the read part's edge, reaches
// less than kCrossReach of it across or down, and the ink runs on unbroken from the piece's middle
// straight toward that mark's middle until it lies within that mark's read part.
bool ScannedPage::EndsOfArmsBeside(int p, int i, int j) const {
  const Rect in = ZoneInterior(zones_[p][i][j]);
  struct Beside {
    Rect in;
    double x = 0, y = 0;  // its marks' middle
  };
  std::vector<Beside> beside;
  for (int a = std::max(i - 1, 0); a <= std::min(i + 1, kZoneColumns - 1); ++a)
    for (int c = std::max(j - 1, 0); c <= std::min(j + 1, kZoneRows - 1); ++c) {
      if ((a == i && c == j) || forms::ScanZoneGrid()[a][c] == forms::kArcZone) continue;
      const Rect other = ZoneInterior(zones_[p][a][c]);
      const double share = MarkedShare(other);
      if (share <= kFaintShare) continue;
      const MarkShape shape = ShapeOfMarks(other);
      if (share > lower_ || shape.reach >= kCrossReach) beside.push_back({other, shape.middleX, shape.middleY});
    }
  if (beside.empty()) return false;
  auto marked = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < image_.width() && y < image_.height() &&
           IsMarked(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x], true);
  };
  // Whether the ink runs on unbroken from (x0, y0) straight toward the middle of the mark beside
  // until it lies within that mark's read part, give or take a pixel across (a bowed arm).
  auto inkAlong = [&](double x0, double y0, const Beside& to) {
    const double length = std::hypot(to.x - x0, to.y - y0);
    const int steps = std::max(1, int(std::ceil(length * 2)));
    for (int s = 0; s <= steps; ++s) {
      const int x = Int(x0 + (to.x - x0) * s / steps + 0.5), y = Int(y0 + (to.y - y0) * s / steps + 0.5);
      if (x >= to.in.left && x <= to.in.right && y >= to.in.top && y <= to.in.bottom) return true;
      if (!marked(x, y) && !marked(x - 1, y) && !marked(x + 1, y) && !marked(x, y - 1) && !marked(x, y + 1))
        return false;
    }
    return true;
  };
  const int w = in.right - in.left + 1, h = in.bottom - in.top + 1;
  if (w <= 0 || h <= 0) return false;
  std::vector<quint8> piece(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) piece[size_t(y) * w + x] = marked(in.left + x, in.top + y);
  bool any = false, own = false;
  ForEachPiece(piece, w, h, [&](const Piece& mark) {
    if (mark.size == 1) return true;  // a pixel alone is no mark
    // A piece from side to side is a mark of this zone's own.
    const double reach = std::min(double(mark.x1 - mark.x0 + 1) / w, double(mark.y1 - mark.y0 + 1) / h);
    if (!mark.edge || reach >= kCrossReach) {
      own = true;
      return false;
    }
    any = true;
    const double px = in.left + mark.sumX / mark.size, py = in.top + mark.sumY / mark.size;
    own = std::none_of(beside.begin(), beside.end(), [&](const Beside& b) { return inkAlong(px, py, b); });
    return !own;
  });
  return any && !own;
}

// The zones of a shot-chart page, in every cell, whose share of marked pixels lies above
// kFaintShare but not above the lower threshold: ink that is no shot, but the end of a mark in a
// zone beside it drawn over the line.
int ScannedPage::FaintZones() const {
  int faint = 0;
  for (int p = 1; p <= kCells; ++p)
    for (int i = 0; i < kZoneColumns; ++i)
      for (int j = 0; j < kZoneRows; ++j) {
        if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
        const double share = CachedZone(p, i, j).ratio;
        if (share > kFaintShare && share <= lower_ && !CachedZone(p, i, j).spill && !PenStrokesKept(CachedZone(p, i, j))) ++faint;
      }
  return faint;
}

int ScannedPage::ShotReading::Doubtful() const {
  int n = int(doubtfulNone.size());
  for (const Shot& s : shots) n += s.doubtful ? 1 : 0;
  return n;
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
        const int x0 = std::max(in.left, 0), x1 = std::min(in.right, image_.width() - 1);
        for (int py = std::max(in.top, 0); py <= std::min(in.bottom, image_.height() - 1); ++py) {
          QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(py));
          for (int px = x0; px <= x1; ++px)
            if (IsMarked(line[px], true)) line[px] = paint;
        }
      }
      if (progress_) progress_->ImageChanged();
    }
  }
  return shots_;
}

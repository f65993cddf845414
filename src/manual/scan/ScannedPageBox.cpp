// Reading a count box: how many strokes it holds, and how sure that count is.
//
// A box is read across the columns between the inner edges of its printed borders (placed by the
// layout), on the scan lines of the middle half of its height, each scan line with the two rows
// above and below it (on a turned page, along the box's lines). On each scan line a stroke is a run
// of columns holding ink on any of its five rows; the count is the number of strokes most scan
// lines see. A single column against a border is the border's own edge a pixel off where the marks
// place it, no stroke. On a page whose margins hold specks of dirt, a speck in a box clear of
// other ink is no stroke either (ClearDirt), unless it stands in line with others as what a light
// pen left of a stroke.
//
// The count is doubtful (the rules in full are in ScannedPage.h, at kThreshold) when
// - the strokes, followed from scan line to scan line on the runs that are ink on most of a line's
//   five rows, are not each whole over at least half of the lines, or are not as many as the
//   count: a piece of a stroke, or a stroke broken along its length (on a page with grey levels, a
//   break or two pieces in line where the grey levels show the stroke's ink between are no break:
//   the pen eased off there);
// - ink stands at the inner edge of a border on a quarter of the lines or more, or a border's inner
//   edge stands further in than the layout finds it in the boxes nearest it on its line, or
//   anywhere on the page (with the page's drift; in the grey levels or, where those moved a little
//   too, in the black and white), or, in the grey levels, an upright line stands wider on the box's
//   side than the page's level lines of its printed width, or a label block's edge further in than
//   the rule above it would stand without a stroke, or, on a side line with no box beyond it or
//   between the tens and units boxes, the line's inner edge across the read band stands further
//   in, or the line wider, than the same line beside the band (in the box's other rows and the
//   boxes above and below it; for the tens and units boxes, the line's width in the cells above
//   and below), or, in the grey levels, a label block's edge or the shot rows' middle rule stands
//   further in across the band than beside it: a stroke touching, across or over the border; or a
//   stroke on the band's first or last line runs on unbroken across the box's top or bottom border
//   into the rows the box beyond is read on;
// - on a page with grey levels, the strokes the grey levels show along each scan line (each column
//   the median of the line's five rows) are not those the black and white shows, beyond a line or
//   two where a stroke ends, or two strokes are about to fuse at the black-and-white threshold;
// - on a page whose margins hold specks of dirt, dots cleared as dirt that stand in line as a
//   stroke's remains would change the count kept.
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include <QRgb>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

using namespace scanreading;

namespace {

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
    // Ink stands darker than the paper on both sides of it. A band of darker paper over part of
    // the box sits a little below the line's paper, its grain in and out of the depth: its runs
    // stand no deeper below the paper just beside them.
    if (!leading && !trailing) {
      constexpr size_t kBeside = 3;
      double left = 0, right = 0, darkest = 255;
      for (size_t i = x >= kBeside ? x - kBeside : 0; i < x; ++i) left = std::max(left, level[i]);
      for (size_t i = end; i < std::min(n, end + kBeside); ++i) right = std::max(right, level[i]);
      for (size_t i = x; i < end; ++i) darkest = std::min(darkest, level[i]);
      if (darkest >= std::min(left, right) - depth) {
        x = end;
        continue;
      }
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

// The median of five values.
[[gnu::always_inline]] inline int Median5(int a, int b, int c, int d, int e) {
  const int f = std::max(std::min(a, b), std::min(c, d)), g = std::min(std::max(a, b), std::max(c, d));
  return std::max(std::min(e, f), std::min(std::max(e, f), g));
}

// The k-th (from 0) of a profile's n grey levels sorted from dark to light, from how many columns
// stand at each level: the level that n - k of them stand at or above (counted from the light end,
// where the paper lies).
int LevelAt(const std::array<int, 256>& counts, int n, int k) {
  int level = 255;
  for (int seen = counts[255]; seen < n - k && level > 0;) seen += counts[size_t(--level)];
  return level;
}

// The part of a box that is read: its read columns and its scan lines, each scan line with the two
// rows above and below it.
struct Band {
  int left = 0;        // the first read column
  int columns = 0;     // how many
  int firstLine = 0;   // the row of the first scan line
  int lines = 0;       // how many
  int boxLeft = 0;     // the box's left edge
  double slope = 0;    // rows down per column to the right along the box's lines
  int TopRow() const { return firstLine - 2; }
  int Rows() const { return lines + 4; }
  // How far column x's rows lie lower than at the box's left edge, on a turned page.
  int Drop(int x) const { return int(std::lround((x - boxLeft) * slope)); }
};

// The band's rows along the box's lines, reach columns into each border: entry (k, i) is row k of
// column left - reach + i, value(line, x) for a pixel on the page, outside for one off it.
template <typename Value>
std::vector<quint8> BandRows(const QImage& image, const Band& band, int reach, quint8 outside, Value value) {
  const int m = band.columns + 2 * reach, rows = band.Rows();
  const int width = image.width(), height = image.height();
  const uchar* bits = image.constBits();
  const qsizetype stride = image.bytesPerLine();
  std::vector<quint8> out(size_t(rows) * size_t(m), outside);
  // Each column's drop along the box's lines, then the rows one after the other. Columns off the
  // page keep the outside value.
  const int first = std::max(0, reach - band.left), last = std::min(m, width - band.left + reach);
  if (first >= last) return out;
  thread_local std::vector<int> drops;
  drops.resize(size_t(m));
  int lowest = height, highest = -1;
  for (int i = first; i < last; ++i) {
    drops[size_t(i)] = band.TopRow() + band.Drop(band.left - reach + i);
    lowest = std::min(lowest, drops[size_t(i)]);
    highest = std::max(highest, drops[size_t(i)]);
  }
  if (lowest >= 0 && highest + rows <= height) {
    // Every row on the page: the runs of columns that drop alike, each read along a row of pixels.
    for (int i0 = first; i0 < last;) {
      int i1 = i0 + 1;
      while (i1 < last && drops[size_t(i1)] == drops[size_t(i0)]) ++i1;
      const int x0 = band.left - reach;
      for (int k = 0; k < rows; ++k) {
        quint8* row = out.data() + size_t(k) * m;
        const uchar* line = bits + (drops[size_t(i0)] + k) * stride;
        for (int i = i0; i < i1; ++i) row[i] = value(line, x0 + i);
      }
      i0 = i1;
    }
    return out;
  }
  for (int k = 0; k < rows; ++k) {
    quint8* row = out.data() + size_t(k) * m;
    for (int i = first; i < last; ++i) {
      const int y = drops[size_t(i)] + k;
      if (y >= 0 && y < height) row[i] = value(bits + y * stride, band.left - reach + i);
    }
  }
  return out;
}

// The black and white of the band's read columns: 1 ink, 0 paper.
std::vector<quint8> BandInk(const QImage& image, const Band& band) {
  return BandRows(image, band, 0, 0, [](const uchar* line, int x) {
    return quint8((reinterpret_cast<const QRgb*>(line)[x] & 0xFFFFFF) == 0 ? 1 : 0);
  });
}

// A speck of dirt in a box shows on the five scan lines whose rows hold it: two specks rows apart
// make a stroke on most lines, and a speck in an empty box a count. On a page whose margins show
// dirt (dirtyPaper_), a dot of ink touching no other ink (eight ways round) that comes to
// kDirtPixels pixels or fewer, within kDirtSpan rows and columns and about as tall as it is wide,
// is cleared from the band's black and white. Ink on the band's first or last row, where a
// stroke's end may come into the band, stays, and so does ink against a border (a stroke
// touching the line or across it); so does a mark of a pixel's width running down a few rows, a
// piece of a stroke rather than dust.
//
// A pen lighter than the threshold leaves dots like dust of its strokes, stacked down the box
// where each stroke ran, where dust falls anywhere. Dots in line, each within kDotsApart columns
// of the next, are what is left of a stroke: with kDotsInLine of them or more, nothing is cleared
// (the result is true) and the page is read as one with clean margins (LocateFormGrid); fewer are
// cleared, and inLine gets the band's ink with them kept (empty when there are none): where the
// count reads otherwise with them, the dust decides it.
bool ClearDirt(std::vector<quint8>* ink, const Band& band, std::vector<quint8>* inLine) {
  inLine->clear();
  const int n = band.columns, rows = band.Rows();
  if (n <= 0 || rows < 3) return false;
  std::vector<quint8> seen(ink->size(), 0);
  std::vector<int> piece, stack;
  // Each dot: its pixels (from `first` in dotPixels), the column of its middle and how many dots
  // stand in line with it.
  struct Dot {
    size_t first = 0, size = 0;
    double column = 0;
    int inLine = 1;
  };
  std::vector<Dot> dots;
  std::vector<int> dotPixels;
  for (int start = 0; start < rows * n; ++start) {
    if ((*ink)[size_t(start)] == 0 || seen[size_t(start)] != 0) continue;
    // The ink touching this pixel eight ways round, and what touches that in turn.
    piece.clear();
    stack.assign(1, start);
    seen[size_t(start)] = 1;
    bool keep = false;
    int top = rows, bottom = -1, left = n, right = -1;
    while (!stack.empty()) {
      const int at = stack.back();
      stack.pop_back();
      piece.push_back(at);
      const int k = at / n, i = at % n;
      keep = keep || k == 0 || k == rows - 1 || i == 0 || i == n - 1;
      top = std::min(top, k), bottom = std::max(bottom, k), left = std::min(left, i), right = std::max(right, i);
      for (int dk = -1; dk <= 1; ++dk)
        for (int di = -1; di <= 1; ++di) {
          const int kk = k + dk, ii = i + di;
          if (kk < 0 || kk >= rows || ii < 0 || ii >= n) continue;
          const int next = kk * n + ii;
          if ((*ink)[size_t(next)] == 0 || seen[size_t(next)] != 0) continue;
          seen[size_t(next)] = 1;
          stack.push_back(next);
        }
    }
    const int tall = bottom - top + 1, wide = right - left + 1;
    const bool dot = int(piece.size()) <= ScannedPage::kDirtPixels && std::max(tall, wide) <= ScannedPage::kDirtSpan &&
                     std::abs(tall - wide) <= 1;
    if (keep || !dot) continue;
    dots.push_back({dotPixels.size(), piece.size(), (left + right) / 2.0});
    dotPixels.insert(dotPixels.end(), piece.begin(), piece.end());
  }
  // The dots from left to right, in runs each within kDotsApart columns of the next.
  std::sort(dots.begin(), dots.end(), [](const Dot& a, const Dot& b) { return a.column < b.column; });
  bool stroke = false;
  for (size_t k = 0, from = 0; k <= dots.size(); ++k) {
    if (k < dots.size() && (k == 0 || dots[k].column - dots[k - 1].column <= ScannedPage::kDotsApart)) continue;
    for (size_t j = from; j < k; ++j) dots[j].inLine = int(k - from);
    stroke = stroke || int(k - from) >= ScannedPage::kDotsInLine;
    from = k;
  }
  if (stroke) return true;
  auto paint = [&](const Dot& d, quint8 v, std::vector<quint8>* to) {
    for (size_t k = d.first; k < d.first + d.size; ++k) (*to)[size_t(dotPixels[k])] = v;
  };
  for (const Dot& d : dots) paint(d, 0, ink);
  for (const Dot& d : dots) {
    if (d.inLine < 2) continue;
    if (inLine->empty()) *inLine = *ink;
    paint(d, 1, inLine);
  }
  return false;
}

// A run of columns on a scan line: its first and last column.
struct Run {
  int start = 0, end = 0;
};

// The runs of columns whose count of ink rows reaches least. A single column against a border is
// the border's own edge a pixel off where the marks place it: no run.
void Runs(const std::vector<int>& inkRows, int least, std::vector<Run>* runs) {
  runs->clear();
  const int n = int(inkRows.size());
  for (int i = 0; i < n;) {
    if (inkRows[size_t(i)] < least) {
      ++i;
      continue;
    }
    int end = i;
    while (end < n && inkRows[size_t(end)] >= least) ++end;
    const bool spill = end - i == 1 && (i == 0 || end == n);
    if (!spill) runs->push_back({i, end - 1});
    i = end;
  }
}

// A stroke followed from scan line to scan line: the first and last line it was seen on, how many
// lines saw it, and its run on its last line and on its first.
struct Track {
  int first = 0, last = 0, lines = 0;
  int start = 0, end = 0;
  int firstStart = 0, firstEnd = 0;
  // The lines it was not seen on between two it was, and the columns on either side of them.
  struct Gap {
    int from = 0, to = 0, start = 0, end = 0;
  };
  std::vector<Gap> gaps;
};

// Each run of scan line `line` continues the first stroke seen on one of the last three lines
// beside it, or starts a stroke of its own.
void FollowStrokes(const std::vector<Run>& runs, int line, std::vector<Track>* tracks) {
  for (const Run& run : runs) {
    Track* on = nullptr;
    for (Track& t : *tracks)
      if (t.last < line && t.last >= line - 3 && run.start <= t.end + 2 && run.end >= t.start - 2) {
        on = &t;
        break;
      }
    if (on) {
      if (on->last < line - 1)
        on->gaps.push_back({on->last + 1, line - 1, std::min(on->start, run.start), std::max(on->end, run.end)});
      on->last = line;
      ++on->lines;
      on->start = run.start;
      on->end = run.end;
    } else {
      tracks->push_back({line, line, 1, run.start, run.end, run.start, run.end, {}});
    }
  }
}

// What the scan lines of a box show in black and white.
struct ScanLines {
  std::array<int, 51> histogram{};  // scan lines by the runs they see on any of their rows
  std::vector<int> whole;           // each line's runs on most of its rows (whole on this line)
  int atBorder = 0;                 // lines with such a run at a border's inner edge
  int inked = 0;                    // lines with such a run
  std::vector<Track> tracks;        // the runs on most rows, followed as strokes
};

ScanLines ReadScanLines(const std::vector<quint8>& ink, const Band& band) {
  ScanLines out;
  const int n = band.columns;
  out.whole.assign(size_t(band.lines), 0);
  // Each column's ink rows among the line's five, carried from one line to the next: the row
  // coming in below added, the one going out above taken off.
  std::vector<int> inkRows(static_cast<size_t>(n), 0);
  for (int d = 0; d < 4 && band.lines > 0; ++d)
    for (int i = 0; i < n; ++i) inkRows[size_t(i)] += ink[size_t(d) * n + i];
  std::vector<Run> any, most;
  for (int k = 0; k < band.lines; ++k) {
    if (k > 0) {
      const quint8* goingOut = ink.data() + size_t(k - 1) * n;
      for (int i = 0; i < n; ++i) inkRows[size_t(i)] -= goingOut[i];
    }
    const quint8* comingIn = ink.data() + size_t(k + 4) * n;
    for (int i = 0; i < n; ++i) inkRows[size_t(i)] += comingIn[i];
    Runs(inkRows, 1, &any);
    Runs(inkRows, 3, &most);
    ++out.histogram[std::min(int(any.size()), 50)];
    out.whole[size_t(k)] = int(most.size());
    const bool edge = std::any_of(most.begin(), most.end(), [n](const Run& run) { return run.start == 0 || run.end == n - 1; });
    out.atBorder += edge ? 1 : 0;
    out.inked += most.empty() ? 0 : 1;
    FollowStrokes(most, k, &out.tracks);
  }
  return out;
}

// The count most scan lines see (the smaller of two seen as often).
int MostSeenCount(const std::array<int, 51>& histogram) {
  int count = 0;
  for (int c = 1; c <= 50; ++c)
    if (histogram[size_t(c)] > histogram[size_t(count)]) count = c;
  return count;
}

// The strokes whole across the lines: each seen on at least half of them without a break. A
// stroke may end before the band does, a speck shows on a line or none; a piece seen on a few
// lines, or a stroke broken along its length, may be what a threshold or a dry pen left of one.
struct StrokesSeen {
  int whole = 0;
  bool pieces = false;
  bool atEdge = false;  // a stroke against a border, seen where it stands clear of it, or across one
  bool across = false;  // a stroke across the top or bottom border
};

// crossing tells for each stroke whether it runs on across the box's top or bottom border.
StrokesSeen WholeStrokes(const std::vector<Track>& tracks, const std::vector<bool>& crossing, int lines, int columns) {
  StrokesSeen out;
  for (size_t k = 0; k < tracks.size(); ++k) {
    const Track& t = tracks[k];
    // A thin stroke may miss a line where it steps from one column to the next.
    const bool unbroken = t.last - t.first + 1 - t.lines <= 1;
    out.across = out.across || crossing[k];
    if (2 * t.lines >= lines && unbroken)
      ++out.whole;
    else if (t.start <= 1 || t.end >= columns - 2 || crossing[k])
      out.atEdge = true;
    else if (t.lines > 1 || !unbroken)
      out.pieces = true;
  }
  return out;
}

// For each scan line, how many of the strokes start or end within two lines of it inside the band:
// a tapered end may show there in grey and not in black and white, or the other way round.
std::vector<int> StrokeEnds(const std::vector<Track>& tracks, int lines) {
  std::vector<int> ends(size_t(lines), 0);
  for (const Track& t : tracks)
    for (int end : {t.first > 0 ? t.first : -9, t.last < lines - 1 ? t.last : -9})
      for (int k = std::max(0, end - 2); end >= 0 && k <= std::min(lines - 1, end + 2); ++k) ++ends[size_t(k)];
  return ends;
}

// What the grey levels of a box show against its black and white.
struct GreyLines {
  bool inked = false;    // strokes on some line
  bool faint = false;    // strokes' darkest levels near or above the threshold on most lines
  bool unclear = false;  // strokes the black and white does not show alike, or fused
};

// Along each scan line, each column the median grey level of the line's five rows (which a speck
// or the scan's noise does not move), from three columns into each border, its strokes against
// those the black and white shows whole on that line. A line or two may differ, where a stroke
// ends. Faint ink the black and white leaves out on a few lines only, beside strokes that are not
// faint, is a speck of dirt the blur spread, not a stroke.
GreyLines CompareGreyLines(const QImage& grey, const Band& band, double pageNoise, const ScanLines& scan) {
  GreyLines out;
  const int lines = band.lines;
  const std::vector<int> ends = StrokeEnds(scan.tracks, lines);
  const int reach = 3, m = band.columns + 2 * reach;
  const double noise = 1.25 * pageNoise / std::sqrt(5.0);
  const double margin = std::max(ScannedPage::kInkMargin, 3 * noise), depth = std::max(ScannedPage::kInkDepth, 5 * noise);
  const std::vector<quint8> greys = BandRows(grey, band, reach, 255, [](const uchar* line, int x) { return line[x]; });
  std::vector<double> level(static_cast<size_t>(m));
  std::array<int, 256> counts{};
  const int leeway = std::max(1, lines / 10);
  int offGrey = 0, faintSpeck = 0, fused = 0, faint = 0, greyInk = 0;
  for (int k = 0; k < lines; ++k) {
    counts.fill(0);
    for (int i = 0; i < m; ++i) {
      const quint8* v = &greys[size_t(k) * m + i];
      const int median = Median5(v[0], v[m], v[2 * m], v[3 * m], v[4 * m]);
      level[size_t(i)] = median;
      ++counts[size_t(median)];
    }
    // The paper: the level most columns of the line stand at.
    const double paper = LevelAt(counts, m, m * 3 / 4);
    const ProfileStrokes seen = CountProfile(level, paper, depth, margin, depth, ScannedPage::kThreshold, 2, reach);
    const int whole = scan.whole[size_t(k)];
    if (std::abs(seen.strokes - whole) > ends[size_t(k)]) {
      if (seen.strokes > whole && seen.faint)
        ++faintSpeck;
      else
        ++offGrey;
    }
    fused += seen.fused ? 1 : 0;
    faint += seen.faint ? 1 : 0;
    greyInk += seen.strokes > 0 ? 1 : 0;
  }
  out.inked = greyInk > 0;
  out.faint = 2 * faint > lines;
  // Beside strokes that are faint themselves, faint ink is more likely a stroke than dirt.
  const bool specks = faint - faintSpeck <= leeway && 3 * faintSpeck <= lines;
  out.unclear = offGrey + (specks ? 0 : faintSpeck) > leeway || fused > leeway;
  return out;
}

// A hand easing off its pen leaves a stroke lighter and narrower for a short stretch, where the
// black and white may lose it on a few lines: the stroke shows broken along its length, or in two
// pieces. On a page with grey levels, a stroke's lines between two it was seen on, and two pieces
// in line (the later's first run across the earlier's last, within two columns, at most half the
// band apart), are one stroke where every line between shows ink in its grey levels (each column
// the median of the line's five rows) darker than the line's paper by a stroke's depth, over the
// columns of the pieces' runs on either side: the stroke is whole on those lines as well. Lines
// where the grey levels show paper stay a break.
void BridgeLightStretches(const QImage& grey, const Band& band, double pageNoise, ScanLines* scan) {
  std::vector<Track>& tracks = scan->tracks;
  const bool gaps = std::any_of(tracks.begin(), tracks.end(), [](const Track& t) { return !t.gaps.empty(); });
  if (tracks.empty() || (!gaps && tracks.size() < 2)) return;
  const int lines = band.lines, n = band.columns;
  const double noise = 1.25 * pageNoise / std::sqrt(5.0);
  const double depth = std::max(ScannedPage::kInkDepth, 5 * noise);
  const std::vector<quint8> greys = BandRows(grey, band, 0, 255, [](const uchar* line, int x) { return line[x]; });
  std::vector<std::vector<double>> level(static_cast<size_t>(lines));
  std::vector<double> paper(static_cast<size_t>(lines), 0.0);
  std::array<int, 256> counts{};
  auto profile = [&](int k) -> const std::vector<double>& {
    std::vector<double>& v = level[size_t(k)];
    if (!v.empty() || n == 0) return v;
    v.resize(size_t(n));
    counts.fill(0);
    for (int i = 0; i < n; ++i) {
      const quint8* g = &greys[size_t(k) * n + i];
      const int median = Median5(g[0], g[n], g[2 * n], g[3 * n], g[4 * n]);
      v[size_t(i)] = median;
      ++counts[size_t(median)];
    }
    paper[size_t(k)] = LevelAt(counts, n, n * 3 / 4);
    return v;
  };
  auto inked = [&](const Track::Gap& g) {
    if (n == 0 || g.from < 0 || g.to >= lines) return false;
    for (int k = g.from; k <= g.to; ++k) {
      const std::vector<double>& v = profile(k);
      double darkest = 255;
      for (int i = std::max(0, g.start - 1); i <= std::min(n - 1, g.end + 1); ++i) darkest = std::min(darkest, v[size_t(i)]);
      if (darkest >= paper[size_t(k)] - depth) return false;
    }
    return true;
  };
  // Pieces in line, joined where the grey levels show the stroke between them.
  std::sort(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) { return a.first < b.first; });
  for (size_t i = 0; i < tracks.size(); ++i) {
    for (size_t j = i + 1; j < tracks.size();) {
      Track &a = tracks[i], &b = tracks[j];
      const Track::Gap between{a.last + 1, b.first - 1, std::min(a.start, b.firstStart), std::max(a.end, b.firstEnd)};
      const bool inLine = b.first > a.last + 1 && 2 * (b.first - a.last - 1) <= lines && b.firstStart <= a.end + 2 &&
                          b.firstEnd >= a.start - 2;
      if (!inLine || !inked(between)) {
        ++j;
        continue;
      }
      a.gaps.push_back(between);
      a.gaps.insert(a.gaps.end(), b.gaps.begin(), b.gaps.end());
      a.last = b.last;
      a.lines += b.lines;
      a.start = b.start;
      a.end = b.end;
      tracks.erase(tracks.begin() + long(j));
    }
  }
  // The lines between its runs where the grey levels show a stroke's ink are the stroke's.
  for (Track& t : tracks) {
    std::vector<Track::Gap> left;
    for (const Track::Gap& g : t.gaps) {
      if (!inked(g)) {
        left.push_back(g);
        continue;
      }
      t.lines += g.to - g.from + 1;
      for (int k = g.from; k <= g.to; ++k) ++scan->whole[size_t(k)];
    }
    t.gaps = std::move(left);
  }
}

}  // namespace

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

ScannedPage::BoxReading ScannedPage::ReadBox(int p, int b) const {
  BoxReading out;
  const Rect& r = TallyRect(p, b);
  const Span span = ReadColumns(p, b);
  const int q = Int((r.bottom - r.top) / 4.0);
  if (q < 0) return out;  // no scan line
  Band band;
  band.left = span.left;
  band.columns = std::max(0, span.right - span.left + 1);
  band.firstLine = r.top + q;
  band.lines = 2 * q + 1;  // to r.top + 3q
  band.boxLeft = r.left;
  band.slope = span.slope;

  std::vector<quint8> ink = BandInk(image_, band), inLine;
  if (dirtyPaper_) out.dotsInLine = ClearDirt(&ink, band, &inLine);
  ScanLines scan = ReadScanLines(ink, band);
  out.count = MostSeenCount(scan.histogram);
  // Dots cleared as dust that stand in line as a stroke's remains and would change the count:
  // they may be a light pen's.
  out.dust = !inLine.empty() && MostSeenCount(ReadScanLines(inLine, band).histogram) != out.count;
  if (!grey_.isNull()) BridgeLightStretches(grey_, band, noise_, &scan);
  // A stroke on the band's first or last line whose ink runs on unbroken past the box's top or
  // bottom border, across the line and into the rows the box beyond is read on, is either box's
  // as well (the box is read inset from where the marks place its lines, and past them by as much
  // is the other box, read from a quarter of its height in). It is followed between the box's side
  // borders, never along them. A stroke's end a little past the line is the writer's overshoot.
  const int beyond = 2 * BoxInsetDown(image_.width()) + q - 2;
  auto runsOn = [&](int start, int end, int line, int until) {
    return InkRunsOn(band.left + start, band.left + end, band.firstLine + line + band.Drop(band.left + start), until,
                     band.left + 1, band.left + band.columns - 2);
  };
  std::vector<bool> crossing;
  for (const Track& t : scan.tracks)
    crossing.push_back((t.first == 0 && runsOn(t.firstStart, t.firstEnd, 0, r.top - beyond)) ||
                       (t.last == band.lines - 1 && runsOn(t.start, t.end, t.last, r.bottom + beyond)));
  const StrokesSeen strokes = WholeStrokes(scan.tracks, crossing, band.lines, band.columns);
  out.broken = strokes.pieces || (strokes.whole != out.count && !strokes.atEdge);
  // A short stroke across the line between two tally boxes may meet it above or below the rows
  // they are read on, its piece in one of them outside those rows: a tally box's rows are looked
  // at whole as well. Not a number box's: a digit's strokes run down the whole box, and over its
  // rows the two boxes' strokes meet their shared line at places a crossing stroke would.
  const auto drop = [&](int x) { return band.Drop(x); };
  out.touching = strokes.atEdge || strokes.across || 4 * scan.atBorder >= band.lines || BorderEdgeMovedIn(p, b) ||
                 StrokeAcrossIntoBoxBeside(p, b, band.firstLine, band.lines, drop) ||
                 (b >= 3 && StrokeAcrossIntoBoxBeside(p, b, r.top, r.bottom - r.top + 1, drop));
  out.inked = out.count > 0 || scan.inked > 0;
  out.doubtful = out.broken || out.touching || out.dust;
  if (grey_.isNull()) return out;

  const GreyLines grey = CompareGreyLines(grey_, band, noise_, scan);
  out.inked = out.inked || grey.inked;
  out.faint = grey.faint;
  out.unclear = grey.unclear;
  out.doubtful = out.doubtful || out.unclear;
  return out;
}

namespace {

// The median edge of the six boxes nearest row y among edges (by row), the box at (y, own) apart;
// NaN where fewer than two others show one. The marks may place a line's edge a little aslant of
// where the page shows it (their centres stand on whole pixels), and a sheet fed aslant bows the
// page's columns by a pixel or so between its top and its middle: the boxes nearest a box follow
// both, where a line's median does not, and a stroke against the border in a box or two moves
// their median little.
double EdgeNear(const std::vector<std::pair<double, double>>& edges, double y, double own) {
  constexpr size_t kNearest = 6, kLeast = 2;
  auto below = std::lower_bound(edges.begin(), edges.end(), std::pair(y, -1e9)), above = below;
  bool skipped = false;
  std::vector<double> near;
  while (near.size() < kNearest && (above != edges.begin() || below != edges.end())) {
    const bool up = above != edges.begin() && (below == edges.end() || y - std::prev(above)->first <= below->first - y);
    const std::pair<double, double>& e = up ? *--above : *below++;
    if (!skipped && e.first == y && e.second == own) {
      skipped = true;
      continue;
    }
    near.push_back(e.second);
  }
  if (near.size() < kLeast) return std::numeric_limits<double>::quiet_NaN();
  std::sort(near.begin(), near.end());
  const size_t k = near.size();
  return k % 2 == 1 ? near[k / 2] : (near[k / 2 - 1] + near[k / 2]) / 2;
}

}  // namespace

// Whether a border's inner edge stands further in than the boxes nearest it on its line, or
// further than a line's place on the pixels (and the page's drift) makes from where borders stand
// anywhere on the page: a stroke against it or across it. Measured once the page's borders are
// (after the layout). On a page with grey levels, in those and in the black and white read as
// well: the threshold may put a stroke's edge a column into the box where it moves the grey
// levels' edge less. The black and white alone moves a line's edge a column with the shade of the
// paper under it: there the grey levels' edge must have moved kEdgeFurtherInGrey too, and more than
// the page's noise moves it (kEdgeFurtherInGreyPerNoise pixels for each grey level): on a noisy,
// blurred page the threshold tips the pixels along a line's soft side either way, and its black
// and white edge wanders by more than the grey levels' does.
bool ScannedPage::BorderEdgeMovedIn(int p, int b) const {
  if (spansFormat_ != pageFormat_) return false;
  const Rect& r = TallyRect(p, b);
  // Black and white puts an edge on whole pixels (a page without grey levels, or the black and
  // white of one with them), and a line's edge steps by a whole pixel wherever the page moves it
  // across a pixel's border. Where the page drifts, it steps somewhere along the line, and a line
  // falls a pixel further in at the drift's widest than borders of its kind do elsewhere. On a
  // turned page (its columns slant by two pixels or more between the top and the bottom mark; the
  // marks' centres stand on whole pixels, a straight page's may differ by one) every upright line
  // steps from column to column down its length, at its own place in each box's rows: a box's
  // edge stands up to half a pixel off where its line runs, further from borders of its kind
  // elsewhere. Against the boxes nearest it the limit stays: a stroke half over a turned page's
  // line moves its edge little more than that. The marks also leave each line of a turned page
  // aslant by up to a pixel down the page, which the drift as measured takes in: there the page
  // drifts from twice kEdgeDrift.
  const bool turned = std::abs(marks_.BottomMarkX[0] - marks_.TopMarkX[0]) >= 2;
  const bool drifts = grey_.isNull() && edgeDrift_ >= (turned ? 2 : 1) * kEdgeDrift;
  // A stroke lying over an upright line widens it, where the boxes beside it along the line may all
  // hold one alike: past the widest of the page's level lines of its printed width, which no tally
  // stroke lies along. A label block's edge shows no width: it stands further in than the line above
  // it that faces the same way would without a stroke over it. Measured in the grey levels: the
  // black and white of a 1-bit page prints a line a whole pixel wider or thinner with where it falls
  // on the pixels, upright lines otherwise than level ones.
  for (int side = 0; side < 2; ++side)
    if (LineStandsInOverBand(p, b, side, false)) return true;
  for (int side = 0; side < 2 && !grey_.isNull(); ++side) {
    if (LineWidenedInward(p, b, side)) return true;
    if (BorderKind(b, side) == 0 &&
        innerEdges_[size_t(p)][size_t(b)][size_t(side)] > BlockEdgeReference(p, b, side) + kBlockEdgeFurtherIn)
      return true;
  }
  std::array<double, 2> greyIn{};
  const double greyGate = std::max(kEdgeFurtherInGrey, kEdgeFurtherInGreyPerNoise * noise_);
  for (int view = 0; view < (grey_.isNull() ? 1 : 2); ++view) {
    if (view == 1 && std::max(greyIn[0], greyIn[1]) <= greyGate) break;
    const bool wholePixels = grey_.isNull() || view == 1;
    const double whole = wholePixels && drifts ? 0.5 : 0;
    const double wholeAnywhere = wholePixels && (turned || drifts) ? 0.5 : 0;
    const std::array<double, 2> edges = BorderEdges(p, b, view == 1);
    for (int side = 0; side < 2; ++side) {
      const double edge = edges[size_t(side)], y = (r.top + r.bottom) / 2.0;
      const double anywhere = edgeAnywhere_[size_t(view)][size_t(3 * side + BorderKind(b, side))];
      if (std::isnan(edge) || std::isnan(anywhere)) continue;
      const auto& lines = lineEdges_[size_t(view)];
      const auto line = lines.find(2 * BorderLine(p, b, side) + side);
      const double nearby = line == lines.end() ? edge : EdgeNear(line->second, y, edge);
      if (view == 0) greyIn[size_t(side)] = std::isnan(nearby) ? edge - anywhere : edge - nearby;
      if (((!std::isnan(nearby) && edge > nearby + kEdgeFurtherIn + whole) ||
           edge > anywhere + kEdgeFurtherInAnywhere + edgeDrift_ + wholeAnywhere) &&
          (view == 0 || greyIn[size_t(side)] > greyGate))
        return true;
    }
  }
  return false;
}

// The rows of a box along one of its upright borders: the line's inner edge and its width are
// measured on the box's rows between its top and bottom lines, clear of them, in windows of a few
// rows (a profile across the line, each column the mean of the window's rows, read where it crosses
// halfway from the line's darkest to the paper on either side, as BorderEdges reads the read
// band's; the inner edge past the last column as dark within reach of where the marks place it, not
// the edge of a stroke standing just outside the line). On a turned page the line runs aslant down
// its length: each row's profile is taken along it (the levels read between columns), from where
// the marks place the line at the box's middle.
void ScannedPage::EdgesAlongLine(int p, int b, int bb, int side, bool blackAndWhite, bool alongTurn,
                                 std::vector<LineWindow>* windows) const {
  windows->clear();
  // The rows of box bb, the columns and the line's place (where the marks place it) of box b.
  const Rect &rows = TallyRect(p, bb), &r = TallyRect(p, b);
  const Span span = ReadColumns(p, b), rowSpan = ReadColumns(p, bb);
  if (span.right - span.left < 16 || spanV_ <= 0) return;
  constexpr int kOut = 14, kIn = 16, kSeek = 5, kRows = 4;
  const int m = kOut + kIn;
  // Columns down a row, along the upright lines (from the marks at both of the page's sides).
  const int c1 = std::max(0, int(across_.size()) - 1);
  const double across =
      alongTurn ? ((marks_.BottomMarkX[0] - marks_.TopMarkX[0]) + (marks_.BottomMarkX[c1] - marks_.TopMarkX[c1])) / 2.0 / spanV_ : 0;
  const int lineX = side == 0 ? span.left : span.right;
  const int drop = int(std::lround((lineX - rows.left) * rowSpan.slope));
  const int top = rows.top - 1 + drop, bottom = rows.bottom + 1 + drop;
  const double middle = (r.top + r.bottom) / 2.0 + int(std::lround((lineX - r.left) * span.slope));
  const double edge = side == 0 ? span.edgeLeft : span.edgeRight;
  const double depth = std::max(kInkDepth, 5 * noise_ / 3);
  const bool grey = !grey_.isNull() && !blackAndWhite;
  // The pixels read straight from the picture's rows (the size and rows taken once).
  const int width = image_.width(), height = image_.height();
  const uchar* bits = grey ? grey_.constBits() : image_.constBits();
  const qsizetype stride = grey ? grey_.bytesPerLine() : image_.bytesPerLine();
  auto value = [&](int x, int y) -> double {
    if (x < 0 || y < 0 || x >= width || y >= height) return 255;
    const uchar* line = bits + y * stride;
    if (grey) return line[x];
    return (reinterpret_cast<const QRgb*>(line)[x] & 0xFFFFFF) == 0 ? 0 : 255;
  };
  std::vector<double> level(static_cast<size_t>(m)), paperInside;
  std::array<double, m + 1> pixels{};  // a row's pixels under the profile, left to right
  for (int y0 = top; y0 + kRows - 1 <= bottom; y0 += kRows) {
    std::fill(level.begin(), level.end(), 0.0);
    for (int y = y0; y < y0 + kRows; ++y) {
      const double shift = (y - middle) * across;
      const int whole = int(std::floor(shift));
      const double part = shift - whole;
      // Column i of the profile reads the pixels at x and x + 1: from x0 on, the profile's columns
      // run right on the left side and left on the right side.
      const int x0 = (side == 0 ? span.left - kOut : span.right + kOut - (m - 1)) + whole;
      for (int t = 0; t <= m; ++t) pixels[size_t(t)] = value(x0 + t, y);
      for (int i = 0; i < m; ++i) {
        const size_t at = size_t(side == 0 ? i : m - 1 - i);
        level[size_t(i)] += (1 - part) * pixels[at] + part * pixels[at + 1];
      }
    }
    for (double& v : level) v /= kRows;
    // The paper inside: the level most of the columns there reach (a stroke by the line covers a
    // few of them).
    paperInside.assign(level.begin() + kOut + 2, level.end());
    const auto at3 = paperInside.begin() + long(paperInside.size() * 3 / 4);
    std::nth_element(paperInside.begin(), at3, paperInside.end());
    const double paper = *at3;
    const double after = FarLineCrossing(level, kOut - kSeek, kOut, paper, depth);
    if (after < 0) continue;
    const double before = LineCrossing(level, kOut - kSeek, kOut, paper, depth, -1);
    const double at = side == 0 ? span.left - kOut + after - edge : edge - (span.right + kOut - after);
    windows->push_back({y0 + (kRows - 1) / 2.0, at, before < 0 ? std::numeric_limits<double>::quiet_NaN() : after - before});
  }
}

// A stroke lying over an upright border moves the line's inner edge inward where it lies, or
// widens the line: across the read band, further in or wider than the same line stands beside the
// stroke, in the box's rows beyond the band and along the boxes above and below it on that line.
// The line's printed width, and where the marks place it, are the same along it: a printer that
// prints lines thicker or thinner, upright otherwise than level, moves every window alike. Against
// the line beside (where it stands furthest out, or thinnest, but for one window), two windows of
// the band stand more than kEdgeInOverBand pixels further in (twice in black and white, whose
// edges stand on whole pixels, and on a turned page), or kLineWiderOverBand wider
// (kLineWiderOverBandWhole in black and white; in the grey levels from kLineWiderOverBandLeast
// where the line's width varies little beside the band, from more where its noise moves it from
// one window to the next): a stroke over the line. A fine pen's
// stroke lying all but wholly over the line leaves its inner edge where it prints and shows only
// as the line a little wider on its far side, which a clean line along its length is not. Judged
// where no box lies beyond the line, where a stroke over it is the box's however little of it passes
// the line's inner edge, and on the line between the tens and units boxes, where it may be either
// box's: both boxes give the jersey, doubtful with either. In the grey levels, also a label block's
// edge and the shot rows' middle rule, by their edge alone, kEdgeInOverBlockOrRule further in: the
// middle rule against its windows no wider than it prints (a stroke in the box across widens it),
// as a stroke there may lie in either box.
bool ScannedPage::LineStandsInOverBand(int p, int b, int side, bool blackAndWhite) const {
  if (spansFormat_ != pageFormat_) return false;
  const Rect& r = TallyRect(p, b);
  const int q = Int((r.bottom - r.top) / 4.0);
  if (q < 2) return false;
  const Span span = ReadColumns(p, b);
  const int lineX = side == 0 ? span.left : span.right;
  const int drop = int(std::lround((lineX - r.left) * span.slope));
  const double bandTop = r.top + q + drop, bandBottom = r.top + 3 * q + drop;
  const bool wholePixels = grey_.isNull() || blackAndWhite;
  const bool turned = std::abs(marks_.BottomMarkX[0] - marks_.TopMarkX[0]) >= 2;
  // A turned page's lines may step from one pixel column to the next in the grey levels too.
  const double scale = wholePixels || turned ? 2 : 1;
  const double none = std::numeric_limits<double>::quiet_NaN();
  // A line with no box beyond it (the label's cell, the margin), or the line between the tens and
  // units boxes. In the grey levels, a label block's edge and a shot row's middle rule too, their
  // edge only (a stroke by the middle rule in the box across widens it): in black and white their
  // edges step by a whole pixel along a turned or shaded page as far as a stroke moves them.
  const bool blockEdge = BorderKind(b, side) == 0;
  const bool middleRule = BoxBeside(b, side) != 0 && !SharedSideLine(b, side);
  const bool alone = pageFormat_ == kBoxScorePage
                         ? (b >= 3 && b <= 7 && side == 0) || (b >= 8 && b <= 12 && side == 1) || (b >= 18 && side == 1) ||
                               (b == 2 && side == 1)
                         : b == 2 && side == 1;
  if (!alone && !SharedSideLine(b, side) && (wholePixels || !(blockEdge || middleRule))) return false;
  // How far the band's windows stand in, and how much wider those standing
  // in stand, against the line beside; measured along the page's turn or straight down the columns.
  struct Measure {
    double in = -1e9, wider = -1e9;  // of the band's windows, the second furthest in and widest
    double spread = 0;               // of the line's widths beside the band, their middle half
    double step = 0, upperStep = 0;  // from one window beside the band to the next, the middle
                                     // and the upper quartile of the changes of the line's width
    double held = -1e9;                // the widest three windows of the band in a row, at their thinnest
    double bandStep = 1e9;             // from one window of the band to the next, the middle change
  };
  auto measure = [&](bool alongTurn) {
    Measure out;
    // The line beside the band: above it and below it, each from the box's own rows and the box's
    // on that side on the same line (in the same block of the cell).
    std::vector<LineWindow> own, other, band;
    std::array<std::vector<LineWindow>, 2> besideMiddle;
    std::array<std::vector<double>, 2> edges, widths;  // above, below
    std::array<std::vector<double>, 2> along;  // the widths in the boxes or cells above and below
    auto beside = [&](const LineWindow& w, int where) {
      if (middleRule) {
        besideMiddle[size_t(where)].push_back(w);
        return;
      }
      edges[size_t(where)].push_back(w.edge);
      if (!std::isnan(w.width)) widths[size_t(where)].push_back(w.width);
    };
    EdgesAlongLine(p, b, b, side, blackAndWhite, alongTurn, &own);
    for (const LineWindow& w : own) {
      if (w.row < bandTop)
        beside(w, 0);
      else if (w.row > bandBottom)
        beside(w, 1);
      else
        band.push_back(w);
    }
    if (pageFormat_ == kBoxScorePage && b >= 3) {
      for (int where = 0; where < 2; ++where) {
        const int nb = where == 0 ? b - 1 : b + 1;
        if (nb < 3 || nb > kBoxes || (nb - 3) / 5 != (b - 3) / 5 || BorderLine(p, nb, side) != BorderLine(p, b, side))
          continue;
        EdgesAlongLine(p, b, nb, side, blackAndWhite, alongTurn, &other);
        for (const LineWindow& w : other) {
          beside(w, where);
          if (!std::isnan(w.width)) along[size_t(where)].push_back(w.width);
        }
      }
    }
    // A stroke in the box across the middle rule, against it or over it, widens it and may move
    // this side's edge outward in the blur: the line beside is where it stands no wider than it
    // prints.
    if (middleRule) {
      std::vector<double> all;
      for (const auto& part : besideMiddle)
        for (const LineWindow& w : part)
          if (!std::isnan(w.width)) all.push_back(w.width);
      if (all.size() >= 3) {
        std::nth_element(all.begin(), all.begin() + 1, all.end());
        const double printed = all[1];
        for (int where = 0; where < 2; ++where)
          for (const LineWindow& w : besideMiddle[size_t(where)])
            if (!std::isnan(w.width) && w.width <= printed + kLineAsPrinted) edges[size_t(where)].push_back(w.edge);
      }
    }
    // A number box stands alone in its cell: beside it, the width of the same line in the cells
    // above and below (where the marks place it there may stand a pixel aside on a turned page).
    if (b <= 2)
      AddNumberLineBeside(p, b, side, blackAndWhite, alongTurn, [&](const LineWindow& w, int where) {
        if (std::isnan(w.width)) return;
        widths[size_t(where)].push_back(w.width);
        along[size_t(where)].push_back(w.width);
      });
    // Each side's line where it stands furthest out (thinnest) but for one window (the strokes
    // along a line leave it clear where they end, between the boxes); the further in (wider) of
    // the two sides: a line that runs a little aslant, or steps from one pixel column to the next,
    // stands between them across the band. A side of fewer than three windows (the box's own rows
    // at the end of its block, which a long stroke covers) is left to the other; with neither, both
    // sides pooled. For the edge in black and white and on a turned page, where the line's edge may
    // step by a whole pixel somewhere down the page, both sides are kept. The width may step by a
    // pixel too in black and white, which kLineWiderOverBandWhole takes in.
    auto reference = [&](std::array<std::vector<double>, 2>& v, size_t fewest) {
      auto secondLeast = [](std::vector<double> w) {
        std::nth_element(w.begin(), w.begin() + 1, w.end());
        return w[1];
      };
      double ref = none;
      for (const std::vector<double>& part : v)
        if (part.size() >= fewest) ref = std::isnan(ref) ? secondLeast(part) : std::max(ref, secondLeast(part));
      if (!std::isnan(ref)) return ref;
      std::vector<double> both = v[0];
      both.insert(both.end(), v[1].begin(), v[1].end());
      return both.size() >= 3 ? secondLeast(both) : none;
    };
    const double edgeBeside = reference(edges, wholePixels || turned ? 2 : 3), widthBeside = reference(widths, 3);
    if (band.size() < 2 || std::isnan(edgeBeside)) return out;
    // A stroke runs down two windows of the band or more; a speck of dirt by the line shows in one.
    std::vector<double> in, wider;
    for (const LineWindow& w : band) {
      in.push_back(w.edge - edgeBeside);
      if (!std::isnan(w.width) && !std::isnan(widthBeside)) wider.push_back(w.width - widthBeside);
    }
    // How the band's widening holds down its rows (judged on the line between the tens and units
    // boxes alone): a stroke over the line widens it alike from one window to the next, the noise
    // window by window.
    std::vector<double> bandSteps;
    const bool holds = SharedSideLine(b, side) && !std::isnan(widthBeside);
    for (size_t k = 0; holds && k < band.size(); ++k) {
      if (k + 3 <= band.size()) {
        double least = 1e9;
        for (size_t i = k; i < k + 3; ++i)
          least = std::isnan(band[i].width) ? -1e9 : std::min(least, band[i].width - widthBeside);
        out.held = std::max(out.held, least);
      }
      if (k > 0 && !std::isnan(band[k].width) && !std::isnan(band[k - 1].width))
        bandSteps.push_back(std::abs(band[k].width - band[k - 1].width));
    }
    if (bandSteps.size() >= 2) {
      std::nth_element(bandSteps.begin(), bandSteps.begin() + long(bandSteps.size() / 2), bandSteps.end());
      out.bandStep = bandSteps[bandSteps.size() / 2];
    }
    auto second = [](std::vector<double>& v) {
      std::sort(v.begin(), v.end(), std::greater<>());
      return v.size() >= 2 ? v[1] : -1e9;
    };
    out.in = second(in);
    out.wider = second(wider);
    std::vector<double> all = widths[0];
    all.insert(all.end(), widths[1].begin(), widths[1].end());
    if (all.size() >= 4) {
      std::sort(all.begin(), all.end());
      out.spread = all[all.size() * 3 / 4] - all[all.size() / 4];
    }
    // The line's noise: how its width changes from one window to the next (not how it runs along
    // the line), in the boxes or cells above and below (a stroke over the line across the band runs
    // on over the box's own rows beside it, and steps the width there).
    std::vector<double> steps;
    for (const std::vector<double>& part : along)
      for (size_t k = 1; k < part.size(); ++k) steps.push_back(std::abs(part[k] - part[k - 1]));
    if (steps.size() >= 4) {
      std::sort(steps.begin(), steps.end());
      out.step = steps[steps.size() / 2];
      out.upperStep = steps[steps.size() * 3 / 4];
    }
    return out;
  };
  // In the grey levels, a line whose width hardly varies along its length (a clean print, a sharp
  // scan) is told wider from twice its spread there, from kLineWiderOverBandLeast. The scanner's
  // noise moves a line's measured width from one window to the next, the more the softer its sides:
  // against the thinnest windows beside the band, the widest of the band stand out by several
  // times those changes, by more than kLineWiderOverBand on a noisy, blurred page. Up to what the
  // page's noise makes of them (kLineWiderPerNoise pixels for each grey level): on a clean page the
  // changes are those of strokes over the line in the boxes above and below, as in this one, where
  // a hand's stroke wavers along it. On the line between the tens and units boxes, whose windows
  // beside come from the cells above and below, where the jerseys' strokes over the same line
  // change its width as much as noise does, a widening that holds down the band (three windows in
  // a row past the clean page's limit by more than kLineWiderHeldOverSteps times the band's own
  // changes from one window to the next) is a stroke's whatever the noise. A shot chart's number
  // strip keeps kLineWiderOverBandStrip (twice that in black and white): on its blurred scans the
  // jersey's strokes standing clear of the strip's lines widen them by nearly half a pixel.
  auto wider = [&](const Measure& m) {
    if (middleRule || blockEdge) return false;
    if (pageFormat_ != kBoxScorePage) return m.wider > (wholePixels ? 2 : 1) * kLineWiderOverBandStrip;
    if (wholePixels) return m.wider > kLineWiderOverBandWhole;
    const double clean = std::min(kLineWiderOverBand, std::max(kLineWiderOverBandLeast, 2 * m.spread));
    if (SharedSideLine(b, side) && m.wider > clean && m.held > clean + kLineWiderHeldOverSteps * m.bandStep)
      return true;
    const double noisy = std::min(std::max(kLineWiderOverSteps * m.step, kLineWiderOverUpperSteps * m.upperStep),
                                  kLineWiderPerNoise * noise_);
    return m.wider > std::max(clean, noisy);
  };
  const double inOver = scale * (middleRule || blockEdge ? kEdgeInOverBlockOrRule : kEdgeInOverBand);
  // A stroke stands in both ways; a line turned with the page, stepping from one pixel column to
  // the next down its length (where the scan took each pixel from the nearest), stands in down the
  // columns against its far side only, and along the turn where the steps fall.
  const Measure along = measure(true);
  if (along.in <= inOver && !wider(along)) return false;
  const Measure down = measure(false);
  return (along.in > inOver && down.in > inOver) || (wider(along) && wider(down));
}

bool ScannedPage::StrokeAcrossIntoBoxBeside(int p, int b, int first, int lines, const std::function<int(int)>& drop) const {
  if (spansFormat_ != pageFormat_ || p < 1 || p > kCells) return false;
  for (int side = 0; side < 2; ++side) {
    const int beside = BoxBeside(b, side);
    if (beside == 0) continue;
    const Span own = ReadColumns(p, b), other = ReadColumns(p, beside);
    if (own.right < own.left || other.right < other.left) continue;
    // This box's read column against the line and the other's, each with the column next to it
    // inward: where both hold ink, a stroke meets the line there (the line's own edge a column
    // off is one column).
    const int dir = side == 1 ? 1 : -1;
    const int from = side == 1 ? own.right : own.left, into = side == 1 ? other.left : other.right;
    const int gap = std::abs(into - from);
    std::array<int, 2> firstRow{-1, -1}, lastRow{-1, -1};
    for (int k = 0; k < lines; ++k) {
      for (int s = 0; s < 2; ++s) {
        const int x = s == 0 ? from : into, inward = s == 0 ? -dir : dir;
        const int y = first + k + drop(x);
        if (!Ink(x, y) || !Ink(x + inward, y)) continue;
        if (firstRow[size_t(s)] < 0) firstRow[size_t(s)] = k;
        lastRow[size_t(s)] = k;
      }
    }
    if (firstRow[0] < 0 || firstRow[1] < 0) continue;
    // A stroke crossing the line meets it on both sides over a few rows, a row or so further down
    // or up for each column it leans; strokes standing against the line on both sides meet it
    // down the whole of their length.
    const int most = 2 * gap + 4;
    if (lastRow[0] - firstRow[0] >= most || lastRow[1] - firstRow[1] >= most) continue;
    const double from0 = (firstRow[0] + lastRow[0]) / 2.0, into0 = (firstRow[1] + lastRow[1]) / 2.0;
    const double rows = into0 - from0;
    if (std::abs(rows) <= gap + 3) return true;
    // A steeper stroke meets the line's two sides further apart, up to two and a half rows for each
    // column: where each side's ink lies further up or down two columns away from the line, the way
    // from one side's meeting to the other's, and at least a row for two columns. Two strokes
    // ending by the line in the two boxes lean so only by chance; a stroke's end reaching no
    // further than the read column leaves that side unsaid.
    int seen = 0, leaning = 0;
    for (int s = 0; s < 2; ++s) {
      const double at = s == 0 ? from0 : into0;
      const int x = s == 0 ? from - 2 * dir : into + 2 * dir;
      int n = 0, sum = 0;
      for (int k = std::max(0, int(at) - most); k <= std::min(lines - 1, int(at) + most); ++k)
        if (Ink(x, first + k + drop(x))) ++n, sum += k;
      if (n == 0) continue;
      ++seen;
      // Rows down per column, from this box's side toward the other's.
      const double lean = (s == 0 ? at - double(sum) / n : double(sum) / n - at) / 2;
      if (lean * rows > 0 && std::abs(lean) >= 0.5) ++leaning;
    }
    if (seen > 0 && leaning == seen && std::abs(rows) <= 2.5 * (gap + 3)) return true;
  }
  return false;
}

bool ScannedPage::InkRunsOn(int x0, int x1, int y, int until, int lo, int hi) const {
  const int dir = until < y ? -1 : 1, width = x1 - x0;
  for (y += dir; y != until + dir; y += dir) {
    int inkFirst = -1, inkLast = -1;
    for (int x = std::max(lo, x0 - 1); x <= std::min(hi, x1 + 1); ++x)
      if (Ink(x, y)) {
        if (inkFirst < 0) inkFirst = x;
        inkLast = x;
      }
    // A stroke that narrows on the way ends there: a tapered end meeting the line, or another
    // stroke's, is no stroke running on.
    if (inkFirst < 0 || inkLast - inkFirst < width - 2) return false;
    // Across a line the ink fills the window: the stroke goes on where it was.
    if (inkLast - inkFirst <= width + 2) x0 = inkFirst, x1 = inkLast;
  }
  return true;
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

bool ScannedPage::SharedSideLine(int b, int side) const { return (b == 1 || b == 2) && side == 2 - b; }

int ScannedPage::BoxBeside(int b, int side) const {
  if (SharedSideLine(b, side)) return 3 - b;
  if (pageFormat_ != kBoxScorePage) return 0;
  if (b >= 3 && b <= 7 && side == 1) return b + 5;
  if (b >= 8 && b <= 12 && side == 0) return b - 5;
  return 0;
}

// The windows of the line on side `side` of number box b in the cells above and below cell p (the
// same printed line, each measured from where the marks place it in its own cell), each given to
// beside with where: 0 above, 1 below. Their widths are the line's; their edges stand where the
// marks place the line in their own cell, which on a turned page may stand a pixel aside.
void ScannedPage::AddNumberLineBeside(int p, int b, int side, bool blackAndWhite, bool alongTurn,
                                      const std::function<void(const LineWindow&, int)>& beside) const {
  std::vector<LineWindow> other;
  for (int where = 0; where < 2; ++where) {
    const int np = where == 0 ? p - 3 : p + 3;
    if (np < 1 || np > kCells) continue;
    EdgesAlongLine(np, b, b, side, blackAndWhite, alongTurn, &other);
    for (const LineWindow& w : other) beside(w, where);
  }
}

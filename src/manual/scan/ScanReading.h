#pragma once

// What the files of the scanned-page reader share, and nothing outside them uses: the failures'
// string ids, the colours a zone's reading paints, and the few measures each of them takes alike
// (page units in pixels, a zone's shares of ink, a share's shot).

#include "manual/scan/ScannedPage.h"
#include "platform/Colour.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <vector>

namespace scanreading {

// Failures (string ids).
constexpr int kUpperLeftNotFound = 1225;
constexpr int kTopNotFound = 1226;
constexpr int kLeftNotFound = 1227;
constexpr int kRightNotFound = 1234;
constexpr int kBottomNotFound = 1235;
constexpr int kInvalidFormat = 1236;
// The corner search found no mark in a region a quarter or more of which is ink.
constexpr int kDarkCorner = 1440;
// An edge's marks not as printed where one of its bars was lengthened (a speck, a smudge), by edge:
// top, right, left, bottom.
constexpr int kSpeckedTop = 1441;

// The colours a zone read as a shot is painted in; they count as marked on a later reading.
constexpr qint32 kMissedColour = 255;    // pure red
constexpr qint32 kMadeColour = 65280;    // pure green

inline int Int(double v) { return static_cast<int>(std::floor(v)); }

// How far inside the lines the marks place a count box's rectangle is laid out at its top and
// bottom, in pixels of a page `width` pixels wide.
inline int BoxInsetDown(int width) { return Int(width / 1000.0 * 3); }

// The median of some levels.
inline double MedianOf(std::vector<double> v) {
  if (v.empty()) return 255;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// Where a profile, from column `from` on (dir 1) or back (dir -1), first rises to `half`, with a
// linear reading between columns; -1 where it does not before the profile ends.
inline double RiseTo(const std::vector<double>& level, int from, double half, int dir) {
  for (int i = from; i + dir >= 0 && i + dir < int(level.size()); i += dir)
    if (const double next = level[size_t(i + dir)]; next >= half)
      return i + dir * (half - level[size_t(i)]) / (next - level[size_t(i)]);
  return -1;
}

// Where the dark line in a profile across it crosses halfway from its darkest (looked for from
// seekFrom to seekTo) to the paper beside its darkest, with a linear reading between columns:
// after it (dir 1) or on the way back towards the profile's start (dir -1); -1 where it shows no
// line, or where the level does not rise that far before the profile ends (a solid block, or ink
// the whole way).
inline double LineCrossing(const std::vector<double>& level, int seekFrom, int seekTo, double paper, double depth, int dir) {
  int darkest = seekFrom;
  for (int i = seekFrom; i <= seekTo; ++i)
    if (level[size_t(i)] < level[size_t(darkest)]) darkest = i;
  const double low = level[size_t(darkest)];
  if (paper - low < depth) return -1;
  return RiseTo(level, darkest, (paper + low) / 2, dir);
}

// Where a line's profile crosses halfway back to the paper on its far side (the columns after
// it), as LineCrossing, from the last column of the window as dark as halfway rather than its
// darkest: a stroke lying by the line on its near side, within the window, has its own edge there,
// which is not the line's.
inline double FarLineCrossing(const std::vector<double>& level, int seekFrom, int seekTo, double paper, double depth) {
  double low = level[size_t(seekFrom)];
  for (int i = seekFrom; i <= seekTo; ++i) low = std::min(low, level[size_t(i)]);
  if (paper - low < depth) return -1;
  const double half = (paper + low) / 2;
  int last = seekTo;
  while (level[size_t(last)] >= half) --last;  // the darkest column stops it
  return RiseTo(level, last, half, 1);
}

// Where the form prints each mark of an edge, in page units: entry 0 the starting corner mark,
// then the bars, then the far corner mark (corner marks span 10 units).
std::vector<double> PrintedMarks(int format, bool acrossTopAndBottom);

// Pixels per page unit, from the centres of the upper corner marks (printed the same distance
// apart on both pages); 0 before the top edge's marks are found.
double PixelsPerUnit(const ScannedPage::Marks& marks);

// A zone's shot from a share of ink: 0 none, 1 missed (above the lower threshold), 2 made (at the
// upper threshold or above).
inline int ShotOf(double share, double lower, double upper) { return share >= upper ? 2 : share > lower ? 1 : 0; }

// Whether a pixel of the page read is a pen's mark: black, and with paintToo the red or green a
// zone's reading painted over its marks.
inline bool IsMarked(QRgb pixel, bool paintToo) {
  const QRgb colour = pixel & 0xFFFFFF;
  return colour == 0 || (paintToo && (colour == (ToQRgb(kMissedColour) & 0xFFFFFF) || colour == (ToQRgb(kMadeColour) & 0xFFFFFF)));
}

// The pixels of a rectangle on the page that a pen marked: black, and with paintToo the red and
// green a zone's reading painted over its marks. A position off the page is no mark.
qint64 MarkedPixels(const QImage& image, const ScannedPage::Rect& area, bool paintToo);

// The grey levels of a rectangle of a grey page, row by row, the part of it off the page left out.
void GreyLevels(const QImage& grey, const ScannedPage::Rect& area, std::vector<uchar>* levels);

// The share of ink in the grey levels of a rectangle, row by row (GreyLevels): each level's
// darkness below the paper of its row (rowPaper, one level a row) over that of full ink (the level
// ink), between 0 and 1; 0 for no levels.
double GreyInkShare(const std::vector<uchar>& levels, const std::vector<double>& rowPaper, double ink);

}  // namespace scanreading

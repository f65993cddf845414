#include "foundation/CourtDrawings.h"

#include <array>
#include <cmath>

namespace court {
namespace {

// Court geometry in the pixel units of the 126 x 200 court; pixel (i, j) is the unit square
// centred on (i, j). The basket's centre lies between rows 99 and 100.
constexpr double kMidY = 99.5;
constexpr double kRimX = 19.5;
// The three-point arc: centre (kArcX, kMidY), outer radius kArcOuter, two pixels wide.
constexpr double kArcX = 20.0;
constexpr double kArcOuter = 79.2;
constexpr double kArcInner = kArcOuter - 2.0;
// The free-throw semicircle: centre on the free-throw line, its apex reaching the arc.
constexpr double kFreeThrowX = 75.0;

double sq(double v) { return v * v; }

enum class Ink { Paper, Line };

// What the court drawing holds at the point (x, y) of the court.
Ink courtAt(double x, double y) {
  const double dy = y - kMidY;
  // backboard, columns 14-15, rows 88-111
  if (x >= 13.5 && x < 15.5 && y >= 87.5 && y < 111.5) return Ink::Line;
  // rim: a disc about six pixels across, joined to the backboard along rows 99-100
  if (sq(x - kRimX) + sq(dy) <= 9.0) return Ink::Line;
  if (x >= 15.5 && x < 16.5 && y >= 98.5 && y < 100.5) return Ink::Line;
  // key: its long sides on rows 76-77 and 122-123, the free-throw line on columns 74-75
  if (x < 75.5 && ((y >= 75.5 && y < 77.5) || (y >= 121.5 && y < 123.5))) return Ink::Line;
  if (x >= 73.5 && x < 75.5 && y >= 75.5 && y < 123.5) return Ink::Line;
  if (x >= 75.5) {
    const double semi = sq(x - kFreeThrowX) + sq(dy);
    if (semi >= sq(22.0) && semi < sq(24.0)) return Ink::Line;
    // Where the semicircle meets the arc the narrow gap between them is drawn as line, so
    // that no speck of paper is cut off there.
    if (std::abs(dy) <= 12.0 && semi >= sq(22.0) && sq(x - kArcX) + sq(dy) < sq(kArcOuter)) return Ink::Line;
  }
  // three-point line: straight from the baseline along rows 21-22 and 177-178, then the arc
  if (x < 30.5 && ((y >= 20.5 && y < 22.5) || (y >= 176.5 && y < 178.5))) return Ink::Line;
  if (x >= kRimX && y >= 20.5 && y < 178.5) {
    const double arc = sq(x - kArcX) + sq(dy);
    if (arc >= sq(kArcInner) && arc < sq(kArcOuter)) return Ink::Line;
  }
  return Ink::Paper;
}

QImage drawCourt(int width, int height, double scale, bool basketRight) {
  QImage image(width, height, QImage::Format_RGB32);
  const QRgb paper = ToQRgb(kWhite);
  const QRgb line = ToQRgb(kLineGrey);
  for (int row = 0; row < height; ++row) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < width; ++col) {
      const int source = basketRight ? width - 1 - col : col;
      const double x = (source + 0.5) / scale - 0.5;
      const double y = (row + 0.5) / scale - 0.5;
      out[col] = courtAt(x, y) == Ink::Line ? line : paper;
    }
  }
  return image;
}

// --- zone map ---------------------------------------------------------------------------

struct Point {
  double x, y;
};
struct Cut {
  Point a, b;
  // True for a point on the left of the line from a to b (on screen), the side of the first
  // zone that the cut separates.
  bool firstSide(double x, double y) const { return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0; }
};

// Band 2 ends at an ellipse round a point a little left of the basket.
constexpr double kBand2X = 15.6, kBand2A = 57.9, kBand2B = 52.0;
// Cuts between the sectors of a band, upper half of the map.
constexpr Cut kCut2_3{{34.6, 77.5}, {50.6, 58.5}};
constexpr Cut kCut6_7{{32.5, 49.5}, {40.5, 23.5}};
constexpr Cut kCut7_8{{62.5, 69.5}, {86.5, 58.5}};
constexpr Cut kCut12_13{{40.5, 22.0}, {47.5, 0.0}};
constexpr Cut kCut13_14{{87.5, 58.5}, {125.5, 38.5}};

// The zone of a pixel of the upper half (rows 0-99).
int upperZone(int col, int row) {
  const double x = col, y = row, dy = y - kMidY;
  // band 1: the basket's surroundings, reaching the baseline along the key
  if (x < kRimX && std::abs(dy) < 22.0) return 0;
  if (sq(x - kRimX) + sq(dy) <= sq(26.0)) return 0;
  // band 2
  if (sq((x - kBand2X) / kBand2A) + sq(dy / kBand2B) < 1.0) return kCut2_3.firstSide(x, y) ? 2 : 3;
  // band 3: up to and including the three-point line
  if (y >= 21.0 && (x < kArcX || sq(x - kArcX) + sq(dy) < sq(kArcOuter))) {
    if (kCut6_7.firstSide(x, y)) return 6;
    return kCut7_8.firstSide(x, y) ? 7 : 8;
  }
  // band 4
  if (kCut12_13.firstSide(x, y)) return 12;
  return kCut13_14.firstSide(x, y) ? 13 : 14;
}

// Zone of the lower half that mirrors each zone of the upper half.
constexpr std::array<int, kZones> kMirrorZone{1, 0, 5, 4, 3, 2, 11, 10, 9, 8, 7, 6, 17, 16, 15, 14, 13, 12};

struct Touch {
  int x, y, zone;
};
// Single pixels given to a neighbouring zone so that every zone spans exactly its intended
// columns and rows. Upper-half touches are mirrored into the lower half; the lower-half
// touches then make the two halves differ where the zones below the basket reach one pixel
// further than their upper twins.
constexpr std::array<Touch, 3> kUpperTouches{{{87, 58, 13}, {88, 58, 14}, {63, 70, 8}}};
constexpr std::array<Touch, 5> kLowerTouches{{{34, 121, 4}, {86, 141, 9}, {87, 141, 10}, {87, 142, 10}, {48, 199, 17}}};
// Row 150 of zone 11 goes to zone 5, but for its last pixel, which joins zone 10.
constexpr int kBand2LowerRow = 150;
constexpr Touch kRow150Touch{32, 150, 10};

// The unpainted colours of the zones: saturated, distinct, and never one of the zone greys.
QRgb unpaintedColour(int zone) {
  return QColor::fromHsvF(std::fmod(zone * 0.37, 1.0), 0.6, 0.95).rgb();
}

}  // namespace

QImage CourtDrawing(bool basketRight) { return drawCourt(kCourtWidth, kCourtHeight, 1.0, basketRight); }

QImage PlayerCourtDrawing(bool basketRight) {
  return drawCourt(kPlayerCourtWidth, kPlayerCourtHeight, 1.25, basketRight);
}

QImage ZoneMapDrawing() {
  std::array<std::array<int, kCourtWidth>, kCourtHeight> zone{};
  for (int row = 0; row < kCourtHeight / 2; ++row) {
    for (int col = 0; col < kCourtWidth; ++col) {
      int z = upperZone(col, row);
      for (const Touch& t : kUpperTouches)
        if (t.x == col && t.y == row) z = t.zone;
      zone[row][col] = z;
      zone[kCourtHeight - 1 - row][col] = kMirrorZone[z];
    }
  }
  for (int col = 0; col < kCourtWidth; ++col)
    if (zone[kBand2LowerRow][col] == 11) zone[kBand2LowerRow][col] = 5;
  zone[kRow150Touch.y][kRow150Touch.x] = kRow150Touch.zone;
  for (const Touch& t : kLowerTouches) zone[t.y][t.x] = t.zone;

  QImage image(kCourtWidth, kCourtHeight, QImage::Format_RGB32);
  for (int row = 0; row < kCourtHeight; ++row) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(row));
    for (int col = 0; col < kCourtWidth; ++col) out[col] = unpaintedColour(zone[row][col]);
  }
  return image;
}

}  // namespace court

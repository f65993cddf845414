/*
 * Stamps a 5 x 5 shot mark (a 12-pixel ring, plus a 3 x 3 fill when asked) into a chart image,
 * clipping the pixels that fall off the picture. Images with 32-bit pixels are written through
 * their raw lines; other formats go through setPixel. The fill is stamped before the ring.
 * WholeMarkCentre chooses a centre that keeps the whole mark on the chart.
 */
#include "foundation/ShotMark.h"

#include <algorithm>

namespace {

// The ring of radius 2 about a pixel, and its inside.
constexpr int kRing[][2] = {{-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 0}, {2, 0},
                            {-2, 1},  {2, 1},  {-1, 2}, {0, 2},   {1, 2}};
constexpr int kInside[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

bool ThirtyTwoBits(QImage::Format f) {
  return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

}  // namespace

void StampShotMark(QImage& chart, int x, int y, QRgb outline, bool filled, QRgb fill) {
  if (chart.isNull()) return;
  const int w = chart.width(), h = chart.height();
  if (!ThirtyTwoBits(chart.format())) {
    auto put = [&](qint64 px, qint64 py, QRgb c) {
      if (px >= 0 && py >= 0 && px < w && py < h) chart.setPixel(int(px), int(py), c);
    };
    if (filled)
      for (const auto& d : kInside) put(qint64(x) + d[0], qint64(y) + d[1], fill);
    for (const auto& d : kRing) put(qint64(x) + d[0], qint64(y) + d[1], outline);
    return;
  }
  // The non-const bits() detaches shared image data once here, rather than once for each pixel.
  uchar* bits = chart.bits();  // one detach for the whole mark
  const qsizetype line = chart.bytesPerLine();
  // With x in 2..w-3 and y in 2..h-3, every offset of -2..+2 stays inside the image, so no pixel
  // needs checking.
  if (x >= 2 && y >= 2 && x < w - 2 && y < h - 2) {
    // The whole mark inside the picture (nearly every shot): five lines written directly.
    QRgb* row[5];
    for (int i = 0; i < 5; ++i) row[i] = reinterpret_cast<QRgb*>(bits + (y - 2 + i) * line) + x;
    if (filled)
      for (int i = 1; i <= 3; ++i) row[i][-1] = row[i][0] = row[i][1] = fill;
    row[0][-1] = row[0][0] = row[0][1] = outline;
    row[4][-1] = row[4][0] = row[4][1] = outline;
    for (int i = 1; i <= 3; ++i) row[i][-2] = row[i][2] = outline;
    return;
  }
  auto put = [&](qint64 px, qint64 py, QRgb c) {
    // The offsets are summed in qint64 so that a centre near the int limits cannot overflow before
    // the bounds test.
    if (px >= 0 && py >= 0 && px < w && py < h) reinterpret_cast<QRgb*>(bits + py * line)[px] = c;
  };
  if (filled)
    for (const auto& d : kInside) put(qint64(x) + d[0], qint64(y) + d[1], fill);
  for (const auto& d : kRing) put(qint64(x) + d[0], qint64(y) + d[1], outline);
}

int WholeMarkCentre(int centre, int size) {
  // On a side shorter than 5 pixels no centre fits the whole mark, so it is left as given. With
  // size 100, the centres -7 and 0 become 2, and 99 becomes 97.
  if (size < 5) return centre;
  return std::clamp(centre, 2, size - 3);
}

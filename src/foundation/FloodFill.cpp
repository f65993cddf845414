/*
 * Fills a four-connected area of one colour using an explicit stack of seeds, so a large area
 * never recurses deeply. Pixels are compared with their alpha byte forced to 0xFF, so the unused
 * alpha of an RGB32 pixel plays no part.
 */
#include "foundation/FloodFill.h"

#include "platform/Colour.h"

#include <vector>

// Scan-line fill: each span of the area is painted in one pass, and the rows above and below
// are searched for the spans that continue it.
void FloodFill(QImage& image, int x, int y, qint32 colour) {
  if (!image.valid(x, y)) return;
  Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
  const int width = image.width();
  const int height = image.height();
  const QRgb target = image.pixel(x, y) | 0xFF000000u;
  const QRgb fill = ToQRgb(colour);
  // Without this return, painted pixels would still match the target, and their spans would be
  // seeded again without end.
  if (target == fill) return;

  auto line = [&](int row) { return reinterpret_cast<QRgb*>(image.scanLine(row)); };
  auto matches = [&](const QRgb* row, int col) { return (row[col] | 0xFF000000u) == target; };

  struct Seed {
    int x, y;
  };
  std::vector<Seed> stack{{x, y}};
  while (!stack.empty()) {
    const Seed s = stack.back();
    stack.pop_back();
    QRgb* row = line(s.y);
    if (!matches(row, s.x)) continue;
    int left = s.x;
    while (left > 0 && matches(row, left - 1)) --left;
    int right = s.x;
    while (right + 1 < width && matches(row, right + 1)) ++right;
    for (int i = left; i <= right; ++i) row[i] = fill;
    for (const int next : {s.y - 1, s.y + 1}) {
      if (next < 0 || next >= height) continue;
      const QRgb* other = line(next);
      bool inSpan = false;
      for (int i = left; i <= right; ++i) {
        if (matches(other, i)) {
          // One seed per run of matching pixels under the span: under a span from 2 to 7, runs at
          // columns 3–4 and 6 push seeds at 3 and 6.
          if (!inSpan) stack.push_back({i, next});
          inSpan = true;
        } else {
          inSpan = false;
        }
      }
    }
  }
}

// Shot marks as other hands than HandPen's draw them: blobs whose uneven outline runs out to the
// zone's lines, crosses pushed against a zone's line.
#include "HandPen.h"

#include "manual/forms/FormGeometry.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

QPointF Middle(const forms::UnitRect& z) { return {(z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0}; }

}  // namespace

// Fills a disc about the zone's middle whose outline wavers with the angle by sine terms of 2, 3
// and 5 lobes, each with a random amplitude up to 8% and a random phase; radius is a share of the
// zone's width, holes the chance that an inner pixel is skipped.
void HandPen::UnevenBlob(int p, int i, int j, double radius, double holes) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const QPointF c = scan_.Pixel(Middle(z).x(), Middle(z).y());
  const double r0 = radius * (z.right - z.left) * scan_.Scale();
  std::array<double, 3> amplitude{}, phase{};
  for (size_t k = 0; k < 3; ++k) {
    amplitude[k] = random_.Uniform(0, 0.08);
    phase[k] = random_.Uniform(0, 2 * kPi);
  }
  const double pen = scan_.PenGrey();
  QImage& image = scan_.Canvas();
  // The outline reaches at most r0 * 1.24, three amplitudes of 0.08 at most, so 1.3 r0 plus 3
  // pixels covers it with its blended rim; r0 = 12 gives a reach of 19.
  const int reach = int(std::ceil(r0 * 1.3 + 3));
  const QPoint at(int(c.x()), int(c.y()));
  scan_.Record(SyntheticScan::Mark::InZone(p, i, j), QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)), [&] {
    for (int y = std::max(0, at.y() - reach); y <= std::min(image.height() - 1, at.y() + reach); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = std::max(0, at.x() - reach); x <= std::min(image.width() - 1, at.x() + reach); ++x) {
        const QPointF d = QPointF(x + 0.5, y + 0.5) - c;
        const double r = std::hypot(d.x(), d.y()), angle = std::atan2(d.y(), d.x());
        const double edge = r0 * (1 + amplitude[0] * std::sin(2 * angle + phase[0]) +
                                  amplitude[1] * std::sin(3 * angle + phase[1]) +
                                  amplitude[2] * std::sin(5 * angle + phase[2]));
        // Coverage ramps over one pixel: a pixel centre half a pixel inside the outline takes 1,
        // one on it 0.5, one half a pixel beyond 0.
        double share = std::clamp(edge - r + 0.5, 0.0, 1.0);
        if (share <= 0) continue;
        // A pinhole, well inside the outline: the pen skipped a pixel.
        if (holes > 0 && r < edge - 2 && random_.Uniform(0, 1) < holes) share *= 0.2;
        // The red channel is read as the grey level; the pixel darkens toward the pen's grey by
        // its share, and one already darker stays as it is, e.g. 255 with pen 40 and share 0.5
        // gives 147.
        const int v = qRed(line[x]);
        const int g = v - int(std::lround(share * std::max(0.0, v - pen)));
        line[x] = qRgb(g, g, g);
      }
    }
  });
}

// Slides a cross from the zone's middle toward its left, right, top or bottom line (side 0 to 3;
// any other side leaves it centred) so that its arm tips pass that line by over, in page units.
void HandPen::CrossAgainstLine(int p, int i, int j, int side, double arm, double over) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const double size = z.right - z.left, a = arm * size;
  // The arms along the diagonals reach a * cos 45 degrees across and down from the middle.
  const double spread = a / std::sqrt(2.0), shift = size / 2 - spread + over;
  // An arm tip then lies shift + spread = size / 2 + over from the zone's middle.
  QPointF middle = Middle(z);
  if (side == 0) middle.rx() -= shift;
  if (side == 1) middle.rx() += shift;
  if (side == 2) middle.ry() -= shift;
  if (side == 3) middle.ry() += shift;
  CrossArms(p, i, j, {{{middle + QPointF(-spread, -spread), middle + QPointF(spread, spread)},
                       {middle + QPointF(spread, -spread), middle + QPointF(-spread, spread)}}});
}

// Fills a disc of radius times the zone's width in pixels, its centre jittered by up to 4% of that
// width, with passes a pen's width plus gap apart, all inked as one mark of the zone.
void HandPen::ZigzagDisc(int p, int i, int j, double radius, double gap) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const double scale = scan_.Scale(), size = (z.right - z.left) * scale;
  const QPointF c = scan_.Pixel(Middle(z).x(), Middle(z).y()) +
                    QPointF(random_.Uniform(-0.04, 0.04), random_.Uniform(-0.04, 0.04)) * size;
  const double r = radius * size;
  const double half = (scan_.PenWidth() > 0 ? scan_.PenWidth() : SyntheticScan::kCrossWidth * scale) / 2;
  const double across = random_.Uniform(0, kPi), step = 2 * half + gap;
  const QPointF along(std::cos(across), std::sin(across)), normal(-along.y(), along.x());
  const double pen = scan_.PenGrey();
  // Back and forth across the disc, each pass a pen's width and the gap below the last, wavering
  // a little, turning at the outline.
  std::vector<Point> points;
  bool forth = true;
  // E.g. r 10, half 1 and gap 2 give a step of 4 and passes at -9, -5, -1, 3 and 7; the next, 11,
  // is past the limit of 9.5.
  for (double o = -r + half; o <= r - half / 2; o += step, forth = !forth) {
    const double chord = std::sqrt(std::max(0.0, r * r - o * o));
    const double waver = random_.Uniform(-0.25, 0.25) * std::max(gap, 1.0), phase = random_.Uniform(0, 2 * kPi);
    const int n = std::max(4, int(std::ceil(2 * chord / 1.5)));
    for (int k = 0; k < n; ++k) {
      // On forth passes t runs from -chord to chord, on the others back again, so each pass starts
      // at the end where the last one stopped.
      const double s = double(k) / (n - 1), t = (forth ? -1 : 1) * chord * (2 * s - 1);
      const double off = o + waver * std::sin(2 * kPi * s + phase);
      points.push_back({c + along * t + normal * off, half, pen});
    }
  }
  Ink(points, SyntheticScan::Mark::InZone(p, i, j));
}

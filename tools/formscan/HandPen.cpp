#include "HandPen.h"

#include "manual/forms/FormGeometry.h"

#include <QImage>
#include <QRgb>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// How far a box's strokes keep from the inner edges of its left and right borders, in mm of the page.
constexpr double kClearanceMm = 1;

// The ink over a pixel: a share of its area covered and the grey of the pen there.
struct Cover {
  double share = 0;
  double grey = 255;
};

// A pen's cover darkens each colour channel towards the pen's grey by the share covered (the
// antialiased Darken composition): a channel already darker stays.
int Darken(int value, const Cover& c) { return value - int(std::lround(c.share * std::max(0.0, value - c.grey))); }

void DarkenPixel(QRgb& pixel, const Cover& c) {
  pixel = qRgb(Darken(qRed(pixel), c), Darken(qGreen(pixel), c), Darken(qBlue(pixel), c));
}

}  // namespace

HandPen::HandPen(SyntheticScan& scan, quint64 seed) : scan_(scan), random_(seed) {}

std::vector<HandPen::Point> HandPen::Stroke(QPointF a, QPointF b, double half, double bow) {
  const QPointF along = b - a;
  const double length = std::hypot(along.x(), along.y());
  const QPointF dir = along / length, normal(-dir.y(), dir.x());
  const double scale = scan_.Scale();
  const int n = std::max(10, int(std::ceil(length * scale / 1.5)));
  // The hand's tremor across the stroke, the pressure along it and how long the ends taper.
  const double wobble = random_.Uniform(0.04, 0.1), cycles = random_.Uniform(1, 2.5),
               phase = random_.Uniform(0, 2 * kPi);
  const double press = random_.Uniform(0.08, 0.18), pressCycles = random_.Uniform(0.5, 1.5),
               pressPhase = random_.Uniform(0, 2 * kPi);
  const double taper = random_.Uniform(0.08, 0.16);
  const double pen = scan_.PenGrey();
  std::vector<Point> points;
  for (int k = 0; k < n; ++k) {
    const double s = double(k) / (n - 1);
    const double off = bow * 4 * s * (1 - s) + wobble * std::sin(2 * kPi * cycles * s + phase);
    const QPointF at = a + dir * (length * s) + normal * off;
    const double pressure = 1 + press * std::sin(2 * kPi * pressCycles * s + pressPhase);
    const double ends = std::min(1.0, 0.35 + 0.65 * std::min(s, 1 - s) / taper);
    // Lighter where the pen lifts: at the tapered ends and where it presses least.
    const double lighter = 0.35 * (1 - ends) + 0.1 * (1 + press - pressure) / (2 * press);
    points.push_back({scan_.Pixel(at.x(), at.y()), half * scale * pressure * ends, pen + (255 - pen) * lighter});
  }
  EaseOff(points);
  return points;
}

void HandPen::SetPressureDips(const PressureDips& dips) { dips_ = dips; }

// Where the hand eases off: the ink thinner and the stroke narrower over a short stretch, most at
// its middle, away from the tapered ends.
void HandPen::EaseOff(std::vector<Point>& stroke) {
  if (!dips_ || stroke.size() < 2) return;
  const int count = dips_->dips > 0 ? dips_->dips : random_.Uniform() < 0.5 ? 1 : 2;
  const double stretch = std::clamp(dips_->stretch, 0.02, 0.5);
  for (int d = 0; d < count; ++d) {
    // Each dip within its own part of the stroke, clear of the ends.
    const double lo = 0.15 + 0.7 * d / count, hi = 0.15 + 0.7 * (d + 1) / count;
    const double middle = random_.Uniform(lo + stretch / 4, std::max(lo + stretch / 4, hi - stretch / 4));
    const double thin = random_.Uniform(dips_->thinLow, dips_->thinHigh);
    const double narrow = random_.Uniform(0.5, 1) * dips_->narrow;
    const size_t n = stroke.size();
    for (size_t k = 0; k < n; ++k) {
      const double s = double(k) / double(n - 1), off = (s - middle) / (stretch / 2);
      if (std::abs(off) >= 1) continue;
      const double depth = 0.5 + 0.5 * std::cos(kPi * off);  // 1 at the dip's middle, 0 at its ends
      Point& p = stroke[k];
      p.grey = 255 - (255 - p.grey) * (1 - thin * depth);
      p.half *= 1 - narrow * depth;
    }
  }
}

void HandPen::Ink(const std::vector<Point>& stroke, const SyntheticScan::Mark& of) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9, widest = 0;
  for (const Point& p : stroke) {
    x0 = std::min(x0, p.at.x());
    x1 = std::max(x1, p.at.x());
    y0 = std::min(y0, p.at.y());
    y1 = std::max(y1, p.at.y());
    widest = std::max(widest, p.half);
  }
  QImage& image = scan_.Canvas();
  const int left = std::max(0, int(std::floor(x0 - widest - 2))), right = std::min(image.width() - 1, int(std::ceil(x1 + widest + 2)));
  const int top = std::max(0, int(std::floor(y0 - widest - 2))), bottom = std::min(image.height() - 1, int(std::ceil(y1 + widest + 2)));
  scan_.Record(of, QRect(QPoint(left, top), QPoint(right, bottom)), [&] {
    for (int y = top; y <= bottom; ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = left; x <= right; ++x) {
        // The darkest cover of the pixel's centre by any piece of the stroke: pieces overlap where
        // they join, and the Darken composition keeps the darker, never the sum.
        const QPointF c(x + 0.5, y + 0.5);
        Cover best;
        for (size_t k = 0; k + 1 < stroke.size(); ++k) {
          const Point &p = stroke[k], &q = stroke[k + 1];
          const QPointF d = q.at - p.at;
          const double len2 = QPointF::dotProduct(d, d);
          const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(c - p.at, d) / len2, 0.0, 1.0) : 0;
          const QPointF nearest = p.at + d * t;
          const double dist = std::hypot(c.x() - nearest.x(), c.y() - nearest.y());
          const double half = p.half + (q.half - p.half) * t;
          const double share = std::clamp(half - dist + 0.5, 0.0, 1.0);
          if (share <= 0) continue;
          const double grey = p.grey + (q.grey - p.grey) * t;
          if (share * (255 - grey) > best.share * (255 - best.grey)) best = {share, grey};
        }
        if (best.share > 0) DarkenPixel(line[x], best);
      }
    }
  });
}

void HandPen::Tally(int p, int b, int n) {
  if (n <= 0) return;
  const forms::FormPage form = scan_.Form();
  const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(form, p, b);
  const double height = borders.bottom.centre - borders.top.centre;
  const double clear = kClearanceMm * scan_.UnitsPerMm();
  // One hand: its slant (mostly to the right), the pressure of its pen, its usual spacing.
  constexpr double kSlantSpread = 1.5, kBow = 0.02, kWobble = 0.12, kPaper = 0.8;
  const double slant = random_.Uniform(3, 12) * (random_.Uniform() < 0.2 ? -1 : 1);
  const double half = scan_.StrokeHalfWidth() * random_.Uniform(0.9, 1.1);
  const double longest = 0.9 * height;
  // How far a stroke reaches either side of its middle at most, and how close two strokes' middles
  // may come and still leave paper between them however they lean, bow and wobble.
  const double reach = longest * std::sin((std::abs(slant) + kSlantSpread) * kPi / 180) / 2 + kBow * longest +
                       kWobble + half * 1.2;
  const double closest = 2 * (half * 1.2 + kBow * longest + kWobble) +
                         longest * std::sin(2 * kSlantSpread * kPi / 180) + kPaper;
  const double from = borders.InnerLeft() + clear + reach, to = borders.InnerRight() - clear - reach;
  const double room = std::max(0.0, to - from);
  const double step = n > 1 ? std::min(random_.Uniform(5, 7), room / (n - 1)) : 0;
  // Uneven spacing, never closer than `closest` while the box leaves room for it.
  const double slack = std::max(0.0, step - std::min(step, closest));
  std::vector<double> xs{0};
  for (int k = 1; k < n; ++k) xs.push_back(xs.back() + step - slack + slack * random_.Uniform(0, 2));
  const double span = xs.back(), fit = span > room ? room / span : 1;
  const double start = from + random_.Uniform() * std::max(0.0, room - span * fit);
  const double top = borders.InnerTop() + half + 0.2, bottom = borders.InnerBottom() - half - 0.2;
  for (int k = 0; k < n; ++k) {
    const double angle = (slant + std::clamp(random_.Gaussian() * 0.7, -kSlantSpread, kSlantSpread)) * kPi / 180;
    const double length = random_.Uniform(0.55, 0.9) * height;
    const double bow = random_.Uniform(-kBow, kBow) * length;
    const double x = start + xs[k] * fit, rise = std::min(length * std::cos(angle), bottom - top);
    const double lean = length * std::sin(angle) / 2;
    // Both ends inside the box, anywhere up and down it.
    const double y = top + random_.Uniform() * (bottom - top - rise);
    Ink(Stroke(QPointF(x + lean, y), QPointF(x - lean, y + rise), half, bow), SyntheticScan::Mark::InBox(p, b));
  }
}

void HandPen::Upright(int p, int b, double fromEdge, double lean, double length, double down) {
  const SyntheticScan::BoxBorders borders = SyntheticScan::Borders(scan_.Form(), p, b);
  const double height = borders.bottom.centre - borders.top.centre;
  const double x = borders.InnerLeft() + fromEdge, middle = (borders.top.centre + borders.bottom.centre) / 2 + down * height;
  const double half = length / 2 * height;
  Ink(Stroke(QPointF(x - lean / 2, middle - half), QPointF(x + lean / 2, middle + half), scan_.StrokeHalfWidth(), 0),
      SyntheticScan::Mark::InBox(p, b));
}

void HandPen::Jersey(int p, int n) {
  Tally(p, 1, n == 0 ? 10 : n / 10);
  Tally(p, 2, n == 0 ? 0 : n % 10);
}

void HandPen::Blob(QPointF centre, double radius, const SyntheticScan::Mark& of) {
  const double scale = scan_.Scale();
  const QPointF c = scan_.Pixel(centre.x(), centre.y());
  const double r0 = radius * scale;
  // An uneven outline, and the strokes of the scribble that fills it: lighter between them.
  const double a2 = random_.Uniform(0.03, 0.08), p2 = random_.Uniform(0, 2 * kPi);
  const double a3 = random_.Uniform(0.02, 0.05), p3 = random_.Uniform(0, 2 * kPi);
  const double across = random_.Uniform(0, kPi), period = std::max(2.0, scan_.StrokeHalfWidth() * 2 * scale);
  const QPointF stripe(std::cos(across), std::sin(across));
  const double pen = scan_.PenGrey();
  QImage& image = scan_.Canvas();
  const int reach = int(std::ceil(r0 * 1.15 + 2));
  const QPoint at(int(c.x()), int(c.y()));
  scan_.Record(of, QRect(at - QPoint(reach, reach), at + QPoint(reach, reach)), [&] {
    for (int y = std::max(0, int(c.y()) - reach); y <= std::min(image.height() - 1, int(c.y()) + reach); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = std::max(0, int(c.x()) - reach); x <= std::min(image.width() - 1, int(c.x()) + reach); ++x) {
        const QPointF d = QPointF(x + 0.5, y + 0.5) - c;
        const double r = std::hypot(d.x(), d.y()), angle = std::atan2(d.y(), d.x());
        const double edge = r0 * (1 + a2 * std::sin(2 * angle + p2) + a3 * std::sin(3 * angle + p3));
        const double share = std::clamp(edge - r + 0.5, 0.0, 1.0);
        if (share <= 0) continue;
        const double between = 0.5 + 0.5 * std::cos(2 * kPi * QPointF::dotProduct(d, stripe) / period);
        DarkenPixel(line[x], {share, pen + (255 - pen) * 0.12 * between});
      }
    }
  });
}

void HandPen::Shot(int p, int i, int j, bool made) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const QPointF middle((z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0);
  const QPointF shift(random_.Uniform(-0.5, 0.5), random_.Uniform(-0.5, 0.5));
  if (made) {
    Blob(middle + shift, random_.Uniform(3.6, 4.0), SyntheticScan::Mark::InZone(p, i, j));
    return;
  }
  const double in = 1.5;
  CrossArms(p, i, j,
            {{{QPointF(z.left + in, z.top + in) + shift, QPointF(z.right - in, z.bottom - in) + shift},
              {QPointF(z.right - in, z.top + in) + shift, QPointF(z.left + in, z.bottom - in) + shift}}});
}

void HandPen::Cross(int p, int i, int j, double reach, double turn) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const QPointF shift(random_.Uniform(-0.5, 0.5), random_.Uniform(-0.5, 0.5));
  const QPointF middle = QPointF((z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0) + shift;
  std::array<std::pair<QPointF, QPointF>, 2> arms;
  for (int k = 0; k < 2; ++k) {
    const double angle = (45 + 90 * k + turn) * kPi / 180;
    const QPointF along(std::cos(angle), std::sin(angle));
    // From the middle to the zone's edge along the arm, then on by the reach.
    const double half = forms::kZoneSize / 2.0 / std::max(std::abs(along.x()), std::abs(along.y())) + reach;
    arms[size_t(k)] = {middle - along * half, middle + along * half};
  }
  CrossArms(p, i, j, arms);
}

// Two strokes with jittered ends, in the pen set on the scan (its own cross width by default).
void HandPen::CrossArms(int p, int i, int j, const std::array<std::pair<QPointF, QPointF>, 2>& arms) {
  const double half = scan_.PenWidth() > 0 ? scan_.PenWidth() / scan_.Scale() / 2 : SyntheticScan::kCrossWidth / 2;
  auto jitter = [&] { return QPointF(random_.Uniform(-0.7, 0.7), random_.Uniform(-0.7, 0.7)); };
  for (auto [a, b] : arms) {
    const QPointF from = a + jitter(), to = b + jitter();
    Ink(Stroke(from, to, half, random_.Uniform(-0.3, 0.3)), SyntheticScan::Mark::InZone(p, i, j));
  }
}

#include "SyntheticScan.h"

#include "SeededRandom.h"

#include "manual/scan/ScanImageLoader.h"
#include "platform/WholeFile.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// A Gaussian blur, rows then columns, the page's edge pixels repeated beyond it. Every pixel's
// sum runs over the kernel in the same order in both passes. The loops run along the rows and
// keep only the blurred rows that the column pass still needs, so that a whole page blurs in a
// fraction of a second.
void Blur(QImage& grey, double sigma) {
  const int radius = static_cast<int>(std::ceil(3 * sigma));
  std::vector<double> kernel(2 * radius + 1);
  double sum = 0;
  for (int k = -radius; k <= radius; ++k) sum += kernel[k + radius] = std::exp(-k * k / (2 * sigma * sigma));
  for (double& k : kernel) k /= sum;
  const int w = grey.width(), h = grey.height(), window = 2 * radius + 1;
  // Row y blurred along itself lies in slot y % window while rows y - radius to y + radius are in use.
  std::vector<double> rows(size_t(w) * window), padded(size_t(w) + 2 * radius), column(w);
  int blurredUpTo = -1;
  auto blurRow = [&](int y) {
    const uchar* line = grey.constScanLine(y);
    for (int i = 0; i < w + 2 * radius; ++i) padded[i] = line[std::clamp(i - radius, 0, w - 1)];
    double* out = &rows[size_t(y % window) * w];
    std::fill(out, out + w, 0.0);
    for (int k = 0; k <= 2 * radius; ++k) {
      const double weight = kernel[k];
      const double* in = &padded[k];
      for (int x = 0; x < w; ++x) out[x] += weight * in[x];
    }
  };
  for (int y = 0; y < h; ++y) {
    // The source rows are read before row y is written: rows up to y + radius are blurred first.
    for (; blurredUpTo < std::min(y + radius, h - 1); ++blurredUpTo) blurRow(blurredUpTo + 1);
    std::fill(column.begin(), column.end(), 0.0);
    for (int k = -radius; k <= radius; ++k) {
      const double weight = kernel[k + radius];
      const double* in = &rows[size_t(std::clamp(y + k, 0, h - 1) % window) * w];
      for (int x = 0; x < w; ++x) column[x] += weight * in[x];
    }
    uchar* line = grey.scanLine(y);
    for (int x = 0; x < w; ++x) line[x] = static_cast<uchar>(std::clamp(std::lround(column[x]), 0L, 255L));
  }
}

// The page darkened linearly from nothing at side `from` to share of its level at the other.
void Shade(QImage& grey, double share, SyntheticScan::Faults::Side from) {
  using Side = SyntheticScan::Faults::Side;
  const int w = grey.width(), h = grey.height();
  const bool across = from == Side::Left || from == Side::Right;
  std::vector<double> factor(across ? w : h);
  const int n = static_cast<int>(factor.size());
  for (int k = 0; k < n; ++k) {
    const double t = n > 1 ? double(k) / (n - 1) : 0;
    factor[k] = 1 - share * (from == Side::Left || from == Side::Top ? t : 1 - t);
  }
  for (int y = 0; y < h; ++y) {
    uchar* line = grey.scanLine(y);
    for (int x = 0; x < w; ++x) line[x] = static_cast<uchar>(std::lround(line[x] * factor[across ? x : y]));
  }
}

// The rows from top down height pixels (the columns from top across, with down) darkened by share
// of their level; those it covers in part, by that part.
void Band(QImage& grey, double top, double height, double share, bool down) {
  const int extent = down ? grey.width() : grey.height();
  for (int k = std::max(0, int(std::floor(top))); k < std::min(extent, int(std::ceil(top + height))); ++k) {
    const double covered = std::min(k + 1.0, top + height) - std::max(double(k), top);
    const double factor = 1 - share * covered;
    auto darken = [factor](uchar& v) { v = static_cast<uchar>(std::lround(v * factor)); };
    if (down) {
      for (int y = 0; y < grey.height(); ++y) darken(grey.scanLine(y)[k]);
    } else {
      uchar* line = grey.scanLine(k);
      for (int x = 0; x < grey.width(); ++x) darken(line[x]);
    }
  }
}

// Each row moved sideways by a sheet feeder's drift (SyntheticScan::Faults::bow), what comes in
// from outside the page `outside`; a move by part of a pixel blends the two pixels under it where
// blend, else takes the nearer.
void Drift(QImage& image, const SyntheticScan::Faults& faults, QRgb outside, bool blend) {
  const int w = image.width(), h = image.height();
  std::vector<QRgb> row(size_t(std::max(w, 0)));
  for (int y = 0; y < h; ++y) {
    const double t = h > 1 ? double(y) / (h - 1) : 0;
    const double shift = faults.bow * (faults.linearDrift ? t : 4 * t * (1 - t));
    if (shift == 0) continue;
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    std::copy(line, line + w, row.begin());
    const int whole = int(std::floor(shift));
    const double part = shift - whole;
    auto at = [&](int x) { return x >= 0 && x < w ? row[size_t(x)] : outside; };
    // Pixel x shows what lay shift pixels to its left: part of pixel x - whole - 1, the rest of x - whole.
    for (int x = 0; x < w; ++x) {
      const QRgb a = at(x - whole), b = at(x - whole - 1);
      if (!blend) {
        line[x] = part < 0.5 ? a : b;
        continue;
      }
      auto mix = [&](int u, int v) { return int(std::lround(u * (1 - part) + v * part)); };
      line[x] = qRgb(mix(qRed(a), qRed(b)), mix(qGreen(a), qGreen(b)), mix(qBlue(a), qBlue(b)));
    }
  }
}

}  // namespace

SyntheticScan::SyntheticScan(const QImage& page, forms::FormPage form, double scale, QPointF offset)
    : image_(page.convertToFormat(QImage::Format_RGB32)), form_(form), scale_(scale), offset_(offset) {}

QPointF SyntheticScan::Pixel(double ux, double uy) const { return offset_ + QPointF(ux, uy) * scale_; }

QRectF SyntheticScan::Pixels(const QRectF& units) const {
  return QRectF(Pixel(units.left(), units.top()), Pixel(units.right(), units.bottom()));
}

double SyntheticScan::StrokeHalfWidth() const { return penWidth_ > 0 ? penWidth_ / scale_ / 2 : kStrokeWidth / 2; }

void SyntheticScan::Record(Mark mark, const QRect& bounds, const std::function<void()>& draw) {
  const QRect area = bounds.intersected(image_.rect());
  const QImage before = image_.copy(area);
  draw();
  const int least = std::max(1, (256 - penGrey_) / 2);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y - area.top()));
    const auto* now = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(was[x - area.left()]) - qGray(now[x]) >= least) mark.pixels.emplace_back(x, y);
  }
  marks_.push_back(std::move(mark));
}

std::vector<SyntheticScan::Mark> SyntheticScan::Footprints(const Faults& faults) const {
  // The page labelled pixel by pixel (paper 0, mark k as k + 1, other ink kOther), moved by the
  // same steps as Scanned() moves the page, so that each label lands on the pixel its own lands on.
  constexpr QRgb kPaper = 0xff000000, kOther = 0xffffffff;
  QImage labels(image_.size(), QImage::Format_RGB32);
  for (int y = 0; y < image_.height(); ++y) {
    const auto* page = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(labels.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) line[x] = qGray(page[x]) < 128 ? kOther : kPaper;
  }
  for (size_t k = 0; k < marks_.size(); ++k)
    for (const QPoint& at : marks_[k].pixels) labels.setPixel(at, kPaper + QRgb(k + 1));
  labels = Moved(labels, faults, kPaper, false);
  std::vector<Mark> marks;
  for (const Mark& mark : marks_) marks.push_back({mark.p, mark.b, mark.i, mark.j, {}, {}});
  const QRect page = labels.rect();
  for (int y = 0; y < labels.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(labels.constScanLine(y));
    for (int x = 0; x < labels.width(); ++x) {
      if (line[x] == kPaper || line[x] == kOther) continue;
      Mark& mark = marks[(line[x] & 0xffffff) - 1];
      mark.pixels.emplace_back(x, y);
      for (int v = y - 1; v <= y + 1; ++v)
        for (int u = x - 1; u <= x + 1; ++u)
          if (page.contains(u, v) && labels.pixel(u, v) == kPaper) mark.edge.emplace_back(u, v);
    }
  }
  for (Mark& mark : marks) {
    std::sort(mark.edge.begin(), mark.edge.end(),
              [](const QPoint& a, const QPoint& b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
    mark.edge.erase(std::unique(mark.edge.begin(), mark.edge.end()), mark.edge.end());
  }
  return marks;
}

void SyntheticScan::VerticalStroke(double x, const forms::UnitRect& box, int p, int b) {
  const double half = StrokeHalfWidth();
  const QRectF stroke = Pixels(QRectF(QPointF(x - half, box.top + 3), QPointF(x + half, box.bottom - 3)));
  Record(Mark::InBox(p, b), stroke.toAlignedRect().adjusted(-1, -1, 1, 1), [&] {
    QPainter painter(&image_);
    painter.setCompositionMode(QPainter::CompositionMode_Darken);
    painter.fillRect(stroke, QColor(penGrey_, penGrey_, penGrey_));
  });
}

void SyntheticScan::Strokes(const forms::UnitRect& box, int n, int p, int b) {
  if (n <= 0) return;
  const double width = box.right - box.left;
  const double step = std::min(6.0, (width - 8) / n);
  const double first = box.left + width / 2 - step * (n - 1) / 2;
  for (int k = 0; k < n; ++k) VerticalStroke(first + step * k, box, p, b);
}

namespace {

forms::UnitRect BoxOf(forms::FormPage form, int p, int b) {
  return form == forms::FormPage::BoxScore ? forms::BoxScoreBox(p, b) : forms::DigitBox(form, p, b);
}

}  // namespace

SyntheticScan::BoxBorders SyntheticScan::Borders(forms::FormPage form, int p, int b) {
  const forms::UnitRect r = BoxOf(form, p, b);
  // The side lines as the form's geometry gives their inner edges, half of each line inside the box.
  const forms::UnitSpan inside = forms::BoxInside(form, p, b);
  BoxBorders borders;
  borders.left = {double(r.left), 2 * (inside.left - r.left)};
  borders.right = {double(r.right), 2 * (r.right - inside.right)};
  borders.top = {double(r.top), forms::kOutlineWidth};
  borders.bottom = {double(r.bottom), forms::kOutlineWidth};
  if (form == forms::FormPage::BoxScore && b >= 3) {
    // Rows 0 to 9 below the strip: the strip's line, the shot block's lower line and the cell's
    // outline are outlines, the rows' lines between them rules.
    const int row = (r.top - forms::CellTop(form, p) - forms::kStripHeight) / forms::kRowHeight;
    if (row != 0 && row != 5) borders.top.width = forms::kRuleWidth;
    if (row != 4 && row != 9) borders.bottom.width = forms::kRuleWidth;
  }
  return borders;
}

double SyntheticScan::OffsetForGap(int p, int b, bool fromLeft, double gapUnits) const {
  const BoxBorders borders = Borders(form_, p, b);
  const double half = StrokeHalfWidth();
  return fromLeft ? borders.left.width / 2 + gapUnits + half
                  : borders.InnerRight() - gapUnits - half - borders.left.centre;
}

std::vector<double> SyntheticScan::OffsetsFromBorder(int p, int b, bool fromLeft, double gapUnits, int n) const {
  const double first = OffsetForGap(p, b, fromLeft, gapUnits);
  std::vector<double> offsets;
  for (int k = 0; k < n; ++k) offsets.push_back(first + (fromLeft ? 6 : -6) * k);
  return offsets;
}

void SyntheticScan::StrokesAt(int p, int b, const std::vector<double>& offsets) {
  const forms::UnitRect box = BoxOf(form_, p, b);
  for (double offset : offsets) VerticalStroke(box.left + offset, box, p, b);
}

void SyntheticScan::SetPen(int grey, double widthPixels) {
  penGrey_ = std::clamp(grey, 0, 255);
  penWidth_ = std::max(0.0, widthPixels);
}

QImage SyntheticScan::MarksOnly(forms::FormPage form, double scale, QPointF offset, QSize canvas) {
  QImage image(canvas, QImage::Format_RGB32);
  image.fill(Qt::white);
  SyntheticScan page(image, form, scale, offset);
  const double half = forms::kMarkThickness / 2.0, lower = forms::LowerCornerTop(form);
  const double right = forms::kRightMarkLeft, length = forms::kMarkLength;
  for (double x : {0.0, right})
    for (double y : {0.0, lower}) page.InkOver(QRectF(x - half, y - half, length + 2 * half, length + 2 * half));
  for (int x : forms::MarkX(form)) {
    page.InkOver(QRectF(x - half, 0, 2 * half, length));
    page.InkOver(QRectF(x - half, lower, 2 * half, length));
  }
  for (int y : forms::MarkY(form)) {
    page.InkOver(QRectF(0, y - half, length, 2 * half));
    page.InkOver(QRectF(right, y - half, length, 2 * half));
  }
  if (form == forms::FormPage::BoxScore) {
    // The thin rules of every cell, 1 unit wide: the shot block's dividers and the rows' lines.
    for (int p = 1; p <= forms::kCells; ++p) {
      const double x0 = forms::CellLeft(p), y0 = forms::CellTop(form, p) + forms::kStripHeight;
      const double bottom = y0 + 5 * forms::kRowHeight;
      for (double x : {x0 + 32, x0 + 160}) page.InkOver(QRectF(x - 0.5, y0, 1, bottom - y0));
      for (int r = 1; r <= 9; ++r)
        page.InkOver(QRectF(x0, y0 + forms::kRowHeight * r - 0.5, forms::kCellWidth, 1));
    }
  }
  return page.image_;
}

void SyntheticScan::Tally(int p, int b, int n) { Strokes(forms::BoxScoreBox(p, b), n, p, b); }

void SyntheticScan::Jersey(int p, int n) {
  const int tens = n == 0 ? 10 : n / 10, units = n == 0 ? 0 : n % 10;
  Strokes(forms::DigitBox(form_, p, 1), tens, p, 1);
  Strokes(forms::DigitBox(form_, p, 2), units, p, 2);
}

void SyntheticScan::Shot(int p, int i, int j, bool made) {
  const forms::UnitRect z = forms::ShotZone(p, i, j);
  const QColor pen(penGrey_, penGrey_, penGrey_);
  // Each mark painted on its own, as one painter paints them one after the other.
  auto mark = [&](const QRectF& bounds, const std::function<void(QPainter&)>& paint) {
    const double reach = std::max(penWidth_, scale_) + 2;
    Record(Mark::InZone(p, i, j), bounds.adjusted(-reach, -reach, reach, reach).toAlignedRect(), [&] {
      QPainter painter(&image_);
      painter.setCompositionMode(QPainter::CompositionMode_Darken);
      paint(painter);
    });
  };
  if (made) {
    const QPointF centre = Pixel((z.left + z.right) / 2.0, (z.top + z.bottom) / 2.0);
    const double r = 4.3 * scale_;
    mark(QRectF(centre - QPointF(r, r), centre + QPointF(r, r)), [&](QPainter& painter) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(pen);
      painter.drawEllipse(centre, r, r);
    });
    return;
  }
  for (const QLineF line : {QLineF(Pixel(z.left + 1.5, z.top + 1.5), Pixel(z.right - 1.5, z.bottom - 1.5)),
                            QLineF(Pixel(z.right - 1.5, z.top + 1.5), Pixel(z.left + 1.5, z.bottom - 1.5))})
    mark(QRectF(line.p1(), line.p2()).normalized(), [&](QPainter& painter) {
      painter.setPen(QPen(pen, penWidth_ > 0 ? penWidth_ : kCrossWidth * scale_));
      painter.drawLine(line);
    });
}

void SyntheticScan::Erase(const QRectF& units) { QPainter(&image_).fillRect(Pixels(units), Qt::white); }

void SyntheticScan::InkOver(const QRectF& units) { QPainter(&image_).fillRect(Pixels(units), Qt::black); }

QImage SyntheticScan::Moved(const QImage& page, const Faults& faults, QRgb outside, bool blend) {
  QImage moved = faults.rotate180 ? page.mirrored(true, true) : page;
  if (faults.bow != 0) Drift(moved, faults, outside, blend);
  if (faults.angle == 0) return moved;
  // Turned about the image's centre, each pixel taking the one under its centre (no smoothing).
  QImage turned(moved.size(), QImage::Format_RGB32);
  turned.fill(outside);
  QPainter painter(&turned);
  const QPointF centre(moved.width() / 2.0, moved.height() / 2.0);
  painter.translate(centre);
  painter.rotate(faults.angle);
  painter.translate(-centre);
  painter.drawImage(0, 0, moved);
  painter.end();
  return turned;
}

QImage SyntheticScan::Scanned(const Faults& faults) const {
  SeededRandom random(faults.seed);
  QImage page = image_;
  if (faults.specks > 0) {
    // Inside the frame of marks, so that no speck falls on a row of marks.
    const QRectF frame = Pixels(QRectF(QPointF(14, 14), QPointF(898, forms::LowerCornerTop(form_) - 4)));
    QPainter painter(&page);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (int k = 0; k < faults.specks; ++k) {
      const QPointF at(frame.left() + random.Uniform() * frame.width(), frame.top() + random.Uniform() * frame.height());
      const double r = 0.5 + 0.5 * random.Uniform();
      painter.drawEllipse(at, r, r);
    }
  }
  page = Moved(page, faults, qRgb(255, 255, 255), true);
  QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
  // Dust: a pixel, or every third dot a pixel and the four beside it.
  const std::array<QPoint, 5> dot{QPoint(0, 0), QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)};
  for (int k = 0; k < faults.dirt; ++k) {
    const int x = std::min(grey.width() - 1, int(random.Uniform() * grey.width()));
    const int y = std::min(grey.height() - 1, int(random.Uniform() * grey.height()));
    const QPoint at(x, y);
    for (int d = 0; d < (k % 3 == 2 ? 5 : 1); ++d)
      if (const QPoint q = at + dot[size_t(d)]; grey.rect().contains(q)) grey.scanLine(q.y())[q.x()] = 0;
  }
  if (faults.shading > 0) Shade(grey, faults.shading, faults.shadeFrom);
  if (faults.bandDepth > 0 && faults.bandHeight > 0)
    Band(grey, faults.bandTop, faults.bandHeight, faults.bandDepth, faults.bandDown);
  if (faults.blur > 0) Blur(grey, faults.blur);
  if (faults.noise > 0) {
    for (int y = 0; y < grey.height(); ++y) {
      uchar* line = grey.scanLine(y);
      for (int x = 0; x < grey.width(); ++x)
        line[x] = static_cast<uchar>(std::clamp(std::lround(line[x] + faults.noise * random.Gaussian()), 0L, 255L));
    }
  }
  return grey;
}

QImage SyntheticScan::OneBit(const QImage& grey, int percent) {
  QImage out(grey.size(), QImage::Format_RGB32);
  const double level = 255.0 * percent / 100;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* in = grey.constScanLine(y);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) line[x] = in[x] < level ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return out;
}

bool SyntheticScan::Save(const QImage& grey, const QString& path, QString* reason) {
  const QString lower = path.toLower();
  if (lower.endsWith(QLatin1String(".tif")) || lower.endsWith(QLatin1String(".tiff"))) {
    QImage mono = ScanImageLoader::Threshold(grey).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    // The conversion leaves the bits past the width in each row's last byte as they were in fresh
    // memory, and the file carries them: cleared, the same page is always written alike.
    if (const int used = mono.width() % 8) {
      const uchar keep = uchar(0xFF << (8 - used));
      for (int y = 0; y < mono.height(); ++y) mono.scanLine(y)[mono.width() / 8] &= keep;
    }
    return platform::SaveImageWhole(mono, path, "tiff", reason);
  }
  QList<QRgb> greys;
  for (int v = 0; v < 256; ++v) greys << qRgb(v, v, v);
  return platform::SaveImageWhole(grey.convertToFormat(QImage::Format_Indexed8, greys), path, "bmp", reason);
}

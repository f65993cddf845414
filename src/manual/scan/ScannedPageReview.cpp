// The pen's touch-ups and the review's picture of the page.
//
// A touch-up sets pixels black or white in the page read and in its grey levels; the pixels whose
// value changed make one touch-up, kept in order, so that the window can tell whether a box or a
// zone it shows was touched since a moment (only the part of it that its reading sees counts).
// The review shows a page with grey levels in those levels, with the shot zones' red and green
// over them; a page without grey levels as it is read.
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include "manual/forms/FormGeometry.h"
#include "platform/Colour.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace scanreading;

QRegion ScannedPage::TouchUp(const std::vector<PenPixel>& pixels) {
  std::vector<QPoint> changed;
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  for (const PenPixel& pen : pixels) {
    const int x = pen.at.x(), y = pen.at.y();
    if (!image_.valid(x, y)) continue;
    bool change = false;
    const QRgb colour = pen.black ? black : white;
    if ((image_.pixel(x, y) & 0xFFFFFF) != (colour & 0xFFFFFF)) {
      image_.setPixel(x, y, colour);
      change = true;
    }
    if (!grey_.isNull()) {
      uchar& level = grey_.scanLine(y)[x];
      const uchar wanted = pen.black ? 0 : 255;
      if (level != wanted) {
        level = wanted;
        change = true;
      }
    }
    if (change) changed.push_back(pen.at);
  }
  // The region from the runs of changed pixels along each row, in rows from the top, each run left
  // to right (the order a region's rectangles keep).
  std::sort(changed.begin(), changed.end(), [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
  changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
  std::vector<QRect> runs;
  for (QPoint at : changed) {
    if (!runs.empty() && runs.back().top() == at.y() && runs.back().right() + 1 == at.x())
      runs.back().setRight(at.x());
    else
      runs.emplace_back(at, QSize(1, 1));
  }
  QRegion region;
  region.setRects(runs.data(), int(runs.size()));
  if (!region.isEmpty()) {
    touchUps_.push_back(region);
    Forget();
  }
  return region;
}

bool ScannedPage::TouchedSince(const QRect& read, int moment) const {
  for (size_t k = size_t(std::max(moment, 0)); k < touchUps_.size(); ++k)
    if (touchUps_[k].intersects(read)) return true;
  return false;
}

bool ScannedPage::BoxTouchedSince(int p, int b, int moment) const {
  const QRect read = ReadArea(p, b);
  return !read.isEmpty() && TouchedSince(read, moment);
}

QRect ScannedPage::ReadArea(int p, int b) const {
  const Rect& r = TallyRect(p, b);
  int top = 0, bottom = 0;
  if (!ReadBand(r, &top, &bottom)) return QRect();
  // On a turned page the band runs along the box's lines, lower or higher at its far end.
  const Span span = ReadColumns(p, b);
  const int a = int(std::lround((span.left - r.left) * span.slope)), z = int(std::lround((span.right - r.left) * span.slope));
  return QRect(QPoint(span.left, top + std::min(a, z)), QPoint(span.right, bottom + std::max(a, z)));
}

bool ScannedPage::ZoneTouchedSince(int p, int i, int j, int moment) const {
  if (p < 1 || p > kCells || i < 0 || i >= kZoneColumns || j < 0 || j >= kZoneRows) return false;
  if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) return false;  // never read
  const Rect in = ZoneInterior(zones_[p][i][j]);
  if (in.left > in.right || in.top > in.bottom) return false;
  return TouchedSince(QRect(QPoint(in.left, in.top), QPoint(in.right, in.bottom)), moment);
}

QImage ScannedPage::ReviewPicture(const QRect& area) const {
  const QRect part = area & image_.rect();
  if (part.isEmpty()) return QImage();
  if (grey_.isNull()) return image_.copy(part);
  QImage picture(part.size(), QImage::Format_RGB32);
  const QRgb missed = ToQRgb(kMissedColour), made = ToQRgb(kMadeColour);
  for (int y = 0; y < part.height(); ++y) {
    const uchar* levels = grey_.constScanLine(part.top() + y) + part.left();
    const auto* read = reinterpret_cast<const QRgb*>(image_.constScanLine(part.top() + y)) + part.left();
    auto* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      const QRgb colour = read[x] | 0xFF000000;
      out[x] = colour == missed || colour == made ? colour : qRgb(levels[x], levels[x], levels[x]);
    }
  }
  return picture;
}

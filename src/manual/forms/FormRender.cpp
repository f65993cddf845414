#include "manual/forms/FormRender.h"

#include "manual/forms/FormGeometry.h"

#include "foundation/ReportPage.h"

#include <QPainter>

namespace forms {

namespace {
constexpr QRgb kGridGrey = 0xFF707070;
}  // namespace

QImage RenderPage(const ReportPage& page, double scale, QPointF offset, QSize canvas) {
  QImage image(canvas, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  page.DrawPicture(painter, QRectF(offset, QSizeF(page.Width() / kTwipsPerUnit * scale,
                                                  page.Height() / kTwipsPerUnit * scale)));
  painter.end();
  // Text is smoothed whatever the painter asks (the page's picture keeps the hints it was drawn
  // with): make every grey ink pixel pure black or white, as the reader's loading does, and
  // keep the zone grid's own grey and the logo's colours.
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = line[x] | 0xFF000000;
      const int grey = qRed(p);
      if (grey != qGreen(p) || grey != qBlue(p) || p == kGridGrey) continue;
      line[x] = grey < 128 ? 0xFF000000 : 0xFFFFFFFF;
    }
  }
  return image;
}

}  // namespace forms

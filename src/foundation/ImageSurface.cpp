#include "foundation/ImageSurface.h"

#include "platform/Colour.h"

#include <QFontMetricsF>
#include <QPainter>

void ImageSurface::SetImage(const QImage& image) { image_ = image.convertToFormat(QImage::Format_RGB32); }

QFont ImageSurface::CurrentFont() const {
  QFont font(FontName());
  // Points on a 96-dpi screen, whatever the real one.
  font.setPixelSize(qMax(1, qRound(FontSize() * 96.0 / 72.0)));
  font.setBold(FontBold());
  // Pictures are flood-filled after text is drawn: only whole pixels of the text colour, so a
  // fill never stops at, or leaks through, a half-tone edge.
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

double ImageSurface::TextWidth(const QString& text) const {
  return QFontMetricsF(CurrentFont()).horizontalAdvance(text);
}

double ImageSurface::TextHeight(const QString& text) const { return QFontMetricsF(CurrentFont()).height(); }

void ImageSurface::DrawText(const QString& text, double left, double top) {
  if (image_.isNull()) return;
  const QFont font = CurrentFont();
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(ToQColor(ForeColor()));
  painter.drawText(QPointF(left, top + QFontMetricsF(font).ascent()), text);
}

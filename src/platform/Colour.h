#pragma once

#include <QColor>
#include <QImage>
#include <QRgb>

// Colours are kept as the Windows long value of the settings and game files: red in the low
// byte, then green, then blue (r + 256*g + 65536*b). These helpers are the one place that
// converts between that value and Qt's colour types.

constexpr qint32 RgbLong(int r, int g, int b) { return r + 256 * g + 65536 * b; }

constexpr int RedOf(qint32 colour) { return colour & 0xFF; }
constexpr int GreenOf(qint32 colour) { return (colour >> 8) & 0xFF; }
constexpr int BlueOf(qint32 colour) { return (colour >> 16) & 0xFF; }

// The opaque pixel value of a colour (only the low 24 bits are used).
constexpr QRgb ToQRgb(qint32 colour) { return qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour)); }
constexpr qint32 FromQRgb(QRgb pixel) { return RgbLong(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

inline QColor ToQColor(qint32 colour) { return QColor(ToQRgb(colour)); }
inline qint32 FromQColor(const QColor& colour) { return FromQRgb(colour.rgb()); }

// The colour of the pixel at (x, y), or -1 for a position outside the picture.
inline qint32 PixelColour(const QImage& image, int x, int y) {
  if (!image.valid(x, y)) return -1;
  return FromQRgb(image.pixel(x, y));
}

inline qint32 ToWinColour(const QColor& c) { return FromQColor(c); }

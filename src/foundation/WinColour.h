#pragma once

#include <QColor>

// Colours are stored as the Windows long value, red in the low byte: r + 256*g + 65536*b.
inline QColor ToQColor(qint32 colour) {
  return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}
inline qint32 ToWinColour(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

#pragma once

#include <QColor>

// Colours are kept as the Windows long value, red in the low byte: r + 256 * g + 65536 * b.
// These two are the only conversions between that value and QColor.
inline QColor ColourToQColor(qint32 value) {
  return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline qint32 QColorToColour(const QColor& colour) {
  return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

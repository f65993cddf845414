#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>

// Whether a text shown by a control fits the control, measured with the control's own font.

// The label's text, wrapped as the label wraps it, inside the label's contents.
inline bool TextFitsLabel(const QLabel* label) {
  const QRect box = label->contentsRect();
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const QRect used = QFontMetrics(label->font()).boundingRect(box, flags, label->text());
  return box.contains(used);
}

// text on one line in font within width pixels.
inline bool TextFitsWidth(const QFont& font, const QString& text, int width) {
  return QFontMetrics(font).horizontalAdvance(text) <= width;
}

#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QTreeView>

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

// A list cell's text on one line inside its column, as the list lays it out: the style's text
// margin on either side, the cell's own font or else the list's; the text's width unrounded, as
// the list elides it.
inline bool TextFitsCell(const QTreeView* list, const QModelIndex& cell) {
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const QVariant own = cell.data(Qt::FontRole);
  const QFont font = own.isValid() ? own.value<QFont>() : list->font();
  return QFontMetricsF(font).horizontalAdvance(cell.data().toString()) + 2 * margin <= list->columnWidth(cell.column());
}

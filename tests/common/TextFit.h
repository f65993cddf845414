#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QTreeView>

// Whether a text shown by a control fits the control, measured with the control's own font.

// The label's text, wrapped as the label wraps it and placed as the label places it (its margin
// and indent), inside the label's contents; a text on one line with its inked pixels within the
// label's height too: the accent over a capital ("RÉUSSIS") reaches above the line's ascent in
// some fonts, and the label cuts what it draws outside itself.
inline bool TextFitsLabel(const QLabel* label) {
  const QFontMetrics metrics(label->font());
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  const int margin = label->margin();
  QRect place = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  int indent = label->indent();
  if (indent < 0 && label->frameWidth() > 0) indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2 - margin;
  if (indent > 0) {
    const Qt::Alignment align = label->alignment();
    if (align & Qt::AlignLeft) place.setLeft(place.left() + indent);
    if (align & Qt::AlignRight) place.setRight(place.right() - indent);
    if (align & Qt::AlignTop) place.setTop(place.top() + indent);
    if (align & Qt::AlignBottom) place.setBottom(place.bottom() - indent);
  }
  const QRect used = metrics.boundingRect(place, flags, label->text());
  if (!label->contentsRect().contains(used)) return false;
  if (label->text().contains(QLatin1Char('\n')) || used.height() > metrics.height()) return true;
  const QRect ink = metrics.tightBoundingRect(label->text()).translated(used.left(), used.top() + metrics.ascent());
  return ink.top() >= 0 && ink.bottom() < label->height();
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

/*
 * Builds the text keys by which list views sort and decides the direction of each sort. Numeric
 * cells are padded with zeros so that text order follows number order. Cells holding a minus sign
 * are remapped into keys led by "." or zeros and a point. The direction comes from the hidden "ZZ"
 * column, which records the column last sorted by.
 */
#include "foundation/ListSort.h"

#include "foundation/TextUtil.h"

namespace {

// The number at the start of a text: digits with at most one decimal point.
double leadingNumber(const QString& text) {
  qsizetype end = 0;
  bool point = false;
  while (end < text.size()) {
    const QChar c = text.at(end);
    // Only ASCII digits count, and a second point or any other character ends the number: "12.5.3"
    // reads 12.5, and a text not starting with a digit or point reads 0.
    if (c.isDigit() && c.unicode() < 128) {
      ++end;
    } else if (c == u'.' && !point) {
      point = true;
      ++end;
    } else {
      break;
    }
  }
  bool ok = false;
  const double v = text.left(end).toDouble(&ok);
  return ok ? v : 0.0;
}

}  // namespace

QString PadSortKey(const QString& text, int width) {
  // Padding comes before the minus turns into "0": "-12" at width 15 becomes twelve zeros and
  // "-12", then "000000000000012", whose leading number is 12.
  const qsizetype pad = width - text.size();
  QString key = pad > 0 ? QString(pad, u'0') + text : text;
  if (!key.contains(u'-')) return key;
  key.replace(u'-', u'0');
  const double v = leadingNumber(key);
  // The greater the magnitude, the earlier the point in the key, and within a band the key holds
  // the distance to the band's top: 12 falls in the band above 10, giving "000.00000" followed by
  // the text of 88. A value of 0 keeps the padded key.
  if (v > 10000) return QStringLiteral(".00000") + NumText(100000 - v);
  if (v > 1000) return QStringLiteral("0.0000") + NumText(10000 - v);
  if (v > 100) return QStringLiteral("00.00000") + NumText(1000 - v);
  if (v > 10) return QStringLiteral("000.00000") + NumText(100 - v);
  if (v > 0) return QStringLiteral("0000.000000") + NumText(10 - v);
  return key;
}

// Case matters: a tag holding only a lower-case "t" sorts by PadSortKey.
bool IsTextColumnTag(const QString& tag) { return tag.contains(u'T', Qt::CaseSensitive); }

QString SortKeyFor(const QString& cell, bool textColumn) {
  return textColumn ? cell : PadSortKey(cell, 15);
}

bool SortKeyLess(const QString& a, const QString& b) {
  return QString::compare(a, b, Qt::CaseInsensitive) < 0;
}

bool IsSortHeader(const QString& headerText) { return headerText.startsWith(QStringLiteral("ZZ")); }

QString SortHeaderText(int column) { return QStringLiteral("ZZ") + QString::number(column); }

Qt::SortOrder NextSortOrder(const QString& hiddenHeader, int column, bool forceAscending,
                            Qt::SortOrder current) {
  if (forceAscending) return Qt::AscendingOrder;
  if (!IsSortHeader(hiddenHeader)) return Qt::DescendingOrder;
  // Val reads the column after "ZZ"; "ZZ3" with column 3 reverses the current order.
  if (Val(hiddenHeader.mid(2)) == column)
    return current == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
  return Qt::DescendingOrder;
}

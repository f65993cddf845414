#pragma once

// A report page's record of drawing calls read back in page units of 15 twips, the units the
// reports are laid out in.

#include "foundation/ReportPage.h"
#include "foundation/TextUtil.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <ostream>

// Texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// Twips as page units.
inline QString Units(const QString& twips) { return NumText(twips.toDouble() / 15); }

// "black", "white", "yellow" (the score card's highlight) or the colour's hex digits.
inline QString ColourName(const QString& hex) {
  if (hex == QLatin1String("0")) return QStringLiteral("black");
  if (hex == QLatin1String("FFFFFF")) return QStringLiteral("white");
  if (hex == QLatin1String("9CFFFF")) return QStringLiteral("yellow");
  return hex;
}

// A page's drawing calls in page units, in the order they were made; the placement of each text
// (which depends on the font's measurements) is left out, its anchor is kept:
//   T "text" C 123 93.5 s14 bold white       PrintText: align, x, y, size, weight, colour
//   F 18 80 228 107 w2                       FilledBox (black)
//   B 258 107 1053 155 w2 [yellow]           Box (black), with its fill when the fill style is solid
//   L 39 425 39 460 w1 [707070]              Line, with its colour when not black
//   P 27 112 189x300                         Picture
inline QStringList Calls(const QStringList& record) {
  static const QRegularExpression text(QStringLiteral(
      R"re(^PrintText "(.*)" (\S*) \(([-\d.]+), ([-\d.]+)\) bold (-?\d+) colour &H([0-9A-F]+) size (\d+)$)re"));
  static const QRegularExpression shape(QStringLiteral(
      R"re(^(Box|FilledBox|Line) \(([-\d.]+), ([-\d.]+)\)-\(([-\d.]+), ([-\d.]+)\) colour &H([0-9A-F]+) width (\d+)(?: fill (\S+))?$)re"));
  static const QRegularExpression picture(QStringLiteral(R"re(^Picture \(([-\d.]+), ([-\d.]+)\) ([-\d.]+)x([-\d.]+)$)re"));
  QStringList out;
  for (const QString& line : record) {
    if (auto m = text.match(line); m.hasMatch()) {
      out << QStringLiteral("T \"%1\" %2 %3 %4 s%5 %6 %7")
                 .arg(m.captured(1), m.captured(2), Units(m.captured(3)), Units(m.captured(4)), m.captured(7),
                      m.captured(5) == QLatin1String("0") ? QStringLiteral("reg") : QStringLiteral("bold"),
                      ColourName(m.captured(6)));
    } else if (auto s = shape.match(line); s.hasMatch()) {
      QString c = QStringLiteral("%1 %2 %3 %4 %5 w%6")
                      .arg(s.captured(1).left(1), Units(s.captured(2)), Units(s.captured(3)), Units(s.captured(4)),
                           Units(s.captured(5)), s.captured(7));
      if (s.captured(6) != QLatin1String("0")) c += u' ' + ColourName(s.captured(6));
      if (!s.captured(8).isEmpty() && s.captured(8) != QLatin1String("none")) c += u' ' + ColourName(s.captured(8).mid(2));
      out << c;
    } else if (auto p = picture.match(line); p.hasMatch()) {
      out << QStringLiteral("P %1 %2 %3x%4").arg(Units(p.captured(1)), Units(p.captured(2)), Units(p.captured(3)),
                                                Units(p.captured(4)));
    }
  }
  return out;
}

inline QStringList Calls(const ReportPage& page) { return Calls(page.Record()); }

// The calls that begin with prefix.
inline QStringList Only(const QStringList& calls, const QString& prefix) {
  QStringList out;
  for (const QString& c : calls)
    if (c.startsWith(prefix)) out << c;
  return out;
}

// The page's size in page units, "1072x830" (empty when the page was never sized).
inline QString PageSize(const ReportPage& page) {
  static const QRegularExpression size(QStringLiteral(R"re(^Size ([-\d.]+)x([-\d.]+)$)re"));
  QString out;
  for (const QString& line : page.Record())
    if (auto z = size.match(line); z.hasMatch()) out = Units(z.captured(1)) + u'x' + Units(z.captured(2));
  return out;
}

// The texts printed with their vertical centre at ty, as "text@x".
inline QStringList RowTexts(const QStringList& calls, double ty) {
  static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" [CLR] ([-\d.]+) ([-\d.]+) )re"));
  QStringList out;
  for (const QString& c : calls)
    if (auto m = text.match(c); m.hasMatch() && m.captured(3).toDouble() == ty) out << m.captured(1) + u'@' + m.captured(2);
  return out;
}

// The largest y any shape or text anchor reaches on the page.
inline double Lowest(const QStringList& calls) {
  static const QRegularExpression shape(QStringLiteral(R"re(^[BFL] [-\d.]+ ([-\d.]+) [-\d.]+ ([-\d.]+) )re"));
  static const QRegularExpression text(QStringLiteral(R"re(^T ".*" [CLR] [-\d.]+ ([-\d.]+) )re"));
  double low = 0;
  for (const QString& c : calls) {
    if (auto m = shape.match(c); m.hasMatch())
      low = std::max({low, m.captured(1).toDouble(), m.captured(2).toDouble()});
    else if (auto t = text.match(c); t.hasMatch())
      low = std::max(low, t.captured(1).toDouble());
  }
  return low;
}

/*
 * Maps the design font families onto installed substitutes and shrinks a font until one line of
 * text fits a box.
 */
#include "platform/Fonts.h"

#include <QFontMetrics>

#include <cmath>

void RegisterFontSubstitutions() {
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
  QFont::insertSubstitution(QStringLiteral("Impact"), QStringLiteral("DejaVu Sans Condensed"));
}

QFont DesignFont(const QString& family, qreal points, bool bold) {
  QFont f(family);
  f.setPointSizeF(points);
  f.setBold(bold || family.compare(QLatin1String("Impact"), Qt::CaseInsensitive) == 0);
  return f;
}

QFont FittedFont(QFont font, const QString& text, const QSize& box) {
  // floor(points - 0.01) steps to the next whole point below: 10.5 tries 10.5, 10, 9, 8 and 7,
  // then size 6 is set without a fit test.
  for (qreal points = font.pointSizeF(); points > 6; points = std::floor(points - 0.01)) {
    font.setPointSizeF(points);
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= box.width() && fm.height() <= box.height()) return font;
  }
  font.setPointSizeF(6);
  return font;
}

#include "platform/Fonts.h"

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

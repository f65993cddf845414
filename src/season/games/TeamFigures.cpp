/*
 * Maps each figure of the Fig enum to its label's design name through one table built on first
 * use.
 */
#include "season/games/TeamFigures.h"

const QString& FigureName(Fig f) {
  // The names follow the enum order exactly, since a figure's value indexes this array; a name out
  // of place would tie a figure to another label. More than kFigureCount names would not compile.
  static const std::array<QString, kFigureCount> names = {
      QStringLiteral("eA"),      QStringLiteral("eEFF"),    QStringLiteral("eAUTRE"),  QStringLiteral("eAUTRE2"),
      QStringLiteral("eBS"),     QStringLiteral("eFAUTE"),  QStringLiteral("eTFaute"), QStringLiteral("eDRB"),
      QStringLiteral("eORB"),    QStringLiteral("eTRB"),    QStringLiteral("eST"),     QStringLiteral("eTO"),
      QStringLiteral("eF3"),     QStringLiteral("eF3a"),    QStringLiteral("eF3pct"),  QStringLiteral("eF3pts"),
      QStringLiteral("eF2"),     QStringLiteral("eF2A"),    QStringLiteral("eF2pct"),  QStringLiteral("eF2pts"),
      QStringLiteral("eFG"),     QStringLiteral("eFGA"),    QStringLiteral("eFGpct"),  QStringLiteral("eFGpts"),
      QStringLiteral("eFT"),     QStringLiteral("eFTa"),    QStringLiteral("eFTpct"),  QStringLiteral("eFTpts"),
      QStringLiteral("eLU"),     QStringLiteral("eLUa"),    QStringLiteral("eLUpct"),  QStringLiteral("eLUpts"),
      QStringLiteral("eLUD"),    QStringLiteral("eLUDa"),   QStringLiteral("eLUDpct"), QStringLiteral("eLUDpts"),
      QStringLiteral("ePB"),     QStringLiteral("ePBa"),    QStringLiteral("ePBpct"),  QStringLiteral("ePBpts"),
      QStringLiteral("eDK"),     QStringLiteral("eDKa"),    QStringLiteral("eDKpct"),  QStringLiteral("eDKpts"),
      QStringLiteral("eTOT"),    QStringLiteral("eTOTa"),   QStringLiteral("eTOTpct"), QStringLiteral("eTOTpts"),
  };
  // f must be a figure below kFigureCount; the index is not checked.
  return names[static_cast<size_t>(f)];
}

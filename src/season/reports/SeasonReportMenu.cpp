#include "season/reports/SeasonReportMenu.h"

#include "season/reports/GameListReport.h"
#include "season/reports/PlayerReport.h"
#include "season/reports/StatListReport.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"


namespace season {

const QStringList& SeasonReportKeys() {
  static const QStringList keys = {
      QStringLiteral("StLISTGAMES"),  QStringLiteral("StLISTGAMESSOMM"), QStringLiteral("stSTATJOUEURS"),
      QStringLiteral("stSTATLIGNES"), QStringLiteral("stSTATJOUEURSAUTRES"), QStringLiteral("stSTATLIGNESAUTRES"),
      QStringLiteral("stMENEURSTOT"), QStringLiteral("stMENEURSMOY"), QStringLiteral("stMENEURSMIN"),
      QStringLiteral("stRAPJOUEUR"),  QStringLiteral("stRAPLIGNE")};
  return keys;
}

bool IsSeasonReportKey(const QString& key) { return SeasonReportKeys().contains(key); }

bool RunSeasonReport(const QString& key, SeasonShown* shown, Module1& state, ReportPages& preview, MessageSink& sink,
                     const LeadersReport::Question& ask) {
  if (!shown || !IsSeasonReportKey(key)) return false;
  if (key == QLatin1String("StLISTGAMES") || key == QLatin1String("StLISTGAMESSOMM")) {
    GameListReport(*shown, state, preview).RapGameList(key == QLatin1String("StLISTGAMESSOMM"));
  } else if (key.startsWith(QLatin1String("stSTAT"))) {
    StatListReport(*shown, state, preview)
        .RapportDePartie2(key.startsWith(QLatin1String("stSTATJOUEURS")), !key.endsWith(QLatin1String("AUTRES")));
  } else if (key.startsWith(QLatin1String("stMENEURS"))) {
    const int mode = key.endsWith(QLatin1String("TOT")) ? 0 : key.endsWith(QLatin1String("MOY")) ? 1 : 2;
    return LeadersReport(*shown, state, preview, sink).RapportMeneurs(mode, ask);
  } else {
    PlayerReport(*shown, state, preview).RapJoueur(key == QLatin1String("stRAPJOUEUR"));
  }
  return true;
}

QStringList ReportTrace(const Module1& state, ReportDocument& document) {
  QStringList out;
  out << QStringLiteral("ReportPageCount=%1").arg(state.ReportPageCount)
      << QStringLiteral("ReportTitle=") + state.ReportTitle << QStringLiteral("ReportPageRight=%1").arg(state.ReportPageRight)
      << QStringLiteral("ReportPortrait=") + (state.ReportPortrait ? QStringLiteral("True") : QStringLiteral("False"));
  for (int p = 0; p < state.ReportPageCount; ++p) {
    out << QStringLiteral("Page %1").arg(p + 1);
    out << document.Picture1(p).Record();
  }
  return out;
}

}  // namespace season

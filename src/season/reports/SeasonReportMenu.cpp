/*
 * Maps a print-menu key to the season report object that draws it, and turns a finished report
 * into text. RunSeasonReport checks the key against the fixed list, builds a short-lived report
 * over the shown season state, the shared Module1 and the preview, and calls its drawing method.
 * The report leaves ReportTitle, ReportPageRight and ReportPageCount in Module1, and ReportTrace
 * reads them back together with each page's drawing record.
 */
#include "season/reports/SeasonReportMenu.h"

#include "foundation/ToolbarKeys.h"
#include "season/reports/GameListReport.h"
#include "season/reports/PlayerReport.h"
#include "season/reports/StatListReport.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

namespace season {

namespace k = toolbar_keys;

// The list is a function-local static, built on the first call and shared afterwards;
// IsSeasonReportKey searches it in order.
const QStringList& SeasonReportKeys() {
  static const QStringList keys = {k::StLISTGAMES,         k::StLISTGAMESSOMM,    k::stSTATJOUEURS, k::stSTATLIGNES,
                                   k::stSTATJOUEURSAUTRES, k::stSTATLIGNESAUTRES, k::stMENEURSTOT,  k::stMENEURSMOY,
                                   k::stMENEURSMIN,        k::stRAPJOUEUR,        k::stRAPLIGNE};
  return keys;
}

bool IsSeasonReportKey(const QString& key) { return SeasonReportKeys().contains(key); }

bool RunSeasonReport(const QString& key, SeasonShown* shown, Module1& state, ReportPages& preview, MessageSink& sink,
                     const LeadersReport::Question& ask) {
  if (!shown || !IsSeasonReportKey(key)) return false;
  if (key == k::StLISTGAMES || key == k::StLISTGAMESSOMM) {
    GameListReport(*shown, state, preview).RapGameList(key == k::StLISTGAMESSOMM);
  } else if (key == k::stSTATJOUEURS || key == k::stSTATLIGNES || key == k::stSTATJOUEURSAUTRES ||
             key == k::stSTATLIGNESAUTRES) {
    // The four statistics keys split on two flags: the JOUEURS keys list players and the LIGNES
    // keys list lines, while the plain keys print the shots layout and the AUTRES keys print the
    // other-statistics layout.
    const bool players = key == k::stSTATJOUEURS || key == k::stSTATJOUEURSAUTRES;
    const bool shots = key == k::stSTATJOUEURS || key == k::stSTATLIGNES;
    StatListReport(*shown, state, preview).RapportDePartie2(players, shots);
  } else if (key == k::stMENEURSTOT || key == k::stMENEURSMOY || key == k::stMENEURSMIN) {
    const int mode = key == k::stMENEURSTOT ? 0 : key == k::stMENEURSMOY ? 1 : 2;
    // Only this branch passes on a result from the report; every other branch returns true.
    return LeadersReport(*shown, state, preview, sink).RapportMeneurs(mode, ask);
  } else {
    // Only stRAPJOUEUR and stRAPLIGNE can reach this point because the key was checked above, and
    // stRAPLIGNE draws the line tab.
    PlayerReport(*shown, state, preview).RapJoueur(key == k::stRAPJOUEUR);
  }
  return true;
}

QStringList ReportTrace(const Module1& state, ReportDocument& document) {
  QStringList out;
  out << QStringLiteral("ReportPageCount=%1").arg(state.ReportPageCount)
      << QStringLiteral("ReportTitle=") + state.ReportTitle << QStringLiteral("ReportPageRight=%1").arg(state.ReportPageRight)
      << QStringLiteral("ReportPortrait=") + (state.ReportPortrait ? QStringLiteral("True") : QStringLiteral("False"));
  // Pages are indexed from 0 but labelled from 1 in the trace.
  for (int p = 0; p < state.ReportPageCount; ++p) {
    out << QStringLiteral("Page %1").arg(p + 1);
    out << document.Picture1(p).Record();
  }
  return out;
}

}  // namespace season

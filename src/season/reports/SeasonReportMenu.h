#pragma once

#include "season/reports/LeadersReport.h"

#include <QString>
#include <QStringList>

struct Module1;
class MessageSink;
class ReportDocument;
class ReportPages;

namespace season {

class SeasonShown;

// Runs the season report of a print-menu entry: "StLISTGAMES" and "StLISTGAMESSOMM" (the game
// list without and with its summary sheet), "stSTATJOUEURS", "stSTATLIGNES",
// "stSTATJOUEURSAUTRES", "stSTATLIGNESAUTRES" (the statistics lists), "stMENEURSTOT",
// "stMENEURSMOY", "stMENEURSMIN" (the team leaders, which ask `ask` first), "stRAPJOUEUR" and
// "stRAPLIGNE" (the performance reports). shown is the open season window's state: without one
// (the window is closed) nothing is drawn. False for a key that names no season report, or when
// nothing was drawn.
bool RunSeasonReport(const QString& key, SeasonShown* shown, Module1& state, ReportPages& preview, MessageSink& sink,
                     const LeadersReport::Question& ask);

// The eleven season entries' keys, and whether a key is one of them.
const QStringList& SeasonReportKeys();
bool IsSeasonReportKey(const QString& key);

// The report in the document as text: ReportPageCount=, ReportTitle=, ReportPageRight=,
// ReportPortrait=, then for each page "Page i" (from 1) and its drawing record.
QStringList ReportTrace(const Module1& state, ReportDocument& document);

}  // namespace season

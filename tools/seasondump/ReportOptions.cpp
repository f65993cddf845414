/*
 * Carries out seasondump's season-report options against the cores main has loaded, and keeps one
 * settings state, games set, list core and preview document across calls. Values tells main's
 * argument checker how many values each option consumes, and Run applies one option. Order
 * matters: --answer affects only later --menu runs, and --trace and --pdf read whatever the
 * preview holds from earlier --menu runs.
 */
#include "ReportOptions.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "season/lists/SeasonListsCore.h"
#include "season/reports/CoreSeasonShown.h"
#include "season/reports/ReportPdf.h"
#include "season/reports/SeasonReportMenu.h"
#include "platform/WholeFile.h"

ReportOptions::ReportOptions(Module1& state, SeasonGames& games, season::SeasonListsCore& lists, MessageSink& sink)
    : state_(state), games_(games), lists_(lists), sink_(sink), preview_(state) {}

// Returns 2 for --user-stats, 1 for the other six report options and -1 for anything else, which
// main then checks against its own option lists.
int ReportOptions::Values(const QString& option) {
  if (option == QLatin1String("--user-stats")) return 2;
  for (const char* o : {"--answer", "--select", "--click-header", "--menu", "--trace", "--pdf"})
    if (option == QLatin1String(o)) return 1;
  return -1;
}

QString ReportOptions::Run(const QString& option, const QStringList& values, bool* failed) {
  *failed = false;
  // values.value(0) gives an empty string when no value is present, so v can always be compared.
  const QString& v = values.value(0);
  if (option == QLatin1String("--user-stats")) {
    state_.UserStatLabels[0] = values.value(0);
    state_.UserStatLabels[1] = values.value(1);
  } else if (option == QLatin1String("--answer")) {
    if (v != QLatin1String("yes") && v != QLatin1String("no")) return QStringLiteral("--answer takes yes or no");
    answer_ = v == QLatin1String("yes");
  } else if (option == QLatin1String("--select")) {
    // Player rows are keyed with a "J" prefix, so --select 7 looks for row "J7"; a missing row is
    // a usage error and nothing is clicked.
    const QString key = QStringLiteral("J") + v;
    if (lists_.Lists().View(season::kPlayerList, 0).Find(key) < 0) return QStringLiteral("no row ") + key;
    lists_.Lists().ItemClick(season::kPlayerList, key);
  } else if (option == QLatin1String("--click-header")) {
    bool ok = false;
    const int column = v.toInt(&ok);
    // Columns count from 1 up to kPlayerColumns, so both "0" and "abc" give "bad column".
    if (!ok || column < 1 || column > season::kPlayerColumns) return QStringLiteral("bad column ") + v;
    lists_.Lists().ColumnClick(season::kPlayerList, column);
  } else if (option == QLatin1String("--menu")) {
    if (!season::IsSeasonReportKey(v)) return QStringLiteral("no season report ") + v;
    // Read afresh for every report, as the program does when an entry is chosen.
    season::CoreSeasonShown shown(games_, &lists_);
    // The answer is copied so that the lambda captures its value and returns it for every question
    // this report asks.
    const bool answer = answer_;
    season::RunSeasonReport(v, &shown, state_, preview_, sink_,
                            [answer](const QString&, const QString&) { return answer; });
  } else if (option == QLatin1String("--trace")) {
    QByteArray trace;
    for (const QString& line : season::ReportTrace(state_, preview_)) trace += (line + u'\n').toUtf8();
    QString reason;
    if (!platform::WriteWholeFile(v, trace, &reason)) {
      *failed = true;
      return QStringLiteral("cannot write %1: %2").arg(v, reason);
    }
  } else if (option == QLatin1String("--pdf")) {
    QString reason;
    if (!season::PrintReportToPdf(preview_, state_, v, sink_, &reason)) {
      *failed = true;
      return QStringLiteral("cannot write %1: %2").arg(v, reason);
    }
  }
  // An empty result means success, and an option not listed here also ends here without any
  // effect.
  return QString();
}

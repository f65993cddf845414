// The season reports of a large season: drawn into a preview that is never shown, and printed to
// PDF the way the preview prints.

#include "BenchRun.h"
#include "SampleSeason.h"

#include "season/reports/GameListReport.h"
#include "season/reports/LeadersReport.h"
#include "season/reports/PlayerReport.h"
#include "season/reports/ReportPdf.h"
#include "season/reports/StatListReport.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QtGlobal>

namespace {

struct Bench : fake::AppInit {
  Bench() : s(m) {}
  Module1 m;
  fake::SampleSeason s;
  ReportDocument preview{m};
  CollectingSink sink;
  QTemporaryDir tmp;
};

// Fills the season with n of its rows, then draws the report (and prints it to PDF) each round.
template <class Draw>
void Measure(benchmark::State& state, void (fake::SampleSeason::*fill)(int), int n, bool toPdf, Draw draw) {
  Bench b;
  (b.s.*fill)(n);
  for (auto _ : state) {
    draw(b);
    if (toPdf) season::PrintReportToPdf(b.preview, b.m, b.tmp.filePath(QStringLiteral("report.pdf")), b.sink);
  }
  state.counters["pages"] = b.m.ReportPageCount;
}

void GameListWithSummary(Bench& b) { season::GameListReport(b.s, b.m, b.preview).RapGameList(true); }
void PlayerReport(Bench& b) { season::PlayerReport(b.s, b.m, b.preview).RapJoueur(true); }

// The game list of 1,000 ticked games under the summary sheet: 27 pages.
void BM_GameListWithSummary1000(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Games, 1000, false, GameListWithSummary);
}
BENCHMARK(BM_GameListWithSummary1000)->Unit(benchmark::kMillisecond);

void BM_GameListWithSummary1000ToPdf(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Games, 1000, true, GameListWithSummary);
}
BENCHMARK(BM_GameListWithSummary1000ToPdf)->Unit(benchmark::kMillisecond);

// The season list by player on the shots layout, 300 rows in each of the three sections.
void BM_ShotsList300(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Players, 300, false,
          [](Bench& b) { season::StatListReport(b.s, b.m, b.preview).RapportDePartie2(true, true); });
}
BENCHMARK(BM_ShotsList300)->Unit(benchmark::kMillisecond);

// A player report of 1,000 ticked games: 21 pages.
void BM_PlayerReport1000(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Tab, 1000, false, PlayerReport);
}
BENCHMARK(BM_PlayerReport1000)->Unit(benchmark::kMillisecond);

void BM_PlayerReport1000ToPdf(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Tab, 1000, true, PlayerReport);
}
BENCHMARK(BM_PlayerReport1000ToPdf)->Unit(benchmark::kMillisecond);

// The team leaders per game of 100 players.
void BM_Leaders100(benchmark::State& state) {
  Measure(state, &fake::SampleSeason::Players, 100, false, [](Bench& b) {
    season::LeadersReport(b.s, b.m, b.preview, b.sink).RapportMeneurs(1, [](const QString&, const QString&) {
      return false;
    });
  });
}
BENCHMARK(BM_Leaders100)->Unit(benchmark::kMillisecond);

}  // namespace

// Drawn offscreen, as the other window benchmarks are, unless a platform is chosen: without a
// display the default platform would end the run before the first benchmark.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  return bench::RunBenchmarks(&argc, argv);
}

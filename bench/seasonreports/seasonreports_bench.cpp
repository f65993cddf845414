// The season reports of a large season: drawn into a preview that is never shown, and printed to
// PDF the way the preview prints.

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

namespace {

struct Bench : fake::AppInit {
  Bench() : s(m) {}
  Module1 m;
  fake::SampleSeason s;
  ReportDocument preview{m};
  CollectingSink sink;
  QTemporaryDir tmp;
};

// The game list of 1,000 ticked games under the summary sheet: 27 pages.
void BM_GameListWithSummary1000(benchmark::State& state) {
  Bench b;
  b.s.Games(1000);
  for (auto _ : state) season::GameListReport(b.s, b.m, b.preview).RapGameList(true);
}
BENCHMARK(BM_GameListWithSummary1000)->Unit(benchmark::kMillisecond);

void BM_GameListWithSummary1000ToPdf(benchmark::State& state) {
  Bench b;
  b.s.Games(1000);
  for (auto _ : state) {
    season::GameListReport(b.s, b.m, b.preview).RapGameList(true);
    season::PrintReportToPdf(b.preview, b.m, b.tmp.filePath(QStringLiteral("games.pdf")), b.sink);
  }
}
BENCHMARK(BM_GameListWithSummary1000ToPdf)->Unit(benchmark::kMillisecond);

// The season list by player on the shots layout, 300 rows in each of the three sections.
void BM_ShotsList300(benchmark::State& state) {
  Bench b;
  b.s.Players(300);
  for (auto _ : state) season::StatListReport(b.s, b.m, b.preview).RapportDePartie2(true, true);
}
BENCHMARK(BM_ShotsList300)->Unit(benchmark::kMillisecond);

// A player report of 1,000 ticked games: 21 pages.
void BM_PlayerReport1000(benchmark::State& state) {
  Bench b;
  b.s.Tab(1000);
  for (auto _ : state) season::PlayerReport(b.s, b.m, b.preview).RapJoueur(true);
}
BENCHMARK(BM_PlayerReport1000)->Unit(benchmark::kMillisecond);

void BM_PlayerReport1000ToPdf(benchmark::State& state) {
  Bench b;
  b.s.Tab(1000);
  for (auto _ : state) {
    season::PlayerReport(b.s, b.m, b.preview).RapJoueur(true);
    season::PrintReportToPdf(b.preview, b.m, b.tmp.filePath(QStringLiteral("player.pdf")), b.sink);
  }
}
BENCHMARK(BM_PlayerReport1000ToPdf)->Unit(benchmark::kMillisecond);

// The team leaders per game of 100 players.
void BM_Leaders100(benchmark::State& state) {
  Bench b;
  b.s.Players(100);
  for (auto _ : state)
    season::LeadersReport(b.s, b.m, b.preview, b.sink).RapportMeneurs(1, [](const QString&, const QString&) {
      return false;
    });
}
BENCHMARK(BM_Leaders100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

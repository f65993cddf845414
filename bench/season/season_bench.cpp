// The season window's games tab on large folders (offscreen):
//   BM_ScanAndChooseTeam/1   1,000 games of 1,000 events scanned, the wait window repainted
//                            after every file, then a team chosen (all its rows ticked, the
//                            figures and both charts drawn)
//   BM_ScanAndChooseTeam/0   the same without the wait window
//   BM_CriteriaClick         one click in a criteria list with 1,000 ticked games of 1,000
//                            events: filter, summary, figures, both charts and the zone charts
//   BM_ScanTenThousandFiles  10,000 games of 50 events scanned, without the wait window
//   BM_ChoosePlayer          a player chosen in the player tab over 1,000 ticked games of
//                            1,000 events: every game reloaded, its row added, filtered and
//                            totalled, both charts drawn
//   BM_PlayerTabFilterClick  one click in the player tab's type list with 1,000 rows
//   BM_PlayerTabTick         one hand tick in the player tab's list of 1,000 rows
#include "BenchRun.h"
#include "season/games/SeasonGames.h"
#include "season/lists/CorePort.h"
#include "season/lists/GamesHost.h"
#include "season/lists/SeasonListsCore.h"

#include "shell/LongWork.h"

#include "SyntheticGame.h"

#include "foundation/CourtPictures.h"
#include "platform/ProfileStore.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class NoSink : public MessageSink {
 public:
  void showMessage(const QString&, const QString&) override {}
};

// The wait window as the season window shows it during a scan.
class Wait : public SeasonProgress {
 public:
  explicit Wait(Module1& m) : work(m) {}
  void Show(qint32 maximum, const QString& message) override { work.Begin(message, maximum); }
  void Step(qint32) override { work.Step(); }
  void Close() override { work.End(); }
  LongWork work;
};

QApplication& App() {
  static int argc = 1;
  static char name[] = "bench_season";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}

// 1,000 games of the same two teams on different dates (every row of the chosen team ticked).
const QString& TeamFolder() {
  static QTemporaryDir dir;
  static bool written = false;
  if (!written) {
    for (int i = 0; i < 1000; ++i) {
      SyntheticGameOptions o;
      o.seed = static_cast<unsigned>(i + 1);
      o.date = QDate(2025, 9, 1).addDays(i % 200).toString(QStringLiteral("yyyy-MM-dd"));
      WriteSyntheticGame(dir.filePath(QStringLiteral("G%1.GAM").arg(i, 4, 10, QLatin1Char('0'))), o);
    }
    written = true;
  }
  static const QString path = dir.path();
  return path;
}

struct Season {
  Module1 m;
  CourtPictures courts;
  NoSink sink;
  std::unique_ptr<SeasonGames> games;
  explicit Season(const QString& folder) {
    m.StatFilter = QStringLiteral("NO");
    m.ZoneColours = {9092558, 10132122, 8454143};
    m.LastPathGame = folder;
    courts.PaintZoneMaps(m.ZoneColours);
    games = std::make_unique<SeasonGames>(m, courts, sink);
  }
};

void BM_ScanAndChooseTeam(benchmark::State& state) {
  App();
  const QString& folder = TeamFolder();
  for (auto _ : state) {
    state.PauseTiming();
    platform::ProfileStore::instance().clearCache();
    Season s(folder);
    std::unique_ptr<Wait> wait;
    if (state.range(0)) {
      wait = std::make_unique<Wait>(s.m);
      s.games->setProgress(wait.get());
    }
    state.ResumeTiming();
    s.games->Form_Load(QDate(2026, 1, 15));
    s.games->lstequipes_Click(0);
    benchmark::DoNotOptimize(s.games->lblNBGAMES);
  }
}
BENCHMARK(BM_ScanAndChooseTeam)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CriteriaClick(benchmark::State& state) {
  App();
  Season s(TeamFolder());
  s.games->Form_Load(QDate(2026, 1, 15));
  s.games->lstequipes_Click(0);
  bool selected = false;
  for (auto _ : state) {
    s.games->lstTYPEPARTIE_Click(0, selected);  // "Practice": no game of the folder, all stay ticked
    selected = !selected;
  }
  state.counters["ticked"] = s.games->GameCount;
}
BENCHMARK(BM_CriteriaClick)->Unit(benchmark::kMillisecond);

void BM_ScanTenThousandFiles(benchmark::State& state) {
  App();
  static QTemporaryDir dir;
  static bool written = false;
  if (!written) {
    WriteSeasonFolder(dir.path(), 10000, 50);
    written = true;
  }
  for (auto _ : state) {
    state.PauseTiming();
    platform::ProfileStore::instance().clearCache();
    Season s(dir.path());
    state.ResumeTiming();
    s.games->Form_Load(QDate(2026, 1, 15));
    benchmark::DoNotOptimize(s.games->Rows.size());
  }
}
BENCHMARK(BM_ScanTenThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The team folder loaded, a team chosen and the season lists generated: the player tab is
// ready for a choice.
struct PlayerSeason : Season {
  std::unique_ptr<season::GamesHost> host;
  std::unique_ptr<season::SeasonListsCore> lists;
  std::unique_ptr<season::CorePort> port;
  PlayerSeason() : Season(TeamFolder()) {
    host = std::make_unique<season::GamesHost>(*games, courts);
    lists = std::make_unique<season::SeasonListsCore>(*host, m.StatsGame);
    port = std::make_unique<season::CorePort>(*lists);
    games->setListsPort(port.get());
    lists->Load();
    games->Form_Load(QDate(2026, 1, 15));
    games->lstequipes_Click(0);
    lists->Command1_Click();
  }
};

void BM_ChoosePlayer(benchmark::State& state) {
  App();
  PlayerSeason s;
  for (auto _ : state) {
    s.lists->Combo1_Click(0, 0);
    benchmark::DoNotOptimize(s.lists->Tabs().Games(0).Count());
  }
  state.counters["rows"] = s.lists->Tabs().Games(0).Count();
}
BENCHMARK(BM_ChoosePlayer)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlayerTabFilterClick(benchmark::State& state) {
  App();
  PlayerSeason s;
  s.lists->Combo1_Click(0, 0);
  CriteriaList& types = s.games->PlayerTabs[0].Type;
  for (auto _ : state) {
    types.Selected[0] = !types.Selected[0];  // "Practice": no game of the folder
    s.lists->FilterPlayerGames(0);
  }
  state.counters["rows"] = s.lists->Tabs().Games(0).Count();
}
BENCHMARK(BM_PlayerTabFilterClick)->Unit(benchmark::kMillisecond);

void BM_PlayerTabTick(benchmark::State& state) {
  App();
  PlayerSeason s;
  s.lists->Combo1_Click(0, 0);
  bool ticked = false;
  for (auto _ : state) {
    s.lists->Tabs().GamesItemCheck(0, 0, ticked);
    ticked = !ticked;
  }
  state.counters["rows"] = s.lists->Tabs().Games(0).Count();
}
BENCHMARK(BM_PlayerTabTick)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::RunBenchmarks(&argc, argv); }

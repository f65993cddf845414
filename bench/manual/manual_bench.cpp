// The manual input window on a generated manual game of 5,000 records (offscreen):
//   BM_ManualWindowLoad   the game loaded into the window: header, rosters, counters, shot lists,
//                         the totals list of the main team
//   BM_ManualSave         the totals saved as the game's events, one rewrite of the file
#include "BenchRun.h"
#include "SyntheticGame.h"
#include "foundation/CourtPictures.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "manual/frmMANUAL.h"
#include "platform/ProfileStore.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct Setup {
  QTemporaryDir dir;
  Module1 m;
  CollectingSink sink;
  CourtPictures courts;
  std::unique_ptr<frmMANUAL> window;
  QString path;

  Setup() {
    m.Main();
    m.ZoneColours = {kDefaultColour2Pts, kDefaultColourBox, kDefaultColour3Pts};
    courts.PaintZoneMaps(m.ZoneColours);
    path = dir.filePath(QStringLiteral("MANUAL.GAM"));
    SyntheticGameOptions o;
    o.events = 5000;
    o.manual = true;
    WriteSyntheticGame(path, o);
    window = std::make_unique<frmMANUAL>(m, courts.CourtORIG(0), &sink);
    load();
  }
  void load() {
    m.LiveGame = m.BlankGame;
    m.LiveGame.FileName = path;
    window->GAMEIDLoad();
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_ManualWindowLoad(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    platform::ProfileStore::instance().clearCache();  // the file is read from disk each time
    s.load();
  }
  if (!s.sink.messages.empty()) state.SkipWithError("the load reported a message");
}
BENCHMARK(BM_ManualWindowLoad)->Unit(benchmark::kMillisecond);

void BM_ManualSave(benchmark::State& state) {
  Setup& s = setup();
  for (auto _ : state) {
    if (!s.window->SaveALL()) state.SkipWithError("the save failed");
  }
}
BENCHMARK(BM_ManualSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunBenchmarks(&argc, argv);
}

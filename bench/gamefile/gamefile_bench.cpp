// Loading, replaying and journaling game files of synthetic games.
//   BM_LoadAndReplay          one 1,000-event game: loader, rosters, statistics engine
//   BM_LoadAndReplayPerKey    the same with the file read anew for every key, as the Windows
//                             profile functions do (the baseline)
//   BM_SeasonOf1000Games      1,000 such files loaded and replayed one after another, each file
//                             parsed once (the file cache is emptied before each run)
//   BM_JournalOneEvent        one event journaled into a 1,000-event game, written durably;
//                             the counters give the median and 99th percentile in milliseconds
//                             (run it with --benchmark_min_time=5 for about a thousand events)
#include "BenchRun.h"
#include "foundation/GameFileHeader.h"
#include "foundation/EventList.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameFormat.h"
#include "foundation/GameJournal.h"
#include "foundation/GameLoader.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/StatsEngine.h"
#include "SyntheticGame.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

using platform::ProfileStore;

namespace {

// Times loading, replaying and journaling synthetic game files, and checks after each timed loop
// that the work came out right. gameFile writes each seed's 1,000-event game once into a temporary
// folder kept for the whole process, so later calls and benchmarks reuse it. loadAndReplay chains
// the loader, the file-order rosters and the statistics engine in that order, while loadPerKey
// rebuilds the same events through single profile reads that each empty the store's cache first.
// CountingSink counts every message shown, and a benchmark treats any count above zero as a failed
// load or write.
class CountingSink : public MessageSink {
 public:
  void showMessage(const QString&, const QString&) override { ++count; }
  int count = 0;
};

// Function-local static: one folder for every benchmark in the process, made on the first call and
// removed with its files when the process ends.
QTemporaryDir& tempDir() {
  static QTemporaryDir dir;
  return dir;
}

// Files are named by seed (seed 7 gives G7.GAM) and written only when absent, so seed 1 is shared
// by three benchmarks and the season's seeds 1000 to 1999 are written once per process.
QString gameFile(int seed) {
  const QString path = tempDir().filePath(QStringLiteral("G%1.GAM").arg(seed));
  if (!QFile::exists(path)) {
    SyntheticGameOptions o;
    o.events = 1000;
    o.seed = static_cast<unsigned>(seed);
    WriteSyntheticGame(path, o);
  }
  return path;
}

// The rosters are loaded after the events, and the statistics are computed last from the record
// and the list the loader has just filled.
void loadAndReplay(Module1& m, GameRecord& g, EventList& events, MessageSink& sink) {
  LoadGameFile(m, g, events, false, sink);
  LoadRostersInFileOrder(m, g);
  ComputeGameStats(g, events, m.StatFilter, sink, m.LanguageOffset);
}

// One profile read: the whole file is read and parsed again, nothing is kept.
QString readOnce(const QString& path, const QString& section, const QString& key) {
  // Emptying the cache before each read makes every read parse the whole file from disk. A missing
  // key gives an empty string, and the value is cut to cinifile::kValueLimit characters.
  ProfileStore::instance().clearCache();
  return ProfileStore::instance().read(path, section, key).value_or(QString()).left(cinifile::kValueLimit);
}

// The same cache reset comes before each listing of a section's keys.
QStringList keysOnce(const QString& path, const QString& section) {
  ProfileStore::instance().clearCache();
  return ProfileStore::instance().keys(path, section);
}

// The loader's reads made one key at a time: about 30 header reads and one read per event.
void loadPerKey(GameRecord& g, EventList& events, MessageSink& sink) {
  const QString& path = g.FileName;
  // Only indexes 2, 7 and 18 (EQUIPE0ABB, EQUIPE1ABB, DUREE) are used below; the other values are
  // read and dropped.
  static const char* const header[] = {
      "EQUIPE0COL", "EQUIPE0ID", "EQUIPE0ABB", "EQUIPE0NOM", "EQUIPE0CAT", "EQUIPE1COL", "EQUIPE1ID",
      "EQUIPE1ABB", "EQUIPE1NOM", "EQUIPE1CAT", "DATE",      "TYPE",       "INPUTTYPE",  "ENDROIT",
      "SAISIEPAR",  "OKPRINCIPAL", "SUPP0",     "SUPP1",      "DUREE",      "TERMINE",    "NOTES",
      "NBREPERIODE", "BONUS",     "PFMAX",      "TFMAX",      "KEEPBONUS"};
  QStringList values;
  for (const char* key : header) values << readOnce(path, gamefile::kDetails, QString::fromLatin1(key));
  g.TeamAbb[0] = values[2];
  g.TeamAbb[1] = values[7];
  g.PeriodMinutes = ToInt16(Val(values[18]));
  events.clear();
  int largest = 0;
  // Periods are read from 1 upward until a section has no keys, with at most 50. Each key is an
  // event number, and its record becomes that event's list entry for the period.
  for (int p = 1; p <= 50; ++p) {
    const QString section = gamefile::PeriodSection(p);
    const QStringList keys = keysOnce(path, section);
    if (keys.isEmpty()) break;
    g.CurrentPeriod = static_cast<quint8>(p);
    for (const QString& key : keys) {
      const int n = ToInt16(Val(key));
      largest = std::max(largest, n);
      const QString record = readOnce(path, section, QString::number(n));
      EventItem item;
      item.number = n;
      item.listRecord = gamefile::ListRecord(p, record);
      events.add(std::move(item));
      // A record containing ARRET sets the last stop and takes the two line-ups from its fields 3
      // and 4; a later such record overwrites an earlier one.
      if (record.contains(QLatin1String("ARRET"))) {
        g.LastStopEvent = n;
        g.LineUp[0] = GetField(record, QStringLiteral(","), 3);
        g.LineUp[1] = GetField(record, QStringLiteral(","), 4);
      }
    }
  }
  // The next event number follows the largest seen: events numbered 1 to 1000 give 1001, and no
  // events give 1.
  g.EventNumber = largest + 1;
  for (int t = 0; t < kTeams; ++t) {
    const QString section = QString::number(t);
    const QStringList names = keysOnce(path, section);
    // Slots run from 1 to kRosterSlots and are all marked empty (-1) first, so slots past the
    // section's key count stay empty.
    for (int k = 1; k <= kRosterSlots; ++k) g.PlayerStats[t][k].Number = -1;
    for (int k = 1; k <= kRosterSlots && k <= names.size(); ++k) {
      PlayerStatRecord& pl = g.PlayerStats[t][k];
      pl.Number = ToInt16(Val(names[k - 1]));
      const QString value = readOnce(path, section, QString::number(pl.Number));
      pl.Name = GetField(value, QStringLiteral(","), 2);
    }
  }
  // Statistics are computed with the filter NO and offset 0, not with the program state's
  // StatFilter and LanguageOffset.
  ComputeGameStats(g, events, QStringLiteral("NO"), sink, 0);
}

void BM_LoadAndReplay(benchmark::State& state) {
  auto m = std::make_unique<Module1>();
  m->Main();
  CountingSink sink;
  EventList events;
  m->ViewGame.FileName = gameFile(1);
  loadAndReplay(*m, m->ViewGame, events, sink);  // the file is parsed once, here
  for (auto _ : state) {
    loadAndReplay(*m, m->ViewGame, events, sink);
    benchmark::DoNotOptimize(m->ViewGame.Score[0][0]);
  }
  // This is checked once after the loop: no message shown and exactly 1,000 events in the list, or
  // the run is marked as an error.
  if (sink.count != 0 || events.count() != 1000) state.SkipWithError("the game did not load cleanly");
  state.counters["events"] = events.count();
}
double fastest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// With --benchmark_repetitions the aggregates include the fastest run ("_min"), the figure least
// disturbed by other work on the machine.
BENCHMARK(BM_LoadAndReplay)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

void BM_LoadAndReplayPerKey(benchmark::State& state) {
  auto m = std::make_unique<Module1>();
  CountingSink sink;
  EventList fast, slow;
  m->ViewGame.FileName = gameFile(1);
  // The loader's own list and Score[0][0] are kept as the reference that the per-key load must
  // reproduce.
  loadAndReplay(*m, m->ViewGame, fast, sink);
  const qint16 score = m->ViewGame.Score[0][0];
  for (auto _ : state) {
    loadPerKey(m->ViewGame, slow, sink);
    benchmark::DoNotOptimize(m->ViewGame.Score[0][0]);
  }
  // Events are compared in order by number and list record. The counts are compared first because
  // std::equal reads as many items of fast as slow holds.
  const bool same = slow.count() == fast.count() &&
                    std::equal(slow.items().begin(), slow.items().end(), fast.items().begin(),
                               [](const EventItem& a, const EventItem& b) {
                                 return a.number == b.number && a.listRecord == b.listRecord;
                               });
  if (!same || sink.count != 0 || m->ViewGame.Score[0][0] != score) {
    state.SkipWithError("the baseline does not read what the loader reads");
  }
}
BENCHMARK(BM_LoadAndReplayPerKey)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

void BM_SeasonOf1000Games(benchmark::State& state) {
  constexpr int kGames = 1000;
  std::vector<QString> files;
  for (int i = 0; i < kGames; ++i) files.push_back(gameFile(1000 + i));
  auto m = std::make_unique<Module1>();
  CountingSink sink;
  EventList events;
  GameRecord& g = m->ViewGame;
  long long points = 0;
  for (auto _ : state) {
    // Emptying the cache is kept out of the timed part, so each timed pass parses every one of the
    // 1,000 files once.
    state.PauseTiming();
    ProfileStore::instance().clearCache();
    state.ResumeTiming();
    // As the season window reads its games: one record, not reset between games.
    for (const QString& f : files) {
      g.FileName = f;
      loadAndReplay(*m, g, events, sink);
      // Summing the scores gives the loop a result that DoNotOptimize keeps alive.
      points += g.Score[0][0] + g.Score[1][0];
    }
  }
  benchmark::DoNotOptimize(points);
  // The cache is emptied again so that what the season left in it does not carry into later
  // benchmarks.
  ProfileStore::instance().clearCache();
  if (sink.count != 0) state.SkipWithError("a game did not load cleanly");
  state.counters["games"] = kGames;
}
BENCHMARK(BM_SeasonOf1000Games)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

// A live window whose clock always runs and which ignores item changes and scrolling, so the
// journal's writes are timed without any drawing.
class BenchWindow : public LiveWindowPort {
 public:
  EventList& eventList() override { return list; }
  bool clockRunning() const override { return true; }
  void eventItemChanged(int) override {}
  void scrollToLastEvent() override {}
  EventList list;
};

void BM_JournalOneEvent(benchmark::State& state) {
  const QString path = tempDir().filePath(QStringLiteral("JOURNAL.GAM"));
  auto m = std::make_unique<Module1>();
  m->Main();
  CountingSink sink;
  BenchWindow window;
  GameJournal journal(*m, window, sink);
  // A fresh copy of the 1,000-event game every 50 events, so the file stays that size.
  auto open = [&] {
    QFile::remove(path);
    QFile::copy(gameFile(1), path);
    // The live game is reset to the blank record before each reopen, so nothing from the previous
    // copy carries over.
    m->LiveGame = m->BlankGame;
    m->LiveGame.FileName = path;
    LoadGameFile(*m, m->LiveGame, window.list, true, sink);
    LoadRostersInFileOrder(*m, m->LiveGame);
    ComputeGameStats(m->LiveGame, window.list, m->StatFilter, sink, m->LanguageOffset);
    m->LiveGame.ClockSeconds = 300;
  };
  open();
  std::vector<double> ms;
  for (auto _ : state) {
    // The copy is reopened outside the timed part when 49, 99, 149 and so on samples exist, that
    // is before the 50th, 100th and later events; the first copy takes 49 events and each later
    // one 50.
    if (ms.size() % 50 == 49) {
      state.PauseTiming();
      open();
      state.ResumeTiming();
    }
    QString rec = QStringLiteral(",SA,0-5");
    // Only AddGameEvent lies between the two clock reads, so a sample leaves out building the
    // record and the loop's own overhead.
    const auto start = std::chrono::steady_clock::now();
    journal.AddGameEvent(rec);
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  if (sink.count != 0) state.SkipWithError("a journal write failed");
  std::sort(ms.begin(), ms.end());
  if (!ms.empty()) {
    // After sorting, 1,000 samples give the median at ms[500] and the 99th percentile at ms[990].
    // std::min keeps the index in range, so a single sample gives both from ms[0].
    state.counters["p50_ms"] = ms[ms.size() / 2];
    state.counters["p99_ms"] = ms[std::min(ms.size() - 1, static_cast<size_t>(ms.size() * 0.99))];
    state.counters["events"] = static_cast<double>(ms.size());
  }
}
BENCHMARK(BM_JournalOneEvent)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunBenchmarks(&argc, argv); }

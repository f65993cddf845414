// Opening a large game for live input, as the live window's game load does it.
//   BM_OpenLargeGameForInput  a 20 MB game (760,000 events) loaded into a live session: header,
//                             events, repairs, rosters and every figure; the counters give the
//                             file's size, the rewrites of the file the open made, and the peak
//                             memory of the process while the benchmark ran
//   BM_OpenLargeGameInTheWindow  the same game opened in the live window itself, its event list
//                             filled as the statistician sees it
//   BM_RecordEventInLargeGame  one event recorded into that game once it is open for input: the
//                             whole file written durably; the counters give the memory the
//                             process grew by while recording (its peak while recording less
//                             what it held when recording began) and that peak
//   BM_OpenLargeGameInScoreCard  the same game opened in the score card: loaded, its lists,
//                             totals and shot charts filled, and the window drawn once
//   BM_ReloadLargeGameInScoreCard  that game reloaded in the open score card (its reload timer's
//                             tick): changed:0 the file as it was, changed:1 an event added to
//                             the file by another station before every reload; the peak is the
//                             process's while reloading, the game already open
// The peak (peak_MB) is the process's largest resident size from the benchmark's start (for the
// reload and the recorded event, from the first reload or event): the kernel keeps one high-water
// mark for the whole process, so each benchmark hands the heap's free memory back and sets that
// mark to what is resident before it measures, and a benchmark run after another in the same
// process does not report the earlier one's peak (without /proc/self/clear_refs it does). The
// heap still carries what ran before: after any other benchmark of this file the changed reload
// stays 25 to 45 MB higher than in a process of its own, memory it freed that the heap, as the
// earlier benchmark left it, keeps instead of handing back. For the README's figures each
// benchmark runs in a process of its own, its name matched whole
// (--benchmark_filter='^BM_ReloadLargeGameInScoreCard/changed:1/'), as scripts/bench.sh runs them.
#include "BenchRun.h"
#include "live/LiveSession.h"
#include "live/frmLIVE.h"
#include "scorecard/FoundationGameReader.h"
#include "scorecard/ShotChart.h"
#include "scorecard/frmVIEW.h"
#include "SyntheticGame.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ProfileStore;

namespace {

class Host : public LiveHost {
 public:
  bool IsActiveWindow() const override { return false; }
  void FocusSwitch() override {}
  void FocusCourt(int) override {}
  void ShowAssistPrompt() override {}
  void ShowReboundPrompt() override {}
  QImage ZonePicture(int) const override { return QImage(126, 200, QImage::Format_RGB32); }
  void SetKeypadButton(bool) override {}
  void SwitchSide() override {}
  void ShowGameOver() override {}
  void CloseWindow() override {}
};

class Quiet : public MessageSink {
 public:
  void showMessage(const QString&, const QString&) override {}
};

int writes = 0;
bool countingWriter(const QString& path, const QByteArray& bytes, QString* error) {
  ++writes;
  return ProfileStore::atomicWrite(path, bytes, error);
}

QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

// The large game, written once by a child process so that its making adds nothing to the peak
// of the open measured here.
QString largeGame() {
  const QString original = folder().filePath(QStringLiteral("LARGE.GAM"));
  if (QFile::exists(original)) return original;
  const pid_t child = ::fork();
  if (child == 0) {
    SyntheticGameOptions o;
    o.events = 760000;
    o.periods = 4;
    WriteSyntheticGame(original, o);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return original;
}

// A field of /proc/self/status in MB (0 when missing).
double StatusMb(const char* field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  const QByteArray name = QByteArray(field) + ':';
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(name)) return line.mid(name.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
  }
  return 0;
}
// The process's resident size now and its largest since the last StartPeak.
double ResidentMb() { return StatusMb("VmRSS"); }
double PeakMb() { return StatusMb("VmHWM"); }

// The free memory of the heap handed back and the process's high-water mark set to what is
// resident now: the peak read after this is this benchmark's own.
void StartPeak() {
  ::malloc_trim(0);
  QFile refs(QStringLiteral("/proc/self/clear_refs"));
  if (refs.open(QIODevice::WriteOnly)) refs.write("5");
}

void reportPeak(benchmark::State& state, qint64 size) {
  state.counters["file_MB"] = static_cast<double>(size) / 1e6;
  state.counters["rewrites"] = writes;
  state.counters["peak_MB"] = PeakMb();
}

// A fresh copy of the large game for one open (the first open of a game repairs its records),
// the store's cache emptied and the write count reset; the program state holds it as the live game.
qint64 FreshCopy(const QTemporaryDir& dir, const QString& original, Module1& m) {
  const QString path = dir.filePath(QStringLiteral("OPEN.GAM"));
  QFile::remove(path);
  QFile::copy(original, path);
  ProfileStore::instance().clearCache();
  writes = 0;
  m.Main();
  m.LiveGame = m.BlankGame;
  m.LiveGame.FileName = path;
  return QFileInfo(path).size();
}

void BM_OpenLargeGameForInput(benchmark::State& state) {
  const QTemporaryDir& dir = folder();
  const QString original = largeGame();
  ProfileStore::instance().setWriter(&countingWriter);
  qint64 size = 0;
  StartPeak();
  for (auto _ : state) {
    state.PauseTiming();
    Module1 m;
    size = FreshCopy(dir, original, m);
    Host host;
    Quiet sink;
    auto session = std::make_unique<LiveSession>(m, host, sink);
    state.ResumeTiming();
    session->GAMEIDLoad();
    benchmark::DoNotOptimize(m.LiveGame.EventNumber);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  ProfileStore::instance().setWriter(&ProfileStore::atomicWrite);
  reportPeak(state, size);
}
BENCHMARK(BM_OpenLargeGameForInput)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenLargeGameInTheWindow(benchmark::State& state) {
  const QTemporaryDir& dir = folder();
  const QString original = largeGame();
  ProfileStore::instance().setWriter(&countingWriter);
  qint64 size = 0;
  StartPeak();
  for (auto _ : state) {
    state.PauseTiming();
    Module1 m;
    size = FreshCopy(dir, original, m);
    Quiet sink;
    auto* window = new frmLIVE(m);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->SetMessageSink(&sink);
    window->resize(1024, 768);
    window->show();
    state.ResumeTiming();
    window->PrepareForGame();
    window->GAMEIDLoad();
    QCoreApplication::processEvents();
    state.PauseTiming();
    window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  ProfileStore::instance().setWriter(&ProfileStore::atomicWrite);
  reportPeak(state, size);
}
BENCHMARK(BM_OpenLargeGameInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordEventInLargeGame(benchmark::State& state) {
  const QTemporaryDir& dir = folder();
  const QString original = largeGame();
  // The program's own writer: a recorded event writes the file as the running program does.
  Module1 m;
  FreshCopy(dir, original, m);
  Host host;
  Quiet sink;
  auto session = std::make_unique<LiveSession>(m, host, sink);
  session->GAMEIDLoad();
  StartPeak();
  const double before = ResidentMb();
  // Every rewrite puts a new file in place: a rewrite is a new inode.
  const QByteArray native = QFile::encodeName(m.LiveGame.FileName);
  auto inode = [&] {
    struct stat st {};
    ::stat(native.constData(), &st);
    return st.st_ino;
  };
  int rewrites = 0;
  for (auto _ : state) {
    const auto was = inode();
    session->Journal(QStringLiteral(",SA,0-5"));
    state.PauseTiming();
    if (inode() != was) ++rewrites;
    state.ResumeTiming();
  }
  const double peak = PeakMb();
  session.reset();
  state.counters["rewrites"] = rewrites;
  state.counters["growth_MB"] = peak - before;
  state.counters["peak_MB"] = peak;
}
BENCHMARK(BM_RecordEventInLargeGame)->Unit(benchmark::kMillisecond)->Iterations(20);

// The score card window on the program state m, its charts on the plain courts, shown.
struct ScoreCardWindow {
  Quiet sink;
  FoundationGameReader reader;
  frmVIEW* window;
  explicit ScoreCardWindow(Module1& m) : reader(m), window(new frmVIEW(m, reader, &sink)) {
    const std::array<QImage, kTeams> courts = {scorecard::PlainCourt(0), scorecard::PlainCourt(1)};
    window->setCourtPictures(courts, courts);
    window->resize(1024, 768);
    window->show();
    QCoreApplication::processEvents();
  }
  ~ScoreCardWindow() {
    window->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Opened as the toolbar's open does it, and drawn.
  void open(Module1& m, const QString& path) {
    m.ViewGame = m.BlankGame;
    m.ViewGame.FileName = path;
    window->GAMEIDLoad(false);
    window->repaint();
    QCoreApplication::processEvents();
  }
};

void BM_OpenLargeGameInScoreCard(benchmark::State& state) {
  const QTemporaryDir& dir = folder();
  const QString original = largeGame();
  ProfileStore::instance().setWriter(&countingWriter);
  qint64 size = 0;
  StartPeak();
  for (auto _ : state) {
    state.PauseTiming();
    Module1 m;
    size = FreshCopy(dir, original, m);
    const QString path = m.LiveGame.FileName;
    m.LiveGame = m.BlankGame;
    auto card = std::make_unique<ScoreCardWindow>(m);
    state.ResumeTiming();
    card->open(m, path);
    state.PauseTiming();
    card.reset();
    state.ResumeTiming();
  }
  ProfileStore::instance().setWriter(&ProfileStore::atomicWrite);
  reportPeak(state, size);
}
BENCHMARK(BM_OpenLargeGameInScoreCard)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReloadLargeGameInScoreCard(benchmark::State& state) {
  const QTemporaryDir& dir = folder();
  const QString original = largeGame();
  Module1 m;
  const qint64 size = FreshCopy(dir, original, m);
  const QString path = m.LiveGame.FileName;
  m.LiveGame = m.BlankGame;
  ScoreCardWindow card(m);
  card.open(m, path);
  const bool changed = state.range(0) != 0;
  qint32 next = 760001;
  StartPeak();
  for (auto _ : state) {
    if (changed) {
      state.PauseTiming();
      QFile f(path);
      f.open(QIODevice::Append);
      f.write(QByteArray::number(next++) + "=10:00,SA,0-5\r\n");
      f.close();
      state.ResumeTiming();
    }
    card.window->GAMEIDLoad(true);
    QCoreApplication::processEvents();
  }
  reportPeak(state, size);
}
BENCHMARK(BM_ReloadLargeGameInScoreCard)->ArgName("changed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench::RunBenchmarks(&argc, argv);
}

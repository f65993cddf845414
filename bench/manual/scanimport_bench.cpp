// The scanned-form import of the manual window (offscreen), on Letter pages at 300 dpi
// (2550 x 3300) carrying the form's marks, a jersey and pen marks in all 15 cells, slightly
// turned, written as 1-bit TIFF files (and as 8-bit bitmaps):
//   BM_OpenBoxScoreForm   "Open a Form": the file decoded, located, every box read into the
//                         scanned list and the list shown (the wait window included)
//   BM_OpenShotChartForm  the same for a shot-chart page
//   BM_Open...Bitmap      the same pages as 8-bit grey bitmaps, also measured on their grey levels
//   BM_RecalcBoxScore     "Recalc Totals": jerseys and every box read again, the list shown
//   BM_...Core            the same readings without a window (no list shown, no wait window)
//   BM_ReviewBox          a counter label's request: the box found, framed and read again
//   BM_ReviewShotCell     the same for a shot-chart cell: its zones read and repainted
#include "BenchRun.h"
#include "SyntheticScan.h"

#include "foundation/CourtPictures.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "manual/ScanImport.h"
#include "manual/frmMANUAL.h"
#include "platform/ProfileStore.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

QString WritePage(const QString& path, forms::FormPage form) {
  const double scale = 2400.0 / 915;
  SyntheticScan scan(SyntheticScan::MarksOnly(form, scale, {75, 75}, {2550, 3300}), form, scale, {75, 75});
  for (int p = 1; p <= 15; ++p) {
    scan.Jersey(p, p == 15 ? 1 : p);  // jersey 1 on two cells
    if (form == forms::FormPage::BoxScore) {
      for (int b = 3; b <= 22; ++b) scan.Tally(p, b, (p + b) % 7);
    } else {
      for (int k = 0; k < 12; ++k) scan.Shot(p, (5 * k + p) % 27, (3 * k + p) % 15, k % 3 == 0);
    }
  }
  SyntheticScan::Save(scan.Scanned({.angle = 0.4}), path);
  return path;
}

struct Setup {
  QTemporaryDir dir;
  Module1 m;
  CollectingSink sink;
  CourtPictures courts;
  std::unique_ptr<frmMANUAL> window;
  QString box, shot, boxGrey, shotGrey;

  Setup() {
    m.Main();
    m.ZoneColours = {kDefaultColour2Pts, kDefaultColourBox, kDefaultColour3Pts};
    courts.PaintZoneMaps(m.ZoneColours);
    const QString game = dir.filePath(QStringLiteral("GAME.GAM"));
    QString text = QStringLiteral("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nOKPRINCIPAL=0\r\nEQUIPE0ABB=LIONS\r\n"
                                  "EQUIPE1ABB=HAWKS\r\nTERMINE=0\r\nEVENUM=1\r\n[0]\r\n");
    for (int j = 1; j <= 14; ++j) text += QStringLiteral("%1=1,Player %1\r\n").arg(j);
    QFile f(game);
    f.open(QIODevice::WriteOnly);
    f.write(text.toUtf8());
    f.close();
    box = WritePage(dir.filePath(QStringLiteral("box.tif")), forms::FormPage::BoxScore);
    shot = WritePage(dir.filePath(QStringLiteral("shot.tif")), forms::FormPage::ShotChart);
    boxGrey = WritePage(dir.filePath(QStringLiteral("box.bmp")), forms::FormPage::BoxScore);
    shotGrey = WritePage(dir.filePath(QStringLiteral("shot.bmp")), forms::FormPage::ShotChart);
    window = std::make_unique<frmMANUAL>(m, courts.CourtORIG(0), &sink);
    window->resize(1024, 700);
    window->show();
    m.LiveGame = m.BlankGame;
    m.LiveGame.FileName = game;
    window->GAMEIDLoad();
  }
  void open(const QString& path) {
    window->scan().ChooseScanFile = [path](const QString&, const QString&, const QStringList&) { return path; };
    window->scan().cmdIMPORT_Click();
  }
};

// Made on first use; removed (window, then folder) before the application ends.
std::unique_ptr<Setup> shared;

Setup& Shared() {
  if (!shared) shared = std::make_unique<Setup>();
  return *shared;
}

// Each page opened is read into its 14 players' rows with nothing told but, for a 1-bit page, that
// it was scanned in black and white; else the benchmark ends in error with what was told.
void Open(benchmark::State& state, bool boxScore, bool grey = false) {
  Setup& s = Shared();
  const QString oneBitNotice = Tr(1439, s.m.LanguageOffset);
  for (auto _ : state) {
    s.sink.messages.clear();
    s.open(grey ? (boxScore ? s.boxGrey : s.shotGrey) : boxScore ? s.box : s.shot);
    QString told;
    for (const CollectingSink::Message& m : s.sink.messages)
      if (m.text != oneBitNotice) told += QStringLiteral("; told: ") + m.text;
    if (s.window->session().list(1).count() != 14 || !told.isEmpty()) {
      state.SkipWithError(qPrintable(QStringLiteral("page not read") + told));
      break;
    }
  }
}

void BM_OpenBoxScoreForm(benchmark::State& state) { Open(state, true); }
void BM_OpenShotChartForm(benchmark::State& state) { Open(state, false); }
void BM_OpenBoxScoreFormBitmap(benchmark::State& state) { Open(state, true, true); }
void BM_OpenShotChartFormBitmap(benchmark::State& state) { Open(state, false, true); }

void BM_RecalcBoxScore(benchmark::State& state) {
  Setup& s = Shared();
  s.open(s.box);
  for (auto _ : state) s.window->scan().cmdRESCAN_Click();
}

// The same reading without a window: the reading itself.
struct NoWait : ScanWait {
  void Show(const QString&, int) override {}
  void SetValue(int) override {}
  void Close() override {}
  void SetBusy(bool) override {}
  void ProcessEvents() override {}
};

void CoreOnly(benchmark::State& state, bool boxScore, bool recalc) {
  Setup& s = Shared();
  NoWait wait;
  ManualSession session(s.m, s.sink);
  session.GAMEIDLoad();
  ScanImport scan(session, s.sink, wait);
  scan.ChooseScanFile = [&](const QString&, const QString&, const QStringList&) { return boxScore ? s.box : s.shot; };
  scan.cmdIMPORT_Click();
  for (auto _ : state) recalc ? scan.cmdRESCAN_Click() : scan.cmdIMPORT_Click();
}

void BM_OpenBoxScoreFormCore(benchmark::State& state) { CoreOnly(state, true, false); }
void BM_OpenShotChartFormCore(benchmark::State& state) { CoreOnly(state, false, false); }
void BM_RecalcBoxScoreCore(benchmark::State& state) { CoreOnly(state, true, true); }

void Review(benchmark::State& state, bool boxScore) {
  Setup& s = Shared();
  s.open(boxScore ? s.box : s.shot);
  s.window->session().lvwSTAT_ItemClick(1, QStringLiteral("K1"));
  for (auto _ : state) {
    s.window->scan().LabelClick(boxScore ? 18 : 3);
    QCoreApplication::processEvents();  // the view repainted
  }
  if (!s.window->scan().view().shapeVisible) state.SkipWithError("nothing shown");
}

void BM_ReviewBox(benchmark::State& state) { Review(state, true); }
void BM_ReviewShotCell(benchmark::State& state) { Review(state, false); }

BENCHMARK(BM_OpenBoxScoreForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenShotChartForm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBoxScoreFormBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenShotChartFormBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcBoxScore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenBoxScoreFormCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenShotChartFormCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalcBoxScoreCore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewBox)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReviewShotCell)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int status = bench::RunBenchmarks(&argc, argv);
  shared.reset();
  return status;
}

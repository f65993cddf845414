// Reading scanned input-form pages: full pages of 15 filled cells, 2550 x 3300 (a Letter sheet
// at 300 dpi), already decoded; decoding measured apart. The pages carry the form's marks and the
// pen marks (the reader reads the same pixels whatever else is printed).
//   BM_ReadBoxScorePage   marks, the blur measured on the grey page, format, rectangles and
//                         jerseys, then the 20 boxes of every cell, each with how sure its count is
//   BM_ReadShotChartPage  the same with the zones of every cell's diagram (repainting included)
//   BM_Read...OneBit      the same pages without grey levels, as a 1-bit scan gives them
//   BM_LocateDarkMargin   the box-score page with its left part from the top down to past the
//                         middle inked (a scan with the lid open): the corner search over a region
//                         of ink, up to the page's refusal
//   BM_DecodeTiff         loading a 1-bit TIFF scan of the box-score page (black and white)
//   BM_DecodeBitmap       loading an 8-bit grey bitmap of it
//   BM_DecodeTwoLevelGreyTiff  loading the 1-bit scan saved as an 8-bit grey TIFF (black and
//                         white only), which is read as a 1-bit scan
#include "BenchRun.h"
#include "SyntheticScan.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A filled-in page with a jersey and marks in every cell, slightly turned.
QImage FilledScan(forms::FormPage form) {
  const double scale = 2400.0 / 915;
  SyntheticScan scan(SyntheticScan::MarksOnly(form, scale, {75, 75}, {2550, 3300}), form, scale, {75, 75});
  for (int p = 1; p <= 15; ++p) {
    scan.Jersey(p, 3 * p + 4);
    if (form == forms::FormPage::BoxScore) {
      for (int b = 3; b <= 22; ++b) scan.Tally(p, b, (p + b) % 7);
    } else {
      for (int k = 0; k < 12; ++k) scan.Shot(p, (5 * k + p) % 27, (3 * k + p) % 15, k % 3 == 0);
    }
  }
  return scan.Scanned({.angle = 0.7});
}

void ReadPage(benchmark::State& state, forms::FormPage form, bool oneBit = false) {
  const QImage grey = FilledScan(form);
  const QImage page = ScanImageLoader::Threshold(grey);
  for (auto _ : state) {
    state.PauseTiming();
    ScannedPage scanned;
    scanned.SetImage(page.copy(), oneBit ? QImage() : grey);  // a fresh copy: the reading repaints zones
    state.ResumeTiming();
    if (scanned.LocateFormGrid() != 0) state.SkipWithError("page not located");
    int total = 0;
    for (int p = 1; p <= 15; ++p) {
      if (form == forms::FormPage::BoxScore) {
        for (int b = 3; b <= 22; ++b) total += scanned.ReadTallyCell(p, b);
      } else {
        total += int(scanned.ReadShotZones(p).shots.size());
      }
    }
    benchmark::DoNotOptimize(total);
  }
}

void BM_ReadBoxScorePage(benchmark::State& state) { ReadPage(state, forms::FormPage::BoxScore); }
void BM_ReadShotChartPage(benchmark::State& state) { ReadPage(state, forms::FormPage::ShotChart); }
void BM_ReadBoxScorePageOneBit(benchmark::State& state) { ReadPage(state, forms::FormPage::BoxScore, true); }
void BM_ReadShotChartPageOneBit(benchmark::State& state) { ReadPage(state, forms::FormPage::ShotChart, true); }

void BM_LocateDarkMargin(benchmark::State& state) {
  const double scale = 2400.0 / 915;
  SyntheticScan scan(SyntheticScan::MarksOnly(forms::FormPage::BoxScore, scale, {75, 75}, {2550, 3300}),
                     forms::FormPage::BoxScore, scale, {75, 75});
  scan.InkOver(QRectF(0, 0, 200, 1100));
  const QImage grey = scan.Scanned({});
  const QImage page = ScanImageLoader::Threshold(grey);
  for (auto _ : state) {
    state.PauseTiming();
    ScannedPage scanned;
    scanned.SetImage(page, grey);
    state.ResumeTiming();
    if (scanned.LocateFormGrid() == 0) state.SkipWithError("a dark page located");
  }
}

void DecodeBytes(benchmark::State& state, const QByteArray& bytes) {
  for (auto _ : state) {
    const auto result = ScanImageLoader::Decode(bytes);
    if (result.errorId != 0) state.SkipWithError("not decoded");
    benchmark::DoNotOptimize(result.image.constBits());
  }
}

void Decode(benchmark::State& state, const char* name) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QString::fromLatin1(name));
  SyntheticScan::Save(FilledScan(forms::FormPage::BoxScore), path);
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  DecodeBytes(state, file.readAll());
}

void BM_DecodeTiff(benchmark::State& state) { Decode(state, "page.tif"); }
void BM_DecodeBitmap(benchmark::State& state) { Decode(state, "page.bmp"); }

void BM_DecodeTwoLevelGreyTiff(benchmark::State& state) {
  const QImage blackAndWhite =
      SyntheticScan::OneBit(FilledScan(forms::FormPage::BoxScore), 50).convertToFormat(QImage::Format_Grayscale8);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!QImageWriter(&buffer, "tiff").write(blackAndWhite)) state.SkipWithError("not written");
  DecodeBytes(state, buffer.data());
}

BENCHMARK(BM_ReadBoxScorePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadShotChartPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBoxScorePageOneBit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadShotChartPageOneBit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LocateDarkMargin)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTiff)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBitmap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeTwoLevelGreyTiff)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  return bench::RunBenchmarks(&argc, argv);
}

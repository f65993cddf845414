// Reads small images built from the input as scanned form pages: the image's size comes from the
// first two bytes, then every five bytes draw a rectangle (x, y, width, height, colour: paper,
// ink, red or green). An input of odd length gives the page its grey levels as well, on which the
// location measures the blur of the marks. The page is located and, when that succeeds, every
// cell read; then a box and the zones of one cell are placed from the input and read whatever the
// location gave.
#include "manual/scan/ScannedPage.h"

#include <QImage>

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  if (size < 2) return 0;
  const int w = 1 + data[0], h = 1 + data[1];
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0)};
  size_t at = 2;
  for (; at + 5 <= size && at < 2 + 5 * 64; at += 5) {
    const int x0 = data[at] % w, y0 = data[at + 1] % h;
    const int x1 = std::min(w - 1, x0 + data[at + 2] % 64), y1 = std::min(h - 1, y0 + data[at + 3] % 64);
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) image.setPixel(x, y, colours[data[at + 4] % 4]);
  }
  ScannedPage page;
  page.SetImage(image, size % 2 ? image.convertToFormat(QImage::Format_Grayscale8) : QImage());
  page.SetSeed(size);
  if (page.LocateFormGrid() == 0) {
    for (int p = 1; p <= ScannedPage::kCells; ++p) {
      if (page.PageFormat() == ScannedPage::kBoxScorePage)
        for (int b = 1; b <= ScannedPage::kBoxes; ++b) (void)page.ReadTallyCell(p, b);
      else
        (void)page.ReadShotZones(p);
    }
  }
  // Rectangles from the rest of the input, reaching a little past the image's edges.
  auto next = [&](int range) { return at < size ? int(data[at++]) % range - 8 : 0; };
  page.SetPageFormat(ScannedPage::kBoxScorePage);
  page.SetBox(1, 3, {next(w + 16), next(h + 16), next(w + 16), next(h + 16)});
  (void)page.ReadTallyCell(1, 3);
  page.ReadJersey(1);
  page.SetPageFormat(ScannedPage::kShotChartPage);
  for (int i = 0; i < ScannedPage::kZoneColumns; ++i)
    for (int j = 0; j < ScannedPage::kZoneRows; ++j) {
      const int x = next(w + 16), y = next(h + 16);
      page.SetZone(1, i, j, {x, y, x + next(24) + 8, y + next(24) + 8});
    }
  page.SetThresholds(next(100) / 100.0, next(100) / 100.0);
  (void)page.ReadShotZones(1);
  return 0;
}

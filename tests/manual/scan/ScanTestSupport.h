#pragma once

// Small drawings and injected mark arrays for the scanned-form reader's tests.

#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScanProgress.h"
#include "manual/scan/ScannedPage.h"

#include <QImage>

#include <cmath>
#include <vector>

inline QImage WhiteImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(qRgb(255, 255, 255));
  return image;
}

// Blackens the rectangle from (x0, y0) to (x1, y1), both corners included, clipped to the image.
inline void Ink(QImage& image, int x0, int y0, int x1, int y1, QRgb colour = qRgb(0, 0, 0)) {
  for (int y = std::max(y0, 0); y <= std::min(y1, image.height() - 1); ++y)
    for (int x = std::max(x0, 0); x <= std::min(x1, image.width() - 1); ++x) image.setPixel(x, y, colour);
}

// Every progress value and event the reading reports.
class RecordingProgress : public ScanProgress {
 public:
  void SetProgress(int value) override { values.push_back(value); }
  void ProcessEvents() override { ++processed; }
  void ImageChanged() override { ++redraws; }
  std::vector<int> values;
  int processed = 0;
  int redraws = 0;
};

// Mark arrays as a clean scan of a form page would give them: page unit u lies at pixel
// origin + scale * u; the bottom marks lie shiftX to the right of the top ones and the right
// marks shiftY below the left ones (a slanted page).
inline void InjectMarks(ScannedPage& page, forms::FormPage form, double scale, double originX, double originY,
                        double shiftX = 0, double shiftY = 0) {
  auto& m = page.MarkArrays();
  std::vector<double> across{5}, down{5};
  for (int x : forms::MarkX(form)) across.push_back(x);
  across.push_back(907);
  for (int y : forms::MarkY(form)) down.push_back(y);
  down.push_back(forms::LowerCornerTop(form) + 5);
  m.TopMarkX.fill(-1);
  m.BottomMarkX.fill(-1);
  m.LeftMarkY.fill(-1);
  m.RightMarkY.fill(-1);
  for (size_t i = 0; i < across.size(); ++i) {
    m.TopMarkX[i] = static_cast<qint16>(std::lround(originX + scale * across[i]));
    m.BottomMarkX[i] = static_cast<qint16>(std::lround(originX + scale * across[i] + shiftX));
  }
  for (size_t i = 0; i < down.size(); ++i) {
    m.LeftMarkY[i] = static_cast<qint16>(std::lround(originY + scale * down[i]));
    m.RightMarkY[i] = static_cast<qint16>(std::lround(originY + scale * down[i] + shiftY));
  }
  m.top = m.bottom = static_cast<int>(across.size()) - 1;
  m.left = m.right = static_cast<int>(down.size()) - 1;
}

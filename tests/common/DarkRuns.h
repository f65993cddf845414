#pragma once

#include <QImage>

#include <vector>

// The centres of the runs of dark pixels (grey under 128) along row `at` of an image, or down
// column `at`: where a rendered or scanned page's printed bars and lines lie across it.
inline std::vector<double> DarkRuns(const QImage& image, int at, bool row = true) {
  std::vector<double> centres;
  const int n = row ? image.width() : image.height();
  int start = -1;
  for (int k = 0; k <= n; ++k) {
    const bool dark = k < n && qGray(row ? image.pixel(k, at) : image.pixel(at, k)) < 128;
    if (dark && start < 0) start = k;
    if (!dark && start >= 0) {
      centres.push_back((start + k - 1) / 2.0);
      start = -1;
    }
  }
  return centres;
}

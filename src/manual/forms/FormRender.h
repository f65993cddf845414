#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>

class ReportPage;

namespace forms {

// The printed size of a form page on a Letter sheet at 300 dots per inch, as the preview prints
// it: 915 units across 8 inches (2400 dots), the sheet 2550 x 3300 dots.
constexpr double kLetterScale = 2400.0 / 915;
constexpr QPointF kLetterOffset{75, 75};
constexpr QSize kLetterCanvas{2550, 3300};

// A frozen form page rendered without antialiasing on a white canvas, scale pixels per page unit,
// its top-left corner at offset: every pixel is white, pure black ink, the zone grid's grey
// 0x707070 or a colour of the logo, as a clean scan made pure black and white would be.
QImage RenderPage(const ReportPage& page, double scale = kLetterScale, QPointF offset = kLetterOffset,
                  QSize canvas = kLetterCanvas);

}  // namespace forms

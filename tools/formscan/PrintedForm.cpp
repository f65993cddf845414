#include "PrintedForm.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "foundation/ReportPage.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"

#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <vector>

PrintedForm::PrintedForm(const std::vector<int>& jerseys)
    : state_(std::make_unique<Module1>()), document_(std::make_unique<ReportDocument>(*state_)) {
  QStringList texts;
  for (int j : jerseys) texts << QString::number(j);
  forms::InputForm(*state_, *document_, QString(), texts).RapportDePartie(!jerseys.empty());
}

PrintedForm::~PrintedForm() = default;

PrintedForm::Page PrintedForm::Rendered(forms::FormPage form, double scale) const {
  Page page{QImage(), forms::kLetterScale * scale, forms::kLetterOffset};
  page.grey = forms::RenderPage(document_->Picture1(int(form)), page.scale, page.offset, forms::kLetterCanvas)
                  .convertToFormat(QImage::Format_Grayscale8);
  return page;
}

PrintedForm::Page PrintedForm::Printed(forms::FormPage form, const Sheet& sheet, double printScale) const {
  const ReportPage& picture = document_->Picture1(int(form));
  const QSize area = sheet.size - QSize(2 * sheet.margin, 2 * sheet.margin);
  QRectF placed = ReportDocument::PrintedRect(picture.Width(), picture.Height(), area.width(), area.height());
  placed.setSize(placed.size() * printScale);
  placed.translate(sheet.margin, sheet.margin);
  QImage image(sheet.size, QImage::Format_RGB32);
  // A printer's resolution: the page's picture plays back at it as it does on the printer.
  image.setDotsPerMeterX(qRound(300 / 0.0254));
  image.setDotsPerMeterY(qRound(300 / 0.0254));
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
  picture.DrawPicture(painter, placed);
  painter.end();
  return {image.convertToFormat(QImage::Format_Grayscale8), placed.width() / forms::kPageWidth, placed.topLeft()};
}

namespace {

// One row or column of darkness values (0 paper, 1 black ink) widened by `by` pixels on each side
// (narrowed where negative). Each pixel is taken as ink as dark as the darkest of it and its two
// neighbours (a pixel no lighter than those along the row is whole: the row runs along its line)
// covering the share of it that its darkness gives, at the side of its darker neighbour (in the
// middle between two alike), on kSteps steps a pixel; the steps widen by the darkest, or narrow by
// the lightest, within reach, and every pixel takes back their mean.
void WidenRun(std::vector<double>& dark, double by) {
  constexpr int kSteps = 20;
  const int n = int(dark.size()), reach = int(std::lround(std::abs(by) * kSteps));
  if (reach == 0) return;
  std::vector<double> steps(size_t(n) * kSteps, 0.0), moved(steps.size());
  for (int i = 0; i < n; ++i) {
    if (dark[size_t(i)] <= 0) continue;
    const double left = i > 0 ? dark[size_t(i - 1)] : 0, right = i + 1 < n ? dark[size_t(i + 1)] : 0;
    const double level = std::max({left, dark[size_t(i)], right});
    const int covered = int(std::lround(dark[size_t(i)] / level * kSteps));
    const int from = left > right ? 0 : right > left ? kSteps - covered : (kSteps - covered) / 2;
    for (int k = from; k < from + covered; ++k) steps[size_t(i) * kSteps + k] = level;
  }
  // The darkest (lightest) step within reach: a window sliding along, the steps that may still
  // be it kept in order.
  const int m = int(steps.size());
  auto before = [&](double a, double b) { return by > 0 ? a >= b : a <= b; };
  std::deque<int> window;
  for (int k = 0, next = 0; k < m; ++k) {
    for (; next < m && next <= k + reach; ++next) {
      while (!window.empty() && before(steps[size_t(next)], steps[size_t(window.back())])) window.pop_back();
      window.push_back(next);
    }
    while (window.front() < k - reach) window.pop_front();
    moved[size_t(k)] = steps[size_t(window.front())];
  }
  for (int i = 0; i < n; ++i) {
    double sum = 0;
    for (int k = 0; k < kSteps; ++k) sum += moved[size_t(i) * kSteps + k];
    dark[size_t(i)] = sum / kSteps;
  }
}

}  // namespace

QImage PrintedForm::LinesWidened(const QImage& grey, double pixels) {
  QImage out = grey.convertToFormat(QImage::Format_Grayscale8);
  const int w = out.width(), h = out.height();
  std::vector<double> run;
  // Each stretch of a row or column holding ink, with the paper a few pixels round it, on its own:
  // most of a page is paper.
  auto widen = [&](const std::function<uchar&(int)>& at, int n) {
    for (int i = 0; i < n;) {
      if (at(i) == 255) {
        ++i;
        continue;
      }
      int end = i;
      for (int paper = 0; end < n && paper < 4; ++end) paper = at(end) == 255 ? paper + 1 : 0;
      const int from = std::max(0, i - 2);
      run.clear();
      for (int k = from; k < end; ++k) run.push_back((255 - at(k)) / 255.0);
      WidenRun(run, pixels);
      for (int k = from; k < end; ++k)
        at(k) = uchar(std::lround(255 * (1 - std::clamp(run[size_t(k - from)], 0.0, 1.0))));
      i = end;
    }
  };
  // Across the rows, then down the columns: every line widens on both its sides.
  for (int y = 0; y < h; ++y) {
    uchar* line = out.scanLine(y);
    widen([&](int x) -> uchar& { return line[x]; }, w);
  }
  for (int x = 0; x < w; ++x) widen([&](int y) -> uchar& { return out.scanLine(y)[x]; }, h);
  return out;
}

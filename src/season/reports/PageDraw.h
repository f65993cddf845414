#pragma once

#include "foundation/ReportPages.h"

#include <QString>

struct Module1;

namespace season {

constexpr int kScale = 15;  // twips per page unit: every season report passes it
constexpr qint32 kBlack = 0;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kShade = 0x9CFFFF;  // light yellow, RGB(255, 255, 156)

// Drawing on one report page in page units: every position is multiplied by the scale into
// the page's twips. Texts go through PrintText, with y the text's centre line.
class PageDraw {
 public:
  PageDraw(ReportPages& preview, int page, int scale = kScale)
      : preview_(preview), page_(page), scale_(scale), pg_(preview.Picture1(page)) {}

  ReportPage& page() { return pg_; }
  void Width(int pixels) { pg_.SetDrawWidth(pixels); }
  void FillSolid() { pg_.SetFillStyle(0); }
  void FillOff() { pg_.SetFillStyle(1); }
  void FillColour(qint32 colour) { pg_.SetFillColor(colour); }

  void Line(double x1, double y1, double x2, double y2) {
    pg_.Line(x1 * scale_, y1 * scale_, x2 * scale_, y2 * scale_, kBlack);
  }
  // An outline, filled with the fill colour while the fill style is solid.
  void Box(double x1, double y1, double x2, double y2) {
    pg_.Box(x1 * scale_, y1 * scale_, x2 * scale_, y2 * scale_, kBlack);
  }
  // A rectangle filled with its own colour.
  void Solid(double x1, double y1, double x2, double y2, qint32 colour = kBlack) {
    pg_.FilledBox(x1 * scale_, y1 * scale_, x2 * scale_, y2 * scale_, colour);
  }
  void Picture(const QImage& image, double x, double y) { pg_.PaintPicture(image, x * scale_, y * scale_); }
  void Picture(const QImage& image, double x, double y, double width, double height) {
    pg_.PaintPicture(image, x * scale_, y * scale_, width * scale_, height * scale_);
  }
  void Text(const QString& text, const QString& align, double x, double y, bool bold, qint32 colour, int size);
  // Centred, black.
  void Centred(const QString& text, double x, double y, bool bold, int size) {
    Text(text, QStringLiteral("C"), x, y, bold, kBlack, size);
  }

 private:
  ReportPages& preview_;
  int page_;
  int scale_;
  ReportPage& pg_;
};

// The common page header of the season reports: cleared page of width x height units, black
// band from (18, 18) to (bandRight, 65), the logo at (20, 20), the title at (200, 32) (size 16)
// and ReportTitle at (200, 54) (size 12), both bold white; the page is marked in use. Leaves
// line width 2, black fill colour and solid fill.
void StartSeasonPage(ReportPages& preview, int page, int scale, int width, int height, int bandRight,
                     const QString& title, const QString& subtitle);

// The heading of a user statistic: its label's text before the first "-" (the whole label
// when it has none).
QString UserStatHeading(const QString& label);

// Ends a report as every season report does: repaints the preview, freezes the last page, sets
// ReportPageCount and landscape printing and stamps the pages.
void FinishSeasonReport(ReportPages& preview, Module1& state, int lastPage);

}  // namespace season

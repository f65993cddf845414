/*
 * Carries out PageDraw's text output and the page start and finish shared by the season reports,
 * turning page units into twips through the scale before each call to the page.
 */
#include "season/reports/PageDraw.h"

#include "foundation/Module1.h"
#include "foundation/PrintText.h"

namespace season {

void PageDraw::Text(const QString& text, const QString& align, double x, double y, bool bold, qint32 colour,
                    int size) {
  // Coordinates are scaled here, bold goes to PrintText as -1 or 0, and the size is narrowed to
  // qint16.
  PrintText(preview_, text, align, x * scale_, y * scale_, bold ? -1 : 0, colour, static_cast<qint16>(size), page_);
}

void StartSeasonPage(ReportPages& preview, int page, int scale, int width, int height, int bandRight,
                     const QString& title, const QString& subtitle) {
  PageDraw d(preview, page, scale);
  ReportPage& pg = d.page();
  pg.Cls();
  pg.SetSize(double(width) * scale, double(height) * scale);
  d.FillColour(kBlack);
  d.Width(2);
  d.FillSolid();
  d.Solid(18, 18, bandRight, 65);
  d.Picture(preview.Picture2(), 20, 20);
  d.Text(title, QStringLiteral("L"), 200, 32, true, kWhite, 16);
  d.Text(subtitle, QStringLiteral("L"), 200, 54, true, kWhite, 12);
  // The tag "1" marks the page as used.
  pg.SetTag(QStringLiteral("1"));
}

QString UserStatHeading(const QString& label) {
  const qsizetype dash = label.indexOf(u'-');
  // "AB-cd" gives "AB"; a label that starts with "-" gives an empty heading.
  return dash < 0 ? label : label.left(dash);
}

void FinishSeasonReport(ReportPages& preview, Module1& state, int lastPage) {
  preview.Refresh();
  preview.Picture1(lastPage).Freeze();
  state.ReportPageCount = static_cast<qint16>(lastPage + 1);
  state.ReportPortrait = false;
  preview.doend();
}

}  // namespace season

#pragma once

#include "manual/forms/FormGeometry.h"

#include <QString>
#include <QStringList>

struct Module1;
class ReportPage;
class ReportPages;

namespace forms {

// The two-page paper input form, printed blank or filled on the report pages of the preview:
// the box-score page (page 0) and the shot-chart page (page 1), upright, 915 x 1176 units of 15
// twips each, with the corner and calibration marks the scanned-form reader finds.
//
// It reads LiveGame (teams, date, type and location), the settings' user-statistic labels and
// the language from the state, and from the manual window what it shows: the team selector's
// text and the texts of the game-totals list's items in the list's order (their leading number is
// the jersey printed in cell p).
class InputForm {
 public:
  InputForm(Module1& state, ReportPages& preview, QString teamText, QStringList jerseyTexts);

  // Draws both pages and ends the report: the preview shows page 1. bFilled False prints the
  // blank form; True the form of the open game, with the title lines and the jerseys.
  void RapportDePartie(bool bFilled);

  // The header band's title line and subtitle line of the filled form.
  QString TitleLine() const;
  QString SubtitleLine() const;

  // The "|" strokes of a jersey's tens and units boxes: 0 is stroked as ten tens; a number
  // outside 0 to 99 gets none.
  static QString TensStrokes(int jersey);
  static QString UnitsStrokes(int jersey);

 private:
  void SetUpPage(int page);
  void UpperLeftCorners(FormPage page);
  void HeaderBand(bool filled);
  void RightCorners(FormPage page);
  void TitleLines(int page);
  void BoxScorePage(bool filled);
  void HeaderTable(int k);
  void BoxScoreCell(int k, int m);
  void ShotChartPage(bool filled);
  void ShotChartCell(int c, int r);
  void NumberStrip(int page, int p);
  void FinishPage(int page);

  // Drawing in page units on the page being drawn.
  void Filled(double x1, double y1, double x2, double y2);
  void Outline(double x1, double y1, double x2, double y2);
  void Line(double x1, double y1, double x2, double y2, qint32 colour = 0);
  void Text(const QString& text, double x, double y, qint32 colour, int size);
  void HorizontalBars(int y);  // the left and the right bar on y
  void VerticalBars(int x, int lowerTop);  // the top and the bottom bar on x

  Module1& state_;
  ReportPages& preview_;
  QString teamText_;
  QStringList jerseyTexts_;
  int pageIndex_ = 0;
  ReportPage* page_ = nullptr;
};

}  // namespace forms

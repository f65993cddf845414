#pragma once

// Scanned pages for the import tests: the printed blank form rendered as a Letter sheet at
// 300 dpi, filled in with pen marks and put through a scanner's faults as formscan makes them,
// written to files the way the user would pick them.

#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "foundation/ReportDocument.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"

#include <QDir>
#include <QImage>
#include <QString>

#include <functional>
#include <map>

namespace scantest {

// The blank printed page, rendered once per test program.
inline const QImage& BlankPage(forms::FormPage form) {
  static std::map<int, QImage> renders;
  QImage& r = renders[int(form)];
  if (r.isNull()) {
    Module1 m;
    ReportDocument preview(m);
    forms::InputForm(m, preview, QString(), QStringList()).RapportDePartie(false);
    r = forms::RenderPage(preview.Picture1(int(form)));
  }
  return r;
}

// The blank page filled in by pen, scanned slightly turned (and blurred, a Gaussian of blur
// pixels) and written to path (".tif": a 1-bit TIFF, else an 8-bit grey bitmap). Returns the scan.
inline QImage WritePage(forms::FormPage form, const QString& path, const std::function<void(SyntheticScan&)>& pen,
                        double angle = 0.3, double blur = 0) {
  SyntheticScan scan(BlankPage(form), form, forms::kLetterScale, forms::kLetterOffset);
  pen(scan);
  const QImage grey = scan.Scanned({.angle = angle, .blur = blur});
  SyntheticScan::Save(grey, path);
  return grey;
}

// A box-score page with 12 and 5 written in black on cells 1 and 2 and their strokes in a pen
// lighter than the black-and-white threshold: as a 1-bit TIFF, a page whose pen the scan lost.
inline QImage WriteWipedPenPage(const QString& path) {
  return WritePage(forms::FormPage::BoxScore, path, [](SyntheticScan& s) {
    s.Jersey(1, 12);
    s.Jersey(2, 5);
    s.SetPen(150, 0);
    s.Tally(1, 3, 2);
    s.Tally(2, 17, 4);
  });
}

// A bitmap of a plain white page of the given size (no marks).
inline void WriteWhitePage(const QString& path, int width, int height) {
  QImage white(width, height, QImage::Format_Grayscale8);
  white.fill(255);
  white.save(path, "BMP");
}

}  // namespace scantest

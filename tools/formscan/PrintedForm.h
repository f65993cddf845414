#pragma once

#include "manual/forms/FormGeometry.h"
#include "manual/forms/FormRender.h"

#include <QImage>
#include <QPointF>
#include <QSize>

#include <memory>
#include <vector>

struct Module1;
class ReportDocument;

// The input form as the program prints it, for synthetic scans that start from the real print:
// blank, or filled with jerseys printed in its cells (no team, as a game without a header
// prints it).
class PrintedForm {
 public:
  // A sheet at 300 dpi and the printer's margin on every side, in pixels.
  struct Sheet {
    QSize size;
    int margin = 75;
  };
  static constexpr Sheet kLetter{forms::kLetterCanvas, 75};
  static constexpr Sheet kA4{{2480, 3508}, 75};

  // A rendered page, in grey, and where the form's page lies on it: scale pixels per page unit,
  // its top-left corner at offset (what SyntheticScan takes).
  struct Page {
    QImage grey;
    double scale = 0;
    QPointF offset;
  };

  // jerseys: the numbers printed in cells 1, 2, ...; none prints the blank form. Needs the
  // application object (fonts).
  explicit PrintedForm(const std::vector<int>& jerseys = {});
  ~PrintedForm();

  // A page rendered without antialiasing as inputform renders it (forms::RenderPage), scale
  // times the Letter print's: the form as formscan starts from it.
  Page Rendered(forms::FormPage form, double scale = 1) const;
  // The page printed on a sheet as the program's printing places it in the printable area
  // (ReportDocument::PrintPages: fitted to its width or height, at its top, centred across),
  // rendered antialiased as a printer's raster is; printScale enlarges or shrinks it about its
  // top-left corner, as a printer's scaling does.
  Page Printed(forms::FormPage form, const Sheet& sheet, double printScale = 1) const;
  // A page as another printer prints it, its lines (and every other mark of its ink) thicker by
  // pixels on each side (up to two), or thinner where pixels is negative; a printed grey keeps its
  // level.
  static QImage LinesWidened(const QImage& grey, double pixels);

 private:
  std::unique_ptr<Module1> state_;
  std::unique_ptr<ReportDocument> document_;
};

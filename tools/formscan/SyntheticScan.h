#pragma once

#include "manual/forms/FormGeometry.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>

// A filled-in and scanned input-form page made from a render of the printed page: pen marks
// drawn in page units where the statistician makes them, then the faults of a scanner. For the
// scanned-form reader's tests, the formscan tool and the benchmark.
class SyntheticScan {
 public:
  // A page that carries only the form's corner and calibration marks, drawn as the form prints
  // them (black, 2 units thick), and on the box-score page the thin rules of its cells (1 unit),
  // on which the reader measures a page without grey levels; scale pixels per page unit from
  // offset, on a white canvas.
  static QImage MarksOnly(forms::FormPage form, double scale, QPointF offset, QSize canvas);

  // page: a render of the form page at scale pixels per page unit, its top-left corner at offset.
  SyntheticScan(const QImage& page, forms::FormPage form, double scale, QPointF offset);

  // n vertical strokes in box b (1 to 22) of cell p of the box-score page.
  void Tally(int p, int b, int n);
  // The jersey stroked into cell p's tens and units boxes as the form strokes it (0 as ten tens).
  void Jersey(int p, int n);
  // A made shot (a disc filling the zone) or a missed one (an X across it) in zone (i, j) of
  // cell p of the shot-chart page.
  void Shot(int p, int i, int j, bool made);
  // The pen of the marks that follow: its grey level (0 black, as default) and its width in
  // pixels of the scan (0, the default: 1.2 page units for a tally stroke, 1 unit for the lines
  // of a missed shot's cross). A grey pen darkens what it covers and never lightens a printed
  // line.
  void SetPen(int grey, double widthPixels);

  // Paper (white) or ink (black) over a rectangle given in page units.
  void Erase(const QRectF& units);
  void InkOver(const QRectF& units);

  struct Faults {
    double angle = 0;      // degrees, clockwise, about the image's centre
    double blur = 0;       // Gaussian blur, standard deviation in pixels
    double noise = 0;      // Gaussian grey noise, standard deviation in grey levels
    int specks = 0;        // small dots of dirt inside the form's frame
    bool rotate180 = false;
    quint64 seed = 1;
  };
  // The page as the scanner sees it, in 8-bit grey.
  QImage Scanned(const Faults& faults) const;
  // Writes a scan: a ".tif" or ".tiff" name as a 1-bit TIFF (grey below 128 black), any other
  // as an 8-bit grey bitmap.
  static bool Save(const QImage& grey, const QString& path);

  const QImage& Image() const { return image_; }

 private:
  QPointF Pixel(double ux, double uy) const;
  QRectF Pixels(const QRectF& units) const;
  void Strokes(const forms::UnitRect& box, int n);

  QImage image_;
  forms::FormPage form_;
  double scale_;
  QPointF offset_;
  int penGrey_ = 0;
  double penWidth_ = 0;
};

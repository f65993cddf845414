#pragma once

#include "manual/forms/FormGeometry.h"

#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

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
  // pixels of the scan (0, the default: its own widths, kStrokeWidth for a tally stroke and
  // kCrossWidth for the lines of a missed shot's cross). A grey pen darkens what it covers and
  // never lightens a printed line.
  void SetPen(int grey, double widthPixels);
  // The pen's own widths, in page units.
  static constexpr double kStrokeWidth = 1.2, kCrossWidth = 1.0;
  // The pen's own width in pixels of the scan for the marks a page is read by: a tally stroke's
  // on the box-score page, a cross's lines on the shot-chart page.
  double OwnPenWidth() const { return (form_ == forms::FormPage::BoxScore ? kStrokeWidth : kCrossWidth) * scale_; }

  // Paper (white) or ink (black) over a rectangle given in page units.
  void Erase(const QRectF& units);
  void InkOver(const QRectF& units);

  // A printed line bounding a box: its centre and thickness in page units.
  struct BorderLine {
    double centre = 0;
    double width = 0;
  };
  // The printed lines round box b of cell p: on the box-score page boxes 1 to 22 (1 and 2 the
  // tens and units boxes), on the shot-chart page 1 the tens and 2 the units box. The form draws
  // the cells' outlines, the number boxes and the strip's lower line 2 units thick, the rows'
  // lines and the shot block's dividers 1 unit; where a box meets the solid label blocks of the
  // counter rows, its border is the block's edge, whose outline reaches half a unit past it.
  struct BoxBorders {
    BorderLine left, right, top, bottom;
    // The edges of the lines facing the box, where its paper starts.
    double InnerLeft() const { return left.centre + left.width / 2; }
    double InnerRight() const { return right.centre - right.width / 2; }
    double InnerTop() const { return top.centre + top.width / 2; }
    double InnerBottom() const { return bottom.centre - bottom.width / 2; }
  };
  static BoxBorders Borders(forms::FormPage form, int p, int b);

  // Page units in a millimetre of the page as printed at this scan's scale on a 300-dpi scan.
  double UnitsPerMm() const { return 300 / 25.4 / scale_; }
  // Half the width of the pen's tally strokes, in page units.
  double StrokeHalfWidth() const;
  // Straight vertical strokes in box b of cell p (as Borders numbers them), each centred
  // offsets[k] page units right of the centre of the box's printed left border line, from 3 units
  // under the box's top line to 3 units over its bottom line; an offset under the left line's
  // half width plus the stroke's, or past the right line, crosses a border.
  void StrokesAt(int p, int b, const std::vector<double>& offsets);
  // The offset of StrokesAt that leaves gapUnits of paper between a stroke's edge and the inner
  // edge of the box's left (or right) border; a negative gap lays the stroke over the line.
  double OffsetForGap(int p, int b, bool fromLeft, double gapUnits) const;
  // The offsets of n strokes standing by that border: the first at OffsetForGap, the others 6
  // units further into the box each.
  std::vector<double> OffsetsFromBorder(int p, int b, bool fromLeft, double gapUnits, int n) const;

  struct Faults {
    double angle = 0;      // degrees, clockwise, about the image's centre
    double blur = 0;       // Gaussian blur, standard deviation in pixels
    double noise = 0;      // Gaussian grey noise, standard deviation in grey levels
    int specks = 0;        // small dots of dirt inside the form's frame
    int dirt = 0;          // dots of dust on the scanner's glass over the whole scan, 1 to 5 pixels
    bool rotate180 = false;
    quint64 seed = 1;
    // Paper not evenly white (a curled or yellowed sheet): the page darkened smoothly, nothing at
    // the side shadeFrom and by this share of its level (0.1 for 10 %) at the opposite side.
    double shading = 0;
    enum class Side { Left, Right, Top, Bottom } shadeFrom = Side::Left;
    // A sheet feeder's drift: each row moved sideways (to the right; negative, to the left), by
    // nothing at the top and bottom rows and bow pixels at the middle one along a parabola, or,
    // with linearDrift, by an amount growing evenly from nothing at the top to bow at the bottom.
    double bow = 0;
    bool linearDrift = false;
    // A band of darker paper across the page (the lamp dimmed for a moment, a fold): the rows
    // from bandTop down bandHeight pixels darkened by bandDepth of their level (0.2 for 20 %);
    // with bandDown, a band down the page: the columns from bandTop across bandHeight pixels.
    double bandTop = 0, bandHeight = 0, bandDepth = 0;
    bool bandDown = false;
    bool operator==(const Faults&) const = default;
  };
  // The page as the scanner sees it, in 8-bit grey.
  QImage Scanned(const Faults& faults) const;
  // A grey page made black and white where darker than percent % of white, as Format_RGB32: a
  // 1-bit scan as the reader takes it.
  static QImage OneBit(const QImage& grey, int percent);
  // Writes a scan: a ".tif" or ".tiff" name as a 1-bit TIFF (grey below 128 black), any other
  // as an 8-bit grey bitmap. The file is written whole or left as it was: false, with why in
  // reason, when it cannot be.
  static bool Save(const QImage& grey, const QString& path, QString* reason = nullptr);

  const QImage& Image() const { return image_; }

  // A pen mark drawn on the page (a stroke of a tally or a jersey, a line of a missed shot's cross,
  // a made shot's blob) and the value it belongs to: box b of cell p as Borders numbers them, or,
  // where b is 0, zone (i, j) of cell p.
  struct Mark {
    int p = 0, b = 0, i = 0, j = 0;
    // Where it lies: the pixels it darkened by at least half of what its pen takes from white
    // paper. Marks() gives them as drawn; Footprints() where the scanned page shows them, with
    // the edge: the pixels round them within a pixel that were paper (not the printed form's
    // lines nor another mark), where a blur moves some of the mark's ink.
    std::vector<QPoint> pixels, edge;
    static Mark InBox(int p, int b) { return {p, b, 0, 0, {}, {}}; }
    static Mark InZone(int p, int i, int j) { return {p, 0, i, j, {}, {}}; }
  };
  // The marks drawn so far, in the order drawn.
  const std::vector<Mark>& Marks() const { return marks_; }
  // The marks where the page scanned with these faults shows them: their pixels moved as
  // Scanned() moves the page's (upside down, drifted, then turned by the angle; a pixel taken by
  // a later mark is the later one's), and their edges.
  std::vector<Mark> Footprints(const Faults& faults) const;
  // Draws a mark belonging to mark's value: draw() paints it inside bounds (pixels of the page),
  // and the pixels it darkened are kept as the mark's.
  void Record(Mark mark, const QRect& bounds, const std::function<void()>& draw);

  // For the pens drawing on the page: the page in pixels, where a point in page units lies on
  // it, and the pen set.
  QImage& Canvas() { return image_; }
  QPointF Pixel(double ux, double uy) const;
  double Scale() const { return scale_; }
  forms::FormPage Form() const { return form_; }
  int PenGrey() const { return penGrey_; }
  double PenWidth() const { return penWidth_; }

 private:
  QRectF Pixels(const QRectF& units) const;
  // The page moved as the scanner's faults move it: upside down, its rows drifted sideways, then
  // turned by the angle, what comes in from outside the page `outside`; a drift by part of a pixel
  // blends the pixels under it where blend, else takes the nearer.
  static QImage Moved(const QImage& page, const Faults& faults, QRgb outside, bool blend);
  void Strokes(const forms::UnitRect& box, int n, int p, int b);
  void VerticalStroke(double x, const forms::UnitRect& box, int p, int b);

  QImage image_;
  forms::FormPage form_;
  double scale_;
  QPointF offset_;
  int penGrey_ = 0;
  double penWidth_ = 0;
  std::vector<Mark> marks_;
};

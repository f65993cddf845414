#pragma once

#include "SeededRandom.h"
#include "SyntheticScan.h"

#include <QPointF>

#include <array>
#include <optional>
#include <utility>
#include <vector>

// Pen marks as a hand makes them, drawn on a synthetic scan's page with its pen (the grey level
// and width SetPen gave): tally strokes slanted by a few degrees to about 12, slightly bowed and
// wobbly, 55 to 90 % of the box's height long and placed anywhere up and down it with both ends
// inside, thicker and darker where the pen presses, tapered at both ends, unevenly spaced, a
// millimetre of the page clear of the inner edges of the box's left and right borders;
// crosses of two such strokes with jittered ends, off the zone's centre; made shots filled in as
// an uneven scribbled blob over the zone's middle. Drawn antialiased, darkening what they cover
// and never lightening a printed line. The same seed draws the same marks; each is kept on the scan
// with the value it belongs to (SyntheticScan::Marks).
class HandPen {
 public:
  HandPen(SyntheticScan& scan, quint64 seed);

  // n strokes in box b (1 to 22) of cell p of the box-score page.
  void Tally(int p, int b, int n);
  // The jersey stroked into cell p's tens and units boxes (0 as ten tens).
  void Jersey(int p, int n);
  // A made shot (filled in) or a missed one (crossed) in zone (i, j) of cell p of the shot-chart
  // page.
  void Shot(int p, int i, int j, bool made);
  // A missed shot crossed in zone (i, j) of cell p with the pen set on the scan: two arms through
  // the zone's middle along its diagonals turned by `turn` degrees (45: an upright cross), each
  // end `reach` page units along its arm past the zone's edge (0: on the line printed there;
  // below 0 short of it).
  void Cross(int p, int i, int j, double reach, double turn = 0);
  // Made and missed shots as other hands draw them, with the pen set on the scan (see
  // HandShapes.cpp). A filled blob of mean radius `radius` of the zone's width, its outline waving
  // by up to 8 % two, three and five times round (from 0.4 it runs out to the zone's lines here
  // and there), a share `holes` of its pixels left nearly white.
  void UnevenBlob(int p, int i, int j, double radius, double holes = 0);
  // A cross pushed against side `side` of the zone (0 left, 1 right, 2 top, 3 bottom): arms
  // `arm` of the zone's width long from its middle, along the diagonals, the tips on that side
  // `over` page units past the line printed there.
  void CrossAgainstLine(int p, int i, int j, int side, double arm, double over);
  // A made shot scribbled back and forth across a disc of radius `radius` of the zone's width,
  // at an angle drawn at random, each pass `gap` pixels of paper below the last (below 0 they
  // overlap), wavering a little: paper shows in stripes and pinholes between the passes and where
  // they turn at the outline.
  void ZigzagDisc(int p, int i, int j, double radius, double gap);

  // An upright stroke in box b (1 to 22) of cell p of the box-score page, straight but for the hand's
  // tremor, its middle line `fromEdge` page units right of the inner edge of
  // the box's left line (below 0: over the line), 70 % of the box's height long and centred down it,
  // in the pen set on the scan, antialiased and tapered. With `lean`, its lower end stands that many
  // page units right of its upper end, about the same middle; `length` of the box's height long,
  // its middle `down` of the height below the box's middle.
  void Upright(int p, int b, double fromEdge, double lean = 0, double length = 0.7, double down = 0);

  // A hand whose pressure drops for a moment: from here on each stroke eases off once or twice
  // (dips of them, 1 or 2 drawn at random where 0), for a short stretch of `stretch` of its length
  // (0.15: 15 %), its ink thinner by `thin` (0.35 to 0.6 of the pen's darkness against the paper,
  // drawn for each dip) and its width narrower by up to `narrow` (0.35: a third) at the dip's
  // deepest. No dip is drawn until this is called, and the strokes without dips stay as they were.
  struct PressureDips {
    int dips = 0;
    double stretch = 0.15;
    double thinLow = 0.35, thinHigh = 0.6;
    double narrow = 0.35;
  };
  void SetPressureDips(const PressureDips& dips);

 private:
  // A point of a stroke's middle line in pixels, the half width there and the grey of its ink.
  struct Point {
    QPointF at;
    double half = 0;
    double grey = 0;
  };
  // A stroke from a to b (page units), half the pen's width given in units.
  std::vector<Point> Stroke(QPointF a, QPointF b, double half, double bow);
  // Inks a stroke or a blob as a mark of the value `of` belongs to.
  void Ink(const std::vector<Point>& stroke, const SyntheticScan::Mark& of);
  void Blob(QPointF centre, double radius, const SyntheticScan::Mark& of);
  void CrossArms(int p, int i, int j, const std::array<std::pair<QPointF, QPointF>, 2>& arms);
  void EaseOff(std::vector<Point>& stroke);

  SyntheticScan& scan_;
  SeededRandom random_;
  std::optional<PressureDips> dips_;
};

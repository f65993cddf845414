#pragma once

#include <QImage>
#include <QRgb>

// A shot mark on a court chart: a ring of radius 2 about (x, y) in outline and, for a filled
// mark, the 3 x 3 pixels inside it in fill; the pixels a painter's circle of radius 2 with a pen
// one pixel wide covers. Pixels off the picture are left out. A chart of tens of thousands of
// shots is stamped pixel by pixel rather than painted circle by circle.
void StampShotMark(QImage& chart, int x, int y, QRgb outline, bool filled, QRgb fill);

// Where a shot's mark goes along one side of a chart of `size` pixels: a centre within two
// pixels of the edge, or past it, moves inward just enough for the whole circle to show (a shot
// recorded at the court's edge, or past it, counts at the nearest edge and shows whole there).
int WholeMarkCentre(int centre, int size);

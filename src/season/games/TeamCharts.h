#pragma once

#include <QImage>
#include <QStringView>

// The pictures of the season window's team charts: the blank zone charts, the blank printable
// court and the shot marks. Charts are 157 x 250 pixels, the court frame at 1.25 pixels a unit.

constexpr int kChartWidth = 157;
constexpr int kChartHeight = 250;

// The blank zone charts drawn from the zone map (126 x 200, zones in their greys): 18 white
// zones bounded by black lines, index 0 as stored, index 1 turned half a turn.
QImage ZoneChartTemplate(int index, const QImage& zoneMap);
// The blank printable court: black lines on white, index 1 turned half a turn.
QImage PrintCourt(int index);

// A shot mark: a ring of radius 2 about the centre (rounded to the pixel, and moved inward where
// the whole ring would not show at the chart's edge) in outline; with filled, the inside in fill.
void StampShot(QImage& chart, double cx, double cy, qint32 outline, bool filled, qint32 fill);

// A coordinate of a shot list item, read as QStringView::toDouble reads it (ok tells whether it
// is a number). The plain decimal numbers the program writes are read without the general parser.
double ShotCoordinateValue(QStringView text, bool* ok);

#pragma once

#include "platform/Colour.h"

#include <QImage>

// The unpainted court drawings and the zone map, drawn by the program itself at start.
//
// Court drawings: a half court on white in lines of grey 154, basket near the middle of the
// left edge (or of the right edge for the mirrored drawings). Taken as areas of one colour
// they consist of exactly seven areas: the key, the free-throw semicircle, the two areas
// between the key and the three-point line, everything outside the three-point line, the rim
// with the backboard, and the rest of the lines.
//
// Zone map: the court frame cut into 18 areas of distinct, saturated colours, in four bands
// around the basket; the zone painting turns them into greys.
namespace court {

constexpr int kCourtWidth = 126;
constexpr int kCourtHeight = 200;
constexpr int kPlayerCourtWidth = 157;
constexpr int kPlayerCourtHeight = 250;
constexpr int kZones = 18;

constexpr qint32 kWhite = RgbLong(255, 255, 255);
constexpr qint32 kLineGrey = RgbLong(154, 154, 154);

// 126 x 200; basketRight gives the drawing mirrored left to right.
QImage CourtDrawing(bool basketRight);
// The same court at 1.25 scale, 157 x 250.
QImage PlayerCourtDrawing(bool basketRight);
// 126 x 200, left-court orientation.
QImage ZoneMapDrawing();

// The grey that zone k is painted with, RGB(50 + 10k, 50 + 10k, 50 + 10k).
constexpr qint32 ZoneGrey(int k) { return RgbLong(50 + 10 * k, 50 + 10 * k, 50 + 10 * k); }

}  // namespace court

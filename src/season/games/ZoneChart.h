#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

// The season window's zone charts: 157 x 250 pictures of the 18 court zones, coloured by how
// well the shots of each zone went in. The games tab colours the team charts; the player and
// line tabs colour theirs with the same routine.

constexpr int kChartWidth = 157;
constexpr int kChartHeight = 250;
constexpr int kZoneCount = 18;

// Where a zone's fill starts and where its texts stand, in chart pixels.
struct ZoneLayout {
  QPoint seed, counts, percent;
  // Zones 3, 4, 8 and 9 with 100 shots or more: three lines.
  bool hasThreeLines = false;
  QPoint seed3, made3, attempts3, percent3;
};
using ZoneLayoutTable = std::array<ZoneLayout, kZoneCount>;

// The layout of a chart drawn as stored (player, line and the chosen team's chart) and of the
// opponents' chart, turned half a turn.
const ZoneLayoutTable& OwnZoneLayout();
const ZoneLayoutTable& OpponentZoneLayout();

// The success band 1..5 of made of attempts (attempts > 0) and its colour (Windows value).
int SuccessBand(qint32 made, qint32 attempts);
qint32 BandColour(int band);
// The texts of a zone: "made-attempts" and the percentage ("100%" or "66.7%").
QString ZoneCountsText(qint32 made, qint32 attempts);
QString ZonePercentText(qint32 made, qint32 attempts);

// Colours every zone with attempts: flood fill from its seed in its band colour, then its
// texts, size 7, black, centred on their points. Zones without attempts stay as drawn.
void ColourZoneChart(QImage& chart, const std::array<qint32, kZoneCount>& made,
                     const std::array<qint32, kZoneCount>& attempts, const ZoneLayoutTable& layout);

// The blank zone charts drawn from the zone map (126 x 200, zones in their greys): 18 white
// zones bounded by black lines, index 0 as stored, index 1 turned half a turn.
QImage ZoneChartTemplate(int index, const QImage& zoneMap);
// The blank printable court: black lines on white, index 1 turned half a turn.
QImage PrintCourt(int index);

// A shot mark: a ring of radius 2 about the centre (rounded to the pixel) in outline; with
// filled, the inside in fill.
void StampShot(QImage& chart, double cx, double cy, qint32 outline, bool filled, qint32 fill);

#pragma once

#include "foundation/CourtDrawings.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <array>

// The zone charts of the season window: 18 court zones coloured by success.
using ZoneTally = std::array<qint32, court::kZones>;

// Where one zone of a zone chart is filled and labelled, in chart pixels: the seed the fill
// starts from, the centre of the "made-attempts" text and of the percentage; zones 3, 4, 8 and
// 9 have a second, three-line arrangement (made, attempts, percentage) for counts of 100 or more.
struct ZoneLayout {
  QPoint seed, counts, percent;
  QPoint seed3, made3, attempts3, percent3;  // (0, 0) where the zone has no three-line form
};

// The layout of the charts with the basket on the left (player, line and team charts), and of
// the opponents' chart, turned half a turn.
enum class ZoneSide { Own = 0, Opponents = 1 };
const ZoneLayout& ZoneLayoutOf(ZoneSide side, int zone);

// The success band 1..5 of made out of attempts (attempts > 0), from the ratio in double
// precision: below 0.2, below 0.4, below 0.6, up to 0.8 included, above 0.8.
int ZoneBand(qint32 made, qint32 attempts);
// The fill colour of a band (Windows colour value).
qint32 ZoneBandColour(int band);
// "100%" when made equals attempts, else the ratio with one decimal and "%" ("66.7%", "0.0%").
QString ZonePercentText(qint32 made, qint32 attempts);
// The three-line arrangement: zones 3, 4, 8 and 9 when made or attempts reach 100.
bool ZoneUsesThreeLines(int zone, qint32 made, qint32 attempts);
// "band,made-attempts,percent" of a zone with attempts, the line the test tool prints.
QString ZoneChartLine(qint32 made, qint32 attempts);

// Colours a zone chart (a 157 x 250 template of 18 white zones in black borders) from its
// tallies: every zone with attempts is flood-filled from its seed in its band's colour and gets
// its counts and percentage in black, size 7, centred on the layout's points. Zones without
// attempts keep the template's look. `page` is the chart's PrintText page (100 + tab for the
// player and line charts, 1000 + chart for the team charts).
void ColourZoneChart(QImage& chart, const ZoneTally& made, const ZoneTally& attempts, ZoneSide side, int page);

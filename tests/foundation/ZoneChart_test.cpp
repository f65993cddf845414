/*
 * Checks the zone chart helpers against fixed numbers. Counts of made and attempted shots give a
 * band from 1 to 5 and a percentage text. The opponents' layout is the own layout turned half a
 * turn on a 157 by 250 chart, with its texts kept upright. Colouring floods only the zones that
 * have attempts, and each flood stops at black lines.
 */
#include "foundation/ZoneChart.h"

#include "platform/Colour.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

TEST(ZoneChart, BandsAndPercentages) {
  struct Case {
    int made, attempts, band;
    const char* percent;
  };
  // The pairs pin the band edges: 19.0% is band 1 and 20.0% band 2; 39.1% is band 2 and 40.0% band
  // 3; 59.1% is band 3 and 60.0% band 4. Yet 80.0% stays in band 4 while 83.3% is band 5. The text
  // has one decimal, except 7/7, which reads "100%".
  const Case cases[] = {{4, 21, 1, "19.0%"}, {1, 5, 2, "20.0%"},  {9, 23, 2, "39.1%"}, {2, 5, 3, "40.0%"},
                        {13, 22, 3, "59.1%"}, {3, 5, 4, "60.0%"}, {4, 5, 4, "80.0%"},  {5, 6, 5, "83.3%"},
                        {7, 7, 5, "100%"},    {0, 3, 1, "0.0%"},  {2, 3, 4, "66.7%"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneBand(c.made, c.attempts), c.band) << c.made << "/" << c.attempts;
    EXPECT_EQ(ZonePercentText(c.made, c.attempts), QString::fromLatin1(c.percent)) << c.made << "/" << c.attempts;
  }
  // The line joins band, made-attempts and percent text: 1/5 gives band 2 and "20.0%".
  EXPECT_EQ(ZoneChartLine(1, 5), "2,1-5,20.0%");
  EXPECT_TRUE(ZoneUsesThreeLines(3, 40, 100));
  EXPECT_FALSE(ZoneUsesThreeLines(13, 120, 150));
  // Both counts are 99 here, and the answer is still false.
  EXPECT_FALSE(ZoneUsesThreeLines(8, 99, 99));
}

// The opponents' chart turns every seed half a turn; its texts stay upright. Points of the
// opponents' layout as drawn: one zone of each kind, the wings and a three-line zone.
TEST(ZoneChart, OpponentLayoutTurnsTheSeedsAndKeepsTheTextsUpright) {
  for (int z = 0; z < court::kZones; ++z) {
    const ZoneLayout& own = ZoneLayoutOf(ZoneSide::Own, z);
    const ZoneLayout& opp = ZoneLayoutOf(ZoneSide::Opponents, z);
    // Worked example for zone 0: the own seed (24, 109) becomes (157 - 24, 250 - 109) = (133,
    // 141), which is the first case below.
    EXPECT_EQ(opp.seed, QPoint(157 - own.seed.x(), 250 - own.seed.y())) << z;
    // Upright texts: in every zone the counts are drawn above the percentage, with a smaller y.
    EXPECT_LT(opp.counts.y(), opp.percent.y()) << z;
  }
  struct Case {
    int zone;
    QPoint seed, counts, percent;
  };
  const Case cases[] = {{0, {133, 141}, {133, 136}, {135, 146}}, {1, {133, 109}, {133, 103}, {135, 113}},
                        {2, {129, 173}, {131, 169}, {133, 179}}, {7, {85, 190}, {79, 186}, {91, 196}},
                        {10, {85, 59}, {89, 53}, {81, 63}},      {14, {20, 161}, {20, 162}, {22, 172}},
                        {15, {20, 90}, {20, 76}, {22, 86}},      {17, {127, 10}, {127, 9}, {129, 19}}};
  for (const Case& c : cases) {
    const ZoneLayout& l = ZoneLayoutOf(ZoneSide::Opponents, c.zone);
    EXPECT_EQ(l.seed, c.seed) << c.zone;
    EXPECT_EQ(l.counts, c.counts) << c.zone;
    EXPECT_EQ(l.percent, c.percent) << c.zone;
  }
  const ZoneLayout& three = ZoneLayoutOf(ZoneSide::Opponents, 3);
  EXPECT_EQ(three.seed3, QPoint(90, 147));
  EXPECT_EQ(three.made3, QPoint(89, 133));
  EXPECT_EQ(three.attempts3, QPoint(89, 143));
  EXPECT_EQ(three.percent3, QPoint(91, 153));
  EXPECT_EQ(ZoneLayoutOf(ZoneSide::Opponents, 9).made3, QPoint(53, 92));
  // Zone 13 has no three-line points, so its seed3 is the null QPoint.
  EXPECT_EQ(ZoneLayoutOf(ZoneSide::Opponents, 13).seed3, QPoint());
}

TEST(ZoneChart, FillsOnlyZonesWithAttempts) {
  EnsureReportApp();
  // Two areas split by a black line: the fill stops at the line.
  QImage chart(157, 250, QImage::Format_RGB32);
  chart.fill(Qt::white);
  // Column 50 is black from top to bottom and splits the image into two areas that the fill cannot
  // cross.
  for (int y = 0; y < 250; ++y) chart.setPixel(50, y, qRgb(0, 0, 0));
  ZoneTally made{}, att{};
  att[0] = 3;  // zone 0's seed (24, 109) lies left of the line
  made[0] = 1;
  // 1 made of 3 attempts is 33.3%, which falls in band 2 (20% to below 40%).
  ColourZoneChart(chart, made, att, ZoneSide::Own, 100);
  EXPECT_EQ(PixelColour(chart, 5, 5), ZoneBandColour(2));
  // The right area holds no zone with attempts, so it stays white.
  EXPECT_EQ(PixelColour(chart, 100, 5), RgbLong(255, 255, 255));
  // The dividing line itself keeps its black.
  EXPECT_EQ(PixelColour(chart, 50, 5), 0);
}

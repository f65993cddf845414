#include "foundation/ZoneChart.h"

#include "platform/Colour.h"
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

TEST(ZoneChart, BandsAndPercentages) {
  struct Case {
    int made, attempts, band;
    const char* percent;
  };
  const Case cases[] = {{4, 21, 1, "19.0%"}, {1, 5, 2, "20.0%"},  {9, 23, 2, "39.1%"}, {2, 5, 3, "40.0%"},
                        {13, 22, 3, "59.1%"}, {3, 5, 4, "60.0%"}, {4, 5, 4, "80.0%"},  {5, 6, 5, "83.3%"},
                        {7, 7, 5, "100%"},    {0, 3, 1, "0.0%"},  {2, 3, 4, "66.7%"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ZoneBand(c.made, c.attempts), c.band) << c.made << "/" << c.attempts;
    EXPECT_EQ(ZonePercentText(c.made, c.attempts), QString::fromLatin1(c.percent)) << c.made << "/" << c.attempts;
  }
  EXPECT_EQ(ZoneChartLine(1, 5), "2,1-5,20.0%");
  EXPECT_TRUE(ZoneUsesThreeLines(3, 40, 100));
  EXPECT_FALSE(ZoneUsesThreeLines(13, 120, 150));
  EXPECT_FALSE(ZoneUsesThreeLines(8, 99, 99));
}

TEST(ZoneChart, OpponentSeedsAreTheOwnTurnedHalfATurn) {
  for (int z = 0; z < court::kZones; ++z) {
    const QPoint own = ZoneLayoutOf(ZoneSide::Own, z).seed;
    const QPoint opp = ZoneLayoutOf(ZoneSide::Opponents, z).seed;
    EXPECT_EQ(opp, QPoint(157 - own.x(), 250 - own.y())) << z;
  }
}

TEST(ZoneChart, FillsOnlyZonesWithAttempts) {
  EnsureReportApp();
  // Two areas split by a black line: the fill stops at the line.
  QImage chart(157, 250, QImage::Format_RGB32);
  chart.fill(Qt::white);
  for (int y = 0; y < 250; ++y) chart.setPixel(50, y, qRgb(0, 0, 0));
  ZoneTally made{}, att{};
  att[0] = 3;  // zone 0's seed (24, 109) lies left of the line
  made[0] = 1;
  ColourZoneChart(chart, made, att, ZoneSide::Own, 100);
  EXPECT_EQ(PixelColour(chart, 5, 5), ZoneBandColour(2));
  EXPECT_EQ(PixelColour(chart, 100, 5), RgbLong(255, 255, 255));
  EXPECT_EQ(PixelColour(chart, 50, 5), 0);
}

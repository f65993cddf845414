// Painting the court pictures and the zone map, the court hit test and the zone number.
#include "foundation/CourtPictures.h"

#include "platform/Colour.h"
#include "foundation/CourtDrawings.h"

#include <gtest/gtest.h>

#include <set>

namespace {

constexpr qint32 kTan = 9092558;      // two-point area
constexpr qint32 kGrey = 10132122;    // box colour, also the grey the lines are drawn in
constexpr qint32 kYellow = 8454143;   // three-point area
constexpr ZoneColourSet kDefaults{kTan, kGrey, kYellow};

std::set<qint32> coloursOf(const QImage& img) {
  std::set<qint32> s;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) s.insert(PixelColour(img, x, y));
  return s;
}

TEST(PaintZoneMaps, DefaultColoursOnEveryCourt) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  struct Probe {
    const QImage* img;
    int x, y;
    qint32 colour;
  };
  const Probe probes[] = {
      {&pics.CourtORIG(0), 4, 100, kTan},   {&pics.CourtORIG(0), 86, 100, kTan},  {&pics.CourtORIG(0), 4, 50, kTan},
      {&pics.CourtORIG(0), 4, 150, kTan},   {&pics.CourtORIG(0), 19, 100, kGrey}, {&pics.CourtORIG(0), 99, 100, kGrey},
      {&pics.CourtORIG(0), 115, 100, kYellow}, {&pics.CourtORIG(0), 0, 0, kYellow},
      {&pics.CourtORIG(1), 122, 100, kTan}, {&pics.CourtORIG(1), 40, 100, kTan}, {&pics.CourtORIG(1), 11, 100, kYellow},
      {&pics.CourtORIG(1), 27, 100, kGrey},
      {&pics.picJoueurORIG(0), 50, 123, kTan}, {&pics.picJoueurORIG(0), 107, 124, kTan},
      {&pics.picJoueurORIG(0), 144, 121, kYellow}, {&pics.picJoueurORIG(0), 123, 113, kGrey},
      {&pics.picJoueurORIG(1), 90, 123, kTan}, {&pics.picJoueurORIG(1), 15, 121, kYellow},
  };
  for (const Probe& p : probes) EXPECT_EQ(PixelColour(*p.img, p.x, p.y), p.colour) << p.x << "," << p.y;
  // No white is left: every click on a court is two or three points.
  const std::set<qint32> expected{kTan, kGrey, kYellow};
  EXPECT_EQ(coloursOf(pics.CourtORIG(0)), expected);
  EXPECT_EQ(coloursOf(pics.CourtORIG(1)), expected);
  EXPECT_EQ(coloursOf(pics.picJoueurORIG(0)), expected);
  EXPECT_EQ(coloursOf(pics.picJoueurORIG(1)), expected);
}

TEST(PaintZoneMaps, ZoneMapHoldsOnlyTheEighteenGreys) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  std::set<qint32> greys;
  for (int k = 0; k < court::kZones; ++k) greys.insert(court::ZoneGrey(k));
  EXPECT_EQ(coloursOf(pics.picZoneCoul()), greys);
  EXPECT_EQ(PixelColour(pics.picZoneCoul(), 18, 88), RgbLong(50, 50, 50));
  EXPECT_EQ(PixelColour(pics.picZoneCoul(), 20, 190), RgbLong(220, 220, 220));
}

// Mend: every painting starts from the unpainted drawings. Painted over the old colours, the
// lines (now the old three-point colour) would join the three-point area and take its new
// colour, so a click on a line would count three points.
TEST(PaintZoneMaps, RepaintingCannotJoinAreasThroughAnEarlierColour) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  const ZoneColourSet next{RgbLong(200, 0, 0), kYellow, RgbLong(0, 0, 200)};
  pics.RepaintCourts(next);
  EXPECT_EQ(PixelColour(pics.CourtORIG(0), 99, 100), kYellow);
  EXPECT_EQ(PixelColour(pics.CourtORIG(0), 115, 100), RgbLong(0, 0, 200));
  EXPECT_EQ(CourtHitTest(pics.CourtORIG(0), next, 99, 100, false), 2);
  EXPECT_EQ(CourtHitTest(pics.CourtORIG(0), next, 115, 100, false), 3);
  EXPECT_EQ(PixelColour(pics.CourtORIG(1), 27, 100), kYellow);
  // The season charts keep the colours of the start.
  EXPECT_EQ(PixelColour(pics.picJoueurORIG(0), 50, 123), kTan);
}

TEST(PaintZonePreview, PaintsThePreviewAndOnRequestTheMainCourts) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  const ZoneColourSet swatches{RgbLong(10, 20, 30), RgbLong(40, 50, 60), RgbLong(70, 80, 90)};
  QImage preview;
  PaintZonePreview(preview, swatches, false, &pics);
  EXPECT_EQ(preview.size(), QSize(126, 200));
  EXPECT_EQ(coloursOf(preview), (std::set<qint32>{swatches[0], swatches[1], swatches[2]}));
  EXPECT_EQ(PixelColour(pics.CourtORIG(0), 4, 100), kTan) << "main courts untouched";

  // A second pick whose box colour is the preview's old two-point colour stays apart.
  const ZoneColourSet again{RgbLong(1, 1, 1), swatches[0], RgbLong(2, 2, 2)};
  PaintZonePreview(preview, again, false, &pics);
  EXPECT_EQ(PixelColour(preview, 4, 100), RgbLong(1, 1, 1));
  EXPECT_EQ(PixelColour(preview, 99, 100), swatches[0]);

  PaintZonePreview(preview, swatches, true, &pics);
  EXPECT_EQ(PixelColour(pics.CourtORIG(0), 4, 100), swatches[0]);
  EXPECT_EQ(PixelColour(pics.CourtORIG(1), 122, 100), swatches[0]);
  EXPECT_EQ(PixelColour(pics.CourtORIG(1), 11, 100), swatches[2]);
  EXPECT_EQ(PixelColour(pics.picJoueurORIG(1), 90, 123), kTan);
  EXPECT_EQ(PixelColour(pics.picZoneCoul(), 18, 88), RgbLong(50, 50, 50));
}

TEST(CourtHitTest, TwoThreeOrNothing) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  struct Case {
    double x, y;
    bool right;
    int points;
    const char* what;
  };
  const Case cases[] = {
      {4, 100, false, 2, "in the key"},
      {86, 100, false, 2, "free-throw semicircle"},
      {40, 40, false, 2, "above the key, inside the arc"},
      {115, 100, false, 3, "outside the arc"},
      {10, 10, false, 3, "beyond the straight three-point line"},
      {99, 100, false, 2, "on the arc"},
      {10, 21, false, 2, "on the straight three-point line"},
      {19, 100, false, 2, "on the rim"},
      {99.5, 100, false, 3, "half goes to the even column 100, outside"},
      {98.5, 100, false, 2, "half goes to the even column 98, the line"},
      {4, 100, true, 3, "right court: looked up at (122, 100), outside the arc"},
      {122, 100, true, 2, "right court: looked up at (4, 100), in the key"},
      {27, 100, true, 2, "right court: the arc"},
      {-3, 100, false, 0, "off the picture"},
      {126, 100, true, 2, "right court's far edge: looked up at (0, 100), the key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CourtHitTest(pics.CourtORIG(0), kDefaults, c.x, c.y, c.right), c.points);
  }
  // Equal two- and three-point colours: the two-point test comes first.
  CourtPictures same;
  same.PaintZoneMaps({kYellow, kGrey, kYellow});
  EXPECT_EQ(CourtHitTest(same.CourtORIG(0), {kYellow, kGrey, kYellow}, 115, 100, false), 2);
  // A colour that is none of the three: not a shot.
  EXPECT_EQ(CourtHitTest(pics.CourtORIG(0), {1, 2, 3}, 4, 100, false), 0);
}

TEST(ZoneNumber, SeedsGiveTheirZoneAndOffMapPositionsTheEdgesZone) {
  CourtPictures pics;
  pics.PaintZoneMaps(kDefaults);
  const int seeds[court::kZones][2] = {{18, 88},  {18, 113}, {18, 62},  {54, 84},  {54, 118}, {18, 138},
                                       {18, 34},  {56, 44},  {83, 82},  {83, 119}, {56, 152}, {18, 165},
                                       {20, 9},   {88, 23},  {112, 73}, {111, 127}, {88, 175}, {20, 190}};
  for (int k = 0; k < court::kZones; ++k) EXPECT_EQ(ZoneNumber(pics.picZoneCoul(), seeds[k][0], seeds[k][1]), k);

  // Mend: a position off the map is looked up at the nearest edge pixel, not as zone -5.
  struct Case {
    double x, y;
    int zone;
  };
  const Case off[] = {{-4, 88, 0}, {-0.6, 113, 1}, {140, 73, 14}, {126, 127, 15}, {20, -9, 12},
                      {88, 230, 16}, {200, -50, 13}, {-1, 201, 17}};
  for (const Case& c : off) EXPECT_EQ(ZoneNumber(pics.picZoneCoul(), c.x, c.y), c.zone) << c.x << "," << c.y;
  // Halves go to the even pixel: 99.5 is row 100, below the basket's line.
  EXPECT_EQ(ZoneNumber(pics.picZoneCoul(), 18, 99.5), 1);
  EXPECT_EQ(ZoneNumber(pics.picZoneCoul(), 18, 98.5), 0);
}

}  // namespace

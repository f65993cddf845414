/*
 * Paints the court pictures and the zone map by flood-filling areas of the program's own drawings
 * from fixed seed points, and reads clicks back from the painted pixels. The constructor keeps
 * unpainted drawings. PaintZoneMaps redraws and paints all five pictures, while RepaintCourts and
 * PaintZonePreview paint only fresh copies of the small court. CourtHitTest compares a pixel with
 * the zone colours. ZoneNumber turns a zone grey back into its index, so both depend on the
 * painting having been done first.
 */
#include "foundation/CourtPictures.h"

#include "platform/Colour.h"
#include "foundation/CourtDrawings.h"
#include "foundation/FloodFill.h"
#include "foundation/TextUtil.h"

#include <algorithm>
#include <cmath>

namespace {

struct Seed {
  int x, y;
};

// The areas of each court picture, by seed point.
struct CourtSeeds {
  // Four seeds because the court lines split the two-point region into four areas: the key, the
  // semicircle, and the two areas between the key and the three-point line.
  std::array<Seed, 4> twoPoints;  // in the order they are filled
  std::array<Seed, 2> box;        // rim with backboard; the line network
  Seed threePoints;
};

// Seeds are in the pixels of the picture they belong to, so the player courts at 1.25 scale need
// their own sets.
constexpr CourtSeeds kCourtLeft{{{{4, 100}, {86, 100}, {4, 50}, {4, 150}}}, {{{19, 100}, {99, 100}}}, {115, 100}};
constexpr CourtSeeds kCourtRight{{{{122, 100}, {40, 100}, {122, 50}, {122, 150}}}, {{{106, 100}, {27, 100}}}, {11, 100}};
constexpr CourtSeeds kPlayerLeft{{{{10, 60}, {10, 180}, {50, 123}, {107, 124}}}, {{{25, 124}, {123, 113}}}, {144, 121}};
constexpr CourtSeeds kPlayerRight{{{{140, 60}, {140, 180}, {90, 123}, {50, 124}}}, {{{132, 124}, {34, 111}}}, {15, 121}};
// The preview court fills the areas above and below the key the other way round.
constexpr CourtSeeds kPreview{{{{4, 100}, {86, 100}, {4, 150}, {4, 50}}}, {{{19, 100}, {99, 100}}}, {115, 100}};

// Seed k lies inside zone k of the unpainted map, so zone k is painted ZoneGrey(k).
constexpr std::array<Seed, court::kZones> kZoneSeeds{{{18, 88}, {18, 113}, {18, 62}, {54, 84}, {54, 118}, {18, 138},
                                                      {18, 34}, {56, 44}, {83, 82}, {83, 119}, {56, 152}, {18, 165},
                                                      {20, 9}, {88, 23}, {112, 73}, {111, 127}, {88, 175}, {20, 190}}};

struct Job {
  QImage* image;
  const CourtSeeds* seeds;
};

// Fills the pictures group by group, as one painting: the two-point areas of every picture,
// then the lines, then the three-point area.
void paintCourts(std::initializer_list<Job> jobs, const ZoneColourSet& colours) {
  // Each group is finished on every picture before the next group starts, so all pictures receive
  // their fills in the same order.
  for (const Job& j : jobs)
    for (const Seed& s : j.seeds->twoPoints) FloodFill(*j.image, s.x, s.y, colours[0]);
  for (const Job& j : jobs)
    for (const Seed& s : j.seeds->box) FloodFill(*j.image, s.x, s.y, colours[1]);
  for (const Job& j : jobs) FloodFill(*j.image, j.seeds->threePoints.x, j.seeds->threePoints.y, colours[2]);
}

}  // namespace

CourtPictures::CourtPictures()
    : courtOrig_{court::CourtDrawing(false), court::CourtDrawing(true)},
      playerCourt_{court::PlayerCourtDrawing(false), court::PlayerCourtDrawing(true)},
      zoneMap_(court::ZoneMapDrawing()) {}

void CourtPictures::PaintZoneMaps(const ZoneColourSet& zoneColours) {
  // Redrawn first, so that the seeds find the unpainted white and grey and not the colours of an
  // earlier painting.
  courtOrig_ = {court::CourtDrawing(false), court::CourtDrawing(true)};
  playerCourt_ = {court::PlayerCourtDrawing(false), court::PlayerCourtDrawing(true)};
  paintCourts({{&courtOrig_[0], &kCourtLeft},
               {&courtOrig_[1], &kCourtRight},
               {&playerCourt_[0], &kPlayerLeft},
               {&playerCourt_[1], &kPlayerRight}},
              zoneColours);

  zoneMap_ = court::ZoneMapDrawing();
  // The map's unpainted colours are never a zone grey, so each fill covers only its own zone and
  // leaves earlier greys alone.
  for (int k = 0; k < court::kZones; ++k) FloodFill(zoneMap_, kZoneSeeds[k].x, kZoneSeeds[k].y, court::ZoneGrey(k));
}

void CourtPictures::RepaintCourts(const ZoneColourSet& colours) {
  courtOrig_ = {court::CourtDrawing(false), court::CourtDrawing(true)};
  // The player courts and the zone map keep their earlier painting.
  paintCourts({{&courtOrig_[0], &kCourtLeft}, {&courtOrig_[1], &kCourtRight}}, colours);
}

void PaintZonePreview(QImage& previewCourt, const ZoneColourSet& swatches, bool repaintMain, CourtPictures* mainCourts) {
  previewCourt = court::CourtDrawing(false);
  // kPreview differs from kCourtLeft only in the order of the areas above and below the key.
  paintCourts({{&previewCourt, &kPreview}}, swatches);
  if (repaintMain && mainCourts) mainCourts->RepaintCourts(swatches);
}

int CourtHitTest(const QImage& courtOrig0, const ZoneColourSet& zoneColours, double x, double y, bool courtOnRight) {
  if (courtOnRight) {
    // Both axes are flipped: a click at (10, 20) on the right-hand court is read at (116, 180) of
    // CourtORIG(0).
    x = court::kCourtWidth - x;
    y = court::kCourtHeight - y;
  }
  const qint32 c = PixelColour(courtOrig0, ToInt32(x), ToInt32(y));
  // A negative colour from PixelColour means the point is off the picture.
  if (c < 0) return 0;  // off the picture
  // The box colour also counts as two points, so a click on a line, the rim or the backboard
  // scores 2.
  if (c == zoneColours[0] || c == zoneColours[1]) return 2;
  if (c == zoneColours[2]) return 3;
  return 0;
}

int ZoneNumber(const QImage& zoneMap, double x, double y) {
  const int col = std::clamp(ToInt32(x), 0, zoneMap.width() - 1);
  const int row = std::clamp(ToInt32(y), 0, zoneMap.height() - 1);
  const qint32 c = PixelColour(zoneMap, col, row);
  // Each grey channel steps by 10 per zone, so consecutive greys differ by 10 * (1 + 256 + 65536)
  // = 657930. A pixel of ZoneGrey(5) gives (5 * 657930) / 657930 = 5.
  return ToInt32((c - court::ZoneGrey(0)) / double(court::ZoneGrey(1) - court::ZoneGrey(0)));
}

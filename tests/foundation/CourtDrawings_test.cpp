// The court drawings and the zone map meet the rules the painting and the lookups rely on:
// seven areas per court with each seed in the area it names, and 18 zones with their seeds
// and exact extents.
#include "foundation/CourtDrawings.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <map>
#include <set>
#include <vector>

namespace {

// Connected areas of one colour: label per pixel, and the number of areas.
struct Areas {
  std::vector<int> label;
  int count = 0;
  int width = 0;
  int at(int x, int y) const { return label[y * width + x]; }
};

Areas findAreas(const QImage& image, bool eightNeighbours) {
  Areas a;
  a.width = image.width();
  a.label.assign(image.width() * image.height(), -1);
  std::vector<std::pair<int, int>> stack;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (a.at(x, y) >= 0) continue;
      const QRgb colour = image.pixel(x, y);
      a.label[y * a.width + x] = a.count;
      stack.push_back({x, y});
      while (!stack.empty()) {
        const auto [px, py] = stack.back();
        stack.pop_back();
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if ((dx == 0) == (dy == 0) && !(eightNeighbours && dx != 0 && dy != 0)) continue;
            const int nx = px + dx, ny = py + dy;
            if (!image.valid(nx, ny) || a.at(nx, ny) >= 0 || image.pixel(nx, ny) != colour) continue;
            a.label[ny * a.width + nx] = a.count;
            stack.push_back({nx, ny});
          }
        }
      }
      ++a.count;
    }
  }
  return a;
}

struct P {
  int x, y;
};

// Seeds of the seven areas: key, free-throw semicircle, above the key, below the key, outside
// the three-point line (white); rim with backboard, the other lines (grey).
struct CourtCase {
  const char* name;
  QImage image;
  int width, height;
  std::array<P, 7> seeds;
};

std::vector<CourtCase> courtCases() {
  return {
      {"CourtORIG(0)", court::CourtDrawing(false), 126, 200,
       {{{4, 100}, {86, 100}, {4, 50}, {4, 150}, {115, 100}, {19, 100}, {99, 100}}}},
      {"CourtORIG(1)", court::CourtDrawing(true), 126, 200,
       {{{122, 100}, {40, 100}, {122, 50}, {122, 150}, {11, 100}, {106, 100}, {27, 100}}}},
      {"picJoueurORIG(0)", court::PlayerCourtDrawing(false), 157, 250,
       {{{50, 123}, {107, 124}, {10, 60}, {10, 180}, {144, 121}, {25, 124}, {123, 113}}}},
      {"picJoueurORIG(1)", court::PlayerCourtDrawing(true), 157, 250,
       {{{90, 123}, {50, 124}, {140, 60}, {140, 180}, {15, 121}, {132, 124}, {34, 111}}}},
  };
}

TEST(CourtDrawings, EachCourtIsSevenAreasWithOneSeedInEach) {
  for (const CourtCase& c : courtCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.image.width(), c.width);
    ASSERT_EQ(c.image.height(), c.height);
    ASSERT_EQ(c.image.format(), QImage::Format_RGB32);
    for (const bool eight : {false, true}) {
      const Areas areas = findAreas(c.image, eight);
      EXPECT_EQ(areas.count, 7) << (eight ? "eight" : "four") << " neighbours";
      std::set<int> hit;
      for (const P& s : c.seeds) hit.insert(areas.at(s.x, s.y));
      EXPECT_EQ(hit.size(), 7u) << "every seed in an area of its own";
    }
    for (int i = 0; i < 7; ++i) {
      const QRgb expected = i < 5 ? ToQRgb(court::kWhite) : ToQRgb(court::kLineGrey);
      EXPECT_EQ(c.image.pixel(c.seeds[i].x, c.seeds[i].y), expected) << "seed " << i;
    }
  }
}

TEST(CourtDrawings, RightCourtIsTheLeftMirrored) {
  const QImage left = court::CourtDrawing(false);
  EXPECT_EQ(court::CourtDrawing(true), left.mirrored(true, false));
  EXPECT_EQ(court::PlayerCourtDrawing(true), court::PlayerCourtDrawing(false).mirrored(true, false));
  // The drawing is symmetric about the basket's row, so mirrored is also turned half a turn,
  // which the conversion of a right-court position (x := 126 - x, y := 200 - y) relies on.
  EXPECT_EQ(left, left.mirrored(false, true));
}

TEST(CourtDrawings, LinesSitWhereTheCourtFrameExpectsThem) {
  const QImage img = court::CourtDrawing(false);
  const QRgb grey = ToQRgb(court::kLineGrey);
  struct Probe {
    int x, y;
    bool line;
  };
  const Probe probes[] = {
      // backboard and its joint to the rim
      {14, 88, true}, {15, 111, true}, {14, 87, false}, {13, 100, false}, {16, 100, true}, {16, 98, false},
      // rim
      {17, 99, true}, {22, 100, true}, {19, 97, true}, {19, 102, true}, {19, 96, false}, {23, 100, false},
      // key and free-throw line
      {0, 76, true}, {0, 77, true}, {0, 78, false}, {0, 122, true}, {0, 123, true}, {74, 90, true},
      {75, 110, true}, {73, 90, false},
      // the three-point arc's apex and its straight parts
      {98, 100, true}, {99, 99, true}, {100, 100, false}, {0, 21, true}, {0, 22, true}, {0, 20, false},
      {0, 23, false}, {0, 177, true}, {0, 178, true}};
  for (const Probe& p : probes) {
    EXPECT_EQ(img.pixel(p.x, p.y) == grey, p.line) << p.x << "," << p.y;
  }
}

struct ZoneRow {
  P seed;
  int x0, x1, y0, y1;
};
const std::array<ZoneRow, court::kZones> kZoneTable{{
    {{18, 88}, 0, 45, 74, 99},     {{18, 113}, 0, 45, 100, 125},  {{18, 62}, 0, 50, 48, 77},
    {{54, 84}, 35, 73, 59, 99},    {{54, 118}, 34, 73, 100, 140}, {{18, 138}, 0, 50, 122, 151},
    {{18, 34}, 0, 40, 21, 49},     {{56, 44}, 33, 86, 24, 69},    {{83, 82}, 63, 99, 59, 99},
    {{83, 119}, 63, 99, 100, 141}, {{56, 152}, 32, 87, 130, 175}, {{18, 165}, 0, 40, 151, 178},
    {{20, 9}, 0, 47, 0, 22},       {{88, 23}, 41, 125, 0, 58},    {{112, 73}, 88, 125, 39, 99},
    {{111, 127}, 88, 125, 100, 160}, {{88, 175}, 41, 125, 142, 199}, {{20, 190}, 0, 48, 177, 199},
}};

TEST(CourtDrawings, ZoneMapIsEighteenAreasWithTheirSeedsAndExtents) {
  const QImage map = court::ZoneMapDrawing();
  ASSERT_EQ(map.size(), QSize(126, 200));
  ASSERT_EQ(map.format(), QImage::Format_RGB32);
  for (const bool eight : {false, true}) {
    const Areas areas = findAreas(map, eight);
    ASSERT_EQ(areas.count, court::kZones) << "every pixel in one of the 18 areas";
    std::map<int, int> zoneOfArea;
    for (int k = 0; k < court::kZones; ++k) zoneOfArea[areas.at(kZoneTable[k].seed.x, kZoneTable[k].seed.y)] = k;
    ASSERT_EQ(zoneOfArea.size(), size_t(court::kZones)) << "each seed in an area of its own";

    std::array<ZoneRow, court::kZones> box;
    for (auto& b : box) b = {{0, 0}, 999, -1, 999, -1};
    for (int y = 0; y < map.height(); ++y) {
      for (int x = 0; x < map.width(); ++x) {
        ZoneRow& b = box[zoneOfArea[areas.at(x, y)]];
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
      }
    }
    for (int k = 0; k < court::kZones; ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(box[k].x0, kZoneTable[k].x0);
      EXPECT_EQ(box[k].x1, kZoneTable[k].x1);
      EXPECT_EQ(box[k].y0, kZoneTable[k].y0);
      EXPECT_EQ(box[k].y1, kZoneTable[k].y1);
    }
  }
  // No unpainted colour is one of the zone greys, so painting one zone never joins another.
  for (int y = 0; y < map.height(); ++y)
    for (int x = 0; x < map.width(); ++x)
      for (int k = 0; k < court::kZones; ++k) ASSERT_NE(FromQRgb(map.pixel(x, y)), court::ZoneGrey(k));
}

}  // namespace

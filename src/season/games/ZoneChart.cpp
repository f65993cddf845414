/*
 * Holds the pixel layouts of the 18 zones on the two chart orientations and colours a chart from
 * per-zone made and attempt counts. ColourZoneChart takes a blank chart as ZoneChartTemplate draws
 * it, floods each zone that has attempts from its layout seed in the colour of its success band,
 * then writes the counts and percentage at the layout's text points. The layout tables are built
 * once, on first use, from compact rows by MakeTable. PrintCourt and StampShot give the printable
 * court and the shot marks drawn on the charts.
 */
#include "ZoneChart.h"

#include "foundation/Colour.h"
#include "foundation/CourtDrawings.h"
#include "foundation/CourtPictures.h"
#include "foundation/FloodFill.h"
#include "foundation/TextUtil.h"

#include <QPainter>

namespace {

// One zone in compact form; every pair is x then y in chart pixels.
struct Row {
  int seed[2], counts[2], percent[2];
  int three[8];  // seed, made, attempts, percent; all 0 without a three-line layout
};

ZoneLayoutTable MakeTable(const Row (&rows)[kZoneCount]) {
  ZoneLayoutTable t;
  for (int k = 0; k < kZoneCount; ++k) {
    const Row& r = rows[k];
    ZoneLayout& z = t[static_cast<size_t>(k)];
    z.seed = {r.seed[0], r.seed[1]};
    z.counts = {r.counts[0], r.counts[1]};
    z.percent = {r.percent[0], r.percent[1]};
    // A zone has the three-line layout exactly when its row gives a nonzero three-line seed x; an
    // empty {} leaves all eight at zero. For example {{68, 107}, {68, 102}, {70, 112}, {67, 103,
    // 68, 97, 68, 107, 70, 117}} gives counts at (68, 102), percent at (70, 112) and, for the
    // three-line case, made at (68, 97), attempts at (68, 107), percent at (70, 117).
    z.hasThreeLines = r.three[0] != 0;
    z.seed3 = {r.three[0], r.three[1]};
    z.made3 = {r.three[2], r.three[3]};
    z.attempts3 = {r.three[4], r.three[5]};
    z.percent3 = {r.three[6], r.three[7]};
  }
  return t;
}

}  // namespace

const ZoneLayoutTable& OwnZoneLayout() {
  // Rows are in zone order: row k is the zone whose counts sit at index k of the made and attempts
  // arrays.
  static const Row rows[kZoneCount] = {
      {{24, 109}, {24, 104}, {26, 114}, {}},
      {{24, 141}, {24, 137}, {26, 147}, {}},
      {{28, 77}, {26, 71}, {28, 81}, {}},
      {{68, 107}, {68, 102}, {70, 112}, {67, 103, 68, 97, 68, 107, 70, 117}},
      {{68, 144}, {68, 139}, {70, 149}, {67, 148, 68, 134, 68, 144, 70, 154}},
      {{28, 174}, {26, 169}, {28, 179}, {}},
      {{22, 44}, {22, 38}, {24, 48}, {}},
      {{72, 60}, {68, 54}, {80, 64}, {}},
      {{104, 100}, {104, 95}, {106, 105}, {104, 100, 104, 90, 104, 100, 106, 110}},
      {{104, 148}, {104, 143}, {106, 153}, {104, 148, 104, 138, 104, 148, 106, 158}},
      {{72, 191}, {78, 187}, {70, 197}, {}},
      {{22, 206}, {22, 202}, {24, 212}, {}},
      {{30, 13}, {30, 10}, {32, 20}, {}},
      {{109, 28}, {109, 26}, {111, 36}, {}},
      {{137, 89}, {137, 78}, {139, 88}, {}},
      {{137, 160}, {137, 164}, {139, 174}, {}},
      {{109, 219}, {109, 215}, {111, 225}, {}},
      {{30, 240}, {30, 231}, {32, 241}, {}},
  };
  // A function-local static: built on the first call and then shared by every caller.
  static const ZoneLayoutTable table = MakeTable(rows);
  return table;
}

const ZoneLayoutTable& OpponentZoneLayout() {
  // The opponents' points lie close to the own points reflected through the chart's centre, for
  // example (24, 109) against (133, 141), with small shifts point by point; they are stored, not
  // computed.
  static const Row rows[kZoneCount] = {
      {{133, 141}, {133, 136}, {135, 146}, {}},
      {{133, 109}, {133, 103}, {135, 113}, {}},
      {{129, 173}, {131, 169}, {133, 179}, {}},
      {{89, 143}, {89, 138}, {91, 148}, {90, 147, 89, 133, 89, 143, 91, 153}},
      {{89, 106}, {89, 101}, {91, 111}, {90, 102, 89, 96, 89, 106, 91, 116}},
      {{129, 76}, {131, 71}, {133, 81}, {}},
      {{135, 206}, {135, 202}, {137, 212}, {}},
      {{85, 190}, {79, 186}, {91, 196}, {}},
      {{53, 150}, {53, 145}, {55, 155}, {53, 150, 53, 140, 53, 150, 55, 160}},
      {{53, 102}, {53, 97}, {55, 107}, {53, 102, 53, 92, 53, 102, 55, 112}},
      {{85, 59}, {89, 53}, {81, 63}, {}},
      {{135, 44}, {135, 38}, {137, 48}, {}},
      {{127, 237}, {127, 230}, {129, 240}, {}},
      {{48, 222}, {48, 214}, {50, 224}, {}},
      {{20, 161}, {20, 162}, {22, 172}, {}},
      {{20, 90}, {20, 76}, {22, 86}, {}},
      {{48, 31}, {48, 25}, {50, 35}, {}},
      {{127, 10}, {127, 9}, {129, 19}, {}},
  };
  static const ZoneLayoutTable table = MakeTable(rows);
  return table;
}

// attempts must be above zero (ColourZoneChart calls it only then). Below 20% is band 1, below 40%
// band 2, below 60% band 3, up to and including 80% band 4, above that band 5. For example 7 of 10
// gives 0.7, band 4; 8 of 10 gives the double nearest 0.8, equal to the literal, so also band 4; 9
// of 10 gives band 5.
int SuccessBand(qint32 made, qint32 attempts) {
  const double r = static_cast<double>(made) / static_cast<double>(attempts);
  if (r < 0.2) return 1;
  if (r < 0.4) return 2;
  if (r < 0.6) return 3;
  if (r <= 0.8) return 4;
  return 5;
}

// Any band other than 1 to 4 takes the colour of band 5: the low bands are reds, the middle one
// pale cyan, the high ones greens.
qint32 BandColour(int band) {
  switch (band) {
    case 1:
      return RgbLong(255, 128, 128);
    case 2:
      return RgbLong(255, 192, 192);
    case 3:
      return RgbLong(192, 255, 255);
    case 4:
      return RgbLong(192, 255, 192);
    default:
      return RgbLong(128, 255, 128);
  }
}

// For example 12 made of 30 gives "12-30".
QString ZoneCountsText(qint32 made, qint32 attempts) {
  return QString::number(made) + QLatin1Char('-') + QString::number(attempts);
}

QString ZonePercentText(qint32 made, qint32 attempts) {
  // Equal counts give "100%" directly instead of a fixed-point value; otherwise one decimal is
  // kept, so 2 of 3 gives 66.666... and "66.7%".
  if (made == attempts) return QStringLiteral("100%");
  return FormatFixed(static_cast<double>(made) / static_cast<double>(attempts) * 100.0, 1) + QLatin1Char('%');
}

namespace {

void CentredText(QPainter& p, const QPoint& at, const QString& text) {
  // An 80 x 20 pixel box centred on the point, so each text is centred both ways on its layout
  // point.
  const QRect box(at.x() - 40, at.y() - 10, 80, 20);
  p.drawText(box, Qt::AlignCenter, text);
}

}  // namespace

void ColourZoneChart(QImage& chart, const std::array<qint32, kZoneCount>& made,
                     const std::array<qint32, kZoneCount>& attempts, const ZoneLayoutTable& layout) {
  // Records whether any zone has attempts: with none, the chart is left untouched and no painter
  // is opened.
  bool any = false;
  for (int k = 0; k < kZoneCount; ++k) {
    if (attempts[static_cast<size_t>(k)] <= 0) continue;
    any = true;
    const ZoneLayout& z = layout[static_cast<size_t>(k)];
    // Each zone is filled from its seed pixel in the colour of its success band.
    FloodFill(chart, z.seed.x(), z.seed.y(), BandColour(SuccessBand(made[static_cast<size_t>(k)], attempts[static_cast<size_t>(k)])));
  }
  if (!any) return;
  QPainter p(&chart);
  // With antialiasing off, the text is drawn in plain black pixels with no blended greys on the
  // band colours.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(7);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.setPen(Qt::black);
  // Texts come only after every fill, so no zone is flooded once black text stands in any zone.
  for (int k = 0; k < kZoneCount; ++k) {
    const qint32 m = made[static_cast<size_t>(k)], a = attempts[static_cast<size_t>(k)];
    if (a <= 0) continue;
    const ZoneLayout& z = layout[static_cast<size_t>(k)];
    // With a count of 100 or more, a zone that has the three-line layout puts made, attempts and
    // percentage on separate lines; every other case keeps "made-attempts" above the percentage.
    if (z.hasThreeLines && (m >= 100 || a >= 100)) {
      CentredText(p, z.made3, QString::number(m));
      CentredText(p, z.attempts3, QString::number(a));
      CentredText(p, z.percent3, ZonePercentText(m, a));
    } else {
      CentredText(p, z.counts, ZoneCountsText(m, a));
      CentredText(p, z.percent, ZonePercentText(m, a));
    }
  }
}

QImage ZoneChartTemplate(int index, const QImage& zoneMap) {
  // The zone of every chart pixel, taken from the map at the court frame's scale.
  std::vector<int> zone(static_cast<size_t>(kChartWidth * kChartHeight));
  // Each chart pixel is divided by 1.25 to find its point on the zone map: across, pixels 0 to 156
  // reach map points 0 to 124.8; down, 0 to 249 reach 0 to 199.2.
  for (int y = 0; y < kChartHeight; ++y)
    for (int x = 0; x < kChartWidth; ++x)
      zone[static_cast<size_t>(y * kChartWidth + x)] = ZoneNumber(zoneMap, x / 1.25, y / 1.25);
  QImage chart(kChartWidth, kChartHeight, QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (int y = 0; y < kChartHeight; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(chart.scanLine(y));
    for (int x = 0; x < kChartWidth; ++x) {
      // The edge tests come first in the border test, so the right and lower neighbours are read
      // only for pixels inside the frame; every edge pixel is black.
      const int z = zone[static_cast<size_t>(y * kChartWidth + x)];
      // A pixel next to another zone (right or below) is the border; the picture is framed.
      const bool border = x == 0 || y == 0 || x == kChartWidth - 1 || y == kChartHeight - 1 ||
                          zone[static_cast<size_t>(y * kChartWidth + x + 1)] != z ||
                          zone[static_cast<size_t>((y + 1) * kChartWidth + x)] != z;
      line[x] = border ? black : white;
    }
  }
  // Mirroring both ways is the half turn that gives the opponents' chart.
  return index == 0 ? chart : chart.mirrored(true, true);
}

QImage PrintCourt(int index) {
  // The court drawing is reduced to two colours: only pure white pixels (alpha ignored) stay
  // white, every other pixel becomes black.
  QImage court = court::PlayerCourtDrawing(false).convertToFormat(QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (int y = 0; y < court.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(court.scanLine(y));
    for (int x = 0; x < court.width(); ++x) line[x] = (line[x] & 0xFFFFFF) == (white & 0xFFFFFF) ? white : black;
  }
  return index == 0 ? court : court.mirrored(true, true);
}

namespace {
// The ring of radius 2 about a pixel, and its inside.
constexpr int kRing[][2] = {{-1, -2}, {0, -2}, {1, -2}, {-2, -1}, {2, -1}, {-2, 0}, {2, 0},
                            {-2, 1},  {2, 1},  {-1, 2}, {0, 2},   {1, 2}};
constexpr int kInside[][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
}  // namespace

void StampShot(QImage& chart, double cx, double cy, qint32 outline, bool filled, qint32 fill) {
  // The centre is turned into a whole pixel by ToInt32 before any pixel is set.
  const int x = ToInt32(cx), y = ToInt32(cy);
  const QRgb o = ToQRgb(outline), f = ToQRgb(fill);
  const int w = chart.width(), h = chart.height();
  // Pixels outside the image are skipped, so a shot at the edge shows only part of its mark.
  auto put = [&](int px, int py, QRgb c) {
    if (px >= 0 && py >= 0 && px < w && py < h) reinterpret_cast<QRgb*>(chart.scanLine(py))[px] = c;
  };
  // The 3 x 3 inside is written first and the ring after it, so the fill never covers the outline;
  // together they form a 5 x 5 square without its four corners.
  if (filled)
    for (const auto& d : kInside) put(x + d[0], y + d[1], f);
  for (const auto& d : kRing) put(x + d[0], y + d[1], o);
}

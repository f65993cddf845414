#include "foundation/ZoneChart.h"

#include "platform/Colour.h"
#include "foundation/FloodFill.h"
#include "foundation/ImageSurface.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"
#include "foundation/TextUtil.h"

namespace {

using court::kZones;

// The charts with the basket on the left: seed, counts, percentage; then the three-line seed,
// made, attempts and percentage.
constexpr int kOwn[kZones][14] = {
    {24, 109, 24, 104, 26, 114},
    {24, 141, 24, 137, 26, 147},
    {28, 77, 26, 71, 28, 81},
    {68, 107, 68, 102, 70, 112, 67, 103, 68, 97, 68, 107, 70, 117},
    {68, 144, 68, 139, 70, 149, 67, 148, 68, 134, 68, 144, 70, 154},
    {28, 174, 26, 169, 28, 179},
    {22, 44, 22, 38, 24, 48},
    {72, 60, 68, 54, 80, 64},
    {104, 100, 104, 95, 106, 105, 104, 100, 104, 90, 104, 100, 106, 110},
    {104, 148, 104, 143, 106, 153, 104, 148, 104, 138, 104, 148, 106, 158},
    {72, 191, 78, 187, 70, 197},
    {22, 206, 22, 202, 24, 212},
    {30, 13, 30, 10, 32, 20},
    {109, 28, 109, 26, 111, 36},
    {137, 89, 137, 78, 139, 88},
    {137, 160, 137, 164, 139, 174},
    {109, 219, 109, 215, 111, 225},
    {30, 240, 30, 231, 32, 241},
};

// The opponents' chart is the same chart turned half a turn: a seed turns with its zone, and
// the texts move with their zone but stay upright, the counts (or made and attempts) above the
// percentage, the percentage keeping its horizontal offset from the counts. The texts of zones 7
// and 10, the wings, sit 10 pixels left and right of where turning puts them.
constexpr int kOpponentTextShift[kZones] = {0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0};

QPoint Turned(QPoint p) { return {court::kPlayerCourtWidth - p.x(), court::kPlayerCourtHeight - p.y()}; }

// The texts of a zone turned with it: top is the first line's point, bottom the last line's;
// the lines between keep their own place turned.
void TurnTexts(QPoint& top, QPoint* middle, QPoint& bottom, int shift) {
  const QPoint oldTop = top, oldBottom = bottom;
  top = QPoint(court::kPlayerCourtWidth - oldTop.x() + shift, court::kPlayerCourtHeight - oldBottom.y());
  bottom = QPoint(top.x() + oldBottom.x() - oldTop.x(), court::kPlayerCourtHeight - oldTop.y());
  if (middle) *middle = Turned(*middle) + QPoint(shift, 0);
}

ZoneLayout OwnLayout(int zone) {
  const int* t = kOwn[zone];
  return {{t[0], t[1]}, {t[2], t[3]}, {t[4], t[5]}, {t[6], t[7]}, {t[8], t[9]}, {t[10], t[11]}, {t[12], t[13]}};
}

ZoneLayout OpponentLayout(int zone) {
  ZoneLayout l = OwnLayout(zone);
  const int shift = kOpponentTextShift[zone];
  l.seed = Turned(l.seed);
  TurnTexts(l.counts, nullptr, l.percent, shift);
  if (l.seed3 != QPoint()) {
    l.seed3 = Turned(l.seed3);
    TurnTexts(l.made3, &l.attempts3, l.percent3, shift);
  }
  return l;
}

std::array<ZoneLayout, kZones> MakeLayouts(ZoneLayout (*layout)(int)) {
  std::array<ZoneLayout, kZones> out;
  for (int z = 0; z < kZones; ++z) out[static_cast<size_t>(z)] = layout(z);
  return out;
}

// The one picture the chart texts go to, whichever page number names it.
class ChartTarget : public PrintTargets {
 public:
  explicit ChartTarget(ImageSurface& surface) : surface_(surface) {}
  ReportSurface* ReportPicture(int) override { return nullptr; }
  ReportSurface* picJoueur(int) override { return &surface_; }
  ReportSurface* courtstatZONE(int) override { return &surface_; }

 private:
  ImageSurface& surface_;
};

}  // namespace

const ZoneLayout& ZoneLayoutOf(ZoneSide side, int zone) {
  static const std::array<ZoneLayout, kZones> own = MakeLayouts(&OwnLayout);
  static const std::array<ZoneLayout, kZones> opponents = MakeLayouts(&OpponentLayout);
  return (side == ZoneSide::Own ? own : opponents)[static_cast<size_t>(zone)];
}

int ZoneBand(qint32 made, qint32 attempts) {
  const double r = static_cast<double>(made) / static_cast<double>(attempts);
  if (r < 0.2) return 1;
  if (r < 0.4) return 2;
  if (r < 0.6) return 3;
  if (r <= 0.8) return 4;
  return 5;
}

qint32 ZoneBandColour(int band) {
  switch (band) {
    case 1: return RgbLong(255, 128, 128);
    case 2: return RgbLong(255, 192, 192);
    case 3: return RgbLong(192, 255, 255);
    case 4: return RgbLong(192, 255, 192);
    default: return RgbLong(128, 255, 128);
  }
}

QString ZonePercentText(qint32 made, qint32 attempts) {
  if (made == attempts) return QStringLiteral("100%");
  const double r = static_cast<double>(made) / static_cast<double>(attempts);
  return (FormatNumber(r * 100.0, 1) + u'%').trimmed();
}

bool ZoneUsesThreeLines(int zone, qint32 made, qint32 attempts) {
  return (zone == 3 || zone == 4 || zone == 8 || zone == 9) && (made >= 100 || attempts >= 100);
}

QString ZoneChartLine(qint32 made, qint32 attempts) {
  return QStringLiteral("%1,%2-%3,%4")
      .arg(ZoneBand(made, attempts))
      .arg(made)
      .arg(attempts)
      .arg(ZonePercentText(made, attempts));
}

void ColourZoneChart(QImage& chart, const ZoneTally& made, const ZoneTally& attempts, ZoneSide side, int page) {
  ImageSurface surface(chart);
  ChartTarget target(surface);
  for (int z = 0; z < kZones; ++z) {
    const qint32 m = made[static_cast<size_t>(z)];
    const qint32 a = attempts[static_cast<size_t>(z)];
    if (a <= 0) continue;
    const ZoneLayout& l = ZoneLayoutOf(side, z);
    const bool three = ZoneUsesThreeLines(z, m, a);
    const QPoint seed = three ? l.seed3 : l.seed;
    QImage image = surface.Image();
    FloodFill(image, seed.x(), seed.y(), ZoneBandColour(ZoneBand(m, a)));
    surface.SetImage(image);
    const QString percent = ZonePercentText(m, a);
    if (three) {
      PrintText(target, QString::number(m), QStringLiteral("C"), l.made3.x(), l.made3.y(), 0, 0, 7, page);
      PrintText(target, QString::number(a), QStringLiteral("C"), l.attempts3.x(), l.attempts3.y(), 0, 0, 7, page);
      PrintText(target, percent, QStringLiteral("C"), l.percent3.x(), l.percent3.y(), 0, 0, 7, page);
    } else {
      PrintText(target, QStringLiteral("%1-%2").arg(m).arg(a), QStringLiteral("C"), l.counts.x(), l.counts.y(), 0, 0,
                7, page);
      PrintText(target, percent, QStringLiteral("C"), l.percent.x(), l.percent.y(), 0, 0, 7, page);
    }
  }
  chart = surface.Image();
}

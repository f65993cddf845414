#include "season/games/TeamCharts.h"

#include "platform/Colour.h"
#include "foundation/CourtDrawings.h"
#include "foundation/CourtPictures.h"
#include "foundation/ShotMark.h"
#include "foundation/TextUtil.h"

#include <vector>

QImage ZoneChartTemplate(int index, const QImage& zoneMap) {
  // The zone of every chart pixel, taken from the map at the court frame's scale.
  std::vector<int> zone(static_cast<size_t>(kChartWidth * kChartHeight));
  for (int y = 0; y < kChartHeight; ++y)
    for (int x = 0; x < kChartWidth; ++x)
      zone[static_cast<size_t>(y * kChartWidth + x)] = ZoneNumber(zoneMap, x / 1.25, y / 1.25);
  QImage chart(kChartWidth, kChartHeight, QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (int y = 0; y < kChartHeight; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(chart.scanLine(y));
    for (int x = 0; x < kChartWidth; ++x) {
      const int z = zone[static_cast<size_t>(y * kChartWidth + x)];
      // A pixel next to another zone (right or below) is the border; the picture is framed.
      const bool border = x == 0 || y == 0 || x == kChartWidth - 1 || y == kChartHeight - 1 ||
                          zone[static_cast<size_t>(y * kChartWidth + x + 1)] != z ||
                          zone[static_cast<size_t>((y + 1) * kChartWidth + x)] != z;
      line[x] = border ? black : white;
    }
  }
  return index == 0 ? chart : chart.mirrored(true, true);
}

QImage PrintCourt(int index) {
  QImage court = court::PlayerCourtDrawing(false).convertToFormat(QImage::Format_RGB32);
  const QRgb white = qRgb(255, 255, 255), black = qRgb(0, 0, 0);
  for (int y = 0; y < court.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(court.scanLine(y));
    for (int x = 0; x < court.width(); ++x) line[x] = (line[x] & 0xFFFFFF) == (white & 0xFFFFFF) ? white : black;
  }
  return index == 0 ? court : court.mirrored(true, true);
}

double ShotCoordinateValue(QStringView text, bool* ok) {
  // An optional "-", a whole part without a leading zero and an optional "." with a fraction,
  // fifteen digits at most: the digits read as one whole number and divided by a power of ten,
  // both exact in a double, give the correctly rounded value, as the general parser does.
  static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  constexpr int kMostDigits = 15;
  const qsizetype n = text.size();
  const qsizetype whole = n > 0 && text[0] == u'-' ? 1 : 0;
  qsizetype i = whole;
  qint64 m = 0;
  int digits = 0;
  auto readDigits = [&] {
    const qsizetype from = i;
    for (; i < n; ++i) {
      const char16_t u = text[i].unicode();
      if (u < u'0' || u > u'9') break;
      if (++digits <= kMostDigits) m = m * 10 + (u - u'0');
    }
    return i - from;
  };
  const qsizetype wholeDigits = readDigits();
  bool plain = wholeDigits == 1 || (wholeDigits > 1 && text[whole] != u'0');
  qsizetype fraction = 0;
  if (plain && i < n && text[i] == u'.') {
    ++i;
    fraction = readDigits();
    plain = fraction > 0;
  }
  if (plain && i == n && digits <= kMostDigits) {
    *ok = true;
    const double v = static_cast<double>(m) / kTens[fraction];
    return whole ? -v : v;
  }
  return text.toDouble(ok);
}

void StampShot(QImage& chart, double cx, double cy, qint32 outline, bool filled, qint32 fill) {
  StampShotMark(chart, WholeMarkCentre(ToInt32(cx), chart.width()), WholeMarkCentre(ToInt32(cy), chart.height()),
                ToQRgb(outline), filled, ToQRgb(fill));
}

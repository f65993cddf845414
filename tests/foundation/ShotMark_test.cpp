#include "foundation/ShotMark.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The mark as a painter draws it: a circle of radius 2, pen one pixel wide, filled or not.
QImage Painted(QImage chart, int x, int y, QRgb outline, bool filled, QRgb fill) {
  QPainter p(&chart);
  p.setPen(QPen(QColor::fromRgb(outline), 1));
  p.setBrush(filled ? QBrush(QColor::fromRgb(fill)) : QBrush(Qt::NoBrush));
  p.drawEllipse(QPoint(x, y), 2, 2);
  return chart;
}

}  // namespace

// A chart stamped pixel by pixel shows exactly what the painter's circles showed: inside the
// picture, across each edge and corner, and wholly outside it.
TEST(ShotMark, StampsThePaintersCircle) {
  const QRgb green = qRgb(0, 255, 0), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
  const struct {
    int x, y;
  } places[] = {{60, 100}, {2, 2}, {1, 50}, {0, 0}, {-1, 7}, {-2, 7}, {-3, 7},
                {123, 197}, {124, 199}, {125, 199}, {127, 100}, {128, 100}, {60, -3}, {60, 202}};
  for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_RGB888}) {
    QImage blank(126, 200, format);
    blank.fill(Qt::white);
    for (const auto& p : places) {
      for (bool made : {true, false}) {
        QImage stamped = blank;
        StampShotMark(stamped, p.x, p.y, made ? green : red, made, black);
        EXPECT_EQ(stamped, Painted(blank, p.x, p.y, made ? green : red, made, black))
            << "format " << format << " at " << p.x << "," << p.y << (made ? " made" : " missed");
      }
    }
  }
}

// A position far off the picture (a damaged record) changes nothing and overflows nothing.
TEST(ShotMark, FarOffPositionsLeaveThePictureAlone) {
  QImage chart(126, 200, QImage::Format_RGB32);
  chart.fill(Qt::white);
  const QImage before = chart;
  for (int v : {INT_MIN, INT_MIN + 1, -32768, 32767, INT_MAX - 1, INT_MAX}) {
    StampShotMark(chart, v, 100, qRgb(0, 0, 0), true, qRgb(0, 0, 0));
    StampShotMark(chart, 60, v, qRgb(0, 0, 0), true, qRgb(0, 0, 0));
  }
  EXPECT_EQ(chart, before);
  QImage none;
  StampShotMark(none, 5, 5, qRgb(0, 0, 0), true, qRgb(0, 0, 0));
  EXPECT_TRUE(none.isNull());
}

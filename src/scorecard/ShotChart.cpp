#include "scorecard/ShotChart.h"

#include "foundation/TextUtil.h"

#include <QPainter>

namespace scorecard {

std::vector<ShotMark> ChartMarks(int team, const QString& shots2, const QString& shots3,
                                 const StatList& list, bool byLine) {
  std::vector<ShotMark> marks;
  const QString shots = shots2 + shots3;
  const QString comma = QStringLiteral(",");
  const QString dash = QStringLiteral("-");
  const int n = CountOccurrences(shots, comma);
  for (int i = 1; i <= n; ++i) {
    const QString item = GetField(shots, comma, i);
    // jersey - made - line slot - x - y
    const QString owner = GetField(item, dash, byLine ? 3 : 1);
    const StatRow* row = list.find(QStringLiteral("K") + NumText(int(ToInt16(Val(owner)))));
    if (!row || !row->checked) continue;
    ShotMark m;
    m.x = ToInt32(Val(GetField(item, dash, 4)));
    m.y = ToInt32(Val(GetField(item, dash, 5)));
    if (team == 1) {
      m.x = kCourtWidth - m.x;
      m.y = kCourtHeight - m.y;
    }
    m.made = GetField(item, dash, 2) != QLatin1String("0");
    marks.push_back(m);
  }
  return marks;
}

namespace {

void drawOn(QImage& img, const std::vector<ShotMark>& marks, bool screen) {
  if (img.isNull()) return;
  QPainter p(&img);
  for (const ShotMark& m : marks) {
    const QColor ring = !screen ? QColor(Qt::black) : (m.made ? QColor(0, 255, 0) : QColor(255, 0, 0));
    p.setPen(QPen(ring, 1));
    p.setBrush(m.made ? QBrush(Qt::black) : Qt::NoBrush);
    p.drawEllipse(QPoint(m.x, m.y), 2, 2);
  }
}

}  // namespace

void DrawMarks(QImage& screen, QImage& print, const std::vector<ShotMark>& marks) {
  drawOn(screen, marks, true);
  drawOn(print, marks, false);
}

QImage PlainCourt(int team) {
  QImage img(kCourtWidth, kCourtHeight, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    QPainter p(&img);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kCourtWidth - 1, kCourtHeight - 1);
    // Key, free-throw circle, three-point arc and basket, the basket at (5, 100).
    p.drawRect(0, 76, 58, 48);
    p.drawEllipse(QPoint(58, 100), 18, 18);
    p.drawLine(0, 12, 14, 12);
    p.drawLine(0, 188, 14, 188);
    p.drawArc(QRect(5 - 88, 100 - 88, 176, 176), -58 * 16, 116 * 16);
    p.drawLine(4, 94, 4, 106);
    p.drawEllipse(QPoint(8, 100), 3, 3);
    p.drawLine(kCourtWidth - 1, 0, kCourtWidth - 1, kCourtHeight - 1);
  }
  return team == 1 ? img.mirrored(true, true) : img;
}

}  // namespace scorecard

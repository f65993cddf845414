#include "scorecard/ShotChart.h"

#include "foundation/ShotMark.h"
#include "foundation/TextUtil.h"

#include <QPainter>

#include <array>
#include <unordered_map>

namespace scorecard {

namespace {

// The first five "-"-fields of a shot item as GetField gives them: each up to the next "-", the
// last one present the rest of the item, missing ones empty.
std::array<QStringView, 6> ItemFields(QStringView item) {
  std::array<QStringView, 6> f{};
  qsizetype start = 0;
  for (int n = 1; n <= 5; ++n) {
    const qsizetype at = item.indexOf(u'-', start);
    if (at < 0) {
      f[n] = item.mid(start);
      break;
    }
    f[n] = item.mid(start, at - start);
    start = at + 1;
  }
  return f;
}

}  // namespace

std::vector<ShotMark> ChartMarks(int team, const QString& shots2, const QString& shots3,
                                 const StatList& list, bool byLine) {
  // The ticks of the rows by their number ("K" and the number as the program writes it): one
  // look-up per shot without building its key.
  std::unordered_map<int, bool> ticked;
  for (const StatRow& row : list.rows()) {
    bool ok = false;
    const int n = QStringView(row.key).mid(1).toInt(&ok);
    if (ok && row.key.startsWith(u'K') && row.key == QStringLiteral("K") + NumText(n)) ticked.emplace(n, row.checked);
  }
  std::vector<ShotMark> marks;
  // Every item ended by "," once, in list order: two-pointers, then three-pointers.
  const QString shots = shots2 + shots3;
  qsizetype start = 0;
  for (qsizetype end = shots.indexOf(u','); end >= 0; start = end + 1, end = shots.indexOf(u',', start)) {
    // jersey - made - line slot - x - y
    const auto f = ItemFields(QStringView(shots).mid(start, end - start));
    const auto row = ticked.find(ToInt16(Val(f[byLine ? 3 : 1])));
    if (row == ticked.end() || !row->second) continue;
    ShotMark m;
    m.x = ToInt32(Val(f[4]));
    m.y = ToInt32(Val(f[5]));
    if (team == 1) {  // turned half a turn; a position far off the court stays far off
      m.x = ToInt32(double(kCourtWidth) - m.x);
      m.y = ToInt32(double(kCourtHeight) - m.y);
    }
    m.made = f[2] != QLatin1String("0");
    marks.push_back(m);
  }
  return marks;
}

void DrawMarks(QImage& screen, QImage& print, const std::vector<ShotMark>& marks) {
  const QRgb black = qRgb(0, 0, 0), green = qRgb(0, 255, 0), red = qRgb(255, 0, 0);
  for (const ShotMark& m : marks) {
    StampShotMark(screen, m.x, m.y, m.made ? green : red, m.made, black);
    StampShotMark(print, m.x, m.y, black, m.made, black);
  }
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

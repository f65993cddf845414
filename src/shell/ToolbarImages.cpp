/*
 * Draws in code every picture the shell shows: the toolbar pictures by index, the picture behind
 * the child windows and the program icon. ToolbarImage paints a figure once into a transparent
 * square through Draw and the shared helpers, then keeps the pixmap in a static cache. Draw's
 * figures use coordinates from 0 to 32. DesignedBackground and ProgramIcon paint afresh on each
 * call.
 */
#include "shell/ToolbarImages.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

// The dark outline colour most figures share.
const QColor kInk(40, 40, 40);

// A white box with a one-pixel ink border; callers pass half-pixel corners such as 4.5 so the
// antialiased line covers one pixel row, not two.
void Sheet(QPainter& p, const QRectF& r) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  p.drawRect(r);
}

// A ball with a horizontal and a vertical seam and two curved side seams; arc angles are in
// sixteenths of a degree, as Qt takes them.
void Basketball(QPainter& p, const QPointF& c, qreal radius) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(235, 120, 30));
  p.drawEllipse(c, radius, radius);
  p.setBrush(Qt::NoBrush);
  p.drawLine(QPointF(c.x() - radius, c.y()), QPointF(c.x() + radius, c.y()));
  p.drawLine(QPointF(c.x(), c.y() - radius), QPointF(c.x(), c.y() + radius));
  // This ellipse is centred one radius left of the ball, so its -60 to 60 degree side bows into
  // the ball to 0.4 radius left of centre; the next arc mirrors it.
  p.drawArc(QRectF(c.x() - radius * 1.6, c.y() - radius, radius * 1.2, radius * 2), -60 * 16, 120 * 16);
  p.drawArc(QRectF(c.x() + radius * 0.4, c.y() - radius, radius * 1.2, radius * 2), 120 * 16, 120 * 16);
}

// Drawn in a frame moved to (22, 22) and turned 45 degrees; save and restore keep that turn from
// reaching later figures.
void Pencil(QPainter& p) {
  p.save();
  p.translate(22, 22);
  p.rotate(45);
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(250, 210, 60));
  p.drawRect(QRectF(-2.5, -11, 5, 15));
  p.setBrush(QColor(240, 200, 160));
  QPolygonF tip;
  // The tip at local (0, 9) lands near (15.6, 28.4), so the pencil points down and left over the
  // ball.
  tip << QPointF(-2.5, 4) << QPointF(2.5, 4) << QPointF(0, 9);
  p.drawPolygon(tip);
  p.setBrush(QColor(230, 120, 140));
  p.drawRect(QRectF(-2.5, -13, 5, 2));
  p.restore();
}

// Four rows: a shaded header 5 high, row lines every 5.75, and columns - 1 lines splitting the
// 23-unit width evenly, at about 12.2 and 19.8 for three columns.
void TableGrid(QPainter& p, int columns) {
  Sheet(p, QRectF(4.5, 4.5, 23, 23));
  p.setPen(QPen(QColor(60, 90, 160), 1));
  p.fillRect(QRectF(5, 5, 22, 5), QColor(170, 195, 235));
  for (int row = 1; row <= 3; ++row) p.drawLine(QPointF(5, 4.5 + row * 5.75), QPointF(27, 4.5 + row * 5.75));
  for (int c = 1; c < columns; ++c) {
    const qreal x = 4.5 + c * 23.0 / columns;
    p.drawLine(QPointF(x, 5), QPointF(x, 27));
  }
}

// A head and a trapezoid body, 16 * scale tall from top: at scale 1.6 and top 3 the figure reaches
// 28.6.
void Player(QPainter& p, qreal cx, qreal top, qreal scale, const QColor& shirt) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(QColor(225, 180, 140));
  p.drawEllipse(QPointF(cx, top + 3 * scale), 3 * scale, 3 * scale);
  p.setBrush(shirt);
  QPainterPath body;
  body.moveTo(cx - 5 * scale, top + 16 * scale);
  body.lineTo(cx - 4 * scale, top + 7 * scale);
  body.lineTo(cx + 4 * scale, top + 7 * scale);
  body.lineTo(cx + 5 * scale, top + 16 * scale);
  body.closeSubpath();
  p.drawPath(body);
}

// Two 140-degree arcs of one ring; triangles a and b sit at the arc ends near 20 and 200 degrees
// as arrow heads, and a non-empty label is written bold in the middle.
void RefreshArrows(QPainter& p, const QString& label) {
  const QColor green(40, 150, 60);
  p.setPen(QPen(green, 3, Qt::SolidLine, Qt::FlatCap));
  p.setBrush(Qt::NoBrush);
  const QRectF ring(5, 5, 22, 22);
  p.drawArc(ring, 20 * 16, 140 * 16);
  p.drawArc(ring, 200 * 16, 140 * 16);
  p.setPen(Qt::NoPen);
  p.setBrush(green);
  QPolygonF a, b;
  a << QPointF(22, 3) << QPointF(30, 11) << QPointF(20, 13);
  b << QPointF(10, 29) << QPointF(2, 21) << QPointF(12, 19);
  p.drawPolygon(a);
  p.drawPolygon(b);
  if (!label.isEmpty()) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, label);
  }
}

// A seven-point arrow from x 3 to 29 at height y: a shaft 5 high and a head 14 high, its point at
// 29 when right, else at 3.
void Arrow(QPainter& p, qreal y, bool right, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  QPolygonF a;
  if (right) {
    a << QPointF(3, y - 2.5) << QPointF(20, y - 2.5) << QPointF(20, y - 7) << QPointF(29, y) << QPointF(20, y + 7)
      << QPointF(20, y + 2.5) << QPointF(3, y + 2.5);
  } else {
    a << QPointF(29, y - 2.5) << QPointF(12, y - 2.5) << QPointF(12, y - 7) << QPointF(3, y) << QPointF(12, y + 7)
      << QPointF(12, y + 2.5) << QPointF(29, y + 2.5);
  }
  p.drawPolygon(a);
}

// One case per picture index; an index with no case leaves the square empty.
void Draw(QPainter& p, int index) {
  switch (index) {
    case 1:  // statistics input, live or manual
      Basketball(p, QPointF(13, 13), 10);
      Pencil(p);
      break;
    case 2: {  // external keypad
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(90, 90, 100));
      p.drawRoundedRect(QRectF(5.5, 2.5, 21, 27), 3, 3);
      p.setBrush(QColor(230, 230, 235));
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(8 + c * 6, 5 + r * 6, 4.5, 4.5));
      break;
    }
    case 3:  // close
      p.setPen(QPen(QColor(120, 20, 20), 1));
      p.setBrush(QColor(210, 45, 45));
      p.drawEllipse(QRectF(3, 3, 26, 26));
      p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(11, 11), QPointF(21, 21));
      p.drawLine(QPointF(21, 11), QPointF(11, 21));
      break;
    case 4: {  // configuration: a gear
      QPainterPath gear;
      const QPointF c(16, 16);
      for (int i = 0; i < 8; ++i) {
        // Eight teeth, one every 45 degrees, each 24 degrees wide at radius 14; the 24-degree
        // valley between two teeth, centred 22.5 degrees on, lies at radius 10.
        const qreal a0 = qDegreesToRadians(i * 45.0 - 12), a1 = qDegreesToRadians(i * 45.0 + 12);
        const qreal b0 = qDegreesToRadians(i * 45.0 + 22.5 - 12), b1 = qDegreesToRadians(i * 45.0 + 22.5 + 12);
        auto pt = [&](qreal a, qreal r) { return QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a)); };
        if (i == 0) gear.moveTo(pt(a0, 14)); else gear.lineTo(pt(a0, 14));
        gear.lineTo(pt(a1, 14));
        gear.lineTo(pt(b0, 10));
        gear.lineTo(pt(b1, 10));
      }
      gear.closeSubpath();
      // The hole shares the path; a path fills odd-even by default, so the disc inside stays
      // unpainted.
      gear.addEllipse(c, 4.5, 4.5);
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(150, 160, 175));
      p.drawPath(gear);
      break;
    }
    case 5:  // statistics without made and attempt
      TableGrid(p, 3);
      break;
    case 21:  // statistics with made and attempt
      TableGrid(p, 5);
      p.setPen(QPen(QColor(30, 150, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(15, 23), QPointF(18, 27));
      p.drawLine(QPointF(18, 27), QPointF(23, 18));
      p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(24, 22), QPointF(30, 28));
      p.drawLine(QPointF(30, 22), QPointF(24, 28));
      break;
    case 6: {  // new game: a blank sheet and a star
      QPolygonF page;
      page << QPointF(6.5, 3.5) << QPointF(20.5, 3.5) << QPointF(26.5, 9.5) << QPointF(26.5, 29.5) << QPointF(6.5, 29.5);
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::white);
      p.drawPolygon(page);
      p.drawLine(QPointF(20.5, 3.5), QPointF(20.5, 9.5));
      p.drawLine(QPointF(20.5, 9.5), QPointF(26.5, 9.5));
      Basketball(p, QPointF(16, 19), 6);
      QPolygonF star;
      for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 36);
        // Ten points alternating radius 7 and 2.8, starting straight up, give a five-pointed star
        // centred at (24, 8) over the folded corner.
        const qreal r = (i % 2) ? 2.8 : 7;
        star << QPointF(24 + r * qCos(a), 8 + r * qSin(a));
      }
      p.setBrush(QColor(255, 215, 0));
      p.setPen(QPen(QColor(170, 120, 0), 1));
      p.drawPolygon(star);
      break;
    }
    case 7: {  // open: a folder
      p.setPen(QPen(QColor(140, 100, 20), 1));
      p.setBrush(QColor(240, 200, 90));
      QPolygonF back;
      back << QPointF(3.5, 8.5) << QPointF(12.5, 8.5) << QPointF(15, 11.5) << QPointF(28.5, 11.5) << QPointF(28.5, 26.5)
           << QPointF(3.5, 26.5);
      p.drawPolygon(back);
      p.setBrush(QColor(252, 222, 120));
      QPolygonF front;
      front << QPointF(3.5, 26.5) << QPointF(8, 15.5) << QPointF(31, 15.5) << QPointF(28.5, 26.5);
      p.drawPolygon(front);
      break;
    }
    case 8:  // statistics by line: five players together
      // Five small players 6 apart from x 4, every second one 3 lower, each 12.8 tall at scale
      // 0.8.
      for (int i = 0; i < 5; ++i) Player(p, 4 + i * 6, 9 + (i % 2) * 3, 0.8, QColor(40, 90, 200));
      break;
    case 9:  // statistics by player: one player
      Player(p, 16, 3, 1.6, QColor(40, 90, 200));
      break;
    case 10:  // game score card: a clipboard with a sheet
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(160, 110, 60));
      p.drawRoundedRect(QRectF(5.5, 3.5, 21, 27), 2, 2);
      Sheet(p, QRectF(8.5, 7.5, 15, 20));
      p.setBrush(QColor(180, 180, 190));
      p.drawRect(QRectF(12.5, 1.5, 7, 4));
      p.setPen(QPen(QColor(60, 60, 60), 1));
      for (int i = 0; i < 4; ++i) p.drawLine(QPointF(10.5, 11.5 + i * 4), QPointF(21.5, 11.5 + i * 4));
      break;
    case 11:  // print: a printer
      p.setPen(QPen(kInk, 1));
      Sheet(p, QRectF(9.5, 3.5, 13, 10));
      p.setBrush(QColor(120, 125, 135));
      p.drawRoundedRect(QRectF(3.5, 12.5, 25, 11), 2, 2);
      Sheet(p, QRectF(8.5, 19.5, 15, 9));
      p.setPen(QPen(QColor(90, 90, 90), 1));
      p.drawLine(QPointF(10.5, 23.5), QPointF(21.5, 23.5));
      p.drawLine(QPointF(10.5, 26), QPointF(19, 26));
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(80, 220, 80));
      p.drawEllipse(QPointF(25, 16), 1.3, 1.3);
      break;
    case 12:  // rebounds with the mouse: a mouse and its cord
      p.setPen(QPen(kInk, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawLine(QPointF(16, 2), QPointF(16, 9));
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(225, 225, 230));
      p.drawRoundedRect(QRectF(8.5, 8.5, 15, 21), 7, 7);
      p.drawLine(QPointF(8.5, 16.5), QPointF(23.5, 16.5));
      p.drawLine(QPointF(16, 8.5), QPointF(16, 16.5));
      p.setBrush(QColor(70, 110, 210));
      p.drawRoundedRect(QRectF(9, 9, 7, 7.5), 3, 3);
      break;
    case 13:  // refresh: by hand
      RefreshArrows(p, QString());
      break;
    case 18:
      RefreshArrows(p, QStringLiteral("10"));
      break;
    case 19:
      RefreshArrows(p, QStringLiteral("30"));
      break;
    case 20:
      RefreshArrows(p, QStringLiteral("60"));
      break;
    case 14:  // save: a disk
      p.setPen(QPen(QColor(20, 40, 90), 1));
      p.setBrush(QColor(50, 90, 180));
      p.drawRoundedRect(QRectF(4.5, 4.5, 23, 23), 2, 2);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(8.5, 4.5, 15, 9));
      p.setBrush(QColor(190, 195, 205));
      p.drawRect(QRectF(10.5, 18.5, 11, 9));
      p.setBrush(QColor(20, 40, 90));
      p.drawRect(QRectF(18.5, 6, 3, 6));
      break;
    case 15: {  // game over: a chequered flag
      p.setPen(QPen(QColor(90, 60, 30), 2));
      p.drawLine(QPointF(6, 3), QPointF(6, 30));
      const qreal cell = 4;
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) p.fillRect(QRectF(7 + c * cell, 4 + r * cell, cell, cell), ((r + c) % 2) ? Qt::white : Qt::black);
      p.setPen(QPen(kInk, 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(7, 4, 5 * cell, 4 * cell));
      break;
    }
    case 16: {  // season statistics: a bar chart
      p.setPen(QPen(kInk, 1.5));
      p.drawLine(QPointF(4, 3), QPointF(4, 28));
      p.drawLine(QPointF(4, 28), QPointF(30, 28));
      const QColor colours[] = {QColor(220, 60, 50), QColor(60, 140, 220), QColor(60, 170, 80), QColor(240, 180, 40)};
      // Each bar rises by its height from 27.5, on the axis drawn at 28.
      const int heights[] = {10, 18, 13, 22};
      p.setPen(QPen(kInk, 1));
      for (int i = 0; i < 4; ++i) {
        p.setBrush(colours[i]);
        p.drawRect(QRectF(7 + i * 6, 27.5 - heights[i], 4.5, heights[i]));
      }
      break;
    }
    case 17:  // switch court side: arrows both ways
      p.setPen(QPen(kInk, 1));
      p.setBrush(QColor(205, 170, 120));
      p.drawRect(QRectF(2.5, 4.5, 27, 23));
      p.drawLine(QPointF(16, 4.5), QPointF(16, 27.5));
      Arrow(p, 11, true, QColor(200, 40, 40));
      Arrow(p, 21, false, QColor(40, 80, 200));
      break;
    case 23: {  // help
      p.setPen(QPen(QColor(20, 60, 140), 1));
      p.setBrush(QColor(50, 110, 210));
      p.drawEllipse(QRectF(3, 3, 26, 26));
      QFont f(QStringLiteral("DejaVu Sans"));
      f.setPixelSize(20);
      f.setBold(true);
      p.setFont(f);
      p.setPen(Qt::white);
      p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    default:
      break;
  }
}

// Index 22 has no figure in Draw; it and any index outside 1..23 give a null pixmap, and nothing
// is cached for them.
bool Used(int index) { return index >= 1 && index <= 23 && index != 22; }

}  // namespace

QPixmap ToolbarImage(int index) {
  if (!Used(index)) return {};
  // Filled on the first use of each index and kept for the program's life, so each figure is
  // painted once.
  static QHash<int, QPixmap> cache;
  const auto it = cache.constFind(index);
  if (it != cache.constEnd()) return *it;
  // A new QImage holds unset bytes: the transparent fill is what lets the toolbar show through
  // around the figure.
  QImage img(kToolbarImageSize, kToolbarImageSize, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Draw(p, index);
  }
  const QPixmap pm = QPixmap::fromImage(img);
  cache.insert(index, pm);
  return pm;
}

// A 1000 by 650 picture: wood planks 26 high, a court with a key and a three-point line at each
// end, and the program's name across the middle.
QImage DesignedBackground() {
  QImage img(1000, 650, QImage::Format_RGB32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A hardwood floor with a half court seen from above.
  QLinearGradient wood(0, 0, 0, 650);
  wood.setColorAt(0, QColor(214, 160, 98));
  wood.setColorAt(1, QColor(190, 132, 74));
  p.fillRect(img.rect(), wood);
  p.setPen(QPen(QColor(175, 120, 66, 120), 1));
  for (int y = 0; y < 650; y += 26) p.drawLine(0, y, 1000, y);
  // Plank joints every 270 along a row, the start shifted 90 per row in a three-row cycle, so
  // joints line up only every third row.
  for (int y = 0, row = 0; y < 650; y += 26, ++row)
    for (int x = (row % 3) * 90; x < 1000; x += 270) p.drawLine(x, y, x, y + 26);

  const QColor line(250, 248, 240);
  p.setPen(QPen(line, 6));
  p.setBrush(Qt::NoBrush);
  // The court runs from 60 to 940 across and 60 to 590 down; the centre line and the 70-radius
  // circle sit at x 500, y 325.
  p.drawRect(QRectF(60, 60, 880, 530));
  p.drawLine(QPointF(500, 60), QPointF(500, 590));
  p.drawEllipse(QPointF(500, 325), 70, 70);
  for (int side = 0; side < 2; ++side) {
    const bool left = side == 0;
    const qreal base = left ? 60 : 940;
    // base is the end line and dir points toward centre court, so one loop body draws both ends.
    const qreal dir = left ? 1 : -1;
    p.setBrush(QColor(150, 40, 40, 150));
    // The key: 190 deep and 160 high, from 245 to 405, centred on 325.
    p.drawRect(QRectF(left ? base : base - 190, 245, 190, 160));
    p.setBrush(Qt::NoBrush);
    // The free-throw half circle, radius 80, centred on the key's far edge and opening toward
    // centre court.
    p.drawArc(QRectF(base + dir * 190 - 80, 245, 160, 160), left ? -90 * 16 : 90 * 16, 180 * 16);
    // three-point line: an arc round the basket meeting two straight corner lines
    const qreal basket = base + dir * 40, radius = 240, corner = 230;
    // reach = sqrt(240*240 - 230*230), about 68.6, and asin(230/240) is about 73.4 degrees, half
    // about 1175; on the left the corner lines run from 60 to about 168.6 at y 95 and 555, where
    // the arc's ends meet them.
    const qreal reach = std::sqrt(radius * radius - corner * corner);
    const int half = qRound(qRadiansToDegrees(std::asin(corner / radius)) * 16);
    p.drawLine(QPointF(base, 325 - corner), QPointF(basket + dir * reach, 325 - corner));
    p.drawLine(QPointF(base, 325 + corner), QPointF(basket + dir * reach, 325 + corner));
    p.drawArc(QRectF(basket - radius, 325 - radius, 2 * radius, 2 * radius), left ? -half : 180 * 16 - half, 2 * half);
  }
  // title
  QFont title(QStringLiteral("DejaVu Sans"));
  title.setPixelSize(64);
  title.setBold(true);
  p.setFont(title);
  // A translucent brown copy 4 right and 4 down, then the white text over it, gives a drop shadow.
  p.setPen(QColor(60, 30, 10, 170));
  p.drawText(QRectF(4, 284, 1000, 90), Qt::AlignCenter, QStringLiteral("KORVANE Basketball"));
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRectF(0, 280, 1000, 90), Qt::AlignCenter, QStringLiteral("KORVANE Basketball"));
  p.end();
  return img;
}

QIcon ProgramIcon() {
  QIcon icon;
  // Six sizes, each drawing the 32-unit ball scaled by size / 32, so a 16-pixel icon has radius
  // 7.25; QIcon picks among them by size.
  for (int size : {16, 24, 32, 48, 64, 128}) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal scale = size / 32.0;
    p.scale(scale, scale);
    Basketball(p, QPointF(16, 16), 14.5);
    p.end();
    icon.addPixmap(picture);
  }
  return icon;
}

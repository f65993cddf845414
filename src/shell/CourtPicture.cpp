/*
 * Gives the live window framed court pictures and shot buttons that report presses with their
 * index. CourtPicture sizes itself to the 126 by 200 picture times its scale plus the frame,
 * paints the image at its contents origin, and adds an overlay shot mark when the picture is
 * scaled. Presses are converted to picture pixels before mouseDown is emitted. MouseButtonCode
 * turns Qt buttons into the codes 1, 2 and 4, or 0 for any other button.
 */
#include "shell/CourtPicture.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// A small ring with a centre dot, its hot spot in the middle.
QCursor courtCursor() {
  QPixmap pix(17, 17);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 3));
  p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
  p.setPen(QPen(Qt::black, 1.2));
  p.drawEllipse(QPointF(8.5, 8.5), 6, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(8.5, 8.5), 1.3, 1.3);
  p.end();
  // The hot spot at (8, 8) is the ring's centre pixel.
  return QCursor(pix, 8, 8);
}

}  // namespace

int MouseButtonCode(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

namespace {
constexpr int kPictureWidth = 126, kPictureHeight = 200;
}  // namespace

CourtPicture::CourtPicture(int index, QWidget* parent) : QFrame(parent), index_(index) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setScale(1);
  setCursor(courtCursor());
  setFocusPolicy(Qt::ClickFocus);
}

void CourtPicture::setScale(double scale) {
  scale_ = scale;
  const int border = 2 * lineWidth();
  // At scale 0.5 with line width 2 the widget is fixed at 67 by 104 (63 + 4 and 100 + 4).
  setFixedSize(qRound(kPictureWidth * scale) + border, qRound(kPictureHeight * scale) + border);
  update();
}

void CourtPicture::setImage(const QImage& image) {
  image_ = image;
  update();
}

void CourtPicture::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  if (image_.isNull()) return;
  // At full size the image is drawn unscaled and no overlay mark is drawn.
  if (scale_ == 1) {
    p.drawImage(origin(), image_);
    return;
  }
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRectF(QPointF(origin()), QSizeF(image_.size()) * scale_), image_);
  if (!markOutline_.isValid()) return;
  p.setPen(markOutline_);
  p.setBrush(Qt::black);
  // The mark's position scales with the picture, but its radius stays at 2 widget pixels.
  p.drawEllipse(QPointF(origin()) + markAt_ * scale_, 2, 2);
}

void CourtPicture::setOverlayMark(QPointF at, const QColor& outline) {
  markAt_ = at;
  markOutline_ = outline;
  update();
}

void CourtPicture::mousePressEvent(QMouseEvent* event) {
  QPointF at = event->position() - QPointF(origin());
  // On a picture shown smaller, the picture pixel under the pointer.
  if (scale_ != 1) at = QPointF(std::floor(at.x() / scale_), std::floor(at.y() / scale_));
  Q_EMIT mouseDown(index_, MouseButtonCode(event->button()), at.x(), at.y());
  event->accept();
}

ShotPushButton::ShotPushButton(int index, QWidget* parent) : QPushButton(parent), index_(index) {
  // The button never takes keyboard focus when clicked.
  setFocusPolicy(Qt::NoFocus);
}

// The base handler is not called, so QPushButton never sees the press; the press is told only
// through mouseDown, with any button.
void ShotPushButton::mousePressEvent(QMouseEvent* event) {
  Q_EMIT mouseDown(index_, MouseButtonCode(event->button()));
  event->accept();
}

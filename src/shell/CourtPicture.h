#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPointF>
#include <QPushButton>

// A court picture of the live window (CourtJ): shows a 126 by 200 image at one unit per pixel,
// or smaller, inside a thin border and reports mouse presses in picture pixels.
class CourtPicture : public QFrame {
  Q_OBJECT

 public:
  explicit CourtPicture(int index, QWidget* parent = nullptr);
  int index() const { return index_; }
  void setImage(const QImage& image);
  const QImage& image() const { return image_; }
  // The picture's own origin inside the widget.
  QPoint origin() const { return contentsRect().topLeft(); }
  // Shows the picture at this scale (1, its own size, at the start); the widget takes the size
  // of the picture so shown and its border. Presses are still told in picture pixels, whole ones.
  void setScale(double scale);
  double scale() const { return scale_; }
  // A shot mark drawn over a picture shown smaller, at the size it has on a full-size court (a
  // ring of radius 2 pixels, filled black): the mark in the picture itself shrinks with it to
  // about a pixel. at is in picture pixels; an invalid outline colour shows none.
  void setOverlayMark(QPointF at, const QColor& outline);
  void clearOverlayMark() { setOverlayMark({}, QColor()); }

 Q_SIGNALS:
  // button: 1 left, 2 right, 4 middle, as the handlers count them.
  void mouseDown(int index, int button, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int index_;
  QImage image_;
  double scale_ = 1;
  QPointF markAt_;
  QColor markOutline_;
};

// A shot button: any mouse button presses it, and the press reports which.
class ShotPushButton : public QPushButton {
  Q_OBJECT

 public:
  ShotPushButton(int index, QWidget* parent = nullptr);
  int index() const { return index_; }

 Q_SIGNALS:
  void mouseDown(int index, int button);

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int index_;
};

// The mouse button as the live window's handlers number it: 1 left, 2 right, 4 middle.
int MouseButtonCode(Qt::MouseButton b);

#pragma once

#include "foundation/ReportSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPicture>
#include <QRectF>
#include <QStringList>

#include <optional>
#include <vector>

class QPainter;

// One page picture of a report, drawn in twips (1/1440 inch) as vectors.
//
// A page has two layers: a background picture and the drawing made on it. Clearing (Cls)
// removes the drawing and keeps the background; freezing makes the composed page the background,
// so that it survives later clears and can be shown or printed as one picture. Nothing is ever
// rasterised: the preview and the printer scale the vector picture to their own resolution.
//
// Every drawing call is also written to a text record (Record()), which report tests compare.
class ReportPage : public ReportSurface {
 public:
  ReportPage() = default;

  // "1" while the page belongs to the current report, "0" when it does not.
  void SetTag(const QString& tag) { tag_ = tag; }
  const QString& Tag() const { return tag_; }

  // The page's size in twips, both its outer size and its drawing scale.
  void SetSize(double width, double height);
  double Width() const { return width_; }
  double Height() const { return height_; }

  // Fill colour (red in the low byte) and style (0 solid, 1 transparent) of boxes.
  void SetFillColor(qint32 colour) { fillColor_ = colour; }
  qint32 FillColor() const { return fillColor_; }
  void SetFillStyle(int style) { fillStyle_ = style; }
  int FillStyle() const { return fillStyle_; }
  // Line width in screen pixels of 15 twips.
  void SetDrawWidth(int pixels) { drawWidth_ = pixels; }
  int DrawWidth() const { return drawWidth_; }

  // Removes the drawing (the background stays), moves the print position to (0, 0) and starts
  // a new record.
  void Cls();
  // A line in a colour, at the current line width.
  void Line(double x1, double y1, double x2, double y2, qint32 colour);
  // A rectangle outlined in colour, filled with the fill colour when the fill style is solid.
  // A box of zero width or height is a bar as thick as the line width.
  void Box(double x1, double y1, double x2, double y2, qint32 colour);
  // A rectangle filled with its own colour, whatever the fill style.
  void FilledBox(double x1, double y1, double x2, double y2, qint32 colour);
  // A picture with its top-left corner at (x, y): at its own size (15 twips per pixel), or in
  // the given width and height.
  void PaintPicture(const QImage& picture, double x, double y);
  void PaintPicture(const QImage& picture, double x, double y, double width, double height);

  // The composed page (background and drawing) becomes the background.
  void Freeze();
  // Drops the background picture; the drawing stays.
  void RemovePicture();
  bool HasPicture() const { return !background_.isNull(); }
  // The background, in twips. A frozen page shows all of itself here.
  const QPicture& Picture() const { return background_; }
  // Draws the background, whole, scaled into target (in the painter's coordinates).
  void DrawPicture(QPainter& painter, const QRectF& target) const;

  // What was drawn since the last Cls, one line per call (see ReportPage.cpp for the format).
  const QStringList& Record() const { return record_; }
  // The first text drawn since the last Cls that is not blank: the report's name in its header.
  const QString& FirstText() const { return firstText_; }
  void Note(const QString& line) override { record_.append(line); }

  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;

  // The font PrintText's settings give on a report page: the point size in twips.
  QFont CurrentFont() const;

 protected:
  void DrawText(const QString& text, double left, double top) override;

 private:
  struct Op {
    enum Kind { kLine, kBox, kText, kPicture } kind = kLine;
    QRectF rect;  // line: p1 = topLeft, p2 = bottomRight as given
    QColor pen;
    QColor brush;  // invalid: no fill
    double penWidth = 15;
    QFont font;
    QString text;
    QImage image;
  };
  static void Replay(QPainter& painter, const Op& op);
  // The metrics of CurrentFont(), made again only when the font settings change.
  const QFontMetricsF& Metrics() const;
  void Add(Op op, const QString& recordLine);
  QString Coords(double x1, double y1, double x2, double y2) const;

  QString tag_ = QStringLiteral("0");
  double width_ = 0;
  double height_ = 0;
  qint32 fillColor_ = 0;
  int fillStyle_ = 1;
  int drawWidth_ = 1;
  QPicture background_;
  std::vector<Op> drawing_;
  QStringList record_;
  QString firstText_;
  struct MetricsCache {
    QString name;
    double size = -1;
    bool bold = false;
    QFont font;
    std::optional<QFontMetricsF> metrics;
  };
  mutable MetricsCache metrics_;
};

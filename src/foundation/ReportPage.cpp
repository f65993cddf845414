#include "foundation/ReportPage.h"

#include "platform/Colour.h"
#include "foundation/TextUtil.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

// Record lines, one per call, numbers as NumText writes them and colours as "&H" + hex:
//   Size 13290x16605
//   Line (x1, y1)-(x2, y2) colour &H0 width 1
//   Box (x1, y1)-(x2, y2) colour &H0 width 2 fill &H9CFFFF      ("fill none" when transparent)
//   FilledBox (x1, y1)-(x2, y2) colour &H0 width 2
//   Picture (x, y) 2625x645                                       (size in twips)
//   Print "text" at (left, top) Verdana 10 bold &HFFFFFF          ("regular" when not bold)
// PrintText adds its own line before the Print it causes (see PrintText.cpp).

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr double kTwipsPerPoint = 20;

QString ColourText(qint32 colour) { return QStringLiteral("&H") + QString::number(colour, 16).toUpper(); }

}  // namespace

void ReportPage::SetSize(double width, double height) {
  width_ = width;
  height_ = height;
  record_.append(QStringLiteral("Size %1x%2").arg(NumText(width), NumText(height)));
}

void ReportPage::Cls() {
  drawing_.clear();
  record_.clear();
  firstText_.clear();
  ResetPosition();
}

QString ReportPage::Coords(double x1, double y1, double x2, double y2) const {
  return QStringLiteral("(%1, %2)-(%3, %4)").arg(NumText(x1), NumText(y1), NumText(x2), NumText(y2));
}

void ReportPage::Add(Op op, const QString& recordLine) {
  drawing_.push_back(std::move(op));
  record_.append(recordLine);
}

void ReportPage::Line(double x1, double y1, double x2, double y2, qint32 colour) {
  Op op;
  op.kind = Op::kLine;
  op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2));
  op.pen = ToQColor(colour);
  op.penWidth = drawWidth_ * kTwipsPerPixel;
  Add(std::move(op), QStringLiteral("Line %1 colour %2 width %3")
                         .arg(Coords(x1, y1, x2, y2), ColourText(colour), QString::number(drawWidth_)));
}

void ReportPage::Box(double x1, double y1, double x2, double y2, qint32 colour) {
  Op op;
  op.kind = Op::kBox;
  op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  op.pen = ToQColor(colour);
  if (fillStyle_ == 0) op.brush = ToQColor(fillColor_);
  op.penWidth = drawWidth_ * kTwipsPerPixel;
  Add(std::move(op), QStringLiteral("Box %1 colour %2 width %3 fill %4")
                         .arg(Coords(x1, y1, x2, y2), ColourText(colour), QString::number(drawWidth_),
                              fillStyle_ == 0 ? ColourText(fillColor_) : QStringLiteral("none")));
}

void ReportPage::FilledBox(double x1, double y1, double x2, double y2, qint32 colour) {
  Op op;
  op.kind = Op::kBox;
  op.rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  op.pen = ToQColor(colour);
  op.brush = op.pen;
  op.penWidth = drawWidth_ * kTwipsPerPixel;
  Add(std::move(op), QStringLiteral("FilledBox %1 colour %2 width %3")
                         .arg(Coords(x1, y1, x2, y2), ColourText(colour), QString::number(drawWidth_)));
}

void ReportPage::PaintPicture(const QImage& picture, double x, double y) {
  PaintPicture(picture, x, y, picture.width() * kTwipsPerPixel, picture.height() * kTwipsPerPixel);
}

void ReportPage::PaintPicture(const QImage& picture, double x, double y, double width, double height) {
  Op op;
  op.kind = Op::kPicture;
  op.rect = QRectF(x, y, width, height);
  op.image = picture;
  Add(std::move(op), QStringLiteral("Picture (%1, %2) %3x%4")
                         .arg(NumText(x), NumText(y), NumText(width), NumText(height)));
}

QFont ReportPage::CurrentFont() const {
  QFont font(FontName());
  font.setPixelSize(qMax(1, qRound(FontSize() * kTwipsPerPoint)));
  font.setBold(FontBold());
  // The same outlines at every scale, so text measured here fits when shown or printed.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

const QFontMetricsF& ReportPage::Metrics() const {
  MetricsCache& c = metrics_;
  if (!c.metrics || c.name != FontName() || c.size != FontSize() || c.bold != FontBold()) {
    c.name = FontName();
    c.size = FontSize();
    c.bold = FontBold();
    c.font = CurrentFont();
    c.metrics.emplace(c.font);
  }
  return *c.metrics;
}

double ReportPage::TextWidth(const QString& text) const { return Metrics().horizontalAdvance(text); }

double ReportPage::TextHeight(const QString& text) const { return Metrics().height(); }

void ReportPage::DrawText(const QString& text, double left, double top) {
  if (firstText_.isEmpty()) firstText_ = text.trimmed();
  Op op;
  op.kind = Op::kText;
  const QFontMetricsF& metrics = Metrics();
  op.font = metrics_.font;
  op.text = text;
  op.pen = ToQColor(ForeColor());
  op.rect = QRectF(left, top + metrics.ascent(), 0, 0);  // the baseline's start
  Add(std::move(op), QStringLiteral("Print \"%1\" at (%2, %3) %4 %5 %6 %7")
                         .arg(text, NumText(left), NumText(top), FontName(), NumText(FontSize()),
                              FontBold() ? QStringLiteral("bold") : QStringLiteral("regular"),
                              ColourText(ForeColor())));
}

void ReportPage::Replay(QPainter& painter, const Op& op) {
  switch (op.kind) {
    case Op::kLine: {
      painter.setPen(QPen(op.pen, op.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
      painter.drawLine(op.rect.topLeft(), op.rect.bottomRight());
      break;
    }
    case Op::kBox: {
      painter.setPen(QPen(op.pen, op.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(op.brush.isValid() ? QBrush(op.brush) : QBrush(Qt::NoBrush));
      painter.drawRect(op.rect);
      break;
    }
    case Op::kText: {
      painter.setFont(op.font);
      painter.setPen(op.pen);
      painter.drawText(op.rect.topLeft(), op.text);
      break;
    }
    case Op::kPicture:
      painter.drawImage(op.rect, op.image);
      break;
  }
}

void ReportPage::Freeze() {
  QPicture composed;
  QPainter painter(&composed);
  if (!background_.isNull()) painter.drawPicture(0, 0, background_);
  for (const Op& op : drawing_) Replay(painter, op);
  painter.end();
  background_ = composed;
  // The drawing now lives in the background; keeping it as well would draw it twice.
  drawing_.clear();
}

void ReportPage::RemovePicture() { background_ = QPicture(); }

void ReportPage::DrawPicture(QPainter& painter, const QRectF& target) const {
  if (background_.isNull() || width_ <= 0 || height_ <= 0) return;
  // A QPicture plays back scaled by the ratio of the target's resolution to its own; undo that
  // so that one twip of the page maps to target / page size.
  const double dpiX = double(background_.logicalDpiX()) / painter.device()->logicalDpiX();
  const double dpiY = double(background_.logicalDpiY()) / painter.device()->logicalDpiY();
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / width_ * dpiX, target.height() / height_ * dpiY);
  painter.drawPicture(0, 0, background_);
  painter.restore();
}

/*
 * Builds the widgets that show a ScanImport's page: a viewport that paints the visible part of the
 * page, two scroll bars, and the file-name label, count label and "Next" button, which are
 * children of the viewport. State flows one way. ScanImport's viewChanged and imageChanged signals
 * make the widgets copy its View and repaint, while bar moves, the "Next" click and mouse events
 * go back to ScanImport as calls. The labels and the button are offset by the negated scroll
 * values, so they move with the page. The filling_ flag keeps the bars' own value changes during a
 * refresh from being sent back.
 */
#include "manual/ScanView.h"

#include "manual/ScanImport.h"
#include "shell/Controls.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

namespace {

constexpr QRgb kViewportGrey = 0x808080;
// Where the file name stands on the page (pixels from its top-left corner).
constexpr QPoint kFileNamePlace{2, 2};

// The mouse buttons as the pen takes them: 1 left, 2 right, 4 middle.
int ButtonState(Qt::MouseButtons buttons) {
  // Each button sets its own bit, so left and right held together give 3.
  return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) | (buttons & Qt::MiddleButton ? 4 : 0);
}

// The viewport: paints the part of the page the bars bring into view and the review's frame.
class PageViewport : public QWidget {
 public:
  PageViewport(ScanImport& scan, QWidget* parent) : QWidget(parent), scan_(scan) {
    setObjectName(QStringLiteral("Picture3"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // With WA_OpaquePaintEvent Qt does not clear the widget, so the whole dirty rectangle is
    // filled grey first; whatever lies beyond the page stays grey.
    painter.fillRect(event->rect(), QColor(kViewportGrey));
    const ScanImport::View& v = scan_.view();
    if (!v.visible) return;
    const QPoint origin(-v.scX, -v.scY);
    // The page is clipped in widget coordinates and then taken back to image pixels. For example,
    // with scX 100 and a dirty rectangle spanning x 0 to 300, the image area asked for spans x 100
    // to 400.
    const QRect target = event->rect() & QRect(origin, scan_.page().Image().size());
    if (!target.isEmpty()) painter.drawImage(target.topLeft(), scan_.Picture(target.translated(-origin)));
    if (v.shapeVisible) {
      painter.setPen(QPen(Qt::red, v.shapeBorder, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      painter.setBrush(Qt::NoBrush);
      // The outline lies inside the framed pixels.
      const double inset = v.shapeBorder / 2.0;
      // With a border of 3, the inset is 1.5, so the 3-pixel line covers exactly the outermost
      // pixels of the shape.
      painter.drawRect(QRectF(v.shape.translated(origin)).adjusted(inset, inset, -inset, -inset));
    }
  }
  // A press reports the button that changed, while a move reports every button held, so dragging
  // keeps painting with the same colour.
  void mousePressEvent(QMouseEvent* e) override { pen(ButtonState(e->button()), e); }
  void mouseMoveEvent(QMouseEvent* e) override { pen(ButtonState(e->buttons()), e); }
  void mouseReleaseEvent(QMouseEvent*) override { scan_.Picture1_MouseUp(); }

 private:
  void pen(int buttons, QMouseEvent* e) {
    if (!scan_.view().visible) return;  // no page shown
    // Adding the scroll offset turns the widget position into an image pixel, which is what
    // Picture1_MouseDown expects.
    const QPointF p = e->position() + QPointF(scan_.view().scX, scan_.view().scY);
    scan_.Picture1_MouseDown(buttons, p.x(), p.y());
  }

  ScanImport& scan_;
};

}  // namespace

ScanView::ScanView(ScanImport& scan, QWidget* parent) : QWidget(parent), scan_(scan) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  picture3_ = new PageViewport(scan, this);
  grid->addWidget(picture3_, 0, 0);
  scX_ = new QScrollBar(Qt::Horizontal, this);
  scX_->setObjectName(QStringLiteral("ScX"));
  grid->addWidget(scX_, 1, 0);
  scY_ = new QScrollBar(Qt::Vertical, this);
  scY_->setObjectName(QStringLiteral("ScY"));
  grid->addWidget(scY_, 0, 1);
  connect(scX_, &QScrollBar::valueChanged, this, [this](int v) {
    // Bar changes made by showView are not sent back to ScanImport.
    if (!filling_) scan_.ScX_Change(v);
  });
  connect(scY_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!filling_) scan_.ScY_Change(v);
  });

  lblNOMBMP_ = new QLabel(picture3_);
  lblNOMBMP_->setObjectName(QStringLiteral("lblNOMBMP"));
  lblNOMBMP_->setTextFormat(Qt::PlainText);
  lblNOMBMP_->setFont(QFont(QStringLiteral("Verdana"), 8));
  lblNOMBMP_->setFixedSize(400, 15);
  lblQTE_ = new QLabel(picture3_);
  lblQTE_->setObjectName(QStringLiteral("lblQTE"));
  lblQTE_->setTextFormat(Qt::PlainText);
  QPalette red = lblQTE_->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblQTE_->setPalette(red);
  QFont bold = lblQTE_->font();
  bold.setBold(true);
  lblQTE_->setFont(bold);
  cmdNEXT_ = new QPushButton(QStringLiteral("Next"), picture3_);
  cmdNEXT_->setObjectName(QStringLiteral("cmdNEXT"));
  SetTag(cmdNEXT_, QStringLiteral("1222-1223"));
  connect(cmdNEXT_, &QPushButton::clicked, this, [this] { scan_.cmdNEXT_Click(); });

  connect(&scan_, &ScanImport::viewChanged, this, &ScanView::showView);
  connect(&scan_, &ScanImport::imageChanged, this, &ScanView::showImage);
  // "Next" stays disabled while a page is being read.
  connect(&scan_, &ScanImport::readingChanged, cmdNEXT_, [this](bool reading) { cmdNEXT_->setEnabled(!reading); });
  showView();
}

void ScanView::showView() {
  const ScanImport::View& v = scan_.view();
  filling_ = true;
  scX_->setVisible(v.visible);
  scY_->setVisible(v.visible);
  // A page that fits in the view can give a negative maximum, and this clamps it to 0.
  scX_->setRange(0, std::max(0, v.maxX));
  scY_->setRange(0, std::max(0, v.maxY));
  scX_->setPageStep(v.largeStep);
  scY_->setPageStep(v.largeStep);
  scX_->setSingleStep(v.smallStep);
  scY_->setSingleStep(v.smallStep);
  scX_->setValue(v.scX);
  scY_->setValue(v.scY);
  filling_ = false;
  const QPoint origin(-v.scX, -v.scY);
  lblNOMBMP_->setText(v.lblNOMBMP);
  lblNOMBMP_->move(origin + kFileNamePlace);
  lblNOMBMP_->setVisible(v.visible);
  lblQTE_->setText(v.lblQTE);
  lblQTE_->setGeometry(v.qte.translated(origin));
  lblQTE_->setVisible(v.visible && v.qteVisible);
  cmdNEXT_->adjustSize();
  // The button is at least 60 pixels wide and 4 pixels taller than the count label.
  cmdNEXT_->resize(std::max(cmdNEXT_->width(), 60), ScanImport::kQteHeight + 4);
  cmdNEXT_->move(v.next + origin);
  cmdNEXT_->setVisible(v.visible && v.nextVisible);
  picture3_->update();
}

void ScanView::showImage(const QRect& area) {
  const ScanImport::View& v = scan_.view();
  // A null area means the whole view is repainted. Otherwise the image-pixel area is shifted by
  // the scroll offset into widget coordinates.
  if (area.isNull())
    picture3_->update();
  else
    picture3_->update(area.translated(-v.scX, -v.scY));
}

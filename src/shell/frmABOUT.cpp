/*
 * Builds the modal about box: three generated logo pictures, of which only the first is shown, a
 * plain-text line from ProductMakers, and a label styled as a link whose text is the web address
 * for the current language. The constructor lays out the widgets, then applies the language and
 * sets the caption and the address. A left-button release on the address label, caught by
 * eventFilter, opens the same address through ShellOpen, and the button closes the box.
 */
#include "shell/frmABOUT.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "foundation/Module1.h"
#include "foundation/ProductInfo.h"
#include "foundation/Settings.h"
#include "platform/ShellOpen.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

// Draws a 150 by 150 logo on white: a ball filled with one of three colours chosen by index modulo
// 3 (index 4 gives the second colour), its seams, and a bold caption in the 20-pixel band below
// the ball, whose rect ends at y 130.
QPixmap AboutLogo(int index) {
  const QColor ball[] = {QColor(232, 112, 32), QColor(40, 90, 170), QColor(60, 60, 60)};
  QPixmap pm(150, 150);
  pm.fill(Qt::white);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r(15, 10, 120, 120);
  p.setPen(QPen(Qt::black, 2.5));
  p.setBrush(ball[index % 3]);
  p.drawEllipse(r);
  // The seams of a basketball.
  p.setBrush(Qt::NoBrush);
  // A vertical and a horizontal line through the ball's centre, then two curves that start and end
  // 22 pixels in from each side and bow inward towards the centre.
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
  p.drawLine(QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()));
  QPainterPath seams;
  seams.moveTo(r.left() + 22, r.top() + 14);
  seams.cubicTo(r.left() + 48, r.top() + 40, r.left() + 48, r.bottom() - 40, r.left() + 22, r.bottom() - 14);
  seams.moveTo(r.right() - 22, r.top() + 14);
  seams.cubicTo(r.right() - 48, r.top() + 40, r.right() - 48, r.bottom() - 40, r.right() - 22, r.bottom() - 14);
  p.drawPath(seams);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(16);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(0, 130, 150, 20), Qt::AlignCenter, QStringLiteral("KORVANE"));
  return pm;
}

frmABOUT::frmABOUT(Module1& state, QWidget* owner)
    : Form<QDialog>(QStringLiteral("frmABOUT"), owner), state_(state) {
  setModal(true);

  auto* pictures = new QHBoxLayout;
  pictures->addStretch();
  for (int i = 0; i < 3; ++i) {
    Picture1[i] = new QLabel(this);
    Picture1[i]->setObjectName(QStringLiteral("Picture1"));
    // The three labels share one object name and are told apart only by their control index.
    SetControlIndex(Picture1[i], i);
    Picture1[i]->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
    Picture1[i]->setPixmap(AboutLogo(i));
    pictures->addWidget(Picture1[i]);
  }
  pictures->addStretch();

  Label1 = new QLabel(ProductMakers(), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setAlignment(Qt::AlignCenter);

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setTextFormat(Qt::PlainText);
  Label2->setAlignment(Qt::AlignCenter);
  // Underline, blue text and a pointing cursor make the label look like a link; the event filter
  // installed below makes it act like one.
  Label2->setCursor(Qt::PointingHandCursor);
  QFont link = Label2->font();
  link.setUnderline(true);
  Label2->setFont(link);
  QPalette blue = Label2->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 200));
  Label2->setPalette(blue);
  // The filter turns a left-button release on this label into Label2_Click.
  Label2->installEventFilter(this);

  Command1 = new QPushButton(QStringLiteral("Fermer"), this);
  Command1->setObjectName(QStringLiteral("Command1"));
  SetTag(Command1, QStringLiteral("1088-0"));
  connect(Command1, &QPushButton::clicked, this, &frmABOUT::Command1_Click);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(pictures);
  layout->addWidget(Label1);
  layout->addWidget(Label2);
  layout->addSpacing(6);
  layout->addLayout(buttons);

  // Load.
  ApplyLanguage(this, state_);
  // These are set after ApplyLanguage, so any text it gave the caption or the address label is
  // replaced.
  setWindowTitle(ProductCaption());
  Label2->setText(WebPageAddress(state_.LanguageOffset));
  Picture1[0]->setVisible(true);
  Picture1[1]->setVisible(false);
  Picture1[2]->setVisible(false);
}

void frmABOUT::ShowModal(Module1& state, QWidget* owner) {
  auto* about = new frmABOUT(state, owner);
  about->exec();
}

void frmABOUT::Command1_Click() { close(); }

void frmABOUT::Label2_Click() {
  // The address is computed again from the language offset, not read back from the label.
  ShellOpen(WebPageAddress(state_.LanguageOffset), QString());
}

bool frmABOUT::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label2 && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Label2_Click();
    return true;
  }
  return Form<QDialog>::eventFilter(watched, event);
}

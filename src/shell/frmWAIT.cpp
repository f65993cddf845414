#include "shell/frmWAIT.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "foundation/Localiser.h"
#include "foundation/Module1.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A progress bar painted plainly (a frame, the done part in the highlight colour): a long loop
// repaints it after every step, which the style's own drawing makes ten times slower.
class PlainProgressBar : public QProgressBar {
 public:
  using QProgressBar::QProgressBar;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const qint64 span = static_cast<qint64>(maximum()) - minimum();
    if (span > 0 && value() > minimum()) {
      const qint64 done = static_cast<qint64>(value()) - minimum();
      const int w = static_cast<int>(done * (r.width() - 1) / span);
      p.fillRect(QRect(r.left() + 1, r.top() + 1, w, r.height() - 1), palette().color(QPalette::Highlight));
    }
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(r);
  }
};

}  // namespace

frmWAIT::frmWAIT(Module1& state) : Form<QDialog>(QStringLiteral("frmWAIT"), nullptr), state_(state) {
  SetTag(this, QStringLiteral("1373"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);

  lblMESSAGE = new QLabel(QStringLiteral("Message"), this);
  lblMESSAGE->setObjectName(QStringLiteral("lblMESSAGE"));
  lblMESSAGE->setTextFormat(Qt::PlainText);
  lblMESSAGE->setWordWrap(true);
  lblMESSAGE->setMinimumWidth(380);

  PBar = new PlainProgressBar(this);
  PBar->setObjectName(QStringLiteral("PBar"));
  PBar->setRange(0, 100);
  PBar->setValue(0);
  PBar->setTextVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(lblMESSAGE);
  layout->addWidget(PBar);

  ApplyLanguage(this, state_);
}

void frmWAIT::SetMessage(const QString& text) { lblMESSAGE->setText(text); }

void frmWAIT::SetMessageId(int id, qint64 count) {
  SetMessage(CountMessage(id, state_.LanguageOffset, count));
}

void frmWAIT::SetSteps(int maximum) {
  PBar->setRange(0, maximum);
  PBar->setValue(0);
}

void frmWAIT::SetValue(int value) {
  // The bar would draw itself at once at every value.
  PBar->setUpdatesEnabled(false);
  PBar->setValue(std::clamp(value, PBar->minimum(), PBar->maximum()));
  PBar->setUpdatesEnabled(true);
}


void frmWAIT::Repaint() { repaint(); }

void frmWAIT::changeEvent(QEvent* event) {
  Form<QDialog>::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible()) return;
  // Take the focus back, but never from a message the program is asking in a modal box.
  QTimer::singleShot(0, this, [this] {
    if (isVisible() && !isActiveWindow() && !QApplication::activeModalWidget()) {
      raise();
      activateWindow();
    }
  });
}

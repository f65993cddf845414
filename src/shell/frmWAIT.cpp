#include "shell/frmWAIT.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "foundation/Localiser.h"
#include "foundation/Module1.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

frmWAIT::frmWAIT(Module1& state) : Form<QDialog>(QStringLiteral("frmWAIT"), nullptr), state_(state) {
  SetTag(this, QStringLiteral("1373"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(false);

  lblMESSAGE = new QLabel(QStringLiteral("Message"), this);
  lblMESSAGE->setObjectName(QStringLiteral("lblMESSAGE"));
  lblMESSAGE->setTextFormat(Qt::PlainText);
  lblMESSAGE->setWordWrap(true);
  lblMESSAGE->setMinimumWidth(380);

  PBar = new QProgressBar(this);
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

void frmWAIT::Step() {
  if (PBar->value() < PBar->maximum()) PBar->setValue(PBar->value() + 1);
  Repaint();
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

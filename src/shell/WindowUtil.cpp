#include "WindowUtil.h"

#include "Controls.h"
#include "FormRegistry.h"
#include "MessageSink.h"
#include "WinColour.h"

#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

void SetStatButtonsColor(QWidget* liveWindow, qint32 colour) {
  if (!liveWindow) return;
  const QColor c = ToQColor(colour);
  for (QPushButton* b : liveWindow->findChildren<QPushButton*>()) {
    if (KindOf(b) != ControlKind::CommandButton || !b->objectName().startsWith(QStringLiteral("cmdBUT"))) continue;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
  }
}

void SetStatButtonsColor(qint32 colour) {
  SetStatButtonsColor(FindForm(QStringLiteral("frmLIVE")), colour);
}

bool PrintDestinationAvailable() {
  if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty()) return true;
  QPrinter pdf;
  pdf.setOutputFormat(QPrinter::PdfFormat);
  return pdf.isValid();
}

bool CheckDefaultPrinter(QWidget* parent, const std::function<bool()>& destinationAvailable,
                         MessageSink* sink) {
  if (destinationAvailable()) return true;
  const QString title = QStringLiteral("Printer Error");
  const QString text = QStringLiteral("No default printer installed.");
  if (sink) {
    sink->showMessage(title, text);
  } else {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
  return false;
}

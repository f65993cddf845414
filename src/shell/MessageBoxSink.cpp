#include "shell/MessageBoxSink.h"

void MessageBoxSink::showMessage(const QString& title, const QString& text) {
  QMessageBox box(icon_, title, text, QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

#include "shell/MessageBoxSink.h"

#include "foundation/StatsEngine.h"
#include "shell/WindowUtil.h"

void MessageBoxSink::showMessage(const QString& title, const QString& text) {
  // A replay error stops with the critical icon in every window.
  QMessageBox box(title == kReplayErrorTitle ? QMessageBox::Critical : icon_, title, text, QMessageBox::Ok, owner_);
  box.setTextFormat(Qt::PlainText);
  FitCaption(box);
  box.exec();
}

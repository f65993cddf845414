/*
 * BreakableText breaks long blank-free runs with zero-width spaces; showMessage shows the result
 * in a modal box, or shows nothing while SetNobodyReads holds.
 */
#include "shell/MessageBoxSink.h"

#include "foundation/StatsEngine.h"
#include "shell/WindowUtil.h"

QString BreakableText(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / kBreakableRun);
  qsizetype run = 0;
  for (const QChar c : text) {
    if (c.isSpace()) {
      run = 0;
    } else if (run == kBreakableRun) {
      out += QChar(0x200B);
      run = 1;
    } else {
      ++run;
    }
    out += c;
  }
  return out;
}

namespace {

bool nobodyReads = false;

}  // namespace

void MessageBoxSink::SetNobodyReads(bool nobody) { nobodyReads = nobody; }

void MessageBoxSink::showMessage(const QString& title, const QString& text) {
  if (nobodyReads) return;
  // A replay error stops with the critical icon in every window.
  QMessageBox box(title == kReplayErrorTitle ? QMessageBox::Critical : icon_, title, BreakableText(text), QMessageBox::Ok,
                  owner_);
  box.setTextFormat(Qt::PlainText);
  FitCaption(box);
  box.exec();
}

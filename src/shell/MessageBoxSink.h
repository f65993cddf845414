#pragma once

#include "foundation/MessageSink.h"

#include <QMessageBox>

// A message's text as a box shows it: a run of more than kBreakableRun characters without a
// blank (a quoted line of a file, a long path) takes a zero-width space after every
// kBreakableRun characters, so the box can wrap it instead of growing past the screen.
constexpr qsizetype kBreakableRun = 40;
QString BreakableText(const QString& text);

// Shows each message in a modal box with an OK button, the text as plain text (BreakableText); a
// replay error of the statistics engine ("ERREUR") with the critical icon, any other with the
// given icon.
class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* owner, QMessageBox::Icon icon = QMessageBox::Warning) : owner_(owner), icon_(icon) {}
  void showMessage(const QString& title, const QString& text) override;

  // While the program ends with nobody there to read a message (after a signal), no box shows:
  // whoever told the message goes on as after its OK.
  static void SetNobodyReads(bool nobody);

 private:
  QWidget* owner_;
  QMessageBox::Icon icon_;
};

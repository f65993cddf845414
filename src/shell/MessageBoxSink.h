#pragma once

#include "foundation/MessageSink.h"

#include <QMessageBox>

// Shows each message in a modal box with an OK button, the text as plain text; a replay error
// of the statistics engine ("ERREUR") with the critical icon, any other with the given icon.
class MessageBoxSink : public MessageSink {
 public:
  explicit MessageBoxSink(QWidget* owner, QMessageBox::Icon icon = QMessageBox::Warning) : owner_(owner), icon_(icon) {}
  void showMessage(const QString& title, const QString& text) override;

 private:
  QWidget* owner_;
  QMessageBox::Icon icon_;
};

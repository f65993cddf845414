#pragma once

#include "shell/Form.h"

#include <QDialog>

class QLabel;
class QProgressBar;
struct Module1;

// "One moment please...": a modeless message with a progress bar that long operations show
// while they work on the same thread. The caller shows it (without owner), sets the message
// and the progress maximum, advances the bar after each step and repaints the window, and
// closes it when done. While it is open it takes the focus back whenever it loses it.
class frmWAIT : public Form<QDialog> {
  Q_OBJECT

 public:
  explicit frmWAIT(Module1& state);

  // The message, shown as plain text.
  void SetMessage(const QString& text);
  // The text of id in the current language with "XXX" replaced by count
  // (1374 with 12: "Loading the 12 Games Found...").
  void SetMessageId(int id, qint64 count = 0);
  // Sets the progress maximum and puts the bar back to 0.
  void SetSteps(int maximum);
  // The bar at value (within its range), drawn when the window is next drawn.
  void SetValue(int value);
  // Draws the window now, while the caller keeps the thread.
  void Repaint();

  QLabel* lblMESSAGE = nullptr;
  QProgressBar* PBar = nullptr;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  Module1& state_;
};

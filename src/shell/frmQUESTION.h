#pragma once

#include "shell/Form.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;
struct Module1;

// A question with three answers whose texts the caller chooses. The caller sets
// QuestionTitle, QuestionText and QuestionButtons(0..2) of the shared state, shows the window
// modally (Ask) and reads QuestionAnswer: 1, 2 or 3 for the first, second or third button.
// Escape and the frame's close button leave the question without an answer: QuestionAnswer
// stays as the caller left it (callers set 0 first and take it as Cancel). The texts come from
// the caller already in the user's language; the window is not localised.
class frmQUESTION : public Form<QDialog> {
  Q_OBJECT

 public:
  explicit frmQUESTION(Module1& state, QWidget* owner = nullptr);

  // Shows the question modally, owned by owner, and returns the answer (also left in
  // state.QuestionAnswer).
  static int Ask(Module1& state, QWidget* owner);

  void cmdBt_Click(int index);

  QLabel* Label1 = nullptr;
  std::array<QPushButton*, 3> cmdBt{};

 private:
  Module1& state_;
};

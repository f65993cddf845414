/*
 * Builds a modal question whose title, text and three button captions come from the shared state,
 * and returns which button was pressed. The constructor lays out a wrapping plain-text label above
 * a centred row of the three buttons, then fills them from QuestionTitle, QuestionText and
 * QuestionButtons. Ask runs the window and reads QuestionAnswer, which only a button click writes.
 */
#include "shell/frmQUESTION.h"

#include "shell/Controls.h"
#include "foundation/Module1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmQUESTION::frmQUESTION(Module1& state, QWidget* owner)
    : Form<QDialog>(QStringLiteral("frmQUESTION"), owner), state_(state) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setMinimumWidth(360);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i = 0; i < 3; ++i) {
    cmdBt[i] = new QPushButton(this);
    cmdBt[i]->setObjectName(QStringLiteral("cmdBt"));
    SetControlIndex(cmdBt[i], i);
    // No button becomes the dialog's default when it takes the focus.
    cmdBt[i]->setAutoDefault(false);
    cmdBt[i]->setMinimumWidth(100);
    // i is captured by value, so each button reports its own index.
    connect(cmdBt[i], &QPushButton::clicked, this, [this, i] { cmdBt_Click(i); });
    buttons->addWidget(cmdBt[i]);
  }
  buttons->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1, 1);
  layout->addSpacing(8);
  layout->addLayout(buttons);

  // Load: the caller's texts. The answer is the caller's to reset before asking.
  setWindowTitle(state_.QuestionTitle);
  Label1->setText(state_.QuestionText);
  for (int i = 0; i < 3; ++i) cmdBt[i]->setText(state_.QuestionButtons[i]);
}

int frmQUESTION::Ask(Module1& state, QWidget* owner) {
  auto* question = new frmQUESTION(state, owner);
  question->exec();
  return state.QuestionAnswer;
}

void frmQUESTION::cmdBt_Click(int index) {
  // Index 0 to 2 becomes answer 1 to 3: the third button stores 3.
  state_.QuestionAnswer = static_cast<qint16>(index + 1);
  close();
}

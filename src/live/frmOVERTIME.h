#pragma once

#include "shell/Form.h"

#include <QDialog>

class GameJournal;
class MessageSink;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
struct Module1;

// The overtime dialog: the length of the overtime in whole minutes and whether the team fouls
// of the last regular period still count. Accept puts the length into LiveGame.ClockSeconds and
// the choice into LiveGame.KeepBonus and the game file's [DETAILS] KEEPBONUS; closing it any
// other way changes nothing.
class frmOVERTIME : public Form<QDialog> {
  Q_OBJECT

 public:
  explicit frmOVERTIME(Module1& state, QWidget* owner = nullptr, MessageSink* sink = nullptr);
  ~frmOVERTIME() override;

  // Shows the dialog modally, owned by owner; returns once it has closed. With the game's
  // journal, the choice is written through it (counted with the unsaved events on failure).
  static void Ask(Module1& state, QWidget* owner, MessageSink* sink = nullptr, GameJournal* journal = nullptr);

  void UpDown1_Change();
  void cmdOK_Click();

  QLabel* lblTEMPS = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QCheckBox* Check1 = nullptr;
  QPushButton* cmdOK = nullptr;
  GameJournal* Journal = nullptr;

 private:
  Module1& m_;
  MessageSink* sink_;
};

#pragma once

#include "shell/Form.h"
#include "foundation/KeypadSettings.h"

#include <QDialog>

#include <array>

class MessageSink;
class QLabel;
class QLineEdit;
class QPushButton;
struct Module1;

// The keypad settings ("External Keypad Configuration"): one box per keypad command; a key
// pressed in a box binds it to that command and the box shows the key's label. "Save" writes
// the 17 bindings and gives the keypad their codes at once; "Close" leaves without saving.
class frmConfiguration : public Form<QDialog> {
  Q_OBJECT

 public:
  // sink: where messages go; nullptr shows message boxes.
  explicit frmConfiguration(Module1& state, QWidget* owner = nullptr, MessageSink* sink = nullptr);

  // Shows the dialog modally, owned by owner, and returns when it has closed.
  static void ShowModal(Module1& state, QWidget* owner, MessageSink* sink = nullptr);

  void Form_Load();
  // keyCode: the Windows virtual-key code of the key pressed in box index; set to 0 (consumed).
  void txtTOUCHE_KeyDown(int index, int& keyCode, Qt::KeyboardModifiers shift);
  void Command1_Click();
  void Command2_Click();

  // The code that Save stores for box index.
  qint16 pendingCode(int index) const { return boxes_[index].pendingCode; }

  std::array<QLineEdit*, kKeypadCommands> txtTOUCHE{};
  QLabel* Label1 = nullptr;                  // instruction
  QLabel* Label34 = nullptr;                 // "Clock"
  QLabel* Label35 = nullptr;                 // "Accept"
  QLabel* Label36 = nullptr;                 // "Clear"
  QLabel* Label50 = nullptr;                 // "MAIN Team" (OK0)
  QLabel* Label2 = nullptr;                  // "SECONDARY Team" (OK1)
  std::array<QLabel*, 13> commandNames{};    // Label37 to Label49: "PF" ... "OUT All"
  QPushButton* Command1 = nullptr;           // "Save"
  QPushButton* Command2 = nullptr;           // "Close"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Module1& state_;
  MessageSink* sink_;
  KeypadBoxes boxes_;
};

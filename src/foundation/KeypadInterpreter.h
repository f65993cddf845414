#pragma once

#include <QString>

struct Module1;

// What the keypad interpreter uses of the live input window: the entry label and its panel,
// the clock button, the on-court rows, the roster buttons, and the button handlers it presses
// exactly as a mouse click would. The live window implements it; tests use a fake.
class KeypadLiveWindow {
 public:
  virtual ~KeypadLiveWindow() = default;

  virtual QString cmdSTARTCaption() const = 0;
  virtual void cmdSTART_Click() = 0;

  // lblACTION's caption and the visibility of the panel picINPUT that holds it.
  virtual void setActionCaption(const QString& text) = 0;
  virtual void setInputPanelVisible(bool visible) = 0;

  // lblNO(row), rows 0-4 team 0, 5-9 team 1: the jersey of the player in the row, as text.
  virtual QString lblNOCaption(int row) const = 0;
  // cmdJERSEY(index), 0-14 team 0, 15-29 team 1: caption and background (65280 on court).
  virtual QString cmdJERSEYCaption(int index) const = 0;
  virtual qint32 cmdJERSEYBackColor(int index) const = 0;
  virtual void cmdJERSEY_Click(int index) = 0;
  virtual void cmdOUTALL_Click(int team) = 0;

  // The stat buttons of an on-court row.
  virtual void cmdBUTBS_Click(int row) = 0;
  virtual void cmdBUTTO_Click(int row) = 0;
  virtual void cmdBUTST_Click(int row) = 0;
  virtual void cmdBUTF_Click(int row) = 0;
  virtual void cmdBUTTF_Click(int row) = 0;
  virtual void cmdBUTORB_Click(int row) = 0;
  virtual void cmdBUTDRB_Click(int row) = 0;
  virtual void cmdBUTU1_Click(int row) = 0;
  virtual void cmdBUTU2_Click(int row) = 0;
  virtual void cmdBUTA_Click(int row) = 0;
};

// One key of the external keypad. keyCode is the Windows virtual-key code; it comes back
// normalised (NumLock-off and top-row keys as keypad digits) and, when a keypad digit was
// added to the entry, as the matching top-row digit code. The entry lives in
// state.LiveGame.KeypadEntry; the key table in state.KeypadKeys. Code 0 is no key and is
// ignored.
void KeypadKeyDown(Module1& state, KeypadLiveWindow& live, qint16& keyCode);

// Executes the entry for the team of cmd ("OK0" team 0, "OK1" team 1), pressing one button
// of the live window; an entry that matches no button does nothing. Called by KeypadKeyDown.
void KeypadExecute(Module1& state, KeypadLiveWindow& live, QString& cmd);

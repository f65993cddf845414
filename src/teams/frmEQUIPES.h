#pragma once

#include "shell/ApplyLanguage.h"
#include "shell/Form.h"
#include "shell/ListView.h"
#include "foundation/Module1.h"
#include "teams/TeamStore.h"

#include <QDialog>
#include <QMessageBox>

#include <memory>
#include <vector>

class CColorDialog;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class UpDownBox;

// The teams window: the team list of the settings file, the selected team's record and its
// roster, which it edits and prints. Edits live in the window until a save or an add of a
// player writes them; changing the selection or closing the window discards them.
class frmEQUIPES : public Form<QDialog>, public OwnTexts {
  Q_OBJECT
 public:
  // Roster list columns, from 0 (the entry text).
  enum Column { colNumber = 0, colName, colPosition, colPosNum, colHeight, colWeight, colAge, colGrade, kColumns };

  frmEQUIPES(Module1& state, QWidget* owner);
  ~frmEQUIPES() override;

  // The position list in the current language.
  void LocaliseOwnTexts(int languageOffset, bool trace) override;

  // Shows the window modeless in front of owner, creating it first when it is not loaded; a
  // loaded window is only shown again, with its state.
  static frmEQUIPES* Show(Module1& state, QWidget* owner);
  // The loaded window, or nullptr.
  static frmEQUIPES* Loaded();

  // Handlers, named after their controls.
  void LoadTeamList();
  void lstequipes_Click();
  void cmdAJOUTEREQUIPE_Click();
  void cmdSAVEEQUIPE_Click();
  void cmdEFFACEREQUIPE_Click();
  void cmdCOUL_Click();
  void oColorDlg_ColorChanged(qint32 colour);
  void oColorDlg_CustomColorsChanged();
  void Command1_Click();
  void LoadTeamPlayers();
  void lvwJOUEURS_Click();
  void lvwJOUEURS_ColumnClick(int column);
  void cmdAJOUTERJOUEUR_Click();
  void cmdEFFACER_Click();
  void cmdPRINT_Click();

  // The team colour the window holds (the roster list's background), red in the low byte.
  qint32 TeamColour() const { return teamColour_; }
  // The roster list's entries in the order shown.
  std::vector<RosterEntry> RosterRows() const;

  // The controls, for the window's own use and for tests.
  QListWidget* lstequipes;
  QPushButton *cmdAJOUTEREQUIPE, *cmdEFFACEREQUIPE, *cmdSAVEEQUIPE, *Command1;
  QLineEdit *txtABB, *txtNOMEQUIPE, *txtCATEGORIE;
  QCheckBox* chkMAIN;
  QLabel* lblMAIN;
  QPushButton *cmdCOUL, *cmdPRINT;
  UpDownBox *txtNBREPERIODE, *txtDUREE, *txtBONUS, *txtPF, *txtTF;
  ListView* lvwJOUEURS;
  UpDownBox* txtJOUEURNO;
  QComboBox* cmbPOSITION = nullptr;
  QLineEdit *txtJOUEURNOM, *txtGRANDEUR, *txtPOIDS, *txtAGE, *txtGRADE;
  QPushButton *cmdAJOUTERJOUEUR, *cmdEFFACER;

 protected:
  // Shows a message box and returns the button pressed; tests answer it themselves.
  virtual QMessageBox::StandardButton MsgBox(const QString& text, QMessageBox::Icon icon, const QString& title,
                                             QMessageBox::StandardButtons buttons = QMessageBox::Ok);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void buildControls();
  int selectedTeamId() const;
  void setTeamColour(qint32 colour);
  void fillPositionList();
  void reportWriteFailure();
  void warn(int textId);

  Module1& state_;
  TeamStore store_;
  std::unique_ptr<CColorDialog> oColorDlg;  // the colour picker while it is open
  qint32 teamColour_ = 0xC0C0C0;
};

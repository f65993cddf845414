#pragma once

#include "foundation/Module1.h"
#include "teams/NewGame.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class UpDownBox;

// The new-game dialog: the visiting and home teams, the players who take part, the game's
// parameters, date, type and input type. OK writes the game file and makes it the current
// game; Cancel changes nothing. The caller learns of a new game only from a changed
// LiveGame.FileName.
class frmNEWGAME : public QDialog {
  Q_OBJECT

 public:
  frmNEWGAME(Module1& state, QWidget* parent = nullptr);

  // Asks for the file to write, starting from the proposed full path; empty when cancelled.
  using SaveDialog = std::function<QString(const QString& proposed)>;
  void setSaveDialog(SaveDialog d) { saveDialog_ = std::move(d); }
  // Shows a message; replaced in tests.
  using MessageBox = std::function<void(const QString& title, const QString& text)>;
  void setMessageBox(MessageBox b) { messageBox_ = std::move(b); }
  // Asked once the file to write is chosen, before anything is written: the game open for input
  // is left (its window asks about what it holds). False keeps that game open: nothing is
  // written and the dialog stays open. Unset, nothing is asked.
  void setLeaveOpenGame(std::function<bool()> leave) { leaveOpenGame_ = std::move(leave); }

  void OKButton_Click();
  void CancelButton_Click();
  void lstequipes_Click(int t);
  void lvwJOUEURS_DblClick(int t);
  void DTPicker1_Change();
  void UpdateOKButton();

  NewGameModel& model() { return model_; }

  std::array<QComboBox*, 2> lstequipes{};
  std::array<QRadioButton*, 2> Option1{};
  std::array<QTreeWidget*, 2> lvwJOUEURS{};
  std::array<QLineEdit*, 2> txtNOMEQUIPE{}, txtCATEGORIE{};
  UpDownBox *txtNBREPERIODE = nullptr, *txtDUREE = nullptr, *txtBONUS = nullptr, *txtPF = nullptr,
            *txtTF = nullptr;
  QLineEdit* txtDATE = nullptr;
  QDateEdit* DTPicker1 = nullptr;
  QComboBox *lstTYPEPARTIE = nullptr, *typeinput = nullptr;
  QLineEdit *txtENDROIT = nullptr, *txtBY = nullptr, *txtNOTES = nullptr;
  QPushButton *OKButton = nullptr, *CancelButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void localise();
  void Form_Load();
  void FillRosterList(int t);
  void showTeam(int t);
  void readBoxes();
  void writeBoxes();
  QString tr_(int id) const;

  Module1& state_;
  NewGameModel model_;
  SaveDialog saveDialog_;
  MessageBox messageBox_;
  std::function<bool()> leaveOpenGame_;
  std::array<QLabel*, 2> teamLabels_{}, playerLabels_{};
  std::vector<std::pair<QLabel*, int>> labels_;
  bool filling_ = false;
};

// Shows the new-game dialog modally and returns whether a game was created (the current game
// path changed). leaveOpenGame: as frmNEWGAME::setLeaveOpenGame.
bool ShowNewGameDialog(Module1& state, QWidget* parent, std::function<bool()> leaveOpenGame = {});

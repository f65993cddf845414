/*
 * Drives the new-game dialog through its widgets against a temporary program folder and a written
 * team configuration. Message boxes and the save dialog are swapped for lambdas that record what
 * they get, so the tests run without a user. The tests cover the team choices, the OK checks, a
 * cancelled save, and writing the game file. A last test renders the dialog in English and French.
 */
#include "teams/frmNEWGAME.h"
#include "teams/UpDownBox.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// QApplication keeps argc by reference and reads argv, so both live at namespace scope for the
// whole run.
int argc = 1;
char arg0[] = "test";
char* argv[] = {arg0, nullptr};
// Qt allows a single QApplication per process, so every test shares this one and never deletes it.
QApplication* app() {
  static QApplication* a = new QApplication(argc, argv);
  return a;
}

class NewGameDialogTest : public ::testing::Test {
 protected:
  // The team configuration is written after m.Main() and before the dialog is built, so the dialog
  // reads these two teams when it is constructed.
  void SetUp() override {
    app();
    m.ProgramFolder = dir.path();
    m.Main();
    m.UserStatLabels = {"U1----", "U2----"};
    QFile f(m.ConfigPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The sixth field is what the dialog shows as the duration: 10 for LYNX and 8 for OWLS.
    f.write("[TEAM]\r\n1=LYNX,AAA,Lynx College,U1----,U2----,10,4,5,5,2,8438015,0\r\n"
            "2=OWLS,U18,Night Owls,U1----,U2----,8,2,7,6,3,16744576,1\r\n"
            "[1]\r\n10=1,Ann Lee,,,,,\r\n4=2,Bo Roy,,,,,\r\n"
            "[2]\r\n7=0,Di Fox,,,,,\r\n");
    f.close();
    dialog = std::make_unique<frmNEWGAME>(m);
    // Each message is recorded as "title: text", and the save dialog returns answer; an empty
    // answer acts as a cancel.
    dialog->setMessageBox([this](const QString& title, const QString& text) { messages.push_back(title + ": " + text); });
    dialog->setSaveDialog([this](const QString& proposed) {
      proposals.push_back(proposed);
      return answer;
    });
  }
  // Setting the index from code does not run the dialog's handler, so the click handler is called
  // by hand.
  void choose(int t, const QString& text) {
    dialog->lstequipes[t]->setCurrentIndex(dialog->lstequipes[t]->findText(text));
    dialog->lstequipes_Click(t);
  }
  void fill() {
    choose(0, "OWLS-U18");
    choose(1, "LYNX-AAA");
    dialog->lstTYPEPARTIE->setCurrentIndex(2);
    // A combo box emits activated only on user action, so the test emits it after setting the
    // index.
    Q_EMIT dialog->lstTYPEPARTIE->activated(2);
    dialog->typeinput->setCurrentIndex(0);
    Q_EMIT dialog->typeinput->activated(0);
  }

  // Members are destroyed in reverse order, so the dialog goes before m and before the folder.
  QTemporaryDir dir;
  Module1 m;
  std::unique_ptr<frmNEWGAME> dialog;
  std::vector<QString> messages, proposals;
  QString answer;
};

TEST_F(NewGameDialogTest, ChoicesFillTheDialogAndEnableOk) {
  EXPECT_FALSE(dialog->OKButton->isEnabled());
  choose(0, "OWLS-U18");
  EXPECT_TRUE(dialog->Option1[0]->isChecked());
  EXPECT_EQ(dialog->txtDUREE->text(), "8");
  EXPECT_EQ(dialog->txtNOMEQUIPE[0]->text(), "Night Owls");
  EXPECT_EQ(dialog->lvwJOUEURS[0]->topLevelItemCount(), 1);
  choose(1, "LYNX-AAA");
  EXPECT_EQ(dialog->txtDUREE->text(), "10");
  ASSERT_EQ(dialog->lvwJOUEURS[1]->topLevelItemCount(), 2);
  // Jersey 4 comes first although jersey 10 comes first in the file, so the list is not in file
  // order.
  EXPECT_EQ(dialog->lvwJOUEURS[1]->topLevelItem(0)->text(0), "4");
  EXPECT_EQ(dialog->lvwJOUEURS[1]->topLevelItem(0)->text(1), "Guard");
  EXPECT_FALSE(dialog->OKButton->isEnabled()) << "no game or input type yet";
  fill();
  EXPECT_TRUE(dialog->OKButton->isEnabled());

  dialog->lvwJOUEURS[1]->setCurrentItem(dialog->lvwJOUEURS[1]->topLevelItem(0));
  dialog->lvwJOUEURS_DblClick(1);
  EXPECT_EQ(dialog->lvwJOUEURS[1]->topLevelItem(0)->text(1), "N/A");

  // Enter in the notes adds nothing and does not press a button.
  dialog->txtNOTES->setText("one line");
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog->txtNOTES, &press);
  EXPECT_EQ(dialog->txtNOTES->text(), "one line");
  EXPECT_TRUE(proposals.empty());
}

// The save dialog opens in the last games folder, on the proposed name; cancelled, it writes nothing.
TEST_F(NewGameDialogTest, CancelledSaveDialogWritesNothing) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("games"));
  m.LastPathGame = dir.filePath("games");
  fill();
  answer.clear();
  dialog->OKButton_Click();
  ASSERT_EQ(proposals.size(), 1u);
  // The proposed name joins today's date, the game type chosen by fill() ("Season") and both
  // teams' abbreviations.
  EXPECT_EQ(proposals[0],
            dir.filePath("games") + "/" + QDate::currentDate().toString("yyyy-MM-dd") + " Season OWLS-U18 LYNX-AAA.GAM");
  EXPECT_TRUE(m.LiveGame.FileName.isEmpty());
  EXPECT_EQ(m.LastPathGame, dir.filePath("games"));
  for (const QString& folder : {dir.path(), dir.filePath("games")})
    EXPECT_EQ(QDir(folder).entryList({"*.GAM"}, QDir::Files | QDir::Hidden).size(), 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(NewGameDialogTest, ValidationMessageAndCreation) {
  fill();
  dialog->txtBONUS->setText("0");
  dialog->OKButton_Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "KORVANE - Warning: Invalid Number for Bonus");
  EXPECT_TRUE(proposals.empty());

  dialog->txtBONUS->setText("5");
  answer = dir.filePath("game.GAM");
  dialog->OKButton_Click();
  EXPECT_EQ(m.LiveGame.FileName, answer);
  m.Ini.setPath(answer);
  EXPECT_EQ(m.Ini.get("DETAILS", "BONUS"), "5");
  // The first event of period 1 starts at the shown duration, 10 minutes from LYNX, the last team
  // chosen.
  EXPECT_EQ(m.Ini.get("PERIODE1", "1"), "10:00,ARRET,IN-,IN-");
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
}

TEST_F(NewGameDialogTest, Screenshot) {
  fill();
  dialog->show();
  QApplication::processEvents();
  const QString out = qEnvironmentVariable("BS_SCREENSHOT_DIR");
  if (!out.isEmpty()) dialog->grab().save(out + "/frmNEWGAME.png");
  // An offset of 4000 makes the dialog take its French texts.
  m.LanguageOffset = 4000;
  frmNEWGAME french(m);
  french.show();
  QApplication::processEvents();
  EXPECT_EQ(french.windowTitle(), "Nouvelle partie");
  if (!out.isEmpty()) french.grab().save(out + "/frmNEWGAME_fr.png");
}

}  // namespace

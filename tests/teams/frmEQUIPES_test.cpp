#include "teams/frmEQUIPES.h"
#include "shell/ApplyLanguage.h"
#include "platform/Colour.h"
#include "teams/UpDownBox.h"
#include "shell/frmPRINT.h"
#include "platform/ProfileStore.h"
#include "TestApplication.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The application object lives as long as the test program (never destroyed: key events make the
// toolkit's keyboard device, which must not outlive it at exit).
void app() { StartTestApplication(); }

std::string readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Lines joined the way the settings file is written; as std::string so that a failure prints them.
std::string lines(std::initializer_list<const char*> ls) {
  std::string out;
  for (const char* l : ls) out += std::string(l) + "\r\n";
  return out;
}

// The window with its message boxes answered by the test.
class TestTeams : public frmEQUIPES {
 public:
  using frmEQUIPES::frmEQUIPES;
  struct Shown {
    QString text, title;
    QMessageBox::Icon icon;
  };
  std::vector<Shown> shown;
  QMessageBox::StandardButton answer = QMessageBox::Yes;

 protected:
  QMessageBox::StandardButton MsgBox(const QString& text, QMessageBox::Icon icon, const QString& title,
                                     QMessageBox::StandardButtons) override {
    shown.push_back({text, title, icon});
    return answer;
  }
};

class TeamsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    ASSERT_TRUE(dir.isValid());
    state.ProgramFolder = dir.path();
    state.Main();
    state.UserStatLabels = {QStringLiteral("U1----"), QStringLiteral("U2----")};
  }
  void seed(const std::string& bytes) {
    QFile f(state.ConfigPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    f.close();
    platform::ProfileStore::instance().clearCache();
  }
  TestTeams& open() {
    window = std::make_unique<TestTeams>(state, nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return *window;
  }
  std::string file() { return readBytes(state.ConfigPath()); }
  // The team list texts in the order shown.
  QStringList teamTexts() {
    QStringList out;
    for (int i = 0; i < window->lstequipes->count(); ++i) out << window->lstequipes->item(i)->text();
    return out;
  }
  void select(const QString& text) {
    const auto found = window->lstequipes->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    window->lstequipes->setCurrentItem(found.front());
  }
  // Roster list rows as "number|name|position|height|weight|age|grade".
  QStringList roster() {
    QStringList out;
    for (int i = 0; i < window->lvwJOUEURS->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = window->lvwJOUEURS->topLevelItem(i);
      QStringList cells;
      for (int c : {0, 1, 2, 4, 5, 6, 7}) cells << it->text(c);
      out << cells.join(u'|');
    }
    return out;
  }
  void typePlayer(const char* number, int positionCode, const char* name, const char* height = "",
                  const char* weight = "", const char* age = "", const char* grade = "") {
    TestTeams& w = *window;
    w.txtJOUEURNO->setText(QString::fromUtf8(number));
    w.cmbPOSITION->setCurrentIndex(positionCode < 0 ? -1 : w.cmbPOSITION->findData(positionCode));
    w.txtJOUEURNOM->setText(QString::fromUtf8(name));
    w.txtGRANDEUR->setText(QString::fromUtf8(height));
    w.txtPOIDS->setText(QString::fromUtf8(weight));
    w.txtAGE->setText(QString::fromUtf8(age));
    w.txtGRADE->setText(QString::fromUtf8(grade));
  }

  QTemporaryDir dir;
  Module1 state;
  std::unique_ptr<TestTeams> window;
};

const char* kLynx = "1=LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,0";
const char* kHawks = "2=HAWKS,Junior,Hawks of the North,U1----,U2----,10,4,7,5,2,255,1";

TEST_F(TeamsWindowTest, OpensWithNothingSelectedAndSelectsATeam) {
  seed(lines({"[TEAM]", kLynx, kHawks, "3=0", "[1]", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,", "5=0,Bo Park,,,,,",
              "12=0", "8=4,Odd Code,,,,,"}));
  TestTeams& w = open();
  EXPECT_EQ(teamTexts(), (QStringList{"HAWKS - Junior", "LYNX - AAA "}));
  EXPECT_FALSE(w.cmdSAVEEQUIPE->isEnabled());
  EXPECT_FALSE(w.cmdCOUL->isEnabled());
  EXPECT_FALSE(w.cmdPRINT->isEnabled());
  EXPECT_EQ(w.lvwJOUEURS->topLevelItemCount(), 0);
  EXPECT_EQ(w.TeamColour(), 0xC0C0C0);
  EXPECT_EQ(w.cmbPOSITION->count(), 4);
  // An entry made current without being selected (the list taking the focus) selects no team.
  w.lstequipes->setCurrentRow(0, QItemSelectionModel::NoUpdate);
  EXPECT_FALSE(w.cmdCOUL->isEnabled());
  EXPECT_FALSE(w.cmdSAVEEQUIPE->isEnabled());

  select("HAWKS - Junior");
  EXPECT_TRUE(w.cmdSAVEEQUIPE->isEnabled());
  EXPECT_EQ(w.txtABB->text(), "HAWKS");
  EXPECT_EQ(w.txtNOMEQUIPE->text(), "Hawks of the North");
  EXPECT_EQ(w.txtDUREE->text(), "10");
  EXPECT_EQ(w.txtBONUS->text(), "7");
  EXPECT_TRUE(w.chkMAIN->isChecked());
  EXPECT_EQ(w.TeamColour(), 255);
  EXPECT_FALSE(w.cmdPRINT->isEnabled());  // no players

  select("LYNX - AAA ");
  EXPECT_EQ(w.txtCATEGORIE->text(), "AAA ");
  EXPECT_FALSE(w.chkMAIN->isChecked());
  EXPECT_EQ(roster(), (QStringList{"5|Bo Park|Center||||", "8|Odd Code|---||||",
                                   "23|Ann Lee|Guard|6ft 8in|176lbs|17|Senior"}));
  EXPECT_TRUE(w.cmdPRINT->isEnabled());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.lvwJOUEURS->topLevelItem(i)->checkState(0), Qt::Checked);
}

TEST_F(TeamsWindowTest, AddSaveAndDeleteTeams) {
  seed(lines({"[TEAM]", kLynx}));
  TestTeams& w = open();

  // An added team is selected at once; a second one too, the last in the list.
  w.cmdAJOUTEREQUIPE_Click();
  w.cmdAJOUTEREQUIPE_Click();
  EXPECT_EQ(teamTexts(), (QStringList{"LYNX - AAA ", "Newteam -  ", "Newteam -  "}));
  EXPECT_EQ(w.lstequipes->currentRow(), 2);
  EXPECT_EQ(w.lstequipes->currentItem()->data(Qt::UserRole).toInt(), 3);
  EXPECT_EQ(w.txtDUREE->text(), "8");
  EXPECT_EQ(w.TeamColour(), 0x80C0FF);

  // Saving writes twelve fields, commas turned into blanks; afterwards nothing is selected.
  w.txtABB->setText("B,C");
  w.txtCATEGORIE->setText("Midget");
  w.txtNOMEQUIPE->setText("Bees, City");
  w.txtTF->stepBy(1);
  w.chkMAIN->setChecked(true);
  state.UserStatLabels[0] = "U1-Deflections";
  w.cmdSAVEEQUIPE_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, "2=Newteam, , ,U1----,U2----,8,4,5,5,2",
                           "3=B C,Midget,Bees  City,U1-Deflections,U2----,8,4,5,5,3,8438015,1"}));
  // The remaining new team is selected again after the save.
  EXPECT_EQ(w.lstequipes->currentItem()->text(), "Newteam -  ");

  // Deleting asks first; No changes nothing.
  select("B C - Midget");
  w.answer = QMessageBox::No;
  w.cmdEFFACEREQUIPE_Click();
  ASSERT_EQ(w.shown.size(), 1u);
  EXPECT_EQ(w.shown[0].text, "Delete Selected Team?");
  EXPECT_EQ(w.shown[0].title, "KORVANE - Warning");
  EXPECT_EQ(teamTexts().size(), 3);

  w.answer = QMessageBox::Yes;
  w.cmdEFFACEREQUIPE_Click();
  EXPECT_EQ(teamTexts(), (QStringList{"LYNX - AAA ", "Newteam -  "}));
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, "2=Newteam, , ,U1----,U2----,8,4,5,5,2", "3=0"}));

  // Without a selection, delete shows message 1174 and save does nothing.
  w.lstequipes->setCurrentRow(-1);
  w.lstequipes->clearSelection();
  w.shown.clear();
  w.cmdEFFACEREQUIPE_Click();
  ASSERT_EQ(w.shown.size(), 1u);
  EXPECT_EQ(w.shown[0].text, "First, Select a Team");
  EXPECT_EQ(w.shown[0].title, "KORVANE");
  EXPECT_EQ(w.shown[0].icon, QMessageBox::Critical);

  // The deleted id is taken by the next team, in French this time.
  state.LanguageOffset = 4000;
  w.cmdAJOUTEREQUIPE_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, "2=Newteam, , ,U1----,U2----,8,4,5,5,2",
                           "3=Nouveau, , ,U1-Deflections,U2----,8,4,5,5,2"}));
  EXPECT_EQ(w.lstequipes->currentItem()->data(Qt::UserRole).toInt(), 3);
}

TEST_F(TeamsWindowTest, ColourPickedInThePickerIsSavedOrDiscarded) {
  seed(lines({"[TEAM]", kLynx, kHawks}));
  TestTeams& w = open();
  // The picker starts on the team colour; the user picks another, marks a custom colour, confirms.
  auto pick = [&](const std::function<void(QColorDialog&)>& user) {
    QTimer::singleShot(0, [user] {
      auto* open = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(open, nullptr);
      user(*open);
    });
    w.cmdCOUL_Click();
  };
  select("LYNX - AAA ");
  qint32 start = -1;
  QString title;
  pick([&](QColorDialog& d) {
    start = FromQColor(d.currentColor());
    title = d.windowTitle();
    QColorDialog::setCustomColor(2, QColor(0, 0, 255));
    d.setCurrentColor(QColor(0, 255, 0));
    d.accept();
  });
  EXPECT_EQ(start, 8438015);
  EXPECT_EQ(title, "Select the team color");
  EXPECT_EQ(w.TeamColour(), 0x00FF00);
  EXPECT_EQ(state.CustomColours[2], 0xFF0000);

  // Cancelled, the colour stays as it was.
  pick([](QColorDialog& d) {
    d.setCurrentColor(QColor(255, 0, 0));
    d.reject();
  });
  EXPECT_EQ(w.TeamColour(), 0x00FF00);

  // Not written until a save; another team selected first discards it.
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, kHawks}));
  select("HAWKS - Junior");
  select("LYNX - AAA ");
  EXPECT_EQ(w.TeamColour(), 8438015);
  pick([](QColorDialog& d) {
    d.setCurrentColor(QColor(0, 255, 0));
    d.accept();
  });
  w.cmdSAVEEQUIPE_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", "1=LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,65280,0", kHawks}));
}

TEST_F(TeamsWindowTest, RosterAddUpdateRemoveAndNumberClash) {
  seed(lines({"[TEAM]", kLynx, kHawks, "[1]", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,", "5=0,Bo Park,,,,,"}));
  TestTeams& w = open();

  // Without a team, adding shows message 1174; the checks then run in order.
  w.cmdAJOUTERJOUEUR_Click();
  ASSERT_EQ(w.shown.size(), 1u);
  EXPECT_EQ(w.shown[0].text, "First, Select a Team");
  select("LYNX - AAA ");
  struct Check {
    const char* number;
    int position;
    const char* name;
    const char* message;
  } checks[] = {{"", 1, "X", "Invalid Player Number"}, {"4", -1, "X", "Select a Position"}, {"4", 1, "", "Input Player Name"}};
  for (const Check& c : checks) {
    w.shown.clear();
    typePlayer(c.number, c.position, c.name);
    w.cmdAJOUTERJOUEUR_Click();
    ASSERT_EQ(w.shown.size(), 1u) << c.message;
    EXPECT_EQ(w.shown[0].text, c.message);
    EXPECT_EQ(w.shown[0].title, "KORVANE - Warning");
    EXPECT_EQ(w.shown[0].icon, QMessageBox::Warning);
  }
  const std::string untouched = file();
  EXPECT_EQ(untouched, lines({"[TEAM]", kLynx, kHawks, "[1]", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,", "5=0,Bo Park,,,,,"}));

  // A new player: commas cleaned, the roster rewritten in list order and reloaded by number.
  w.shown.clear();
  typePlayer("0", 9, "Diaz, Cy", "6,2", "18,0", "16", "Jun,ior");
  w.cmdAJOUTERJOUEUR_Click();
  EXPECT_TRUE(w.shown.empty());
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, kHawks, "[1]", "5=0,Bo Park,,,,,", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,",
                           "0=9,Diaz  Cy,62,180,16,Junior,"}));
  EXPECT_EQ(roster(), (QStringList{"0|Diaz  Cy|N/A|62|180|16|Junior", "5|Bo Park|Center||||",
                                   "23|Ann Lee|Guard|6ft 8in|176lbs|17|Senior"}));
  EXPECT_TRUE(w.txtJOUEURNOM->text().isEmpty());

  // The same number re-describes that player; the same name moves the player to a new number.
  typePlayer("5", 1, "Bo Parker");
  w.cmdAJOUTERJOUEUR_Click();
  typePlayer("31", 2, "Ann Lee", "6ft 9in");
  w.cmdAJOUTERJOUEUR_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, kHawks, "[1]", "0=9,Diaz  Cy,62,180,16,Junior,", "5=1,Bo Parker,,,,,",
                           "31=2,Ann Lee,6ft 9in,,,,"}));

  // A name found in the list cannot take a number another player holds: refused, nothing written.
  const std::string before = file();
  w.shown.clear();
  typePlayer("31", 0, "Bo Parker");
  w.cmdAJOUTERJOUEUR_Click();
  ASSERT_EQ(w.shown.size(), 1u);
  EXPECT_EQ(w.shown[0].text, "Number Already Taken by Another Player");
  EXPECT_EQ(file(), before);
  EXPECT_EQ(roster().size(), 3);
  EXPECT_EQ(w.txtJOUEURNOM->text(), "Bo Parker");  // the entry stays for correction

  // A removal stays in the window until the next write; another team brings the player back.
  w.lvwJOUEURS->setCurrentItem(w.lvwJOUEURS->topLevelItem(1));
  w.lvwJOUEURS_Click();
  EXPECT_EQ(w.txtJOUEURNO->text(), "5");
  EXPECT_EQ(w.cmbPOSITION->currentText(), "Forward");
  EXPECT_EQ(w.txtJOUEURNOM->text(), "Bo Parker");
  w.cmdEFFACER_Click();
  EXPECT_EQ(roster().size(), 2);
  EXPECT_TRUE(w.txtJOUEURNO->text().isEmpty());
  EXPECT_EQ(file(), before);
  select("HAWKS - Junior");
  select("LYNX - AAA ");
  EXPECT_EQ(roster().size(), 3);

  // Removed, then saved: gone for good.
  w.txtJOUEURNO->setText("5");
  w.cmdEFFACER_Click();
  w.cmdSAVEEQUIPE_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, kHawks, "[1]", "0=9,Diaz  Cy,62,180,16,Junior,", "31=2,Ann Lee,6ft 9in,,,,"}));
}

TEST_F(TeamsWindowTest, SortedRosterIsWrittenInListOrderAndReloadedByNumber) {
  seed(lines({"[TEAM]", kLynx, "[1]", "9=0,Cy,,,,,", "10=1,Al,,,19,,", "100=2,Bo,,,8,,"}));
  TestTeams& w = open();
  select("LYNX - AAA ");
  EXPECT_EQ(roster(), (QStringList{"9|Cy|Center||||", "10|Al|Forward|||19|", "100|Bo|Guard|||8|"}));

  // A new column sorts descending first, the same column again ascending; ages by value.
  w.lvwJOUEURS_ColumnClick(7);
  EXPECT_EQ(roster().first(), "10|Al|Forward|||19|");
  w.lvwJOUEURS_ColumnClick(7);
  EXPECT_EQ(roster().first(), "9|Cy|Center||||");
  w.lvwJOUEURS_ColumnClick(2);
  EXPECT_EQ(roster(), (QStringList{"9|Cy|Center||||", "100|Bo|Guard|||8|", "10|Al|Forward|||19|"}));

  // Unticked, then a save: the file follows the list order, the list comes back by number, ticked.
  w.lvwJOUEURS->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  w.cmdSAVEEQUIPE_Click();
  EXPECT_EQ(file(), lines({"[TEAM]", "1=LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,0", "[1]",
                           "9=0,Cy,,,,,", "100=2,Bo,,,8,,", "10=1,Al,,,19,,"}));
  select("LYNX - AAA ");
  EXPECT_EQ(roster(), (QStringList{"9|Cy|Center||||", "10|Al|Forward|||19|", "100|Bo|Guard|||8|"}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(w.lvwJOUEURS->topLevelItem(i)->checkState(0), Qt::Checked);
}

TEST_F(TeamsWindowTest, NumberBoxesStepWithinTheirRange) {
  seed(lines({"[TEAM]", "1=LYNX,AAA,Lynx,U1----,U2----,75,9,5,5,2,8438015,0"}));
  TestTeams& w = open();
  select("LYNX - AAA");
  EXPECT_EQ(w.txtDUREE->text(), "75");  // shown as stored, outside the range
  w.txtDUREE->stepBy(1);
  EXPECT_EQ(w.txtDUREE->text(), "60");
  w.txtNBREPERIODE->stepBy(-1);
  EXPECT_EQ(w.txtNBREPERIODE->text(), "4");
  w.txtJOUEURNO->stepBy(-1);
  EXPECT_EQ(w.txtJOUEURNO->text(), "0");
  w.txtJOUEURNO->setText("99");
  w.txtJOUEURNO->stepBy(1);
  EXPECT_EQ(w.txtJOUEURNO->text(), "99");
}

// The jersey box takes the keyboard focus from a click or Tab: Up and Down step it by one, Page Up
// and Page Down by ten, within 0 to 99, and typed digits are refused. The five team numbers stay
// out of the keyboard's way, as designed.
TEST_F(TeamsWindowTest, JerseyBoxStepsWithTheArrowAndPageKeys) {
  TestTeams& w = open();
  UpDownBox* box = w.txtJOUEURNO;
  EXPECT_TRUE(box->focusPolicy() & Qt::ClickFocus);
  EXPECT_TRUE(box->focusPolicy() & Qt::TabFocus);
  for (UpDownBox* n : {w.txtNBREPERIODE, w.txtDUREE, w.txtBONUS, w.txtPF, w.txtTF}) EXPECT_EQ(n->focusPolicy(), Qt::NoFocus);
  w.activateWindow();
  box->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  const struct {
    int key;
    int times;
    const char* after;
  } steps[] = {
      {Qt::Key_Up, 1, "1"},      {Qt::Key_PageUp, 2, "21"}, {Qt::Key_PageUp, 9, "99"}, {Qt::Key_Down, 1, "98"},
      {Qt::Key_PageDown, 1, "88"}, {Qt::Key_5, 1, "88"},     {Qt::Key_PageDown, 9, "0"}, {Qt::Key_Down, 1, "0"},
  };
  for (const auto& s : steps) {
    for (int i = 0; i < s.times; ++i) {
      QKeyEvent press(QEvent::KeyPress, s.key, Qt::NoModifier, s.key == Qt::Key_5 ? QStringLiteral("5") : QString());
      QApplication::sendEvent(box, &press);
      QKeyEvent release(QEvent::KeyRelease, s.key, Qt::NoModifier);
      QApplication::sendEvent(box, &release);
    }
    EXPECT_EQ(box->text(), QString::fromLatin1(s.after)) << s.key;
  }
}

}  // namespace

namespace {

TEST_F(TeamsWindowTest, FailedWriteIsReportedAndTheListKeepsItsEntries) {
  seed(lines({"[TEAM]", kLynx, "[1]", "5=0,Bo Park,,,,,"}));
  TestTeams& w = open();
  select("LYNX - AAA ");
  platform::ProfileStore::instance().setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  typePlayer("7", 1, "Dee Fox");
  w.cmdAJOUTERJOUEUR_Click();
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  ASSERT_EQ(w.shown.size(), 1u);
  EXPECT_TRUE(w.shown[0].text.contains(QStringLiteral("disk full")));
  EXPECT_TRUE(w.shown[0].text.contains(state.ConfigPath()));
  EXPECT_EQ(w.shown[0].icon, QMessageBox::Critical);
  EXPECT_EQ(roster(), (QStringList{"5|Bo Park|Center||||"}));
  EXPECT_EQ(w.txtJOUEURNOM->text(), "Dee Fox");
  EXPECT_EQ(file(), lines({"[TEAM]", kLynx, "[1]", "5=0,Bo Park,,,,,"}));
}

}  // namespace

namespace {

// The roster print takes the team fields and the ticked entries as the window shows them.
TEST_F(TeamsWindowTest, PrintShowsTheTickedEntriesAsShown) {
  seed(lines({"[TEAM]", kLynx, "[1]", "4=2,Ann Lee,6ft 8in,176lbs,17,Senior,", "5=0,Bo Park,,,,,", "23=9,Dee Fox,,,,,"}));
  TestTeams& w = open();
  select("LYNX - AAA ");
  w.lvwJOUEURS->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
  w.txtNOMEQUIPE->setText(QStringLiteral("  Lynx College"));
  w.cmdPRINT_Click();

  frmPRINT* preview = frmPRINT::Loaded();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(preview->isVisible());
  EXPECT_EQ(state.ReportTitle, QStringLiteral("LYNX - AAA   Lynx College"));
  EXPECT_EQ(state.ReportPageCount, 1);
  QStringList numbers;
  for (const QString& line : preview->Document().Picture1(0).Record())
    if (line.startsWith(QStringLiteral("PrintText")) && line.contains(QStringLiteral(" C (532.5, ")))
      numbers << line.section(u'"', 1, 1) + line.section(u',', 1, 1).section(u')', 0, 0);
  EXPECT_EQ(numbers, (QStringList{"# 1560", "4 1950", "23 2340"}));
  preview->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The localiser's hook rebuilds the position list in the language switched to.
TEST_F(TeamsWindowTest, PositionListFollowsTheLanguage) {
  TestTeams& w = open();
  w.cmbPOSITION->addItem(QStringLiteral("old"), 5);
  for (int offset : {0, 4000}) {
    state.LanguageOffset = static_cast<qint16>(offset);
    ApplyLanguage(&w, state);
    ASSERT_EQ(w.cmbPOSITION->count(), 4);
    const int codes[] = {0, 1, 2, 9};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(w.cmbPOSITION->itemData(i).toInt(), codes[i]);
  }
  EXPECT_EQ(w.cmbPOSITION->itemText(3), QString::fromUtf8("N/D"));
}

// The keypad settings window: keys pressed in its boxes, Save and Close, and the menu item.
#include "shell/frmConfiguration.h"

#include "foundation/FirstRun.h"
#include "shell/FormRegistry.h"
#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "TestApplication.h"
#include "TextFit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class frmConfigurationTest : public ::testing::Test {
 protected:
  // Only the application is shared; each test writes its own defaults in a fresh folder.
  static void SetUpTestSuite() {
    StartTestApplication();
  }
  void SetUp() override {
    state.ProgramFolder = dir.path();
    state.Main();
    // Nothing is read into state here: opening the window reads the keypad bindings.
    ASSERT_TRUE(WriteFirstRunDefaults(state.ConfigPath(), state.ProgramFolder, 0));
  }
  QString stored(const QString& key) {
    cinifile ini;
    ini.setPath(state.ConfigPath());
    return ini.get(QStringLiteral("CONFIGURATION"), key);
  }
  // Written before a window opens, so the window reads the value when it loads.
  void store(const QString& key, const QString& value) {
    cinifile ini;
    ini.setPath(state.ConfigPath());
    ini.set(QStringLiteral("CONFIGURATION"), key, value);
  }
  // A key pressed in box index.
  static void press(frmConfiguration* w, int index, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w->txtTOUCHE[index], &event);
  }

  QTemporaryDir dir;
  Module1 state;
  CollectingSink sink;
};

TEST_F(frmConfigurationTest, OpensWithTheStoredLabels) {
  auto* w = new frmConfiguration(state, nullptr, &sink);
  // Default labels in command-index order, as first-run writes them.
  const char* labels[kKeypadCommands] = {"ENTER",   "BACK",   "PLUS",  "9-PAGEUP", "6-RIGHT",  "7-HOME",
                                         "8-UP",    "2-DOWN", "1-END", "3-HOME",   ".-DELETE", "4-LEFT",
                                         "5-CLEAR", "DIVISE", "MULT",  "0-INS",    "MINUS"};
  for (int i = 0; i < kKeypadCommands; ++i) EXPECT_EQ(w->txtTOUCHE[i]->text(), QLatin1String(labels[i])) << i;
  // Code 105 is what the file stores with "9-PAGEUP", as the Close test's stored value
  // "105-9-PAGEUP" shows.
  EXPECT_EQ(state.KeypadKeys[kpPF].Code, 105) << "opening reads the codes";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("External Keypad Configuration"));
  EXPECT_EQ(w->txtTOUCHE[kpCLOCK]->toolTip(), QStringLiteral("Key to STOP and START the Clock"));
  EXPECT_EQ(w->txtTOUCHE[kpOK1]->toolTip(), QStringLiteral("Key to Confirm Input for the Secondary Team"));
  EXPECT_EQ(w->Label50->text(), QStringLiteral("MAIN Team"));
  EXPECT_EQ(w->Command1->text(), QStringLiteral("Save"));
  EXPECT_EQ(w->commandNames[12]->text(), QStringLiteral("OUT All"));
  w->close();
}

TEST_F(frmConfigurationTest, TeamCaptionsFitOverTheirBoxesInBothLanguages) {
  // Language offset 0 gives English texts and 4000 French, as the last check in the loop shows.
  for (const int lang : {0, 4000}) {
    state.LanguageOffset = lang;
    frmConfiguration w(state, nullptr, &sink);
    // The window lives on the stack, so it must not delete itself when closed.
    w.setAttribute(Qt::WA_DeleteOnClose, false);
    // Shown so that the labels and boxes get their laid-out geometry before it is measured.
    w.show();
    const std::pair<QLabel*, QLineEdit*> captions[] = {{w.Label50, w.txtTOUCHE[kpOK0]}, {w.Label2, w.txtTOUCHE[kpOK1]}};
    for (const auto& [label, box] : captions) {
      SCOPED_TRACE(label->text().toStdString());
      EXPECT_TRUE(TextFitsLabel(label));
      EXPECT_GE(label->geometry().left(), box->geometry().left());
      EXPECT_LE(label->geometry().right(), box->geometry().right());
      EXPECT_LT(label->geometry().bottom(), box->geometry().top());
    }
    EXPECT_EQ(w.Label50->text(), lang ? QStringLiteral("Équipe PRINCIPALE") : QStringLiteral("MAIN Team"));
  }
}

TEST_F(frmConfigurationTest, CapturedKeysAreSavedAsCodeAndLabel) {
  auto* w = new frmConfiguration(state, nullptr, &sink);
  // Keypad PageDown shows "3-HOME" and saves as code 99.
  press(w, kpTO, Qt::Key_PageDown, Qt::KeypadModifier);
  EXPECT_EQ(w->txtTOUCHE[kpTO]->text(), QStringLiteral("3-HOME"));
  // Shift does not change the binding: the label is "Q" and the code is 81.
  press(w, kpU1, Qt::Key_Q, Qt::ShiftModifier);
  EXPECT_EQ(w->txtTOUCHE[kpU1]->text(), QStringLiteral("Q"));
  press(w, kpALL, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w->txtTOUCHE[kpALL]->text(), QStringLiteral("ENTER"));
  EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmConfiguration"))) << "Enter binds, it does not close";
  // Key 8 without the keypad modifier still binds as "8-UP" with code 104.
  press(w, kpIN, Qt::Key_8);
  EXPECT_EQ(w->txtTOUCHE[kpIN]->text(), QStringLiteral("8-UP"));
  // The pending code stays in the window until Save.
  EXPECT_EQ(w->pendingCode(kpIN), 104);
  // A key the keypad does not bind changes nothing.
  press(w, kpOUT, Qt::Key_Space);
  EXPECT_EQ(w->txtTOUCHE[kpOUT]->text(), QStringLiteral("MULT"));

  // Save writes every box as code-dash-label, updates state.KeypadKeys and closes the window.
  w->Command1_Click();
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmConfiguration")));
  EXPECT_EQ(stored(QStringLiteral("TO")), QStringLiteral("99-3-HOME"));
  EXPECT_EQ(stored(QStringLiteral("U1")), QStringLiteral("81-Q"));
  EXPECT_EQ(stored(QStringLiteral("ALL")), QStringLiteral("13-ENTER"));
  EXPECT_EQ(stored(QStringLiteral("IN")), QStringLiteral("104-8-UP"));
  EXPECT_EQ(stored(QStringLiteral("CLOCK")), QStringLiteral("13-ENTER")) << "unchanged ones are written too";
  EXPECT_EQ(state.KeypadKeys[kpALL].Code, 13);
  EXPECT_EQ(state.KeypadKeys[kpCLOCK].Code, 13);
  EXPECT_EQ(state.KeypadKeys[kpU1].Code, 81);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(frmConfigurationTest, CloseWritesNothing) {
  auto* w = new frmConfiguration(state, nullptr, &sink);
  // The pressed key is dropped by Close, so both the file and state keep code 105.
  press(w, kpPF, Qt::Key_A);
  w->Command2_Click();
  EXPECT_EQ(stored(QStringLiteral("PF")), QStringLiteral("105-9-PAGEUP"));
  EXPECT_EQ(state.KeypadKeys[kpPF].Code, 105);
}

TEST_F(frmConfigurationTest, BindingWithoutDashShowsAnEmptyBoxAndSavesZero) {
  // A stored value with no dash leaves the box empty; Save then writes "0-", and the code becomes
  // 0.
  store(QStringLiteral("CLOCK"), QStringLiteral("13"));
  auto* w = new frmConfiguration(state, nullptr, &sink);
  EXPECT_EQ(w->txtTOUCHE[kpCLOCK]->text(), QString());
  w->Command1_Click();
  EXPECT_EQ(stored(QStringLiteral("CLOCK")), QStringLiteral("0-"));
  EXPECT_EQ(state.KeypadKeys[kpCLOCK].Code, 0);
}

TEST_F(frmConfigurationTest, MenuItemOpensItModally) {
  MDI mdi(state);
  mdi.setMessageSink(&sink);
  ASSERT_TRUE(mdi.MDIForm_Load());
  // The same timer approach as the colour tests: the toolbar click returns only after the modal
  // window closes.
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<frmConfiguration*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("MDI"));
    // Keypad minus binds as "109-MINUS".
    press(w, kpCLR, Qt::Key_Minus, Qt::KeypadModifier);
    w->Command1_Click();
  });
  mdi.Toolbar_ButtonClick(QStringLiteral("tbKEYPAD"));
  EXPECT_EQ(stored(QStringLiteral("CLR")), QStringLiteral("109-MINUS"));
  EXPECT_EQ(state.KeypadKeys[kpCLR].Code, 109);
}

}  // namespace

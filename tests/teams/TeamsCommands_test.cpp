#include "shell/MDI.h"
#include "foundation/StringTable.h"
#include "teams/TeamsCommands.h"
#include "teams/frmEQUIPES.h"
#include "TestApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TeamsCommands, MenuItemShowsOneTeamsWindowThatKeepsItsState) {
  StartTestApplication();

  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  Module1 state;
  state.ProgramFolder = dir.path();
  state.Main();
  CollectingSink sink;
  MDI mdi(state);
  mdi.setMessageSink(&sink);
  WireTeamsCommands(mdi);
  ASSERT_TRUE(mdi.MDIForm_Load());  // first run: six sample teams
  mdi.show();

  mdi.MenuItem(QStringLiteral("gEQUIPE"))->trigger();
  frmEQUIPES* teams = frmEQUIPES::Loaded();
  ASSERT_NE(teams, nullptr);
  EXPECT_TRUE(teams->isVisible());
  EXPECT_FALSE(teams->isModal());
  EXPECT_EQ(teams->parentWidget(), &mdi);
  EXPECT_EQ(teams->lstequipes->count(), 6);

  // Shown again, the loaded window keeps what is typed in it.
  teams->lstequipes->setCurrentRow(0);
  teams->txtABB->setText(QStringLiteral("EDITED"));
  mdi.Toolbar_ButtonClick(QStringLiteral("gEQUIPE"));
  EXPECT_EQ(frmEQUIPES::Loaded(), teams);
  EXPECT_EQ(teams->txtABB->text(), QStringLiteral("EDITED"));

  // A language switch localises the open window and its position list; the roster keeps its
  // position texts until it is loaded again.
  teams->lstequipes->setCurrentRow(3);  // LYNX, which has players
  ASSERT_GT(teams->lvwJOUEURS->topLevelItemCount(), 0);
  const QString englishPosition = teams->lvwJOUEURS->topLevelItem(0)->text(frmEQUIPES::colPosition);
  mdi.Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  ASSERT_EQ(state.LanguageOffset, 4000);
  EXPECT_EQ(teams->windowTitle(), Tr(1048, 4000));
  EXPECT_EQ(teams->cmdSAVEEQUIPE->text(), Tr(1164, 4000));
  ASSERT_EQ(teams->cmbPOSITION->count(), 4);
  EXPECT_EQ(teams->cmbPOSITION->itemText(0), Tr(1260, 4000));
  EXPECT_EQ(teams->cmbPOSITION->itemData(3).toInt(), 9);
  EXPECT_EQ(teams->lvwJOUEURS->topLevelItem(0)->text(frmEQUIPES::colPosition), englishPosition);
  teams->LoadTeamPlayers();
  EXPECT_NE(teams->lvwJOUEURS->topLevelItem(0)->text(frmEQUIPES::colPosition), englishPosition);
  mdi.Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));

  // Closing the main window unloads it; the next command creates it afresh from the file.
  mdi.close();
  EXPECT_EQ(frmEQUIPES::Loaded(), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  mdi.Toolbar_ButtonClick(QStringLiteral("gEQUIPE"));
  ASSERT_NE(frmEQUIPES::Loaded(), nullptr);
  EXPECT_TRUE(frmEQUIPES::Loaded()->txtABB->text().isEmpty());
  frmEQUIPES::Loaded()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sink.messages.empty());
}

}  // namespace

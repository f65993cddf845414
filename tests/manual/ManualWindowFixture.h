#pragma once

// The manual input window inside a 1024 x 768 main window, wired as the program wires it, with
// the game written by the core fixture opened as the main window opens a game of manual input.

#include "ManualFixture.h"
#include "manual/ManualCommands.h"
#include "manual/frmMANUAL.h"
#include "shell/ListView.h"
#include "shell/MDI.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTreeWidgetItem>

#include <memory>

namespace manualtest {

struct ManualWindowFixture : ManualFixture {
  void SetUp() override {
    ManualFixture::SetUp();
    m.ProgramFolder = dir.path();
    mdi = std::make_unique<MDI>(m);
    mdi->setMessageSink(&sink);
    commands = WireManualCommands(*mdi, mdi->courts());
    commands->sink = &sink;
    ASSERT_TRUE(mdi->MDIForm_Load());
    mdi->resize(1024, 768);
    mdi->show();
    m.ZoneColours = {kDefaultColour2Pts, kDefaultColourBox, kDefaultColour3Pts};
  }
  void TearDown() override {
    mdi.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ManualFixture::TearDown();
  }
  // Writes the game and opens it as the main window opens a game of manual input.
  frmMANUAL* open(const QString& text) {
    writeBytes(path, text.toUtf8());
    platform::ProfileStore::instance().clearCache();
    m.LiveGame = m.BlankGame;
    commands->Open(path);
    return commands->window();
  }
  static void mouse(QWidget* widget, Qt::MouseButton b, QPoint at = QPoint(5, 5)) {
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }
  // A click on the row of the given key in list lv (0 the game's totals, 1 the scanned page's).
  void clickRow(frmMANUAL* w, int lv, const QString& key) {
    ListView* list = w->lvwSTAT(lv);
    QTreeWidgetItem* item = list->Item(key);
    ASSERT_NE(item, nullptr);
    mouse(list->viewport(), Qt::LeftButton, list->visualItemRect(item).center());
  }

  std::unique_ptr<MDI> mdi;
  ManualCommands* commands = nullptr;
};

}  // namespace manualtest

#include "shell/LongWork.h"

#include "foundation/Module1.h"
#include "shell/frmWAIT.h"
#include "TestApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QSocketNotifier>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

namespace {

class LongWorkTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartTestApplication(); }
  static void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  static frmWAIT* shownWait() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* wait = qobject_cast<frmWAIT*>(w); wait && wait->isVisible()) return wait;
    return nullptr;
  }
  Module1 state;
};

// The wait window shows the message and moves its bar step by step, under the hourglass; the
// end takes both away.
TEST_F(LongWorkTest, WaitWindowFollowsTheSteps) {
  for (const int language : {0, 4000}) {
    state.LanguageOffset = language;
    LongWork work(state, 1394);
    work.Begin(3);
    frmWAIT* wait = shownWait();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->lblMESSAGE->text(), language ? "Chargement de la partie..." : "Loading the Game...");
    EXPECT_EQ(wait->PBar->maximum(), 3);
    EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor, Qt::WaitCursor);
    work.Step();
    work.Step();
    EXPECT_EQ(wait->PBar->value(), 2);
    work.End();
    EXPECT_EQ(shownWait(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// Closing a window while the work runs, the main window or a window inside it, is refused then
// and done once the work is over, from the main loop; a window closed after the work closes at
// once.
TEST_F(LongWorkTest, WindowsClosedDuringTheWorkCloseAfterIt) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  QMdiSubWindow* child = area->addSubWindow(new QLabel(QStringLiteral("card")));
  QWidget other;
  main.show();
  child->show();
  other.show();
  settle();

  LongWork work(state, 1394);
  work.Begin(2);
  EXPECT_FALSE(child->close());
  work.Step();
  EXPECT_FALSE(main.close());
  EXPECT_FALSE(main.close());  // asked twice, closed once
  work.Step();
  EXPECT_TRUE(main.isVisible());
  EXPECT_TRUE(child->isVisible());
  EXPECT_TRUE(other.isVisible());
  work.End();
  EXPECT_TRUE(main.isVisible());  // not inside whoever ran the work
  settle();
  EXPECT_FALSE(child->isVisible());
  EXPECT_FALSE(main.isVisible());
  EXPECT_TRUE(other.isVisible());
  EXPECT_TRUE(other.close());
}

// A signal to end the program (a byte on the signal socket) is not taken up while the work
// runs, and is as soon as it is over.
TEST_F(LongWorkTest, SignalsWaitForTheEndOfTheWork) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  QSocketNotifier notifier(pair[0], QSocketNotifier::Read);
  int taken = 0;
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
    char c;
    if (::read(pair[0], &c, 1) == 1) ++taken;
  });
  {
    LongWork work(state, 1394);
    work.Begin(2);
    ASSERT_EQ(::write(pair[1], "x", 1), 1);
    work.Step();
    work.Step();
    EXPECT_EQ(taken, 0);
  }  // the work ends with its object
  QElapsedTimer waited;
  waited.start();
  while (taken == 0 && waited.elapsed() < 2000) {
    QCoreApplication::processEvents();
    QThread::msleep(2);
  }
  EXPECT_EQ(taken, 1);
  ::close(pair[0]);
  ::close(pair[1]);
}

}  // namespace

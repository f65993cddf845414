#include "shell/LongWork.h"

#include "foundation/Module1.h"
#include "shell/MessageBoxSink.h"
#include "shell/frmWAIT.h"
#include "ModalAnswers.h"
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
#include <QTimer>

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

// A message shown while the work runs, by the work itself (a damaged file it reads) or by a
// timer meanwhile (another window's question), is answered as anywhere else: by Return, Space,
// Escape, a click on its button or its frame's close button, under the ordinary pointer, with
// the wait window still there. Then the work goes on to its end. The box's own close (its OK
// closes it) used to be refused as a window closed during the work, so nothing closed it.
TEST_F(LongWorkTest, MessagesShownDuringTheWorkAreAnswered) {
  enum class Who { TheWork, ATimer };
  for (const Who who : {Who::TheWork, Who::ATimer})
    for (const Answer how : {Answer::Return, Answer::Space, Answer::Escape, Answer::Click, Answer::CloseButton}) {
      SCOPED_TRACE(std::string(who == Who::TheWork ? "the work's message, " : "a timer's message, ") + AnswerName(how));
      ModalAnswers answers(how);
      int stepsAfter = 0;
      bool waitStayed = true;
      {
        LongWork work(state, 1394);
        work.Begin(4);
        work.Step();
        if (who == Who::TheWork) {
          MessageBoxSink(nullptr).showMessage(QStringLiteral("ERREUR"), QStringLiteral("Erreur dans le fichier"));
        } else {
          QTimer::singleShot(0, [] { MessageBoxSink(nullptr).showMessage(QStringLiteral("Error"), QStringLiteral("Lost")); });
          work.RunPendingEvents();
        }
        for (int i = 0; i < 3; ++i, ++stepsAfter) {
          work.Step();
          waitStayed = waitStayed && shownWait() && shownWait()->PBar->value() == 2 + i;
        }
        EXPECT_EQ(QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor,
                  Qt::WaitCursor);
      }
      ASSERT_EQ(answers.seen.size(), 1u);
      EXPECT_EQ(answers.stuck, 0) << "the box did not close";
      EXPECT_TRUE(answers.seen[0].duringWork);
      EXPECT_TRUE(answers.seen[0].waitShown);
      EXPECT_EQ(answers.seen[0].pointer, Qt::ArrowCursor);
      EXPECT_EQ(stepsAfter, 3);
      EXPECT_TRUE(waitStayed);
      EXPECT_EQ(QApplication::overrideCursor(), nullptr);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// A question with a cancel answer shown during the work: Return takes the default answer,
// Escape and the frame's close button the cancel, a click the button clicked.
TEST_F(LongWorkTest, QuestionsShownDuringTheWorkTakeTheirAnswers) {
  const struct {
    Answer how;
    QMessageBox::StandardButton click;
    QMessageBox::StandardButton expected;
  } cases[] = {{Answer::Return, QMessageBox::NoButton, QMessageBox::Yes},
               {Answer::Escape, QMessageBox::NoButton, QMessageBox::No},
               {Answer::CloseButton, QMessageBox::NoButton, QMessageBox::No},
               {Answer::Click, QMessageBox::No, QMessageBox::No},
               {Answer::Click, QMessageBox::Yes, QMessageBox::Yes}};
  for (const auto& c : cases) {
    SCOPED_TRACE(AnswerName(c.how));
    ModalAnswers answers(c.how);
    answers.buttonToClick = [&c](QMessageBox* box) { return c.click == QMessageBox::NoButton ? nullptr : box->button(c.click); };
    int answer = 0;
    {
      LongWork work(state, 1394);
      work.Begin(2);
      work.Step();
      QMessageBox box(QMessageBox::Question, QStringLiteral("Question"), QStringLiteral("Save?"),
                      QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      answer = box.exec();
      work.Step();
    }
    EXPECT_EQ(answers.stuck, 0);
    EXPECT_EQ(answer, c.expected);
  }
}

// A signal to end the program while a message of the work waits for the user is taken up at
// once (the program's end closes the message as cancelled); the work then goes on to its end.
// A window closed meanwhile still waits for the end of the work. The signal used to wait for
// the end of the work, which waited for the message: the notifier fired again and again, the
// program used a whole processor and never ended.
TEST_F(LongWorkTest, SignalWhileAMessageOfTheWorkShowsIsTakenUpAtOnce) {
  QMainWindow main;
  main.show();
  settle();
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  QSocketNotifier notifier(pair[0], QSocketNotifier::Read);
  int taken = 0;
  bool boxShownWhenTaken = false;
  QObject::connect(&notifier, &QSocketNotifier::activated, [&] {
    char c;
    if (::read(pair[0], &c, 1) != 1) return;
    ++taken;
    // As the program's end does: the message closed as cancelled.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxShownWhenTaken = true;
      PressKey(box, Qt::Key_Escape);
    }
  });
  ModalAnswers answers(Answer::Nothing);
  answers.beforeAnswer = [&](QMessageBox*) {
    EXPECT_FALSE(main.close());
    ASSERT_EQ(::write(pair[1], "x", 1), 1);
  };
  int stepsAfter = 0;
  {
    LongWork work(state, 1394);
    work.Begin(3);
    work.Step();
    MessageBoxSink(nullptr).showMessage(QStringLiteral("ERREUR"), QStringLiteral("Erreur dans le fichier"));
    EXPECT_EQ(taken, 1);
    for (; stepsAfter < 2; ++stepsAfter) work.Step();
    EXPECT_TRUE(main.isVisible());
  }
  EXPECT_TRUE(boxShownWhenTaken);
  EXPECT_EQ(answers.stuck, 0);
  EXPECT_EQ(stepsAfter, 2);
  settle();
  EXPECT_FALSE(main.isVisible()) << "the close asked during the message is done after the work";
  ::close(pair[0]);
  ::close(pair[1]);
}

}  // namespace

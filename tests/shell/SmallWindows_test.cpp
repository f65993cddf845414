/*
 * Tests the program's small windows and shared window helpers on a running application: the
 * question box and its answers, the wait window's captions, progress and focus, the about box's
 * language and link, the registry of loaded forms, the stat-button colouring, the printer check,
 * and the sizing of message boxes and the file dialog. Each test builds its forms against a
 * Module1 that SetUp fills with the question's texts. TearDown deletes every form still loaded and
 * flushes deferred deletes, so no window carries over into the next test. Modal windows are driven
 * by zero-delay timers queued before the blocking call; they fire once that call's event loop
 * runs.
 */
#include "shell/Form.h"
#include "shell/FormRegistry.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "platform/ShellOpen.h"
#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "shell/frmABOUT.h"
#include "shell/frmQUESTION.h"
#include "shell/frmWAIT.h"
#include "TestApplication.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Language offset the tests store in LanguageOffset: the cases pair it with the French captions
// and button texts, while 0 gives the English ones.
constexpr int kFrench = 4000;

class SmallWindowsTest : public ::testing::Test {
 protected:
  // The application is started once for the whole suite, before any widget is built.
  static void SetUpTestSuite() {
    StartTestApplication();
  }
  // Texts each frmQUESTION reads from the state when it is constructed; the first test checks that
  // they reach its caption, its label and its three buttons.
  void SetUp() override {
    state.UserStatLabels = {QStringLiteral("U1----"), QStringLiteral("U2----")};
    state.QuestionTitle = QStringLiteral("KORVANE - Warning");
    state.QuestionText = QStringLiteral("ADD new values to existing ones or REPLACE existing values.");
    state.QuestionButtons = {QStringLiteral("ADD"), QStringLiteral("REPLACE"), QStringLiteral("Cancel")};
  }
  // Deleting a form takes it out of the registry, as the end of LoadedWindowsByExactName shows, so
  // no window a test left loaded is seen by the next test.
  void TearDown() override {
    for (QWidget* w : LoadedForms()) delete w;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Outside a running event loop, processEvents does not carry out deleteLater, so deferred
  // deletes are sent explicitly; after this a closed form is really gone.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  Module1 state;
};

TEST_F(SmallWindowsTest, QuestionShowsTheCallersTexts) {
  auto* q = new frmQUESTION(state);
  EXPECT_EQ(q->windowTitle(), state.QuestionTitle);
  EXPECT_EQ(q->Label1->text(), state.QuestionText);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(q->cmdBt[i]->text(), state.QuestionButtons[i]);
}

// Button i answers i + 1, so the three buttons answer 1, 2 and 3. The answer is reset to 0 first,
// so a value left by an earlier round cannot pass the check.
TEST_F(SmallWindowsTest, EachButtonGivesItsAnswerAndClosesTheQuestion) {
  for (int i = 0; i < 3; ++i) {
    state.QuestionAnswer = 0;
    auto* q = new frmQUESTION(state);
    q->show();
    q->cmdBt[i]->click();
    EXPECT_EQ(state.QuestionAnswer, i + 1);
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmQUESTION")));
    settle();
  }
}

// Escape and the frame's close button leave the question as its Cancel does: the window goes
// and the answer stays as the caller left it (0, which the callers take as Cancel). Before,
// neither did anything and the third button was the only way out.
TEST_F(SmallWindowsTest, EscapeOrTheCloseButtonLeaveTheQuestionWithoutAnAnswer) {
  // Each way gets the question while it is shown and leaves it without pressing any of its
  // buttons.
  const struct {
    const char* way;
    void (*leave)(frmQUESTION*);
  } ways[] = {
      {"Escape", [](frmQUESTION* q) {
         // Escape goes to the focused widget, as a real key press would, or to the window itself
         // when nothing has focus.
         QWidget* to = q->focusWidget() ? q->focusWidget() : q;
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
         QApplication::sendEvent(to, &press);
         QApplication::sendEvent(to, &release);
       }},
      // What the window manager's close button asks of the window.
      {"close button", [](frmQUESTION* q) { q->windowHandle()->close(); }},
  };
  for (const auto& way : ways) {
    // Two starting answers show that leaving this way keeps whatever the caller stored: 0 stays 0
    // and 2 stays 2, so the result is not simply forced to 0.
    for (const qint16 before : {qint16(0), qint16(2)}) {
      SCOPED_TRACE(std::string(way.way) + ", answer before " + std::to_string(before));
      state.QuestionAnswer = before;
      bool shown = false, hasCloseButton = false;
      // Runs inside Ask's modal loop. It finds the question as the active modal widget, records
      // that it was shown with a close button, then leaves it the chosen way.
      QTimer::singleShot(0, [&] {
        auto* q = qobject_cast<frmQUESTION*>(QApplication::activeModalWidget());
        if (!q) return;
        shown = true;
        hasCloseButton = q->windowFlags().testFlag(Qt::WindowCloseButtonHint);
        way.leave(q);
      });
      // If the question does not close, this timer clicks the first button after 3 seconds so that
      // Ask still returns. A guard still active afterwards proves the question closed before the
      // guard fired.
      QTimer guard;
      guard.setSingleShot(true);
      QObject::connect(&guard, &QTimer::timeout, [] {
        if (auto* q = qobject_cast<frmQUESTION*>(QApplication::activeModalWidget())) q->cmdBt[0]->click();
      });
      guard.start(3000);
      EXPECT_EQ(frmQUESTION::Ask(state, nullptr), before);
      EXPECT_TRUE(shown);
      EXPECT_TRUE(hasCloseButton);
      EXPECT_TRUE(guard.isActive()) << "the question stayed until the guard answered it";
      EXPECT_EQ(state.QuestionAnswer, before);
      settle();
      EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmQUESTION")));
    }
  }
}

// The third button, clicked from inside the modal loop, makes Ask return 3 and also leaves 3 in
// the state.
TEST_F(SmallWindowsTest, AskWaitsForTheAnswer) {
  QTimer::singleShot(0, [] {
    auto* q = qobject_cast<frmQUESTION*>(QApplication::activeModalWidget());
    ASSERT_NE(q, nullptr);
    q->cmdBt[2]->click();
  });
  EXPECT_EQ(frmQUESTION::Ask(state, nullptr), 3);
  EXPECT_EQ(state.QuestionAnswer, 3);
}

// The caption follows LanguageOffset as the window is built. The label reads "Message" until
// SetMessageId fills it with the message for that id, with the count 12 placed in its text.
TEST_F(SmallWindowsTest, WaitWindowCaptionAndMessagesInBothLanguages) {
  const struct {
    int offset;
    const char* caption;
    const char* message;
  } cases[] = {
      {0, "One moment please...", "Loading the 12 Games Found..."},
      {kFrench, "Un moment s'il vous plaît...", "Chargement des 12 parties trouvées..."},
  };
  for (const auto& c : cases) {
    state.LanguageOffset = static_cast<qint16>(c.offset);
    auto* wait = new frmWAIT(state);
    EXPECT_EQ(wait->windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(wait->lblMESSAGE->text(), QStringLiteral("Message"));
    wait->SetMessageId(1374, 12);
    EXPECT_EQ(wait->lblMESSAGE->text(), QString::fromUtf8(c.message));
    wait->close();
    settle();
  }
}

// SetSteps(2) gives the bar two steps: a value of 1 shows as 1, and a value of 3 after 2 leaves
// the bar at 2.
TEST_F(SmallWindowsTest, WaitWindowProgress) {
  auto* wait = new frmWAIT(state);
  wait->show();
  wait->SetSteps(2);
  wait->SetValue(1);
  EXPECT_EQ(wait->PBar->value(), 1);
  wait->SetValue(2);
  wait->SetValue(3);
  EXPECT_EQ(wait->PBar->value(), 2);
}

// Another window takes the activation; after five rounds of settling, the wait window must be the
// active one again.
TEST_F(SmallWindowsTest, WaitWindowTakesTheFocusBack) {
  auto* wait = new frmWAIT(state);
  wait->show();
  wait->activateWindow();
  settle();
  QWidget other;
  other.show();
  other.activateWindow();
  for (int i = 0; i < 5; ++i) settle();
  EXPECT_TRUE(wait->isActiveWindow());
}

// URLs are recorded instead of opened, and the previous opener is put back at the end. A click on
// Label2 opens one link per language: the English round's link contains /en/ and the French
// round's contains /fr/.
TEST_F(SmallWindowsTest, AboutBoxInBothLanguages) {
  QList<QUrl> opened;
  const UrlOpener previous = SetUrlOpener([&](const QUrl& url) {
    opened.append(url);
    return true;
  });
  for (int offset : {0, kFrench}) {
    state.LanguageOffset = static_cast<qint16>(offset);
    auto* about = new frmABOUT(state);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("KORVANE Basketball v2.10"));
    EXPECT_EQ(about->Command1->text(), offset ? QStringLiteral("Fermer") : QStringLiteral("Close"));
    EXPECT_TRUE(about->Picture1[0]->isVisibleTo(about));
    EXPECT_FALSE(about->Picture1[1]->isVisibleTo(about));
    EXPECT_FALSE(about->Picture1[2]->isVisibleTo(about));
    about->show();
    // Press and release are sent straight to the label at (2, 2), inside it, so no real mouse is
    // needed.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(about->Label2, &press);
    QApplication::sendEvent(about->Label2, &release);
    about->Command1->click();
    EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmABOUT")));
    settle();
  }
  SetUrlOpener(previous);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_TRUE(opened[0].toString().contains(QStringLiteral("/en/")));
  EXPECT_TRUE(opened[1].toString().contains(QStringLiteral("/fr/")));
}

// Names match case-sensitively: "frmlive" finds nothing. Closing a shown form unloads it at once,
// before its deferred delete, and deleting a form that was never shown unloads it too.
TEST_F(SmallWindowsTest, LoadedWindowsByExactName) {
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmLIVE")));
  auto* live = new Form<QWidget>(QStringLiteral("frmLIVE"));
  auto* view = new Form<QWidget>(QStringLiteral("frmVIEW"));
  EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmLIVE")));
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmlive")));
  EXPECT_EQ(LoadedForms(), (QList<QWidget*>{live, view}));
  live->show();
  live->close();
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmLIVE")));
  EXPECT_TRUE(IsFormLoaded(QStringLiteral("frmVIEW")));
  settle();
  delete view;
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmVIEW")));
}

// Only buttons bearing one of the stat names are recoloured, and the colour value keeps red in its
// low byte: 0x0000FF becomes (255, 0, 0). Every other button keeps its palette.
TEST_F(SmallWindowsTest, StatButtonsColourReachesOnlyTheStatButtons) {
  // Called while no frmLIVE exists, the call must simply do nothing.
  SetStatButtonsColor(0x0000FF);  // no live window: nothing happens
  auto* live = new Form<QWidget>(QStringLiteral("frmLIVE"));
  QList<QPushButton*> stat, other;
  for (const char* name : {"cmdBUTA", "cmdBUTFT", "cmdBUTFT", "cmdBUTU2"}) {
    stat << new QPushButton(live);
    stat.last()->setObjectName(QString::fromLatin1(name));
  }
  for (const char* name : {"cmdSTART", "cmdJERSEY", "cmdOUTALL", "cmdBU"}) {
    other << new QPushButton(live);
    other.last()->setObjectName(QString::fromLatin1(name));
  }
  const QColor before = other[0]->palette().color(QPalette::Button);
  SetStatButtonsColor(0x0000FF);
  for (QPushButton* b : stat) EXPECT_EQ(b->palette().color(QPalette::Button), QColor(255, 0, 0));
  for (QPushButton* b : other) EXPECT_EQ(b->palette().color(QPalette::Button), before);
}

// The printer probe is passed in. A probe that answers false makes the check return false and
// report one message; one that answers true reports nothing.
TEST_F(SmallWindowsTest, NoPrintDestinationIsToldOnce) {
  CollectingSink sink;
  EXPECT_FALSE(CheckDefaultPrinter(nullptr, [] { return false; }, &sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, QStringLiteral("Printer Error"));
  EXPECT_EQ(sink.messages[0].text, QStringLiteral("No default printer installed."));

  sink.messages.clear();
  EXPECT_TRUE(CheckDefaultPrinter(nullptr, [] { return true; }, &sink));
  EXPECT_TRUE(sink.messages.empty());
  // The PDF writer counts as a destination.
  EXPECT_TRUE(PrintDestinationAvailable());
}

}  // namespace

// The message boxes of every window: the statistics engine's replay error always stops with the
// critical icon, other messages keep the window's own icon.
TEST_F(SmallWindowsTest, ReplayErrorBoxCarriesTheCriticalIcon) {
  // The replay error's title brings the critical icon, and another title keeps the warning icon.
  const struct {
    QString title;
    QMessageBox::Icon expected;
  } cases[] = {{kReplayErrorTitle, QMessageBox::Critical}, {QStringLiteral("Attention"), QMessageBox::Warning}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    QMessageBox::Icon shown = QMessageBox::NoIcon;
    // Reads the box's icon and accepts the box, so that showMessage returns.
    QTimer::singleShot(0, [&shown] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->icon();
        box->accept();
      }
    });
    MessageBoxSink(nullptr).showMessage(c.title, QStringLiteral("Erreur dans le fichier (EVENT= 1,05:12,SA,0-99 )"));
    EXPECT_EQ(shown, c.expected);
  }
}

// A message box with a short text is at least as wide as its caption needs beside the window's
// icon and buttons, in both languages ("KORVANE - Warning" was cut to "KORVA... arning").
TEST_F(SmallWindowsTest, MessageBoxesShowTheirWholeCaption) {
  // Titles come from the string table in both languages, plus a literal one. The box must be at
  // least CaptionRoom wide, and CaptionRoom must cover the title in the subwindow title-bar font
  // plus 120 pixels.
  for (const QString& title : {Tr(1139, 0), Tr(1139, kFrench), Tr(1060, 0), QStringLiteral("Attention")}) {
    SCOPED_TRACE(title.toStdString());
    int width = 0;
    QTimer::singleShot(0, [&width] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        width = box->width();
        box->accept();
      }
    });
    MessageBoxSink(nullptr).showMessage(title, QStringLiteral("OK"));
    EXPECT_GE(width, CaptionRoom(title));
    EXPECT_GE(CaptionRoom(title),
              QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title) + 120);
  }
}

// The open dialog lists game files whole: games of one day differ only at the end of their names,
// and each name column is as wide as its longest entry once the folder is read. The dialog stays
// on the screen.
TEST_F(SmallWindowsTest, FileDialogShowsWholeGameNames) {
  // The two names match up to the second team, so a name column cut short would show them both
  // alike.
  QTemporaryDir dir;
  const QStringList names = {"2024-02-03 Tournament NORTHERNS-U18 SOUTHERNS-U18.GAM",
                             "2024-02-03 Tournament NORTHERNS-U18 WESTERNERS-U18.GAM"};
  for (const QString& name : names) {
    QFile f(dir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  QFileDialog dialog(nullptr, QStringLiteral("Open a Game"), dir.path(), QStringLiteral("Game (*.GAM *.gam)"));
  FitFileDialog(dialog);
  dialog.show();
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(view, nullptr);
  QElapsedTimer waited;
  waited.start();
  while (view->model()->rowCount(view->rootIndex()) < names.size() && waited.elapsed() < 5000) settle();
  for (int i = 0; i < 5; ++i) settle();
  ASSERT_EQ(view->model()->rowCount(view->rootIndex()), names.size());
  // The entry's icon takes at least 16 pixels of the name column, besides the text.
  const int icon = qMax(16, view->iconSize().width());
  for (const QString& name : names)
    EXPECT_GE(view->columnWidth(0), view->fontMetrics().horizontalAdvance(name) + icon) << name.toStdString();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_LE(dialog.width(), screen.width());
  EXPECT_LE(dialog.height(), screen.height());
}

// A message quoting a long line without blanks wraps it inside a box narrower than the screen:
// the text takes a zero-width space after every 40 characters of a run, and nothing else.
TEST_F(SmallWindowsTest, LongRunsOfAMessageWrapInsideTheScreen) {
  // Zero-width space: it gives a line break opportunity without showing anything.
  const QChar zw(0x200B);
  const struct {
    QString text, shown;
  } cases[] = {
      {QString(40, u'9'), QString(40, u'9')},
      {QString(41, u'9'), QString(40, u'9') + zw + u'9'},
      {QString(40, u'9') + u' ' + QString(40, u'9'), QString(40, u'9') + u' ' + QString(40, u'9')},
      {QString(30, u'9') + u'\n' + QString(30, u'9'), QString(30, u'9') + u'\n' + QString(30, u'9')},
      {QString(81, u'x'), QString(40, u'x') + zw + QString(40, u'x') + zw + u'x'},
  };
  // Worked cases: 40 characters stay as they are, 41 get a break after the 40th, and 81 get breaks
  // after the 40th and the 80th. A blank or a newline starts a new run, so two runs of 40 or of 30
  // need no break.
  for (const auto& c : cases) EXPECT_EQ(BreakableText(c.text), c.shown) << c.text.toStdString();

  const QString line = QString(200, u'9') + QStringLiteral("...");
  QString shown;
  int width = 0;
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      shown = box->text();
      width = box->width();
      box->accept();
    }
  });
  MessageBoxSink(nullptr).showMessage(QStringLiteral("KORVANE - Error"), QStringLiteral("Line 12:\n") + line);
  // With the zero-width spaces removed, the shown text equals the given one, so nothing else was
  // changed; the box must also stay narrower than the screen.
  EXPECT_EQ(QString(shown).remove(zw), QStringLiteral("Line 12:\n") + line);
  EXPECT_GT(width, 0);
  EXPECT_LT(width, QApplication::primaryScreen()->availableGeometry().width());
}

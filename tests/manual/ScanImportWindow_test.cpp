// The scanned form in the manual window on the offscreen platform: "Open a Form" through the
// window, the scanned list as it shows, the page view with the review's frame, count and "Next",
// the pen under the mouse, the commands while a page is read, and both languages.
#include "DamagedReplayGame.h"
#include "ManualWindowFixture.h"
#include "ModalAnswers.h"
#include "ScanPages.h"
#include "TestApplication.h"
#include "WaitWatch.h"

#include "app/WaysOut.h"

#include "manual/ManualCommands.h"
#include "manual/ScanImport.h"
#include "manual/ScanView.h"
#include "manual/frmMANUAL.h"
#include "platform/Fonts.h"
#include "scorecard/FoundationGameReader.h"
#include "scorecard/frmVIEW.h"
#include "shell/CourtPicture.h"
#include "shell/ListView.h"
#include "shell/MDI.h"
#include "shell/frmWAIT.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>

#include <csignal>

using namespace manualtest;
using namespace manual;
using forms::FormPage;

namespace {

struct ScanWindow : ManualWindowFixture {
  static inline QTemporaryDir* pages = nullptr;
  static inline QString boxPage, doubtPage;
  static void SetUpTestSuite() {
    StartTestApplication();
    RegisterFontSubstitutions();
    pages = new QTemporaryDir;
    boxPage = pages->filePath(QStringLiteral("box.bmp"));
    // 12's offensive rebounds and 5's turnovers in a pen lighter than the black-and-white threshold.
    doubtPage = pages->filePath(QStringLiteral("doubt.bmp"));
    scantest::WritePage(FormPage::BoxScore, doubtPage, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Tally(1, 3, 2);
      s.Jersey(2, 5);
      s.SetPen(150, 0);
      s.Tally(1, 13, 3);
      s.Tally(2, 17, 2);
    });
    scantest::WritePage(FormPage::BoxScore, boxPage, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Tally(1, 3, 2);
      s.Jersey(2, 44);
      s.Tally(2, 14, 3);
      s.Jersey(5, 12);
      s.Tally(5, 3, 1);
      s.Jersey(6, 5);
    });
  }
  static void TearDownTestSuite() { delete pages; }

  void SetUp() override {
    ManualWindowFixture::SetUp();
    w = open(Header() + Rosters());
    ASSERT_NE(w, nullptr);
    w->scan().ChooseScanFile = [](const QString&, const QString&, const QStringList&) { return boxPage; };
    w->scan().AskQuestion = [this] { return answer; };
    sink.messages.clear();
  }
  void clickRow(int lv, const QString& key) { ManualWindowFixture::clickRow(w, lv, key); }
  // The window opened again with the program's own message boxes in place of the test's sink.
  void ReopenWithTheProgramsBoxes() {
    commands->CloseWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    commands->sink = nullptr;
    w = open(Header() + Rosters());
  }

  frmMANUAL* w = nullptr;
  int answer = 1;
};

TEST_F(ScanWindow, OpenShowsTheScannedListAndThePage) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  ListView* list = w->lvwSTAT(1);
  ASSERT_EQ(list->ItemCount(), 3);
  QStringList texts;
  for (int i = 0; i < 3; ++i) texts << list->Cell(list->ItemAt(i), 1);
  EXPECT_EQ(texts, QStringList({"5", "12", "44"}));
  QTreeWidgetItem* r12 = list->Item("K12");
  EXPECT_EQ(list->SubItem(r12, 7), "3");
  EXPECT_EQ(list->SubItem(r12, kSubQt), "2");
  EXPECT_EQ(list->SubItem(list->Item("K5"), 7), "");
  // "Qt" right after "#"; the shot columns hidden on a box-score page.
  EXPECT_EQ(list->header()->visualIndex(kSubQt), 1);
  EXPECT_EQ(list->columnWidth(kSubFgMade), 0);
  EXPECT_EQ(list->columnWidth(7), 40);
  EXPECT_EQ(list->columnWidth(17), 30);
  // 44 is on no roster of the visitor: red and bold.
  QTreeWidgetItem* r44 = list->Item("K44");
  EXPECT_EQ(r44->foreground(0).color(), QColor(255, 0, 0));
  EXPECT_TRUE(r44->font(0).bold());
  EXPECT_FALSE(r12->font(0).bold());

  ScanView* view = w->scanView();
  EXPECT_TRUE(view->ScX()->isVisible());
  EXPECT_EQ(view->ScX()->maximum(), 2548);
  EXPECT_EQ(view->ScY()->maximum(), 3298);
  EXPECT_EQ(view->ScY()->pageStep(), 255);
  EXPECT_EQ(view->ScX()->singleStep(), 15);
  EXPECT_EQ(view->lblNOMBMP()->text(), boxPage);
  EXPECT_TRUE(view->lblNOMBMP()->isVisible());
  EXPECT_FALSE(view->lblQTE()->isVisible());
  EXPECT_FALSE(view->cmdNEXT()->isVisible());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ScanWindow, ReviewFramesTheBoxAndNextStepsThroughTheCells) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  clickRow(1, "K12");
  mouse(w->counterLabel(7), Qt::LeftButton);
  ScanView* view = w->scanView();
  const ScanImport::View& v = w->scan().view();
  EXPECT_EQ(view->ScX()->value(), v.scX);
  EXPECT_EQ(view->ScY()->value(), v.scY);
  EXPECT_GT(v.scY, 0);
  EXPECT_TRUE(view->lblQTE()->isVisible());
  EXPECT_EQ(view->lblQTE()->text(), "2");
  EXPECT_EQ(view->lblQTE()->geometry(), v.qte.translated(-v.scX, -v.scY));
  ASSERT_TRUE(view->cmdNEXT()->isVisible());
  EXPECT_EQ(view->cmdNEXT()->text(), "Next");
  EXPECT_EQ(view->cmdNEXT()->pos(), v.next - QPoint(v.scX, v.scY));
  mouse(view->cmdNEXT(), Qt::LeftButton);
  EXPECT_EQ(w->scan().ReviewEntry(), 2);
  EXPECT_EQ(view->lblQTE()->text(), "1");
  // The frame is drawn in red around the box.
  const QImage shown = view->Picture3()->grab().toImage();
  const QRect frame = v.shape.translated(-v.scX, -v.scY);
  EXPECT_EQ(QColor(shown.pixel(frame.topLeft())), QColor(Qt::red));
  // Choosing another player brings the page back to its corner and hides the review.
  clickRow(0, "K5");
  EXPECT_EQ(view->ScX()->value(), 0);
  EXPECT_EQ(view->ScY()->value(), 0);
  EXPECT_FALSE(view->lblQTE()->isVisible());
  EXPECT_FALSE(view->cmdNEXT()->isVisible());
}

TEST_F(ScanWindow, PenUnderTheMouseAndTheBars) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ScanView* view = w->scanView();
  view->ScX()->setValue(100);
  view->ScY()->setValue(50);
  EXPECT_EQ(w->scan().view().scX, 100);
  QCoreApplication::processEvents();
  // A dab repaints only the pixels it touched.
  struct PaintWatch : QObject {
    std::vector<QRect> areas;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) areas.push_back(static_cast<QPaintEvent*>(e)->rect());
      return false;
    }
  } watch;
  view->Picture3()->installEventFilter(&watch);
  mouse(view->Picture3(), Qt::LeftButton, QPoint(20, 30));
  QCoreApplication::processEvents();
  view->Picture3()->removeEventFilter(&watch);
  EXPECT_EQ(watch.areas, std::vector<QRect>({QRect(18, 28, 5, 5)}));
  EXPECT_EQ(w->scan().page().Image().pixel(120, 80), qRgb(0, 0, 0));
  EXPECT_EQ(w->scan().page().Image().pixel(122, 80), qRgb(0, 0, 0));
  mouse(view->Picture3(), Qt::RightButton, QPoint(20, 30));
  EXPECT_EQ(w->scan().page().Image().pixel(120, 80), qRgb(255, 255, 255));
}

TEST_F(ScanWindow, CommandsAreDisabledAndTheWindowStaysWhileAPageIsRead) {
  std::vector<bool> enabled;
  bool closed = true;
  QObject::connect(&w->session(), &ManualSession::listReset, [&](int lv) {
    if (lv != 1 || !w->scan().Reading()) return;
    enabled.push_back(w->cmdIMPORT()->isEnabled() || w->cmdRESCAN()->isEnabled() || w->cmdAJOUTER()->isEnabled());
    closed = w->close();
  });
  int chosen = 0;
  w->scan().ChooseScanFile = [&](const QString&, const QString&, const QStringList&) {
    ++chosen;
    return boxPage;
  };
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ASSERT_FALSE(enabled.empty());
  EXPECT_EQ(std::count(enabled.begin(), enabled.end(), true), 0);
  EXPECT_FALSE(closed);
  EXPECT_EQ(chosen, 1);
  EXPECT_TRUE(w->cmdIMPORT()->isEnabled());
  EXPECT_TRUE(w->isVisible());
}

// A new page's totals start at the list's left edge, whatever the last page was scrolled to.
TEST_F(ScanWindow, ANewPageStartsScrolledToTheLeft) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ListView* list = w->lvwSTAT(1);
  QScrollBar* sideways = list->horizontalScrollBar();
  ASSERT_GT(sideways->maximum(), 0);
  sideways->setValue(sideways->maximum());
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ASSERT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(sideways->value(), 0);
  for (int column : {0, kSubQt}) {
    const int x = list->header()->sectionViewportPosition(column);
    EXPECT_GE(x, 0) << column;
    EXPECT_LT(x + list->columnWidth(column), list->viewport()->width()) << column;
  }
}

TEST_F(ScanWindow, ImportValuesThroughTheWindow) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  mouse(w->cmdAJOUTER(), Qt::LeftButton);
  EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "3");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.endsWith(": 44"));
}

// "Open a Form" shows its messages and its bar drawn while the page is read (looked at from
// inside the reading). The manual window closed from its frame, or the program signalled to
// end, while the page is read: the reading ends whole, then the window closes (the program
// ends). Before, the close was dropped, and the signal was taken during the reading, where the
// window refused to close, and lost.
TEST_F(ScanWindow, WaitWindowDrawnAndWaysOutTakenUpAfterTheReading) {
  enum class Way { CloseTheFrame, Signal };
  for (const Way way : {Way::CloseTheFrame, Way::Signal}) {
    SCOPED_TRACE(way == Way::Signal ? "signal" : "frame closed");
    if (!w) SetUp();
    EndOnEveryWayOut(*qApp, *mdi);
    WaitWatch watch;
    bool asked = false;
    watch.atStep = [&](int value) {
      if (asked || value < 1 || watch.looks.back().message != QLatin1String("Extracting Values...")) return;
      asked = true;
      if (way == Way::CloseTheFrame) {
        EXPECT_FALSE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->close());
      } else {
        std::raise(SIGTERM);
      }
    };
    mouse(w->cmdIMPORT(), Qt::LeftButton);
    ASSERT_TRUE(asked);
    ASSERT_EQ(w->lvwSTAT(1)->ItemCount(), 3) << "the page read whole";
    for (const char* message : {"Reading Form...", "Extracting Values..."}) {
      SCOPED_TRACE(message);
      std::vector<WaitWatch::Look> drawn;
      for (const WaitWatch::Look& l : watch.looks)
        if (l.message == QLatin1String(message) && l.messageDrawn) drawn.push_back(l);
      ASSERT_FALSE(drawn.empty()) << "the message not drawn";
      EXPECT_GT(drawn.back().barDrawn, drawn.front().barDrawn) << "the bar stands still";
    }
    QPointer<frmMANUAL> window(w);
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(!window || !window->isVisible()) << "the window closed after the reading";
    if (way == Way::Signal) {
      EXPECT_FALSE(mdi->isVisible()) << "the program ended after the reading";
    }
    TearDown();
    w = nullptr;
  }
}

// Runs answer on the next message box once it is the modal window.
struct OnMessageBox : QTimer {
  explicit OnMessageBox(std::function<void(QMessageBox*)> answer) {
    setInterval(5);
    connect(this, &QTimer::timeout, [this, answer] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        stop();
        answer(box);
      }
    });
    start();
  }
};

void Key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
}

bool WaitWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<frmWAIT*>(w) && w->isVisible()) return true;
  return false;
}

// The doubtful values through the window as the program wires it, its message boxes answered with
// the keys and the mouse: marked in the scanned list without a change to their text, one message
// once the wait window has gone, the mark gone when the value's box is shown, and "Import Values"
// asking first (Escape cancels, imports nothing; "Import Values" imports).
TEST_F(ScanWindow, DoubtfulValuesMarkedToldAndAskedAbout) {
  ReopenWithTheProgramsBoxes();
  ASSERT_NE(w, nullptr);
  w->scan().ChooseScanFile = [](const QString&, const QString&, const QStringList&) { return doubtPage; };
  struct Shown {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool waitWindow = true;
    QStringList buttons;
  };
  std::vector<Shown> shown;
  auto look = [&](QMessageBox* box) {
    Shown s{box->windowTitle(), box->text(), box->icon(), WaitWindowShown(), {}};
    for (QAbstractButton* b : box->buttons()) s.buttons << b->text();
    shown.push_back(s);
  };
  {
    OnMessageBox answer([&](QMessageBox* box) {
      look(box);
      Key(box, Qt::Key_Return);
    });
    mouse(w->cmdIMPORT(), Qt::LeftButton);
  }
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "KORVANE - Warning");
  EXPECT_TRUE(shown[0].text.startsWith("Doubtful values read from the page: 2.")) << shown[0].text.toStdString();
  EXPECT_EQ(shown[0].icon, QMessageBox::Warning);
  EXPECT_FALSE(shown[0].waitWindow) << "the message came while the wait window stood";
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Marked by their background; the texts are the values read.
  ListView* list = w->lvwSTAT(1);
  QTreeWidgetItem* r12 = list->Item("K12");
  QTreeWidgetItem* r5 = list->Item("K5");
  ASSERT_TRUE(r12 && r5);
  const QColor plain = r12->background(7).color();
  const QColor marked = r12->background(17).color();
  EXPECT_NE(marked, plain);
  EXPECT_NE(r12->background(17).style(), Qt::NoBrush);
  EXPECT_EQ(r5->background(21).color(), marked);
  EXPECT_EQ(r12->background(0).style(), Qt::NoBrush);
  EXPECT_EQ(list->SubItem(r12, 17), "");
  EXPECT_EQ(list->SubItem(r12, 7), "2");

  // The offensive rebounds' box shown by a click on their counter: the mark goes.
  clickRow(1, "K12");
  mouse(w->counterLabel(17), Qt::LeftButton);
  EXPECT_EQ(list->Item("K12")->background(17).style(), Qt::NoBrush);

  // "Import Values": Escape cancels, nothing reaches the game.
  {
    OnMessageBox answer([&](QMessageBox* box) {
      look(box);
      Key(box, Qt::Key_Escape);
    });
    mouse(w->cmdAJOUTER(), Qt::LeftButton);
  }
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].title, "KORVANE - Warning");
  EXPECT_EQ(shown[1].text, "Doubtful values of the scanned page not checked yet: 1. Import the values all the same?");
  EXPECT_EQ(shown[1].buttons, QStringList({"Import Values", "Cancel"}));
  EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "");
  // The button "Import Values" imports.
  {
    OnMessageBox answer([&](QMessageBox* box) {
      look(box);
      for (QAbstractButton* b : box->buttons())
        if (b->text() == QLatin1String("Import Values")) mouse(b, Qt::LeftButton);
    });
    mouse(w->cmdAJOUTER(), Qt::LeftButton);
  }
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "2");
}

// A page whose pen the scan's threshold wiped out, the jerseys written in black: the window says
// no pen mark was found instead of counting doubtful values, and "Import Values" asks first
// (Escape imports nothing, the button "Import Values" imports).
TEST_F(ScanWindow, APageWithoutPenMarksIsToldAndAskedAbout) {
  ReopenWithTheProgramsBoxes();
  ASSERT_NE(w, nullptr);
  const QString page = pages->filePath(QStringLiteral("wiped.tif"));
  scantest::WriteWipedPenPage(page);
  w->scan().ChooseScanFile = [page](const QString&, const QString&, const QStringList&) { return page; };
  QStringList texts, buttons;
  {
    OnMessageBox answer([&](QMessageBox* box) {
      texts << box->text();
      Key(box, Qt::Key_Return);
    });
    mouse(w->cmdIMPORT(), Qt::LeftButton);
  }
  ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
  EXPECT_TRUE(texts[0].startsWith("No pen mark was found in the boxes of the page")) << texts[0].toStdString();
  ASSERT_NE(w->lvwSTAT(1)->Item("K12"), nullptr);
  // Escape, then a click on "Import Values" (Qt::Key_unknown).
  for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_unknown}) {
    texts.clear();
    {
      OnMessageBox answer([&](QMessageBox* box) {
        texts << box->text();
        buttons.clear();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        if (key != Qt::Key_unknown) return Key(box, key);
        for (QAbstractButton* b : box->buttons())
          if (b->text() == QLatin1String("Import Values")) mouse(b, Qt::LeftButton);
      });
      mouse(w->cmdAJOUTER(), Qt::LeftButton);
    }
    ASSERT_GE(texts.size(), 1);
    EXPECT_EQ(texts[0], "No pen mark was found in the boxes of the scanned page. Import its values all the same?");
    EXPECT_EQ(buttons, QStringList({"Import Values", "Cancel"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    if (key == Qt::Key_Escape) {
      EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "") << "Escape imports nothing";
    }
  }
}

// The manual window with the program's own message boxes, and the pages of the review: a
// box-score page with 12's offensive rebounds in a pen lighter than the black-and-white threshold
// (grey 150) and the 2 of 10's jersey in that pen too; the same page as a 1-bit scan; a shot-chart
// page with 5's made and missed two-pointers.
struct ScanReview : ScanWindow {
  static inline QString lightPage, oneBitPage, shotPage;
  static void SetUpTestSuite() {
    ScanWindow::SetUpTestSuite();
    lightPage = pages->filePath(QStringLiteral("light.bmp"));
    oneBitPage = pages->filePath(QStringLiteral("light.tif"));
    for (const QString& page : {lightPage, oneBitPage}) {
      scantest::WritePage(FormPage::BoxScore, page, [](SyntheticScan& s) {
        s.Jersey(1, 12);
        s.Tally(1, 3, 2);
        s.Tally(4, 1, 1);
        s.SetPen(150, 0);
        s.Tally(1, 13, 3);
        s.Tally(4, 2, 2);
      });
    }
    shotPage = pages->filePath(QStringLiteral("shots.bmp"));
    scantest::WritePage(FormPage::ShotChart, shotPage, [](SyntheticScan& s) {
      s.Jersey(1, 5);
      s.Shot(1, 5, 1, true);
      s.Shot(1, 9, 5, false);
    });
  }
  void SetUp() override {
    ManualWindowFixture::SetUp();
    commands->sink = nullptr;  // the program's own message boxes
    w = open(Header() + Rosters());
    ASSERT_NE(w, nullptr);
    w->scan().AskQuestion = [this] { return answer; };
  }
  // "Open a Form" on a page, its message about doubtful values answered with Return.
  void openPage(const QString& page) {
    w->scan().ChooseScanFile = [page](const QString&, const QString&, const QStringList&) { return page; };
    ModalAnswers answers(Answer::Return);
    mouse(w->cmdIMPORT(), Qt::LeftButton);
    EXPECT_EQ(answers.stuck, 0);
    ASSERT_GT(w->lvwSTAT(1)->ItemCount(), 0);
  }
  // The page as the viewport shows it, and where image pixel (x, y) stands on it.
  QImage shown() const { return w->scanView()->Picture3()->grab().toImage(); }
  QPoint onScreen(int x, int y) const { return QPoint(x - w->scan().view().scX, y - w->scan().view().scY); }
  // The review's frame on the screen, less its border.
  QRect frameInside() const {
    const ScanImport::View& v = w->scan().view();
    return v.shape.translated(-v.scX, -v.scY).adjusted(2, 2, -2, -2);
  }
};

// The review shows what the scanner saw: on a page with grey levels a stroke lighter than the
// black-and-white threshold shows in the framed box, though the page as read holds no ink there;
// the pen's touch-ups and the colours of the shots read show over the grey levels; a 1-bit page
// shows its black and white.
TEST_F(ScanReview, TheReviewShowsTheGreyLevelsTheScannerSaw) {
  openPage(lightPage);
  clickRow(1, "K12");
  mouse(w->counterLabel(17), Qt::LeftButton);  // 12's offensive rebounds, read 0
  EXPECT_EQ(w->scanView()->lblQTE()->text(), "0");
  const QImage& read = w->scan().page().Image();
  QImage screen = shown();
  const QRect frame = frameInside();
  ASSERT_TRUE(screen.rect().contains(frame));
  std::vector<QPoint> light;  // image pixels of the light strokes
  for (int y = frame.top(); y <= frame.bottom(); ++y) {
    for (int x = frame.left(); x <= frame.right(); ++x) {
      const QPoint at(x + w->scan().view().scX, y + w->scan().view().scY);
      EXPECT_EQ(read.pixel(at), qRgb(255, 255, 255)) << "the page as read holds no ink in the box";
      const QRgb c = screen.pixel(x, y);
      if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qGray(c) >= 130 && qGray(c) <= 170) light.push_back(at);
    }
  }
  ASSERT_GT(light.size(), 3u * 20) << "the three light strokes show";

  // The pen: black over one light pixel, white over another, both shown over the grey levels.
  const QPoint black = light.front(), white = light.back();
  mouse(w->scanView()->Picture3(), Qt::LeftButton, onScreen(black.x(), black.y()));
  mouse(w->scanView()->Picture3(), Qt::RightButton, onScreen(white.x(), white.y()));
  screen = shown();
  EXPECT_EQ(screen.pixel(onScreen(black.x(), black.y())), qRgb(0, 0, 0));
  EXPECT_EQ(screen.pixel(onScreen(white.x(), white.y())), qRgb(255, 255, 255));
  EXPECT_EQ(w->scan().page().TouchUps(), 2);

  // The shots read on a shot-chart page: red and green over the grey levels of the diagram.
  openPage(shotPage);
  clickRow(1, "K5");
  mouse(w->counterLabel(3), Qt::LeftButton);
  EXPECT_EQ(w->scanView()->lblQTE()->text(), "FG: 1-1  F3:0-0");
  screen = shown();
  int red = 0, green = 0, grey = 0;
  const QRect grid = frameInside() & screen.rect();
  for (int y = grid.top(); y <= grid.bottom(); ++y) {
    for (int x = grid.left(); x <= grid.right(); ++x) {
      const QRgb c = screen.pixel(x, y);
      red += c == qRgb(255, 0, 0);
      green += c == qRgb(0, 255, 0);
      grey += qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 20 && qRed(c) < 235;
    }
  }
  EXPECT_GT(red, 20);
  EXPECT_GT(green, 100);
  EXPECT_GT(grey, 100) << "the diagram's grey lines as scanned";

  // A 1-bit page: black and white, the light strokes lost as the scan lost them.
  openPage(oneBitPage);
  clickRow(1, "K12");
  mouse(w->counterLabel(17), Qt::LeftButton);
  screen = shown();
  const QRect box = frameInside();
  int other = 0;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) other += screen.pixel(x, y) != qRgb(255, 255, 255);
  EXPECT_EQ(other, 0);
}

// The panel marks the selected row's doubtful values, which the selection's colour hides in the
// list: their labels take the marked cells' colour until the value is looked at or set.
TEST_F(ScanReview, ThePanelMarksTheSelectedRowsDoubtfulValues) {
  openPage(lightPage);
  ListView* list = w->lvwSTAT(1);
  const QColor marked = list->Item("K12")->background(17).color();
  ASSERT_NE(list->Item("K12")->background(17).style(), Qt::NoBrush);
  auto colour = [](QLabel* label) {
    const QImage look = label->grab().toImage();
    return QColor(look.pixel(4, look.height() / 2));
  };
  clickRow(1, "K12");
  EXPECT_EQ(colour(w->counterLabel(17)), marked);
  EXPECT_EQ(colour(w->counterLabel(7)), QColor(Qt::white));
  EXPECT_EQ(colour(w->counterLabel(18)), QColor(Qt::white));
  EXPECT_NE(colour(w->lblNO()), marked);
  // Looked at: the review shows its box.
  mouse(w->counterLabel(17), Qt::LeftButton);
  EXPECT_EQ(colour(w->counterLabel(17)), QColor(Qt::white));
  // 10's jersey, its 2 in the light pen: the jersey's label; set aside when the game list's row is
  // chosen, back with the scanned row, gone once the jersey's boxes are shown.
  clickRow(1, "K10");
  EXPECT_EQ(colour(w->lblNO()), marked);
  clickRow(0, "K12");
  EXPECT_NE(colour(w->lblNO()), marked);
  clickRow(1, "K10");
  EXPECT_EQ(colour(w->lblNO()), marked);
  mouse(w->lblNO(), Qt::LeftButton);
  EXPECT_NE(colour(w->lblNO()), marked);
  // Set by the user: a counter button's press.
  openPage(lightPage);
  clickRow(1, "K12");
  ASSERT_EQ(colour(w->counterLabel(17)), marked);
  mouse(w->counterButton(QStringLiteral("cmdBUTORB")), Qt::LeftButton);
  EXPECT_EQ(w->counterLabel(17)->text(), "1");
  EXPECT_EQ(colour(w->counterLabel(17)), QColor(Qt::white));
}

TEST_F(ScanWindow, FrenchTexts) {
  m.LanguageOffset = 4000;
  w->localise();
  EXPECT_EQ(w->cmdIMPORT()->text(), "Ouvrir un formulaire");
  EXPECT_EQ(w->cmdRESCAN()->text(), "Recalculer les totaux");
  EXPECT_EQ(w->cmdAJOUTER()->text(), "Importer les valeurs");
  EXPECT_EQ(w->scanView()->cmdNEXT()->text(), "Suivant");
  EXPECT_EQ(w->cmdIMPORT()->toolTip(), "Ouvrir un formulaire numérisé (image)");
}

// The manual window with the program's own message boxes, and two pages that are no readable
// form: a white sheet (no upper left mark) and a form whose bottom marks are partly wiped (no
// page format).
struct ScanWindowBoxes : ScanWindow {
  static inline QString whitePage, wipedPage;
  static void SetUpTestSuite() {
    ScanWindow::SetUpTestSuite();
    whitePage = pages->filePath(QStringLiteral("white.bmp"));
    scantest::WriteWhitePage(whitePage, 2550, 3300);
    wipedPage = pages->filePath(QStringLiteral("wiped.bmp"));
    scantest::WritePage(FormPage::BoxScore, wipedPage, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Erase(QRectF(QPointF(300, 1150), QPointF(600, 1260)));
    });
  }
  void SetUp() override {
    ManualWindowFixture::SetUp();
    commands->sink = nullptr;
    w = open(Header() + Rosters());
    ASSERT_NE(w, nullptr);
    w->scan().AskQuestion = [this] { return answer; };
    choose(boxPage);
  }
  void choose(const QString& page) {
    w->scan().ChooseScanFile = [page](const QString&, const QString&, const QStringList&) { return page; };
  }
};

// "Open a Form" on a page that is no form, or no form it knows: the reading ends, the wait window
// goes, and then the message shows, as it does for a blurred page; it is answered as anywhere
// else and the window is as its failure leaves it. The message used to show over the wait window
// while the reading still held it, and nothing could close it.
TEST_F(ScanWindowBoxes, PageNotLocatedIsToldOnceTheWaitWindowHasGone) {
  mouse(w->cmdIMPORT(), Qt::LeftButton);  // a page read first: its list stays
  ASSERT_EQ(w->lvwSTAT(1)->ItemCount(), 3);
  const struct {
    const QString* page;
    const char* text;
    Answer how;
  } cases[] = {{&whitePage, "Upper Left Mark Point not Found", Answer::Return},
               {&whitePage, "Upper Left Mark Point not Found", Answer::Space},
               {&whitePage, "Upper Left Mark Point not Found", Answer::Escape},
               {&whitePage, "Upper Left Mark Point not Found", Answer::CloseButton},
               {&wipedPage, "Invalid Format", Answer::Click},
               {&wipedPage, "Invalid Format", Answer::Escape}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + ", " + AnswerName(c.how));
    choose(*c.page);
    ModalAnswers answers(c.how);
    mouse(w->cmdIMPORT(), Qt::LeftButton);
    EXPECT_EQ(answers.stuck, 0) << "the message did not close";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].title, "Read Error on Page");
    EXPECT_EQ(answers.seen[0].text, c.text);
    EXPECT_FALSE(answers.seen[0].duringWork);
    EXPECT_FALSE(answers.seen[0].waitShown);
    EXPECT_EQ(answers.seen[0].pointer, Qt::ArrowCursor);
    EXPECT_EQ(w->session().pageFormat(), 0);
    EXPECT_FALSE(w->scan().view().visible);
    EXPECT_EQ(w->lvwSTAT(1)->ItemCount(), 3);
    EXPECT_FALSE(w->scan().Reading());
    EXPECT_TRUE(w->cmdIMPORT()->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
}

// A signal while that message shows closes it and ends the program.
TEST_F(ScanWindowBoxes, SignalWhileThePageNotLocatedIsToldEndsTheProgram) {
  EndOnEveryWayOut(*qApp, *mdi);
  choose(whitePage);
  ModalAnswers answers(Answer::Nothing);
  answers.beforeAnswer = [](QMessageBox*) { std::raise(SIGTERM); };
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  EXPECT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.stuck, 0) << "the message stayed after the signal";
  for (int i = 0; i < 100 && mdi->isVisible(); ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(10);
  }
  EXPECT_FALSE(mdi->isVisible()) << "the program did not end";
}

// The score card open beside, reloading its game on its timer: a damage that appears in that
// game while a page is read ("Open a Form") or read again ("Recalc Totals") is told by the
// reload from inside the reading; the message is answered and the reading ends whole.
TEST_F(ScanWindowBoxes, TimedReloadMessageDuringTheReadingIsAnswered) {
  const QString game = dir.filePath(QStringLiteral("VIEWED.GAM"));
  const damaged_replay::Game damaged = damaged_replay::Make(damaged_replay::Damage::UnknownTeam, true);
  for (const bool recalc : {false, true}) {
    SCOPED_TRACE(recalc ? "Recalc Totals" : "Open a Form");
    writeBytes(game, damaged_replay::Make(damaged_replay::Damage::UnknownTeam, true).bytes.replace(",2-", ",0-"));
    platform::ProfileStore::instance().clearCache();
    FoundationGameReader reader(m);
    frmVIEW view(m, reader);
    m.ViewGame = m.BlankGame;
    m.ViewGame.FileName = game;
    view.GAMEIDLoad(false);
    choose(boxPage);
    if (recalc) mouse(w->cmdIMPORT(), Qt::LeftButton);
    ModalAnswers answers(Answer::Return);
    writeBytes(game, damaged.bytes);
    view.TimerCoach.start(1);
    mouse(recalc ? w->cmdRESCAN() : w->cmdIMPORT(), Qt::LeftButton);
    view.TimerCoach.stop();
    EXPECT_EQ(answers.stuck, 0) << "the message did not close";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_EQ(answers.seen[0].text, damaged_replay::Told(damaged));
    EXPECT_TRUE(answers.seen[0].duringWork);
    EXPECT_TRUE(answers.seen[0].waitShown);
    EXPECT_EQ(w->lvwSTAT(1)->ItemCount(), 3) << "the page read whole";
    EXPECT_EQ(w->session().pageFormat(), 1);
    EXPECT_FALSE(w->scan().Reading());
    EXPECT_EQ(ShownWaitWindow(), nullptr);
  }
}

// A cell holding pen marks whose jersey reads as none (no number written), through the window in
// English and in French: its row "?" on no roster (red, bold), first, its jersey and the values
// read there on the amber of doubtful values, the jersey's label too; the one message after the
// reading counts them; "Import Values" asks (Escape imports nothing; the button imports 12's own
// free throw, then one message tells how to give the cell its jersey, whose values go to nobody).
TEST_F(ScanWindowBoxes, ACellWithMarksButNoJerseyIsShownMarkedAndAskedAbout) {
  const QString page = pages->filePath(QStringLiteral("no-jersey.bmp"));
  scantest::WritePage(FormPage::BoxScore, page, [](SyntheticScan& s) {
    s.Tally(1, 3, 2);
    s.Tally(1, 4, 3);
    s.Tally(1, 5, 1);
    s.Jersey(2, 12);
    s.Tally(2, 3, 1);
  });
  choose(page);
  struct Language {
    int offset;
    const char* read;
    const char* asked;
    const char* left;
  } const languages[] = {
      {0, "Doubtful values read from the page: 4.", "Doubtful values of the scanned page not checked yet: 4.",
       "No jersey was read in a cell of the page: write its jersey with the pen, then click \"Recalc Totals\"."},
      {4000, "Valeurs douteuses lues sur la page : 4.", "Valeurs douteuses de la page numérisée pas encore vérifiées : 4.",
       "Aucun numéro n'a été lu dans une case de la page : écrivez son numéro au stylo, puis cliquez sur « Recalculer "
       "les totaux »."},
  };
  for (const Language& language : languages) {
    SCOPED_TRACE(language.offset ? "French" : "English");
    m.LanguageOffset = language.offset;
    w->localise();
    w->session().cmdZERO_Click();
    {
      ModalAnswers answers(Answer::Return);
      mouse(w->cmdIMPORT(), Qt::LeftButton);
      EXPECT_EQ(answers.stuck, 0);
      ASSERT_EQ(answers.seen.size(), 1u);
      EXPECT_TRUE(answers.seen[0].text.startsWith(QString::fromUtf8(language.read))) << answers.seen[0].text.toStdString();
      EXPECT_FALSE(answers.seen[0].waitShown);
    }
    ListView* list = w->lvwSTAT(1);
    ASSERT_EQ(list->ItemCount(), 2);
    QTreeWidgetItem* none = list->Item("K-1");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(list->ItemAt(0), none);
    EXPECT_EQ(list->Cell(none, 1), "?");
    EXPECT_EQ(list->SubItem(none, 7), "2");
    EXPECT_EQ(list->SubItem(none, 9), "3");
    EXPECT_EQ(list->SubItem(none, 11), "1");
    EXPECT_EQ(list->SubItem(none, kSubQt), "1");
    EXPECT_EQ(none->foreground(0).color(), QColor(255, 0, 0));
    EXPECT_TRUE(none->font(0).bold());
    const QColor marked = none->background(7).color();
    for (const int c : {0, 7, 9, 11}) EXPECT_NE(none->background(c).style(), Qt::NoBrush) << c;
    for (const int c : {8, 13, 17}) EXPECT_EQ(none->background(c).style(), Qt::NoBrush) << c;
    EXPECT_EQ(list->Item("K12")->background(7).style(), Qt::NoBrush);
    clickRow(1, "K-1");
    EXPECT_EQ(w->lblNO()->text(), "?");
    const QImage label = w->lblNO()->grab().toImage();
    EXPECT_EQ(QColor(label.pixel(2, label.height() / 2)), marked);

    std::vector<ModalAnswers::Seen> seen;
    {
      ModalAnswers answers(Answer::Escape);
      mouse(w->cmdAJOUTER(), Qt::LeftButton);
      EXPECT_EQ(answers.stuck, 0);
      seen = answers.seen;
    }
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8(language.asked))) << seen[0].text.toStdString();
    EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "") << "Escape imports nothing";
    {
      // "Import Values", then the message's own button.
      ModalAnswers answers(Answer::Click);
      answers.buttonToClick = [](QMessageBox* box) -> QAbstractButton* {
        for (QAbstractButton* b : box->buttons())
          if (box->buttonRole(b) == QMessageBox::AcceptRole) return b;
        return nullptr;
      };
      mouse(w->cmdAJOUTER(), Qt::LeftButton);
      EXPECT_EQ(answers.stuck, 0);
      seen = answers.seen;
    }
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].text, QString::fromUtf8(language.left));
    EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "1");
    EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 9), "");
  }
}

// A page read from a 1-bit scan is told once after "Open a Form", in the one message that counts
// the doubtful values when there are any, or alone; "Recalc Totals" does not say it again, nor does
// "Import Values" ask about it; a page with grey levels says nothing of it. In English and French.
TEST_F(ScanWindowBoxes, AOneBitPageIsToldOnceAfterReading) {
  const QString oneBit = pages->filePath(QStringLiteral("one-bit.tif"));
  scantest::WritePage(FormPage::BoxScore, oneBit, [](SyntheticScan& s) {
    s.Jersey(1, 12);
    s.Tally(1, 3, 2);
    s.Jersey(2, 5);
    s.Tally(2, 17, 3);
  });
  const QString told[] = {
      "The page was scanned in black and white, in which a light or thin pen can be lost without a trace: check its "
      "values against the paper, or scan the page again in grey levels.",
      QString::fromUtf8("La page a été numérisée en noir et blanc, où un stylo clair ou fin peut se perdre sans laisser "
                        "de trace : vérifiez ses valeurs sur le papier, ou numérisez la page à nouveau en niveaux de gris.")};
  for (const int language : {0, 1}) {
    SCOPED_TRACE(language ? "French" : "English");
    m.LanguageOffset = 4000 * language;
    w->localise();
    choose(oneBit);
    for (const Answer how : {Answer::Return, Answer::Escape, Answer::CloseButton}) {
      ModalAnswers answers(how);
      mouse(w->cmdIMPORT(), Qt::LeftButton);
      EXPECT_EQ(answers.stuck, 0) << AnswerName(how);
      ASSERT_EQ(answers.seen.size(), 1u);
      EXPECT_EQ(answers.seen[0].text, told[language]);
      EXPECT_EQ(answers.seen[0].title, language ? "KORVANE - Avertissement" : "KORVANE - Warning");
      EXPECT_FALSE(answers.seen[0].waitShown);
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    ASSERT_EQ(w->lvwSTAT(1)->ItemCount(), 2);
    {
      ModalAnswers answers(Answer::Return);
      mouse(w->cmdRESCAN(), Qt::LeftButton);
      mouse(w->cmdAJOUTER(), Qt::LeftButton);
      EXPECT_TRUE(answers.seen.empty()) << answers.seen[0].text.toStdString();
    }
    EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K12"), 7), "2");
    w->session().cmdZERO_Click();
    // A page in grey levels: nothing to tell.
    choose(boxPage);
    {
      ModalAnswers answers(Answer::Return);
      mouse(w->cmdIMPORT(), Qt::LeftButton);
      EXPECT_TRUE(answers.seen.empty()) << answers.seen[0].text.toStdString();
    }
  }
  // A 1-bit page with a doubtful value (a stroke over the left border of 12's free throws' box):
  // one message, the number of doubtful values first.
  const QString doubt = pages->filePath(QStringLiteral("one-bit-doubt.tif"));
  scantest::WritePage(FormPage::BoxScore, doubt, [](SyntheticScan& s) {
    s.Jersey(1, 12);
    s.Tally(1, 3, 2);
    s.Jersey(2, 5);
    s.Tally(2, 17, 3);
    s.InkOver(QRectF(QPointF(50.8, 176), QPointF(52, 187)));
  }, 0);
  m.LanguageOffset = 0;
  w->localise();
  choose(doubt);
  ModalAnswers answers(Answer::Return);
  mouse(w->cmdIMPORT(), Qt::LeftButton);
  ASSERT_EQ(answers.seen.size(), 1u);
  EXPECT_EQ(answers.seen[0].text, "Doubtful values read from the page: 1. They are marked in the scanned list; click the "
                                  "number beside a value's name to see its box on the page and check it before importing.\n\n" + told[0]);
}

}  // namespace

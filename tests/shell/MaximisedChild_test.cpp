#include "shell/MaximisedChild.h"
#include "shell/MDI.h"
#include "shell/WindowUtil.h"
#include "TestApplication.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A child whose content wants the whole area: a grid of buttons down to its bottom edge, and a
// close handling that may refuse, as the input windows' does.
class Child : public QWidget {
 public:
  explicit Child(const QString& caption) {
    setWindowTitle(caption);
    auto* grid = new QGridLayout(this);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 6; ++col) grid->addWidget(new QPushButton(QString::number(row * 6 + col)), row, col);
    bottom = new QPushButton(QStringLiteral("bottom"));
    grid->addWidget(bottom, 4, 0, 1, 6);
  }
  QPushButton* bottom = nullptr;
  int closes = 0;
  bool refuse = false;

 protected:
  void closeEvent(QCloseEvent* event) override {
    ++closes;
    if (refuse) event->ignore();
  }
};

class MaximisedChildTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state.ProgramFolder = dir.path();
    mdi = std::make_unique<MDI>(state);
    mdi->resize(1024, 768);
    mdi->show();
    QApplication::processEvents();
  }
  // A child in the area, shown maximised as the program's windows open.
  QMdiSubWindow* open(Child* child) {
    QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(child);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    mdi->mdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
    return sub;
  }
  // A form laid out by hand, of that designed size, whose furthest control ends at furthest (its
  // bottom-right corner), opened maximised as the program opens its windows; the area had first
  // placed its frame at `at`.
  QMdiSubWindow* openPlaced(const QString& caption, QSize design, QPoint furthest, QPoint at = QPoint()) {
    auto* form = new QWidget;
    form->setWindowTitle(caption);
    auto* far = new QPushButton(QStringLiteral("far"), form);
    far->setGeometry(QRect(furthest - QPoint(60, 20), QSize(60, 20)));
    form->resize(design);
    QMdiSubWindow* sub = mdi->mdiArea()->addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->move(at);
    ShowMaximisedInFrame(sub);
    mdi->mdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
    return sub;
  }
  bool controlsShown() const {
    const MaximisedChild& m = *mdi->maximisedChild();
    return m.minimiseButton()->isVisible() && m.restoreButton()->isVisible() && m.closeButton()->isVisible();
  }

  QTemporaryDir dir;
  Module1 state;
  std::unique_ptr<MDI> mdi;
};

TEST_F(MaximisedChildTest, MaximisedChildHasNoFrameAndFitsTheArea) {
  auto* child = new Child(QStringLiteral("Game"));
  QMdiSubWindow* sub = open(child);
  QWidget* viewport = mdi->mdiArea()->viewport();

  EXPECT_TRUE(sub->isMaximized());
  EXPECT_EQ(sub->geometry(), viewport->rect());
  // No title bar or border: the child's content takes the whole area, its bottom row included.
  EXPECT_EQ(child->geometry(), sub->rect());
  const QRect content(child->mapTo(viewport, QPoint()), child->size());
  EXPECT_TRUE(viewport->rect().contains(content));
  const QRect bottom(child->bottom->mapTo(viewport, QPoint()), child->bottom->size());
  EXPECT_TRUE(viewport->rect().contains(bottom));
  EXPECT_TRUE(controlsShown());
  // The controls stand at the toolbar's right end.
  QToolBar* bar = mdi->toolbar();
  const QWidget* close = bar->widgetForAction(mdi->maximisedChild()->closeButton());
  ASSERT_NE(close, nullptr);
  EXPECT_GT(close->geometry().right(), bar->width() - 2 * close->width() - 12);
  EXPECT_EQ(bar->actions().constLast(), mdi->maximisedChild()->closeButton());
}

TEST_F(MaximisedChildTest, RestoreBringsTheFrameBackAndMinimiseKeepsATitleBar) {
  auto* child = new Child(QStringLiteral("Game"));
  QMdiSubWindow* sub = open(child);
  mdi->maximisedChild()->restoreButton()->trigger();
  QApplication::processEvents();

  EXPECT_FALSE(sub->isMaximized());
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(sub->windowFlags().testFlag(Qt::WindowTitleHint));
  EXPECT_GT(child->geometry().top(), 0);  // below its title bar again
  EXPECT_FALSE(controlsShown());
  EXPECT_EQ(mdi->windowTitle(), MDI::Caption());

  sub->showMaximized();
  QApplication::processEvents();
  EXPECT_EQ(child->geometry(), sub->rect());
  mdi->maximisedChild()->minimiseButton()->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_FALSE(sub->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(controlsShown());
  // Its title bar stands in sight at the bottom of the area, where a click restores it.
  QApplication::processEvents();
  const QRect place = sub->geometry();
  EXPECT_TRUE(mdi->mdiArea()->viewport()->rect().contains(place))
      << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
}

TEST_F(MaximisedChildTest, CloseControlClosesTheActiveChildThroughItsCloseHandling) {
  auto* first = new Child(QStringLiteral("First"));
  auto* second = new Child(QStringLiteral("Second"));
  open(first);
  QMdiSubWindow* sub2 = open(second);
  ASSERT_EQ(mdi->maximisedChild()->target(), sub2);

  // A refused close leaves the child open, as a refused close by its frame does.
  second->refuse = true;
  mdi->maximisedChild()->closeButton()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(second->closes, 1);
  EXPECT_EQ(first->closes, 0);
  EXPECT_TRUE(sub2->isVisible());

  QPointer<QMdiSubWindow> gone(sub2);
  second->refuse = false;
  mdi->maximisedChild()->closeButton()->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_TRUE(gone.isNull());
  EXPECT_EQ(first->closes, 0);
  EXPECT_EQ(mdi->windowTitle(), MDI::Caption() + " - [First]");

  mdi->maximisedChild()->closeButton()->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_EQ(mdi->windowTitle(), MDI::Caption());
  EXPECT_FALSE(controlsShown());
}

TEST_F(MaximisedChildTest, CaptionNamesTheMaximisedChildAndFollowsItsCaption) {
  auto* child = new Child(QStringLiteral("Game 1"));
  open(child);
  EXPECT_EQ(mdi->windowTitle(), "KORVANE Basketball v2.10 - [Game 1]");
  child->setWindowTitle(QStringLiteral("Partie 1"));
  QApplication::processEvents();
  EXPECT_EQ(mdi->windowTitle(), "KORVANE Basketball v2.10 - [Partie 1]");
}

// A game named on the command line opens before the main window shows.
TEST_F(MaximisedChildTest, ChildOpenedBeforeTheMainWindowShowsGetsItsControlsAndCaption) {
  mdi->hide();
  auto* child = new Child(QStringLiteral("Game 1"));
  QMdiSubWindow* sub = open(child);
  mdi->show();
  QApplication::processEvents();
  EXPECT_EQ(child->geometry(), sub->rect());
  EXPECT_TRUE(controlsShown());
  EXPECT_EQ(mdi->windowTitle(), "KORVANE Basketball v2.10 - [Game 1]");
  mdi->maximisedChild()->restoreButton()->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_FALSE(sub->isMaximized());
  EXPECT_GT(child->height(), 100);
}

}  // namespace

// A form placed by coordinates, without a layout (as the live and season windows are), has no
// size of its own to offer its frame: restored, the frame must come back at the form's designed
// size, not at the few pixels of an empty frame.
TEST_F(MaximisedChildTest, RestoredFormWithoutLayoutGetsItsDesignedSize) {
  QMdiSubWindow* sub = openPlaced(QStringLiteral("Placed"), QSize(640, 420), QPoint(620, 400));
  QWidget* form = sub->widget();
  ASSERT_TRUE(sub->isMaximized());

  mdi->maximisedChild()->restoreButton()->trigger();
  QApplication::processEvents();
  EXPECT_FALSE(sub->isMaximized());
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_GE(form->width(), 640);
  EXPECT_GE(form->height(), 420);
}

// Restored, a window comes back inside the main window's area, wherever the area had first placed
// it: at its designed size where the area holds it, widened to its controls where they reach
// further, cut to the area where it is larger, its controls still in sight when they fit the area.
// A window whose controls the area cannot hold with the frame stays maximised: its restore control
// is disabled, and a restore asked for all the same (from its minimised frame) maximises it again.
TEST_F(MaximisedChildTest, RestoredWindowFitsTheArea) {
  mdi->resize(1024, 748);
  QApplication::processEvents();
  QMdiArea* area = mdi->mdiArea();
  const QSize room = area->viewport()->size();
  const struct {
    const char* what;
    QSize design;
    QPoint furthest;  // the bottom-right corner of the form's furthest control
    bool whole;       // the area holds every control
  } cases[] = {
      {"small form", QSize(600, 400), QPoint(590, 390), true},
      {"designed narrower than its controls", QSize(650, 400), QPoint(900, 390), true},
      {"designed larger than the area, controls within it", room + QSize(30, 30),
       QPoint(room.width() - 20, room.height() - 40), true},
      {"controls taller than the area", QSize(room.width() - 8, room.height() + 10),
       QPoint(room.width() - 10, room.height()), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Placed first where the area's own placing had put the season window.
    QMdiSubWindow* sub = openPlaced(QString::fromLatin1(c.what), c.design, c.furthest, QPoint(650, 300));
    QWidget* form = sub->widget();
    QApplication::processEvents();

    EXPECT_EQ(mdi->maximisedChild()->restoreButton()->isEnabled(), c.whole);
    if (c.whole) {
      mdi->maximisedChild()->restoreButton()->trigger();
    } else {
      sub->showMinimized();
      QApplication::processEvents();
      sub->showNormal();
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    const QRect place = sub->geometry();
    EXPECT_TRUE(QRect(QPoint(), room).contains(place))
        << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    if (c.whole) {
      ASSERT_FALSE(sub->isMaximized());
      EXPECT_GE(form->width(), c.furthest.x());
      EXPECT_GE(form->height(), c.furthest.y());
      if (c.design.width() >= c.furthest.x() && c.design.width() < room.width()) EXPECT_EQ(form->size(), c.design);
    } else {
      EXPECT_TRUE(sub->isMaximized());
      EXPECT_EQ(place.size(), room);
    }
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
}

// A window restored whole in a large main window, which then becomes too small to hold it (made
// smaller by the user, or taken back from maximised): the window is maximised, whole in the area,
// and its restore control disabled until the area holds it again.
TEST_F(MaximisedChildTest, RestoredWindowOfAShrinkingAreaIsMaximised) {
  mdi->resize(1600, 1000);
  QApplication::processEvents();
  QMdiSubWindow* sub = openPlaced(QStringLiteral("Large"), QSize(1000, 700), QPoint(1000, 700));
  QAction* restore = mdi->maximisedChild()->restoreButton();
  EXPECT_TRUE(restore->isEnabled());
  restore->trigger();
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  ASSERT_FALSE(sub->isMaximized());

  mdi->resize(1024, 748);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_TRUE(mdi->mdiArea()->viewport()->rect().contains(sub->geometry()));
  EXPECT_FALSE(restore->isEnabled());

  mdi->resize(1600, 1000);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  EXPECT_TRUE(restore->isEnabled());
}

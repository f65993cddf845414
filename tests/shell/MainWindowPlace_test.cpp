// The main window whole inside the screen: where it stands for a screen's available area and a
// window manager's frame, and as the program shows it on screens of 1024 x 768 and 1600 x 1000.
#include "shell/MDI.h"
#include "shell/WindowUtil.h"
#include "platform/Fonts.h"
#include "TestApplication.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The frame openbox draws: a pixel on either side, a 20-pixel title bar, a 5-pixel bottom edge.
const QMargins kOpenbox(1, 20, 1, 5);
constexpr QSize kInside(1024, 768);

TEST(PlaceWithinArea, TheWindowStandsWholeInTheAvailableArea) {
  const struct {
    const char* what;
    QRect available;
    QMargins frame;
    QRect current;
    QRect expected;
  } cases[] = {
      {"1024 x 768 with a frame: the whole area, less the frame", QRect(0, 0, 1024, 768), kOpenbox,
       QRect(QPoint(1, 20), kInside), QRect(1, 20, 1022, 743)},
      {"1024 x 768 without a window manager: as designed", QRect(0, 0, 1024, 768), QMargins(),
       QRect(QPoint(0, 0), kInside), QRect(QPoint(0, 0), kInside)},
      {"1600 x 1000: unchanged", QRect(0, 0, 1600, 1000), kOpenbox, QRect(QPoint(1, 20), kInside),
       QRect(QPoint(1, 20), kInside)},
      {"1600 x 1000, placed running past the bottom right: moved in", QRect(0, 0, 1600, 1000), kOpenbox,
       QRect(QPoint(700, 400), kInside), QRect(QPoint(1600 - 1 - 1024, 1000 - 5 - 768), kInside)},
      {"1600 x 1000, placed above the top left: moved in", QRect(0, 0, 1600, 1000), kOpenbox,
       QRect(QPoint(-50, -30), kInside), QRect(QPoint(1, 20), kInside)},
      {"wide but short, a panel at the top: the whole area", QRect(0, 30, 1280, 770), kOpenbox,
       QRect(QPoint(1, 50), kInside), QRect(1, 50, 1278, 745)},
      {"a second screen to the right", QRect(1024, 0, 1600, 1000), kOpenbox, QRect(QPoint(1100, 100), kInside),
       QRect(QPoint(1100, 100), kInside)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect place = PlaceWithinArea(c.available, c.frame, c.current, kInside);
    EXPECT_EQ(place, c.expected) << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    EXPECT_TRUE(c.available.contains(place.marginsAdded(c.frame)));
  }
}

// The platform draws a frame around the window (two pixels on each side) on two screens side by
// side: 1024 x 768, and 1600 x 1000 to its right.
class MainWindowOnScreen : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"windowFrameMargins": true, "screens": [
      {"name": "small", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
      {"name": "large", "x": 1024, "y": 0, "width": 1600, "height": 1000, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    StartTestApplication();
    QFile::remove(config);
    RegisterFontSubstitutions();
  }
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    state.ProgramFolder = dir.path();
    state.Main();
    mdi = std::make_unique<MDI>(state);
    ASSERT_TRUE(mdi->MDIForm_Load());
  }
  QScreen* screen(const char* name) const {
    for (QScreen* s : QGuiApplication::screens())
      if (s->name() == QLatin1String(name)) return s;
    return nullptr;
  }
  void showOn(QScreen* on) {
    mdi->setScreen(on);
    mdi->move(on->geometry().topLeft() + QPoint(40, 40));
    mdi->ShowWithinScreen();
    QApplication::processEvents();
  }

  QTemporaryDir dir;
  Module1 state;
  std::unique_ptr<MDI> mdi;
};

// On 1024 x 768 the frame takes the whole screen; on 1600 x 1000 the inside is 1024 x 768, as
// always, and the frame lies inside the screen.
TEST_F(MainWindowOnScreen, TheFrameLiesInsideTheScreen) {
  for (const char* name : {"small", "large"}) {
    SCOPED_TRACE(name);
    QScreen* on = screen(name);
    ASSERT_NE(on, nullptr);
    showOn(on);
    const QMargins frame = mdi->windowHandle()->frameMargins();
    ASSERT_FALSE(frame.isNull());
    const QRect outer = mdi->geometry().marginsAdded(frame);
    EXPECT_TRUE(on->availableGeometry().contains(outer))
        << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    if (on->availableGeometry().width() >= 1600)
      EXPECT_EQ(mdi->size(), kInside);
    else
      EXPECT_EQ(outer, on->availableGeometry());
    mdi->hide();
  }
}

}  // namespace

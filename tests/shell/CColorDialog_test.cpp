// The colour picker driven while it is open: what it starts with, what it reports, where it
// shows, and its errors.
#include "shell/CColorDialog.h"

#include "platform/Colour.h"
#include "TestApplication.h"

#include <QApplication>
#include <QColorDialog>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Pure red, green and blue in the numeric colour form that FromQColor and ToQColor convert.
constexpr qint32 kRed = 255;
constexpr qint32 kGreen = 65280;
constexpr qint32 kBlue = 16711680;

class CColorDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    StartTestApplication();
  }
  void SetUp() override {
    // Every test starts from a dialog with no initial colour and no title; colour reports and
    // custom colour changes are collected in the fixture.
    dlg.Init(-1, QString(), 0, nullptr, 0);
    QObject::connect(&dlg, &CColorDialog::ColorChanged, [this](qint32 c) { reported.push_back(c); });
    QObject::connect(&dlg, &CColorDialog::CustomColorsChanged, [this] { ++customChanges; });
  }
  // Shows the picker; user runs while it is open and ends it.
  bool show(bool reportOnCancel, const std::function<void(QColorDialog&)>& user) {
    // Show runs a modal loop, so the user code is queued with a zero timer and runs inside that
    // loop on the open picker. It must accept, reject or close the picker for Show to return.
    QTimer::singleShot(0, [user] {
      auto* open = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(open, nullptr);
      user(*open);
    });
    return dlg.Show(reportOnCancel);
  }

  CColorDialog dlg;
  std::vector<qint32> reported;
  int customChanges = 0;
};

TEST_F(CColorDialogTest, OpensOnTheInitialColourWhenThereIsOne) {
  qint32 seen = -2;
  show(false, [&](QColorDialog& d) {
    seen = FromQColor(d.currentColor());
    d.reject();
  });
  // Without an initial colour the CC_RGBINIT flag stays clear.
  EXPECT_EQ(dlg.Flags() & CColorDialog::CC_RGBINIT, 0);
  dlg.setInitialColor(kBlue);
  show(false, [&](QColorDialog& d) {
    seen = FromQColor(d.currentColor());
    d.reject();
  });
  EXPECT_EQ(seen, kBlue);
  EXPECT_EQ(dlg.Flags() & CColorDialog::CC_RGBINIT, CColorDialog::CC_RGBINIT);
  EXPECT_EQ(dlg.Flags() & CColorDialog::CC_ENABLEHOOK, 0) << "no title, no position: no hook";
}

TEST_F(CColorDialogTest, CancelReportsTheInitialColourOnlyWhenAsked) {
  dlg.setInitialColor(kBlue);
  dlg.setDialogTitle(QStringLiteral("Select color"));
  EXPECT_FALSE(show(false, [](QColorDialog& d) { d.reject(); }));
  EXPECT_TRUE(reported.empty());
  // A cancel leaves SelectedColor at -1, whether or not colours were reported.
  EXPECT_EQ(dlg.SelectedColor(), -1);
  EXPECT_FALSE(show(true, [](QColorDialog& d) {
    d.setCurrentColor(ToQColor(kRed));
    d.reject();
  }));
  EXPECT_EQ(reported, (std::vector<qint32>{kRed, kBlue})) << "the red shown, then the start again";
  EXPECT_EQ(dlg.SelectedColor(), -1);

  reported.clear();
  CColorDialog none;
  none.Init(-1, QString(), 0, nullptr, 0);
  QObject::connect(&none, &CColorDialog::ColorChanged, [this](qint32 c) { reported.push_back(c); });
  // Closes the picker as soon as it is open, without touching its colour.
  QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
  none.Show(true);
  EXPECT_TRUE(reported.empty()) << "no initial colour: nothing to report";
}

TEST_F(CColorDialogTest, ReportsEachNewColourShownOnce) {
  dlg.setInitialColor(kBlue);
  dlg.setDialogTitle(QStringLiteral("Select color"));
  EXPECT_TRUE(show(true, [](QColorDialog& d) {
    // Red set twice is reported once: a colour is reported only when it differs from the last one
    // shown, so blue comes again after green.
    for (qint32 c : {kRed, kRed, kGreen, kBlue}) d.setCurrentColor(ToQColor(c));
    d.accept();
  }));
  EXPECT_EQ(reported, (std::vector<qint32>{kRed, kGreen, kBlue}));
  EXPECT_EQ(dlg.SelectedColor(), kBlue);
}

// Mend: confirmed without a change, the picker reports the colour it started with, so its
// user never keeps the colour of an earlier pick.
TEST_F(CColorDialogTest, ConfirmingTheStartingColourReportsIt) {
  dlg.setInitialColor(kGreen);
  dlg.setDialogTitle(QStringLiteral("Select color"));
  EXPECT_TRUE(show(true, [](QColorDialog& d) { d.accept(); }));
  EXPECT_EQ(reported, std::vector<qint32>{kGreen});
  EXPECT_EQ(dlg.SelectedColor(), kGreen);
}

TEST_F(CColorDialogTest, CustomColours) {
  std::vector<qint32> colours(16, 0);
  colours[3] = kRed;
  dlg.setCustomColors(colours);
  EXPECT_EQ(dlg.CustomColors()[0], 0xFFFFFF) << "zero is white";
  EXPECT_EQ(dlg.CustomColors()[3], kRed);
  dlg.setCustomColors({kGreen});
  EXPECT_EQ(dlg.CustomColors()[0], kGreen);
  EXPECT_EQ(dlg.CustomColors()[15], 0xFFFFFF) << "a short list is extended";

  show(false, [](QColorDialog& d) {
    EXPECT_EQ(FromQColor(QColorDialog::customColor(0)), kGreen) << "the picker offers them";
    d.accept();
  });
  // Accepting without touching the custom slots raises no change signal.
  EXPECT_EQ(customChanges, 0);
  show(false, [](QColorDialog& d) {
    QColorDialog::setCustomColor(4, ToQColor(kBlue));
    QColorDialog::setCustomColor(9, ToQColor(kRed));
    d.accept();
  });
  // Two slots changed in one session raise a single signal, and both new colours are read back.
  EXPECT_EQ(customChanges, 1);
  EXPECT_EQ(dlg.CustomColors()[4], kBlue);
  EXPECT_EQ(dlg.CustomColors()[9], kRed);
}

TEST_F(CColorDialogTest, CaptionAndPosition) {
  // With mode 1 the point is divided by 15, so 1500, 3000 gives 100, 200; with mode 3 it is kept,
  // 7, 8.
  dlg.SetDialogPosition(1500, 3000, 1);
  EXPECT_EQ(dlg.X(), 100);
  EXPECT_EQ(dlg.Y(), 200);
  dlg.SetDialogPosition(7, 8, 3);
  EXPECT_EQ(dlg.X(), 7);
  EXPECT_EQ(dlg.Y(), 8);

  dlg.setDialogTitle(QStringLiteral("Select color"));
  dlg.setDialogPosition(3);
  dlg.SetDialogPosition(1500, 1200, 1);
  QString caption;
  QPoint at;
  show(false, [&](QColorDialog& d) {
    caption = d.windowTitle();
    at = d.pos();
    d.reject();
  });
  EXPECT_EQ(caption, QStringLiteral("Select color"));
  // Position 3 places the picker at the stored point, here 1500/15 and 1200/15, which gives 100,
  // 80.
  EXPECT_EQ(at, QPoint(100, 80));

  // Centred on the owner; without an owner the picker stays where the system puts it.
  QWidget owner;
  owner.setGeometry(200, 100, 600, 500);
  dlg.sethwndOwner(&owner);
  // Position 2 centres the picker on the owner's frame, to within one pixel.
  dlg.setDialogPosition(2);
  QRect box;
  show(false, [&](QColorDialog& d) {
    box = d.frameGeometry();
    d.reject();
  });
  EXPECT_NEAR(box.center().x(), owner.frameGeometry().center().x(), 1);
  EXPECT_NEAR(box.center().y(), owner.frameGeometry().center().y(), 1);

  // Position 1 centres the picker on the primary screen, even with an owner set.
  dlg.setDialogPosition(1);
  show(false, [&](QColorDialog& d) {
    box = d.frameGeometry();
    d.reject();
  });
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_NEAR(box.center().x(), screen.center().x(), 1) << "centred on the screen";
  EXPECT_NEAR(box.center().y(), screen.center().y(), 1);

  CColorDialog plain;
  plain.Init(-1, QString(), 0, nullptr, 0);
  QPoint systemPlace;
  QTimer::singleShot(0, [&] {
    systemPlace = QApplication::activeModalWidget()->pos();
    QApplication::activeModalWidget()->close();
  });
  plain.Show(false);
  CColorDialog titled;
  // A title with position 2 but no owner: the caption is applied, and the picker opens where a
  // plain one does.
  titled.Init(-1, QStringLiteral("Only a title"), 2, nullptr, 0);
  QTimer::singleShot(0, [&] {
    caption = QApplication::activeModalWidget()->windowTitle();
    at = QApplication::activeModalWidget()->pos();
    QApplication::activeModalWidget()->close();
  });
  titled.Show(false);
  EXPECT_EQ(caption, QStringLiteral("Only a title"));
  EXPECT_EQ(at, systemPlace);
}

TEST_F(CColorDialogTest, ErrorsAndColourTranslation) {
  QWidget owner;
  dlg.sethwndOwner(&owner);
  try {
    dlg.sethwndOwner(nullptr);
    FAIL() << "no error";
  } catch (const CColorDialogError& e) {
    // The error carries a number, a description and a source ending in .CColorDialog.
    EXPECT_EQ(e.Number, CColorDialog::kErrInvalidWindowHandle);
    EXPECT_EQ(e.Description, QStringLiteral("Invalid window handle"));
    EXPECT_TRUE(e.Source.endsWith(QLatin1String(".CColorDialog")));
  }
  // After the throw the owner reads as null.
  EXPECT_EQ(dlg.hwndOwner(), nullptr);

  dlg.setInitialColor(kBlue);
  EXPECT_EQ(dlg.InitialColor(), kBlue);
  dlg.setInitialColor(qint32(0x80000005));  // the system's window background
  EXPECT_EQ(dlg.InitialColor(), FromQColor(QGuiApplication::palette().color(QPalette::Base)));
  dlg.setInitialColor(qint32(0x80000400));
  // Each of these two values reads back as -1.
  EXPECT_EQ(dlg.InitialColor(), -1);
  dlg.setInitialColor(0x01000003);
  EXPECT_EQ(dlg.InitialColor(), -1);
}

}  // namespace

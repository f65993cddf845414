// The colour and user-statistic settings window, driven as a user would, and the menu item
// that opens it.
#include "shell/frmCOULEURS.h"

#include "platform/Colour.h"
#include "foundation/CourtPictures.h"
#include "foundation/FirstRun.h"
#include "shell/Form.h"
#include "shell/FormRegistry.h"
#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "TestApplication.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The values the first-run defaults give the four swatches: zone swatches 0 to 2, then the button
// swatch 3, as the opening test checks. The settings file stores each one as decimal text, so
// stored() results are compared with QString::number of these.
constexpr qint32 kTan = 9092558, kGrey = 10132122, kYellow = 8454143, kButtons = 8421504;
// These two differ from all four defaults, so a pick of either never matches another zone colour.
constexpr qint32 kRed = 255, kBlue = 16711680;

class frmCOULEURSTest : public ::testing::Test {
 protected:
  // The application object is made once for the whole suite, while SetUp gives each test a fresh
  // folder, state and court pictures.
  static void SetUpTestSuite() {
    StartTestApplication();
  }
  void SetUp() override {
    // Each step reads what the step before produced. The program folder is set before Main so that
    // ConfigPath lies in the temporary folder. The defaults are written there before Ini and the
    // readers use that file. The zone maps are painted from the ZoneColours just read.
    state.ProgramFolder = dir.path();
    state.Main();
    ASSERT_TRUE(WriteFirstRunDefaults(state.ConfigPath(), state.ProgramFolder, 0));
    state.Ini.setPath(state.ConfigPath());
    ReadColoursAndLanguage(state);
    ReadLabelsAndFolders(state);
    state.CustomColours = InitialCustomColours();
    courts.PaintZoneMaps(state.ZoneColours);
  }
  // Reads through a new cinifile on the same path, so it sees only what has reached the file and
  // not what the window holds, which lets tests show that nothing is written before Apply.
  QString stored(const char* key) {
    cinifile ini;
    ini.setPath(state.ConfigPath());
    return ini.get(QStringLiteral("CONFIGURATION"), QLatin1String(key));
  }
  // The collecting sink receives the window's warnings, so a refused pick shows up in
  // sink.messages instead of blocking on a message box.
  frmCOULEURS* open() { return new frmCOULEURS(state, &courts, nullptr, &sink); }
  // A press on swatch index; user works the colour picker while it is open.
  void pick(frmCOULEURS* w, int index, const std::function<void(QColorDialog&)>& user) {
    // Queued first because the press below does not return until the picker closes. The timer
    // fires inside the picker's modal loop, finds it as the active modal widget and hands it to
    // the user callback, which must accept or reject it.
    QTimer::singleShot(0, [user] {
      auto* picker = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
      // A failed assertion here only leaves the lambda, but it still marks the test as failed.
      ASSERT_NE(picker, nullptr);
      user(*picker);
    });
    // A right-button press inside the swatch opens the picker. The point (5, 5) only has to fall
    // within the swatch.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w->Picture1[index], &press);
  }
  static std::function<void(QColorDialog&)> choose(qint32 colour) {
    return [colour](QColorDialog& d) {
      d.setCurrentColor(ToQColor(colour));
      d.accept();
    };
  }
  // swatch reads a swatch's Window colour and sample reads a sample button's Button colour. Both
  // are turned back into the integer form so they compare directly with the constants.
  static qint32 swatch(const frmCOULEURS* w, int i) { return FromQColor(w->Picture1[i]->palette().color(QPalette::Window)); }
  static qint32 sample(const frmCOULEURS* w, int i) { return FromQColor(w->cmdcl[i]->palette().color(QPalette::Button)); }

  // Declared first, so the temporary folder is destroyed after state and courts, which hold paths
  // inside it.
  QTemporaryDir dir;
  Module1 state;
  CourtPictures courts;
  CollectingSink sink;
};

TEST_F(frmCOULEURSTest, OpensWithTheSettingsAndPaintsThePreview) {
  frmCOULEURS* w = open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Miscellaneous"));
  EXPECT_EQ(w->Label25->text(), QStringLiteral("Color Settings"));
  EXPECT_EQ(w->swatchLabels[1]->text(), QStringLiteral("Box"));
  EXPECT_EQ(w->Command1->text(), QStringLiteral("Apply"));
  EXPECT_EQ(w->cmdcl[2]->text(), QStringLiteral("DK"));
  EXPECT_EQ(w->cmdcl[2]->toolTip(), QStringLiteral("Dunk (MOUSE - Left Button=MADE. Right Button=MISS)"));
  const qint32 expected[4] = {kTan, kGrey, kYellow, kButtons};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(swatch(w, i), expected[i]);
    EXPECT_EQ(w->lblcouleur[i]->text(), QString::number(expected[i]));
  }
  // All five sample buttons take the colour of swatch 3.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(sample(w, i), kButtons);
  EXPECT_EQ(w->txtABSUPP[0]->text(), QStringLiteral("U1"));
  EXPECT_EQ(w->txtSUPP[0]->text(), QStringLiteral("---"));
  EXPECT_EQ(w->txtABSUPP[1]->text(), QStringLiteral("U2"));
  EXPECT_EQ(w->txtSUPP[1]->text(), QStringLiteral("---"));
  // (4, 100) lies in the zone painted with swatch 0 and (115, 100) in the zone of swatch 2, as the
  // picks in the other tests show.
  EXPECT_EQ(PixelColour(w->previewCourt(), 4, 100), kTan);
  EXPECT_EQ(PixelColour(w->previewCourt(), 115, 100), kYellow);
  EXPECT_EQ(w->CourtORIG->pixmap().toImage().pixel(115, 100), ToQRgb(kYellow));
  w->close();
}

TEST_F(frmCOULEURSTest, PicksChangeSwatchesAndThePreview) {
  frmCOULEURS* w = open();
  pick(w, 0, choose(kRed));
  EXPECT_EQ(w->lblcouleur[0]->text(), QStringLiteral("255"));
  EXPECT_EQ(swatch(w, 0), kRed);
  EXPECT_EQ(PixelColour(w->previewCourt(), 86, 100), kRed);
  // Red differs from the other two zone colours, so no warning is sent.
  EXPECT_TRUE(sink.messages.empty());

  // The button swatch may take a zone colour; it recolours the samples, not the preview.
  pick(w, 3, choose(kYellow));
  EXPECT_EQ(w->lblcouleur[3]->text(), QString::number(kYellow));
  EXPECT_EQ(sample(w, 4), kYellow);
  EXPECT_TRUE(sink.messages.empty());

  // A cancel leaves the swatch as it was.
  pick(w, 2, [](QColorDialog& d) {
    d.setCurrentColor(ToQColor(kBlue));
    d.reject();
  });
  // The picker's current colour was blue, but the reject discards it, so swatch 2 keeps its
  // default.
  EXPECT_EQ(swatch(w, 2), kYellow);
  EXPECT_EQ(PixelColour(w->previewCourt(), 115, 100), kYellow);
  // COULEUR2PTS is swatch 0's key. It still holds tan although swatch 0 now shows red, so picks
  // live only in the window.
  EXPECT_EQ(stored("COULEUR2PTS"), QString::number(kTan)) << "nothing saved before Apply";
  w->close();
}

TEST_F(frmCOULEURSTest, EqualZoneColoursAreRefused) {
  frmCOULEURS* w = open();
  // Yellow is swatch 2's default, so swatch 0 would equal it. One warning is sent, and swatch 0,
  // its label and the preview stay tan.
  pick(w, 0, choose(kYellow));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, QStringLiteral("KORVANE - Warning"));
  EXPECT_EQ(sink.messages[0].text, QStringLiteral("You must choose Three Different Colors"));
  EXPECT_EQ(swatch(w, 0), kTan);
  EXPECT_EQ(w->lblcouleur[0]->text(), QString::number(kTan));
  EXPECT_EQ(PixelColour(w->previewCourt(), 4, 100), kTan);
  w->close();
}

// Mend, seen from the window: a pick confirmed without a change keeps the swatch's own colour,
// not the colour of the pick before.
TEST_F(frmCOULEURSTest, ConfirmingAPickUnchangedKeepsTheSwatch) {
  frmCOULEURS* w = open();
  // After this pick the picker last returned red. Accepting the next pick unchanged must give
  // swatch 1 back its grey, not that red.
  pick(w, 3, choose(kRed));
  pick(w, 1, [](QColorDialog& d) { d.accept(); });
  EXPECT_EQ(swatch(w, 1), kGrey);
  EXPECT_EQ(w->lblcouleur[1]->text(), QString::number(kGrey));
  EXPECT_TRUE(sink.messages.empty());
  w->close();
}

TEST_F(frmCOULEURSTest, DefaultsThenCloseSavesNothing) {
  // Written to the file before opening, so swatch 2 starts blue. ButtonColour is changed in memory
  // only.
  state.Ini.set(QStringLiteral("CONFIGURATION"), QStringLiteral("COULEUR3PTS"), QString::number(kBlue));
  state.ButtonColour = kRed;
  frmCOULEURS* w = open();
  EXPECT_EQ(swatch(w, 2), kBlue);
  // Defaults reset the window's swatches, samples and preview but write nothing.
  w->cmdCOULEURDEF_Click();
  EXPECT_EQ(swatch(w, 2), kYellow);
  EXPECT_EQ(sample(w, 0), kButtons);
  EXPECT_EQ(PixelColour(w->previewCourt(), 115, 100), kYellow);
  // Close unloads the window without saving: the file keeps blue and ButtonColour keeps red.
  w->Command2_Click();
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmCOULEURS")));
  EXPECT_EQ(stored("COULEUR3PTS"), QString::number(kBlue));
  EXPECT_EQ(state.ButtonColour, kRed);
}

TEST_F(frmCOULEURSTest, ApplySavesTheSettingsAndRepaintsTheMainCourts) {
  frmCOULEURS* w = open();
  pick(w, 2, choose(kBlue));
  pick(w, 3, choose(kRed));
  w->txtABSUPP[0]->setText(QStringLiteral("CH"));
  w->txtSUPP[0]->setText(QStringLiteral("Charges taken"));
  // The cleared abbreviation comes back as U2 on saving. Each STATU value is abbreviation, dash,
  // description.
  w->txtABSUPP[1]->clear();
  w->txtSUPP[1]->setText(QStringLiteral("Deflections"));
  w->Command1_Click();
  EXPECT_FALSE(IsFormLoaded(QStringLiteral("frmCOULEURS")));
  // Swatches left untouched are written too.
  EXPECT_EQ(stored("COULEUR2PTS"), QString::number(kTan));
  EXPECT_EQ(stored("COULEURBOX"), QString::number(kGrey));
  EXPECT_EQ(stored("COULEUR3PTS"), QString::number(kBlue));
  EXPECT_EQ(stored("COULEURBUT"), QString::number(kRed));
  EXPECT_EQ(stored("STATU1"), QStringLiteral("CH-Charges taken"));
  EXPECT_EQ(stored("STATU2"), QStringLiteral("U2-Deflections"));
  EXPECT_EQ(state.ZoneColours[2], kBlue);
  EXPECT_EQ(state.ButtonColour, kRed);
  EXPECT_EQ(state.UserStatLabels[1], QStringLiteral("U2-Deflections"));
  EXPECT_EQ(PixelColour(courts.CourtORIG(0), 115, 100), kBlue);
  EXPECT_EQ(PixelColour(courts.CourtORIG(1), 11, 100), kBlue);
  EXPECT_EQ(PixelColour(courts.picJoueurORIG(0), 144, 121), kYellow) << "season charts wait for the next start";
  EXPECT_TRUE(sink.messages.empty());
}

// A stand-in for the live window with stat buttons and another button.
class FakeLive : public Form<QWidget> {
 public:
  // Named frmLIVE, with a button cmdBUTA that the menu path recolours and a button cmdSTART that
  // it must leave alone.
  FakeLive() : Form<QWidget>(QStringLiteral("frmLIVE")) {
    stat = new QPushButton(this);
    stat->setObjectName(QStringLiteral("cmdBUTA"));
    other = new QPushButton(this);
    other->setObjectName(QStringLiteral("cmdSTART"));
  }
  QPushButton* stat;
  QPushButton* other;
};

TEST_F(frmCOULEURSTest, MenuItemOpensItAndRecoloursTheLiveWindowsButtons) {
  MDI mdi(state);
  mdi.setMessageSink(&sink);
  ASSERT_TRUE(mdi.MDIForm_Load());
  auto* live = new FakeLive;
  // Kept so the test can show that the non-stat button keeps its colour.
  const QColor otherBefore = live->other->palette().color(QPalette::Button);

  // Closed without saving: the buttons still take the shared colour.
  state.ButtonColour = kRed;
  // Queued before the click because the toolbar button opens the window modally and
  // Toolbar_ButtonClick returns only after it closes.
  QTimer::singleShot(0, [] {
    auto* w = qobject_cast<frmCOULEURS*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->parentWidget()->objectName(), QStringLiteral("MDI"));
    w->Command2_Click();
  });
  mdi.Toolbar_ButtonClick(QStringLiteral("tbTERRAIN"));
  // Even after Close without saving, the stat button takes ButtonColour, set to red before
  // opening.
  EXPECT_EQ(FromQColor(live->stat->palette().color(QPalette::Button)), kRed);
  EXPECT_EQ(live->other->palette().color(QPalette::Button), otherBefore);

  QTimer::singleShot(0, [this] {
    auto* w = qobject_cast<frmCOULEURS*>(QApplication::activeModalWidget());
    ASSERT_NE(w, nullptr);
    // pick queues its own timer, so it works inside this modal loop as well.
    pick(w, 0, choose(kBlue));
    pick(w, 3, choose(kYellow));
    w->Command1_Click();
  });
  mdi.Toolbar_ButtonClick(QStringLiteral("tbTERRAIN"));
  // The applied button colour reaches the stat button, the MDI's own court pictures and the file.
  EXPECT_EQ(FromQColor(live->stat->palette().color(QPalette::Button)), kYellow);
  EXPECT_EQ(PixelColour(mdi.courts().CourtORIG(0), 4, 100), kBlue);
  EXPECT_EQ(stored("COULEUR2PTS"), QString::number(kBlue));
  delete live;
}

}  // namespace

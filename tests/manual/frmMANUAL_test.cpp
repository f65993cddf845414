// The manual input window on the offscreen platform: the opener and the toolbar sets, the team
// selector, the counter buttons under the mouse and the keyboard, the enabled states, the court
// under the mouse, the save and the close.
#include "ManualWindowFixture.h"
#include "TestApplication.h"
#include "TextFit.h"

#include "manual/ManualCommands.h"
#include "manual/frmMANUAL.h"
#include "platform/Fonts.h"
#include "shell/CourtPicture.h"
#include "shell/ListView.h"
#include "shell/MDI.h"
#include "shell/frmQUESTION.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

using namespace manualtest;
using namespace manual;

namespace {

struct ManualWindow : ManualWindowFixture {
  static void SetUpTestSuite() {
    StartTestApplication();
    RegisterFontSubstitutions();
  }
  void SetUp() override {
    ManualWindowFixture::SetUp();
    sink.messages.clear();
  }
  bool shown(const QString& key) { return mdi->Button(key)->isVisible(); }
  static void key(QWidget* w, int k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
  }
};

TEST_F(ManualWindow, OpensMaximisedWithTheManualSetAndTheMainTeam) {
  frmMANUAL* w = open(Header(1) + Rosters() + Period(1, {"00:00,SA,1-7"}));
  ASSERT_NE(w, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  ASSERT_NE(sub, nullptr);
  EXPECT_TRUE(sub->isMaximized());
  EXPECT_EQ(w->windowTitle(), "Manual Input - " + path);
  for (const QString& key : MDI::ManualInputSet()) EXPECT_TRUE(shown(key)) << key.toStdString();
  for (const QString& key : MDI::LiveInputSet()) EXPECT_FALSE(shown(key)) << key.toStdString();
  EXPECT_EQ(w->cmbTEAM()->currentIndex(), 1);
  EXPECT_EQ(w->cmbTEAM()->currentText(), "HAWKS-Junior");
  ListView* list = w->lvwSTAT(0);
  ASSERT_EQ(list->ItemCount(), 2);
  EXPECT_EQ(list->Key(list->ItemAt(0)), "K7");
  EXPECT_EQ(list->SubItem(list->ItemAt(0), 24), "1");
  EXPECT_EQ(list->HeaderText(26), "DF");
  EXPECT_EQ(w->counterButton("cmdBUTU1")->text(), "DF");
  EXPECT_EQ(w->lblNO()->text(), "");

  // The user picks the visitor: his rows, nobody selected.
  w->cmbTEAM()->setCurrentIndex(0);
  Q_EMIT w->cmbTEAM()->activated(0);
  EXPECT_EQ(list->ItemCount(), 3);
  EXPECT_EQ(list->Key(list->ItemAt(0)), "K5");
  EXPECT_EQ(w->session().lblID(), "0");
}

// User statistics abbreviated longer than the settings window allows (a file written elsewhere)
// show whole on their counter buttons, in a smaller font.
TEST_F(ManualWindow, LongUserStatisticAbbreviationsFitTheirButtons) {
  QString header = Header(1);
  header.replace(QStringLiteral("SUPP0=DF-"), QStringLiteral("SUPP0=STATU1-"));
  header.replace(QStringLiteral("SUPP1=CH-"), QStringLiteral("SUPP1=STATU2-"));
  frmMANUAL* w = open(header + Rosters());
  ASSERT_NE(w, nullptr);
  for (const char* name : {"cmdBUTU1", "cmdBUTU2"}) {
    const QPushButton* b = w->counterButton(QString::fromLatin1(name));
    EXPECT_TRUE(b->text().startsWith(QStringLiteral("STATU"))) << name;
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), b->width() - 4) << name;
  }
}

TEST_F(ManualWindow, CountersActOnTheMousePressOnly) {
  frmMANUAL* w = open(Header() + Rosters() + Period(1, {"00:00,GFT,0-5", "00:00,GFTA,0-5"}));
  ShotPushButton* made = w->counterButton("cmdBUTFT", 0);
  ShotPushButton* missed = w->counterButton("cmdBUTFT", 1);
  // No player selected: the press changes nothing.
  mouse(made, Qt::LeftButton);
  EXPECT_EQ(m.LiveGame.PlayerStats[0][2].FtMade, 1);
  clickRow(w, 0, "K5");
  EXPECT_EQ(w->lblNO()->text(), "5");
  EXPECT_EQ(w->lblSOURCE()->text(), "Game Total");
  EXPECT_EQ(w->counterLabel(7)->text(), "1");
  mouse(made, Qt::LeftButton);
  mouse(missed, Qt::RightButton);
  EXPECT_EQ(w->counterLabel(7)->text(), "2");
  EXPECT_EQ(w->counterLabel(8)->text(), "");
  EXPECT_EQ(m.LiveGame.PlayerStats[0][2].FtMade, 2);
  EXPECT_EQ(m.LiveGame.PlayerStats[0][2].FtAtt, 2);
  EXPECT_EQ(w->lvwSTAT(0)->SubItem(w->lvwSTAT(0)->Item("K5"), 7), "2");
  // The keyboard does not count: the buttons take no focus and have no click action.
  made->click();
  key(made, Qt::Key_Space);
  key(w, Qt::Key_Return);
  EXPECT_EQ(m.LiveGame.PlayerStats[0][2].FtMade, 2);
  EXPECT_EQ(made->focusPolicy(), Qt::NoFocus);
}

TEST_F(ManualWindow, EnabledStatesFollowTheListAndThePageFormat) {
  frmMANUAL* w = open(Header() + Rosters());
  ManualRow* row = w->session().list(1).add("K5", "5");
  row->cells[7] = "2";
  w->session().listChanged(1);
  ASSERT_EQ(w->lvwSTAT(1)->ItemCount(), 1);
  w->session().setPageFormat(2);
  clickRow(w, 1, "K5");
  EXPECT_EQ(w->lblSOURCE()->text(), "Scanned Form Total");
  for (const CounterButton& b : CounterButtons()) EXPECT_FALSE(w->counterButton(b.name)->isEnabled()) << b.name;
  clickRow(w, 0, "K12");
  for (const CounterButton& b : CounterButtons()) EXPECT_TRUE(w->counterButton(b.name, b.pair ? 1 : 0)->isEnabled()) << b.name;
  w->session().setPageFormat(1);
  clickRow(w, 1, "K5");
  EXPECT_TRUE(w->counterButton("cmdBUTA")->isEnabled());
}

TEST_F(ManualWindow, CourtClicksDrawTheShotsAndTheBarPicksOne) {
  frmMANUAL* w = open(Header() + Rosters());
  clickRow(w, 0, "K23");
  const QPoint two = zonePixel(0), three = zonePixel(2);
  CourtPicture* court = w->Court();
  mouse(court, Qt::LeftButton, court->origin() + two);
  mouse(court, Qt::RightButton, court->origin() + three);
  EXPECT_EQ(m.LiveGame.PlayerStats[0][3].FgMade, 1);
  EXPECT_EQ(m.LiveGame.PlayerStats[0][3].F3Att, 1);
  EXPECT_EQ(w->counterLabel(kSubF3Missed)->text(), "1");
  EXPECT_EQ(w->fsSHOT()->maximum(), 2);
  EXPECT_EQ(w->fsSHOT()->value(), 2);
  // The highlighted shot: filled black, radius 3, in its colour; the other hollow.
  const QImage& img = court->image();
  EXPECT_EQ(PixelColour(img, three.x(), three.y()), 0);
  EXPECT_EQ(PixelColour(img, three.x() + 3, three.y()), 255);
  EXPECT_NE(PixelColour(img, two.x(), two.y()), 0);
  EXPECT_EQ(PixelColour(img, two.x() + 2, two.y()), 65280);
  w->fsSHOT()->setValue(1);
  EXPECT_EQ(PixelColour(court->image(), two.x(), two.y()), 0);
  w->CmdDELSHOT()->click();
  EXPECT_EQ(m.LiveGame.PlayerStats[0][3].FgAtt, 0);
  EXPECT_EQ(w->fsSHOT()->maximum(), 1);
  EXPECT_EQ(w->fsSHOT()->value(), 1);
}

// The shot bar's handle stands where the highlighted shot stands among the player's shots: at
// the left for the first, at the right for the last, one shot's share of the bar each.
TEST_F(ManualWindow, TheShotBarsHandleMovesWithTheHighlightedShot) {
  frmMANUAL* w = open(Header() + Rosters());
  clickRow(w, 0, "K23");
  const QPoint two = zonePixel(0);
  CourtPicture* court = w->Court();
  QScrollBar* bar = w->fsSHOT();
  // Where a part of the bar stands as the style draws it.
  auto part = [bar](QStyle::SubControl which) {
    QStyleOptionSlider o;
    o.initFrom(bar);
    o.subControls = QStyle::SC_All;
    o.orientation = bar->orientation();
    o.state |= QStyle::State_Horizontal;
    o.minimum = bar->minimum();
    o.maximum = bar->maximum();
    o.sliderPosition = bar->sliderPosition();
    o.sliderValue = bar->value();
    o.singleStep = bar->singleStep();
    o.pageStep = bar->pageStep();
    o.upsideDown = bar->invertedAppearance();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, which, bar);
  };
  for (int shots = 2; shots <= 4; ++shots) {
    SCOPED_TRACE(shots);
    mouse(court, Qt::LeftButton, court->origin() + two);
    if (shots == 2) mouse(court, Qt::LeftButton, court->origin() + two);
    ASSERT_EQ(bar->maximum(), shots);
    QRect previous;
    for (int value = 1; value <= shots; ++value) {
      bar->setValue(value);
      const QRect h = part(QStyle::SC_ScrollBarSlider), groove = part(QStyle::SC_ScrollBarGroove);
      EXPECT_LE(h.width(), groove.width() / shots + 1) << value;
      if (value == 1) EXPECT_EQ(h.left(), groove.left());
      if (value == shots) EXPECT_EQ(h.right(), groove.right());
      if (value > 1) EXPECT_GE(h.left(), previous.right()) << value;
      previous = h;
    }
  }
}

// At 1024 x 768, in both languages, maximised and restored: the window shows its whole form
// inside the main window (the lists, the panel with every counter, the court with its bar and
// the delete button, the scanned form's commands); restored, it stands at its designed size,
// the game list at its designed width, and inside the area.
TEST_F(ManualWindow, TheWholeFormShowsAt1024x768MaximisedAndRestored) {
  for (int offset : {0, 4000}) {
    SCOPED_TRACE(offset);
    m.LanguageOffset = offset;
    frmMANUAL* w = open(Header() + Rosters());
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QWidget* area = mdi->mdiArea()->viewport();
    const std::initializer_list<QWidget*> parts = {
        w->lvwSTAT(0), w->lvwSTAT(1), w->cmbTEAM(), w->lblNO(), w->counterLabel(kSubLastCounter),
        w->counterButton("cmdBUTU2"), w->cmdZERO(), w->Court(), w->fsSHOT(), w->CmdDELSHOT(), w->cmdAJOUTER()};
    for (const bool restored : {false, true}) {
      SCOPED_TRACE(restored ? "restored" : "maximised");
      if (restored) sub->showNormal();
      QCoreApplication::processEvents();
      EXPECT_TRUE(area->rect().contains(sub->geometry()));
      EXPECT_GE(w->width(), w->minimumSizeHint().width());
      EXPECT_GE(w->height(), w->minimumSizeHint().height());
      for (QWidget* part : parts) {
        const QRect at(part->mapTo(w, QPoint(0, 0)), part->size());
        EXPECT_TRUE(w->rect().contains(at)) << part->objectName().toStdString();
      }
    }
    EXPECT_EQ(w->size(), w->sizeHint());
    EXPECT_GE(w->lvwSTAT(0)->width(), 8565 / 15);
    mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Every text of the window fits its box in either language, the accents over the panel's French
// headings "RÉUSSIS" and "RATÉS" included.
TEST_F(ManualWindow, TextsFitTheirBoxesInBothLanguages) {
  for (int offset : {0, 4000}) {
    SCOPED_TRACE(offset);
    m.LanguageOffset = offset;
    frmMANUAL* w = open(Header() + Rosters());
    ASSERT_NE(w, nullptr);
    w->localise();
    clickRow(w, 0, "K5");
    QCoreApplication::processEvents();
    for (const QLabel* l : w->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(w) || l->text().isEmpty()) continue;
      EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Each counter's white box shows its four sides against the panel: a sunken box drawn in the
// panel's light shade would lose its right and lower sides in its own white.
TEST_F(ManualWindow, CounterBoxesShowTheirFourSides) {
  frmMANUAL* w = open(Header() + Rosters());
  ASSERT_NE(w, nullptr);
  QCoreApplication::processEvents();
  for (int sub : {kSubFgMade, kSubLastCounter}) {
    QLabel* label = w->counterLabel(sub);
    ASSERT_NE(label, nullptr);
    const QImage drawn = label->grab().toImage();
    const QRgb inside = drawn.pixel(drawn.width() / 2, drawn.height() / 2);
    const int right = drawn.width() - 1, bottom = drawn.height() - 1;
    for (QPoint side : {QPoint(0, bottom / 2), QPoint(right, bottom / 2), QPoint(right / 2, 0), QPoint(right / 2, bottom)})
      EXPECT_NE(drawn.pixel(side), inside) << label->objectName().toStdString() << " at " << side.x() << "," << side.y();
  }
}

// A way out taken while the question about entries not saved is shown (a signal, a logout)
// waits for its answer: no second question, and the window stays.
TEST_F(ManualWindow, AWayOutDuringTheLeaveQuestionWaitsForItsAnswer) {
  frmMANUAL* w = open(Header() + Rosters());
  clickRow(w, 0, "K5");
  mouse(w->counterButton("cmdBUTA"), Qt::LeftButton);
  int asked = 0;
  bool closedMeanwhile = true;
  w->AskQuestion = [&] {
    if (++asked == 1) closedMeanwhile = mdi->close();
    return 3;
  };
  mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(closedMeanwhile);
  EXPECT_EQ(commands->window(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(m.LiveGame.PlayerStats[0][2].Ast, 1);
}

// The question about entries not saved, shown by the program itself and left by Escape or by
// its frame's close button, is its Cancel: the window stays with its entries and nothing is
// written. Before, neither did anything.
TEST_F(ManualWindow, TheLeaveQuestionLeftByEscapeOrItsCloseButtonCancels) {
  const struct {
    const char* way;
    bool escape;
  } ways[] = {{"Escape", true}, {"close button", false}};
  for (const auto& way : ways) {
    SCOPED_TRACE(way.way);
    frmMANUAL* w = open(Header() + Rosters());
    const QByteArray before = readBytes(path);
    clickRow(w, 0, "K5");
    mouse(w->counterButton("cmdBUTA"), Qt::LeftButton);
    QString asked;
    QTimer::singleShot(0, [&] {
      auto* q = qobject_cast<frmQUESTION*>(QApplication::activeModalWidget());
      if (!q) return;
      asked = q->Label1->text();
      if (way.escape)
        key(q->focusWidget() ? q->focusWidget() : q, Qt::Key_Escape);
      else
        q->windowHandle()->close();
    });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] {
      if (auto* q = qobject_cast<frmQUESTION*>(QApplication::activeModalWidget())) q->cmdBt[2]->click();
    });
    guard.start(3000);
    mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
    EXPECT_TRUE(guard.isActive()) << "the question stayed until the guard cancelled it";
    EXPECT_FALSE(asked.isEmpty());
    EXPECT_EQ(commands->window(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(m.LiveGame.PlayerStats[0][2].Ast, 1);
    EXPECT_EQ(readBytes(path), before);
    w->session().DiscardUnsavedEntries();
    mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ManualWindow, SaveAndClose) {
  frmMANUAL* w = open(Header() + Rosters());
  clickRow(w, 0, "K5");
  mouse(w->counterButton("cmdBUTA"), Qt::LeftButton);
  mdi->Toolbar_ButtonClick("saveMANUAL");
  EXPECT_EQ(platform::ProfileStore::instance().read(path, "PERIODE1", "1").value_or(""), "00:00,SA,0-5");
  EXPECT_EQ(platform::ProfileStore::instance().read(path, "DETAILS", "TERMINE").value_or(""), "1");
  mdi->Toolbar_ButtonClick("CLOSELIVEMANUAL");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(commands->window(), nullptr);
  EXPECT_TRUE(mdi->mdiArea()->subWindowList().isEmpty());
  EXPECT_TRUE(m.LiveGame.FileName.isEmpty());
  for (const QString& key : MDI::ManualInputSet()) EXPECT_FALSE(shown(key)) << key.toStdString();
  EXPECT_FALSE(shown("LIVENew"));
  // Without a game the save does nothing.
  mdi->Toolbar_ButtonClick("saveMANUAL");
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ManualWindow, ClosingFromTheFrameClosesTheGame) {
  frmMANUAL* w = open(Header() + Rosters());
  qobject_cast<QMdiSubWindow*>(w->parentWidget())->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(commands->window(), nullptr);
  EXPECT_TRUE(m.LiveGame.FileName.isEmpty());
  EXPECT_FALSE(shown("saveMANUAL"));
}

TEST_F(ManualWindow, ASaveAfterADamagedLoadAsksFirst) {
  frmMANUAL* w = open(Header() + Rosters() + Period(1, {"00:00,SA,0-5,1,2,3,4,5,6,7,8,9,10", "00:00,SA,0-5"}));
  const QByteArray before = readBytes(path);
  QString asked;
  bool answer = false;
  w->Ask = [&](const QString&, const QString& text) {
    asked = text;
    return answer;
  };
  EXPECT_FALSE(w->SaveALL());
  // How many events the totals lack: the one with more than 10 fields.
  EXPECT_EQ(asked, Tr(1229, 0).replace("%1", "1"));
  EXPECT_TRUE(asked.contains("totals shown: 1."));
  EXPECT_EQ(readBytes(path), before);
  answer = true;
  EXPECT_TRUE(w->SaveALL());
  EXPECT_NE(readBytes(path), before);
}

}  // namespace

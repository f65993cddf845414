#include "live/Assist.h"
#include "shell/CourtPicture.h"
#include "live/EventEditorPanel.h"
#include "foundation/FirstRun.h"
#include "foundation/KeypadSettings.h"
#include "foundation/StringTable.h"
#include "live/EventListView.h"
#include "LiveWindowFixture.h"
#include "TextFit.h"
#include "live/SideSwitch.h"
#include "platform/Colour.h"
#include "live/frmLIVE.h"
#include "live/frmRebound.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

class LiveInputTest : public LiveWindowFixture {
 protected:
  LiveInputTest() { windowSize = QSize(1024, 740); }

  // The offscreen platform's screen is 1024 x 768, the smallest the program is made for: where
  // the window system has its say (the pointer moved and clicked through it), the window stands
  // maximised on it as on the user's screen.
  static void SetUpTestSuite() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!QCoreApplication::instance() && (platform.isEmpty() || platform == "offscreen")) {
      static QTemporaryDir folder;
      QFile file(folder.filePath(QStringLiteral("screen.json")));
      if (folder.isValid() && file.open(QIODevice::WriteOnly)) {
        file.write(R"({"windowFrameMargins": false, "screens": [{"name": "small", "x": 0, "y": 0,
          "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        file.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + file.fileName().toLocal8Bit());
      }
    }
    LiveWindowFixture::SetUpTestSuite();
  }

  // A game whose teams are entered player by player or as a whole, with its starting players
  // on the court or, as a new game has it, nobody yet.
  QString wholeGame(bool visitorWhole, bool homeWhole, bool onCourt = true) {
    QStringList lines = {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"),
                         QStringLiteral("EQUIPE0ABB=LIONS"), QStringLiteral("EQUIPE1ABB=TIGERS"),
                         QStringLiteral("EQUIPE0COL=255"), QStringLiteral("EQUIPE1COL=65280"),
                         QStringLiteral("NBREPERIODE=4"), QStringLiteral("DUREE=10"),
                         QStringLiteral("SUPP0=U1-One"), QStringLiteral("SUPP1=U2-Two"), QStringLiteral("[0]")};
    lines << (visitorWhole ? QStringList{"1=0,LIONS"} : QStringList{"4=0,A", "5=0,B", "7=0,C", "9=0,D", "12=0,E"});
    lines << QStringLiteral("[1]");
    lines << (homeWhole ? QStringList{"1=0,TIGERS"} : QStringList{"6=0,F", "8=0,G", "10=0,H", "11=0,I", "15=0,J"});
    lines << QStringLiteral("[PERIODE1]");
    if (onCourt)
      lines << QStringLiteral("1=10:00,ARRET,") + (visitorWhole ? "IN-01-" : "IN-04-05-07-09-12-") + "," +
                   (homeWhole ? "IN-01-" : "IN-06-08-10-11-15-");
    else
      lines << QStringLiteral("1=10:00,ARRET,IN-,IN-");
    return writeGame(QStringLiteral("whole%1%2%3.GAM").arg(visitorWhole).arg(homeWhole).arg(onCourt), lines);
  }

  // Lefts of a column's buttons and court, in pixels (the layout gives twips, 15 to the pixel).
  int buttonsLeft(int slot) { return window->shotButton(shFT, slot)->x(); }
  int courtLeft(int slot) { return window->CourtJ(slot)->x(); }
  void hover(float y = 1550) { window->picSWITCH_MouseMove(0, 0, 10, y); }
  // A click at the middle of a slot's court picture lands on it: it shows, inside the window,
  // and nothing stands in front of it.
  bool reachable(int slot) {
    CourtPicture* court = window->CourtJ(slot);
    const QPoint middle = court->mapTo(window.get(), court->rect().center());
    return court->isVisibleTo(window.get()) && window->rect().contains(middle) && window->childAt(middle) == court;
  }
  QString letters() {
    QString s;
    for (int i = 0; i < 7; ++i)
      if (auto* l = window->findChildren<QLabel*>(QStringLiteral("lblSWITCH")).value(i)) s += l->text();
    return s;
  }
};

// A clock that the test moves by hand.
struct HandClock : TimeSource {
  double Now() const override { return now; }
  double now = 1000;
};

TEST(SideStrip, LettersAreCentredAndCutAtSeven) {
  struct Case {
    QString name;
    QString first, second;
    int firstTop;
  } cases[] = {
      {QStringLiteral("VS"), QStringLiteral("V"), QStringLiteral("S"), 3245},
      {QStringLiteral("  NORTHERNS "), QStringLiteral("N"), QStringLiteral("O"), 1710},
      {QString(), QString(), QString(), 3859},
  };
  for (const Case& c : cases) {
    const StripLetters l = DrawTeamNameLetters(c.name);
    EXPECT_EQ(l.text[0], c.first);
    EXPECT_EQ(l.text[1], c.second);
    EXPECT_EQ(l.top[0], c.firstTop);
    EXPECT_EQ(l.top[1], c.firstTop + 615);
  }
  EXPECT_EQ(DrawTeamNameLetters(QStringLiteral("NORTHERNS")).text[6], QStringLiteral("R"));
  EXPECT_TRUE(DrawTeamNameLetters(QStringLiteral("VS")).text[2].isEmpty());
}

TEST(SideStrip, HoverTable) {
  const std::array<int, 2> five{961, 961}, visitorWhole{193, 961}, homeWhole{961, 193};
  struct Case {
    bool courtLeft;
    int before;
    std::array<int, 2> widths;
    StripHover after;
  } cases[] = {
      {true, 6, five, {966, 0, 4, 1}},
      {true, 966, five, {6, 1, 58, 0}},
      {false, 6, five, {966, 1, 4, 0}},
      {false, 966, five, {6, 0, 58, 1}},
      // A whole team's narrow panel stands beside the strip at either edge.
      {true, 6, visitorWhole, {966, 0, 772, 1}},
      {false, 6, homeWhole, {966, 1, 772, 0}},
      {true, 966, homeWhole, {6, 1, 58, 0}},
  };
  for (const Case& c : cases) {
    const StripHover h = NormalHover(c.courtLeft, c.before, c.widths);
    EXPECT_EQ(h.stripLeft, c.after.stripLeft);
    EXPECT_EQ(h.shown, c.after.shown);
    EXPECT_EQ(h.shownLeft, c.after.shownLeft);
    EXPECT_EQ(h.hidden, c.after.hidden);
  }
}

TEST_F(LiveInputTest, SwitchInTheNormalModeMirrorsCourtsAndShowsTheOtherPanel) {
  frmLIVE& w = openMidgame();
  EXPECT_TRUE(state.LiveGame.CourtLeft);
  EXPECT_EQ(w.picSWITCH()->x(), 966);
  EXPECT_TRUE(w.pictTEAM(0)->isVisibleTo(&w));
  EXPECT_EQ(w.pictTEAM(0)->x(), 4);
  EXPECT_EQ(letters(), QStringLiteral("TIGERS"));
  EXPECT_EQ(back(w.picSWITCH()), ToQColor(state.LiveTeamColours[1]));
  screenshot(&w, QStringLiteral("side_visitor.png"));

  w.cmdSWITCH_Click();
  EXPECT_FALSE(state.LiveGame.CourtLeft);
  EXPECT_EQ(w.picSWITCH()->x(), 966);
  EXPECT_TRUE(w.pictTEAM(1)->isVisibleTo(&w));
  EXPECT_TRUE(w.pictJERSEY(1)->isVisibleTo(&w));
  EXPECT_FALSE(w.pictTEAM(0)->isVisibleTo(&w));
  EXPECT_EQ(w.pictTEAM(1)->x(), 4);
  EXPECT_EQ(letters(), QStringLiteral("LIONS"));
  EXPECT_EQ(back(w.picSWITCH()), ToQColor(state.LiveTeamColours[0]));
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(w.session().courtTag(i), QStringLiteral("RIGHT"));
    EXPECT_EQ(buttonsLeft(i), (2880 * i + 2150) / 15);
    EXPECT_EQ(courtLeft(i), (2880 * i + 140) / 15);
    EXPECT_EQ(w.shotButton(shLUD, i)->y(), 3480 / 15);
    EXPECT_EQ(w.session().courtTag(i + 5), QStringLiteral("LEFT"));
    EXPECT_EQ(buttonsLeft(i + 5), (2880 * i + 90) / 15);
    EXPECT_EQ(courtLeft(i + 5), (2880 * i + 740) / 15);
    EXPECT_EQ(w.shotButton(shLUD, i + 5)->y(), 915 / 15);
  }
  screenshot(&w, QStringLiteral("side_home.png"));

  w.cmdSWITCH_Click();
  EXPECT_TRUE(state.LiveGame.CourtLeft);
  EXPECT_TRUE(w.pictTEAM(0)->isVisibleTo(&w));
  EXPECT_EQ(w.pictTEAM(0)->x(), 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(buttonsLeft(i), (2880 * i + 120) / 15);

  // Hovering: nothing in the strip's top 1000 twips, a swap below.
  hover(1000);
  EXPECT_EQ(w.picSWITCH()->x(), 966);
  hover(1001);
  EXPECT_EQ(w.picSWITCH()->x(), 6);
  EXPECT_TRUE(w.pictTEAM(1)->isVisibleTo(&w));
  EXPECT_EQ(w.pictTEAM(1)->x(), 58);
  EXPECT_FALSE(w.pictJERSEY(0)->isVisibleTo(&w));
  // A switch with the strip on the left keeps it there.
  w.cmdSWITCH_Click();
  EXPECT_EQ(w.picSWITCH()->x(), 6);
  EXPECT_TRUE(w.pictTEAM(0)->isVisibleTo(&w));
  EXPECT_EQ(w.pictTEAM(0)->x(), 58);
}

TEST_F(LiveInputTest, PointerOverALetterSwitchesOnceAndAClickWhereTheStripWasRecordsNothing) {
  frmLIVE& w = openMidgame();
  static HandClock clock;  // still: the click comes at the moment of the swap
  w.session().SetTimeSource(&clock);
  ASSERT_EQ(w.picSWITCH()->x(), 966);
  QLabel* letter = w.picSWITCH()->findChildren<QLabel*>(QStringLiteral("lblSWITCH")).value(3);
  ASSERT_NE(letter, nullptr);
  ASSERT_FALSE(letter->text().isEmpty());
  const QRect stripWas = w.picSWITCH()->geometry();
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), letter->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(letter, &move);
  EXPECT_EQ(w.picSWITCH()->x(), 6);
  EXPECT_TRUE(w.pictTEAM(1)->isVisibleTo(&w));
  EXPECT_EQ(letters(), QStringLiteral("LIONS"));

  // Under the pointer, where the strip was, stands a patch that takes the click; the home
  // team's free-throw button is beneath it.
  const QPoint where(stripWas.center().x(), w.pictTEAM(1)->y() + w.shotButton(shFT, 9)->geometry().center().y());
  ASSERT_EQ(w.childAt(where), w.stripTrail());
  const int events = w.session().events().count();
  press(w.stripTrail(), w.stripTrail()->mapFrom(&w, where));
  EXPECT_EQ(w.session().events().count(), events);
  // Once the pointer has left it, the button is there to be pressed.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w.stripTrail(), &leave);
  EXPECT_FALSE(w.stripTrail()->isVisibleTo(&w));
  EXPECT_EQ(w.childAt(where), w.shotButton(shFT, 9));
}

// The pointer moved as a hand moves it, through the window: onto the strip, which shows the
// other team's panel and jumps to the other edge, then down in steps onto the free-throw button
// that panel has where the strip stood, all at the moment of the swap. A click before the
// pointer moves can only be meant for the strip and records nothing; once it has moved, the
// click is the button's.
TEST_F(LiveInputTest, ButtonWhereTheStripWasTakesTheClickOnceThePointerMoves) {
  struct Case {
    const char* edge;
    int stripBefore;
    int team, slot;  // the panel shown and the slot of its column under the strip
    int above;       // how far above the button's middle the pointer reaches the strip
    int step;
  } cases[] = {
      {"right-hand edge, fifth column", 966, 1, 9, 0, 1},
      {"right-hand edge, fifth column", 966, 1, 9, 40, 4},
      {"left-hand edge, first column", 6, 0, 0, 0, 1},
      {"left-hand edge, first column", 6, 0, 0, 40, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, from %2 px above").arg(QLatin1String(c.edge)).arg(c.above).toStdString());
    frmLIVE& w = openMidgame();
    static HandClock clock;
    w.session().SetTimeSource(&clock);
    QWindow* screen = w.windowHandle();
    ASSERT_NE(screen, nullptr);
    QTest::mouseMove(screen, QPoint(500, 20));
    ASSERT_EQ(screen->geometry(), QRect(0, 0, 1024, 768));
    if (w.picSWITCH()->x() != c.stripBefore) hover();
    ASSERT_EQ(w.picSWITCH()->x(), c.stripBefore);
    const QRect stripWas = w.picSWITCH()->geometry();
    ShotPushButton* ft = w.shotButton(shFT, c.slot);
    const int ftMiddle = ft->mapTo(&w, ft->rect().center()).y();

    // Reaching the strip: the panel swaps, and the pointer is still where the strip was.
    QPoint at(stripWas.center().x(), ftMiddle - c.above);
    QTest::mouseMove(screen, at);
    ASSERT_NE(w.picSWITCH()->x(), c.stripBefore);
    ASSERT_TRUE(w.pictTEAM(c.team)->isVisibleTo(&w));
    const int before = w.session().events().count();
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(w.session().events().count(), before);

    // Straight down onto the button, and the click.
    while (at.y() < ftMiddle + 2) {
      at.ry() += c.step;
      QTest::mouseMove(screen, at);
    }
    ASSERT_TRUE(stripWas.contains(at));
    ASSERT_TRUE(QRect(ft->mapTo(&w, QPoint(0, 0)), ft->size()).contains(at));
    QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(w.session().events().count(), before + 1);
    EXPECT_TRUE(w.session().events().at(before).listRecord.contains(QStringLiteral(",GFT,%1-").arg(c.team)))
        << w.session().events().at(before).listRecord.toStdString();
  }
}

// The pointer jumps onto the strip and stays there, on a button of the panel the strip brought
// up: the free-throw button of the fifth column at the right-hand edge, which acts on the press,
// and at the left-hand edge that one of the first column or its blocked-shot button, which acts
// on the release. A click within half a second of the swap was meant for the strip and records
// nothing; every click from half a second on records the button's one event, however late,
// without the pointer moving.
TEST_F(LiveInputTest, StillPointerWhereTheStripWasClicksTheButtonFromHalfASecondOn) {
  struct Click {
    double after;  // seconds since the swap
    bool recorded;
  };
  struct Case {
    const char* edge;
    int stripBefore;
    int team, slot;  // the panel shown and the slot of its column under the strip
    bool stat;       // the blocked-shot button, else the free-throw button
    std::vector<Click> clicks;
  } cases[] = {
      {"right-hand edge, free throw", 966, 1, 9, false, {{0, false}, {0.49, false}, {3, true}, {5, true}}},
      {"right-hand edge, free throw", 966, 1, 9, false, {{0.5, true}, {0.6, true}}},
      {"left-hand edge, free throw", 6, 0, 0, false, {{0.2, false}, {3, true}, {5, true}}},
      {"left-hand edge, blocked shot", 6, 0, 0, true, {{0.3, false}, {3, true}, {5, true}}},
  };
  static HandClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1, first click %2 s after the swap").arg(QLatin1String(c.edge)).arg(c.clicks[0].after)
                     .toStdString());
    frmLIVE& w = openMidgame();
    w.session().SetTimeSource(&clock);
    QWindow* screen = w.windowHandle();
    ASSERT_NE(screen, nullptr);
    QTest::mouseMove(screen, QPoint(500, 20));
    if (w.picSWITCH()->x() != c.stripBefore) hover();
    ASSERT_EQ(w.picSWITCH()->x(), c.stripBefore);
    QPushButton* button = c.stat ? w.statButton(sbBS, c.slot) : w.shotButton(shFT, c.slot);
    const QString code = QString::fromLatin1(c.stat ? ",SBS,%1-" : ",GFT,%1-").arg(c.team);
    const QPoint at(w.picSWITCH()->geometry().center().x(), button->mapTo(&w, button->rect().center()).y());

    const double swap = clock.now = 2000.25;
    QTest::mouseMove(screen, at);
    ASSERT_NE(w.picSWITCH()->x(), c.stripBefore);
    ASSERT_TRUE(w.pictTEAM(c.team)->isVisibleTo(&w));
    ASSERT_TRUE(QRect(button->mapTo(&w, QPoint(0, 0)), button->size()).contains(at));
    const int before = w.session().events().count();
    int recorded = 0;
    for (const Click& k : c.clicks) {
      SCOPED_TRACE(k.after);
      clock.now = swap + k.after;
      QTest::mouseClick(screen, Qt::LeftButton, Qt::NoModifier, at);
      if (k.recorded) ++recorded;
      ASSERT_EQ(w.session().events().count(), before + recorded);
      if (k.recorded) {
        EXPECT_TRUE(w.session().events().at(before + recorded - 1).listRecord.contains(code))
            << w.session().events().at(before + recorded - 1).listRecord.toStdString();
      }
      EXPECT_FALSE(button->isDown());
    }
    // The pointer never left the strip's old place: the panel stayed.
    EXPECT_TRUE(w.pictTEAM(c.team)->isVisibleTo(&w));
  }
}

// The pointer moved onto the strip at either edge: the panel that comes up is drawn whole on
// the screen, where the strip stood under the pointer as everywhere else.
TEST_F(LiveInputTest, PanelShownByTheStripIsDrawnWholeWhereTheStripWas) {
  for (const bool onCourt : {false, true}) {
    SCOPED_TRACE(onCourt ? "players on the court" : "nobody on the court yet");
    frmLIVE& w = open(wholeGame(false, false, onCourt));
    struct Move {
      int stripBefore, shown;
    } moves[] = {{966, 1}, {6, 0}};
    for (const Move& m : moves) {
      SCOPED_TRACE(m.stripBefore);
      ASSERT_EQ(w.picSWITCH()->x(), m.stripBefore);
      const QRect stripWas = w.picSWITCH()->geometry();
      const QPointF at(20, 300);
      QMouseEvent move(QEvent::MouseMove, at, w.picSWITCH()->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(w.picSWITCH(), &move);
      QFrame* panel = w.pictTEAM(m.shown);
      ASSERT_TRUE(panel->isVisibleTo(&w));
      ASSERT_TRUE(panel->geometry().contains(stripWas));
      // What the window shows there is what the panel draws there: its rating box, counters
      // and shooting totals, not a patch of background.
      const QImage shown = w.grab(stripWas).toImage().convertToFormat(QImage::Format_RGB32);
      const QImage drawn =
          panel->grab(QRect(panel->mapFrom(&w, stripWas.topLeft()), stripWas.size())).toImage().convertToFormat(
              QImage::Format_RGB32);
      ASSERT_EQ(shown.size(), drawn.size());
      int differing = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != drawn.pixel(x, y);
      EXPECT_EQ(differing, 0) << "of " << shown.width() * shown.height() << " pixels";
      if (!onCourt) screenshot(&w, QStringLiteral("side_hover_from_%1.png").arg(m.stripBefore));
      // The pointer goes on into the panel.
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(w.stripTrail(), &leave);
    }
  }
}

TEST_F(LiveInputTest, HoverWithoutAGameMovesTheStripButKeepsItsColour) {
  frmLIVE& w = openMidgame();
  const QColor before = back(w.picSWITCH());
  state.LiveGame.FileName.clear();
  hover();
  EXPECT_EQ(w.picSWITCH()->x(), 6);
  EXPECT_EQ(back(w.picSWITCH()), before);
}

// Against a team entered as a whole, each of the other team's five players can be clicked while
// its panel shows, on either side of the court: the whole team's narrow panel comes up with the
// strip in the other panel's place, beside the strip, and the next hover brings the five back.
TEST_F(LiveInputTest, WholeTeamAgainstFivePlayersCoversNoPlayer) {
  for (const bool visitorWhole : {true, false}) {
    const int whole = visitorWhole ? 0 : 1, other = 1 - whole;
    frmLIVE& w = open(wholeGame(visitorWhole, !visitorWhole));
    const QString wholeName = state.LiveGame.TeamAbb[whole], otherName = state.LiveGame.TeamAbb[other];
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(QStringLiteral("whole %1, side %2").arg(whole).arg(side).toStdString());
      for (int k = 0; k < 5; ++k) EXPECT_TRUE(reachable(5 * other + k)) << "player " << k;
      EXPECT_TRUE(w.pictJERSEY(other)->isVisibleTo(&w));
      EXPECT_FALSE(w.pictTEAM(whole)->isVisibleTo(&w));
      EXPECT_EQ(letters(), wholeName);
      EXPECT_EQ(back(w.picSWITCH()), ToQColor(state.LiveTeamColours[whole]));

      hover();
      EXPECT_TRUE(reachable(5 * whole));
      EXPECT_FALSE(w.pictTEAM(other)->isVisibleTo(&w));
      EXPECT_FALSE(w.pictJERSEY(whole)->isVisibleTo(&w));
      const QRect strip = w.picSWITCH()->geometry(), panel = w.pictTEAM(whole)->geometry();
      EXPECT_TRUE(w.rect().contains(panel));
      EXPECT_FALSE(panel.intersects(strip));
      EXPECT_LE(std::min(std::abs(panel.left() - strip.right()), std::abs(strip.left() - panel.right())), 6);
      EXPECT_EQ(letters(), otherName);
      if (side == 0) screenshot(&w, QStringLiteral("side_one_whole_%1.png").arg(whole));
      // The large team label stands clear of the time box, the captions and the counters, and
      // its text fits it.
      QLabel* label = nullptr;
      for (QLabel* l : w.pictTEAM(whole)->findChildren<QLabel*>(QStringLiteral("lblnomoneplayer"))) label = l;
      ASSERT_NE(label, nullptr);
      ASSERT_TRUE(label->isVisibleTo(&w));
      const QFontMetrics fm(label->font());
      EXPECT_LE(fm.horizontalAdvance(label->text()), label->width());
      EXPECT_LE(fm.height(), label->height());
      for (QWidget* c : w.pictTEAM(whole)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c == label || !c->isVisibleTo(&w) || c->objectName() == QLatin1String("shpJERSEY")) continue;
        EXPECT_FALSE(label->geometry().intersects(c->geometry())) << c->objectName().toStdString();
      }

      hover();
      for (int k = 0; k < 5; ++k) EXPECT_TRUE(reachable(5 * other + k)) << "player " << k << " again";
      EXPECT_FALSE(w.pictTEAM(whole)->isVisibleTo(&w));
      w.cmdSWITCH_Click();
    }
  }
}

TEST_F(LiveInputTest, BothTeamsWholeStandSideBySide) {
  frmLIVE& w = open(wholeGame(true, true));
  EXPECT_TRUE(state.LiveGame.PanelLock);
  EXPECT_EQ(w.picSWITCH()->x(), 430);
  EXPECT_EQ(w.pictTEAM(0)->x(), 223);
  EXPECT_EQ(w.pictTEAM(1)->x(), 496);
  EXPECT_EQ(w.lvwEVENT()->height(), 653);
  EXPECT_EQ(letters(), QStringLiteral("VS"));
  hover();
  EXPECT_EQ(w.picSWITCH()->x(), 430);
  w.cmdSWITCH_Click();
  EXPECT_EQ(w.pictTEAM(0)->x(), 496);
  EXPECT_EQ(w.pictTEAM(1)->x(), 223);
  screenshot(&w, QStringLiteral("side_both_whole.png"));
}

TEST_F(LiveInputTest, TeamColourRepaintsTheTeamAndIsWrittenToTheGame) {
  frmLIVE& w = openMidgame();
  const QColor otherBefore = back(w.pictJERSEY(1)->findChild<QWidget*>(QStringLiteral("shpBUTJERSEY")));
  qint32 offered = -2;
  w.pickColour = [&](qint32 initial) {
    offered = initial;
    return 0x00FF8040;
  };
  w.cmdCOUL_Click(0);
  EXPECT_EQ(offered, 11460000);
  EXPECT_EQ(state.LiveTeamColours[0], 0x00FF8040);
  EXPECT_EQ(state.TeamColours[0], 11460000);
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("EQUIPE0COL")), QString::number(0x00FF8040));
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("EQUIPE1COL")), QStringLiteral("11660000"));
  EXPECT_EQ(back(w.pictJERSEY(0)->findChild<QWidget*>(QStringLiteral("shpBUTJERSEY"))), ToQColor(0x00FF8040));
  EXPECT_EQ(back(w.pictJERSEY(1)->findChild<QWidget*>(QStringLiteral("shpBUTJERSEY"))), otherBefore);
  // Cancel keeps (and writes again) the colour it has.
  w.pickColour = [](qint32 initial) { return initial; };
  w.cmdCOUL_Click(0);
  EXPECT_EQ(state.LiveTeamColours[0], 0x00FF8040);
}

TEST_F(LiveInputTest, EditorPanelReplacesTheListAndLocksTheClock) {
  state.KeypadOn = true;
  frmLIVE& w = openMidgame();
  EventEditorPanel& p = w.editorPanel();
  w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QStringLiteral("E21")));
  w.lvwEVENT_DblClick();
  EXPECT_TRUE(p.pictEDITEVE(0)->isVisibleTo(&w));
  EXPECT_FALSE(w.lvwEVENT()->isVisibleTo(&w));
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("---"));
  EXPECT_FALSE(w.cmdSTART()->isEnabled());
  EXPECT_EQ(p.txtACTION()->text(), QStringLiteral("2,07:45,SPF,1-15"));
  EXPECT_EQ(p.cmdEDITAct()->currentText(), QStringLiteral("PF (Personal Foul)"));
  EXPECT_EQ(p.cmdEDITStatJersey(0)->currentText(), QStringLiteral("15-TIGERS"));
  EXPECT_EQ(p.lblEDITSTATTEMPS(0)->text(), QStringLiteral("Period 2 - 07:45"));
  // The keypad rests while the editor is open.
  qint16 code = 105;
  w.Form_KeyDown(code, 0);
  EXPECT_EQ(code, 105);
  screenshot(&w, QStringLiteral("editor_stat.png"));
  p.cmdEDITAct()->setCurrentIndex(3);
  p.editor().SelectAction(3);
  p.cmdACCEPTEVE(0)->click();
  EXPECT_FALSE(p.pictEDITEVE(0)->isVisibleTo(&w));
  EXPECT_TRUE(w.lvwEVENT()->isVisibleTo(&w));
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("START"));
  EXPECT_EQ(stored(game, QStringLiteral("PERIODE2"), QStringLiteral("21")), QStringLiteral("07:45,SST,1-15"));
  EXPECT_EQ(w.rowLabel(8, rlFAUTE)->text(), QStringLiteral("3"));

  w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QStringLiteral("E9")));
  w.lvwEVENT_DblClick();
  EXPECT_TRUE(p.pictEDITEVE(1)->isVisibleTo(&w));
  EXPECT_EQ(p.lbleditshot()->text(), QStringLiteral("F3 (Field Goal 3Pts)"));
  EXPECT_EQ(p.lblxy()->text(), QStringLiteral(",110,150"));
  screenshot(&w, QStringLiteral("editor_shot.png"));
  p.cmdANNULEREDIT(1)->click();
  EXPECT_TRUE(w.lvwEVENT()->isVisibleTo(&w));

  // Clicking a clock record opens nothing.
  w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QStringLiteral("E22")));
  w.lvwEVENT_DblClick();
  EXPECT_TRUE(w.lvwEVENT()->isVisibleTo(&w));
}

TEST_F(LiveInputTest, RightClickPutsAndTakesTheMarker) {
  frmLIVE& w = openMidgame();
  const int row = w.lvwEVENT()->Row(QStringLiteral("E21"));
  ASSERT_GE(row, 0);
  const QString plain = w.lvwEVENT()->Text(row);
  w.lvwEVENT()->SetCurrentRow(row);
  w.lvwEVENT_MouseUp(2);
  EXPECT_EQ(w.lvwEVENT()->Text(row).at(plain.indexOf(u' ')), u'*');
  w.lvwEVENT_MouseUp(2);
  EXPECT_EQ(w.lvwEVENT()->Text(row), plain);
}

TEST_F(LiveInputTest, DefaultKeypadKeysRecordWhilePromptsWaitAndRestWhileTheEditorIsOpen) {
  ASSERT_TRUE(WriteFirstRunDefaults(state.ConfigPath(), state.ProgramFolder, 0));
  LoadKeypadBindings(state);
  state.KeypadOn = true;
  frmLIVE& w = openMidgame();
  QWidget* target = w.picSWITCH();
  auto keys = [&](std::initializer_list<std::pair<int, Qt::KeyboardModifiers>> list) {
    for (const auto& [key, mods] : list) {
      QKeyEvent ev(QEvent::KeyPress, key, mods);
      QApplication::sendEvent(target, &ev);
    }
  };
  const auto pad = Qt::KeypadModifier;
  // PF 15, then Backspace (OK0: the main team, the home side here).
  keys({{Qt::Key_9, pad}, {Qt::Key_1, pad}, {Qt::Key_5, pad}, {Qt::Key_Backspace, Qt::NoModifier}});
  // While the assist prompt waits, the keypad records: A 12 for the other side (keypad minus).
  PromptHooks hooks;
  hooks.press = [&](const PromptChoice& c) { w.cmdBUTA_Click(c.slot); };
  hooks.keyDown = [&](qint16& code) { w.Form_KeyDown(code, 0); };
  state.LiveGame.LastShooterSlot = 1;
  auto* prompt = new Assist(w.session(), hooks);
  prompt->show();
  target = prompt->Picture1();
  keys({{Qt::Key_Period, pad}, {Qt::Key_1, pad}, {Qt::Key_2, pad}, {Qt::Key_Minus, pad}});
  prompt->close();
  target = w.picSWITCH();
  // The editor hides the list: keys go nowhere.
  w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QStringLiteral("E21")));
  w.lvwEVENT_DblClick();
  keys({{Qt::Key_9, pad}, {Qt::Key_4, pad}, {Qt::Key_Backspace, Qt::NoModifier}});
  w.editorPanel().cmdANNULEREDIT_Click(0);
  // PF 4 for the visitors.
  keys({{Qt::Key_9, pad}, {Qt::Key_4, pad}, {Qt::Key_Minus, pad}});

  cinifile ini;
  ini.setPath(game);
  QStringList lines;
  for (int k = 23; k <= 26; ++k) lines << ini.get(QStringLiteral("PERIODE2"), QString::number(k));
  EXPECT_EQ(lines, (QStringList{"06:12,SPF,1-15", "06:12,SA,0-12", "06:12,SPF,0-4", ""}));
  EXPECT_EQ(w.rowLabel(3, rlA)->text(), QStringLiteral("1"));
  EXPECT_FALSE(w.picINPUT()->isVisibleTo(&w));
}

// A fresh game of two one-minute periods, as the new-game dialog leaves it for live input: six
// players a side, nobody on the court, the visitors the main team. Everything but the one shot
// is typed on the keypad with the default keys; the shot is a click on the court.
TEST_F(LiveInputTest, WholeGameFromTheKeypadWritesExactlyTheseLines) {
  ASSERT_TRUE(WriteFirstRunDefaults(state.ConfigPath(), state.ProgramFolder, 0));
  LoadKeypadBindings(state);
  state.KeypadOn = true;
  game = writeGame(QStringLiteral("keypad.GAM"),
                   {"[DETAILS]", "VERSION=2.0", "INPUTTYPE=0", "DATE=2026-12-14", "OKPRINCIPAL=0",
                    "EQUIPE0ID=1", "EQUIPE1ID=2", "EQUIPE0COL=255", "EQUIPE1COL=8438015", "EQUIPE0ABB=OWLS",
                    "EQUIPE1ABB=LYNX", "EQUIPE0NOM=Night Owls", "EQUIPE1NOM=Lynx", "EQUIPE0CAT=U18",
                    "EQUIPE1CAT=U18", "SUPP0=U1----", "SUPP1=U2----", "ENDROIT=Gym A", "SAISIEPAR=Max",
                    "NBREPERIODE=2", "DUREE=1", "BONUS=5", "PFMAX=5", "TFMAX=2", "TYPE=2", "NOTES=",
                    "[0]", "4=0,A", "5=0,B", "7=0,C", "9=0,D", "12=0,E", "14=0,F",
                    "[1]", "6=0,G", "8=0,H", "10=0,I", "11=0,J", "15=0,K", "20=0,L",
                    "[PERIODE1]", "1=01:00,ARRET,IN-,IN-"});
  frmLIVE& w = open(game);
  static HandClock clock;  // outlives the window, which reads it until it is gone
  clock.now = 1000;
  w.session().SetTimeSource(&clock);
  int overtimes = 0;
  w.overtimeDialog = [&] { ++overtimes; };

  // Keys as the keypad sends them: digits and operators from the numeric keypad, Enter and
  // Backspace from the main block.
  auto type = [&](const QString& keys) {
    for (QChar c : keys) {
      int key = 0;
      Qt::KeyboardModifiers mods = Qt::KeypadModifier;
      if (c.isDigit()) key = Qt::Key_0 + c.digitValue();
      else if (c == u'/') key = Qt::Key_Slash;
      else if (c == u'*') key = Qt::Key_Asterisk;
      else if (c == u'-') key = Qt::Key_Minus;
      else if (c == u'+') key = Qt::Key_Plus;
      else if (c == u'.') key = Qt::Key_Period;
      else if (c == u'E') key = Qt::Key_Enter;
      else if (c == u'B') key = Qt::Key_Backspace, mods = Qt::NoModifier;
      ASSERT_NE(key, 0) << c.toLatin1();
      QKeyEvent ev(QEvent::KeyPress, key, mods);
      QApplication::sendEvent(w.picSWITCH(), &ev);
    }
  };
  auto tick = [&](double seconds) {
    clock.now += seconds;
    w.Timer1_Timer();
  };

  // Period 1: five players a side come on (IN is "/", OK0 Backspace for the visitors, OK1
  // keypad minus for the home side), then the clock starts.
  type(QStringLiteral("/4B/5B/7B/9B/12B"));
  type(QStringLiteral("/6-/8-/10-/11-/15-"));
  type(QStringLiteral("E"));
  tick(10);
  type(QStringLiteral("94B"));      // PF 4
  type(QStringLiteral("99+"));      // PF 9 typed, then cleared: nothing
  pressCourt(1, kKeyPoint.x, kKeyPoint.y);  // row 1, jersey 5: a made two
  type(QStringLiteral(".7B"));      // A 7, typed while the assist prompt would wait
  tick(10);
  type(QStringLiteral("210-"));     // DR 10 for the home side
  type(QStringLiteral("*4B"));      // OUT 4: he has an event since the start, the clock stops
  type(QStringLiteral("/14B"));     // IN 14
  type(QStringLiteral("E"));
  tick(40);                         // the period runs out
  // Period 2.
  type(QStringLiteral("E"));
  tick(15);
  type(QStringLiteral("68-"));      // TF 8
  type(QStringLiteral("0-"));       // ALL: the home side off, the clock stops
  type(QStringLiteral("/6-/8-/10-/11-/20-"));
  type(QStringLiteral("E"));
  tick(45);
  type(QStringLiteral("E"));        // not level after the last period: the game is over
  type(QStringLiteral("E"));        // and the clock key does nothing more

  // The periods exactly as written, line for line.
  QFile file(game);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_EQ(bytes.mid(bytes.indexOf("[PERIODE1]")),
            QByteArray("[PERIODE1]\r\n"
                       "1=01:00,ARRET,IN-04-05-07-09-12-,IN-06-08-10-11-15-\r\n"
                       "2=01:00,DEPART\r\n"
                       "3=00:50,SPF,0-4\r\n"
                       "4=00:50,GFG,0-5,40,100\r\n"
                       "5=00:50,SA,0-7\r\n"
                       "6=00:40,SDR,1-10\r\n"
                       "7=00:40,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-15-\r\n"
                       "8=00:40,DEPART\r\n"
                       "9=00:00,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-15-\r\n"
                       "[PERIODE2]\r\n"
                       "10=01:00,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-15-\r\n"
                       "11=01:00,DEPART\r\n"
                       "12=00:45,STF,1-8\r\n"
                       "13=00:45,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-20-\r\n"
                       "14=00:45,DEPART\r\n"
                       "15=00:00,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-20-\r\n"
                       "16=00:00,ARRET,IN-05-07-09-12-14-,IN-06-08-10-11-20-\r\n"));
  EXPECT_TRUE(bytes.contains("\r\nEVENUM=17\r\n"));
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("---"));
  EXPECT_FALSE(w.picINPUT()->isVisibleTo(&w));
  EXPECT_EQ(w.lblPTS(0, 0)->text(), QStringLiteral("2"));
  EXPECT_EQ(overtimes, 0);
  EXPECT_EQ(assists, 1);

  // Opened again, the file gives each player his minutes from the stops.
  open(game);
  EXPECT_TRUE(messages.messages.empty());
  const GameRecord& back = state.LiveGame;
  auto player = [&](int team, int jersey) -> const PlayerStatRecord& {
    for (int n = 1; n <= kRosterSlots; ++n)
      if (back.PlayerStats[team][n].Number == jersey) return back.PlayerStats[team][n];
    ADD_FAILURE() << jersey;
    return back.PlayerStats[team][0];
  };
  struct Played {
    int team, jersey, seconds;
  } played[] = {{0, 4, 20}, {0, 14, 100}, {0, 5, 120}, {1, 15, 75}, {1, 20, 45}};
  for (const Played& p : played) EXPECT_EQ(player(p.team, p.jersey).SecondsPlayed, p.seconds) << p.jersey;
}

// What the prompts after a shot show, in both languages, every text within its box measured
// with the prompt's own font (the caption against the prompt's width, with room for the frame's
// buttons).
TEST_F(LiveInputTest, PromptsShowTheShootersTeamMatesAndTheirTextsFit) {
  frmLIVE& w = openMidgame();
  auto fits = [](QWidget* prompt) {
    for (const QLabel* l : prompt->findChildren<QLabel*>()) {
      if (!l->isVisibleTo(prompt) || l->text().isEmpty()) continue;
      EXPECT_TRUE(TextFitsLabel(l)) << l->text().toStdString();
    }
    for (const QPushButton* b : prompt->findChildren<QPushButton*>()) {
      if (!b->isVisibleTo(prompt)) continue;
      EXPECT_TRUE(TextFitsWidth(b->font(), b->text(), b->width() - 4)) << b->text().toStdString();
    }
    EXPECT_TRUE(TextFitsWidth(CaptionFont(prompt), prompt->windowTitle(), prompt->width() - kPromptFrameButtons))
        << prompt->windowTitle().toStdString();
  };
  for (const int lang : {0, 4000}) {
    SCOPED_TRACE(lang);
    state.LanguageOffset = lang;
    open(game);
    PromptHooks none;
    state.LiveGame.LastShooterSlot = 2;  // Lions #7
    Assist a(w.session(), none);
    a.setAttribute(Qt::WA_DeleteOnClose, false);
    a.show();
    EXPECT_EQ(a.windowTitle(), LoadResString(1116 + lang));
    EXPECT_EQ(a.lblTYPEREBOND()->text(), QStringLiteral("LIONS"));
    QStringList mates;
    for (int i = 0; i < 4; ++i) mates << a.cmdJERSEY(i)->text();
    EXPECT_EQ(mates, (QStringList{"4", "5", "12", "14"}));
    EXPECT_EQ(a.cmdNOASS()->text(), LoadResString(1117 + lang));
    fits(&a);
    screenshot(&a, lang ? QStringLiteral("prompt_assist_fr.png") : QStringLiteral("prompt_assist.png"));
    a.close();

    state.LiveGame.LastShooterSlot = 7;  // Tigers #11
    frmRebound r(w.session(), none);
    r.setAttribute(Qt::WA_DeleteOnClose, false);
    r.show();
    EXPECT_EQ(r.windowTitle(), LoadResString(1118 + lang));
    EXPECT_EQ(r.lblTYPEREBOND(0)->text(), LoadResString(1119 + lang) + QStringLiteral(" TIGERS"));
    EXPECT_EQ(r.lblTYPEREBOND(1)->text(), LoadResString(1120 + lang) + QStringLiteral(" LIONS"));
    EXPECT_EQ(r.cmdJERSEY(0)->text(), QStringLiteral("6"));
    EXPECT_EQ(r.cmdJERSEY(5)->text(), QStringLiteral("4"));
    fits(&r);
    screenshot(&r, lang ? QStringLiteral("prompt_rebound_fr.png") : QStringLiteral("prompt_rebound.png"));
    r.close();
  }
}

}  // namespace

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "shell/CourtPicture.h"
#include "live/EventEditorPanel.h"
#include "live/EventListView.h"
#include "LiveWindowFixture.h"
#include "TextFit.h"
#include "foundation/StringTable.h"
#include "platform/Colour.h"
#include "platform/ProfileStore.h"
#include "FileBytes.h"
#include "WatchedDisk.h"
#include "live/frmLIVE.h"
#include "shell/LongWork.h"
#include "ModalAnswers.h"

#include <QFile>
#include <QComboBox>
#include <QKeyEvent>
#include <QThread>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <memory>

namespace {

class LiveWindowTest : public LiveWindowFixture {
 protected:
  QString label(int slot, RowLabel l) { return window->rowLabel(slot, l)->text(); }
  QString journal(int key, int period = 2) {
    return stored(game, QStringLiteral("PERIODE") + QString::number(period), QString::number(key));
  }
  void pressShot(ShotButton b, int slot, Qt::MouseButton button = Qt::LeftButton) {
    press(reinterpret_cast<QWidget*>(window->shotButton(b, slot)), QPointF(5, 5), button);
  }

  void screenshot(const QString& name) { LiveWindowFixture::screenshot(window.get(), name); }
};

TEST_F(LiveWindowTest, LoadFillsRowsScoreboardAndRosters) {
  frmLIVE& w = openMidgame();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Live - Statistic Input - ") + game);
  EXPECT_EQ(w.lblID(1)->text(), QStringLiteral("2"));
  EXPECT_EQ(label(1, rlNO), QStringLiteral("5"));
  EXPECT_EQ(label(1, rlNom), QStringLiteral("Baker"));
  EXPECT_EQ(label(1, rlEFF), QStringLiteral("3"));
  EXPECT_EQ(label(2, rlTOTpct), QStringLiteral("50.0%"));
  EXPECT_EQ(w.lblPTS(0, 0)->text(), QStringLiteral("5"));
  EXPECT_EQ(w.lblPTS(1, 1)->text(), QStringLiteral("3"));
  EXPECT_EQ(w.lblPTS(1, 3)->text(), QString());
  EXPECT_EQ(w.lblFTE(1, 2)->text(), QStringLiteral("2"));
  EXPECT_EQ(w.txtPOSNb(2)->text(), QStringLiteral("2"));
  EXPECT_EQ(w.txtPOSTemps(0)->text(), QStringLiteral("11:39"));
  EXPECT_EQ(w.lblPERIOD()->text(), QStringLiteral("2"));
  EXPECT_EQ(w.lblPERIOD()->x(), 462);
  EXPECT_EQ(w.lblTEMPS()->text(), QStringLiteral("06:12"));
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("START"));
  EXPECT_TRUE(w.cmdSTART()->isVisibleTo(&w));
  EXPECT_FALSE(w.UpDoPERIOD()->isVisibleTo(&w));
  EXPECT_EQ(w.livenom(1)->text(), QStringLiteral("TIGERS"));
  EXPECT_EQ(w.statButton(sbU2, 7)->text(), QStringLiteral("U2"));
  EXPECT_EQ(w.statButton(sbU2, 7)->toolTip(), QStringLiteral("Add Charge taken"));
  EXPECT_EQ(w.statButton(sbF, 0)->toolTip(), LoadResString(1096));
  EXPECT_EQ(w.CourtJ(3)->toolTip(), LoadResString(1095));
  // Jersey buttons: on court green, on the bench the button face, bold captions.
  EXPECT_EQ(w.cmdJERSEY(1)->text(), QStringLiteral("5"));
  EXPECT_EQ(w.cmdJERSEY(1)->palette().color(QPalette::Button), ToQColor(kOnCourtColour));
  EXPECT_EQ(w.cmdJERSEY(3)->palette().color(QPalette::Button), QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(w.cmdJERSEY(3)->font().bold());
  // Foul warnings: King has four fouls of five, Lee one technical of two.
  EXPECT_EQ(back(w.rowLabel(8, rlFAUTE)), QColor(255, 0, 0));
  EXPECT_EQ(back(w.rowLabel(8, rlTFAUTE)), QColor(0, 0, 0));
  EXPECT_EQ(back(w.rowLabel(9, rlTFAUTE)), QColor(255, 0, 0));
  // Team 0's panel is shown with its roster, the strip at the right edge.
  EXPECT_TRUE(w.pictTEAM(0)->isVisible());
  EXPECT_FALSE(w.pictTEAM(1)->isVisible());
  EXPECT_EQ(w.pictTEAM(0)->x(), 4);
  EXPECT_EQ(w.picSWITCH()->x(), 966);
  EXPECT_EQ(w.lvwEVENT()->ItemCount(), 22);
  EXPECT_EQ(w.lvwEVENT()->Record(2), QStringLiteral("1,09:41,GFG,0-5,45,120"));
  EXPECT_EQ(w.lvwEVENT()->Text(2), QStringLiteral("1-09:41  Lions #5 FG"));
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(LiveWindowTest, ScriptedPressesAndCourtClicksJournalExactlyOneEventEach) {
  frmLIVE& w = openMidgame();
  w.statButton(sbDRB, 3)->click();                 // Evans (12)
  pressShot(shFT, 0);                              // Adams (4) makes a free throw
  pressShot(shLUG, 0, Qt::RightButton);            // and misses a left lay-up
  pressShot(shDK, 1, Qt::MiddleButton);            // Baker (5) misses a dunk
  pressCourt(1, kThreePoint.x, kThreePoint.y);     // and makes a three on the left court
  pressCourt(2, kKeyPoint.x, kKeyPoint.y, Qt::RightButton);  // Clark (7) misses a two
  w.cmdSWITCH_Click();                                        // Tigers' courts now on the left
  w.cmdSWITCH_Click();
  pressCourt(7, 100, 40);                                     // Jones (11) on the right court
  pressCourt(7, 0, 100);                                      // outside the court frame: nothing
  const QStringList expected = {
      QStringLiteral("06:12,SDR,0-12"),          QStringLiteral("06:12,GFT,0-4"),
      QStringLiteral("06:12,GLGA,0-4"),          QStringLiteral("06:12,GDKA,0-5"),
      QStringLiteral("06:12,GF3,0-5,115,100"),   QStringLiteral("06:12,GFGA,0-7,40,100"),
      QStringLiteral("06:12,GFG,1-11,26,160"),
  };
  for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(journal(23 + i), expected[i]) << i;
  EXPECT_EQ(journal(23 + expected.size()), QString());
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("EVENUM")), QStringLiteral("30"));
  EXPECT_EQ(w.lvwEVENT()->ItemCount(), 29);
  EXPECT_EQ(assists, 2);   // after the three and the Tigers' two
  EXPECT_EQ(rebounds, 0);  // SaveRebound is off
  // Rows, scoreboard and lead follow.
  EXPECT_EQ(label(0, rlFT), QStringLiteral("1"));
  EXPECT_EQ(label(0, rlLUGa), QStringLiteral("1"));
  EXPECT_EQ(label(0, rlEFF), QStringLiteral("2"));  // 2 + 1 points, a missed lay-up
  EXPECT_EQ(label(1, rlF3pts), QStringLiteral("3"));
  EXPECT_EQ(label(1, rlDKA), QStringLiteral("1"));
  EXPECT_EQ(label(1, rlTOT), QStringLiteral("2"));
  EXPECT_EQ(label(1, rlTOTa), QStringLiteral("3"));
  EXPECT_EQ(label(1, rlEFF), QStringLiteral("6"));  // 5 points and an assist; a dunk miss costs nothing
  EXPECT_EQ(label(3, rlDRB), QStringLiteral("2"));
  EXPECT_EQ(w.lblPTS(0, 0)->text(), QStringLiteral("9"));
  EXPECT_EQ(w.lblPTS(0, 2)->text(), QStringLiteral("4"));
  EXPECT_EQ(w.lblPTS(1, 0)->text(), QStringLiteral("5"));
  EXPECT_EQ(w.lblPTS(1, 2)->text(), QStringLiteral("2"));
  EXPECT_EQ(w.lvwEVENT()->Text(28), QStringLiteral("2-06:12  Tigers #11 FG"));
  EXPECT_EQ(w.CourtJ(7)->image().pixel(102, 40) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(w.CourtJ(2)->image().pixel(kKeyPoint.x + 2, kKeyPoint.y) & 0xFFFFFF, 0xFF0000u);
}

TEST_F(LiveWindowTest, TeamFoulsTurnTheBonusCellRedAndTheFoulBoxWarns) {
  frmLIVE& w = openMidgame();
  QLabel* cell = w.lblFTE(0, 2);
  for (int i = 0; i < 4; ++i) w.statButton(sbF, i)->click();
  EXPECT_EQ(cell->text(), QStringLiteral("4"));
  EXPECT_EQ(back(cell), QColor(Qt::black));
  EXPECT_EQ(cell->palette().color(QPalette::WindowText), QColor(Qt::white));
  w.statButton(sbF, 4)->click();
  EXPECT_EQ(cell->text(), QStringLiteral("5"));
  EXPECT_EQ(back(cell), QColor(255, 0, 0));
  EXPECT_EQ(cell->palette().color(QPalette::WindowText), QColor(Qt::black));
  EXPECT_EQ(back(w.lblFTE(0, 1)), QColor(Qt::black));
  // Fox's fourth foul of five turns his box red.
  for (int i = 0; i < 2; ++i) w.statButton(sbF, 4)->click();
  EXPECT_EQ(back(w.rowLabel(4, rlFAUTE)), QColor(Qt::black));
  w.statButton(sbF, 4)->click();
  EXPECT_EQ(label(4, rlFAUTE), QStringLiteral("4"));
  EXPECT_EQ(back(w.rowLabel(4, rlFAUTE)), QColor(255, 0, 0));
  w.statButton(sbTF, 0)->click();
  EXPECT_EQ(back(w.rowLabel(0, rlTFAUTE)), QColor(255, 0, 0));
  EXPECT_EQ(journal(23), QStringLiteral("06:12,SPF,0-4"));
  EXPECT_EQ(journal(30), QStringLiteral("06:12,SPF,0-14"));
  EXPECT_EQ(journal(31), QStringLiteral("06:12,STF,0-4"));
}

TEST_F(LiveWindowTest, KeysReachTheKeypadOnlyWithKeypadGameAndEventList) {
  frmLIVE& w = openMidgame();
  std::vector<qint16> passed;
  w.SetKeypadHandler([&](qint16& code) { passed.push_back(code); });
  auto key = [&](int qtKey, Qt::KeyboardModifiers mods = Qt::KeypadModifier) {
    QKeyEvent ev(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(w.picSWITCH(), &ev);
    return ev.isAccepted();
  };
  key(Qt::Key_9);
  EXPECT_TRUE(passed.empty());  // the keypad is off
  state.KeypadOn = true;
  key(Qt::Key_9);
  ASSERT_EQ(passed.size(), 1u);
  EXPECT_EQ(passed[0], 105);
  qint16 code = 8;
  w.Form_KeyDown(code, 0);
  EXPECT_EQ(code, 0);  // taken: it goes no further
  w.lvwEVENT()->hide();  // the event editor is open
  code = 8;
  w.Form_KeyDown(code, 0);
  EXPECT_EQ(code, 8);
  w.lvwEVENT()->show();
  state.LiveGame.FileName.clear();
  w.Form_KeyDown(code, 0);
  EXPECT_EQ(code, 8);
  EXPECT_EQ(passed.size(), 2u);
}

TEST_F(LiveWindowTest, KeypadEntryPressesTheStatButtonOfTheEnteredJersey) {
  state.KeypadOn = true;
  state.KeypadKeys[kpPF].Code = 105;  // keypad 9
  state.KeypadKeys[kpOK0].Code = 8;   // Backspace: the main team, the Tigers
  state.KeypadKeys[kpOK1].Code = 109; // keypad -: the other team
  frmLIVE& w = openMidgame();
  auto key = [&](int qtKey, Qt::KeyboardModifiers mods) {
    QKeyEvent ev(QEvent::KeyPress, qtKey, mods);
    QApplication::sendEvent(w.picSWITCH(), &ev);
  };
  key(Qt::Key_9, Qt::KeypadModifier);
  key(Qt::Key_1, Qt::NoModifier);
  key(Qt::Key_5, Qt::NoModifier);
  EXPECT_TRUE(w.picINPUT()->isVisibleTo(&w));
  EXPECT_EQ(w.lblACTION()->text(), QStringLiteral("PF-15"));
  key(Qt::Key_Backspace, Qt::NoModifier);
  EXPECT_FALSE(w.picINPUT()->isVisibleTo(&w));
  EXPECT_EQ(journal(23), QStringLiteral("06:12,SPF,1-15"));
  EXPECT_EQ(label(8, rlFAUTE), QStringLiteral("5"));
  key(Qt::Key_9, Qt::KeypadModifier);
  key(Qt::Key_1, Qt::KeypadModifier);
  key(Qt::Key_2, Qt::KeypadModifier);
  key(Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_EQ(journal(24), QStringLiteral("06:12,SPF,0-12"));
}

TEST_F(LiveWindowTest, GameWithoutClockShowsThePeriodSpinner) {
  const QString path = writeGame(
      QStringLiteral("noclock.GAM"),
      {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"), QStringLiteral("EQUIPE0ABB=AAA"),
       QStringLiteral("EQUIPE1ABB=BBB"), QStringLiteral("NBREPERIODE=4"), QStringLiteral("DUREE=0"),
       QStringLiteral("SUPP0=U1-One"), QStringLiteral("SUPP1=U2-Two"), QStringLiteral("[0]"), QStringLiteral("4=0,A"),
       QStringLiteral("[1]"), QStringLiteral("6=0,B"), QStringLiteral("[PERIODE1]"),
       QStringLiteral("1=00:00,ARRET,IN-04-,IN-06-")});
  frmLIVE& w = open(path);
  EXPECT_TRUE(w.UpDoPERIOD()->isVisibleTo(&w));
  EXPECT_FALSE(w.cmdSTART()->isVisibleTo(&w));
  EXPECT_FALSE(w.lblTEMPS()->isVisibleTo(&w));
  EXPECT_FALSE(w.txtPOSTemps(1)->isVisibleTo(&w));
  EXPECT_EQ(w.lblPERIOD()->x(), 412);
  EXPECT_EQ(w.txtPOSNb(2)->x(), 440);
  EXPECT_EQ(w.UpDoPERIOD()->value(), 1);
  w.UpDoPERIOD()->setValue(5);
  EXPECT_EQ(w.lblPERIOD()->text(), QStringLiteral("OT1"));
  w.UpDoPERIOD()->setValue(3);
  EXPECT_EQ(w.lblPERIOD()->text(), QStringLiteral("3"));
  // Each period reached opens with a clock stop: 2 to 5 going up, then 3 going back.
  EXPECT_EQ(stored(path, QStringLiteral("PERIODE4"), QStringLiteral("4")), QStringLiteral("00:00,ARRET,IN-04-,IN-06-"));
  EXPECT_EQ(stored(path, QStringLiteral("PERIODE3"), QStringLiteral("6")), QStringLiteral("00:00,ARRET,IN-04-,IN-06-"));
  w.statButton(sbST, 0)->click();
  EXPECT_EQ(stored(path, QStringLiteral("PERIODE3"), QStringLiteral("7")), QStringLiteral("00:00,SST,0-4"));
}

// Measured with each control's own font: every text the window shows fits its box, in either
// language, with the widest abbreviations a team or a user statistic can have; both team names
// on the scoreboard are the same size.
TEST_F(LiveWindowTest, TextsFitTheirBoxesInBothLanguages) {
  QFile source(fixture(QStringLiteral("midgame.GAM")));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  QString text = QString::fromUtf8(source.readAll());
  text.replace(QStringLiteral("EQUIPE0ABB=LIONS"), QStringLiteral("EQUIPE0ABB=WWWWWWW"));
  text.replace(QStringLiteral("EQUIPE1ABB=TIGERS"), QStringLiteral("EQUIPE1ABB=MMMMMMM"));
  // User statistics abbreviated longer than the settings window allows (a file written elsewhere).
  text.replace(QStringLiteral("SUPP0=U1-"), QStringLiteral("SUPP0=STATU1-"));
  text.replace(QStringLiteral("SUPP1=U2-"), QStringLiteral("SUPP1=STATU2-"));
  const QString path = writeGame(QStringLiteral("wide.GAM"), text.split(QStringLiteral("\r\n")));
  for (const int lang : {0, 4000}) {
    SCOPED_TRACE(lang);
    state.LanguageOffset = lang;
    frmLIVE& w = open(path);
    ApplyLanguage(&w, state);
    w.session().SetMainTeamMarks(true);
    EXPECT_EQ(w.livenom(1)->font(), w.livenom(0)->font());
    EXPECT_EQ(w.livenom(1)->text(), QStringLiteral("MMMMMMM"));
    for (int side = 0; side < 2; ++side) {
      for (const QLabel* l : w.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&w) || l->text().isEmpty()) continue;
        EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
      }
      for (const QPushButton* b : w.findChildren<QPushButton*>()) {
        if (!b->isVisibleTo(&w) || b->text().isEmpty()) continue;
        EXPECT_TRUE(TextFitsWidth(b->font(), b->text(), b->width() - 4))
            << b->objectName().toStdString() << " " << b->text().toStdString();
      }
      w.cmdSWITCH_Click();
    }
  }
}

// Scores, foul counts and a player's figures of four, five and six digits show whole in the
// scoreboard's cells and the player's row, in a smaller font where a cell is narrow, in either
// language.
TEST_F(LiveWindowTest, LongScoresShowWholeOnTheScoreboard) {
  QFile source(fixture(QStringLiteral("midgame.GAM")));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(source.readAll());
  // The midgame's header and rosters; then the Lions' jersey 4 scores 334 threes in period 1
  // (1,002), 3,334 in period 2 (10,002) and 33,334 in period 3 (100,002), and the Tigers' jersey
  // 6 has 10,001 fouls in period 1.
  QStringList lines = text.left(text.indexOf(QStringLiteral("[PERIODE"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  int key = 0;
  const int threes[3] = {334, 3334, 33334};
  for (int p = 1; p <= 3; ++p) {
    lines << QStringLiteral("[PERIODE%1]").arg(p) << QStringLiteral("%1=10:00,ARRET,IN-04-,IN-06-").arg(++key);
    for (int i = 0; i < threes[p - 1]; ++i) lines << QStringLiteral("%1=09:00,GF3,0-4,100,20").arg(++key);
    if (p == 1)
      for (int i = 0; i < 10001; ++i) lines << QStringLiteral("%1=08:00,SPF,1-6").arg(++key);
  }
  const QString path = writeGame(QStringLiteral("long.GAM"), lines);
  for (const int lang : {0, 4000}) {
    SCOPED_TRACE(lang);
    state.LanguageOffset = lang;
    frmLIVE& w = open(path);
    ApplyLanguage(&w, state);
    EXPECT_EQ(w.lblPTS(0, 1)->text(), QStringLiteral("1002"));
    EXPECT_EQ(w.lblPTS(0, 2)->text(), QStringLiteral("10002"));
    EXPECT_EQ(w.lblPTS(0, 3)->text(), QStringLiteral("100002"));
    EXPECT_EQ(w.lblPTS(0, 0)->text(), QStringLiteral("111006"));
    EXPECT_EQ(w.lblFTE(1, 1)->text(), QStringLiteral("10001"));
    // The scoreboard's cells and the shooter's row: his rating, shot counts and points.
    EXPECT_EQ(w.rowLabel(0, rlF3pts)->text(), QStringLiteral("111006"));
    for (const QLabel* l : w.findChildren<QLabel*>()) {
      if (!l->isVisibleTo(&w) || l->text().isEmpty()) continue;
      EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
    }
    // Short scores keep their cells' design sizes.
    EXPECT_EQ(w.lblPTS(1, 1)->font().pointSizeF(), 10);
    EXPECT_EQ(w.lblPTS(1, 0)->font().pointSizeF(), 20);
  }
}

// The main window loads a game named on the command line before it shows itself: the roster
// panel of the team shown is there once the window shows.
TEST_F(LiveWindowTest, GameLoadedBeforeTheWindowShowsHasItsRosterPanel) {
  state.LiveGame = state.BlankGame;
  state.LiveGame.FileName = fixture(QStringLiteral("midgame.GAM"));
  frmLIVE w(state);
  w.setAttribute(Qt::WA_DeleteOnClose, false);
  w.SetCourtPictures(&courts);
  w.SetMessageSink(&messages);
  w.PrepareForGame();
  w.GAMEIDLoad();
  w.show();
  EXPECT_TRUE(w.pictTEAM(0)->isVisible());
  EXPECT_TRUE(w.pictJERSEY(0)->isVisible());
  EXPECT_FALSE(w.pictJERSEY(1)->isVisible());
}

TEST_F(LiveWindowTest, ScreenshotsOfAGameInProgressInBothLanguages) {
  frmLIVE& w = openMidgame();
  state.SaveRebound = false;
  w.statButton(sbF, 8)->click();
  pressCourt(1, 70, 40);
  pressCourt(1, 30, 170, Qt::RightButton);
  pressShot(shFT, 0);
  pressCourt(3, kThreePoint.x, 60);
  for (int i = 0; i < 3; ++i) w.statButton(sbF, 2)->click();
  screenshot(QStringLiteral("live_en.png"));
  state.LanguageOffset = 4000;
  open(game);
  ApplyLanguage(&w, state);
  EXPECT_EQ(w.cmdSTART()->text(), QStringLiteral("DÉPART"));
  EXPECT_EQ(w.statButton(sbF, 0)->toolTip(), LoadResString(5096));
  screenshot(QStringLiteral("live_fr.png"));
  // The Tigers' panel, as the side strip shows it.
  w.pictTEAM(0)->hide();
  w.pictJERSEY(0)->hide();
  w.pictTEAM(1)->move(4, w.pictTEAM(1)->y());
  w.pictTEAM(1)->show();
  w.pictJERSEY(1)->show();
  screenshot(QStringLiteral("live_fr_home.png"));
}

bool failingWriter(const QString&, const QByteArray&, QString* error) {
  *error = QStringLiteral("No space left on device");
  return false;
}

// While the game file lags behind, a red mark beside the clock says how many events are not
// saved; a click writes them again. A file that vanished is never recreated as a fragment: the
// window asks at once, and the answer saves the whole game.
TEST_F(LiveWindowTest, UnsavedMarkAndTheQuestionWhenTheFileVanished) {
  frmLIVE& w = openMidgame();
  state.SaveRebound = false;
  EXPECT_FALSE(w.lblNOTSAVED()->isVisibleTo(&w));
  platform::ProfileStore::instance().setWriter(&failingWriter);
  w.statButton(sbF, 2)->click();
  w.statButton(sbF, 3)->click();
  EXPECT_TRUE(w.lblNOTSAVED()->isVisibleTo(&w));
  EXPECT_EQ(w.lblNOTSAVED()->text(), Tr(kNotSavedTextId, 0).arg(2));
  EXPECT_EQ(messages.messages.size(), 1u);
  screenshot(QStringLiteral("live_not_saved_en.png"));
  state.LanguageOffset = 4000;
  ApplyLanguage(&w, state);
  w.statButton(sbF, 4)->click();
  EXPECT_EQ(w.lblNOTSAVED()->text(), QStringLiteral("Non enregistré : 3"));
  screenshot(QStringLiteral("live_not_saved_fr.png"));
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  w.lblNOTSAVED_Click();
  EXPECT_FALSE(w.lblNOTSAVED()->isVisibleTo(&w));
  EXPECT_EQ(journal(23), QStringLiteral("06:12,SPF,0-7"));
  EXPECT_EQ(journal(25), QStringLiteral("06:12,SPF,0-14"));

  // The file vanishes: the next event asks, once the press has ended.
  QStringList asked;
  int answer = 2;
  w.askLostFile = [&](const QString& text) {
    asked << text;
    return answer;
  };
  ASSERT_TRUE(QFile::remove(game));
  w.statButton(sbF, 5)->click();
  EXPECT_TRUE(asked.isEmpty());
  QCoreApplication::processEvents();
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith(Tr(kGameFileLostTextId, 4000)));
  EXPECT_TRUE(asked[0].contains(game));
  EXPECT_FALSE(QFile::exists(game));  // "later": nothing written, the mark stays
  // The mark counts every event the file lacks: with the file gone, all 26.
  EXPECT_EQ(w.lblNOTSAVED()->text(), QStringLiteral("Non enregistré : 26"));
  answer = 0;
  w.lblNOTSAVED_Click();  // asks again; saved where it was
  EXPECT_EQ(asked.size(), 2);
  EXPECT_FALSE(w.lblNOTSAVED()->isVisibleTo(&w));
  EXPECT_EQ(journal(26), QStringLiteral("06:12,SPF,1-6"));
  EXPECT_EQ(journal(1, 1).isEmpty(), false);  // the whole game, from its first event
}

// Closing the window while the game file lags behind: what it lacks is written again first; when
// that fails the user is asked, and the window closes only once the whole game is saved. "Later",
// or a save that fails, keeps it open with its mark; nothing recorded is let go.
TEST_F(LiveWindowTest, ClosingWithUnsavedEventsSavesThemFirst) {
  state.SaveRebound = false;
  WatchedDisk disk;
  QStringList asked;
  std::vector<int> answers;
  const QString other = dir.filePath(QStringLiteral("elsewhere.GAM"));
  auto answering = [&](frmLIVE& w) {
    w.askLostFile = [&](const QString& text) {
      asked << text;
      const int a = answers.empty() ? 2 : answers.front();
      if (!answers.empty()) answers.erase(answers.begin());
      return a;
    };
    w.chooseSaveFile = [&](const QString&) { return other; };
  };

  // The disk came back before the close: written without a question.
  {
    frmLIVE& w = openMidgame();
    answering(w);
    disk.failing() = true;
    w.statButton(sbF, 2)->click();
    disk.failing() = false;
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_TRUE(readBytes(game).contains("23=06:12,SPF,0-7"));
  }

  // Still failing: "Later", then "Save Here" that fails again, keep the window open.
  window.reset();
  frmLIVE& w = openMidgame();
  answering(w);
  disk.failing() = true;
  disk.failingFile() = game;
  w.statButton(sbF, 2)->click();
  w.statButton(sbF, 3)->click();
  answers = {2, 0};
  EXPECT_FALSE(w.close());
  EXPECT_FALSE(w.closed());
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].startsWith(Tr(kGameFileBehindTextId, 0) + u'\n' + game));
  EXPECT_EQ(w.lblNOTSAVED()->text(), Tr(kNotSavedTextId, 0).arg(2));
  EXPECT_FALSE(w.close());
  EXPECT_EQ(asked.size(), 2);
  EXPECT_TRUE(w.lblNOTSAVED()->isVisibleTo(&w));
  EXPECT_FALSE(readBytes(game).contains("24=06:12,SPF,0-12"));

  // "Save As...": the whole game goes to the other file, and the window closes.
  answers = {1};
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(w.closed());
  const QByteArray saved = readBytes(other);
  EXPECT_TRUE(saved.contains("23=06:12,SPF,0-7\r\n24=06:12,SPF,0-12\r\n"));
  EXPECT_TRUE(saved.contains("[PERIODE1]\r\n"));
  EXPECT_TRUE(saved.contains("[0]\r\n"));
}

// The question about the game's file gone, opened from the event loop while other long work
// runs (the season's scan, a page read): it is answered there by its keys, its buttons or its
// frame's close button ("Save Here" writes the game again where it was, "Later" and the close
// button leave it unsaved), and then the work goes on.
TEST_F(LiveWindowTest, LostFileQuestionDuringOtherLongWorkIsAnswered) {
  const struct {
    Answer how;
    bool click;  // a click on "Save Here" (else the default button)
    bool savedHere;
  } cases[] = {{Answer::Return, false, true},
               {Answer::Escape, false, false},
               {Answer::CloseButton, false, false},
               {Answer::Click, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(AnswerName(c.how));
    frmLIVE& w = openMidgame();
    ModalAnswers answers(c.how);
    answers.buttonToClick = [](QMessageBox* box) -> QAbstractButton* {
      for (QAbstractButton* b : box->buttons())
        if (b->text() == Tr(kSaveHereTextId, 0)) return b;
      return nullptr;
    };
    ASSERT_TRUE(QFile::remove(game));
    w.statButton(sbF, 2)->click();  // not written: the question waits for the event loop
    int stepsAfter = 0;
    {
      LongWork work(state, 1374);
      work.Begin(3);
      for (; stepsAfter < 3; ++stepsAfter) {
        work.Step();
        QThread::msleep(25);
      }
    }
    EXPECT_EQ(answers.stuck, 0) << "the question did not close";
    ASSERT_EQ(answers.seen.size(), 1u);
    EXPECT_TRUE(answers.seen[0].duringWork);
    EXPECT_TRUE(answers.seen[0].waitShown);
    EXPECT_EQ(stepsAfter, 3);
    EXPECT_EQ(QFile::exists(game), c.savedHere);
    window.reset();
  }
}

// The question as the user sees it, in both languages.
TEST_F(LiveWindowTest, ScreenshotsOfTheVanishedFileQuestion) {
  for (int lang : {0, 4000}) {
    state.LanguageOffset = lang;
    frmLIVE& w = openMidgame();
    ApplyLanguage(&w, state);
    QString buttons;
    QTimer::singleShot(300, [&] {
      QWidget* box = QApplication::activeModalWidget();
      if (!box) return;
      LiveWindowFixture::screenshot(box, lang == 0 ? QStringLiteral("lost_file_en.png") : QStringLiteral("lost_file_fr.png"));
      for (QPushButton* b : box->findChildren<QPushButton*>()) buttons += b->text() + u'|';
      for (QPushButton* b : box->findChildren<QPushButton*>())
        if (b->text() == Tr(kSaveLaterTextId, lang)) b->click();
    });
    ASSERT_TRUE(QFile::remove(game));
    w.statButton(sbF, 2)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(buttons.contains(Tr(kSaveHereTextId, lang))) << buttons.toStdString();
    EXPECT_TRUE(buttons.contains(Tr(kSaveElsewhereTextId, lang)));
    EXPECT_FALSE(QFile::exists(game));
    window.reset();
  }
}

}  // namespace

// The localiser's hook: a language switch keeps the clock button's state in the new language
// and rebuilds the event editor's action list.
TEST_F(LiveWindowTest, LanguageSwitchKeepsTheClockStateAndRebuildsTheEditorActions) {
  frmLIVE& w = open(fixture(QStringLiteral("midgame.GAM")));
  const struct {
    const char* caption;
    const char* french;
  } cases[] = {{"STOP", "ARRÊT"}, {"START", "DÉPART"}, {"OT", "TS"}, {"---", "---"}};
  for (const auto& c : cases) {
    state.LanguageOffset = 0;
    w.session().SetStartButton(QString::fromUtf8(c.caption), true);
    auto* actions = FindControl<QComboBox>(&w, QStringLiteral("cmdEDITAct"));
    ASSERT_NE(actions, nullptr);
    actions->clear();
    actions->addItem(QStringLiteral("stale"));
    state.LanguageOffset = 4000;
    ApplyLanguage(&w, state);
    EXPECT_EQ(w.cmdSTART()->text(), QString::fromUtf8(c.french));
    EXPECT_EQ(w.session().startCaption(), QString::fromUtf8(c.french));
    ASSERT_EQ(actions->count(), 10);
    EXPECT_EQ(actions->itemText(0), QString::fromUtf8("PF (Faute personnelle)"));
    EXPECT_EQ(actions->itemText(9), QString::fromUtf8("U2 (Autre 2)"));
  }
}

// The event editor's shot panel left open across language switches: the shot kind, as stored
// or as chosen in the panel, and both panels' buttons follow the language at once.
TEST_F(LiveWindowTest, OpenShotEditorFollowsTheLanguage) {
  const struct {
    const char* event;
    std::function<void(LiveSession&)> choose;
    const char* english;
    const char* french;
  } cases[] = {
      {"E9", nullptr, "F3 (Field Goal 3Pts)", "F3 (Panier 3pts)"},
      {"E14", nullptr, "LUR (Layup Right)", "LUR (Double-pas droit)"},
      {"E7", [](LiveSession& s) { s.ShotPress(shPB, 10, false); }, "PBA (Put-Back)", "PBA (Claquette)"},
      {"E3", [](LiveSession& s) { s.CourtMouseDown(10, false, kThreePoint.x, kThreePoint.y); },
       "F3A (Field Goal 3Pts)", "F3T (Panier 3pts)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    state.LanguageOffset = 0;
    frmLIVE& w = open(fixture(QStringLiteral("midgame.GAM")));
    ApplyLanguage(&w, state);
    EventEditorPanel& p = w.editorPanel();
    w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QString::fromLatin1(c.event)));
    w.lvwEVENT_DblClick();
    ASSERT_TRUE(p.pictEDITEVE(1)->isVisibleTo(&w));
    if (c.choose) c.choose(w.session());
    EXPECT_EQ(p.lbleditshot()->text().toStdString(), c.english);
    for (int lang : {4000, 0}) {
      state.LanguageOffset = lang;
      ApplyLanguage(&w, state);
      EXPECT_EQ(p.lbleditshot()->text().toStdString(), lang == 0 ? c.english : c.french) << lang;
      for (int i : {0, 1}) {
        EXPECT_EQ(p.cmdACCEPTEVE(i)->text().toStdString(), lang == 0 ? "Accept" : "Accepter") << lang;
        EXPECT_EQ(p.cmdANNULEREDIT(i)->text().toStdString(), lang == 0 ? "Close" : "Fermer") << lang;
      }
    }
    p.cmdANNULEREDIT(1)->click();
  }
}

// The shot's mark on the event editor's smaller court shows as on a full-size court: a ring of
// radius 2 screen pixels in the shot's colour (green made, red missed) around a black centre.
// Before, the mark was drawn in the court's picture and shrank with it to about a pixel. A shot
// kind without a spot shows none.
TEST_F(LiveWindowTest, TheEditorsSmallerCourtShowsTheShotsMarkWhole) {
  const struct {
    const char* what;
    const char* event;
    std::function<void(LiveSession&)> choose;
    QPointF at;      // in court units
    QRgb outline;    // 0: no mark
  } cases[] = {
      {"stored three made", "E9", nullptr, {110, 150}, 0x00FF00},
      {"stored two made", "E3", nullptr, {45, 120}, 0x00FF00},
      {"a click on the court, missed", "E3",
       [](LiveSession& s) { s.CourtMouseDown(10, false, kThreePoint.x, kThreePoint.y); },
       QPointF(kThreePoint.x, kThreePoint.y), 0xFF0000},
      {"a put-back chosen", "E9", [](LiveSession& s) { s.ShotPress(shPB, 10, false); }, {110, 150}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    frmLIVE& w = open(fixture(QStringLiteral("midgame.GAM")));
    EventEditorPanel& p = w.editorPanel();
    w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QString::fromLatin1(c.event)));
    w.lvwEVENT_DblClick();
    if (c.choose) c.choose(w.session());
    CourtPicture* court = p.CourtJ();
    ASSERT_LT(court->scale(), 0.75);
    const QImage shown = court->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint centre = (QPointF(court->origin()) + c.at * court->scale()).toPoint();
    int ring = 0, black = 0;
    for (int dy = -3; dy <= 3; ++dy) {
      for (int dx = -3; dx <= 3; ++dx) {
        const QRgb colour = shown.pixel(centre + QPoint(dx, dy)) & 0xFFFFFF;
        if (c.outline != 0 && colour == c.outline) ++ring;
        if (colour == 0 && dx * dx + dy * dy <= 2) ++black;
        if (c.outline == 0) EXPECT_NE(colour, 0x00FF00u) << dx << "," << dy;
      }
    }
    if (c.outline != 0) {
      EXPECT_GE(ring, 8);
      EXPECT_GE(black, 1);
    }
    p.cmdANNULEREDIT(1)->click();
  }
}

// Opened on a statistic and on a shot, in either language, each editor panel takes the event
// list's place and no more: nothing of the team panels below it, the names and ratings of the
// on-court columns included, is covered; every text of the panel fits its box.
TEST_F(LiveWindowTest, EditorPanelsTakeTheEventListsPlaceAndTheirTextsFit) {
  const struct {
    const char* event;
    int panel;
  } cases[] = {{"E5", 0}, {"E9", 1}, {"E3", 1}};
  for (const int lang : {0, 4000}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.event) + " " + std::to_string(lang));
      state.LanguageOffset = lang;
      frmLIVE& w = open(fixture(QStringLiteral("midgame.GAM")));
      ApplyLanguage(&w, state);
      const QRect list = w.lvwEVENT()->geometry();
      EventEditorPanel& p = w.editorPanel();
      w.lvwEVENT()->SetCurrentRow(w.lvwEVENT()->Row(QString::fromLatin1(c.event)));
      w.lvwEVENT_DblClick();
      QFrame* panel = p.pictEDITEVE(c.panel);
      ASSERT_TRUE(panel->isVisibleTo(&w));
      EXPECT_EQ(panel->geometry(), list);
      for (QWidget* around : {static_cast<QWidget*>(w.pictTEAM(0)), static_cast<QWidget*>(w.pictTEAM(1)), w.picSWITCH()}) {
        for (const QWidget* part : around->findChildren<QWidget*>()) {
          if (!part->isVisibleTo(&w)) continue;
          const QRect at(part->mapTo(&w, QPoint()), part->size());
          EXPECT_FALSE(at.intersects(panel->geometry())) << part->objectName().toStdString();
        }
      }
      for (const QWidget* part : panel->findChildren<QWidget*>()) {
        if (!part->isVisibleTo(&w)) continue;
        EXPECT_TRUE(panel->rect().contains(part->geometry())) << part->objectName().toStdString();
        if (const auto* l = qobject_cast<const QLabel*>(part); l && !l->text().isEmpty())
          EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
        if (const auto* b = qobject_cast<const QPushButton*>(part); b && !b->text().isEmpty())
          EXPECT_TRUE(TextFitsWidth(b->font(), b->text(), b->width() - 4)) << b->text().toStdString();
        if (const auto* box = qobject_cast<const QComboBox*>(part)) {
          QStyleOptionComboBox option;
          option.initFrom(box);
          const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
          for (int k = 0; k < box->count(); ++k)
            EXPECT_TRUE(TextFitsWidth(box->font(), box->itemText(k), field.width())) << box->itemText(k).toStdString();
        }
      }
      if (c.panel == 1) {
        // A click on the smaller court gives the spot in whole court pixels.
        CourtPicture* court = p.CourtJ();
        press(court, QPointF(court->origin()) + QPointF(court->width() / 2.0 + 0.5, 17.5));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^,\\d+,\\d+$")).match(p.lblxy()->text()).hasMatch())
            << p.lblxy()->text().toStdString();
      }
      screenshot(QStringLiteral("editor-%1-%2.png").arg(QLatin1String(c.event)).arg(lang));
      p.cmdANNULEREDIT(c.panel)->click();
      EXPECT_TRUE(w.lvwEVENT()->isVisibleTo(&w));
    }
  }
}

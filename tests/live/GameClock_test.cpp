// The live clock, periods, overtime, game end and substitutions, driven through a fake time
// source.

#include "foundation/GameLoader.h"
#include "LiveFixture.h"
#include "live/LiveSession.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <thread>

namespace {

struct ClockHost : LiveHost, TimeSource {
  explicit ClockHost(const CourtPictures& c) : courts(c) {}
  bool IsActiveWindow() const override { return false; }
  void FocusSwitch() override {}
  void FocusCourt(int) override {}
  void ShowAssistPrompt() override {}
  void ShowReboundPrompt() override {}
  QImage ZonePicture(int side) const override { return courts.CourtORIG(side); }
  void SetKeypadButton(bool) override {}
  void SwitchSide() override {}
  void ShowGameOver() override {}
  void CloseWindow() override {}
  void ShowOvertime() override {
    ++overtimes;
    if (overtime) overtime();
  }
  void SetOpenCommandsEnabled(bool enabled) override { openCommands = enabled; }
  double Now() const override { return now; }

  const CourtPictures& courts;
  int overtimes = 0;
  bool openCommands = true;
  double now = 1000;
  std::function<void()> overtime;  // what the dialog does before it closes
};

class ClockTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    host = std::make_unique<ClockHost>(courts);
    session = std::make_unique<LiveSession>(state, *host, messages);
    session->SetTimeSource(host.get());
  }

  void open(const QString& path) {
    game = path;
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = path;
    state.LiveGame.CourtLeft = true;
    session->GAMEIDLoad();
  }
  // Period 2 of 4 at 06:12, clock stopped, Lions lead 5-3. Rows 0-4: Lions 4, 5, 7, 12, 14;
  // rows 5-9: Tigers 6, 8, 11, 15, 21.
  void openMidgame() { open(fixture(QStringLiteral("midgame.GAM"))); }

  // A game of two 5-minute periods stopped at lastStop of period 2; extra events of period 2 go
  // before that stop. Lions 4 and 5 against Tigers 6 and 7.
  void openEnded(const QStringList& extra = {}, const QString& lastStop = QStringLiteral("00:00")) {
    QStringList lines = {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"),
                         QStringLiteral("EQUIPE0ABB=AAA"), QStringLiteral("EQUIPE1ABB=BBB"),
                         QStringLiteral("SUPP0=U1-One"), QStringLiteral("SUPP1=U2-Two"),
                         QStringLiteral("NBREPERIODE=2"), QStringLiteral("DUREE=5"),
                         QStringLiteral("BONUS=5"), QStringLiteral("PFMAX=5"), QStringLiteral("TFMAX=2"),
                         QStringLiteral("[0]"), QStringLiteral("4=2,A"), QStringLiteral("5=2,B"),
                         QStringLiteral("[1]"), QStringLiteral("6=2,C"), QStringLiteral("7=2,D"),
                         QStringLiteral("[PERIODE1]"), QStringLiteral("1=05:00,ARRET,IN-04-05-,IN-06-07-"),
                         QStringLiteral("2=05:00,DEPART"), QStringLiteral("3=00:00,ARRET,IN-04-05-,IN-06-07-"),
                         QStringLiteral("[PERIODE2]"), QStringLiteral("4=05:00,ARRET,IN-04-05-,IN-06-07-"),
                         QStringLiteral("5=05:00,DEPART")};
    int key = 6;
    for (const QString& e : extra) lines << QString::number(key++) + u'=' + e;
    lines << QString::number(key) + u'=' + lastStop + QStringLiteral(",ARRET,IN-04-05-,IN-06-07-");
    open(writeGame(QStringLiteral("ended.GAM"), lines));
  }

  QString journal(int key, int period) {
    return stored(game, QStringLiteral("PERIODE") + QString::number(period), QString::number(key));
  }
  GameRecord& g() { return state.LiveGame; }
  QString caption() { return session->startCaption(); }
  // The jersey button of a jersey of a team.
  int button(int team, int jersey) {
    for (int j = 15 * team; j < 15 * team + 15; ++j)
      if (session->jersey(j).caption == QString::number(jersey)) return j;
    return -1;
  }
  int rowOf(int team, int jersey) {
    for (int s = 5 * team; s < 5 * team + 5; ++s)
      if (session->row(s).text[rlNO] == QString::number(jersey)) return s;
    return -1;
  }
  // The on-court jerseys of a team, row by row, joined by "," (nothing for an empty row).
  QString rows(int team) {
    QStringList r;
    for (int s = 5 * team; s < 5 * team + 5; ++s) r << session->row(s).text[rlNO];
    return r.join(u',');
  }
  void tickAt(double t) {
    host->now = t;
    session->ClockTick();
  }

  CollectingSink messages;
  std::unique_ptr<ClockHost> host;
  std::unique_ptr<LiveSession> session;
  QString game;
};

const QString kLionsMid = QStringLiteral("IN-04-05-07-12-14-");
const QString kTigersMid = QStringLiteral("IN-06-08-11-15-21-");

// The system's clock: whole seconds for the game clock, the fraction kept for the half second
// a click where the side strip stood is held back.
TEST(MonotonicTimeSource, WholeSecondsAndTheFractionOnOneScale) {
  const MonotonicTimeSource clock;
  const double first = clock.NowExact();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  const double whole = clock.Now(), exact = clock.NowExact();
  EXPECT_EQ(whole, std::floor(whole));
  EXPECT_GE(exact, whole);
  EXPECT_LT(exact - whole, 1.01);
  EXPECT_GE(exact - first, 0.029);
  EXPECT_TRUE(first != std::floor(first) || exact != std::floor(exact)) << "no fraction kept";
}

TEST_F(ClockTest, StartAndStopJournalBothLineUpsAndRebuildPlayingTime) {
  openMidgame();
  ASSERT_EQ(caption(), QStringLiteral("START"));
  const qint32 played = g().PlayerStats[0][1].SecondsPlayed;  // Adams, jersey 4, row 0
  session->ClockPress();
  EXPECT_EQ(journal(23, 2), QStringLiteral("06:12,DEPART"));
  EXPECT_EQ(caption(), QStringLiteral("STOP"));
  EXPECT_EQ(session->startColour(), kClockRunningColour);
  EXPECT_TRUE(session->clockRunning());
  EXPECT_TRUE(session->Timer1().isActive());
  EXPECT_FALSE(host->openCommands);

  // Ticks are measured from the start, whatever their number.
  tickAt(1002);
  EXPECT_EQ(session->clockText(), QStringLiteral("06:10"));
  tickAt(1030);
  EXPECT_EQ(g().ClockSeconds, 6 * 60 + 12 - 30);
  EXPECT_EQ(session->clockText(), QStringLiteral("05:42"));
  EXPECT_EQ(session->row(0).text[rlTIME], SecondsToTime(played + 30));

  session->ClockPress();
  EXPECT_EQ(journal(24, 2), QStringLiteral("05:42,ARRET,") + kLionsMid + u',' + kTigersMid);
  EXPECT_EQ(caption(), QStringLiteral("START"));
  EXPECT_EQ(session->startColour(), kClockStoppedColour);
  EXPECT_FALSE(session->clockRunning());
  EXPECT_FALSE(session->Timer1().isActive());
  EXPECT_TRUE(host->openCommands);
  // The figures come from the journal: 30 more seconds for every player on the court.
  EXPECT_EQ(g().PlayerStats[0][1].SecondsPlayed, played + 30);
  EXPECT_EQ(session->row(0).text[rlTIME], SecondsToTime(played + 30));
  // The stop's out-and-in leaves the line-ups and the rows as they were.
  EXPECT_EQ(g().LineUp[0], kLionsMid);
  EXPECT_EQ(rows(0), QStringLiteral("4,5,7,12,14"));
  for (int j : {button(0, 4), button(1, 21)}) EXPECT_EQ(session->jersey(j).colour, kOnCourtColour);
  // Both played lists are emptied by every press.
  EXPECT_TRUE(state.PlayedList[0].isEmpty());
}

TEST_F(ClockTest, StartingALineRecordsItsEntryClockAndKeepsItsSlot) {
  openMidgame();
  session->ClockPress();
  const int slot = g().CurrentLineSlot[0];
  ASSERT_GT(slot, 0);
  EXPECT_EQ(g().LineStats[0][slot].EntryClock, 6 * 60 + 12);
  tickAt(1010);
  session->ClockPress();
  g().CurrentLineSlot[0] = static_cast<qint16>(slot);
  session->ClockPress();
  EXPECT_EQ(g().CurrentLineSlot[0], slot);
  EXPECT_EQ(g().LineStats[0][slot].EntryClock, 6 * 60 + 2);
}

TEST_F(ClockTest, PeriodEndsAtZeroEvenOnALateTickAndTheNextPressOpensTheNextPeriod) {
  openMidgame();
  session->ClockPress();  // 06:12
  tickAt(1000 + 6 * 60 + 12 - 1);
  EXPECT_EQ(session->clockText(), QStringLiteral("00:01"));
  EXPECT_TRUE(session->clockRunning());
  // The next tick comes 3 seconds late: the clock stops at 00:00, not below.
  tickAt(1000 + 6 * 60 + 12 + 3);
  EXPECT_EQ(g().ClockSeconds, 0);
  EXPECT_EQ(session->clockText(), QStringLiteral("00:00"));
  EXPECT_FALSE(session->clockRunning());
  EXPECT_EQ(journal(24, 2), QStringLiteral("00:00,ARRET,") + kLionsMid + u',' + kTigersMid);
  EXPECT_EQ(caption(), QStringLiteral("START"));  // period 2 of 4: no overtime question

  host->now = 5000;
  session->ClockPress();
  EXPECT_EQ(g().CurrentPeriod, 3);
  EXPECT_EQ(session->periodText(), QStringLiteral("3"));
  EXPECT_EQ(journal(25, 3), QStringLiteral("10:00,ARRET,") + kLionsMid + u',' + kTigersMid);
  EXPECT_EQ(journal(26, 3), QStringLiteral("10:00,DEPART"));
  EXPECT_EQ(caption(), QStringLiteral("STOP"));
  tickAt(5002);
  EXPECT_EQ(session->clockText(), QStringLiteral("09:58"));
}

TEST_F(ClockTest, LevelAfterTheLastPeriodLeadsToOvertimeAgainAndAgain) {
  struct Case {
    const char* name;
    bool accept;
    bool keep;
    int seconds;  // the overtime's length
  };
  const Case cases[] = {
      {"accepted, team fouls kept", true, true, 180},
      {"accepted, team fouls not kept", true, false, 120},
      {"closed without Accept", false, false, 300},
  };
  for (const Case& c : cases) {
    openEnded();
    ASSERT_EQ(caption(), QStringLiteral("OT")) << c.name;
    host->overtime = [&] {
      if (!c.accept) return;
      g().ClockSeconds = c.seconds;
      g().KeepBonus = c.keep;
    };
    session->ClockPress();
    EXPECT_EQ(host->overtimes, 1) << c.name;
    EXPECT_EQ(g().CurrentPeriod, 3) << c.name;
    EXPECT_EQ(session->periodText(), QStringLiteral("OT1")) << c.name;
    EXPECT_EQ(caption(), QStringLiteral("START")) << c.name;
    EXPECT_FALSE(session->clockRunning()) << c.name;
    EXPECT_EQ(session->clockText(), SecondsToTime(c.seconds)) << c.name;
    EXPECT_EQ(journal(7, 3), SecondsToTime(c.seconds) + QStringLiteral(",ARRET,IN-04-05-,IN-06-07-")) << c.name;
    EXPECT_EQ(g().KeepBonus, c.keep) << c.name;

    // The overtime runs out level: the button offers the next one.
    session->ClockPress();
    tickAt(host->now + c.seconds);
    EXPECT_EQ(caption(), QStringLiteral("OT")) << c.name;
    host->overtime = nullptr;
    session->ClockPress();
    EXPECT_EQ(session->periodText(), QStringLiteral("OT2")) << c.name;
    EXPECT_EQ(g().ClockSeconds, 300) << c.name;  // the regular length, not the last choice
    host->overtimes = 0;
  }
}

TEST_F(ClockTest, OvertimeTeamFoulsFollowTheKeptBonus) {
  // Two team fouls of the Lions in the last regular period, one in the overtime.
  for (bool keep : {true, false}) {
    openEnded({QStringLiteral("04:00,SPF,0-4"), QStringLiteral("03:00,SPF,0-5")});
    host->overtime = [&] {
      g().ClockSeconds = 60;
      g().KeepBonus = keep;
    };
    session->ClockPress();
    session->ClockPress();
    session->StatPress(sbF, 0);
    EXPECT_EQ(session->board().Fte[0][5], keep ? QStringLiteral("3") : QStringLiteral("1")) << keep;
  }
}

// Not level is told from the true scores: one point apart past 32,767 is not a tie.
TEST_F(ClockTest, LastPeriodRunningOutNotLevelEndsTheGameAtTheNextPress) {
  QStringList longGame;  // Lions 33,000, Tigers 32,999
  for (int i = 0; i < 11000; ++i) longGame << QStringLiteral("04:00,GF3,0-4,40,100");
  for (int i = 0; i < 10999; ++i) longGame << QStringLiteral("03:00,GF3,1-6,40,100");
  longGame << QStringLiteral("02:00,GFG,1-6,40,100");
  struct Case {
    const char* name;
    QStringList extra;
  };
  const Case cases[] = {
      {"one basket", {QStringLiteral("04:00,GFG,0-4,40,100")}},
      {"one point apart past 32,767", longGame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host->overtimes = 0;
    openEnded(c.extra, QStringLiteral("00:30"));
    const int stop = 7 + static_cast<int>(c.extra.size());  // the key after the last stop
    ASSERT_EQ(caption(), QStringLiteral("START"));
    session->ClockPress();
    EXPECT_EQ(journal(stop, 2), QStringLiteral("00:30,DEPART"));
    tickAt(host->now + 30);
    EXPECT_EQ(journal(stop + 1, 2), QStringLiteral("00:00,ARRET,IN-04-05-,IN-06-07-"));
    EXPECT_EQ(caption(), QStringLiteral("START"));  // not level: no overtime
    session->ClockPress();
    EXPECT_EQ(caption(), QStringLiteral("---"));
    EXPECT_FALSE(session->startEnabled());
    EXPECT_FALSE(session->clockRunning());
    EXPECT_EQ(g().CurrentPeriod, 2);
    EXPECT_EQ(journal(stop + 2, 2), QStringLiteral("00:00,ARRET,IN-04-05-,IN-06-07-"));
    EXPECT_EQ(g().EventNumber, stop + 3);  // and no start after it
    EXPECT_EQ(host->overtimes, 0);
  }
}

TEST_F(ClockTest, LoadOfAnEndedGameShowsTheClockButtonByScoreAndTime) {
  openEnded({QStringLiteral("04:00,GFG,0-4,40,100")});
  EXPECT_EQ(caption(), QStringLiteral("---"));
  EXPECT_FALSE(session->startEnabled());
  openEnded();
  EXPECT_EQ(caption(), QStringLiteral("OT"));
  EXPECT_TRUE(session->startEnabled());
  openEnded({}, QStringLiteral("01:00"));
  EXPECT_EQ(caption(), QStringLiteral("START"));
}

// ----------------------------------------------------------------------------------------------
// Substitutions

TEST_F(ClockTest, OutWithTheClockStoppedEditsTheLastStopAndEmptiesTheRow) {
  openMidgame();
  session->JerseyPress(button(0, 7));
  EXPECT_EQ(journal(22, 2), QStringLiteral("06:12,ARRET,IN-04-05-12-14-,") + kTigersMid);
  EXPECT_EQ(g().LineUp[0], QStringLiteral("IN-04-05-12-14-"));
  EXPECT_EQ(g().CurrentLineSlot[0], 0);
  EXPECT_EQ(session->jersey(button(0, 7)).colour, kBenchColour);
  // The row empties and stays where it is until someone comes in.
  EXPECT_EQ(rows(0), QStringLiteral("4,5,,12,14"));
  session->JerseyPress(button(0, 10));
  EXPECT_EQ(rows(0), QStringLiteral("4,5,10,12,14"));
  EXPECT_EQ(journal(22, 2), QStringLiteral("06:12,ARRET,IN-04-05-10-12-14-,") + kTigersMid);
  // A sixth player for a side changes nothing.
  session->JerseyPress(button(0, 7));
  EXPECT_EQ(session->jersey(button(0, 7)).colour, kBenchColour);
  EXPECT_EQ(g().EventNumber, 23);
}

TEST_F(ClockTest, RowsFollowJerseyOrderWithEmptyRowsLast) {
  openMidgame();
  session->OutAll(1);
  EXPECT_EQ(rows(1), QStringLiteral(",,,,"));
  EXPECT_EQ(journal(22, 2), QStringLiteral("06:12,ARRET,") + kLionsMid + QStringLiteral(",IN-"));
  for (int jersey : {21, 6, 11}) session->JerseyPress(button(1, jersey));
  EXPECT_EQ(rows(1), QStringLiteral("6,11,21,,"));
  EXPECT_EQ(g().LineUp[1], QStringLiteral("IN-06-11-21-"));
}

TEST_F(ClockTest, OutWhileRunningStopsTheClockOnlyForAPlayerWithAnEventSinceTheStart) {
  openMidgame();
  session->ClockPress();  // DEPART 23
  tickAt(1010);
  // No event since the start: out without a stop, counted from the last stop.
  session->JerseyPress(button(0, 5));
  EXPECT_TRUE(session->clockRunning());
  EXPECT_EQ(journal(22, 2), QStringLiteral("06:12,ARRET,IN-04-07-12-14-,") + kTigersMid);
  EXPECT_EQ(g().EventNumber, 24);

  // Jersey 12 fouls; leaving, he stops the clock, and the stop still has him on court.
  session->StatPress(sbST, rowOf(0, 12));  // SST 24
  EXPECT_EQ(state.PlayedList[0], QStringLiteral("-12-"));
  tickAt(1020);
  session->JerseyPress(button(0, 12));
  EXPECT_FALSE(session->clockRunning());
  EXPECT_EQ(caption(), QStringLiteral("START"));
  // The stop is journaled with him and then loses him; his row was found again after the
  // stop had put the rows back in jersey order.
  EXPECT_EQ(journal(25, 2), QStringLiteral("05:52,ARRET,IN-04-07-14-,") + kTigersMid);
  EXPECT_EQ(rows(0), QStringLiteral("4,7,,14,"));
  EXPECT_EQ(session->jersey(button(0, 14)).colour, kOnCourtColour);
  // The stop's line-up as the statistics read it: 12 played the 10 seconds after 5 left.
  const GameRecord& game = g();
  EXPECT_EQ(game.LineUp[0], QStringLiteral("IN-04-07-14-"));
}

TEST_F(ClockTest, AfterAStartNoSubstitutionStopsTheClockUntilSomeoneHasAnEvent) {
  openMidgame();
  session->StatPress(sbST, rowOf(0, 4));  // before the start
  session->ClockPress();
  EXPECT_TRUE(state.PlayedList[0].isEmpty());
  session->JerseyPress(button(0, 4));
  EXPECT_TRUE(session->clockRunning());
}

TEST_F(ClockTest, OutAllStopsARunningClockEvenWithoutEvents) {
  openMidgame();
  session->ClockPress();  // DEPART 23
  tickAt(1005);
  session->OutAll(0);
  EXPECT_FALSE(session->clockRunning());
  EXPECT_EQ(journal(24, 2), QStringLiteral("06:07,ARRET,IN-,") + kTigersMid);
  for (int j = 0; j < 15; ++j) EXPECT_NE(session->jersey(j).colour, kOnCourtColour) << j;
  EXPECT_EQ(rows(0), QStringLiteral(",,,,"));
  EXPECT_EQ(rows(1), QStringLiteral("6,8,11,15,21"));
}

TEST_F(ClockTest, FouledOutPlayerTurnsRedLeavingAndGreenComingBack) {
  openMidgame();
  // King (Tigers 15) has four personal fouls; the fifth reaches the limit.
  const int king = button(1, 15);
  session->StatPress(sbF, rowOf(1, 15));
  session->JerseyPress(king);
  EXPECT_EQ(session->jersey(king).colour, kFouledOutColour);
  session->JerseyPress(king);
  EXPECT_EQ(session->jersey(king).colour, kOnCourtColour);
  EXPECT_GE(rowOf(1, 15), 5);
  // Lee (21) with one technical foul and a limit of 2 leaves on the bench colour.
  session->JerseyPress(button(1, 21));
  EXPECT_EQ(session->jersey(button(1, 21)).colour, kBenchColour);
}

TEST_F(ClockTest, OutAtThePeriodEndGoesIntoTheLastEventMadeAStop) {
  openMidgame();
  session->ClockPress();
  tickAt(1000 + 6 * 60 + 12);  // period over: ARRET 24 at 00:00
  session->StatPress(sbST, rowOf(0, 4));  // SST 25 after the stop
  session->JerseyPress(button(0, 4));
  EXPECT_EQ(journal(26, 2), QStringLiteral("00:00,ARRET,IN-05-07-12-14-,") + kTigersMid);
}

// ----------------------------------------------------------------------------------------------
// Period spinner of a game without clock

TEST_F(ClockTest, PeriodSpinnerWithoutClockOpensEachPeriodWithAStop) {
  open(writeGame(QStringLiteral("noclock.GAM"),
                 {QStringLiteral("[DETAILS]"), QStringLiteral("VERSION=2.0"), QStringLiteral("NBREPERIODE=4"),
                  QStringLiteral("DUREE=0"), QStringLiteral("[0]"), QStringLiteral("4=0,A"), QStringLiteral("5=0,B"),
                  QStringLiteral("[1]"), QStringLiteral("6=0,C"), QStringLiteral("[PERIODE1]"),
                  QStringLiteral("1=00:00,ARRET,IN-04-05-,IN-06-")}));
  ASSERT_TRUE(g().NoClock);
  session->SetPeriod(3);  // two steps at once: no period is skipped
  EXPECT_EQ(journal(2, 2), QStringLiteral("00:00,ARRET,IN-04-05-,IN-06-"));
  EXPECT_EQ(journal(3, 3), QStringLiteral("00:00,ARRET,IN-04-05-,IN-06-"));
  EXPECT_EQ(session->periodText(), QStringLiteral("3"));
  session->StatPress(sbST, 0);
  EXPECT_EQ(journal(4, 3), QStringLiteral("00:00,SST,0-4"));
  session->SetPeriod(0);  // below the range: period 1
  EXPECT_EQ(g().CurrentPeriod, 1);
  EXPECT_EQ(journal(5, 1), QStringLiteral("00:00,ARRET,IN-04-05-,IN-06-"));
  session->SetPeriod(5);
  EXPECT_EQ(session->periodText(), QStringLiteral("OT1"));
  // Every period reloads: the game is in its last one with its last line-ups.
  GameRecord reloaded = state.BlankGame;
  reloaded.FileName = game;
  EventList events;
  LoadGameFile(state, reloaded, events, false, messages);
  EXPECT_EQ(reloaded.CurrentPeriod, 5);
  EXPECT_EQ(events.count(), 9);
}

}  // namespace

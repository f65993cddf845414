#include "DamagedReplayGame.h"
#include "FileBytes.h"
#include "LiveFixture.h"
#include "WatchedDisk.h"
#include "live/EventEditor.h"
#include "live/LiveSession.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The window around the session: counts what the session asks of it.
struct FakeHost : LiveHost, TimeSource {
  explicit FakeHost(Module1& m, const CourtPictures& c) : state(m), courts(c) {}
  bool IsActiveWindow() const override { return active; }
  void FocusSwitch() override { ++switchFocus; }
  void FocusCourt(int slot) override { courtFocus = slot; }
  void ShowAssistPrompt() override {
    ++assists;
    if (onAssist) onAssist();
  }
  void ShowReboundPrompt() override { ++rebounds; }
  QImage ZonePicture(int side) const override { return courts.CourtORIG(side); }
  void SetKeypadButton(bool pressed) override { keypadPressed = pressed; }
  void SwitchSide() override { state.LiveGame.CourtLeft = !state.LiveGame.CourtLeft; }
  void ShowGameOver() override {
    ++gameOvers;
    if (reopen) state.LiveGame.GameOver = false;
  }
  void CloseWindow() override { ++closes; }
  double Now() const override { return now; }

  Module1& state;
  const CourtPictures& courts;
  bool active = true;
  int switchFocus = 0, courtFocus = -1, assists = 0, rebounds = 0, gameOvers = 0, closes = 0;
  bool keypadPressed = false, reopen = false;
  double now = 36000;
  std::function<void()> onAssist;
};

class SessionTest : public LiveFixture {
 protected:
  void SetUp() override {
    LiveFixture::SetUp();
    host = std::make_unique<FakeHost>(state, courts);
    session = std::make_unique<LiveSession>(state, *host, messages);
    session->SetTimeSource(host.get());
  }

  // Opens a game file as the main window does.
  void open(const QString& path) {
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = path;
    state.LiveGame.CourtLeft = true;
    for (int i = 0; i < 10; ++i) session->LoadCourt(i);
    session->GAMEIDLoad();
  }

  // The fixture game: period 2 at 06:12, clock stopped. Rows 0-4: Lions 4, 5, 7, 12, 14;
  // rows 5-9: Tigers 6, 8, 11, 15, 21.
  void openMidgame() { open(game = fixture(QStringLiteral("midgame.GAM"))); }

  QString journal(int key, int period = 2) {
    return stored(game, QStringLiteral("PERIODE") + QString::number(period), QString::number(key));
  }
  QString text(int slot, RowLabel l) { return session->row(slot).text[l]; }
  GameRecord& g() { return state.LiveGame; }
  // The pixel of a court picture as a colour value.
  qint32 pixel(int index, int x, int y) {
    const QRgb c = session->court(index).pixel(x, y);
    return qRed(c) + 256 * qGreen(c) + 65536 * qBlue(c);
  }

  CollectingSink messages;
  std::unique_ptr<FakeHost> host;
  std::unique_ptr<LiveSession> session;
  QString game;
};

// ----------------------------------------------------------------------------------------------
// Game load

TEST_F(SessionTest, LoadPutsTheLastLineUpsInRowsInJerseyOrder) {
  openMidgame();
  const int jerseys[10] = {4, 5, 7, 12, 14, 6, 8, 11, 15, 21};
  for (int s = 0; s < 10; ++s) EXPECT_EQ(text(s, rlNO), QString::number(jerseys[s])) << s;
  EXPECT_EQ(text(1, rlNom), QStringLiteral("Baker"));
  EXPECT_EQ(g().PlayerStats[0][2].Position, QStringLiteral("Guard"));
  // Roster slots follow ascending jerseys: 10 is slot 4 and stays on the bench.
  EXPECT_EQ(session->row(3).id, 5);
  EXPECT_EQ(session->jersey(3).caption, QStringLiteral("10"));
  EXPECT_EQ(session->jersey(3).colour, kBenchColour);
  EXPECT_EQ(session->jersey(1).colour, kOnCourtColour);
  EXPECT_TRUE(session->jersey(6).caption.isEmpty());
  EXPECT_EQ(session->title(), QStringLiteral("Live - Statistic Input - ") + game);
  EXPECT_EQ(session->periodText(), QStringLiteral("2"));
  EXPECT_EQ(session->clockText(), QStringLiteral("06:12"));
  EXPECT_EQ(session->startCaption(), QStringLiteral("START"));
  EXPECT_TRUE(session->startEnabled());
  EXPECT_EQ(session->userStatCaption(0), QStringLiteral("U1"));
  EXPECT_EQ(session->userStatTooltip(1), QStringLiteral("Add Charge taken"));
  EXPECT_EQ(session->events().count(), 22);
  EXPECT_EQ(host->switchFocus, 1);
  EXPECT_TRUE(messages.messages.empty());
}

TEST_F(SessionTest, LoadedRowsShowCountersShootingAndRating) {
  openMidgame();
  // Baker (5): a two-point basket and an assist.
  EXPECT_EQ(text(1, rlFG), QStringLiteral("1"));
  EXPECT_EQ(text(1, rlFGpts), QStringLiteral("2"));
  EXPECT_EQ(text(1, rlA), QStringLiteral("1"));
  EXPECT_EQ(text(1, rlTOTpct), QStringLiteral("100.0%"));
  EXPECT_EQ(text(1, rlEFF), QStringLiteral("3"));
  // Clark (7): one free throw of two.
  EXPECT_EQ(text(2, rlFT), QStringLiteral("1"));
  EXPECT_EQ(text(2, rlFTa), QStringLiteral("2"));
  EXPECT_EQ(text(2, rlTOT), QStringLiteral("1"));
  EXPECT_EQ(text(2, rlTOTa), QStringLiteral("2"));
  EXPECT_EQ(text(2, rlTOTpct), QStringLiteral("50.0%"));
  EXPECT_EQ(text(2, rlEFF), QStringLiteral("0"));
  // Fox (14): his only shot was deleted.
  EXPECT_EQ(text(4, rlTOTa), QStringLiteral("0"));
  EXPECT_EQ(text(4, rlTOTpct), QStringLiteral("0.0%"));
  // King (15): four personal fouls against a limit of 5; Lee (21): one technical of 2.
  EXPECT_EQ(text(8, rlFAUTE), QStringLiteral("4"));
  EXPECT_TRUE(session->row(8).foulWarning);
  EXPECT_FALSE(session->row(8).techWarning);
  EXPECT_TRUE(session->row(9).techWarning);
  EXPECT_FALSE(session->row(9).foulWarning);
  EXPECT_EQ(text(9, rlTIME), SecondsToTime(g().PlayerStats[1][6].SecondsPlayed));
}

TEST_F(SessionTest, LoadShowsScoreboardAndLeadTable) {
  openMidgame();
  const Scoreboard& b = session->board();
  EXPECT_EQ(b.Pts[0][0], QStringLiteral("5"));
  EXPECT_EQ(b.Pts[1][0], QStringLiteral("3"));
  EXPECT_EQ(b.Pts[0][1], QStringLiteral("5"));
  EXPECT_EQ(b.Pts[0][2], QStringLiteral("0"));
  EXPECT_EQ(b.Pts[0][3], QString());
  EXPECT_EQ(b.Fte[1][1], QStringLiteral("3"));
  EXPECT_EQ(b.Fte[1][2], QStringLiteral("2"));
  EXPECT_EQ(b.Fte[1][3], QString());
  EXPECT_EQ(b.Pts[1][5], QString());
  // Lions led twice (from 2-0 and from 5-3), the score was level twice (0-0 and 3-3).
  EXPECT_EQ(b.PosNb[0], QStringLiteral("2"));
  EXPECT_EQ(b.PosNb[1], QStringLiteral("0"));
  EXPECT_EQ(b.PosNb[2], QStringLiteral("2"));
  EXPECT_EQ(b.PosTemps[0], QStringLiteral("11:39"));
  EXPECT_EQ(b.PosTemps[2], QStringLiteral("02:09"));
}

TEST_F(SessionTest, LoadWithKeypadMarksTheMainTeam) {
  state.KeypadOn = true;
  openMidgame();  // OKPRINCIPAL=1: the home team is the main team
  EXPECT_TRUE(host->keypadPressed);
  EXPECT_TRUE(session->mainTeamMarks());
  EXPECT_EQ(session->mainTeamMark(1), QStringLiteral("M"));
  EXPECT_EQ(session->mainTeamMark(0), QStringLiteral("S"));
  state.LanguageOffset = 4000;
  open(game);
  EXPECT_EQ(session->mainTeamMark(1), QStringLiteral("P"));
  EXPECT_EQ(session->startCaption(), QStringLiteral("DÉPART"));
  EXPECT_EQ(session->title(), QStringLiteral("Au jeu - Saisie des statistiques - ") + game);
}

// A small game: header keys (taking the place of the defaults), rosters and events.
QStringList gameLines(const QStringList& header, const QStringList& team0, const QStringList& team1,
                      const QStringList& events) {
  QStringList details = {QStringLiteral("VERSION=2.0"),  QStringLiteral("EQUIPE0ABB=AAA"), QStringLiteral("EQUIPE1ABB=BBB"),
                         QStringLiteral("SUPP0=U1-One"), QStringLiteral("SUPP1=U2-Two"),   QStringLiteral("NBREPERIODE=4"),
                         QStringLiteral("DUREE=10")};
  for (const QString& h : header) {
    const QString key = h.section(u'=', 0, 0) + u'=';
    details.erase(std::remove_if(details.begin(), details.end(), [&](const QString& d) { return d.startsWith(key); }),
                  details.end());
    details << h;
  }
  QStringList lines = {QStringLiteral("[DETAILS]")};
  lines << details << QStringLiteral("[0]") << team0 << QStringLiteral("[1]") << team1 << QStringLiteral("[PERIODE1]")
        << events;
  return lines;
}

// A one-period game over at 00:00 with both scores past 32,767: team 0's jersey 4 makes 11,000
// threes (33,000), team 1's jersey 6 10,999 and a two (32,999).
QStringList LongLedGame() {
  QStringList events = {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-")};
  int key = 1;
  for (int i = 0; i < 11000; ++i) events << QStringLiteral("%1=05:00,GF3,0-4,10,20").arg(++key);
  for (int i = 0; i < 10999; ++i) events << QStringLiteral("%1=04:00,GF3,1-6,10,20").arg(++key);
  events << QStringLiteral("%1=03:00,GFG,1-6,10,20").arg(++key);
  events << QStringLiteral("%1=00:00,ARRET,IN-04-,IN-06-").arg(++key);
  return gameLines({QStringLiteral("NBREPERIODE=1")}, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,B")}, events);
}

TEST_F(SessionTest, StartButtonAfterLoadFollowsClockPeriodAndScore) {
  struct Case {
    const char* name;
    QStringList header;
    QStringList events;
    const char* caption;
    bool enabled;
    const char* period;
  };
  const QStringList lastPeriodTied = {
      QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-"), QStringLiteral("2=05:00,GFG,0-4,40,100"),
      QStringLiteral("3=04:00,GFG,1-6,40,100"), QStringLiteral("4=00:00,ARRET,IN-04-,IN-06-")};
  QStringList lastPeriodLed = lastPeriodTied;
  lastPeriodLed[2] = QStringLiteral("3=04:00,GFGA,1-6,40,100");
  QStringList timeLeft = lastPeriodTied;
  timeLeft[3] = QStringLiteral("4=00:30,ARRET,IN-04-,IN-06-");
  const Case cases[] = {
      {"tied at the end of the last period", {QStringLiteral("NBREPERIODE=1")}, lastPeriodTied, "OT", true, "1"},
      {"not tied at the end", {QStringLiteral("NBREPERIODE=1")}, lastPeriodLed, "---", false, "1"},
      {"seconds left", {QStringLiteral("NBREPERIODE=1")}, timeLeft, "START", true, "1"},
      {"end of a regular period", {}, lastPeriodLed, "START", true, "1"},
      {"one point apart past 32,767", {}, {}, "---", false, "1"},
  };
  for (const Case& c : cases) {
    QStringList header = c.header;
    open(writeGame(QStringLiteral("case.GAM"),
                   c.events.isEmpty() ? LongLedGame()
                                      : gameLines(header, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,B")}, c.events)));
    EXPECT_EQ(session->startCaption(), QLatin1String(c.caption)) << c.name;
    EXPECT_EQ(session->startEnabled(), c.enabled) << c.name;
    EXPECT_EQ(session->periodText(), QLatin1String(c.period)) << c.name;
  }
}

TEST_F(SessionTest, ScoreboardShowsScoresPast32767) {
  open(writeGame(QStringLiteral("long.GAM"), LongLedGame()));
  const Scoreboard& b = session->board();
  EXPECT_EQ(b.Pts[0][0], QStringLiteral("33000"));
  EXPECT_EQ(b.Pts[1][0], QStringLiteral("32999"));
  EXPECT_EQ(b.Pts[0][1], QStringLiteral("33000"));
  EXPECT_EQ(b.Pts[1][1], QStringLiteral("32999"));
  EXPECT_EQ(g().LeadState, 0);
}

TEST_F(SessionTest, PeriodCaptionCountsOvertimes) {
  openMidgame();
  session->SetPeriod(5);
  EXPECT_EQ(session->periodText(), QStringLiteral("OT1"));
  EXPECT_EQ(g().CurrentPeriod, 5);
  session->SetPeriod(3);
  EXPECT_EQ(session->periodText(), QStringLiteral("3"));
  state.LanguageOffset = 4000;
  session->SetPeriod(6);
  EXPECT_EQ(session->periodText(), QStringLiteral("TS2"));
}

TEST_F(SessionTest, GameWithoutClockUsesTheSpinnerLayout) {
  open(writeGame(QStringLiteral("noclock.GAM"),
                 gameLines({QStringLiteral("DUREE=0")}, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,B")},
                           {QStringLiteral("1=00:00,ARRET,IN-04-,IN-06-")})));
  EXPECT_TRUE(session->noClockLayout());
  openMidgame();
  EXPECT_FALSE(session->noClockLayout());
}

TEST_F(SessionTest, TeamEnteredAsAWholeIsOnCourtWhateverTheLineUp) {
  const QString path =
      writeGame(QStringLiteral("whole.GAM"),
                gameLines({}, {QStringLiteral("0=9,AAA")}, {QStringLiteral("6=0,B"), QStringLiteral("8=0,C")},
                          {QStringLiteral("1=10:00,ARRET,IN-,IN-08-")}));
  open(path);
  EXPECT_TRUE(g().NoPlayerDetail[0]);
  EXPECT_FALSE(g().NoPlayerDetail[1]);
  EXPECT_FALSE(g().PanelLock);
  EXPECT_EQ(session->panelWidth(0), 193);
  EXPECT_EQ(session->panelWidth(1), 961);
  EXPECT_EQ(session->row(0).id, 1);
  EXPECT_EQ(session->row(5).id, 2);
  EXPECT_EQ(session->row(6).id, 0);
  // Its fouls never turn the warning on.
  for (int i = 0; i < 6; ++i) session->StatPress(sbF, 0);
  EXPECT_FALSE(session->row(0).foulWarning);
  // Its events read the same in the list while recorded and after the game is opened again:
  // the team without a jersey, in the window's team colour.
  session->ShotPress(shFT, 0, true);
  session->StatPress(sbF, 5);
  auto listed = [this] {
    QStringList rows;
    for (const EventItem& e : session->events().items()) {
      const EventRow row = RenderEventItem(e, g(), state.LiveTeamColours, state.LanguageOffset);
      rows << row.text + QStringLiteral(" colour ") + QString::number(row.colour);
    }
    return rows;
  };
  const QStringList recorded = listed();
  ASSERT_EQ(recorded.size(), 9);
  EXPECT_TRUE(recorded[1].startsWith(QStringLiteral("1-10:00  Aaa  PF ")));
  EXPECT_TRUE(recorded[7].startsWith(QStringLiteral("1-10:00  Aaa FT")));
  EXPECT_TRUE(recorded[8].startsWith(QStringLiteral("1-10:00  Bbb #8  PF "))) << recorded[8].toStdString();
  open(path);
  EXPECT_EQ(listed(), recorded);
  open(writeGame(QStringLiteral("both.GAM"), gameLines({}, {QStringLiteral("0=9,AAA")}, {QStringLiteral("0=9,BBB")},
                                                         {QStringLiteral("1=10:00,ARRET,IN-,IN-")})));
  EXPECT_TRUE(g().PanelLock);
}

TEST_F(SessionTest, RosterValueWithoutCommaIsACentreAndIsRewritten) {
  const QString path = writeGame(QStringLiteral("old.GAM"),
                                 gameLines({}, {QStringLiteral("4=Old Name")}, {QStringLiteral("6=0,B")},
                                           {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-")}));
  open(path);
  EXPECT_EQ(g().PlayerStats[0][1].Name, QStringLiteral("Old Name"));
  EXPECT_EQ(g().PlayerStats[0][1].Position, QStringLiteral("Center"));
  EXPECT_EQ(stored(path, QStringLiteral("0"), QStringLiteral("4")), QStringLiteral("Center,Old Name"));
  state.LanguageOffset = 4000;
  open(path);
  EXPECT_EQ(g().PlayerStats[0][1].Name, QStringLiteral("Old Name"));
  EXPECT_EQ(g().PlayerStats[0][1].Position, QStringLiteral("Centre"));
}

TEST_F(SessionTest, RosterOfMoreThanFifteenLoadsTheFirstFifteenAndSaysSoOnce) {
  QStringList big, other;
  for (int j = 1; j <= 18; ++j) big << QString::number(j) + QStringLiteral("=0,P") + QString::number(j);
  for (int j = 30; j <= 46; ++j) other << QString::number(j) + QStringLiteral("=0,Q") + QString::number(j);
  open(writeGame(QStringLiteral("big.GAM"), gameLines({}, big, other, {QStringLiteral("1=10:00,ARRET,IN-,IN-")})));
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].title, QStringLiteral("KORVANE - Warning"));
  EXPECT_EQ(messages.messages[0].text, LoadResString(1084));
  EXPECT_EQ(session->jersey(14).caption, QStringLiteral("15"));
  EXPECT_EQ(session->jersey(29).caption, QStringLiteral("44"));
  EXPECT_EQ(g().PlayerStats[0][15].Number, 15);
  EXPECT_FALSE(g().NoPlayerDetail[0]);
}

// A damaged game file opens for input with its damage named once, and never steers a write:
// a roster line of NUL bytes is no player (no "more than 15 players", no jersey 0, no roster
// key of its own), a key beyond 32 bits and a far period section give no number again. A stat
// press records the right jersey under a new number in the period's section.
TEST_F(SessionTest, DamagedFileOpensWithItsDamageNamedAndNeverSteersAWrite) {
  const QString nuls(20, QChar(0));
  const QStringList stop = {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-")};
  const struct {
    const char* name;
    QStringList team0;
    QStringList events;
    QStringList after;  // lines after [PERIODE1]
    int next;
    const char* clock;
  } cases[] = {
      {"a roster line of NUL bytes", {"4=0,A", nuls, nuls + "=" + nuls, "5=1,B"}, stop, {}, 2, "10:00"},
      {"a key beyond 32 bits", {"4=0,A", "5=1,B"}, stop + QStringList{"4294967296=09:41,SA,0-5", "2=09:40,SA,0-5"}, {}, 3,
       "09:40"},
      {"a period section far out of range", {"4=0,A", "5=1,B"}, stop, {"[PERIODE999999999]", "30=05:00,SA,0-5"}, 31,
       "10:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    messages.messages.clear();
    const QString path = writeGame(QStringLiteral("damaged.GAM"),
                                   gameLines({}, c.team0, {QStringLiteral("6=0,C")}, c.events) + c.after);
    open(path);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].title, LoadResString(1060));
    EXPECT_TRUE(messages.messages[0].text.startsWith(LoadResString(1312)));
    EXPECT_EQ(session->jersey(0).caption, QStringLiteral("4"));
    EXPECT_EQ(session->jersey(1).caption, QStringLiteral("5"));
    EXPECT_EQ(session->jersey(2).caption, QString());
    EXPECT_EQ(g().PlayerStats[0][2].Number, 5);
    EXPECT_EQ(g().EventNumber, c.next);
    ASSERT_EQ(text(0, rlNO), QStringLiteral("4"));
    session->StatPress(sbA, 0);
    EXPECT_EQ(stored(path, QStringLiteral("PERIODE1"), QString::number(c.next)), QLatin1String(c.clock) + ",SA,0-4");
    EXPECT_EQ(stored(path, QStringLiteral("0"), QStringLiteral("0")), QString());
    EXPECT_EQ(session->saveMark(), QString());
    EXPECT_EQ(messages.messages.size(), 1u);
  }
}

// A game whose records of one scoring player cannot be counted (his roster line holds a NUL
// byte, or his events name team 2) opens where it stands: every other record counted, the period
// and clock of its last event not deleted, and the next event written there. The engine's
// message comes once, not again at each clock stop or edit. The game used to open 0-0 at the
// period and clock of the first such record, and a stat press was written there.
TEST_F(SessionTest, RecordsThatCannotBeCountedAreLeftOutAndTheGameOpensWhereItStands) {
  using damaged_replay::Damage;
  for (Damage damage : {Damage::NulInRosterLine, Damage::UnknownTeam}) {
    SCOPED_TRACE(damage == Damage::NulInRosterLine ? "NUL in a roster line" : "team 2");
    messages.messages.clear();
    const damaged_replay::Game d = damaged_replay::Make(damage);
    game = dir.path() + (damage == Damage::NulInRosterLine ? QStringLiteral("/nul.GAM") : QStringLiteral("/team.GAM"));
    writeBytes(game, d.bytes);
    open(game);
    EXPECT_EQ(damaged_replay::EngineMessages(messages), QStringList{damaged_replay::Told(d)});
    for (int t = 0; t < 2; ++t)
      for (int p = 0; p <= 8; ++p) EXPECT_EQ(g().Score[t][p], d.tally.points[t][p]) << t << "," << p;
    const QString clock = QString::fromLatin1(d.tally.lastClock);
    EXPECT_EQ(g().CurrentPeriod, 4);
    EXPECT_EQ(g().ClockSeconds, TimeToSeconds(clock));
    EXPECT_EQ(session->periodText(), QStringLiteral("4"));
    EXPECT_EQ(session->clockText(), clock);
    EXPECT_EQ(session->startCaption(), QStringLiteral("START"));

    const QString jersey = text(0, rlNO);
    ASSERT_FALSE(jersey.isEmpty());
    session->StatPress(sbA, 0);
    const int assist = static_cast<int>(g().EventNumber - 1);
    EXPECT_EQ(journal(assist, 4), clock + ",SA,0-" + jersey);

    // The clock runs and stops; a counted event is deleted and brought back.
    session->ClockPress();
    host->now += 5;
    session->ClockTick();
    session->ClockPress();
    EventEditor editor(*session);
    const int index = session->events().find(assist);
    ASSERT_TRUE(editor.Open(index));
    editor.DeleteOrUndelete();
    ASSERT_TRUE(editor.Open(index));
    editor.DeleteOrUndelete();
    EXPECT_EQ(journal(assist, 4), clock + ",SA,0-" + jersey);
    EXPECT_EQ(damaged_replay::EngineMessages(messages), QStringList{damaged_replay::Told(d)});
    EXPECT_EQ(g().ClockSeconds, TimeToSeconds(clock) - 5);
  }
}

// Opening a game for input writes nothing that no one asked for. A game whose third period ended
// with a clock stop, and which also held a section the load does not read as a period with
// higher event numbers, used to get a second clock stop appended when the last line-ups were
// put back on court: the "last event" was taken as the one before the next event number.
TEST_F(SessionTest, OpeningAGameStoppedAtAPeriodsEndWritesNothing) {
  const QStringList periods = {"1=10:00,ARRET,IN-04-,IN-06-", "2=09:00,GFG,0-4,40,100", "3=00:00,ARRET,IN-04-,IN-06-",
                               "[PERIODE2]",  "4=10:00,ARRET,IN-04-,IN-06-", "5=00:00,ARRET,IN-04-,IN-06-",
                               "[PERIODE3]",  "6=10:00,ARRET,IN-04-,IN-06-", "7=00:00,ARRET,IN-04-,IN-06-"};
  const struct {
    const char* name;
    QStringList after;
  } cases[] = {
      {"no other section", {}},
      {"a period after a gap", {"[PERIODE5]", "30=05:00,SA,0-4"}},
      {"a period number out of range", {"[PERIODE999999999]", "30=05:00,SA,0-4"}},
      {"a period number written with a zero", {"[PERIODE04]", "30=05:00,SA,0-4"}},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = writeGame(QStringLiteral("stopped%1.GAM").arg(++n),
                                   gameLines({QStringLiteral("EVENUM=8")}, {QStringLiteral("4=0,A")},
                                             {QStringLiteral("6=0,C")}, periods) +
                                       c.after);
    const QByteArray before = readBytes(path);
    open(path);
    EXPECT_EQ(readBytes(path), before);
    EXPECT_EQ(text(0, rlNO), QStringLiteral("4"));
    EXPECT_EQ(text(5, rlNO), QStringLiteral("6"));
    EXPECT_EQ(g().LastStopEvent, 7);
    EXPECT_EQ(session->events().count(), 7);
  }
}

// Past the largest event number a press is refused with a message and shown as not saved.
TEST_F(SessionTest, EventPastTheLargestNumberIsRefusedAndShownNotSaved) {
  const QString path = writeGame(QStringLiteral("full.GAM"),
                                 gameLines({}, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,C")},
                                           {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-"),
                                            QStringLiteral("2147483647=09:00,SA,0-4")}));
  open(path);
  EXPECT_TRUE(messages.messages.empty());
  session->StatPress(sbA, 0);
  session->StatPress(sbST, 0);
  ASSERT_EQ(messages.messages.size(), 1u);
  EXPECT_EQ(messages.messages[0].text, LoadResString(1318));
  EXPECT_EQ(session->saveMark(), LoadResString(1352).arg(2));
  EXPECT_EQ(session->events().count(), 2);
}

TEST_F(SessionTest, UserStatisticLabelWithoutDashIsItsOwnCaption) {
  open(writeGame(QStringLiteral("labels.GAM"),
                 gameLines({QStringLiteral("SUPP0=Hustle")}, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,B")},
                           {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-")})));
  EXPECT_EQ(session->userStatCaption(0), QStringLiteral("Hustle"));
  EXPECT_EQ(session->userStatTooltip(0), QStringLiteral("Add Hustle"));
  EXPECT_EQ(session->userStatCaption(1), QStringLiteral("U2"));
  EXPECT_EQ(session->userStatTooltip(1), QStringLiteral("Add Two"));
}

TEST_F(SessionTest, FinishedGameShowsTheDialogAndClosesUnlessReopened) {
  const QStringList lines = gameLines({QStringLiteral("TERMINE=1")}, {QStringLiteral("4=0,A")},
                                      {QStringLiteral("6=0,B")}, {QStringLiteral("1=10:00,ARRET,IN-04-,IN-06-")});
  open(writeGame(QStringLiteral("over.GAM"), lines));
  EXPECT_EQ(host->gameOvers, 1);
  EXPECT_EQ(host->closes, 1);
  EXPECT_EQ(session->periodText(), QStringLiteral("F"));
  host->reopen = true;
  open(writeGame(QStringLiteral("over.GAM"), lines));
  EXPECT_EQ(host->gameOvers, 2);
  EXPECT_EQ(host->closes, 1);
  EXPECT_EQ(session->periodText(), QStringLiteral("1"));
  EXPECT_EQ(session->startCaption(), QStringLiteral("START"));
}

// ----------------------------------------------------------------------------------------------
// Stat buttons

TEST_F(SessionTest, StatPressCountsJournalsAndRefreshes) {
  openMidgame();
  session->StatPress(sbA, 0);  // Adams, jersey 4
  EXPECT_EQ(journal(23), QStringLiteral("06:12,SA,0-4"));
  EXPECT_EQ(stored(game, QStringLiteral("DETAILS"), QStringLiteral("EVENUM")), QStringLiteral("24"));
  EXPECT_EQ(g().PlayerStats[0][1].Ast, 1);
  // The line on court (4, 5, 7, 12, 14) is looked up again after the load's substitutions.
  ASSERT_GT(g().CurrentLineSlot[0], 0);
  EXPECT_EQ(g().LineStats[0][g().CurrentLineSlot[0]].Name, QStringLiteral("04-05-07-12-14"));
  EXPECT_EQ(g().LineStats[0][g().CurrentLineSlot[0]].Ast, 1);
  EXPECT_EQ(text(0, rlA), QStringLiteral("1"));
  EXPECT_EQ(text(0, rlEFF), QStringLiteral("3"));
  EXPECT_EQ(session->events().at(session->events().count() - 1).listRecord, QStringLiteral("2,06:12,SA,0-4"));
  EXPECT_EQ(host->switchFocus, 2);
}

TEST_F(SessionTest, EachStatButtonWritesItsCodeAndCounter) {
  openMidgame();
  struct Case {
    StatButton b;
    const char* record;
    RowLabel label;
    bool rates;
  };
  const Case cases[] = {
      {sbF, "06:12,SPF,0-12", rlFAUTE, false},  {sbTF, "06:12,STF,0-12", rlTFAUTE, false},
      {sbBS, "06:12,SBS,0-12", rlBS, true},     {sbST, "06:12,SST,0-12", rlST, true},
      {sbDRB, "06:12,SDR,0-12", rlDRB, true},   {sbORB, "06:12,SOR,0-12", rlORB, true},
      {sbTO, "06:12,STO,0-12", rlTO, true},     {sbA, "06:12,SA,0-12", rlA, true},
      {sbU1, "06:12,SU1,0-12", rlAUTRE, false}, {sbU2, "06:12,SU2,0-12", rlAUTRE2, false},
  };
  int key = 23;
  for (const Case& c : cases) {
    const int before = session->row(3).value(c.label);
    const int rating = session->row(3).value(rlEFF);
    session->StatPress(c.b, 3);  // Evans, jersey 12
    EXPECT_EQ(journal(key++), QLatin1String(c.record));
    EXPECT_EQ(session->row(3).value(c.label), before + 1) << c.record;
    const int change = c.b == sbTO ? -1 : (c.rates ? 1 : 0);
    EXPECT_EQ(session->row(3).value(rlEFF), rating + change) << c.record;
  }
}

TEST_F(SessionTest, FoulsCountForTheTeamAndWarnOneBeforeTheLimit) {
  openMidgame();
  session->StatPress(sbF, 0);
  session->StatPress(sbF, 0);
  session->StatPress(sbF, 0);
  EXPECT_FALSE(session->row(0).foulWarning);
  session->StatPress(sbF, 0);  // the fourth of five
  EXPECT_TRUE(session->row(0).foulWarning);
  session->StatPress(sbF, 0);
  EXPECT_TRUE(session->row(0).foulWarning);
  EXPECT_EQ(g().TeamFouls[0][2], 5);
  EXPECT_EQ(session->board().Fte[0][2], QStringLiteral("5"));
  EXPECT_TRUE(session->board().Bonus[0][2]);  // the bonus from 5 team fouls
  EXPECT_FALSE(session->board().Bonus[0][1]);
  session->StatPress(sbTF, 1);  // a first technical of 2
  EXPECT_TRUE(session->row(1).techWarning);
  EXPECT_EQ(g().TeamFouls[0][2], 6);
  // Period 9 and later count in the period-8 column.
  session->SetPeriod(9);
  session->StatPress(sbF, 5);
  EXPECT_EQ(g().TeamFouls[1][8], 1);
  EXPECT_EQ(journal(29, 9), QStringLiteral("06:12,SPF,1-6"));
}

TEST_F(SessionTest, PressOnAnEmptyRowOnlyMovesTheFocus) {
  open(writeGame(QStringLiteral("empty.GAM"), gameLines({}, {QStringLiteral("4=0,A")}, {QStringLiteral("6=0,B")},
                                                         {QStringLiteral("1=10:00,ARRET,IN-04-,IN-")})));
  const int events = session->events().count();
  const int focus = host->switchFocus;
  session->StatPress(sbA, 6);
  EXPECT_EQ(host->switchFocus, focus + 1);
  session->ShotPress(shLUG, 6, true);
  session->CourtMouseDown(6, true, kKeyPoint.x, kKeyPoint.y);
  EXPECT_EQ(session->events().count(), events);
  EXPECT_EQ(host->assists, 0);
  EXPECT_EQ(host->courtFocus, -1);
  EXPECT_EQ(text(6, rlA), QString());
}

// The live window's counters are counted from the events as the score card's are: a press on
// a counter at 32,767 takes it to 32,768.
TEST_F(SessionTest, CountersGoPast32767) {
  openMidgame();
  g().PlayerStats[0][1].St = 32767;
  g().PlayerStats[0][1].FtMade = 32767;
  g().PlayerStats[0][1].FtAtt = 32767;
  session->StatPress(sbST, 0);
  session->ShotPress(shFT, 0, true);
  EXPECT_EQ(g().PlayerStats[0][1].St, 32768);
  EXPECT_EQ(g().PlayerStats[0][1].FtMade, 32768);
  EXPECT_EQ(g().PlayerStats[0][1].FtAtt, 32768);
  EXPECT_EQ(text(0, rlST), QStringLiteral("32768"));
  EXPECT_EQ(text(0, rlFTpts), QStringLiteral("32768"));
  EXPECT_EQ(journal(23), QStringLiteral("06:12,SST,0-4"));
}

// ----------------------------------------------------------------------------------------------
// Shot buttons

TEST_F(SessionTest, ShotButtonsCountScoreJournalAndPrompt) {
  struct Case {
    ShotButton b;
    bool made;
    bool saveRebound;
    const char* record;
    int points;
    int assists, rebounds;
  };
  const Case cases[] = {
      {shFT, true, false, "06:12,GFT,0-4", 1, 0, 0},    {shFT, false, false, "06:12,GFTA,0-4", 0, 0, 0},
      {shFT, false, true, "06:12,GFTA,0-4", 0, 0, 1},   {shDK, true, false, "06:12,GDK,0-4", 2, 1, 0},
      {shDK, false, true, "06:12,GDKA,0-4", 0, 0, 1},   {shLUD, true, false, "06:12,GLD,0-4", 2, 1, 0},
      {shLUG, false, false, "06:12,GLGA,0-4", 0, 0, 0}, {shPB, true, true, "06:12,GPB,0-4", 2, 1, 0},
  };
  for (const Case& c : cases) {
    openMidgame();
    state.SaveRebound = c.saveRebound;
    host->assists = host->rebounds = 0;
    const ShotButtonInfo& info = ShotInfo(c.b);
    session->ShotPress(c.b, 0, c.made);
    EXPECT_EQ(journal(23), QLatin1String(c.record));
    EXPECT_EQ(g().Score[0][2], c.points) << c.record;
    EXPECT_EQ(g().Score[0][0], 5 + c.points) << c.record;
    EXPECT_EQ(session->board().Pts[0][0], QString::number(5 + c.points)) << c.record;
    EXPECT_EQ(session->row(0).value(info.attLabel), c.b == shLUD ? 2 : 1) << c.record;
    EXPECT_EQ(session->row(0).value(info.ptsLabel), (c.b == shLUD ? 2 : 0) + c.points) << c.record;
    EXPECT_EQ(g().LineStats[0][g().CurrentLineSlot[0]].*info.attempts >= 1, true) << c.record;
    EXPECT_EQ(host->assists, c.assists) << c.record;
    EXPECT_EQ(host->rebounds, c.rebounds) << c.record;
    EXPECT_EQ(host->courtFocus, 0) << c.record;
    EXPECT_EQ(g().LastShooterSlot, 0) << c.record;
    game.clear();
  }
}

TEST_F(SessionTest, MadeDunkRaisesTotalsAndRatingByTwoAMissLeavesTheRating) {
  openMidgame();
  EXPECT_EQ(text(3, rlEFF), QStringLiteral("1"));
  session->ShotPress(shDK, 3, true);
  EXPECT_EQ(text(3, rlTOT), QStringLiteral("1"));
  EXPECT_EQ(text(3, rlTOTa), QStringLiteral("1"));
  EXPECT_EQ(text(3, rlTOTpts), QStringLiteral("2"));
  EXPECT_EQ(text(3, rlEFF), QStringLiteral("3"));
  session->ShotPress(shDK, 3, false);
  EXPECT_EQ(text(3, rlTOTa), QStringLiteral("2"));
  EXPECT_EQ(text(3, rlTOTpct), QStringLiteral("50.0%"));
  EXPECT_EQ(text(3, rlEFF), QStringLiteral("3"));
  // A missed lay-up costs a point of rating, a missed free throw too.
  session->ShotPress(shLUG, 3, false);
  session->ShotPress(shFT, 3, false);
  EXPECT_EQ(text(3, rlEFF), QStringLiteral("1"));
  EXPECT_EQ(text(3, rlTOTpct), QStringLiteral("25.0%"));
}

TEST_F(SessionTest, PercentageHasOneDecimal) {
  openMidgame();
  session->ShotPress(shFT, 3, true);
  session->ShotPress(shFT, 3, true);
  session->ShotPress(shFT, 3, false);
  EXPECT_EQ(text(3, rlTOTpct), QStringLiteral("66.7%"));
  for (int i = 0; i < 4; ++i) session->ShotPress(shFT, 3, false);
  EXPECT_EQ(text(3, rlTOTpct), QStringLiteral("28.6%"));  // 2 of 7
}

TEST_F(SessionTest, ThePromptPressesStatButtonsWhileTheShotWaits) {
  openMidgame();
  // The assist prompt credits Baker (row 1) before the shot's own refresh runs.
  host->onAssist = [this] { session->StatPress(sbA, 1); };
  session->ShotPress(shLUD, 0, true);
  EXPECT_EQ(journal(23), QStringLiteral("06:12,GLD,0-4"));
  EXPECT_EQ(journal(24), QStringLiteral("06:12,SA,0-5"));
  EXPECT_EQ(text(1, rlA), QStringLiteral("2"));
  EXPECT_EQ(text(1, rlEFF), QStringLiteral("4"));
}

TEST_F(SessionTest, ScoringInPeriodNineGoesToThePeriodEightColumn) {
  openMidgame();
  session->SetPeriod(9);
  session->ShotPress(shFT, 5, true);
  EXPECT_EQ(g().Score[1][8], 1);
  EXPECT_EQ(g().Score[1][0], 4);
  EXPECT_EQ(session->board().Pts[1][5], QStringLiteral("1"));
}

TEST_F(SessionTest, EditorShotButtonsOnlyNameTheKind) {
  openMidgame();
  const int events = session->events().count();
  session->CourtMouseDown(10, true, kThreePoint.x, kThreePoint.y);
  EXPECT_EQ(session->editPositionText(), QStringLiteral(",115,100"));
  session->ShotPress(shLUD, 10, false);
  EXPECT_EQ(session->editShotText(), QStringLiteral("LURA (Layup Right)"));
  EXPECT_EQ(session->editPositionText(), QString());
  EXPECT_EQ(pixel(10, kThreePoint.x, kThreePoint.y), kDefaultZones[2]);  // the earlier mark is gone
  session->ShotPress(shFT, 10, false);
  EXPECT_EQ(session->editShotText(), QStringLiteral("FTA (Free-throw)"));
  session->ShotPress(shDK, 10, true);
  EXPECT_EQ(session->editShotText(), QStringLiteral("DK (Dunks)"));
  session->ShotPress(shLUG, 10, true);
  EXPECT_EQ(session->editShotText(), QStringLiteral("LUL (Layup Left)"));
  EXPECT_EQ(session->events().count(), events);
  EXPECT_EQ(g().Score[0][0], 5);
}

// ----------------------------------------------------------------------------------------------
// Courts

TEST_F(SessionTest, CourtClicksOnTheLeftCourtAreTwoOrThreePoints) {
  openMidgame();
  ASSERT_EQ(session->courtTag(1), QStringLiteral("LEFT"));
  session->CourtMouseDown(1, true, kThreePoint.x, kThreePoint.y);
  EXPECT_EQ(journal(23), QStringLiteral("06:12,GF3,0-5,115,100"));
  EXPECT_EQ(text(1, rlF3), QStringLiteral("1"));
  EXPECT_EQ(text(1, rlF3pts), QStringLiteral("3"));
  EXPECT_EQ(g().Score[0][0], 8);
  EXPECT_EQ(host->assists, 1);
  EXPECT_EQ(pixel(1, kThreePoint.x + 2, kThreePoint.y), 0xFF00);  // the green ring
  EXPECT_EQ(pixel(1, kThreePoint.x, kThreePoint.y), 0);           // filled black
  session->CourtMouseDown(1, false, kKeyPoint.x, kKeyPoint.y);
  EXPECT_EQ(journal(24), QStringLiteral("06:12,GFGA,0-5,40,100"));
  EXPECT_EQ(text(1, rlFGA), QStringLiteral("2"));
  EXPECT_EQ(text(1, rlFG), QStringLiteral("1"));
  EXPECT_EQ(pixel(1, kKeyPoint.x + 2, kKeyPoint.y), 0xFF);  // red for a miss
  EXPECT_EQ(host->rebounds, 0);
  state.SaveRebound = true;
  session->CourtMouseDown(1, false, kLinePoint.x, kLinePoint.y);  // a line is two points
  EXPECT_EQ(journal(25), QStringLiteral("06:12,GFGA,0-5,99,100"));
  EXPECT_EQ(host->rebounds, 1);
  EXPECT_EQ(text(1, rlTOTa), QStringLiteral("4"));
  EXPECT_EQ(text(1, rlEFF), QStringLiteral("4"));  // 5 points and an assist, 2 misses
}

TEST_F(SessionTest, RightCourtClicksAreStoredInTheCourtFrame) {
  openMidgame();
  ASSERT_EQ(session->courtTag(7), QStringLiteral("RIGHT"));
  session->CourtMouseDown(7, true, 100, 40);  // Jones, jersey 11
  EXPECT_EQ(journal(23), QStringLiteral("06:12,GFG,1-11,26,160"));
  EXPECT_EQ(pixel(7, 102, 40), 0xFF00);  // the mark stands where the user clicked
  session->CourtMouseDown(7, false, 126 - kThreePoint.x, 200 - kThreePoint.y);
  EXPECT_EQ(journal(24), QStringLiteral("06:12,GF3A,1-11,115,100"));
  EXPECT_EQ(g().Score[1][0], 5);
  // Column 0 of a right-hand court lies outside the court frame: nothing happens.
  const int events = session->events().count();
  session->CourtMouseDown(7, true, 0, 100);
  session->CourtMouseDown(7, true, 60, 0);
  EXPECT_EQ(session->events().count(), events);
}

TEST_F(SessionTest, ClickOutsideTheCourtOrOffTheZonesDoesNothing) {
  openMidgame();
  const int events = session->events().count();
  session->CourtMouseDown(1, true, -1, 50);
  session->CourtMouseDown(1, true, 126, 50);
  session->CourtMouseDown(1, true, 40, 200);
  // With a key colour of its own, a line is no zone.
  state.ZoneColours[1] = 255;
  session->CourtMouseDown(1, true, kLinePoint.x, kLinePoint.y);
  EXPECT_EQ(session->events().count(), events);
  EXPECT_EQ(host->assists, 0);
  EXPECT_EQ(g().Score[0][0], 5);
  // Equal two- and three-point colours make every zone a two-point one.
  state.ZoneColours[2] = state.ZoneColours[0];
  courts.PaintZoneMaps(state.ZoneColours);
  session->CourtMouseDown(1, true, kThreePoint.x, kThreePoint.y);
  EXPECT_EQ(journal(23), QStringLiteral("06:12,GFG,0-5,115,100"));
}

TEST_F(SessionTest, LoadCourtDrawsThePlayersFieldGoals) {
  openMidgame();
  // Baker's basket at (45, 120), drawn in green on his left-hand court.
  EXPECT_EQ(pixel(1, 47, 120), 0xFF00);
  // Irwin's missed three at (100, 40) is not his (he is on the bench), Jones's three at
  // (110, 150) is drawn mirrored on the right-hand court.
  EXPECT_EQ(pixel(7, 126 - 110 + 2, 200 - 150), 0xFF00);
  // Fox's deleted shot is not drawn.
  EXPECT_EQ(pixel(4, 52, 100), kDefaultZones[0]);
  // After a switch the sides change and every mark is mirrored.
  g().CourtLeft = false;
  for (int i = 0; i < 10; ++i) session->LoadCourt(i);
  EXPECT_EQ(session->courtTag(1), QStringLiteral("RIGHT"));
  EXPECT_EQ(pixel(1, 126 - 45 + 2, 200 - 120), 0xFF00);
  EXPECT_EQ(pixel(7, 112, 150), 0xFF00);
  // A missed field goal is red; Adams's lay-up has no place on the court.
  g().CourtLeft = true;
  session->LoadCourt(0);
  session->CourtMouseDown(0, false, 60, 60);
  session->LoadCourt(0);
  EXPECT_EQ(pixel(0, 62, 60), 0xFF);
  int green = 0;
  const QImage& court = session->court(0);
  for (int y = 0; y < court.height(); ++y)
    for (int x = 0; x < court.width(); ++x)
      if ((court.pixel(x, y) & 0xFFFFFF) == 0x00FF00) ++green;
  EXPECT_EQ(green, 0);
}

// Courts loaded together (a game open, a side switch) come out as each loaded alone; a court
// whose side is set afterwards in the same batch stays without marks.
TEST_F(SessionTest, CourtsLoadedTogetherMatchEachLoadedAlone) {
  openMidgame();
  for (const bool left : {true, false}) {
    g().CourtLeft = left;
    std::array<QImage, 10> alone;
    for (int i = 0; i < 10; ++i) {
      session->LoadCourt(i);
      alone[i] = session->court(i);
    }
    for (int i = 0; i < 10; ++i) session->SetCourtSide(i, true);
    {
      const LiveSession::CourtBatch batch(*session);
      for (int i = 0; i < 10; ++i) session->LoadCourt(i);
      session->LoadCourt(1);  // asked twice, drawn once
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(session->court(i), alone[i]) << "court " << i << " left " << left;
  }
  {
    const LiveSession::CourtBatch batch(*session);
    session->LoadCourt(1);
    session->SetCourtSide(1, true);
  }
  EXPECT_EQ(pixel(1, 47, 120), kDefaultZones[0]);
}

TEST_F(SessionTest, EmptyingARowBlanksItAndItsCourt) {
  openMidgame();
  session->SetRowId(1, 0);
  for (int l = 0; l < kRowLabels; ++l) EXPECT_EQ(text(1, static_cast<RowLabel>(l)), QString()) << l;
  EXPECT_EQ(pixel(1, 47, 120), kDefaultZones[0]);
  session->SetRowId(8, 0);
  EXPECT_FALSE(session->row(8).foulWarning);
  // Putting the player back rebuilds the same row.
  session->SetRowId(1, 2);
  EXPECT_EQ(text(1, rlEFF), QStringLiteral("3"));
  EXPECT_EQ(pixel(1, 47, 120), 0xFF00);
}

// ----------------------------------------------------------------------------------------------
// Scoreboard and lead

TEST_F(SessionTest, ScoreboardColumnsFollowPeriodsAndOvertimes) {
  struct Case {
    const char* name;
    int periods, current;
    bool keepBonus;
    std::vector<std::pair<int, int>> fouls;  // (period, fouls) of team 0
    std::array<const char*, 6> pts;
    std::array<const char*, 6> fte;  // index 0 unused
    std::array<bool, 6> bonus;
  };
  const Case cases[] = {
      {"two periods", 2, 2, false, {{1, 4}, {2, 5}}, {"3", "1", "2", "", "", ""}, {"", "4", "5", "", "", ""},
       {false, false, true, false, false, false}},
      {"period 3 of 4", 4, 3, false, {}, {"6", "1", "2", "3", "", ""}, {"", "0", "0", "0", "", ""}, {}},
      {"two overtimes", 4, 6, false, {{4, 3}, {6, 2}}, {"21", "1", "2", "3", "4", "11"}, {"", "0", "0", "0", "3", "2"},
       {}},
      {"keep the bonus", 4, 5, true, {{4, 3}, {5, 2}}, {"15", "1", "2", "3", "4", "5"}, {"", "0", "0", "0", "3", "5"},
       {false, false, false, false, false, true}},
      {"period 9", 4, 9, false, {{8, 6}}, {"36", "1", "2", "3", "4", "26"}, {"", "0", "0", "0", "0", "6"},
       {false, false, false, false, false, true}},
  };
  for (const Case& c : cases) {
    GameRecord& game = g();
    game = state.BlankGame;
    game.NbPeriods = static_cast<quint8>(c.periods);
    game.CurrentPeriod = static_cast<quint8>(c.current);
    game.KeepBonus = c.keepBonus;
    game.Bonus = 5;
    for (int p = 1; p <= 8; ++p) game.Score[0][p] = static_cast<qint16>(p);
    int total = 0;
    for (int p = 1; p <= 8 && p <= c.current; ++p) total += p;
    for (int p = c.current + 1; p <= 8; ++p) game.Score[0][p] = 0;
    game.Score[0][0] = static_cast<qint16>(total);
    for (auto [p, f] : c.fouls) game.TeamFouls[0][p] = static_cast<qint16>(f);
    session->UpdateScoreboard();
    const Scoreboard& b = session->board();
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(b.Pts[0][i], QLatin1String(c.pts[i])) << c.name << " points " << i;
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(b.Fte[0][i], QLatin1String(c.fte[i])) << c.name << " fouls " << i;
      EXPECT_EQ(b.Bonus[0][i], c.bonus[i]) << c.name << " bonus " << i;
    }
  }
}

TEST_F(SessionTest, LeadTrackingCountsChangesAndTimesOnlyWhileTheClockRuns) {
  openMidgame();  // Lions lead 5-3 after the load, state 0
  GameRecord& game = g();
  ASSERT_EQ(game.LeadState, 0);
  const qint32 lionsLead = game.LeadSeconds[0];
  host->now = 40000;
  // Clock stopped: a Tigers basket levels the score; counted, but no seconds.
  session->CourtMouseDown(7, true, 126 - kKeyPoint.x, 200 - kKeyPoint.y);
  EXPECT_EQ(game.LeadState, 2);
  EXPECT_EQ(game.LeadCount[2], 3);
  EXPECT_EQ(session->board().PosNb[2], QStringLiteral("3"));
  EXPECT_EQ(game.LeadSeconds[0], lionsLead);
  EXPECT_EQ(game.LeadStateStart, 40000);
  // A miss changes nothing.
  session->ShotPress(shFT, 0, false);
  EXPECT_EQ(game.LeadCount[2], 3);
  // Clock running: the level spell of 25 seconds is added when the Tigers go ahead.
  session->setClockRunning(true);
  host->now = 40025;
  session->ShotPress(shFT, 5, true);
  EXPECT_EQ(game.LeadState, 1);
  EXPECT_EQ(game.LeadCount[1], 1);
  EXPECT_EQ(game.LeadSeconds[2], 129 + 25);
  EXPECT_EQ(session->board().PosTemps[2], QStringLiteral("02:34"));
}

// ----------------------------------------------------------------------------------------------
// The program ends with nobody to answer

// What the game file lacks is kept without a question: a running clock's stop is journaled, then
// the events written to the game's own file again, or the whole game saved there when the
// file is gone; when its own path cannot hold the game (still unwritable, or another program
// put its own file there, which stays as it is), the whole game goes to a new file in the
// folder given, named after the game.
TEST_F(SessionTest, WhatTheFileLacksIsKeptWithoutAQuestion) {
  const QByteArray stolen = "a file of another program\r\n";
  enum class Kept { InItsFile, Aside, Nowhere };
  const struct {
    const char* what;
    std::function<void(const QString& game)> lose;  // before a foul
    std::function<void()> before;                     // just before the program ends
    bool foul;                                        // a foul recorded the file lacks
    Kept kept;
  } cases[] = {
      {"nothing lost: the clock's stop alone", [](const QString&) {}, [] {}, false, Kept::InItsFile},
      {"writes failed, the disk is back", [](const QString&) { WatchedDisk::failing() = true; },
       [] { WatchedDisk::failing() = false; }, true, Kept::InItsFile},
      {"the file deleted", [](const QString& game) { QFile::remove(game); }, [] {}, true, Kept::InItsFile},
      {"the file replaced by another program", [&](const QString& game) { writeBytes(game, stolen); }, [] {}, true,
       Kept::Aside},
      {"writes failing everywhere", [](const QString&) { WatchedDisk::failing() = true; }, [] {}, true, Kept::Nowhere},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WatchedDisk disk;
    const QString aside = dir.filePath(QStringLiteral("aside"));
    QDir(aside).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(aside));
    openMidgame();
    if (!c.foul) session->ClockPress();  // 23=06:12,DEPART
    c.lose(game);
    if (c.foul) session->StatPress(sbF, 2);  // 23
    c.before();
    messages.messages.clear();

    const LiveSession::KeptEvents kept = session->KeepUnsavedEvents(aside, QDateTime(QDate(2026, 12, 14), QTime(23, 5, 9)));
    const QString keptAside = QDir(aside).filePath(QStringLiteral("midgame not saved 2026-12-14 23-05-09.GAM"));
    EXPECT_EQ(QFile::exists(keptAside), c.kept == Kept::Aside);
    EXPECT_EQ(kept.unsaved > 0, c.foul);
    EXPECT_EQ(kept.ownPath, c.foul ? game : QString());
    EXPECT_EQ(kept.ownPathError.isEmpty(), c.kept == Kept::InItsFile);
    if (c.kept == Kept::Nowhere) {
      EXPECT_TRUE(kept.path.isEmpty());
      EXPECT_FALSE(kept.error.isEmpty());
      continue;
    }
    EXPECT_EQ(kept.path, !c.foul ? QString() : c.kept == Kept::Aside ? keptAside : game);
    EXPECT_TRUE(messages.messages.empty());
    const QString holder = c.kept == Kept::Aside ? keptAside : game;
    platform::ProfileStore::instance().clearCache();
    if (c.foul)
      EXPECT_EQ(stored(holder, QStringLiteral("PERIODE2"), QStringLiteral("23")), QStringLiteral("06:12,SPF,0-7"));
    else
      EXPECT_TRUE(stored(holder, QStringLiteral("PERIODE2"), QStringLiteral("24")).startsWith(QStringLiteral("06:12,ARRET,IN-")));
    EXPECT_EQ(stored(holder, QStringLiteral("DETAILS"), QStringLiteral("VERSION")), QStringLiteral("2.0"));
    if (c.kept == Kept::Aside) EXPECT_EQ(readBytes(game), stolen);
  }
}

}  // namespace

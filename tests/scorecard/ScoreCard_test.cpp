#include "Fixture.h"

#include "foundation/StringTable.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QThread>

using namespace scorecard;
using fixture::Counters;
using fixture::LiveOvertimeGame;
using P = PlayerStatRecord;

namespace {

const StatRow& Row(const ScoreCard& c, int t, const char* key) {
  const StatRow* r = c.list(t).find(QLatin1String(key));
  if (!r) throw std::runtime_error(std::string("no row ") + key);
  return *r;
}

QStringList RowKeys(const ScoreCard& c, int t) {
  QStringList out;
  for (int i : c.list(t).order()) out << c.list(t).rows()[i].key;
  return out;
}

QString FileText(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return QString::fromLatin1(f.readAll());
}

}  // namespace

TEST(ScoreCardLoad, LiveGameInOvertime) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  const ScoreCardHeader& h = e.card.header();
  EXPECT_EQ(h.caption, "Game Scoreboard - " + e.path());
  EXPECT_EQ(h.teamAbb, (std::array<QString, 2>{"VIS", "HOM"}));
  EXPECT_EQ(h.teamTitle[0], "Visitors-U18");
  EXPECT_EQ(h.userStatAbb, (std::array<QString, 2>{"DF", "CH"}));
  EXPECT_EQ(h.userStatDesc, (std::array<QString, 2>{"Deflections", "Charges taken"}));
  EXPECT_EQ(e.card.list(0).header(colS1), "DF");
  EXPECT_EQ(e.card.list(1).header(colS2), "CH");
  EXPECT_EQ(h.gameType, "Season");
  EXPECT_EQ(h.inputType, "Live");
  EXPECT_EQ(h.nbPeriods, "4");
  EXPECT_EQ(h.periodMinutes, "10");
  EXPECT_EQ(h.bonusAfter, "5");

  // Periods 1 to 4, then the overtime column summing periods 5 and 6.
  EXPECT_EQ(h.points[0], (std::array<QString, 6>{"60", "10", "12", "14", "16", "8"}));
  EXPECT_EQ(h.points[1], (std::array<QString, 6>{"64", "11", "13", "15", "13", "12"}));
  // Team fouls carried into overtime include the fourth period's: 4 + 1 + 2.
  EXPECT_EQ(h.fouls[0][5], "7");
  EXPECT_EQ(h.fouls[0][3], "5");
  EXPECT_TRUE(h.bonus[0][3]);   // 5 fouls, bonus after 5: red
  EXPECT_FALSE(h.bonus[0][4]);  // 4 fouls
  EXPECT_TRUE(h.bonus[0][5]);
  EXPECT_EQ(h.period, "OT");
  EXPECT_EQ(h.clock, "02:05");
  EXPECT_EQ(h.leadCount, (std::array<QString, 3>{"3", "2", "4"}));
  EXPECT_EQ(h.leadTime, (std::array<QString, 3>{"15:00", "13:20", "11:40"}));
  EXPECT_TRUE(h.hasClock);
  EXPECT_FALSE(h.manualCover);

  // Main team first; the combo names both teams.
  EXPECT_EQ(e.card.selectedTeam(), 1);
  EXPECT_EQ(e.card.teamItems(), QStringList({"VIS-U18 Visitors", "HOM-Senior Homers"}));
  EXPECT_TRUE(e.sink.messages.empty());
}

TEST(ScoreCardLoad, OvertimeFoulsWithoutKeepBonusAndFinishedGame) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.reader.game.KeepBonus = false;
  e.reader.game.GameOver = true;
  e.open(e.path());
  EXPECT_EQ(e.card.header().fouls[0][5], "2");  // period 6's own fouls
  EXPECT_EQ(e.card.header().period, "F");

  // Loading a game in regulation after one in overtime empties the overtime column.
  e.reader.game.CurrentPeriod = 2;
  e.reader.game.GameOver = false;
  e.open(e.path());
  const auto& h = e.card.header();
  EXPECT_EQ(h.points[0], (std::array<QString, 6>{"60", "10", "12", "", "", ""}));
  EXPECT_EQ(h.fouls[1], (std::array<QString, 6>{"", "1", "1", "", "", ""}));
  EXPECT_FALSE(h.bonus[1][4]);  // an empty cell counts 0
  EXPECT_EQ(h.period, "2");
}

TEST(ScoreCardLoad, ManualGameAndWholeTeamSide) {
  fixture::Env e;
  fixture::WriteGame(e.path(), {}, {"4=2,Ann Lee", "5=1,Bea Cruz"}, {"0=9,HOM"});
  GameRecord& g = e.reader.game;
  g.InputType = 1;
  g.PeriodMinutes = 0;
  g.NoClock = true;
  g.NbPeriods = 4;
  g.CurrentPeriod = 1;
  g.GameType = 9;
  g.MainTeam = 0;
  g.Score[1] = {41, 41, 0, 0, 0, 0, 0, 0, 0};
  e.reader.players[{1, 0}] = Counters({{&P::FgMade, 20}, {&P::FgAtt, 40}, {&P::FtMade, 1}, {&P::FtAtt, 2}});
  e.open(e.path());
  const auto& h = e.card.header();
  EXPECT_FALSE(h.hasClock);
  EXPECT_TRUE(h.manualCover);
  EXPECT_EQ(h.inputType, "Manual");
  EXPECT_EQ(h.gameType, "Other");
  EXPECT_EQ(h.points[1], (std::array<QString, 6>{"41", "41", "", "", "", ""}));
  EXPECT_EQ(e.card.selectedTeam(), 0);

  const GameRecord& v = e.m.ViewGame;
  EXPECT_FALSE(v.NoPlayerDetail[0]);
  EXPECT_TRUE(v.NoPlayerDetail[1]);
  ASSERT_EQ(e.card.list(1).rowCount(), 1);
  const StatRow& side = Row(e.card, 1, "K0");
  EXPECT_EQ(side.cells[colNo], "0");
  EXPECT_EQ(side.cells[colName], "HOM");
  EXPECT_EQ(side.cells[colPos], "N/A");
  EXPECT_EQ(side.cells[colPts], "41");
  EXPECT_EQ(e.card.totals(1)[statTOTpts], "41");
  EXPECT_EQ(e.card.totals(1)[statFGPCT], "50.0");
}

TEST(ScoreCardLoad, OutOfRangeCodesShowDashes) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.reader.game.GameType = 200;
  e.reader.game.InputType = 3;
  e.reader.game.MainTeam = 7;
  e.open(e.path());
  EXPECT_EQ(e.card.header().gameType, "---");
  EXPECT_EQ(e.card.header().inputType, "---");
  EXPECT_EQ(Row(e.card, 1, "K33").cells[colPos], "---");  // position code 12
  EXPECT_EQ(Row(e.card, 1, "K9").cells[colPos], "N/A");
  EXPECT_EQ(e.card.selectedTeam(), 1);  // any main team but 0 shows the home team

  e.reader.game.MainTeam = -1;
  e.open(e.path());
  EXPECT_EQ(e.card.selectedTeam(), 1);
  e.reader.game.MainTeam = 0;
  e.open(e.path());
  EXPECT_EQ(e.card.selectedTeam(), 0);
}

TEST(ScoreCardLists, PlayerRowsAndCells) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  // Slot order of the file, sorted ascending by number on the first fill.
  EXPECT_EQ(RowKeys(e.card, 0), QStringList({"K0", "K4", "K5", "K12"}));
  EXPECT_EQ(e.card.list(0).markerHeader(), "ZZ1");

  const StatRow& ann = Row(e.card, 0, "K4");
  struct Cell {
    int col;
    const char* text;
  };
  for (const Cell& c : {Cell{colName, "Ann Lee"}, {colPos, "Guard"}, {colFTM, "1"}, {colFTA, "3"},
                        {colFTPct, "33.3%"}, {colFTPts, "1"}, {colM, "1"}, {colA, "3"}, {colPct, "33.3%"},
                        {colPts, "1"}, {colRating, "-1"}, {colFGPct, "0.0%"}, {colTime, "00:00"}})
    EXPECT_EQ(ann.cells[c.col], QLatin1String(c.text)) << c.col;

  const StatRow& bea = Row(e.card, 0, "K5");
  for (const Cell& c : {Cell{colPos, "Forward"}, {colTime, "12:34"}, {colSeconds, "754"}, {colM, "10"},
                        {colA, "14"}, {colPct, "71.4%"}, {colPts, "19"}, {colFGPts, "8"}, {colF3Pts, "3"},
                        {colLLPts, "2"}, {colLRPts, "0"}, {colLRPct, "0.0%"}, {colFTPts, "2"}, {colPBPts, "2"},
                        {colDKPts, "2"}, {colDKPct, "100.0%"}, {colRating, "24"}, {colPF, "3"}, {colTF, "1"},
                        {colAst, "3"}, {colS1, "2"}, {colS2, "1"}})
    EXPECT_EQ(bea.cells[c.col], QLatin1String(c.text)) << c.col;

  const StatRow& cora = Row(e.card, 0, "K0");
  EXPECT_EQ(cora.cells[colNo], "0");
  EXPECT_EQ(cora.cells[colPct], "0.0%");
  EXPECT_EQ(cora.cells[colM], "0");
  EXPECT_EQ(cora.cells[colPts], "0");
  EXPECT_EQ(e.card.list(0).header(colName), "Player Name");
}

// Figures past 32,767 are shown as they are: the header's scores, a row's cells and the totals
// of the ticked rows.
TEST(ScoreCardLists, FiguresPast32767) {
  fixture::Env e;
  LiveOvertimeGame(e);
  GameRecord& g = e.reader.game;
  g.Score[0] = {163456, 40000, 40000, 40000, 40000, 3456, 0, 0, 0};
  g.TeamFouls[0] = {0, 33000, 3, 5, 4, 1, 2, 0, 0};
  g.LeadCount = {40000, 2, 4};
  e.reader.players[{0, 5}] =
      Counters({{&P::F3Made, 20000}, {&P::F3Att, 30000}, {&P::FgMade, 10000}, {&P::FgAtt, 10000}, {&P::Ast, 40000}});
  e.open(e.path());
  const ScoreCardHeader& h = e.card.header();
  EXPECT_EQ(h.points[0], (std::array<QString, 6>{"163456", "40000", "40000", "40000", "40000", "3456"}));
  EXPECT_EQ(h.fouls[0][1], "33000");
  EXPECT_EQ(h.leadCount[0], "40000");
  const StatRow& bea = Row(e.card, 0, "K5");
  struct Cell {
    int col;
    const char* text;
  };
  // Rating: 80,000 points and 40,000 assists, less 10,000 missed threes.
  for (const Cell& c : {Cell{colF3Pts, "60000"}, {colFGPts, "20000"}, {colPts, "80000"}, {colM, "30000"},
                        {colA, "40000"}, {colAst, "40000"}, {colRating, "110000"}})
    EXPECT_EQ(bea.cells[c.col], QLatin1String(c.text)) << c.col;
  // With Ann's free throw and Dee's basket.
  EXPECT_EQ(e.card.totals(0)[statTOTpts], "80003");
  EXPECT_EQ(e.card.totals(0)[statF3pts], "60000");
}

TEST(ScoreCardLists, LineViewRows) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.m.ViewGame.ViewByLine = true;
  e.m.ViewGame.FileName = e.path();
  e.card.GAMEIDLoad(false);
  EXPECT_EQ(RowKeys(e.card, 0), QStringList({"K1", "K2", "K100"}));
  const StatRow& other = Row(e.card, 0, "K100");
  EXPECT_EQ(other.cells[colName], "Autres");
  EXPECT_EQ(other.cells[colPos], "na");
  EXPECT_EQ(Row(e.card, 0, "K1").cells[colFGPct], "60.0%");
  EXPECT_EQ(e.card.list(0).header(colName), "Line");
  e.m.LanguageOffset = 4000;
  e.card.LoadStat();
  EXPECT_EQ(e.card.list(0).header(colName), "Ligne");
}

TEST(ScoreCardTotals, SumsOfTickedRows) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  const TeamTotals& t0 = e.card.totals(0);
  struct Box {
    TotalBox box;
    const char* text;
  };
  const Box all[] = {{statFG, "5"},       {statFGA, "9"},     {statFGPCT, "55.6"}, {statFGpts, "10"},
                     {statF3, "1"},       {statF3a, "2"},     {statF3pct, "50.0"}, {statF3pts, "3"},
                     {statFT, "3"},       {statFTa, "5"},     {statFTpct, "60.0"}, {statFTpts, "3"},
                     {statLUD, "0"},      {statLUDa, "1"},    {statLUDpct, "0.0"}, {statLUDpts, "0"},
                     {statTOT, "12"},     {statTOTa, "20"},   {statTOTpct, "60.0"}, {statTOTpts, "22"},
                     {statEFF, "23"},     {statFAUTE, "3"},   {statTFaute, "1"},   {statAUTRE, "2"},
                     {statAUTRE2, "1"},   {statORB, "2"},     {statDRB, "4"}};
  for (const Box& b : all) EXPECT_EQ(t0[b.box], QLatin1String(b.text)) << TotalBoxName(b.box).toStdString();

  // Only the free-throw shooter ticked: a negative rating and her 1 of 3.
  for (const char* k : {"K0", "K5", "K12"}) e.card.lvwSTAT_ItemCheck(0, QLatin1String(k), false);
  EXPECT_EQ(e.card.totals(0)[statEFF], "-1");
  EXPECT_EQ(e.card.totals(0)[statFTpct], "33.3");
  EXPECT_EQ(e.card.totals(0)[statFGPCT], "0.0");
  EXPECT_EQ(e.card.totals(0)[statFGpts], "0");
  // Unticking the last row gives the reset texts; the other team is unchanged.
  const TeamTotals home = e.card.totals(1);
  e.card.lvwSTAT_ItemCheck(0, "K4", false);
  EXPECT_EQ(e.card.totals(0), ResetTotals());
  EXPECT_EQ(e.card.totals(1), home);
  EXPECT_EQ(e.card.totals(1)[statTO], "4");

  // Compact mode changes widths only: the made and attempted boxes are filled all the same.
  e.card.lvwSTAT_ItemCheck(0, "K5", true);
  e.m.ViewGame.ViewMadeAttempt = true;
  e.card.LoadStat();
  EXPECT_EQ(e.card.totals(0)[statFG], "4");
  EXPECT_EQ(e.card.totals(0)[statFGA], "6");
  EXPECT_FALSE(Row(e.card, 0, "K4").checked);
}

TEST(ScoreCardCharts, MarksFollowTicksAndView) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  using M = std::vector<ShotMark>;
  // Jersey 77 has no row and is left out; two-pointers before three-pointers.
  EXPECT_EQ(e.card.marks(0), (M{{10, 20, true}, {30, 40, false}, {50, 60, false}, {100, 150, true}}));
  EXPECT_EQ(e.card.marks(1), (M{{116, 180, true}}));  // team 1 turned half a turn

  e.card.lvwSTAT_ItemCheck(0, "K5", false);
  EXPECT_EQ(e.card.marks(0), (M{{50, 60, false}}));
  e.card.lvwSTAT_ItemCheck(0, "K12", false);
  EXPECT_TRUE(e.card.marks(0).empty());

  // Line view: shots belong to the line on court; a shot with no line on court is skipped.
  e.m.ViewGame.ViewByLine = true;
  e.card.clearLists();
  e.card.LoadStat();
  EXPECT_EQ(e.card.marks(0), (M{{10, 20, true}, {30, 40, false}, {50, 60, false}, {5, 5, true}}));
  e.card.lvwSTAT_ItemCheck(0, "K2", false);
  EXPECT_EQ(e.card.marks(0), (M{{10, 20, true}, {30, 40, false}, {5, 5, true}}));
}

// Items read as the lists hold them: an owner with a leading zero or blank, a fraction taken
// to the nearest whole (halves to even), text as 0, missing positions as 0, extra fields
// ignored, and only items ended by ",".
TEST(ScoreCardCharts, ItemFieldsReadAsStored) {
  StatList list;
  for (int n : {5, 0, 6}) list.add(QStringLiteral("K%1").arg(n), QString::number(n));
  list.setChecked(QStringLiteral("K6"), false);
  const QString twos = QStringLiteral(
      "05-1-1-10-20, 5-0-1-30-40,5.5-1-1-1-1,4.5-1-1-2-2,x-1-1-7-8,5-1,5-0-1-10.5-11.5,5-1-1-3-4-9,");
  using M = std::vector<ShotMark>;
  EXPECT_EQ(ChartMarks(0, twos, QStringLiteral("5-1-1-9-9"), list, false),
            (M{{10, 20, true}, {30, 40, false}, {7, 8, true}, {0, 0, true}, {10, 12, false}, {3, 4, true}}));
  // Team 1 turned half a turn; in line view the owner is the line slot, the third field.
  EXPECT_EQ(ChartMarks(1, QStringLiteral("12-1-5-10-20,12-0-6-30-40,"), QString(), list, true),
            (M{{116, 180, true}}));
}

TEST(ScoreCardCharts, DrawnMarks) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  const QImage& screen = e.card.courtstat(0);
  const QImage& print = e.card.Courtprint(0);
  ASSERT_EQ(screen.size(), QSize(126, 200));
  // Made at (10, 20): black centre, green ring on screen; black ring on the printable copy.
  EXPECT_EQ(screen.pixelColor(10, 20), QColor(Qt::black));
  EXPECT_EQ(screen.pixelColor(12, 20), QColor(0, 255, 0));
  EXPECT_EQ(print.pixelColor(12, 20), QColor(Qt::black));
  // Missed at (30, 40): red ring, empty centre.
  EXPECT_EQ(screen.pixelColor(32, 40), QColor(255, 0, 0));
  EXPECT_NE(screen.pixelColor(30, 40), QColor(Qt::black));
  EXPECT_EQ(print.pixelColor(32, 40), QColor(Qt::black));
  // Team 1's mark at (116, 180).
  EXPECT_EQ(e.card.courtstat(1).pixelColor(116, 180), QColor(Qt::black));

  // No row ticked: the bare courts again.
  for (const char* k : {"K0", "K4", "K5", "K12"}) e.card.lvwSTAT_ItemCheck(0, QLatin1String(k), false);
  EXPECT_EQ(e.card.courtstat(0), PlainCourt(0));
  EXPECT_EQ(e.card.Courtprint(0), PlainCourt(0));
}

TEST(ScoreCardReload, KeepsTicksSortAndTeam) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.m.ViewGame.FileName = e.path();
  e.m.ViewGame.ViewByLine = true;
  e.card.GAMEIDLoad(false);
  e.card.lvwSTAT_ItemCheck(0, "K2", false);
  e.card.lvwSTAT_ColumnClick(0, colFGM);
  e.card.cmbTEAM_Click(0);
  EXPECT_EQ(RowKeys(e.card, 0), QStringList({"K1", "K2", "K100"}));

  // The table records on: a new line comes in, line 2 scores.
  GameRecord& g = e.reader.game;
  g.LineStats[0][3].Number = 3;
  g.LineStats[0][3].Name = "04-12";
  g.LineStats[0][3].FgMade = 1;
  g.LineStats[0][3].FgAtt = 1;
  g.LineStats[0][2].FgMade = 5;
  g.LineStats[0][2].FgAtt = 5;
  e.card.TimerCoach_Timer();

  EXPECT_EQ(RowKeys(e.card, 0), QStringList({"K2", "K1", "K3", "K100"}));  // by FGM, highest first
  EXPECT_FALSE(Row(e.card, 0, "K2").checked);
  EXPECT_TRUE(Row(e.card, 0, "K3").checked);  // new rows come ticked
  EXPECT_EQ(e.card.list(0).markerHeader(), "ZZ9");
  EXPECT_EQ(e.card.selectedTeam(), 0);
  EXPECT_EQ(e.card.totals(0)[statFG], "4");  // lines 1 and 3; line 2 stays unticked

  // A first load of the game again: every row ticked, the main team shown, the sort kept.
  e.card.GAMEIDLoad(false);
  EXPECT_TRUE(Row(e.card, 0, "K2").checked);
  EXPECT_EQ(e.card.selectedTeam(), 1);
  EXPECT_EQ(e.card.list(0).markerHeader(), "ZZ9");
}

TEST(ScoreCardReload, RowsGoneFromTheGameAreRemoved) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  ASSERT_EQ(e.card.totals(0)[statFGA], "9");
  // Player 12 taken off the roster at the table.
  fixture::WriteGame(e.path(), {}, {"4=2,Ann Lee", "5=1,Bea Cruz", "0=0,Cora Diaz"},
                     {"7=2,Eve Gray", "9=9,Fay Hill", "33=12,Gus Ivy"});
  e.card.TimerCoach_Timer();
  EXPECT_FALSE(e.card.list(0).ListItemExists("K12"));
  EXPECT_EQ(e.card.totals(0)[statFGA], "6");
  EXPECT_EQ(e.card.marks(0).size(), 3u);  // the removed row's shot goes with it
}

TEST(ScoreCardReload, UnreadableFileKeepsTheDisplayAndMissingFirstLoadSaysSo) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.open(e.path());
  const int loads = e.reader.loads;
  ASSERT_TRUE(QFile::remove(e.path()));
  e.card.TimerCoach_Timer();
  EXPECT_EQ(e.reader.loads, loads);
  EXPECT_EQ(e.card.list(0).rowCount(), 4);
  EXPECT_EQ(e.card.header().points[0][0], "60");
  EXPECT_TRUE(e.sink.messages.empty());

  e.open(e.dir.filePath("GONE.GAM"));
  ASSERT_EQ(e.sink.messages.size(), 1u);
  EXPECT_EQ(e.sink.messages[0].title, Tr(1060, 0));
  EXPECT_EQ(e.sink.messages[0].text,
            "Invalid File Format (Not a Valid .GAM File)\n\n\"" + e.dir.filePath("GONE.GAM") + "\" does not exist");
  EXPECT_EQ(e.card.list(0).rowCount(), 0);  // the game without rosters
}

// A damaged event is told when it first appears and not again while it stays: not at every
// tick, nor when the game grows around it as it is recorded. Another damage is told.
TEST(ScoreCardReload, DamagedEventShownOnceWhileItStays) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.reader.damaged = "Erreur dans le fichier (EVENT= 1,05:12,SA,0-99 )";
  e.open(e.path());
  ASSERT_EQ(e.sink.messages.size(), 1u);
  EXPECT_EQ(e.sink.messages[0].title, "ERREUR");

  for (int tick = 0; tick < 3; ++tick) e.card.TimerCoach_Timer();
  EXPECT_EQ(e.sink.messages.size(), 1u);
  EXPECT_EQ(e.reader.loads, 4);  // the figures were reloaded all the same

  // The file changes, the damage stays: nothing more to tell.
  e.m.Ini.set("PERIODE1", "2", "11:50,SA,0-5");
  e.card.TimerCoach_Timer();
  EXPECT_EQ(e.sink.messages.size(), 1u);
  // Another damage: told.
  e.reader.damaged = "Erreur dans le fichier (EVENT= 1,11:50,SA,0-5 )";
  e.card.TimerCoach_Timer();
  e.card.TimerCoach_Timer();
  EXPECT_EQ(e.sink.messages.size(), 2u);

  // Repaired: nothing to show; damaged again later: shown again.
  e.reader.damaged.clear();
  e.card.TimerCoach_Timer();
  e.reader.damaged = "Erreur dans le fichier (EVENT= 1,05:12,SA,0-99 )";
  e.card.TimerCoach_Timer();
  EXPECT_EQ(e.sink.messages.size(), 3u);
}

TEST(ScoreCardReload, TicksDuringALoadNeverReenter) {
  fixture::Env e;
  LiveOvertimeGame(e);
  e.reader.damaged = "Erreur dans le fichier (EVENT= 1,05:12,SA,0-99 )";
  // While the message box is up, and while the replay runs, the timer fires again.
  e.sink.whileShown = [&] { e.card.TimerCoach_Timer(); };
  e.reader.onCompute = [&] { e.card.TimerCoach_Timer(); };
  e.open(e.path());
  EXPECT_EQ(e.reader.loads, 1);
  EXPECT_EQ(e.sink.messages.size(), 1u);
  EXPECT_FALSE(e.card.loading());
  e.card.TimerCoach_Timer();
  EXPECT_EQ(e.reader.loads, 2);
}

// The wait window of a long load: a large game read for the first time, or again after it
// changed on disk, shows it for its three steps, and it is gone before a message shows; a
// reload of the same file, a small game and the copy the program holds for input show nothing.
TEST(ScoreCardLoad, LargeGameShowsTheWaitWindow) {
  struct Log : LoadProgress {
    QStringList lines;
    void Begin(int steps) override { lines << QStringLiteral("begin %1").arg(steps); }
    void Step() override { lines << "step"; }
    void End() override { lines << "end"; }
  } log;
  fixture::Env e;
  LiveOvertimeGame(e);
  e.card.setProgress(&log);
  e.sink.whileShown = [&] { log.lines << "message"; };
  const QStringList shown = {"begin 3", "step", "step", "step", "end"};
  auto grow = [&](qint64 bytes) {
    QFile f(e.path());
    ASSERT_TRUE(f.open(QIODevice::Append));
    const QByteArray line = "; padding line of the game file, long enough to make it large\r\n";
    for (qint64 n = 0; n < bytes; n += line.size()) f.write(line);
  };
  auto take = [&] {
    const QStringList out = log.lines;
    log.lines.clear();
    return out;
  };

  e.open(e.path());
  EXPECT_EQ(take(), QStringList());
  grow(ScoreCard::kLongGameBytes);
  e.open(e.path());
  EXPECT_EQ(take(), shown);
  e.card.TimerCoach_Timer();
  EXPECT_EQ(take(), QStringList());
  grow(100);
  e.card.TimerCoach_Timer();
  EXPECT_EQ(take(), shown);

  e.reader.damaged = "Erreur dans le fichier (EVENT= 1,10:00,XX )";
  grow(100);
  e.card.TimerCoach_Timer();
  EXPECT_EQ(take(), shown + QStringList{"message"});
  e.reader.damaged.clear();

  platform::ProfileStore::instance().hold(e.path());
  grow(100);
  e.card.TimerCoach_Timer();
  EXPECT_EQ(take(), QStringList());
  platform::ProfileStore::instance().release(e.path());
}

TEST(ScoreCardRoster, NameWithoutCommaWrittenBackUnderItsOwnKey) {
  fixture::Env e;
  LiveOvertimeGame(e);
  fixture::WriteGame(e.path(), {}, {"4=2,Ann Lee", "05=Old Name", "12=Dee Fox"}, {"7=2,Eve Gray"});
  e.open(e.path());
  EXPECT_EQ(Row(e.card, 0, "K12").cells[colPos], "Center");
  EXPECT_EQ(Row(e.card, 0, "K12").cells[colName], "Dee Fox");
  EXPECT_EQ(Row(e.card, 0, "K5").cells[colName], "Old Name");
  const QString text = FileText(e.path());
  EXPECT_TRUE(text.contains("12=Center,Dee Fox\r\n"));
  EXPECT_TRUE(text.contains("05=Center,Old Name\r\n"));
  EXPECT_FALSE(text.contains("\r\n5="));
  EXPECT_FALSE(e.m.ViewGame.NoPlayerDetail[0]);

  // Read back as position code 0; nothing more is written.
  e.card.GAMEIDLoad(true);
  EXPECT_EQ(FileText(e.path()), text);
  EXPECT_EQ(Row(e.card, 0, "K12").cells[colPos], "Center");
  EXPECT_TRUE(e.sink.messages.empty());
}

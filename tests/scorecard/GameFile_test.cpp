#include "scorecard/FoundationGameReader.h"
#include "scorecard/ScoreCard.h"

#include "DamagedReplayGame.h"
#include "foundation/Module1.h"
#include "foundation/StatsEngine.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace scorecard;

namespace {

// A short live game read through the loader and the statistics engine.
const char* const kGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nOKPRINCIPAL=0\r\nEQUIPE0ABB=VIS\r\nEQUIPE1ABB=HOM\r\n"
    "NBREPERIODE=4\r\nDUREE=10\r\nBONUS=5\r\nSUPP0=DF-Deflections\r\nSUPP1=CH-Charges\r\n"
    "[0]\r\n4=2,Ann Lee\r\n5=1,Bea Cruz\r\n[1]\r\n7=2,Eve Gray\r\n"
    "[PERIODE1]\r\n1=10:00,ARRET,IN-04-05-,IN-07-\r\n2=10:00,DEPART\r\n3=09:30,GFG,0-5,10,20\r\n"
    "4=09:10,GF3A,1-7,100,150\r\n5=08:00,SA,0-4\r\n6=E07:00,GFG,0-4,30,40\r\n7=06:00,ARRET,IN-04-,IN-07-\r\n"
    "8=05:00,GFT,0-4\r\n";

// A score card that has opened a game file of these bytes.
struct OpenCard {
  explicit OpenCard(const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    platform::ProfileStore::instance().clearCache();
    m.Main();
    m.ViewGame.FileName = path;
    card.GAMEIDLoad(false);
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("G.GAM");
  Module1 m;
  FoundationGameReader reader{m};
  CollectingSink sink;
  ScoreCard card{m, reader, sink};
};

}  // namespace

TEST(ScoreCardGameFile, FiguresFromTheEventsAndADamagedEventUnderTheTimer) {
  OpenCard open(kGame);
  const QString& path = open.path;
  Module1& m = open.m;
  ScoreCard& card = open.card;
  CollectingSink& sink = open.sink;
  ASSERT_TRUE(sink.messages.empty());

  EXPECT_EQ(card.header().points[0][0], "3");
  EXPECT_EQ(card.header().points[0][1], "3");
  EXPECT_EQ(card.header().clock, "05:00");
  const StatRow* bea = card.list(0).find("K5");
  ASSERT_NE(bea, nullptr);
  EXPECT_EQ(bea->cells[colFGM], "1");
  EXPECT_EQ(bea->cells[colTime], "04:00");  // 10:00 to 06:00
  EXPECT_EQ(card.list(0).find("K4")->cells[colAst], "1");
  EXPECT_EQ(card.totals(0)[statTOTpts], "3");
  EXPECT_EQ(card.marks(0), (std::vector<ShotMark>{{10, 20, true}}));   // the deleted shot is not drawn
  EXPECT_EQ(card.marks(1), (std::vector<ShotMark>{{26, 50, false}}));  // turned half a turn

  // Lines: 04-05 then 04; the free throw belongs to line 04.
  m.ViewGame.ViewByLine = true;
  card.clearLists();
  card.LoadStat();
  ASSERT_EQ(card.list(0).rowCount(), 2);
  EXPECT_EQ(card.list(0).find("K2")->cells[colName], "04");
  EXPECT_EQ(card.list(0).find("K2")->cells[colFTM], "1");

  // A damaged event appears at the table: one message, however often the timer reloads, and
  // the events after it count.
  m.Ini.setPath(path);
  m.Ini.set("PERIODE1", "9", "04:00,SA,0-99");
  m.Ini.set("PERIODE1", "10", "03:00,GFT,0-4");
  for (int tick = 0; tick < 3; ++tick) card.TimerCoach_Timer();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ERREUR");
  EXPECT_EQ(sink.messages[0].text, "Erreur dans le fichier (EVENT= 1,04:00,SA,0-99 )\n\n" + LeftOutRecordsText(1, 0));
  EXPECT_EQ(card.totals(0)[statTOTpts], "4");
  EXPECT_EQ(card.header().clock, "03:00");
}

// A game whose records of one scoring player cannot be counted (his roster line holds a NUL
// byte, or his events name team 2) shows every other record, at the period and clock of its last
// event not deleted. The engine's message is shown once: not at each reload, nor when the game
// grows as it is recorded, nor after a language switch. The score card used to show what came before the first such record.
TEST(ScoreCardGameFile, RecordsThatCannotBeCountedAreLeftOutAndToldOnce) {
  using damaged_replay::Damage;
  for (Damage damage : {Damage::NulInRosterLine, Damage::UnknownTeam}) {
    SCOPED_TRACE(damage == Damage::NulInRosterLine ? "NUL in a roster line" : "team 2");
    const damaged_replay::Game d = damaged_replay::Make(damage);
    OpenCard open(d.bytes);
    ScoreCard& card = open.card;
    const QStringList told = {damaged_replay::Told(d)};
    EXPECT_EQ(damaged_replay::EngineMessages(open.sink), told);
    for (int t = 0; t < 2; ++t)
      for (int p = 0; p <= 4; ++p)
        EXPECT_EQ(card.header().points[t][p], QString::number(d.tally.points[t][p])) << t << "," << p;
    EXPECT_EQ(card.header().period, "4");
    EXPECT_EQ(card.header().clock, QString::fromLatin1(d.tally.lastClock));

    for (int tick = 0; tick < 3; ++tick) card.TimerCoach_Timer();
    // The live table records a free throw.
    open.m.Ini.setPath(open.path);
    open.m.Ini.set("PERIODE4", "301", "00:30,GFT,1-3");
    card.TimerCoach_Timer();
    EXPECT_EQ(card.header().points[1][0], QString::number(d.tally.points[1][0] + 1));
    EXPECT_EQ(card.header().clock, "00:30");
    EXPECT_EQ(damaged_replay::EngineMessages(open.sink), told);
    // A language switch reads the game again: nothing is told again, in either language.
    const size_t shown = open.sink.messages.size();
    open.m.LanguageOffset = 4000;
    card.LanguageChanged();
    EXPECT_EQ(open.sink.messages.size(), shown);
  }
}

#include "scorecard/FoundationGameReader.h"
#include "scorecard/ScoreCard.h"

#include "foundation/Module1.h"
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

}  // namespace

TEST(ScoreCardGameFile, FiguresFromTheEventsAndADamagedEventUnderTheTimer) {
  QTemporaryDir dir;
  const QString path = dir.filePath("G.GAM");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kGame);
  }
  platform::ProfileStore::instance().clearCache();
  Module1 m;
  m.Main();
  FoundationGameReader reader(m);
  CollectingSink sink;
  ScoreCard card(m, reader, sink);
  m.ViewGame.FileName = path;
  card.GAMEIDLoad(false);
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

  // A damaged event appears at the table: one message, however often the timer reloads.
  m.Ini.setPath(path);
  m.Ini.set("PERIODE1", "9", "04:00,SA,0-99");
  for (int tick = 0; tick < 3; ++tick) card.TimerCoach_Timer();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "ERREUR");
  EXPECT_EQ(sink.messages[0].text, "Erreur dans le fichier (EVENT= 1,04:00,SA,0-99 )");
  EXPECT_EQ(card.totals(0)[statTOTpts], "3");  // what came before the damaged event still counts
}

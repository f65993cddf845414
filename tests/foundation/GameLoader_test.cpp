#include "foundation/GameLoader.h"

#include "FileBytes.h"
#include "FixtureGame.h"
#include "foundation/GameJournal.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QByteArray crlf(const QStringList& lines) {
  QByteArray out;
  for (const QString& l : lines) out += l.toLatin1() + "\r\n";
  return out;
}

bool failingWriter(const QString&, const QByteArray&, QString* error) {
  *error = QStringLiteral("Cannot write: disk full");
  return false;
}

class GameLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    m = std::make_unique<Module1>();
    m->Main();
    path = dir.filePath(QStringLiteral("GAME.GAM"));
    game().FileName = path;
  }
  void TearDown() override { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }

  GameRecord& game() { return m->ViewGame; }
  void write(const QStringList& lines) { ASSERT_TRUE(fixture::WriteFile(path, crlf(lines))); }
  void load(bool live = false) { LoadGameFile(*m, game(), events, live, sink); }
  QStringList listRecords() const {
    QStringList out;
    for (const EventItem& i : events.items()) out << i.listRecord;
    return out;
  }

  QTemporaryDir dir;
  std::unique_ptr<Module1> m;
  QString path;
  EventList events;
  CollectingSink sink;
};

TEST_F(GameLoaderTest, HeaderOfAFullFile) {
  ASSERT_TRUE(fixture::WriteFile(path, fixture::FileBytes()));
  load();
  const GameRecord& g = game();
  EXPECT_EQ(g.TeamId, (std::array<qint16, 2>{3, 4}));
  EXPECT_EQ(g.TeamAbb[0], "LIONS");
  EXPECT_EQ(g.TeamName[1], "Hawks of Hull");
  EXPECT_EQ(g.TeamCategory[1], "Junior");
  EXPECT_EQ(g.GameDate, "2026-03-07");
  EXPECT_EQ(g.GameType, 2);
  EXPECT_EQ(g.InputType, 0);
  EXPECT_EQ(g.Location, "Laval");
  EXPECT_EQ(g.EnteredBy, "Marie");
  EXPECT_EQ(g.MainTeam, 0);
  EXPECT_EQ(g.UserStat[0], "DEF-Deflections");
  EXPECT_EQ(g.UserStat[1], "CHG-Charges taken");
  EXPECT_EQ(g.PeriodMinutes, 10);
  EXPECT_FALSE(g.NoClock);
  EXPECT_TRUE(g.GameOver);
  EXPECT_EQ(g.Notes, "Close game");
  EXPECT_EQ(g.NbPeriods, 2);
  EXPECT_EQ(g.Bonus, 7);
  EXPECT_EQ(g.PfMax, 6);
  EXPECT_EQ(g.TfMax, 3);
  EXPECT_FALSE(g.KeepBonus);
  EXPECT_EQ(m->TeamColours, (std::array<qint32, 2>{255, 11660000}));  // "0" takes the default
  EXPECT_EQ(m->LiveTeamColours, (std::array<qint32, 2>{0, 0}));        // only a live load sets them
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GameLoaderTest, HeaderFallbacks) {
  game().LastStopEvent = 9;
  game().LineUp = {"IN-05-", "IN-07-"};
  game().CurrentPeriod = 3;
  write({"[DETAILS]", "EQUIPE0COL=0", "duree=0", "TERMINE=0", "KEEPBONUS=1", "TYPE=2.5", "PFMAX=300"});
  load();
  const GameRecord& g = game();
  EXPECT_EQ(m->TeamColours, (std::array<qint32, 2>{11460000, 11660000}));
  EXPECT_TRUE(g.NoClock);
  EXPECT_EQ(g.NbPeriods, 4);
  EXPECT_EQ(g.Bonus, 5);
  EXPECT_EQ(g.PfMax, 255);  // a byte holds at most 255
  EXPECT_EQ(g.TfMax, 2);
  EXPECT_EQ(g.GameType, 2);  // a half goes to the even neighbour
  EXPECT_FALSE(g.GameOver);
  EXPECT_TRUE(g.KeepBonus);
  EXPECT_TRUE(events.isEmpty());
  EXPECT_EQ(g.EventNumber, 1);
  // Without events these keep their values.
  EXPECT_EQ(g.LastStopEvent, 9);
  EXPECT_EQ(g.LineUp[0], "IN-05-");
  EXPECT_EQ(g.CurrentPeriod, 3);
}

TEST_F(GameLoaderTest, MissingFileLoadsAsAnEmptyGame) {
  game().TeamAbb[0] = "OLD";
  game().KeypadEntry = "12";
  for (int k = 1; k <= kRosterSlots; ++k) game().PlayerStats[1][k].Number = static_cast<qint16>(k);
  events.add(EventItem{1, "1,10:00,DEPART"});
  load();
  const GameRecord& g = game();
  EXPECT_EQ(g.TeamAbb[0], "");
  EXPECT_EQ(g.KeypadEntry, "");
  EXPECT_EQ(g.NbPeriods, 4);
  EXPECT_TRUE(g.NoClock);
  EXPECT_EQ(g.EventNumber, 1);
  EXPECT_TRUE(events.isEmpty());
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) EXPECT_EQ(g.PlayerStats[t][k].Number, -1);
  }
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GameLoaderTest, EventListOfTheFixtureGame) {
  ASSERT_TRUE(fixture::WriteFile(path, fixture::FileBytes()));
  load();
  ASSERT_EQ(events.count(), 18);
  EXPECT_EQ(events.at(0).key(), "E1");
  EXPECT_EQ(events.at(0).listRecord, "1,10:00,ARRET,IN-05-12-,IN-07-");
  EXPECT_EQ(events.at(4).key(), "E5");
  EXPECT_EQ(events.at(4).listRecord, "E1,08:50,SA,0-12");  // deleted: the mark goes first
  EXPECT_EQ(events.at(12).listRecord, "2,10:00,ARRET,IN-05-12-,IN-07-09-");
  EXPECT_EQ(events.at(17).key(), "E18");
  EXPECT_EQ(game().CurrentPeriod, 2);
  EXPECT_EQ(game().EventNumber, 19);  // "EVENUM" says 3
  EXPECT_EQ(game().LastStopEvent, 18);
  EXPECT_EQ(game().LineUp[0], "IN-05-12-");
  EXPECT_EQ(game().LineUp[1], "IN-07-09-");
  EXPECT_EQ(readBytes(path), fixture::FileBytes());  // nothing to repair, nothing written
}

TEST_F(GameLoaderTest, EventsRunAcrossPeriodSections) {
  QStringList lines = {"[DETAILS]", "DUREE=10", "EVENUM=5", "[PERIODE1]"};
  for (int n = 1; n <= 40; ++n) lines << QStringLiteral("%1=09:00,SA,0-5").arg(n);
  lines << "[PERIODE2]";
  for (int n = 41; n <= 77; ++n) lines << QStringLiteral("%1=04:00,SA,1-7").arg(n);
  write(lines);
  load();
  ASSERT_EQ(events.count(), 77);
  EXPECT_EQ(events.at(0).key(), "E1");
  EXPECT_EQ(events.at(39).listRecord, "1,09:00,SA,0-5");
  EXPECT_EQ(events.at(40).key(), "E41");
  EXPECT_EQ(events.at(40).listRecord, "2,04:00,SA,1-7");
  EXPECT_EQ(events.at(76).key(), "E77");
  EXPECT_EQ(game().CurrentPeriod, 2);
  EXPECT_EQ(game().EventNumber, 78);
}

TEST_F(GameLoaderTest, AGapEndsTheEventsAndSection51IsNeverRead) {
  write({"[DETAILS]", "[PERIODE1]", "1=09:00,SA,0-5", "[PERIODE3]", "2=08:00,SA,0-5"});
  load();
  EXPECT_EQ(listRecords(), QStringList{"1,09:00,SA,0-5"});
  EXPECT_EQ(game().CurrentPeriod, 1);
  EXPECT_EQ(game().EventNumber, 2);

  QStringList lines = {"[DETAILS]"};
  for (int p = 1; p <= 51; ++p) lines << QStringLiteral("[PERIODE%1]").arg(p) << QStringLiteral("%1=00:00,SA,0-5").arg(p);
  write(lines);
  load();
  EXPECT_EQ(events.count(), 50);
  EXPECT_EQ(game().CurrentPeriod, 50);
  EXPECT_EQ(game().EventNumber, 51);
}

TEST_F(GameLoaderTest, KeysAreReadUnderTheirNumber) {
  // "05" is looked up as "5" (missing: an empty record); a repeated key reads the first value;
  // blanks around a record go.
  write({"[DETAILS]", "[PERIODE1]", "3=09:00,SA,0-5", "05=09:00,SA,0-7", "3=08:00,SA,0-9", "7=  \"08:00,SA,0-4 \""});
  load();
  ASSERT_EQ(events.count(), 4);
  EXPECT_EQ(events.at(1).key(), "E5");
  // A key finds the last item of its number; a text that is no item's key finds none.
  EXPECT_EQ(events.find("E3"), 2);
  EXPECT_EQ(events.find(3), 2);
  for (const char* key : {"E05", "5", "E", "E5x", "e5"}) EXPECT_EQ(events.find(key), -1) << key;
  EXPECT_EQ(listRecords(), (QStringList{"1,09:00,SA,0-5", "1,", "1,09:00,SA,0-5", "1,08:00,SA,0-4"}));
  EXPECT_EQ(game().EventNumber, 8);
}

TEST_F(GameLoaderTest, OneDigitJerseysOfAClockStopAreRewritten) {
  write({"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-", "2=05:00,ARRET,IN-4-12-,IN-7-", "3=04:00,SA,0-4"});
  load();
  EXPECT_EQ(readBytes(path), crlf({"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-",
                                   "2=05:00,ARRET,IN-04-12-,IN-07-", "3=04:00,SA,0-4"}));
  EXPECT_EQ(events.at(1).listRecord, "1,05:00,ARRET,IN-04-12-,IN-07-");
  EXPECT_EQ(game().LineUp[0], "IN-04-12-");
  EXPECT_EQ(game().LineUp[1], "IN-07-");
  EXPECT_EQ(game().LastStopEvent, 2);
}

// The empty line-up repair takes only the "IN-" team's line-up from the previous stop; the
// other team's substitutions stay.
TEST_F(GameLoaderTest, EmptyLineupTakesThatTeamsPreviousLineupOnly) {
  write({"[DETAILS]", "[PERIODE1]",
         "1=10:00,ARRET,IN-,IN-",
         "2=10:00,ARRET,IN-04-05-,IN-07-09-",
         "3=10:00,DEPART",
         "30=05:00,ARRET,IN-04-12-,IN-",
         "31=E04:00,ARRET,IN-,IN-08-",
         "32=03:00,ARRET,IN-04-12-,IN-08-"});
  load();
  EXPECT_EQ(readBytes(path), crlf({"[DETAILS]", "[PERIODE1]",
                                   "1=10:00,ARRET,IN-,IN-",
                                   "2=10:00,ARRET,IN-04-05-,IN-07-09-",
                                   "3=10:00,DEPART",
                                   "30=05:00,ARRET,IN-04-12-,IN-07-09-",
                                   "31=E04:00,ARRET,IN-04-12-,IN-08-",
                                   "32=03:00,ARRET,IN-04-12-,IN-08-"}));
  EXPECT_EQ(events.at(3).listRecord, "1,05:00,ARRET,IN-04-12-,IN-07-09-");
  EXPECT_EQ(events.at(4).listRecord, "E1,04:00,ARRET,IN-04-12-,IN-08-");
  EXPECT_EQ(game().LastStopEvent, 32);
  EXPECT_TRUE(sink.messages.empty());

  // Loading again finds nothing more to repair.
  const QByteArray once = readBytes(path);
  load();
  EXPECT_EQ(readBytes(path), once);
}

TEST_F(GameLoaderTest, EmptyLineupWithoutAnEarlierStopStays) {
  write({"[DETAILS]", "[PERIODE1]", "1=10:00,DEPART", "2=09:00,ARRET,IN-,IN-07-"});
  load();
  EXPECT_EQ(events.at(1).listRecord, "1,09:00,ARRET,IN-,IN-07-");
  EXPECT_EQ(game().LineUp[0], "IN-");
  EXPECT_EQ(readBytes(path), crlf({"[DETAILS]", "[PERIODE1]", "1=10:00,DEPART", "2=09:00,ARRET,IN-,IN-07-"}));
}

TEST_F(GameLoaderTest, RepairThatCannotBeWrittenIsReportedOncePerLoad) {
  const QByteArray bytes = crlf({"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-5-,IN-7-", "2=09:00,ARRET,IN-,IN-9-"});
  ASSERT_TRUE(fixture::WriteFile(path, bytes));
  platform::ProfileStore::instance().setWriter(&failingWriter);
  load();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 0));
  EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(kIdWriteFailed, 0)));
  EXPECT_TRUE(sink.messages[0].text.contains("disk full"));
  EXPECT_EQ(readBytes(path), bytes);
  // The repaired records are used all the same.
  EXPECT_EQ(listRecords(), (QStringList{"1,10:00,ARRET,IN-05-,IN-07-", "1,09:00,ARRET,IN-05-,IN-09-"}));
}

// The live window renders its rows in these colours (EventListModel); another window's load
// leaves them alone.
TEST_F(GameLoaderTest, LiveLoadGivesTheWindowTheTeamColours) {
  ASSERT_TRUE(fixture::WriteFile(path, fixture::FileBytes()));
  m->LiveTeamColours = {1, 2};
  load();
  EXPECT_EQ(m->LiveTeamColours, (std::array<qint32, 2>{1, 2}));
  load(true);
  EXPECT_EQ(m->LiveTeamColours, (std::array<qint32, 2>{255, 11660000}));
}

}  // namespace

#include "foundation/GameLoader.h"

#include "FileBytes.h"
#include "FixtureGame.h"
#include "foundation/FileDamage.h"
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

// The sections after a gap and beyond the fiftieth are not read, but named to the user, and
// the next event takes a number none of them holds.
TEST_F(GameLoaderTest, AGapEndsTheEventsAndSection51IsNeverRead) {
  write({"[DETAILS]", "[PERIODE1]", "1=09:00,SA,0-5", "[PERIODE3]", "2=08:00,SA,0-5"});
  load();
  EXPECT_EQ(listRecords(), QStringList{"1,09:00,SA,0-5"});
  EXPECT_EQ(game().CurrentPeriod, 1);
  EXPECT_EQ(game().EventNumber, 3);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains("[PERIODE3]"));

  QStringList lines = {"[DETAILS]"};
  for (int p = 1; p <= 51; ++p) lines << QStringLiteral("[PERIODE%1]").arg(p) << QStringLiteral("%1=00:00,SA,0-5").arg(p);
  write(lines);
  sink.messages.clear();
  load();
  EXPECT_EQ(events.count(), 50);
  EXPECT_EQ(game().CurrentPeriod, 50);
  EXPECT_EQ(game().EventNumber, 52);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains("[PERIODE51]"));
}

// An event key that is not a whole number from 1 to 2147483647 is named in the file's damage
// message, never listed and never counted: the next event follows the largest valid key, so no
// event is written under a key the file holds. EVENUM plays no part.
TEST_F(GameLoaderTest, KeysThatAreNoEventNumberAreNamedAndNeverCounted) {
  for (const char* key : {"4294967296", "2147483648", "99999999999999999999", "0", "00", "-5", "+5", "12abc", "abc",
                          "1.5", "1e3", ""}) {
    SCOPED_TRACE(key);
    write({"[DETAILS]", "EVENUM=3", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-", "2=09:50,SA,0-5",
           QString::fromLatin1(key) + "=09:41,SA,0-7", "3=09:40,SA,0-5"});
    sink.messages.clear();
    load();
    EXPECT_EQ(listRecords(), (QStringList{"1,10:00,ARRET,IN-,IN-", "1,09:50,SA,0-5", "1,09:40,SA,0-5"}));
    EXPECT_EQ(game().EventNumber, 4);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, Tr(1060, 0));
    EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(kDamagedFileTextId, 0) + "\n" + path + "\n"));
    EXPECT_TRUE(sink.messages[0].text.contains("[PERIODE1]"));
    EXPECT_TRUE(sink.messages[0].text.contains(QString::fromLatin1(key) + "=09:41,SA,0-7"));
  }
  // The largest number there is, and numbers written with leading zeros, are event numbers.
  const struct {
    const char* key;
    qint64 next;
  } good[] = {{"2147483647", 2147483648LL}, {"0000000000012", 13}, {"07", 8}};
  for (const auto& c : good) {
    SCOPED_TRACE(c.key);
    write({"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-", QString::fromLatin1(c.key) + "=09:41,SA,0-7"});
    sink.messages.clear();
    load();
    EXPECT_EQ(events.count(), 2);
    EXPECT_EQ(game().EventNumber, c.next);
    EXPECT_TRUE(sink.messages.empty());
  }
}

// A period section the loader does not read (a number far out of range, zero, a leading zero,
// a second section of a name read before, beyond a gap) is named to the user, and its event
// numbers are not given again; one without keys, or with keys that are no number, adds none.
TEST_F(GameLoaderTest, PeriodSectionsThatAreNotReadAreNamedAndTheirNumbersKept) {
  const QStringList read = {"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-", "2=09:00,SA,0-5",
                            "[PERIODE2]", "22=10:00,ARRET,IN-,IN-"};
  const struct {
    const char* name;
    QStringList lines;
    qint64 next;
    const char* named;  // nullptr when the message names no section
  } cases[] = {
      {"far out of range", {"[PERIODE999999999]", "30=05:00,SA,0-5", "24=05:00,SA,0-5"}, 31, "[PERIODE999999999]"},
      {"zero", {"[PERIODE0]", "40=05:00,SA,0-5"}, 41, "[PERIODE0]"},
      {"a leading zero", {"[PERIODE03]", "25=05:00,SA,0-5"}, 26, "[PERIODE03]"},
      {"a second section of a name", {"[periode1]", "27=05:00,SA,0-5"}, 28, "[periode1]"},
      {"beyond a gap", {"[PERIODE4]", "2147483647=05:00,SA,0-5"}, 2147483648LL, "[PERIODE4]"},
      {"before the first", {"[PERIODE7]", "29=05:00,SA,0-5"}, 30, "[PERIODE7]"},
      {"keys that are no number", {"[PERIODE8]", "4294967296=05:00,SA,0-5"}, 23, "[PERIODE8]"},
      {"no keys", {"[PERIODE9]", "; nothing"}, 23, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines = read;
    if (QString::fromLatin1(c.name) == "before the first") lines = QStringList{"[DETAILS]"} + c.lines + read.mid(1);
    else lines += c.lines;
    write(lines);
    sink.messages.clear();
    load();
    EXPECT_EQ(events.count(), 3);
    EXPECT_EQ(game().CurrentPeriod, 2);
    EXPECT_EQ(game().EventNumber, c.next);
    if (!c.named) {
      EXPECT_TRUE(sink.messages.empty());
      continue;
    }
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QString::fromLatin1(c.named))) << sink.messages[0].text.toStdString();
  }
}

// Every damage of a file is told in one message at the load, in the order met: lines holding
// control characters, a last line cut short, keys that are no number, sections not read. A
// line is quoted by its first 200 characters; past ten findings the message says how many more.
TEST_F(GameLoaderTest, DamageIsToldInOneMessageQuotingLinesShort) {
  const QString longKey(10 * 1024 * 1024, u'9');
  QStringList lines = {"[DETAILS]", QStringLiteral("NOTES=a") + QChar(0) + "b", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-",
                       longKey + "=09:41,SA,0-5", "[PERIODE5]", "3=09:00,SA,0-5", "[PERI"};
  write(lines);
  load();
  ASSERT_EQ(sink.messages.size(), 1u);
  const QString text = sink.messages[0].text;
  const QStringList parts = text.split(u'\n');
  ASSERT_EQ(parts.size(), 7) << text.toStdString();
  EXPECT_EQ(parts[0], Tr(kDamagedFileTextId, 0));
  EXPECT_EQ(parts[1], path);
  EXPECT_EQ(parts[2], "");
  EXPECT_EQ(parts[3], Tr(kControlCharactersTextId, 0).arg("2", QStringLiteral("NOTES=a") + QChar(0xFFFD) + "b"));
  EXPECT_EQ(parts[4], Tr(kIncompleteLastLineTextId, 0).arg("8", "[PERI"));
  EXPECT_EQ(parts[5], Tr(kBadEventKeyTextId, 0).arg("PERIODE1", QString(200, u'9') + "..."));
  EXPECT_EQ(parts[6], Tr(kUnreadPeriodTextId, 0).arg("PERIODE5"));
  EXPECT_EQ(game().EventNumber, 4);
  EXPECT_LT(text.size(), 1000);

  // Past ten findings: the first ten, and how many more.
  lines = {"[DETAILS]", "[PERIODE1]", "1=10:00,ARRET,IN-,IN-"};
  for (int i = 0; i < 25; ++i) lines << QStringLiteral("x%1=09:00,SA,0-5").arg(i);
  write(lines);
  sink.messages.clear();
  m->LanguageOffset = 4000;
  load();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 4000));
  const QStringList french = sink.messages[0].text.split(u'\n');
  ASSERT_EQ(french.size(), 3 + FileDamage::kListed + 1);
  EXPECT_EQ(french[0], Tr(kDamagedFileTextId, 4000));
  EXPECT_EQ(french.back(), Tr(kMoreDamageTextId, 4000).arg(25 - FileDamage::kListed));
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

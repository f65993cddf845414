#include "foundation/GameJournal.h"

#include "FixtureGame.h"
#include "FileBytes.h"
#include "foundation/GameLoader.h"
#include "foundation/Settings.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The live window as the journal sees it.
class FakeLiveWindow : public LiveWindowPort {
 public:
  EventList& eventList() override { return list; }
  bool clockRunning() const override { return running; }
  void eventItemChanged(int index) override { changed.push_back(index); }
  void scrollToLastEvent() override { ++scrolls; }
  void saveStateChanged() override { ++stateChanges; }
  void gameFileLost() override { ++lost; }

  EventList list;
  bool running = false;
  int stateChanges = 0;
  int lost = 0;
  std::vector<int> changed;
  int scrolls = 0;
};

bool failingWriter(const QString&, const QByteArray&, QString* error) {
  *error = QStringLiteral("Cannot write: disk full");
  return false;
}

class GameJournalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    m = std::make_unique<Module1>();
    m->Main();
    path = dir.filePath(QStringLiteral("LIVE.GAM"));
  }
  void TearDown() override { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }

  // A new live game as the new-game dialog writes it, loaded as the live window loads it.
  void open(int minutes = 10, const QStringList& period1 = {}) {
    journal.reset();  // the game before is closed first, as the live window does
    QStringList lines = {"[DETAILS]", "VERSION=2.0", "EQUIPE0ABB=LIONS", "EQUIPE1ABB=HAWKS",
                         "SUPP0=DEF-Deflections", "SUPP1=CHG-Charges", QStringLiteral("DUREE=%1").arg(minutes),
                         "[0]", "5=2,Jean Roy", "12=1,Luc Roy", "23=0,Marc Roy", "[1]", "7=2,Ann Lee", "9=9,Bo Ray",
                         "[PERIODE1]"};
    if (period1.isEmpty()) {
      lines << "1=" + SecondsToTime(minutes * 60) + ",ARRET,IN-,IN-";
    } else {
      lines << period1;
    }
    QByteArray bytes;
    for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
    openFile(bytes);
  }

  // A game file of these bytes, loaded as the live window loads it.
  void openFile(const QByteArray& bytes) {
    journal.reset();
    ASSERT_TRUE(fixture::WriteFile(path, bytes));
    GameRecord& g = m->LiveGame;
    g = m->BlankGame;
    g.FileName = path;
    LoadGameFile(*m, g, window.list, true, sink);
    fixture::FillRosters(g);
    ComputeGameStats(g, window.list, m->StatFilter, sink, m->LanguageOffset);
    journal = std::make_unique<GameJournal>(*m, window, sink);
    journal->Open();
  }


  void add(const QString& rec) {
    QString r = rec;
    journal->AddGameEvent(r);
  }

  // Key lines of a section as they stand in the file.
  QStringList section(const QString& name) const { return section(path, name); }
  QStringList section(const QString& file, const QString& name) const {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList out;
    bool in = false;
    for (const QByteArray& raw : f.readAll().split('\n')) {
      const QString l = QString::fromLatin1(raw).trimmed();
      if (l.startsWith(u'[')) {
        in = l == u'[' + name + u']';
      } else if (in && !l.isEmpty()) {
        out << l;
      }
    }
    return out;
  }
  QString evenum() const {
    for (const QString& l : section("DETAILS")) {
      if (l.startsWith("EVENUM=")) return l.mid(7);
    }
    return QString();
  }
  QStringList listRecords() const {
    QStringList out;
    for (const EventItem& i : window.list.items()) out << i.listRecord;
    return out;
  }
  // What the live window's row of the item at index shows.
  EventRow rendered(int index) const {
    return RenderEventItem(window.list.at(index), m->LiveGame, m->LiveTeamColours, m->LanguageOffset);
  }

  QTemporaryDir dir;
  std::unique_ptr<Module1> m;
  QString path;
  FakeLiveWindow window;
  CollectingSink sink;
  std::unique_ptr<GameJournal> journal;
};

TEST_F(GameJournalTest, AddGameEventWritesListsAndCounts) {
  open();
  GameRecord& g = m->LiveGame;
  g.ClockSeconds = 581;
  g.EventNumber = 7;
  window.changed.clear();
  QString rec = QStringLiteral(" , S A , 0 - 5 ");
  journal->AddGameEvent(rec);
  EXPECT_EQ(rec, ",SA,0-5");  // the caller's text loses its blanks too
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,ARRET,IN-,IN-", "7=09:41,SA,0-5"}));
  ASSERT_EQ(window.list.count(), 2);
  const EventItem& item = window.list.at(1);
  EXPECT_EQ(item.key(), "E7");
  EXPECT_EQ(item.listRecord, "1,09:41,SA,0-5");
  EXPECT_EQ(rendered(1).text, "1-09:41  Lions #5  Ast ");
  EXPECT_EQ(rendered(1).colour, m->LiveTeamColours[0]);
  EXPECT_EQ(window.changed, std::vector<int>{1});
  EXPECT_EQ(window.scrolls, 1);
  EXPECT_EQ(evenum(), "8");
  EXPECT_EQ(g.EventNumber, 8);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(GameJournalTest, NothingIsJournaledWithoutAnEventNumber) {
  open();
  m->LiveGame.EventNumber = 0;
  const QStringList before = section("PERIODE1");
  QString rec = QStringLiteral(",SA, 0-5");
  journal->AddGameEvent(rec);
  EXPECT_EQ(rec, ",SA,0-5");
  EXPECT_EQ(section("PERIODE1"), before);
  EXPECT_EQ(window.list.count(), 1);
  EXPECT_EQ(evenum(), "");
}

TEST_F(GameJournalTest, ClockStopRecordsBecomeTheCurrentStoppage) {
  open();
  GameRecord& g = m->LiveGame;
  ASSERT_EQ(g.LastStopEvent, 1);
  ASSERT_EQ(g.EventNumber, 2);
  add(",DEPART");
  EXPECT_EQ(g.LastStopEvent, 1);
  g.ClockSeconds = 550;
  add(",ARRET,IN-,IN-");
  EXPECT_EQ(g.LastStopEvent, 3);
  EXPECT_EQ(g.EventNumber, 4);
}

TEST_F(GameJournalTest, PlayedListCollectsJerseysWhileTheClockRuns) {
  open();
  window.running = true;
  add(",SA,0-5");
  EXPECT_EQ(m->PlayedList[0], "-5-");
  add(",GFG,0-5,1,1");
  EXPECT_EQ(m->PlayedList[0], "-5-");
  add(",SPF,0-12");
  EXPECT_EQ(m->PlayedList[0], "-5--12-");
  add(",SA,1-7");
  EXPECT_EQ(m->PlayedList[1], "-7-");
  add(",ARRET,IN-05-,IN-");
  add(",DEPART");
  window.running = false;
  add(",SA,0-23");
  EXPECT_EQ(m->PlayedList[0], "-5--12-");
  EXPECT_EQ(m->PlayedList[1], "-7-");
}

// Substitutions while the clock is stopped all go into the stoppage's clock-stop record;
// events while it runs get the running clock.
TEST_F(GameJournalTest, FileLinesWithTheClockStoppedAndRunning) {
  open();
  GameRecord& g = m->LiveGame;
  journal->UpdateLineup("IN", 12, 0);
  journal->UpdateLineup("IN", 5, 0);
  journal->UpdateLineup("IN", 7, 1);
  add(",DEPART");
  window.running = true;
  g.ClockSeconds = 581;
  add(",GFG,0-5,45.5,120");
  add(",SA,0-12");
  journal->UpdateLineup("IN", 23, 0);  // while running: the stoppage's record, number 1
  g.ClockSeconds = 570;
  window.running = false;
  add(",ARRET," + g.LineUp[0] + "," + g.LineUp[1]);
  journal->UpdateLineup("OUT", 5, 0);
  journal->UpdateLineup("IN", 9, 1);
  add(",GFTA,1-9");
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,ARRET,IN-05-12-23-,IN-07-",
                                              "2=10:00,DEPART",
                                              "3=09:41,GFG,0-5,45.5,120",
                                              "4=09:41,SA,0-12",
                                              "5=09:30,ARRET,IN-12-23-,IN-07-09-",
                                              "6=09:30,GFTA,1-9"}));
  EXPECT_EQ(evenum(), "7");
  EXPECT_EQ(listRecords(), (QStringList{"1,10:00,ARRET,IN-05-12-23-,IN-07-", "1,10:00,DEPART",
                                        "1,09:41,GFG,0-5,45.5,120", "1,09:41,SA,0-12",
                                        "1,09:30,ARRET,IN-12-23-,IN-07-09-", "1,09:30,GFTA,1-9"}));
  EXPECT_EQ(rendered(4).text, "1-09:30  STOP");
  EXPECT_EQ(g.LineUp[0], "IN-12-23-");
  EXPECT_EQ(g.LineUp[1], "IN-07-09-");
  EXPECT_EQ(g.LastStopEvent, 5);
  EXPECT_EQ(g.CurrentLineSlot, (std::array<qint16, 2>{0, 0}));
  EXPECT_TRUE(sink.messages.empty());
}

// Without a clock (or at 00:00) a substitution edits the last event when it is a clock stop,
// else appends one with the current line-ups first.
TEST_F(GameJournalTest, FileLinesInAGameWithoutClock) {
  open(0);
  GameRecord& g = m->LiveGame;
  ASSERT_TRUE(g.NoClock);
  journal->UpdateLineup("IN", 5, 0);
  add(",GF3,0-5,10,20");
  journal->UpdateLineup("IN", 12, 0);
  journal->UpdateLineup("OUT", 5, 0);
  add(",SDR,1-7");
  journal->UpdateLineup("IN", 7, 1);
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=00:00,ARRET,IN-05-,IN-",
                                              "2=00:00,GF3,0-5,10,20",
                                              "3=00:00,ARRET,IN-12-,IN-",
                                              "4=00:00,SDR,1-7",
                                              "5=00:00,ARRET,IN-12-,IN-07-"}));
  EXPECT_EQ(g.LastStopEvent, 5);
  EXPECT_EQ(g.EventNumber, 6);
  EXPECT_EQ(evenum(), "6");
}

TEST_F(GameJournalTest, EndOfPeriodSubstitutionAppendsAStopAtZero) {
  open();
  GameRecord& g = m->LiveGame;
  g.ClockSeconds = 0;
  add(",SA,0-5");  // the buzzer-beater recorded after the clock reached 00:00
  journal->UpdateLineup("IN", 5, 0);
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,ARRET,IN-,IN-", "2=00:00,SA,0-5", "3=00:00,ARRET,IN-05-,IN-"}));
}

TEST_F(GameJournalTest, ClockNeverWrittenBelowZero) {
  open();
  GameRecord& g = m->LiveGame;
  window.running = true;
  g.ClockSeconds = -4;
  add(",SA,0-5");
  EXPECT_EQ(section("PERIODE1").back(), "2=00:00,SA,0-5");
  EXPECT_EQ(window.list.at(1).listRecord, "1,00:00,SA,0-5");
}

TEST_F(GameJournalTest, ClockStoppedBelowZeroEditsNothing) {
  open();
  GameRecord& g = m->LiveGame;
  g.ClockSeconds = -2;
  g.CurrentLineSlot = {3, 4};
  const QStringList before = section("PERIODE1");
  journal->UpdateLineup("IN", 5, 0);
  EXPECT_EQ(section("PERIODE1"), before);
  EXPECT_EQ(g.LineUp[0], "IN-");
  EXPECT_EQ(g.CurrentLineSlot, (std::array<qint16, 2>{0, 4}));
}

TEST_F(GameJournalTest, LineupEdits) {
  struct Case {
    const char* lineup;
    const char* action;
    int jersey;
    const char* after;
  };
  const Case cases[] = {
      {"IN-05-12-", "IN", 7, "IN-05-07-12-"},
      {"IN-05-07-12-", "OUT", 5, "IN-07-12-"},
      {"IN-01-02-03-04-05-", "IN", 9, "IN-01-02-03-04-05-"},  // five on court already
      {"IN-05-", "IN", 5, "IN-05-"},
      {"IN-05-", "OUT", 8, "IN-05-"},
      {"IN-05-", "SWAP", 8, "IN-05-"},
      {"IN-", "IN", 100, "IN-100-"},
      {"IN-12-", "OUT", 12, "IN-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lineup) + " " + c.action + " " + std::to_string(c.jersey));
    open(10, {QStringLiteral("1=10:00,ARRET,IN-09-,%1").arg(QString::fromLatin1(c.lineup))});
    journal->UpdateLineup(QString::fromLatin1(c.action), static_cast<qint16>(c.jersey), 1);
    const QString after = QString::fromLatin1(c.after);
    EXPECT_EQ(section("PERIODE1"), QStringList{"1=10:00,ARRET,IN-09-," + after});  // rewritten even unchanged
    EXPECT_EQ(window.list.at(0).listRecord, "1,10:00,ARRET,IN-09-," + after);
    EXPECT_EQ(m->LiveGame.LineUp[1], after);
    EXPECT_EQ(m->LiveGame.LineUp[0], "IN-09-");
  }
}

// A clock-stop record deleted in the event editor, or none at all, is not edited: a new one
// with the current line-ups takes the substitution.
TEST_F(GameJournalTest, DeletedOrMissingStopGetsANewStopRecord) {
  open(10, {"1=E10:00,ARRET,IN-,IN-"});
  GameRecord& g = m->LiveGame;
  ASSERT_EQ(g.LastStopEvent, 1);
  ASSERT_EQ(g.ClockSeconds, 0);  // nothing replayed: the clock is set by the live window
  g.ClockSeconds = 600;
  journal->UpdateLineup("IN", 5, 0);
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=E10:00,ARRET,IN-,IN-", "2=10:00,ARRET,IN-05-,IN-"}));
  EXPECT_EQ(g.LastStopEvent, 2);
  EXPECT_EQ(window.list.at(0).listRecord, "E1,10:00,ARRET,IN-,IN-");

  open(10, {"1=10:00,DEPART"});
  ASSERT_EQ(g.LastStopEvent, 0);
  g.ClockSeconds = 540;
  g.LineUp = {"IN-05-", "IN-07-"};
  journal->UpdateLineup("OUT", 5, 0);
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,DEPART", "2=09:00,ARRET,IN-,IN-07-"}));
  EXPECT_EQ(g.LastStopEvent, 2);
  EXPECT_EQ(g.LineUp[0], "IN-");

  // At 00:00 the last event must be a live clock stop too.
  open(10, {"1=10:00,ARRET,IN-,IN-", "2=E00:00,ARRET,IN-,IN-"});
  g.ClockSeconds = 0;
  journal->UpdateLineup("IN", 12, 0);
  EXPECT_EQ(section("PERIODE1"),
            (QStringList{"1=10:00,ARRET,IN-,IN-", "2=E00:00,ARRET,IN-,IN-", "3=00:00,ARRET,IN-12-,IN-"}));
}

// While writes fail, every event stays listed and held, the window shows how many are unsaved,
// the user is told once per run of failures, and the first write that succeeds puts them all on
// disk in order.
TEST_F(GameJournalTest, FailedWritesAreReportedCountedAndCaughtUp) {
  open();
  GameRecord& g = m->LiveGame;
  const QStringList before = section("PERIODE1");
  platform::ProfileStore::instance().setWriter(&failingWriter);
  add(",SA,0-5");
  add(",SA,0-12");
  journal->UpdateLineup("IN", 5, 0);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 0));
  EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(kIdWriteFailed, 0)));
  EXPECT_TRUE(sink.messages[0].text.contains(path));
  EXPECT_TRUE(sink.messages[0].text.contains("disk full"));
  EXPECT_EQ(section("PERIODE1"), before);
  EXPECT_EQ(listRecords(), (QStringList{"1,10:00,ARRET,IN-05-,IN-", "1,10:00,SA,0-5", "1,10:00,SA,0-12"}));
  EXPECT_EQ(g.EventNumber, 4);
  EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Unsaved);
  EXPECT_EQ(journal->unsavedCount(), 3);
  EXPECT_EQ(window.stateChanges, 3);
  EXPECT_EQ(window.lost, 0);

  // A retry that fails again is told again: the user asked for it.
  EXPECT_FALSE(journal->Retry());
  EXPECT_EQ(sink.messages.size(), 2u);
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  ASSERT_TRUE(journal->Retry());
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,ARRET,IN-05-,IN-", "2=10:00,SA,0-5", "3=10:00,SA,0-12"}));
  EXPECT_EQ(evenum(), "4");
  EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Saved);
  EXPECT_EQ(journal->unsavedCount(), 0);

  platform::ProfileStore::instance().setWriter(&failingWriter);
  add(",SA,1-7");
  EXPECT_EQ(sink.messages.size(), 3u);  // a new failure after a success is reported again
  add(",SA,1-9");
  EXPECT_EQ(sink.messages.size(), 3u);
  EXPECT_EQ(journal->unsavedCount(), 2);
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  add(",SA,0-23");  // the next event writes those before it too
  EXPECT_EQ(section("PERIODE1").mid(3), (QStringList{"4=10:00,SA,1-7", "5=10:00,SA,1-9", "6=10:00,SA,0-23"}));
  EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Saved);
}

// The game file vanishes or another program writes it while the game is recorded: the journal
// never writes a fragment nor over the other file, tells the window once, and saving puts the
// whole game (header, rosters, every event) where the user says.
TEST_F(GameJournalTest, VanishedOrReplacedFileIsNeverWrittenAsAFragment) {
  // The "not saved" count is every event the file on disk lacks or holds otherwise: all five
  // when the file is gone or another program's, those recorded or changed since when an older
  // copy of the game took its place.
  enum Replacement { Deleted, AnotherFile, AnOlderCopy };
  const struct {
    const char* name;
    Replacement replace;
    bool here;         // saved to the game's own path, else to another file
    int lackingFirst;  // after the first event that cannot be written
    int lacking;       // after a line-up change and one more event
  } cases[] = {{"deleted, saved there again", Deleted, true, 4, 5},
               {"deleted, saved elsewhere", Deleted, false, 4, 5},
               {"replaced, saved there again", AnotherFile, true, 4, 5},
               {"replaced, saved elsewhere", AnotherFile, false, 4, 5},
               {"an older copy, saved there again", AnOlderCopy, true, 2, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window = FakeLiveWindow();
    sink.messages.clear();
    open();
    m->LiveGame.ClockSeconds = 600;
    add(",DEPART");
    const QByteArray older = readBytes(path);  // events 1 and 2
    add(",SA,0-5");
    QByteArray other = "[DETAILS]\r\nVERSION=2.0\r\nNOTES=another program\r\n";
    if (c.replace == AnOlderCopy) other = older;
    if (c.replace == Deleted) {
      ASSERT_TRUE(QFile::remove(path));
    } else {
      writeBytes(path, other);
    }
    const bool replaced = c.replace != Deleted;
    add(",SA,0-12");
    EXPECT_EQ(journal->unsavedCount(), c.lackingFirst);
    journal->UpdateLineup("IN", 7, 1);  // changes event 1
    add(",GFT,1-7");
    EXPECT_EQ(window.lost, 1);
    EXPECT_EQ(journal->saveState(), GameJournal::SaveState::FileLost);
    EXPECT_EQ(journal->unsavedCount(), c.lacking);
    EXPECT_TRUE(sink.messages.empty());
    if (replaced) {
      EXPECT_EQ(readBytes(path), other);
    } else {
      EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_FALSE(journal->Retry());  // a retry asks again, and writes nothing
    EXPECT_EQ(window.lost, 2);
    EXPECT_EQ(journal->unsavedCount(), c.lacking);
    EXPECT_FALSE(replaced ? readBytes(path) != other : QFile::exists(path));

    const QString target = c.here ? path : dir.filePath("SAVED.GAM");
    ASSERT_TRUE(journal->SaveGameAs(target));
    EXPECT_EQ(m->LiveGame.FileName, target);
    EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Saved);
    EXPECT_EQ(journal->unsavedCount(), 0);
    EXPECT_EQ(section(target, "0"), (QStringList{"5=2,Jean Roy", "12=1,Luc Roy", "23=0,Marc Roy"}));
    EXPECT_EQ(section(target, "1"), (QStringList{"7=2,Ann Lee", "9=9,Bo Ray"}));
    EXPECT_TRUE(section(target, "DETAILS").contains("SUPP1=CHG-Charges"));
    EXPECT_TRUE(section(target, "DETAILS").contains("EVENUM=6"));
    // Every event as the window lists it, in order; the file loads back to the same list.
    platform::ProfileStore::instance().clearCache();
    Module1 fresh;
    fresh.Main();
    GameRecord g = fresh.BlankGame;
    g.FileName = target;
    EventList reloaded;
    LoadGameFile(fresh, g, reloaded, false, sink);
    QStringList records;
    for (const EventItem& i : reloaded.items()) records << i.listRecord;
    EXPECT_EQ(records, listRecords());
    EXPECT_EQ(records.size(), 5);
    EXPECT_EQ(g.EventNumber, m->LiveGame.EventNumber);
    // Recording goes on into the saved file.
    journal->Open();
    add(",SA,1-9");
    EXPECT_EQ(section(target, "PERIODE1").back(), "6=10:00,SA,1-9");
    journal.reset();
    QFile::remove(dir.filePath("SAVED.GAM"));
  }
}

// Files whose keys once steered new events onto a key already held: a key beyond 32 bits (read
// as 2147483647), a period section far out of range (its numbers given again), a roster line of
// NUL bytes (jersey 0 and a roster key of its own). Every new event takes a number no section
// holds and lands in its period's section; every line the file held stays as it was.
TEST_F(GameJournalTest, NoEventIsWrittenUnderAKeyTheFileHolds) {
  const QByteArray head =
      "[DETAILS]\r\nVERSION=2.0\r\nEQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\nDUREE=10\r\nEVENUM=2\r\n";
  const QByteArray rosters = "[0]\r\n5=2,Jean Roy\r\n12=1,Luc Roy\r\n[1]\r\n7=2,Ann Lee\r\n";
  const QByteArray period1 = "[PERIODE1]\r\n1=10:00,ARRET,IN-05-,IN-07-\r\n2=10:00,DEPART\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    int listed;         // events listed at the load
    qint64 next;        // the number of the first new event
    QByteArray keep;    // a line that stays in the file as it was
  } cases[] = {
      {"a key beyond 32 bits", head + rosters + period1 + "4294967296=09:41,SA,0-5\r\n3=09:40,SA,0-12\r\n", 3, 4,
       "4294967296=09:41,SA,0-5\r\n3=09:40,SA,0-12\r\n"},
      {"a period section far out of range", head + rosters + period1 + "[PERIODE999999999]\r\n30=05:00,SA,0-5\r\n", 2,
       31, "[PERIODE999999999]\r\n30=05:00,SA,0-5\r\n"},
      {"a roster line of NUL bytes", head + "[0]\r\n5=2,Jean Roy\r\n" + QByteArray(30, '\0') + "\r\n" +
                                         QByteArray(16, '\0') + "=0,\r\n12=1,Luc Roy\r\n[1]\r\n7=2,Ann Lee\r\n" + period1,
       2, 3, QByteArray(30, '\0') + "\r\n" + QByteArray(16, '\0') + "=0,\r\n12=1,Luc Roy\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    window = FakeLiveWindow();
    sink.messages.clear();
    openFile(c.bytes);
    GameRecord& g = m->LiveGame;
    ASSERT_EQ(sink.messages.size(), 1u);  // the damage, named at the load
    EXPECT_EQ(sink.messages[0].title, Tr(1060, 0));
    ASSERT_EQ(window.list.count(), c.listed);
    EXPECT_EQ(g.EventNumber, c.next);
    g.ClockSeconds = 581;
    add(",SA,0-5");
    add(",GFT,0-12");
    add(",SPF,1-7");
    EXPECT_EQ(window.list.count(), c.listed + 3);
    const QStringList lines = section("PERIODE1");
    const QStringList added = lines.mid(lines.size() - 3);
    EXPECT_EQ(added, (QStringList{QStringLiteral("%1=09:41,SA,0-5").arg(c.next),
                                  QStringLiteral("%1=09:41,GFT,0-12").arg(c.next + 1),
                                  QStringLiteral("%1=09:41,SPF,1-7").arg(c.next + 2)}));
    EXPECT_EQ(evenum(), QString::number(c.next + 3));
    EXPECT_TRUE(readBytes(path).contains(c.keep));
    EXPECT_FALSE(readBytes(path).contains("\r\n0=")) << "no roster key of its own";
    EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Saved);
    // The file loads back to the list the window shows.
    journal.reset();
    platform::ProfileStore::instance().clearCache();
    GameRecord again = m->BlankGame;
    again.FileName = path;
    EventList reloaded;
    CollectingSink quiet;
    LoadGameFile(*m, again, reloaded, false, quiet);
    QStringList records;
    for (const EventItem& i : reloaded.items()) records << i.key() + u' ' + i.listRecord;
    QStringList shown;
    for (const EventItem& i : window.list.items()) shown << i.key() + u' ' + i.listRecord;
    EXPECT_EQ(records, shown);
    EXPECT_EQ(again.EventNumber, c.next + 3);
  }
}

// Once the file holds event number 2147483647 every further event is refused: told once,
// counted as not saved, written nowhere. The file still takes other changes, and the refused
// events stay counted.
TEST_F(GameJournalTest, PastTheLargestEventNumberEventsAreRefusedAndCounted) {
  open(10, {"1=10:00,ARRET,IN-,IN-", "2147483647=09:00,SA,0-5"});
  GameRecord& g = m->LiveGame;
  ASSERT_EQ(g.EventNumber, 2147483648LL);
  const QByteArray before = readBytes(path);
  QString rec = QStringLiteral(",SA,0-12");
  EXPECT_FALSE(journal->AddGameEvent(rec));
  add(",GFT,0-5");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 0));
  EXPECT_EQ(sink.messages[0].text, Tr(kEventNumbersUsedUpTextId, 0));
  EXPECT_EQ(window.list.count(), 2);
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(journal->saveState(), GameJournal::SaveState::Saved);
  EXPECT_EQ(journal->unsavedCount(), 2);
  EXPECT_EQ(journal->refusedCount(), 2);
  EXPECT_EQ(g.EventNumber, 2147483648LL);

  ASSERT_TRUE(journal->StoreHeader("NOTES", "still written"));
  EXPECT_TRUE(section("DETAILS").contains("NOTES=still written"));
  EXPECT_EQ(journal->unsavedCount(), 2);
  // A substitution needs a new clock stop at the end of a period: refused as well.
  g.ClockSeconds = 0;
  journal->UpdateLineup("IN", 5, 0);
  EXPECT_EQ(journal->unsavedCount(), 3);
  EXPECT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(section("PERIODE1"), (QStringList{"1=10:00,ARRET,IN-,IN-", "2147483647=09:00,SA,0-5"}));

  // The last number is given once.
  open(10, {"1=10:00,ARRET,IN-,IN-", "2147483646=09:00,SA,0-5"});
  g.ClockSeconds = 540;
  add(",SA,0-12");
  add(",SA,0-23");
  EXPECT_EQ(section("PERIODE1").back(), "2147483647=09:00,SA,0-12");
  EXPECT_EQ(journal->refusedCount(), 1);
  EXPECT_EQ(journal->unsavedCount(), 1);
}

// Event numbers are 32-bit: a game of more than 32,767 events loads every event under its own
// key, gives the right figures, and goes on at the next number.
TEST_F(GameJournalTest, GameOfFortyThousandEvents) {
  QStringList period1 = {"1=10:00,ARRET,IN-05-,IN-07-"};
  for (int n = 2; n <= 40000; ++n) {
    period1 << QStringLiteral("%1=05:00,%2").arg(n).arg(n % 2 == 0 ? QStringLiteral("GFT,0-5") : QStringLiteral("GFTA,1-7"));
  }
  open(10, period1);
  GameRecord& g = m->LiveGame;
  ASSERT_EQ(window.list.count(), 40000);
  EXPECT_EQ(window.list.at(39999).key(), "E40000");
  EXPECT_EQ(window.list.at(39999).listRecord, "1,05:00,GFT,0-5");
  EXPECT_EQ(g.EventNumber, 40001);
  EXPECT_EQ(g.player(0, 1).FtMade, 20000);
  EXPECT_EQ(g.player(0, 1).FtAtt, 20000);
  EXPECT_EQ(g.player(1, 1).FtMade, 0);
  EXPECT_EQ(g.player(1, 1).FtAtt, 19999);
  EXPECT_EQ(g.Score[0][0], 20000);
  g.ClockSeconds = 600;
  add(",SA,0-5");
  const QStringList lines = section("PERIODE1");
  EXPECT_EQ(lines.size(), 40001);
  EXPECT_EQ(lines.back(), "40001=10:00,SA,0-5");
  EXPECT_EQ(lines.filter(QRegularExpression("^32767=")).size(), 1);
  EXPECT_EQ(evenum(), "40002");
  EXPECT_EQ(g.EventNumber, 40002);
}

TEST_F(GameJournalTest, RenderingOfEveryKindOfItem) {
  auto g = std::make_unique<GameRecord>();
  g->TeamAbb = {"lIONS", "HAWKS"};
  g->UserStat = {"DEF-Deflections", "CHG-Charges"};
  const std::array<qint32, 2> colours = {111, 222};
  struct Case {
    const char* listRecord;
    bool wholeTeam0;
    int languageOffset;
    const char* text;
    qint32 colour;
  };
  const Case cases[] = {
      {"1,09:41,SPF,0-5", false, 0, "1-09:41  Lions #5  PF ", 111},
      {"1,09:41,STF,1-7", false, 0, "1-09:41  Hawks #7  TF ", 222},
      {"1,09:41,SBS,0-5", false, 0, "1-09:41  Lions #5  BS ", 111},
      {"1,09:41,STO,0-5", false, 0, "1-09:41  Lions #5  TO ", 111},
      {"1,09:41,SST,0-5", false, 0, "1-09:41  Lions #5  ST ", 111},
      {"1,09:41,SA,0-5", false, 4000, "1-09:41  Lions #5  Ast ", 111},
      {"1,09:41,SDR,0-5", false, 0, "1-09:41  Lions #5  DR ", 111},
      {"1,09:41,SOR,0-05", false, 0, "1-09:41  Lions #05  OR ", 111},
      {"1,09:41,SU1,0-5", false, 0, "1-09:41  Lions #5  DEF ", 111},
      {"1,09:41,SU2,1-7", false, 0, "1-09:41  Hawks #7  CHG ", 222},
      {"1,09:41,SXX,0-5", false, 0, "1-09:41  Lions #5 ", 111},
      {"1,09:41,SPF,0-0", true, 0, "1-09:41  Lions  PF ", 111},
      {"1,09:41,GFG,0-5,45,120", false, 0, "1-09:41  Lions #5 FG", 111},
      {"1,09:41,GFGA,0-5,45,120", false, 0, "1-09:41  Lions #5 FGA", 111},
      {"1,09:41,GF3A,1-7,1,1", false, 0, "1-09:41  Hawks #7 F3A", 222},
      {"1,09:41,GFT,0-5", false, 0, "1-09:41  Lions #5 FT", 111},
      {"1,09:41,GLD,0-5", false, 0, "1-09:41  Lions #5 LR", 111},
      {"1,09:41,GLDA,0-5", false, 0, "1-09:41  Lions #5 LRA", 111},
      {"1,09:41,GLG,0-5", false, 0, "1-09:41  Lions #5 LL", 111},
      {"1,09:41,GLGA,0-5", false, 0, "1-09:41  Lions #5 LLA", 111},
      {"1,09:41,GPB,0-5", false, 0, "1-09:41  Lions #5 PB", 111},
      {"1,09:41,GDKA,0-5", false, 0, "1-09:41  Lions #5 DKA", 111},
      {"1,09:41,GFG,0-0,1,1", true, 0, "1-09:41  Lions FG", 111},
      {"1,10:00,DEPART", false, 0, "1-10:00  START", 65280},
      {"1,10:00,DEPART", false, 4000, "1-10:00  DÉPART", 65280},
      {"2,00:00,ARRET,IN-,IN-", false, 0, "2-00:00  STOP", 17357},
      {"2,00:00,ARRET,IN-,IN-", false, 4000, "2-00:00  ARRÊT", 17357},
      {"E1,09:41,GFG,0-5,1,1", false, 0, "1-09:41E Lions #5 FG", 255},
      {"E1,09:41,SPF,0-5", false, 0, "1-09:41E Lions #5  PF ", 255},
      {"1,09:41,SA,7-5", false, 0, "1-09:41  --- #5  Ast ", -1},  // no such team
      {"1,09:41,XYZ,0-5", false, 0, "", -1},  // no such code
      {"E1,09:41,XYZ,0-5", false, 0, "", 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listRecord);
    g->NoPlayerDetail = {c.wholeTeam0, false};
    const EventRow row = RenderEventItem(EventItem{1, QString::fromUtf8(c.listRecord)}, *g, colours, c.languageOffset);
    EXPECT_EQ(row.text, QString::fromUtf8(c.text));
    EXPECT_EQ(row.colour, c.colour);
  }
}

TEST_F(GameJournalTest, ShowEventItemShowsTheItemOfThatEventNumberAnew) {
  open();
  window.list.at(0).listRecord = "E1,10:00,ARRET,IN-,IN-";
  window.changed.clear();
  journal->ShowEventItem(1);
  EXPECT_EQ(rendered(0).text, "1-10:00E STOP");
  EXPECT_EQ(window.changed, std::vector<int>{0});
  journal->ShowEventItem(99);  // no such item: nothing
  EXPECT_EQ(window.changed, std::vector<int>{0});
}

}  // namespace

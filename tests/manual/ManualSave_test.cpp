/*
 * Tests how the manual session saves a game into its profile file. SaveALL writes every counter
 * and shot as records in a single [PERIODE1] section and sets TERMINE in DETAILS. It drops period
 * sections it did not read and leaves the file unchanged when a write fails or is refused.
 * KeepUnsavedEntries writes entries not yet saved into a new file beside the game. Each test loads
 * game text through the fixture's load, changes counters in m.LiveGame or through the session s(),
 * saves, then reads the result back through ProfileStore or as raw bytes.
 */
#include "ManualFixture.h"

#include <QDir>

#include <functional>


using namespace manualtest;
using namespace manual;

namespace {

using ManualSave = ManualFixture;

// Lists the [PERIODE1] entries as "key=value" in the order entries() returns them, so a test can
// compare both the record numbering and the record order.
QStringList Period1(const QString& path) {
  QStringList lines;
  for (const auto& [key, value] : platform::ProfileStore::instance().entries(path, QStringLiteral("PERIODE1")))
    lines << key + u'=' + platform::profileValueText(value);
  return lines;
}

QString Termine(const QString& path) {
  return platform::ProfileStore::instance().read(path, "DETAILS", "TERMINE").value_or("<none>");
}

// Trace: Adams (team 0, jersey 5) gives SA twice, then GLG three times and no miss since attempts
// are below made. FtMade 1 of FtAtt 3 gives one GFT and two GFTA. His shots give GFG at 40,60,
// then GFGA at 30,150 and GFGA at 1.5,2. Gray (team 1, jersey 7) gives STF, then GF3 at 100,20.
// That makes 13 records numbered from 1.
TEST_F(ManualSave, WorkedExample) {
  load(Header() + QStringLiteral("[0]\r\n5=0,Adams\r\n6=0,Bench\r\n[1]\r\n7=2,Gray\r\n"));
  PlayerStatRecord& p = m.LiveGame.PlayerStats[0][1];
  p.Ast = 2;
  p.FtMade = 1;
  p.FtAtt = 3;
  p.LlMade = 3;  // attempts below made: made records only
  p.LlAtt = 1;
  m.LiveGame.PlayerStats[0][2].Number = -1;  // an empty slot is skipped whatever it counts
  m.LiveGame.PlayerStats[0][2].Ast = 4;
  s().setShotList(0, 1, kKindFg, ",1-40-60,0-30-150,x-1.5-2");
  m.LiveGame.PlayerStats[1][1].Tf = 1;
  s().setShotList(1, 1, kKindF3, ",1-100-20");
  ASSERT_TRUE(s().SaveALL());
  EXPECT_EQ(Period1(path), QStringList({"1=00:00,SA,0-5", "2=00:00,SA,0-5", "3=00:00,GLG,0-5", "4=00:00,GLG,0-5",
                                        "5=00:00,GLG,0-5", "6=00:00,GFT,0-5", "7=00:00,GFTA,0-5", "8=00:00,GFTA,0-5",
                                        "9=00:00,GFG,0-5,40,60", "10=00:00,GFGA,0-5,30,150", "11=00:00,GFGA,0-5,1.5,2",
                                        "12=00:00,STF,1-7", "13=00:00,GF3,1-7,100,20"}));
  EXPECT_EQ(Termine(path), "1");
  // Nothing else of the header changes.
  EXPECT_EQ(platform::ProfileStore::instance().read(path, "DETAILS", "EVENUM").value_or(""), "1");
}

// Both periods are read and summed, so Adams starts with 2 assists. The two presses on the assists
// counter bring that total back to zero, which leaves nothing to write.
TEST_F(ManualSave, NothingCountedRemovesThePeriodAndTwoSavesAreIdentical) {
  load(Header() + Rosters() + Period(1, {"00:00,SA,0-5"}) + Period(2, {"00:00,SA,0-5"}));
  EXPECT_EQ(player(0, 2).Ast, 2);
  s().lvwSTAT_ItemClick(0, "K5");
  s().CounterMouseDown(*FindCounterButton("cmdBUTA"), 0, 2);
  s().CounterMouseDown(*FindCounterButton("cmdBUTA"), 0, 2);
  ASSERT_TRUE(s().SaveALL());
  const QByteArray once = readBytes(path);
  EXPECT_FALSE(once.contains("[PERIODE1]"));
  EXPECT_FALSE(once.contains("[PERIODE2]"));  // the second period read would count twice
  EXPECT_EQ(Termine(path), "0");
  ASSERT_TRUE(s().SaveALL());
  // A save with nothing changed gives identical bytes, so saving again cannot add or renumber
  // records.
  EXPECT_EQ(readBytes(path), once);
}

// The save replaces every event of the game, also those of period sections the load did not
// read, so that none of their numbers is written a second time.
TEST_F(ManualSave, PeriodSectionsNotReadGoWithTheEventsTheyHold) {
  // Neither the out-of-range number nor the lower-case name is read as a period, so only
  // PERIODE1's assist counts.
  load(Header() + Rosters() + Period(1, {"00:00,SA,0-5"}) +
       QStringLiteral("[PERIODE999999999]\r\n1=00:00,SA,0-5\r\n2=00:00,SPF,0-5\r\n[periode7]\r\n3=00:00,SA,0-5\r\n"));
  ASSERT_EQ(sink.messages.size(), 1u);  // the sections not read are named at the load
  EXPECT_EQ(player(0, 2).Ast, 1);
  ASSERT_TRUE(s().SaveALL());
  const QByteArray saved = readBytes(path);
  EXPECT_FALSE(saved.contains("[PERIODE999999999]"));
  EXPECT_FALSE(saved.contains("[periode7]"));
  EXPECT_EQ(Period1(path), QStringList{"1=00:00,SA,0-5"});
}

TEST_F(ManualSave, AFailedWriteIsToldAndLeavesTheFileAsItWas) {
  load(Header() + Rosters() + Period(1, {"00:00,SA,0-5"}));
  const QByteArray before = readBytes(path);
  // The writer fails with its own error text. The pending foul gives the save something to write,
  // so the failure comes from the writer alone.
  platform::ProfileStore::instance().setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  m.LiveGame.PlayerStats[0][2].Pf = 2;
  EXPECT_FALSE(s().SaveALL());
  ASSERT_EQ(sink.messages.size(), 1u);
  // The message joins the program's text with the writer's error.
  EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(1137, 0)));
  EXPECT_TRUE(sink.messages[0].text.contains("disk full"));
  EXPECT_EQ(readBytes(path), before);
}

TEST_F(ManualSave, TooManyRecordsAreRefused) {
  load(Header() + Rosters());
  // Together the two players have 32768 assist records, and the save refuses that total before
  // writing anything.
  m.LiveGame.PlayerStats[0][1].Ast = 32767;
  m.LiveGame.PlayerStats[0][2].Ast = 1;
  const QByteArray before = readBytes(path);
  EXPECT_FALSE(s().SaveALL());
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, Tr(1243, 0));
  EXPECT_EQ(readBytes(path), before);
}

TEST_F(ManualSave, AGoneFileIsNotMadeAgain) {
  load(Header() + Rosters());
  // The file is gone after the load, and the save must not create it again.
  QFile::remove(path);
  EXPECT_FALSE(s().SaveALL());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(sink.messages.size(), 1u);
}

// Every counter of every player and the shot lists survive a save and a load.
TEST_F(ManualSave, RoundTripKeepsEveryCounterAndShotList) {
  load(Header() + Rosters());
  int v = 1;
  // Values vary per counter: count is v++ % 4 and attempts are count + v % 3, never fewer than
  // made. For the first counter, v = 1 gives count 1, then v = 2 gives attempts 3.
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) {
      PlayerStatRecord& p = m.LiveGame.PlayerStats[t][k];
      if (p.Number < 0) continue;
      for (const CounterButton& b : CounterButtons()) {
        p.*b.count = v++ % 4;
        if (b.att) p.*b.att = p.*b.count + v % 3;
      }
      // One made and one missed field goal per slot; coordinates depend on slot and team so that a
      // mixed-up slot would show.
      s().setShotList(t, k, kKindFg, QStringLiteral(",1-%1-60,0-30-%2").arg(10 + k).arg(100 + t));
      s().setShotList(t, k, kKindF3, k % 2 ? QStringLiteral(",0-5-%1").arg(k) : QString());
      // Field goal and three-point totals are set to agree with the shot lists just given.
      p.FgMade = 1;
      p.FgAtt = 2;
      p.F3Made = 0;
      p.F3Att = k % 2;
    }
  }
  const GameRecord before = m.LiveGame;
  const ManualShotLists shotsBefore = s().shotLists();
  ASSERT_TRUE(s().SaveALL());
  const QByteArray saved = readBytes(path);
  // Clearing the cache makes GAMEIDLoad read the saved file rather than cached values.
  platform::ProfileStore::instance().clearCache();
  m.LiveGame = m.BlankGame;
  m.LiveGame.FileName = path;
  s().GAMEIDLoad();
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_EQ(s().shotLists(), shotsBefore);
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) {
      const PlayerStatRecord& a = before.PlayerStats[t][k];
      const PlayerStatRecord& b = m.LiveGame.PlayerStats[t][k];
      SCOPED_TRACE(QStringLiteral("%1,%2").arg(t).arg(k).toStdString());
      EXPECT_EQ(a.Number, b.Number);
      if (a.Number < 0) continue;
      for (const CounterButton& c : CounterButtons()) {
        EXPECT_EQ(a.*c.count, b.*c.count) << c.name;
        if (c.att) {
          EXPECT_EQ(a.*c.att, b.*c.att) << c.name;
        }
      }
      EXPECT_EQ(a.FgMade, b.FgMade);
      EXPECT_EQ(a.FgAtt, b.FgAtt);
      EXPECT_EQ(a.F3Made, b.F3Made);
      EXPECT_EQ(a.F3Att, b.F3Att);
    }
  }
  // Saving the reloaded game reproduces the first save byte for byte.
  ASSERT_TRUE(s().SaveALL());
  EXPECT_EQ(readBytes(path), saved);
}

// The program ends with nobody to answer: entries not saved never go over the game; they are
// saved, as the save writes them, in a new game file in the folder given, named after the game,
// holding the game as loaded (header, rosters, any other section) with [PERIODE1] and TERMINE
// of the entries, whatever became of the game file since. A name taken gets " 2"; a folder that
// cannot hold it writes nothing and says why. Without entries not saved nothing is written.
TEST_F(ManualSave, EntriesNotSavedAreKeptBesideTheGameWhenNobodyAnswers) {
  const QString game = Header() + QStringLiteral("[NOTES]\r\nA=1\r\nA=2\r\n") + Rosters() +
                       Period(1, {"00:00,SA,0-5"}) + Period(2, {"00:00,SU1,0-5"});
  // The fixed time makes the kept file's name predictable.
  const QDateTime when(QDate(2026, 12, 14), QTime(23, 5, 9));
  const QString name = QStringLiteral("GAME not saved 2026-12-14 23-05-09");
  // Named: the plain name is used. Second: the name was taken, so " 2" is added. Nowhere: the
  // folder cannot hold a file, so an error is returned and nothing written. Nothing: there were no
  // unsaved entries.
  enum class Kept { Named, Second, Nowhere, Nothing };
  const struct {
    const char* what;
    std::function<void(const QString& folder)> then;  // after the entry, before the end
    bool entry;
    Kept kept;
  } cases[] = {
      {"the game as loaded", [](const QString&) {}, true, Kept::Named},
      {"the game file deleted since", [this](const QString&) { QFile::remove(path); }, true, Kept::Named},
      {"the game file replaced by bytes that are no game", [this](const QString&) { writeBytes(path, "\0\1garbage"); },
       true, Kept::Named},
      {"the name taken", [&](const QString& folder) { writeBytes(QDir(folder).filePath(name + ".GAM"), "taken"); }, true,
       Kept::Second},
      {"the folder a file", [](const QString& folder) {
         QDir(folder).removeRecursively();
         writeBytes(folder, "a file");
       },
       true, Kept::Nowhere},
      {"no entry", [](const QString&) {}, false, Kept::Nothing},
  };
  // The folder is removed both as a file and as a directory, because the "folder a file" case
  // leaves a plain file in its place.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const QString folder = dir.filePath(QStringLiteral("home"));
    QFile::remove(folder);
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder));
    load(game);
    sink.messages.clear();
    // Two steals are the only unsaved entries; they become the two SST records.
    if (c.entry) m.LiveGame.PlayerStats[0][2].St = 2;
    ASSERT_EQ(s().hasUnsavedEntries(), c.entry);
    c.then(folder);
    // Read after then(), so the check below shows that the keep itself never writes the game file.
    const QByteArray left = readBytes(path);

    const ManualSession::KeptEntries kept = s().KeepUnsavedEntries(folder, when);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_FALSE(s().hasUnsavedEntries());
    EXPECT_EQ(readBytes(path), left);
    EXPECT_EQ(kept.unsaved, c.entry);
    // Both cases return no path and write no file; only Nowhere returns an error.
    if (c.kept == Kept::Nothing || c.kept == Kept::Nowhere) {
      EXPECT_TRUE(kept.path.isEmpty());
      EXPECT_EQ(kept.error.isEmpty(), c.kept == Kept::Nothing);
      EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList());
      continue;
    }
    // SA and SU1 from the two loaded periods plus the two steals, all renumbered into one
    // [PERIODE1].
    EXPECT_EQ(kept.records, 4);
    EXPECT_EQ(kept.path, QDir(folder).filePath(name + (c.kept == Kept::Second ? " 2.GAM" : ".GAM")));
    platform::ProfileStore::instance().clearCache();
    EXPECT_EQ(Period1(kept.path), QStringList({"1=00:00,SA,0-5", "2=00:00,SU1,0-5", "3=00:00,SST,0-5", "4=00:00,SST,0-5"}));
    EXPECT_EQ(Termine(kept.path), "1");
    const QByteArray bytes = readBytes(kept.path);
    EXPECT_TRUE(bytes.startsWith(Header().replace("TERMINE=0", "TERMINE=1").toUtf8())) << bytes.toStdString();
    // Of the duplicate key only A=1 is kept, and the rosters follow in their loaded order.
    EXPECT_TRUE(bytes.contains("[NOTES]\r\nA=1\r\n[0]\r\n12=1,Baker\r\n5=0,Adams\r\n23=2,Clark\r\n[1]\r\n7=2,Gray\r\n9=9,Hill\r\n"))
        << bytes.toStdString();
    EXPECT_FALSE(bytes.contains("PERIODE2"));
  }
}

}  // namespace

// Every damaged game file loads or is refused with a clear message, never crashes, and loses
// nothing that was on disk. The small cases live in tests/data/bad/; the huge ones (a 10 MB
// value, 100,000 keys) are made here so the repository stays small.
#include "foundation/EventList.h"
#include "FileBytes.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameJournal.h"
#include "foundation/GameLoader.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/Module1.h"
#include "foundation/StatsEngine.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

struct Loaded {
  Module1 m;
  EventList events;
  CollectingSink sink;
};

// Loads a game as the score card does and replays it.
std::unique_ptr<Loaded> load(const QString& path) {
  auto l = std::make_unique<Loaded>();
  l->m.Main();
  l->m.ViewGame.FileName = path;
  LoadGameFile(l->m, l->m.ViewGame, l->events, false, l->sink);
  LoadRostersInFileOrder(l->m, l->m.ViewGame);
  ComputeGameStats(l->m.ViewGame, l->events, QStringLiteral("NO"), l->sink, 0);
  return l;
}

TEST(BadInput, CorpusLoadsOrIsRefusedAndStaysOnDisk) {
  QTemporaryDir dir;
  const QDir corpus(QStringLiteral(BS_TEST_DATA_DIR "/bad"));
  const QStringList files = corpus.entryList({QStringLiteral("*.GAM")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  for (const QString& name : files) {
    const QString path = dir.filePath(name);
    const QByteArray before = readBytes(corpus.filePath(name));
    writeBytes(path, before);
    platform::ProfileStore::instance().clearCache();
    auto l = load(path);
    for (const auto& msg : l->sink.messages) {
      EXPECT_FALSE(msg.text.isEmpty()) << name.toStdString();
    }
    EXPECT_GE(l->m.ViewGame.Score[0][0], 0) << name.toStdString();
    // The loader writes back only its repairs of clock-stop line-ups; every other byte stays.
    const QByteArray after = readBytes(path);
    if (!before.contains("ARRET")) {
      EXPECT_EQ(after, before) << name.toStdString();
    }
    EXPECT_GE(after.size(), before.size() - 2) << name.toStdString();
  }
}

TEST(BadInput, HugeValueAndHugeSection) {
  QTemporaryDir dir;
  const QString path = dir.filePath("huge.GAM");
  QByteArray bytes = "[DETAILS]\r\nVERSION=2.0\r\nNOTES=" + QByteArray(10 * 1024 * 1024, 'x') + "\r\n[0]\r\n5=0,A\r\n[PERIODE1]\r\n";
  for (int i = 1; i <= 100000; ++i) bytes += QByteArray::number(i) + "=00:00,SA,0-5\r\n";
  writeBytes(path, bytes);
  platform::ProfileStore::instance().clearCache();
  auto l = load(path);
  EXPECT_EQ(l->m.ViewGame.Notes.size(), 254);
  EXPECT_EQ(l->events.count(), 100000);
  EXPECT_EQ(l->m.ViewGame.PlayerStats[0][1].Ast, 100000) << "a counter counted from the events is 32-bit";
  EXPECT_TRUE(l->sink.messages.empty());
}

// The journal run flat out on files that once made it write every event under one key: each
// event it acknowledges has a number of its own, none the file held before, and is on disk in
// the period's section; the lines the file held stay. On a file that holds the largest event
// number it acknowledges nothing, says why and stops.
TEST(BadInput, JournalNumbersEveryEventAnewOnDamagedFiles) {
  const QByteArray head = "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nDUREE=10\r\nEVENUM=2\r\n";
  const QByteArray rosters = "[0]\r\n5=0,A\r\n12=1,B\r\n[1]\r\n7=2,C\r\n";
  const QByteArray period1 = "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
  const struct {
    const char* name;
    QByteArray bytes;
    qint64 first;  // the first number acknowledged; 0 when none may be
  } cases[] = {
      {"a key beyond 32 bits", head + rosters + period1 + "4294967296=09:41,SA,0-5\r\n", 2},
      {"a period section far out of range", head + rosters + period1 + "[PERIODE999999999]\r\n30=05:00,SA,0-5\r\n", 31},
      {"a roster line of NUL bytes", head + "[0]\r\n5=0,A\r\n" + QByteArray(40, '\0') + "\r\n12=1,B\r\n[1]\r\n7=2,C\r\n" + period1,
       2},
      {"the largest event number held", head + rosters + period1 + "2147483647=09:41,SA,0-5\r\n", 0},
  };
  QTemporaryDir dir;
  const QString tool = QStringLiteral(BS_TOOLS_DIR "/journalstress");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString game = dir.filePath("stress.GAM");
    writeBytes(game, c.bytes);
    QProcess child;
    child.start(tool, {game});
    ASSERT_TRUE(child.waitForStarted());
    std::map<qint64, QString> acknowledged;
    QByteArray out;
    while (acknowledged.size() < 300 && child.state() == QProcess::Running) {
      child.waitForReadyRead(2000);
      out += child.readAllStandardOutput();
      qsizetype nl;
      while ((nl = out.indexOf('\n')) >= 0) {
        const QByteArray line = out.left(nl);
        out.remove(0, nl + 1);
        const qsizetype sp = line.indexOf(' ');
        const qint64 number = line.left(sp).toLongLong();
        EXPECT_TRUE(acknowledged.emplace(number, QString::fromLatin1(line.mid(sp + 1))).second)
            << "event " << number << " acknowledged twice";
      }
    }
    if (c.first == 0) {
      if (child.state() != QProcess::NotRunning) ASSERT_TRUE(child.waitForFinished(10000));
      EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(child.exitCode(), 1);
      EXPECT_TRUE(child.readAllStandardError().contains("2147483647"));
      EXPECT_TRUE(acknowledged.empty());
      EXPECT_EQ(readBytes(game), c.bytes);
      continue;
    }
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    child.kill();
    child.waitForFinished();
    ASSERT_FALSE(acknowledged.empty());
    EXPECT_EQ(acknowledged.begin()->first, c.first);
    platform::ProfileStore::instance().clearCache();
    cinifile ini;
    ini.setPath(game);
    for (const auto& [number, record] : acknowledged) {
      const QString value = ini.get(QStringLiteral("PERIODE1"), QString::number(number));
      ASSERT_TRUE(!value.isEmpty() && value.endsWith(record)) << "event " << number << ": " << value.toStdString();
    }
    // What the file held stays: the damaged line, the far section, the key beyond 32 bits.
    const QByteArray after = readBytes(game);
    const QByteArray kept = c.bytes.mid(c.bytes.indexOf("[0]"));
    for (const QByteArray& line : kept.split('\n')) EXPECT_TRUE(after.contains(line + '\n')) << line.toStdString();
  }
}

class NullWindow : public LiveWindowPort {
 public:
  EventList& eventList() override { return list; }
  bool clockRunning() const override { return false; }
  void eventItemChanged(int) override {}
  void scrollToLastEvent() override {}
  EventList list;
};

TEST(BadInput, WritesThatFailKeepTheFileAndTheEvent) {
  QTemporaryDir dir;
  const QString path = dir.filePath("g.GAM");
  const QByteArray original = "[DETAILS]\r\nVERSION=2.0\r\n[0]\r\n5=0,A\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
  writeBytes(path, original);
  platform::ProfileStore::instance().clearCache();

  Module1 m;
  m.Main();
  m.LiveGame.FileName = path;
  NullWindow window;
  CollectingSink sink;
  LoadGameFile(m, m.LiveGame, window.list, true, sink);
  GameJournal journal(m, window, sink);

  // A full disk.
  platform::ProfileStore::instance().setWriter(+[](const QString&, const QByteArray&, QString* e) {
    *e = QStringLiteral("No space left on device");
    return false;
  });
  QString rec = QStringLiteral(",SA,0-5");
  journal.AddGameEvent(rec);
  QString rec2 = QStringLiteral(",SST,0-5");
  journal.AddGameEvent(rec2);
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  EXPECT_EQ(readBytes(path), original);
  EXPECT_EQ(window.list.count(), 3) << "the events stay in the list";
  EXPECT_EQ(sink.messages.size(), 1u) << "reported once";

  // A read-only file system: the folder is a file, so nothing can be created beside the game.
  const QString blocked = dir.filePath("blocked");
  writeBytes(blocked, "x");
  m.LiveGame.FileName = blocked + "/g.GAM";
  QString rec3 = QStringLiteral(",SA,0-5");
  journal.AddGameEvent(rec3);
  EXPECT_EQ(readBytes(blocked), QByteArray("x"));
}

}  // namespace

// A program killed at any moment while it journals events leaves a game file that loads, holds
// every event it acknowledged, and has no half-written key. Killed while it saves a team, it
// leaves the team record and the whole roster of one save, never a roster removed and not
// written again.
#include "foundation/EventList.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameLoader.h"
#include "foundation/Module1.h"
#include "foundation/StatsEngine.h"
#include "teams/TeamStore.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

TEST(CrashSafety, KilledJournalLosesNoAcknowledgedEvent) {
  QTemporaryDir dir;
  const QString game = dir.filePath("stress.GAM");
  {
    QFile f(game);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nDUREE=10\r\nNBREPERIODE=4\r\n"
            "[0]\r\n5=0,A\r\n12=1,B\r\n[1]\r\n7=2,C\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n");
  }
  const QString tool = QStringLiteral(BS_TOOLS_DIR "/journalstress");
  const QRegularExpression wellFormed(QStringLiteral(
      R"(^\d{2,}:\d{2},(S[A-Z0-9]+,[01]-\d+|G[A-Z0-9]+,[01]-\d+(,[0-9.]+,[0-9.]+)?|DEPART|ARRET,IN-(\d\d-)*,IN-(\d\d-)*)$)"));
  std::map<int, QString> acknowledged;  // event number -> record without its clock
  const int rounds = qEnvironmentVariableIntValue("BS_CRASH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BS_CRASH_ROUNDS") : 25;
  auto* rng = QRandomGenerator::global();

  for (int round = 0; round < rounds; ++round) {
    QProcess child;
    child.start(tool, {game});
    ASSERT_TRUE(child.waitForStarted());
    // Let it journal for a random moment, reading what it acknowledges.
    const int wantAcks = 1 + static_cast<int>(rng->bounded(40));
    int acks = 0;
    QByteArray pending;
    while (acks < wantAcks && child.state() == QProcess::Running) {
      child.waitForReadyRead(2000);
      pending += child.readAllStandardOutput();
      qsizetype nl;
      while ((nl = pending.indexOf('\n')) >= 0) {
        const QByteArray line = pending.left(nl);
        pending.remove(0, nl + 1);
        const qsizetype sp = line.indexOf(' ');
        acknowledged[line.left(sp).toInt()] = QString::fromLatin1(line.mid(sp + 1));
        ++acks;
      }
    }
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    ::usleep(static_cast<useconds_t>(rng->bounded(3000)));  // strike between acknowledgements too
    child.kill();  // SIGKILL
    child.waitForFinished();
    // Lines that reached the pipe before the kill were acknowledged as well.
    pending += child.readAllStandardOutput();
    for (const QByteArray& line : pending.split('\n')) {
      const qsizetype sp = line.indexOf(' ');
      if (sp > 0) acknowledged[line.left(sp).toInt()] = QString::fromLatin1(line.mid(sp + 1));
    }

    // The file loads without a complaint, holds every acknowledged event, and every key of the
    // period is a whole record.
    platform::ProfileStore::instance().clearCache();
    Module1 m;
    m.Main();
    m.LiveGame.FileName = game;
    EventList events;
    CollectingSink sink;
    LoadGameFile(m, m.LiveGame, events, false, sink);
    LoadRostersInFileOrder(m, m.LiveGame);
    ComputeGameStats(m.LiveGame, events, QStringLiteral("NO"), sink, m.LanguageOffset);
    ASSERT_TRUE(sink.messages.empty()) << sink.messages.front().text.toStdString();
    m.Ini.setPath(game);
    m.Ini.setSection(QStringLiteral("PERIODE1"));
    for (const QString& key : m.Ini.INISection().split(QChar(0), Qt::SkipEmptyParts)) {
      const QString value = m.Ini.get(QStringLiteral("PERIODE1"), key);
      ASSERT_TRUE(wellFormed.match(value).hasMatch()) << "round " << round << ": " << key.toStdString() << "="
                                                      << value.toStdString();
    }
    for (const auto& [number, record] : acknowledged) {
      const QString value = m.Ini.get(QStringLiteral("PERIODE1"), QString::number(number));
      ASSERT_FALSE(value.isEmpty()) << "acknowledged event " << number << " lost in round " << round;
      ASSERT_TRUE(value.endsWith(record)) << value.toStdString() << " vs " << record.toStdString();
    }
  }
  EXPECT_GT(acknowledged.size(), static_cast<size_t>(rounds));
}

TEST(CrashSafety, KilledTeamSaveLeavesOneWholeSave) {
  QTemporaryDir dir;
  const QString config = dir.filePath("CONFIG.INI");
  {
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[CONFIGURATION]\r\nLANGUE=0\r\n[TEAM]\r\n1=LYNX,A,College,U1----,U2----,8,4,5,5,2,0,0\r\n"
            "2=BEARS,AAA,Bears,U1----,U2----,8,4,5,5,2,0,0\r\n[2]\r\n4=1,Bear,\r\n");
  }
  const QString tool = QStringLiteral(BS_TOOLS_DIR "/journalstress");
  const int rounds = qEnvironmentVariableIntValue("BS_CRASH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BS_CRASH_ROUNDS") : 25;
  auto* rng = QRandomGenerator::global();
  int saves = 0;
  for (int round = 0; round < rounds; ++round) {
    QProcess child;
    child.start(tool, {"--teams", config});
    ASSERT_TRUE(child.waitForStarted());
    const int wantAcks = 1 + static_cast<int>(rng->bounded(20));
    QByteArray out;
    while (out.count('\n') < wantAcks && child.state() == QProcess::Running) {
      child.waitForReadyRead(2000);
      out += child.readAllStandardOutput();
    }
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().toStdString();
    ::usleep(static_cast<useconds_t>(rng->bounded(3000)));
    child.kill();
    child.waitForFinished();
    out += child.readAllStandardOutput();
    const QList<QByteArray> acks = out.trimmed().split('\n');
    saves += static_cast<int>(acks.size());
    const QByteArray lastAck = acks.back().split(' ').value(1);

    platform::ProfileStore::instance().clearCache();
    cinifile ini;
    TeamStore store(ini, config);
    const QString version = store.ReadTeam(1).Category;
    // The last save acknowledged, or the one under way when the kill came.
    ASSERT_TRUE(version == "A" || version == "B") << version.toStdString();
    if (version != QString::fromLatin1(lastAck)) {
      ASSERT_EQ(version, lastAck == "A" ? "B" : "A");
    }
    const std::vector<RosterEntry> roster = store.ReadRoster(1);
    ASSERT_EQ(roster.size(), 15u) << "round " << round;
    for (const RosterEntry& p : roster) ASSERT_TRUE(p.Name.startsWith(version)) << p.Name.toStdString();
    ASSERT_EQ(store.ReadRoster(2).size(), 1u);  // the other team untouched
    ASSERT_EQ(store.ReadTeamList().size(), 2u);
  }
  EXPECT_GT(saves, rounds);
}

}  // namespace

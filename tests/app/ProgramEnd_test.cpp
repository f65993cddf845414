// The program as it runs, in a process of its own: asked to end by a signal while a modal window
// is shown, it ends.

#include "FileBytes.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A finished live game: opened, the live window shows the game-over dialog during its load.
const QByteArray kFinishedGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nTERMINE=1\r\nNBREPERIODE=4\r\nDUREE=10\r\n"
    "EQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n[0]\r\n4=0,Adams\r\n[1]\r\n6=0,Gray\r\n"
    "[PERIODE1]\r\n1=10:00,ARRET,IN-04-,IN-06-\r\n2=10:00,DEPART\r\n3=09:41,SA,0-4\r\n"
    "4=00:00,ARRET,IN-04-,IN-06-\r\n";

// What the process is doing: its state letter and the processor time it used so far.
QByteArray ProcessState(qint64 pid) {
  const QByteArray stat = readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return {};
  return fields[0] + ' ' + fields[11] + ' ' + fields[12];  // state, user and system time
}

// Waits until the program has started (its first run wrote CONFIG.INI) and then sits waiting
// for input without using the processor: the dialog it opened is waiting for the user.
bool WaitUntilWaiting(QProcess& program, const QString& config) {
  QByteArray last;
  int quiet = 0;
  for (int i = 0; i < 600 && program.state() == QProcess::Running; ++i) {
    QThread::msleep(100);
    if (!QFile::exists(config)) continue;
    const QByteArray now = ProcessState(program.processId());
    quiet = now.startsWith('S') && now == last ? quiet + 1 : 0;
    last = now;
    if (quiet >= 5) return true;
  }
  return false;
}

}  // namespace

// SIGTERM, SIGINT and SIGHUP while the game-over dialog of a finished game is shown: the dialog
// closes as its Close does (the game stays finished, its file untouched) and the program ends.
TEST(ProgramEnd, SignalEndsTheProgramWhileTheGameOverDialogIsShown) {
  for (const int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A program folder of its own: its settings and its single-copy lock stay in it.
    const QString program = dir.filePath(QStringLiteral("courtstats"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BS_PROGRAM), program));
    const QString game = dir.filePath(QStringLiteral("OVER.GAM"));
    writeBytes(game, kFinishedGame);

    QProcess running;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    running.setProcessEnvironment(env);
    running.start(program, {game});
    ASSERT_TRUE(running.waitForStarted());
    ASSERT_TRUE(WaitUntilWaiting(running, dir.filePath(QStringLiteral("CONFIG.INI"))))
        << running.readAllStandardError().toStdString();

    ::kill(static_cast<pid_t>(running.processId()), sig);
    const bool ended = running.waitForFinished(20000);
    if (!ended) {
      running.kill();
      running.waitForFinished();
    }
    EXPECT_TRUE(ended) << "still running after the signal";
    EXPECT_EQ(running.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running.exitCode(), 0);
    EXPECT_EQ(readBytes(game), kFinishedGame);
  }
}

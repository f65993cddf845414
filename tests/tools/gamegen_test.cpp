/*
 * Runs the built gamegen tool as a child process and checks its command-line handling and its
 * output file. Each gamegen call runs in an empty temporary folder and lists whatever the run left
 * there. Help and bad command lines must write no file, print the usage on the right stream and
 * leave the other stream empty. A valid command line must write exactly the bytes that
 * SyntheticGameBytes gives for the same options.
 */
#include "SyntheticGame.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct GenRun {
  int exitCode = -1;
  QString out, err;
  // Hidden and system entries are listed too, so no file written by the run can escape the check.
  QStringList written;  // what the run left in its working folder
};

// Runs gamegen in an empty folder of its own, so a file written under any name shows.
GenRun gamegen(const QStringList& args) {
  // If the folder cannot be made or the run times out, exitCode stays -1.
  GenRun r;
  QTemporaryDir dir;
  if (!dir.isValid()) return r;
  QProcess p;
  p.setWorkingDirectory(dir.path());
  p.start(QStringLiteral(BS_TOOLS_DIR "/gamegen"), args);
  if (!p.waitForFinished(30000)) return r;
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  // The folder is listed here, before QTemporaryDir deletes it as this function returns.
  r.written = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  return r;
}

// --help wins over anything else on the line, even after a valid file name and --events.
TEST(Gamegen, HelpAndBadCommandLinesWriteNothing) {
  const struct {
    QStringList args;
    int exitCode;
    QString message;  // the first line, on standard error unless the run succeeds
  } cases[] = {
      {{"--help"}, 0, "usage: gamegen FILE"},
      {{"-h"}, 0, "usage: gamegen FILE"},
      {{"G.GAM", "--events", "5", "--help"}, 0, "usage: gamegen FILE"},
      {{}, 2, "usage: gamegen FILE"},
      {{"--events", "5"}, 2, "gamegen: no file given"},
      {{"--bogus"}, 2, "gamegen: unknown option --bogus"},
      {{"G.GAM", "--bogus", "3"}, 2, "gamegen: unknown option --bogus"},
      {{"G.GAM", "--bogus", "x"}, 2, "gamegen: unknown option --bogus"},
      {{"G.GAM", "--events"}, 2, "gamegen: --events needs a value"},
      {{"G.GAM", "--events", "ten"}, 2, "gamegen: bad number ten"},
      {{"G.GAM", "--seed", "-1"}, 2, "gamegen: bad number -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(u' ').toStdString());
    const GenRun r = gamegen(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_TRUE(r.written.isEmpty()) << r.written.join(u' ').toStdString();
    // Usage printed on success goes to standard output, errors go to standard error, and every
    // case must show the full usage line.
    const QString& shown = c.exitCode == 0 ? r.out : r.err;
    EXPECT_TRUE(shown.startsWith(c.message)) << shown.toStdString();
    EXPECT_TRUE(shown.contains("usage: gamegen FILE [--events N]")) << shown.toStdString();
    EXPECT_EQ((c.exitCode == 0 ? r.err : r.out).toStdString(), "");
  }
}

TEST(Gamegen, WritesTheGameItsOptionsDescribe) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("G.GAM");
  QProcess p;
  p.start(QStringLiteral(BS_TOOLS_DIR "/gamegen"),
          {path, "--events", "40", "--periods", "2", "--minutes", "8", "--seed", "7", "--manual", "1"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  SyntheticGameOptions o;
  o.events = 40;
  o.periods = 2;
  o.minutes = 8;
  o.seed = 7;
  o.manual = true;
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file must equal the library's bytes exactly; --manual 1 on the command line corresponds to
  // o.manual = true.
  EXPECT_EQ(f.readAll(), SyntheticGameBytes(o));
}

}  // namespace

// The tools that write into a game, journalstress (journaling events) and manualgame (saving the
// totals), on a game whose write fails: a read-only file, a folder that refuses the write, a disk
// that fills up. Each says so on standard error, naming the file, and ends with status 1 at the
// first write that fails; the file holds what it held, and nothing is left beside it.
// journalstress acknowledges an event only once it is in the file. Before, journalstress told the
// failure once and then acknowledged tens of thousands of events that never reached the file, and
// manualgame told it and ended with status 0.
//
// The tools that write reports, pictures, traces and generated games (inputform, seasondump,
// formscan, gamegen) on a disk that fills up: each tells the file and why, ends with status 1,
// and the file it would have replaced holds what it held, with nothing left beside it. Before,
// inputform, seasondump and formscan (TIFF) ended with status 0 and the file cut short, and the
// others told the failure with the file cut short all the same.
//
// The failures are real for root as well, who writes into read-only folders: the store never
// replaces a file marked read-only for everybody; the folder refuses a tool run as nobody when the
// test runs as root; and the full disk is a limit on the size of the files the tool writes (the
// shell's `ulimit -f`), past which the system ends a process unless it asks for a failed write
// instead. Before, the tools did not ask: the limit ended them with no word, a temporary file
// left beside the game and the event being written lost.

#include "FileBytes.h"
#include "RunTool.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t kNobody = 65534;

QString Checksum(const QString& path) {
  return QString::fromLatin1(QCryptographicHash::hash(readBytes(path), QCryptographicHash::Sha256).toHex());
}

mode_t Mode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

const QByteArray kGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nNBREPERIODE=4\r\nDUREE=10\r\nEQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n"
    "[0]\r\n5=0,Adams\r\n12=1,Baker\r\n[1]\r\n7=2,Gray\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";

// The records of [PERIODE1] by event number.
std::map<qint64, QString> Events(const QString& path) {
  std::map<qint64, QString> events;
  bool inPeriod = false;
  for (const QByteArray& line : readBytes(path).split('\n')) {
    const QString l = QString::fromLatin1(line).trimmed();
    if (l.startsWith(u'[')) inPeriod = l == QLatin1String("[PERIODE1]");
    const qsizetype eq = l.indexOf(u'=');
    if (inPeriod && eq > 0) events[l.left(eq).toLongLong()] = l.mid(eq + 1);
  }
  return events;
}

enum class Failure { ReadOnlyFile, FolderRefuses, DiskFull };

// In the tool's process: a disk that takes files of up to bytes, as from a shell whose
// `ulimit -f` is set (a write past the limit ends a process by default).
std::function<void()> DiskFullAt(rlim_t bytes) {
  return [bytes] {
    ::signal(SIGXFSZ, SIG_DFL);
    const rlimit l{bytes, bytes};
    if (::setrlimit(RLIMIT_FSIZE, &l) != 0) ::_exit(3);
  };
}

}  // namespace

TEST(WriteFailures, TheToolsStopAtTheFirstWriteThatFails) {
  const struct {
    const char* tool;
    QStringList steps;
    rlim_t diskBytes;  // the largest file the full disk takes
  } tools[] = {
      {"journalstress", {}, 2048},
      {"manualgame", {"select=K5", "press=cmdBUTA:L", "save"}, 64},
  };
  const struct {
    const char* what;
    Failure failure;
    const char* reason;  // why the write failed, as the store tells it
  } cases[] = {
      {"a read-only file", Failure::ReadOnlyFile, "Permission denied"},
      {"a folder that refuses it", Failure::FolderRefuses, "Permission denied"},
      {"a full disk", Failure::DiskFull, "File too large"},
  };
  const bool root = ::geteuid() == 0;
  for (const auto& tool : tools)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(tool.tool) + ", " + c.what);
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString folder = dir.filePath(QStringLiteral("games"));
      ASSERT_TRUE(QDir().mkdir(folder));
      const QString game = folder + QStringLiteral("/WRITE.GAM");
      writeBytes(game, kGame);
      std::function<void()> inChild;
      switch (c.failure) {
        case Failure::ReadOnlyFile:
          ASSERT_EQ(::chmod(QFile::encodeName(game).constData(), 0444), 0);
          break;
        case Failure::FolderRefuses:
          if (root) {
            // The file is nobody's to write, its folder root's alone.
            ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
            ASSERT_EQ(::chown(QFile::encodeName(game).constData(), kNobody, kNobody), 0);
            inChild = [] {
              if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
            };
          }
          ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
          break;
        case Failure::DiskFull:
          inChild = DiskFullAt(tool.diskBytes);
          break;
      }
      const QString before = Checksum(game);
      const mode_t mode = Mode(game);
      const ToolRun r = RunTool(QLatin1String(tool.tool), QStringList{game} + tool.steps, 10000, inChild);
      ::chmod(QFile::encodeName(folder).constData(), 0755);

      if (!r.ended) {
        ADD_FAILURE() << "still running after 10 s: " << r.err.toStdString();
        continue;
      }
      EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
      EXPECT_TRUE(r.err.contains(QStringLiteral("The file could not be saved:\n") + game + u'\n')) << r.err.toStdString();
      EXPECT_TRUE(r.err.contains(QLatin1String(c.reason))) << r.err.toStdString();
      EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("WRITE.GAM")});
      EXPECT_EQ(Mode(game), mode);

      if (tool.tool == std::string("manualgame")) {
        EXPECT_TRUE(r.out.isEmpty()) << "the state was printed: " << r.out.left(200).toStdString();
        EXPECT_EQ(Checksum(game), before);
        continue;
      }
      // journalstress: every event acknowledged is in the file, and the file holds no other.
      std::map<qint64, QString> acknowledged;
      for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype sp = line.indexOf(u' ');
        EXPECT_TRUE(acknowledged.emplace(line.left(sp).toLongLong(), line.mid(sp + 1)).second) << line.toStdString();
      }
      const qint64 failed = acknowledged.empty() ? 2 : acknowledged.rbegin()->first + 1;
      EXPECT_TRUE(r.err.endsWith(QStringLiteral("journalstress: event %1 is not in %2\n").arg(failed).arg(game)))
          << r.err.toStdString();
      if (c.failure != Failure::DiskFull) {
        EXPECT_TRUE(acknowledged.empty()) << acknowledged.size() << " events acknowledged";
        EXPECT_EQ(Checksum(game), before);
        continue;
      }
      // The full disk takes some events first.
      EXPECT_GT(acknowledged.size(), 20u);
      std::map<qint64, QString> events = Events(game);
      EXPECT_EQ(events[1], QStringLiteral("10:00,ARRET,IN-,IN-"));
      events.erase(1);
      ASSERT_EQ(events.size(), acknowledged.size());
      for (const auto& [number, record] : acknowledged) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(events.count(number));
        EXPECT_EQ(events[number].mid(5), record);  // after its clock, "MM:SS"
      }
      EXPECT_LE(static_cast<rlim_t>(QFileInfo(game).size()), tool.diskBytes);
    }
}

TEST(WriteFailures, ReportsAndPicturesStayAsTheyWereOnAFullDisk) {
  QTemporaryDir fixtures;
  ASSERT_TRUE(fixtures.isValid());
  const QString season = fixtures.filePath(QStringLiteral("season"));
  ASSERT_TRUE(QDir().mkdir(season));
  for (int game = 1; game <= 2; ++game) {
    const ToolRun made = RunTool(QStringLiteral("gamegen"), {season + QStringLiteral("/G%1.GAM").arg(game),
                                                             QStringLiteral("--events"), QStringLiteral("150"),
                                                             QStringLiteral("--seed"), QString::number(game)});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  }
  const QStringList report = {season, QStringLiteral("--team"), QStringLiteral("LIONS-Senior"), QStringLiteral("--generate"),
                              QStringLiteral("--menu"), QStringLiteral("StLISTGAMES")};
  // OUT in the arguments stands for the file, or for the folder it is written in ("--charts").
  const struct {
    const char* tool;
    QStringList args;
    const char* file;
    bool folder;
  } cases[] = {
      {"inputform", {"--pdf", "OUT"}, "form.pdf", false},
      {"inputform", {"--png", "box", "OUT"}, "form.png", false},
      {"seasondump", report + QStringList{"--pdf", "OUT"}, "report.pdf", false},
      {"seasondump", report + QStringList{"--trace", "OUT"}, "trace.txt", false},
      {"seasondump", {season, "--charts", "OUT"}, "courtstat0.png", true},
      {"formscan", {"--page", "box", "OUT"}, "scan.tif", false},
      {"formscan", {"--page", "shot", "OUT"}, "scan.bmp", false},
      {"gamegen", {"OUT", "--events", "100"}, "new.GAM", false},
  };
  const QByteArray earlier = "the file as it was\n";
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " writing " + c.file);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QLatin1String(c.file));
    writeBytes(file, earlier);
    QStringList args = c.args;
    args.replaceInStrings(QRegularExpression(QStringLiteral("^OUT$")), c.folder ? dir.path() : file);
    const ToolRun r = RunTool(QLatin1String(c.tool), args, 20000, DiskFullAt(256));
    ASSERT_TRUE(r.ended) << r.err.toStdString();
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write ") + file + QStringLiteral(": File too large")))
        << r.err.toStdString();
    EXPECT_EQ(readBytes(file), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QLatin1String(c.file)});
  }
}

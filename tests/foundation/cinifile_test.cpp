/*
 * Checks the cinifile wrapper against real files. Each test works in a fresh temporary folder on
 * TEST.INI. Writes are expected byte for byte: CRLF lines, Windows-1252 text, sections and keys
 * matched without regard to case, and control characters flattened to spaces. Reads trim, unquote
 * and cap values, and they pick up files replaced by another program. Failed writes report an
 * error and leave the old file alone, and the inifile tool offers the same operations on the
 * command line.
 */
#include "foundation/cinifile.h"
#include "FileBytes.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// QTemporaryDir removes its folder at the end of each test, so no file carries over into the next
// one.
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    path = dir.filePath(QStringLiteral("TEST.INI"));
    ini.setPath(path);
  }
  QString read(const QString& section, const QString& key) { return ini.get(section, key); }
  // INISection lists the keys of the section last set, so setSection must come first.
  QString keys(const QString& section) {
    ini.setSection(section);
    return ini.INISection();
  }

  QTemporaryDir dir;
  QString path;
  cinifile ini;
};

TEST_F(IniFileTest, ScriptedWritesGiveExactFileBytes) {
  ASSERT_TRUE(ini.set("DETAILS", "VERSION", "2.0"));
  ASSERT_TRUE(ini.set("0", "5", "1,Jean Tremblay"));
  // "details" finds the existing DETAILS section, so DATE is appended there and no new section is
  // opened.
  ASSERT_TRUE(ini.set("details", "DATE", "2026-12-14"));      // other case: same section, key appended
  // The value is replaced where it stands, and the stored key keeps its first spelling, "VERSION".
  ASSERT_TRUE(ini.set("DETAILS", "version", "2.1"));          // replaced in place, name kept
  ASSERT_TRUE(ini.set("PERIODE1", "1", "10:00,ARRET,IN-,IN-"));
  ASSERT_TRUE(ini.set("0", "12", "2,Luc Roy"));
  EXPECT_EQ(readBytes(path),
            QByteArray("[DETAILS]\r\nVERSION=2.1\r\nDATE=2026-12-14\r\n"
                       "[0]\r\n5=1,Jean Tremblay\r\n12=2,Luc Roy\r\n"
                       "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n"));
  // DeleteValue acts on the section and key of the last set call. It leaves "12=0" behind rather
  // than removing the line.
  ASSERT_TRUE(ini.DeleteValue());  // still pointed at [0] 12
  ini.setSection("PERIODE1");
  ASSERT_TRUE(ini.DeleteSection());
  EXPECT_EQ(readBytes(path),
            QByteArray("[DETAILS]\r\nVERSION=2.1\r\nDATE=2026-12-14\r\n[0]\r\n5=1,Jean Tremblay\r\n12=0\r\n"));
}

TEST_F(IniFileTest, ReadRules) {
  // Lines end in LF only here, and reading accepts them.
  writeBytes(path,
             "[Sec]\n"
             "  Plain =  spaced value  \n"
             "Quoted=\"  inside quotes \"\n"
             "Single='x'\n"
             "Half=\"open\n"
             "All=ALL-KEY\n"
             "Empty=\n"
             "Long=" + QByteArray(300, 'a') + "\n");
  struct Case {
    const char* key;
    // Expected reads: spaces around key and value are trimmed; matching double or single quotes
    // are stripped but the spaces inside them stay; a lone quote is kept; an empty value and a
    // missing key both read as ""; a 300-character value comes back cut to 254.
    QString expected;
  } cases[] = {
      {"Plain", "spaced value"},
      {"Quoted", "  inside quotes "},
      {"Single", "x"},
      {"Half", "\"open"},
      {"all", "ALL-KEY"},
      {"ALL", "ALL-KEY"},
      {"Empty", ""},
      {"Missing", ""},
      {"Long", QString(254, u'a')},
  };
  for (const Case& c : cases) EXPECT_EQ(read("sec", c.key), c.expected) << c.key;
  EXPECT_EQ(read("NoSection", "Plain"), "");
  // A file that does not exist reads as empty, with no error.
  ini.setPath(dir.filePath("missing.ini"));
  EXPECT_EQ(read("Sec", "Plain"), "");
  EXPECT_EQ(keys("Sec"), "");
}

TEST_F(IniFileTest, KeyListsAndTheirLimit) {
  ASSERT_TRUE(ini.set("S", "5", "a"));
  ASSERT_TRUE(ini.set("S", "12", "b"));
  ASSERT_TRUE(ini.set("S", "7", "c"));
  const QString list = keys("S");
  // Each key is followed by a NUL, in the order written rather than sorted: "5\0" + "12\0" + "7\0"
  // comes to 7 characters.
  EXPECT_EQ(list, QString("5") + QChar(0) + "12" + QChar(0) + "7" + QChar(0));
  EXPECT_EQ(list.size(), 7);
  ini.setKey("12");
  ASSERT_TRUE(ini.DeleteValue());
  EXPECT_EQ(keys("S"), list) << "a deleted value keeps its key";
  // The deleted value reads "0" while its key stays in the list.
  EXPECT_EQ(read("S", "12"), "0");

  std::vector<std::pair<QString, QString>> many;
  for (int i = 0; i < 3000; ++i) many.emplace_back(QStringLiteral("KEY%1").arg(i), QStringLiteral("v"));
  // 3000 keys go in through one writeMany call; the key list is then cut at kKeyListLimit
  // characters and keeps the earliest keys first.
  ASSERT_TRUE(platform::ProfileStore::instance().writeMany(path, "BIG", many));
  const QString big = keys("BIG");
  EXPECT_EQ(big.size(), cinifile::kKeyListLimit);
  EXPECT_TRUE(big.startsWith(QString("KEY0") + QChar(0) + "KEY1" + QChar(0)));
}

TEST_F(IniFileTest, WritesSanitiseValues) {
  ASSERT_TRUE(ini.set("S", "NUL", QString("ab") + QChar(0) + "cd"));
  EXPECT_EQ(read("S", "NUL"), "abcd");
  // CR, LF and tab each turn into one space, so "x\r\n" becomes "x" plus two spaces and the
  // injected header stays inside the value.
  ASSERT_TRUE(ini.set("S", "K", "x\r\n[EVIL]\nINJECTED=1\ty"));
  EXPECT_EQ(read("S", "K"), "x  [EVIL] INJECTED=1 y");
  EXPECT_EQ(keys("EVIL"), "");
  // Only three lines exist: [S], NUL= and K=.
  EXPECT_EQ(readBytes(path).count("\n"), 3);
}

TEST_F(IniFileTest, Windows1252RoundTrip) {
  const QString french = QStringLiteral("Français é œ Œuvre € ÿ");
  ASSERT_TRUE(ini.set("Équipe", "NOM", french));
  // The file holds single Windows-1252 bytes, not UTF-8, for the section name as well as the
  // value.
  EXPECT_EQ(readBytes(path), QByteArray("[\xC9quipe]\r\nNOM=Fran\xE7" "ais \xE9 \x9C \x8Cuvre \x80 \xFF\r\n"));
  // Emptying the cache makes the next read decode the bytes on disk.
  platform::ProfileStore::instance().clearCache();
  EXPECT_EQ(read("ÉQUIPE", "nom"), french);
  ASSERT_TRUE(ini.set("S", "CJK", QStringLiteral("漢字")));
  // Each character outside the code page is written as one '?'.
  EXPECT_EQ(read("S", "CJK"), "??");
}

TEST_F(IniFileTest, UndefinedCodePageBytesSurviveRewrite) {
  const QByteArray odd("[A]\r\nX=\x81\x8D\x8F\x90\x9D\r\n");
  writeBytes(path, odd);
  ASSERT_TRUE(ini.set("B", "Y", "1"));
  // Bytes with no character in the code page come back unchanged when another section is added.
  EXPECT_EQ(readBytes(path), odd + "[B]\r\nY=1\r\n");
}

TEST_F(IniFileTest, LfOnlyFilesAreReadAndNewKeysGoAtTheEndOfTheirSection) {
  writeBytes(path, "; comment\n[A]\nX=1\n\n[B]\nY=2\n");
  EXPECT_EQ(read("A", "X"), "1");
  ASSERT_TRUE(ini.set("A", "Z", "3"));
  // The comment and the blank line are kept, Z follows X inside [A] before the blank line, and
  // every line is rewritten with CRLF.
  EXPECT_EQ(readBytes(path), QByteArray("; comment\r\n[A]\r\nX=1\r\nZ=3\r\n\r\n[B]\r\nY=2\r\n"));
}

TEST_F(IniFileTest, SeesChangesMadeByAnotherProgram) {
  ASSERT_TRUE(ini.set("S", "K", "first"));
  EXPECT_EQ(read("S", "K"), "first");
  // Same size, so only the modification time and inode tell the change.
  const QString other = dir.filePath("other.ini");
  writeBytes(other, "[S]\r\nK=other\r\n");
  // rename puts a new file in place of the old one, giving it a new inode and modification time.
  ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
  EXPECT_EQ(read("S", "K"), "other");
}

TEST_F(IniFileTest, FailedWriteIsReportedAndLosesNothing) {
  if (::geteuid() == 0) {
    // root ignores folder permissions: simulate the failing disk instead
    auto failing = +[](const QString&, const QByteArray&, QString* e) {
      *e = QStringLiteral("No space left on device");
      return false;
    };
    ASSERT_TRUE(ini.set("S", "K", "kept"));
    // The store is shared by every cinifile, so this writer fails every write until it is
    // replaced.
    platform::ProfileStore::instance().setWriter(failing);
    EXPECT_FALSE(ini.set("S", "K", "lost"));
    EXPECT_EQ(ini.LastReturnCode(), 0);
    EXPECT_FALSE(ini.lastError().isEmpty());
    // Puts back the default writer so later tests write for real.
    platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
    EXPECT_EQ(read("S", "K"), "kept");
    EXPECT_EQ(readBytes(path), QByteArray("[S]\r\nK=kept\r\n"));
    return;
  }
  ASSERT_TRUE(ini.set("S", "K", "kept"));
  // With the folder read-only, no new file can be created in it, so the write cannot complete.
  ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
  EXPECT_FALSE(ini.set("S", "K", "lost"));
  EXPECT_EQ(ini.LastReturnCode(), 0);
  ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
  EXPECT_EQ(read("S", "K"), "kept");
}

TEST_F(IniFileTest, ReadOnlyFolderRefusesAWrite) {
  // A real read-only mount point or a folder that is a file: mkstemp fails either way.
  const QString blocker = dir.filePath("notadir");
  writeBytes(blocker, "x");
  // The parent "folder" is a regular file, so no file can be created under it.
  ini.setPath(blocker + "/GAME.GAM");
  EXPECT_FALSE(ini.set("S", "K", "v"));
  EXPECT_EQ(ini.LastReturnCode(), 0);
  // The error message names the file that could not be written.
  EXPECT_TRUE(ini.lastError().contains("GAME.GAM"));
}

TEST_F(IniFileTest, InifileTool) {
  const QString tool = QStringLiteral(BS_TOOLS_DIR "/inifile");
  // Returns the tool's exit code; when asked, it also captures what the tool printed.
  auto run = [&](const QStringList& args, QByteArray* out = nullptr) {
    QProcess p;
    p.start(tool, args);
    p.waitForFinished();
    if (out) *out = p.readAllStandardOutput();
    return p.exitCode();
  };
  QByteArray out;
  EXPECT_EQ(run({"set", path, "S", "B", "2"}), 0);
  EXPECT_EQ(run({"set", path, "S", "A", "Français"}), 0);
  EXPECT_EQ(run({"get", path, "s", "a"}, &out), 0);
  // get prints the value followed by a newline, keys prints one key per line in the order written,
  // and a deleted value prints "0".
  EXPECT_EQ(QString::fromUtf8(out), "Français\n");
  EXPECT_EQ(run({"keys", path, "S"}, &out), 0);
  EXPECT_EQ(out, "B\nA\n");
  EXPECT_EQ(run({"delvalue", path, "S", "B"}), 0);
  EXPECT_EQ(run({"get", path, "S", "B"}, &out), 0);
  EXPECT_EQ(out, "0\n");
  EXPECT_EQ(run({"delsection", path, "S"}), 0);
  EXPECT_EQ(run({"keys", path, "S"}, &out), 0);
  EXPECT_EQ(out, "");
  // A write that cannot reach its file ends with code 1, and an unknown command with code 2.
  EXPECT_EQ(run({"set", dir.filePath("notadir") + "/x/y.ini", "S", "K", "v"}), 1);
  EXPECT_EQ(run({"bogus"}), 2);
}

}  // namespace

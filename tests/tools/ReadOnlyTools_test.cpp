// The tools that print from a game file only read it: gamedump, inputform --game and
// formscan --game. A game whose clock stops the program's loads repair (one-digit jerseys, a
// team's empty line-up after the first stop) is printed as repaired and left as it was, byte for
// byte; so is every file none of them can take as a game, and nothing is written beside it.
// Before, the repairs were written into the file: by gamedump, then by inputform and formscan.
// gamedump tells what the open commands say of a file they refuse on standard error, as it tells
// other damage; before, it dumped an empty file's zeros and said nothing.
// inputform and formscan refuse a file that is no game as the program's open commands refuse it:
// its path and the reason on standard error, status 1, and no form printed. Before, they printed
// a form with empty names and ended with 0. So do the tools that write into a game, manualgame
// (saving the totals) and journalstress (journaling events): before, they wrote a game over a
// file of garbage and replaced a loop of symbolic links with a file.

#include "FileBytes.h"
#include "RunTool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a path is on disk: a file's bytes, a folder's names, a link's target.
QString State(const QString& path) {
  const QFileInfo info(path);
  if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
  if (info.isDir())
    return QStringLiteral("folder of ") + QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ');
  return QStringLiteral("file of ") + QString::fromLatin1(readBytes(path).toHex());
}

enum class Kind { File, Folder, LinkLoop };

// Game files and files that are no game, as the tools are given them.
const auto& Files() {
  const QByteArray header =
      "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nNBREPERIODE=4\r\nDUREE=10\r\n"
      "EQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n[0]\r\n4=0,Adams\r\n[1]\r\n6=0,Gray\r\n";
  // A game with a damaged line is still a game: the program opens it and tells the damage.
  struct GameFile {
    const char* what;
    Kind kind;
    QByteArray bytes;    // of a file
    const char* dumped;  // a line gamedump prints, or nothing to look for
    const char* refused[2];  // why the open commands refuse it, in English and French; none for a game
  };
  static const GameFile files[] = {
      {"one-digit jerseys", Kind::File, header + "[PERIODE1]\r\n1=10:00,ARRET,IN-4-,IN-6-\r\n2=10:00,DEPART\r\n",
       "Event E1 1,10:00,ARRET,IN-04-,IN-06-", {}},
      {"an empty line-up", Kind::File,
       header + "[PERIODE1]\r\n1=10:00,ARRET,IN-04-,IN-06-\r\n2=10:00,DEPART\r\n3=09:00,ARRET,IN-,IN-06-\r\n",
       "Event E3 1,09:00,ARRET,IN-04-,IN-06-", {}},
      {"zero bytes", Kind::File, QByteArray(), nullptr, {"is empty", "est vide"}},
      {"garbage", Kind::File, QByteArrayLiteral("\x89PNG\r\n\x1a\n\xff\xfe garbage \x01\x02"), nullptr,
       {"holds bytes that are not text", "contient des octets qui ne sont pas du texte"}},
      {"NUL bytes in a game", Kind::File, header + QByteArrayLiteral("[PERIODE1]\r\n1=10:00,ARRET,IN-4-\0,IN-6-\r\n"),
       nullptr, {}},
      {"NUL bytes only", Kind::File, QByteArray(64, '\0'), nullptr,
       {"holds bytes that are not text", "contient des octets qui ne sont pas du texte"}},
      {"CR-only lines", Kind::File,
       QByteArray(header).replace("\r\n", "\r") + "[PERIODE1]\r1=10:00,ARRET,IN-4-,IN-6-\r", nullptr,
       {"has lines ended by CR alone", "a des lignes terminées par CR seul"}},
      {"UTF-16", Kind::File, QByteArrayLiteral("\xff\xfe[\0D\0E\0T\0"), nullptr, {"is UTF-16 text", "est un texte UTF-16"}},
      {"enormous numbers", Kind::File,
       header + "[PERIODE1]\r\n99999999999999999999=10:00,ARRET,IN-4-,IN-6-\r\n2=99999999999:00,GFG,0-4,1e308,-1e308\r\n",
       nullptr, {}},
      {"no [DETAILS] section", Kind::File, QByteArrayLiteral("[PERIODE1]\r\n1=10:00,GFG,0-5,40,60\r\n2=09:40,SA,1-6\r\n"),
       nullptr, {"has no [DETAILS] section", "n'a pas de section [DETAILS]"}},
      {"another version", Kind::File, QByteArray(header).replace("VERSION=2.0", "VERSION=1.0"), nullptr,
       {"is not a game of version 2.0", "n'est pas une partie de version 2.0"}},
      {"a folder", Kind::Folder, QByteArray(), nullptr, {"is a folder", "est un dossier"}},
      {"a link loop", Kind::LinkLoop, QByteArray(), nullptr,
       {"is a loop of symbolic links", "est une boucle de liens symboliques"}},
  };
  return files;
}

// Lays the file down at path.
void Lay(const QString& path, Kind kind, const QByteArray& bytes) {
  switch (kind) {
    case Kind::File: writeBytes(path, bytes); break;
    case Kind::Folder: ASSERT_TRUE(QDir().mkdir(path)); break;
    case Kind::LinkLoop: ASSERT_TRUE(QFile::link(path, path)); break;
  }
}

}  // namespace

TEST(ReadOnlyTools, TheGameFileIsLeftAsItWas) {
  const auto& files = Files();
  // Each tool's command line for the game; formscan writes its page into a folder of its own.
  QTemporaryDir pages;
  ASSERT_TRUE(pages.isValid());
  const struct {
    const char* tool;
    std::function<QStringList(const QString& game)> args;
  } tools[] = {
      {"gamedump", [](const QString& game) { return QStringList{game}; }},
      {"inputform", [](const QString& game) { return QStringList{"--game", game, "--trace"}; }},
      {"formscan",
       [&](const QString& game) { return QStringList{"--page", "box", pages.filePath("PAGE.bmp"), "--game", game}; }},
  };
  const QString page = pages.filePath(QStringLiteral("PAGE.bmp"));
  for (const auto& tool : tools)
    for (const auto& file : files) {
      const bool gamedump = tool.tool == std::string("gamedump");
      // The form tools refuse in both languages; gamedump has no language.
      const bool bothLanguages = !gamedump && file.refused[0];
      for (int language = 0; language < (bothLanguages ? 2 : 1); ++language) {
        const bool french = language == 1;
        SCOPED_TRACE(std::string(tool.tool) + ", " + file.what + (french ? ", French" : ""));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString game = dir.filePath(QStringLiteral("READ.GAM"));
        Lay(game, file.kind, file.bytes);
        const QString before = State(game);
        QFile::remove(page);
        QStringList args = tool.args(game);
        if (french) args << QStringLiteral("--french");
        const ToolRun r = RunTool(QLatin1String(tool.tool), args, 60000);
        if (gamedump && file.refused[0]) {
          // What the open commands say of it, told as other damage is: a file gamedump reads is
          // dumped as the load reads it (status 0), one it cannot read is not (status 1).
          EXPECT_TRUE(r.err.contains(QStringLiteral("KORVANE - Error: Invalid File Format (Not a Valid .GAM File)\n\n\"") +
                                     game + QStringLiteral("\" ") + QString::fromUtf8(file.refused[0]) + u'\n'))
              << r.err.toStdString();
          if (file.kind == Kind::File) {
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith(QStringLiteral("LastShooterSlot="))) << r.out.left(200).toStdString();
            EXPECT_TRUE(r.out.contains(QStringLiteral("\nFileName=") + game + u'\n'));
          } else {
            EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
            EXPECT_TRUE(r.err.startsWith(QStringLiteral("gamedump: cannot read ") + game + u'\n')) << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty());
          }
        } else if (gamedump) {
          EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
          EXPECT_FALSE(r.err.contains(QStringLiteral("Invalid File Format"))) << r.err.toStdString();
        } else if (const char* why = file.refused[french ? 1 : 0]) {
          EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
          EXPECT_TRUE(r.err.contains(u'"' + game + QStringLiteral("\" ") + QString::fromUtf8(why))) << r.err.toStdString();
          EXPECT_TRUE(r.out.isEmpty()) << "a form was printed";
          EXPECT_FALSE(QFileInfo::exists(page)) << "a page was written";
        } else {
          EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        }
        if (file.dumped && gamedump) {
          EXPECT_TRUE(r.out.contains(QString::fromLatin1(file.dumped))) << r.out.toStdString();
        }
        EXPECT_EQ(State(game).toStdString(), before.toStdString());
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("READ.GAM")});
      }
    }
}

// The tools that write into a game take none of the files that are no game: the refusal names the
// quoted path and why, status 1, and the file is left as it was with nothing beside it.
TEST(ReadOnlyTools, TheToolsThatWriteAGameRefuseAFileThatIsNoGame) {
  const struct {
    const char* tool;
    QStringList steps;
  } tools[] = {
      {"manualgame", {"team=0", "save"}},
      {"journalstress", {}},
  };
  for (const auto& tool : tools)
    for (const auto& file : Files()) {
      if (!file.refused[0]) continue;
      SCOPED_TRACE(std::string(tool.tool) + ", " + file.what);
      QTemporaryDir dir;
      ASSERT_TRUE(dir.isValid());
      const QString game = dir.filePath(QStringLiteral("WRITE.GAM"));
      Lay(game, file.kind, file.bytes);
      const QString before = State(game);
      const ToolRun r = RunTool(QLatin1String(tool.tool), QStringList{game} + tool.steps, 10000);
      EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
      EXPECT_TRUE(r.err.contains(u'"' + game + QStringLiteral("\" ") + QString::fromUtf8(file.refused[0]))) << r.err.toStdString();
      EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
      EXPECT_EQ(State(game).toStdString(), before.toStdString());
      EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                QStringList{QStringLiteral("WRITE.GAM")});
    }
}

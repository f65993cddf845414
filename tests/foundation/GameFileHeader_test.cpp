/*
 * Checks GameFileHeader. It reads a game file's [DETAILS] header into Facts (whether it is a game,
 * manual input, finished, and whether anything is recorded) and picks the window the game opens
 * in, and it writes one header key back. Each test writes its files into a temporary folder
 * through the game helper. The profile store's cache is cleared first so that nothing read in an
 * earlier test is reused.
 */
#include "foundation/GameFileHeader.h"

#include "FileBytes.h"
#include "foundation/MessageSink.h"
#include "foundation/StringTable.h"
#include "foundation/cinifile.h"
#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using OpensIn = GameFileHeader::OpensIn;

class GameFileHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    platform::ProfileStore::instance().clearCache();
  }
  QString game(const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    writeBytes(path, text);
    return path;
  }
  QTemporaryDir dir;
};

TEST_F(GameFileHeaderTest, ProbeTellsWhatTheHeaderSaysAndWhereTheGameOpens) {
  const struct {
    const char* name;
    QByteArray text;
    bool isGame, manual, finished, recorded;
    OpensIn forInput, fromCommandLine;
  } cases[] = {
      {"live.GAM", "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n2=09:58,SA,0-4\r\n",
       true, false, false, true, OpensIn::LiveWindow, OpensIn::LiveWindow},
      {"manual.GAM", "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\n[PERIODE1]\r\n2=09:58,SA,0-4\r\n", true, true, false,
       true, OpensIn::ManualWindow, OpensIn::ManualWindow},
      {"fresh.GAM", "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n", true, true,
       false, false, OpensIn::ManualWindow, OpensIn::ScoreCard},
      {"short.GAM", "[DETAILS]\r\nVERSION=2.0\r\n[PERIODE1]\r\n2=abcd\r\n", true, false, false, false,
       OpensIn::LiveWindow, OpensIn::ScoreCard},
      {"over.GAM", "[DETAILS]\r\nVERSION=2.0\r\nTERMINE=1\r\n[PERIODE1]\r\n2=09:58,SA,0-4\r\n", true, false, true, true,
       OpensIn::LiveWindow, OpensIn::LiveWindow},
      {"old.GAM", "[DETAILS]\r\nVERSION=2.00\r\n[PERIODE1]\r\n2=09:58,SA,0-4\r\n", false, false, false, true,
       OpensIn::Nothing, OpensIn::Nothing},
      {"text.GAM", "not a game at all", false, false, false, false, OpensIn::Nothing, OpensIn::Nothing},
  };
  // The window for input follows INPUTTYPE alone, with 1 giving the manual window. From the
  // command line, a game with nothing recorded opens the score card instead. A VERSION other than
  // exactly 2.0, such as 2.00, or text without a header is no game and opens nothing.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const GameFileHeader::Facts f = GameFileHeader::Probe(game(c.name, c.text));
    EXPECT_EQ(f.isGame, c.isGame);
    EXPECT_EQ(f.manualInput(), c.manual);
    EXPECT_EQ(f.finished, c.finished);
    EXPECT_EQ(f.recorded, c.recorded);
    EXPECT_EQ(f.forInput(), c.forInput);
    EXPECT_EQ(f.fromCommandLine(), c.fromCommandLine);
  }
  // A path with no file behind it counts as no game, not as a failure.
  const GameFileHeader::Facts missing = GameFileHeader::Probe(dir.filePath(QStringLiteral("missing.GAM")));
  EXPECT_FALSE(missing.isGame);
  EXPECT_EQ(missing.fromCommandLine(), OpensIn::Nothing);
}

TEST_F(GameFileHeaderTest, WriteChangesOneKeyOrReportsTheFailureAndLeavesTheFile) {
  const QByteArray before = "[DETAILS]\r\nVERSION=2.0\r\nTERMINE=0\r\n[0]\r\n1=04,ANNA\r\n";
  const QString path = game("g.GAM", before);
  CollectingSink sink;
  ASSERT_TRUE(GameFileHeader::Write(path, gamefile::kFinishedKey, QStringLiteral("1"), &sink, 0));
  EXPECT_TRUE(sink.messages.empty());
  EXPECT_TRUE(GameFileHeader::Probe(path).finished);
  // Only the value of TERMINE changes, and every other byte, the roster section included, stays as
  // it was.
  EXPECT_EQ(readBytes(path), QByteArray("[DETAILS]\r\nVERSION=2.0\r\nTERMINE=1\r\n[0]\r\n1=04,ANNA\r\n"));

  auto& store = platform::ProfileStore::instance();
  store.setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  const bool ok = GameFileHeader::Write(path, gamefile::TeamColourKey(1), QStringLiteral("255"), &sink, 4000);
  // With no sink the failure is only returned, so the single message checked below comes from the
  // call before this one.
  const bool quiet = GameFileHeader::Write(path, gamefile::kNotesKey, QStringLiteral("x"), nullptr, 0);
  store.setWriter(&platform::ProfileStore::atomicWrite);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(quiet);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 4000));
  EXPECT_TRUE(sink.messages[0].text.contains(path));
  EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("disk full")));
  // A failed write leaves the file exactly as the first, successful write left it.
  EXPECT_EQ(readBytes(path), QByteArray("[DETAILS]\r\nVERSION=2.0\r\nTERMINE=1\r\n[0]\r\n1=04,ANNA\r\n"));
}

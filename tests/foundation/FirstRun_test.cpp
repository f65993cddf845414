/*
 * Checks the first-start set-up of the configuration file. IsFirstRun decides from the key names
 * in the [CONFIGURATION] section whether the defaults still have to be written, and
 * WriteFirstRunDefaults writes them into CONFIG.INI inside a temporary folder. Each test starts
 * from a fresh folder with its own cinifile reader, and a failing writer stands in for a full
 * disk.
 */
#include "foundation/FirstRun.h"
#include "FileBytes.h"
#include "foundation/StringTable.h"
#include "foundation/cinifile.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class FirstRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = dir.path();
    config = folder + QStringLiteral("/CONFIG.INI");
  }
  QTemporaryDir dir;
  QString folder, config;
  cinifile ini;
};

TEST_F(FirstRunTest, NewInstallationGetsTheCompleteFile) {
  ASSERT_TRUE(IsFirstRun(ini, config));
  CollectingSink sink;
  ASSERT_TRUE(WriteFirstRunDefaults(config, folder, 0, &sink));
  EXPECT_TRUE(sink.messages.empty());

  QByteArray expected = readBytes(QStringLiteral(BS_TEST_DATA_DIR "/first_run/CONFIG.INI"));
  ASSERT_FALSE(expected.isEmpty());
  // The expected file names the installation folder by a placeholder, which is replaced with this
  // run's temporary path before the byte comparison.
  expected.replace("@FOLDER@", folder.toUtf8());
  EXPECT_EQ(readBytes(config), expected);
  EXPECT_FALSE(IsFirstRun(ini, config));
}

TEST_F(FirstRunTest, FirstRunTestCountsKeyNamesWithTheirSeparators) {
  // The threshold lies between 9 and 10. Counting a NUL after each key name, a section listing of
  // 9 characters or fewer is still a first run, and one of 10 or more is not.
  const struct {
    const char* file;
    bool firstRun;
  } cases[] = {
      {nullptr, true},                                              // no file at all
      {"[TEAM]\r\n1=LYNX\r\n", true},                              // no [CONFIGURATION]
      {"[CONFIGURATION]\r\n", true},                               // empty section
      {"[CONFIGURATION]\r\nLANGUE=4000\r\n", true},                // 7 characters with the NUL
      {"[CONFIGURATION]\r\nABCDEFGH=1\r\n", true},                 // 9
      {"[CONFIGURATION]\r\nABCDEFGHI=1\r\n", false},               // 10
      {"[CONFIGURATION]\r\nLANGUE=0\r\nKEYPAD=True\r\n", false},   // 14
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file ? c.file : "(none)");
    QFile::remove(config);
    // The profile store caches what it has read, so clearing it makes each case read the file just
    // written or removed.
    platform::ProfileStore::instance().clearCache();
    if (c.file) writeBytes(config, c.file);
    EXPECT_EQ(IsFirstRun(ini, config), c.firstRun);
  }
}

TEST_F(FirstRunTest, RewritingReplacesOnlyTheDefaultKeys) {
  writeBytes(config,
             "[CONFIGURATION]\r\nLANGUE=4000\r\n"
             "[TEAM]\r\n1=OLD,X ,Old Team ,U1-a,U2-b,4,4,5,5,2,0,1\r\n7=OWLS,B ,Night School ,U1----,U2----,2,4,5,5,2,0,0\r\n"
             "[1]\r\n1=2,Old Player,6ft,150lbs,20,Senior,\r\n33=1,Kept Player,6ft,150lbs,20,Senior,\r\n");
  ASSERT_TRUE(IsFirstRun(ini, config));
  ASSERT_TRUE(WriteFirstRunDefaults(config, folder, 0));

  // The language key is set to the language passed in, 0 here, replacing the 4000 the file held.
  EXPECT_EQ(ini.get("CONFIGURATION", "LANGUE"), "0");
  EXPECT_EQ(ini.INISection().count(QChar(u'\0')), 28);
  ini.setSection("TEAM");
  // Team 7 keeps its place and its line, and the missing default keys 2 to 6 are added after it.
  EXPECT_EQ(ini.INISection(), QString::fromLatin1("1\0" "7\0" "2\0" "3\0" "4\0" "5\0" "6\0", 14));
  EXPECT_EQ(ini.get("TEAM", "1"), "LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,0");
  EXPECT_EQ(ini.get("TEAM", "7"), "OWLS,B ,Night School ,U1----,U2----,2,4,5,5,2,0,0");
  // Roster key 33 is not a default key, so it survives while key 1 beside it is replaced.
  EXPECT_EQ(ini.get("1", "33"), "1,Kept Player,6ft,150lbs,20,Senior,");
  EXPECT_EQ(ini.get("1", "1"), "0,Adrien Poulsard,6ft 11in,185lbs,18,Senior,");
  EXPECT_EQ(ini.get("4", "3"), "1,Damien Gillivrand,7pi 4in,220lbs,17,College,");
}

TEST_F(FirstRunTest, FailedWriteIsReportedInTheCurrentLanguage) {
  auto& store = platform::ProfileStore::instance();
  store.setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  CollectingSink sink;
  const bool ok = WriteFirstRunDefaults(config, folder, 4000, &sink);
  // The real writer is put back before any check, so a failed assertion cannot leave later tests
  // writing through the failing one.
  store.setWriter(&platform::ProfileStore::atomicWrite);

  EXPECT_FALSE(ok);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 4000));
  EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(1137, 4000)));
  EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("disk full")));
  EXPECT_FALSE(QFile::exists(config));
  EXPECT_TRUE(IsFirstRun(ini, config));  // the next start tries again
}

}  // namespace

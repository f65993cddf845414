/*
 * Tests for reading and writing the CONFIGURATION settings, for choosing where a game named on the
 * command line opens, and for the one-copy lock. Each test gets a temporary program folder and a
 * Module1 whose Main has run there, and values are written into the config file before the readers
 * are called. Between cases the file is removed and the ProfileStore cache cleared, so no earlier
 * value is read back. A failing writer is swapped in to check that a failed repair is reported
 * through a message sink.
 */
#include "foundation/Settings.h"
#include "platform/SingleInstance.h"
#include "foundation/StringTable.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  // ProgramFolder must be set before Main; the assertion stops the test if the temporary folder
  // could not be made.
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    m.ProgramFolder = dir.path();
    m.Main();
  }
  // Asserting on each write stops the test at the first key the store refuses.
  void put(const char* key, const char* value) { ASSERT_TRUE(m.Ini.set(QStringLiteral("CONFIGURATION"), key, value)); }
  QString stored(const char* key) { return m.Ini.get(QStringLiteral("CONFIGURATION"), key); }
  void startWith(const std::vector<std::pair<const char*, const char*>>& values) {
    // The path is set before writing, so the values land in the file the readers load.
    m.Ini.setPath(m.ConfigPath());
    for (const auto& [k, v] : values) put(k, v);
  }

  QTemporaryDir dir;
  Module1 m;
};

// Each case: the stored values (nullptr leaves a key out) and what the program then holds.
TEST_F(SettingsTest, ValuesReadWithTheirFallbacks) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, const char*>> values;
    std::function<void(const Module1&)> check;
  };
  const std::vector<Case> cases = {
      {"zone colours missing take their defaults", {},
       [](const Module1& m) {
         EXPECT_EQ(m.ZoneColours[0], 9092558);
         EXPECT_EQ(m.ZoneColours[1], 10132122);
         EXPECT_EQ(m.ZoneColours[2], 8454143);
       }},
      {"non-numeric zone colours take their defaults",
       {{"COULEUR2PTS", "red"}, {"COULEURBOX", "-"}, {"COULEUR3PTS", "x8454143"}},
       [](const Module1& m) {
         EXPECT_EQ(m.ZoneColours[0], 9092558);
         EXPECT_EQ(m.ZoneColours[1], 10132122);
         EXPECT_EQ(m.ZoneColours[2], 8454143);
       }},
      {"explicit zone colours are honoured, black too",
       {{"COULEUR2PTS", "0"}, {"COULEURBOX", " 255"}, {"COULEUR3PTS", "65280.5"}},
       [](const Module1& m) {
         EXPECT_EQ(m.ZoneColours[0], 0);
         EXPECT_EQ(m.ZoneColours[1], 255);
         EXPECT_EQ(m.ZoneColours[2], 65280);  // a half goes to the even neighbour
       }},
      {"button colour 0 is middle grey", {{"COULEURBUT", "0"}},
       [](const Module1& m) { EXPECT_EQ(m.ButtonColour, 0x808080); }},
      {"button colour missing is middle grey", {}, [](const Module1& m) { EXPECT_EQ(m.ButtonColour, 0x808080); }},
      {"button colour 255 is red", {{"COULEURBUT", "255"}}, [](const Module1& m) { EXPECT_EQ(m.ButtonColour, 255); }},
      {"LANGUE 1000 is French", {{"LANGUE", "1000"}}, [](const Module1& m) { EXPECT_EQ(m.LanguageOffset, 4000); }},
      {"LANGUE 4000 is French", {{"LANGUE", "4000"}}, [](const Module1& m) { EXPECT_EQ(m.LanguageOffset, 4000); }},
      {"LANGUE 0 is English", {{"LANGUE", "0"}}, [](const Module1& m) { EXPECT_EQ(m.LanguageOffset, 0); }},
      {"LANGUE missing is English", {}, [](const Module1& m) { EXPECT_EQ(m.LanguageOffset, 0); }},
      {"toggles need exactly True", {{"SAVEREBOUND", "true"}, {"KEYPAD", "True"}},
       [](const Module1& m) {
         EXPECT_FALSE(m.SaveRebound);
         EXPECT_TRUE(m.KeypadOn);
       }},
      {"toggles missing are off", {},
       [](const Module1& m) {
         EXPECT_FALSE(m.SaveRebound);
         EXPECT_FALSE(m.KeypadOn);
       }},
      {"key bindings: the code before the first dash; All serves ALL",
       {{"PF", "105-9-PAGEUP"}, {"CLOCK", "13"}, {"All", "96-0-INS"}, {"OK1", ""}},
       [](const Module1& m) {
         // "105-9-PAGEUP" gives 105, the digits before the first dash; "13" with no dash and an
         // empty value both give 0.
         EXPECT_EQ(m.KeypadKeys[kpPF].Code, 105);
         EXPECT_EQ(m.KeypadKeys[kpCLOCK].Code, 0);
         EXPECT_EQ(m.KeypadKeys[kpALL].Code, 96);
         EXPECT_EQ(m.KeypadKeys[kpOK1].Code, 0);
       }},
  };
  // Main runs on the fresh Module1 before the file is removed and rewritten, so the readers see
  // only this case's values.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Module1 fresh;
    fresh.ProgramFolder = m.ProgramFolder;
    fresh.Main();
    QFile::remove(m.ConfigPath());
    platform::ProfileStore::instance().clearCache();
    startWith(c.values);
    ReadColoursAndLanguage(fresh);
    ReadKeypadAndToggles(fresh);
    c.check(fresh);
  }
}

// A "LANGUE" the program has no texts for starts it in English, and the file keeps the value
// until the language is switched. Before, 99999 gave an offset with no text behind it: every
// window title blank.
TEST_F(SettingsTest, LanguageOtherThanEnglishOrFrenchStartsInEnglishAndStaysInTheFile) {
  const struct {
    const char* value;
    int offset;
  } cases[] = {
      {" 1000 ", 4000}, {"99999", 0}, {"1", 0},     {"2000", 0},      {"5000", 0},
      {"-4000", 0},     {"32767", 0}, {"69536", 0}, {"4000000000", 0}, {"French", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    QFile::remove(m.ConfigPath());
    platform::ProfileStore::instance().clearCache();
    startWith({{"LANGUE", c.value}});
    QFile config(m.ConfigPath());
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    // The file bytes are kept so the test can show the reader wrote nothing back.
    const QByteArray before = config.readAll();
    config.close();

    Module1 fresh;
    fresh.ProgramFolder = m.ProgramFolder;
    fresh.Main();
    ReadColoursAndLanguage(fresh);
    EXPECT_EQ(fresh.LanguageOffset, c.offset);
    EXPECT_FALSE(Tr(1001, fresh.LanguageOffset).isEmpty()) << "the live window's title";
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    EXPECT_EQ(config.readAll(), before) << "nothing written back";
  }
}

TEST_F(SettingsTest, LabelsAndFoldersAreRepairedInTheFile) {
  // The expected outcome: "Points" and the folder "ab" are replaced and written back, while
  // "R-Rebounds" and "/sc" are kept.
  startWith({{"STATU1", "Points"}, {"STATU2", "R-Rebounds"}, {"LASTPATHGAME", "ab"}, {"LASTPATHBMP", "/sc"}});
  ASSERT_TRUE(ReadLabelsAndFolders(m));
  EXPECT_EQ(m.UserStatLabels[0], "U1----");
  EXPECT_EQ(stored("STATU1"), "U1----");
  EXPECT_EQ(m.UserStatLabels[1], "R-Rebounds");
  EXPECT_EQ(m.LastPathGame, dir.path());
  EXPECT_EQ(stored("LASTPATHGAME"), dir.path());
  EXPECT_EQ(m.LastPathBmp, "/sc");

  QFile::remove(m.ConfigPath());
  platform::ProfileStore::instance().clearCache();
  // With no file, every label and folder takes its default, and the default is written.
  ASSERT_TRUE(ReadLabelsAndFolders(m));  // all missing
  EXPECT_EQ(stored("STATU2"), "U2----");
  EXPECT_EQ(stored("LASTPATHBMP"), dir.path());
}

TEST_F(SettingsTest, FailedRepairKeepsTheDefaultInMemoryAndTellsTheUser) {
  auto& store = platform::ProfileStore::instance();
  // This writer always fails, so every repair the reader tries fails.
  store.setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("read-only");
    return false;
  });
  CollectingSink sink;
  // The message title is then looked up with offset 4000, matching Tr(1060, 4000).
  m.LanguageOffset = 4000;
  const bool ok = ReadLabelsAndFolders(m, &sink);
  // The writer is restored before any assertion, so a failure here cannot leave later tests with a
  // broken store.
  store.setWriter(&platform::ProfileStore::atomicWrite);
  EXPECT_FALSE(ok);
  EXPECT_EQ(m.UserStatLabels[0], "U1----");
  EXPECT_EQ(m.LastPathBmp, dir.path());
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages[0].title, Tr(1060, 4000));
}

TEST_F(SettingsTest, ChangedSettingsAreWritten) {
  m.KeypadOn = true;
  m.SaveRebound = false;
  m.LastPathGame = "/games";
  m.LastPathBmp = "/scans";
  ASSERT_TRUE(SaveKeypadOn(m));
  ASSERT_TRUE(SaveSaveRebound(m));
  ASSERT_TRUE(SaveLastFolders(m));
  EXPECT_EQ(stored("KEYPAD"), "True");
  EXPECT_EQ(stored("SAVEREBOUND"), "False");
  EXPECT_EQ(stored("LASTPATHGAME"), "/games");
  EXPECT_EQ(stored("LASTPATHBMP"), "/scans");

  // Each call flips the offset between 0 and 4000 and stores the new value.
  ASSERT_TRUE(SwitchLanguage(m));
  EXPECT_EQ(m.LanguageOffset, 4000);
  EXPECT_EQ(stored("LANGUE"), "4000");
  ASSERT_TRUE(SwitchLanguage(m));
  EXPECT_EQ(m.LanguageOffset, 0);
  EXPECT_EQ(stored("LANGUE"), "0");
}

TEST_F(SettingsTest, CommandLineDecidesWhereAGameOpens) {
  auto game = [&](const char* name, const QByteArray& text) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return dir.filePath(name);
  };
  // INPUTTYPE 0 opens the live window and 1 the manual one; without it the file goes to the score
  // card.
  const QString live = game("live.GAM", "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n2=09:58,SA,0-4\r\n");
  const QString manual = game("manual.GAM", "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\n[PERIODE1]\r\n1=10:00,ARRET\r\n2=09:58,SA,0-4\r\n");
  const QString fresh = game("fresh.GAM", "[DETAILS]\r\nVERSION=2.0\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n");
  const QString shortSecond = game("short.GAM", "[DETAILS]\r\nVERSION=2.0\r\n[PERIODE1]\r\n2=abcd\r\n");
  const QString other = game("old.GAM", "[DETAILS]\r\nVERSION=2.00\r\n[PERIODE1]\r\n2=09:58,SA,0-4\r\n");
  const QString lower = game("lower.gam", "[DETAILS]\r\nVERSION=2.0\r\n[PERIODE1]\r\n2=09:58,SA,0-4\r\n");

  using Refusal = GameFileHeader::Refusal;
  const struct {
    QString arguments;
    OpenIn where;
    QString path;
    Refusal refusal = Refusal::None;  // a file named that is refused, with its reason
  } cases[] = {
      {QString(), OpenIn::Nothing, QString()},
      {QLatin1Char('"') + live + QLatin1Char('"'), OpenIn::LiveWindow, live},
      {manual, OpenIn::ManualWindow, manual},
      {fresh, OpenIn::ScoreCard, fresh},
      {shortSecond, OpenIn::ScoreCard, shortSecond},
      {other, OpenIn::Nothing, other, Refusal::OtherVersion},
      {lower, OpenIn::Nothing, QString()},
      {dir.filePath("missing.GAM"), OpenIn::Nothing, dir.filePath("missing.GAM"), Refusal::Missing},
      {QStringLiteral("--help"), OpenIn::Nothing, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.toStdString());
    const CommandLineGame g = ResolveCommandLineGame(m.Ini, c.arguments);
    EXPECT_EQ(g.where, c.where);
    EXPECT_EQ(g.path, c.path);
    EXPECT_EQ(g.refusal, c.refusal);
  }
}

TEST_F(SettingsTest, OneCopyAtATimePerProgramFolder) {
  // Held by pointer so the first copy can end partway through and release the lock.
  auto first = std::make_unique<SingleInstance>(dir.path());
  ASSERT_TRUE(first->acquire());
  SingleInstance second(dir.path());
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(first->held());

  first.reset();  // the first copy ends
  SingleInstance third(dir.path());
  EXPECT_TRUE(third.acquire());
}

TEST_F(SettingsTest, LockLeftByAnEndedCopyIsTakenOver) {
  // The lock file is written by hand as a process number, a name and a blank line.
  QFile f(dir.filePath(SingleInstance::lockFileName()));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("2147480000\ncourtstats\n\n");  // a process number no running process has
  f.close();
  SingleInstance instance(dir.path());
  EXPECT_TRUE(instance.acquire());
}

}  // namespace

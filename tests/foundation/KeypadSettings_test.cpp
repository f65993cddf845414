// Loading, capturing and saving the keypad bindings of CONFIG.INI.
#include "foundation/KeypadSettings.h"

#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// First-run values hold the code, a dash, then the label shown in the box; the seventeenth key is
// spelt "All" here but is read back later as "ALL".
const char* const kFirstRun[kKeypadCommands][2] = {
    {"CLOCK", "13-ENTER"},  {"OK0", "8-BACK"},       {"CLR", "107-PLUS"},   {"PF", "105-9-PAGEUP"},
    {"TF", "102-6-RIGHT"},  {"BS", "103-7-HOME"},    {"ST", "104-8-UP"},    {"DR", "98-2-DOWN"},
    {"OR", "97-1-END"},     {"TO", "99-3-HOME"},     {"A", "110-.-DELETE"}, {"U1", "100-4-LEFT"},
    {"U2", "101-5-CLEAR"},  {"IN", "111-DIVISE"},    {"OUT", "106-MULT"},   {"All", "96-0-INS"},
    {"OK1", "109-MINUS"}};

class KeypadSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    state.Main();
    // Points ConfigPath into a temporary directory, so each test writes its own CONFIG.INI and
    // QTemporaryDir removes it afterwards.
    state.ProgramFolder = dir.path();
    state.Ini.setPath(state.ConfigPath());
    for (const auto& kv : kFirstRun) write(QLatin1String(kv[0]), QLatin1String(kv[1]));
  }
  // ProfileStore::instance() is shared by all tests, so the atomic writer is put back here; a
  // failing writer left behind by one test would break the next.
  void TearDown() override { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }
  void write(const QString& key, const QString& value) { state.Ini.set(QStringLiteral("CONFIGURATION"), key, value); }
  QString read(const QString& key) {
    state.Ini.setPath(state.ConfigPath());
    return state.Ini.get(QStringLiteral("CONFIGURATION"), key);
  }

  QTemporaryDir dir;
  Module1 state;
};

// Each box shows the text after the first dash and holds the code before it; loading also sets
// KeypadKeys at once.
TEST_F(KeypadSettings, LoadShowsTheLabelsAndSetsTheCodes) {
  const KeypadBoxes boxes = LoadKeypadBindings(state);
  const char* labels[kKeypadCommands] = {"ENTER",   "BACK",   "PLUS",     "9-PAGEUP", "6-RIGHT", "7-HOME",
                                         "8-UP",    "2-DOWN", "1-END",    "3-HOME",   ".-DELETE", "4-LEFT",
                                         "5-CLEAR", "DIVISE", "MULT",     "0-INS",    "MINUS"};
  const qint16 codes[kKeypadCommands] = {13, 8, 107, 105, 102, 103, 104, 98, 97, 99, 110, 100, 101, 111, 106, 96, 109};
  for (int i = 0; i < kKeypadCommands; ++i) {
    EXPECT_EQ(boxes[i].text, QLatin1String(labels[i])) << i;
    EXPECT_EQ(boxes[i].pendingCode, codes[i]) << i;
    EXPECT_EQ(state.KeypadKeys[i].Code, codes[i]) << i;
  }
}

TEST_F(KeypadSettings, BindingWithoutDashShowsAnEmptyBoxAndSavesCodeZero) {
  // "13" has no dash: the box is left empty with code 0, while the live code 13 stays until the
  // save writes "0-" and applies 0.
  write(QStringLiteral("CLOCK"), QStringLiteral("13"));
  state.KeypadKeys[kpCLOCK].Code = 13;
  KeypadBoxes boxes = LoadKeypadBindings(state);
  EXPECT_EQ(boxes[kpCLOCK].text, QString());
  EXPECT_EQ(boxes[kpCLOCK].pendingCode, 0);
  EXPECT_EQ(state.KeypadKeys[kpCLOCK].Code, 13) << "the code stays until saved";
  ASSERT_TRUE(SaveKeypadBindings(state, boxes));
  EXPECT_EQ(read(QStringLiteral("CLOCK")), QStringLiteral("0-"));
  EXPECT_EQ(state.KeypadKeys[kpCLOCK].Code, 0);
}

TEST_F(KeypadSettings, CapturedKeysGiveTheirBinding) {
  struct Case {
    int key;
    const char* binding;
  };
  // Keypad, top-row and NumLock-off codes give one binding: 96, 45 and 48 all give "96-0-INS", so
  // the keypad code is the one stored.
  const Case cases[] = {
      {96, "96-0-INS"},   {45, "96-0-INS"},     {48, "96-0-INS"},     {97, "97-1-END"},     {35, "97-1-END"},
      {50, "98-2-DOWN"},  {34, "99-3-HOME"},    {100, "100-4-LEFT"},  {12, "101-5-CLEAR"},  {54, "102-6-RIGHT"},
      {36, "103-7-HOME"}, {38, "104-8-UP"},     {105, "105-9-PAGEUP"}, {33, "105-9-PAGEUP"}, {107, "107-PLUS"},
      {8, "8-BACK"},      {106, "106-MULT"},    {110, "110-.-DELETE"}, {46, "110-.-DELETE"}, {144, "144-NUMLOCK"},
      {109, "109-MINUS"}, {111, "111-DIVISE"},  {13, "13-ENTER"},     {81, "81-Q"},         {112, "112-p"},
  };
  for (const Case& c : cases) EXPECT_EQ(KeyBindingText(c.key), QLatin1String(c.binding)) << c.key;

  KeypadBox box{QStringLiteral("old"), 5};
  // CaptureKey replaces both the text and the pending code: 34 becomes "3-HOME" with code 99.
  CaptureKey(box, 34);  // Page Down with NumLock off
  EXPECT_EQ(box.text, QStringLiteral("3-HOME"));
  EXPECT_EQ(box.pendingCode, 99);
}

TEST_F(KeypadSettings, SaveWritesAllSeventeenBindingsAndTheCodes) {
  KeypadBoxes boxes = LoadKeypadBindings(state);
  CaptureKey(boxes[kpTO], 34);
  // ALL takes 13, which CLOCK already has; the save accepts the duplicate and both codes end up
  // 13.
  CaptureKey(boxes[kpALL], 13);
  CaptureKey(boxes[kpU1], 81);
  ASSERT_TRUE(SaveKeypadBindings(state, boxes));
  EXPECT_EQ(read(QStringLiteral("TO")), QStringLiteral("99-3-HOME"));
  EXPECT_EQ(read(QStringLiteral("ALL")), QStringLiteral("13-ENTER"));
  EXPECT_EQ(read(QStringLiteral("U1")), QStringLiteral("81-Q"));
  EXPECT_EQ(read(QStringLiteral("PF")), QStringLiteral("105-9-PAGEUP"));
  EXPECT_EQ(read(QStringLiteral("OK1")), QStringLiteral("109-MINUS"));
  EXPECT_EQ(state.KeypadKeys[kpALL].Code, 13);
  EXPECT_EQ(state.KeypadKeys[kpCLOCK].Code, 13);
  EXPECT_EQ(state.KeypadKeys[kpU1].Code, 81);
  // The key written "All" by the first run keeps its one entry.
  EXPECT_EQ(platform::ProfileStore::instance().keys(state.ConfigPath(), QStringLiteral("CONFIGURATION")).size(),
            kKeypadCommands);
}

TEST_F(KeypadSettings, AFailedWriteIsReportedAndTheCodesStillApply) {
  KeypadBoxes boxes = LoadKeypadBindings(state);
  CaptureKey(boxes[kpCLR], 65);
  // A writer that always fails with an error message, installed on the shared store.
  platform::ProfileStore::instance().setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  // The save reports failure, yet the captured code 65 is applied to KeypadKeys anyway, while the
  // file keeps "107-PLUS".
  EXPECT_FALSE(SaveKeypadBindings(state, boxes));
  EXPECT_EQ(state.KeypadKeys[kpCLR].Code, 65);
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  EXPECT_EQ(read(QStringLiteral("CLR")), QStringLiteral("107-PLUS"));
}

}  // namespace

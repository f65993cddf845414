/*
 * Tests TeamStore, which keeps teams and rosters in an INI-style settings file through cinifile
 * and the shared ProfileStore. Teams are [TEAM] entries keyed by id, and a deleted team is left as
 * the marker "0". Each roster is a section named by the team id and keyed by jersey. The fixture
 * tests compare the exact file bytes after adds, saves, roster rewrites and deletes. They also
 * swap the ProfileStore writer to make writes fail, and TearDown puts it back. Free helpers are
 * tested last: the comma cleaners, the new-team and position texts, the team list sort and
 * applying one player edit.
 */
#include "teams/TeamStore.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// The whole file, or an empty string if it cannot be opened, so a missing file compares as empty.
std::string readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// A failed open is a fatal failure for the test, and the helper returns without writing.
void writeBytes(const QString& path, const std::string& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Lines joined the way the settings file is written; as std::string so that a failure prints them.
std::string lines(std::initializer_list<const char*> ls) {
  std::string out;
  for (const char* l : ls) out += std::string(l) + "\r\n";
  return out;
}

// The two labels AddTeam writes as a new team's fourth and fifth fields.
const std::array<QString, 2> kLabels = {QStringLiteral("U1----"), QStringLiteral("U2----")};

// Fields in RosterEntry order: number, position code, name, height, weight, age, grade. Any text
// not given is empty.
RosterEntry player(const char* number, int position, const char* name, const char* height = "", const char* weight = "",
                   const char* age = "", const char* grade = "") {
  return {QString::fromUtf8(number), position, QString::fromUtf8(name), QString::fromUtf8(height),
          QString::fromUtf8(weight), QString::fromUtf8(age), QString::fromUtf8(grade)};
}

class TeamStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  // Puts the atomic writer back so a swapped writer cannot make later tests fail their writes.
  void TearDown() override { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }
  // Clears the ProfileStore cache after writing, so the store's next read sees these bytes.
  void seed(const std::string& bytes) {
    writeBytes(path, bytes);
    platform::ProfileStore::instance().clearCache();
  }

  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("CONFIG.INI"));
  cinifile ini;
  // path is built from dir, declared before it, and the store reads and writes that file through
  // ini.
  TeamStore store{ini, path};
};

TEST_F(TeamStoreTest, ScriptedAddsSavesRosterEditsAndDeletesGiveExactLines) {
  seed(lines({"[CONFIGURATION]", "LANGUE=0"}));

  // A new team has blank category and name, the given labels and the default parameters. That is
  // ten fields, with no colour or flag, and the section is appended after the existing ones.
  ASSERT_EQ(store.AddTeam(QStringLiteral("Newteam"), kLabels), 1);
  ASSERT_EQ(store.AddTeam(QStringLiteral("Nouveau"), kLabels), 2);
  EXPECT_EQ(readBytes(path), lines({"[CONFIGURATION]", "LANGUE=0", "[TEAM]", "1=Newteam, , ,U1----,U2----,8,4,5,5,2",
                                    "2=Nouveau, , ,U1----,U2----,8,4,5,5,2"}));

  // A save writes all twelve fields; the roster goes in list order, one entry per jersey.
  TeamRecord lynx = store.ReadTeam(1);
  lynx.Abbreviation = QStringLiteral("LYNX");
  lynx.Category = QStringLiteral("AAA ");
  lynx.FullName = QStringLiteral("Basketball College ");
  lynx.UserStat1 = QStringLiteral("U1-Deflections");
  lynx.Colour = QStringLiteral("8438015");
  lynx.MainTeam = QStringLiteral("1");
  ASSERT_TRUE(store.WriteTeam(1, lynx));
  // A roster value is position, name, height, weight, age and grade with a trailing comma, and
  // empty fields are kept.
  ASSERT_TRUE(store.WriteRoster(1, {player("23", 2, "Ann Lee", "6ft 8in", "176lbs", "17", "Senior"),
                                    player("5", 0, "Bo Park"), player("0", 9, "Cy Diaz", "", "", "", "")}));
  ASSERT_TRUE(store.WriteRoster(2, {player("7", 1, "Dee Fox")}));
  EXPECT_EQ(readBytes(path),
            lines({"[CONFIGURATION]", "LANGUE=0", "[TEAM]",
                   "1=LYNX,AAA ,Basketball College ,U1-Deflections,U2----,8,4,5,5,2,8438015,1",
                   "2=Nouveau, , ,U1----,U2----,8,4,5,5,2", "[1]", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,",
                   "5=0,Bo Park,,,,,", "0=9,Cy Diaz,,,,,", "[2]", "7=1,Dee Fox,,,,,"}));

  // A roster edit rewrites the section whole, at the end of the file.
  ASSERT_TRUE(store.WriteRoster(1, {player("5", 0, "Bo Park"), player("23", 2, "Ann Lee", "6ft 8in")}));
  EXPECT_EQ(readBytes(path),
            lines({"[CONFIGURATION]", "LANGUE=0", "[TEAM]",
                   "1=LYNX,AAA ,Basketball College ,U1-Deflections,U2----,8,4,5,5,2,8438015,1",
                   "2=Nouveau, , ,U1----,U2----,8,4,5,5,2", "[2]", "7=1,Dee Fox,,,,,", "[1]", "5=0,Bo Park,,,,,",
                   "23=2,Ann Lee,6ft 8in,,,,"}));

  // Deleting keeps the key with "0" and takes the roster with it; the next team reuses the id.
  ASSERT_TRUE(store.DeleteTeam(2));
  EXPECT_EQ(readBytes(path),
            lines({"[CONFIGURATION]", "LANGUE=0", "[TEAM]",
                   "1=LYNX,AAA ,Basketball College ,U1-Deflections,U2----,8,4,5,5,2,8438015,1", "2=0", "[1]",
                   "5=0,Bo Park,,,,,", "23=2,Ann Lee,6ft 8in,,,,"}));
  // Id 2 is reused in place of the marker, and the labels passed here replace the defaults.
  ASSERT_EQ(store.AddTeam(QStringLiteral("Newteam"), {QStringLiteral("U1-A"), QStringLiteral("U2-B")}), 2);
  EXPECT_EQ(readBytes(path),
            lines({"[CONFIGURATION]", "LANGUE=0", "[TEAM]",
                   "1=LYNX,AAA ,Basketball College ,U1-Deflections,U2----,8,4,5,5,2,8438015,1",
                   "2=Newteam, , ,U1-A,U2-B,8,4,5,5,2", "[1]", "5=0,Bo Park,,,,,", "23=2,Ann Lee,6ft 8in,,,,"}));
  // The reused id does not bring back the deleted team's roster.
  EXPECT_TRUE(store.ReadRoster(2).empty());

  // An empty roster leaves no section behind.
  ASSERT_TRUE(store.WriteRoster(1, {}));
  EXPECT_EQ(readBytes(path).find("[1]"), std::string::npos);
}

// The first key whose value trims to "0", in file order, is reused. Otherwise the id is one past
// the highest key, so keys 5, 2, 9 give 10, not 4. "00" is not a marker.
TEST_F(TeamStoreTest, NewTeamIdReusesFirstDeletedIdInFileOrder) {
  struct Case {
    const char* name;
    std::string file;
    int id;
  } cases[] = {
      {"no file", std::string(), 1},
      {"empty [TEAM]", lines({"[TEAM]"}), 1},
      {"no deleted team", lines({"[TEAM]", "1=AAAA,B", "2=CCCC,D", "3=EEEE,F"}), 4},
      {"key 2 deleted", lines({"[TEAM]", "1=AAAA,B", "2=0", "3=EEEE,F"}), 2},
      {"keys 5, 2, 9", lines({"[TEAM]", "5=AAAA,B", "2=CCCC,D", "9=EEEE,F"}), 10},
      {"first deleted in file order", lines({"[TEAM]", "1=AAAA,B", "7=0", "3=0"}), 7},
      {"marker with blanks", lines({"[TEAM]", "1=AAAA,B", "4= 0 "}), 4},
      {"short value is no marker", lines({"[TEAM]", "1=AB", "2=00"}), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // No file at all: the cache is cleared too, as seed does.
    if (c.file.empty()) {
      QFile::remove(path);
      platform::ProfileStore::instance().clearCache();
    } else {
      seed(c.file);
    }
    EXPECT_EQ(store.NewTeamId(), c.id);
  }

  // The new record replaces the marker in place.
  seed(lines({"[TEAM]", "1=AAAA,B", "2=0", "3=EEEE,F"}));
  // The new team fills the marker's line, so the entries after it keep their place.
  ASSERT_EQ(store.AddTeam(QStringLiteral("Newteam"), kLabels), 2);
  EXPECT_EQ(readBytes(path), lines({"[TEAM]", "1=AAAA,B", "2=Newteam, , ,U1----,U2----,8,4,5,5,2", "3=EEEE,F"}));
}

TEST_F(TeamStoreTest, TeamListKeepsFileOrderAndSkipsShortValues) {
  // Of the five entries, "1=A,B" and the marker "2=0" are left out, while "7=AB,C" stays. The
  // result keeps file order, not id order.
  seed(lines({"[TEAM]", "3=LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,0", "1=A,B", "2=0",
              "7=AB,C", "5=HAWKS,Junior"}));
  const auto teams = store.ReadTeamList();
  ASSERT_EQ(teams.size(), 3u);
  EXPECT_EQ(teams[0].Id, 3);
  // Text is abbreviation, " - " and category, with the category's trailing blank kept.
  EXPECT_EQ(teams[0].Text(), QStringLiteral("LYNX - AAA "));
  EXPECT_EQ(teams[1].Id, 7);
  EXPECT_EQ(teams[1].Text(), QStringLiteral("AB - C"));
  EXPECT_EQ(teams[2].Id, 5);
  EXPECT_EQ(teams[2].Text(), QStringLiteral("HAWKS - Junior"));
}

// Fields are read by position, with blanks kept. A ten-field record has empty colour and flag, and
// these read as 0. So do non-numeric values such as "abc" and "yes".
TEST_F(TeamStoreTest, TeamRecordFieldsAndAbsentColourAndFlag) {
  seed(lines({"[TEAM]", "1=LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,1",
              "2=Newteam, , ,U1----,U2----,8,4,5,5,2", "3=X,Y,Z,,,,,,,,abc,yes"}));
  const TeamRecord lynx = store.ReadTeam(1);
  EXPECT_EQ(lynx.Abbreviation, QStringLiteral("LYNX"));
  EXPECT_EQ(lynx.Category, QStringLiteral("AAA "));
  EXPECT_EQ(lynx.FullName, QStringLiteral("Basketball College "));
  EXPECT_EQ(lynx.Minutes, QStringLiteral("2"));
  EXPECT_EQ(lynx.TfMax, QStringLiteral("2"));
  EXPECT_EQ(lynx.ColourValue(), 8438015);
  EXPECT_EQ(lynx.MainTeamValue(), 1);

  const TeamRecord fresh = store.ReadTeam(2);
  EXPECT_EQ(fresh.Category, QStringLiteral(" "));
  EXPECT_TRUE(fresh.Colour.isEmpty());
  EXPECT_TRUE(fresh.MainTeam.isEmpty());
  EXPECT_EQ(fresh.ColourValue(), 0);
  EXPECT_EQ(fresh.MainTeamValue(), 0);

  const TeamRecord odd = store.ReadTeam(3);
  EXPECT_EQ(odd.ColourValue(), 0);
  EXPECT_EQ(odd.MainTeamValue(), 0);
  // An id with no entry gives an empty record.
  EXPECT_TRUE(store.ReadTeam(9).Abbreviation.isEmpty());

  // Written back unchanged, the sample record keeps its trailing blanks.
  ASSERT_TRUE(store.WriteTeam(1, lynx));
  ini.setPath(path);
  EXPECT_EQ(ini.get("TEAM", "1"), QStringLiteral("LYNX,AAA ,Basketball College ,U1----,U2----,2,4,5,5,2,8438015,1"));
}

// Read in numeric jersey order: 0, 5, 8, 9, 23. The "12=0" removal entry is skipped. A non-numeric
// code "x" reads as 0, while the unknown code 5 stays 5.
TEST_F(TeamStoreTest, RosterReadsInJerseyOrderAndSkipsRemovalMarkers) {
  seed(lines({"[4]", "23=2,Ann Lee,6ft 8in,176lbs,17,Senior,", "5=0,Bo Park,,,,,", "12=0", "0=9,Cy Diaz,,,,,",
              "9=x,No Code", "8=5,Odd Code,,,,,"}));
  const auto roster = store.ReadRoster(4);
  ASSERT_EQ(roster.size(), 5u);
  EXPECT_EQ(roster[0], player("0", 9, "Cy Diaz"));
  EXPECT_EQ(roster[1], player("5", 0, "Bo Park"));
  EXPECT_EQ(roster[2], player("8", 5, "Odd Code"));
  EXPECT_EQ(roster[3], player("9", 0, "No Code"));
  EXPECT_EQ(roster[4], player("23", 2, "Ann Lee", "6ft 8in", "176lbs", "17", "Senior"));
  // A team with no section gives an empty roster.
  EXPECT_TRUE(store.ReadRoster(5).empty());
}

// Every jersey from 0 to 99 is one player: the whole roster comes back in number order.
TEST_F(TeamStoreTest, FullRosterOfHundredPlayersReadsInOrder) {
  std::vector<RosterEntry> players;
  // Written from 99 down to 0 and read back from 0 to 99, so order is numeric, not file or text
  // order.
  for (int n = 99; n >= 0; --n) players.push_back(player(QByteArray::number(n).constData(), n % 3, "P"));
  ASSERT_TRUE(store.WriteRoster(1, players));
  const auto roster = store.ReadRoster(1);
  ASSERT_EQ(roster.size(), 100u);
  for (int n = 0; n < 100; ++n) EXPECT_EQ(roster[n].Number, QString::number(n));
}

TEST_F(TeamStoreTest, FailedWriteIsReportedAndLeavesTheFile) {
  seed(lines({"[TEAM]", "1=AAAA,B", "[1]", "5=0,Bo Park,,,,,"}));
  const std::string before = readBytes(path);
  // With every write failing, each call reports failure, AddTeam by returning id 0. lastError
  // holds the writer's text, and the file keeps its bytes.
  platform::ProfileStore::instance().setWriter([](const QString&, const QByteArray&, QString* error) {
    *error = QStringLiteral("disk full");
    return false;
  });
  EXPECT_FALSE(store.WriteRoster(1, {player("7", 1, "Dee Fox")}));
  EXPECT_EQ(store.lastError(), QStringLiteral("disk full"));
  EXPECT_FALSE(store.DeleteTeam(1));
  EXPECT_EQ(store.AddTeam(QStringLiteral("Newteam"), kLabels), 0);
  EXPECT_EQ(readBytes(path), before);
}

// A program killed in the middle of a team save: a writer that lets a number of file writes
// through and fails every later one stands for the kill. Whatever the number, the file holds
// the team and its 15-player roster as before the save or as after it, never a roster removed
// and not yet written.
TEST_F(TeamStoreTest, TeamSaveKilledBetweenItsWritesLosesNothing) {
  std::vector<RosterEntry> before, after;
  for (int j = 1; j <= 15; ++j) {
    before.push_back(player(std::to_string(j).c_str(), 1, "Old"));
    after.push_back(player(std::to_string(j + 20).c_str(), 2, "New"));
  }
  // Static, so the lambda can count it down without capturing anything.
  static int allowed = 0;
  for (int writesLetThrough = 0; writesLetThrough <= 3; ++writesLetThrough) {
    SCOPED_TRACE(writesLetThrough);
    seed(lines({"[TEAM]", "1=LYNX,AAA,College,U1----,U2----,8,4,5,5,2,0,0"}));
    ASSERT_TRUE(store.WriteRoster(1, before));
    TeamRecord team = store.ReadTeam(1);
    team.Category = QStringLiteral("BBB");
    allowed = writesLetThrough;
    platform::ProfileStore::instance().setWriter([](const QString& p, const QByteArray& b, QString* e) {
      if (allowed-- <= 0) {
        *e = QStringLiteral("killed");
        return false;
      }
      return platform::ProfileStore::atomicWrite(p, b, e);
    });
    // Zero writes let through fails and leaves the old team and roster. One write already
    // succeeds, so a single write carries both the team record and the new roster.
    const bool saved = store.SaveTeam(1, team, after);
    platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
    // Cache cleared so the checks below read what the file holds.
    platform::ProfileStore::instance().clearCache();
    EXPECT_EQ(saved, writesLetThrough > 0);
    const std::vector<RosterEntry> roster = store.ReadRoster(1);
    EXPECT_EQ(roster, saved ? after : before);
    EXPECT_EQ(store.ReadTeam(1).Category, saved ? "BBB" : "AAA");
  }
}

// In abbreviation, category, full name, number and name each comma becomes a blank. In height,
// weight, age and grade commas are removed. RosterValue then joins position, name and the
// remaining fields, without the number, which is the key.
TEST(TeamText, CommasAreReplacedOrRemovedAsStored) {
  TeamRecord t;
  t.Abbreviation = QStringLiteral("A,B");
  t.Category = QStringLiteral(",AAA,");
  t.FullName = QStringLiteral(" Lynx, College ");
  CleanTeamFields(t);
  EXPECT_EQ(t.Abbreviation, QStringLiteral("A B"));
  EXPECT_EQ(t.Category, QStringLiteral(" AAA "));
  EXPECT_EQ(t.FullName, QStringLiteral(" Lynx  College "));

  RosterEntry p = player("1,2", 1, "Lee, Ann", "6,8", "1,76", "1,7", "Sen,ior");
  CleanRosterEntry(p);
  EXPECT_EQ(p, player("1 2", 1, "Lee  Ann", "68", "176", "17", "Senior"));
  EXPECT_EQ(RosterValue(p), QStringLiteral("1,Lee  Ann,68,176,17,Senior,"));
}

// "Newteam" and "Nouveau" are matched as case-sensitive prefixes, so "Newteam2" counts and
// "newteam" and the shorter "Newtea" do not. Codes -1, 10, 12 and 99 all show as "---".
TEST(TeamText, NewTeamAndPositionTexts) {
  EXPECT_TRUE(IsNewTeamText(QStringLiteral("Newteam -  ")));
  EXPECT_TRUE(IsNewTeamText(QStringLiteral("Nouveau - AAA")));
  EXPECT_TRUE(IsNewTeamText(QStringLiteral("Newteam2 - x")));
  EXPECT_FALSE(IsNewTeamText(QStringLiteral("newteam - x")));
  EXPECT_FALSE(IsNewTeamText(QStringLiteral("Newtea")));
  for (int code : {-1, 10, 12, 99}) EXPECT_EQ(PositionText(code, 0), QStringLiteral("---")) << code;
}

// Texts compare without regard to case, and equal texts keep their input order. So "lynx" (1)
// comes before "Lynx" (5), and the two Newteam entries stay in order 2, 4.
TEST(TeamText, TeamListSortsWithoutRegardToCaseAndKeepsFileOrderOfEqualTexts) {
  std::vector<TeamListEntry> teams = {
      {1, "lynx", "AAA"}, {2, "Newteam", " "}, {3, "HAWKS", "Junior"}, {4, "Newteam", " "}, {5, "Lynx", "aaa"}};
  SortTeamList(teams);
  std::vector<int> ids;
  for (const auto& t : teams) ids.push_back(t.Id);
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 5, 2, 4}));

  // No limit on the number of teams.
  std::vector<TeamListEntry> many;
  for (int i = 0; i < 1000; ++i) many.push_back({i + 1, QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0')), "x"});
  // A fixed seed keeps the shuffle the same on every run; sorting must bring the ids back to 1
  // through 1000.
  std::shuffle(many.begin(), many.end(), std::mt19937(7));
  SortTeamList(many);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(many[i].Id, i + 1);
}

// The first row in list order matching the edit's number, or its exact-case name, is the row
// edited. If that row matched by name and the new number belongs to another row, the edit is
// refused with NumberTaken. The other row is reported and the list stays unchanged. With no match
// a new row is appended and its index reported.
TEST(PlayerEdit, UpdatesAddsOrRefusesANumberClash) {
  const std::vector<RosterEntry> list = {player("7", 2, "Ann Lee"), player("9", 0, "Bo Park"), player("12", 1, "Cy Diaz")};
  struct Case {
    const char* name;
    RosterEntry edit;
    PlayerEditOutcome outcome;
    int row;
    std::vector<RosterEntry> after;
  } cases[] = {
      {"same number renames", player("7", 1, "Al Ray", "6ft"), PlayerEditOutcome::Updated, 0,
       {player("7", 1, "Al Ray", "6ft"), list[1], list[2]}},
      {"same name moves to a free number", player("30", 0, "Bo Park"), PlayerEditOutcome::Updated, 1,
       {list[0], player("30", 0, "Bo Park"), list[2]}},
      {"name in other case is a new player", player("4", 0, "bo park"), PlayerEditOutcome::Added, 3,
       {list[0], list[1], list[2], player("4", 0, "bo park")}},
      {"number 0 is a jersey", player("0", 9, "Dee Fox"), PlayerEditOutcome::Added, 3,
       {list[0], list[1], list[2], player("0", 9, "Dee Fox")}},
      {"first match in list order wins", player("12", 0, "Bo Park"), PlayerEditOutcome::NumberTaken, 2, list},
      {"number match before name match", player("9", 0, "Cy Diaz"), PlayerEditOutcome::Updated, 1,
       {list[0], player("9", 0, "Cy Diaz"), list[2]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case edits its own copy, so every case starts from the same list.
    auto rows = list;
    int row = -1;
    EXPECT_EQ(ApplyPlayerEdit(rows, c.edit, &row), c.outcome);
    EXPECT_EQ(row, c.row);
    EXPECT_EQ(rows, c.after);
  }
}

}  // namespace

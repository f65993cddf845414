#include "DamagedReplayGame.h"
#include "EventTally.h"
#include "FileBytes.h"
#include "FixtureGame.h"
#include "SeasonFixture.h"
#include "SyntheticGame.h"

#include "foundation/FileDamage.h"
#include "foundation/StringTable.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <string>

namespace {

// Three games of LIONS: away at HAWKS (players 5 and 7 on court, then 5 and 8), at home against
// HAWKS entered by hand, and one with a damaged event. Player 8 never plays in the first game.
struct SeasonFolder {
  QTemporaryDir dir;
  SeasonFolder() {
    FixtureGame a;
    a.name = QStringLiteral("A.GAM");
    a.date = QStringLiteral("2026-01-10");
    a.roster0 = {QStringLiteral("5=1,Anne Marie"), QStringLiteral("7=2,Bea"), QStringLiteral("8=Center,Cora")};
    a.events = {QStringLiteral("10:00,ARRET,IN-05-07-,IN-04-09-"), QStringLiteral("10:00,DEPART"),
                QStringLiteral("09:30,GFG,0-05,20,88"),              QStringLiteral("09:00,GFGA,0-05,20,88"),
                QStringLiteral("08:50,GF3,0-07,100,20"),             QStringLiteral("08:40,SA,0-07"),
                QStringLiteral("08:00,ARRET,IN-05-08-,IN-04-09-"),   QStringLiteral("08:00,DEPART"),
                QStringLiteral("07:00,GFT,0-05"),                    QStringLiteral("06:00,ARRET,IN-05-08-,IN-04-09-")};
    WriteFixture(dir.path(), a);
    FixtureGame b;
    b.name = QStringLiteral("B.GAM");
    b.date = QStringLiteral("2026-01-17");
    b.input = QStringLiteral("1");
    b.visitor = QStringLiteral("HAWKS");
    b.home = QStringLiteral("LIONS");
    b.roster0 = {QStringLiteral("4=0,Cleo")};
    b.roster1 = {QStringLiteral("5=1,Anne Marie"), QStringLiteral("17=2,Seventeen")};
    b.events = {QStringLiteral("10:00,GFG,1-05,20,88"), QStringLiteral("10:00,SST,1-17")};
    WriteFixture(dir.path(), b);
    FixtureGame c;
    c.name = QStringLiteral("C.GAM");
    c.date = QStringLiteral("2026-01-24");
    c.roster0 = {QStringLiteral("5=1,Anne Marie")};
    c.events = {QStringLiteral("10:00,GFG,0-05,20,88"), QStringLiteral("09:00,GFG")};
    WriteFixture(dir.path(), c);
  }
  QString path() const { return dir.path(); }
};

QStringList Args(const SeasonFolder& f, QStringList more) {
  QStringList a = {f.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior")};
  return a + more;
}

// Two sound generated games of 150 events beside the damaged ones of a folder.
bool WriteSoundGames(const QTemporaryDir& dir) {
  for (int i = 1; i <= 2; ++i) {
    SyntheticGameOptions o;
    o.events = 150;
    o.seed = static_cast<unsigned>(i);
    if (!WriteSyntheticGame(dir.filePath(QStringLiteral("G%1.GAM").arg(i)), o)) return false;
  }
  return true;
}

}  // namespace

TEST(SeasonDumpLists, GenerateLinesOfBothLists) {
  SeasonFolder f;
  const ToolRun r = RunSeasonDump(Args(f, {QStringLiteral("--generate")}));
  ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
  const QStringList& l = r.lines;
  EXPECT_EQ(Field(l, "Generate.Message"), "Generating Statistics for the 3 Games Selected...");
  EXPECT_EQ(Field(l, "Generate.Progress"), "3");
  EXPECT_EQ(Field(l, "Players(0,1).Key"), "J5");
  EXPECT_EQ(Field(l, "Players(0,1).Cell(1)"), "Anne Marie");
  EXPECT_EQ(Field(l, "Players(0,1).Cell(3)"), "3");
  EXPECT_EQ(Field(l, "Players(0,1).Cell(53)"), "Forward");
  EXPECT_EQ(Field(l, "Players(0,1).Cell(54)"), "111");
  EXPECT_EQ(Field(l, "Players(0,1).Bold"), "10,14,18,22,26,30,34,38,42");
  EXPECT_EQ(Field(l, "Players(0,3).Key"), "J8");
  EXPECT_EQ(Field(l, "Players(0,3).Cell(53)"), "Center");  // the score card's position word
  EXPECT_EQ(Field(l, "Players(0,4).Key"), "J17");
  EXPECT_EQ(Field(l, "Lines(0,1).Key"), "L05-07");
  EXPECT_EQ(Field(l, "Lines(0,1).Cell(2)"), "02:00");
  EXPECT_EQ(Field(l, "Lines(0,2).Key"), "L05-08");
  EXPECT_EQ(Field(l, "ViewShown(0,2)"), "False");  // a manual game is ticked
  EXPECT_EQ(Field(l, "lblnotime(0)"), "True");
  EXPECT_EQ(Field(l, "Combo1(0,0)"), "5 Anne Marie");
  EXPECT_EQ(Field(l, "Combo1(1,1)"), "05-08");
  EXPECT_EQ(Field(l, "Header(0,3)"), "G");
  EXPECT_EQ(Field(l, "DisplayOrder(1)").left(8), "0,1,52,2");
  EXPECT_EQ(Field(l, "Menu(stMENEURSMIN)"), "False");
  EXPECT_EQ(Field(l, "Menu(stSTATJOUEURS)"), "True");
}

TEST(SeasonDumpLists, PlayerTabOverTheTickedGames) {
  SeasonFolder f;
  const ToolRun before = RunSeasonDump(Args(f, {QStringLiteral("--generate")}));
  const ToolRun r = RunSeasonDump(Args(f, {QStringLiteral("--generate"), QStringLiteral("--player"), QStringLiteral("5"),
                                           QStringLiteral("--dump-tab")}));
  ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
  const QStringList& l = r.lines;
  // The damaged game told at the scan is not told again in the walk, and the filter is back to
  // "NO".
  EXPECT_EQ(r.errors.count(QStringLiteral("ERREUR")), before.errors.count(QStringLiteral("ERREUR")));
  EXPECT_EQ(before.errors.count(QStringLiteral("ERREUR")), 1);
  EXPECT_EQ(Field(l, "StatFilter"), "NO");
  EXPECT_TRUE(Field(l, "P1").startsWith("ticked|2026-01-10|Season|") || Field(l, "P1").startsWith("ticked|2026-01-10|"))
      << Field(l, "P1").toStdString();
  EXPECT_TRUE(Field(l, "P1").contains(QStringLiteral("|@ HAWKS-Senior|")));
  EXPECT_TRUE(Field(l, "P2").contains(QStringLiteral("|HAWKS-Senior|Manual|")));
  EXPECT_EQ(Field(l, "lblNO(0)"), "5");
  EXPECT_EQ(Field(l, "lblNom(0)"), "Anne Marie");
  EXPECT_EQ(Field(l, "jGAME(0)"), "3");
  EXPECT_EQ(Field(l, "jTOTpts(0)"), "7");  // 3 + 2 + 2
  EXPECT_EQ(Field(l, "lblMINWarning(0)"), "True");
  EXPECT_EQ(Field(l, "Menu(stRAPJOUEUR)"), "True");
  EXPECT_EQ(Field(l, "PlayerZoneAttempts(0)"), "4");
  EXPECT_EQ(Field(l, "PlayerZoneChart(0)"), "4,3-4,75.0%");
  // Home games only: the away game and the damaged one drop out.
  const ToolRun home = RunSeasonDump(Args(f, {QStringLiteral("--generate"), QStringLiteral("--player"), QStringLiteral("5"),
                                              QStringLiteral("--tab-place"), QStringLiteral("Home"),
                                              QStringLiteral("--dump-tab")}));
  EXPECT_EQ(Field(home.lines, "jGAME(0)"), "1");
  EXPECT_TRUE(Field(home.lines, "P1").startsWith("unticked|"));
}

// A folder holding several damaged games (a NUL byte in a scorer's roster line), in English and
// in French: each is named once in the program's damage message, which the engine's message
// about its records joins, whether the tool only scans the folder, generates the lists or walks a
// player's or a line's games after them. Before, only the first was named, and the engine told
// each game again in a message of its own.
TEST(SeasonDumpMessages, EveryDamagedGameIsNamedOnce) {
  for (const int damagedGames : {2, 5}) {
    SCOPED_TRACE(std::to_string(damagedGames) + " damaged games");
    QTemporaryDir dir;
    ASSERT_TRUE(WriteSoundGames(dir));
    QStringList damaged;
    const damaged_replay::Game nul = damaged_replay::Make(damaged_replay::Damage::NulInRosterLine, true);
    for (int i = 1; i <= damagedGames; ++i) {
      damaged << dir.filePath(QStringLiteral("D%1.GAM").arg(i));
      writeBytes(damaged.back(), nul.bytes);
    }
    const QStringList team = {dir.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior")};
    // The first player and line of the lists, for the walks.
    const ToolRun lists = RunSeasonDump(team + QStringList{QStringLiteral("--generate")});
    const QString player = Field(lists.lines, QStringLiteral("Combo1(0,0)")).section(u' ', 0, 0);
    const QString line = Field(lists.lines, QStringLiteral("Combo1(1,0)"));
    ASSERT_FALSE(player.isEmpty());
    ASSERT_FALSE(line.isEmpty());
    const QString generate = QStringLiteral("--generate"), dumpTab = QStringLiteral("--dump-tab");
    const QStringList works[] = {{},
                                 {generate},
                                 {generate, QStringLiteral("--player"), player, dumpTab},
                                 {generate, QStringLiteral("--line"), line, dumpTab}};
    for (const bool french : {false, true})
      for (const QStringList& work : works) {
        SCOPED_TRACE((french ? "French: seasondump " : "English: seasondump ") + work.join(u' ').toStdString());
        const QStringList language = french ? QStringList{QStringLiteral("--french")} : QStringList();
        const ToolRun r = RunSeasonDump(team + work + language);
        ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
        const int lang = french ? 4000 : 0;
        const QString head = Tr(1060, lang) + QStringLiteral(": ") + Tr(kDamagedFileTextId, lang) + u'\n';
        EXPECT_EQ(r.errors.count(head), damaged.size()) << r.errors.toStdString();
        for (const QString& path : damaged) EXPECT_EQ(r.errors.count(head + path + u'\n'), 1) << path.toStdString();
        EXPECT_EQ(r.errors.count(QStringLiteral("\n\n") + damaged_replay::Told(nul, QString(), lang) + u'\n'), damaged.size());
        EXPECT_EQ(r.errors.count(QStringLiteral("ERREUR: ")), 0);
      }
  }
}

// A folder holding several games whose records name a team that does not exist, damage that only
// the statistics engine finds and that gives each of them the same record in its message: each
// is told once in the engine's own words with the game's file on the line before the count, in
// English and in French, whether the tool only scans the folder or also generates the lists.
// Before, the message named no file.
TEST(SeasonDumpMessages, EachGameWhoseRecordsCannotBeCountedIsNamed) {
  QTemporaryDir dir;
  ASSERT_TRUE(WriteSoundGames(dir));
  const damaged_replay::Game team = damaged_replay::Make(damaged_replay::Damage::UnknownTeam, true);
  QStringList damaged;
  for (int i = 1; i <= 3; ++i) {
    damaged << dir.filePath(QStringLiteral("D%1.GAM").arg(i));
    writeBytes(damaged.back(), team.bytes);
  }
  for (const bool french : {false, true})
    for (const bool generate : {false, true}) {
      SCOPED_TRACE(std::string(french ? "French" : "English") + (generate ? ", --generate" : ""));
      QStringList args = {dir.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior")};
      if (generate) args << QStringLiteral("--generate");
      if (french) args << QStringLiteral("--french");
      const ToolRun r = RunSeasonDump(args);
      ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
      EXPECT_EQ(r.errors.count(QStringLiteral("ERREUR: ")), damaged.size()) << r.errors.toStdString();
      for (const QString& path : damaged)
        EXPECT_EQ(r.errors.count(QStringLiteral("ERREUR: ") + damaged_replay::Told(team, path, french ? 4000 : 0) + u'\n'), 1)
            << path.toStdString() << "\n" << r.errors.toStdString();
    }
}

// A game whose scores pass 32,767 keeps them in the season: its row holds the true scores, and
// the chosen team's record counts it as the win or loss it was, not as a tie at 32,767.
TEST(SeasonDumpLongGame, RowAndRecordKeepTheTrueScores) {
  QTemporaryDir dir;
  SyntheticGameOptions o;  // LIONS away at HAWKS
  o.events = 200000;
  o.seed = 12;
  const QByteArray longGame = SyntheticGameBytes(o);
  o.events = 1000;
  o.seed = 3;
  const QByteArray shortGame = SyntheticGameBytes(o);
  ASSERT_TRUE(fixture::WriteFile(dir.filePath(QStringLiteral("LONG.GAM")), longGame));
  ASSERT_TRUE(fixture::WriteFile(dir.filePath(QStringLiteral("SHORT.GAM")), shortGame));
  const ToolRun r = RunSeasonDump({dir.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior")});
  ASSERT_EQ(r.exitCode, 0) << r.errors.toStdString();
  int wins = 0, losses = 0, ties = 0;
  int row = 0;
  for (const QByteArray& bytes : {longGame, shortGame}) {
    const EventTally t = TallyEvents(bytes);
    const QString game = QStringLiteral("Game(%1).").arg(++row);
    EXPECT_EQ(Field(r.lines, game + QStringLiteral("Cell(4)")), QString::number(t.points[0][0])) << row;
    EXPECT_EQ(Field(r.lines, game + QStringLiteral("Cell(6)")), QString::number(t.points[1][0])) << row;
    (t.points[0][0] > t.points[1][0] ? wins : t.points[0][0] < t.points[1][0] ? losses : ties) += 1;
  }
  EXPECT_GT(TallyEvents(longGame).points[0][0], 32767);
  QString record = QStringLiteral("%1-%2").arg(wins).arg(losses);
  if (ties > 0) record += QStringLiteral("-%1").arg(ties);
  EXPECT_EQ(Field(r.lines, QStringLiteral("lblRES")), record);
}

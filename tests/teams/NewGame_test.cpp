/*
 * Tests NewGameModel, which sets up a new game from the teams in the settings file and writes its
 * game file. SetUp points a Module1 at a temporary program folder and writes a config with four
 * [TEAM] keys. Key 2 holds the deleted marker "0", and the other keys have roster sections. It
 * then loads the model. Each test chooses a visitor in slot 0 and a home team in slot 1 by list
 * entry, then checks the derived fields, the OK rule, Validate's message number, the proposed name
 * or the bytes Create writes. It also checks what Create changes in Module1 on success and on
 * refusal.
 */
#include "teams/NewGame.h"
#include "FileBytes.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fixed date passed to every ChooseTeam call, so the Date field and the proposed file names are
// the same on every run.
const QDate kToday(2026, 12, 14);

class NewGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is set first so ConfigPath, written just below, lies inside this test's own
    // temporary directory.
    m.ProgramFolder = dir.path();
    m.Main();
    m.UserStatLabels = {"U1----", "U2----"};
    // Team 1 has all twelve fields with flag 0, team 3 has flag 1, and team 4 stops after ten
    // fields, so it has no colour or flag. Roster [1] is written out of jersey order and holds a
    // "12=0" removal entry. Roster [4] holds position code 5, which shows as "---".
    writeBytes(m.ConfigPath(),
               "[CONFIGURATION]\r\nKEYPAD=False\r\n"
               "[TEAM]\r\n"
               "1=LYNX,AAA ,Basketball College ,U1----,U2----,10,4,5,5,2,8438015,0\r\n"
               "2=0\r\n"
               "3=OWLS,U18,Night Owls,U1----,U2----,8,2,7,6,3,255,1\r\n"
               "4=NEW,x,y,U1----,U2----,8,4,5,5,2\r\n"
               "[1]\r\n10=1,Ann Lee,,,,,\r\n4=2,Bo Roy,,,,,\r\n0=9,Cy Poe,,,,,\r\n12=0\r\n"
               "[3]\r\n7=0,Di Fox,,,,,\r\n"
               "[4]\r\n5=5,Odd Code,,,,,\r\n");
    // Load must follow the write, since it reads the team list from this file.
    model.Load();
  }
  // Index of the list entry whose text matches exactly, or -1. The text is abbreviation, hyphen
  // and category with any trailing blank kept, as in "LYNX-AAA ".
  int entry(const QString& text) {
    const auto& e = model.TeamEntries();
    for (int i = 0; i < static_cast<int>(e.size()); ++i)
      if (e[i].Text == text) return i;
    return -1;
  }
  // Both teams of the test game and its type chosen in g.
  void chooseTeams(NewGameModel& g) {
    // Visitor first, then home: the home team's minutes and periods overwrite the visitor's, as
    // TeamListsAndChoices shows.
    g.ChooseTeam(0, entry("OWLS-U18"), kToday);
    g.ChooseTeam(1, entry("LYNX-AAA "), kToday);
    g.GameTypeIndex = 2;  // Season
  }
  // Fills every field the OK rule and the live file use, on the fixture's model.
  void chooseGame() {
    chooseTeams(model);
    model.InputTypeIndex = kInputLive;
    model.Location = "Gym A";
    model.EnteredBy = "Max";
    model.Notes = "first game";
  }

  QTemporaryDir dir;
  Module1 m;
  // Built on m, which is declared before it, so the model shares the fixture's folder, config and
  // live-game state.
  NewGameModel model{m};
};

TEST_F(NewGameTest, TeamListsAndChoices) {
  std::vector<QString> texts;
  for (const auto& e : model.TeamEntries()) texts.push_back(e.Text);
  // The deleted key 2 is left out and the texts come sorted. With no team chosen, OK stays off.
  EXPECT_EQ(texts, (std::vector<QString>{"LYNX-AAA ", "NEW-x", "OWLS-U18"}));
  EXPECT_FALSE(model.OkEnabled());

  // A main-team visitor sets the option, the parameters and the date.
  model.ChooseTeam(0, entry("OWLS-U18"), kToday);
  EXPECT_TRUE(model.MainOption[0]);
  EXPECT_EQ(model.Minutes, "8");
  EXPECT_EQ(model.Periods, "2");
  EXPECT_EQ(model.Date, "2026-12-14");
  // Colour is the eleventh field of team 3's record.
  EXPECT_EQ(model.Teams[0].Colour, 255);
  // A home team without the flag clears its own option, keeps the visitor's, and its parameters win.
  model.ChooseTeam(1, entry("LYNX-AAA "), kToday);
  EXPECT_TRUE(model.MainOption[0]);
  EXPECT_FALSE(model.MainOption[1]);
  EXPECT_EQ(model.Minutes, "10");
  EXPECT_EQ(model.Periods, "4");
  // Sorted by jersey number, 0, 4, 10, with the "12=0" removal entry skipped. Every player starts
  // ticked.
  ASSERT_EQ(model.Teams[1].Players.size(), 3u);
  EXPECT_EQ(model.Teams[1].Players[0].Number, "0");
  EXPECT_EQ(model.Teams[1].Players[2].Number, "10");
  EXPECT_EQ(model.Teams[1].Players[2].Name, "Ann Lee");
  EXPECT_TRUE(model.Teams[1].Players[2].Ticked);

  // A ten-field team: black list, no main team.
  model.ChooseTeam(0, entry("NEW-x"), kToday);
  EXPECT_EQ(model.Teams[0].Colour, 0);
  EXPECT_FALSE(model.MainOption[0]);
}

// With keypad input at least one main option must be on. SetMainOption(1) turns on the home side's
// option, and clearing the date then turns OK off again.
TEST_F(NewGameTest, OkButtonRule) {
  chooseGame();
  EXPECT_TRUE(model.OkEnabled());
  model.InputTypeIndex = kInputLiveKeypad;
  model.MainOption = {false, false};
  EXPECT_FALSE(model.OkEnabled());
  model.SetMainOption(1);
  EXPECT_TRUE(model.OkEnabled());
  model.Date.clear();
  EXPECT_FALSE(model.OkEnabled());
}

TEST_F(NewGameTest, PositionCycle) {
  model.ChooseTeam(0, entry("NEW-x"), kToday);
  ASSERT_EQ(model.Teams[0].Players.size(), 1u);
  // Code 5 is no known position, so its text is "---".
  EXPECT_EQ(PositionText(model.Teams[0].Players[0].Position, 0), "---");
  std::vector<int> seen;
  for (int i = 0; i < 5; ++i) {
    model.CyclePosition(0, 0);
    seen.push_back(model.Teams[0].Players[0].Position);
  }
  // The first step from the unknown code lands on 9, then 0, 1 and 2, and after 2 the cycle comes
  // back to 9.
  EXPECT_EQ(seen, (std::vector<int>{9, 0, 1, 2, 9}));
}

// Each case changes one field and expects the message number Validate returns, 0 meaning none.
// Boundaries: 546 minutes passes and 547 fails, 0 minutes passes, and 256 periods fails. 15
// players pass and 16 fail, with the visitor and home each having their own number. The last case
// shows minutes are checked before periods.
TEST_F(NewGameTest, ValidationMessagesInOrder) {
  struct Case {
    const char* what;
    std::function<void(NewGameModel&)> change;
    int message;
  } cases[] = {
      {"valid", [](NewGameModel&) {}, 0},
      {"no clock", [](NewGameModel& g) { g.Minutes = "0"; }, 0},
      {"negative minutes", [](NewGameModel& g) { g.Minutes = "-1"; }, 1130},
      {"fractional minutes", [](NewGameModel& g) { g.Minutes = "7.5"; }, 1130},
      {"minutes past the clock range", [](NewGameModel& g) { g.Minutes = "547"; }, 1130},
      {"most minutes", [](NewGameModel& g) { g.Minutes = "546"; }, 0},
      {"no periods", [](NewGameModel& g) { g.Periods = "0"; }, 1131},
      {"too many periods", [](NewGameModel& g) { g.Periods = "256"; }, 1131},
      {"same team", [](NewGameModel& g) { g.Teams[1].ListIndex = g.Teams[0].ListIndex; }, 1406},
      {"no bonus", [](NewGameModel& g) { g.Bonus = "0"; }, 1132},
      {"no input type", [](NewGameModel& g) { g.InputTypeIndex = -1; }, 1205},
      {"no PF", [](NewGameModel& g) { g.Pf = ""; }, 1133},
      {"no TF", [](NewGameModel& g) { g.Tf = "0"; }, 1134},
      {"no home team", [](NewGameModel& g) { g.Teams[1].ListIndex = -1; }, 1135},
      {"16 visitors", [](NewGameModel& g) { g.Teams[0].Players.assign(16, {"1", 0, "x", true}); }, 1274},
      {"15 visitors", [](NewGameModel& g) { g.Teams[0].Players.assign(15, {"1", 0, "x", true}); }, 0},
      {"16 home", [](NewGameModel& g) { g.Teams[1].Players.assign(16, {"1", 0, "x", true}); }, 1275},
      {"minutes before periods", [](NewGameModel& g) { g.Minutes = "-3"; g.Periods = "0"; }, 1130},
  };
  for (const Case& c : cases) {
    // A fresh model per case keeps one case's change out of the next. It shares m, so it reads the
    // same config.
    NewGameModel g{m};
    g.Load();
    chooseTeams(g);
    g.InputTypeIndex = kInputLive;
    c.change(g);
    EXPECT_EQ(g.Validate(), c.message) << c.what;
  }
}

// The name joins the date, the game type text and both list texts with blanks, each part trimmed.
// With no games folder set it goes in the program folder.
TEST_F(NewGameTest, ProposedFileName) {
  chooseGame();
  // The home entry is "LYNX-AAA " in the team file: its trailing blank stays out of the name.
  EXPECT_EQ(model.ProposedFileName(), dir.path() + "/2026-12-14 Season OWLS-U18 LYNX-AAA.GAM");
  struct Case {
    const char* what;
    std::function<void(NewGameModel&)> change;
    const char* name;
  } cases[] = {
      {"a separator in the date", [](NewGameModel& g) { g.Date = "2026/12/14\n"; }, "2026_12_14_ Season OWLS-U18 LYNX-AAA"},
      {"blanks around the date", [](NewGameModel& g) { g.Date = "  2026-12-14 "; }, "2026-12-14 Season OWLS-U18 LYNX-AAA"},
      {"no date", [](NewGameModel& g) { g.Date = ""; }, "Season OWLS-U18 LYNX-AAA"},
      {"no game type", [](NewGameModel& g) { g.GameTypeIndex = -1; }, "2026-12-14 OWLS-U18 LYNX-AAA"},
      {"no home team", [](NewGameModel& g) { g.Teams[1].ListIndex = -1; }, "2026-12-14 Season OWLS-U18"},
  };
  for (const Case& c : cases) {
    NewGameModel g{m};
    g.Load();
    chooseTeams(g);
    g.Date = "2026-12-14";
    c.change(g);
    EXPECT_EQ(g.ProposedFileName(), dir.path() + "/" + c.name + ".GAM") << c.what;
  }
}

// The name is offered in the last games folder, where the open dialog and the season window look;
// a games folder that is gone gives the program folder.
TEST_F(NewGameTest, ProposedFileNameIsInTheGamesFolder) {
  // The games folder must exist. A trailing slash is dropped, while a last path naming a missing
  // folder, or none, falls back to the program folder.
  ASSERT_TRUE(QDir(dir.path()).mkpath("games"));
  const struct {
    QString lastPathGame;
    QString folder;
  } cases[] = {
      {dir.path() + "/games", dir.path() + "/games"},
      {dir.path() + "/games/", dir.path() + "/games"},
      {dir.path() + "/gone", dir.path()},
      {QString(), dir.path()},
  };
  for (const auto& c : cases) {
    m.LastPathGame = c.lastPathGame;
    // The same model is chosen again each time; only LastPathGame differs between cases.
    chooseGame();
    EXPECT_EQ(model.ProposedFileName(), c.folder + "/2026-12-14 Season OWLS-U18 LYNX-AAA.GAM") << c.lastPathGame.toStdString();
  }
}

// Only ticked players are written, keyed by jersey with their position code and name. Jersey 0 is
// left out and jersey 4 carries code 9 after the cycle. The first period line starts at 10:00,
// matching DUREE=10. On success the live game points at the file and its folder becomes the last
// games folder. Plain live input leaves KEYPAD=False in the config.
TEST_F(NewGameTest, LiveGameFile) {
  chooseGame();
  model.Teams[1].Players[0].Ticked = false;  // jersey 0 stays on the bench
  model.CyclePosition(1, 1);                 // jersey 4: Guard -> N/A
  const QString path = dir.filePath("g.GAM");
  QString error;
  ASSERT_TRUE(model.Create(path, &error)) << error.toStdString();
  EXPECT_EQ(readBytes(path),
            QByteArray("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nDATE=2026-12-14\r\nOKPRINCIPAL=0\r\n"
                       "EQUIPE0ID=3\r\nEQUIPE1ID=1\r\nEQUIPE0COL=255\r\nEQUIPE1COL=8438015\r\n"
                       "EQUIPE0ABB=OWLS\r\nEQUIPE1ABB=LYNX\r\nEQUIPE0NOM=Night Owls\r\nEQUIPE1NOM=Basketball College \r\n"
                       "EQUIPE0CAT=U18\r\nEQUIPE1CAT=AAA \r\nSUPP0=U1----\r\nSUPP1=U2----\r\nENDROIT=Gym A\r\n"
                       "SAISIEPAR=Max\r\nNBREPERIODE=4\r\nDUREE=10\r\nBONUS=5\r\nPFMAX=5\r\nTFMAX=2\r\nTYPE=2\r\n"
                       "NOTES=first game\r\n"
                       "[0]\r\n7=0,Di Fox\r\n"
                       "[1]\r\n4=9,Bo Roy\r\n10=1,Ann Lee\r\n"
                       "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n"));
  EXPECT_EQ(m.LiveGame.FileName, path);
  EXPECT_EQ(m.LastPathGame, dir.path());
  EXPECT_FALSE(m.KeypadOn);
  m.Ini.setPath(m.ConfigPath());
  EXPECT_EQ(m.Ini.get("CONFIGURATION", "KEYPAD"), "False");
}

// In manual input a side with no ticked player gets the single entry "0=9,OWLS", and PERIODE1
// yields no content. The second model, with keypad input, sets KeypadOn and writes KEYPAD=True to
// the config.
TEST_F(NewGameTest, ManualGameWithWholeTeamAndKeypadSetting) {
  chooseGame();
  model.InputTypeIndex = kInputManual;
  for (auto& p : model.Teams[0].Players) p.Ticked = false;
  const QString path = dir.filePath("m.GAM");
  ASSERT_TRUE(model.Create(path, nullptr));
  m.Ini.setPath(path);
  EXPECT_EQ(m.Ini.get("DETAILS", "INPUTTYPE"), "1");
  m.Ini.setSection("0");
  // Section "0" yields "0" followed by a NUL, so it holds that one key.
  EXPECT_EQ(m.Ini.INISection(), QString("0") + QChar(0));
  EXPECT_EQ(m.Ini.get("0", "0"), "9,OWLS");
  m.Ini.setSection("PERIODE1");
  EXPECT_EQ(m.Ini.INISection(), "");

  NewGameModel keypad{m};
  keypad.Load();
  keypad.ChooseTeam(0, entry("OWLS-U18"), kToday);
  keypad.ChooseTeam(1, entry("LYNX-AAA "), kToday);
  keypad.GameTypeIndex = 0;
  keypad.InputTypeIndex = kInputLiveKeypad;
  ASSERT_TRUE(keypad.Create(dir.filePath("k.GAM"), nullptr));
  EXPECT_TRUE(m.KeypadOn);
  m.Ini.setPath(m.ConfigPath());
  EXPECT_EQ(m.Ini.get("CONFIGURATION", "KEYPAD"), "True");
}

// Create writes the file whole instead of merging into it. Keys and sections of the old game are
// gone, and the new content starts at [DETAILS].
TEST_F(NewGameTest, ReplacedFileKeepsNothingOfTheOld) {
  const QString path = dir.filePath("old.GAM");
  writeBytes(path, "[DETAILS]\r\nTERMINE=1\r\nKEEPBONUS=1\r\n[PERIODE9]\r\n40=00:00,SA,0-7\r\n");
  chooseGame();
  ASSERT_TRUE(model.Create(path, nullptr));
  const QByteArray bytes = readBytes(path);
  EXPECT_FALSE(bytes.contains("TERMINE"));
  EXPECT_FALSE(bytes.contains("KEEPBONUS"));
  EXPECT_FALSE(bytes.contains("PERIODE9"));
  EXPECT_TRUE(bytes.startsWith("[DETAILS]\r\nVERSION=2.0\r\n"));
}

// Creating over the game open for input fails with an error text and leaves that file's bytes as
// they were.
TEST_F(NewGameTest, RefusalsLeaveEverythingAsItWas) {
  chooseGame();
  // Over the game open for input.
  const QString open = dir.filePath("open.GAM");
  writeBytes(open, "[DETAILS]\r\nVERSION=2.0\r\n");
  m.LiveGame.FileName = open;
  QString error;
  EXPECT_FALSE(model.Create(open, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readBytes(open), QByteArray("[DETAILS]\r\nVERSION=2.0\r\n"));

  // A failing disk: nothing becomes current and the old file stays.
  m.LiveGame.FileName.clear();
  const QString old = dir.filePath("keep.GAM");
  writeBytes(old, "[DETAILS]\r\nVERSION=2.0\r\nNOTES=keep me\r\n");
  // The writer is swapped on the shared ProfileStore instance, so the next statement puts the
  // atomic writer back before any other write runs.
  platform::ProfileStore::instance().setWriter(+[](const QString&, const QByteArray&, QString* e) {
    *e = QStringLiteral("No space left on device");
    return false;
  });
  EXPECT_FALSE(model.Create(old, &error));
  platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite);
  // The writer's text ends the error. Neither the live game nor the last games folder is set, and
  // the old file keeps its bytes.
  EXPECT_TRUE(error.endsWith("No space left on device"));
  EXPECT_TRUE(m.LiveGame.FileName.isEmpty());
  EXPECT_TRUE(m.LastPathGame.isEmpty());
  EXPECT_EQ(readBytes(old), QByteArray("[DETAILS]\r\nVERSION=2.0\r\nNOTES=keep me\r\n"));
}

}  // namespace

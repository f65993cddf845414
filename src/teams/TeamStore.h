#pragma once

#include "foundation/cinifile.h"

#include <QString>

#include <array>
#include <vector>

// Teams and their rosters in the settings file.
//
// [TEAM] holds one team record per team id: twelve fields joined by "," (abbreviation,
// category, full name, the two user-statistic labels, minutes per period, periods, bonus,
// personal-foul limit, technical-foul limit, colour, main-team flag). A deleted team keeps its
// key with the value "0", and the next team added takes the first such id in file order.
//
// Each team's roster is the section named by its id: key = jersey number, value = position
// code, name, height, weight, age and grade, each followed by ",". A roster is always written
// whole; a value "0" marks a removed player and is skipped on reading.

// One team as the team list shows it.
struct TeamListEntry {
  int Id = 0;
  QString Abbreviation;
  QString Category;
  // The list text: abbreviation, " - ", category.
  QString Text() const { return Abbreviation + QStringLiteral(" - ") + Category; }
};

// The fields of one team record, as stored (an absent field is empty).
struct TeamRecord {
  QString Abbreviation, Category, FullName;
  QString UserStat1, UserStat2;
  QString Minutes, Periods, Bonus, PfMax, TfMax;
  QString Colour;    // decimal colour, red in the low byte
  QString MainTeam;  // "1" for the main team of keypad input

  // The numeric values of the colour and flag fields (0 when empty or not a number).
  qint32 ColourValue() const;
  int MainTeamValue() const;
};

// One player of a roster.
struct RosterEntry {
  QString Number;  // jersey number as text: the roster key
  int Position = 0;
  QString Name, Height, Weight, Age, Grade;

  bool operator==(const RosterEntry&) const = default;
};

class TeamStore {
 public:
  // ini is the shared file-access object; configPath the settings file.
  TeamStore(cinifile& ini, QString configPath) : ini_(ini), path_(std::move(configPath)) {}

  // Teams in the order of their keys in [TEAM]; values of three characters or fewer ("0"
  // among them) are not teams.
  std::vector<TeamListEntry> ReadTeamList();
  TeamRecord ReadTeam(int id);
  bool WriteTeam(int id, const TeamRecord& team);

  // The id a new team takes: the first key in file order holding "0", else the largest key
  // number plus one (1 for an empty list).
  int NewTeamId();
  // Writes a new ten-field record (no colour, no flag) under NewTeamId(): the abbreviation
  // given, one blank as category and full name, the two labels, 8 minutes, 4 periods,
  // bonus 5, 5 personal and 2 technical fouls. Returns the id, or 0 when the write failed.
  int AddTeam(const QString& abbreviation, const std::array<QString, 2>& userStatLabels);
  // Marks the team deleted ("0") and removes its roster section, in one rewrite.
  bool DeleteTeam(int id);

  // The roster in ascending jersey order, removal markers skipped.
  std::vector<RosterEntry> ReadRoster(int id);
  // Replaces the roster section with one key per player, in the order given.
  bool WriteRoster(int id, const std::vector<RosterEntry>& players);
  // A save of the teams window: the team record and its roster in one rewrite of the file,
  // whole or not at all.
  bool SaveTeam(int id, const TeamRecord& team, const std::vector<RosterEntry>& players);

  // Why the last write failed.
  QString lastError() const { return lastError_; }

 private:
  bool fail(const QString& error);

  cinifile& ini_;
  QString path_;
  QString lastError_;
};

// The cleaning applied to typed texts before they are stored and shown back: every ","
// becomes one blank (names, abbreviation, category, jersey number) or is removed (height,
// weight, age, grade).
QString CommaToBlank(const QString& text);
QString WithoutCommas(const QString& text);
void CleanTeamFields(TeamRecord& team);
void CleanRosterEntry(RosterEntry& player);

// The value a roster entry is stored as: "code,name,height,weight,age,grade,".
QString RosterValue(const RosterEntry& player);

// The text of a position code (string 1260 + code); codes outside 0 to 9 give "---".
QString PositionText(int code, int languageOffset);

// A team added and not yet renamed: its list text begins with "Newteam" or "Nouveau".
bool IsNewTeamText(const QString& listText);

// Orders the team list as the team window shows it: by list text, without regard to case;
// teams with the same text keep their file order.
void SortTeamList(std::vector<TeamListEntry>& teams);

// Adding or updating one player of the roster list (rows in list order).
enum class PlayerEditOutcome {
  Updated,     // the first row with the same number or the same name took the new details
  Added,       // no such row: the player was appended
  NumberTaken  // refused: the row found by its name would take a number another row holds
};
// edit must be cleaned already. On Updated the row keeps its place; on Added the player is
// the last row; on NumberTaken the rows are unchanged. row receives the index concerned.
PlayerEditOutcome ApplyPlayerEdit(std::vector<RosterEntry>& rows, const RosterEntry& edit, int* row = nullptr);

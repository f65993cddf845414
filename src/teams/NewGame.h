#pragma once

#include "foundation/Module1.h"
#include "teams/TeamStore.h"

#include <QDate>
#include <QString>

#include <array>
#include <functional>
#include <vector>

// The choices of the new-game dialog and the creation of a game file from them.

// Message shown when a new game would be created over the game open for input.
constexpr int kMsgGameOpenForInput = 1136;
// Message put before the reason when a file could not be written.
constexpr int kMsgNotSaved = 1137;

// One entry of the team lists: "abbreviation-category" and the team id.
struct NewGameTeamEntry {
  QString Text;
  int Id = 0;
};

// One row of a team's player list.
struct NewGamePlayer {
  QString Number;  // jersey as text
  int Position = 0;
  QString Name;
  bool Ticked = true;
};

// Input types in list order: "Live" (code 0), "Live&Keypad" (code 0, keypad on), "Manual" (1).
constexpr int kInputLive = 0, kInputLiveKeypad = 1, kInputManual = 2;
int InputTypeCode(int inputIndex);

struct NewGameTeam {
  int ListIndex = -1;  // chosen position in the team list, -1 none
  QString FullName, Category;
  qint32 Colour = 0;  // background of the player list
  std::vector<NewGamePlayer> Players;
};

// Everything the dialog holds. The parameter boxes keep text, as a team record gives it.
class NewGameModel {
 public:
  NewGameModel(Module1& m) : m_(m) {}

  // Reads the team lists from the settings file (sorted by text, deleted teams left out),
  // and the game-type entries; nothing is chosen.
  void Load();

  const std::vector<NewGameTeamEntry>& TeamEntries() const { return teams_; }
  // Game types: string 1250 + n for n = 0..9 whose text is not "---"; the entry stores n.
  const std::vector<std::pair<QString, int>>& GameTypes() const { return gameTypes_; }

  // A team chosen in list t: names, colour, main-team option, parameters and today's date
  // (home team or main-team visitor), and the roster with every player ticked.
  void ChooseTeam(int t, int listIndex, const QDate& today);
  // The next offered position of a row: 0, 1, 2, 9, back to 0 (codes 3 to 8 go to 9).
  void CyclePosition(int t, int row);
  void SetMainOption(int t);  // setting one clears the other

  bool OkEnabled() const;

  // Validation in the dialog's order: 0 when the game can be created, else the message id.
  int Validate() const;
  // The file name offered in the save dialog: the games folder (the last one, or the program
  // folder when it is gone), "/", date, type, both team entries, ".GAM". Path separators and
  // control characters of the texts become "_".
  QString ProposedFileName() const;

  // Writes the game file at path: header, rosters and, for live input, the first clock stop.
  // An existing file is replaced whole, only once every key is written. Then the game
  // becomes the current game, its folder the last games folder, and the keypad toggle follows
  // the input type (saved as KEYPAD). Returns false with error set to the message for the user
  // when something failed; nothing then became current. A game created whose KEYPAD setting
  // could not be saved returns true with that message in error.
  bool Create(const QString& path, QString* error);
  // True, with error set to the message for the user, when Create would refuse path at once
  // (it is the game open for input).
  bool RefusedPath(const QString& path, QString* error) const;

  // The abbreviation of team t: its entry text before the first "-", trimmed.
  QString Abbreviation(int t) const;

  std::array<NewGameTeam, 2> Teams;
  std::array<bool, 2> MainOption{};
  QString Minutes, Periods, Bonus, Pf, Tf, Date;
  int GameTypeIndex = -1;
  int InputTypeIndex = -1;
  QString Location, EnteredBy, Notes;

 private:
  void FillRoster(int t);
  int teamId(int t) const;

  Module1& m_;
  std::vector<NewGameTeamEntry> teams_;
  std::vector<std::pair<QString, int>> gameTypes_;
};

#pragma once

#include "foundation/GameRecord.h"
#include "foundation/cinifile.h"

#include <QString>

#include <array>

// One command of the external keypad and the virtual-key code bound to it.
struct KeypadKeyRecord {
  qint16 Code = 0;
  QString Command;
};

constexpr int kKeypadCommands = 17;

// Index of each keypad command in Module1::KeypadKeys.
enum KeypadCommand {
  kpCLOCK = 0, kpOK0, kpCLR, kpPF, kpTF, kpBS, kpST, kpDR, kpOR, kpTO, kpA, kpU1, kpU2,
  kpIN, kpOUT, kpALL, kpOK1
};

// The state the windows and the libraries share. The application owns one; tests build their own.
struct Module1 {
  GameRecord LiveGame;   // the game open for live or manual input; FileName empty when none
  GameRecord ViewGame;   // the game shown by the score card
  GameRecord BlankGame;  // never written; assigning it resets a record
  GameRecord StatsGame;  // the season window's game, one at a time
  cinifile Ini;          // the shared file-access object
  qint16 LanguageOffset = 0;  // 0 English, 4000 French
  QString StatFilter;         // "NO", "OJ"+jersey or "OL"+line key
  std::array<KeypadKeyRecord, kKeypadCommands> KeypadKeys;
  bool KeypadOn = false;
  bool SaveRebound = false;
  std::array<QString, 2> UserStatLabels;
  std::array<qint32, 3> ZoneColours{};  // two-point area, court lines, three-point area
  qint32 ButtonColour = 0;
  std::array<qint32, 2> TeamColours{};
  std::array<qint32, 2> LiveTeamColours{};
  std::array<QString, 2> PlayedList;
  QString LastPathGame;
  QString LastPathBmp;
  // The folder this run last printed a report to as a file; empty until then, and never saved.
  QString LastPathPrint;
  QString QuestionTitle, QuestionText;
  std::array<QString, 3> QuestionButtons;
  qint16 QuestionAnswer = 0;
  QString ReportTitle;
  bool ReportPortrait = false;
  qint16 ReportPageCount = 0;
  qint32 ReportPageRight = 0;
  qint32 PickedColour = 0;
  std::array<qint32, 16> CustomColours{};

  // The folder of the program: CONFIG.INI, logo.jpg and guide.pdf live there.
  QString ProgramFolder;

  // The values that hold before any window exists: court side, language, filter, keypad names.
  void Main();
  QString ConfigPath() const { return ProgramFolder + QStringLiteral("/CONFIG.INI"); }
  // Where games are looked for and saved: the last games folder while it is a folder on disk,
  // else the program folder.
  QString GamesFolder() const;
};

// The command names of the keypad table, in index order.
const std::array<QString, kKeypadCommands>& KeypadCommandNames();

// Applies a stored key binding ("105-9-PAGEUP") to a code: the number before the first "-";
// an empty value or one without "-" leaves the code as it was.
void ApplyKeyBinding(KeypadKeyRecord& key, const QString& binding);

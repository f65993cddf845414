#pragma once

#include "foundation/GameFileHeader.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"

#include <QString>

#include <array>

// The settings of [CONFIGURATION] in CONFIG.INI as the program reads them at start, with the
// fallback of each value, and the few settings that are written back when they change.

// The zone colours a missing or non-numeric value falls back to (the first-run defaults).
constexpr qint32 kDefaultColour2Pts = 9092558;   // two-point area
constexpr qint32 kDefaultColourBox = 10132122;   // court lines, rim and backboard
constexpr qint32 kDefaultColour3Pts = 8454143;   // three-point area
constexpr qint32 kDefaultButtonColour = 0x808080;

// The 16 custom colours every colour dialog offers at the start of each run.
const std::array<qint32, 16>& InitialCustomColours();

// The web pages of the help menu, French and English.
QString WebPageAddress(int languageOffset);

// String-table id of the message shown when a settings or game file cannot be written.
constexpr int kIdWriteFailed = 1137;  // "The file could not be saved:"

// Tells the user that the settings file could not be written, in the current language.
void ReportWriteFailure(MessageSink& sink, const QString& path, const QString& reason, int languageOffset);

// Zone colours, stat-button colour and language. A missing or non-numeric zone colour takes its
// default; a button colour of 0 takes middle grey; "LANGUE" 1000 or 4000 means French, any
// other value English (nothing is written back).
void ReadColoursAndLanguage(Module1& m);

// User-statistic labels and last folders. A label without "-" and a folder shorter than three
// characters are replaced by their defaults and written back. Returns false when a repair could
// not be written (reported to sink when given).
bool ReadLabelsAndFolders(Module1& m, MessageSink* sink = nullptr);

// The 17 keypad key codes and the two toggles ("SAVEREBOUND", "KEYPAD": True exactly when "True").
void ReadKeypadAndToggles(Module1& m);

// Writers of the settings that change while the program runs; each returns false (and tells
// sink, when given) when CONFIG.INI could not be written.
bool SaveKeypadOn(Module1& m, MessageSink* sink = nullptr);
bool SaveSaveRebound(Module1& m, MessageSink* sink = nullptr);
bool SaveLastFolders(Module1& m, MessageSink* sink = nullptr);

// Switches between English (0) and French (4000) and writes "LANGUE".
bool SwitchLanguage(Module1& m, MessageSink* sink = nullptr);

// A game named on the command line and the window it opens in.
using OpenIn = GameFileHeader::OpensIn;
struct CommandLineGame {
  OpenIn where = OpenIn::Nothing;
  QString path;  // the arguments with every double quote removed, when they name a game file
  // Why the file named is no game (None when it is one, or when nothing was named): the user
  // is told, as the open commands tell it.
  GameFileHeader::Refusal refusal = GameFileHeader::Refusal::None;
};

// Decides what the command line opens: the arguments (the whole text after the program's name)
// must contain ".GAM" in capitals and name a file whose "VERSION" is exactly "2.0". A file whose
// first period holds a second event (key "2" longer than 4 characters) opens for input, in the
// manual window when "INPUTTYPE" is 1, else in the live window; any other file opens in the
// score card. A file that cannot be a game opens nothing and carries the reason. Leaves ini
// pointed at the game file.
CommandLineGame ResolveCommandLineGame(cinifile& ini, const QString& arguments);

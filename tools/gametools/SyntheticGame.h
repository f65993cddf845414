#pragma once

#include <QString>

// Game files made up for benchmarks and tests: a full header, two rosters of 12 players, and
// periods of clock starts, statistics, shots (some missed, some deleted) and clock stops with
// substitutions, as the live window journals them. The same options give the same file.
struct SyntheticGameOptions {
  int events = 1000;   // number of event records, spread evenly over the periods
  int periods = 4;
  int minutes = 10;    // per period
  unsigned seed = 1;
  // The header of a season's game.
  QString date = QStringLiteral("2026-01-15");
  int gameType = 2;
  int inputType = 0;
  bool noClock = false;   // DUREE 0: recorded without a clock
  QString finished = QStringLiteral("1");  // TERMINE
  QString version = QStringLiteral("2.0");
  int visitorId = 1, homeId = 2;
  QString visitorAbb = QStringLiteral("LIONS"), homeAbb = QStringLiteral("HAWKS");
  QString visitorCategory = QStringLiteral("Senior"), homeCategory = QStringLiteral("Senior");
  // A game entered after the fact, as the manual window saves it: input type 1, every event a
  // statistic or shot of [PERIODE1] at "00:00", no clock records, no deleted events.
  bool manual = false;
};

// The file's bytes (Windows-1252, CR LF).
QByteArray SyntheticGameBytes(const SyntheticGameOptions& options);
// Writes the file in one go; false when it cannot be written.
bool WriteSyntheticGame(const QString& path, const SyntheticGameOptions& options);

// A games folder for the season window: games games of events events each between varied
// teams (six teams, two categories), on varied dates, types and input modes, plus two
// unfinished games, one of another version and one file that is not a game. The names are
// G0001.GAM onwards; the same seed gives the same folder. False when a file cannot be written.
bool WriteSeasonFolder(const QString& folder, int games, int events, unsigned seed = 1);

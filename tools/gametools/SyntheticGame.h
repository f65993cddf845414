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
  // A game entered after the fact, as the manual window saves it: input type 1, every event a
  // statistic or shot of [PERIODE1] at "00:00", no clock records, no deleted events.
  bool manual = false;
};

// The file's bytes (Windows-1252, CR LF).
QByteArray SyntheticGameBytes(const SyntheticGameOptions& options);
// Writes the file in one go; false when it cannot be written.
bool WriteSyntheticGame(const QString& path, const SyntheticGameOptions& options);

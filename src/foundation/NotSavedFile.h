#pragma once

#include <QDateTime>
#include <QString>

// Where a game's entries go when the program ends with nobody to answer (a signal) and they
// cannot, or may not, be saved over the game itself: a new game file in folder named after the
// game, "not saved" and the time, "<game name> not saved yyyy-MM-dd HH-mm-ss.GAM" (a game file
// named "2026-12-13 LIONS HAWKS.GAM" gives "2026-12-13 LIONS HAWKS not saved 2026-12-14
// 23-05-09.GAM"). When that name is taken, " 2", " 3", ... go before ".GAM": no file is ever
// replaced.
QString NotSavedFilePath(const QString& folder, const QString& gamePath, const QDateTime& when);

// What is told on standard error then: the entries of a manual game saved in the new file (game,
// records, file), the events of a live game saved there because its own file could not hold
// them (events, game, reason, file), and what could not be saved anywhere (count, game, reason).
constexpr int kEntriesSavedAsideTextId = 1327;
constexpr int kEventsSavedAsideTextId = 1333;
constexpr int kNotKeptTextId = 1334;

// What the program writes to its standard error when it ends that way, one line each.
void TellOnStandardError(const QString& line);

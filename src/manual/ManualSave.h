#pragma once

#include "foundation/GameRecord.h"
#include "platform/ProfileStore.h"

#include <QString>

#include <array>
#include <vector>

// The player shot lists of the manual window: [team][slot][0] two-point, [1] three-point shots,
// each item "," & made ("1" or "0") & "-" & x & "-" & y. Slot 0 is unused.
using ManualShotLists = std::array<std::array<std::array<QString, 2>, kRosterSlots + 1>, kTeams>;

// A manual game's totals as game events: every unit counted becomes one record of the first
// period at "00:00", player by player (visitor slots 1-15, then home), statistics first, each
// made shot code before its missed twin, the placed field goals (with their position) last.
// A slot whose Number is below 0 gives nothing.
std::vector<QString> ManualEventRecords(const GameRecord& game, const ManualShotLists& shots);
// The number of those records, counted without making them.
qint64 ManualEventCount(const GameRecord& game, const ManualShotLists& shots);
// A short text of what those records hold, made without making them: two states give the same
// text exactly when they give the same records. It tells whether entries changed since a save.
QString ManualEventsSummary(const GameRecord& game, const ManualShotLists& shots);

// The most records a period section can number.
constexpr qint64 kMaxManualRecords = 32767;

enum class ManualSaveResult { Saved, TooManyRecords, WriteFailed };

// Writes the records into the game file at path in one rewrite: [PERIODE1], the period sections
// 2 to lastPeriodRead and any other period section of the file (one the load did not read) are
// removed, [PERIODE1] is written with keys "1", "2", ... and
// [DETAILS] "TERMINE" becomes "1" when a record was written, else "0". Nothing else changes.
// A game of more than kMaxManualRecords records, or a failed write, leaves the file as it was;
// error then holds the reason of a failed write.
ManualSaveResult SaveManualGame(const QString& path, const GameRecord& game, const ManualShotLists& shots,
                                int lastPeriodRead, QString* error = nullptr);
// Writes a new game file at target, which must not exist: the sections of gameFile that are
// not periods (its header, rosters and any other), as they read, then the records and "TERMINE"
// as SaveManualGame writes them. The game itself is left as it is.
ManualSaveResult SaveManualGameAs(const platform::ProfileStore::File& gameFile, const QString& target,
                                  const GameRecord& game, const ManualShotLists& shots, QString* error = nullptr);

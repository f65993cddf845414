#pragma once

#include <QString>
#include <QTextStream>

namespace season {

class SeasonListsCore;

// The lines the season test tool prints for the season lists and the player and line tabs.

// The six views (rows from 1 in the order shown: key, cells, bold columns, marks), which views
// are shown, the notices, the selectors' entries, the headers and the column order.
void DumpSeasonLists(QTextStream& out, const SeasonListsCore& core, qint16 languageOffset,
                     const QString& user1, const QString& user2);

// Tab `tab` (0 player, 1 line): every label of both tabs, the warnings, the tab's records and
// per-game rows, and the zone tallies with the zone chart of every zone with attempts.
void DumpPlayerTab(QTextStream& out, const SeasonListsCore& core, int tab);

// Writes picJoueur0..3.png and Courtprintjoueur0..1.png into folder, each whole or not at all;
// false at the first that fails, with that file in failedFile and why in reason.
bool WriteTabCharts(const SeasonListsCore& core, const QString& folder, QString* failedFile, QString* reason);

}  // namespace season

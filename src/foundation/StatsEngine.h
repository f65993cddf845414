#pragma once

#include "foundation/EventList.h"
#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"

#include <QString>
#include <QStringView>

// The statistics engine: every figure of a game (player and line counters, score and team fouls
// per period, playing time, time in the lead, shot lists) is rebuilt from the game's events.

// Resets the figures of game and replays the list records of events in list order. statFilter
// chooses the shot lists: "NO" (or anything not beginning with "O") the complete team lists,
// "OJ" + jersey only that jersey's shots, any other "O" + line key ("OL05-12-23-34-45") only
// the shots taken while the shooting team's current line has that key.
//
// A damaged record ends the replay: sink gets the title "ERREUR" and the text
// "Erreur dans le fichier (EVENT= <list record> )"; game keeps what the earlier records (and
// the failing one, up to the fault) produced. Scores, team fouls and counters are 32-bit.
void ComputeGameStats(GameRecord& game, const EventList& events, const QString& statFilter, MessageSink& sink);

// Adds points to team's score of the current period (period 8 gathers every later one) and
// recomputes both game totals. A team index other than 0 or 1 changes nothing.
void AddPoints(qint16 team, qint32 points, GameRecord& game);

// The line-table slot of a line-up: 0 for nobody on court ("IN-"), else the slot named by its
// line key, taking the first free slot 1..99 for a new line, or 100 ("Autres") when all 99 are
// taken. A team index other than 0 or 1 gives 0.
qint16 GetLineSlot(const QString& lineup, qint16 team, GameRecord& game);
qint16 GetLineSlot(QStringView lineup, qint16 team, GameRecord& game);

// The title and text of the message for a damaged list record; the record is quoted as every
// message quotes a line of a file (QuotedLine).
inline const QString kReplayErrorTitle = QStringLiteral("ERREUR");
QString ReplayErrorText(const QString& listRecord);

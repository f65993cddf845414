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
// A record that cannot be replayed (a team other than 0 or 1, a jersey not on its team's
// roster, a record without "," or with more than 10 fields, a period outside 0..255, a clock
// without ":", a figure going past 32 bits) is left out and the replay goes on: it changes no
// figure, and when its period and clock can be read they count as any record's, so that
// CurrentPeriod and ClockSeconds end as those of the last record not deleted. When records were
// left out, sink gets one message under the title "ERREUR": "Erreur dans le fichier (EVENT=
// <list record> )" for the first of them, a blank line, and how many there were in the language
// of languageOffset (LeftOutRecordsText); a window that reads many games gives fileName, which
// then stands on a line of its own before the count, so that the user knows which game it is.
// Returns that count. Scores, team fouls and counters are 32-bit.
int ComputeGameStats(GameRecord& game, const EventList& events, const QString& statFilter, MessageSink& sink,
                     int languageOffset, const QString& fileName = QString());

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
// The text that follows it when records were left out: how many.
constexpr int kLeftOutRecordsTextId = 1319;
QString LeftOutRecordsText(int count, int languageOffset);

#pragma once

#include "foundation/EventList.h"
#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"

// Reads the game file named by game.FileName into game and events:
// - the header fields with their fallbacks, and m.TeamColours (with live, m.LiveTeamColours too);
// - every roster slot emptied (Number -1) for the caller's roster loader;
// - one item per event of [PERIODE1], [PERIODE2], ... in file order (the event number and the
//   list record; a window renders what a row shows when it draws it), up to the first missing or
//   empty section;
// - CurrentPeriod (the last period with events), LastStopEvent and LineUp (the last clock stop)
//   and EventNumber (one more than the largest event number).
// The rosters are not read and the figures are not computed: the caller's roster loader and
// ComputeGameStats follow. A live window mirrors events after the call and shows its last item.
//
// Two faults of clock-stop records are repaired and written back: one-digit jerseys in a line-up
// ("IN-5-12-" becomes "IN-05-12-"), and a team's empty line-up "IN-" in any clock stop but
// event 1, which takes that team's line-up of the previous clock stop. A repair that cannot be
// written is reported through sink once per load; the repaired record is used all the same.
// A missing file loads as an empty game.
//
// With Repairs::InMemory the file is only read: the repaired records are used and nothing is
// written (a reader that must leave the file as it found it).
enum class Repairs { WrittenBack, InMemory };
void LoadGameFile(Module1& m, GameRecord& game, EventList& events, bool live, MessageSink& sink,
                  Repairs repairs = Repairs::WrittenBack);

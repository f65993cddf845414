/*
 * Records a live team colour for team 0 or 1 in the state and, through the journal, in the game
 * file.
 */
#include "live/TeamColour.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameJournal.h"
#include "foundation/Module1.h"

void SetLiveTeamColour(Module1& m, GameJournal& journal, int t, qint32 colour) {
  if (t < 0 || t > 1) return;
  m.LiveTeamColours[t] = colour;
  journal.StoreHeader(gamefile::TeamColourKey(t), QString::number(colour));
}

#pragma once

#include <QtGlobal>

struct Module1;

// A team colour chosen in the live window: it becomes the window's colour of team t and is
// written to the open game's [DETAILS] EQUIPE<t>COL as decimal text. The colour the game was
// loaded with (TeamColours) stays until the game is loaded again.
void SetLiveTeamColour(Module1& m, int t, qint32 colour);

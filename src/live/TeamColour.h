#pragma once

#include <QtGlobal>

class GameJournal;
struct Module1;

// A team colour chosen in the live window: it becomes the window's colour of team t and is
// written to the open game's [DETAILS] EQUIPE<t>COL as decimal text. The colour the game was
// loaded with (TeamColours) stays until the game is loaded again. The write goes through the
// game's journal, counted with the unsaved events when it fails.
void SetLiveTeamColour(Module1& m, GameJournal& journal, int t, qint32 colour);

#pragma once

#include "foundation/GameRecord.h"
#include "foundation/Module1.h"

// Fills the roster slots of both teams from the game file named by game.FileName in file order,
// as the season window does: slot k takes the k-th key of section [0] or [1] (at most 15),
// Number the key's numeric value, Position the text before the first "," of the value read
// back under that number, Name the text after it.
void LoadRostersInFileOrder(Module1& m, GameRecord& game);

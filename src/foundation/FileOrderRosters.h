#pragma once

#include "foundation/GameRecord.h"
#include "foundation/Module1.h"

#include <array>
#include <vector>

// One key of a roster section of a game file, in file order: the key's numeric value (taken to
// the nearest 16-bit integer) and the value read back under that number written in decimal.
struct RosterKey {
  qint16 number = 0;
  QString value;
};

// Every key of the roster sections [0] and [1] of the game file at path, in file order.
std::array<std::vector<RosterKey>, kTeams> RosterKeysInFileOrder(Module1& m, const QString& path);

// Fills the roster slots of both teams from the game file named by game.FileName in file order,
// as the season window does: slot k takes the k-th key of section [0] or [1] (at most 15),
// Number the key's numeric value, Position the text before the first "," of the value read
// back under that number, Name the text after it.
void LoadRostersInFileOrder(Module1& m, GameRecord& game);

#pragma once

#include "GameReader.h"

// Stands in for the game-file loader and the statistics engine until they are part of the
// program: the game keeps the blank record's header and no figures, every roster slot is
// emptied for the score card's roster reading, and nothing is reported.
class InterimGameReader : public GameReader {
 public:
  void LoadGameFile(GameRecord& game, MessageSink&) override {
    for (auto& team : game.PlayerStats)
      for (auto& slot : team) slot.Number = -1;
  }
  void ComputeGameStats(GameRecord&, MessageSink&) override {}
};

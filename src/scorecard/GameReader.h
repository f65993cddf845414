#pragma once

#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"

// How the score card reads a game: the game-file loader and the statistics engine, behind one
// small interface so that the score card's rules can be driven without the real file layer.
class GameReader {
 public:
  virtual ~GameReader() = default;
  // Reads the header and the events of game.FileName into game and the reader's own event
  // list; every roster slot is left empty (Number -1). A repair that cannot be written back is
  // reported to sink.
  virtual void LoadGameFile(GameRecord& game, MessageSink& sink) = 0;
  // Rebuilds every figure of game from the events of the last LoadGameFile. An event that
  // cannot be counted is left out, and told to sink; every other event is counted.
  virtual void ComputeGameStats(GameRecord& game, MessageSink& sink) = 0;
};

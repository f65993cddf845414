#pragma once

#include "scorecard/GameReader.h"

#include "foundation/EventList.h"
#include "foundation/Module1.h"

// The score card's game reader: the program's game-file loader and statistics engine, with the
// score card's own hidden event list.
class FoundationGameReader : public GameReader {
 public:
  explicit FoundationGameReader(Module1& m) : m_(m) {}
  void LoadGameFile(GameRecord& game, MessageSink& sink) override;
  void ComputeGameStats(GameRecord& game, MessageSink& sink) override;
  const EventList& lvwEVENT() const { return events_; }

 private:
  Module1& m_;
  EventList events_;
};

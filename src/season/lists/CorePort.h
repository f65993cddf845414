#pragma once

#include "season/lists/SeasonListsCore.h"

#include "season/games/SeasonListsPort.h"

namespace season {

// The games tab's calls reaching the lists core; the window's port adds its repaint.
class CorePort : public SeasonListsPort {
 public:
  explicit CorePort(SeasonListsCore& core) : core_(core) {}
  void ClearPlayerTab(int index) override { core_.ClearPlayerTab(index); }
  void FilterPlayerGames(int index) override { core_.FilterPlayerGames(index); }
  void ClearSeasonLists() override { core_.ClearSeasonLists(); }
  void ClearPlayerGames() override { core_.ClearPlayerGames(); }
  // The season lists and tabs behind the port (the season reports read them).
  SeasonListsCore& core() { return core_; }

 private:
  SeasonListsCore& core_;
};

}  // namespace season

#pragma once

// What the games tab asks of the season lists and the player and line tabs. The lists room
// implements it and the program connects it; without one, these calls do nothing.
class SeasonListsPort {
 public:
  virtual ~SeasonListsPort() = default;
  // Returns tab index (0 player tab, 1 line tab) to its empty state: no chosen player or line,
  // empty figures, the zone tallies PlayerZoneMade/PlayerZoneAttempts at 0, blank charts.
  virtual void ClearPlayerTab(int index) = 0;
  // Ticks the rows of the tab's per-game list by the tab's filters and recomputes the tab.
  virtual void FilterPlayerGames(int index) = 0;
  // Empties the six season list views and both selectors (Combo1 of the two tabs).
  virtual void ClearSeasonLists() = 0;
  // Removes every row of both per-game lists (lvwJOUEURGAME of the two tabs).
  virtual void ClearPlayerGames() = 0;
};

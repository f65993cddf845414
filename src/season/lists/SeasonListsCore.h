#pragma once

#include "season/lists/PlayerTabs.h"
#include "season/lists/SeasonHost.h"
#include "season/lists/SeasonLists.h"

namespace season {

// The season lists and the player and line tabs together, with the commands that reach both:
// "Generate", the choice of a player or line and the season lists' double-click. The games
// tab reaches it through its own interface, connected by the program.
class SeasonListsCore {
 public:
  SeasonListsCore(SeasonHost& host, GameRecord& statsGame);

  SeasonLists& Lists() { return lists_; }
  const SeasonLists& Lists() const { return lists_; }
  PlayerTabs& Tabs() { return tabs_; }
  const PlayerTabs& Tabs() const { return tabs_; }
  SeasonHost& Host() { return host_; }

  // The window's load: empty lists and tabs, nothing chosen.
  void Load();

  // Command1_Click: generates the season lists from the ticked games, or with none switches
  // the nine season report entries off.
  void Command1_Click();
  // The selector of tab 0 (players) or 1 (lines) chose entry.
  void Combo1_Click(int tab, int entry) { tabs_.Combo1_Click(tab, entry); }
  // A double-click in view `view` of a season list: chooses the selected row's player or line
  // and returns the tab to show (3 the player tab, 4 the line tab), or -1 when nothing matched.
  int DblClick(int list, int view);

  // The sign on the games tab that the season lists are built: text 1378 with the number of
  // games they were built from. Empty before "Generate" builds them and once the selection
  // changes (which empties them).
  QString ReadyNotice() const;

  // What the games tab asks of the lists.
  void ClearSeasonLists();
  void ClearPlayerGames() { tabs_.ClearPlayerGames(); }
  void ClearPlayerTab(int tab) { tabs_.ClearPlayerTab(tab); }
  void FilterPlayerGames(int tab) { tabs_.FilterPlayerGames(tab); }

 private:
  SeasonHost& host_;
  GameRecord& statsGame_;
  SeasonLists lists_;
  PlayerTabs tabs_;
  QString readyGames_;  // the games count of the last generation; empty while none stands
};

// The keys of the nine season entries of the print menu that the lists switch.
const QStringList& SeasonListMenuKeys();

}  // namespace season

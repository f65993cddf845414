/*
 * Ties the season lists to the player and line tabs for the window's host. Load empties both and
 * forgets the last generation. Command1_Click reads the ticked-game count from the host; with a
 * count above zero it shows a wait window, rebuilds the lists with both tabs emptied around it,
 * switches the print-menu entries, and stores the count. ReadyNotice turns that stored count into
 * the games tab's sign. DblClick turns a season-list row into a choice on the matching tab.
 * readyGames_ is the state these share: it is set only by a finished generation and cleared
 * everywhere else.
 */
#include "season/lists/SeasonListsCore.h"

#include "foundation/ToolbarKeys.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

namespace season {

const QStringList& SeasonListMenuKeys() {
  using namespace toolbar_keys;
  static const QStringList keys = {stSTATJOUEURS, stSTATLIGNES, stSTATJOUEURSAUTRES, stSTATLIGNESAUTRES, stMENEURSTOT,
                                   stMENEURSMOY,  stMENEURSMIN, stRAPJOUEUR,         stRAPLIGNE};
  return keys;
}

SeasonListsCore::SeasonListsCore(SeasonHost& host, GameRecord& statsGame)
    : host_(host), statsGame_(statsGame), tabs_(host, statsGame, lists_) {}

void SeasonListsCore::Load() {
  lists_.Clear();
  tabs_.Reset();
  readyGames_.clear();
}

void SeasonListsCore::Command1_Click() {
  const QString count = host_.GameCountText();
  // A count that is not above zero switches all nine menu entries off and leaves readyGames_
  // empty, so ReadyNotice returns an empty text.
  const double n = Val(count);
  readyGames_.clear();
  if (!(n > 0)) {
    for (const QString& key : SeasonListMenuKeys()) host_.SetMenuEnabled(key, false);
    return;
  }
  // The wait window's maximum is the game count. For example, "12" gives a maximum of 12.
  host_.ShowWait(Tr(1375, host_.LanguageOffset()).replace(QStringLiteral("XXX"), count), static_cast<int>(n));
  tabs_.ResetSelector(0);
  tabs_.ResetSelector(1);
  tabs_.ClearPlayerTab(0);
  tabs_.ClearPlayerTab(1);
  lists_.Generate(host_, statsGame_);
  // Both tabs are emptied once more after Generate has replaced the selector entries.
  tabs_.ClearPlayerTab(0);
  tabs_.ClearPlayerTab(1);
  host_.CloseWait();
  const QStringList& keys = SeasonListMenuKeys();
  // Only the first seven keys follow the lists. With an untimed game among the ticked ones, the
  // per-minute leaders entry alone stays off.
  for (int k = 0; k < 7; ++k) {
    // The per-minute leaders mean nothing while a ticked game has no playing time.
    const bool on = keys.at(k) != toolbar_keys::stMENEURSMIN || !host_.UntimedGames();
    host_.SetMenuEnabled(keys.at(k), on);
  }
  // The player and line report entries stay off after every generation.
  host_.SetMenuEnabled(keys.at(7), false);
  host_.SetMenuEnabled(keys.at(8), false);
  // The count is stored last, so the notice appears only after a generation completes.
  readyGames_ = count;
}

QString SeasonListsCore::ReadyNotice() const {
  if (readyGames_.isEmpty()) return QString();
  return Tr(1378, host_.LanguageOffset()).replace(QStringLiteral("XXX"), readyGames_);
}

// When no row is selected, the -1 passes through. Otherwise list 0 picks tab 0 and returns window
// tab 3, and list 1 picks tab 1 and returns 4.
int SeasonListsCore::DblClick(int list, int view) {
  const int entry = lists_.DblClickEntry(list, view);
  if (entry < 0) return -1;
  const int tab = list == kPlayerList ? 0 : 1;
  tabs_.Combo1_Click(tab, entry);
  return tab == 0 ? 3 : 4;
}

void SeasonListsCore::ClearSeasonLists() {
  readyGames_.clear();
  lists_.Clear();
  tabs_.ResetSelector(0);
  tabs_.ResetSelector(1);
}

}  // namespace season

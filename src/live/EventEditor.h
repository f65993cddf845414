#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class LiveSession;

// The editor of one recorded statistic or shot, opened on an item of the live window's event
// list while the clock is stopped. It can give the event another player, another action or shot
// kind and (for a field goal) another spot, delete it or bring it back; it never changes its
// period, time or number. Accept and delete rewrite that one key of the game file and rebuild
// every figure from the journal. The window shows this state on its two panels.
class EventEditor {
 public:
  enum Panel { kNone = -1, kStatPanel = 0, kShotPanel = 1 };

  struct PlayerEntry {
    QString text;  // jersey "-" team abbreviation
    int data = 0;  // 1000 x team + jersey
  };

  explicit EventEditor(LiveSession& session) : s_(session) {}

  // The two-letter codes of the ten actions, in the order of the action list.
  static const QStringList& ActionCodes();

  // Opens the editor on the event list item at index (lvwEVENT_DblClick). False when nothing
  // opens: no such item, a running clock or a pending overtime, a clock record.
  bool Open(int index);
  // Accepts the edit (a changed record is written and every figure rebuilt) and closes. Nothing
  // happens while no player is chosen.
  void Accept();
  // Deletes the event, or brings a deleted one back, then closes.
  void DeleteOrUndelete();
  // Closes without change.
  void Close();
  // After a language switch: the clock button's caption to restore, in the new language.
  void LanguageChanged();

  Panel panel() const { return panel_; }
  bool isOpen() const { return panel_ != kNone; }
  // txtACTION and its Tag: the list record being edited and the item's key.
  const QString& record() const { return record_; }
  const QString& key() const { return key_; }
  bool deleted() const { return deleted_; }
  QString periodLabel() const;       // lblEDITSTATTEMPS
  QString deleteCaption() const;     // cmdSUPPEVE: "Delete" or "Undelete"
  const std::vector<PlayerEntry>& players() const { return players_; }
  int selectedPlayer() const { return player_; }
  void SelectPlayer(int entry) { player_ = entry >= 0 && entry < static_cast<int>(players_.size()) ? entry : -1; }
  int selectedAction() const { return action_; }
  void SelectAction(int k) { action_ = k >= 0 && k < ActionCodes().size() ? k : -1; }

  // The list record accept would store, from the choices made so far (empty without a player).
  QString NewRecord() const;

  // The right-click marker of an item's text: rendered is the item's text as it is drawn
  // fresh, shown its text on screen. Returns the text to show: the marker put on the first
  // blank, or the fresh text when the marker stands there already. Clock records keep theirs.
  static QString ToggleMarker(const QString& shown, const QString& rendered);

 private:
  void fillPlayers(int team, const QString& jersey);
  void store(const QString& listRecord, const QString& value);
  void rebuild();
  void finish();

  LiveSession& s_;
  Panel panel_ = kNone;
  QString record_, key_;
  bool deleted_ = false;
  std::vector<PlayerEntry> players_;
  int player_ = -1;
  int action_ = -1;
  QString savedCaption_;
  bool savedEnabled_ = true;
};

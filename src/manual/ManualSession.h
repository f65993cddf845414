#pragma once

#include "manual/CounterButtons.h"
#include "manual/ManualList.h"
#include "manual/ManualSave.h"
#include "foundation/EventList.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ToldOnce.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

// The question asked before entries that are not saved are left, and its answer that lets them go.
constexpr int kUnsavedEntriesTextId = 1244;
constexpr int kDiscardTextId = 1247;

// The manual input of one game: a team's totals list, the scanned-totals list, the player panel,
// the counter buttons, the shots placed on the court and the save of the totals as game events,
// without widgets. It works on LiveGame of the shared state; nothing reaches the game file
// before SaveALL. The window forwards its events here and mirrors the state through the signals.
//
// The selection is a row key ("K" & jersey, "0" for none) and the list it belongs to (0 the
// game totals, 1 the scanned totals); the panel shows that row's cells.
class ManualSession : public QObject {
  Q_OBJECT

 public:
  ManualSession(Module1& m, MessageSink& sink, QObject* parent = nullptr);

  Module1& state() { return m_; }
  GameRecord& game() { return m_.LiveGame; }
  const GameRecord& game() const { return m_.LiveGame; }

  // The court the shots are placed on: CourtORIG(0) of the main window, painted with the zone
  // colours. The hit test reads it and every redraw starts from a copy of it.
  void setHitCourt(const QImage& court);

  // Loads the game named by LiveGame.FileName: header, rosters in file order, counters from the
  // events, the players' shot lists from the field-goal events; the main team is shown with no
  // player selected. The scanned list and the page format stay as they are.
  void GAMEIDLoad();
  // Shows the team chosen in the team selector (index 0 visitor, 1 home), no player selected.
  void cmbTEAM_Click();
  void setTeamIndex(int index);  // the selector's choice, then cmbTEAM_Click
  int teamIndex() const { return teamIndex_; }
  const QStringList& teamItems() const { return teamItems_; }
  int CurrentTeam() const { return currentTeam_; }

  // Refills the game-totals list for the current team, sorted by jersey. A player of that list
  // who was selected stays selected, with his new figures.
  void LoadStat();
  // Every "0" cell of both lists becomes empty.
  void BlankZeroSubItems();
  // A row clicked in list lv: selects it and draws its shots.
  void lvwSTAT_ItemClick(int lv, const QString& key);
  // Sets the selection (list first, then key) and fills or empties the panel.
  void setSelection(int lv, const QString& key);
  const QString& lblID() const { return lblID_; }
  const QString& lblLV() const { return lblLV_; }
  int selectedList() const { return ToListIndex(lblLV_); }

  ManualList& list(int lv) { return lists_[lv == 1 ? 1 : 0]; }
  const ManualList& list(int lv) const { return lists_[lv == 1 ? 1 : 0]; }
  // Tells the window that a list changed as a whole (the scanned-form reader fills list 1).
  void listChanged(int lv) { Q_EMIT listReset(lv == 1 ? 1 : 0); }
  // Tells the window that a row of a list changed (its cells or their marks).
  void notifyRowChanged(int lv, const QString& key) { Q_EMIT rowChanged(lv == 1 ? 1 : 0, key); }
  // Header texts of the columns 26 and 27 (the game's user statistics).
  const std::array<QString, 2>& userStatHeaders() const { return userStatHeaders_; }

  // The panel: cells 3..26 of the selected row (empty while none), the jersey and the origin.
  const QString& label(int subItem) const;
  void setLabel(int subItem, const QString& text);
  // Whether the selected row's value of cell 0 (the jersey) or 3..26 is marked doubtful.
  bool labelDoubtful(int subItem) const;
  const QString& lblNO() const { return lblNO_; }
  const QString& lblSOURCE() const { return lblSOURCE_; }
  // The twenty counter buttons share one enabled state.
  bool countersEnabled() const { return countersEnabled_; }
  // Captions and tooltips of cmdBUTU1 and cmdBUTU2, from the game's user statistics.
  const std::array<QString, 2>& userStatCaptions() const { return userStatCaptions_; }
  const std::array<QString, 2>& userStatTooltips() const { return userStatTooltips_; }
  const QString& title() const { return title_; }
  // Puts the current language's texts into the caption, the user-statistic tooltips, the
  // players' positions and the origin of the panel.
  void languageChanged();

  // A mouse press on a counter button (index 0 made, 1 missed for a pair); mouseButton 2 is the
  // right button (-1), any other adds 1. Nothing happens with no player selected.
  void CounterMouseDown(const CounterButton& button, int index, int mouseButton);
  // The reset of the chosen team's counters (all of them, or during a replacing import only
  // those the held page format supplies).
  void cmdZERO_Click();
  bool replaceMode() const { return replaceMode_; }
  void setReplaceMode(bool on) { replaceMode_ = on; }
  int pageFormat() const { return pageFormat_; }
  void setPageFormat(int format) { pageFormat_ = format; }
  // Runs at the start of every counter press of a selected player with the button's box number
  // (the scanned-page review shows that box).
  std::function<void(int column)> reviewHook;
  // Runs at every change of the selection, after the panel is filled (the scanned-page review
  // brings its page back to the corner and hides its box highlight).
  std::function<void()> selectionHook;
  // A value of the scanned list set by hand, told once it is set: a counter's cell, or a shot
  // placed or deleted (its kind 27 or 28, its item and where it came from).
  struct ScannedEdit {
    QString key;
    int cell = 0;  // the counter's cell, or the shot's kind
    bool shot = false;
    bool placed = false;  // a shot placed, else deleted
    QString item;
    ManualRow::ShotFrom from;
  };
  std::function<void(const ScannedEdit&)> scannedEditHook;

  // Shots. A press on the court at (x, y) in its pixels (button 1 left = made).
  void Court_MouseDown(int mouseButton, double x, double y);
  // Redraws the court with the shots of row key of the selected list; with reset the shot bar's
  // range is rebuilt from them. Key "0" only clears the court.
  void DrawPlayerShots(const QString& key, bool reset);
  // Removes the shot the bar points at from the selected player.
  void CmdDELSHOT_Click();
  // The shot bar (fsSHOT): setting the value redraws with the new shot highlighted.
  struct ShotBar {
    int min = 0, max = 0, value = 0;
  };
  const ShotBar& shotBar() const { return bar_; }
  void setShotBarValue(int value);
  const QImage& court() const { return court_; }
  // A player's shot lists, kind 27 (two-point) or 28 (three-point).
  const QString& shotList(int team, int slot, int kind) const;
  void setShotList(int team, int slot, int kind, const QString& text);
  const ManualShotLists& shotLists() const { return shots_; }

  // The jerseys of a team in roster order (slots with a player).
  QStringList JerseysInListOrder(int team) const;

  // How many events of the game file the loaded totals leave out because they cannot be
  // counted: a save, which replaces every event with the totals, drops them, and the window asks
  // first.
  int eventsLeftOut() const { return eventsLeftOut_; }
  // True when the totals or shots entered (counters, shots placed or deleted, a reset, an
  // import) differ from what the game file got at the last load or save: leaving the game now
  // would lose them.
  bool hasUnsavedEntries() const;
  // Puts the question asked before such entries are left into the shared question texts:
  // answer 1 saves them, 2 lets them go, 3 stays with the game.
  void SetLeaveQuestion();
  // The user lets the entries go: leaving the game no longer asks.
  void DiscardUnsavedEntries();
  // Writes the totals as the game's events. Messages go to the sink; false when nothing was
  // written (too many records, or the file could not be written).
  bool SaveALL();
  // The program ends with nobody to answer (a signal): entries not saved yet are never written
  // over the game, whose save only the user orders. They are saved as SaveALL writes them in a
  // new game file in folder (NotSavedFilePath) holding the game as it was loaded or last saved
  // (header, rosters) with these records, and leaving the game asks nothing from then on.
  // Nothing is shown; the result tells what became of them.
  struct KeptEntries {
    bool unsaved = false;  // there were entries not saved
    qint64 records = 0;    // the records they make
    QString path;          // the file they were saved in; empty when they could not be
    QString error;         // why they could not be
  };
  KeptEntries KeepUnsavedEntries(const QString& folder, const QDateTime& when);

  // The game's event list as the loader read it.
  const EventList& events() const { return events_; }

  // The slot of the selected jersey in the current team, 0 when none matches.
  int selectedSlot() const;

 Q_SIGNALS:
  void titleChanged();
  void teamsChanged();       // selector items, column headers, user-statistic buttons
  void listReset(int lv);    // a list was rebuilt
  void rowChanged(int lv, const QString& key);
  void panelChanged();       // labels, selection, enabled state
  void courtChanged();       // court picture or shot bar

 private:
  static int ToListIndex(const QString& caption);
  QString text(int id) const;
  void loadRosters();
  void loadShotLists();
  void lblID_Change();
  ManualRow* selectedRow();
  int labelValue(int subItem) const;
  void setCountLabel(int subItem, int value);
  // Shot bar changes as the control makes them; a change of the value redraws.
  void setBarMin(int v);
  void setBarMax(int v);
  void setBarValue(int v);

  Module1& m_;
  MessageSink& sink_;
  ToldOnce told_;
  EventList events_;
  std::array<ManualList, 2> lists_;
  ManualShotLists shots_;
  QImage hitCourt_;
  QImage court_;
  QString title_;
  QStringList teamItems_;
  int teamIndex_ = -1;
  int currentTeam_ = 0;
  std::array<QString, 2> userStatHeaders_{QStringLiteral("U1"), QStringLiteral("U2")};
  std::array<QString, 2> userStatCaptions_;
  std::array<QString, 2> userStatTooltips_;
  QString lblID_ = QStringLiteral("0");
  QString lblLV_ = QStringLiteral("0");
  QString lblNO_, lblSOURCE_;
  std::array<QString, manual::kSubLastCounter + 1> labels_;
  bool countersEnabled_ = true;
  bool replaceMode_ = false;
  int pageFormat_ = 0;
  ShotBar bar_;
  bool drawing_ = false;
  bool loaded_ = false;
  int eventsLeftOut_ = 0;
  int periodsRead_ = 0;
  // What the game file holds as far as the save writes it (ManualEventsSummary).
  QString savedEntries_;
  QString loadedPath_;  // the game they are the entries of
  // The game file as the load read it or the last save wrote it.
  std::shared_ptr<const platform::ProfileStore::File> loadedFile_;
  // Each roster slot's position code (-1 none known): its text follows the language.
  std::array<std::array<int, kRosterSlots + 1>, kTeams> positionCodes_{};
};

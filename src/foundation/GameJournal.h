#pragma once

#include "foundation/EventList.h"
#include "foundation/GameRecord.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"

#include "platform/ProfileStore.h"

#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <vector>

// Colours of the rendered event-list items.
constexpr qint32 kClockStartColour = 65280;  // green
constexpr qint32 kClockStopColour = 17357;   // red 205, green 67
constexpr qint32 kDeletedEventColour = 255;  // red
// String ids of the clock items.
constexpr int kStartTextId = 1075;  // "START"
constexpr int kStopTextId = 1080;   // "STOP"
// String ids of the game file's save state and of the question when the file is lost.
constexpr int kNotSavedTextId = 1352;      // "Not saved: %1"
constexpr int kRetrySaveTipId = 1353;      // the mark's tool tip
constexpr int kGameFileLostTextId = 1354;  // "The game file was deleted, ..."
constexpr int kGameFileBehindTextId = 1359;  // "The game file does not hold every event ..."
constexpr int kNothingLostTextId = 1358;   // "Nothing recorded is lost: ..."
constexpr int kSaveHereTextId = 1355;
constexpr int kSaveElsewhereTextId = 1356;
constexpr int kSaveLaterTextId = 1357;
constexpr int kEventNumbersUsedUpTextId = 1318;  // "The game file already holds event number 2147483647, ..."

// What a row of the live window's event list shows for one item.
struct EventRow {
  QString text;
  qint32 colour = EventItem::kDefaultColour;  // a Windows colour value (red in the low byte)
};

// Renders an event-list item from its list record as the statistician reads it: period, clock,
// team, jersey and what happened ("1-09:41  Lions #5  PF "), in the team's colour; clock starts
// and stops in green and red; a deleted event in red with "E" after the clock. An item whose
// code is none of these shows no text (red when deleted). A team digit other than 0 or 1 shows
// "---" for the team in the list's own colour. The game gives the team abbreviations, whole-team
// entry and user-statistic labels; the rendering is that of the game as it is now.
EventRow RenderEventItem(const EventItem& item, const GameRecord& game, const std::array<qint32, 2>& teamColours,
                         int languageOffset);

// The journal of a game recorded live: every statistic, shot, clock start and clock stop is
// written under the next event number to the current period's section of LiveGame's file the
// moment it happens, and shown in the live window's event list.
//
// The journal holds the game file (ProfileStore::hold) from Open to Close: the store keeps the
// whole game as the program recorded it, and writes it only over the file it loaded. Nothing
// recorded is lost when a write fails:
// - a write that fails (no permission, full disk) leaves the event in the list and in the held
//   copy; the window shows how many events are unsaved; the failure is reported through the sink
//   once, and again for a failure after a success; the next write, or Retry, puts every unsaved
//   event on disk in order;
// - a game file that vanished or was replaced by another program is never written over: the
//   window is told at once (gameFileLost) and the game is saved whole with SaveGameAs where the
//   user says.
// An event is never written under a number the file already holds: once the file holds the
// largest event number (kMaxEventNumber), every further event is refused, told once through the
// sink and counted as not saved.
class GameJournal {
 public:
  GameJournal(Module1& m, LiveWindowPort& window, MessageSink& sink) : m_(m), window_(window), sink_(sink) {}
  ~GameJournal();
  GameJournal(const GameJournal&) = delete;
  GameJournal& operator=(const GameJournal&) = delete;

  // Holds LiveGame's file from now on (the game loaded for input); lets go of a file held before.
  void Open();
  // Lets go of the held file.
  void Close();
  const QString& path() const { return path_; }

  enum class SaveState {
    Saved,     // the file holds everything recorded
    Unsaved,   // writes failed; the file lags behind by unsavedCount() changes
    FileLost,  // the file vanished or was replaced; it lags behind by unsavedCount() changes
  };
  SaveState saveState() const { return state_; }
  // The events recorded that the file lacks: those it lacks or holds otherwise than recorded
  // (1 when it lacks only another change, such as a header key), and every event refused. With
  // refused events only, the state is Saved: the file holds everything it can.
  int unsavedCount() const { return unsaved_; }
  int refusedCount() const { return refused_; }

  // Writes every unsaved change again, in order, to the file it loaded.
  bool Retry();
  // Saves the whole game as the program holds it (header, rosters, every event) to path, which
  // may be the file's own path (it is created again, or another program's file replaced);
  // LiveGame's file is path from then on.
  bool SaveGameAs(const QString& path);

  // Other changes of the game file during input (an edited event, the overtime's choice, game
  // over): written like events, counted and kept when the write fails. The changes land whole
  // or not at all.
  bool Store(const std::vector<platform::ProfileStore::Change>& changes);
  // One key of the game file's [DETAILS] section, stored as Store does.
  bool StoreHeader(const QString& key, const QString& value);

  // The writes of one action the user sees as one (a substitution that adds a clock stop, the
  // overtime, game over, opening a game): every write of the game file between BeginAction and
  // EndAction, through the journal or not, lands in one rewrite, whole or not at all. Actions
  // may nest; the outermost one writes.
  void BeginAction();
  bool EndAction();

  // Appends an event. rec is the record without its clock: "," and the code, then "," team "-"
  // jersey (and "," x "," y for a two- or three-point shot), or ",DEPART", or ",ARRET," and both
  // line-ups. Its blanks are removed, in the caller's variable as well. Nothing happens while
  // LiveGame's EventNumber is 0 or less; past kMaxEventNumber the event is refused. True when
  // the event was recorded (listed, and written or kept to be written).
  bool AddGameEvent(QString& rec);

  // A substitution ("IN" or "OUT" of jersey for team 0 or 1): edits the line-ups of the
  // clock-stop record of the current stoppage, in the list and in the file. When that record is
  // missing or deleted, a new clock-stop record with the current line-ups is appended first.
  void UpdateLineup(const QString& action, qint16 jersey, qint16 team);

  // The window shows the item of that event number anew, rendered from its list record as it now
  // is; nothing when the list has no such item.
  void ShowEventItem(qint32 eventNumber);

 private:
  bool write(const std::vector<platform::ProfileStore::Change>& changes);
  // The file written: the one held, else LiveGame's (an action may clear LiveGame's name, as
  // the game's end does, before its writes land).
  const QString& file() const { return path_.isEmpty() ? m_.LiveGame.FileName : path_; }
  void finishWrite(bool ok, int changes, bool retry = false);
  void setState(SaveState state, int unsaved);
  // The events the file lacks after a failed write of that many changes.
  int lagging(int changes) const;
  // Index of the item of that event number when it is a clock-stop record not marked deleted.
  int liveClockStop(int eventNumber) const;
  void appendClockStop();

  Module1& m_;
  LiveWindowPort& window_;
  MessageSink& sink_;
  QString path_;  // the file held
  SaveState state_ = SaveState::Saved;
  int unsaved_ = 0;
  int refused_ = 0;  // events refused: the file holds the largest event number
  bool failureReported_ = false;
  std::vector<std::unique_ptr<platform::ProfileStore::Group>> actions_;
  QSet<QString> actionKeys_;  // records and header keys the open action changed
};

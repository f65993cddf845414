#pragma once

#include "foundation/EventList.h"
#include "foundation/GameJournal.h"
#include "live/LiveRow.h"
#include "live/SideSwitch.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ToldOnce.h"
#include "live/TimeSource.h"

#include <QColor>
#include <QImage>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <optional>

// What the live input needs from the window around it and from the main window: focus,
// prompts, dialogs, the toolbar and the court pictures. The live window implements it; tests
// use a small fake.
class LiveHost {
 public:
  virtual ~LiveHost() = default;

  // True while the live window is the application's active window.
  virtual bool IsActiveWindow() const = 0;
  // Gives the keyboard focus to the side strip, or to the court picture of a row.
  virtual void FocusSwitch() = 0;
  virtual void FocusCourt(int slot) = 0;
  // The prompts after a shot: modal, they return once closed. The shooter's slot is
  // LiveGame.LastShooterSlot.
  virtual void ShowAssistPrompt() = 0;
  virtual void ShowReboundPrompt() = 0;
  // The main window's zone pictures CourtORIG(0) (left-hand court) and (1) (right-hand court).
  virtual QImage ZonePicture(int side) const = 0;
  // Shows the main window's "LIVEKpad" toolbar button pressed or released.
  virtual void SetKeypadButton(bool pressed) = 0;
  // The court side switch (cmdSWITCH_Click).
  virtual void SwitchSide() = 0;
  // Shows the game-over dialog modally; returns once it has closed.
  virtual void ShowGameOver() = 0;
  // Closes the live window (after a finished game stayed finished).
  virtual void CloseWindow() = 0;
  // Shows the overtime dialog modally; returns once it has closed.
  virtual void ShowOvertime() {}
  // Enables or disables the main window's "LIVEOpen" and "LIVENew" buttons.
  virtual void SetOpenCommandsEnabled(bool) {}
  // The game file vanished or another program replaced it: tell the user and ask where to save
  // the whole game (LiveSession::SaveGameAs), or to keep it in the window for now.
  virtual void GameFileLost() {}
};

// Colours of a jersey button.
constexpr qint32 kBenchColour = static_cast<qint32>(0x8000000F);  // the system's button face
constexpr qint32 kOnCourtColour = 65280;
constexpr qint32 kFouledOutColour = 255;
// Colours of the clock button.
constexpr qint32 kClockRunningColour = 8421631;
constexpr qint32 kClockStoppedColour = 8454143;

struct JerseyButton {
  QString caption;  // the jersey, empty when the roster slot has no player
  qint32 colour = kBenchColour;
  bool bold = true;
};

// The scoreboard cells: points (index 0 the game, 1 to 4 the periods, 5 the overtimes),
// team fouls (1 to 4 the periods, 5 the overtime; index 0 unused), the bonus marking of the
// foul cells, and the lead table (0 visitor ahead, 1 home ahead, 2 tied).
struct Scoreboard {
  std::array<std::array<QString, 6>, kTeams> Pts;
  std::array<std::array<QString, 6>, kTeams> Fte;
  std::array<std::array<bool, 6>, kTeams> Bonus{};
  std::array<QString, 3> PosNb;
  std::array<QString, 3> PosTemps;
};

// The live input of one game: everything the live window shows and what its buttons, court
// clicks and the game load do to LiveGame, without widgets. The window forwards its events here
// and mirrors the state through the signals. The journal reaches the event list and the clock
// state through the LiveWindowPort side.
class LiveSession : public QObject, public LiveWindowPort {
  Q_OBJECT

 public:
  LiveSession(Module1& state, LiveHost& host, MessageSink& sink, QObject* parent = nullptr);

  Module1& state() { return m_; }
  const Module1& state() const { return m_; }
  GameRecord& game() { return m_.LiveGame; }
  const GameRecord& game() const { return m_.LiveGame; }
  EventList& events() { return events_; }
  const EventList& events() const { return events_; }

  // --- Rows (lblID and its change handler)
  const LiveRow& row(int slot) const { return rows_[slot]; }
  // Puts roster slot id (0: nobody) into the row; a changed value rebuilds the row and its court.
  void SetRowId(int slot, int id);
  // Shooting totals and percentage of a row from its labels.
  void UpdateShotTotals(int slot);
  // The rating of every row.
  void RefreshPlayerLines();

  // --- Buttons and courts of the rows
  // A stat button press for the player of a row (slot 0 to 9).
  void StatPress(StatButton b, int slot);
  // A shot button press: slot 0 to 9 records a shot, 10 is the event editor's button.
  void ShotPress(ShotButton b, int slot, bool made);
  // A mouse press on a court picture at (x, y) in its pixels: 0 to 9 the rows, 10 the editor's.
  void CourtMouseDown(int index, bool made, double x, double y);
  // Sets the side of a row's court and redraws it with the row player's field goals.
  void LoadCourt(int index);
  // While a batch is open, courts asked to load are drawn once, together, when the outermost
  // batch ends: one look at the events for all of them (a game open or a side switch loads
  // every court several times over).
  class CourtBatch {
   public:
    explicit CourtBatch(LiveSession& s) : s_(s) { ++s_.courtBatches_; }
    ~CourtBatch() {
      if (--s_.courtBatches_ == 0) s_.loadPendingCourts();
    }
    CourtBatch(const CourtBatch&) = delete;
    CourtBatch& operator=(const CourtBatch&) = delete;

   private:
    LiveSession& s_;
  };
  // Sets a row court's side: the picture and the Tag, without marks.
  void SetCourtSide(int index, bool left);
  const QImage& court(int index) const { return courts_[index]; }
  // The shot mark drawn on the event editor's court (court 10), in court units, if it has one.
  struct CourtMark {
    double x = 0, y = 0;
    QColor outline;
  };
  const std::optional<CourtMark>& editCourtMark() const { return editMark_; }
  const QString& courtTag(int index) const { return courtTags_[index]; }

  // --- Jersey buttons
  const JerseyButton& jersey(int j) const { return jerseys_[j]; }
  void SetJerseyColour(int j, qint32 colour);
  // Puts the player of a bench (or fouled-out) jersey button on the first free row of his
  // side, keeping the side's rows in jersey order. False when the button is empty, the player
  // is on court already or the side is full.
  bool BringIn(int j);
  // A jersey button press: the player comes in from the bench or goes out (Substitutions.cpp).
  void JerseyPress(int j);
  // Takes every player of a team off the court; a running clock stops first.
  void OutAll(int team);

  // --- Scoreboard and lead
  const Scoreboard& board() const { return board_; }
  void UpdateScoreboard();
  void UpdateLeadTracking();

  // --- Game load and period
  void GAMEIDLoad();
  // Every figure of the game again from its events (the load, each clock stop, each edit). What
  // the statistics engine tells about the game is told once, not again at each of them.
  void ComputeFigures();
  // The period caption: the number, or "OT" and the overtime number past the regular periods.
  QString PeriodCaption() const;
  // The period spinner: sets the current period.
  void SetPeriod(int period);

  // --- Header texts the window shows
  const QString& title() const { return title_; }
  const QString& periodText() const { return periodText_; }
  const QString& clockText() const { return clockText_; }
  const QString& startCaption() const { return startCaption_; }
  bool startEnabled() const { return startEnabled_; }
  bool noClockLayout() const { return noClockLayout_; }
  bool mainTeamMarks() const { return msVisible_; }
  // Shows or hides the teams' keypad marks: "M" ("P" in French) on the main team, "S" on the
  // other.
  void SetMainTeamMarks(bool shown);
  const QString& mainTeamMark(int t) const { return msText_[t]; }
  const QString& userStatCaption(int k) const { return userCaption_[k]; }
  const QString& userStatTooltip(int k) const { return userTooltip_[k]; }
  // Width of a team panel in pixels: 961, or 193 for a team entered as a whole.
  int panelWidth(int t) const { return panelWidth_[t]; }
  // A hover moved the side strip away from under the pointer, now. Until the pointer moves, a
  // click there is held back while StripHoldsClick says so.
  void StripSwapped() { stripSwappedAt_ = time_->NowExact(); }
  bool HoldsStripClick() const { return stripSwappedAt_ && StripHoldsClick(*stripSwappedAt_, time_->NowExact()); }

  // --- The event editor's shot kind and position texts (lbleditshot, lblxy)
  const QString& editShotText() const { return editShot_; }
  const QString& editPositionText() const { return editXY_; }
  // The shot kind the editor's buttons and court last chose, as the code after "G" ("F3A", "LD").
  const QString& editShotCode() const { return editKind_; }
  // Shows a stored shot in the editor as it was recorded: its kind (code after "G") and, for a
  // field goal, its spot in the left-court frame (xy: "," x "," y), without the zone test.
  void ShowEditShot(const QString& kind, const QString& xy);
  // The clock button's caption and state, as the event editor locks and restores it.
  void SetStartButton(const QString& caption, bool enabled);
  // After a language switch: the title with the game's path, the overtime period, the clock
  // button's caption (its state kept), the main-team mark and the event editor's shot kind in
  // the new language.
  void LanguageChanged();
  MessageSink& sink() { return sink_; }

  // --- The game clock (GameClock.cpp). The clock button press and the timer's tick; the timer
  // runs exactly while the clock runs.
  void ClockPress();
  void ClockTick();
  // The program ends where nothing can be shown any more: a running clock stops and its stop is
  // journaled with both line-ups, as the clock button's stop writes it; the window is not told.
  void StopClockAtEnd();
  void setClockRunning(bool on);
  qint32 startColour() const { return startColour_; }
  QTimer& Timer1() { return timer_; }
  // Where the clock reads the time; the system's monotonic clock unless replaced. The source
  // stays the caller's.
  void SetTimeSource(const TimeSource* source) { time_ = source ? source : &monotonic_; }

  // The journal: appends an event to the game file and the event list.
  void Journal(QString rec);
  GameJournal& journal() { return journal_; }
  // The mark beside the clock while the game file lags behind the window: "Not saved: " and
  // the count of unsaved changes; empty while the file holds everything.
  QString saveMark() const;
  // Saves the whole game as the window holds it to path (the game's own path included); the
  // window's title follows the new path.
  bool SaveGameAs(const QString& path);
  // The program ends with nobody to answer (a signal): a running clock's stop is journaled, then
  // the events the game file lacks are written to it again, or, when the file is gone, the game
  // is saved there whole as "Save Here" does; when its own path cannot hold the game (it cannot
  // be written, or another program put a file there), the whole game is saved in a new file in
  // folder (NotSavedFilePath). Messages go to the sink; the result tells what became of them.
  struct KeptEvents {
    int unsaved = 0;       // the events the game file lacked
    QString ownPath;       // the game's own file
    QString ownPathError;  // why its own file could not hold them; empty when it does now
    QString path;          // where the game is saved now; empty when nowhere
    QString error;         // why the new file could not be written
  };
  KeptEvents KeepUnsavedEvents(const QString& folder, const QDateTime& when);

  // LiveWindowPort
  EventList& eventList() override { return events_; }
  bool clockRunning() const override { return timerOn_; }
  void eventItemChanged(int index) override { Q_EMIT eventChanged(index); }
  void scrollToLastEvent() override { Q_EMIT scrollToLast(); }
  void saveStateChanged() override { Q_EMIT fileStateChanged(); }
  void gameFileLost() override { host_.GameFileLost(); }

 Q_SIGNALS:
  void rowChanged(int slot);
  void courtChanged(int index);
  void jerseyChanged(int j);
  void boardChanged();
  void headerChanged();
  void editorChanged();
  void eventsReset();          // the whole list was refilled
  void eventChanged(int index);  // one item was added or changed
  void scrollToLast();
  void fileStateChanged();  // saveMark() changed

 private:
  void setLabel(int slot, RowLabel l, const QString& text);
  void setLabel(int slot, RowLabel l, int value) { setLabel(slot, l, QString::number(value)); }
  void rowRefresh(int slot);
  void resetCourt(int index, int side);
  void drawMark(int index, double x, double y, bool made);
  // Draws the courts of mask's bits (bit i: row court i) with one pass over the events.
  void loadCourts(unsigned mask);
  void loadPendingCourts();
  void loadRosters();
  void setStart(const QString& caption, bool enabled);
  QString text(int id) const;
  // The editor's caption of a shot kind (code after "G") in the current language.
  QString EditShotCaption(const QString& kind) const;
  double now() const { return time_->Now(); }
  void journalStop();
  void takeOut(int j);

  Module1& m_;
  LiveHost& host_;
  MessageSink& sink_;
  ToldOnce told_;
  EventList events_;
  GameJournal journal_;
  std::array<LiveRow, 10> rows_;
  std::array<JerseyButton, 2 * kRosterSlots> jerseys_;
  std::array<QImage, 11> courts_;
  std::array<QString, 11> courtTags_;
  int courtBatches_ = 0;
  unsigned pendingCourts_ = 0;  // row courts to draw when the batch ends
  Scoreboard board_;
  QString title_, periodText_, clockText_, startCaption_;
  bool startEnabled_ = true;
  bool noClockLayout_ = false;
  bool msVisible_ = false;
  std::array<QString, 2> msText_;
  std::array<QString, 2> userCaption_{QStringLiteral("U1"), QStringLiteral("U2")};
  std::array<QString, 2> userTooltip_;
  std::array<int, 2> panelWidth_{961, 961};
  std::optional<double> stripSwappedAt_;
  QString editShot_, editXY_, editKind_;
  std::optional<CourtMark> editMark_;
  bool timerOn_ = false;
  qint32 startColour_ = kClockStoppedColour;
  QTimer timer_;
  MonotonicTimeSource monotonic_;
  const TimeSource* time_ = &monotonic_;
};

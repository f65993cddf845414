#pragma once

#include <QString>

#include <array>

// Counters of one roster player; the same record holds the counters of one line of players.
// A made counter counts made shots, an attempt counter made and missed shots.
struct PlayerStatRecord {
  // Counters are 32-bit: a long game's figures pass 32,767.
  qint32 FgMade = 0, FgAtt = 0;  // two-point field goals
  qint32 FtMade = 0, FtAtt = 0;  // free throws
  qint32 F3Made = 0, F3Att = 0;  // three-point shots
  qint32 LlMade = 0, LlAtt = 0;  // left-side lay-ups
  qint32 LrMade = 0, LrAtt = 0;  // right-side lay-ups
  qint32 PbMade = 0, PbAtt = 0;  // put-backs
  qint32 DkMade = 0, DkAtt = 0;  // dunks
  qint32 Ast = 0;
  qint32 St = 0;
  qint32 To = 0;
  qint32 Or = 0;
  qint32 Dr = 0;
  qint32 Bs = 0;
  qint16 Number = 0;  // player: jersey, -1 empty slot; line: its slot, 0 while empty
  QString Name;       // player: name; line: the line key or "Autres"
  QString Position;   // code or its text, depending on the window's roster loader
  qint32 SecondsPlayed = 0;
  qint32 Pf = 0;
  qint32 Tf = 0;
  qint32 U1 = 0;
  qint32 U2 = 0;
  qint32 EntryClock = 0;  // clock when the player or line went on court; -1 when off court
};
using LineStatRecord = PlayerStatRecord;

constexpr int kTeams = 2;
constexpr int kRosterSlots = 15;    // roster slots 1..15
constexpr int kLineSlots = 101;     // line slots 0..100
constexpr int kOtherLinesSlot = 100;
constexpr qint32 kMaxEventNumber = 2147483647;
constexpr int kScorePeriods = 9;    // index 0 total, 1..8 periods (8 gathers later ones)

// The in-memory form of one game. Team index 0 is the visitor, 1 the home team.
struct GameRecord {
  qint16 LastShooterSlot = 0;
  std::array<qint16, kTeams> CurrentLineSlot{};
  // Scores, team fouls and lead counts are 32-bit, like every figure rebuilt from the events.
  std::array<std::array<qint32, kScorePeriods>, kTeams> Score{};      // [t][p]
  std::array<std::array<qint32, kScorePeriods>, kTeams> TeamFouls{};  // [t][p]
  qint16 PeriodMinutes = 0;
  bool NoClock = false;
  qint16 MainTeam = 0;
  std::array<bool, kTeams> NoPlayerDetail{};
  bool PanelLock = false;
  bool ViewByLine = false;
  bool ViewMadeAttempt = false;
  std::array<QString, kTeams> UserStat;
  bool KeepBonus = false;
  std::array<QString, kTeams> TeamAbb;
  std::array<QString, kTeams> TeamName;
  std::array<qint16, kTeams> TeamId{};
  std::array<QString, kTeams> TeamCategory;
  quint8 NbPeriods = 0;
  quint8 Bonus = 0;
  quint8 PfMax = 0;
  quint8 TfMax = 0;
  QString Location;
  QString EnteredBy;
  std::array<QString, kTeams> TeamShots2;
  std::array<QString, kTeams> TeamShots3;
  quint8 GameType = 0;
  quint8 InputType = 0;
  QString Notes;
  QString GameDate;
  QString FileName;
  quint8 CurrentPeriod = 0;
  qint32 ClockSeconds = 0;
  double ClockAtStart = 0;
  double TimeOfDayAtStart = 0;
  double LeadStateStart = 0;
  std::array<qint32, 3> LeadSeconds{};
  std::array<qint32, 3> LeadCount{};
  std::array<QString, kTeams> LineUp;
  qint32 LastStopEvent = 0;
  // The next event number. Event numbers are 32-bit (a game may hold more than 32,767 events);
  // one past kMaxEventNumber when the file holds that number, and the journal then refuses events.
  qint64 EventNumber = 0;
  QString KeypadEntry;
  bool GameOver = false;
  bool CourtLeft = false;
  quint8 LeadState = 0;
  // PlayerStats[t][k], k = 1..15 (index 0 unused).
  std::array<std::array<PlayerStatRecord, kRosterSlots + 1>, kTeams> PlayerStats{};
  // LineStats[t][s], s = 0..100; slot 100 gathers every line past the 99th ("Autres").
  std::array<std::array<LineStatRecord, kLineSlots>, kTeams> LineStats{};

  PlayerStatRecord& player(int t, int k) { return PlayerStats[t][k]; }
  const PlayerStatRecord& player(int t, int k) const { return PlayerStats[t][k]; }
};

// Points of a record: two per made two-point shot, lay-up, put-back or dunk, three per made
// three-point shot, one per made free throw.
inline qint64 Points(const PlayerStatRecord& r) {
  return 2 * (qint64{r.FgMade} + r.LlMade + r.LrMade + r.PbMade + r.DkMade) + 3 * qint64{r.F3Made} + r.FtMade;
}

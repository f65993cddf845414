// The game clock of the live session: the clock button, the timer's tick, periods, overtime and
// the end of the game.

#include "live/LiveSession.h"

#include "foundation/GameRecord.h"
#include "foundation/StatsEngine.h"
#include "foundation/TextUtil.h"

#include <QSignalBlocker>

#include <algorithm>

namespace {
const QString kGameOverCaption = QStringLiteral("---");
}

void LiveSession::setClockRunning(bool on) {
  timerOn_ = on;
  if (on)
    timer_.start();
  else
    timer_.stop();
}

void LiveSession::journalStop() {
  const GameRecord& g = game();
  Journal(QStringLiteral(",ARRET,") + g.LineUp[0] + u',' + g.LineUp[1]);
}

void LiveSession::ClockPress() {
  GameRecord& g = game();
  if (g.FileName.isEmpty()) return;
  if (host_.IsActiveWindow()) host_.FocusSwitch();
  m_.PlayedList = {};
  const QString startText = text(1075);
  const QString otText = text(1022);
  // The tie test reads the totals the scoreboard shows.
  const bool level = Val(board_.Pts[0][0]) == Val(board_.Pts[1][0]);

  if (startCaption_ == startText || startCaption_ == otText) {
    if (g.ClockSeconds <= 0) {
      g.ClockSeconds = 0;
      if (g.CurrentPeriod < g.NbPeriods) {
        // A regular period ended: the next one opens at full time with a clock stop and starts.
        g.CurrentPeriod = static_cast<quint8>(g.CurrentPeriod + 1);
        periodText_ = QString::number(g.CurrentPeriod);
        g.ClockSeconds = g.PeriodMinutes * 60;
        clockText_ = SecondsToTime(g.ClockSeconds);
        journalStop();
        UpdateScoreboard();
      } else if (level) {
        // Level after the last regular period or an overtime: an overtime is set up and waits
        // for the next press.
        g.CurrentPeriod = static_cast<quint8>(std::min(255, g.CurrentPeriod + 1));
        periodText_ = otText + QString::number(g.CurrentPeriod - g.NbPeriods);
        g.ClockSeconds = g.PeriodMinutes * 60;
        Q_EMIT headerChanged();
        journal_.BeginAction();  // the dialog's choice and the clock stop land together
        host_.ShowOvertime();
        setStart(startText, true);
        startColour_ = kClockStoppedColour;
        clockText_ = SecondsToTime(g.ClockSeconds);
        journalStop();
        journal_.EndAction();
        UpdateScoreboard();
        Q_EMIT headerChanged();
        return;
      } else {
        // Not level: the game is over.
        setStart(kGameOverCaption, false);
        journalStop();
      }
    }
    if (startCaption_ == kGameOverCaption) {
      Q_EMIT headerChanged();
      return;
    }
    g.ClockAtStart = g.ClockSeconds;
    g.TimeOfDayAtStart = now();
    g.LeadStateStart = g.TimeOfDayAtStart;
    for (int t = 0; t < kTeams; ++t) {
      if (g.CurrentLineSlot[t] == 0) g.CurrentLineSlot[t] = GetLineSlot(g.LineUp[t], t, g);
      g.LineStats[t][g.CurrentLineSlot[t]].EntryClock = g.ClockSeconds;
    }
    setClockRunning(true);
    setStart(text(1080), true);
    startColour_ = kClockRunningColour;
    host_.SetOpenCommandsEnabled(false);
    Journal(QStringLiteral(",DEPART"));
    Q_EMIT headerChanged();
    return;
  }

  // Stop side.
  setClockRunning(false);
  setStart(g.CurrentPeriod >= g.NbPeriods && g.ClockSeconds == 0 && level ? otText : startText, true);
  startColour_ = kClockStoppedColour;
  host_.SetOpenCommandsEnabled(true);
  journalStop();
  ComputeFigures();
  UpdateScoreboard();
  // Every on-court player out and in again: the rows show the rebuilt figures in jersey order,
  // and the line-ups of the stop just journaled end as they were written.
  for (int j = 0; j < 2 * kRosterSlots; ++j) {
    if (jerseys_[j].colour != kOnCourtColour) continue;
    JerseyPress(j);
    JerseyPress(j);
  }
  Q_EMIT headerChanged();
}

void LiveSession::StopClockAtEnd() {
  if (!timerOn_ || game().FileName.isEmpty()) return;
  const QSignalBlocker quiet(this);
  setClockRunning(false);
  journalStop();
}

void LiveSession::ClockTick() {
  GameRecord& g = game();
  const double t = now();
  const double elapsed = t - g.TimeOfDayAtStart;
  // A late tick can find the period already over: the clock stops at 0, never below, so that
  // the period's end is taken.
  g.ClockSeconds = std::max<qint32>(0, ToInt32(g.ClockAtStart - elapsed));
  if (g.ClockSeconds > 0) {
    for (int s = 0; s < 10; ++s) {
      const int n = rows_[s].id;
      if (n <= 0 || n > kRosterSlots) continue;
      setLabel(s, rlTIME, SecondsToTime(ToInt32(elapsed + g.PlayerStats[SlotTeam(s)][n].SecondsPlayed)));
    }
    const int state = std::min<int>(g.LeadState, 2);
    board_.PosTemps[state] = SecondsToTime(ToInt32(t - g.LeadStateStart + g.LeadSeconds[state]));
    Q_EMIT boardChanged();
  } else {
    setClockRunning(false);
    ClockPress();
  }
  clockText_ = SecondsToTime(g.ClockSeconds);
  Q_EMIT headerChanged();
}

#pragma once

#include "foundation/EventList.h"
#include "foundation/GameRecord.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"

#include <QString>

#include <array>

// Colours of the rendered event-list items.
constexpr qint32 kClockStartColour = 65280;  // green
constexpr qint32 kClockStopColour = 17357;   // red 205, green 67
constexpr qint32 kDeletedEventColour = 255;  // red
// String ids of the clock items.
constexpr int kStartTextId = 1075;  // "START"
constexpr int kStopTextId = 1080;   // "STOP"

// Renders an event-list item from its list record as the statistician reads it: period, clock,
// team, jersey and what happened ("1-09:41  Lions #5  PF "), in the team's colour; clock starts
// and stops in green and red; a deleted event in red with "E" after the clock. The text of an
// item whose code is none of these stays as it was. A team digit other than 0 or 1 shows "---"
// for the team and keeps the colour.
void RenderEventItem(EventItem& item, const GameRecord& game, const std::array<qint32, 2>& teamColours,
                     int languageOffset);

// The journal of a game recorded live: every statistic, shot, clock start and clock stop is
// written under the next event number to the current period's section of LiveGame's file the
// moment it happens, and shown in the live window's event list.
//
// A write that fails is reported through the sink once, until a write succeeds again; the event
// stays in the list and the event number advances as if the write had succeeded.
class GameJournal {
 public:
  GameJournal(Module1& m, LiveWindowPort& window, MessageSink& sink) : m_(m), window_(window), sink_(sink) {}

  // Appends an event. rec is the record without its clock: "," and the code, then "," team "-"
  // jersey (and "," x "," y for a two- or three-point shot), or ",DEPART", or ",ARRET," and both
  // line-ups. Its blanks are removed, in the caller's variable as well. Nothing happens while
  // LiveGame's EventNumber is 0 or less.
  void AddGameEvent(QString& rec);

  // A substitution ("IN" or "OUT" of jersey for team 0 or 1): edits the line-ups of the
  // clock-stop record of the current stoppage, in the list and in the file. When that record is
  // missing or deleted, a new clock-stop record with the current line-ups is appended first.
  void UpdateLineup(const QString& action, qint16 jersey, qint16 team);

  // Renders the item of that event number again; nothing when the list has no such item.
  void ShowEventItem(qint16 eventNumber);

 private:
  bool write(const QString& section, const QString& key, const QString& value);
  void finishWrites(bool ok);
  // Index of the item of that event number when it is a clock-stop record not marked deleted.
  int liveClockStop(int eventNumber) const;
  void appendClockStop();

  Module1& m_;
  LiveWindowPort& window_;
  MessageSink& sink_;
  QString lastError_;
  bool failureReported_ = false;
};

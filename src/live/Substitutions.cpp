// Substitutions of the live session: jersey buttons in and out, and a whole team off the court.

#include "live/LiveSession.h"

#include "foundation/TextUtil.h"

void LiveSession::JerseyPress(int j) {
  if (j < 0 || j >= 2 * kRosterSlots) return;
  if (host_.IsActiveWindow()) host_.FocusSwitch();
  const JerseyButton& button = jerseys_[j];
  if (button.caption.isEmpty()) return;
  if (button.colour == kFouledOutColour || button.colour == kBenchColour)
    BringIn(j);
  else
    takeOut(j);
}

void LiveSession::takeOut(int j) {
  const int team = j >= kRosterSlots ? 1 : 0;
  const int slot = j - kRosterSlots * team + 1;
  auto rowOf = [&] {
    for (int k = 5 * team; k < 5 * team + 5; ++k)
      if (rows_[k].id == slot) return k;
    return -1;
  };
  if (rowOf() < 0) return;
  const QString caption = jerseys_[j].caption;
  // A player with an event since the last start leaves at a new stop, which still has him on
  // the court.
  if (timerOn_ && m_.PlayedList[team].contains(u'-' + caption + u'-')) ClockPress();
  // The stop puts every row back in jersey order, so his row is looked up again.
  const int row = rowOf();
  if (row < 0) return;
  const GameRecord& g = game();
  const bool fouledOut = rows_[row].value(rlFAUTE) >= g.PfMax || rows_[row].value(rlTFAUTE) >= g.TfMax;
  SetJerseyColour(j, fouledOut ? kFouledOutColour : kBenchColour);
  journal_.UpdateLineup(QStringLiteral("OUT"), ToInt16(Val(caption)), static_cast<qint16>(team));
  SetRowId(row, 0);
}

void LiveSession::OutAll(int team) {
  if (team < 0 || team >= kTeams) return;
  if (timerOn_) ClockPress();
  for (int j = kRosterSlots * team; j < kRosterSlots * team + kRosterSlots; ++j)
    if (jerseys_[j].colour == kOnCourtColour) JerseyPress(j);
  host_.FocusSwitch();
}

#pragma once

#include "foundation/GameRecord.h"

#include <QString>

#include <array>

// The counter buttons of the manual window. Ten single buttons raise or lower one counter;
// five pairs (index 0 made, 1 missed) change a made count and its attempts. Each button shows
// its count in the panel label of its list cell.
struct CounterButton {
  const char* name;      // control name, "cmdBUTA" or, for a pair, "cmdBUTFT"
  const char* caption;   // empty for the user statistics: the game gives theirs
  bool pair;
  int subItem;           // list cell (and panel label) of the count; a pair's missed cell follows
  int column;            // box number on the box-score page; a pair's missed box is 5 further
  int tooltipId;         // a pair's missed tooltip id is 5 further; 0 for the user statistics
  qint32 PlayerStatRecord::*count;  // single counter, or a pair's made count
  qint32 PlayerStatRecord::*att;    // a pair's attempts; nullptr for a single counter
};

constexpr int kCounterButtons = 15;
const std::array<CounterButton, kCounterButtons>& CounterButtons();

// The button of that control name; nullptr when there is none.
const CounterButton* FindCounterButton(const QString& name);

// The panel label names of cells 3 to 26 ("lblFG" ... "lblAUTRE2"); empty outside.
QString CounterLabelName(int subItem);

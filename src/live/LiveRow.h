#pragma once

#include "foundation/GameRecord.h"

#include <QString>

#include <array>

// The labels of one on-court row of the live window, in the order the window lays them out.
enum RowLabel {
  rlNO, rlNom, rlTIME,
  rlA, rlBS, rlORB, rlDRB, rlST, rlTO, rlFAUTE, rlTFAUTE, rlAUTRE, rlAUTRE2, rlEFF,
  rlFG, rlFGA, rlFGpts,
  rlF3, rlF3a, rlF3pts,
  rlFT, rlFTa, rlFTpts,
  rlLUG, rlLUGa, rlLUGpts,
  rlLUD, rlLUDa, rlLUDpts,
  rlPB, rlPBa, rlPBpts,
  rlDK, rlDKA, rlDKpts,
  rlTOT, rlTOTa, rlTOTpts, rlTOTpct,
  kRowLabels
};

// One on-court row: the roster slot of its player (the hidden lblID, 0 for an empty row) and
// what its labels show.
struct LiveRow {
  int id = 0;
  std::array<QString, kRowLabels> text;
  bool foulWarning = false;  // lblFAUTE on red
  bool techWarning = false;  // lblTFAUTE on red

  int value(RowLabel l) const;  // the label's whole value; empty text counts 0
};

// The ten stat buttons of a row.
enum StatButton { sbF, sbTF, sbBS, sbST, sbDRB, sbORB, sbTO, sbA, sbU1, sbU2, kStatButtons };

struct StatButtonInfo {
  const char* name;     // the control array's name
  const char* caption;  // the design caption
  int tooltipId;        // 0 for the user statistics, whose tooltip comes from the game
  qint32 PlayerStatRecord::*field;
  RowLabel label;
  const char* code;     // the event text's code literal
};
const StatButtonInfo& StatInfo(StatButton b);

// The five shot buttons of a row, top to bottom as the unmirrored column stands.
enum ShotButton { shLUD, shFT, shDK, shPB, shLUG, kShotButtons };

struct ShotButtonInfo {
  const char* name;
  const char* caption;
  int tooltipId;
  qint32 PlayerStatRecord::*made;
  qint32 PlayerStatRecord::*attempts;
  RowLabel madeLabel, attLabel, ptsLabel;
  int points;
  const char* code;
};
const ShotButtonInfo& ShotInfo(ShotButton b);

// Team of an on-court slot: 0 for slots 0 to 4, 1 for 5 to 9.
inline int SlotTeam(int slot) { return slot >= 5 ? 1 : 0; }

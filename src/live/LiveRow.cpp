/*
 * Maps each stat and shot button of an on-court row to its control name, caption, tooltip text id,
 * the PlayerStatRecord field it counts into, the row label that shows that count and the code
 * literal written into the event text. LiveRow::value reads a label's text back as a number.
 */
#include "live/LiveRow.h"

#include "foundation/TextUtil.h"

// Val parses the label's text and ToInt32 turns the result into an int.
int LiveRow::value(RowLabel l) const { return ToInt32(Val(text[l])); }

const StatButtonInfo& StatInfo(StatButton b) {
  // table[b] indexes by the enum value, so the entries must follow StatButton's order; reordering
  // either one pairs a button with another stat's field, label and code.
  static const StatButtonInfo table[kStatButtons] = {
      {"cmdBUTF", "PF", 1096, &PlayerStatRecord::Pf, rlFAUTE, ",SPF,"},
      {"cmdBUTTF", "TF", 1097, &PlayerStatRecord::Tf, rlTFAUTE, ",STF,"},
      {"cmdBUTBS", "BS", 1098, &PlayerStatRecord::Bs, rlBS, ",SBS,"},
      {"cmdBUTST", "ST", 1099, &PlayerStatRecord::St, rlST, ",SST,"},
      {"cmdBUTDRB", "DR", 1100, &PlayerStatRecord::Dr, rlDRB, ",SDR,"},
      {"cmdBUTORB", "OR", 1101, &PlayerStatRecord::Or, rlORB, ",SOR,"},
      {"cmdBUTTO", "TO", 1103, &PlayerStatRecord::To, rlTO, ",STO,"},
      {"cmdBUTA", "Ast", 1102, &PlayerStatRecord::Ast, rlA, ",SA,"},
      {"cmdBUTU1", "U1", 0, &PlayerStatRecord::U1, rlAUTRE, ",SU1,"},
      {"cmdBUTU2", "U2", 0, &PlayerStatRecord::U2, rlAUTRE2, ",SU2,"},
  };
  // b must be below kStatButtons; nothing here checks it.
  return table[b];
}

const ShotButtonInfo& ShotInfo(ShotButton b) {
  // Entries follow ShotButton's order. points is what one made shot adds: 1 for a free throw and 2
  // for the others. The code has no trailing comma because ShotPress appends "A" for a miss, then
  // the comma.
  static const ShotButtonInfo table[kShotButtons] = {
      {"cmdBUTLUD", "LU", 1090, &PlayerStatRecord::LrMade, &PlayerStatRecord::LrAtt, rlLUD, rlLUDa, rlLUDpts, 2,
       ",GLD"},
      {"cmdBUTFT", "FT", 1091, &PlayerStatRecord::FtMade, &PlayerStatRecord::FtAtt, rlFT, rlFTa, rlFTpts, 1,
       ",GFT"},
      {"cmdBUTDK", "DK", 1093, &PlayerStatRecord::DkMade, &PlayerStatRecord::DkAtt, rlDK, rlDKA, rlDKpts, 2,
       ",GDK"},
      {"cmdBUTPB", "PB", 1092, &PlayerStatRecord::PbMade, &PlayerStatRecord::PbAtt, rlPB, rlPBa, rlPBpts, 2,
       ",GPB"},
      {"cmdBUTLUG", "LU", 1094, &PlayerStatRecord::LlMade, &PlayerStatRecord::LlAtt, rlLUG, rlLUGa, rlLUGpts, 2,
       ",GLG"},
  };
  // b must be below kShotButtons; nothing here checks it.
  return table[b];
}

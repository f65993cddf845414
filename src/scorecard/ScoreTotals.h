#pragma once

#include "scorecard/StatList.h"

#include <QString>

#include <array>

namespace scorecard {

// The boxes of one team's block in the totals panel.
enum TotalBox {
  statFG, statFGA, statFGPCT, statFGpts,
  statF3, statF3a, statF3pct, statF3pts,
  statFT, statFTa, statFTpct, statFTpts,
  statLU, statLUa, statLUpct, statLUpts,
  statLUD, statLUDa, statLUDpct, statLUDpts,
  statPB, statPBa, statPBpct, statPBpts,
  statDK, statDKa, statDKpct, statDKpts,
  statTOT, statTOTa, statTOTpct, statTOTpts,
  statFAUTE, statTFaute, statEFF, statA, statBS, statTO, statST, statORB, statDRB, statAUTRE,
  statAUTRE2,
  kTotalBoxes
};

// The box texts of one team: sums over the ticked rows of its list.
using TeamTotals = std::array<QString, kTotalBoxes>;

// The shot kinds of the panel in its left-to-right order for team 0 (all shots last), with
// the list columns they sum.
struct ShotKindBoxes {
  TotalBox made, attempted, percent, points;
  int madeColumn, attemptedColumn;
  int weight;  // 0 for all shots: their points are the sum of the rows' "PTS" cells
};
const std::array<ShotKindBoxes, 8>& ShotKinds();
// The other statistics in the panel's top-to-bottom order, with the column each sums.
struct OtherBox {
  TotalBox box;
  int column;
};
const std::array<OtherBox, 11>& OtherBoxes();

QString TotalBoxName(TotalBox b);
bool IsPercentBox(TotalBox b);

// The panel of one team after a reset: "0" and "0.0".
TeamTotals ResetTotals();
// The panel of one team from the ticked rows of its list.
TeamTotals ComputeTotals(const StatList& list);

}  // namespace scorecard

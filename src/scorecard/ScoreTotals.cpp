/*
 * Sums a team's ticked list rows into the boxes of its totals panel. ShotKinds ties each shot kind
 * to its four boxes, the list columns it adds and its point weight. OtherBoxes ties each remaining
 * box to one column. ComputeTotals walks both tables for every row in double precision, then turns
 * each box into text.
 */
#include "scorecard/ScoreTotals.h"

#include "foundation/TextUtil.h"

namespace scorecard {

namespace {

// Indexed by TotalBox value, so these names must stay in the enum's order.
const char* const kNames[kTotalBoxes] = {
    "statFG", "statFGA", "statFGPCT", "statFGpts", "statF3", "statF3a", "statF3pct", "statF3pts",
    "statFT", "statFTa", "statFTpct", "statFTpts", "statLU", "statLUa", "statLUpct", "statLUpts",
    "statLUD", "statLUDa", "statLUDpct", "statLUDpts", "statPB", "statPBa", "statPBpct", "statPBpts",
    "statDK", "statDKa", "statDKpct", "statDKpts", "statTOT", "statTOTa", "statTOTpct", "statTOTpts",
    "statFAUTE", "statTFaute", "statEFF", "statA", "statBS", "statTO", "statST", "statORB", "statDRB",
    "statAUTRE", "statAUTRE2"};

}  // namespace

const std::array<ShotKindBoxes, 8>& ShotKinds() {
  static const std::array<ShotKindBoxes, 8> kinds = {{
      {statFG, statFGA, statFGPCT, statFGpts, colFGM, colFGA, 2},
      {statF3, statF3a, statF3pct, statF3pts, colF3M, colF3A, 3},
      {statFT, statFTa, statFTpct, statFTpts, colFTM, colFTA, 1},
      {statLU, statLUa, statLUpct, statLUpts, colLLM, colLLA, 2},
      {statLUD, statLUDa, statLUDpct, statLUDpts, colLRM, colLRA, 2},
      {statPB, statPBa, statPBpct, statPBpts, colPBM, colPBA, 2},
      {statDK, statDKa, statDKpct, statDKpts, colDKM, colDKA, 2},
      {statTOT, statTOTa, statTOTpct, statTOTpts, colM, colA, 0},
  }};
  return kinds;
}

const std::array<OtherBox, 11>& OtherBoxes() {
  static const std::array<OtherBox, 11> boxes = {{
      {statFAUTE, colPF}, {statTFaute, colTF}, {statEFF, colRating}, {statA, colAst},
      {statBS, colBS}, {statTO, colTO}, {statST, colST}, {statORB, colOR}, {statDRB, colDR},
      {statAUTRE, colS1}, {statAUTRE2, colS2},
  }};
  return boxes;
}

QString TotalBoxName(TotalBox b) { return QString::fromLatin1(kNames[b]); }

bool IsPercentBox(TotalBox b) {
  for (const ShotKindBoxes& k : ShotKinds())
    if (k.percent == b) return true;
  return false;
}

TeamTotals ResetTotals() {
  TeamTotals t;
  for (int b = 0; b < kTotalBoxes; ++b)
    t[b] = IsPercentBox(TotalBox(b)) ? QStringLiteral("0.0") : QStringLiteral("0");
  return t;
}

TeamTotals ComputeTotals(const StatList& list) {
  // Sums in double precision, as the boxes hold them; written as text once at the end.
  std::array<double, kTotalBoxes> sum{};
  for (const StatRow& row : list.rows()) {
    // Unticked rows add nothing to any box.
    if (!row.checked) continue;
    for (const ShotKindBoxes& k : ShotKinds()) {
      sum[k.made] += Val(row.cells[k.madeColumn]);
      sum[k.attempted] += Val(row.cells[k.attemptedColumn]);
      // Only the all-shots kind, whose weight is 0, reads the rows' PTS cells.
      if (k.weight == 0) sum[k.points] += Val(row.cells[colPts]);
    }
    for (const OtherBox& o : OtherBoxes()) sum[o.box] += Val(row.cells[o.column]);
  }
  // The eight kinds fill 32 boxes and the other table fills 11, so all 43 boxes are written below.
  TeamTotals out = ResetTotals();
  for (const ShotKindBoxes& k : ShotKinds()) {
    // Weighted points come from made shots, not from the rows' points cells: 5 three-pointers made
    // give 15.
    if (k.weight != 0) sum[k.points] = sum[k.made] * k.weight;
    out[k.made] = NumText(sum[k.made]);
    out[k.attempted] = NumText(sum[k.attempted]);
    out[k.points] = NumText(sum[k.points]);
    // For example, 4 made of 12 attempted shows "33.3".
    out[k.percent] = PercentText(sum[k.made], sum[k.attempted]);
  }
  for (const OtherBox& o : OtherBoxes()) out[o.box] = NumText(sum[o.box]);
  return out;
}

}  // namespace scorecard

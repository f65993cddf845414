#pragma once

#include <QString>

#include <array>

// The figure labels of the games tab: each a pair, index 0 the chosen team, 1 its opponents.
// Their texts are the figures' only store (an empty text reads as 0).
enum Fig {
  eA, eEFF, eAUTRE, eAUTRE2, eBS, eFAUTE, eTFaute, eDRB, eORB, eTRB, eST, eTO,
  eF3, eF3a, eF3pct, eF3pts, eF2, eF2A, eF2pct, eF2pts, eFG, eFGA, eFGpct, eFGpts,
  eFT, eFTa, eFTpct, eFTpts, eLU, eLUa, eLUpct, eLUpts, eLUD, eLUDa, eLUDpct, eLUDpts,
  ePB, ePBa, ePBpct, ePBpts, eDK, eDKa, eDKpct, eDKpts, eTOT, eTOTa, eTOTpct, eTOTpts,
  kFigureCount
};

// The label's design name ("eFGpct"), in the order above.
const QString& FigureName(Fig f);

using FigureTexts = std::array<std::array<QString, 2>, kFigureCount>;

// The lead labels: ePOSn/ePOSt, index 0 the chosen team ahead, 1 its opponents, 2 tied.
using LeadTexts = std::array<QString, 3>;

/*
 * Holds the fixed table of the fifteen manual counter buttons, built once on first use and
 * returned by reference. It also offers a name lookup over that table and the map from list cells
 * to panel label names.
 */
#include "manual/CounterButtons.h"

const std::array<CounterButton, kCounterButtons>& CounterButtons() {
  using R = PlayerStatRecord;
  // Ten singles come first (cells 17 to 26, boxes 13 to 22). Then come five pairs on the odd cells
  // 7 to 15 with boxes 3 to 7, which leaves each even cell after a pair for its missed count.
  static const std::array<CounterButton, kCounterButtons> buttons = {{
      {"cmdBUTORB", "OR", false, 17, 13, 1385, &R::Or, nullptr},
      {"cmdBUTDRB", "DR", false, 18, 14, 1386, &R::Dr, nullptr},
      {"cmdBUTST", "ST", false, 19, 15, 1387, &R::St, nullptr},
      {"cmdBUTBS", "BS", false, 20, 16, 1388, &R::Bs, nullptr},
      {"cmdBUTTO", "TO", false, 21, 17, 1389, &R::To, nullptr},
      {"cmdBUTF", "PF", false, 22, 18, 1390, &R::Pf, nullptr},
      {"cmdBUTTF", "TF", false, 23, 19, 1391, &R::Tf, nullptr},
      {"cmdBUTA", "Ast", false, 24, 20, 1392, &R::Ast, nullptr},
      {"cmdBUTU1", "", false, 25, 21, 0, &R::U1, nullptr},
      {"cmdBUTU2", "", false, 26, 22, 0, &R::U2, nullptr},
      {"cmdBUTFT", "FT", true, 7, 3, 1212, &R::FtMade, &R::FtAtt},
      {"cmdBUTLUG", "LUL", true, 9, 4, 1213, &R::LlMade, &R::LlAtt},
      {"cmdBUTLUD", "LUR", true, 11, 5, 1214, &R::LrMade, &R::LrAtt},
      {"cmdBUTPB", "PB", true, 13, 6, 1215, &R::PbMade, &R::PbAtt},
      {"cmdBUTDK", "DK", true, 15, 7, 1216, &R::DkMade, &R::DkAtt},
  }};
  return buttons;
}

const CounterButton* FindCounterButton(const QString& name) {
  // The comparison is case-sensitive, and the first match wins.
  for (const CounterButton& b : CounterButtons())
    if (name == QLatin1String(b.name)) return &b;
  return nullptr;
}

QString CounterLabelName(int subItem) {
  static const char* const names[] = {"lblFG",  "lblFGA",  "lblF3",  "lblF3a", "lblFT",    "lblFTa",
                                      "lblLUG", "lblLUGa", "lblLUD", "lblLUDa", "lblPB",   "lblPBa",
                                      "lblDK",  "lblDKA",  "lblORB", "lblDRB",  "lblST",   "lblBS",
                                      "lblTO",  "lblFAUTE", "lblTFAUTE", "lblA", "lblAUTRE", "lblAUTRE2"};
  // Twenty-four names cover cells 3 to 26; cell 4 gives names[1], "lblFGA".
  if (subItem < 3 || subItem > 26) return QString();
  return QLatin1String(names[subItem - 3]);
}

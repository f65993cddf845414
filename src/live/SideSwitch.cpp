/*
 * Places the side strip and its letters: the letter tops, the strip's edge for a team, and where
 * the strip and the shown panel go on a hover.
 */
#include "live/SideSwitch.h"

StripLetters DrawTeamNameLetters(const QString& name) {
  const QString s = name.trimmed().left(7);
  // Each missing letter lowers the block by half a row (307 of 615 twips). Three letters start at
  // 2938.
  const int top = (7 - static_cast<int>(s.size())) * 307 + 1710;
  StripLetters out;
  for (int i = 0; i < 7; ++i) {
    out.text[i] = i < s.size() ? QString(s.at(i)) : QString();
    out.top[i] = top + 615 * i;
  }
  return out;
}

int StripLeftFor(bool courtLeft, int team) { return (team == 0) == courtLeft ? kStripRightEdge : kStripLeftEdge; }

int PanelLeftBeside(int stripLeft, int panelWidth) {
  return stripLeft == kStripLeftEdge ? 58 : stripLeft - 1 - panelWidth;
}

StripHover NormalHover(bool courtLeft, int stripLeftBefore, const std::array<int, 2>& panelWidths) {
  const int stripLeft = stripLeftBefore == kStripLeftEdge ? kStripRightEdge : kStripLeftEdge;
  const int shown = StripLeftFor(courtLeft, 0) == stripLeft ? 0 : 1;
  return {stripLeft, shown, PanelLeftBeside(stripLeft, panelWidths[shown]), 1 - shown};
}

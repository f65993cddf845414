#include "live/SideSwitch.h"

StripLetters DrawTeamNameLetters(const QString& name) {
  const QString s = name.trimmed().left(7);
  const int top = (7 - static_cast<int>(s.size())) * 307 + 1710;
  StripLetters out;
  for (int i = 0; i < 7; ++i) {
    out.text[i] = i < s.size() ? QString(s.at(i)) : QString();
    out.top[i] = top + 615 * i;
  }
  return out;
}

StripHover NormalHover(bool courtLeft, int stripLeftBefore) {
  const bool fromLeft = stripLeftBefore == 6;
  // With the courts of team 0 unmirrored the right-hand strip goes with team 0's panel.
  const int shown = fromLeft == courtLeft ? 0 : 1;
  return {fromLeft ? 966 : 6, shown, fromLeft ? 4 : 58, 1 - shown};
}

#pragma once

#include <QRect>

namespace season {

// A design place on a tab page, in twips from the tab container's top left (tab strip
// included), as a pixel rectangle on the page.
inline QRect PagePlace(int left, int top, int width, int height) {
  constexpr int kTwips = 15;
  constexpr int kStrip = 24;
  return QRect(left / kTwips, top / kTwips - kStrip, width / kTwips, height / kTwips);
}

}  // namespace season

#pragma once

#include "scorecard/StatList.h"

#include <QImage>
#include <QString>

#include <vector>

namespace scorecard {

// One field goal on a team's chart, in the picture's own frame (team 1's marks already turned
// half a turn).
struct ShotMark {
  int x = 0, y = 0;
  bool made = false;
  bool operator==(const ShotMark&) const = default;
};

// The marks of one team: its two-point then its three-point shots whose row ("K" and the
// jersey, or the line slot when byLine) is ticked. A shot whose row does not exist (a jersey
// missing from the roster, a shot taken with no line on court) is left out.
std::vector<ShotMark> ChartMarks(int team, const QString& shots2, const QString& shots3,
                                 const StatList& list, bool byLine);

// Draws the marks: on the screen chart a made shot is a black dot ringed green, a missed one a
// red ring; on the printable chart both are black.
void DrawMarks(QImage& screen, QImage& print, const std::vector<ShotMark>& marks);

// The bare court drawing of 126 x 200 pixels: a half court in grey lines on white, basket at
// the middle of the left edge; team 1's picture is the same turned half a turn.
QImage PlainCourt(int team);

constexpr int kCourtWidth = 126;
constexpr int kCourtHeight = 200;

}  // namespace scorecard

#pragma once

// Everything the reader finds on a whole page, for the tests that compare it with the pen marks
// drawn on the page.

#include "manual/scan/ScannedPage.h"

#include <QImage>

#include <map>
#include <ostream>
#include <tuple>
#include <vector>

// The location's result and, when it succeeds, every cell's jersey and, for each cell with a
// player, the strokes of its boxes (box-score page) or its shots in reading order (shot-chart page),
// and how many of these readings are doubtful (with the zones read as no shot that are).
struct Reading {
  int error = 0;
  int format = 0;
  std::vector<int> jerseys;
  std::map<std::pair<int, int>, int> boxes;           // (cell, box) -> strokes
  std::vector<std::tuple<int, int, int, bool>> shots;  // cell, i, j, made
  int doubtful = 0;
  bool operator==(const Reading&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Reading& r) {
  os << "error " << r.error << " format " << r.format << " jerseys";
  for (int j : r.jerseys) os << ' ' << j;
  os << " boxes";
  for (auto [k, v] : r.boxes) os << ' ' << k.first << ':' << k.second << '=' << v;
  os << " shots";
  for (auto [p, i, j, made] : r.shots) os << ' ' << p << ':' << i << ':' << j << (made ? 'M' : 'X');
  return os << " doubtful " << r.doubtful;
}

// The same values whether or not some are doubtful: for pages past those that must read plainly.
inline Reading Values(Reading r) {
  r.doubtful = 0;
  return r;
}

inline Reading Read(const QImage& image, const QImage& grey = QImage()) {
  ScannedPage page;
  page.SetImage(image, grey);
  Reading r;
  r.error = page.LocateFormGrid();
  r.format = page.PageFormat();
  if (r.error != 0) return r;
  for (int p = 1; p <= 15; ++p) {
    r.jerseys.push_back(page.Jersey(p));
    r.doubtful += page.JerseyDoubtful(p) ? 1 : 0;
    if (page.Jersey(p) == -1) continue;
    if (r.format == ScannedPage::kBoxScorePage) {
      for (int b = 3; b <= 22; ++b) {
        const ScannedPage::Tally t = page.ReadTally(p, b);
        if (t.count) r.boxes[{p, b}] = t.count;
        r.doubtful += t.doubtful ? 1 : 0;
      }
    } else {
      const ScannedPage::ShotReading& shots = page.ReadShotZones(p);
      for (const auto& s : shots.shots) r.shots.emplace_back(p, s.i, s.j, s.made);
      r.doubtful += shots.Doubtful();
    }
  }
  return r;
}

#include "manual/forms/FormGeometry.h"

namespace forms {

namespace {

constexpr int kBoxCellTop = 143;   // first row of cells on the box-score page
constexpr int kShotCellTop = 71;   // on the shot-chart page
constexpr int kCellLeft = 18;

int Column(int p) { return (p - 1) % kCellColumns; }
int Row(int p) { return (p - 1) / kCellColumns; }

// The zone classes: every zone two-point, then the three-point area outside the staircase, then
// the staircase itself.
constexpr ZoneTable BuildZoneTable() {
  ZoneTable t{};
  for (auto& column : t)
    for (auto& zone : column) zone = kTwoPointZone;
  auto set = [&t](int i, int j, quint8 value) {
    t[i][j] = value;
    t[kZoneColumns - 1 - i][j] = value;  // mirrored about column 13
  };
  for (int i = 0; i <= 13; ++i)
    for (int j = 0; j < kZoneRows; ++j) {
      if (i <= 2 || j >= 12) set(i, j, kThreePointZone);
    }
  struct Step {
    int i, from;
  };
  // Three-point area: column i from row `from` down.
  for (const Step s : {Step{3, 6}, Step{4, 8}, Step{5, 9}, Step{6, 10}, Step{7, 11}, Step{8, 11}})
    for (int j = s.from; j < kZoneRows; ++j) set(s.i, j, kThreePointZone);
  // The line.
  for (const Step s : {Step{3, 4}, Step{3, 5}, Step{4, 7}, Step{5, 8}, Step{6, 9}, Step{7, 10}, Step{9, 11},
                       Step{10, 11}})
    set(s.i, s.from, kArcZone);
  return t;
}

constexpr ZoneTable kZoneTable = BuildZoneTable();

std::vector<int> BuildMarkX(FormPage page) {
  std::vector<int> xs;
  for (int k = 0; k < kCellColumns; ++k) {
    const int x0 = kCellLeft + kCellStepX * k;
    if (page == FormPage::BoxScore) {
      for (int j = 1; j <= 9; ++j) xs.push_back(x0 + 32 * j);
    } else {
      for (int line = 0; line <= kZoneColumns; ++line) xs.push_back(x0 + kZoneGridLeft + kZoneSize * line);
    }
  }
  return xs;
}

std::vector<int> BuildMarkY(FormPage page) {
  std::vector<int> ys;
  if (page == FormPage::BoxScore) ys = {91, 109, 127};
  for (int m = 0; m < kCellRows; ++m) {
    const int y0 = (page == FormPage::BoxScore ? kBoxCellTop : kShotCellTop) + kCellStepY * m;
    ys.push_back(y0);
    if (page == FormPage::BoxScore) {
      for (int j = 0; j <= 10; ++j) ys.push_back(y0 + kStripHeight + kRowHeight * j);
    } else {
      ys.push_back(y0 + kStripHeight);
      for (int line = 0; line <= kZoneRows; ++line) ys.push_back(y0 + kZoneGridTop + kZoneSize * line);
    }
  }
  return ys;
}

}  // namespace

int CellLeft(int p) { return kCellLeft + kCellStepX * Column(p); }

int CellTop(FormPage page, int p) {
  return (page == FormPage::BoxScore ? kBoxCellTop : kShotCellTop) + kCellStepY * Row(p);
}

UnitRect NumberBox(FormPage page, int p) {
  const int x0 = CellLeft(p);
  const int y0 = CellTop(page, p);
  return {x0, y0, x0 + 96, y0 + kStripHeight};
}

UnitRect DigitBox(FormPage page, int p, int digit) {
  const UnitRect n = NumberBox(page, p);
  const int left = n.left + 96 * digit;
  return {left, n.top, left + 96, n.bottom};
}

UnitRect BoxScoreBox(int p, int box) {
  if (box <= 2) return DigitBox(FormPage::BoxScore, p, box);
  const int x0 = CellLeft(p);
  const int y0 = CellTop(FormPage::BoxScore, p);
  // Boxes 3 to 12 are the shot rows 0 to 4, left then right; 13 to 22 the counter rows 5 to 9.
  const int index = box - 3;
  const bool counters = index >= 10;
  const bool right = (index % 10) >= 5;
  const int row = (index % 5) + (counters ? 5 : 0);
  const int top = y0 + kStripHeight + kRowHeight * row;
  const int left = right ? (counters ? x0 + 192 : x0 + 160) : x0 + 32;
  const int rightEdge = right ? x0 + kCellWidth : x0 + 160;
  return {left, top, rightEdge, top + kRowHeight};
}

UnitSpan BoxInside(FormPage page, int p, int box) {
  const double x0 = CellLeft(p);
  const double outline = kOutlineWidth / 2.0, rule = kRuleWidth / 2.0;
  // The number strip: the tens box's outline and the cell's.
  if (box <= 2 || page == FormPage::ShotChart) {
    const UnitRect digit = DigitBox(page, p, box == 1 ? 1 : 2);
    return {digit.left + outline, digit.right - outline};
  }
  // The shot rows between the rules at x0 + 32 and x0 + 160 and the cell's outline; the counter
  // rows between the label blocks (x0 to x0 + 32, x0 + 160 to x0 + 192, drawn with rules' edges)
  // and the cell's outline.
  const UnitRect r = BoxScoreBox(p, box);
  return {r.left + rule, r.right == x0 + kCellWidth ? r.right - outline : r.right - rule};
}

UnitRect ShotZone(int p, int i, int j) {
  const int left = CellLeft(p) + kZoneGridLeft + kZoneSize * i;
  const int top = CellTop(FormPage::ShotChart, p) + kZoneGridTop + kZoneSize * j;
  return {left, top, left + kZoneSize, top + kZoneSize};
}

const ZoneTable& ScanZoneGrid() { return kZoneTable; }

int LowerCornerTop(FormPage page) { return page == FormPage::BoxScore ? 1165 : 1093; }

const std::vector<int>& MarkX(FormPage page) {
  static const std::vector<int> box = BuildMarkX(FormPage::BoxScore);
  static const std::vector<int> shot = BuildMarkX(FormPage::ShotChart);
  return page == FormPage::BoxScore ? box : shot;
}

const std::vector<int>& MarkY(FormPage page) {
  static const std::vector<int> box = BuildMarkY(FormPage::BoxScore);
  static const std::vector<int> shot = BuildMarkY(FormPage::ShotChart);
  return page == FormPage::BoxScore ? box : shot;
}

}  // namespace forms

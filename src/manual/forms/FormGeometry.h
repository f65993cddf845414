#pragma once

#include <QtGlobal>

#include <array>
#include <vector>

// The geometry of the printed input form, the one place that knows it: the printing draws from
// it and the scanned-form reader finds every box with it.
//
// Everything is in page units of 15 twips on an upright page of 915 x 1176 units, x to the right
// from the left edge, y downward from the top edge. The form has two pages, the box-score page
// and the shot-chart page; each holds 15 player cells in 3 columns and 5 rows, cell p = 3 m + k + 1
// for column k (0 to 2) and row m (0 to 4), so cells 1 to 3 form the top row.
namespace forms {

constexpr int kTwipsPerUnit = 15;
constexpr int kPageWidth = 915;
constexpr int kPageHeight = 1176;

enum class FormPage { BoxScore = 0, ShotChart = 1 };

constexpr int kCells = 15;
constexpr int kCellColumns = 3;
constexpr int kCellRows = 5;
constexpr int kCellWidth = 288;
constexpr int kCellHeight = 198;
constexpr int kCellStepX = 294;  // from one column of cells to the next
constexpr int kCellStepY = 204;  // from one row of cells to the next
constexpr int kStripHeight = 28;  // the number strip at the top of every cell
constexpr int kBoxesPerCell = 22;

// A rectangle by its edges, right and bottom included: the lines of a printed box run along them.
struct UnitRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const UnitRect&) const = default;
};

// The cell origin (top-left corner) of cell p, 1 to 15.
int CellLeft(int p);
int CellTop(FormPage page, int p);

// The number strip of cell p: the number box (figures, x0 to x0 + 96), the tens box (digit 1,
// x0 + 96 to x0 + 192) and the units box (digit 2, x0 + 192 to x0 + 288), all 28 high.
UnitRect NumberBox(FormPage page, int p);
UnitRect DigitBox(FormPage page, int p, int digit);

// Box b (1 to 22) of cell p of the box-score page: 1 tens, 2 units; 3 to 7 made FT, LUL, LUR, PB,
// DK (left boxes of rows 0 to 4); 8 to 12 the same missed (right boxes); 13 to 17 OR, DR, ST, BS,
// TO (left boxes of rows 5 to 9); 18 to 22 PF, TF, Ast and the two user statistics (right boxes).
// Row r of a cell runs from y0 + 28 + 17 r to y0 + 45 + 17 r.
UnitRect BoxScoreBox(int p, int box);
constexpr int kRowHeight = 17;

// The widths of the printed lines: outlines (of the cells, the tens boxes and the shot block) and
// the strip's line are kOutlineWidth, the rules between rows and columns and the edges of the
// label blocks kRuleWidth; a line's ink lies half its width on each side of where it is drawn.
constexpr int kOutlineWidth = 2;
constexpr int kRuleWidth = 1;

// Where the ink of a box's printed left and right borders ends on the box's side: the x of the
// columns between them, box b (1 to 22) of cell p of the box-score page, or the tens (1) or units
// (2) box of a shot-chart cell's number strip.
struct UnitSpan {
  double left = 0;
  double right = 0;
};
UnitSpan BoxInside(FormPage page, int p, int box);

// The zone grid of a court diagram on the shot-chart page: 27 columns i and 15 rows j of square
// zones of 10 units, from (x0 + 9, y0 + 38). Column line i is x0 + 9 + 10 i, row line j is
// y0 + 38 + 10 j; the baseline is row line 0.
constexpr int kZoneColumns = 27;
constexpr int kZoneRows = 15;
constexpr int kZoneSize = 10;
constexpr int kZoneGridLeft = 9;  // from the cell's left edge
constexpr int kZoneGridTop = 38;  // from the cell's top edge
UnitRect ShotZone(int p, int i, int j);

// The class of every zone of the diagram: 2 two-point area, 3 three-point area, 0 on the
// three-point line (printed solid black). ScanZoneGrid()[i][j] is zone (i, j) of every diagram.
enum ZoneClass : quint8 { kArcZone = 0, kTwoPointZone = 2, kThreePointZone = 3 };
using ZoneTable = std::array<std::array<quint8, kZoneRows>, kZoneColumns>;
const ZoneTable& ScanZoneGrid();

// Corner and calibration marks.
//
// Corner marks are filled squares of 10 units: upper left (0, 0)-(10, 10), upper right
// (902, 0)-(912, 10), lower left (0, L)-(10, L + 10) and lower right (902, L)-(912, L + 10), with
// L = LowerCornerTop(page). Calibration marks are bars 10 units long across their edge and 2
// units thick, centred on the line they mark: top bars span y 0 to 10 and bottom bars L to L + 10
// at each x of MarkX; left bars x 0 to 10 and right bars 902 to 912 at each y of MarkY.
constexpr int kMarkLength = 10;
constexpr int kMarkThickness = 2;
constexpr int kRightMarkLeft = 902;
int LowerCornerTop(FormPage page);  // 1165 on the box-score page, 1093 on the shot-chart page

// Centres of the bars along the top (and the same along the bottom), left to right: 27 on the
// box-score page (x0 + 32 j, j = 1 to 9, in each column of cells), 84 on the shot-chart page (the
// 28 column lines of each column of cells).
const std::vector<int>& MarkX(FormPage page);
// Centres of the bars along the left (and the same along the right), top to bottom: 63 on the
// box-score page (91, 109, 127, then y0 and y0 + 28 + 17 j, j = 0 to 10, of each row of cells),
// 90 on the shot-chart page (y0, y0 + 28 and the 16 row lines of each row of cells).
const std::vector<int>& MarkY(FormPage page);

// The header band, outlined on the blank form and solid on the filled one, and where the logo
// and the title lines stand in it.
constexpr UnitRect kHeaderBand{18, 18, 894, 65};

}  // namespace forms

#pragma once

#include <QString>

#include <array>

// The 48 columns of the score card's statistic lists, numbered in their order of creation:
// column 1 is the row's own text, column k the row's sub-item k - 1.
namespace scorecard {

constexpr int kStatColumns = 48;

// Column numbers the lists, the totals and the report refer to.
enum StatColumn {
  colNo = 1, colName = 2, colTime = 3, colPF = 4, colM = 5, colA = 6, colPct = 7, colPts = 8,
  colFGM = 9, colFGA = 10, colFGPct = 11, colFGPts = 12,
  colF3M = 13, colF3A = 14, colF3Pct = 15, colF3Pts = 16,
  colLLM = 17, colLLA = 18, colLLPct = 19, colLLPts = 20,
  colFTM = 21, colFTA = 22, colFTPct = 23, colFTPts = 24,
  colAst = 25, colBS = 26, colST = 27, colTO = 28, colOR = 29, colDR = 30, colS1 = 31, colS2 = 32,
  colSeconds = 33, colRating = 34,
  colLRM = 35, colLRA = 36, colLRPct = 37, colLRPts = 38,
  colPBM = 39, colPBA = 40, colPBPct = 41, colPBPts = 42,
  colPos = 43,
  colDKM = 44, colDKA = 45, colDKPct = 46, colDKPts = 47,
  colTF = 48
};

struct StatColumnDef {
  const char* header;  // the header stored with the list
  const char* tag;     // "T" in it: sorts as text; a leading id above 1000: localised header
  int fullWidth;       // twips
  int compactWidth;    // twips, when the made and attempted columns are collapsed
  bool centred;
  bool bold;
};

// Definition of column c, 1..48.
const StatColumnDef& ColumnDef(int c);
// The column numbers in the order the window shows them.
const std::array<int, kStatColumns>& DisplayOrder();
// The display places the load handler assigns, in its order (column, place).
const std::array<std::pair<int, int>, 19>& DisplayMoves();
// True for the sixteen made and attempted columns that compact mode collapses.
bool IsMadeOrAttempt(int c);
// True when the column sorts as text (its tag holds a capital "T").
bool IsTextColumn(int c);
// The header id of a column whose tag names one (2, 3 and 34), else 0.
int HeaderTextId(int c);

// Width of column c in twips for the view settings.
int ColumnWidth(int c, bool compact, bool noClock);

// made / attempted as "33.3" (one decimal, half away from zero); "0.0" when nothing was attempted.
QString PercentText(double made, double attempted);

// The sort key of a numeric cell: the list views' rule (ListSort's PadSortKey), 15 wide unless
// told otherwise.
QString PadSortKey(const QString& text, int width = 15);

}  // namespace scorecard

/*
 * Holds the fixed definition of the 48 list columns, indexed by column number, and derives from it
 * what the lists need about a column: its width under the view settings, whether it sorts as text,
 * its localised header id and where the window places it. The display order comes from applying
 * the place moves, one after another, to the creation order.
 */
#include "scorecard/StatColumns.h"

#include "foundation/ListSort.h"
#include "foundation/TextUtil.h"

#include <algorithm>
#include <vector>

namespace scorecard {

namespace {

// Made/attempted columns: 600 wide in full mode, collapsed in compact mode.
constexpr StatColumnDef MA(const char* h) { return {h, "", 600, 0, true, false}; }
constexpr StatColumnDef PCT(const char* h) { return {h, "", 850, 850, true, false}; }
constexpr StatColumnDef PTS() { return {"PTS", "", 650, 650, true, true}; }
constexpr StatColumnDef CNT(const char* h) { return {h, "", 600, 600, true, false}; }

// Entry 0 is a placeholder, so kColumns[c] lines up with the StatColumn numbers.
const std::array<StatColumnDef, kStatColumns + 1> kColumns = {{
    {"", "", 0, 0, false, false},  // no column 0
    {"No", "", 600, 600, false, false},
    {"Nom", "1023T", 2000, 2000, false, false},
    {"Temps", "1024", 900, 900, true, false},
    {"PF", "", 600, 600, true, true},
    MA("M"), MA("A"), PCT("%"), PTS(),
    MA("FGM"), MA("FGA"), PCT("FG%"), PTS(),
    MA("F3M"), MA("F3A"), PCT("F3%"), PTS(),
    MA("LLM"), MA("LLA"), PCT("LL%"), PTS(),
    MA("FTM"), MA("FTA"), PCT("FT%"), PTS(),
    CNT("Ast"), CNT("BS"), CNT("ST"), CNT("TO"), CNT("OR"), CNT("DR"), CNT("S1"), CNT("S2"),
    {"TempsInv", "", 0, 0, true, false},
    {"Eff", "1025", 700, 700, true, false},
    MA("LRM"), MA("LRA"), PCT("LR%"), PTS(),
    MA("PBM"), MA("PBA"), PCT("PB%"), PTS(),
    {"Pos", "T", 1000, 1000, true, false},
    MA("DKM"), MA("DKA"), PCT("DK%"), PTS(),
    CNT("TF"),
}};

// Each pair moves a column to a 1-based place. The moves apply in this order, and each one can
// shift the places of columns already moved.
const std::array<std::pair<int, int>, 19> kMoves = {{
    {43, 3}, {48, 6}, {34, 7}, {21, 20}, {22, 21}, {23, 22}, {24, 23}, {35, 28}, {36, 29}, {37, 30},
    {38, 31}, {39, 32}, {40, 33}, {41, 34}, {42, 35}, {44, 36}, {45, 37}, {46, 38}, {47, 39},
}};

std::array<int, kStatColumns> buildDisplayOrder() {
  std::vector<int> order;
  for (int c = 1; c <= kStatColumns; ++c) order.push_back(c);
  // Starting from 1..48, {43, 3} gives 1, 2, 43, 3, 4, … and {48, 6} then gives 1, 2, 43, 3, 4,
  // 48, 5, …
  for (const auto& [column, place] : kMoves) {
    order.erase(std::find(order.begin(), order.end(), column));
    order.insert(order.begin() + (place - 1), column);
  }
  std::array<int, kStatColumns> out{};
  std::copy(order.begin(), order.end(), out.begin());
  return out;
}

}  // namespace

const StatColumnDef& ColumnDef(int c) { return kColumns.at(c); }

const std::array<int, kStatColumns>& DisplayOrder() {
  // Built once, on the first call.
  static const std::array<int, kStatColumns> order = buildDisplayOrder();
  return order;
}

const std::array<std::pair<int, int>, 19>& DisplayMoves() { return kMoves; }

// Only the MA entries are 600 wide in full mode and 0 in compact mode, which picks out exactly the
// sixteen columns.
bool IsMadeOrAttempt(int c) {
  return c >= 1 && c <= kStatColumns && kColumns[c].fullWidth == 600 && kColumns[c].compactWidth == 0;
}

bool IsTextColumn(int c) { return QString::fromLatin1(ColumnDef(c).tag).contains(u'T'); }

int HeaderTextId(int c) {
  const int id = static_cast<int>(Val(QString::fromLatin1(ColumnDef(c).tag)));
  return id > 1000 ? id : 0;
}

int ColumnWidth(int c, bool compact, bool noClock) {
  // The time column ignores the table: it is hidden without a clock and 900 twips otherwise, even
  // in compact mode.
  if (c == colTime) return noClock ? 0 : 900;
  const StatColumnDef& d = ColumnDef(c);
  return compact ? d.compactWidth : d.fullWidth;
}

QString PercentText(double made, double attempted) {
  // The negated test also sends a NaN or negative attempt count to "0.0".
  if (!(attempted > 0)) return QStringLiteral("0.0");
  return QString::number(RoundHalfAway(made / attempted * 100.0, 1), 'f', 1);
}

QString PadSortKey(const QString& text, int width) { return ::PadSortKey(text, width); }

}  // namespace scorecard

/*
 * Draws the season statistics lists, by player or by line, onto preview pages. RapportDePartie2
 * starts page 0 and then prints each view section (totals, per game, and per minute unless a
 * ticked game is untimed). For each section it calls PrintStatListHeader, then DrawStatListRowGrid
 * and PrintRow for each row. Whenever SectionBreak or RowBreak finds that the next block does not
 * fit, it opens a new page with StartStatListPage. The y cursor is passed by reference, so each
 * drawing step moves it down. StartStatListPage writes ReportTitle, ReportPageRight and
 * ReportPageCount into Module1, and FinishSeasonReport ends the report at the last page index.
 */
#include "season/reports/StatListReport.h"

#include "season/reports/PageDraw.h"

#include "foundation/Module1.h"
#include "foundation/StringTable.h"

#include <array>

namespace season {

namespace {

constexpr int kTop = 73;  // the first section or header of a page
constexpr int kRowHeight = 20;
// Equal to the shots layout's page height; shots pages break against it.
constexpr int kShotsHeight = 1183;

const QString C = QStringLiteral("C");
const QString L = QStringLiteral("L");

struct Layout {
  int width, height, right;
  double captionX;
};
// The right edges follow from the columns: nine 130-unit shot groups from x 332 end at 332+9*130 =
// 1502, and twelve 60-unit columns end at 332+12*60 = 1052. captionX is half the page width, which
// centres the caption bar's text.
Layout LayoutOf(bool shots) { return shots ? Layout{1520, 1183, 1502, 760} : Layout{1070, 856, 1052, 535}; }

// Whether a section (caption bar, header and one row) or a row starting at y needs a new page.
bool SectionBreak(bool shots, int y) { return shots ? y + 22 + 36 + kRowHeight >= kShotsHeight : y > 755; }
// In the shots layout a row breaks when it would reach the page height, so y 1163 + 20 = 1183
// breaks. In the other layout the section and row thresholds (755 and 835) differ by 80 units,
// which covers the 22 + 36 + 20 a new section needs.
bool RowBreak(bool shots, int y) { return shots ? y + kRowHeight >= kShotsHeight : y > 835; }

// The other-statistics columns: heading (empty for the ones worked out), whether the box covers
// the lower header row only, whether it is shaded, and the list column of the cells.
struct OtherColumn {
  const char* heading;
  bool lowerOnly;
  bool shaded;
  int column;
};
// The header, the shading and the cells all read this table in the same order. Column j spans x
// 332+60j to 392+60j and is centred at 362+60j. Entries 7 to 9 (the lower-only boxes) span x 752
// to 932, under the upper caption ruled in PrintStatListHeader.
constexpr std::array<OtherColumn, 12> kOther = {{
    {"PF", false, true, 4},
    {"TF", false, false, 5},
    {nullptr, false, true, 6},  // the rating: the first three letters of its name
    {"Ast", false, false, 43},
    {"BS", false, true, 44},
    {"ST", false, false, 45},
    {"TO", false, true, 46},
    {"Off", true, false, 47},
    {"Def", true, false, 48},
    {"Tot", true, true, 49},
    {nullptr, false, false, 50},  // user statistic 1
    {nullptr, false, true, 51},   // user statistic 2
}};

// The sub-columns of a shot group in a section: x offsets from the group's left edge and the
// offsets of their list columns from the group's first column.
struct SubColumn {
  int dx;
  int offset;
};
// For group g, the list column is 4g+7+offset, so the group-1 totals read columns 11 to 14. The
// average sections skip offset 2 (the "%" column) and spread three sub-columns across the 130
// units.
constexpr std::array<SubColumn, 4> kTotalsSubs = {{{16, 0}, {48, 1}, {81, 2}, {114, 3}}};
constexpr std::array<SubColumn, 3> kAverageSubs = {{{21, 0}, {63, 1}, {107, 3}}};

}  // namespace

StatListReport::StatListReport(const SeasonShown& shown, Module1& state, ReportPages& preview)
    : shown_(shown), state_(state), preview_(preview) {}

void StatListReport::StartStatListPage(int page, int scale, bool shots, bool players) {
  const Layout lay = LayoutOf(shots);
  const int lang = state_.LanguageOffset;
  const int id = shots ? (players ? 1423 : 1424) : (players ? 1425 : 1426);
  // Stored multiplied by scale, unlike the layout values handed to StartSeasonPage together with
  // scale.
  state_.ReportPageRight = lay.right * scale;
  // Rebuilt on every page from the team text, the lblNBGAMES caption and the Tr(1307) text in
  // parentheses.
  state_.ReportTitle = shown_.TeamText() + QStringLiteral(" (") + shown_.Caption(QStringLiteral("lblNBGAMES")) +
                       u' ' + Tr(1307, lang) + u')';
  StartSeasonPage(preview_, page, scale, lay.width, lay.height, lay.right, Tr(id, lang).toUpper(),
                  state_.ReportTitle);
  // Pages are counted from 0, so each started page sets the count to its index + 1, and the last
  // page started gives the total.
  state_.ReportPageCount = static_cast<qint16>(page + 1);
}

void StatListReport::DrawStatListRowGrid(int& y, int page, int scale, int rowHeight, bool shots, bool players) {
  PageDraw d(preview_, page, scale);
  const int top = y;
  const int bottom = y + rowHeight;
  d.Width(1);
  d.FillOff();
  // Only shots rows are boxed here; the other layout draws its outer box after the shaded cells at
  // the end of this method.
  if (shots) d.Box(18, top, 1502, bottom);
  // The rules at 42, 254 and 280 are drawn on every row; 214 is drawn only for players, who have
  // the Pos column.
  for (int x : {42, 214, 254, 280})
    if (x != 214 || players) d.Line(x, top, x, bottom);
  d.FillColour(kShade);
  if (shots) {
    // Even groups are shaded and odd groups are not, which matches the header boxes.
    for (int k = 0; k < 9; ++k) {
      if (k % 2 == 0) d.FillSolid();
      else d.FillOff();
      d.Box(332 + 130 * k, top, 462 + 130 * k, bottom);
    }
    d.Width(2);
    // The thick rules at 332, 462 and 852 frame group 0 (332 to 462) and mark the end of group 3
    // (332+4*130 = 852).
    for (int x : {332, 462, 852}) d.Line(x, top, x, bottom);
    d.Width(1);
  } else {
    for (int k = 0; k < 12; ++k) {
      if (kOther[k].shaded) d.FillSolid();
      else d.FillOff();
      d.Box(332 + 60 * k, top, 392 + 60 * k, bottom);
    }
    d.FillOff();
    d.Box(18, top, 1052, bottom);
  }
  y = bottom;
}

void StatListReport::PrintStatListHeader(int& y, int page, int scale, int section, const QString& caption,
                                         bool shots, bool players) {
  PageDraw d(preview_, page, scale);
  const Layout lay = LayoutOf(shots);
  const int lang = state_.LanguageOffset;
  // An empty caption skips the 22-unit bar, so y does not move for it.
  if (!caption.isEmpty()) {
    d.FillSolid();
    d.Width(2);
    d.Solid(18, y, lay.right, y + 22);
    d.Text(caption, C, lay.captionX, y + 11, true, kWhite, 14);
    y += 22;
    d.FillOff();
  }
  // Every header position is relative to this fixed top, and y moves to 36 units below it at the
  // end.
  const int Y = y;
  d.Width(1);
  auto heading = [&](const QString& text, double x, double ty) { d.Centred(text, x, ty, true, 8); };
  d.Line(42, Y, 42, Y + 36);
  heading(QStringLiteral("No"), 30, Y + 18);
  d.Text(Tr(players ? 1023 : 1026, lang), L, 46, Y + 18, true, kBlack, 8);
  if (players) {
    d.Line(214, Y, 214, Y + 36);
    heading(QStringLiteral("Pos"), 234, Y + 18);
  }
  d.Line(254, Y, 254, Y + 36);
  heading(Tr(1194, lang), 267, Y + 18);
  d.Line(280, Y, 280, Y + 36);
  heading(Tr(1024, lang), 306, Y + 18);

  if (shots) {
    const std::array<QString, 9> groups = {QStringLiteral("TOTAL"), QStringLiteral("2PT"), QStringLiteral("3PT"),
                                           QStringLiteral("FT"),    QStringLiteral("FG"),  Tr(1078, lang),
                                           Tr(1077, lang),          QStringLiteral("PB"),  QStringLiteral("DK")};
    d.FillColour(kShade);
    for (int g = 0; g < 9; ++g) {
      const int x0 = 332 + 130 * g;
      if (g % 2 == 0) d.FillSolid();
      else d.FillOff();
      d.Box(x0, Y, x0 + 130, Y + 36);
      heading(groups[g], x0 + 65, Y + 8.5);
      // Section 0 (totals) places four sub-headings at the kTotalsSubs offsets; the other sections
      // place three at the kAverageSubs offsets, without "%".
      if (section == 0) {
        heading(Tr(1342, lang), x0 + 16, Y + 27);
        heading(Tr(1343, lang), x0 + 48, Y + 27);
        heading(QStringLiteral("%"), x0 + 81, Y + 27);
        heading(QStringLiteral("PTS"), x0 + 114, Y + 27);
      } else {
        heading(Tr(1342, lang), x0 + 21, Y + 27);
        heading(Tr(1343, lang), x0 + 63, Y + 27);
        heading(QStringLiteral("PTS"), x0 + 107, Y + 27);
      }
    }
    d.FillOff();
    d.Line(332, Y + 18, 1502, Y + 18);
    d.Width(2);
    for (int x : {332, 462, 852}) d.Line(x, Y, x, Y + 36);
    d.Box(18, Y, 1502, Y + 36);
  } else {
    d.FillColour(kShade);
    for (int j = 0; j < 12; ++j) {
      const int x0 = 332 + 60 * j;
      if (kOther[j].shaded) d.FillSolid();
      else d.FillOff();
      d.Box(x0, kOther[j].lowerOnly ? Y + 18 : Y, x0 + 60, Y + 36);
    }
    d.FillOff();
    d.Line(752, Y + 18, 932, Y + 18);
    heading(Tr(1073, lang), 842, Y + 9);
    for (int j = 0; j < 12; ++j) {
      // A fixed heading is used where one exists; otherwise entry 2 takes the first three letters
      // of Tr(1005), and entries 10 and 11 take UserStatLabels[0] and [1].
      QString text;
      if (kOther[j].heading) text = QLatin1String(kOther[j].heading);
      else if (j == 2) text = Tr(1005, lang).left(3);
      else text = UserStatHeading(state_.UserStatLabels[j - 10]);
      // Lower-only headings sit in the lower half of the header (Y+27); the others are centred at
      // Y+18.
      heading(text, 362 + 60 * j, kOther[j].lowerOnly ? Y + 27 : Y + 18);
    }
    d.Box(18, Y, 1052, Y + 36);
  }
  y = Y + 36;
}

void StatListReport::PrintRow(const ShownList& list, int row, int page, int section, double c, bool shots,
                              bool players) {
  PageDraw d(preview_, page);
  // c is the row's vertical centre, computed by the caller before DrawStatListRowGrid moves y.
  auto cell = [&](const QString& text, double x) { d.Centred(text, x, c, false, 7); };
  cell(list.Cell(row, 0), 30);
  d.Text(list.Cell(row, 1), L, 46, c, false, kBlack, 7);
  // The Pos cell prints only the first character of column 53.
  if (players) cell(list.Cell(row, 53).left(1), 234);
  // Columns 3 and 2 go in that order, at x 267 and 306, under the headings Tr(1194) and Tr(1024).
  cell(list.Cell(row, 3), 267);
  cell(list.Cell(row, 2), 306);
  if (shots) {
    for (int g = 0; g < 9; ++g) {
      const int x0 = 332 + 130 * g;
      if (section == 0) {
        for (const SubColumn& s : kTotalsSubs) cell(list.Cell(row, 4 * g + 7 + s.offset), x0 + s.dx);
      } else {
        for (const SubColumn& s : kAverageSubs) cell(list.Cell(row, 4 * g + 7 + s.offset), x0 + s.dx);
      }
    }
  } else {
    for (int j = 0; j < 12; ++j) cell(list.Cell(row, kOther[j].column), 362 + 60 * j);
  }
}

void StatListReport::RapportDePartie2(bool players, bool shots) {
  preview_.Show();
  preview_.dostart();
  // With an untimed ticked game the last section index is 1, so the per-minute section (index 2)
  // is left out.
  const int last = shown_.UntimedGames() ? 1 : 2;
  int y = kTop, page = 0;
  StartStatListPage(0, kScale, shots, players);
  const SeasonList which = players ? SeasonList::lvwSTATjoueurs : SeasonList::lvwSTATlignes;
  const QString captions = players ? QStringLiteral("lblJ") : QStringLiteral("lblL");
  for (int k = 0; k <= last; ++k) {
    // The check runs before each section, so its caption, header and at least one row start on the
    // same page.
    if (SectionBreak(shots, y)) {
      ++page;
      StartStatListPage(page, kScale, shots, players);
      y = kTop;
      preview_.Picture1(page - 1).Freeze();
    }
    PrintStatListHeader(y, page, kScale, k, shown_.Caption(captions, k), shots, players);
    const ShownList& list = shown_.List(which, k);
    const int n = list.Count();
    for (int i = 0; i < n; ++i) {
      // A row break repeats the section's caption and header on the new page before the previous
      // page is frozen.
      if (RowBreak(shots, y)) {
        ++page;
        StartStatListPage(page, kScale, shots, players);
        y = kTop;
        PrintStatListHeader(y, page, kScale, k, shown_.Caption(captions, k), shots, players);
        preview_.Picture1(page - 1).Freeze();
      }
      // kRowHeight / 2 is integer division (10), and c is taken from y before the grid call moves
      // y down.
      const double c = y + kRowHeight / 2;
      DrawStatListRowGrid(y, page, kScale, kRowHeight, shots, players);
      PrintRow(list, i, page, k, c, shots, players);
    }
    // Leaves an 8-unit gap between sections; the next SectionBreak check includes it.
    y += 8;
  }
  // page is the index of the last page drawn.
  FinishSeasonReport(preview_, state_, page);
}

}  // namespace season

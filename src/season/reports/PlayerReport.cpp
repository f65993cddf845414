/*
 * Draws the season report of a player (player true, index t 0) or the second view (t 1) into the
 * preview. RapJoueur fixes the order: the page 0 header, the title bands and records box, the
 * statistics table frame, the totals and headings, the charts, then the game list. The game list
 * begins at y 621 on page 0 and flows onto further pages; all the other parts draw on page 0 only.
 * Values come from shown_ captions, named by label and picked by an index derived from t.
 */
#include "season/reports/PlayerReport.h"

#include "season/reports/PageDraw.h"

#include "foundation/Module1.h"
#include "foundation/StringTable.h"

#include <array>

namespace season {

namespace {

// The game list header starts here on page 0, below the table and the records box that ends at
// 613.
constexpr int kResultsTop = 621;  // the results' band on page 1
constexpr int kTop = 73;          // ... and on further pages
// A row that would start below 1015 goes to a new page, so page 0 holds 19 game rows (679 to 1003)
// and each later page 50 (131 to 1013).
constexpr int kLastRowTop = 1015;
constexpr int kRowHeight = 18;

const QString C = QStringLiteral("C");
const QString L = QStringLiteral("L");

// A shot group of the statistics table: heading, the made, attempted, percentage and points
// labels, and its column's centre.
struct ShotGroup {
  const char* heading;
  const char *made, *att, *pct, *pts;
};
// The labels are caption names; groups 0–3 sit in the left shot block and 4–8 in the right one.
constexpr std::array<ShotGroup, 9> kShots = {{
    {"Tot", "jTOT", "jTOTa", "jTOTpct", "jTOTpts"},
    {"2PTS", "jF2", "jF2A", "jF2pct", "jF2pts"},
    {"3PTS", "jF3", "jF3a", "jF3pct", "jF3pts"},
    {"FT", "jFT", "jFTa", "jFTpct", "jFTpts"},
    {"FG", "jFG", "jFGA", "jFGpct", "jFGpts"},
    {"LUL", "jLU", "jLUa", "jLUpct", "jLUpts"},
    {"LUR", "jLUD", "jLUDa", "jLUDpct", "jLUDpts"},
    {"PB", "jPB", "jPBa", "jPBpct", "jPBpts"},
    {"DK", "jDK", "jDKa", "jDKpct", "jDKpts"},
}};
// Centres 361, 419, 477 and 535 in the block ruled from 332, then 601 to 833 in the block from
// 572; each column is 58 wide.
double ShotX(int g) { return g < 4 ? 361 + 58 * g : 601 + 58 * (g - 4); }

// The other statistics: heading in the totals block, in the average blocks, and the label. A
// heading with a string id is that string in the language in force (the rebounds: "ORB" and
// "OR" in English, "RO" in French), the others fixed texts.
struct OtherStat {
  const char* totalsHeading;
  const char* averageHeading;
  const char* label;
  int totalsId = 0, averageId = 0;
};
constexpr std::array<OtherStat, 11> kOthers = {{
    {"PF", "PF", "jFAUTE"},
    {"TF", "TF", "jTFaute"},
    {"Ast", "Ast", "jA"},
    {"BS", "BS", "jBS"},
    {"ST", "ST", "jST"},
    {"TO", "TO", "jTO"},
    {"ORB", "OR", "jORB", 1308, 1371},
    {"DRB", "DR", "jDRB", 1309, 1372},
    {"TR", "TR", "jTRB"},
    {"U1", "U1", "jAUTRE"},
    {"U2", "U2", "jAUTRE2"},
}};
// Centres 245 to 535 for the first six, ruled from 216, then 601 to 833 for the last five.
double OtherX(int j) { return j < 6 ? 245 + 58 * j : 601 + 58 * (j - 6); }

QString Heading(const char* text, int id, int languageOffset) {
  return id ? Tr(id, languageOffset) : QString::fromLatin1(text);
}

// The made and attempted rows' labels, as the season window heads them.
QString MadeLabel(int languageOffset) { return Tr(1342, languageOffset); }
QString AttemptedLabel(int languageOffset) { return Tr(1343, languageOffset); }

}  // namespace

PlayerReport::PlayerReport(const SeasonShown& shown, Module1& state, ReportPages& preview)
    : shown_(shown), state_(state), preview_(preview) {}

void PlayerReport::StartPlayerReportPage(int page, int scale, bool player) {
  const int lang = state_.LanguageOffset;
  // ReportTitle is rebuilt on each page, from the name and number captions or from string 1026 and
  // the index-1 name caption.
  state_.ReportTitle = player ? shown_.Caption(QStringLiteral("lblNom"), 0) + QStringLiteral(" #") +
                                    shown_.Caption(QStringLiteral("lblNO"), 0)
                              : Tr(1026, lang) + u' ' + shown_.Caption(QStringLiteral("lblNom"), 1);
  state_.ReportPageRight = 1276 * scale;
  // The page is 1294 x 1035 units, with the header band ending at 1276, the right edge of the
  // table and the game list.
  StartSeasonPage(preview_, page, scale, 1294, 1035, 1276, Tr(player ? 1413 : 1414, lang), state_.ReportTitle);
  state_.ReportPageCount = static_cast<qint16>(page + 1);
}

// Boxes here come out filled black, since StartSeasonPage left the fill colour black and the fill
// style is set solid, so each band title is white on black.
void PlayerReport::DrawBandsAndRecords(int t) {
  PageDraw d(preview_, 0);
  const int lang = state_.LanguageOffset;
  d.Width(2);
  d.FillSolid();
  auto band = [&](double x1, double y1, double x2, double y2, const QString& title) {
    d.Box(x1, y1, x2, y2);
    d.Text(title, C, (x1 + x2) / 2, (y1 + y2) / 2, true, kWhite, 14);
  };
  band(18, 73, 181, 93, Tr(1362, lang));
  band(191, 73, 862, 93, QStringLiteral("TOTAL"));
  band(191, 277, 862, 297, shown_.Caption(QStringLiteral("Label25"), 1));
  // The band above the second average block is left out when MinuteWarning is set for the tab, as
  // DrawTableFrame leaves out that block.
  if (!shown_.MinuteWarning(t)) band(191, 463, 862, 483, shown_.Caption(QStringLiteral("Label27"), 1));
  // The records head is filled black; fill is then turned off, so the full outline down to 613
  // stays empty.
  d.Box(872, 73, 1276, 93);
  d.FillOff();
  d.Box(872, 73, 1276, 613);
  d.Text(shown_.Caption(QStringLiteral("Label32"), t), C, 1074, 83, true, kWhite, 14);
  const ShownList& records = shown_.List(SeasonList::lvwRECORD, t);
  const int n = records.Count();
  // Records rows are 16 units apart, the first centred at 110; the three cells sit at 880, 985
  // (bold, centred) and 1030.
  for (int i = 1; i <= n; ++i) {
    const double ty = 94 + 16 * i;
    d.Text(records.Cell(i - 1, 0), L, 880, ty, false, kBlack, 10);
    d.Text(records.Cell(i - 1, 1), C, 985, ty, true, kBlack, 10);
    d.Text(records.Cell(i - 1, 2), L, 1030, ty, false, kBlack, 10);
  }
}

namespace {

// The frame of a block of the statistics table from top: the heading row and `shotRows` rows of
// the two shot groups with the row labels' column, then 8 units lower the heading and value rows
// of the other statistics. The outer boxes 2 wide, the inner rules 1.
void DrawBlockFrame(PageDraw& d, int top, int shotRows) {
  // Example: the totals block from 107 with 4 shot rows gives shotsBottom 197 and other statistics
  // at 205 to 241; an average block from 311 with 3 rows ends at 383, its others at 391 to 427.
  const int shotsBottom = top + 18 + 18 * shotRows;
  const int others = shotsBottom + 8;
  d.Width(2);
  d.Box(332, top, 564, shotsBottom);
  d.Box(572, top, 862, shotsBottom);
  // The rows box starts at 303 to take in the row labels' column (303 to 332), which the heading
  // row lacks.
  d.Box(303, top + 18, 564, shotsBottom);
  d.Box(572, top + 18, 862, shotsBottom);
  d.Box(216, others, 564, others + 18);
  d.Box(572, others, 862, others + 18);
  d.Width(1);
  // Seven rules 58 apart cross the 216–564 other statistics, six cross each right block from 572
  // to 862, five cross the left shots from 332, and row rules fall between the shot rows.
  for (int i = 0; i <= 6; ++i) {
    d.Line(216 + 58 * i, others, 216 + 58 * i, others + 36);
    if (i < 6) {
      d.Line(572 + 58 * i, others, 572 + 58 * i, others + 36);
      d.Line(572 + 58 * i, top, 572 + 58 * i, shotsBottom);
    }
    if (i < 5) d.Line(332 + 58 * i, top, 332 + 58 * i, shotsBottom);
    if (i < shotRows - 1) {
      d.Line(303, top + 36 + 18 * i, 564, top + 36 + 18 * i);
      d.Line(572, top + 36 + 18 * i, 862, top + 36 + 18 * i);
    }
  }
  d.Line(216, others + 36, 564, others + 36);
  d.Line(572, others + 36, 862, others + 36);
}

}  // namespace

// The frames are outlines only because DrawBandsAndRecords ended with the fill style off, so this
// must run after it.
void PlayerReport::DrawTableFrame(int t) {
  PageDraw d(preview_, 0);
  const int lang = state_.LanguageOffset;
  // The totals block, with the games cells on its left.
  d.Width(2);
  d.Box(191, 107, 274, 125);
  DrawBlockFrame(d, 107, 4);
  d.Box(191, 125, 274, 143);

  // The average blocks, per game and, while the tab has every game's time, per minute; the
  // rating cells on their left, the time cells too under the per-game one.
  const int last = shown_.MinuteWarning(t) ? 0 : 1;
  // Block k is drawn 186 units below the per-game one. Its caption index is 3t + 1 + k (1 and 2
  // for t 0, 4 and 5 for t 1); the totals use 3t.
  for (int k = 0; k <= last; ++k) {
    const int y0 = 186 * k;
    const int item = 3 * t + 1 + k;
    d.Width(2);
    d.Box(191, 311 + y0, 274, 329 + y0);
    // Only the per-game block has these two cells under the rating; DrawCharts fills the heading
    // at 356 and PrintTotals the time at 374.
    if (k == 0) d.Box(191, 347, 274, 365);
    DrawBlockFrame(d, 311 + y0, 3);
    d.Box(191, 329 + y0, 274, 347 + y0);
    if (k == 0) d.Box(191, 365, 274, 383);

    auto caption = [&](const char* label, int index) { return shown_.Caption(QLatin1String(label), index); };
    // The rating caption takes index 2t + k rather than the block's item.
    d.Centred(caption("jEFF", 2 * t + k), 232.5, 338 + y0, false, 10);
    for (int g = 0; g < 9; ++g) {
      d.Centred(caption(kShots[g].made, item), ShotX(g), 338 + y0, false, 10);
      d.Centred(caption(kShots[g].att, item), ShotX(g), 356 + y0, false, 10);
      d.Centred(caption(kShots[g].pts, item), ShotX(g), 374 + y0, false, 10);
    }
    for (int j = 0; j < 11; ++j) d.Centred(caption(kOthers[j].label, item), OtherX(j), 418 + y0, false, 10);
    d.Centred(Tr(1005, lang), 232.5, 320 + y0, true, 10);
    for (int g = 0; g < 9; ++g) d.Centred(QLatin1String(kShots[g].heading), ShotX(g), 320 + y0, true, 10);
    for (int j = 0; j < 11; ++j)
      d.Centred(Heading(kOthers[j].averageHeading, kOthers[j].averageId, lang), OtherX(j), 400 + y0, true, 10);
    d.Centred(MadeLabel(lang), 317.5, 338 + y0, true, 10);
    d.Centred(AttemptedLabel(lang), 317.5, 356 + y0, true, 10);
    d.Centred(QStringLiteral("PT"), 317.5, 374 + y0, true, 10);
  }
}

// Fills the totals block (value rows at 134, 152, 170 and 188, headings at 116 and 214) and the
// time cell beside the per-game block. The percentage captions take index t; the others take 3t.
void PlayerReport::PrintTotals(int t) {
  PageDraw d(preview_, 0);
  auto caption = [&](const char* label, int index) { return shown_.Caption(QLatin1String(label), index); };
  const int item = 3 * t;
  d.Centred(caption("jTEMPS", 2 * t + 1), 232.5, 374, false, 10);
  for (int g = 0; g < 9; ++g) {
    d.Centred(caption(kShots[g].made, item), ShotX(g), 134, false, 10);
    d.Centred(caption(kShots[g].att, item), ShotX(g), 152, false, 10);
    d.Centred(caption(kShots[g].pct, t), ShotX(g), 170, false, 10);
    d.Centred(caption(kShots[g].pts, item), ShotX(g), 188, false, 10);
  }
  for (int j = 0; j < 11; ++j) d.Centred(caption(kOthers[j].label, item), OtherX(j), 232, false, 10);
  for (int g = 0; g < 9; ++g) d.Centred(QLatin1String(kShots[g].heading), ShotX(g), 116, true, 10);
  const int lang = state_.LanguageOffset;
  for (int j = 0; j < 11; ++j)
    d.Centred(Heading(kOthers[j].totalsHeading, kOthers[j].totalsId, lang), OtherX(j), 214, true, 10);
  const QString rowLabels[] = {MadeLabel(lang), AttemptedLabel(lang), QStringLiteral("%"), QStringLiteral("PT")};
  for (int r = 0; r < 4; ++r) d.Centred(rowLabels[r], 317.5, 134 + 18 * r, true, 10);
}

void PlayerReport::DrawCharts(int t) {
  PageDraw d(preview_, 0);
  d.Centred(shown_.Caption(QStringLiteral("Label26"), 118), 232.5, 116, true, 10);
  d.Centred(shown_.Caption(QStringLiteral("jGAME"), t), 232.5, 134, true, 10);
  // For t 1 the charts sit higher (97 and 350) than for t 0 (106 and 363); each is 157 x 250 units
  // at x 20.
  const int shotTop = t == 0 ? 106 : 97;
  const int zoneTop = t == 0 ? 363 : 350;
  d.Picture(shown_.Picture(SeasonPicture::Courtprintjoueur, t), 20, shotTop, 157, 250);
  d.Picture(shown_.Picture(SeasonPicture::picJoueur, 2 * t + 1), 20, zoneTop, 157, 250);
  d.Centred(shown_.Caption(QStringLiteral("Label26"), 138), 232.5, 356, true, 10);
}

// Draws the black 22-unit title bar and the 36-unit two-row header, leaving y 58 units lower: from
// 621, the first row starts at 679.
void PlayerReport::PrintPlayerGameListHeader(int& y, int page, int scale, bool player) {
  PageDraw d(preview_, page, scale);
  const int lang = state_.LanguageOffset;
  const int y0 = y;
  d.Width(2);
  d.Solid(18, y0, 1276, y0 + 22);
  d.Text(Tr(1415, lang), C, 647, y0 + 11, true, kWhite, 12);
  const int H = y0 + 22;
  y = H;
  auto head = [&](const QString& text, double x, double ty) { d.Centred(text, x, ty, true, 10); };
  d.Width(1);
  d.FillSolid();
  d.FillColour(kShade);
  // Shaded boxes: the Total and 3Pts groups (136 units, four 34-unit columns), the four columns
  // from 970 to 1106 and the two user statistics; the unshaded ones lie between them.
  for (auto [x1, x2] : {std::pair{426, 562}, {698, 834}, {970, 1106}, {1208, 1276}}) d.Box(x1, H, x2, H + 36);
  d.FillOff();
  d.Box(18, H, 96, H + 36);
  head(QStringLiteral("Date"), 57, H + 18);
  // In player mode a Pos column 239–273 is boxed and 96–239 stays open; otherwise 96–273 is a
  // single box.
  if (player) {
    d.Box(239, H, 273, H + 36);
    head(QStringLiteral("Pos"), 256, H + 18);
  } else {
    d.Box(96, H, 273, H + 36);
  }
  d.Text(QStringLiteral("Vs"), L, 100, H + 18, true, kBlack, 10);
  d.Box(324, H, 358, H + 36);
  d.Box(392, H, 426, H + 36);
  head(shown_.Caption(QStringLiteral("Label26"), 21), 298.5, H + 18);
  head(shown_.Caption(QStringLiteral("Label26"), 48).left(3), 341, H + 18);
  head(QStringLiteral("PF"), 375, H + 18);
  head(QStringLiteral("TF"), 409, H + 18);
  d.Line(426, H + 18, 970, H + 18);
  const QString subs[] = {MadeLabel(lang), AttemptedLabel(lang), QStringLiteral("%"), QStringLiteral("PTS")};
  // Subheadings at 443 + 136g + 34k: made, attempted, % and points under each of the four shot
  // groups.
  for (int g = 0; g < 4; ++g)
    for (int k = 0; k < 4; ++k) head(subs[k], 443 + 136 * g + 34 * k, H + 27);
  const char* groups[] = {"Total", "2Pts", "3Pts", "FT"};
  for (int g = 0; g < 4; ++g) head(QLatin1String(groups[g]), 494 + 136 * g, H + 9);
  d.Box(1004, H, 1038, H + 36);
  d.Box(1072, H, 1106, H + 36);
  // The rebounds group (1106 to 1208) has its heading on the upper row and Off, Def and T on the
  // lower one.
  d.Box(1140, H + 18, 1174, H + 36);
  d.Line(1106, H + 18, 1208, H + 18);
  d.Box(1208, H, 1242, H + 36);
  head(QStringLiteral("Ast"), 987, H + 18);
  head(QStringLiteral("BS"), 1021, H + 18);
  head(QStringLiteral("ST"), 1055, H + 18);
  head(QStringLiteral("TO"), 1089, H + 18);
  head(QStringLiteral("Off"), 1123, H + 27);
  head(QStringLiteral("Def"), 1157, H + 27);
  head(QStringLiteral("T"), 1191, H + 27);
  head(UserStatHeading(state_.UserStatLabels[0]), 1223, H + 18);
  head(UserStatHeading(state_.UserStatLabels[1]), 1257, H + 18);
  head(Tr(1073, lang), 1157, H + 9);
  d.Width(2);
  d.Box(18, H, 1276, H + 36);
  y = H + 36;
}

void PlayerReport::DrawPlayerGameListGrid(int& y, int page, int scale, bool player) {
  PageDraw d(preview_, page, scale);
  const int y0 = y;
  d.Width(1);
  d.FillSolid();
  d.FillColour(kShade);
  // Repeats the header's shading and boxes for one 18-unit row, so the columns line up.
  for (auto [x1, x2] : {std::pair{426, 562}, {698, 834}, {970, 1106}, {1208, 1276}}) d.Box(x1, y0, x2, y0 + 18);
  d.FillOff();
  d.Box(18, y0, 96, y0 + 18);
  if (player) d.Box(239, y0, 273, y0 + 18);
  else d.Box(96, y0, 273, y0 + 18);
  for (auto [x1, x2] : {std::pair{324, 358}, {392, 426}, {1004, 1038}, {1072, 1106}, {1140, 1174}, {1208, 1242}})
    d.Box(x1, y0, x2, y0 + 18);
  d.Box(18, y0, 1276, y0 + 18);
  y = y0 + 18;
}

// Lists each ticked game of list index 0 or 1 in list order, and returns the last page drawn on
// for FinishSeasonReport.
int PlayerReport::PrintResults(bool player) {
  int y = kResultsTop, page = 0;
  PrintPlayerGameListHeader(y, page, kScale, player);
  const ShownList& games = shown_.List(SeasonList::lvwJOUEURGAME, player ? 0 : 1);
  // The cells from the rating on, 34 units apart from x 341.
  static const std::array<int, 28> kCells = {11, 9,  10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                             23, 24, 25, 26, 27, 48, 49, 50, 51, 52, 53, 54, 55, 56};
  const int n = games.Count();
  for (int i = 0; i < n; ++i) {
    if (!games.Checked(i)) continue;
    // The test runs before a row is drawn: the new page gets its header from 73, and the page
    // before is then frozen.
    if (y > kLastRowTop) {
      ++page;
      StartPlayerReportPage(page, kScale, player);
      y = kTop;
      PrintPlayerGameListHeader(y, page, kScale, player);
      preview_.Picture1(page - 1).Freeze();
    }
    // ty is taken before the grid call moves y; 18 / 2 is 9, so the text sits on the row's centre
    // line.
    const double ty = y + kRowHeight / 2;
    DrawPlayerGameListGrid(y, page, kScale, player);
    PageDraw d(preview_, page);
    d.Centred(games.Cell(i, 0), 57, ty, false, 8);
    d.Text(games.Cell(i, 3), L, 100, ty, false, kBlack, 8);
    // Only the first letter of the position cell is printed.
    if (player) d.Centred(games.Cell(i, 7).left(1), 256, ty, false, 8);
    d.Centred(games.Cell(i, 8), 298.5, ty, false, 8);
    // k 0 lands at 341, k 1 and 2 in the PF and TF columns (375, 409), k 3 to 18 across the four
    // shot groups from 443 to 953, and k 19 onward from 987.
    for (int k = 0; k < 28; ++k) d.Centred(games.Cell(i, kCells[k]), 341 + 34 * k, ty, false, 8);
  }
  return page;
}

// t picks which caption, list and picture indexes the page 0 parts read. The calls must keep this
// order: the frame depends on the fill style the bands leave, and the game list starts below the
// table.
void PlayerReport::RapJoueur(bool player) {
  const int t = player ? 0 : 1;
  preview_.Show();
  preview_.dostart();
  StartPlayerReportPage(0, kScale, player);
  DrawBandsAndRecords(t);
  DrawTableFrame(t);
  PrintTotals(t);
  DrawCharts(t);
  const int last = PrintResults(player);
  FinishSeasonReport(preview_, state_, last);
}

}  // namespace season

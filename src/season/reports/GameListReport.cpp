/*
 * Prints the season's game list report into the preview pages. The first page can carry a summary
 * sheet; after it comes one row per ticked game with the date, the opponent, the game type, the
 * result, the running record and both sides' shooting figures. RapGameList drives the report. It
 * starts page 0 and prints the header. When the next row's top passes kLastRowTop, it starts a new
 * page, prints the header again and freezes the page before. The game rows, captions and pictures
 * all come from the SeasonShown interface, by column number or by label name. The module state
 * takes the title, page edge and page count.
 */
#include "season/reports/GameListReport.h"

#include "season/reports/PageDraw.h"

#include "foundation/Module1.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <array>

namespace season {

namespace {

constexpr int kTopOfList = 79;      // the header's top on a page without the summary sheet
constexpr int kUnderSummary = 628;  // ... and under it
constexpr int kLastRowTop = 810;    // a row whose top lies below starts a new page
// A row is 18 high, so its text line sits 9 below the row's top.
constexpr int kRowHeight = 18;
// The summary sheet's rows that it prints in its own formats: two-point shots, total rebounds.
constexpr int kTwoPointRow = 3;
constexpr int kReboundRow = 7;

const QString C = QStringLiteral("C");
const QString L = QStringLiteral("L");

// Rounds with RoundHalfAway first and then always prints exactly decimals digits, so 3 with two
// decimals prints "3.00".
QString Fixed(double v, int decimals) { return QString::number(RoundHalfAway(v, decimals), 'f', decimals); }

}  // namespace

GameListReport::GameListReport(const SeasonShown& shown, Module1& state, ReportPages& preview)
    : shown_(shown), state_(state), preview_(preview) {}

// Sets the report title and the scaled right edge in the shared state before the page starts. The
// page count becomes page + 1, so starting page 2 makes the count 3.
void GameListReport::StartGameListPage(int page, int scale) {
  state_.ReportTitle = shown_.TeamText();
  state_.ReportPageRight = 1056 * scale;
  StartSeasonPage(preview_, page, scale, 1072, 830, 1054, Tr(1363, state_.LanguageOffset), state_.ReportTitle);
  state_.ReportPageCount = static_cast<qint16>(page + 1);
}

// Draws one row's borders at the header's column lines and moves y down by rowHeight. Adding 248
// gives the second side's block, so the line at 566 reappears at 814, that block's left edge.
void GameListReport::DrawGameListRowGrid(int& y, int page, int scale, int rowHeight) {
  PageDraw d(preview_, page, scale);
  const int top = y;
  const int bottom = y + rowHeight;
  d.Width(1);
  d.FillOff();
  d.Box(18, top, 806, bottom);
  d.Box(814, top, 1054, bottom);
  for (int x : {88, 266, 386, 506}) d.Line(x, top, x, bottom);
  for (int k = 0; k < 2; ++k)
    for (int x : {566, 626, 686, 746, 806}) d.Line(x + 248 * k, top, x + 248 * k, bottom);
  y = bottom;
}

void GameListReport::PrintGameListHeader(int& y, int page, int scale) {
  PageDraw d(preview_, page, scale);
  const int lang = state_.LanguageOffset;
  const int bottom = y + 35;
  const int c = ToInt32(y + 17.5);  // a half to the even line
  d.Width(2);
  d.FillOff();
  d.Box(18, y, 806, bottom);
  d.Box(814, y, 1054, bottom);
  d.Line(566, y, 566, bottom);
  d.Width(1);
  for (int x : {88, 266, 386, 506}) d.Line(x, y, x, bottom);
  d.Centred(QStringLiteral("Date"), 53, c, false, 8);
  d.Text(shown_.Caption(QStringLiteral("lblNOMSTAT"), 1), L, 92, c, false, kBlack, 8);
  d.Centred(QStringLiteral("Type"), 326, c, false, 8);
  d.Centred(Tr(1202, lang), 446, c, false, 8);
  d.Centred(Tr(1433, lang), 536, c, false, 8);
  const QString madeAtt = Tr(1342, lang) + u'-' + Tr(1343, lang);
  const std::array<QString, 4> headings = {madeAtt, QStringLiteral("2P") + madeAtt, QStringLiteral("3P") + madeAtt,
                                           QStringLiteral("FT") + madeAtt};
  for (int j = 0; j < 2; ++j) {
    const int dx = 248 * j;
    // Each side's block is split at half height: the side's name goes on top at y + 8.5 and the
    // four made-attempted headings go below at y + 26.5, in columns 60 wide from 596.
    d.Line(566 + dx, y + 17.5, 806 + dx, y + 17.5);
    for (int x : {626, 686, 746}) d.Line(x + dx, y + 17.5, x + dx, bottom);
    for (int h = 0; h < 4; ++h) d.Centred(headings[h], 596 + 60 * h + dx, y + 26.5, false, 8);
    d.Centred(shown_.Caption(QStringLiteral("lblNOMSTAT"), j), 686 + dx, y + 8.5, false, 8);
  }
  y = bottom;
}

void GameListReport::RapGameList(bool summary) {
  preview_.Show();
  preview_.dostart();
  StartGameListPage(0, kScale);
  int y = kTopOfList;
  if (summary) {
    DrawSummarySheet();
    y = kUnderSummary;
  }
  int wins = 0, losses = 0, ties = 0, page = 0;
  PrintGameListHeader(y, 0, kScale);

  const QString team = shown_.TeamText();
  const int first = shown_.FirstStatColumn();
  const ShownList& games = shown_.List(SeasonList::lvwGAMES);
  const int n = games.Count();
  for (int i = 0; i < n; ++i) {
    if (!games.Checked(i)) continue;
    // A row whose top would pass kLastRowTop starts a new page. The previous page is frozen only
    // after the new page and its header exist.
    if (y > kLastRowTop) {
      ++page;
      StartGameListPage(page, kScale);
      y = kTopOfList;
      PrintGameListHeader(y, page, kScale);
      preview_.Picture1(page - 1).Freeze();
    }
    // The centre line is taken before DrawGameListRowGrid moves y down to the row's bottom.
    const int c = y + kRowHeight / 2;
    DrawGameListRowGrid(y, page, kScale, kRowHeight);
    PageDraw d(preview_, page);
    auto cell = [&](int col) { return games.Cell(i, col); };
    const int side = cell(3) == team ? 0 : 1;  // 0: the team is the visitor, an away game
    d.Centred(cell(0), 53, c, false, 8);
    // In an away game the opponent is column 5's team, printed after "@ "; at home the opponent is
    // column 3's team.
    d.Text(side == 0 ? QStringLiteral("@ ") + cell(5) : cell(3), L, 92, c, false, kBlack, 8);
    d.Centred(cell(1), 326, c, false, 8);

    // Column 4 holds column 3's score and column 6 holds column 5's, so the two scores swap with
    // the side.
    const QString ours = cell(side == 0 ? 4 : 6);
    const QString theirs = cell(side == 0 ? 6 : 4);
    // The result's letter as the window writes it, in the language in force.
    int letter = 0;
    // Scores are compared as numbers through Val, and equal scores count as a tie.
    if (Val(ours) > Val(theirs)) {
      letter = 1195;
      ++wins;
    } else if (Val(ours) == Val(theirs)) {
      letter = 1197;
      ++ties;
    } else {
      letter = 1196;
      ++losses;
    }
    d.Centred(Tr(letter, state_.LanguageOffset) + u' ' + ours + u'-' + theirs, 446, c, false, 8);
    // This is the running record after this game: 5 wins and 3 losses print "5-3", and ties are
    // added only once there is one, as in "5-3-1".
    QString record = QString::number(wins) + u'-' + QString::number(losses);
    if (ties > 0) record += u'-' + QString::number(ties);
    d.Centred(record, 536, c, false, 8);

    for (int j = 0; j < 2; ++j) {
      // The left block always shows the team. Its stats start at first when it is column 3's team
      // and 26 columns later otherwise, and the right block takes the other 26.
      const int b = first + (side != j ? 26 : 0);
      const int dx = 248 * j;
      double allMade = 0, allAtt = 0, twoMade = 0, twoAtt = 0;
      // Seven made-attempted pairs, at offsets 0 to 12, are added up for the total. The pairs at
      // offsets 2 and 4 are left out of the two-point sum and are printed on their own in the
      // third and fourth columns.
      for (int o = 0; o < 14; o += 2) {
        allMade += Val(cell(b + o));
        allAtt += Val(cell(b + o + 1));
        if (o != 2 && o != 4) {
          twoMade += Val(cell(b + o));
          twoAtt += Val(cell(b + o + 1));
        }
      }
      d.Centred(NumText(allMade) + u'-' + NumText(allAtt), 596 + dx, c, false, 8);
      d.Centred(NumText(twoMade) + u'-' + NumText(twoAtt), 656 + dx, c, false, 8);
      d.Centred(cell(b + 2) + u'-' + cell(b + 3), 716 + dx, c, false, 8);
      d.Centred(cell(b + 4) + u'-' + cell(b + 5), 776 + dx, c, false, 8);
    }
  }
  FinishSeasonReport(preview_, state_, page);
}

// ---------------------------------------------------------------------------------------------
// Summary sheet

void GameListReport::DrawSummarySheet() {
  PageDraw d(preview_, 0);
  const int lang = state_.LanguageOffset;
  auto caption = [&](const char* label, int k) { return shown_.Caption(QLatin1String(label), k); };

  d.Width(2);
  d.FillOff();
  d.Solid(18, 79, 506, 101);
  d.Solid(566, 79, 1054, 101);
  d.Solid(266, 129, 806, 149);
  d.Solid(506, 149, 566, 533);
  d.Solid(266, 329, 806, 333);
  d.Box(266, 109, 806, 333);
  d.Box(386, 333, 686, 533);
  // Nine shot rows, each 20 high, start at 149; the top four are drawn with thicker lines.
  for (int r = 0; r <= 8; ++r) {
    d.Width(r <= 3 ? 2 : 1);
    d.Box(266, 149 + 20 * r, 806, 169 + 20 * r);
  }
  d.Width(1);
  // Only rows 0 to 4, 8 and 9 of the ten lower rows get their own box; rows 5 to 7 lie inside the
  // outer box drawn from 386 to 686.
  for (int r : {0, 1, 2, 3, 4, 8, 9}) d.Box(386, 333 + 20 * r, 686, 353 + 20 * r);

  d.Centred(Tr(1177, lang), 536, 119, true, 10);
  // White bold headings on the solid band: the left side's made, attempts, percentage and points
  // run from 296 to 476, the right side's points sit at 596, and its made, attempts and percentage
  // run from 656 to 776.
  auto heading = [&](const QString& text, double x) { d.Text(text, C, x, 139, true, kWhite, 10); };
  heading(Tr(1342, lang), 296);
  heading(Tr(1343, lang), 356);
  heading(QStringLiteral("%"), 416);
  heading(QStringLiteral("PTS"), 476);
  heading(QStringLiteral("PTS"), 596);
  heading(Tr(1342, lang), 656);
  heading(Tr(1343, lang), 716);
  heading(QStringLiteral("%"), 776);

  d.Picture(shown_.Picture(SeasonPicture::Courtprint, 0), 63, 108, 157, 250);
  d.Picture(shown_.Picture(SeasonPicture::courtstatZONE, 0), 63, 365, 157, 250);
  d.Picture(shown_.Picture(SeasonPicture::Courtprint, 1), 859, 108, 157, 250);
  d.Picture(shown_.Picture(SeasonPicture::courtstatZONE, 1), 859, 365, 157, 250);

  struct ShotRow {
    QString label;
    const char *made, *att, *pct, *pts;
  };
  // Each row names the caption fields for made, attempts, percentage and points; each field is
  // read with k 0 for the left side and k 1 for the right.
  const std::array<ShotRow, 9> shotRows = {{
      {QStringLiteral("TOTAL"), "eTOT", "eTOTa", "eTOTpct", "eTOTpts"},
      {QStringLiteral("FT"), "eFT", "eFTa", "eFTpct", "eFTpts"},
      {QStringLiteral("3Pts"), "eF3", "eF3a", "eF3pct", "eF3pts"},
      {QStringLiteral("2Pts"), "eF2", "eF2A", "eF2pct", "eF2pts"},
      {QStringLiteral("FG"), "eFG", "eFGA", "eFGpct", "eFGpts"},
      {Tr(1365, lang), "eLU", "eLUa", "eLUpct", "eLUpts"},
      {Tr(1366, lang), "eLUD", "eLUDa", "eLUDpct", "eLUDpts"},
      {QStringLiteral("PB"), "ePB", "ePBa", "ePBpct", "ePBpts"},
      {QStringLiteral("DK"), "eDK", "eDKa", "eDKpct", "eDKpts"},
  }};
  struct OtherRow {
    QString label;
    const char* value;
  };
  const std::array<OtherRow, 10> otherRows = {{
      {QStringLiteral("PF"), "eFAUTE"},
      {QStringLiteral("TF"), "eTFaute"},
      {QStringLiteral("Ast"), "eA"},
      {QStringLiteral("BS"), "eBS"},
      {QStringLiteral("ST"), "eST"},
      {Tr(1371, lang), "eORB"},  // "OR" and "DR" as the window heads them ("RO", "RD" in French)
      {Tr(1372, lang), "eDRB"},
      {QStringLiteral("TR"), "eTRB"},
      {UserStatHeading(state_.UserStatLabels[0]), "eAUTRE"},
      {UserStatHeading(state_.UserStatLabels[1]), "eAUTRE2"},
  }};
  for (int r = 0; r < 9; ++r) d.Text(shotRows[r].label, C, 536, 159 + 20 * r, true, kWhite, 10);
  for (int r = 0; r < 10; ++r) d.Text(otherRows[r].label, C, 536, 343 + 20 * r, true, kWhite, 10);

  // For the right side, made, attempts and percentage move 360 to the right, but points move only
  // 120, so both points columns sit beside the centre labels.
  for (int k = 0; k < 2; ++k) {
    for (int r = 0; r < 9; ++r) {
      const ShotRow& row = shotRows[r];
      QString made = caption(row.made, k), att = caption(row.att, k), pct = caption(row.pct, k),
              pts = caption(row.pts, k);
      if (r == kTwoPointRow) {
        // The window's two-point group: the season totals divided by the games, rounded once
        // (adding the five kinds' rounded averages would print 2.99 for 3.00), in the sheet's
        // own formats.
        made = Fixed(Val(made), 2);
        att = Fixed(Val(att), 2);
        pts = Fixed(Val(pts), 2);
        pct = Fixed(Val(pct), 1);
      }
      const int ty = 159 + 20 * r;
      d.Centred(made, 296 + 360 * k, ty, false, 10);
      d.Centred(att, 356 + 360 * k, ty, false, 10);
      d.Centred(pct, 416 + 360 * k, ty, false, 10);
      d.Centred(pts, 476 + 120 * k, ty, false, 10);
    }
    for (int r = 0; r < 10; ++r) {
      const OtherRow& row = otherRows[r];
      // Total rebounds as the window has them (from the season totals), with two decimals.
      const QString value = r == kReboundRow ? Fixed(Val(caption(row.value, k)), 2) : caption(row.value, k);
      d.Centred(value, 446 + 180 * k, 343 + 20 * r, false, 10);
    }
  }

  // Each side's name is printed above its half of the sheet.
  d.Text(caption("lblNOMSTAT", 0), C, 262, 90, true, kWhite, 12);
  d.Text(caption("lblNOMSTAT", 1), C, 810, 90, true, kWhite, 12);

  d.Width(2);
  d.Solid(312, 551, 760, 571);
  d.Box(312, 571, 760, 591);
  d.Width(1);
  for (int x : {424, 536, 648}) d.Line(x, 571, x, 591);
  // Four result boxes, each 112 wide from 312, show a label from the string table over the
  // matching caption; box 1 is centred at 368 + 112 = 480.
  const std::array<std::pair<int, const char*>, 4> results = {
      {{1181, "lblNBGAMES"}, {1202, "lblRES"}, {1200, "lblRESREC"}, {1201, "lblRESVIS"}}};
  for (int i = 0; i < 4; ++i) {
    d.Text(Tr(results[i].first, lang), C, 368 + 112 * i, 561, true, kWhite, 10);
    d.Centred(caption(results[i].second, 0), 368 + 112 * i, 581, true, 10);
  }
}

}  // namespace season

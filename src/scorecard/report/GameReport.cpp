#include "scorecard/report/GameReport.h"

#include "scorecard/ScoreCard.h"
#include "scorecard/ScoreCardHeader.h"
#include "scorecard/StatColumns.h"

#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace scorecard {

namespace {

constexpr int kScale = 15;  // twips per page unit
constexpr qint32 kBlack = 0;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint32 kLightYellow = 0x9CFFFF;  // RGB(255, 255, 156)
constexpr int kPageWidth = 1317;
constexpr int kPageHeight = 1053;
constexpr int kFrameLeft = 18;
constexpr int kFrameRight = 1299;

// Where a statistic table leaves the page: a header from this y on, a row past the next.
constexpr int kLastHeaderY = 974;
constexpr int kLastRowY = 1033;

// The notes box: the text's left and right edges and the first line's centre; the lines stay
// above the inner edge of the box's bottom frame (a 2-pixel line centred on 417).
constexpr int kNotesLeft = 760;
constexpr int kNotesRight = 1049;
constexpr int kNotesTop = 286;
constexpr int kNotesBottom = 416;

// The room a text has in a cell: the cell's width less a margin of 2 units on either side.
constexpr double CellRoom(double left, double right) { return (right - left - 4) * kScale; }
// The name cells of the statistic tables: a player's between the lines at 39 and 168 (its
// position letter has the next cell), a line's between 39 and 189.
constexpr double kPlayerNameRoom = CellRoom(39, 168);
constexpr double kLineNameRoom = CellRoom(39, 189);
// The parameter values of page 1, right of the line at 693 in the box that ends at 735.
constexpr double kParameterRoom = CellRoom(693, 735);
// The statistician's name, across the parameters box from 558 to 735.
constexpr double kStatisticianRoom = CellRoom(558, 735);
// A user statistic's column of the tables, 21 units wide, and the height its header cell
// leaves a text, with the same margin.
constexpr double kUserColumnRoom = CellRoom(1257, 1278);
constexpr double kUserHeaderRoom = CellRoom(0, 35);

QString Num(qint64 v) { return QString::number(v); }

// The made, attempted and points columns of a shot group g (0 FG .. 6 DK), and its percentage.
double MadeX(int g) { return 427.5 + 99 * g; }
double AttX(int g) { return 448.5 + 99 * g; }
double PctX(int g) { return 477 + 99 * g; }
double PtsX(int g) { return 505.5 + 99 * g; }

// The widths of the table cells a row's figures are centred in: between the rules at 189, 228,
// 258, 283 and 308; in the total box from 308 to 417, made 308-332, attempted 332-358,
// percentage 358-392 and points 395-417; in each shot group's 99 units, 21 for the made, the
// attempted and the points and 36 for the percentage; 21 for each column after the groups.
constexpr double kTimeCell = 39, kRatingCell = 30, kFoulCell = 25;
constexpr double kTotalCells[4] = {24, 26, 34, 22};  // made, attempted, percentage, points
constexpr double kCountCell = 21, kPercentCell = 36;

// The shot groups in the order of the report's columns, with the totals-panel boxes of each.
struct ReportGroup {
  qint32 PlayerStatRecord::*made;
  qint32 PlayerStatRecord::*att;
  int weight;
  TotalBox madeBox, attBox, pctBox, ptsBox;
};
const std::array<ReportGroup, 7>& Groups() {
  static const std::array<ReportGroup, 7> groups = {{
      {&PlayerStatRecord::FgMade, &PlayerStatRecord::FgAtt, 2, statFG, statFGA, statFGPCT, statFGpts},
      {&PlayerStatRecord::F3Made, &PlayerStatRecord::F3Att, 3, statF3, statF3a, statF3pct, statF3pts},
      {&PlayerStatRecord::FtMade, &PlayerStatRecord::FtAtt, 1, statFT, statFTa, statFTpct, statFTpts},
      {&PlayerStatRecord::LlMade, &PlayerStatRecord::LlAtt, 2, statLU, statLUa, statLUpct, statLUpts},
      {&PlayerStatRecord::LrMade, &PlayerStatRecord::LrAtt, 2, statLUD, statLUDa, statLUDpct, statLUDpts},
      {&PlayerStatRecord::PbMade, &PlayerStatRecord::PbAtt, 2, statPB, statPBa, statPBpct, statPBpts},
      {&PlayerStatRecord::DkMade, &PlayerStatRecord::DkAtt, 2, statDK, statDKa, statDKpct, statDKpts},
  }};
  return groups;
}

// The columns after the shot groups: x, the totals box, bold.
struct TailColumn {
  double x;
  TotalBox box;
  bool bold;
};
constexpr TailColumn kAfterGroups[] = {{1120.5, statA, true},    {1141.5, statBS, true},
                                       {1162.5, statST, true},   {1183.5, statTO, true},
                                       {1204.5, statORB, false}, {1225.5, statDRB, false}};
constexpr TailColumn kUserColumns[] = {{1267.5, statAUTRE, true}, {1288.5, statAUTRE2, true}};

}  // namespace

GameReport::GameReport(const ScoreCard& card, Module1& state, ReportPages& preview)
    : card_(card), state_(state), preview_(preview), game_(state.ViewGame) {}

void GameReport::Text(const QString& text, double x, double ty, bool bold, int size) {
  PrintText(preview_, text, QStringLiteral("C"), x * kScale, ty * kScale, bold ? -1 : 0, kBlack, size, cursor.page);
}

void GameReport::Figure(const QString& text, double x, double ty, double width, bool bold) {
  // Down to 2 points, where the widest 32-bit figure fits the narrowest cell.
  const FittedText f = Fit(text, CellRoom(0, width), bold, 8, 2, cursor.page);
  Text(f.text, x, ty, bold, f.size);
}

// ---------------------------------------------------------------------------------------------
// Page header and table grid

void GameReport::ReportPageHeader(int p, int scale) {
  ReportPage& pg = preview_.Picture1(p);
  const int lang = state_.LanguageOffset;
  pg.Cls();
  pg.SetSize(kPageWidth * scale, kPageHeight * scale);
  pg.SetFillColor(kBlack);
  pg.SetDrawWidth(2);
  pg.SetFillStyle(0);
  pg.FilledBox(18 * scale, 18 * scale, 1299 * scale, 65 * scale, kBlack);
  pg.PaintPicture(preview_.Picture2(), 20 * scale, 20 * scale);
  const QString matchup = game_.TeamAbb[0] + u'-' + game_.TeamCategory[0] + QStringLiteral("  -Vs-  ") +
                          game_.TeamAbb[1] + u'-' + game_.TeamCategory[1];
  PrintText(preview_, matchup, QStringLiteral("L"), 200 * scale, 33 * scale, -1, kWhite, 16, p);
  const QString line = QStringLiteral("Date: ") + game_.GameDate + QStringLiteral("   Type : ") +
                       CodeText(1250, game_.GameType, 9, lang) + QStringLiteral("   ") + Tr(1016, lang) +
                       QStringLiteral(": ") + game_.Location;
  PrintText(preview_, line, QStringLiteral("L"), 200 * scale, 54 * scale, -1, kWhite, 9, p);
  pg.SetTag(QStringLiteral("1"));
  state_.ReportPageRight = 1299 * scale;
  state_.ReportPageCount = static_cast<qint16>(p + 1);
}

void GameReport::ReportDrawGrid(int lineMode, int& y, int p, int scale, int rowHeight) {
  ReportPage& pg = preview_.Picture1(p);
  const int y2 = y + rowHeight;
  auto separator = [&](int x) { pg.Line(x * scale, y * scale, x * scale, y2 * scale, kBlack); };
  pg.SetDrawWidth(1);
  pg.Box(kFrameLeft * scale, y * scale, kFrameRight * scale, y2 * scale, kBlack);
  if (rowHeight < 24) {
    separator(39);
    if (lineMode == 0) separator(168);
    separator(189);
  }
  for (int x : {228, 258, 283}) separator(x);
  pg.SetFillColor(kLightYellow);
  pg.SetFillStyle(0);
  pg.Box(308 * scale, y * scale, 417 * scale, y2 * scale, kBlack);
  pg.SetFillStyle(1);
  for (int k = 0; k <= 6; ++k) {
    pg.SetFillStyle(k % 2 == 0 ? 1 : 0);
    pg.Box((417 + 99 * k) * scale, y * scale, (516 + 99 * k) * scale, y2 * scale, kBlack);
    separator(417 + 99 * k);
  }
  for (int x : {1110, 1131, 1152, 1173, 1194, 1257, 1278}) separator(x);
  pg.SetDrawWidth(1);
  y = y2;
}

// ---------------------------------------------------------------------------------------------
// Statistic table header

void GameReport::ReportStatHeader(int lineMode, int& y, int p, int scale, const QString& title) {
  ReportPage& pg = preview_.Picture1(p);
  const int lang = state_.LanguageOffset;
  auto text = [&](const QString& s, double x, double ty, bool bold = false, int size = 8) {
    PrintText(preview_, s, QStringLiteral("C"), x * scale, ty * scale, bold ? -1 : 0, kBlack, size, p);
  };
  if (!title.isEmpty()) {
    pg.SetFillStyle(0);
    pg.SetDrawWidth(2);
    pg.FilledBox(kFrameLeft * scale, y * scale, kFrameRight * scale, (y + 25) * scale, kBlack);
    PrintText(preview_, title, QStringLiteral("C"), 658.5 * scale, (y + 12.5) * scale, -1, kWhite, 14, p);
    y += 25;
    pg.SetFillStyle(1);
  }
  const double full = y + 17.5, upper = y + 8.5, lower = y + 26;
  auto separator = [&](int x) { pg.Line(x * scale, y * scale, x * scale, (y + 35) * scale, kBlack); };
  auto lowerRow = [&](double made, double att, double pct, double pts) {
    text(Tr(1342, lang), made, lower);
    text(Tr(1343, lang), att, lower);
    text(QStringLiteral("%"), pct, lower);
    text(QStringLiteral("PT"), pts, lower);
  };

  pg.SetDrawWidth(1);
  pg.Box(kFrameLeft * scale, y * scale, kFrameRight * scale, (y + 35) * scale, kBlack);
  separator(39);
  text(QStringLiteral("#"), 28.5, full);
  if (lineMode == 0) {
    separator(168);
    text(Tr(1023, lang), 103, full, false, 10);
    text(QStringLiteral("P"), 178, full);
  } else {
    text(Tr(1026, lang), 114, full);
  }
  separator(189);
  text(Tr(1024, lang), 209, full);
  separator(228);
  text(Tr(1025, lang), 243, full);
  separator(258);
  text(QStringLiteral("PF"), 270.5, full);
  separator(283);
  text(QStringLiteral("TF"), 295.5, full);

  pg.SetFillColor(kLightYellow);
  pg.SetFillStyle(0);
  pg.Box(308 * scale, y * scale, 417 * scale, (y + 35) * scale, kBlack);
  pg.SetFillStyle(1);
  text(QStringLiteral("TOTAL"), 362.5, upper, true);
  lowerRow(320, 345, 375, 406);

  const QString groups[7] = {QStringLiteral("FG"), QStringLiteral("F3"), QStringLiteral("FT"), Tr(1365, lang),
                             Tr(1366, lang),       QStringLiteral("PB"), QStringLiteral("DK")};
  for (int k = 0; k <= 6; ++k) {
    pg.SetFillStyle(k % 2 == 0 ? 1 : 0);
    pg.Box((417 + 99 * k) * scale, y * scale, (516 + 99 * k) * scale, (y + 35) * scale, kBlack);
    text(groups[k], 466.5 + 99 * k, upper, true);
    separator(417 + 99 * k);
    lowerRow(MadeX(k), AttX(k), PctX(k), PtsX(k));
  }
  pg.Line(308 * scale, full * scale, 1110 * scale, full * scale, kBlack);

  separator(1110);
  text(QStringLiteral("A"), 1120.5, full, true);
  separator(1131);
  text(QStringLiteral("BS"), 1141.5, full, true);
  separator(1152);
  text(QStringLiteral("ST"), 1162.5, full, true);
  separator(1173);
  text(QStringLiteral("TO"), 1183.5, full, true);
  separator(1194);
  pg.Box(1194 * scale, y * scale, 1257 * scale, full * scale, kBlack);
  text(Tr(1073, lang), 1225.5, upper, true);
  text(QStringLiteral("Off"), 1204.5, lower);
  text(QStringLiteral("Def"), 1225.5, lower);
  text(QStringLiteral("T"), 1246.5, lower);

  // The user statistics' abbreviations in their narrow columns: smaller, or on up to three
  // lines of the full-height cell, when long.
  auto userStat = [&](int k, double left, double x) {
    separator(left);
    const FittedLines f = FitLines(UserStatAbb(game_.UserStat[k]), kUserColumnRoom, kUserHeaderRoom, 8, 6, 3, p);
    const double first = full - (f.lines.size() - 1) * f.pitch / scale / 2;
    for (qsizetype i = 0; i < f.lines.size(); ++i) text(f.lines[i], x, first + i * f.pitch / scale, true, f.size);
  };
  userStat(0, 1257, 1267.5);
  userStat(1, 1278, 1288.5);

  pg.SetDrawWidth(2);
  pg.Box(kFrameLeft * scale, y * scale, kFrameRight * scale, (y + 35) * scale, kBlack);
  pg.SetDrawWidth(1);
  y += 35;
}

// ---------------------------------------------------------------------------------------------
// Page 1

void GameReport::DrawFirstPage() {
  ReportPage& pg = preview_.Picture1(0);
  const ScoreCardHeader& h = card_.header();
  const int lang = state_.LanguageOffset;
  auto box = [&](double x1, double y1, double x2, double y2) {
    pg.Box(x1 * kScale, y1 * kScale, x2 * kScale, y2 * kScale, kBlack);
  };
  auto text = [&](const QString& s, double x, double ty, int size, bool bold, qint32 colour,
                  const QString& align = QStringLiteral("C")) {
    PrintText(preview_, s, align, x * kScale, ty * kScale, bold ? -1 : 0, colour, size, 0);
  };

  // Frame.
  const int bands[6][4] = {{18, 80, 228, 107},   {1089, 80, 1299, 107}, {459, 80, 1053, 107},
                           {258, 245, 537, 269}, {558, 245, 735, 269},  {756, 245, 1053, 269}};
  for (const auto& b : bands) pg.FilledBox(b[0] * kScale, b[1] * kScale, b[2] * kScale, b[3] * kScale, kBlack);
  pg.SetFillStyle(1);
  const int frames[7][4] = {{18, 80, 228, 417},   {1089, 80, 1299, 417}, {258, 107, 1053, 155},
                            {258, 179, 1053, 227}, {258, 245, 537, 417},  {558, 245, 735, 417},
                            {756, 245, 1053, 417}};
  for (const auto& f : frames) box(f[0], f[1], f[2], f[3]);
  pg.SetDrawWidth(1);
  box(332, 107, 1053, 131);
  box(332, 179, 1053, 203);
  for (int k = 0; k <= 5; ++k) {
    const int x = 459 + 99 * k;
    box(x, 107, x, 155);
    box(x, 179, x, 227);
  }
  box(332, 107, 332, 155);
  box(332, 179, 332, 227);
  box(392, 269, 438, 417);
  for (int k = 0; k <= 2; ++k) {
    const int ry = 291 + 42 * k;
    box(258, ry, 537, ry);
    box(558, ry, 735, ry);
    box(558, ry + 21, 735, ry + 21);
  }
  box(693, 269, 693, 375);

  // Score table.
  text(game_.TeamAbb[0], 123, 93.5, 14, true, kWhite);
  text(game_.TeamAbb[1], 1194, 93.5, 14, true, kWhite);
  for (int k = 0; k <= 3; ++k) text(Num(k + 1), 508.5 + 99 * k, 93.5, 14, true, kWhite);
  text(Tr(1022, lang), 904.5, 93.5, 14, true, kWhite);
  text(QStringLiteral("Total"), 1003.5, 93.5, 14, true, kWhite);
  text(QStringLiteral("Points"), 295.5, 131, 14, true, kBlack);
  text(Tr(1019, lang), 295.5, 203, 14, true, kBlack);
  text(game_.TeamAbb[0], 395.5, 119, 14, true, kBlack);
  text(game_.TeamAbb[0], 395.5, 191, 14, true, kBlack);
  text(game_.TeamAbb[1], 395.5, 143, 14, true, kBlack);
  text(game_.TeamAbb[1], 395.5, 215, 14, true, kBlack);
  for (int k = 0; k <= 4; ++k) {
    const double x = 508.5 + 99 * k;
    // A period not played yet has an empty visitor points caption: "---" in all four cells.
    const bool played = !h.points[0][k + 1].isEmpty();
    const QString dash = QStringLiteral("---");
    text(played ? h.points[0][k + 1] : dash, x, 119, 14, true, kBlack);
    text(played ? h.points[1][k + 1] : dash, x, 143, 14, true, kBlack);
    text(played ? h.fouls[0][k + 1] : dash, x, 191, 14, true, kBlack);
    text(played ? h.fouls[1][k + 1] : dash, x, 215, 14, true, kBlack);
  }
  text(Num(game_.Score[0][0]), 1003.5, 119, 14, true, kBlack);
  text(Num(game_.Score[1][0]), 1003.5, 143, 14, true, kBlack);
  // The game's team fouls are the sum of its periods: the game-total slot is never counted.
  for (int t = 0; t < kTeams; ++t) {
    qint64 fouls = 0;
    for (int p = 1; p < kScorePeriods; ++p) fouls += game_.TeamFouls[t][p];
    text(Num(fouls), 1003.5, t == 0 ? 191 : 215, 14, true, kBlack);
  }

  // Possession: team 0 ahead, tied, team 1 ahead.
  text(QStringLiteral("Possession"), 397.5, 257, 14, true, kWhite);
  text(Tr(1020, lang), 325, 280, 10, false, kBlack);
  text(Tr(1065, lang), 415, 280, 10, false, kBlack);
  text(Tr(1024, lang), 487.5, 280, 10, false, kBlack);
  text(game_.TeamAbb[0], 325, 312, 14, true, kBlack);
  text(Tr(1021, lang), 325, 354, 14, false, kBlack);
  text(game_.TeamAbb[1], 325, 396, 14, true, kBlack);
  const int states[3] = {0, 2, 1};
  for (int r = 0; r < 3; ++r) {
    const double ry = 312 + 42 * r;
    text(Num(game_.LeadCount[states[r]]), 415, ry, 14, true, kBlack);
    text(SecondsToTime(game_.LeadSeconds[states[r]]), 487.5, ry, 14, true, kBlack);
  }

  // Parameters.
  const QString right = QStringLiteral("R");
  text(Tr(1064, lang), 646.5, 257, 14, true, kWhite);
  text(Tr(1017, lang), 689, 280, 10, false, kBlack, right);
  text(Tr(1018, lang), 689, 301.5, 10, false, kBlack, right);
  text(Tr(1066, lang), 689, 322.5, 10, false, kBlack, right);
  text(Tr(1067, lang), 689, 343.5, 10, false, kBlack, right);
  text(Tr(1068, lang), 689, 364.5, 10, false, kBlack, right);
  // The values in their narrow cells, and the statistician across the box, in a smaller size
  // where the design's one does not fit.
  auto fitted = [&](const QString& s, double x, double ty, double room) {
    const FittedText f = Fit(s, room, true, 10, 6, 0);
    text(f.text, x, ty, f.size, true, kBlack);
  };
  fitted(Num(game_.NbPeriods), 714, 280, kParameterRoom);
  fitted(SecondsToTime(game_.PeriodMinutes * 60), 714, 301.5, kParameterRoom);
  fitted(Num(game_.Bonus), 714, 322.5, kParameterRoom);
  fitted(Num(game_.PfMax), 714, 343.5, kParameterRoom);
  fitted(Num(game_.TfMax), 714, 364.5, kParameterRoom);
  text(Tr(1069, lang), 646.5, 385.5, 10, false, kBlack);
  fitted(game_.EnteredBy, 646.5, 406.5, kStatisticianRoom);

  // Notes.
  text(QStringLiteral("Notes"), 904.5, 257, 14, true, kWhite);
  if (game_.Notes.size() > 1) {
    pg.SetFontSize(8);
    pg.SetFontBold(false);
    PrintNotes();
  }

  // Shot charts: the 126 x 200 court frame at one and a half times its size.
  pg.PaintPicture(card_.Courtprint(0), 27 * kScale, 112 * kScale, 189 * kScale, 300 * kScale);
  pg.PaintPicture(card_.Courtprint(1), 1098 * kScale, 112 * kScale, 189 * kScale, 300 * kScale);
}

QStringList GameReport::NotesLines(const ReportPage& pg, const QString& notes) {
  const double limit = double(kNotesRight) * kScale - double(kNotesLeft) * kScale - 400;
  auto fits = [&](const QString& s) { return pg.TextWidth(s) < limit; };
  // The longest start of a word that fits; at least one character, so that the text moves on.
  auto fittingPart = [&](const QString& word) {
    qsizetype k = word.size() - 1;
    while (k > 1 && !fits(word.left(k))) --k;
    return qMax<qsizetype>(k, 1);
  };

  // Lines broken at blanks: a line takes words while the text before the next blank fits,
  // and the text's last word joins its line unmeasured. A word that does not fit a line of its
  // own is broken.
  QStringList lines;
  const qsizetype n = notes.size();
  qsizetype pos = 0;
  while (pos < n) {
    const qsizetype start = pos;
    qsizetype breakAt = -1;  // the blank after the last part that fitted
    bool complete = false;
    bool pastBlank = true;   // the next line starts after the blank this one ended on
    QString line;
    while (!complete && pos < n) {
      line += notes[pos];
      ++pos;
      if (pos < n && notes[pos] == u' ') {
        if (fits(line)) {
          breakAt = pos;
        } else if (breakAt >= 0) {
          line = notes.mid(start, breakAt - start + 1);
          pos = breakAt;
          complete = true;
        } else {
          line.truncate(fittingPart(line));
          pos = start + line.size();
          pastBlank = false;
          complete = true;
        }
      }
    }
    if (!complete) {
      // The end of the text: a last word too wide for a line of its own is not left to run
      // out of the box; it goes to the next line, where it is broken.
      const QString lastWord = breakAt >= 0 ? notes.mid(breakAt + 1) : line;
      if (!fits(lastWord)) {
        if (breakAt >= 0) {
          line = notes.mid(start, breakAt - start + 1);
          pos = breakAt;
        } else {
          line.truncate(fittingPart(line));
          pos = start + line.size();
          pastBlank = false;
        }
      }
    }
    lines << line;
    if (pastBlank) ++pos;
  }

  // The lines that fit above the box's bottom; the last of them shows "..." when text is cut.
  const double h = pg.TextHeight(QString());
  double ly = kNotesTop * kScale;
  qsizetype fitting = 0;
  while (fitting < lines.size() && ly + h / 2 <= kNotesBottom * kScale) {
    ++fitting;
    ly = ToInt32(h + ly + 14);
  }
  if (fitting < lines.size()) {
    lines = lines.mid(0, fitting);
    if (!lines.isEmpty()) {
      QString last = lines.takeLast();
      while (last.endsWith(u' ')) last.chop(1);
      while (!last.isEmpty() && !fits(last + QStringLiteral("..."))) last.chop(1);
      lines << last + QStringLiteral("...");
    }
  }
  return lines;
}

void GameReport::PrintNotes() {
  ReportPage& pg = preview_.Picture1(0);
  const QStringList lines = NotesLines(pg, game_.Notes);
  double ly = kNotesTop * kScale;
  for (const QString& line : lines) {
    PrintText(preview_, line, QStringLiteral("L"), kNotesLeft * kScale, ly, 0, kBlack, 8, 0);
    ly = ToInt32(pg.TextHeight(line) + ly + 14);
  }
}

// ---------------------------------------------------------------------------------------------
// Statistic tables

void GameReport::NewPage(int lineMode, const QString& title) {
  ++cursor.page;
  ReportPageHeader(cursor.page, kScale);
  cursor.y = 73;
  ReportStatHeader(lineMode, cursor.y, cursor.page, kScale, title);
  preview_.Picture1(cursor.page - 1).Freeze();
}

void GameReport::SummaryHeader(int lineMode, const QString& title) {
  if (cursor.y > kLastHeaderY)
    NewPage(lineMode, title);
  else
    ReportStatHeader(lineMode, cursor.y, cursor.page, kScale, title);
}

GameReport::FittedText GameReport::Fit(const QString& text, double room, bool bold, int size, int smallest,
                                       int page) {
  auto width = [&](const QString& s, int points) {
    return MeasureText(preview_, s, QStringLiteral("C"), 0, 0, bold ? -1 : 0, kBlack, static_cast<qint16>(points), page);
  };
  // The text whole in the largest size that holds it, down to the smallest.
  for (int points = size; points >= smallest; --points)
    if (width(text, points) <= room) return {text, points};
  // Too wide even then: cut, with "..." where the text stops.
  const QString dots = QStringLiteral("...");
  QString cut = text;
  while (!cut.isEmpty() && width(cut + dots, smallest) > room) cut.chop(1);
  while (cut.endsWith(u' ')) cut.chop(1);
  return {cut + dots, smallest};
}

GameReport::FittedLines GameReport::FitLines(const QString& text, double room, double height, int size,
                                             int smallest, int maxLines, int page) {
  const ReportPage& pg = preview_.Picture1(page);
  auto width = [&](const QString& s, int points) {
    return MeasureText(preview_, s, QStringLiteral("C"), 0, 0, -1, kBlack, static_cast<qint16>(points), page);
  };
  auto lineHeight = [&](int points) {
    width(QString(), points);  // sets the font
    return pg.TextHeight(QString());
  };
  // One line, then two and more of near-equal length, each in the largest size that holds them.
  for (int count = 1; count <= maxLines; ++count) {
    const qsizetype per = count == 1 ? text.size() : (text.size() + count - 1) / count;
    if (count > 1 && per * (count - 1) >= text.size()) break;  // fewer characters than lines
    QStringList lines;
    for (qsizetype at = 0; at < text.size() || lines.isEmpty(); at += per) lines << text.mid(at, per);
    for (int points = size; points >= smallest; --points) {
      const double pitch = lineHeight(points);
      if (count * pitch > height) continue;
      if (std::all_of(lines.begin(), lines.end(), [&](const QString& l) { return width(l, points) <= room; }))
        return {lines, points, pitch};
    }
  }
  // Too long even then: the lines the cell holds in the smallest size, filled, the last cut.
  const double pitch = lineHeight(smallest);
  const int count = std::max(1, std::min(maxLines, static_cast<int>(height / pitch)));
  QStringList lines;
  QString rest = text;
  while (lines.size() < count - 1 && !rest.isEmpty()) {
    qsizetype n = rest.size();
    while (n > 1 && width(rest.left(n), smallest) > room) --n;
    lines << rest.left(n);
    rest = rest.mid(n);
  }
  if (!rest.isEmpty() || lines.isEmpty()) lines << Fit(rest, room, true, smallest, smallest, page).text;
  return {lines, smallest, pitch};
}

void GameReport::DrawRow(int lineMode, const PlayerStatRecord& r) {
  const int top = cursor.y;
  // The band is ruled first: its shaded groups would cover texts printed before them.
  ReportDrawGrid(lineMode, cursor.y, cursor.page, kScale, 19);
  // y + 9.5 to the nearest unit, a half going to the even one.
  const int ty = top % 2 == 0 ? top + 10 : top + 9;

  qint64 made = 0, att = 0, points = 0;
  for (const ReportGroup& g : Groups()) {
    made += r.*g.made;
    att += r.*g.att;
    points += qint64{g.weight} * (r.*g.made);
  }
  const qint64 rating = points + r.Or + r.Dr + r.Ast + r.St + r.Bs - (att - made) - r.To;

  Text(Num(r.Number), 28.5, ty);
  // A long name is printed smaller, or cut, so that it stays inside its cell.
  const FittedText name = Fit(r.Name, lineMode == 0 ? kPlayerNameRoom : kLineNameRoom, false, 10, 8, cursor.page);
  if (!name.text.isEmpty()) Text(name.text, lineMode == 0 ? 103 : 114, ty, false, name.size);
  Text(r.Position.left(1), 178, ty);
  Figure(SecondsToTime(r.SecondsPlayed), 209, ty, kTimeCell);
  Figure(Num(rating), 243, ty, kRatingCell);
  Figure(Num(r.Pf), 270.5, ty, kFoulCell);
  Figure(Num(r.Tf), 295.5, ty, kFoulCell);
  Figure(Num(made), 320, ty, kTotalCells[0]);
  Figure(Num(att), 345, ty, kTotalCells[1]);
  Figure(PercentText(made, att), 375, ty, kTotalCells[2]);
  Figure(Num(points), 406, ty, kTotalCells[3]);
  for (int k = 0; k < 7; ++k) {
    const ReportGroup& g = Groups()[k];
    const qint32 m = r.*g.made, a = r.*g.att;
    Figure(Num(m), MadeX(k), ty, kCountCell);
    Figure(Num(a), AttX(k), ty, kCountCell);
    Figure(PercentText(m, a), PctX(k), ty, kPercentCell);
    Figure(Num(qint64{g.weight} * m), PtsX(k), ty, kCountCell);
  }
  Figure(Num(r.Ast), 1120.5, ty, kCountCell, true);
  Figure(Num(r.Bs), 1141.5, ty, kCountCell, true);
  Figure(Num(r.St), 1162.5, ty, kCountCell, true);
  Figure(Num(r.To), 1183.5, ty, kCountCell, true);
  Figure(Num(r.Or), 1204.5, ty, kCountCell);
  Figure(Num(r.Dr), 1225.5, ty, kCountCell);
  Figure(Num(qint64{r.Or} + r.Dr), 1246.5, ty, kCountCell);
  Figure(Num(r.U1), 1267.5, ty, kCountCell, true);
  Figure(Num(r.U2), 1288.5, ty, kCountCell, true);
}

void GameReport::TotalTable() {
  const int lang = state_.LanguageOffset;
  ReportPage& pg = preview_.Picture1(cursor.page);
  const int top = cursor.y;
  ReportStatHeader(0, cursor.y, cursor.page, kScale, QString());
  pg.FilledBox(18 * kScale, top * kScale, 228 * kScale, cursor.y * kScale, kBlack);
  PrintText(preview_, Tr(1070, lang), QStringLiteral("C"), 123 * kScale, (top + 17.5) * kScale, -1, kWhite, 14,
            cursor.page);
  ReportDrawGrid(0, cursor.y, cursor.page, kScale, 24);
  ReportDrawGrid(0, cursor.y, cursor.page, kScale, 24);
  for (int v = 0; v < kTeams; ++v) {
    const int t = std::abs(MainTeamIndex(game_.MainTeam) - v);
    const TeamTotals& tot = card_.totals(t);
    const double ty = cursor.y - 36 + 24 * v;
    Text(game_.TeamAbb[t], 133.5, ty, true, 14);
    Figure(tot[statEFF], 243, ty, kRatingCell);
    Figure(tot[statFAUTE], 270.5, ty, kFoulCell);
    Figure(tot[statTFaute], 295.5, ty, kFoulCell);
    Figure(tot[statTOT], 320, ty, kTotalCells[0]);
    Figure(tot[statTOTa], 345, ty, kTotalCells[1]);
    Figure(tot[statTOTpct], 375, ty, kTotalCells[2]);
    Figure(tot[statTOTpts], 406, ty, kTotalCells[3]);
    for (int k = 0; k < 7; ++k) {
      const ReportGroup& g = Groups()[k];
      Figure(tot[g.madeBox], MadeX(k), ty, kCountCell);
      Figure(tot[g.attBox], AttX(k), ty, kCountCell);
      Figure(tot[g.pctBox], PctX(k), ty, kPercentCell);
      Figure(tot[g.ptsBox], PtsX(k), ty, kCountCell);
    }
    for (const TailColumn& c : kAfterGroups) Figure(tot[c.box], c.x, ty, kCountCell, c.bold);
    Figure(NumText(Val(tot[statORB]) + Val(tot[statDRB])), 1246.5, ty, kCountCell);
    for (const TailColumn& c : kUserColumns) Figure(tot[c.box], c.x, ty, kCountCell, c.bold);
  }
  cursor.y += 8;
}

void GameReport::PlayerSummaries() {
  const int lang = state_.LanguageOffset;
  for (int v = 0; v < kTeams; ++v) {
    const int t = std::abs(MainTeamIndex(game_.MainTeam) - v);
    if (game_.NoPlayerDetail[t]) continue;
    const QString title = Tr(1071, lang) + u' ' + game_.TeamAbb[t];
    SummaryHeader(0, title);
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      const PlayerStatRecord& r = game_.PlayerStats[t][slot];
      if (r.Number <= -1) continue;
      if (cursor.y > kLastRowY) NewPage(0, title);
      DrawRow(0, r);
    }
    cursor.y += 8;
  }
}

void GameReport::LineSummaries() {
  const int lang = state_.LanguageOffset;
  for (int v = 0; v < kTeams; ++v) {
    const int t = std::abs(MainTeamIndex(game_.MainTeam) - v);
    if (game_.NoPlayerDetail[t] || game_.LineStats[t][1].Name.size() <= 1) continue;
    const QString title = Tr(1072, lang) + u' ' + game_.TeamAbb[t];
    SummaryHeader(1, title);
    for (int slot = 0; slot < kLineSlots; ++slot) {
      const PlayerStatRecord& r = game_.LineStats[t][slot];
      if (r.Name.size() <= 1) continue;
      if (cursor.y > kLastRowY) NewPage(1, title);
      DrawRow(1, r);
    }
    cursor.y += 8;
  }
}

// ---------------------------------------------------------------------------------------------

void GameReport::RapportDePartie() {
  state_.ReportTitle.clear();
  preview_.Show();
  preview_.dostart();
  cursor = Cursor();  // the tables start at 425 on page 1
  ReportPageHeader(0, kScale);
  DrawFirstPage();
  TotalTable();
  PlayerSummaries();
  LineSummaries();
  preview_.Refresh();
  preview_.Picture1(cursor.page).Freeze();
  state_.ReportPortrait = false;
  preview_.doend();
}

}  // namespace scorecard

/*
 * Drives StatListReport over a fake season and checks the pages it draws by reading each picture
 * back as text calls. Env fills labels and rows for three views of players and of lines, and print
 * renders one of four layouts: players or lines, shots or other. Bands reduces a page's calls to
 * its vertical layout, so page breaks can be compared as short lists. The tests cover the frame
 * and titles, breaking across pages, the cells and headers of each layout, French untimed output
 * and long lists.
 */
#include "FakeSeason.h"
#include "ReportCalls.h"

#include "season/reports/StatListReport.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct Env : fake::AppInit {
  Env() {
    // Two user statistic labels; in the lines layout their parts before the dash become the last
    // two headings, REB and U2.
    m.UserStatLabels = {QStringLiteral("REB-Rebounds won"), QStringLiteral("U2----")};
    // The game count label feeds the subtitle and ReportTitle, as in "(12 Games)".
    s.Set(QStringLiteral("lblNBGAMES"), 0, QStringLiteral("12"));
    const char* captions[] = {"TOTAL", "AVERAGE PER GAME", "AVERAGE PER MINUTE"};
    for (int v = 0; v < 3; ++v) {
      // Each view's caption becomes its section title: view 0 the totals, view 1 the averages per
      // game, view 2 the averages per minute.
      s.Set(QStringLiteral("lblJ"), v, QLatin1String(captions[v]));
      s.Set(QStringLiteral("lblL"), v, QLatin1String(captions[v]));
    }
  }
  // n rows in each view of both lists; cell c of row r reads "c.r" (the name "Name r", the
  // position "Guard").
  void Rows(int n) {
    for (int v = 0; v < 3; ++v)
      for (fake::FakeList* l : {&s.players[v], &s.lines[v]})
        for (int r = 0; r < n; ++r) {
          // Each row has 55 cells and a key J0, J1 and so on, in the order added.
          fake::Row& row = l->Add(QStringLiteral("J%1").arg(r), 55);
          for (int c = 0; c < 55; ++c) row.cells[c] = QStringLiteral("%1.%2").arg(c).arg(r);
          row.cells[1] = QStringLiteral("Name %1").arg(r);
          row.cells[53] = QStringLiteral("Guard");
        }
  }
  // players picks the player lists or the line lists, shots the wider shot layout or the other
  // one.
  void print(bool players, bool shots) { season::StatListReport(s, m, preview).RapportDePartie2(players, shots); }
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }

  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
};

// The layout of a page: caption bars, headers and runs of rows ("rows 131 x40").
QStringList Bands(const QStringList& calls, int right) {
  // Matches only frames running from the left margin 18 to the given right edge: group 1 is the
  // frame kind, F or B, group 2 the top and group 3 the bottom.
  const QRegularExpression frame(QStringLiteral(R"re(^([BF]) 18 ([-\d.]+) %1 ([-\d.]+) w(\d))re").arg(right));
  QStringList out;
  int runTop = 0, runCount = 0;
  auto flush = [&] {
    // A run of adjacent rows becomes one entry holding its first top and its count.
    if (runCount) out << QStringLiteral("rows %1 x%2").arg(runTop).arg(runCount);
    runCount = 0;
  };
  for (const QString& c : calls) {
    const auto m = frame.match(c);
    if (!m.hasMatch()) continue;
    const int top = m.captured(2).toInt();
    const int height = m.captured(3).toInt() - top;
    if (m.captured(1) == QLatin1String("F")) {
      // Only F frames 22 high count as section captions; the title bar, from 18 to 65, is 47 high
      // and is skipped.
      if (height == 22) {
        flush();
        out << QStringLiteral("caption %1").arg(top);
      }
    } else if (height == 36) {
      flush();
      out << QStringLiteral("header %1").arg(top);
    } else if (height == 20) {
      // A row continues the run only if it starts exactly 20 below the previous one, e.g. 131,
      // 151, 171; any gap or jump opens a new run.
      if (!runCount || top != runTop + runCount * 20) {
        flush();
        runTop = top;
      }
      ++runCount;
    }
  }
  // The last run has no later band to flush it.
  flush();
  return out;
}

}  // namespace

TEST(StatListReport, PageFrames) {
  struct Case {
    bool players, shots;
    const char* size;
    int right;
    const char* title;
  };
  for (const Case& k : {Case{true, true, "1520x1183", 1502, "PLAYER STATISTICS (SHOT)"},
                        Case{false, true, "1520x1183", 1502, "LINE STATISTICS (SHOTS)"},
                        Case{true, false, "1070x856", 1052, "PLAYER STATISTICS (OTHER)"},
                        Case{false, false, "1070x856", 1052, "LINE STATISTICS (OTHER)"}}) {
    SCOPED_TRACE(k.title);
    Env e;
    e.print(k.players, k.shots);
    const QStringList c = e.calls(0);
    EXPECT_EQ(PageSize(e.preview.Picture1(0)), QLatin1String(k.size));
    // The title bar ends at 65, so the first caption starts at 73 and its header at 95 (73 + 22).
    // An empty section ends at 131 (95 + 36), and the next caption comes 8 lower, at 139.
    EXPECT_TRUE(c.contains(QStringLiteral("F 18 18 %1 65 w2").arg(k.right)));
    EXPECT_TRUE(c.contains(QStringLiteral(R"(T "%1" L 200 32 s16 bold white)").arg(QLatin1String(k.title))));
    EXPECT_TRUE(c.contains(QStringLiteral(R"x(T "HAWKS-M (12 Games)" L 200 54 s12 bold white)x")));
    EXPECT_EQ(e.m.ReportTitle, QStringLiteral("HAWKS-M (12 Games)"));
    // The module keeps the right edge at 15 times the drawn unit: 1502 gives 22530.
    EXPECT_EQ(e.m.ReportPageRight, k.right * 15);
    EXPECT_EQ(e.m.ReportPageCount, 1);
    // An empty list still has its caption and header, then 8 units of space before the next.
    EXPECT_EQ(Bands(c, k.right), (QStringList{"caption 73", "header 95", "caption 139", "header 161",
                                              "caption 205", "header 227"}));
  }
}

TEST(StatListReport, BreaksOnBothLayouts) {
  struct Case {
    bool players, shots;
    int right;
    std::vector<QStringList> pages;
  };
  // Forty rows in each of three sections. Shots pages end at 1183: 40 rows from 131 end at 931, so
  // the next caption starts at 939. Nine rows from 997 end at 1177 and a tenth would pass 1183, so
  // the other 31 go to page 2.
  const std::vector<Case> cases = {
      {true, true, 1502,
       {{"caption 73", "header 95", "rows 131 x40", "caption 939", "header 961", "rows 997 x9"},
        {"caption 73", "header 95", "rows 131 x31", "caption 759", "header 781", "rows 817 x18"},
        {"caption 73", "header 95", "rows 131 x22"}}},
      {false, true, 1502,
       {{"caption 73", "header 95", "rows 131 x40", "caption 939", "header 961", "rows 997 x9"},
        {"caption 73", "header 95", "rows 131 x31", "caption 759", "header 781", "rows 817 x18"},
        {"caption 73", "header 95", "rows 131 x22"}}},
      {true, false, 1052,
       {{"caption 73", "header 95", "rows 131 x36"},
        {"caption 73", "header 95", "rows 131 x4", "caption 219", "header 241", "rows 277 x28"},
        {"caption 73", "header 95", "rows 131 x12", "caption 379", "header 401", "rows 437 x20"},
        {"caption 73", "header 95", "rows 131 x20"}}},
      {false, false, 1052,
       {{"caption 73", "header 95", "rows 131 x36"},
        {"caption 73", "header 95", "rows 131 x4", "caption 219", "header 241", "rows 277 x28"},
        {"caption 73", "header 95", "rows 131 x12", "caption 379", "header 401", "rows 437 x20"},
        {"caption 73", "header 95", "rows 131 x20"}}},
  };
  // Other pages end at 856: 36 rows from 131 end at 851, so 4 spill onto page 2. There, 28 rows
  // from 277 end at 837, and 12 more carry over, making four pages in all.
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("players %1 shots %2").arg(k.players).arg(k.shots).toStdString());
    Env e;
    e.Rows(40);
    e.print(k.players, k.shots);
    ASSERT_EQ(e.m.ReportPageCount, static_cast<int>(k.pages.size()));
    for (int p = 0; p < e.m.ReportPageCount; ++p) {
      const QStringList c = e.calls(p);
      EXPECT_EQ(Bands(c, k.right), k.pages[p]) << p;
      // No call on any page may reach below the page height of its layout.
      EXPECT_LE(Lowest(c), k.shots ? 1183 : 856);
    }
    // The repeated caption is the section's own.
    EXPECT_TRUE(e.calls(1).contains(
        QStringLiteral(R"(T "%1" C %2 84 s14 bold white)")
            .arg(k.shots ? QStringLiteral("AVERAGE PER GAME") : QStringLiteral("TOTAL"), k.shots ? "760" : "535")));
  }
}

TEST(StatListReport, ShotsLayoutCellsAndHeaders) {
  Env e;
  e.Rows(1);
  // A cell already carrying a percent sign is printed as it is.
  e.s.players[0].rows[0].cells[9] = QStringLiteral("0.0%");
  e.print(true, true);
  const QStringList c = e.calls(0);
  // Header: identifying columns on Y + 18 (Y = 95), group captions on Y + 8.5, sub-headings on
  // Y + 27: four in the totals section, three in the averages.
  EXPECT_EQ(RowTexts(c, 113), (QStringList{"No@30", "Player Name@46", "Pos@234", "G@267", "Time@306"}));
  EXPECT_EQ(RowTexts(c, 103.5), (QStringList{"TOTAL@397", "2PT@527", "3PT@657", "FT@787", "FG@917",
                                             "Layup Left@1047", "Layup Right@1177", "PB@1307", "DK@1437"}));
  EXPECT_EQ(RowTexts(c, 122).mid(0, 8),
            (QStringList{"M@348", "A@380", "%@413", "PTS@446", "M@478", "A@510", "%@543", "PTS@576"}));
  // Row 0 of the totals: centred on 141; the position's first letter; four cells a group.
  const QStringList row = RowTexts(c, 141);
  EXPECT_EQ(row.mid(0, 9), (QStringList{"0.0@30", "Name 0@46", "G@234", "3.0@267", "2.0@306", "7.0@348", "8.0@380",
                                        "0.0%@413", "10.0@446"}));
  EXPECT_EQ(row.last(), QStringLiteral("42.0@1486"));
  // Five identifying columns plus nine groups of four in the totals section.
  EXPECT_EQ(row.size(), 5 + 36);
  // Cells are black and regular, size 7.
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "10.0" C 446 141 s7 reg black)")));
  // Averages: header from 181, sub-headings on 208, three of them; the row on 227.
  EXPECT_EQ(RowTexts(c, 208).mid(0, 3), (QStringList{"M@353", "A@395", "PTS@439"}));
  const QStringList avg = RowTexts(c, 227);
  // The averages keep the five identifying columns, with nine groups of three.
  EXPECT_EQ(avg.size(), 5 + 27);
  EXPECT_EQ(avg.mid(5, 3), (QStringList{"7.0@353", "8.0@395", "10.0@439"}));

  // The row grid: outline, rules (214 for players), the nine cells shaded on even groups, the
  // thick rules last.
  const int at = c.indexOf(QStringLiteral("B 18 131 1502 151 w1"));
  ASSERT_GE(at, 0);
  // Nine groups 130 wide run from 332 to 1502. Groups 0, 2, 4, 6 and 8 are yellow, and the thick
  // rules at 332, 462 and 852 come after the boxes.
  EXPECT_EQ(c.mid(at, 18),
            (QStringList{"B 18 131 1502 151 w1", "L 42 131 42 151 w1", "L 214 131 214 151 w1", "L 254 131 254 151 w1",
                         "L 280 131 280 151 w1", "B 332 131 462 151 w1 yellow", "B 462 131 592 151 w1",
                         "B 592 131 722 151 w1 yellow", "B 722 131 852 151 w1", "B 852 131 982 151 w1 yellow",
                         "B 982 131 1112 151 w1", "B 1112 131 1242 151 w1 yellow", "B 1242 131 1372 151 w1",
                         "B 1372 131 1502 151 w1 yellow", "L 332 131 332 151 w2", "L 462 131 462 151 w2",
                         "L 852 131 852 151 w2", "T \"0.0\" C 30 141 s7 reg black"}));
}

TEST(StatListReport, OtherLayoutLinesUntimedFrench) {
  Env e;
  e.Rows(1);
  // untimed drops the per-minute section, leaving two.
  e.s.untimed = true;
  // An offset of 4000 selects the French strings, including the title and the word for games.
  e.m.LanguageOffset = 4000;
  e.print(false, false);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral(R"x(T "STATISTIQUES PAR LIGNE (AUTRES)" L 200 32 s16 bold white)x")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"x(T "HAWKS-M (12 Parties)" L 200 54 s12 bold white)x")));
  // Two sections only while a game has no time.
  EXPECT_EQ(Bands(c, 1052), (QStringList{"caption 73", "header 95", "rows 131 x1", "caption 159", "header 181",
                                         "rows 217 x1"}));
  // No position column for lines; French headings from the string table, abbreviations fixed.
  EXPECT_EQ(RowTexts(c, 113), (QStringList{"No@30", "Ligne@46", "P@267", "Temps@306", "PF@362", "TF@422", "Eff@482",
                                           "Ast@542", "BS@602", "ST@662", "TO@722", "REB@962", "U2@1022"}));
  // This layout puts its group caption at 104, where the shots layout uses 103.5.
  EXPECT_EQ(RowTexts(c, 104), (QStringList{"REBOND@842"}));
  EXPECT_EQ(RowTexts(c, 122), (QStringList{"Off@782", "Def@842", "Tot@902"}));
  EXPECT_EQ(RowTexts(c, 141), (QStringList{"0.0@30", "Name 0@46", "3.0@267", "2.0@306", "4.0@362", "5.0@422",
                                           "6.0@482", "43.0@542", "44.0@602", "45.0@662", "46.0@722", "47.0@782",
                                           "48.0@842", "49.0@902", "50.0@962", "51.0@1022"}));
  // Lines have no position column, so no rule is drawn at 214.
  EXPECT_TRUE(Only(c, QStringLiteral("L 214 ")).isEmpty());
  // Row grid: rules, twelve cells shaded at 0, 2, 4, 6, 9 and 11, the outline last.
  const int at = c.indexOf(QStringLiteral("L 42 131 42 151 w1"));
  ASSERT_GE(at, 0);
  // at + 3 skips the three rules that start at L 42. Twelve cells 60 wide run from 332 to 1052,
  // and the outline comes last here, unlike the shots grid.
  EXPECT_EQ(c.mid(at + 3, 13),
            (QStringList{"B 332 131 392 151 w1 yellow", "B 392 131 452 151 w1", "B 452 131 512 151 w1 yellow",
                         "B 512 131 572 151 w1", "B 572 131 632 151 w1 yellow", "B 632 131 692 151 w1",
                         "B 692 131 752 151 w1 yellow", "B 752 131 812 151 w1", "B 812 131 872 151 w1",
                         "B 872 131 932 151 w1 yellow", "B 932 131 992 151 w1", "B 992 131 1052 151 w1 yellow",
                         "B 18 131 1052 151 w1"}));
}

TEST(StatListReport, RowsInTheOrderShownAnyNumberOfPages) {
  Env e;
  e.Rows(300);
  // Reversing the first player view checks that rows print in list order, not sorted by key.
  std::reverse(e.s.players[0].rows.begin(), e.s.players[0].rows.end());
  e.print(true, true);
  // Three sections of 300 rows each need more than ten pages.
  EXPECT_GT(e.m.ReportPageCount, 10);
  EXPECT_EQ(RowTexts(e.calls(0), 141).mid(0, 2), (QStringList{"0.299@30", "Name 299@46"}));
  for (int p = 0; p < e.m.ReportPageCount; ++p) EXPECT_LE(Lowest(e.calls(p)), 1183);
}

/*
 * Runs season::GameListReport::RapGameList on a fake::Season filled by hand and checks the drawing
 * calls recorded on each preview page. Env writes game rows in the column layout the report reads,
 * then print draws either the list alone or the summary sheet with the list below it. Tests read
 * the texts centred at one height as "text@x" and find boxes and rules by their coordinates. They
 * cover a row's cells and running record, page breaks for both layouts, the summary sheet's
 * figures and the French headings and result letters.
 */
#include "FakeSeason.h"
#include "ReportCalls.h"

#include "season/reports/GameListReport.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

// Made and attempted counts of the seven shot kinds in the order of a statistic block: field
// goals, three-point shots, free throws, lay-ups left, lay-ups right, put-backs, dunks.
using Block = std::array<int, 14>;

struct Env : fake::AppInit {
  Env() {
    // The summary sheet heads each user statistic with the label's part before its first "-", so
    // "REB-Rebounds won" prints as "REB".
    m.UserStatLabels = {QStringLiteral("REB-Rebounds won"), QStringLiteral("AB-CD-Long name")};
    s.Set(QStringLiteral("lblNOMSTAT"), 0, QStringLiteral("HAWKS-M"));
    s.Set(QStringLiteral("lblNOMSTAT"), 1, QStringLiteral("Opponent"));
  }

  // A game row: visitor and home with their points, each side's statistic block (none: a side
  // without roster, its columns empty).
  fake::Row& Game(const QString& date, const QString& visitor, int vp, const QString& home, int hp,
                  std::optional<Block> vb = std::nullopt, std::optional<Block> hb = std::nullopt) {
    // Each game gets the key "P" plus its position ("P1", "P2", ...) and 69 empty cells, enough
    // for both sides' statistic blocks.
    fake::Row& r = s.games.Add(QStringLiteral("P%1").arg(s.games.Count() + 1), 69);
    r.cells[0] = date;
    r.cells[1] = QStringLiteral("Season");
    r.cells[3] = visitor;
    r.cells[4] = QString::number(vp);
    r.cells[5] = home;
    r.cells[6] = QString::number(hp);
    r.cells[7] = QStringLiteral("Live");
    for (int side = 0; side < 2; ++side) {
      const std::optional<Block>& b = side == 0 ? vb : hb;
      if (!b) continue;
      // The visitor's block fills cells 17 to 30 and the home block fills cells 43 to 56. For
      // example, side 1 with o 0 writes cell 17 + 26 = 43.
      for (int o = 0; o < 14; ++o) r.cells[17 + 26 * side + o] = QString::number((*b)[o]);
    }
    return r;
  }
  // Adds n ticked games with dates cycling 01 to 28, in which the team visits and wins 60-50 with
  // zero blocks, so the record after n games reads n-0.
  void Ticked(int n) {
    for (int i = 0; i < n; ++i)
      Game(QStringLiteral("2024-01-%1").arg(i % 28 + 1, 2, 10, QChar(u'0')), s.team, 60, QStringLiteral("B-AA"), 50,
           Block{}, Block{});
  }

  void print(bool summary) { season::GameListReport(s, m, preview).RapGameList(summary); }
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }

  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
};

// Traced into the team's cells: M-A sums all seven kinds, 10+3+5+1+2+0+1 = 22 made of
// 20+9+7+2+3+1+1 = 43. 2PM-A sums field goals, lay-ups, put-backs and dunks, 14-27.
constexpr Block kGame1Team = {10, 20, 3, 9, 5, 7, 1, 2, 2, 3, 0, 1, 1, 1};
constexpr Block kOther = {8, 16, 2, 5, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

TEST(GameListReport, FourGamesRowByRow) {
  Env e;
  e.Game(QStringLiteral("2024-01-05"), e.s.team, 85, QStringLiteral("B-AA"), 80, kGame1Team, kOther);
  e.Game(QStringLiteral("2024-01-12"), QStringLiteral("C-BB"), 75, e.s.team, 70, kOther, kOther);
  e.Game(QStringLiteral("2024-01-13"), QStringLiteral("X-ZZ"), 1, e.s.team, 99, kOther, kOther).checked = false;
  e.Game(QStringLiteral("2024-01-19"), QStringLiteral("D-CC"), 60, e.s.team, 60, kOther, kOther);
  // The opponent's block is left out, so that side's statistic columns stay empty.
  e.Game(QStringLiteral("2024-01-26"), e.s.team, 50, QStringLiteral("E-DD"), 40, kOther, std::nullopt);
  e.print(false);

  EXPECT_EQ(e.m.ReportPageCount, 1);
  EXPECT_EQ(e.m.ReportTitle, QStringLiteral("HAWKS-M"));
  // Landscape page 1056 units wide, at 15 twips a unit.
  EXPECT_EQ(e.m.ReportPageRight, 1056 * 15);
  EXPECT_FALSE(e.m.ReportPortrait);
  const QStringList c = e.calls(0);
  EXPECT_EQ(PageSize(e.preview.Picture1(0)), QStringLiteral("1072x830"));
  EXPECT_TRUE(c.contains(QStringLiteral("F 18 18 1054 65 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "TEAM STATISTICS" L 200 32 s16 bold white)")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "HAWKS-M" L 200 54 s12 bold white)")));

  // Header from 79: its centre line 79 + 17.5 rounded to the even 96, halves on 87.5 and 105.5.
  EXPECT_EQ(RowTexts(c, 96), (QStringList{"Date@53", "Opponent@92", "Type@326", "Results@446", "W-L@536"}));
  // The second header line holds the team's four columns and the opponents' four columns.
  EXPECT_EQ(RowTexts(c, 105.5),
            (QStringList{"M-A@596", "2PM-A@656", "3PM-A@716", "FTM-A@776", "M-A@844", "2PM-A@904", "3PM-A@964",
                         "FTM-A@1024"}));
  EXPECT_EQ(RowTexts(c, 87.5), (QStringList{"HAWKS-M@686", "Opponent@934"}));

  // Rows from 114, 18 high; the unticked game leaves no gap and does not count.
  EXPECT_EQ(RowTexts(c, 123), (QStringList{"2024-01-05@53", "@ B-AA@92", "Season@326", "W 85-80@446", "1-0@536",
                                           "22-43@596", "14-27@656", "3-9@716", "5-7@776", "14-25@844",
                                           "8-16@904", "2-5@964", "4-4@1024"}));
  // When the team is home, the opponent is printed without "@" and the team's score comes first:
  // 70-75 is a loss, so the record goes to 1-1.
  EXPECT_EQ(RowTexts(c, 141).mid(1, 4), (QStringList{"C-BB@92", "Season@326", "L 70-75@446", "1-1@536"}));
  // A tie adds a third figure to the record, 1-1-1.
  EXPECT_EQ(RowTexts(c, 159).mid(3, 2), (QStringList{"T 60-60@446", "1-1-1@536"}));
  // The opponents' side has no roster: summed cells 0-0, the others only "-".
  EXPECT_EQ(RowTexts(c, 177).mid(3), (QStringList{"W 50-40@446", "2-1-1@536", "14-25@596", "8-16@656", "2-5@716",
                                                  "4-4@776", "0-0@844", "0-0@904", "-@964", "-@1024"}));
  EXPECT_TRUE(RowTexts(c, 195).isEmpty());

  // A row's grid: two boxes with the 8 units between 806 and 814 left open, and its rules.
  const int at = c.indexOf(QStringLiteral("B 18 114 806 132 w1"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(c.mid(at, 16), (QStringList{"B 18 114 806 132 w1", "B 814 114 1054 132 w1", "L 88 114 88 132 w1",
                                        "L 266 114 266 132 w1", "L 386 114 386 132 w1", "L 506 114 506 132 w1",
                                        "L 566 114 566 132 w1", "L 626 114 626 132 w1", "L 686 114 686 132 w1",
                                        "L 746 114 746 132 w1", "L 806 114 806 132 w1", "L 814 114 814 132 w1",
                                        "L 874 114 874 132 w1", "L 934 114 934 132 w1", "L 994 114 994 132 w1",
                                        "L 1054 114 1054 132 w1"}));
  // The stamp of doend.
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "Page 1-1" R 1052 30 s10 reg white)")));
}

// On the summary layout the list header box still spans 628 to 663, but no row box starts at 663.
TEST(GameListReport, NoTickedGameIsTheHeaderAlone) {
  Env e;
  e.Game(QStringLiteral("2024-01-05"), e.s.team, 85, QStringLiteral("B-AA"), 80).checked = false;
  e.print(true);
  EXPECT_EQ(e.m.ReportPageCount, 1);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral("B 18 628 806 663 w2")));
  EXPECT_TRUE(Only(c, QStringLiteral("B 18 663 ")).isEmpty());
}

// Rows are 18 high: 114 + 39*18 = 816 fits a full page, and under the summary 663 + 9*18 = 825. So
// 40 games spill one row, and 500 games fill 12 pages of 39 (468) plus 32 rows.
TEST(GameListReport, PageBreaks) {
  struct Case {
    bool summary;
    int games;
    int pages;
    int rowsOnFirst;
    int rowsOnLast;
  };
  for (const Case& k : {Case{false, 39, 1, 39, 39}, Case{false, 40, 2, 39, 1}, Case{true, 9, 1, 9, 9},
                        Case{true, 10, 2, 9, 1}, Case{true, 48, 2, 9, 39}, Case{true, 49, 3, 9, 1},
                        Case{false, 500, 13, 39, 32}}) {
    SCOPED_TRACE(QStringLiteral("summary %1, %2 games").arg(k.summary).arg(k.games).toStdString());
    Env e;
    e.Ticked(k.games);
    e.print(k.summary);
    ASSERT_EQ(e.m.ReportPageCount, k.pages);
    for (int p = 0; p < k.pages; ++p) {
      const QStringList c = e.calls(p);
      // Only the summary's first page moves the list header down to 628; every other page starts
      // it at 79.
      const int header = p == 0 && k.summary ? 628 : 79;
      EXPECT_TRUE(c.contains(QStringLiteral("B 18 %1 806 %2 w2").arg(header).arg(header + 35))) << p;
      EXPECT_TRUE(c.contains(QStringLiteral(R"(T "TEAM STATISTICS" L 200 32 s16 bold white)")));
      // Each printed row draws one right-hand box starting at x 814 with width 1, so counting
      // these counts rows.
      const int rows = Only(c, QStringLiteral("B 814 ")).filter(QStringLiteral(" w1")).size();
      if (p == 0) EXPECT_EQ(rows, k.rowsOnFirst);
      else if (p == k.pages - 1) EXPECT_EQ(rows, k.rowsOnLast);
      else EXPECT_EQ(rows, 39);
      // No drawing may reach past the 830-unit page height.
      EXPECT_LE(Lowest(c), 830);
      EXPECT_TRUE(c.contains(QStringLiteral(R"(T "Page %1-%2" R 1052 30 s10 reg white)").arg(p + 1).arg(k.pages)));
    }
  }
  // The last row of a full page spans 798 to 816; with the summary, 807 to 825.
  Env e;
  e.Ticked(40);
  e.print(false);
  EXPECT_TRUE(e.calls(0).contains(QStringLiteral("B 18 798 806 816 w1")));
  EXPECT_TRUE(e.calls(1).contains(QStringLiteral("B 18 114 806 132 w1")));
  // The running record goes on over the page.
  EXPECT_TRUE(RowTexts(e.calls(1), 123).contains(QStringLiteral("40-0@536")));
}

// The summary sheet prints the window's captions for the team (index 0) and the opponents (index
// 1), reformatted as the row comments describe.
TEST(GameListReport, SummarySheet) {
  Env e;
  e.Game(QStringLiteral("2024-01-05"), e.s.team, 85, QStringLiteral("B-AA"), 80, kGame1Team, kOther);
  auto set = [&](const char* label, int k, const char* text) {
    e.s.Set(QLatin1String(label), k, QLatin1String(text));
  };
  set("eFG", 0, "12.5");
  set("eFGA", 0, "20");
  set("eF2", 0, "15.5");
  set("eF2A", 0, "25");
  set("eF2pct", 0, "62");
  set("eF2pts", 0, "31");
  set("eTOT", 0, "22");
  set("eTOTpct", 0, "51.2%");
  set("eORB", 0, "3.5");
  set("eDRB", 0, "7");
  set("eTRB", 0, "10.5");
  set("eAUTRE", 1, "1.25");
  set("lblNBGAMES", 0, "1");
  set("lblRES", 0, "1-0");
  set("lblRESREC", 0, "0-0");
  set("lblRESVIS", 0, "1-0");
  // A label without "-" checks that the heading is then printed whole.
  e.m.UserStatLabels[1] = QStringLiteral("NODASH");
  e.print(true);
  const QStringList c = e.calls(0);

  EXPECT_TRUE(c.contains(QStringLiteral("F 18 79 506 101 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral("F 506 149 566 533 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral("B 266 209 806 229 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral("B 266 229 806 249 w1")));
  // The rebound rows share one box: none of their own.
  EXPECT_FALSE(c.contains(QStringLiteral("B 386 433 686 453 w1")));
  EXPECT_TRUE(c.contains(QStringLiteral("B 386 493 686 513 w1")));
  // The four 157 by 250 pictures are the fake's blank images, since the test sets none.
  EXPECT_EQ(Only(c, QStringLiteral("P ")), (QStringList{"P 20 20 175x43", "P 63 108 157x250", "P 63 365 157x250",
                                                        "P 859 108 157x250", "P 859 365 157x250"}));

  EXPECT_EQ(RowTexts(c, 139), (QStringList{"M@296", "A@356", "%@416", "PTS@476", "PTS@596", "M@656", "A@716", "%@776"}));
  EXPECT_EQ(RowTexts(c, 159), (QStringList{"TOTAL@536", "22@296", "@356", "51.2%@416", "@476", "@656", "@716", "@776",
                                           "@596"}));
  // Two-point shots as the window's two-point group, with two decimals and the percentage with
  // one, without "%"; a side without figures prints zeros.
  EXPECT_EQ(RowTexts(c, 219), (QStringList{"2Pts@536", "15.50@296", "25.00@356", "62.0@416", "31.00@476",
                                           "0.00@656", "0.00@716", "0.0@776", "0.00@596"}));
  // Total rebounds as the window's, and the user statistics' headings before the first "-"
  // (whole without one).
  EXPECT_EQ(RowTexts(c, 483), (QStringList{"TR@536", "10.50@446", "0.00@626"}));
  EXPECT_EQ(RowTexts(c, 503), (QStringList{"REB@536", "@446", "1.25@626"}));
  EXPECT_EQ(RowTexts(c, 523).first(), QStringLiteral("NODASH@536"));
  EXPECT_EQ(RowTexts(c, 90), (QStringList{"HAWKS-M@262", "Opponent@810"}));
  EXPECT_EQ(RowTexts(c, 561), (QStringList{"Games@368", "Results@480", "Home@592", "Away@704"}));
  // Games, overall, home and away records are copied from lblNBGAMES, lblRES, lblRESREC and
  // lblRESVIS.
  EXPECT_EQ(RowTexts(c, 581), (QStringList{"1@368", "1-0@480", "0-0@592", "1-0@704"}));
  // The list under the sheet.
  EXPECT_TRUE(c.contains(QStringLiteral("B 18 628 806 663 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral("B 18 663 806 681 w1")));
}

TEST(GameListReport, FrenchHeadingsAndResultLetters) {
  Env e;
  // An offset of 4000 switches the report to the French headings and result letters checked below.
  e.m.LanguageOffset = 4000;
  e.s.Set(QStringLiteral("lblNOMSTAT"), 1, QStringLiteral("Adversaire"));
  e.Game(QStringLiteral("2024-01-05"), e.s.team, 85, QStringLiteral("B-AA"), 80, kOther, kOther);
  e.Game(QStringLiteral("2024-01-12"), QStringLiteral("C-BB"), 75, e.s.team, 70, kOther, kOther);
  e.Game(QStringLiteral("2024-01-19"), QStringLiteral("D-CC"), 60, e.s.team, 60, kOther, kOther);
  e.print(false);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "STATISTIQUES D'ÉQUIPE" L 200 32 s16 bold white)")));
  EXPECT_EQ(RowTexts(c, 96), (QStringList{"Date@53", "Adversaire@92", "Type@326", "Résultats@446", "V-D@536"}));
  EXPECT_EQ(RowTexts(c, 105.5).first(), QStringLiteral("R-T@596"));
  // The results' letters as the window shows them in French: won, lost, tied.
  EXPECT_EQ(RowTexts(c, 123).at(3), QStringLiteral("V 85-80@446"));
  EXPECT_EQ(RowTexts(c, 141).at(3), QStringLiteral("D 70-75@446"));
  EXPECT_EQ(RowTexts(c, 159).at(3), QStringLiteral("N 60-60@446"));
  // The summary sheet's rebound rows as the window heads them.
  e.print(true);
  EXPECT_EQ(RowTexts(e.calls(0), 443).value(0), QStringLiteral("RO@536"));
  EXPECT_EQ(RowTexts(e.calls(0), 463).value(0), QStringLiteral("RD@536"));
  EXPECT_EQ(RowTexts(e.calls(0), 139).value(0), QStringLiteral("R@296"));
}

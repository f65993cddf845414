/*
 * Checks the player and line performance reports by setting labels, records and game rows on a
 * fake season, printing one report and checking each page's recorded drawing calls. Env's
 * constructor fills the shared texts and 22 records per tab. Games adds ticked game rows, with an
 * unticked one after the first. print runs RapJoueur for the player tab (true) or the line tab
 * (false). Expected texts at a given y are written "text@x", on pages of 1294 by 1035 units.
 */
#include "FakeSeason.h"
#include "ReportCalls.h"

#include "season/reports/PlayerReport.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <gtest/gtest.h>

namespace {

struct Env : fake::AppInit {
  Env() {
    // The game list header shows a label's text before its first dash, so "AB-C-D" gives AB at
    // 1223 and "-lead" an empty heading at 1257.
    m.UserStatLabels = {QStringLiteral("AB-C-D"), QStringLiteral("-lead")};
    s.Set(QStringLiteral("lblNom"), 0, QStringLiteral("Smith"));
    s.Set(QStringLiteral("lblNO"), 0, QStringLiteral("7"));
    s.Set(QStringLiteral("lblNom"), 1, QStringLiteral("80-90-91-92-93"));
    s.Set(QStringLiteral("Label25"), 1, QStringLiteral("AVERAGE PER GAME"));
    s.Set(QStringLiteral("Label27"), 1, QStringLiteral("AVERAGE PER MINUTE"));
    s.Set(QStringLiteral("Label32"), 0, QStringLiteral("PERSONAL RECORDS"));
    s.Set(QStringLiteral("Label32"), 1, QStringLiteral("LINE RECORDS"));
    s.Set(QStringLiteral("Label26"), 21, QStringLiteral("Time"));
    s.Set(QStringLiteral("Label26"), 48, QStringLiteral("Rating"));
    s.Set(QStringLiteral("Label26"), 118, QStringLiteral("Games"));
    s.Set(QStringLiteral("Label26"), 138, QStringLiteral("Time"));
    const char* records[] = {"PT", "RAT", "TIME", "Made", "Att", "2PT", "3PT", "FT", "FG", "LUL", "LUR",
                             "PB", "DK", "Ast", "BS", "ST", "TO", "OR", "DR", "TR", "U1", "U2"};
    // Both tabs get the same 22 records of three cells, named in the first. The player report
    // prints them 16 units apart down the records column, PT at 110 to U2 at 446.
    for (int t = 0; t < 2; ++t)
      for (const char* r : records) s.records[t].Add(QString(), 3).cells[0] = QLatin1String(r);
  }
  // n ticked games on tab t (and an unticked one after the first); cell c of game i reads "c.i".
  void Games(int t, int n) {
    // Cell c of game i reads "c.i", so each printed figure names its source cell; "8.0" under Time
    // is cell 8 of game 0.
    for (int i = 0; i < n; ++i) {
      fake::Row& r = s.tabGames[t].Add(QStringLiteral("P%1").arg(i), 59);
      for (int c = 0; c < 59; ++c) r.cells[c] = QStringLiteral("%1.%2").arg(c).arg(i);
      r.cells[7] = QStringLiteral("Guard");
      // The unticked row follows game 0 and must be neither counted nor printed.
      if (i == 0) s.tabGames[t].Add(QStringLiteral("X"), 59).checked = false;
    }
  }
  void print(bool player) { season::PlayerReport(s, m, preview).RapJoueur(player); }
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }

  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
};

}  // namespace

TEST(PlayerReport, PagesOfResults) {
  struct Case {
    int games, pages, rowsOnLast;
  };
  // The first page holds 19 result rows and each later page 50, with the unticked row left out. 69
  // games fill 19 + 50 rows on two pages, while 70 need a third page with 1 row.
  for (const Case& k : {Case{0, 1, 0}, Case{19, 1, 19}, Case{20, 2, 1}, Case{69, 2, 50}, Case{70, 3, 1}}) {
    SCOPED_TRACE(k.games);
    Env e;
    e.Games(0, k.games);
    e.print(true);
    ASSERT_EQ(e.m.ReportPageCount, k.pages);
    for (int p = 0; p < k.pages; ++p) {
      const QStringList c = e.calls(p);
      // The results bar starts at 621 on the first page, below the statistics and charts, and at
      // 73 on later pages.
      const int top = p == 0 ? 621 : 73;
      EXPECT_TRUE(c.contains(QStringLiteral("F 18 %1 1276 %2 w2").arg(top).arg(top + 22))) << p;
      EXPECT_TRUE(c.contains(QStringLiteral(R"(T "RESULTS BY GAME" C 647 %1 s12 bold white)").arg(top + 11)));
      EXPECT_TRUE(c.contains(QStringLiteral(R"(T "Smith #7" L 200 54 s12 bold white)")));
      // Full-width row boxes start with "B 18" and reach 1276; the header box is one of them.
      const int rows = Only(c, QStringLiteral("B 18 ")).filter(QStringLiteral(" 1276 ")).size() - 1;  // less the header
      if (p == k.pages - 1) EXPECT_EQ(rows, k.rowsOnLast);
      else EXPECT_EQ(rows, p == 0 ? 19 : 50);
      // Nothing may be drawn below the page height of 1035.
      EXPECT_LE(Lowest(c), 1035);
    }
  }
}

TEST(PlayerReport, PlayerPageOne) {
  Env e;
  e.Games(0, 1);
  e.s.Set(QStringLiteral("jTOT"), 0, QStringLiteral("55"));
  e.s.Set(QStringLiteral("jTOTpct"), 0, QStringLiteral("45.5%"));
  e.s.Set(QStringLiteral("jTOT"), 1, QStringLiteral("5.50"));
  e.s.Set(QStringLiteral("jTOT"), 2, QStringLiteral("0.25"));
  e.s.Set(QStringLiteral("jTOT"), 3, QStringLiteral("99"));  // the line tab's: not printed
  e.s.Set(QStringLiteral("jEFF"), 1, QStringLiteral("0.8"));
  e.s.Set(QStringLiteral("jGAME"), 0, QStringLiteral("10"));
  e.s.Set(QStringLiteral("jTEMPS"), 1, QStringLiteral("25:30"));
  // The first record's three cells go to x 880, 985 and 1030, with the value in bold.
  e.s.records[0].rows[0].cells = QStringList{"PT", "31", "2024-02-03 @ B-AA+"};
  e.print(true);
  const QStringList c = e.calls(0);
  EXPECT_EQ(PageSize(e.preview.Picture1(0)), QStringLiteral("1294x1035"));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "PLAYER - PERFORMANCE REPORT" L 200 32 s16 bold white)")));
  EXPECT_EQ(e.m.ReportTitle, QStringLiteral("Smith #7"));
  // Right edge 1276 multiplied by 15.
  EXPECT_EQ(e.m.ReportPageRight, 1276 * 15);
  // Bands, the per-minute one too, and the records box.
  EXPECT_EQ(RowTexts(c, 83), (QStringList{"SHOTS@99.5", "TOTAL@526.5", "PERSONAL RECORDS@1074"}));
  EXPECT_EQ(RowTexts(c, 473), (QStringList{"AVERAGE PER MINUTE@526.5"}));
  EXPECT_TRUE(c.contains(QStringLiteral("B 191 463 862 483 w2 black")));
  // The records box spans x 872 to 1276 and y 73 to 613.
  EXPECT_TRUE(c.contains(QStringLiteral("B 872 73 1276 613 w2")));
  EXPECT_EQ(RowTexts(c, 110), (QStringList{"PT@880", "31@985", "2024-02-03 @ B-AA+@1030"}));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "31" C 985 110 s10 bold black)")));
  EXPECT_EQ(RowTexts(c, 446).first(), QStringLiteral("U2@880"));
  // The statistics table's frame: totals with four shot rows, the averages with three, the
  // per-minute block 186 units below the per-game one.
  for (const char* call : {"B 191 107 274 125 w2", "B 332 107 564 197 w2", "B 303 125 564 197 w2",
                           "L 303 143 564 143 w1", "L 572 179 862 179 w1", "B 216 205 564 223 w2",
                           "L 216 205 216 241 w1", "L 216 241 564 241 w1", "B 191 125 274 143 w1",
                           "B 191 311 274 329 w2", "B 191 347 274 365 w2", "B 303 329 564 383 w2",
                           "L 303 365 564 365 w1", "B 191 365 274 383 w1", "B 332 497 564 569 w2",
                           "L 572 613 862 613 w1", "B 191 515 274 533 w1"})
    EXPECT_TRUE(c.contains(QLatin1String(call))) << call;
  // None of these frames may be drawn: rules at the bottom edges 197 and 383 of the totals and
  // averages shot blocks, and a box at 533 under the per-minute block's last left cell.
  EXPECT_FALSE(c.contains(QStringLiteral("L 303 197 564 197 w1")));
  EXPECT_FALSE(c.contains(QStringLiteral("L 303 383 564 383 w1")));
  EXPECT_FALSE(c.contains(QStringLiteral("B 191 533 274 551 w2")));
  // The statistics table: totals, per game and per minute.
  EXPECT_EQ(RowTexts(c, 134).mid(0, 2), (QStringList{"55@361", "@419"}));
  EXPECT_TRUE(RowTexts(c, 134).contains(QStringLiteral("10@232.5")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "10" C 232.5 134 s10 bold black)")));
  EXPECT_EQ(RowTexts(c, 170).first(), QStringLiteral("45.5%@361"));
  // The rebound headings read ORB and DRB for the totals and OR and DR for the averages. Per game
  // the left cell is empty and jTOT's second value 5.50 is at 361.
  EXPECT_EQ(RowTexts(c, 214).mid(6, 2), (QStringList{"ORB@601", "DRB@659"}));
  EXPECT_EQ(RowTexts(c, 338).mid(0, 2), (QStringList{"@232.5", "5.50@361"}));
  EXPECT_EQ(RowTexts(c, 400).mid(6, 2), (QStringList{"OR@601", "DR@659"}));
  // Per minute, 186 units below per game, jEFF's second value and jTOT's third fill the first two
  // cells.
  EXPECT_EQ(RowTexts(c, 524).mid(0, 2), (QStringList{"0.8@232.5", "0.25@361"}));
  EXPECT_TRUE(RowTexts(c, 374).contains(QStringLiteral("25:30@232.5")));
  EXPECT_TRUE(RowTexts(c, 356).contains(QStringLiteral("Time@232.5")));
  EXPECT_TRUE(RowTexts(c, 116).contains(QStringLiteral("Games@232.5")));
  // Charts at the player's places.
  EXPECT_EQ(Only(c, QStringLiteral("P ")), (QStringList{"P 20 20 175x43", "P 20 106 157x250", "P 20 363 157x250"}));
  // Game list header and a player row: 32 cells, the position's first letter.
  EXPECT_EQ(RowTexts(c, 661).mid(0, 7),
            (QStringList{"Date@57", "Pos@256", "Vs@100", "Time@298.5", "Rat@341", "PF@375", "TF@409"}));
  EXPECT_EQ(RowTexts(c, 661).mid(7), (QStringList{"Ast@987", "BS@1021", "ST@1055", "TO@1089", "AB@1223", "@1257"}));
  EXPECT_TRUE(c.contains(QStringLiteral("L 426 661 970 661 w1")));
  const QStringList row = RowTexts(c, 688);
  ASSERT_EQ(row.size(), 32);
  // Game 0's date (cell 0) is at 57 and cell 3 at 100. Guard is cut to G at 256, then cells 8, 11,
  // 9 and 10 follow from 298.5.
  EXPECT_EQ(row.mid(0, 7), (QStringList{"0.0@57", "3.0@100", "G@256", "8.0@298.5", "11.0@341", "9.0@375", "10.0@409"}));
  // The last of the 32 cells is cell 56 at 1259.
  EXPECT_EQ(row.last(), QStringLiteral("56.0@1259"));
  // The position cell has its own box from 239 to 273.
  EXPECT_TRUE(c.contains(QStringLiteral("B 239 679 273 697 w1")));
}

TEST(PlayerReport, LineReportWithoutPerMinute) {
  Env e;
  e.Games(1, 2);
  e.s.warning[1] = true;
  e.s.Set(QStringLiteral("jTOT"), 3, QStringLiteral("99"));
  e.print(false);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "LINE - PERFORMANCE REPORT" L 200 32 s16 bold white)")));
  EXPECT_EQ(e.m.ReportTitle, QStringLiteral("Line 80-90-91-92-93"));
  EXPECT_EQ(RowTexts(c, 83).last(), QStringLiteral("LINE RECORDS@1074"));
  // Nothing is drawn at the per-minute height of 473, and its black bar is absent.
  EXPECT_TRUE(RowTexts(c, 473).isEmpty());
  EXPECT_FALSE(c.contains(QStringLiteral("B 191 463 862 483 w2 black")));
  // The line report reads jTOT index 3, the one the player report leaves out.
  EXPECT_EQ(RowTexts(c, 134).first(), QStringLiteral("99@361"));
  // Nothing of the table below the per-game block.
  for (const QString& line : c)
    if (!line.startsWith(QLatin1String("P ")) && line.section(u' ', 2, 2).toDouble() > 427 &&
        line.section(u' ', 2, 2).toDouble() < 613 && !line.contains(QLatin1String(" 872 ")) &&
        !line.contains(QLatin1String("@")))
      EXPECT_TRUE(line.startsWith(QLatin1String("T \"")) && line.contains(QLatin1String(" L 880 ")) ||
                  line.contains(QLatin1String(" C 985 ")) || line.contains(QLatin1String(" L 1030 ")))
          << line.toStdString();
  // Without the per-minute block the two court pictures move up, to y 97 and 350.
  EXPECT_EQ(Only(c, QStringLiteral("P ")), (QStringList{"P 20 20 175x43", "P 20 97 157x250", "P 20 350 157x250"}));
  // No position column: header and rows without the rule at 239; 31 cells.
  EXPECT_TRUE(c.contains(QStringLiteral("B 96 643 273 679 w1")));
  EXPECT_TRUE(Only(c, QStringLiteral("B 239 ")).isEmpty());
  EXPECT_EQ(RowTexts(c, 688).size(), 31);
}

TEST(PlayerReport, FrenchTexts) {
  Env e;
  e.m.LanguageOffset = 4000;
  // Only the season's own labels are set here; the report's titles switch with LanguageOffset
  // 4000. With no games, the results title still sits at 632.
  e.s.Set(QStringLiteral("Label26"), 48, QStringLiteral("Efficacité"));
  e.s.Set(QStringLiteral("Label26"), 21, QStringLiteral("Temps"));
  e.print(false);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "LIGNE - RAPPORT DE PERFORMANCE" L 200 32 s16 bold white)")));
  EXPECT_EQ(e.m.ReportTitle, QStringLiteral("Ligne 80-90-91-92-93"));
  EXPECT_EQ(RowTexts(c, 83).mid(0, 2), (QStringList{"TIRS@99.5", "TOTAL@526.5"}));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "RÉSULTATS PAR PARTIE" C 647 632 s12 bold white)")));
  EXPECT_TRUE(RowTexts(c, 652).contains(QStringLiteral("REBOND@1157")));
  EXPECT_TRUE(RowTexts(c, 661).contains(QStringLiteral("Temps@298.5")));
  EXPECT_TRUE(RowTexts(c, 661).contains(QStringLiteral("Eff@341")));
  EXPECT_TRUE(RowTexts(c, 320).contains(QStringLiteral("Efficacité@232.5")));
}

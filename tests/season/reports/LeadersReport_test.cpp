/*
 * Checks the team leaders report by filling a fake season's three player views with known figures,
 * printing one mode and reading back each page's drawing as text lines. Env owns the module state,
 * season, preview document and message sink. Players fills the views, and print runs
 * RapportMeneurs with a scripted answer to its question. bands and box then parse the recorded
 * calls of a page. The expected coordinates fix the layout: boxes 365 units wide at x 18, 391 and
 * 764, a 21-unit title bar, a 16-unit heading row, 15 units per player, and pages 917 units high.
 */
#include "FakeSeason.h"
#include "ReportCalls.h"

#include "season/reports/LeadersReport.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

struct Env : fake::AppInit {
  // Two user statistic labels, which the last band shows whole as its two box titles, dashes
  // included.
  Env() { m.UserStatLabels = {QStringLiteral("REB-Rebounds won"), QStringLiteral("U2----")}; }

  // n players, numbers 10, 11, ...; in every view cell c of player i holds (c + i) % 7 * 10 + i
  // (distinct in every column), games "5", position Guard for even i, Center for odd.
  void Players(int n) {
    for (int v = 0; v < 3; ++v)
      for (int i = 0; i < n; ++i) {
        // Each view gets the same players in the same order with 55 cells. The v * 1000 term keeps
        // the views' figures apart, since no other term reaches 1000. For i = 1 and c = 7 in view
        // 0 the cell holds (8 % 7) * 10 + 1 = 11.
        fake::Row& r = s.players[v].Add(QStringLiteral("J%1").arg(10 + i), 55);
        for (int c = 2; c < 53; ++c) r.cells[c] = QString::number((c + i) % 7 * 10 + i + v * 1000);
        r.cells[0] = QString::number(10 + i);
        r.cells[1] = QStringLiteral("Name%1").arg(10 + i);
        // Cell 3 is overwritten after the loop, so every player shows 5 games; cell 2 keeps its
        // computed figure.
        r.cells[3] = QStringLiteral("5");
        r.cells[53] = i % 2 ? QStringLiteral("Center") : QStringLiteral("Guard");
      }
  }
  // Resets the question count, prints the mode through a fresh LeadersReport and returns its
  // result; the callback keeps the last question as title|text and answers yes.
  bool print(int mode, bool yes = false) {
    asked = 0;
    return season::LeadersReport(s, m, preview, sink).RapportMeneurs(mode, [&](const QString& title, const QString& text) {
      ++asked;
      question = title + u'|' + text;
      return yes;
    });
  }
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }
  // The bands as "page:top", from the title bars of the left boxes.
  QStringList bands() {
    QStringList out;
    // Only frames from x 18 to 383 exactly 21 units high count as a left box's title bar; F 18 71
    // 383 92 gives band 0:71.
    static const QRegularExpression bar(QStringLiteral(R"re(^F 18 (\d+) 383 (\d+) w2$)re"));
    for (int p = 0; p < m.ReportPageCount; ++p)
      for (const QString& c : calls(p))
        if (auto b = bar.match(c); b.hasMatch() && b.captured(2).toInt() - b.captured(1).toInt() == 21)
          out << QStringLiteral("%1:%2").arg(p).arg(b.captured(1));
    return out;
  }
  // The rows of the box whose title is `title` on page `page`, as their texts joined by "|".
  QStringList box(int page, const QString& title) {
    const QStringList c = calls(page);
    static const QRegularExpression head(QStringLiteral(R"re(^T "(.*)" C ([-\d.]+) ([-\d.]+) s12 bold white$)re"));
    double left = -1, top = -1;
    for (const QString& line : c)
      if (auto h = head.match(line); h.hasMatch() && h.captured(1) == title) {
        // The title is centred on its bar, so half the box width 365 and half the bar height 21
        // lead back to the box's corner: a centre of 200.5, 81.5 gives left 18 and top 71.
        left = h.captured(2).toDouble() - 182.5;
        top = h.captured(3).toDouble() - 10.5;
        break;
      }
    QStringList rows;
    // A title not found on the page gives no rows.
    if (left < 0) return rows;
    static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" [CL] ([-\d.]+) ([-\d.]+) s8 reg black$)re"));
    // The first player row's text sits 45 units below the box top (21 bar + 16 heading + 8), e.g.
    // y 116 for top 71, and each later row 15 units lower. The scan stops at the first height with
    // no text in the box or at the page height 917.
    for (double ty = top + 37 + 8; ty < 917; ty += 15) {
      QStringList cells;
      for (const QString& line : c)
        if (auto t = text.match(line); t.hasMatch() && t.captured(3).toDouble() == ty) {
          const double x = t.captured(2).toDouble() - left;
          if (x >= 0 && x <= 365) cells << t.captured(1);
        }
      if (cells.isEmpty()) break;
      rows << cells.join(u'|');
    }
    return rows;
  }

  Module1 m;
  fake::Season s;
  ReportDocument preview{m};
  CollectingSink sink;
  int asked = 0;
  QString question;
};

}  // namespace

// A band is 37 units plus 15 per player, and bands are 6 units apart, with 6 more before the
// tenth. With 12 players a band is 37 + 180 = 217 high, so bands start 223 apart at 71, 294 and
// 517. With 26 players (427 each) two bands would end at 931, so each page holds one.
TEST(LeadersReport, BandsAndPages) {
  struct Case {
    int players;
    int pages;
    QStringList bands;  // empty: not checked band by band
  };
  const QStringList none = {"0:71",  "0:114", "0:157", "0:200", "0:243", "0:286", "0:329",
                            "0:372", "0:415", "0:464", "0:507", "0:550", "0:593", "0:636"};
  const QStringList twelve = {"0:71", "0:294", "0:517", "1:71", "1:294", "1:517", "2:71",
                              "2:294", "2:517", "3:71", "3:294", "3:517", "4:71", "4:294"};
  const QStringList sixteen = {"0:71", "0:354", "0:637", "1:71", "1:354", "1:637", "2:71",
                               "2:354", "2:637", "3:71", "3:354", "4:71", "4:354", "5:71"};
  QStringList twentySix;
  for (int p = 0; p < 14; ++p) twentySix << QStringLiteral("%1:71").arg(p);
  for (const Case& k : {Case{0, 1, none}, Case{6, 3, {}}, Case{12, 5, twelve}, Case{16, 6, sixteen},
                        Case{26, 14, twentySix}}) {
    SCOPED_TRACE(k.players);
    Env e;
    e.Players(k.players);
    e.print(0);
    EXPECT_EQ(e.m.ReportPageCount, k.pages);
    if (!k.bands.isEmpty()) EXPECT_EQ(e.bands(), k.bands);
    // Whatever the count, no drawing on any page may reach below the page height 917.
    for (int p = 0; p < e.m.ReportPageCount; ++p) EXPECT_LE(Lowest(e.calls(p)), 917);
  }
}

TEST(LeadersReport, PageAndBoxFrames) {
  Env e;
  e.Players(2);
  // Mode 1 prints averages per game; the highlight question is asked even with no player selected.
  e.print(1);
  const QStringList c = e.calls(0);
  EXPECT_EQ(PageSize(e.preview.Picture1(0)), QStringLiteral("1147x917"));
  EXPECT_TRUE(c.contains(QStringLiteral("F 18 18 1129 65 w2")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"x(T "TEAM LEADERS (AVERAGE PER GAME)" L 200 32 s16 bold white)x")));
  // The page's right edge 1129 is reported multiplied by 15.
  EXPECT_EQ(e.m.ReportPageRight, 1129 * 15);
  EXPECT_EQ(e.question, QStringLiteral("Report option|Do you want highlight the selected player?"));
  // The first box: title bar, heading row and its rules; modes 1 and 2 rule at 310.
  const int at = c.indexOf(QStringLiteral("F 18 71 383 92 w2"));
  ASSERT_GE(at, 0);
  EXPECT_EQ(c.mid(at, 15),
            (QStringList{"F 18 71 383 92 w2", R"(T "TOTAL MADE" C 200.5 81.5 s12 bold white)", "B 18 92 383 108 w2",
                         "L 38 92 38 108 w1", R"(T "#" C 28 100 s8 reg black)", "L 238 92 238 108 w1",
                         R"(T "Player Name" L 42 100 s8 reg black)", "L 273 92 273 108 w1",
                         R"(T "G" C 255.5 100 s8 reg black)", "L 328 92 328 108 w1",
                         R"(T "Total" C 300.5 100 s8 reg black)", R"(T "Avg" C 355.5 100 s8 reg black)",
                         "B 18 108 383 123 w1", "L 38 108 38 123 w1", "L 238 108 238 123 w1"}));
  // Box titles of the first band, the last band's user statistics whole.
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "TOTAL ATTEMPT" C 573.5 81.5 s12 bold white)")));
  // Box titles are 373 units apart, a 365-unit box plus an 8-unit gap: 200.5, 573.5, 946.5.
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "TOTAL %" C 946.5 81.5 s12 bold white)")));
  // With 2 players a band is 67 high and bands step 73. The step from 0:655 to 0:734 is 79, with
  // the extra 6 before the tenth band. The twelfth band opens page 1 because 807 + 73 + 67 would
  // end at 947.
  EXPECT_EQ(e.bands().mid(8), (QStringList{"0:655", "0:734", "0:807", "1:71", "1:144", "1:217"}));
  const QStringList p1 = e.calls(1);
  EXPECT_TRUE(p1.contains(QStringLiteral(R"(T "REB-Rebounds won" C 200.5 227.5 s12 bold white)")));
  EXPECT_TRUE(p1.contains(QStringLiteral(R"(T "U2----" C 573.5 227.5 s12 bold white)")));
  // Only two user statistics exist, so the last band has no third box at x 764.
  EXPECT_FALSE(p1.contains(QStringLiteral("F 764 217 1129 238 w2")));

  Env t;
  t.Players(2);
  t.print(0);
  const QStringList z = t.calls(0);
  EXPECT_TRUE(z.contains(QStringLiteral(R"x(T "TEAM LEADERS (TOTAL)" L 200 32 s16 bold white)x")));
  // In mode 0 the Total heading centres on 328, the middle of the 273 to 383 span, with no rule
  // between Total and Avg.
  EXPECT_TRUE(z.contains(QStringLiteral(R"(T "Total" C 328 100 s8 reg black)")));
  EXPECT_FALSE(z.contains(QStringLiteral("L 328 92 328 108 w1")));
}

TEST(LeadersReport, RanksTiesAndCells) {
  Env e;
  e.Players(6);
  const char* values[] = {"7", "12", "3", "12", "9", "7"};
  // Cell 7 of view 0 feeds the first box, TOTAL MADE; these values make two pairs of ties.
  for (int i = 0; i < 6; ++i) e.s.players[0].rows[i].cells[7] = QLatin1String(values[i]);
  e.print(0);
  // Ranks are dense: both 12s rank 1, 9 ranks 2, both 7s rank 3 and 3 ranks 4, here with 11 before
  // 13 and 10 before 15. Each row reads rank, name with number, games and total.
  EXPECT_EQ(e.box(0, QStringLiteral("TOTAL MADE")),
            (QStringList{"1|Name11 (11)|5|12", "1|Name13 (13)|5|12", "2|Name14 (14)|5|9", "3|Name10 (10)|5|7",
                         "3|Name15 (15)|5|7", "4|Name12 (12)|5|3"}));
  // The highlight question is asked once per print.
  EXPECT_EQ(e.asked, 1);
  EXPECT_EQ(e.m.ReportTitle, QStringLiteral("HAWKS-M"));
}

TEST(LeadersReport, EveryBoxDescendingAfterAHeaderClickAndTheListLeftByUserTwo) {
  Env e;
  e.Players(5);
  // The user sorted by assists (column 43) last: the assists box still ranks the best first.
  e.s.players[1].SortDescending(43);
  // Reversing the descending sort leaves view 1 with the fewest assists first, so the assists box
  // must order its rows itself.
  std::reverse(e.s.players[1].rows.begin(), e.s.players[1].rows.end());
  e.print(1);
  const int band = 9 + 0;  // the first band of the second group
  const QString top = e.bands().at(band);
  (void)top;
  const QStringList assists = e.box(e.bands().at(band).section(u':', 0, 0).toInt(), QStringLiteral("(Ast) Assist"));
  ASSERT_EQ(assists.size(), 5);
  QStringList avg;
  // Field 4 of a mode 1 row is its average, and the list must already be in descending numeric
  // order.
  for (const QString& r : assists) avg << r.section(u'|', 4, 4);
  QStringList sorted = avg;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toInt() > b.toInt(); });
  EXPECT_EQ(avg, sorted);
  // The view of the mode stays ordered by user statistic 2, highest first.
  const auto& rows = e.s.players[1].rows;
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_GE(rows[i - 1].cells[51].toInt(), rows[i].cells[51].toInt());
}

TEST(LeadersReport, HighlightYesNoGuardAndNumberZero) {
  struct Case {
    bool yes;
    int selected;  // -1 none
    const char* title;
    QStringList rows;
  };
  // Players 0 (Guard), 11 (Center), 12 (Guard), 13 (Center); the first box's order by cell 7.
  for (const Case& k : {
           // Without yes, or with no row selected, names stay full and the title plain. With yes,
           // the selected player's name shows and other Guards show their position in its place. A
           // Center's row does not split into four fields and reads as an empty name here.
           Case{false, 2, "HAWKS-M", {"Name0 (0)", "Name11 (11)", "Name12 (12)", "Name13 (13)"}},
           Case{true, -1, "HAWKS-M", {"Name0 (0)", "Name11 (11)", "Name12 (12)", "Name13 (13)"}},
           Case{true, 2, "HAWKS-M (Name12)", {"Guard (0)", "", "Name12 (12)", ""}},
           Case{true, 0, "HAWKS-M (Name0)", {"Name0 (0)", "", "Guard (12)", ""}},
       }) {
    SCOPED_TRACE(k.title);
    Env e;
    e.Players(4);
    for (int v = 0; v < 3; ++v) {
      // Row 0 becomes player number 0 with key J0 in every view, so a player numbered 0 goes
      // through the highlight.
      fake::Row& zero = e.s.players[v].rows[0];
      zero.key = QStringLiteral("J0");
      zero.cells[0] = QStringLiteral("0");
      zero.cells[1] = QStringLiteral("Name0");
      // Cell 7 falls from 40 to 37 down the rows of each view, so the first box lists the rows in
      // their stored order.
      for (int i = 0; i < 4; ++i) e.s.players[v].rows[i].cells[7] = QString::number(40 - i);
    }
    // Selection is read from view 0's rows, so index 0 selects player 0 and index 2 selects player
    // 12.
    if (k.selected >= 0) e.s.players[0].rows[k.selected].selected = true;
    e.print(0, k.yes);
    EXPECT_EQ(e.m.ReportTitle, QLatin1String(k.title));
    QStringList names;
    for (const QString& r : e.box(0, QStringLiteral("TOTAL MADE"))) {
      const QStringList cells = r.split(u'|');
      names << (cells.size() == 4 ? cells[1] : QString());
    }
    EXPECT_EQ(names, k.rows);
  }
}

TEST(LeadersReport, PerMinuteTimeBoxAndMissingTotalsRow) {
  Env e;
  e.Players(3);
  for (int i = 0; i < 3; ++i) {
    // View 2 has no time for anyone, so the per-minute Time box ties every row at "--". View 0's
    // times of 30:00 to 32:00 are printed as the totals.
    e.s.players[2].rows[i].cells[2] = QStringLiteral("--");
    e.s.players[0].rows[i].cells[2] = QStringLiteral("%1:00").arg(30 + i);
  }
  e.s.players[0].rows.erase(e.s.players[0].rows.begin() + 1);  // no totals row for player 11
  e.print(2);
  const QString page = e.bands().at(13).section(u':', 0, 0);
  const QStringList time = e.box(page.toInt(), QStringLiteral("Time"));
  ASSERT_EQ(time.size(), 3);
  QStringList ranks, totals;
  for (const QString& r : time) {
    const QStringList cells = r.split(u'|');
    ranks << cells[0];
    // Keeps the name without its number, plus the row's last two fields: the total and the
    // per-minute figure.
    totals << cells[1].section(u' ', 0, 0) + u'=' + cells[cells.size() - 2] + u'/' + cells.last();
  }
  // Every row ties at "--"; the total comes from the totals list, empty without a row there.
  EXPECT_EQ(ranks, (QStringList{"1", "1", "1"}));
  // Tied rows come in no checked order, so the strings are sorted before comparing.
  totals.sort();
  EXPECT_EQ(totals, (QStringList{"Name10=30:00/--", "Name11=/--", "Name12=32:00/--"}));
}

TEST(LeadersReport, PerMinuteRefusedWithoutTime) {
  Env e;
  e.Players(3);
  e.s.untimed = true;
  // Without game time, mode 2 stops before asking anything, reports one message and leaves no
  // picture or page.
  EXPECT_FALSE(e.print(2, true));
  EXPECT_EQ(e.asked, 0);
  ASSERT_EQ(e.sink.messages.size(), 1u);
  EXPECT_EQ(e.sink.messages[0].text, QStringLiteral("Not Available - Game Without Time "));
  EXPECT_EQ(e.preview.PictureCount(), 0);
  EXPECT_EQ(e.m.ReportPageCount, 0);
}

TEST(LeadersReport, FrenchTitles) {
  Env e;
  // An offset of 4000 switches the report's titles, headings and question to French.
  e.m.LanguageOffset = 4000;
  e.Players(1);
  e.print(2);
  const QStringList c = e.calls(0);
  EXPECT_TRUE(c.contains(QStringLiteral(R"x(T "MENEURS DE L'ÉQUIPE (MOYENNE PAR MINUTE)" L 200 32 s16 bold white)x")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "TOTAL RÉUSSIS" C 200.5 81.5 s12 bold white)")));
  EXPECT_TRUE(c.contains(QStringLiteral(R"(T "Moy" C 355.5 100 s8 reg black)")));
  EXPECT_EQ(e.question, QStringLiteral("Option du rapport|Voulez-vous mettre en évidence le joueur choisi?"));
}

TEST(LeadersReport, SixtyPlayersEveryPlayerInEveryBoxNothingBelowAPage) {
  Env e;
  e.Players(60);
  e.print(1);
  // 14 bands, each over two pages.
  EXPECT_EQ(e.m.ReportPageCount, 28);
  int rows = 0;
  for (int p = 0; p < e.m.ReportPageCount; ++p) {
    const QStringList c = e.calls(p);
    EXPECT_LE(Lowest(c), 917) << p;
    for (const QString& line : c)
      if (line.startsWith(QLatin1String("B ")) && line.endsWith(QLatin1String(" w1")) &&
          line.section(u' ', 4, 4).toInt() - line.section(u' ', 2, 2).toInt() == 15)
        ++rows;
  }
  // Each player fills one 15-unit row box in each of 41 boxes: 13 bands of three and the user
  // statistics band of two.
  EXPECT_EQ(rows, 41 * 60);
  // A box head again at the top of the band's second page.
  EXPECT_EQ(e.box(1, QStringLiteral("TOTAL MADE")).size(), 60 - 53);
  // 71 + 37 + 53 * 15 = 903 ends the 53rd row; a 54th would end at 918, past the page height of
  // 917.
  EXPECT_EQ(e.box(0, QStringLiteral("TOTAL MADE")).size(), 53);
}

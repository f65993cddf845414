#include "Fixture.h"
#include "ReportCalls.h"
#include "ReportTestSupport.h"
#include "scorecard/report/GameReport.h"

#include "foundation/ReportDocument.h"
#include "foundation/TextUtil.h"

#include <QRegularExpression>
#include <QSizeF>

#include <algorithm>

using namespace scorecard;
using fixture::Counters;
using P = PlayerStatRecord;

namespace {

// The layout of a page's statistic tables: title bands, column headers and runs of row bands
// ("rows 576 x3": three 19-unit bands from 576; "total 460 x2": the 24-unit bands).
QStringList Bands(const QStringList& calls) {
  static const QRegularExpression frame(QStringLiteral(R"re(^([BF]) 18 ([-\d.]+) 1299 ([-\d.]+) w(\d))re"));
  QStringList out;
  QString run;
  int runTop = 0, runCount = 0;
  auto flush = [&] {
    if (runCount) out << QStringLiteral("%1 %2 x%3").arg(run).arg(runTop).arg(runCount);
    runCount = 0;
  };
  for (const QString& c : calls) {
    const auto m = frame.match(c);
    if (!m.hasMatch()) continue;
    const int top = m.captured(2).toInt();
    const int height = m.captured(3).toInt() - top;
    if (m.captured(1) == QLatin1String("F")) {
      if (height == 25) {
        flush();
        out << QStringLiteral("title %1").arg(top);
      }
      continue;
    }
    if (height == 35) {
      if (m.captured(4) == QLatin1String("1")) {
        flush();
        out << QStringLiteral("header %1").arg(top);
      }
      continue;
    }
    const QString kind = height == 19 ? QStringLiteral("rows") : QStringLiteral("total");
    if (!runCount || kind != run || top != runTop + runCount * height) {
      flush();
      run = kind;
      runTop = top;
    }
    ++runCount;
  }
  flush();
  return out;
}

struct AppInit {
  AppInit() { EnsureReportApp(); }
};

struct Report : AppInit, fixture::Env {
  ReportDocument preview{m};

  void print() {
    if (m.ViewGame.FileName.isEmpty()) open(path());
    GameReport(card, m, preview).RapportDePartie();
  }
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }
};

// Rosters of the given sizes (jerseys from 1, every third player a guard) and line records for
// lines slots 1 to the given counts, each line having made one of two field goals; the visitor
// is the main team.
void FullGame(fixture::Env& e, int playersA, int playersB, int linesA, int linesB) {
  QStringList rosters[2];
  const int players[2] = {playersA, playersB};
  const int lines[2] = {linesA, linesB};
  GameRecord& g = e.reader.game;
  g.TeamAbb = {"AAA", "BBB"};
  g.TeamCategory = {"U16", "U16"};
  g.UserStat = {"DF-Deflections", "CH-Charges"};
  g.NbPeriods = 4;
  g.PeriodMinutes = 10;
  g.MainTeam = 0;
  for (int t = 0; t < kTeams; ++t) {
    for (int j = 1; j <= players[t]; ++j) {
      rosters[t] << QStringLiteral("%1=%2,Player %3%1").arg(j).arg(j % 3 == 0 ? 2 : 1).arg(t == 0 ? 'A' : 'B');
      e.reader.players[{t, j}] = Counters({{&P::FgMade, j % 4}, {&P::FgAtt, 4}, {&P::Dr, 1}});
    }
    for (int s = 1; s <= lines[t]; ++s) {
      LineStatRecord& l = g.LineStats[t][s];
      l.Number = static_cast<qint16>(s);
      l.Name = s == kOtherLinesSlot ? QStringLiteral("Autres") : QStringLiteral("%1-99").arg(s, 2, 10, QLatin1Char('0'));
      l.FgMade = 1;
      l.FgAtt = 2;
    }
  }
  fixture::WriteGame(e.path(), {}, rosters[0], rosters[1]);
}

// A text's width and height in twips as the report prints it.
QSizeF SizeAt(const QString& text, int size, bool bold) {
  ReportPage measure;
  measure.SetFontName("Verdana");
  measure.SetFontSize(size);
  measure.SetFontBold(bold);
  return {measure.TextWidth(text), measure.TextHeight(text)};
}

double WidthAt(const QString& text, int size, bool bold) { return SizeAt(text, size, bold).width(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Page 1

TEST(GameReport, FirstPageTexts) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.print();
  QStringList above;  // the texts above the statistic tables
  for (const QString& c : Only(r.calls(0), "T "))
    if (c.section(u' ', -4, -4).toDouble() < 425) above << c;
  const QStringList expected = {
      R"(T "VIS-U18  -Vs-  HOM-Senior" L 200 33 s16 bold white)",
      R"(T "Date: 2024-03-02   Type : Season   Location: Main Gym" L 200 54 s9 bold white)",
      R"(T "VIS" C 123 93.5 s14 bold white)",
      R"(T "HOM" C 1194 93.5 s14 bold white)",
      R"(T "1" C 508.5 93.5 s14 bold white)",
      R"(T "2" C 607.5 93.5 s14 bold white)",
      R"(T "3" C 706.5 93.5 s14 bold white)",
      R"(T "4" C 805.5 93.5 s14 bold white)",
      R"(T "OT" C 904.5 93.5 s14 bold white)",
      R"(T "Total" C 1003.5 93.5 s14 bold white)",
      R"(T "Points" C 295.5 131 s14 bold black)",
      R"(T "Fouls" C 295.5 203 s14 bold black)",
      R"(T "VIS" C 395.5 119 s14 bold black)",
      R"(T "VIS" C 395.5 191 s14 bold black)",
      R"(T "HOM" C 395.5 143 s14 bold black)",
      R"(T "HOM" C 395.5 215 s14 bold black)",
      // Periods 1 to 4 and the overtime column, as the score card's grid shows them.
      R"(T "10" C 508.5 119 s14 bold black)", R"(T "11" C 508.5 143 s14 bold black)",
      R"(T "2" C 508.5 191 s14 bold black)",  R"(T "1" C 508.5 215 s14 bold black)",
      R"(T "12" C 607.5 119 s14 bold black)", R"(T "13" C 607.5 143 s14 bold black)",
      R"(T "3" C 607.5 191 s14 bold black)",  R"(T "1" C 607.5 215 s14 bold black)",
      R"(T "14" C 706.5 119 s14 bold black)", R"(T "15" C 706.5 143 s14 bold black)",
      R"(T "5" C 706.5 191 s14 bold black)",  R"(T "1" C 706.5 215 s14 bold black)",
      R"(T "16" C 805.5 119 s14 bold black)", R"(T "13" C 805.5 143 s14 bold black)",
      R"(T "4" C 805.5 191 s14 bold black)",  R"(T "1" C 805.5 215 s14 bold black)",
      R"(T "8" C 904.5 119 s14 bold black)",  R"(T "12" C 904.5 143 s14 bold black)",
      R"(T "7" C 904.5 191 s14 bold black)",  R"(T "1" C 904.5 215 s14 bold black)",
      R"(T "60" C 1003.5 119 s14 bold black)",
      R"(T "64" C 1003.5 143 s14 bold black)",
      R"(T "17" C 1003.5 191 s14 bold black)",
      R"(T "4" C 1003.5 215 s14 bold black)",
      R"(T "Possession" C 397.5 257 s14 bold white)",
      R"(T "Ahead" C 325 280 s10 reg black)",
      R"(T "NBR" C 415 280 s10 reg black)",
      R"(T "Time" C 487.5 280 s10 reg black)",
      R"(T "VIS" C 325 312 s14 bold black)",
      R"(T "Tied" C 325 354 s14 reg black)",
      R"(T "HOM" C 325 396 s14 bold black)",
      // Visitor ahead, tied, home ahead.
      R"(T "3" C 415 312 s14 bold black)",  R"(T "15:00" C 487.5 312 s14 bold black)",
      R"(T "4" C 415 354 s14 bold black)",  R"(T "11:40" C 487.5 354 s14 bold black)",
      R"(T "2" C 415 396 s14 bold black)",  R"(T "13:20" C 487.5 396 s14 bold black)",
      R"(T "Parameters" C 646.5 257 s14 bold white)",
      R"(T "Periods" R 689 280 s10 reg black)",
      R"(T "Min./Period" R 689 301.5 s10 reg black)",
      R"(T "Bonus after..." R 689 322.5 s10 reg black)",
      R"(T "Maximum PF" R 689 343.5 s10 reg black)",
      R"(T "Maximum TF" R 689 364.5 s10 reg black)",
      R"(T "4" C 714 280 s10 bold black)",
      R"(T "10:00" C 714 301.5 s8 bold black)",  // smaller, to fit its cell
      R"(T "5" C 714 322.5 s10 bold black)",
      R"(T "5" C 714 343.5 s10 bold black)",
      R"(T "2" C 714 364.5 s10 bold black)",
      R"(T "Statistician" C 646.5 385.5 s10 reg black)",
      R"(T "Sam" C 646.5 406.5 s10 bold black)",
      R"(T "Notes" C 904.5 257 s14 bold white)",
      R"(T "Close game" L 760 286 s8 reg black)",
      // The preview's page stamp, at the end of the report.
      R"(T "Page 1-1" R 1295 30 s10 reg white)",
  };
  EXPECT_EQ(above, expected);
}

TEST(GameReport, FirstPageFrameAndCharts) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.print();
  QStringList shapes;  // everything but texts above the statistic tables
  for (const QString& c : r.calls(0))
    if (!c.startsWith("T ") && c.section(u' ', 2, 2).toDouble() < 425) shapes << c;
  QStringList expected = {
      "F 18 18 1299 65 w2",  // the page band and its logo
      "P 20 20 175x43",
      "F 18 80 228 107 w2",   "F 1089 80 1299 107 w2", "F 459 80 1053 107 w2",
      "F 258 245 537 269 w2", "F 558 245 735 269 w2",  "F 756 245 1053 269 w2",
      "B 18 80 228 417 w2",   "B 1089 80 1299 417 w2", "B 258 107 1053 155 w2",
      "B 258 179 1053 227 w2", "B 258 245 537 417 w2", "B 558 245 735 417 w2",
      "B 756 245 1053 417 w2",
      "B 332 107 1053 131 w1", "B 332 179 1053 203 w1",
  };
  for (int x : {459, 558, 657, 756, 855, 954})
    expected << QStringLiteral("B %1 107 %1 155 w1").arg(x) << QStringLiteral("B %1 179 %1 227 w1").arg(x);
  expected << "B 332 107 332 155 w1"
           << "B 332 179 332 227 w1"
           << "B 392 269 438 417 w1";
  for (int y : {291, 333, 375})
    expected << QStringLiteral("B 258 %1 537 %1 w1").arg(y) << QStringLiteral("B 558 %1 735 %1 w1").arg(y)
             << QStringLiteral("B 558 %1 735 %1 w1").arg(y + 21);
  expected << "B 693 269 693 375 w1"
           << "P 27 112 189x300"
           << "P 1098 112 189x300";
  EXPECT_EQ(shapes, expected);
}

TEST(GameReport, PeriodsNotPlayedAndGameWithoutClock) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.reader.game.CurrentPeriod = 2;  // periods 3, 4 and overtime not played yet
  r.reader.game.PeriodMinutes = 0;
  r.reader.game.NoClock = true;
  r.print();
  const QStringList calls = r.calls(0);
  for (double x : {706.5, 805.5, 904.5})
    for (double ty : {119.0, 143.0, 191.0, 215.0})
      EXPECT_TRUE(calls.contains(QStringLiteral(R"(T "---" C %1 %2 s14 bold black)").arg(x).arg(ty))) << x << " " << ty;
  EXPECT_TRUE(calls.contains(R"(T "12" C 607.5 119 s14 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "00:00" C 714 301.5 s8 bold black)"));
  // The possession table stays as it is.
  EXPECT_TRUE(calls.contains(R"(T "15:00" C 487.5 312 s14 bold black)"));
}

TEST(GameReport, TeamFoulTotalsAreTheSumOfThePeriods) {
  Report r;
  fixture::LiveOvertimeGame(r);
  // The game-total slot is never counted: the totals come from periods 1 to 8.
  r.reader.game.TeamFouls[0] = {0, 2, 3, 5, 4, 1, 2, 0, 3};
  r.reader.game.TeamFouls[1] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
  r.print();
  const QStringList calls = r.calls(0);
  EXPECT_TRUE(calls.contains(R"(T "20" C 1003.5 191 s14 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "0" C 1003.5 215 s14 bold black)"));
}

// Figures past 32,767 are printed as they are: the game's score and team fouls, a player's
// counts, points and rating.
TEST(GameReport, FiguresPast32767) {
  Report r;
  fixture::LiveOvertimeGame(r);
  GameRecord& g = r.reader.game;
  g.Score[0] = {163456, 40000, 40000, 40000, 40000, 3456, 0, 0, 0};
  g.TeamFouls[0] = {0, 33000, 3, 5, 4, 1, 2, 0, 0};
  r.reader.players[{0, 5}] =
      Counters({{&P::F3Made, 20000}, {&P::F3Att, 30000}, {&P::FgMade, 10000}, {&P::FgAtt, 10000}, {&P::Ast, 40000}});
  r.print();
  const QStringList calls = r.calls(0);
  const QStringList visitorPoints = RowTexts(calls, 119);
  for (const char* t : {"40000@508.5", "40000@607.5", "40000@706.5", "40000@805.5", "3456@904.5", "163456@1003.5"})
    EXPECT_TRUE(visitorPoints.contains(QLatin1String(t))) << t;
  EXPECT_TRUE(RowTexts(calls, 191).contains("33015@1003.5"));
  // Bea Cruz: rating 80,000 + 40,000 - 10,000 missed threes.
  const QStringList bea = RowTexts(calls, 730);
  for (const char* t : {"110000@243", "30000@320", "40000@345", "75.0@375", "80000@406", "10000@427.5", "20000@505.5",
                        "20000@526.5", "30000@547.5", "60000@604.5", "40000@1120.5"})
    EXPECT_TRUE(bea.contains(QLatin1String(t))) << t;
  // Each figure of her row and of the two team totals' rows stays in its cell: it crosses no
  // rule of its band and overlaps no figure beside it.
  for (const double ty : {472.0, 496.0, 730.0}) {
    SCOPED_TRACE(ty);
    static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" C ([-\d.]+) ([-\d.]+) s(\d+) (bold|reg) )re"));
    static const QRegularExpression rule(QStringLiteral(R"re(^([BL]) ([-\d.]+) ([-\d.]+) ([-\d.]+) ([-\d.]+) )re"));
    struct Extent {
      QString text;
      double left, right;
    };
    std::vector<Extent> figures;
    std::vector<double> rules;
    for (const QString& c : calls) {
      if (auto m = text.match(c); m.hasMatch() && m.captured(3).toDouble() == ty && m.captured(2).toDouble() > 228) {
        const double half = WidthAt(m.captured(1), m.captured(4).toInt(), m.captured(5) == "bold") / 15 / 2;
        figures.push_back({m.captured(1), m.captured(2).toDouble() - half, m.captured(2).toDouble() + half});
      } else if (auto b = rule.match(c); b.hasMatch() && b.captured(3).toDouble() < ty && b.captured(5).toDouble() > ty) {
        rules.push_back(b.captured(2).toDouble());
        if (b.captured(1) == "B") rules.push_back(b.captured(4).toDouble());
      }
    }
    ASSERT_GT(figures.size(), 30u);
    std::sort(figures.begin(), figures.end(), [](const Extent& a, const Extent& b) { return a.left < b.left; });
    for (size_t i = 0; i < figures.size(); ++i) {
      const Extent& f = figures[i];
      if (i > 0) EXPECT_LE(figures[i - 1].right, f.left) << figures[i - 1].text.toStdString() << " " << f.text.toStdString();
      for (const double x : rules) EXPECT_FALSE(f.left < x && x < f.right) << f.text.toStdString() << " crosses " << x;
    }
  }
}

TEST(GameReport, FrenchTexts) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.m.LanguageOffset = 4000;
  r.print();
  const QStringList calls = r.calls(0);
  for (const char* c : {R"(T "Date: 2024-03-02   Type : Saison   Endroit: Main Gym" L 200 54 s9 bold white)",
                        R"(T "TS" C 904.5 93.5 s14 bold white)", R"(T "Fautes" C 295.5 203 s14 bold black)",
                        R"(T "Paramètres" C 646.5 257 s14 bold white)", R"(T "Égalité" C 325 354 s14 reg black)",
                        R"(T "Points" C 295.5 131 s14 bold black)", R"(T "Total" C 1003.5 93.5 s14 bold white)",
                        R"(T "Possession" C 397.5 257 s14 bold white)", R"(T "Notes" C 904.5 257 s14 bold white)",
                        R"(T "SOMMAIRE PAR JOUEUR HOM" C 658.5 528.5 s14 bold white)",
                        R"(T "Nom du joueur" C 103 558.5 s10 reg black)", R"(T "R" C 320 567 s8 reg black)",
                        R"(T "REBOND" C 1225.5 549.5 s8 bold black)"})
    EXPECT_TRUE(calls.contains(QString::fromUtf8(c))) << c;
}

// ---------------------------------------------------------------------------------------------
// Notes

TEST(GameReport, NotesOfOneCharacterPrintNothing) {
  for (const char* notes : {"", "x"}) {
    Report r;
    fixture::LiveOvertimeGame(r);
    r.reader.game.Notes = notes;
    r.print();
    for (const QString& c : Only(r.calls(0), "T "))
      EXPECT_FALSE(c.contains(" L 760 ")) << c.toStdString();
    EXPECT_TRUE(r.calls(0).contains("B 756 245 1053 417 w2"));
  }
}

TEST(GameReport, NotesWrapInsideTheirBox) {
  EnsureReportApp();
  ReportPage page;
  page.SetFontName("Verdana");
  page.SetFontSize(8);
  const double limit = (1049 - 760) * 15 - 400;
  const double h = page.TextHeight(QString());
  auto widthOk = [&](const QStringList& lines) {
    for (const QString& l : lines)
      if (!(page.TextWidth(l) < limit)) return false;
    return true;
  };

  // Short notes: one line, as they are.
  EXPECT_EQ(GameReport::NotesLines(page, "Close game"), QStringList{"Close game"});

  // Three words where the first fits and the first two do not: the second line holds the last
  // two words, the last word joining unmeasured.
  QString w1 = "a", w2 = "b";
  while (page.TextWidth(w1 + 'a') < limit * 0.6) w1 += 'a';
  while (page.TextWidth(w2 + 'b') < limit * 0.5) w2 += 'b';
  EXPECT_EQ(GameReport::NotesLines(page, w1 + ' ' + w2 + " c"), (QStringList{w1 + ' ', w2 + " c"}));

  // A word wider than the box is broken where it must be, wherever it stands, so every piece
  // fits and nothing is lost. (A short last word still joins its line unmeasured.)
  const QString word = QString(120, 'W');
  for (const QString& notes : {word, "Tip: " + word, word + " end"}) {
    const QStringList lines = GameReport::NotesLines(page, notes);
    QStringList pieces = lines;
    pieces.replaceInStrings(" end", "");
    EXPECT_TRUE(widthOk(pieces)) << lines.join('|').toStdString();
    EXPECT_GE(lines.size(), 2);
    QString joined = lines.join(QString());
    EXPECT_EQ(joined.remove(' '), QString(notes).remove(' '));
  }

  // Long notes: the lines stop above the box's bottom, the last one cut with "...".
  QString notes;
  for (int i = 1; i <= 200; ++i) notes += QStringLiteral("word%1 ").arg(i);
  notes += "end";
  const QStringList lines = GameReport::NotesLines(page, notes);
  ASSERT_GE(lines.size(), 2);
  EXPECT_TRUE(widthOk(lines));
  EXPECT_TRUE(lines.last().endsWith("...")) << lines.last().toStdString();
  double y = 286 * 15;
  for (int i = 1; i < lines.size(); ++i) y = ToInt32(h + y + 14);
  EXPECT_LE(y + h / 2, 416 * 15);   // the last line stays inside the box
  EXPECT_GT(ToInt32(h + y + 14) + h / 2, 416 * 15);  // and another would not
  QString shown = lines.join(QString());
  shown.chop(3);
  EXPECT_TRUE(notes.startsWith(shown));
}

TEST(GameReport, LongNotesOnThePage) {
  Report r;
  fixture::LiveOvertimeGame(r);
  QString notes;
  for (int i = 0; i < 60; ++i) notes += "Good defence in the second half. ";
  r.reader.game.Notes = notes;
  r.print();
  QStringList ys;
  QString last;
  for (const QString& c : Only(r.calls(0), "T "))
    if (c.contains(" L 760 ")) {
      ys << c.section(u' ', -4, -4);
      last = c;
    }
  // Lines one text height plus 14 twips apart, from the box's top to its bottom.
  EXPECT_EQ(ys.first(), "286");
  EXPECT_LT(ys.last().toDouble(), 417 - 4);
  EXPECT_TRUE(last.contains(R"(..." L 760 )")) << last.toStdString();
}

// ---------------------------------------------------------------------------------------------
// Statistic tables

TEST(GameReport, ShortGameOnOnePage) {
  Report r;
  fixture::LiveOvertimeGame(r);  // home team main
  r.print();
  EXPECT_EQ(r.m.ReportPageCount, 1);
  EXPECT_FALSE(r.m.ReportPortrait);
  EXPECT_EQ(r.m.ReportTitle, "");
  EXPECT_EQ(Bands(r.calls(0)), (QStringList{"header 425", "total 460 x2",                       // TOTAL
                                            "title 516", "header 541", "rows 576 x3",            // HOM players
                                            "title 641", "header 666", "rows 701 x4",            // VIS players
                                            "title 785", "header 810", "rows 845 x1",            // HOM lines
                                            "title 872", "header 897", "rows 932 x3"}));         // VIS lines
  const QStringList calls = r.calls(0);
  EXPECT_TRUE(calls.contains(R"(T "TOTAL" C 123 442.5 s14 bold white)"));
  EXPECT_TRUE(calls.contains(R"(T "SUMMARY BY PLAYER HOM" C 658.5 528.5 s14 bold white)"));
  EXPECT_TRUE(calls.contains(R"(T "SUMMARY BY LINE VIS" C 658.5 884.5 s14 bold white)"));
  EXPECT_EQ(r.preview.Picture1(0).Tag(), "1");
  EXPECT_EQ(r.preview.CurrentPage(), 0);
  // The page stamp of the preview's end.
  EXPECT_TRUE(r.preview.Picture1(0).Record().contains(
      R"(PrintText "Page 1-1" R (19425, 450) bold 0 colour &HFFFFFF size 10)"));
}

TEST(GameReport, TotalRowsShowTheTotalsPanel) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.open(r.path());
  r.card.lvwSTAT_ItemCheck(0, "K5", false);  // unticked: out of VIS's TOTAL row, still printed
  r.print();
  const QStringList calls = r.calls(0);
  // Home first (the main team); a negative rating keeps its sign.
  EXPECT_EQ(RowTexts(calls, 472),
            (QStringList{"HOM@133.5", "-2@243", "0@270.5", "0@295.5", "1@320", "1@345", "100.0@375", "2@406",
                         "1@427.5", "1@448.5", "100.0@477", "2@505.5", "0@526.5", "0@547.5", "0.0@576", "0@604.5",
                         "0@625.5", "0@646.5", "0.0@675", "0@703.5", "0@724.5", "0@745.5", "0.0@774", "0@802.5",
                         "0@823.5", "0@844.5", "0.0@873", "0@901.5", "0@922.5", "0@943.5", "0.0@972", "0@1000.5",
                         "0@1021.5", "0@1042.5", "0.0@1071", "0@1099.5", "0@1120.5", "0@1141.5", "0@1162.5",
                         "4@1183.5", "0@1204.5", "0@1225.5", "0@1246.5", "0@1267.5", "0@1288.5"}));
  const QStringList vis = RowTexts(calls, 496);
  EXPECT_EQ(vis.mid(0, 5), (QStringList{"VIS@133.5", "-1@243", "0@270.5", "0@295.5", "2@320"}));
  EXPECT_TRUE(vis.contains("1@625.5"));  // Ann's one free throw of three
  // Bea's row is printed all the same.
  EXPECT_EQ(RowTexts(calls, 730).mid(0, 2), (QStringList{"5@28.5", "Bea Cruz@103"}));
}

TEST(GameReport, PlayerAndLineRows) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.print();
  const QStringList calls = r.calls(0);
  // Bea Cruz, the second visitor row (band 720): rating 19 + 2 + 4 + 3 + 1 + 1 - (14 - 10) - 2.
  EXPECT_EQ(RowTexts(calls, 730),
            (QStringList{"5@28.5",     "Bea Cruz@103", "F@178",       "12:34@209",   "24@243",     "3@270.5",
                         "1@295.5",    "10@320",       "14@345",      "71.4@375",    "19@406",     "4@427.5",
                         "6@448.5",    "66.7@477",     "8@505.5",     "1@526.5",     "2@547.5",    "50.0@576",
                         "3@604.5",    "2@625.5",      "2@646.5",     "100.0@675",   "2@703.5",    "1@724.5",
                         "1@745.5",    "100.0@774",    "2@802.5",     "0@823.5",     "1@844.5",    "0.0@873",
                         "0@901.5",    "1@922.5",      "1@943.5",     "100.0@972",   "2@1000.5",   "1@1021.5",
                         "1@1042.5",   "100.0@1071",   "2@1099.5",    "3@1120.5",    "1@1141.5",   "1@1162.5",
                         "2@1183.5",   "2@1204.5",     "4@1225.5",    "6@1246.5",    "2@1267.5",   "1@1288.5"}));
  // The bold columns and the name's size.
  EXPECT_TRUE(calls.contains(R"(T "3" C 1120.5 730 s8 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "2" C 1204.5 730 s8 reg black)"));
  EXPECT_TRUE(calls.contains(R"(T "Bea Cruz" C 103 730 s10 reg black)"));
  // Visitor line in slot 1 (band 932, texts at 942): no position, the key at 114.
  const QStringList line = RowTexts(calls, 942);
  EXPECT_EQ(line.mid(0, 12), (QStringList{"1@28.5", "04-05-12@114", "@178", "00:00@209", "4@243", "0@270.5",
                                          "0@295.5", "3@320", "5@345", "60.0@375", "6@406", "3@427.5"}));
  EXPECT_TRUE(calls.contains(R"(T "04-05-12" C 114 942 s10 reg black)"));
  // Slot order, not the list's sort: 4, 5, 0, 12; then the lines 1, 2 and "Autres".
  QStringList numbers;
  for (int ty : {710, 730, 748, 768, 942, 960, 980}) numbers << RowTexts(calls, ty).value(0);
  EXPECT_EQ(numbers, (QStringList{"4@28.5", "5@28.5", "0@28.5", "12@28.5", "1@28.5", "2@28.5", "100@28.5"}));
}

TEST(GameReport, RowGridsAndHeaders) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.print();
  const QStringList calls = r.calls(0);
  // A player row band: frame, separators and the light-yellow groups; drawn before its texts.
  const qsizetype at = calls.indexOf("B 18 701 1299 720 w1");
  ASSERT_GE(at, 0);
  QStringList band = calls.mid(at, 29);
  QStringList expected = {"B 18 701 1299 720 w1", "L 39 701 39 720 w1",     "L 168 701 168 720 w1",
                          "L 189 701 189 720 w1", "L 228 701 228 720 w1",   "L 258 701 258 720 w1",
                          "L 283 701 283 720 w1", "B 308 701 417 720 w1 yellow"};
  for (int k = 0; k <= 6; ++k)
    expected << QStringLiteral("B %1 701 %2 720 w1%3").arg(417 + 99 * k).arg(516 + 99 * k).arg(k % 2 ? " yellow" : "")
             << QStringLiteral("L %1 701 %1 720 w1").arg(417 + 99 * k);
  for (int x : {1110, 1131, 1152, 1173, 1194, 1257, 1278}) expected << QStringLiteral("L %1 701 %1 720 w1").arg(x);
  EXPECT_EQ(band, expected);
  EXPECT_TRUE(calls.value(at + 29).startsWith("T \"4\" C 28.5 710 "));

  // A line row has no separator at 168; a TOTAL band none at 39, 168 and 189.
  EXPECT_FALSE(calls.contains("L 168 932 168 951 w1"));
  EXPECT_TRUE(calls.contains("L 189 932 189 951 w1"));
  for (const char* sep : {"L 39 460 39 484 w1", "L 168 460 168 484 w1", "L 189 460 189 484 w1"})
    EXPECT_FALSE(calls.contains(sep)) << sep;
  EXPECT_TRUE(calls.contains("L 228 460 228 484 w1"));
  EXPECT_TRUE(calls.contains("F 18 425 228 460 w1"));

  // The player header of the TOTAL table and the line header of the last table.
  const QStringList total = RowTexts(calls, 442.5);
  EXPECT_EQ(total.mid(0, 7), (QStringList{"#@28.5", "Player Name@103", "P@178", "Time@209", "Rat.@243", "PF@270.5",
                                          "TF@295.5"}));
  EXPECT_EQ(total.last(), "TOTAL@123");
  EXPECT_EQ(RowTexts(calls, 433.5).mid(0, 3), (QStringList{"TOTAL@362.5", "FG@466.5", "F3@565.5"}));
  EXPECT_EQ(RowTexts(calls, 451), (QStringList{"M@320",    "A@345",    "%@375",    "PT@406",   "M@427.5",
                                               "A@448.5",  "%@477",    "PT@505.5", "M@526.5",  "A@547.5",
                                               "%@576",    "PT@604.5", "M@625.5",  "A@646.5",  "%@675",
                                               "PT@703.5", "M@724.5",  "A@745.5",  "%@774",    "PT@802.5",
                                               "M@823.5",  "A@844.5",  "%@873",    "PT@901.5", "M@922.5",
                                               "A@943.5",  "%@972",    "PT@1000.5", "M@1021.5", "A@1042.5",
                                               "%@1071",   "PT@1099.5", "Off@1204.5", "Def@1225.5", "T@1246.5"}));
  EXPECT_TRUE(calls.contains(R"(T "REBOUND" C 1225.5 433.5 s8 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "LUL" C 763.5 433.5 s8 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "DF" C 1267.5 442.5 s8 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "CH" C 1288.5 442.5 s8 bold black)"));
  EXPECT_TRUE(calls.contains("L 308 442.5 1110 442.5 w1"));
  EXPECT_TRUE(calls.contains("B 1194 425 1257 442.5 w1"));
  EXPECT_TRUE(calls.contains("B 18 425 1299 460 w2"));
  const QStringList lines = RowTexts(calls, 914.5);  // the visitor line header at 897
  EXPECT_EQ(lines.mid(0, 4), (QStringList{"#@28.5", "Line@114", "Time@209", "Rat.@243"}));
  EXPECT_TRUE(calls.contains(R"(T "Line" C 114 914.5 s8 reg black)"));
  EXPECT_FALSE(calls.contains("L 168 897 168 932 w1"));
}

TEST(GameReport, PageBreaksOfAThreePageGame) {
  Report r;
  FullGame(r, 15, 15, 30, 10);
  r.print();
  EXPECT_EQ(r.m.ReportPageCount, 3);
  EXPECT_EQ(Bands(r.calls(0)), (QStringList{"header 425", "total 460 x2", "title 516", "header 541", "rows 576 x15",
                                            "title 869", "header 894", "rows 929 x6"}));
  EXPECT_EQ(Bands(r.calls(1)), (QStringList{"title 73", "header 98", "rows 133 x9",  // BBB players go on
                                            "title 312", "header 337", "rows 372 x30",
                                            "title 950", "header 975", "rows 1010 x2"}));
  EXPECT_EQ(Bands(r.calls(2)), (QStringList{"title 73", "header 98", "rows 133 x8"}));
  // A continued table repeats its title; every page has its header band and its stamp.
  EXPECT_TRUE(r.calls(1).contains(R"(T "SUMMARY BY PLAYER BBB" C 658.5 85.5 s14 bold white)"));
  EXPECT_TRUE(r.calls(2).contains(R"(T "SUMMARY BY LINE BBB" C 658.5 85.5 s14 bold white)"));
  for (int p = 0; p < 3; ++p) {
    EXPECT_EQ(r.calls(p).value(0), "F 18 18 1299 65 w2");
    EXPECT_TRUE(r.calls(p).contains(R"(T "AAA-U16  -Vs-  BBB-U16" L 200 33 s16 bold white)"));
    EXPECT_TRUE(r.preview.Picture1(p).Record().contains(
        QStringLiteral(R"(PrintText "Page %1-3" R (19425, 450) bold 0 colour &HFFFFFF size 10)").arg(p + 1)));
    EXPECT_EQ(r.preview.Picture1(p).Tag(), "1");
  }
  r.preview.NextPage();
  r.preview.NextPage();
  EXPECT_FALSE(r.preview.NextPage());
}

TEST(GameReport, LargestGameFillsSixPages) {
  Report r;
  FullGame(r, 15, 15, 100, 100);
  r.print();
  EXPECT_EQ(r.m.ReportPageCount, 6);
  EXPECT_EQ(Bands(r.calls(1)), (QStringList{"title 73", "header 98", "rows 133 x9", "title 312", "header 337",
                                            "rows 372 x35"}));
  EXPECT_EQ(Bands(r.calls(2)), (QStringList{"title 73", "header 98", "rows 133 x48"}));
  EXPECT_EQ(Bands(r.calls(3)), (QStringList{"title 73", "header 98", "rows 133 x17", "title 464", "header 489",
                                            "rows 524 x27"}));
  EXPECT_EQ(Bands(r.calls(4)), (QStringList{"title 73", "header 98", "rows 133 x48"}));
  EXPECT_EQ(Bands(r.calls(5)), (QStringList{"title 73", "header 98", "rows 133 x25"}));
  // The last line of each team gathers the others.
  EXPECT_TRUE(r.calls(5).contains(R"(T "Autres" C 114 598 s10 reg black)"));
  EXPECT_EQ(r.preview.Picture1(5).Record().filter(R"(PrintText "Page 6-6")").size(), 1);
}

TEST(GameReport, TableHeaderAtThePageEnd) {
  // 9 + 8 players put the first line table's header at 975: it starts page 2.
  Report r;
  FullGame(r, 9, 8, 3, 0);
  r.print();
  EXPECT_EQ(r.m.ReportPageCount, 2);
  EXPECT_EQ(Bands(r.calls(0)).mid(2), (QStringList{"title 516", "header 541", "rows 576 x9", "title 755",
                                                   "header 780", "rows 815 x8"}));
  EXPECT_EQ(Bands(r.calls(1)), (QStringList{"title 73", "header 98", "rows 133 x3"}));
}

TEST(GameReport, ThresholdsOfTheTableCursor) {
  struct Case {
    int y;
    QStringList page0, page1;
  };
  // A header from 975 on goes to a new page; a header at 974 stays, and its first row (the
  // header ending at 1034) opens the next page at once.
  const Case cases[] = {
      {974, {"title 974", "header 999"}, {"title 73", "header 98", "rows 133 x2"}},
      {975, {}, {"title 73", "header 98", "rows 133 x2"}},
  };
  for (const Case& c : cases) {
    Report r;
    FullGame(r, 2, 1, 0, 0);  // the second team entered as a whole: no table
    r.open(r.path());
    GameReport report(r.card, r.m, r.preview);
    report.ReportPageHeader(0, 15);
    report.cursor.y = c.y;
    report.PlayerSummaries();
    EXPECT_EQ(Bands(r.calls(0)), c.page0) << c.y;
    EXPECT_EQ(Bands(r.calls(1)), c.page1) << c.y;
    EXPECT_EQ(r.m.ReportPageCount, 2);
  }
  // A row at 1033 still fits; at 1034 the table goes on under a repeated title and header.
  for (int y : {1033, 1034}) {
    Report r;
    FullGame(r, 2, 1, 0, 0);
    r.open(r.path());
    GameReport report(r.card, r.m, r.preview);
    report.ReportPageHeader(0, 15);
    report.cursor.y = y - 60;  // a titled header of 60 units before the first row
    report.PlayerSummaries();
    const QStringList bands = Bands(r.calls(0));
    ASSERT_FALSE(bands.isEmpty());
    if (y == 1033) {
      EXPECT_EQ(bands.last(), "rows 1033 x1");
      EXPECT_EQ(Bands(r.calls(1)), (QStringList{"title 73", "header 98", "rows 133 x1"}));
    } else {
      EXPECT_EQ(bands.last(), QStringLiteral("header %1").arg(y - 35));
      EXPECT_EQ(Bands(r.calls(1)), (QStringList{"title 73", "header 98", "rows 133 x2"}));
    }
  }
}

TEST(GameReport, TeamsLeftOutOfTheSummaries) {
  // The visitor entered as a whole (one roster key): no player or line summary, but its
  // TOTAL row; the home team without lines: no line summary.
  Report r;
  fixture::WriteGame(r.path(), {}, {"0=0,Team"}, {"7=1,Eve Gray", "9=2,Fay Hill"});
  GameRecord& g = r.reader.game;
  g.TeamAbb = {"VIS", "HOM"};
  g.LineStats[0][1].Number = 1;
  g.LineStats[0][1].Name = "00";
  g.LineStats[1][1].Name = "x";  // one character: no line recorded
  r.print();
  EXPECT_EQ(Bands(r.calls(0)), (QStringList{"header 425", "total 460 x2", "title 516", "header 541", "rows 576 x2"}));
  EXPECT_EQ(RowTexts(r.calls(0), 496).value(0), "HOM@133.5");
  EXPECT_EQ(RowTexts(r.calls(0), 472).value(0), "VIS@133.5");
}

// A text printed centred on page 1 at (x, ty): its text and size; size 0 when none is.
std::pair<QString, int> PrintedAt(const QStringList& calls, double x, double ty) {
  static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" C ([-\d.]+) ([-\d.]+) s(\d+) )re"));
  for (const QString& c : calls)
    if (auto m = text.match(c); m.hasMatch() && m.captured(2).toDouble() == x && m.captured(3).toDouble() == ty)
      return {m.captured(1), m.captured(4).toInt()};
  return {QString(), 0};
}

// The texts printed centred at x with their centre between top and bottom on page 1, top to
// bottom.
struct PrintedLine {
  QString text;
  double y;
  int size;
};
QList<PrintedLine> PrintedBetween(const QStringList& calls, double x, double top, double bottom) {
  static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" C ([-\d.]+) ([-\d.]+) s(\d+) )re"));
  QList<PrintedLine> lines;
  for (const QString& c : calls) {
    const auto m = text.match(c);
    const double y = m.captured(3).toDouble();
    if (m.hasMatch() && m.captured(2).toDouble() == x && y > top && y < bottom)
      lines.append({m.captured(1), y, m.captured(4).toInt()});
  }
  std::sort(lines.begin(), lines.end(), [](const PrintedLine& a, const PrintedLine& b) { return a.y < b.y; });
  return lines;
}

TEST(GameReport, LongNamesStayInsideTheirCells) {
  const QString names[] = {"Ann Lee", "Jean-Baptiste Martin", "Maximiliana Wolfeschlegelsteinhausen"};
  const QString keys[] = {"04-05-12", "01-02-03-04-05-06-07-08", "01-02-03-04-05-06-07-08-09-10-11-12-13-14-15"};
  Report r;
  fixture::WriteGame(r.path(), {}, {"1=1," + names[0], "2=2," + names[1], "3=0," + names[2]}, {"7=1,Eve Gray"});
  r.reader.game.TeamAbb = {"VIS", "HOM"};
  for (int s = 1; s <= 3; ++s) {
    r.reader.game.LineStats[0][s].Number = static_cast<qint16>(s);
    r.reader.game.LineStats[0][s].Name = keys[s - 1];
  }
  r.print();
  QStringList calls;
  for (int p = 0; p < r.m.ReportPageCount; ++p) calls << r.calls(p);

  // The name cells: a player's from 39 to 168 (centre 103), a line's from 39 to 189 (centre 114),
  // each with two units of margin on either side.
  struct Cell {
    double x;
    double room;
  };
  const Cell player{103, (168 - 39 - 4) * 15.0}, line{114, (189 - 39 - 4) * 15.0};
  auto check = [&](const QString& whole, const Cell& cell) {
    SCOPED_TRACE(whole.toStdString());
    QString shown;
    int size = 0;
    for (const QString& c : calls) {
      static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" C ([-\d.]+) [-\d.]+ s(\d+) reg)re"));
      const auto m = text.match(c);
      if (!m.hasMatch() || m.captured(2).toDouble() != cell.x) continue;
      const QString t = m.captured(1);
      // The whole text, or else a cut of it (a longer text may share its start).
      if (shown != whole && (t == whole || (t.endsWith("...") && whole.startsWith(t.chopped(3))))) {
        shown = t;
        size = m.captured(3).toInt();
      }
    }
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_LE(WidthAt(shown, size, false), cell.room) << shown.toStdString() << " s" << size;
    EXPECT_GE(size, 8);
    EXPECT_LE(size, 10);
    if (WidthAt(whole, 10, false) <= cell.room) {
      EXPECT_EQ(shown, whole);  // what fits is printed whole, in the design's size
      EXPECT_EQ(size, 10);
    } else if (shown != whole) {
      EXPECT_GT(WidthAt(whole, 8, false), cell.room);  // cut only where even 8 points is too wide
      EXPECT_EQ(size, 8);
    }
  };
  for (const QString& n : names) check(n, player);
  for (const QString& k : keys) check(k, line);
  // The longest of each is cut, the middle one printed whole in a smaller size.
  EXPECT_FALSE(calls.filter(QStringLiteral("T \"Maximiliana Wolf")).filter("...\" C 103").isEmpty());
  for (const char* whole : {R"(T "Jean-Baptiste Martin" C 103 )", R"(T "01-02-03-04-05-06-07-08" C 114 )"}) {
    const QStringList printed = calls.filter(QString::fromLatin1(whole));
    ASSERT_FALSE(printed.isEmpty()) << whole;
    EXPECT_FALSE(printed.first().contains(" s10 ")) << whole;
  }
}

TEST(GameReport, ParameterValuesFitTheirCells) {
  // The minutes of a period, and the other values, between the lines at 693 and 735.
  const struct {
    int minutes;
    int periods;
    QString time;
  } cases[] = {{2, 4, "02:00"}, {10, 4, "10:00"}, {100, 12, "100:00"}, {0, 1, "00:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time.toStdString());
    Report r;
    fixture::LiveOvertimeGame(r);
    r.reader.game.PeriodMinutes = static_cast<qint16>(c.minutes);
    r.reader.game.NbPeriods = static_cast<quint8>(c.periods);
    r.reader.game.EnteredBy = "Bartholomew Maximilian Wolfeschlegelsteinhausen-Berger";
    r.print();
    const QStringList calls = r.calls(0);
    const auto [time, size] = PrintedAt(calls, 714, 301.5);
    EXPECT_EQ(time, c.time);
    EXPECT_LE(WidthAt(time, size, true), (735 - 693 - 4) * 15.0) << size;
    const auto [periods, periodsSize] = PrintedAt(calls, 714, 280);
    EXPECT_EQ(periods, QString::number(c.periods));
    EXPECT_EQ(periodsSize, 10);
    const auto [by, bySize] = PrintedAt(calls, 646.5, 406.5);
    EXPECT_TRUE(by.endsWith("...")) << by.toStdString();
    EXPECT_LE(WidthAt(by, bySize, true), (735 - 558 - 4) * 15.0);
  }
}

TEST(GameReport, PageHeaderAndItsSettings) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.reader.game.TeamCategory = {"", "Senior"};
  r.reader.game.Location = "";
  r.reader.game.GameType = 12;  // out of the table of game types
  r.open(r.path());
  GameReport report(r.card, r.m, r.preview);
  report.ReportPageHeader(3, 15);
  EXPECT_EQ(r.m.ReportPageCount, 4);
  EXPECT_EQ(r.m.ReportPageRight, 19485);
  EXPECT_EQ(r.preview.Picture1(3).Tag(), "1");
  EXPECT_EQ(r.preview.Picture1(3).Width(), 19755);
  EXPECT_EQ(r.preview.Picture1(3).Height(), 15795);
  EXPECT_EQ(Only(r.calls(3), "T "),
            (QStringList{R"(T "VIS-  -Vs-  HOM-Senior" L 200 33 s16 bold white)",
                         R"(T "Date: 2024-03-02   Type : ---   Location: " L 200 54 s9 bold white)"}));
  // The drawing state it leaves: black fill, solid, line width 2.
  EXPECT_EQ(r.preview.Picture1(3).FillColor(), 0);
  EXPECT_EQ(r.preview.Picture1(3).FillStyle(), 0);
  EXPECT_EQ(r.preview.Picture1(3).DrawWidth(), 2);

  // The grid: y moves by the row height; 24 units get no number, name or position separators.
  int y = 100;
  report.ReportDrawGrid(0, y, 3, 15, 19);
  EXPECT_EQ(y, 119);
  const std::tuple<int, int, bool, bool> grids[] = {{0, 24, false, false}, {0, 23, true, true}, {1, 23, true, false}};
  for (auto [lineMode, height, with39, with168] : grids) {
    Report g;
    GameReport grid(g.card, g.m, g.preview);
    int top = 200;
    grid.ReportDrawGrid(lineMode, top, 0, 15, height);
    const QStringList calls = g.calls(0);
    const QString end = QString::number(200 + height);
    EXPECT_EQ(calls.contains("L 39 200 39 " + end + " w1"), with39) << lineMode << height;
    EXPECT_EQ(calls.contains("L 168 200 168 " + end + " w1"), with168) << lineMode << height;
    EXPECT_EQ(calls.contains("L 189 200 189 " + end + " w1"), with39) << lineMode << height;
    EXPECT_EQ(g.preview.Picture1(0).FillColor(), 0x9CFFFF);
    EXPECT_EQ(g.preview.Picture1(0).FillStyle(), 1);
    EXPECT_EQ(g.preview.Picture1(0).DrawWidth(), 1);
  }

  // The table header: 35 units, 60 with a title band.
  int hy = 425;
  report.ReportStatHeader(0, hy, 3, 15, QString());
  EXPECT_EQ(hy, 460);
  hy = 73;
  report.ReportStatHeader(1, hy, 3, 15, "SUMMARY BY LINE VIS");
  EXPECT_EQ(hy, 133);
  const QStringList calls = r.calls(3);
  EXPECT_TRUE(calls.contains("F 18 73 1299 98 w2"));
  EXPECT_TRUE(calls.contains(R"(T "SUMMARY BY LINE VIS" C 658.5 85.5 s14 bold white)"));
  EXPECT_TRUE(calls.contains("B 18 98 1299 133 w1"));
  EXPECT_TRUE(calls.contains("B 18 98 1299 133 w2"));
}

TEST(GameReport, UserStatisticHeaders) {
  Report r;
  fixture::LiveOvertimeGame(r);
  r.reader.game.UserStat = {"U2-A very long description of the statistic", "-Nothing before the dash"};
  r.print();
  const QStringList calls = r.calls(0);
  EXPECT_TRUE(calls.contains(R"(T "U2" C 1267.5 442.5 s8 bold black)"));
  EXPECT_TRUE(calls.contains(R"(T "" C 1288.5 442.5 s8 bold black)"));

  // An abbreviation wider than its 21-unit column (a label without "-" is its own
  // abbreviation) is shown whole, as the live window and the score card show it: on one line
  // when a size from 8 points down to 6 holds it, else on two or three lines of the header's
  // full-height cell. Only one too long even for that is cut, with "...".
  const struct {
    QString label, shown;  // shown: the lines top to bottom, joined by "|"
  } cases[] = {
      {"STATU1", "ST|AT|U1"},
      {"STATU1-User Statistic 1", "ST|AT|U1"},
      {"CHG-Charges", "CH|G"},
      {"STAT-First", "ST|AT"},
      {"STATISTIC-Second", "STA|TIS|TIC"},
  };
  const double room = (1278 - 1257 - 4) * 15.0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label.toStdString());
    Report longer;
    fixture::LiveOvertimeGame(longer);
    longer.reader.game.UserStat = {c.label, "LONGABBREVIATIONFORNOONE-Cut"};
    longer.print();
    for (const auto& [x, expected] : {std::pair{1267.5, c.shown}, std::pair{1288.5, QString()}}) {
      const QList<PrintedLine> lines = PrintedBetween(longer.calls(0), x, 425, 460);
      QStringList texts;
      for (const PrintedLine& l : lines) {
        texts << l.text;
        EXPECT_GE(l.size, 6);
        EXPECT_LE(WidthAt(l.text, l.size, true), room) << l.text.toStdString() << " s" << l.size;
        const double half = SizeAt(l.text, l.size, true).height() / 2 / 15;
        EXPECT_GE(l.y - half, 425) << l.text.toStdString();
        EXPECT_LE(l.y + half, 460) << l.text.toStdString();
      }
      if (!expected.isEmpty()) {
        EXPECT_EQ(texts.join(u'|').toStdString(), expected.toStdString());
      } else {  // the long one: three lines, the last cut
        ASSERT_EQ(texts.size(), 3);
        EXPECT_TRUE(texts.last().endsWith("...")) << texts.last().toStdString();
        EXPECT_TRUE(QStringLiteral("LONGABBREVIATIONFORNOONE").startsWith(texts.join(QString()).chopped(3)));
      }
    }
  }
}

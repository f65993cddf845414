// The season reports as the seasondump tool prints them from season folders: the print-menu
// entry run on the loaded window's cores, its trace and its PDF.
#include "ReportCalls.h"
#include "SeasonFixture.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <map>

namespace {

const QString kTeam = QStringLiteral("LIONS-Senior");

// A report run through the tool: the trace's values and each page's drawing calls.
struct Traced {
  ToolRun run;
  std::map<QString, QString> values;  // ReportPageCount, ReportTitle, ...
  std::vector<QStringList> pages;     // calls in page units
  QString pdf;

  int pageCount() const { return values.count("ReportPageCount") ? values.at("ReportPageCount").toInt() : -1; }
  QStringList all() const {
    QStringList out;
    for (const QStringList& p : pages) out += p;
    return out;
  }
};

// Runs seasondump FOLDER --team LIONS-Senior ARGS --menu KEY --trace FILE --pdf FILE.
Traced Report(const QString& folder, const QStringList& args, const QString& key) {
  static QTemporaryDir out;
  const QString trace = out.filePath(QStringLiteral("trace.txt"));
  Traced t;
  t.pdf = out.filePath(key + QStringLiteral(".pdf"));
  QFile::remove(trace);
  t.run = RunSeasonDump(QStringList{folder, QStringLiteral("--team"), kTeam} + args +
                        QStringList{QStringLiteral("--menu"), key, QStringLiteral("--trace"), trace,
                                    QStringLiteral("--pdf"), t.pdf});
  QFile f(trace);
  if (!f.open(QIODevice::ReadOnly)) return t;
  QStringList record;
  bool inPage = false;
  for (const QString& line : QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    if (line.startsWith(QLatin1String("Page "))) {
      if (inPage) t.pages.push_back(Calls(record));
      record.clear();
      inPage = true;
    } else if (inPage) {
      record << line;
    } else {
      const qsizetype eq = line.indexOf(u'=');
      t.values[line.left(eq)] = line.mid(eq + 1);
    }
  }
  if (inPage) t.pages.push_back(Calls(record));
  return t;
}

// Whether a page holds the text, printed as "T "text" ..." with this anchor.
bool HasText(const QStringList& calls, const QString& text) {
  const QString head = QStringLiteral("T \"") + text + u'"';
  for (const QString& c : calls)
    if (c.startsWith(head)) return true;
  return false;
}

int Count(const QStringList& calls, const QString& prefix) { return static_cast<int>(Only(calls, prefix).size()); }

// How many boxes 1 wide from x 18 to right are height units high: the rows of a table.
int Rows(const QStringList& calls, int right, int height) {
  const QRegularExpression box(QStringLiteral(R"re(^B 18 ([-\d.]+) %1 ([-\d.]+) w1$)re").arg(right));
  int n = 0;
  for (const QString& c : calls)
    if (auto m = box.match(c); m.hasMatch() && m.captured(2).toDouble() - m.captured(1).toDouble() == height) ++n;
  return n;
}

// A LIONS game of the season folder: its file name and date from a number.
FixtureGame Game(int n) {
  FixtureGame g;
  g.name = QStringLiteral("G%1.GAM").arg(n, 3, 10, QLatin1Char('0'));
  g.date = QDate(2026, 1, 1).addDays(n).toString(Qt::ISODate);
  return g;
}

// Players numbered first .. first + count - 1 on the LIONS side (the visitor), named "P<n>",
// positions taking turns.
QStringList Roster(int first, int count) {
  QStringList r;
  for (int n = first; n < first + count; ++n) r << QStringLiteral("%1=%2,P%1").arg(n).arg(n % 3);
  return r;
}

// A folder whose LIONS players are numbered 1 to players, 15 to a game, each scoring as many
// field goals as its number (so that every box ranks them).
void WritePlayersFolder(const QString& folder, int players) {
  int n = 1;
  for (int game = 1; game == 1 || n <= players; ++game) {
    FixtureGame g = Game(game);
    const int count = std::min(15, players - n + 1);
    g.roster0 = Roster(n, count);
    for (int p = n; p < n + count; ++p)
      for (int k = 0; k < p % 7; ++k) g.events << QStringLiteral("09:00,GFG,0-%1,20,88").arg(p, 2, 10, QLatin1Char('0'));
    WriteFixture(folder, g);
    n += count;
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Game list

// Four games of LIONS: a win away, a loss at home, a tie, and a win against a side without a
// roster.
struct FourGames {
  QTemporaryDir dir;
  FourGames() {
    FixtureGame a = Game(1);
    a.events = {QStringLiteral("09:30,GFG,0-05,20,88")};
    WriteFixture(dir.path(), a);
    FixtureGame b = Game(2);
    b.visitor = QStringLiteral("HAWKS");
    b.home = QStringLiteral("LIONS");
    std::swap(b.roster0, b.roster1);
    b.events = {QStringLiteral("09:00,GFG,0-04,20,88"), QStringLiteral("08:00,GFT,1-05")};
    WriteFixture(dir.path(), b);
    WriteFixture(dir.path(), Game(3));
    FixtureGame d = Game(4);
    d.roster1.clear();
    d.events = {QStringLiteral("09:00,GF3,0-07,100,20")};
    WriteFixture(dir.path(), d);
  }
};

TEST(SeasonDumpReports, GameListOfFourGames) {
  FourGames f;
  struct Case {
    const char* key;
    double firstRow;  // the centre line of the first game
  };
  for (const Case& k : {Case{"StLISTGAMES", 123}, Case{"StLISTGAMESSOMM", 672}}) {
    SCOPED_TRACE(k.key);
    const Traced t = Report(f.dir.path(), {}, QLatin1String(k.key));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_EQ(t.pageCount(), 1);
    EXPECT_EQ(t.values.at("ReportTitle"), kTeam);
    EXPECT_EQ(t.values.at("ReportPageRight"), QStringLiteral("15840"));
    EXPECT_EQ(t.values.at("ReportPortrait"), QStringLiteral("False"));
    ASSERT_EQ(t.pages.size(), 1u);
    const QStringList& c = t.pages[0];
    const double y = k.firstRow;
    EXPECT_EQ(RowTexts(c, y), (QStringList{"2026-01-02@53", "@ HAWKS-Senior@92", "Season@326", "W 2-0@446", "1-0@536",
                                          "1-1@596", "1-1@656", "0-0@716", "0-0@776", "0-0@844", "0-0@904", "0-0@964",
                                          "0-0@1024"}));
    EXPECT_EQ(RowTexts(c, y + 18).mid(1, 4), (QStringList{"HAWKS-Senior@92", "Season@326", "L 1-2@446", "1-1@536"}));
    EXPECT_EQ(RowTexts(c, y + 36).mid(3, 2), (QStringList{"T 0-0@446", "1-1-1@536"}));
    // No roster on the other side: summed cells 0-0, the others "-".
    EXPECT_EQ(RowTexts(c, y + 54).mid(3), (QStringList{"W 3-0@446", "2-1-1@536", "1-1@596", "0-0@656", "1-1@716",
                                                      "0-0@776", "0-0@844", "0-0@904", "-@964", "-@1024"}));
    EXPECT_TRUE(RowTexts(c, y + 72).isEmpty());
    EXPECT_EQ(HasText(c, QStringLiteral("AVERAGE PER GAME")), k.firstRow > 600);
  }
}

// In French the results carry the window's letters: won, lost, tied.
TEST(SeasonDumpReports, GameListResultsInFrench) {
  FourGames f;
  const Traced t = Report(f.dir.path(), {QStringLiteral("--french")}, QStringLiteral("StLISTGAMES"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  ASSERT_EQ(t.pages.size(), 1u);
  QStringList results;
  for (int row = 0; row < 4; ++row) results << RowTexts(t.pages[0], 123 + 18 * row).value(3);
  EXPECT_EQ(results, (QStringList{"V 2-0@446", "D 1-2@446", "N 0-0@446", "V 3-0@446"}));
}

// The summary sheet's two-point and total-rebound rows are the season totals over the games,
// rounded once, as the season window shows them: three games where LIONS made 9 two-point
// shots of 13 (field goals 4 of 5, left lay-ups 4 of 5, dunks 1 of 3) print 3.00, 4.33, 69.2%
// and 6.00, not the sums of the rounded kinds (2.99, 4.34, 68.9% and 6.01); their opponents'
// 3 of 4 print 1.00, 1.33 and 75.0%.
TEST(SeasonDumpReports, SummaryRowsOfAThreeGameSeason) {
  QTemporaryDir dir;
  const QStringList events[3] = {
      {"09:00,GFG,0-05,20,88", "08:50,GFG,0-05,20,88", "08:40,GLG,0-05", "08:30,GLG,0-07", "08:20,GDK,0-07",
       "08:10,SOR,0-05", "08:00,SDR,0-07", "07:50,GFG,1-04,20,88", "07:40,GFGA,1-04,20,88", "07:30,GLG,1-09"},
      {"09:00,GFG,0-05,20,88", "08:50,GFG,0-07,20,88", "08:40,GFGA,0-05,20,88", "08:30,GLG,0-05", "08:20,GLG,0-07",
       "08:10,GLGA,0-05", "08:00,SOR,0-07", "07:50,SDR,0-05", "07:40,GLG,1-09"},
      {"09:00,GDKA,0-05", "08:50,GDKA,0-07"},
  };
  for (int n = 0; n < 3; ++n) {
    FixtureGame g = Game(n + 1);
    g.events = events[n];
    WriteFixture(dir.path(), g);
  }
  const Traced t = Report(dir.path(), {}, QStringLiteral("StLISTGAMESSOMM"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  ASSERT_EQ(t.pages.size(), 1u);
  const QStringList& c = t.pages[0];
  EXPECT_EQ(RowTexts(c, 219), (QStringList{"2Pts@536", "3.00@296", "4.33@356", "69.2@416", "6.00@476", "1.00@656",
                                           "1.33@716", "75.0@776", "2.00@596"}));
  EXPECT_EQ(RowTexts(c, 483), (QStringList{"TR@536", "1.33@446", "0.00@626"}));
  // The kinds themselves as the window shows them.
  EXPECT_EQ(RowTexts(c, 239).mid(1, 2), (QStringList{"1.33@296", "1.67@356"}));
  EXPECT_EQ(RowTexts(c, 581).first(), QStringLiteral("3@368"));
}

TEST(SeasonDumpReports, GameListBreaksAfter39And9Games) {
  QTemporaryDir dir;
  for (int n = 1; n <= 40; ++n) WriteFixture(dir.path(), Game(n));
  struct Case {
    const char* key;
    int ticked;
    int pages;
    int lastPageRows;
  };
  for (const Case& k : {Case{"StLISTGAMES", 39, 1, 39}, Case{"StLISTGAMES", 40, 2, 1}, Case{"StLISTGAMESSOMM", 9, 1, 9},
                        Case{"StLISTGAMESSOMM", 10, 2, 1}}) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.key)).arg(k.ticked).toStdString());
    QStringList args;
    for (int n = k.ticked + 1; n <= 40; ++n) args << QStringLiteral("--untick") << QStringLiteral("P%1").arg(n);
    const Traced t = Report(dir.path(), args, QLatin1String(k.key));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    ASSERT_EQ(t.pageCount(), k.pages);
    ASSERT_EQ(static_cast<int>(t.pages.size()), k.pages);
    const QStringList& last = t.pages.back();
    // The rows of the last page, by their left boxes.
    EXPECT_EQ(Rows(last, 806, 18), k.lastPageRows);
    if (k.pages == 2) {
      EXPECT_TRUE(last.contains(QStringLiteral("B 18 79 806 114 w2")));  // the header again at the top
      EXPECT_TRUE(last.contains(QStringLiteral("B 18 114 806 132 w1")));
      EXPECT_EQ(RowTexts(last, 123).value(0), QStringLiteral("%1@53").arg(Game(k.ticked).date));
    }
    for (const QStringList& p : t.pages) EXPECT_LE(Lowest(p), 830);
  }
}

// ---------------------------------------------------------------------------------------------
// Statistics lists

// Forty LIONS players over three games, and forty line-ups of five of the first game's players,
// ten seconds each.
struct FortyRows {
  QTemporaryDir dir;
  explicit FortyRows(bool untimedGame = false) {
    FixtureGame a = Game(1);
    a.roster0 = Roster(1, 14);
    int made = 0;
    for (int i = 0; i < 14 && made < 40; ++i)
      for (int j = i + 1; j < 14 && made < 40; ++j, ++made) {
        QStringList on;
        for (int p : {i, j, (j + 1) % 14, (j + 2) % 14, (j + 3) % 14}) on << QStringLiteral("%1").arg(p + 1, 2, 10, QLatin1Char('0'));
        const QString at = QStringLiteral("%1:%2").arg(9 - made / 6, 2, 10, QLatin1Char('0')).arg(50 - 10 * (made % 6), 2, 10, QLatin1Char('0'));
        a.events << at + QStringLiteral(",ARRET,IN-") + on.join(u'-') + QStringLiteral("-,IN-04-09-") << at + QStringLiteral(",DEPART");
      }
    a.events << QStringLiteral("02:00,ARRET,IN-01-02-03-04-05-,IN-04-09-");
    WriteFixture(dir.path(), a);
    FixtureGame b = Game(2);
    b.roster0 = Roster(15, 13);
    WriteFixture(dir.path(), b);
    FixtureGame c = Game(3);
    c.roster0 = Roster(28, 13);
    if (untimedGame) c.input = QStringLiteral("1");
    WriteFixture(dir.path(), c);
  }
};

TEST(SeasonDumpReports, StatisticsListsOfFortyRowsOnBothLayouts) {
  FortyRows f;
  struct Case {
    const char* key;
    int right, height, pages;
  };
  for (const Case& k : {Case{"stSTATJOUEURS", 1502, 1183, 3}, Case{"stSTATLIGNES", 1502, 1183, 3},
                        Case{"stSTATJOUEURSAUTRES", 1052, 856, 4}, Case{"stSTATLIGNESAUTRES", 1052, 856, 4}}) {
    SCOPED_TRACE(k.key);
    const Traced t = Report(f.dir.path(), {QStringLiteral("--generate")}, QLatin1String(k.key));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    const QString list = QLatin1String(k.key[6] == 'J' ? "Players" : "Lines");
    EXPECT_FALSE(Field(t.run.lines, list + QStringLiteral("(0,40).Key")).isNull());
    EXPECT_TRUE(Field(t.run.lines, list + QStringLiteral("(0,41).Key")).isNull());
    ASSERT_EQ(t.pageCount(), k.pages);
    EXPECT_EQ(t.values.at("ReportTitle"), QStringLiteral("LIONS-Senior (3 Games)"));
    int rows = 0;
    for (size_t p = 0; p < t.pages.size(); ++p) {
      const QStringList& c = t.pages[p];
      EXPECT_LE(Lowest(c), k.height) << p;
      // Every page begins with a caption bar and the header under it.
      EXPECT_TRUE(c.contains(QStringLiteral("F 18 73 %1 95 w2").arg(k.right))) << p;
      EXPECT_TRUE(c.contains(QStringLiteral("B 18 95 %1 131 w%2").arg(k.right).arg(k.right == 1502 ? 2 : 1))) << p;
      rows += Rows(c, k.right, 20);
    }
    EXPECT_EQ(rows, 120);  // forty rows in each of the three sections
  }
}

TEST(SeasonDumpReports, StatisticsListsUntimedAndFrench) {
  FortyRows f(true);
  const Traced t = Report(f.dir.path(), {QStringLiteral("--french"), QStringLiteral("--generate")},
                          QStringLiteral("stSTATJOUEURSAUTRES"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  const QStringList c = t.all();
  EXPECT_EQ(t.values.at("ReportTitle"), QStringLiteral("LIONS-Senior (3 Parties)"));
  EXPECT_TRUE(HasText(c, QStringLiteral("STATISTIQUES PAR JOUEUR (AUTRES)")));
  EXPECT_TRUE(HasText(c, QStringLiteral("TOTAL")));
  EXPECT_TRUE(HasText(c, QStringLiteral("MOYENNE PAR PARTIE")));
  EXPECT_FALSE(HasText(c, QStringLiteral("MOYENNE PAR MINUTE")));  // a game without time
  EXPECT_TRUE(HasText(c, QStringLiteral("REBOND")));
  EXPECT_TRUE(HasText(c, QStringLiteral("Eff")));
  EXPECT_TRUE(HasText(c, QStringLiteral("Off")));  // the abbreviations stay
  EXPECT_EQ(t.pageCount(), 3);
}

// ---------------------------------------------------------------------------------------------
// Team leaders

// The tops of the boxes in the left slot, page by page ("page: top top ...").
QStringList BandTops(const Traced& t) {
  QStringList out;
  for (size_t p = 0; p < t.pages.size(); ++p) {
    QStringList tops;
    for (const QString& c : Only(t.pages[p], QStringLiteral("F 18 ")))
      if (const QStringList v = c.split(u' '); v[3] == QLatin1String("383")) tops << v[2];
    out << QStringLiteral("%1: %2").arg(p).arg(tops.join(u' '));
  }
  return out;
}

TEST(SeasonDumpReports, LeadersBandsAndPages) {
  struct Case {
    int players;
    QStringList tops;
  };
  const std::vector<Case> cases = {
      {0, {"0: 71 114 157 200 243 286 329 372 415 464 507 550 593 636"}},
      {6, {"0: 71 204 337 470 603 736", "1: 71 204 337 476 609 742", "2: 71 204"}},
      {12, {"0: 71 294 517", "1: 71 294 517", "2: 71 294 517", "3: 71 294 517", "4: 71 294"}},
      {16, {"0: 71 354 637", "1: 71 354 637", "2: 71 354 637", "3: 71 354", "4: 71 354", "5: 71"}},
      {26, {"0: 71", "1: 71", "2: 71", "3: 71", "4: 71", "5: 71", "6: 71", "7: 71", "8: 71", "9: 71", "10: 71",
            "11: 71", "12: 71", "13: 71"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.players);
    QTemporaryDir dir;
    WritePlayersFolder(dir.path(), k.players);
    const Traced t = Report(dir.path(), {QStringLiteral("--generate"), QStringLiteral("--answer"), QStringLiteral("no")},
                            QStringLiteral("stMENEURSTOT"));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_EQ(t.pageCount(), k.tops.size());
    EXPECT_EQ(BandTops(t), k.tops);
    EXPECT_EQ(t.values.at("ReportTitle"), kTeam);
    EXPECT_EQ(t.values.at("ReportPageRight"), QStringLiteral("16935"));
  }
}

// The rows of the box whose title is printed at (x, y) on the page: "rank|player|games|total[|avg]".
QStringList BoxRows(const QStringList& calls, const QString& title) {
  static const QRegularExpression head(QStringLiteral(R"re(^T ".*" C ([-\d.]+) ([-\d.]+) s12 bold white$)re"));
  double left = -1, top = -1;
  for (const QString& c : calls)
    if (c.startsWith(QStringLiteral("T \"") + title + u'"'))
      if (auto m = head.match(c); m.hasMatch()) {
        left = m.captured(1).toDouble() - 182.5;
        top = m.captured(2).toDouble() - 10.5;
      }
  QStringList out;
  for (double y = top + 45;; y += 15) {
    QStringList cells;
    for (const QString& t : RowTexts(calls, y)) {
      const double x = t.mid(t.lastIndexOf(u'@') + 1).toDouble();
      if (x >= left && x < left + 365) cells << t.left(t.lastIndexOf(u'@'));
    }
    if (cells.isEmpty()) break;
    out << cells.join(u'|');
  }
  return out;
}

// Five players: #0 and #3 guards, #1 and #4 forwards, #2 a center. Field goals: #3 three, #4
// two, #1 and #2 one each; user statistic 2: #4 three, #0 two, #1 one.
struct FivePlayers {
  QTemporaryDir dir;
  FivePlayers() {
    FixtureGame g = Game(1);
    g.roster0 = {QStringLiteral("0=2,Zero"), QStringLiteral("1=1,One"), QStringLiteral("2=0,Two"),
                 QStringLiteral("3=2,Three"), QStringLiteral("4=1,Four")};
    for (const char* e : {"09:00,GFG,0-01,20,88", "09:00,GFG,0-02,20,88", "08:00,GFG,0-03,20,88", "08:00,GFG,0-03,20,88",
                          "08:00,GFG,0-03,20,88", "07:00,GFG,0-04,20,88", "07:00,GFG,0-04,20,88", "06:00,SU2,0-04",
                          "06:00,SU2,0-04", "06:00,SU2,0-04", "06:00,SU2,0-00", "06:00,SU2,0-00", "06:00,SU2,0-01"})
      g.events << QLatin1String(e);
    WriteFixture(dir.path(), g);
  }
  QStringList args(QStringList more) const { return QStringList{QStringLiteral("--generate")} + more; }
};

// The player cells of a box's rows, the two tied rows (third and fourth) in name order.
QStringList PlayerCells(const QStringList& rows) {
  QStringList players;
  for (const QString& row : rows) {
    const QStringList cells = row.split(u'|');
    players << (cells.size() == 4 ? cells[1] : QString());  // an empty player cell prints nothing
  }
  if (players.size() == 5 && players[2] > players[3]) players.swapItemsAt(2, 3);
  return players;
}

TEST(SeasonDumpReports, LeadersTiesHeaderClickAndTheListAfterwards) {
  FivePlayers f;
  // Two clicks on the field goals made: the list lowest first, its ranks renumbered so. The box
  // still ranks the highest first, ties sharing a rank.
  const Traced t = Report(f.dir.path(),
                          f.args({QStringLiteral("--click-header"), QStringLiteral("8"), QStringLiteral("--click-header"),
                                  QStringLiteral("8"), QStringLiteral("--answer"), QStringLiteral("no")}),
                          QStringLiteral("stMENEURSTOT"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  QStringList rows = BoxRows(t.pages[0], QStringLiteral("TOTAL MADE"));
  ASSERT_EQ(rows.size(), 5);
  if (rows[2] > rows[3]) rows.swapItemsAt(2, 3);
  EXPECT_EQ(rows, (QStringList{"1|Three (3)|1|3", "2|Four (4)|1|2", "3|One (1)|1|1", "3|Two (2)|1|1", "4|Zero (0)|1|0"}));
  // Afterwards the list is ordered by user statistic 2, highest first, its ranks as the clicks
  // left them.
  const QStringList& l = t.run.lines;
  EXPECT_EQ(Field(l, "Players(0,1).Key"), "J4");
  EXPECT_EQ(Field(l, "Players(0,1).Cell(52)"), "4");
  EXPECT_EQ(Field(l, "Players(0,2).Key"), "J0");
  EXPECT_EQ(Field(l, "Players(0,2).Cell(52)"), "1");
  EXPECT_EQ(Field(l, "Players(0,3).Key"), "J1");
}

TEST(SeasonDumpReports, LeadersHighlight) {
  FivePlayers f;
  struct Case {
    const char* answer;
    const char* select;  // none: ""
    QString title;
    QStringList players;  // the player cells of the "TOTAL MADE" box
  };
  const QStringList all = {"Three (3)", "Four (4)", "One (1)", "Two (2)", "Zero (0)"};
  const std::vector<Case> cases = {
      {"no", "3", kTeam, all},
      {"yes", "3", kTeam + QStringLiteral(" (Three)"), {"Three (3)", "", "", "", "Guard (0)"}},
      {"yes", "0", kTeam + QStringLiteral(" (Zero)"), {"Guard (3)", "", "", "", "Zero (0)"}},
      {"yes", "4", kTeam + QStringLiteral(" (Four)"), {"", "Four (4)", "Forward (1)", "", ""}},
      {"yes", "", kTeam, all},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(k.answer), QLatin1String(k.select)).toStdString());
    QStringList args = {QStringLiteral("--answer"), QLatin1String(k.answer)};
    if (*k.select) args << QStringLiteral("--select") << QLatin1String(k.select);
    const Traced t = Report(f.dir.path(), f.args(args), QStringLiteral("stMENEURSTOT"));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_EQ(t.values.at("ReportTitle"), k.title);
    QStringList expected = k.players;
    if (expected[2] > expected[3]) expected.swapItemsAt(2, 3);
    EXPECT_EQ(PlayerCells(BoxRows(t.pages[0], QStringLiteral("TOTAL MADE"))), expected);
  }
}

TEST(SeasonDumpReports, LeadersPerMinuteTimeBoxRefusalAndFrench) {
  {
    FivePlayers f;
    const Traced t = Report(f.dir.path(), f.args({QStringLiteral("--answer"), QStringLiteral("no")}),
                            QStringLiteral("stMENEURSMIN"));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_TRUE(HasText(t.pages[0], QStringLiteral("TEAM LEADERS (AVERAGE PER MINUTE)")));
    QStringList time;
    for (const QStringList& p : t.pages) time += BoxRows(p, QStringLiteral("Time"));
    ASSERT_EQ(time.size(), 5);
    for (const QString& row : time) EXPECT_TRUE(row.startsWith(QStringLiteral("1|")) && row.endsWith(QStringLiteral("|--"))) << row.toStdString();
  }
  {
    FivePlayers f;
    FixtureGame manual = Game(2);
    manual.input = QStringLiteral("1");
    WriteFixture(f.dir.path(), manual);
    const Traced t = Report(f.dir.path(), f.args({}), QStringLiteral("stMENEURSMIN"));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_EQ(Field(t.run.lines, "Menu(stMENEURSMIN)"), "False");
    EXPECT_TRUE(t.run.errors.contains(QStringLiteral("Not Available - Game Without Time")));
    EXPECT_TRUE(t.pages.empty());
  }
  {
    FivePlayers f;
    const Traced t = Report(f.dir.path(), f.args({QStringLiteral("--french"), QStringLiteral("--answer"), QStringLiteral("no")}),
                            QStringLiteral("stMENEURSMOY"));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    EXPECT_TRUE(HasText(t.pages[0], QStringLiteral("MENEURS DE L'ÉQUIPE (MOYENNE PAR PARTIE)")));
  }
}

TEST(SeasonDumpReports, SixtyPlayersInEveryBoxNothingBelowAPage) {
  QTemporaryDir dir;
  WritePlayersFolder(dir.path(), 60);
  const Traced t = Report(dir.path(), {QStringLiteral("--generate"), QStringLiteral("--answer"), QStringLiteral("no"),
                                       QStringLiteral("--user-stats"), QStringLiteral("REB-Rebounds"), QStringLiteral("NODASH")},
                          QStringLiteral("stMENEURSMOY"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  for (const QStringList& p : t.pages) EXPECT_LE(Lowest(p), 917);
  const QStringList c = t.all();
  for (int n = 1; n <= 60; ++n) {
    const QString cell = QStringLiteral("T \"P%1 (%1)\" L ").arg(n);
    EXPECT_EQ(Count(c, cell), 41) << n;
  }
  // Box heads repeated where a band goes on: each of the 41 titles at least twice.
  EXPECT_GE(Count(c, QStringLiteral("T \"REB-Rebounds\" C")), 2);
  EXPECT_GE(Count(c, QStringLiteral("T \"NODASH\" C")), 2);
}

// ---------------------------------------------------------------------------------------------
// Player and line reports

// Seventy games of LIONS on consecutive days with player 5 and a line of 5 and 7, and a game
// entered by hand after them.
struct SeventyGames {
  QTemporaryDir dir;
  SeventyGames() {
    for (int n = 1; n <= 70; ++n) {
      FixtureGame g = Game(n);
      g.events = {QStringLiteral("10:00,ARRET,IN-05-07-,IN-04-09-"), QStringLiteral("10:00,DEPART"),
                  QStringLiteral("09:30,GFG,0-05,20,88"), QStringLiteral("09:00,ARRET,IN-05-07-,IN-04-09-")};
      WriteFixture(dir.path(), g);
    }
    FixtureGame manual = Game(80);
    manual.input = QStringLiteral("1");
    manual.events = {QStringLiteral("00:00,GFG,0-05,20,88")};
    WriteFixture(dir.path(), manual);
  }
};

TEST(SeasonDumpReports, PlayerAndLineReportPages) {
  SeventyGames f;
  struct Case {
    int games;  // ticked in the tab, by its dates
    int pages;
    int lastPageRows;
  };
  for (const char* key : {"stRAPJOUEUR", "stRAPLIGNE"}) {
    const bool player = key[5] == 'J';
    for (const Case& k : {Case{0, 1, 0}, Case{19, 1, 19}, Case{20, 2, 1}, Case{69, 2, 50}, Case{70, 3, 1}}) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(key)).arg(k.games).toStdString());
      const QString last = k.games ? Game(k.games).date : QStringLiteral("2025-12-01");
      const Traced t = Report(f.dir.path(),
                              {QStringLiteral("--generate"), player ? QStringLiteral("--player") : QStringLiteral("--line"),
                               player ? QStringLiteral("5") : QStringLiteral("05-07"), QStringLiteral("--tab-from"),
                               QStringLiteral("2026-01-01"), QStringLiteral("--tab-to"), last},
                              QLatin1String(key));
      ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
      ASSERT_EQ(t.pageCount(), k.pages);
      EXPECT_EQ(t.values.at("ReportTitle"), player ? QStringLiteral("Anne #5") : QStringLiteral("Line 05-07"));
      // The rows of the last page, by their date boxes.
      const QStringList& c = t.pages.back();
      EXPECT_EQ(Rows(c, 96, 18), k.lastPageRows);
      for (const QStringList& p : t.pages) {
        EXPECT_LE(Lowest(p), 1035);
        EXPECT_TRUE(HasText(p, QStringLiteral("RESULTS BY GAME")));
      }
      // The position column in the player report only.
      EXPECT_EQ(HasText(t.pages[0], QStringLiteral("Pos")), player);
      // Timed games only: the per-minute block is there.
      EXPECT_TRUE(HasText(t.pages[0], QStringLiteral("AVERAGE PER MINUTE")));
    }
  }
}

TEST(SeasonDumpReports, PlayerReportWithoutTimeAndInFrench) {
  SeventyGames f;
  const Traced t = Report(f.dir.path(),
                          {QStringLiteral("--french"), QStringLiteral("--generate"), QStringLiteral("--player"),
                           QStringLiteral("5")},
                          QStringLiteral("stRAPJOUEUR"));
  ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
  EXPECT_EQ(t.pageCount(), 3);  // 71 games
  const QStringList& c = t.pages[0];
  EXPECT_FALSE(HasText(c, QStringLiteral("MOYENNE PAR MINUTE")));  // the game entered by hand has no time
  EXPECT_TRUE(HasText(c, QStringLiteral("MOYENNE PAR PARTIE")));
  EXPECT_FALSE(c.contains(QStringLiteral("B 191 463 862 483 w2 black")));
  for (const char* text : {"JOUEUR - RAPPORT DE PERFORMANCE", "TIRS", "RECORDS PERSONNELS", "RÉSULTATS PAR PARTIE",
                              "REBOND", "Temps", "Eff", "TOTAL"})
    EXPECT_TRUE(HasText(c, QString::fromUtf8(text))) << text;
  // Made and attempted, and the rebounds, as the window says them in French: the totals
  // block, the per-game block, the results' header and the records.
  EXPECT_TRUE(RowTexts(c, 134).contains(QStringLiteral("R@317.5")));
  EXPECT_TRUE(RowTexts(c, 152).contains(QStringLiteral("T@317.5")));
  EXPECT_TRUE(RowTexts(c, 214).contains(QStringLiteral("RO@601")));
  EXPECT_TRUE(RowTexts(c, 214).contains(QStringLiteral("RD@659")));
  EXPECT_TRUE(RowTexts(c, 338).contains(QStringLiteral("R@317.5")));
  EXPECT_TRUE(RowTexts(c, 356).contains(QStringLiteral("T@317.5")));
  EXPECT_TRUE(RowTexts(c, 400).contains(QStringLiteral("RO@601")));
  EXPECT_TRUE(RowTexts(c, 400).contains(QStringLiteral("RD@659")));
  EXPECT_EQ(RowTexts(c, 670).mid(0, 2), (QStringList{"R@443", "T@477"}));
  // ("A" stays on the page: the initial of the position "Ailier".)
  for (const char* english : {"M", "ORB", "DRB", "OR", "DR"}) EXPECT_FALSE(HasText(c, QLatin1String(english))) << english;
  EXPECT_FALSE(RowTexts(c, 152).contains(QStringLiteral("A@317.5")));
  // The records keep their fixed names but for the rebounds, which the window has in French.
  const std::pair<int, const char*> records[] = {{0, "PT"},   {1, "RAT"},  {2, "TIME"}, {3, "Made"},
                                                 {4, "Att"},  {9, "LUL"},  {17, "RO"},  {18, "RD"}};
  for (const auto& [row, name] : records)
    EXPECT_EQ(RowTexts(c, 110 + 16 * row).value(0), QLatin1String(name) + QStringLiteral("@880")) << name;
}

// ---------------------------------------------------------------------------------------------
// PDF

TEST(SeasonDumpReports, PdfPagesAreTheReportPages) {
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  if (pdfinfo.isEmpty()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
  FortyRows f;
  for (const char* key : {"StLISTGAMESSOMM", "stSTATJOUEURS", "stSTATLIGNESAUTRES", "stMENEURSTOT", "stRAPJOUEUR"}) {
    SCOPED_TRACE(key);
    const Traced t = Report(f.dir.path(),
                            {QStringLiteral("--generate"), QStringLiteral("--answer"), QStringLiteral("no"),
                             QStringLiteral("--player"), QStringLiteral("1")},
                            QLatin1String(key));
    ASSERT_EQ(t.run.exitCode, 0) << t.run.errors.toStdString();
    QProcess info;
    info.start(pdfinfo, {t.pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression pages(QStringLiteral(R"(Pages:\s+(\d+))"));
    const auto m = pages.match(out);
    ASSERT_TRUE(m.hasMatch()) << out.toStdString();
    EXPECT_EQ(m.captured(1).toInt(), t.pageCount());
  }
}

TEST(SeasonDumpReports, BadReportOptions) {
  FourGames f;
  for (const QStringList& args : {QStringList{"--menu", "stNOTHING"}, QStringList{"--answer", "maybe"},
                                  QStringList{"--select", "99"}, QStringList{"--click-header", "0"},
                                  QStringList{"--user-stats", "A"}}) {
    const ToolRun r = RunSeasonDump(QStringList{f.dir.path(), QStringLiteral("--team"), kTeam} + args);
    EXPECT_EQ(r.exitCode, 2) << args.join(u' ').toStdString();
  }
  const ToolRun r = RunSeasonDump({f.dir.path(), QStringLiteral("--team"), kTeam, QStringLiteral("--menu"),
                                   QStringLiteral("StLISTGAMES"), QStringLiteral("--trace"),
                                   f.dir.filePath(QStringLiteral("no/such/folder/trace.txt"))});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(r.errors.contains(QStringLiteral("cannot write")));
}

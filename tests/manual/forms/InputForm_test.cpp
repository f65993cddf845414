// The printed input form: the drawing calls of both pages, and renders of them as the scanned-form
// reader will see them.

#include "DarkRuns.h"
#include "ReportCalls.h"
#include "ReportTestSupport.h"
#include "manual/forms/FormGeometry.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace forms;

namespace {

struct AppInit {
  AppInit() { EnsureReportApp(); }
};

struct Form : ::testing::Test, AppInit {
  Form() {
    m.UserStatLabels = {QStringLiteral("U1----"), QStringLiteral("U2----")};
    GameRecord& g = m.LiveGame;
    g.FileName = QStringLiteral("/games/G.GAM");
    g.TeamAbb = {QStringLiteral("LIONS"), QStringLiteral("TIGERS")};
    g.TeamCategory = {QStringLiteral("Senior"), QStringLiteral("Junior")};
    g.GameDate = QStringLiteral("2026-03-14");
    g.GameType = 2;
    g.Location = QStringLiteral("Main Gym");
  }

  // Builds an InputForm on this fixture's module and preview and prints it, filled or blank. The
  // default selector is "TIGERS-Junior". The five default jerseys 0, 7, 12, 45 and 99 go into
  // cells 1 to 5, and cells 6 to 15 stay without a player.
  void print(bool filled, const QString& team = QStringLiteral("TIGERS-Junior"),
             const QStringList& jerseys = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("12"),
                                           QStringLiteral("45"), QStringLiteral("99")}) {
    InputForm(m, preview, team, jerseys).RapportDePartie(filled);
  }
  // The drawing calls of one page of the preview, one string each, such as "B 18 18 894 65 w2".
  QStringList calls(int page) { return Calls(preview.Picture1(page)); }

  // m is declared before preview, so it is built first; preview is built from m and needs it to
  // exist.
  Module1 m;
  ReportDocument preview{m};
};

// How many of the calls Only keeps for this prefix; the prefixes used are "F ", "B ", "L ", "T "
// and "P ".
int Count(const QStringList& calls, const QString& prefix) { return static_cast<int>(Only(calls, prefix).size()); }

// The texts printed on the page as "text@x,y".
QStringList Texts(const QStringList& calls) {
  // Captures the quoted text and the two numbers after the alignment letter. For example, T "OR" C
  // 34 264.5 s10 bold white gives "OR@34,264.5". Calls of other kinds do not match and are
  // skipped.
  static const QRegularExpression text(QStringLiteral(R"re(^T "(.*)" \S+ ([-\d.]+) ([-\d.]+) )re"));
  QStringList out;
  for (const QString& c : calls)
    if (auto t = text.match(c); t.hasMatch()) out << t.captured(1) + u'@' + t.captured(2) + u',' + t.captured(3);
  return out;
}

TEST_F(Form, BothPagesUprightInThePreviewWithTheirStamps) {
  m.ReportPageRight = 19485;  // left by a landscape report printed before
  m.ReportTitle = QStringLiteral("old");
  // Prints the blank form after an earlier report left its page size and title; the checks below
  // show that both are replaced.
  print(false);
  EXPECT_EQ(m.ReportPageCount, 2);
  EXPECT_TRUE(m.ReportPortrait);
  EXPECT_TRUE(m.ReportTitle.isEmpty());
  EXPECT_EQ(preview.CurrentPage(), 0);
  for (int page : {0, 1}) {
    const ReportPage& p = preview.Picture1(page);
    EXPECT_EQ(p.Tag(), QStringLiteral("1"));
    EXPECT_EQ(p.Width(), 13725);
    EXPECT_EQ(p.Height(), 17640);
    EXPECT_TRUE(p.HasPicture());
    // The stamp stands at the right end of the header band, not where the last report left it.
    EXPECT_TRUE(calls(page).contains(QStringLiteral("T \"Page %1-2\" R 890 30 s10 reg white").arg(page + 1)));
    EXPECT_TRUE(calls(page).contains(QStringLiteral("P 20 20 175x43")));
  }
}

// The counts in the cases follow the breakdown below. Page 0 filled boxes: 4 + 180 + 5 + 30 = 219.
// Page 0 boxes: 1 + 3 + 14 × 15 = 214. Page 0 texts: 14 + 15 × 15 + 1 = 240, plus 2 title lines
// and 3 × 5 player texts when filled, giving 257. Page 1 lines: 15 × (44 + 27 + 1) = 1080.
TEST_F(Form, ElementsOfEachPageBlankAndFilled) {
  struct Case {
    bool filled;
    int page;
    int filledBoxes, boxes, lines, texts;
  };
  // Box-score page: 4 corners, 180 bars, 5 black header parts, 30 label columns; the band, 3
  // table frames and 14 boxes a cell; 8 table lines; 14 table texts, 15 labels a cell and the stamp;
  // filled: the title lines and 3 texts a player (5 players).
  // Shot-chart page: 4 corners, 348 bars, 12 arc boxes a cell; the band and 2 boxes a cell;
  // 44 grid lines, 27 court segments and the strip line a cell; the stamp.
  const Case cases[] = {{false, 0, 219, 214, 8, 240}, {true, 0, 219, 214, 8, 257},
                        {false, 1, 532, 31, 1080, 1},  {true, 1, 532, 31, 1080, 18}};
  for (const Case& c : cases) {
    // The same preview is printed again for each case, so each case reads back only its own print.
    print(c.filled);
    const QStringList all = calls(c.page);
    SCOPED_TRACE(testing::Message() << "filled " << c.filled << " page " << c.page);
    EXPECT_EQ(Count(all, "F "), c.filledBoxes);
    EXPECT_EQ(Count(all, "B "), c.boxes);
    EXPECT_EQ(Count(all, "L "), c.lines);
    EXPECT_EQ(Count(all, "T "), c.texts);
    EXPECT_EQ(Count(all, "P "), 1);
    // Only the header band may be filled; every other box is an outline.
    const QStringList boxes = Only(all, "B ");
    // The header band is the first box drawn; it is filled black only on the filled form.
    EXPECT_EQ(boxes.front(), c.filled ? QStringLiteral("B 18 18 894 65 w2 black") : QStringLiteral("B 18 18 894 65 w2"));
    for (int i = 1; i < boxes.size(); ++i) EXPECT_FALSE(boxes[i].endsWith(QLatin1String("black"))) << boxes[i].toStdString();
    // The grid is grey, the court black.
    EXPECT_EQ(Count(all, "L ") - static_cast<int>(all.filter(QStringLiteral("707070")).size()),
              c.page == 0 ? 8 : 15 * 28);
  }
}

TEST_F(Form, HeaderTablesAndCellTextsAtTheirAnchors) {
  // The label is the part before the '-'. So "DEF-Deflections" prints "DEF", and "-none" prints an
  // empty text, seen below as "@194,332.5".
  m.UserStatLabels = {QStringLiteral("DEF-Deflections"), QStringLiteral("-none")};
  print(false);
  const QStringList texts = Texts(calls(0));
  // Each column's table comes before the column's cells.
  EXPECT_EQ(texts.mid(0, 6), QStringList({"T-O@66,82", "1@146,82", "2@210,82", "OT@274,82", "LIONS@66,100",
                                          "TIGERS@66,118"}));
  EXPECT_EQ(texts.mid(6 + 5 * 15, 5),
            QStringList({"Fouls@360,82", "1@456,82", "2@552,82", "LIONS@360,100", "TIGERS@360,118"}));
  EXPECT_EQ(texts.mid(11 + 10 * 15, 3), QStringList({"3@654,82", "4@750,82", "OT@846,82"}));
  // Cell 1 and cell 15: the left column from top to bottom, then the right column.
  const QStringList cell1 = {"FT@34,179.5",  "LUL@34,196.5", "LUR@34,213.5", "PB@34,230.5", "DK@34,247.5",
                             "OR@34,264.5",  "DR@34,281.5",  "ST@34,298.5",  "BS@34,315.5", "TO@34,332.5",
                             "PF@194,264.5", "TF@194,281.5", "Ast@194,298.5", "DEF@194,315.5", "@194,332.5"};
  EXPECT_EQ(texts.mid(6, 15), cell1);
  const QStringList cell15 = texts.mid(14 + 14 * 15, 15);  // the last cell drawn
  EXPECT_EQ(cell15.front(), QStringLiteral("FT@622,995.5"));
  EXPECT_EQ(cell15.back(), QStringLiteral("@782,1148.5"));
  // Rows 5 to 9 in white on the black label columns, the shot rows in black.
  const QStringList all = calls(0);
  EXPECT_TRUE(all.contains(QStringLiteral("T \"OR\" C 34 264.5 s10 bold white")));
  EXPECT_TRUE(all.contains(QStringLiteral("T \"FT\" C 34 179.5 s10 bold black")));
  EXPECT_TRUE(all.contains(QStringLiteral("T \"T-O\" C 66 82 s11 bold white")));
}

TEST_F(Form, FilledHeaderAndNumberStrips) {
  m.LanguageOffset = 4000;
  // LanguageOffset 4000 makes game type 2 read "Saison". "LIONS-Senior" is chosen as the title
  // team, so the subtitle names it first and team 1 after "-Vs-".
  print(true, QStringLiteral("LIONS-Senior"));
  for (int page : {0, 1}) {
    const QStringList all = calls(page);
    EXPECT_TRUE(all.contains(QStringLiteral("T \"LIONS-Senior\" L 200 33 s16 bold white")));
    EXPECT_TRUE(all.contains(QStringLiteral(
        "T \"LIONS-Senior -Vs- TIGERS-Junior   Date: 2026-03-14   Type : Saison   Endroit: Main Gym\" L 200 54 s8 bold white")));
    // The strip's texts stand 13 units below the cell top, which is 143 on page 0 and 71 on page
    // 1. Cell 4 is one row lower, 204 units down.
    const int y = page == 0 ? 143 + 13 : 71 + 13;
    // Cell 1 jersey 0, cell 4 jersey 45 (second row).
    EXPECT_TRUE(all.contains(QStringLiteral("T \"0\" C 66 %1 s20 bold black").arg(y)));
    EXPECT_TRUE(all.contains(QStringLiteral("T \"||||||||||\" C 162 %1 s12 bold black").arg(y)));
    EXPECT_TRUE(all.contains(QStringLiteral("T \"\" C 258 %1 s12 bold black").arg(y)));
    EXPECT_TRUE(all.contains(QStringLiteral("T \"45\" C 66 %1 s20 bold black").arg(y + 204)));
    EXPECT_TRUE(all.contains(QStringLiteral("T \"|||||\" C 258 %1 s12 bold black").arg(y + 204)));
  }
}

TEST_F(Form, TitleTeamFromTheSelectorText) {
  struct Case {
    QString abb1, cat1, selector, title;
  };
  // A non-empty selector is printed as it stands. An empty one falls back to team 1's abbreviation
  // and category joined by '-'.
  const Case cases[] = {
      {"TIGERS", "Junior", "LIONS-Senior", "LIONS-Senior"},
      {"TIGERS", "Junior", "TIGERS-Junior", "TIGERS-Junior"},
      {"TIGERS", "Junior", "", "TIGERS-Junior"},              // nothing chosen: team 1
      {"LIONS", "Senior", "LIONS-Senior", "LIONS-Senior"},    // the same teams: team 0
  };
  for (const Case& c : cases) {
    m.LiveGame.TeamAbb[1] = c.abb1;
    m.LiveGame.TeamCategory[1] = c.cat1;
    EXPECT_EQ(InputForm(m, preview, c.selector, {}).TitleLine(), c.title) << c.selector.toStdString();
  }
}

TEST_F(Form, GameTypeTexts) {
  const std::pair<int, QString> cases[] = {{0, "Practice"}, {3, "Play-off"}, {7, "---"}, {9, "Other"},
                                           {10, "---"},     {255, "---"}};
  for (const auto& [type, text] : cases) {
    // The type is stored as quint8, so 255 is the largest value tried. Like 7 and 10, it has no
    // text of its own and prints "---".
    m.LiveGame.GameType = static_cast<quint8>(type);
    // The trailing space makes the match stop at the end of the type text, so "---" cannot match a
    // longer text.
    EXPECT_TRUE(InputForm(m, preview, {}, {}).SubtitleLine().contains(QStringLiteral("Type : ") + text + u' '))
        << type;
  }
}

TEST_F(Form, JerseyFiguresAndStrokes) {
  struct Case {
    QString text;
    QString figure;
    int tens, units;
  };
  const Case cases[] = {
      {"0", "0", 10, 0}, {"7", "7", 0, 7},  {"12", "12", 1, 2},    {"45", "45", 4, 5},  {"99", "99", 9, 9},
      {"x", "0", 10, 0},  // no leading number: jersey 0
      {"100", "100", 0, 0}, {"-3", "-3", 0, 0},  // outside 0 to 99: the figure and no strokes
  };
  QStringList jerseys;
  for (const Case& c : cases) jerseys << c.text;
  print(true, QStringLiteral("LIONS-Senior"), jerseys);
  const QStringList texts = Texts(calls(1));
  // All 15 cells are walked. Only the first 8 get a jersey, so cells 9 to 15 must show no figure.
  for (int p = 1; p <= 15; ++p) {
    const int x0 = CellLeft(p);
    const int y = CellTop(FormPage::ShotChart, p) + 13;
    // Within a strip, the figure stands 48 units from the cell's left, the tens strokes at 144 and
    // the units strokes at 240. Page 1 cell 1 puts them at 66, 162 and 258.
    const QString at = QStringLiteral("@%1,%2").arg(x0 + 48).arg(y);
    // The first text at the figure's anchor is taken. The two texts after it must be the tens and
    // units strokes, because the three are expected to be drawn one after another.
    const auto figure = std::find_if(texts.begin(), texts.end(), [&](const QString& t) { return t.endsWith(at); });
    if (p > static_cast<int>(std::size(cases))) {
      EXPECT_EQ(figure, texts.end()) << "cell " << p << " keeps an empty strip";
      continue;
    }
    const Case& c = cases[p - 1];
    ASSERT_NE(figure, texts.end()) << "cell " << p;
    EXPECT_EQ(*figure, c.figure + at);
    // The number of '|' is the stroke count. "12" gives 1 tens stroke and 2 units strokes, while
    // jersey 0 is drawn as 10 tens strokes and no units.
    EXPECT_EQ(*(figure + 1), QString(c.tens, u'|') + QStringLiteral("@%1,%2").arg(x0 + 144).arg(y));
    EXPECT_EQ(*(figure + 2), QString(c.units, u'|') + QStringLiteral("@%1,%2").arg(x0 + 240).arg(y));
  }
}

TEST_F(Form, MoreThanFifteenItemsPrintTheFirstFifteen) {
  QStringList jerseys;
  // Twenty jerseys, 20 to 39, are given. Only 20 to 34 reach cells 1 to 15, so cell 15 shows 34.
  for (int j = 20; j < 40; ++j) jerseys << QString::number(j);
  print(true, QStringLiteral("LIONS-Senior"), jerseys);
  const QStringList texts = Texts(calls(0));
  EXPECT_TRUE(texts.contains(QStringLiteral("34@654,972")));  // cell 15
  // The pattern looks only at texts that begin with 35 to 39; none of them may appear.
  EXPECT_FALSE(texts.filter(QRegularExpression(QStringLiteral("^3[5-9]@"))).size());
}

// ---- renders ----

constexpr QRgb kInk = 0xFF000000;

// A pixel counts as ink only if it is exactly opaque black, so anti-aliased grey edges are not
// counted. Coordinates are floored to the pixel that contains the point.
bool Black(const QImage& image, double x, double y) {
  return image.pixel(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))) == kInk;
}

// Maps form units to pixels as offset + unit × scale. The image is the scaled page plus the offset
// as a margin on every side.
struct Render {
  double scale;
  QPointF offset;
  QImage page(ReportDocument& preview, int p) const {
    const QSizeF size = QSizeF(kPageWidth, kPageHeight) * scale + QSizeF(offset.x(), offset.y()) * 2;
    return RenderPage(preview.Picture1(p), scale, offset, size.toSize());
  }
  double x(double unit) const { return offset.x() + unit * scale; }
  double y(double unit) const { return offset.y() + unit * scale; }
};

// Both renders use the same margins, one at scale 1 and one at kLetterScale, so every render check
// runs at two sizes.
const Render kRenders[] = {{1, {120, 150}}, {kLetterScale, {120, 150}}};

TEST_F(Form, RenderedMarksStandWhereTheReaderLooks) {
  print(false);
  for (const Render& r : kRenders) {
    for (FormPage fp : {FormPage::BoxScore, FormPage::ShotChart}) {
      SCOPED_TRACE(testing::Message() << "scale " << r.scale << " page " << int(fp));
      const QImage image = r.page(preview, int(fp));
      // Along the upper corner marks' middle row: the corner, the bars, the corner.
      const std::vector<double> across = DarkRuns(image, static_cast<int>(r.y(5)), true);
      const std::vector<int>& xs = MarkX(fp);
      ASSERT_EQ(across.size(), xs.size() + 2);
      for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(across[i + 1], r.x(xs[i]), 1.0) << "bar x " << xs[i];
      // Down the left corner marks' middle column.
      const std::vector<double> down = DarkRuns(image, static_cast<int>(r.x(5)), false);
      const std::vector<int>& ys = MarkY(fp);
      ASSERT_EQ(down.size(), ys.size() + 2);
      for (size_t i = 0; i < ys.size(); ++i) EXPECT_NEAR(down[i + 1], r.y(ys[i]), 1.0) << "bar y " << ys[i];
      // The last run down the left column is the lower corner mark, whose middle row lies 5 units
      // below its top.
      EXPECT_NEAR(down.back(), r.y(LowerCornerTop(fp) + 5), 1.0);
      // The same bars along the bottom and the right edge.
      EXPECT_EQ(DarkRuns(image, static_cast<int>(r.y(LowerCornerTop(fp) + 5)), true).size(), xs.size() + 2);
      EXPECT_EQ(DarkRuns(image, static_cast<int>(r.x(907)), false).size(), ys.size() + 2);
    }
  }
}

TEST_F(Form, RenderedZonesBoxesAndBand) {
  for (bool filled : {false, true}) {
    print(filled);
    for (const Render& r : kRenders) {
      SCOPED_TRACE(testing::Message() << "filled " << filled << " scale " << r.scale);
      const QImage shot = r.page(preview, 1);
      for (int p = 1; p <= kCells; ++p)
        for (int i = 0; i < kZoneColumns; ++i)
          for (int j = 0; j < kZoneRows; ++j) {
            const UnitRect z = ShotZone(p, i, j);
            // Each zone is sampled 5 units in from its top-left corner. It must be black exactly
            // where ScanZoneGrid marks the zone as kArcZone.
            EXPECT_EQ(Black(shot, r.x(z.left + 5), r.y(z.top + 5)), ScanZoneGrid()[i][j] == kArcZone)
                << "cell " << p << " zone " << i << "," << j;
          }
      const QImage box = r.page(preview, 0);
      // Only 5 jerseys are printed, so cells 6 to 15 must have empty boxes. Each box is sampled at
      // 20, 50 and 80 percent of its width, on its middle row.
      for (int p = 6; p <= kCells; ++p)  // cells without a player
        for (int b = 1; b <= kBoxesPerCell; ++b) {
          const UnitRect z = BoxScoreBox(p, b);
          for (double fx : {0.2, 0.5, 0.8})
            EXPECT_FALSE(Black(box, r.x(z.left + (z.right - z.left) * fx), r.y((z.top + z.bottom) / 2.0)))
                << "cell " << p << " box " << b;
        }
      for (const QImage& page : {box, shot}) {
        // Both points lie inside the header band, so they are inked only when the band is filled.
        EXPECT_EQ(Black(page, r.x(600), r.y(24)), filled);
        EXPECT_EQ(Black(page, r.x(880), r.y(60)), filled);
      }
    }
  }
}

TEST_F(Form, RenderedStrokesInTheNumberStrips) {
  print(true);  // jerseys 0, 7, 12, 45, 99 in cells 1 to 5
  // The pairs are the tens and units stroke counts of jerseys 0, 7, 12, 45 and 99. Jersey 0 gives
  // 10 tens strokes.
  const std::pair<int, int> strokes[] = {{10, 0}, {0, 7}, {1, 2}, {4, 5}, {9, 9}};
  for (const Render& r : kRenders)
    for (FormPage fp : {FormPage::BoxScore, FormPage::ShotChart}) {
      const QImage image = r.page(preview, int(fp));
      for (int p = 1; p <= 5; ++p)
        for (int digit : {1, 2}) {
          const UnitRect z = DigitBox(fp, p, digit);
          // The crop is cut 3 units inside each side of the digit box, rounded inward. Only the
          // strokes between the box's sides are then counted as runs.
          const QImage strip = image.copy(QRect(QPoint(std::ceil(r.x(z.left + 3)), 0),
                                                QPoint(std::floor(r.x(z.right - 3)), image.height() - 1)));
          // Each stroke crossing the row 14 units below the box top is one dark run. The number of
          // runs must equal the stroke count for that digit.
          const auto runs = DarkRuns(strip, static_cast<int>(r.y(z.top + 14)), true);
          EXPECT_EQ(static_cast<int>(runs.size()), digit == 1 ? strokes[p - 1].first : strokes[p - 1].second)
              << "scale " << r.scale << " page " << int(fp) << " cell " << p << " digit " << digit;
        }
    }
}

TEST_F(Form, RenderedOnTheLetterCanvas) {
  print(true);
  // Without a scale or size, RenderPage must produce the letter canvas size.
  EXPECT_EQ(RenderPage(preview.Picture1(1)).size(), kLetterCanvas);
}

}  // namespace

/*
 * Tests PrintText, MeasureText and PrintWrapped against three kinds of target. Report pages come
 * from Pages, a preview never shown; each page records every call as text and can be rendered to
 * an image. Chart pictures come from ChartTargets, which the code picks by page number.
 * FixedTargets offers one FixedSurface with fixed metrics that logs each measurement and each
 * drawn line. Positions are checked both in the recorded text and in the ink of the rendered
 * image, where one pixel is 15 page units.
 */
#include "foundation/ImageSurface.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"
#include "ReportTestSupport.h"
#include "foundation/TextUtil.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <map>

namespace {

// A surface with fixed metrics (100 units per character, lines 200 high) that keeps every
// measurement and every printed line.
class FixedSurface : public ReportSurface {
 public:
  double TextWidth(const QString& text) const override {
    // A mutable log because TextWidth is const; it keeps PrintText's own measurements too, which
    // PrintWrappedBreaksAtBlanksThatFit later tells apart from width tests.
    measured.push_back(text);
    // "AAA BBB" measures 700 and every line is 200 high, which keeps the expected positions easy
    // to compute.
    return 100.0 * text.size();
  }
  double TextHeight(const QString&) const override { return 200; }
  struct Printed {
    QString text;
    double left, top;
  };
  std::vector<Printed> printed;
  mutable std::vector<QString> measured;

 protected:
  // Records the line and its top-left position instead of drawing.
  void DrawText(const QString& text, double left, double top) override { printed.push_back({text, left, top}); }
};

class FixedTargets : public PrintTargets {
 public:
  // Only page 0 has a picture; other pages give nullptr.
  ReportSurface* ReportPicture(int page) override { return page == 0 ? &surface : nullptr; }
  FixedSurface surface;
};

// Report pages alone, as a preview that is never shown.
class Pages : public ReportPages {
 public:
  void Show() override {}
  void dostart() override {}
  // std::map's operator[] creates a page on first use, so Picture1(0) also adds it to pages.
  ReportPage& Picture1(int page) override { return pages[page]; }
  const QImage& Picture2() const override { return logo; }
  void Refresh() override {}
  void doend() override {}
  std::map<int, ReportPage> pages;
  QImage logo;
};

// The season window's four chart pictures.
class ChartTargets : public Pages {
 public:
  ChartTargets() {
    QImage blank(300, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    for (auto& s : player) s.SetImage(blank);
    for (auto& s : team) s.SetImage(blank);
  }
  // An index outside 0-3 for player charts or 0-1 for team charts gives nullptr, as a page with no
  // picture does.
  ReportSurface* picJoueur(int index) override { return index >= 0 && index < 4 ? &player[index] : nullptr; }
  ReportSurface* courtstatZONE(int index) override { return index >= 0 && index < 2 ? &team[index] : nullptr; }
  ImageSurface player[4];
  ImageSurface team[2];
};

// The box around every dark pixel.
QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

QImage RenderPage(ReportPage& page) {
  page.Freeze();
  // One pixel per 15 units: a 6000 by 3000 page becomes a 400 by 200 image.
  QImage image(qRound(page.Width() / 15), qRound(page.Height() / 15), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  page.DrawPicture(painter, QRectF(0, 0, image.width(), image.height()));
  painter.end();
  return image;
}

class PrintTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureReportApp(); }
};

TEST_F(PrintTextTest, AlignmentPlacesTheTextAroundTheAnchor) {
  struct Case {
    const char* align;
    double left;  // of the text, as a fraction of its rounded width, relative to x
  };
  // With x at 3000, C puts the text's left at 3000 minus half its rounded width, L at 3000, and R
  // a full width to the left.
  for (const Case c : {Case{"C", -0.5}, Case{"L", 0}, Case{"R", -1}}) {
    SCOPED_TRACE(c.align);
    Pages pages;
    ReportPage& page = pages.Picture1(0);
    page.SetSize(6000, 3000);
    ASSERT_TRUE(PrintText(pages, QStringLiteral("HHHH"), QString::fromLatin1(c.align), 3000, 1500, 0, 0, 20, 0));
    const double w = ToInt32(page.TextWidth(QStringLiteral("HHHH")));
    const double h = ToInt32(page.TextHeight(QStringLiteral("HHHH")));
    // The recorded y is the anchor minus half the text height, so the y passed in names the text's
    // vertical middle.
    EXPECT_EQ(page.Record().last(),
              QStringLiteral("Print \"HHHH\" at (%1, %2) Verdana 20 regular &H0").arg(NumText(3000 + c.left * w),
                                                                                    NumText(1500 - h / 2)));
    // On the drawn page the letters stand where the anchor says (pixels of 15 twips).
    const QRect ink = InkBox(RenderPage(page));
    EXPECT_NEAR(ink.left(), (3000 + c.left * w) / 15, 4);
    // The anchor's 1500 units are pixel row 100 of the rendered image.
    EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 100, 3);
    // Afterwards the print position is at the left edge, one line below the text's top.
    EXPECT_EQ(page.CurrentX(), 0);
    // CurrentY is the text's top plus the height of an empty text, one line lower.
    EXPECT_DOUBLE_EQ(page.CurrentY(), 1500 - h / 2 + page.TextHeight(QString()));
  }
}

TEST_F(PrintTextTest, OtherAlignmentPrintsBelowThePreviousText) {
  Pages pages;
  ReportPage& page = pages.Picture1(0);
  PrintText(pages, QStringLiteral("first"), QStringLiteral("C"), 1000, 500, 0, 0, 10, 0);
  const double lineBelow = page.CurrentY();
  // "X" is none of C, L or R: x and y are ignored and the text goes to (0, CurrentY), as the first
  // call left it.
  PrintText(pages, QStringLiteral("second"), QStringLiteral("X"), 5000, 5000, 0, 0, 10, 0);
  EXPECT_EQ(page.Record().last(),
            QStringLiteral("Print \"second\" at (0, %1) Verdana 10 regular &H0").arg(NumText(lineBelow)));
}

TEST_F(PrintTextTest, FontSettingsStayOnThePage) {
  Pages pages;
  ReportPage& page = pages.Picture1(0);
  // Two calls with different bold flags, colours and sizes; only the second call's settings
  // remain, with bold off.
  PrintText(pages, QStringLiteral("a"), QStringLiteral("L"), 0, 500, -1, 0xFFFFFF, 16, 0);
  PrintText(pages, QStringLiteral("b"), QStringLiteral("L"), 0, 900, 0, 0x9CFFFF, 8, 0);
  EXPECT_EQ(page.FontName(), QStringLiteral("Verdana"));
  EXPECT_FALSE(page.FontBold());
  EXPECT_EQ(page.FontSize(), 8);
  EXPECT_EQ(page.ForeColor(), 0x9CFFFF);
  // The next-to-last record is PrintText's own line, logged before the Print it leads to.
  EXPECT_EQ(page.Record()[page.Record().size() - 2],
            QStringLiteral("PrintText \"b\" L (0, 900) bold 0 colour &H9CFFFF size 8"));
}

TEST_F(PrintTextTest, MeasureTextGivesTheWidthRightAlignmentUses) {
  Pages pages;
  ReportPage& page = pages.Picture1(0);
  const QString text = QStringLiteral("Johnathan Wrightson-Smith");
  // A bold flag of -1 gives bold Verdana, set on the page as PrintText would set it.
  const double w = MeasureText(pages, text, QStringLiteral("C"), 0, 0, -1, 0, 10, 0);
  EXPECT_EQ(page.FontName(), QStringLiteral("Verdana"));
  EXPECT_TRUE(page.FontBold());
  EXPECT_GT(w, 2000);
  PrintText(pages, text, QStringLiteral("R"), 10000, 500, -1, 0, 10, 0);
  // R puts the left edge at 10000 minus the rounded measured width.
  EXPECT_TRUE(page.Record().last().contains(QStringLiteral("at (%1,").arg(NumText(10000 - ToInt32(w)))))
      << page.Record().last().toStdString();
  // Bold text is wider: the boldness is part of the measure.
  EXPECT_LT(MeasureText(pages, text, QString(), 0, 0, 0, 0, 10, 0), w);
}

TEST_F(PrintTextTest, SeasonChartsAreChosenByPageNumberAndAlwaysCentred) {
  struct Case {
    int page;
    bool playerChart;
    int index;
  };
  // Pages 100 and 101 name player charts 1 and 3; pages 1000 and 1001 name team charts 0 and 1.
  for (const Case c : {Case{100, true, 1}, Case{101, true, 3}, Case{1000, false, 0}, Case{1001, false, 1}}) {
    for (const char* align : {"L", "R", "C"}) {
      SCOPED_TRACE(testing::Message() << c.page << " " << align);
      ChartTargets targets;
      ImageSurface& chart = c.playerChart ? targets.player[c.index] : targets.team[c.index];
      ASSERT_TRUE(PrintText(targets, QStringLiteral("12/20"), QString::fromLatin1(align), 150, 100, 0, 0, 7, c.page));
      EXPECT_EQ(chart.FontName(), QStringLiteral("Arial"));
      EXPECT_EQ(chart.FontSize(), 7);
      const QRect ink = InkBox(chart.Image());
      ASSERT_FALSE(ink.isEmpty());
      // Whatever the alignment, the ink is centred on (150, 100) in the chart's own pixels.
      EXPECT_NEAR((ink.left() + ink.right()) / 2.0, 150, 1.5);
      EXPECT_NEAR((ink.top() + ink.bottom()) / 2.0, 100, 2);
      for (auto* other : {&targets.player[0], &targets.player[1], &targets.player[2], &targets.player[3],
                          &targets.team[0], &targets.team[1]}) {
        if (other == &chart) continue;
        EXPECT_TRUE(InkBox(other->Image()).isEmpty());
      }
      // Printing to a chart leaves the report pages untouched.
      EXPECT_TRUE(targets.pages.empty());
    }
  }
}

TEST_F(PrintTextTest, PageNumbersWithoutAPictureDrawNothing) {
  for (int page : {-1, 102, 500, 999}) {
    SCOPED_TRACE(page);
    ChartTargets targets;
    // These numbers name no chart, so PrintText returns false and no picture gets ink.
    EXPECT_FALSE(PrintText(targets, QStringLiteral("x"), QStringLiteral("C"), 10, 10, 0, 0, 7, page));
    EXPECT_TRUE(targets.pages.empty());
    for (auto& s : targets.player) EXPECT_TRUE(InkBox(s.Image()).isEmpty());
    for (auto& s : targets.team) EXPECT_TRUE(InkBox(s.Image()).isEmpty());
  }
  // Without a season window, its page numbers have no picture either.
  Pages pages;
  EXPECT_FALSE(PrintText(pages, QStringLiteral("x"), QStringLiteral("C"), 10, 10, 0, 0, 7, 100));
}

// PrintWrapped with 100 units per character: limit = (right - left) * scale - 400.
TEST_F(PrintTextTest, PrintWrappedBreaksAtBlanksThatFit) {
  struct Case {
    const char* name;
    const char* text;
    qint32 right;  // left 0, scale 1
    std::vector<const char*> lines;
    std::vector<const char*> measured;
  };
  // For "AAA BBB CCC" with right 900 the limit is 900 - 400 = 500: "AAA" measures 300 and fits,
  // "AAA BBB" measures 700 and does not, so the line breaks after "AAA " and "BBB CCC" is printed
  // as the rest.
  const std::vector<Case> cases = {
      {"empty text", "", 2000, {}, {}},
      {"short, no blank: never measured", "Notes", 2000, {"Notes"}, {}},
      {"first word fits, first two do not; last word never measured", "AAA BBB CCC", 900,
       {"AAA ", "BBB CCC"}, {"AAA", "AAA BBB", "BBB"}},
      {"everything fits on one line", "AA BB CC", 2000, {"AA BB CC"}, {"AA", "AA BB"}},
      {"a first word wider than the box gets its own line", "ABCDEFGHIJ KL MN", 900,
       {"ABCDEFGHIJ ", "KL MN"}, {"ABCDEFGHIJ", "KL"}},
      {"every blank is a break point", "AAA  BBB", 800, {"AAA ", " BBB"}, {"AAA", "AAA "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixedTargets targets;
    // Left 0, the right edge of the case, the line centred on 50, and scale 1.
    PrintWrapped(targets, QString::fromLatin1(c.text), 0, c.right, 50, 0, 1);
    std::vector<QString> lines;
    for (const auto& p : targets.surface.printed) lines.push_back(p.text);
    std::vector<QString> expectedLines(c.lines.begin(), c.lines.end());
    EXPECT_EQ(lines, expectedLines);
    // The width test measures the line before each blank; PrintText measures what it prints.
    std::vector<QString> widthTests;
    size_t printedSoFar = 0;
    // A measurement equal to the next printed line belongs to PrintText; every other one is a
    // width test of the wrapper.
    for (const QString& m : targets.surface.measured) {
      if (printedSoFar < lines.size() && m == lines[printedSoFar]) {
        ++printedSoFar;
        continue;
      }
      widthTests.push_back(m);
    }
    EXPECT_EQ(widthTests, std::vector<QString>(c.measured.begin(), c.measured.end()));
  }
}

TEST_F(PrintTextTest, PrintWrappedLinesGoDownByTextHeightPlus14) {
  FixedTargets targets;
  // Caller's units times scale 15: x = 760 * 15, the first line centred on 286 * 15, and a limit of
  // (827 - 760) * 15 - 400 = 605: "AAA" fits, "AAA BBB" does not.
  PrintWrapped(targets, QStringLiteral("AAA BBB CCC"), 760, 827, 286, 0, 15);
  ASSERT_EQ(targets.surface.printed.size(), 2u);
  EXPECT_EQ(targets.surface.printed[0].left, 760 * 15);
  // Lines are centred on their y, so the top lies half of the 200 height above 286 * 15.
  EXPECT_EQ(targets.surface.printed[0].top, 286 * 15 - 100);
  // The second line sits one text height of 200 plus 14 below the first.
  EXPECT_EQ(targets.surface.printed[1].top, 286 * 15 + 200 + 14 - 100);
  // PrintWrapped prints in size 8, not bold.
  EXPECT_EQ(targets.surface.FontSize(), 8);
  EXPECT_FALSE(targets.surface.FontBold());
}

}  // namespace

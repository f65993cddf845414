// Finding the page and refusing it, on whole pages that formscan writes: a dark upper-left corner
// (a scan with the lid open, a picture over the margin) refused with its cause, the corner search
// reading a bounded count of pixels per position however much ink it holds (counted, not timed);
// a toner speck lengthening one calibration bar, read from the page's other marks, or refused
// naming the edge whose marks to check; a speck of dust between two bars passed over; the form
// printed with its jerseys and blurred past what a 1-bit scan keeps, refused rather than read with
// wrong jerseys, as well where the 1-bit page is saved in grey levels; and blank pages blurred by
// 2 pixels, told as holding no pen mark with no doubtful value. One test per page.
#include "PageReading.h"
#include "ToolRun.h"

#include "SyntheticScan.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int kDarkCorner = 1440;
constexpr int kSpeckedBottom = 1444;

// What a page must give.
enum class Outcome {
  Refused,    // the failure `error`; with error 0, any failure but never a reading
  AsClean,    // read as the page `clean` is, every value and doubt alike
  NoPenMark,  // read, told as holding no pen mark, no doubtful value
};

struct PageRow {
  std::string name;
  QStringList page;   // formscan's options, the page and file name given apart
  bool shotChart = false;
  int percent = 0;    // 0: read as written (8-bit grey); else made 1-bit where darker than percent %
  Outcome outcome = Outcome::Refused;
  int error = 0;
  QStringList clean;  // AsClean: formscan's options for the page without the fault
  bool savedGrey = false;  // the 1-bit page saved as an 8-bit grey bitmap and loaded from it
};

const QString kJerseys = QStringLiteral("0,7,10,12,23,34,45,50,56,67,78,89,91,98,99");

// A few pen marks on either page, jerseys in three cells.
QStringList PenMarks(bool shotChart) {
  QStringList marks{"--jersey", "1:12", "--jersey", "3:45", "--jersey", "13:7"};
  if (shotChart)
    return marks << "--shot" << "1:3:4:made" << "--shot" << "1:26:5:miss" << "--shot" << "3:26:14:made" << "--shot"
                 << "3:0:0:miss" << "--shot" << "13:13:7:miss";
  return marks << "--tally" << "1:3:2" << "--tally" << "1:22:5" << "--tally" << "3:13:4" << "--tally" << "13:9:1";
}

QStringList With(QStringList a, const QStringList& b) { return a << b; }
QStringList Printed() { return {"--game", "GAME", "--team", "0", "--order", kJerseys}; }
QStringList Blurred(double blur) { return {"--blur", QString::number(blur)}; }

void PrintTo(const PageRow& row, std::ostream* os) { *os << row.name; }

std::vector<PageRow> Rows() {
  std::vector<PageRow> rows;
  // A dark margin over the upper-left corner mark (a scan with the lid open), on both pages; dark
  // only down the first fifth of the page's width; over the whole corner region of a 1-bit page.
  rows.push_back({"DarkMarginBoxScore", {"--ink", "0,0,200,1100"}, false, 0, Outcome::Refused, kDarkCorner, {}});
  rows.push_back({"DarkMarginShotChart", With(PenMarks(true), {"--ink", "0,0,200,1100"}), true, 0,
                  Outcome::Refused, kDarkCorner, {}});
  rows.push_back({"DarkCornerOneBit", {"--ink", "0,0,250,300"}, false, 50, Outcome::Refused, kDarkCorner, {}});
  // A dark strip down the sheet's left edge, clear of the marks (the form's units start at its
  // upper-left corner mark): the page reads as without it.
  rows.push_back({"DarkStripClearOfTheMarks", With(PenMarks(false), {"--ink", "-28,-28,-6,1200"}), false, 0,
                  Outcome::AsClean, 0, PenMarks(false)});
  // A speck touching a bar on its edge's tracking line: the last bar of the bottom edge (84 of 85
  // marks), a bar of each other edge, in grey and in black and white. A speck of
  // dust a pixel or two across on the tracking line between two bars. Each page reads as without
  // it.
  const struct {
    const char* name;
    bool shotChart;
    const char* ink;
    int percent;
  } specks[] = {
      {"SpeckOnTheLastBottomBar", true, "886,1097,889,1099", 0},
      {"SpeckOnABottomBarOneBit", true, "133,1097,141,1099", 50},
      {"SpeckOnATopBar", true, "28,3,31,5", 0},
      {"SpeckOnARightBar", true, "906,1040,910,1043", 0},
      {"SpeckOnALeftBarBoxScore", false, "4,110,6,113", 0},
      {"SpeckOnABottomBarBoxScore", false, "51,1169,54,1171", 50},
      {"DotBetweenTwoRightBarsBoxScore", false, "906.7,99.7,907.3,100.3", 0},
      {"DotBetweenTwoTopBars", true, "41.7,4.7,42.3,5.3", 0},
      {"DotBetweenTwoBottomBarsBoxScoreOneBit", false, "65.7,1169.7,66.3,1170.3", 50},
  };
  for (const auto& s : specks)
    rows.push_back({s.name, With(PenMarks(s.shotChart), {"--ink", s.ink}), s.shotChart, s.percent, Outcome::AsClean, 0,
                    PenMarks(s.shotChart)});
  // A speck lengthening one bottom bar and a dot as thick as a bar between two others: the bottom
  // edge's marks are not as printed either way, and the page is refused naming that edge.
  rows.push_back({"SpeckAndDotOnTheBottomEdge",
                  With(PenMarks(true), {"--ink", "886,1097,889,1099", "--ink", "131,1097,133,1099"}), true, 0,
                  Outcome::Refused, kSpeckedBottom, {}});
  // The form printed with its jerseys and no pen mark, blurred past what a 1-bit threshold keeps of
  // the jerseys' strokes: refused, never read with wrong jerseys.
  for (bool shotChart : {false, true})
    for (double blur : {3.0, 4.0})
      for (int percent : {40, 60})
        rows.push_back({std::string("PrintedJerseys") + (shotChart ? "ShotChart" : "BoxScore") + "Blur" +
                            std::to_string(int(blur)) + "At" + std::to_string(percent),
                        With(Printed(), Blurred(blur)), shotChart, percent, Outcome::Refused, 0, {}});
  // The same 1-bit pages saved in grey levels, black and white alone: measured as 1-bit pages, not
  // by their grey levels' sharp edges, and refused as too blurred.
  rows.push_back({"PrintedJerseysBoxScoreBlur2_5At40SavedGrey", With(Printed(), Blurred(2.5)), false, 40,
                  Outcome::Refused, ScannedPage::kTooBlurred, {}, true});
  rows.push_back({"PrintedJerseysShotChartBlur3_5At50SavedGrey", With(Printed(), Blurred(3.5)), true, 50,
                  Outcome::Refused, ScannedPage::kTooBlurred, {}, true});
  // Blank pages blurred by 2 pixels: no pen mark, no doubt, in grey and in black and white, turned.
  for (bool shotChart : {false, true}) {
    const std::string page = shotChart ? "ShotChart" : "BoxScore";
    rows.push_back({"Blank" + page + "Blur2", Blurred(2), shotChart, 0, Outcome::NoPenMark, 0, {}});
    rows.push_back({"Blank" + page + "Blur2OneBitTurned", With(Blurred(2), {"--angle", "1"}), shotChart, 50,
                    Outcome::NoPenMark, 0, {}});
    rows.push_back({"Blank" + page + "Blur2OneBitTurnedBack", With(Blurred(2), {"--angle", "-2"}), shotChart, 50,
                    Outcome::NoPenMark, 0, {}});
  }
  return rows;
}

struct PageLocation : ::testing::TestWithParam<PageRow> {
  QTemporaryDir dir;

  // formscan's page for these options, loaded as the window loads it and made 1-bit at percent;
  // with savedGrey, that page saved as an 8-bit grey bitmap and loaded again.
  ScanImageLoader::Result Page(QStringList options, bool shotChart, int percent, const QString& name,
                               bool savedGrey = false) {
    const QString game = WriteBareGame(dir.path());
    for (QString& o : options)
      if (o == QLatin1String("GAME")) o = game;
    const QString path = dir.filePath(name + QStringLiteral(".bmp"));
    const ToolRun r = Tool("formscan", QStringList{"--page", shotChart ? "shot" : "box", path} << options);
    EXPECT_EQ(r.exitCode, 0) << options.join(u' ').toStdString();
    ScanImageLoader::Result loaded = ScanImageLoader::Load(path);
    EXPECT_EQ(loaded.errorId, 0);
    if (percent != 0) {
      loaded.image = SyntheticScan::OneBit(loaded.grey, percent);
      loaded.grey = QImage();
    }
    if (savedGrey) {
      const QString grey = dir.filePath(name + QStringLiteral("-grey.bmp"));
      EXPECT_TRUE(loaded.image.convertToFormat(QImage::Format_Grayscale8).save(grey, "BMP"));
      loaded = ScanImageLoader::Load(grey);
      EXPECT_EQ(loaded.errorId, 0);
    }
    return loaded;
  }
};

// The corner search's pixels read per position of its region on these pages, at most: the two
// probes, and the two walks from a candidate in ink that reject it, each ending a little past the
// largest corner mark (75 pixels). A search walking on to the end of the ink reads a dark margin's
// whole width (some 550 pixels) from each position in it.
constexpr int kCornerReadsPerPosition = 2 + 2 * 80;

TEST_P(PageLocation, FoundOrRefusedWithItsCause) {
  const PageRow& row = GetParam();
  const ScanImageLoader::Result loaded =
      Page(row.page, row.shotChart, row.percent, QStringLiteral("page"), row.savedGrey);
  ASSERT_FALSE(loaded.image.isNull());
  if (row.outcome == Outcome::Refused) {
    ScannedPage page;
    page.SetImage(loaded.image, loaded.grey);
    const int error = page.LocateFormGrid();
    if (row.error != 0)
      EXPECT_EQ(error, row.error);
    else
      EXPECT_NE(error, 0);
    EXPECT_EQ(page.PageFormat(), 0);
    const ScannedPage::CornerSearchWork& work = page.CornerSearch();
    EXPECT_GT(work.positions, 0);
    EXPECT_LE(work.reads, kCornerReadsPerPosition * work.positions) << work.positions << " positions";
    return;
  }
  const Reading r = Read(loaded.image, loaded.grey);
  switch (row.outcome) {
    case Outcome::Refused:  // above
      break;
    case Outcome::AsClean: {
      const ScanImageLoader::Result clean = Page(row.clean, row.shotChart, row.percent, QStringLiteral("clean"));
      const Reading expected = Read(clean.image, clean.grey);
      ASSERT_EQ(expected.error, 0) << expected;
      EXPECT_EQ(r, expected);
      break;
    }
    case Outcome::NoPenMark: {
      ASSERT_EQ(r.error, 0) << r;
      EXPECT_EQ(r.doubtful, 0) << r;
      ScannedPage page;
      page.SetImage(loaded.image, loaded.grey);
      ASSERT_EQ(page.LocateFormGrid(), 0);
      EXPECT_TRUE(page.HoldsNoMarks());
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, PageLocation, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.name; });

// The dark margin through the tools: scanread prints the dark corner's failure, and the search
// ends however much of its region is ink.
TEST(PageLocationTools, DarkMarginToldByScanread) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("blk.bmp"));
  ASSERT_EQ(Tool("formscan", {"--page", "box", path, "--ink", "0,0,200,1100"}).exitCode, 0);
  const ToolRun r = Tool("scanread", {path});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_FALSE(r.out.isEmpty());
  EXPECT_EQ(r.out.last(), QStringLiteral("error 1440 Upper Left Mark Point not Found in the dark upper left part of the "
                                         "page (scan the page again with the lid closed, nothing dark over its margins)"));
}

}  // namespace

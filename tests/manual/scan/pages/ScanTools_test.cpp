// formscan and scanread from the command line: a synthetic scan written and read back.
#include "ToolRun.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

struct ScanTools : ::testing::Test {
  QTemporaryDir dir;
  QString File(const char* name) { return dir.filePath(QLatin1String(name)); }
};

TEST_F(ScanTools, BoxScorePageWrittenAndReadBack) {
  const QString tif = File("box.tif");
  ASSERT_EQ(Tool("formscan", {"--page", "box", tif, "--jersey", "1:23", "--jersey", "14:0", "--tally", "1:3:4",
                              "--tally", "14:22:9", "--angle", "0.6", "--noise", "10"})
                .exitCode,
            0);
  const ToolRun r = Tool("scanread", {tif});
  ASSERT_EQ(r.exitCode, 0);
  ASSERT_GE(r.out.size(), 4);
  EXPECT_EQ(r.out[0], "image 2550 3300");
  EXPECT_EQ(r.out[1], "marks top 28 right 64 left 64 bottom 28");
  EXPECT_TRUE(QRegularExpression("^corner \\d+ \\d+$").match(r.out[2]).hasMatch()) << r.out[2].toStdString();
  EXPECT_EQ(r.out[3], "format 1");
  // Every cell's jersey; the twenty boxes of the cells with a player.
  EXPECT_EQ(r.out.filter(QRegularExpression("^cell \\d+ jersey ")).size(), 15);
  EXPECT_EQ(r.out.filter(QRegularExpression("^cell \\d+ box ")).size(), 40);
  EXPECT_TRUE(r.out.contains("cell 1 jersey 23"));
  EXPECT_TRUE(r.out.contains("cell 1 box 3 4"));
  EXPECT_TRUE(r.out.contains("cell 1 box 4 0"));
  EXPECT_TRUE(r.out.contains("cell 14 jersey 0"));
  EXPECT_TRUE(r.out.contains("cell 14 box 22 9"));
  EXPECT_TRUE(r.out.contains("cell 2 jersey -1"));
}

TEST_F(ScanTools, ShotChartPageWithSeedAndThresholds) {
  const QString bmp = File("shot.bmp");
  ASSERT_EQ(Tool("formscan", {"--page", "shot", bmp, "--jersey", "2:7", "--shot", "2:13:14:made", "--shot",
                              "2:4:4:miss", "--blur", "0.7"})
                .exitCode,
            0);
  const ToolRun r = Tool("scanread", {bmp, "--seed", "5"});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.value(1), "marks top 85 right 91 left 91 bottom 85");
  EXPECT_EQ(r.out.value(3), "format 2");
  const QStringList shots = r.out.filter(QRegularExpression("^cell \\d+ shot "));
  ASSERT_EQ(shots.size(), 2);
  const QRegularExpression miss("^cell 2 shot 4 4 0\\.\\d{3} miss (\\d+) (\\d+)$");
  const QRegularExpression made("^cell 2 shot 13 14 1\\.000 made (\\d+) (\\d+)$");
  EXPECT_TRUE(miss.match(shots[0]).hasMatch()) << shots[0].toStdString();
  const auto m = made.match(shots[1]);
  ASSERT_TRUE(m.hasMatch()) << shots[1].toStdString();
  EXPECT_GE(m.captured(1).toInt(), 118);
  EXPECT_LE(m.captured(1).toInt(), 122);
  EXPECT_GE(m.captured(2).toInt(), 97);
  EXPECT_LE(m.captured(2).toInt(), 101);
  // The same seed places the shots the same; an upper threshold over the made shot's ratio makes
  // it missed (a cross stays a missed shot whatever the thresholds: its shape tells it).
  EXPECT_EQ(Tool("scanread", {bmp, "--seed", "5"}).out, r.out);
  const ToolRun high = Tool("scanread", {bmp, "--thresholds", "0.1,1.01"});
  EXPECT_EQ(high.out.filter(QRegularExpression(" miss ")).size(), 2);
  EXPECT_EQ(high.out.filter(QRegularExpression(" made ")).size(), 0);
  const ToolRun low = Tool("scanread", {bmp, "--thresholds", "0.1,0.15"});
  EXPECT_EQ(low.out.filter(QRegularExpression(" miss ")).size(), 1);
  EXPECT_EQ(low.out.filter(QRegularExpression(" made ")).size(), 1);
}

// Each failure a test of its own: under the sanitizers the two tools run slowly.
TEST_F(ScanTools, NarrowAndTurnedPagesPrintTheirMessageAndExit1) {
  const QString narrow = File("narrow.tif"), turned = File("turned.tif");
  ASSERT_EQ(Tool("formscan", {"--page", "box", narrow, "--canvas", "1999,3300"}).exitCode, 0);
  ToolRun r = Tool("scanread", {narrow});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, QStringList{"error 1408 Picture resolution not big enough (you must use a picture scanned at 300dpi)"});

  ASSERT_EQ(Tool("formscan", {"--page", "box", turned, "--rotate180"}).exitCode, 0);
  r = Tool("scanread", {turned});
  EXPECT_EQ(r.exitCode, 1);
  ASSERT_EQ(r.out.size(), 4);
  EXPECT_EQ(r.out[3], "error 1236 Invalid Format");
}

TEST_F(ScanTools, BlurredPagesPrintTheirMessageAndExit1) {
  // A scan out of focus, in grey and as formscan's 1-bit TIFF (where the strokes of 23 and 4 are
  // thinned away): the marks are found, the page refused.
  for (const char* name : {"blurred.bmp", "blurred.tif"}) {
    const QString blurred = File(name);
    ASSERT_EQ(
        Tool("formscan", {"--page", "box", blurred, "--jersey", "1:23", "--tally", "1:3:4", "--blur", "2.5"}).exitCode, 0);
    const ToolRun r = Tool("scanread", {blurred});
    EXPECT_EQ(r.exitCode, 1) << name;
    ASSERT_EQ(r.out.size(), 4) << name;
    EXPECT_EQ(r.out[1], "marks top 28 right 64 left 64 bottom 28");
    EXPECT_EQ(r.out[3], "error 1249 Picture too blurred to be read (scan the page again, in focus)");
  }
}

TEST_F(ScanTools, MissingFilesAndWrongOptionsExit1) {
  const ToolRun r = Tool("scanread", {File("missing.bmp")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, QStringList{"error 1407 Invalid picture format"});
  EXPECT_EQ(Tool("formscan", {"--page", "side", File("x.tif")}).exitCode, 1);
  EXPECT_EQ(Tool("formscan", {"--page", "box", File("x.tif"), "--shot", "1:2:3:maybe"}).exitCode, 1);
  for (const char* bad : {"-1", "256", "grey"})
    EXPECT_EQ(Tool("formscan", {"--page", "box", File("x.bmp"), "--pen-grey", bad}).exitCode, 1) << bad;
  for (const char* bad : {"0", "-2", "51", "wide"})
    EXPECT_EQ(Tool("formscan", {"--page", "box", File("x.bmp"), "--pen-width", bad}).exitCode, 1) << bad;
}

// A page whose pen is lighter than the black-and-white threshold: refused.
TEST_F(ScanTools, FaintPenPrintsItsMessageAndExits1) {
  const QString faint = File("faint.bmp");
  ASSERT_EQ(Tool("formscan", {"--page", "box", faint, "--pen-grey", "150", "--jersey", "1:23", "--tally", "1:3:4"}).exitCode, 0);
  const ToolRun r = Tool("scanread", {faint});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out.value(3), "error 1337 Pen marks too faint to be read (scan the page again, darker and in focus)");
}

// The pen of the marks that follow --pen-grey and --pen-width: its grey level, darkening what it
// covers, and its width in pixels.
TEST_F(ScanTools, PenGreyAndWidth) {
  const QString blank = File("blank.bmp"), pen = File("pen.bmp");
  ASSERT_EQ(Tool("formscan", {"--page", "box", blank}).exitCode, 0);
  ASSERT_EQ(Tool("formscan", {"--page", "box", pen, "--tally", "1:3:1", "--pen-grey", "100", "--pen-width", "6", "--tally",
                              "2:3:1", "--pen-width", "2", "--tally", "3:3:1"})
                .exitCode,
            0);
  const QImage before = QImage(blank).convertToFormat(QImage::Format_Grayscale8);
  const QImage after = QImage(pen).convertToFormat(QImage::Format_Grayscale8);
  ASSERT_EQ(before.size(), after.size());
  // Each row's runs of changed pixels: their widths and levels.
  std::map<int, int> widths;  // width -> rows
  std::set<int> levels;
  for (int y = 0; y < after.height(); ++y) {
    int run = 0;
    for (int x = 0; x <= after.width(); ++x) {
      const bool changed = x < after.width() && after.constScanLine(y)[x] != before.constScanLine(y)[x];
      if (changed) {
        ++run;
        levels.insert(after.constScanLine(y)[x]);
        EXPECT_LE(after.constScanLine(y)[x], before.constScanLine(y)[x]) << "the pen never lightens";
      } else if (run > 0) {
        ++widths[run];
        run = 0;
      }
    }
  }
  // Three strokes as tall as their boxes: a black one of 1.2 units (3.1 pixels, 3 or 4 whole ones
  // where it falls), then 6 and 2 pixels of grey 100.
  EXPECT_EQ(levels, std::set<int>({0, 100}));
  ASSERT_EQ(widths.size(), 3u) << "one width per stroke";
  EXPECT_TRUE(widths.count(3) || widths.count(4));
  EXPECT_TRUE(widths.count(6) && widths.count(2));
  EXPECT_EQ(widths[6], widths[2]);
}

// scanread marks each line whose value the page does not show plainly, a zone read as no shot
// that holds ink included, and counts them last.
TEST_F(ScanTools, DoubtfulValuesAndTheirCount) {
  const QString box = File("doubt.bmp"), shot = File("doubt-shot.bmp");
  ASSERT_EQ(Tool("formscan", {"--page", "box", box, "--jersey", "1:23", "--jersey", "2:5", "--tally", "1:3:4", "--pen-grey",
                              "150", "--tally", "2:14:3", "--tally", "1:22:2"})
                .exitCode,
            0);
  ToolRun r = Tool("scanread", {box});
  ASSERT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out.filter(QRegularExpression(" doubtful$")), QStringList({"cell 1 box 22 0 doubtful", "cell 2 box 14 0 doubtful"}));
  EXPECT_TRUE(r.out.contains("cell 1 box 3 4"));
  EXPECT_TRUE(r.out.contains("cell 1 jersey 23"));
  EXPECT_EQ(r.out.last(), "doubtful 2");
  EXPECT_EQ(r.out.filter(QRegularExpression("^cell \\d+ box ")).size(), 40);

  // A made shot plainly; a missed one in a light pen, read as none; a made one under a darker
  // cross, read as missed.
  ASSERT_EQ(Tool("formscan", {"--page", "shot", shot, "--jersey", "2:7", "--shot", "2:13:14:made", "--pen-grey", "150",
                              "--shot", "2:4:4:miss", "--pen-grey", "130", "--shot", "2:5:10:made", "--pen-grey", "126",
                              "--shot", "2:5:10:miss"})
                .exitCode,
            0);
  r = Tool("scanread", {shot});
  ASSERT_EQ(r.exitCode, 0);
  const QStringList shots = r.out.filter(QRegularExpression("^cell 2 shot "));
  ASSERT_EQ(shots.size(), 3);
  EXPECT_TRUE(QRegularExpression("^cell 2 shot 4 4 0\\.000 none \\d+ \\d+ doubtful$").match(shots[0]).hasMatch()) << shots[0].toStdString();
  EXPECT_TRUE(QRegularExpression("^cell 2 shot 5 10 0\\.\\d{3} miss \\d+ \\d+ doubtful$").match(shots[1]).hasMatch()) << shots[1].toStdString();
  EXPECT_TRUE(QRegularExpression("^cell 2 shot 13 14 1\\.000 made \\d+ \\d+$").match(shots[2]).hasMatch()) << shots[2].toStdString();
  EXPECT_EQ(r.out.last(), "doubtful 2");
  // A page read plainly ends with none.
  const QString plain = File("plain.tif");
  ASSERT_EQ(Tool("formscan", {"--page", "box", plain, "--jersey", "1:23", "--tally", "1:3:4"}).exitCode, 0);
  EXPECT_EQ(Tool("scanread", {plain}).out.last(), "doubtful 0");
}

}  // namespace

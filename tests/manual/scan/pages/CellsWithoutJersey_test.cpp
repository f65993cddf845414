// Cells whose jersey reads as none, written by formscan and read back by scanread and by the page
// judge: a cell holding pen marks (no number written, or a jersey stroke half over the line
// between its two boxes) is told with its values doubtful, never dropped unseen; a cell without a
// jersey and without marks is an unused cell and stays silent.
#include "PageJudge.h"
#include "ToolRun.h"

#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NoJerseyPage {
  const char* name;
  bool shotChart;
  QStringList marks;        // formscan's options after --page
  QStringList lines;        // scanread lines the page must print
  QStringList cellOneLines; // every line of cell 1 scanread prints must match one of these
  int cellOneCount;         // and how many it prints: its jersey, and its boxes or shots when told
  int doubtful;             // scanread's last line
  bool noPenMarks;          // and "no pen marks" before it (the jerseys' boxes are not counted)
  const char* verdict;      // the page judge's verdict ("told": reported as holding no pen mark)
};

// The marks formscan draws for the options: --jersey, --tally and --shot (the ink aside).
Drawn DrawnOf(const NoJerseyPage& page) {
  Drawn d;
  d.form = page.shotChart ? forms::FormPage::ShotChart : forms::FormPage::BoxScore;
  for (int k = 0; k + 1 < page.marks.size(); ++k) {
    const QStringList v = page.marks[k + 1].split(u':');
    if (page.marks[k] == QLatin1String("--jersey")) d.jerseys[size_t(v[0].toInt() - 1)] = v[1].toInt();
    if (page.marks[k] == QLatin1String("--tally")) d.boxes[{v[0].toInt(), v[1].toInt()}] += v[2].toInt();
    if (page.marks[k] == QLatin1String("--shot"))
      d.zones[{v[0].toInt(), v[1].toInt(), v[2].toInt()}] = v[3] == QLatin1String("made") ? 2 : 1;
  }
  return d;
}

const QStringList kMarks{"--tally", "1:3:2", "--tally", "1:4:3", "--tally", "1:5:1"};
const QStringList kTheirBoxes{"cell 1 box 3 2 doubtful", "cell 1 box 4 3 doubtful", "cell 1 box 5 1 doubtful"};
// A jersey stroke half over the line between cell 1's tens and units boxes.
const QStringList kOverTheLine{"--ink", "210.4,147,211.6,167"};

const NoJerseyPage kPages[] = {
    {"NoNumberWritten", false, kMarks, QStringList{"cell 1 jersey -1 doubtful"} + kTheirBoxes,
     {"cell 1 jersey -1 doubtful", "cell 1 box \\d+ 0", "cell 1 box [345] \\d doubtful"}, 21, 4, false, "wrong-doubtful"},
    {"JerseyStrokeOverTheLine", false, kMarks + kOverTheLine, QStringList{"cell 1 jersey -1 doubtful"} + kTheirBoxes,
     {"cell 1 jersey -1 doubtful", "cell 1 box \\d+ 0", "cell 1 box [345] \\d doubtful"}, 21, 4, false, "wrong-doubtful"},
    {"JerseyStrokeOverTheLineAlone", false, kOverTheLine, {"cell 1 jersey -1 doubtful", "cell 1 box 3 0"},
     {"cell 1 jersey -1 doubtful", "cell 1 box \\d+ 0"}, 21, 1, true, "told"},
    // Beside a cell with a player, a cell left blank prints its jersey line alone.
    {"BlankCellStaysSilent", false, {"--jersey", "2:12", "--tally", "2:3:1"}, {"cell 1 jersey -1", "cell 2 box 3 1"},
     {"cell 1 jersey -1"}, 1, 0, false, "plain"},
    {"ShotsWithoutJersey", true, {"--shot", "1:13:14:made", "--shot", "1:4:4:miss"}, {"cell 1 jersey -1 doubtful"},
     {"cell 1 jersey -1 doubtful", "cell 1 shot 4 4 0\\.\\d+ miss \\d+ \\d+ doubtful",
      "cell 1 shot 13 14 1\\.000 made \\d+ \\d+ doubtful"},
     3, 3, false, "wrong-doubtful"},
};

struct CellsWithoutJersey : ::testing::TestWithParam<NoJerseyPage> {};

TEST_P(CellsWithoutJersey, ToldWithTheirValuesOrSilentWhenUnused) {
  const NoJerseyPage& page = GetParam();
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("page.bmp"));
  ASSERT_EQ(Tool("formscan", QStringList{"--page", page.shotChart ? "shot" : "box", file} + page.marks).exitCode, 0);
  const ToolRun r = Tool("scanread", {file});
  ASSERT_EQ(r.exitCode, 0) << r.out.join(u'\n').toStdString();
  for (const QString& line : page.lines) EXPECT_TRUE(r.out.contains(line)) << line.toStdString();
  // Cell 1's lines, each as one of the page's patterns, and a line for each of its boxes when told.
  const QStringList cellOne = r.out.filter(QRegularExpression(QStringLiteral("^cell 1 ")));
  for (const QString& line : cellOne) {
    bool known = false;
    for (const QString& pattern : page.cellOneLines)
      known = known || QRegularExpression(QStringLiteral("^%1$").arg(pattern)).match(line).hasMatch();
    EXPECT_TRUE(known) << line.toStdString();
  }
  EXPECT_EQ(cellOne.size(), page.cellOneCount) << cellOne.join(u'|').toStdString();
  // Other cells without a jersey print their jersey line alone.
  EXPECT_EQ(r.out.filter(QRegularExpression(QStringLiteral("^cell ([3-9]|1[0-5]) "))).size(), 13);
  EXPECT_EQ(r.out.contains("no pen marks"), page.noPenMarks);
  EXPECT_EQ(r.out.value(r.out.size() - 1), QStringLiteral("doubtful %1").arg(page.doubtful));

  // The judge counts the values of a cell read without a jersey: told, they are wrong but doubtful.
  const ScanImageLoader::Result loaded = ScanImageLoader::Load(file);
  ASSERT_EQ(loaded.errorId, 0);
  const Judgement j = JudgePage(loaded.image, loaded.grey, DrawnOf(page));
  EXPECT_STREQ(VerdictName(j.verdict()), page.verdict) << j.firstWrong;
}

INSTANTIATE_TEST_SUITE_P(Pages, CellsWithoutJersey, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

// The judge on a page whose cell without a jersey the reader would drop: each value drawn there is
// read wrong in silence, and lost when every mark of it is gone. A cell read with its jersey lost
// is the same: its values count, not its jersey alone.
TEST(CellsWithoutJerseyJudge, ValuesOfACellDroppedAreWrong) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("page.bmp"));
  ASSERT_EQ(Tool("formscan", {"--page", "box", file, "--jersey", "2:12", "--tally", "2:3:1"}).exitCode, 0);
  const ScanImageLoader::Result loaded = ScanImageLoader::Load(file);
  ASSERT_EQ(loaded.errorId, 0);
  // Drawn as if cell 1 held 2 free throws: the page shows nothing of them.
  Drawn d;
  d.jerseys[1] = 12;
  d.boxes[{2, 3}] = 1;
  d.boxes[{1, 3}] = 2;
  Judgement j = JudgePage(loaded.image, loaded.grey, d);
  EXPECT_EQ(j.verdict(), Judgement::Verdict::WrongSilent);
  EXPECT_EQ(j.firstWrong, "cell 1 box 3 2 read under no player");
  d.jerseys[0] = 7;  // its jersey lost as well
  j = JudgePage(loaded.image, loaded.grey, d);
  EXPECT_EQ(j.wrong, 2);
  EXPECT_EQ(j.firstWrong, "cell 1 jersey 7 read -1");
}

}  // namespace

// The inputform tool: its trace of both pages and its PDF, read back as a 300-dpi scan would be.

#include "DarkRuns.h"

#include "manual/forms/FormGeometry.h"
#include "manual/forms/FormRender.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// exitCode stays -1 with no output when the program does not finish within 60 s.
struct ToolRun {
  int exitCode = -1;
  QStringList out;
  QString err;
};

// Runs any program, so it also drives pdftoppm below.
ToolRun Tool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  ToolRun r;
  if (!p.waitForFinished(60000)) return r;
  r.exitCode = p.exitCode();
  r.out = QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

ToolRun InputForm(const QStringList& args) { return Tool(QStringLiteral(BS_TOOLS_DIR "/inputform"), args); }

const QString kGame = QStringLiteral(BS_TEST_DATA_DIR "/live/midgame.GAM");

// --trace prints "Page 1", then that page's lines, then "Page 2" and its lines. page1 takes the
// lines between the two markers and page2 everything after the second.
TEST(InputFormTool, TracesBothPagesOfTheFormAsTheWindowPrintsIt) {
  const ToolRun r = InputForm({"--game", kGame, "--order", "15,4", "--labels", "DEF-x,CH-y", "--french", "--trace"});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const qsizetype second = r.out.indexOf(QStringLiteral("Page 2"));
  ASSERT_EQ(r.out.indexOf(QStringLiteral("Page 1")), 0);
  ASSERT_GT(second, 0);
  const QStringList page1 = r.out.mid(1, second - 1);
  const QStringList page2 = r.out.mid(second + 1);
  // Both pages open with the same filled rectangle.
  EXPECT_EQ(page1.front(), QStringLiteral("F 0 0 10 10 w2"));
  EXPECT_EQ(page2.front(), QStringLiteral("F 0 0 10 10 w2"));
  EXPECT_TRUE(page2.contains(QStringLiteral("F 0 1093 10 1103 w2")));
  // The main team (home) by default, the list order given, the labels given, in French.
  for (const QStringList& page : {page1, page2}) {
    EXPECT_TRUE(page.contains(QStringLiteral("T \"TIGERS-Senior\" L 200 33 s16 bold white")));
    // The --order jerseys 15 and 4 sit at x 66 and 360, at y 156 on the first page and y 84 on the
    // second.
    EXPECT_TRUE(page.contains(QStringLiteral("T \"15\" C 66 %1 s20 bold black").arg(page == page1 ? 156 : 84)));
    EXPECT_TRUE(page.contains(QStringLiteral("T \"4\" C 360 %1 s20 bold black").arg(page == page1 ? 156 : 84)));
  }
  // The label DEF-x is checked as DEF, and --french gives the heading Fautes.
  EXPECT_TRUE(page1.contains(QStringLiteral("T \"DEF\" C 194 315.5 s10 bold white")));
  EXPECT_TRUE(page1.contains(QStringLiteral("T \"Fautes\" C 360 82 s11 bold white")));
}

TEST(InputFormTool, TeamAndBlankOptions) {
  // The visitor's roster ascending by jersey in the cells; --blank keeps the game's abbreviations
  // in the tables but prints no title and no jersey.
  const ToolRun visitor = InputForm({"--game", kGame, "--team", "0", "--trace"});
  ASSERT_EQ(visitor.exitCode, 0);
  EXPECT_TRUE(visitor.out.contains(QStringLiteral("T \"LIONS-Senior\" L 200 33 s16 bold white")));
  const ToolRun blank = InputForm({"--game", kGame, "--blank", "--trace"});
  ASSERT_EQ(blank.exitCode, 0);
  EXPECT_TRUE(blank.out.contains(QStringLiteral("T \"LIONS\" C 66 100 s11 bold white")));
  // No s20 text means no jersey number was printed, and no text at L 200 means no title was
  // printed.
  EXPECT_TRUE(blank.out.filter(QStringLiteral(" s20 ")).isEmpty());
  EXPECT_TRUE(blank.out.filter(QStringLiteral(" L 200 ")).isEmpty());

  // Exit 1 when the game file cannot be read; exit 2 for the other bad command lines, including a
  // game with no --trace, --pdf or other output.
  EXPECT_EQ(InputForm({"--game", QStringLiteral("/nonexistent/G.GAM"), "--trace"}).exitCode, 1);
  EXPECT_EQ(InputForm({"--game", kGame}).exitCode, 2);  // nothing to print
  EXPECT_EQ(InputForm({"--team", "2", "--game", kGame}).exitCode, 2);
  EXPECT_EQ(InputForm({"--team", "1"}).exitCode, 2);
  EXPECT_EQ(InputForm({"--png", "page", "x.png"}).exitCode, 2);
}

// Skipped where pdftoppm is absent. It renders each page at 300 dpi in grey without antialiasing,
// to page*.pgm files that sort by name into page order.
TEST(InputFormTool, PdfPagesOnALetterSheetAt300Dpi) {
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdftoppm.isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("form.pdf"));
  ASSERT_EQ(InputForm({"--game", kGame, "--pdf", pdf}).exitCode, 0);
  const QString prefix = dir.filePath(QStringLiteral("page"));
  ASSERT_EQ(Tool(pdftoppm, {"-r", "300", "-aa", "no", "-aaVector", "no", "-gray", pdf, prefix}).exitCode, 0);
  const QStringList pages = QDir(dir.path()).entryList({QStringLiteral("page*.pgm")}, QDir::Files, QDir::Name);
  ASSERT_EQ(pages.size(), 2);
  for (int p = 0; p < 2; ++p) {
    const auto fp = p == 0 ? forms::FormPage::BoxScore : forms::FormPage::ShotChart;
    const QImage image(dir.filePath(pages[p]));
    ASSERT_FALSE(image.isNull());
    // 2550 x 3300 pixels is 8.5 x 11 inches at 300 dpi.
    EXPECT_EQ(image.size(), QSize(2550, 3300)) << "upright Letter at 300 dpi";
    // The bars along the top: centres on one scale, within a pixel.
    const std::vector<double> runs = DarkRuns(image, qRound(75 + 5 * forms::kLetterScale));
    const std::vector<int>& xs = forms::MarkX(fp);
    // There must be two runs more than marks; runs[1] to runs[xs.size()] are taken to be the
    // marks, in order.
    ASSERT_EQ(runs.size(), xs.size() + 2) << "page " << p + 1;
    // Scale and offset come from the first and last marks alone. Every mark must then land within
    // a pixel of offset + x * scale, so one misplaced bar shows up even when the ends fit.
    const double scale = (runs[xs.size()] - runs[1]) / (xs.back() - xs.front());
    const double offset = runs[1] - xs.front() * scale;
    EXPECT_NEAR(scale, forms::kLetterScale, 0.01);
    EXPECT_NEAR(offset, 75, 2);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(runs[i + 1], offset + xs[i] * scale, 1.0) << "bar " << xs[i];
  }
}

}  // namespace

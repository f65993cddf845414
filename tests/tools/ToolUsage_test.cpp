// Every tool's command line: --help prints its usage and creates nothing; an option it does not
// know, or no arguments at all, is refused with its usage, before anything is read or written.

#include "RunTool.h"

#include <gtest/gtest.h>

// Every tool runs without a screen: before, formscan aborted there before printing anything.
// Before, journalstress --help made a game file named "--help" and journaled into it until it
// was killed, gamedump and manualgame tried to read a file of that name, formscan had no usage
// to print and scanread, seasondump, inputform and inifile refused --help as a bad command line.
TEST(ToolUsage, HelpPrintsTheUsageAndAnUnknownOptionIsRefusedWithIt) {
  const struct {
    const char* tool;
    QStringList unknown;  // a command line with an option the tool does not know
  } cases[] = {
      {"gamedump", {"--no-such-option"}},
      {"gamedump", {"G.GAM", "--no-such-option", "x"}},
      {"gamegen", {"G.GAM", "--no-such-option", "1"}},
      {"journalstress", {"--no-such-option"}},
      {"journalstress", {"--no-such-option", "G.GAM"}},
      {"manualgame", {"--no-such-option"}},
      {"manualgame", {"G.GAM", "--no-such-option"}},
      {"inputform", {"--no-such-option"}},
      {"formscan", {"--page", "box", "OUT.bmp", "--no-such-option", "1"}},
      {"formscan", {"--no-such-option"}},
      {"scanread", {"PAGE.bmp", "--no-such-option"}},
      {"scanseries", {"--list", "--no-such-option"}},
      {"seasondump", {"--no-such-option"}},
      {"seasondump", {".", "--no-such-option"}},
      {"inifile", {"--no-such-option", "F.INI", "S"}},
  };
  for (const auto& c : cases) {
    const QString usage = QStringLiteral("usage: ") + QLatin1String(c.tool);
    for (const QStringList& help : {QStringList{"--help"}, QStringList{"-h"}}) {
      SCOPED_TRACE(std::string(c.tool) + " " + help.join(u' ').toStdString());
      const ToolRun r = RunTool(QLatin1String(c.tool), help);
      EXPECT_TRUE(r.ended);
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_TRUE(r.out.startsWith(usage)) << r.out.toStdString();
      EXPECT_EQ(r.err.toStdString(), "");
      EXPECT_TRUE(r.left.isEmpty()) << r.left.join(u' ').toStdString();
    }
    SCOPED_TRACE(std::string(c.tool) + " " + c.unknown.join(u' ').toStdString());
    const ToolRun r = RunTool(QLatin1String(c.tool), c.unknown);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("--no-such-option"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(usage)) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "");
    EXPECT_TRUE(r.left.isEmpty()) << r.left.join(u' ').toStdString();
  }
}

// Every tool run with no arguments prints its usage on standard error, exits with status 2 and
// creates nothing. Before, formscan said only that --page was required and exited with 1,
// scanread exited with 1 and inputform printed nothing and exited with 0.
TEST(ToolUsage, NoArgumentsPrintsTheUsageAndExits2) {
  for (const char* tool :
       {"gamedump", "gamegen", "journalstress", "manualgame", "inputform", "formscan", "scanread", "seasondump", "inifile"}) {
    SCOPED_TRACE(tool);
    const ToolRun r = RunTool(QLatin1String(tool), {});
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("usage: ") + QLatin1String(tool))) << r.err.toStdString();
    EXPECT_EQ(r.out.toStdString(), "");
    EXPECT_TRUE(r.left.isEmpty()) << r.left.join(u' ').toStdString();
  }
}

// The tools that draw make their pages without a screen.
TEST(ToolUsage, ToolsThatDrawRunWithoutAScreen) {
  const struct {
    const char* tool;
    QStringList args;
    const char* made;
  } cases[] = {
      {"formscan", {"--page", "box", "PAGE.bmp", "--tally", "1:3:2"}, "PAGE.bmp"},
      {"formscan", {"--page", "shot", "PAGE.tif"}, "PAGE.tif"},
      {"inputform", {"--png", "box", "FORM.png"}, "FORM.png"},
      {"scanseries", {"--filter", "border.box.formscan-pen.left.gap+1.50.b0.00.8bit", "--save", "FAILED"}, "FAILED"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.tool) + " " + c.args.join(u' ').toStdString());
    const ToolRun r = RunTool(QLatin1String(c.tool), c.args);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.left, QStringList{QLatin1String(c.made)});
  }
}

// The manualgame tool: a script of entry steps run on a game file, its printed state checked
// field by field and against the lines it saved.
#include "ManualFixture.h"
#include "ScanPages.h"
#include "TestApplication.h"

#include "manual/ManualList.h"
#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QProcess>
#include <QRegularExpression>

#include <map>

using namespace manualtest;

namespace {

struct ManualGameTool : ManualFixture {
  QString err;
  // Runs the tool on the fixture file; its output lines.
  QStringList run(const QStringList& steps, int expectedExit = 0) {
    QProcess p;
    p.start(QStringLiteral(BS_TOOLS_DIR "/manualgame"), QStringList{path} + steps);
    EXPECT_TRUE(p.waitForFinished(30000));
    err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), expectedExit) << err.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  }
};

TEST_F(ManualGameTool, ScriptOfEntriesAndItsSave) {
  writeBytes(path, (Header() + Rosters() + Period(1, {"00:00,GFT,0-5", "00:00,GFG,0-5,40,60"}) +
                    Period(2, {"00:00,SA,1-7"})).toUtf8());
  const QPoint two = zonePixel(0), three = zonePixel(2);
  const QString at2 = QStringLiteral("%1,%2").arg(two.x()).arg(two.y());
  const QString at3 = QStringLiteral("%1,%2").arg(three.x()).arg(three.y());
  const QStringList out = run({"select=K5", "press=cmdBUTA:L", "press=cmdBUTA:L", "press=cmdBUTA:R", "press=cmdBUTFT(1):M",
                               "court=" + at3 + ":R", "court=" + at2 + ":L", "value=1", "delete", "save"});
  const QStringList expected = {
      "[PERIODE1]",
      "1=00:00,SA,0-5",
      "2=00:00,GFT,0-5",
      "3=00:00,GFTA,0-5",
      "4=00:00,GFG,0-5," + at2,
      "5=00:00,GF3A,0-5," + at3,
      "6=00:00,SA,1-7",
      "TERMINE=1",
      "PlayerStats(0,2).Number=5",
      "PlayerStats(0,2).FgMade=1",
      "PlayerStats(0,2).FgAtt=1",
      "PlayerStats(0,2).FtMade=1",
      "PlayerStats(0,2).FtAtt=2",
      "PlayerStats(0,2).F3Att=1",
      "PlayerStats(0,2).Ast=1",
      "PlayerStats(1,1).Ast=1",
      "ShotList(0,2,27)=,1-" + QString(at2).replace(u',', u'-'),
      "ShotList(0,2,28)=,0-" + QString(at3).replace(u',', u'-'),
      "Row(K5)=5|Adams|Center|1|||1|1|1||||||||||||||||1|||,1-" + QString(at2).replace(u',', u'-') + "|,0-" +
          QString(at3).replace(u',', u'-'),
      "Row(K12)=12|Baker|Forward||||||||||||||||||||||||||",
      "lblID=K5",
      "lblLV=0",
      "lblNO=5",
      "lblSOURCE=Game Total",
      "lblFG=1",
      "lblFGA=",
      "lblF3a=1",
      "lblFTa=1",
      "lblA=1",
      "fsSHOT=1,2,1",
  };
  for (const QString& line : expected) EXPECT_TRUE(out.contains(line)) << line.toStdString();
  // The saved lines come before the state, in file order.
  EXPECT_EQ(out.mid(0, 8), expected.mid(0, 8));
  EXPECT_TRUE(err.isEmpty()) << err.toStdString();
  // The second period is gone from the file: it is now in the first one.
  EXPECT_FALSE(readBytes(path).contains("[PERIODE2]"));
}

TEST_F(ManualGameTool, ResetOfAReplacingImportAndBadSteps) {
  writeBytes(path, (Header() + Rosters() + Period(1, {"00:00,GFT,0-5", "00:00,GFG,0-5,40,60"})).toUtf8());
  const QStringList out = run({"team=0", "zero=REPLACE,2"});
  EXPECT_TRUE(out.contains("PlayerStats(0,2).FtMade=1"));
  EXPECT_TRUE(out.contains("PlayerStats(0,2).FgMade=0"));
  EXPECT_TRUE(out.contains("ShotList(0,2,27)="));
  QProcess p;
  p.start(QStringLiteral(BS_TOOLS_DIR "/manualgame"), {path, "press=cmdBUTFT:L"});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 2);
}

// A shot bar value outside the bar's range is refused as a bad step is: told with the range,
// exit status 2, and none of the later steps run.
TEST_F(ManualGameTool, ShotBarValuesOutsideTheRangeAreRefused) {
  const QByteArray game = (Header() + Rosters() + Period(1, {"00:00,GFG,0-5,40,60", "00:00,GF3A,0-5,5,20"})).toUtf8();
  const struct {
    QStringList steps;
    int exitCode;
    const char* error;
  } cases[] = {
      {{"select=K5", "value=3", "zero", "save"}, 2, "manualgame: bad value 3 (range 1..2)\n"},
      {{"select=K5", "value=0", "zero", "save"}, 2, "manualgame: bad value 0 (range 1..2)\n"},
      {{"select=K5", "value=-1", "zero", "save"}, 2, "manualgame: bad value -1 (range 1..2)\n"},
      {{"select=K5", "value=99999999999", "zero", "save"}, 2, "manualgame: bad value 99999999999 (range 1..2)\n"},
      {{"select=K12", "value=1", "zero", "save"}, 2, "manualgame: bad value 1 (range 0..0)\n"},
      {{"value=1", "zero", "save"}, 2, "manualgame: bad value 1 (range 0..0)\n"},
      {{"select=K5", "value=two", "zero", "save"}, 2, "manualgame: bad step value=two\n"},
      {{"select=K5", "value=", "zero", "save"}, 2, "manualgame: bad step value=\n"},
      {{"select=K5", "value=2"}, 0, ""},
      {{"select=K12", "value=0"}, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps.join(u' ').toStdString());
    writeBytes(path, game);
    QProcess p;
    p.start(QStringLiteral(BS_TOOLS_DIR "/manualgame"), QStringList{path} + c.steps);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), c.exitCode);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QLatin1String(c.error));
    if (c.exitCode != 0) {
      EXPECT_TRUE(p.readAllStandardOutput().isEmpty());
      EXPECT_EQ(readBytes(path), game);  // the reset and the save never ran
    }
  }
}

// A scanned row as the tool prints it: its 30 cells joined by "|", the cells given set, a "?"
// after a doubtful one.
QString ScanRow(const QString& key, const std::map<int, QString>& cells) {
  QStringList all;
  for (int c = 0; c < manual::kCells; ++c) all << (cells.count(c) ? cells.at(c) : QString());
  return QStringLiteral("ScanRow(%1)=").arg(key) + all.join(u'|');
}

// The page located as the tool reads it, for the pixels of its boxes.
ScannedPage Located(const QString& file) {
  const ScanImageLoader::Result loaded = ScanImageLoader::Load(file);
  ScannedPage page;
  page.SetImage(loaded.image, loaded.grey);
  page.LocateFormGrid();
  return page;
}

// The scanned page's commands as steps: "Open a Form", a row of the scanned list selected, its
// counters pressed (the review following), a label clicked, the pen, "Recalc Totals" and
// "Import Values" with its questions answered; after them the scanned list with its doubtful
// cells and their number.
TEST_F(ManualGameTool, ScannedPageSteps) {
  StartTestApplication();
  writeBytes(path, (Header() + Rosters()).toUtf8());
  // 12 on cell 1 with 2 free throws and 3 offensive rebounds in a pen lighter than the
  // black-and-white threshold (read 0, doubtful); 5 on cell 2 with 4 fouls.
  const QString page = dir.filePath(QStringLiteral("page.bmp"));
  scantest::WritePage(forms::FormPage::BoxScore, page, [](SyntheticScan& s) {
    s.Jersey(1, 12);
    s.Tally(1, 3, 2);
    s.Jersey(2, 5);
    s.Tally(2, 18, 4);
    s.SetPen(150, 0);
    s.Tally(1, 13, 3);
  });
  const ScannedPage located = Located(page);
  ASSERT_EQ(located.PageFormat(), ScannedPage::kBoxScorePage);
  auto at = [&](int p, int b, int dx = 0) {
    const ScannedPage::Rect& r = located.Box(p, b);
    return QStringLiteral("%1,%2").arg((r.left + r.right) / 2 + dx).arg((r.top + r.bottom) / 2);
  };
  const QString told = QStringLiteral(
      "KORVANE - Warning: Doubtful values read from the page: 1. They are marked in the scanned list; click the number "
      "beside a value's name to see its box on the page and check it before importing.\n");
  const QString asked =
      QStringLiteral("KORVANE - Warning: Doubtful values of the scanned page not checked yet: 1. Import the values all "
                     "the same?\n");
  const QString k5 = ScanRow("K5", {{0, "5"}, {22, "4"}, {29, "1"}});
  const struct {
    const char* what;
    QStringList steps;
    QStringList lines;  // among the output
    QString errors;     // standard error, whole
    QStringList absent;
  } cases[] = {
      {"read", {"scan=" + page}, {ScanRow("K12", {{0, "12"}, {7, "2"}, {17, "?"}, {29, "1"}}), k5, "Doubtful=1"}, told, {}},
      {"the doubtful value's label clicked",
       {"scan=" + page, "scanselect=K12", "label=17"},
       {ScanRow("K12", {{0, "12"}, {7, "2"}, {29, "1"}}), "Doubtful=0", "lblLV=1", "lblID=K12"}, told, {}},
      {"a counter of the scanned row pressed",
       {"scan=" + page, "scanselect=K12", "press=cmdBUTORB:L", "press=cmdBUTST:L"},
       {ScanRow("K12", {{0, "12"}, {7, "2"}, {17, "1"}, {19, "1"}, {29, "1"}}), "Doubtful=0", "lblORB=1"}, told, {}},
      {"a counter of the game list pressed: the review shows the scanned box",
       {"scan=" + page, "select=K12", "press=cmdBUTORB:L"},
       {ScanRow("K12", {{0, "12"}, {7, "2"}, {29, "1"}}), "Doubtful=0", "PlayerStats(0,1).Or=1"}, told, {}},
      {"the pen beside the box, then Recalc",
       {"scan=" + page, "pen=" + QStringLiteral("%1,%2").arg(located.Box(1, 13).left - 4).arg(located.Box(1, 13).top + 20) + ":L",
        "recalc"},
       {ScanRow("K12", {{0, "12"}, {7, "2"}, {17, "?"}, {29, "1"}}), "Doubtful=1"}, told + told, {}},
      {"a value set, its box touched up, then Recalc",
       {"scan=" + page, "scanselect=K5", "press=cmdBUTST:L", "press=cmdBUTST:L", "pen=" + at(2, 15) + ":L", "recalc"},
       {ScanRow("K5", {{0, "5"}, {19, "1?"}, {22, "4"}, {29, "1"}}), "Doubtful=2"},
       told + told.left(told.indexOf(u':') + 2) + QStringLiteral("Doubtful values read from the page: 2.") +
           told.mid(told.indexOf(u'.') + 1),
       {}},
      {"a value set, another box touched up, then Recalc",
       {"scan=" + page, "scanselect=K5", "press=cmdBUTST:L", "pen=" + at(2, 16) + ":R", "recalc"},
       {ScanRow("K5", {{0, "5"}, {19, "1"}, {22, "4"}, {29, "1"}}), "Doubtful=1"}, told + told, {}},
      {"imported, the doubtful value cancelled", {"scan=" + page, "import=ADD:cancel"},
       {"PlayerStats(0,1).FtMade=0", "Doubtful=1"}, told + asked, {}},
      {"imported as it is", {"scan=" + page, "import=ADD"},
       {"PlayerStats(0,1).FtMade=2", "PlayerStats(0,2).Pf=4", "Doubtful=1"}, told + asked, {}},
      {"imported twice, replacing", {"scan=" + page, "scanselect=K12", "label=17", "import=ADD", "import=REPLACE"},
       {"PlayerStats(0,1).FtMade=2", "PlayerStats(0,2).Pf=4"}, told + "KORVANE - Warning: ADD new values to existing ones or REPLACE existing values.\n", {}},
      {"imported twice, adding", {"scan=" + page, "scanselect=K12", "label=17", "import=ADD", "import=ADD"},
       {"PlayerStats(0,1).FtMade=4", "PlayerStats(0,2).Pf=8"}, told + "KORVANE - Warning: ADD new values to existing ones or REPLACE existing values.\n", {}},
      {"no page read", {"scan=" + dir.filePath(QStringLiteral("none.bmp"))}, {"lblID=0"},
       "Error: Invalid picture format\n", {"Doubtful=0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(path, (Header() + Rosters()).toUtf8());
    const QStringList out = run(c.steps);
    for (const QString& line : c.lines)
      EXPECT_TRUE(out.contains(line)) << line.toStdString() << "\n"
                                      << out.filter(QRegularExpression("^(ScanRow|Doubtful)")).join(u'\n').toStdString();
    for (const QString& line : c.absent) EXPECT_FALSE(out.contains(line)) << line.toStdString();
    EXPECT_EQ(err, c.errors);
    // The scanned rows come last, before their count.
    if (out.contains(QStringLiteral("Doubtful=0")) || out.contains(QStringLiteral("Doubtful=1"))) {
      EXPECT_TRUE(out.last().startsWith(QStringLiteral("Doubtful=")));
      EXPECT_TRUE(out[out.size() - 2].startsWith(QStringLiteral("ScanRow(")));
    }
  }
  // Steps it cannot run are refused, and the steps after them never run.
  for (const QString& step : {QStringLiteral("scanselect=K99"), QStringLiteral("label=2"), QStringLiteral("label=27"),
                              QStringLiteral("label=-1"), QStringLiteral("pen=10,10"), QStringLiteral("pen=10,10:M"),
                              QStringLiteral("import=MAYBE"), QStringLiteral("import=ADD:later"), QStringLiteral("recalc=1")}) {
    SCOPED_TRACE(step.toStdString());
    const QStringList out = run({"scan=" + page, step, "import=ADD"}, 2);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_EQ(err, told + "manualgame: bad step " + step + "\n");
  }
}

}  // namespace

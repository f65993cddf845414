// The manualgame tool: a script of entry steps run on a game file, its printed state checked
// field by field and against the lines it saved.
#include "ManualFixture.h"

#include <QProcess>

using namespace manualtest;

namespace {

struct ManualGameTool : ManualFixture {
  QString err;
  // Runs the tool on the fixture file; its output lines.
  QStringList run(const QStringList& steps) {
    QProcess p;
    p.start(QStringLiteral(BS_TOOLS_DIR "/manualgame"), QStringList{path} + steps);
    EXPECT_TRUE(p.waitForFinished(30000));
    err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(p.exitCode(), 0) << err.toStdString();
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

}  // namespace

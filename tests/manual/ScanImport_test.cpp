// The scanned-form import of the manual window without widgets: pages of the printed form filled
// in by pen and scanned (as formscan makes them) opened through the chooser, read into the
// scanned-totals list, reviewed box by box, touched up with the pen, read again and transferred
// into the game, then saved.
#include "ManualFixture.h"
#include "ScanPages.h"
#include "TestApplication.h"

#include "manual/ScanImport.h"
#include "manual/forms/FormGeometry.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>

using namespace manualtest;
using namespace manual;
using forms::FormPage;

namespace {

// The wait window and the pointer as the reading drives them; a test may act while the reading
// lets events run.
struct FakeWait : ScanWait {
  struct Shown {
    QString message;
    int maximum;
  };
  std::vector<Shown> shown;
  std::vector<int> values;
  int closes = 0, processed = 0;
  bool busy = false;
  std::function<void()> duringEvents;
  void Show(const QString& message, int maximum) override { shown.push_back({message, maximum}); }
  void SetValue(int value) override { values.push_back(value); }
  void Close() override { ++closes; }
  void SetBusy(bool on) override { busy = on; }
  void ProcessEvents() override {
    ++processed;
    if (duringEvents) duringEvents();
  }
};

// Zones of one class on every diagram, far enough apart that marks do not touch.
std::vector<std::pair<int, int>> Zones(int zoneClass) {
  std::vector<std::pair<int, int>> zones;
  for (int i = 1; i < 27; i += 4)
    for (int j = 1; j < 15; j += 4)
      if (forms::ScanZoneGrid()[i][j] == zoneClass) zones.emplace_back(i, j);
  return zones;
}

// The pages of the tests, written once: a box-score page with jersey 12 on cells 1 and 7, 5 on
// cell 2, 44 (on no roster) on cell 4 and 23 with empty boxes on cell 10; a shot-chart page with
// jersey 5 on cells 1 and 5 and 12 on cell 3; a page 1999 pixels wide, a corrupt file, a page
// without marks, the box-score page scanned out of focus, in grey and as a 1-bit TIFF, and one
// whose jerseys were written with a pen lighter than the black-and-white threshold, one in a grey
// pen, blurred, whose strokes the 1-bit TIFF keeps only in part. And pages
// with doubtful values (pens of grey 126 to 150, which the threshold at 128 keeps or drops):
// - boxDoubt: 12 on cells 1 and 7 with 2 free throws plainly, 3 offensive rebounds on cell 1 and
//   2 turnovers on cell 7 in a light pen (read as 0, doubtful); 5 on cell 2 with 4 fouls; and on
//   cell 4 the 1 of 12 plainly with its 2 in the light pen (read as 10, doubtful);
// - shotDoubt: 5 on cell 1 with a made two-pointer plainly, a made one under a darker cross (read
//   as missed, doubtful) and a made three-pointer in the light pen (read as no shot, doubtful).
// And noJersey: a box-score page whose cell 1 holds 2 free throws, 3 left and 1 right lay-ups
// with no jersey written, beside 12 on cell 2 with a free throw.
struct Pages {
  QTemporaryDir dir;
  QString box, shot, narrow, corrupt, white, blurred, blurredOneBit, faint, partlyLost, boxDoubt, shotDoubt, wiped,
      noJersey;
  Pages() {
    box = dir.filePath(QStringLiteral("scans/box.BMP"));
    shot = dir.filePath(QStringLiteral("scans/shot.tif"));
    narrow = dir.filePath(QStringLiteral("narrow/page.bmp"));
    corrupt = dir.filePath(QStringLiteral("corrupt/page.bmp"));
    white = dir.filePath(QStringLiteral("white.bmp"));
    blurred = dir.filePath(QStringLiteral("blurred.bmp"));
    blurredOneBit = dir.filePath(QStringLiteral("blurred.tif"));
    faint = dir.filePath(QStringLiteral("faint.bmp"));
    partlyLost = dir.filePath(QStringLiteral("partly-lost.tif"));
    boxDoubt = dir.filePath(QStringLiteral("box-doubt.bmp"));
    shotDoubt = dir.filePath(QStringLiteral("shot-doubt.bmp"));
    wiped = dir.filePath(QStringLiteral("wiped.tif"));
    noJersey = dir.filePath(QStringLiteral("no-jersey.bmp"));
    for (const char* sub : {"scans", "narrow", "corrupt"}) QDir(dir.path()).mkpath(QLatin1String(sub));
    scantest::WritePage(FormPage::BoxScore, box, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Tally(1, 3, 2);
      s.Tally(1, 8, 1);
      s.Tally(1, 13, 3);
      s.Tally(1, 20, 1);
      s.Jersey(2, 5);
      s.Tally(2, 18, 4);
      s.Tally(2, 22, 2);
      s.Jersey(4, 44);
      s.Tally(4, 14, 5);
      s.Jersey(7, 12);
      s.Tally(7, 3, 2);
      s.Tally(7, 17, 1);
      s.Jersey(10, 23);
    });
    const auto two = Zones(forms::kTwoPointZone), three = Zones(forms::kThreePointZone);
    scantest::WritePage(FormPage::ShotChart, shot, [&](SyntheticScan& s) {
      s.Jersey(1, 5);  // three made and one missed two-pointers
      s.Shot(1, two[0].first, two[0].second, true);
      s.Shot(1, two[1].first, two[1].second, true);
      s.Shot(1, two[2].first, two[2].second, true);
      s.Shot(1, two[3].first, two[3].second, false);
      s.Jersey(5, 5);  // a made three-pointer
      s.Shot(5, three[0].first, three[0].second, true);
      s.Jersey(3, 12);  // a missed three-pointer
      s.Shot(3, three[1].first, three[1].second, false);
    });
    scantest::WriteWhitePage(narrow, 1999, 2600);
    QFile f(corrupt);
    f.open(QIODevice::WriteOnly);
    f.write("BM this is not a bitmap");
    f.close();
    scantest::WriteWhitePage(white, 2550, 3300);
    scantest::WritePage(FormPage::BoxScore, blurred, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Tally(1, 3, 2);
    }, 0.3, 3);
    scantest::WritePage(FormPage::BoxScore, blurredOneBit, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Jersey(2, 45);
      s.Tally(1, 3, 2);
      s.Tally(2, 14, 12);
    }, 0.3, 2.5);
    scantest::WritePage(FormPage::BoxScore, faint, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.SetPen(150, 0);
      s.Jersey(2, 5);
      s.Tally(2, 3, 1);
    });
    scantest::WritePage(FormPage::BoxScore, partlyLost, [](SyntheticScan& s) {
      s.SetPen(50, 3.4);
      s.Jersey(1, 31);
      s.Jersey(2, 7);
      s.Tally(1, 5, 6);
      s.Tally(1, 14, 11);
      s.Tally(2, 20, 2);
    }, 0.3, 1.8);
    scantest::WritePage(FormPage::BoxScore, boxDoubt, [](SyntheticScan& s) {
      s.Jersey(1, 12);
      s.Tally(1, 3, 2);
      s.Jersey(7, 12);
      s.Jersey(2, 5);
      s.Tally(2, 18, 4);
      s.Tally(4, 1, 1);
      s.SetPen(150, 0);
      s.Tally(1, 13, 3);
      s.Tally(7, 17, 2);
      s.Tally(4, 2, 2);
    });
    scantest::WriteWipedPenPage(wiped);
    scantest::WritePage(FormPage::BoxScore, noJersey, [](SyntheticScan& s) {
      s.Tally(1, 3, 2);
      s.Tally(1, 4, 3);
      s.Tally(1, 5, 1);
      s.Jersey(2, 12);
      s.Tally(2, 3, 1);
    });
    scantest::WritePage(FormPage::ShotChart, shotDoubt, [&](SyntheticScan& s) {
      s.Jersey(1, 5);
      s.Shot(1, two[0].first, two[0].second, true);
      s.SetPen(130, 0);
      s.Shot(1, two[1].first, two[1].second, true);
      s.SetPen(126, 0);
      s.Shot(1, two[1].first, two[1].second, false);
      s.SetPen(150, 0);
      s.Shot(1, three[0].first, three[0].second, true);
    });
  }
};

// Written once for the test program and removed when its tests end.
std::unique_ptr<Pages>& PagesHeld() {
  static std::unique_ptr<Pages> pages;
  return pages;
}

Pages& TestPages() {
  if (!PagesHeld()) PagesHeld() = std::make_unique<Pages>();
  return *PagesHeld();
}

struct ScanImportTest : ManualFixture {
  static void SetUpTestSuite() {
    StartTestApplication();
    TestPages();
  }
  static void TearDownTestSuite() { PagesHeld().reset(); }
  FakeWait wait;
  std::unique_ptr<ScanImport> scan;
  std::vector<QString> chosen;  // what the chooser answers, in turn
  int asked = 0, answer = 1;
  struct Call {
    QString title, folder;
    QStringList filters;
  };
  std::vector<Call> chooserCalls;

  void SetUp() override {
    ManualFixture::SetUp();
    scan = std::make_unique<ScanImport>(s(), sink, wait);
    scan->ChooseScanFile = [this](const QString& title, const QString& folder, const QStringList& filters) {
      chooserCalls.push_back({title, folder, filters});
      if (chosen.empty()) return QString();
      const QString path = chosen.front();
      chosen.erase(chosen.begin());
      return path;
    };
    scan->AskQuestion = [this] {
      ++asked;
      m.QuestionAnswer = static_cast<qint16>(answer);
      return answer;
    };
    load(Header() + Rosters());
  }
  void TearDown() override {
    scan.reset();
    ManualFixture::TearDown();
  }
  void open(const QString& path) {
    chosen = {path};
    scan->cmdIMPORT_Click();
  }
  QStringList listTexts(int lv) const {
    QStringList t;
    for (const ManualRow& r : s().list(lv).rows()) t << r.cells[0];
    return t;
  }
  ManualSession& s() const { return *session; }
};

// The cells 3..29 of a row that are not empty, as "cell=value".
QStringList Filled(const ManualRow* row) {
  QStringList out;
  if (!row) return {QStringLiteral("<no row>")};
  for (int i = 1; i < kCells; ++i)
    if (!row->cells[i].isEmpty()) out << QStringLiteral("%1=%2").arg(i).arg(row->cells[i]);
  return out;
}

QStringList Period1(const QString& path) {
  QStringList lines;
  platform::ProfileStore::instance().clearCache();
  for (const auto& [key, value] : platform::ProfileStore::instance().entries(path, QStringLiteral("PERIODE1")))
    lines << key + u'=' + platform::profileValueText(value);
  return lines;
}

TEST_F(ScanImportTest, BoxScorePageIsReadIntoTheScannedList) {
  open(TestPages().box);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  EXPECT_EQ(s().pageFormat(), 1);
  EXPECT_EQ(m.LastPathBmp, QFileInfo(TestPages().box).absolutePath());
  // One row per jersey, ordered by jersey as a number, with the sums of its cells.
  EXPECT_EQ(listTexts(1), QStringList({"5", "12", "23", "44"}));
  EXPECT_EQ(Filled(s().list(1).find("K5")), QStringList({"22=4", "26=2", "29=1"}));
  EXPECT_EQ(Filled(s().list(1).find("K12")), QStringList({"7=4", "8=1", "17=3", "21=1", "24=1", "29=2"}));
  EXPECT_EQ(Filled(s().list(1).find("K23")), QStringList({"29=1"}));
  EXPECT_EQ(Filled(s().list(1).find("K44")), QStringList({"18=5", "29=1"}));
  // Only the jersey on no roster of the chosen team is marked.
  for (const ManualRow& r : s().list(1).rows()) EXPECT_EQ(r.offRoster, r.key == "K44") << r.key.toStdString();
  // Visible columns: "#", "Qt" and FTM to U2.
  EXPECT_EQ(scan->ColumnWidth(1), 0);
  EXPECT_EQ(scan->ColumnWidth(3), 0);
  EXPECT_EQ(scan->ColumnWidth(6), 0);
  EXPECT_EQ(scan->ColumnWidth(7), 40);
  EXPECT_EQ(scan->ColumnWidth(16), 40);
  EXPECT_EQ(scan->ColumnWidth(17), 30);
  EXPECT_EQ(scan->ColumnWidth(26), 30);
  EXPECT_EQ(scan->ColumnWidth(27), 0);
  // The wait window: "Reading Form..." to 100, then "Extracting Values..." to 30 n of 30 n + 10.
  ASSERT_EQ(wait.shown.size(), 2u);
  EXPECT_EQ(wait.shown[0].message, "Reading Form...");
  EXPECT_EQ(wait.shown[0].maximum, 100);
  EXPECT_EQ(wait.shown[1].message, "Extracting Values...");
  EXPECT_EQ(wait.shown[1].maximum, 160);
  EXPECT_EQ(wait.values.back(), 150);
  EXPECT_EQ(wait.closes, 1);
  EXPECT_FALSE(wait.busy);
  EXPECT_FALSE(scan->Reading());
  // The view shows the page's top-left corner; the bars step by a tenth and a 160th of the width.
  const ScanImport::View& v = scan->view();
  EXPECT_TRUE(v.visible);
  EXPECT_EQ(v.lblNOMBMP, TestPages().box);
  EXPECT_EQ(v.maxX, 2548);
  EXPECT_EQ(v.maxY, 3298);
  EXPECT_EQ(v.largeStep, 255);
  EXPECT_EQ(v.smallStep, 15);
  EXPECT_EQ(v.scX, 0);
  EXPECT_EQ(v.scY, 0);
  EXPECT_EQ(s().lblID(), "0");
}

TEST_F(ScanImportTest, TransferAddsReplacesOrCancelsAndTheSaveWritesTheEvents) {
  open(TestPages().box);
  EXPECT_FALSE(s().hasUnsavedEntries());  // a page read changes nothing of the game
  // No box-score value in the game yet: no question, the values are added; 44 is named once.
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(s().hasUnsavedEntries());
  const PlayerStatRecord& p12 = player(0, 1);
  const PlayerStatRecord& p5 = player(0, 2);
  EXPECT_EQ(p12.Number, 12);
  EXPECT_EQ(std::tuple(p12.FtMade, p12.FtAtt, p12.Or, p12.To, p12.Ast), std::tuple(4, 5, 3, 1, 1));
  EXPECT_EQ(std::tuple(p5.Pf, p5.U2), std::tuple(4, 2));
  EXPECT_EQ(cell("K12", 7), "4");
  EXPECT_EQ(cell("K12", 8), "1");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "KORVANE - Warning");
  EXPECT_EQ(sink.messages[0].text, "Rows of the scanned page not transferred (jersey not on this team's roster): 44");

  // A second ADD asks and doubles; Cancel and a question left without answer change nothing.
  answer = 1;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(m.QuestionTitle, "KORVANE - Warning");
  EXPECT_EQ(m.QuestionText, "ADD new values to existing ones or REPLACE existing values.");
  EXPECT_EQ(m.QuestionButtons, (std::array<QString, 3>{"ADD", "REPLACE", "Cancel"}));
  EXPECT_EQ(std::tuple(p12.FtMade, p12.FtAtt, p12.Or), std::tuple(8, 10, 6));
  for (int a : {3, 0}) {
    answer = a;
    sink.messages.clear();
    scan->cmdAJOUTER_Click();
    EXPECT_EQ(std::tuple(p12.FtMade, p12.FtAtt, p12.Or), std::tuple(8, 10, 6)) << a;
    EXPECT_TRUE(sink.messages.empty()) << a;
  }

  // REPLACE clears the box-score kind only, for every slot, then adds once.
  m.LiveGame.PlayerStats[0][3].Dr = 7;  // 23: no scanned value
  m.LiveGame.PlayerStats[0][1].FgMade = 2;
  m.LiveGame.PlayerStats[0][1].FgAtt = 3;
  answer = 2;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(std::tuple(p12.FtMade, p12.FtAtt, p12.Or, p12.FgMade, p12.FgAtt), std::tuple(4, 5, 3, 2, 3));
  EXPECT_EQ(player(0, 3).Dr, 0);
  EXPECT_FALSE(s().replaceMode());

  m.LiveGame.PlayerStats[0][1].FgMade = 0;
  m.LiveGame.PlayerStats[0][1].FgAtt = 0;
  ASSERT_TRUE(s().SaveALL());
  EXPECT_EQ(Period1(path), QStringList({"1=00:00,SA,0-12",    "2=00:00,STO,0-12",  "3=00:00,SOR,0-12",
                                        "4=00:00,SOR,0-12",   "5=00:00,SOR,0-12",  "6=00:00,GFT,0-12",
                                        "7=00:00,GFT,0-12",   "8=00:00,GFT,0-12",  "9=00:00,GFT,0-12",
                                        "10=00:00,GFTA,0-12", "11=00:00,SU2,0-5",  "12=00:00,SU2,0-5",
                                        "13=00:00,SPF,0-5",   "14=00:00,SPF,0-5",  "15=00:00,SPF,0-5",
                                        "16=00:00,SPF,0-5"}));
}

TEST_F(ScanImportTest, TransferStopsAtTheCounterRangeAndKeepsAttemptsAboveMade) {
  open(TestPages().box);
  m.LiveGame.PlayerStats[0][1].FtMade = 32765;
  m.LiveGame.PlayerStats[0][1].FtAtt = 32766;
  s().LoadStat();
  answer = 1;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(player(0, 1).FtMade, 32767);
  EXPECT_EQ(player(0, 1).FtAtt, 32767);
}

TEST_F(ScanImportTest, TransferKeepsTheSelectedPlayerShowingHisNewTotals) {
  open(TestPages().box);
  s().lvwSTAT_ItemClick(0, QStringLiteral("K12"));
  EXPECT_EQ(s().label(7), "");
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(s().lblID(), "K12");
  EXPECT_EQ(s().label(7), "4");
  EXPECT_EQ(s().label(8), "1");
}

TEST_F(ScanImportTest, EmptyScannedListTransfersNothing) {
  m.LiveGame.PlayerStats[0][1].Ast = 3;
  s().LoadStat();
  int resets = 0;
  QObject::connect(&s(), &ManualSession::listReset, [&](int) { ++resets; });
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(sink.messages.empty());
}

TEST_F(ScanImportTest, ShotChartPageSumsCellsAndTransfersTheShots) {
  open(TestPages().shot);
  // A 1-bit page: the one message after reading is about what black and white can lose.
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.startsWith("The page was scanned in black and white"))
      << sink.messages[0].text.toStdString();
  EXPECT_EQ(s().pageFormat(), 2);
  EXPECT_EQ(listTexts(1), QStringList({"5", "12"}));
  const ManualRow* r5 = s().list(1).find("K5");
  ASSERT_TRUE(r5);
  EXPECT_EQ(r5->cells[kSubQt], "2");
  EXPECT_EQ(QStringList({r5->cells[3], r5->cells[4], r5->cells[5], r5->cells[6]}), QStringList({"3", "1", "1", ""}));
  EXPECT_EQ(r5->cells[kSubFgList].count(u','), 4);
  EXPECT_EQ(r5->cells[kSubF3List].count(u','), 1);
  EXPECT_EQ(cell("K12", 6, 1), "1");
  EXPECT_EQ(scan->ColumnWidth(3), 40);
  EXPECT_EQ(scan->ColumnWidth(6), 40);
  EXPECT_EQ(scan->ColumnWidth(7), 0);
  EXPECT_EQ(scan->ColumnWidth(28), 0);

  // A game holding only free throws: no question, the field goals and shots are added.
  m.LiveGame.PlayerStats[0][2].FtMade = 2;
  m.LiveGame.PlayerStats[0][2].FtAtt = 2;
  s().setShotList(0, 2, kKindFg, QStringLiteral(",1-10-20"));
  s().LoadStat();
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(asked, 0);
  const PlayerStatRecord& p5 = player(0, 2);
  EXPECT_EQ(std::tuple(p5.FgMade, p5.FgAtt, p5.F3Made, p5.F3Att, p5.FtMade), std::tuple(3, 4, 1, 1, 2));
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-10-20" + r5->cells[kSubFgList]);
  EXPECT_EQ(s().shotList(0, 2, kKindF3), r5->cells[kSubF3List]);
  // A second ADD asks, and each scanned shot is then listed twice.
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(s().shotList(0, 2, kKindFg), ",1-10-20" + r5->cells[kSubFgList] + r5->cells[kSubFgList]);
  EXPECT_EQ(player(0, 2).FgAtt, 8);
  // REPLACE empties every player's field goals and shot lists first; the free throws stay.
  answer = 2;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(s().shotList(0, 2, kKindFg), r5->cells[kSubFgList]);
  EXPECT_EQ(std::tuple(p5.FgMade, p5.FgAtt, p5.FtMade, p5.FtAtt), std::tuple(3, 4, 2, 2));
  EXPECT_EQ(player(0, 1).F3Att, 1);  // 12's missed three-pointer
  EXPECT_TRUE(s().shotList(0, 1, kKindFg).isEmpty());

  ASSERT_TRUE(s().SaveALL());
  // The shot events are the scanned items, in list order.
  QStringList expected;
  int n = 0;
  expected << QStringLiteral("%1=00:00,GF3A,0-12,%2").arg(++n).arg(s().shotList(0, 1, kKindF3).mid(3).replace(u'-', u','));
  for (int i = 0; i < 2; ++i) expected << QStringLiteral("%1=00:00,GFT,0-5").arg(++n);
  for (const QString& item : s().shotList(0, 2, kKindFg).mid(1).split(u','))
    expected << QStringLiteral("%1=00:00,%2,0-5,%3").arg(++n).arg(item[0] == u'1' ? "GFG" : "GFGA", item.mid(2).replace(u'-', u','));
  for (const QString& item : s().shotList(0, 2, kKindF3).mid(1).split(u','))
    expected << QStringLiteral("%1=00:00,%2,0-5,%3").arg(++n).arg(item[0] == u'1' ? "GF3" : "GF3A", item.mid(2).replace(u'-', u','));
  EXPECT_EQ(Period1(path), expected);
}

TEST_F(ScanImportTest, ReviewOfABoxScoreJerseyOnTwoCells) {
  open(TestPages().box);
  const ScannedPage& page = scan->page();
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  // The free-throw label: box 3 of cell 1, framed, its count below, "Next" beside it.
  scan->LabelClick(7);
  EXPECT_EQ(scan->ReviewCell(), 3);
  EXPECT_EQ(scan->ReviewEntry(), 1);
  EXPECT_EQ(scan->ReviewEntryCount(), 2);
  const ScanImport::View& v = scan->view();
  auto boxRect = [&](int p, int b, int bottomBox) {
    const ScannedPage::Rect& r = page.Box(p, b);
    return QRect(r.left, r.top, r.right - r.left + 1, page.Box(p, bottomBox).bottom - r.top + 1);
  };
  EXPECT_EQ(v.shape, boxRect(1, 3, 3));
  EXPECT_EQ(v.scX, std::max(0, page.Box(1, 3).left - 40));
  EXPECT_EQ(v.scY, std::max(0, page.Box(1, 3).top - 40));
  EXPECT_TRUE(v.shapeVisible && v.qteVisible && v.nextVisible);
  EXPECT_EQ(v.shapeBorder, 1);
  EXPECT_EQ(v.lblQTE, "2");
  EXPECT_EQ(v.qte.topLeft(), QPoint(v.shape.left(), v.shape.bottom() + 1));
  EXPECT_EQ(v.next, QPoint(v.qte.right() + 1, v.qte.top()));
  // "Next" cycles through the cells in page order.
  scan->cmdNEXT_Click();
  EXPECT_EQ(scan->ReviewEntry(), 2);
  EXPECT_EQ(v.shape, boxRect(7, 3, 3));
  EXPECT_EQ(v.lblQTE, "2");
  scan->cmdNEXT_Click();
  EXPECT_EQ(v.shape, boxRect(1, 3, 3));
  // The jersey: the frame reaches over the units box, the count is the number.
  scan->LabelClick(0);
  EXPECT_EQ(v.shape, boxRect(1, 1, 2));
  EXPECT_EQ(v.lblQTE, "12");
  // A player on one cell: no "Next".
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  EXPECT_FALSE(v.shapeVisible || v.qteVisible || v.nextVisible);
  EXPECT_EQ(std::tuple(v.scX, v.scY), std::tuple(0, 0));
  scan->LabelClick(22);
  EXPECT_EQ(scan->ReviewCell(), 18);
  EXPECT_EQ(v.lblQTE, "4");
  EXPECT_FALSE(v.nextVisible);
  // The shot labels ask the other page format: the cell is noted, nothing moves.
  const QRect before = v.shape;
  scan->LabelClick(3);
  EXPECT_EQ(scan->ReviewCell(), 1);
  EXPECT_EQ(v.shape, before);
}

TEST_F(ScanImportTest, CounterButtonsAskTheReviewBeforeTheCountChanges) {
  open(TestPages().box);
  const CounterButton& ft = *FindCounterButton(QStringLiteral("cmdBUTFT"));
  // Game list, the player's missed button: box 8 of his first cell, read before the press.
  s().lvwSTAT_ItemClick(0, QStringLiteral("K12"));
  QString seenLabel = QStringLiteral("<none>");
  QObject::connect(scan.get(), &ScanImport::viewChanged, [&] { seenLabel = s().label(8); });
  s().CounterMouseDown(ft, 1, 1);
  EXPECT_EQ(scan->ReviewCell(), 8);
  EXPECT_EQ(scan->view().lblQTE, "1");
  EXPECT_EQ(seenLabel, "");  // the count was still unchanged when the box was shown
  EXPECT_EQ(s().label(8), "1");
  // The scanned list works the same; no selection makes no request.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K44"));
  s().CounterMouseDown(*FindCounterButton(QStringLiteral("cmdBUTDRB")), 0, 1);
  EXPECT_EQ(scan->ReviewCell(), 14);
  EXPECT_EQ(scan->view().lblQTE, "5");
  s().setSelection(1, QStringLiteral("0"));
  s().CounterMouseDown(ft, 0, 1);
  EXPECT_EQ(scan->ReviewCell(), 14);
}

TEST_F(ScanImportTest, ReviewWithoutAPageOnlyNotesTheCell) {
  s().lvwSTAT_ItemClick(0, QStringLiteral("K12"));
  s().CounterMouseDown(*FindCounterButton(QStringLiteral("cmdBUTA")), 0, 1);
  EXPECT_EQ(scan->ReviewCell(), 20);
  EXPECT_FALSE(scan->view().shapeVisible);
  scan->LabelClick(0);  // the jersey with no page: nothing
  EXPECT_EQ(scan->ReviewCell(), 20);
  scan->cmdNEXT_Click();
  EXPECT_EQ(scan->ReviewEntry(), 1);
  EXPECT_FALSE(scan->view().shapeVisible);
}

TEST_F(ScanImportTest, ReviewOfAShotChartCell) {
  open(TestPages().shot);
  const ScannedPage& page = scan->page();
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  scan->LabelClick(3);
  const ScanImport::View& v = scan->view();
  EXPECT_EQ(scan->ReviewCell(), 1);
  EXPECT_EQ(scan->ReviewEntryCount(), 2);
  EXPECT_EQ(v.lblQTE, "FG: 3-1  F3:0-0");
  const ScannedPage::Rect& z = page.Zone(1, 0, 0);
  EXPECT_EQ(v.shape, QRect(z.left, z.top, page.Zone(1, 26, 0).right - z.left + 1, page.Zone(1, 0, 14).bottom - z.top + 1));
  EXPECT_EQ(v.scX, std::max(0, z.left - 40));
  EXPECT_EQ(v.scY, std::max(0, page.DigitBox(1, 1).top));
  EXPECT_EQ(v.qte.bottom() + 1, v.shape.top());
  EXPECT_TRUE(v.nextVisible);
  // The read zones are repainted red and green: reading the cell again finds the same shots.
  scan->LabelClick(3);
  EXPECT_EQ(v.lblQTE, "FG: 3-1  F3:0-0");
  scan->cmdNEXT_Click();
  EXPECT_EQ(v.lblQTE, "FG: 0-0  F3:1-0");
  // The jersey: the number strip, no count, "Next" below the frame.
  scan->LabelClick(0);
  EXPECT_EQ(scan->ReviewCell(), 2);
  EXPECT_FALSE(v.qteVisible);
  const ScannedPage::Rect& z5 = page.Zone(1, 0, 0);
  EXPECT_EQ(v.shape.left(), z5.left - 15);
  EXPECT_EQ(v.shape.top(), page.DigitBox(1, 2).top);
  EXPECT_EQ(v.next, QPoint(v.shape.left(), v.shape.bottom() + 2));
  // A box-score label on this page changes nothing.
  const QRect before = v.shape;
  scan->LabelClick(24);
  EXPECT_EQ(scan->ReviewCell(), 20);
  EXPECT_EQ(v.shape, before);
}

TEST_F(ScanImportTest, PenPaintsThirteenPixelsCommittedOnRelease) {
  open(TestPages().box);
  const QImage& page = scan->page().Image();
  const QPoint c(30, 1650);  // the margin beside the form
  // The pixels of that colour around c in a picture whose top-left pixel stands at origin.
  auto penPixels = [&](const QImage& img, QRgb colour, QPoint origin = QPoint()) {
    int n = 0;
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx) n += img.pixel(c.x() + dx - origin.x(), c.y() + dy - origin.y()) == colour;
    return n;
  };
  const QRect around(c - QPoint(3, 3), QSize(7, 7));
  const int blackBefore = penPixels(page, qRgb(0, 0, 0));
  ASSERT_EQ(blackBefore, 0);
  std::vector<QRect> repainted;
  QObject::connect(scan.get(), &ScanImport::imageChanged, [&](const QRect& r) { repainted.push_back(r); });
  // Middle button, left and right together: nothing.
  for (int buttons : {4, 3}) scan->Picture1_MouseDown(buttons, c.x(), c.y());
  EXPECT_TRUE(repainted.empty());
  scan->Picture1_MouseDown(1, c.x() + 0.4, c.y() - 0.4);
  const QImage shown = scan->Picture(around);
  EXPECT_EQ(penPixels(shown, qRgb(0, 0, 0), around.topLeft()), 13);
  EXPECT_EQ(shown.pixel(QPoint(5, 3)), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(QPoint(5, 4)), qRgb(255, 255, 255));
  EXPECT_EQ(penPixels(scan->page().Image(), qRgb(0, 0, 0)), 0);  // not yet the page read
  ASSERT_EQ(repainted.size(), 1u);
  EXPECT_EQ(repainted[0], QRect(c.x() - 2, c.y() - 2, 5, 5));
  scan->Picture1_MouseUp();
  EXPECT_EQ(penPixels(scan->page().Image(), qRgb(0, 0, 0)), 13);
  scan->Picture1_MouseDown(2, c.x(), c.y());
  scan->Picture1_MouseUp();
  EXPECT_EQ(penPixels(scan->page().Image(), qRgb(0, 0, 0)), 0);
  // Pixels off the picture are left alone.
  scan->Picture1_MouseDown(1, -1, -1);
  scan->Picture1_MouseUp();
  EXPECT_EQ(scan->page().Image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(scan->page().Image().pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(ScanImportTest, RecalcReadsTheTouchedUpPage) {
  open(TestPages().box);
  const ScannedPage::Rect box = scan->page().Box(2, 15);  // 5's steals: empty
  const int x = (box.left + box.right) / 2;
  auto stroke = [&](int buttons) {
    for (int y = box.top + 2; y <= box.bottom - 2; ++y) scan->Picture1_MouseMove(buttons, x, y);
    scan->Picture1_MouseUp();
  };
  stroke(1);
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  scan->LabelClick(19);
  EXPECT_EQ(scan->view().lblQTE, "1");
  scan->cmdRESCAN_Click();
  EXPECT_EQ(cell("K5", 19, 1), "1");
  EXPECT_EQ(wait.shown.back().message, "Extracting Values...");
  EXPECT_FALSE(scan->Reading());
  // The jersey boxes are read again: a stroke in 5's empty tens box makes it 15.
  const ScannedPage::Rect tens = scan->page().Box(2, 1);
  const int tx = (tens.left + tens.right) / 2;
  for (int y = tens.top + 2; y <= tens.bottom - 2; ++y) scan->Picture1_MouseMove(1, tx, y);
  scan->Picture1_MouseUp();
  scan->cmdRESCAN_Click();
  EXPECT_EQ(listTexts(1), QStringList({"12", "15", "23", "44"}));
  EXPECT_EQ(cell("K15", 19, 1), "1");
  // Erasing both strokes brings the page back.
  for (int y = tens.top + 2; y <= tens.bottom - 2; ++y) scan->Picture1_MouseMove(2, tx, y);
  scan->Picture1_MouseUp();
  stroke(2);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(listTexts(1), QStringList({"5", "12", "23", "44"}));
  EXPECT_EQ(cell("K5", 19, 1), "");
}

TEST_F(ScanImportTest, BoxWithoutAScanLineAddsNothing) {
  open(TestPages().box);
  ScannedPage::Rect pf = scan->page().Box(2, 18);  // 5's personal fouls, 4 strokes
  pf.bottom = pf.top - 4;
  scan->page().SetBox(2, 18, pf);
  ASSERT_EQ(scan->page().ReadTallyCell(2, 18), -1);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Filled(s().list(1).find("K5")), QStringList({"26=2", "29=1"}));
}

// A picture the loader refuses, or a page located but too blurred to trust or whose pen marks do
// not come through whole, leaves the page held as it was: its picture, format, boxes, list and
// view.
TEST_F(ScanImportTest, RefusedPicturesKeepTheEarlierPage) {
  open(TestPages().box);
  const QImage held = scan->page().Image();
  const QStringList rows = listTexts(1);
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  scan->LabelClick(7);  // the review frames the free throws of the jersey's first cell
  const ScanImport::View view = scan->view();
  ASSERT_TRUE(view.shapeVisible);
  struct Case {
    QString path;
    QString title;
    QString text;
  };
  for (const Case& c :
       {Case{TestPages().narrow, "Error", "Picture resolution not big enough (you must use a picture scanned at 300dpi)"},
        Case{TestPages().corrupt, "Error", "Invalid picture format"},
        Case{TestPages().blurred, "Read Error on Page", "Picture too blurred to be read (scan the page again, in focus)"},
        Case{TestPages().blurredOneBit, "Read Error on Page",
             "Picture too blurred to be read (scan the page again, in focus)"},
        Case{TestPages().faint, "Read Error on Page",
             "Pen marks too faint to be read (scan the page again, darker and in focus)"},
        Case{TestPages().partlyLost, "Read Error on Page",
             "Pen marks partly lost in the black and white of the scan (scan the page again, in grey levels)"}}) {
    sink.messages.clear();
    open(c.path);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, c.title);
    EXPECT_EQ(sink.messages[0].text, c.text);
    EXPECT_EQ(m.LastPathBmp, QFileInfo(c.path).absolutePath());
    EXPECT_EQ(scan->page().Image(), held);
    EXPECT_EQ(s().pageFormat(), 1);
    EXPECT_EQ(listTexts(1), rows);
    EXPECT_TRUE(scan->view().visible);
    EXPECT_EQ(scan->view().lblNOMBMP, TestPages().box);
    EXPECT_EQ(scan->view().shape, view.shape);
    EXPECT_TRUE(scan->view().shapeVisible);
    EXPECT_EQ(scan->page().Jersey(1), 12);
    EXPECT_FALSE(wait.busy);
    EXPECT_FALSE(scan->Reading());
  }
  // Recalc and the pen still work on the page held.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(listTexts(1), rows);
  scan->Picture1_MouseDown(1, 10, 10);
  scan->Picture1_MouseUp();
  EXPECT_EQ(scan->page().Image().pixel(10, 10), qRgb(0, 0, 0));
}

TEST_F(ScanImportTest, PageWithoutMarksHidesTheViewAndKeepsTheList) {
  open(TestPages().box);
  const QStringList rows = listTexts(1);
  open(TestPages().white);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "Read Error on Page");
  EXPECT_EQ(sink.messages[0].text, "Upper Left Mark Point not Found");
  EXPECT_EQ(s().pageFormat(), 0);
  EXPECT_FALSE(scan->view().visible);
  EXPECT_TRUE(scan->view().lblNOMBMP.isEmpty());
  EXPECT_EQ(listTexts(1), rows);
  EXPECT_EQ(wait.closes, 2);
  EXPECT_FALSE(wait.busy);
  const size_t shows = wait.shown.size();
  scan->cmdRESCAN_Click();  // no page: nothing
  EXPECT_EQ(wait.shown.size(), shows);
  EXPECT_EQ(listTexts(1), rows);
}

TEST_F(ScanImportTest, CancelledChooserChangesNothing) {
  m.LastPathBmp = QStringLiteral("/somewhere");
  open(QString());
  EXPECT_EQ(m.LastPathBmp, "/somewhere");
  EXPECT_TRUE(wait.shown.empty());
  EXPECT_FALSE(wait.busy);
  ASSERT_EQ(chooserCalls.size(), 1u);
  EXPECT_EQ(chooserCalls[0].title, "Select Scanned Form");
  EXPECT_EQ(chooserCalls[0].folder, "/somewhere");
}

TEST_F(ScanImportTest, CommandsDuringAReadAreIgnored) {
  bool tried = false;
  wait.duringEvents = [&] {
    if (tried) return;
    tried = true;
    EXPECT_TRUE(scan->Reading());
    chosen = {TestPages().shot};
    scan->cmdIMPORT_Click();
    scan->cmdRESCAN_Click();
    scan->cmdAJOUTER_Click();
  };
  std::vector<bool> states;
  QObject::connect(scan.get(), &ScanImport::readingChanged, [&](bool on) { states.push_back(on); });
  open(TestPages().box);
  EXPECT_TRUE(tried);
  EXPECT_EQ(chooserCalls.size(), 1u);
  EXPECT_EQ(s().pageFormat(), 1);
  EXPECT_EQ(listTexts(1), QStringList({"5", "12", "23", "44"}));
  EXPECT_EQ(player(0, 1).FtMade, 0);
  EXPECT_EQ(states, std::vector<bool>({true, false}));
}

// The cells of a scanned row marked doubtful.
QList<int> Marked(const ManualRow* row) {
  QList<int> cells;
  if (!row) return {-1};
  for (int c = 0; c < kCells; ++c)
    if (row->Doubtful(c)) cells << c;
  return cells;
}

// For each shot of a scanned row's list of kind 0 (two-point) or 1, the page cell it was read
// from when its reading is doubtful, else 0.
std::vector<int> ShotDoubt(const ManualRow* row, int kind) {
  std::vector<int> cells;
  for (const ManualRow::ShotFrom& shot : row->shotFrom[kind]) cells.push_back(shot.doubtful ? shot.p : 0);
  return cells;
}

// Messages about doubtful values, with how often the wait window had closed when each came.
struct TellingSink : MessageSink {
  explicit TellingSink(const FakeWait& w) : wait(w) {}
  void showMessage(const QString& title, const QString& text) override { told.push_back({title, text, wait.closes}); }
  struct Told {
    QString title, text;
    int closes;
  };
  const FakeWait& wait;
  std::vector<Told> told;
};

// The centres of the strokes the review shows across a box, from left to right: the columns of its
// middle row darker than the paper by more than the scan's grain, in the page as the scanner saw it.
std::vector<int> StrokeCentres(const ScanImport& scan, const ScannedPage::Rect& box) {
  const int y = (box.top + box.bottom) / 2;
  const QImage row = scan.Picture(QRect(box.left, y, box.right - box.left + 1, 1));
  std::vector<int> centres;
  int start = -1;
  for (int x = 0; x <= row.width(); ++x) {
    const bool dark = x < row.width() && qGray(row.pixel(x, 0)) < 220;
    if (dark && start < 0) start = x;
    if (!dark && start >= 0) {
      centres.push_back(box.left + (start + x - 1) / 2);
      start = -1;
    }
  }
  return centres;
}

// The pen dragged down column x of a box, 2 pixels short of its edges, and released.
void PenDown(ScanImport& scan, int x, const ScannedPage::Rect& box, int buttons) {
  for (int y = box.top + 2; y <= box.bottom - 2; ++y) scan.Picture1_MouseMove(buttons, x, y);
  scan.Picture1_MouseUp();
}

// One touch of the pen at (x, y), released.
void Touch(ScanImport& scan, int x, int y, int buttons) {
  scan.Picture1_MouseDown(buttons, x, y);
  scan.Picture1_MouseUp();
}

struct DoubtfulValues : ScanImportTest {
  TellingSink told{wait};
  void SetUp() override {
    ScanImportTest::SetUp();
    // The same import, its warnings told apart (the first one gone before, with its hooks).
    auto chooser = scan->ChooseScanFile;
    auto question = scan->AskQuestion;
    scan.reset();
    scan = std::make_unique<ScanImport>(s(), sink, wait, &told);
    scan->ChooseScanFile = chooser;
    scan->AskQuestion = question;
    scan->ConfirmDoubtful = [this](const QString& title, const QString& text) {
      confirmations.push_back(title + u'|' + text);
      return confirm;
    };
  }
  QStringList confirmations;
  bool confirm = false;
};

// After "Open a Form" and "Recalc Totals" the values read from a box that the page does not show
// plainly are marked, the value's text left as read, and one message gives their number once the
// wait window has closed. A value loses its mark when its box is shown in the review or when the
// user sets it. A value he set stays as set when the page is read again, unless the pen has
// changed its own box since: the new reading then replaces it, marked where it differs.
TEST_F(DoubtfulValues, MarkedToldAndLostWhenShownOrSet) {
  open(TestPages().boxDoubt);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  EXPECT_EQ(listTexts(1), QStringList({"5", "10", "12"}));
  EXPECT_EQ(Marked(s().list(1).find("K12")), QList<int>({17, 21}));  // offensive rebounds, turnovers
  EXPECT_EQ(Marked(s().list(1).find("K10")), QList<int>({0}));       // the jersey
  EXPECT_EQ(Marked(s().list(1).find("K5")), QList<int>());
  EXPECT_EQ(cell("K12", 17, 1), "");  // read as 0
  EXPECT_EQ(cell("K12", 7, 1), "2");
  EXPECT_EQ(scan->DoubtfulValues(), 3);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].title, "KORVANE - Warning");
  EXPECT_EQ(told.told[0].text,
            "Doubtful values read from the page: 3. They are marked in the scanned list; click the number beside a value's "
            "name to see its box on the page and check it before importing.");
  EXPECT_EQ(told.told[0].closes, 1) << "told once the wait window has gone";

  // Shown in the review: 12's offensive rebounds of cell 1.
  std::vector<QString> rows;
  QObject::connect(&s(), &ManualSession::rowChanged, [&](int lv, const QString& key) {
    if (lv == 1) rows.push_back(key);
  });
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  scan->LabelClick(17);
  EXPECT_EQ(scan->view().lblQTE, "0");
  EXPECT_EQ(Marked(s().list(1).find("K12")), QList<int>({21}));
  EXPECT_EQ(rows, std::vector<QString>({"K12"}));
  // Set by the user: the turnovers button shows cell 1's box, then the count is his.
  s().CounterMouseDown(*FindCounterButton(QStringLiteral("cmdBUTTO")), 0, 1);
  EXPECT_EQ(cell("K12", 21, 1), "1");
  EXPECT_EQ(Marked(s().list(1).find("K12")), QList<int>());
  // The jersey's boxes shown from the game list: the scanned row of that jersey loses its mark.
  s().lvwSTAT_ItemClick(0, QStringLiteral("K10"));
  scan->LabelClick(0);
  EXPECT_EQ(scan->view().lblQTE, "10");
  EXPECT_EQ(scan->DoubtfulValues(), 0);
  EXPECT_EQ(told.told.size(), 1u);

  // Read again: what the review showed stays unmarked, and the turnovers the user set stay his.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(cell("K12", 21, 1), "1");
  EXPECT_EQ(scan->DoubtfulValues(), 0);
  EXPECT_EQ(told.told.size(), 1u) << "nothing doubtful, nothing told";

  // Cell 7's turnovers box touched up, two strokes inked over the light ones: read again, the 2
  // read replaces the 1 the user set, marked as it differs, and told.
  const ScannedPage::Rect box = scan->page().Box(7, 17);
  const std::vector<int> light = StrokeCentres(*scan, box);
  ASSERT_EQ(light.size(), 2u);
  for (int x : light) PenDown(*scan, x, box, 1);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(cell("K12", 21, 1), "2");
  EXPECT_EQ(Marked(s().list(1).find("K12")), QList<int>({21}));
  ASSERT_EQ(told.told.size(), 2u);
  EXPECT_TRUE(told.told[1].text.startsWith("Doubtful values read from the page: 1.")) << told.told[1].text.toStdString();
  EXPECT_EQ(told.told[1].closes, wait.closes) << "told once the wait window has gone";
  // The box shown: the mark goes.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  scan->LabelClick(21);
  scan->cmdNEXT_Click();
  EXPECT_EQ(scan->view().lblQTE, "2");
  EXPECT_EQ(scan->DoubtfulValues(), 0);
}

// What the pen changes decides whether a box is read anew: the page is judged on its grey levels
// with the pen's pixels in them, so a touch the reading does not see (outside the part read, or
// white on white) leaves the wrong 0 of three light strokes marked, and the import asks; two of
// the three strokes inked read 2 and stay marked; all three inked read plainly.
TEST_F(DoubtfulValues, OnlyWhatThePenChangesOfTheReadPartCounts) {
  struct Case {
    const char* what;
    std::function<void(const ScannedPage::Rect& box, const std::vector<int>& light)> touch;
    int touchUps;
    QString read;
    bool marked;
  };
  const Case cases[] = {
      {"a touch 2 pixels outside the part read", [&](const auto&, const auto&) {
         const QRect read = scan->page().ReadArea(1, 13);
         Touch(*scan, read.center().x(), read.bottom() + 4, 1);
       }, 1, "", true},
      {"a touch whose edge reaches the part read", [&](const auto&, const auto&) {
         const QRect read = scan->page().ReadArea(1, 13);
         Touch(*scan, read.center().x(), read.bottom() + 2, 1);
       }, 1, "", true},
      {"white on the white of the box", [&](const auto& box, const auto&) {
         Touch(*scan, box.left + 3, (box.top + box.bottom) / 2, 2);
       }, 0, "", true},
      {"two of the three light strokes inked", [&](const auto& box, const auto& light) {
         PenDown(*scan, light[0], box, 1);
         PenDown(*scan, light[2], box, 1);
       }, 2, "2", true},
      {"the three light strokes inked", [&](const auto& box, const auto& light) {
         for (int x : light) PenDown(*scan, x, box, 1);
       }, 3, "3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(TestPages().boxDoubt);
    ASSERT_EQ(Marked(s().list(1).find("K12")), QList<int>({17, 21}));  // and 10's jersey
    const ScannedPage::Rect box = scan->page().Box(1, 13);             // 12's offensive rebounds
    const std::vector<int> light = StrokeCentres(*scan, box);
    ASSERT_EQ(light.size(), 3u);
    EXPECT_TRUE(scan->page().Image().pixel(light[1], (box.top + box.bottom) / 2) == qRgb(255, 255, 255))
        << "lighter than the threshold";
    c.touch(box, light);
    EXPECT_EQ(scan->page().TouchUps(), c.touchUps);
    scan->cmdRESCAN_Click();
    EXPECT_EQ(cell("K12", 17, 1), c.read);
    EXPECT_EQ(s().list(1).find("K12")->Doubtful(17), c.marked);
    const int doubtful = c.marked ? 3 : 2;
    EXPECT_EQ(scan->DoubtfulValues(), doubtful);
    confirmations.clear();
    scan->cmdAJOUTER_Click();
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_TRUE(confirmations[0].contains(QStringLiteral("not checked yet: %1.").arg(doubtful)))
        << confirmations[0].toStdString();
    EXPECT_EQ(player(0, 1).Or, 0) << "Cancel imports nothing";
  }
  // The box inked on two of its three strokes loses its mark when the user sets the value or
  // looks at its box.
  for (const bool press : {true, false}) {
    SCOPED_TRACE(press ? "counter pressed" : "box shown");
    open(TestPages().boxDoubt);
    const ScannedPage::Rect box = scan->page().Box(1, 13);
    const std::vector<int> light = StrokeCentres(*scan, box);
    ASSERT_EQ(light.size(), 3u);
    PenDown(*scan, light[0], box, 1);
    PenDown(*scan, light[1], box, 1);
    scan->cmdRESCAN_Click();
    ASSERT_TRUE(s().list(1).find("K12")->Doubtful(17));
    s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
    if (press)
      s().CounterMouseDown(*FindCounterButton(QStringLiteral("cmdBUTORB")), 0, 1);
    else
      scan->LabelClick(17);
    EXPECT_EQ(scan->view().lblQTE, "2");
    EXPECT_EQ(cell("K12", 17, 1), press ? "3" : "2");
    EXPECT_FALSE(s().list(1).find("K12")->Doubtful(17));
  }
}

// "Recalc Totals" keeps a value the user set with a counter since the page was opened, unless the
// pen has changed what is read of its own box since: the new reading then replaces it, marked
// when it differs from what he set, in the page cell whose box was touched.
TEST_F(DoubtfulValues, RecalcKeepsTheValuesSetByHand) {
  const CounterButton& steals = *FindCounterButton(QStringLiteral("cmdBUTST"));
  const CounterButton& fouls = *FindCounterButton(QStringLiteral("cmdBUTF"));
  const CounterButton& throws = *FindCounterButton(QStringLiteral("cmdBUTFT"));
  auto press = [&](const QString& key, const CounterButton& b, int mouse, int times = 1) {
    s().lvwSTAT_ItemClick(1, key);
    for (int k = 0; k < times; ++k) s().CounterMouseDown(b, 0, mouse);
  };
  auto middle = [](const ScannedPage::Rect& r) { return (r.left + r.right) / 2; };
  // 5 stands on cell 2 (4 fouls, no steal), 12 on cells 1 and 7 (2 free throws each).
  auto box = [&](int p, int b) { return scan->page().Box(p, b); };
  struct Case {
    const char* what;
    std::function<void()> steps;
    QString key;
    int cell;
    QString value;
    std::vector<int> marks;  // the page cells marked
  };
  const Case cases[] = {
      {"set, then another box inked", [&] {
         press("K5", steals, 1, 2);
         PenDown(*scan, middle(box(2, 16)), box(2, 16), 1);
       }, "K5", 19, "2", {}},
      {"set, then its box inked", [&] {
         press("K5", steals, 1, 2);
         PenDown(*scan, middle(box(2, 15)), box(2, 15), 1);
       }, "K5", 19, "1", {2}},
      {"its box inked, then set", [&] {
         PenDown(*scan, middle(box(2, 15)), box(2, 15), 1);
         press("K5", steals, 1, 2);
       }, "K5", 19, "2", {}},
      {"set, then its box inked to the value set", [&] {
         press("K5", steals, 1);
         PenDown(*scan, middle(box(2, 15)), box(2, 15), 1);
       }, "K5", 19, "1", {}},
      {"set, then its box inked above the part read", [&] {
         press("K5", steals, 1, 2);
         Touch(*scan, middle(box(2, 15)), box(2, 15).top, 1);
         ASSERT_EQ(scan->page().TouchUps(), 1);
       }, "K5", 19, "2", {}},
      {"set, then white on the white of its box", [&] {
         press("K5", steals, 1, 2);
         Touch(*scan, middle(box(2, 15)), (box(2, 15).top + box(2, 15).bottom) / 2, 2);
         ASSERT_EQ(scan->page().TouchUps(), 0);
       }, "K5", 19, "2", {}},
      {"lowered, then a stroke of its box erased", [&] {
         press("K5", fouls, 2);
         PenDown(*scan, StrokeCentres(*scan, box(2, 18)).at(1), box(2, 18), 2);
       }, "K5", 22, "3", {}},
      {"lowered, then a stroke added to its box", [&] {
         press("K5", fouls, 2);
         PenDown(*scan, box(2, 18).left + 6, box(2, 18), 1);
       }, "K5", 22, "5", {2}},
      {"set on a jersey of two cells, then one cell's box inked", [&] {
         press("K12", throws, 1);
         const std::vector<int> strokes = StrokeCentres(*scan, box(7, 3));
         PenDown(*scan, strokes.back() + 20, box(7, 3), 1);
         PenDown(*scan, strokes.back() + 40, box(7, 3), 1);
       }, "K12", 7, "6", {7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(TestPages().box);
    ASSERT_EQ(scan->DoubtfulValues(), 0);
    c.steps();
    scan->cmdRESCAN_Click();
    EXPECT_EQ(cell(c.key, c.cell, 1), c.value);
    const ManualRow* row = s().list(1).find(c.key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->doubtful[c.cell], c.marks);
    EXPECT_EQ(scan->DoubtfulValues(), c.marks.empty() ? 0 : 1);
    // Read once more: a value kept is still the user's, a value given up stays the reading.
    scan->cmdRESCAN_Click();
    EXPECT_EQ(cell(c.key, c.cell, 1), c.value);
  }
}

// A touch-up that changes a page cell's jersey: the values set by hand on the row it left are
// given up to the new reading, marked in the row that now holds the cell where they differ from
// what the user set; a touch that leaves the jersey as read keeps them.
TEST_F(DoubtfulValues, AJerseyReadAnewGivesUpTheValuesSetOnItsRow) {
  const CounterButton& steals = *FindCounterButton(QStringLiteral("cmdBUTST"));
  for (const bool inked : {true, false}) {
    SCOPED_TRACE(inked ? "a stroke in the tens box" : "white on the white of the tens box");
    open(TestPages().box);
    s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
    s().CounterMouseDown(steals, 0, 1);
    const ScannedPage::Rect tens = scan->page().Box(2, 1);  // 5's: empty
    if (inked)
      PenDown(*scan, (tens.left + tens.right) / 2, tens, 1);
    else
      Touch(*scan, (tens.left + tens.right) / 2, (tens.top + tens.bottom) / 2, 2);
    scan->cmdRESCAN_Click();
    if (inked) {
      EXPECT_EQ(listTexts(1), QStringList({"12", "15", "23", "44"}));
      EXPECT_EQ(cell("K15", 19, 1), "");
      EXPECT_EQ(cell("K15", 22, 1), "4");
      EXPECT_EQ(Marked(s().list(1).find("K15")), QList<int>({19}));
    } else {
      EXPECT_EQ(cell("K5", 19, 1), "1");
      EXPECT_EQ(scan->DoubtfulValues(), 0);
    }
  }
}

// A jersey of two page cells, one of which a touch-up gives to another jersey: the value set by
// hand on its row is given up to the reading of the cell it keeps, and marked there as well as in
// the row the other cell went to, so that the import asks until both are looked at. 12 stands on
// cells 1 and 7 with no steal read; its steals set to 2, then a stroke in cell 7's tens box makes
// that cell 22's.
TEST_F(DoubtfulValues, AValueSetOnARowACellLeftStaysMarkedThereUntilLookedAt) {
  open(TestPages().box);
  const CounterButton& steals = *FindCounterButton(QStringLiteral("cmdBUTST"));
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  s().CounterMouseDown(steals, 0, 1);
  s().CounterMouseDown(steals, 0, 1);
  ASSERT_EQ(cell("K12", 19, 1), "2");
  const ScannedPage::Rect tens = scan->page().Box(7, 1);
  const std::vector<int> strokes = StrokeCentres(*scan, tens);
  ASSERT_EQ(strokes.size(), 1u);
  PenDown(*scan, strokes.back() + 20, tens, 1);
  scan->cmdRESCAN_Click();
  ASSERT_EQ(listTexts(1), QStringList({"5", "12", "22", "23", "44"}));
  EXPECT_EQ(cell("K12", 19, 1), "");
  EXPECT_EQ(s().list(1).find("K12")->doubtful[19], std::vector<int>({1}));
  EXPECT_EQ(s().list(1).find("K22")->doubtful[19], std::vector<int>({7}));
  EXPECT_EQ(scan->DoubtfulValues(), 2);
  // Read again, the marks stay: neither value has been looked at or set.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(s().list(1).find("K12")->doubtful[19], std::vector<int>({1}));
  EXPECT_EQ(s().list(1).find("K22")->doubtful[19], std::vector<int>({7}));
  EXPECT_EQ(scan->DoubtfulValues(), 2);

  // 22's box shown: 12's mark is left, read again too, and the import asks.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K22"));
  scan->LabelClick(19);
  EXPECT_EQ(Marked(s().list(1).find("K22")), QList<int>());
  EXPECT_EQ(scan->DoubtfulValues(), 1);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Marked(s().list(1).find("K22")), QList<int>());
  EXPECT_EQ(s().list(1).find("K12")->doubtful[19], std::vector<int>({1}));
  scan->cmdAJOUTER_Click();
  ASSERT_EQ(confirmations.size(), 1);
  EXPECT_TRUE(confirmations[0].contains(QStringLiteral("not checked yet: 1."))) << confirmations[0].toStdString();
  EXPECT_EQ(player(0, 1).St, 0) << "Cancel imports nothing";

  // 12's box shown, the mark goes; set again and read again, the import asks nothing and takes
  // the 2 steals.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  scan->LabelClick(19);
  EXPECT_EQ(scan->view().lblQTE, "0");
  EXPECT_EQ(scan->DoubtfulValues(), 0);
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  s().CounterMouseDown(steals, 0, 1);
  s().CounterMouseDown(steals, 0, 1);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(cell("K12", 19, 1), "2");
  EXPECT_EQ(scan->DoubtfulValues(), 0);
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(confirmations.size(), 1);
  EXPECT_EQ(player(0, 1).St, 2);
}

// The same for a shot placed by hand: 5 stands on cells 1 and 5 of the shot-chart page; a made
// two-pointer placed for it, then a stroke in cell 5's tens box makes that cell 15's. The shot is
// given up, marked in 15's row (its zone there reads no shot) and in 5's.
TEST_F(DoubtfulValues, AShotPlacedOnARowACellLeftStaysMarkedThere) {
  open(TestPages().shot);
  const auto two = Zones(forms::kTwoPointZone);
  const QPoint court = ScannedPage::ShotCentre(two[5].first, two[5].second);  // empty on both cells
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  s().Court_MouseDown(1, court.x(), court.y());
  ASSERT_EQ(cell("K5", 3, 1), "4");
  const ScannedPage::Rect tens = scan->page().DigitBox(5, 1);
  PenDown(*scan, (tens.left + tens.right) / 2, tens, 1);
  scan->cmdRESCAN_Click();
  ASSERT_EQ(listTexts(1), QStringList({"5", "12", "15"}));
  const ManualRow* r5 = s().list(1).find("K5");
  EXPECT_EQ(QStringList({r5->cells[3], r5->cells[4]}), QStringList({"3", "1"}));
  EXPECT_EQ(Marked(r5), QList<int>({3, 4}));
  EXPECT_EQ(Marked(s().list(1).find("K15")), QList<int>({3, 4}));
  // Read again, the marks stay.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Marked(s().list(1).find("K5")), QList<int>({3, 4}));
  EXPECT_EQ(Marked(s().list(1).find("K15")), QList<int>({3, 4}));
  // 15's diagram shown: 5's marks are left, read again too.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K15"));
  scan->LabelClick(3);
  EXPECT_EQ(scan->DoubtfulValues(), 2);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Marked(s().list(1).find("K15")), QList<int>());
  EXPECT_EQ(scan->DoubtfulValues(), 2);
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  scan->LabelClick(3);
  EXPECT_EQ(scan->DoubtfulValues(), 0);
}

// Shots placed on the court or deleted for a row of the scanned list stay so when the page is
// read again, unless the pen has changed their zone since: the new reading then takes their
// place, marked when the zone does not read what the user set.
TEST_F(DoubtfulValues, RecalcKeepsTheShotsPlacedAndDeletedByHand) {
  // 5 on cells 1 and 5: three made and a missed two-pointer on cell 1, in the zones two[0..3].
  const auto two = Zones(forms::kTwoPointZone);
  // A zone empty on both of 5's cells, and the court pixel whose shots the reading places there.
  const int ei = two[5].first, ej = two[5].second;
  const QPoint court = ScannedPage::ShotCentre(ei, ej);
  ASSERT_TRUE(PixelColour(courts.CourtORIG(0), court.x(), court.y()) == m.ZoneColours[0]);
  auto inkZone = [&](int p, int i, int j) {
    const ScannedPage::Rect z = scan->page().Zone(p, i, j);
    for (int x = z.left + 2; x <= z.right - 2; x += 3) {
      for (int y = z.top + 2; y <= z.bottom - 2; ++y) scan->Picture1_MouseMove(1, x, y);
      scan->Picture1_MouseUp();
    }
  };
  auto fromZone = [](const ManualRow* row, int p, int i, int j) {
    for (const ManualRow::ShotFrom& f : row->shotFrom[0])
      if (f.p == p && f.i == i && f.j == j) return true;
    return false;
  };
  struct Case {
    const char* what;
    std::function<void()> steps;
    QStringList counts;  // FGM, FGA
    bool zoneShot;       // a shot read from zone two[0] of cell 1
    bool placed;         // a shot placed by hand in the list
    bool marked;
  };
  const Case cases[] = {
      {"a made shot placed", [&] { s().Court_MouseDown(1, court.x(), court.y()); }, {"4", "1"}, true, true, false},
      {"a read shot deleted", [&] {
         s().setShotBarValue(1);
         s().CmdDELSHOT_Click();
       }, {"2", "1"}, false, false, false},
      {"a read shot deleted, then its zone touched up", [&] {
         s().setShotBarValue(1);
         s().CmdDELSHOT_Click();
         const ScannedPage::Rect z = scan->page().Zone(1, two[0].first, two[0].second);
         Touch(*scan, (z.left + z.right) / 2, (z.top + z.bottom) / 2, 2);
       }, {"3", "1"}, true, false, true},
      {"a made shot placed, then its zone inked", [&] {
         s().Court_MouseDown(1, court.x(), court.y());
         inkZone(1, ei, ej);
       }, {"4", "1"}, true, false, false},
      {"a missed shot placed, then its zone inked", [&] {
         s().Court_MouseDown(2, court.x(), court.y());
         inkZone(1, ei, ej);
       }, {"4", "1"}, true, false, true},
      {"a made shot placed, then another zone inked", [&] {
         s().Court_MouseDown(1, court.x(), court.y());
         inkZone(1, two[6].first, two[6].second);
       }, {"5", "1"}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(TestPages().shot);
    ASSERT_EQ(scan->DoubtfulValues(), 0);
    s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
    c.steps();
    scan->cmdRESCAN_Click();
    const ManualRow* row = s().list(1).find("K5");
    ASSERT_TRUE(row);
    EXPECT_EQ(QStringList({row->cells[3], row->cells[4]}), c.counts);
    EXPECT_EQ(row->cells[kSubFgList].count(u','), c.counts[0].toInt() + c.counts[1].toInt());
    EXPECT_EQ(fromZone(row, 1, two[0].first, two[0].second), c.zoneShot);
    EXPECT_EQ(std::count_if(row->shotFrom[0].begin(), row->shotFrom[0].end(),
                            [](const ManualRow::ShotFrom& f) { return f.p == 0; }),
              c.placed ? 1 : 0);
    EXPECT_EQ(row->Doubtful(3) && row->Doubtful(4), c.marked);
    EXPECT_EQ(scan->DoubtfulValues(), c.marked ? 2 : 0);
  }
}

// "Import Values" asks first while doubtful values remain: Cancel imports nothing, and asks nothing
// more; the answer to import goes on with the transfer as without doubts.
TEST_F(DoubtfulValues, ImportAsksFirstWhileDoubtfulValuesRemain) {
  open(TestPages().boxDoubt);
  ASSERT_EQ(scan->DoubtfulValues(), 3);
  scan->cmdAJOUTER_Click();
  ASSERT_EQ(confirmations.size(), 1);
  EXPECT_EQ(confirmations[0],
            "KORVANE - Warning|Doubtful values of the scanned page not checked yet: 3. Import the values all the same?");
  EXPECT_EQ(player(0, 1).FtMade, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_FALSE(s().hasUnsavedEntries());
  confirm = true;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(confirmations.size(), 2);
  EXPECT_EQ(std::tuple(player(0, 1).FtMade, player(0, 1).Or, player(0, 1).To), std::tuple(2, 0, 0));
  EXPECT_EQ(player(0, 2).Pf, 4);
  // Once the values are looked at, nothing is asked.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  scan->LabelClick(17);
  scan->LabelClick(21);
  scan->cmdNEXT_Click();  // 7's turnovers
  s().lvwSTAT_ItemClick(1, QStringLiteral("K10"));
  scan->LabelClick(0);
  ASSERT_EQ(scan->DoubtfulValues(), 0);
  answer = 3;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(confirmations.size(), 2);
  EXPECT_EQ(asked, 1);  // the add or replace question, cancelled
}

// A shot-chart page: a doubtful zone marks the made and the missed count of its kind; deleting a
// doubtful shot takes its mark away, showing the cell's diagram takes the others.
TEST_F(DoubtfulValues, ShotChartZonesMarkTheirKindAndADeletedShotTakesItsMark) {
  open(TestPages().shotDoubt);
  const ManualRow* r5 = s().list(1).find("K5");
  ASSERT_TRUE(r5);
  EXPECT_EQ(QStringList({r5->cells[3], r5->cells[4], r5->cells[5], r5->cells[6]}), QStringList({"1", "1", "", ""}));
  EXPECT_EQ(Marked(r5), QList<int>({3, 4, 5, 6}));
  EXPECT_EQ(ShotDoubt(r5, 0), std::vector<int>({0, 1}));  // the plain made shot, then the doubtful one
  EXPECT_TRUE(r5->shotFrom[1].empty());
  EXPECT_EQ(scan->DoubtfulValues(), 4);
  // The doubtful missed shot is the second of the bar.
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  s().setShotBarValue(2);
  s().CmdDELSHOT_Click();
  EXPECT_EQ(QStringList({r5->cells[3], r5->cells[4]}), QStringList({"1", ""}));
  EXPECT_EQ(ShotDoubt(r5, 0), std::vector<int>({0}));
  EXPECT_EQ(Marked(r5), QList<int>({5, 6}));  // the three-point zone read as no shot
  scan->LabelClick(3);
  EXPECT_EQ(Marked(r5), QList<int>());
  // Read again, the diagram shown stays unmarked.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Marked(s().list(1).find("K5")), QList<int>());
  // On the page opened anew, a made two-pointer placed on the court for the scanned row: that
  // count is the user's, the missed one still doubtful, the shot plain.
  open(TestPages().shotDoubt);
  s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
  const QPoint two = zonePixel(0);
  s().Court_MouseDown(1, two.x(), two.y());
  const ManualRow* again = s().list(1).find("K5");
  EXPECT_EQ(again->cells[3], "2");
  EXPECT_EQ(Marked(again), QList<int>({4, 5, 6}));
  EXPECT_EQ(ShotDoubt(again, 0), std::vector<int>({0, 1, 0}));
}

// A shot that "Recalc Totals" reads again in place of the user's deletion or placing, where the
// zone does not read what he set, carries a mark of its own: deleting it takes that mark away, and
// deleting another doubtful shot of the same page cell leaves it.
TEST_F(DoubtfulValues, AShotTheReadingTookBackCarriesItsOwnMark) {
  const auto two = Zones(forms::kTwoPointZone);
  const int i0 = two[0].first, j0 = two[0].second, i1 = two[1].first, j1 = two[1].second;
  // The court pixel whose shots the reading places in zone two[0], and a touch of white in the
  // middle of that zone on cell 1: the zone counts as touched up and reads as before.
  const QPoint court(int(std::lround(8.33 * j0 + 4)), int(std::lround(195 - 7.4 * i0)));
  ASSERT_TRUE(PixelColour(courts.CourtORIG(0), court.x(), court.y()) == m.ZoneColours[0]);
  auto touchZone = [&] {
    const ScannedPage::Rect z = std::as_const(*scan).page().Zone(1, i0, j0);
    Touch(*scan, (z.left + z.right) / 2, (z.top + z.bottom) / 2, 2);
  };
  auto deleteShot = [&](int i, int j) {
    s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
    const std::vector<ManualRow::ShotFrom>& from = s().list(1).find("K5")->shotFrom[0];
    const auto at = std::find_if(from.begin(), from.end(), [&](const ManualRow::ShotFrom& f) {
      return f.p == 1 && f.i == i && f.j == j;
    });
    ASSERT_NE(at, from.end());
    s().setShotBarValue(int(at - from.begin()) + 1);
    s().CmdDELSHOT_Click();
  };
  struct Case {
    const char* what;
    QString page;
    std::function<void()> steps;
    std::vector<std::pair<int, int>> deleted;  // zones of cell 1 whose shots are deleted in turn
    std::vector<QList<int>> marked;            // after the reading, then after each deletion
  };
  const Case cases[] = {
      {"a read shot deleted and its zone touched up, on a cell with another doubtful shot", TestPages().shotDoubt,
       [&] {
         s().setShotBarValue(1);  // the plain made shot of zone two[0]
         s().CmdDELSHOT_Click();
         touchZone();
       },
       {{i1, j1}, {i0, j0}},
       {{3, 4, 5, 6}, {3, 4, 5, 6}, {5, 6}}},
      {"a missed shot placed where a made one is read, then its zone touched up", TestPages().shot,
       [&] {
         s().Court_MouseDown(2, court.x(), court.y());
         touchZone();
       },
       {{i0, j0}},
       {{3, 4}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.page);
    s().lvwSTAT_ItemClick(1, QStringLiteral("K5"));
    c.steps();
    scan->cmdRESCAN_Click();
    EXPECT_EQ(Marked(s().list(1).find("K5")), c.marked[0]);
    for (size_t k = 0; k < c.deleted.size(); ++k) {
      deleteShot(c.deleted[k].first, c.deleted[k].second);
      EXPECT_EQ(Marked(s().list(1).find("K5")), c.marked[k + 1]) << "after deletion " << k + 1;
    }
  }
}

TEST_F(DoubtfulValues, FrenchTexts) {
  m.LanguageOffset = 4000;
  open(TestPages().boxDoubt);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].title, "KORVANE - Avertissement");
  EXPECT_EQ(told.told[0].text,
            "Valeurs douteuses lues sur la page : 3. Elles sont marquées dans la liste numérisée ; cliquez sur le "
            "nombre à côté du nom d'une valeur pour voir sa case sur la page et la vérifier avant l'importation.");
  scan->cmdAJOUTER_Click();
  ASSERT_EQ(confirmations.size(), 1);
  EXPECT_EQ(confirmations[0], "KORVANE - Avertissement|Valeurs douteuses de la page numérisée pas encore vérifiées : 3. "
                              "Importer les valeurs quand même ?");
  sink.messages.clear();
  open(TestPages().faint);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Marques de stylo trop pâles pour être lues (numérisez la page à nouveau, plus foncée et bien nette)");
}

// The open dialog's filters list a scanner's files whatever the case of their extension, ".tiff"
// as well as ".tif", in both languages.
TEST(ScanFileFilters, BitmapAndTiffInEitherCaseInBothLanguages) {
  StartTestApplication();
  EXPECT_EQ(ScanImport::ScanFileFilters(0), QStringList({"Scan KORVANE form Page (*.BMP *.bmp)",
                                                         "Scan KORVANE form Page (*.TIF *.tif *.TIFF *.tiff)"}));
  EXPECT_EQ(ScanImport::ScanFileFilters(4000),
            QStringList({"Formulaire KORVANE numérisé (*.BMP *.bmp)",
                         "Formulaire KORVANE numérisé (*.TIF *.tif *.TIFF *.tiff)"}));
  QTemporaryDir dir;
  for (const char* name : {"a.bmp", "b.BMP", "c.tif", "d.TIF", "e.tiff", "f.TIFF", "g.png", "h.tiffx", "i.Tif.gam"})
    QFile(dir.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
  for (const int offset : {0, 4000}) {
    const QStringList filters = ScanImport::ScanFileFilters(offset);
    ASSERT_EQ(filters.size(), 2);
    const QStringList listed[2] = {{"a.bmp", "b.BMP"}, {"c.tif", "d.TIF", "e.tiff", "f.TIFF"}};
    for (int f = 0; f < 2; ++f) {
      const QString patterns = filters[f].section(u'(', -1).chopped(1);
      EXPECT_EQ(QDir(dir.path()).entryList(patterns.split(u' '), QDir::Files | QDir::CaseSensitive, QDir::Name), listed[f])
          << filters[f].toStdString();
    }
  }
}

TEST_F(ScanImportTest, FrenchTitlesAndMessages) {
  m.LanguageOffset = 4000;
  open(TestPages().narrow);
  ASSERT_EQ(chooserCalls.size(), 1u);
  EXPECT_EQ(chooserCalls[0].title, "Choisir le formulaire numérisé");
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "Erreur");
  EXPECT_EQ(sink.messages[0].text, "Résolution de l'image insuffisante (vous devez utiliser une image numérisée à 300 ppp)");
  sink.messages.clear();
  open(TestPages().box);
  EXPECT_EQ(wait.shown[0].message, "Lecture du formulaire...");
  scan->cmdAJOUTER_Click();
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, "KORVANE - Avertissement");
  EXPECT_EQ(sink.messages[0].text,
            "Lignes de la page numérisée non transférées (numéro absent de l'effectif de cette équipe) : 44");
  answer = 3;
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(m.QuestionButtons, (std::array<QString, 3>{"AJOUTER", "REMPLACER", "Annuler"}));
  for (const QString& page : {TestPages().blurred, TestPages().blurredOneBit}) {
    sink.messages.clear();
    open(page);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].title, "Erreur de lecture de la page");
    EXPECT_EQ(sink.messages[0].text, "Image trop floue pour être lue (numérisez la page à nouveau, bien nette)");
  }
  sink.messages.clear();
  open(TestPages().partlyLost);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text,
            "Marques de stylo en partie perdues dans le noir et blanc de la numérisation (numérisez la page à "
            "nouveau, en niveaux de gris)");
}

// A page whose boxes hold no pen mark is told after reading instead of a count of doubtful
// values, after "Recalc Totals" again, and "Import Values" asks first: Cancel imports nothing.
// Once the user has set a value of the scanned list by hand the import no longer asks.
TEST_F(DoubtfulValues, APageWithoutPenMarksIsToldAndAskedAbout) {
  const QString noMarks =
      "No pen mark was found in the boxes of the page: every count reads 0 and no shot was read. Check on the page that "
      "it holds none, or scan it again darker: a light pen can be lost in the scan's black and white.";
  const QString question = "KORVANE - Warning|No pen mark was found in the boxes of the scanned page. Import its values "
                           "all the same?";
  open(TestPages().wiped);
  EXPECT_TRUE(scan->NoPenMarks());
  EXPECT_EQ(listTexts(1), QStringList({"5", "12"}));
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].text, noMarks);
  scan->cmdRESCAN_Click();
  ASSERT_EQ(told.told.size(), 2u);
  EXPECT_EQ(told.told[1].text, noMarks);
  scan->cmdAJOUTER_Click();
  EXPECT_EQ(confirmations, QStringList({question}));
  EXPECT_EQ(player(0, 1).Or, 0);
  EXPECT_EQ(asked, 0) << "Cancel asks nothing more";
  // A value set by hand: imported without the question.
  confirmations.clear();
  s().lvwSTAT_ItemClick(1, QStringLiteral("K12"));
  s().CounterMouseDown(*FindCounterButton(QStringLiteral("cmdBUTST")), 0, 1);
  scan->cmdAJOUTER_Click();
  EXPECT_TRUE(confirmations.isEmpty()) << confirmations.join(u' ').toStdString();
  EXPECT_EQ(player(0, 1).St, 1);
  // A page with a pen mark: neither told nor asked.
  open(TestPages().box);
  EXPECT_FALSE(scan->NoPenMarks());
}

}  // namespace

namespace {

// A cell holding pen marks whose jersey reads as none (no number written) is read under no player:
// a row "?" on no roster, its jersey and every value read there marked, counted in the message and
// asked about by the import, which gives them to nobody and tells how to give the cell a jersey
// (before, it named the row "?" as a jersey off the roster). Its boxes are shown in
// the review (a value shown loses its mark, the jersey of no player keeps it); its jersey written
// with the pen and read again, its values go to that player's row, read plainly.
TEST_F(DoubtfulValues, ACellWithMarksButNoJerseyIsReadUnderNoPlayer) {
  open(TestPages().noJersey);
  ASSERT_TRUE(sink.messages.empty()) << sink.messages[0].text.toStdString();
  EXPECT_EQ(listTexts(1), QStringList({"?", "12"}));
  const ManualRow* none = s().list(1).find("K-1");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->offRoster);
  EXPECT_EQ(Filled(none), QStringList({"7=2", "9=3", "11=1", "29=1"}));
  EXPECT_EQ(Marked(none), QList<int>({0, 7, 9, 11}));
  EXPECT_EQ(Marked(s().list(1).find("K12")), QList<int>());
  EXPECT_EQ(scan->DoubtfulValues(), 4);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_TRUE(told.told[0].text.startsWith("Doubtful values read from the page: 4.")) << told.told[0].text.toStdString();

  s().lvwSTAT_ItemClick(1, QStringLiteral("K-1"));
  EXPECT_TRUE(s().labelDoubtful(0));
  scan->LabelClick(9);
  EXPECT_EQ(scan->view().lblQTE, "3");
  EXPECT_EQ(scan->view().shape.left(), scan->page().Box(1, 4).left);
  scan->LabelClick(0);
  EXPECT_EQ(scan->view().lblQTE, "0");
  EXPECT_EQ(scan->view().shape.top(), scan->page().Box(1, 1).top);
  EXPECT_FALSE(scan->view().nextVisible);
  EXPECT_EQ(Marked(s().list(1).find("K-1")), QList<int>({0, 7, 11}));
  // Read again, the value shown stays unmarked and the jersey marked.
  scan->cmdRESCAN_Click();
  EXPECT_EQ(Marked(s().list(1).find("K-1")), QList<int>({0, 7, 11}));

  // 12 written in its boxes with the pen: one stroke in the tens box, two in the units box.
  const ScannedPage::Rect tens = scan->page().Box(1, 1), units = scan->page().Box(1, 2);
  const int third = (units.right - units.left) / 3;
  PenDown(*scan, (tens.left + tens.right) / 2, tens, 1);
  PenDown(*scan, units.left + third, units, 1);
  PenDown(*scan, units.right - third, units, 1);
  scan->cmdRESCAN_Click();
  EXPECT_EQ(listTexts(1), QStringList({"12"}));
  EXPECT_EQ(Filled(s().list(1).find("K12")), QStringList({"7=3", "9=3", "11=1", "29=2"}));
  EXPECT_EQ(scan->DoubtfulValues(), 0);
  scan->cmdAJOUTER_Click();
  EXPECT_TRUE(confirmations.isEmpty());
  EXPECT_EQ(player(0, 1).FtMade, 3);
  EXPECT_EQ(player(0, 1).LlMade, 3);
  EXPECT_EQ(player(0, 1).LrMade, 1);

  // The page opened again and imported as it is: asked first, then 12's own values go in and the
  // row of no player is named, its values given to nobody.
  s().cmdZERO_Click();
  open(TestPages().noJersey);
  confirm = true;
  told.told.clear();
  scan->cmdAJOUTER_Click();
  ASSERT_EQ(confirmations.size(), 1);
  EXPECT_TRUE(confirmations[0].contains(QStringLiteral("not checked yet: 4."))) << confirmations[0].toStdString();
  EXPECT_EQ(player(0, 1).FtMade, 1);
  EXPECT_EQ(player(0, 1).LlMade, 0);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].text,
            "No jersey was read in a cell of the page: write its jersey with the pen, then click \"Recalc Totals\".");
}

// A page read from a 1-bit scan is told once, after "Open a Form": a light or thin pen can be lost
// in black and white without a trace. With doubtful values it is the same message, after their
// number; a page without pen marks says it its own way; "Recalc Totals" does not say it again, nor
// does a page with grey levels.
TEST_F(DoubtfulValues, AOneBitPageIsToldOnceAfterReading) {
  const QString oneBit =
      "The page was scanned in black and white, in which a light or thin pen can be lost without a trace: check its "
      "values against the paper, or scan the page again in grey levels.";
  open(TestPages().shot);
  ASSERT_EQ(scan->DoubtfulValues(), 0);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].title, "KORVANE - Warning");
  EXPECT_EQ(told.told[0].text, oneBit);
  EXPECT_EQ(told.told[0].closes, wait.closes) << "told once the wait window has gone";
  scan->cmdRESCAN_Click();
  EXPECT_EQ(told.told.size(), 1u);
  scan->cmdAJOUTER_Click();
  EXPECT_TRUE(confirmations.isEmpty());

  told.told.clear();
  open(TestPages().wiped);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_TRUE(told.told[0].text.startsWith("No pen mark was found")) << told.told[0].text.toStdString();

  told.told.clear();
  open(TestPages().box);
  EXPECT_TRUE(told.told.empty());

  m.LanguageOffset = 4000;
  open(TestPages().shot);
  ASSERT_EQ(told.told.size(), 1u);
  EXPECT_EQ(told.told[0].title, "KORVANE - Avertissement");
  EXPECT_TRUE(told.told[0].text.startsWith("La page a été numérisée en noir et blanc")) << told.told[0].text.toStdString();
}

}  // namespace

/*
 * Tests for ReportDocument, where a report is drawn into page pictures between dostart and doend,
 * and each page is checked through its text record and through its frozen picture painted into an
 * image. The expected result is that doend stamps every page with "Page n-count", using
 * ReportPageRight and ReportPageCount from the shared Module1, and then shows the first page.
 * Further cases cover the paging limits and subtitle rewrites through ChangeTitle. They also cover
 * printing onto A4 through a QPdfWriter (read back with pdftoppm), a printer that cannot start,
 * and how zero-size boxes and fill styles draw.
 */
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/ReportDocument.h"
#include "ReportTestSupport.h"

#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Members are built in declaration order, so state exists before doc is constructed from it; each
// test gets a fresh pair.
class ReportDocumentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureReportApp(); }
  Module1 state;
  ReportDocument doc{state};
};

// Keeps matching lines in record order, so comparing with a one-element list fails when a stamp is
// missing or written twice.
QStringList Lines(const QStringList& record, const QString& prefix) {
  QStringList out;
  for (const QString& line : record)
    if (line.startsWith(prefix)) out.append(line);
  return out;
}

// The x of 19425 is the ReportPageRight of 19485 that DrawPages sets, less 60, the same gap
// OnePageReport shows with 13020 giving 12960.
QString Stamp(int page, int count) {
  return QStringLiteral("PrintText \"Page %1-%2\" R (19425, 450) bold 0 colour &HFFFFFF size 10").arg(page).arg(count);
}

// The frozen page at one pixel per 15 twips.
QImage Shown(const ReportPage& page) {
  // A 19755 by 15795 twip page becomes a 1317 by 1053 image; magenta marks wherever the picture
  // draws nothing.
  QImage image(qRound(page.Width() / 15), qRound(page.Height() / 15), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  page.DrawPicture(painter, QRectF(0, 0, image.width(), image.height()));
  return image;
}

// QRect right and bottom are inclusive, so QRect(1150, 22, 145, 10) scans 145 by 10 pixels; area
// must lie inside image.
int CountPixels(const QImage& image, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += test(image.pixel(x, y)) ? 1 : 0;
  return n;
}
// Magenta has qGray 127, so the unpainted background never counts as white.
bool IsWhite(QRgb c) { return qGray(c) > 200; }

TEST_F(ReportDocumentTest, DoendStampsEveryPageOfTheReportAndShowsTheFirst) {
  DrawThreePageReport(doc, state, QStringLiteral("Season 2024"));
  ASSERT_EQ(doc.PictureCount(), 3);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ReportPage& page = doc.Picture1(i);
    // One stamp per page, numbered i+1 of 3, so doend must not stamp a page twice.
    EXPECT_EQ(Lines(page.Record(), QStringLiteral("PrintText \"Page")), QStringList{Stamp(i + 1, 3)});
    EXPECT_EQ(page.Tag(), QStringLiteral("1"));
    // Frozen: the whole page is in its picture, the stamp white on the black header.
    const QImage shown = Shown(page);
    // Pixels 1150 to 1294 across are twips 17250 to 19424, and rows 22 to 31 are twips 330 to 479,
    // the area ending at the stamp's x 19425 and holding its y 450.
    EXPECT_GT(CountPixels(shown, QRect(1150, 22, 145, 10), IsWhite), 20);
  }
  EXPECT_EQ(doc.CurrentPage(), 0);
  EXPECT_EQ(doc.PageLabel(), QStringLiteral("Page 1/3"));
  // A fourth page picture is no part of the report and carries nothing.
  EXPECT_FALSE(doc.NextPage() && doc.NextPage() && doc.NextPage());
  EXPECT_EQ(doc.PictureCount(), 3);
}

TEST_F(ReportDocumentTest, OnePageReport) {
  // The page is drawn by hand: the count of 1 and the right edge set before doend are what the
  // stamp uses.
  doc.dostart();
  ReportPage& page = doc.Picture1(0);
  page.Cls();
  page.SetSize(13290, 16605);
  page.SetTag(QStringLiteral("1"));
  state.ReportPageRight = 13020;
  state.ReportPageCount = 1;
  doc.doend();
  // ReportPageRight 13020 puts the stamp at 12960.
  EXPECT_EQ(Lines(page.Record(), QStringLiteral("PrintText")),
            QStringList{QStringLiteral("PrintText \"Page 1-1\" R (12960, 450) bold 0 colour &HFFFFFF size 10")});
  EXPECT_EQ(doc.PageLabel(), QStringLiteral("Page 1/1"));
  EXPECT_FALSE(doc.NextPage());
  EXPECT_EQ(doc.CurrentPage(), 0);
}

TEST_F(ReportDocumentTest, PagingStopsAtBothEndsOfTheReport) {
  DrawThreePageReport(doc, state, QString());
  struct Step {
    const char* move;
    bool redisplay;
    int page;
  };
  // PreviousPage returns nothing, so each "prev" row keeps redisplay at true; at page 0 it stays
  // at 0, and at page 2 further nexts return false without moving.
  const Step steps[] = {{"next", true, 1}, {"next", true, 2}, {"next", false, 2}, {"next", false, 2},
                        {"prev", true, 1}, {"prev", true, 0}, {"prev", true, 0}, {"next", true, 1}};
  for (const Step& s : steps) {
    bool redisplay = true;
    if (QByteArray(s.move) == "next")
      redisplay = doc.NextPage();
    else
      doc.PreviousPage();
    EXPECT_EQ(redisplay, s.redisplay);
    EXPECT_EQ(doc.CurrentPage(), s.page);
  }
  doc.NextPage();
  // CurrentPage counts from 0, so index 2 is labelled 3 of 3.
  EXPECT_EQ(doc.PageLabel(), QStringLiteral("Page 3/3"));
}

// A report of n pages with "Body n" on each, as any producer draws it.
void DrawPages(ReportDocument& doc, Module1& state, int n) {
  doc.dostart();
  for (int p = 0; p < n; ++p) {
    ReportPage& page = doc.Picture1(p);
    page.Cls();
    page.SetSize(19755, 15795);
    PrintText(doc, QStringLiteral("Body %1").arg(p + 1), QStringLiteral("C"), 9000, 5000, 0, 0, 10, p);
    page.SetTag(QStringLiteral("1"));
    state.ReportPageRight = 19485;
    // The count rises with each page drawn, so at doend it equals n; it is stored as qint16, so n
    // must fit that type.
    state.ReportPageCount = static_cast<qint16>(p + 1);
  }
  doc.doend();
}

TEST_F(ReportDocumentTest, AReportMayHaveAnyNumberOfPages) {
  DrawPages(doc, state, 17);
  ASSERT_EQ(doc.PictureCount(), 17);
  for (int i = 0; i < 17; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Lines(doc.Picture1(i).Record(), QStringLiteral("PrintText \"Page")), QStringList{Stamp(i + 1, 17)});
  }
  for (int i = 0; i < 20; ++i) doc.NextPage();
  EXPECT_EQ(doc.CurrentPage(), 16);
  EXPECT_EQ(doc.PageLabel(), QStringLiteral("Page 17/17"));

  // A shorter report afterwards: the pages it does not draw leave the report and lose their
  // pictures, so paging stops at its own end.
  DrawPages(doc, state, 2);
  for (int i = 0; i < 20; ++i) doc.NextPage();
  EXPECT_EQ(doc.CurrentPage(), 1);
  EXPECT_EQ(doc.Picture1(5).Tag(), QStringLiteral("0"));
  EXPECT_FALSE(doc.Picture1(5).HasPicture());
}

TEST_F(ReportDocumentTest, ChangingTheSubtitleRewritesTheBandOfEveryPage) {
  DrawThreePageReport(doc, state, QStringLiteral("Old subtitle WWWWWWWWWW"));
  const QStringList before = doc.Picture1(1).Record();

  // Giving the current subtitle again returns false and leaves every record untouched.
  EXPECT_FALSE(doc.ChangeTitle(QStringLiteral("Old subtitle WWWWWWWWWW")));
  EXPECT_EQ(doc.Picture1(1).Record(), before);

  ASSERT_TRUE(doc.ChangeTitle(QStringLiteral("New")));
  EXPECT_EQ(state.ReportTitle, QStringLiteral("New"));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ReportPage& page = doc.Picture1(i);
    // ChangeTitle appends to the record rather than replacing it, so the lines past the old size
    // are what it drew.
    const QStringList added = page.Record().mid(before.size());
    // The black band comes first so it covers the old subtitle before the new title is written
    // over it.
    EXPECT_EQ(added.value(0), QStringLiteral("FilledBox (3000, 630)-(19485, 975) colour &H0 width 2"));
    EXPECT_EQ(added.value(1), QStringLiteral("Picture (300, 300) 2625x645"));
    EXPECT_EQ(added.value(2), QStringLiteral("PrintText \"New\" L (3000, 810) bold -1 colour &HFFFFFF size 12"));
    // The old subtitle is gone under the new one; the page stamp is untouched.
    const QImage shown = Shown(page);
    // Pixels 240 to 639 across are twips 3600 to 9599 inside the band, past the short "New", where
    // only leftovers of the longer old subtitle could show.
    EXPECT_EQ(CountPixels(shown, QRect(240, 44, 400, 19), IsWhite), 0);
    EXPECT_GT(CountPixels(shown, QRect(1150, 22, 145, 10), IsWhite), 20);
  }

  // An empty answer blanks the subtitle of every page.
  ASSERT_TRUE(doc.ChangeTitle(QString()));
  EXPECT_TRUE(state.ReportTitle.isEmpty());
  // Pixel 200 is twip 3000, where the band starts, so no white anywhere along it means no subtitle
  // at all.
  EXPECT_EQ(CountPixels(Shown(doc.Picture1(2)), QRect(200, 43, 1000, 20), IsWhite), 0);
}

// The PDF's pages rendered at 20 dpi.
std::vector<QImage> PdfPages(const QString& pdf) {
  const QString prefix = pdf + QStringLiteral("-page");
  // The exit status is ignored; if pdftoppm is absent no PNGs appear and the size assertion
  // catches it.
  QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-png"), pdf, prefix});
  std::vector<QImage> pages;
  const QFileInfo info(pdf);
  // The page PNGs are listed by name, so they load in page order.
  for (const QString& name : QDir(info.path()).entryList({info.fileName() + QStringLiteral("-page*.png")}, QDir::Files, QDir::Name))
    pages.push_back(QImage(info.path() + u'/' + name));
  return pages;
}

QRect DarkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

TEST_F(ReportDocumentTest, PrintingFitsEachPageToTheDrawingArea) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    double pageW, pageH;  // twips
    QPageLayout::Orientation paper;
  };
  // A4 is 8.27 x 11.69 inches; at 20 dpi 165 x 234 pixels.
  for (const Case c : {Case{"landscape page on upright paper: full width, at the top", 19755, 15795, QPageLayout::Portrait},
                       Case{"upright page on landscape paper: full height, centred across", 13290, 16605,
                            QPageLayout::Landscape}}) {
    SCOPED_TRACE(c.name);
    ReportDocument report(state);
    ReportPage& page = report.Picture1(0);
    page.SetSize(c.pageW, c.pageH);
    // The whole page is black, so its printed extent is exactly the dark box.
    page.FilledBox(0, 0, c.pageW, c.pageH, 0);
    const QString pdf = dir.filePath(QString::fromLatin1(c.name).left(8) + QStringLiteral(".pdf"));
    QPdfWriter writer(pdf);
    // Zero margins make the drawing area the full sheet, 165 by 234 pixels upright.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), c.paper, QMarginsF(0, 0, 0, 0)));
    writer.setResolution(600);
    CollectingSink sink;
    ASSERT_TRUE(report.PrintPages(writer, 0, 0, 1, {}, sink));
    const auto pages = PdfPages(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& shown = pages[0];
    const QRect ink = DarkBox(shown);
    EXPECT_LE(ink.top(), 1);
    if (c.paper == QPageLayout::Portrait) {
      EXPECT_LE(ink.left(), 1);
      EXPECT_GE(ink.right(), shown.width() - 2);
      // Expected height is 165 * 15795 / 19755, about 131.9 pixels.
      EXPECT_NEAR(ink.height(), shown.width() * c.pageH / c.pageW, 2);
    } else {
      EXPECT_GE(ink.bottom(), shown.height() - 2);
      // Landscape A4 is 234 by 165, so the width should be 165 * 13290 / 16605, about 132.1, with
      // equal gaps left and right.
      EXPECT_NEAR(ink.width(), shown.height() * c.pageW / c.pageH, 2);
      EXPECT_NEAR(ink.left(), shown.width() - 1 - ink.right(), 2);
    }
    EXPECT_TRUE(sink.messages.empty());
  }
}

TEST_F(ReportDocumentTest, APrinterThatCannotStartReportsPrinterError) {
  DrawThreePageReport(doc, state, QString());
  // The folder does not exist, so the writer cannot open its output.
  QPdfWriter writer(QStringLiteral("/nonexistent-folder/x/report.pdf"));
  CollectingSink sink;
  EXPECT_FALSE(doc.PrintPages(writer, 0, 2, 1, {}, sink));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].text, QStringLiteral("Printer Error"));
  EXPECT_EQ(sink.messages[0].title, QStringLiteral("Error"));
}

}  // namespace

namespace {

// Boxes and lines as the report producers draw them, seen on the frozen page (15 twips a pixel).
TEST_F(ReportDocumentTest, BoxesOfZeroWidthOrHeightDrawRules) {
  ReportPage& page = doc.Picture1(0);
  page.SetSize(3000, 3000);
  page.SetFillStyle(1);
  page.SetDrawWidth(2);
  page.Box(1500, 300, 1500, 2700, 0);  // a vertical rule, 2 pixels thick
  page.SetDrawWidth(1);
  page.FilledBox(300, 1500, 2700, 1500, 0);  // a horizontal one, 1 pixel thick
  page.Freeze();
  const QImage shown = Shown(page);
  auto dark = [](QRgb c) { return qGray(c) < 64; };  // not the magenta background
  // Down the vertical rule away from the crossing: about 2 dark pixels across.
  for (int y : {30, 60, 170}) EXPECT_NEAR(CountPixels(shown, QRect(80, y, 40, 1), dark), 2, 1) << y;
  for (int x : {30, 60, 170}) EXPECT_NEAR(CountPixels(shown, QRect(x, 80, 1, 40), dark), 1, 1) << x;
  // The top 15 rows are twips 0 to 224, above both rules at 300; qGray below 64 excludes magenta
  // at 127.
  EXPECT_EQ(CountPixels(shown, QRect(0, 0, 200, 15), dark), 0);
}

TEST_F(ReportDocumentTest, SolidFillStyleFillsBoxesWithTheFillColour) {
  ReportPage& page = doc.Picture1(0);
  page.SetSize(3000, 1500);
  page.SetFillColor(0x9CFFFF);  // light yellow
  page.SetFillStyle(0);
  page.Box(150, 150, 1350, 1350, 0);
  page.SetFillStyle(1);
  page.Box(1650, 150, 2850, 1350, 0);
  page.Freeze();
  const QImage shown = Shown(page);
  // Pixel 45 is twip 675, inside the first box, so it shows the fill colour.
  EXPECT_EQ(QColor(shown.pixel(45, 45)), QColor(255, 255, 156));
  // Pixel 145 is twip 2175, inside the second box drawn with fill style 1.
  EXPECT_EQ(QColor(shown.pixel(145, 45)), QColor(Qt::magenta));  // transparent: the background shows
  // Pixel 10 is twip 150, on the box edge.
  EXPECT_EQ(QColor(shown.pixel(10, 10)), QColor(Qt::black));      // the outline
  EXPECT_EQ(page.Record().value(1), QStringLiteral("Box (150, 150)-(1350, 1350) colour &H0 width 1 fill &H9CFFFF"));
  EXPECT_EQ(page.Record().value(2), QStringLiteral("Box (1650, 150)-(2850, 1350) colour &H0 width 1 fill none"));
}

}  // namespace

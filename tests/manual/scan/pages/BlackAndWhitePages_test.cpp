// Pages without grey levels, as scanners and fax gateways give them: formscan writes each page as
// an 8-bit grey bitmap, and the test makes it black and white as a scanner's threshold would (a
// pixel darker than 40, 50 or 60 % of white turns black) and writes it as a 1-bit TIFF or a 1-bit
// bitmap, which the reader loads and reads. One table per page of the form: a blur series against
// the threshold, on the page filled in by pen and on the form printed with fifteen jerseys, where
// each page reads exactly as drawn or is refused, never read wrong; and the clean 1-bit pages as
// formscan writes them (turned, noisy, specked, slightly blurred), which read exactly as drawn.
// The clean pages, the pen's at 50 % up to a blur of 1 pixel (1.5 on the box-score page) and the
// printed jerseys' up to 1.5, read with no doubtful value.
#include "CaseName.h"
#include "PageReading.h"
#include "ToolRun.h"

#include "manual/forms/FormGeometry.h"
#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using forms::FormPage;

constexpr int kTooBlurred = ScannedPage::kTooBlurred;
constexpr int kInvalidFormat = 1236;

const std::vector<int> kJerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};

// What formscan draws and how it scans it.
struct Page {
  FormPage form;
  bool printedJerseys = false;  // the form printed with kJerseys, else the jerseys stroked by pen
  bool faintCross = true;       // shot-chart page: a cross whose lines fall thinnest on the pixels
  QStringList faults;           // --blur, --angle, --noise, --specks
  bool operator<(const Page& o) const {
    return std::tie(form, printedJerseys, faintCross, faults) <
           std::tie(o.form, o.printedJerseys, o.faintCross, o.faults);
  }
};

// The pen's marks of every cell: strokes in three boxes of a box-score cell, a made and three
// missed shots on a shot-chart cell, and in cell 9 a missed shot in zone (10, 1), where the lines
// of the cross fall thinnest on the pixels and are the first to vanish as the page blurs.
struct Tally {
  int cell, box, strokes;
};
struct Shot {
  int cell, i, j;
  bool made;
};
std::vector<Tally> Tallies() {
  std::vector<Tally> t;
  for (int p = 1; p <= 15; ++p) {
    t.push_back({p, 3 + p % 10, 1 + p % 6});
    t.push_back({p, 13 + p % 9, 12 - p % 5});
    t.push_back({p, 22, p == 15 ? 20 : 2});
  }
  return t;
}
std::vector<Shot> Shots(bool faintCross) {
  std::vector<Shot> s;
  for (int p = 1; p <= 15; ++p) {
    s.push_back({p, 13, 14, true});
    s.push_back({p, 13, 3, false});
    s.push_back({p, p % 27 == 3 ? 2 : p % 27, 1 + p % 3, p % 2 == 0});
    s.push_back({p, 25, 10, false});
  }
  if (faintCross) s.push_back({9, 10, 1, false});
  return s;
}

QStringList FormscanArguments(const Page& page, const QString& out, const QString& game) {
  QStringList args{"--page", page.form == FormPage::BoxScore ? "box" : "shot", out};
  if (page.printedJerseys) {
    QStringList order;
    for (int j : kJerseys) order << QString::number(j);
    args << "--game" << game << "--team" << "0" << "--order" << order.join(u',');
  } else {
    for (int p = 1; p <= 15; ++p) args << "--jersey" << QStringLiteral("%1:%2").arg(p).arg(kJerseys[p - 1]);
  }
  if (page.form == FormPage::BoxScore) {
    for (const Tally& t : Tallies())
      args << "--tally" << QStringLiteral("%1:%2:%3").arg(t.cell).arg(t.box).arg(t.strokes);
  } else {
    for (const Shot& s : Shots(page.faintCross))
      args << "--shot" << QStringLiteral("%1:%2:%3:%4").arg(s.cell).arg(s.i).arg(s.j).arg(s.made ? "made" : "miss");
  }
  return args << page.faults;
}

// The reading that the page's marks must give.
Reading Expected(const Page& page) {
  Reading r;
  r.format = page.form == FormPage::BoxScore ? ScannedPage::kBoxScorePage : ScannedPage::kShotChartPage;
  r.jerseys = kJerseys;
  if (page.form == FormPage::BoxScore) {
    for (const Tally& t : Tallies()) r.boxes[{t.cell, t.box}] += t.strokes;
  } else {
    for (const Shot& s : Shots(page.faintCross)) r.shots.emplace_back(s.cell, s.i, s.j, s.made);
    std::sort(r.shots.begin(), r.shots.end());  // cell by cell, zone column by zone column
  }
  return r;
}

// The grey page made black and white: black where darker than percent % of white.
QImage OneBit(const QImage& grey, int percent) {
  QImage mono(grey.size(), QImage::Format_Mono);
  mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mono.fill(0);
  const double level = 255.0 * percent / 100;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* in = grey.constScanLine(y);
    uchar* out = mono.scanLine(y);
    for (int x = 0; x < grey.width(); ++x)
      if (in[x] < level) out[x >> 3] |= uchar(0x80 >> (x & 7));
  }
  return mono;
}

// One line of the table: a page, made 1-bit at percent (0: formscan's own 1-bit TIFF, made at
// 50 %) and written as a TIFF or a bitmap, and what its reading gives: 0 the marks drawn, else
// the location's failure; plain: with no doubtful value.
struct Row {
  std::string what;
  Page page;
  int percent = 0;
  bool tiff = true;
  int error = 0;
  bool plain = true;
};

// Up to which blur (a Gaussian's standard deviation in pixels, on a Letter page at 300 dpi) a
// page reads at each threshold; up to which, beyond that, its pen's strokes come through a pixel
// wide where the blur spreads them over four, so that it is refused as partly lost (to be scanned
// in grey); and from which its calibration bars have vanished, so that the edge scans cross none.
// Between, it is refused as too blurred. The box-score page is refused when its thin rules, 3 pixels wide, break
// up, at the blur that takes pen strokes as wide, or when the blur rounds the corner marks past
// what thin strokes survive (at 60 %, from a blur of 2.25). The shot-chart page is refused when a
// cross has thinned to a few dots, which with the faint cross comes sooner. At 40 % the pen's
// strokes thin to a pixel before the rules break up: the box-score page reads only up to a blur
// of 1.25 there, at 50 % up to 1.75.
struct Margin {
  FormPage form;
  int percent;
  double strongestRead, thinnedAway, barsGone;
};
const Margin kMargins[] = {
    {FormPage::BoxScore, 40, 1.25, 1.5, 3.75},  {FormPage::BoxScore, 50, 1.75, 2.0, 99},
    {FormPage::BoxScore, 60, 2.0, 2.0, 99},     {FormPage::ShotChart, 40, 1.0, 1.0, 3.75},
    {FormPage::ShotChart, 50, 1.25, 1.25, 99},  {FormPage::ShotChart, 60, 2.0, 2.0, 99},
};

int ExpectedError(FormPage form, int percent, double blur) {
  for (const Margin& m : kMargins) {
    if (m.form != form || m.percent != percent) continue;
    if (blur <= m.strongestRead) return 0;
    if (blur <= m.thinnedAway) return ScannedPage::kPenPartlyLost;
    return blur >= m.barsGone ? kInvalidFormat : kTooBlurred;
  }
  return -1;
}

// The pen's pages at 50 % that read with no doubtful value.
bool Plain(FormPage form, int percent, double blur) {
  return percent == 50 && blur <= (form == FormPage::BoxScore ? 1.5 : 1.0);
}

std::vector<Row> Table(FormPage form) {
  std::vector<Row> rows;
  auto blurred = [](double blur) { return QStringList{"--blur", QString::number(blur)}; };
  auto named = [](const char* what, double blur) { return what + QString::number(blur).toStdString(); };
  // The blur series, blur against threshold; the formats take turns.
  for (int step = 0; step <= 16; ++step) {
    const double blur = step * 0.25;
    for (int percent : {40, 50, 60})
      rows.push_back({named("pen, blur ", blur), {form, false, true, blurred(blur)}, percent,
                      (step + percent / 10) % 2 == 0, ExpectedError(form, percent, blur), Plain(form, percent, blur)});
  }
  // The form printed with fifteen jerseys.
  for (double blur : {1.5, 3.0})
    for (int percent : {40, 50, 60})
      rows.push_back({named("printed jerseys, blur ", blur), {form, true, true, blurred(blur)}, percent,
                      percent != 50, ExpectedError(form, percent, blur)});
  // The clean pages: 1-bit TIFF files as formscan writes them.
  const QStringList clean[] = {{"--angle", "2"}, {"--angle", "-2"}, {"--noise", "30", "--seed", "3"},
                               {"--specks", "40", "--seed", "7"}};
  for (const QStringList& faults : clean)
    rows.push_back({faults.join(u' ').toStdString(), {form, false, true, faults}});
  // Without the faint cross the shot-chart page reads at a blur of 1.5 as well.
  rows.push_back({"blur 1.5", {form, false, false, blurred(1.5)}, 0, true, 0, form == FormPage::BoxScore});
  return rows;
}

// The rows of a table that read one page formscan wrote, at each threshold: a test of its own.
struct PageRows {
  FormPage form;
  std::vector<Row> rows;
  std::string Name() const { return std::string(form == FormPage::BoxScore ? "BoxScore " : "ShotChart ") + rows.front().what; }
  friend void PrintTo(const PageRows& p, std::ostream* os) { *os << p.Name(); }
};

std::vector<PageRows> Pages() {
  std::vector<PageRows> pages;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (const Row& row : Table(form)) {
      const auto same = std::find_if(pages.begin(), pages.end(), [&](const PageRows& p) {
        return p.form == form && p.rows.front().what == row.what && !(p.rows.front().page < row.page) &&
               !(row.page < p.rows.front().page);
      });
      if (same != pages.end())
        same->rows.push_back(row);
      else
        pages.push_back({form, {row}});
    }
  return pages;
}

struct BlackAndWhitePages : ::testing::TestWithParam<PageRows> {
  QTemporaryDir dir;
  std::map<Page, QString> written;  // each page written once, as formscan writes it
  QString greyPath;                  // the grey page last made 1-bit, loaded once for its rows
  QImage grey;
  QString game;  // written once

  QString Game() {
    if (game.isEmpty()) {
      game = WriteBareGame(dir.path());
      EXPECT_FALSE(game.isEmpty());
    }
    return game;
  }

  // formscan's page: an 8-bit grey bitmap, or with percent 0 its own 1-bit TIFF.
  QString Formscan(const Page& page, bool oneBit) {
    Page key = page;
    if (oneBit) key.faults << "1-bit";
    if (const auto it = written.find(key); it != written.end()) return it->second;
    const QString out = dir.filePath(QStringLiteral("page%1.%2").arg(written.size()).arg(oneBit ? "tif" : "bmp"));
    EXPECT_EQ(Tool("formscan", FormscanArguments(page, out, Game())).exitCode, 0);
    return written[key] = out;
  }

  Reading ReadRow(const Row& row) {
    QString path = Formscan(row.page, row.percent == 0);
    if (row.percent != 0) {
      const QString oneBit = dir.filePath(QStringLiteral("one-bit.%1").arg(row.tiff ? "tif" : "bmp"));
      if (greyPath != path) {
        greyPath = path;
        grey = QImage(path).convertToFormat(QImage::Format_Grayscale8);
      }
      EXPECT_TRUE(QImageWriter(oneBit, row.tiff ? "tiff" : "bmp").write(OneBit(grey, row.percent)));
      path = oneBit;
    }
    const auto loaded = ScanImageLoader::Load(path);
    EXPECT_EQ(loaded.errorId, 0);
    EXPECT_TRUE(loaded.grey.isNull()) << "a 1-bit page has no grey levels";
    return Read(loaded.image, loaded.grey);
  }
};

TEST_P(BlackAndWhitePages, ReadExactlyOrRefused) {
  for (const Row& row : GetParam().rows) {
    const Reading r = ReadRow(row);
    const std::string where = row.what + (row.percent ? " at " + std::to_string(row.percent) + " %" : "") +
                              (row.tiff ? " TIFF" : " bitmap");
    if (row.error == 0) {
      EXPECT_EQ(row.plain ? r : Values(r), Expected(row.page)) << where;
    } else {
      EXPECT_EQ(r.error, row.error) << where << ": " << r;
      EXPECT_EQ(r.format, 0) << where;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothPages, BlackAndWhitePages, ::testing::ValuesIn(Pages()), CaseNamed());

}  // namespace

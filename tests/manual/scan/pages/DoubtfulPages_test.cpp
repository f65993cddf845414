// Pages filled in with pens lighter than black, wider than the synthetic scans' own, blurred, printed
// smaller or larger and made black and white as scanners make them: every value read is the one
// drawn, or is marked doubtful, or the page is refused. A table per page of the form samples the
// pens against the blur; the clean pages among them read exactly with no doubtful value.
#include "PageReading.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "foundation/ReportDocument.h"
#include "manual/forms/FormRender.h"
#include "manual/forms/InputForm.h"
#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

using forms::FormPage;

const std::vector<int> kJerseys{0, 7, 10, 12, 23, 34, 45, 50, 56, 67, 78, 89, 91, 98, 99};

// The blank form rendered at a print scale (1 the Letter page), once per test program.
QImage BlankPage(FormPage form, double scale) {
  static std::map<std::pair<int, double>, QImage> renders;
  QImage& r = renders[{int(form), scale}];
  if (r.isNull()) {
    EnsureReportApp();
    Module1 m;
    ReportDocument preview(m);
    forms::InputForm(m, preview, QString(), QStringList()).RapportDePartie(false);
    r = forms::RenderPage(preview.Picture1(int(form)), forms::kLetterScale * scale);
  }
  return r;
}

// The pen's marks of every cell: its jersey, strokes in three boxes (box-score page) or a made and
// three missed shots (shot-chart page), and in cell 9 the cross whose lines fall thinnest.
struct Drawn {
  std::map<std::pair<int, int>, int> boxes;            // (cell, box) -> strokes
  std::map<std::tuple<int, int, int>, int> zones;      // (cell, i, j) -> 1 missed, 2 made
};

Drawn Draw(SyntheticScan& scan, FormPage form) {
  Drawn d;
  for (int p = 1; p <= 15; ++p) {
    scan.Jersey(p, kJerseys[p - 1]);
    if (form == FormPage::BoxScore) {
      for (auto [b, n] : {std::pair(3 + p % 10, 1 + p % 6), std::pair(13 + p % 9, 12 - p % 5), std::pair(22, p == 15 ? 20 : 2)}) {
        scan.Tally(p, b, n);
        d.boxes[{p, b}] += n;
      }
    } else {
      const int i = p % 27 == 3 ? 2 : p % 27;
      for (auto [zi, zj, made] : {std::tuple(13, 14, true), std::tuple(13, 3, false), std::tuple(i, 1 + p % 3, p % 2 == 0),
                                  std::tuple(25, 10, false)}) {
        scan.Shot(p, zi, zj, made);
        d.zones[{p, zi, zj}] = made ? 2 : 1;
      }
      if (p == 9) {
        scan.Shot(p, 10, 1, false);
        d.zones[{p, 10, 1}] = 1;
      }
    }
  }
  return d;
}

// How a page is judged: read with every value as drawn, with each value read otherwise marked
// doubtful, or refused; failed when a value is read otherwise and passed as read. plainly: the
// page was read exactly with no doubtful value.
struct Judgement {
  int error = 0;
  int wrong = 0, wrongDoubtful = 0, doubtful = 0;
  std::string firstWrong;
  bool failed() const { return error == 0 && wrongDoubtful < wrong; }
  bool plainly() const { return error == 0 && wrong == 0 && doubtful == 0; }
};

Judgement Judge(const QImage& image, const QImage& grey, FormPage form, const Drawn& drawn) {
  ScannedPage page;
  page.SetImage(image, grey);
  Judgement j;
  j.error = page.LocateFormGrid();
  if (j.error != 0) return j;
  auto value = [&](bool wrong, bool doubtful, const std::string& what) {
    j.doubtful += doubtful ? 1 : 0;
    if (!wrong) return;
    ++j.wrong;
    j.wrongDoubtful += doubtful ? 1 : 0;
    if (!doubtful && j.firstWrong.empty()) j.firstWrong = what;
  };
  for (int p = 1; p <= 15; ++p) {
    const std::string cell = "cell " + std::to_string(p);
    value(page.Jersey(p) != kJerseys[p - 1], page.JerseyDoubtful(p), cell + " jersey " + std::to_string(page.Jersey(p)));
    if (page.Jersey(p) == -1) continue;
    if (form == FormPage::BoxScore) {
      for (int b = 3; b <= 22; ++b) {
        const ScannedPage::Tally t = page.ReadTally(p, b);
        const auto it = drawn.boxes.find({p, b});
        value(t.count != (it == drawn.boxes.end() ? 0 : it->second), t.doubtful,
              cell + " box " + std::to_string(b) + " " + std::to_string(t.count));
      }
    } else {
      const ScannedPage::ShotReading& shots = page.ReadShotZones(p);
      std::map<std::pair<int, int>, std::pair<int, bool>> read;
      for (const auto& s : shots.shots) read[{s.i, s.j}] = {s.made ? 2 : 1, s.doubtful};
      for (const auto& s : shots.doubtfulNone) read[{s.i, s.j}] = {0, true};
      std::set<std::pair<int, int>> zones;
      for (const auto& [z, kind] : drawn.zones)
        if (std::get<0>(z) == p) zones.insert({std::get<1>(z), std::get<2>(z)});
      for (const auto& [z, r] : read) zones.insert(z);
      for (auto [i, k] : zones) {
        const auto d = drawn.zones.find({p, i, k});
        const auto r = read.find({i, k});
        value((d == drawn.zones.end() ? 0 : d->second) != (r == read.end() ? 0 : r->second.first),
              r != read.end() && r->second.second, cell + " zone " + std::to_string(i) + "," + std::to_string(k));
      }
    }
  }
  return j;
}

// The grey page made black and white where darker than percent % of white, as Format_RGB32.
QImage OneBit(const QImage& grey, int percent) {
  QImage out(grey.size(), QImage::Format_RGB32);
  const double level = 255.0 * percent / 100;
  for (int y = 0; y < grey.height(); ++y) {
    const uchar* in = grey.constScanLine(y);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) line[x] = in[x] < level ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return out;
}

// A page of the table: the pen (grey level, pixels added to its width), the print scale, the blur
// and the threshold (0: the 8-bit page, else made 1-bit at that percent); what it must give:
// plain, read exactly with no doubtful value; error, refused with that failure (0: either way,
// as long as no value is passed wrong).
struct Row {
  int grey;
  int wider = 0;
  double scale = 1;
  double blur = 0;
  int percent = 0;
  bool plain = false;
  int error = 0;
};

std::string Describe(const Row& row) {
  std::ostringstream os;
  os << "pen " << row.grey << " +" << row.wider << " px, print " << row.scale * 100 << " %, blur " << row.blur
     << (row.percent ? ", 1-bit at " + std::to_string(row.percent) + " %" : ", 8-bit");
  return os.str();
}

void CheckTable(FormPage form, const std::vector<Row>& rows) {
  // Pages of one pen and print scale share their drawing; each blur is scanned once.
  std::map<std::tuple<int, int, double, double>, QImage> scans;
  for (const Row& row : rows) {
    const double scale = forms::kLetterScale * row.scale;
    SyntheticScan scan(BlankPage(form, row.scale), form, scale, forms::kLetterOffset);
    const double width = (form == FormPage::BoxScore ? 1.2 : 1.0) * scale;
    scan.SetPen(row.grey, row.wider == 0 ? 0 : width + row.wider);
    const Drawn drawn = Draw(scan, form);
    QImage& page = scans[{row.grey, row.wider, row.scale, row.blur}];
    if (page.isNull()) page = scan.Scanned({.blur = row.blur});
    const Judgement j = row.percent == 0 ? Judge(ScanImageLoader::Threshold(page), page, form, drawn)
                                         : Judge(OneBit(page, row.percent), QImage(), form, drawn);
    const std::string where = Describe(row);
    EXPECT_FALSE(j.failed()) << where << ": " << j.firstWrong << " passed as read (" << j.wrong << " wrong, "
                             << j.wrongDoubtful << " of them doubtful)";
    if (row.plain) {
      EXPECT_TRUE(j.plainly()) << where << ": error " << j.error << ", " << j.wrong << " wrong, " << j.doubtful << " doubtful";
    }
    if (row.error != 0) {
      EXPECT_EQ(j.error, row.error) << where;
    }
  }
}

constexpr int kPenTooFaint = ScannedPage::kPenTooFaint;

// Each pen at three blurs on the 8-bit page; a wider pen, a smaller and a larger print, and the
// pages made black and white at one threshold each.
std::vector<Row> Rows(FormPage form) {
  std::vector<Row> rows;
  for (int grey : {60, 90, 120, 150, 180})
    for (double blur : {0.0, 1.0, 2.0})
      rows.push_back({.grey = grey, .blur = blur, .plain = grey == 60 && blur == 0,
                      // The pens lighter than the threshold leave no stroke in black and white.
                      .error = grey >= 150 ? kPenTooFaint : 0});
  rows.push_back({.grey = 60, .blur = 0.75, .plain = true});
  rows.push_back({.grey = 60, .blur = 0.75, .percent = 50, .plain = true});
  rows.push_back({.grey = 90, .wider = 2, .blur = 1.5});
  rows.push_back({.grey = 120, .wider = 1, .blur = 1.25});
  rows.push_back({.grey = 90, .scale = 0.94, .blur = 1.5});
  rows.push_back({.grey = 90, .scale = 1.03, .blur = 1.0});
  if (form == FormPage::BoxScore) {
    rows.push_back({.grey = 90, .blur = 1.5, .percent = 50});
    rows.push_back({.grey = 120, .wider = 2, .blur = 1.0, .percent = 60});
  } else {
    rows.push_back({.grey = 90, .blur = 1.0, .percent = 40});
    rows.push_back({.grey = 60, .wider = 2, .blur = 1.5, .percent = 60});
  }
  return rows;
}

TEST(DoubtfulPages, BoxScorePagesReadRightDoubtfulOrRefused) { CheckTable(FormPage::BoxScore, Rows(FormPage::BoxScore)); }

TEST(DoubtfulPages, ShotChartPagesReadRightDoubtfulOrRefused) { CheckTable(FormPage::ShotChart, Rows(FormPage::ShotChart)); }

}  // namespace

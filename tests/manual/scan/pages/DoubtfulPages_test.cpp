// Pages filled in with pens lighter than black, wider than the synthetic scans' own, blurred, printed
// smaller or larger and made black and white as scanners make them: every value read is the one
// drawn, or is marked doubtful, or the page is refused or told as holding no pen mark. A table per
// page of the form samples the pens against the blur; the clean pages among them read exactly
// with no doubtful value.
#include "CaseName.h"
#include "PageJudge.h"
#include "PrintedForm.h"
#include "ReportTestSupport.h"
#include "SyntheticScan.h"

#include "manual/forms/FormRender.h"
#include "manual/scan/ScannedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    r = PrintedForm().Rendered(form, scale).grey;
  }
  return r;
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

// The rows of a table read from one scan (in grey or made black and white at a threshold).
struct DoubtfulPage {
  FormPage form;
  std::vector<Row> rows;
  std::string Name() const {
    std::string name = std::string(form == FormPage::BoxScore ? "box-score " : "shot-chart ") + Describe(rows.front());
    for (size_t k = 1; k < rows.size(); ++k)
      name += rows[k].percent ? ", 1-bit at " + std::to_string(rows[k].percent) + " %" : ", 8-bit";
    return name;
  }
  friend void PrintTo(const DoubtfulPage& p, std::ostream* os) { *os << p.Name(); }
};

void CheckTable(FormPage form, const std::vector<Row>& rows) {
  // Pages of one pen and print scale share their drawing; each blur is scanned once.
  std::map<std::tuple<int, int, double, double>, QImage> scans;
  for (const Row& row : rows) {
    const double scale = forms::kLetterScale * row.scale;
    SyntheticScan scan(BlankPage(form, row.scale), form, scale, forms::kLetterOffset);
    scan.SetPen(row.grey, row.wider == 0 ? 0 : scan.OwnPenWidth() + row.wider);
    const Drawn drawn = FillIn(scan, form, kJerseys, true);
    QImage& page = scans[{row.grey, row.wider, row.scale, row.blur}];
    if (page.isNull()) page = scan.Scanned({.blur = row.blur});
    const Judgement j = JudgeScan(page, row.percent, drawn);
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

// Each scan of the two tables a test of its own.
std::vector<DoubtfulPage> Pages() {
  std::vector<DoubtfulPage> pages;
  for (FormPage form : {FormPage::BoxScore, FormPage::ShotChart})
    for (const Row& row : Rows(form)) {
      const auto same = std::find_if(pages.begin(), pages.end(), [&](const DoubtfulPage& p) {
        const Row& r = p.rows.front();
        return p.form == form && r.grey == row.grey && r.wider == row.wider && r.scale == row.scale && r.blur == row.blur;
      });
      if (same != pages.end())
        same->rows.push_back(row);
      else
        pages.push_back({form, {row}});
    }
  return pages;
}

struct DoubtfulPages : ::testing::TestWithParam<DoubtfulPage> {};

TEST_P(DoubtfulPages, ReadRightDoubtfulOrRefused) { CheckTable(GetParam().form, GetParam().rows); }

INSTANTIATE_TEST_SUITE_P(BothPages, DoubtfulPages, ::testing::ValuesIn(Pages()), CaseNamed());

}  // namespace

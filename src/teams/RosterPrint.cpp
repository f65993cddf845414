/*
 * Draws the roster onto the preview's pages from one static column table: each entry pairs a
 * heading position, a value position, the rule after it and a pointer to the RosterPrintRow member
 * it shows, so the heading loop and the band loop read the same columns in the same order. Each
 * page is cleared and sized, gets the header bar and the headings, then at most kRosterRowsPerPage
 * bands, and is frozen before the next page starts. The report fields of Module1 are written as
 * the pages are drawn.
 */
#include "teams/RosterPrint.h"

#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"
#include "foundation/StringTable.h"

#include <algorithm>

namespace {

// The page and its bands, in twips.
constexpr double kPageWidth = 13290;
constexpr double kPageHeight = 16605;
constexpr double kLeft = 270;
constexpr double kRight = 13020;
constexpr double kHeadingsTop = 1365;
constexpr double kHeadingsBottom = 1755;
constexpr double kBand = 390;
constexpr qint32 kBlack = 0;
constexpr qint32 kWhite = 0xFFFFFF;
constexpr qint16 kBold = -1;

const QString kLeftAlign = QStringLiteral("L");
const QString kCentre = QStringLiteral("C");

// One column of the list: its heading, its value and the rule after it.
struct Column {
  const QString& headingAlign;
  double headingX;
  const QString& valueAlign;
  double valueX;
  double ruleX;
  QString RosterPrintRow::*value;
};

// The headings array in PrintRoster lists its seven texts in this same order, since headings[c] is
// printed at kColumns[c]; a new column needs a heading there too. The last rule falls on kRight,
// the bands' right edge.
const Column kColumns[] = {
    {kCentre, 532.5, kCentre, 532.5, 795, &RosterPrintRow::Number},
    {kLeftAlign, 870, kLeftAlign, 855, 5520, &RosterPrintRow::Name},
    {kCentre, 6195, kCentre, 6195, 6870, &RosterPrintRow::Position},
    {kCentre, 7545, kCentre, 7545, 8220, &RosterPrintRow::Height},
    {kCentre, 8745, kCentre, 8745, 9270, &RosterPrintRow::Weight},
    {kCentre, 9645, kCentre, 9645, 10020, &RosterPrintRow::Age},
    {kLeftAlign, 10095, kLeftAlign, 10095, 13020, &RosterPrintRow::Grade},
};

}  // namespace

void PrintRoster(ReportPages& preview, Module1& state, const RosterPrintTeam& team,
                 const std::vector<RosterPrintRow>& rows) {
  const int o = state.LanguageOffset;
  // "#", "Position" and "Age" are printed the same in both languages; the other headings come
  // from the string table.
  const QString headings[] = {QStringLiteral("#"), Tr(1023, o),          QStringLiteral("Position"), Tr(1320, o),
                              Tr(1321, o),         QStringLiteral("Age"), Tr(1323, o)};
  // Rounded-up page count, never below one, so an empty roster still prints one page with its
  // header and headings: 39 rows give (39 + 37) / 38 = 2 pages, 0 rows give 0 and then 1.
  const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + kRosterRowsPerPage - 1) / kRosterRowsPerPage);

  preview.Show();
  preview.dostart();
  for (int p = 0; p < pages; ++p) {
    ReportPage& page = preview.Picture1(p);
    page.Cls();
    page.SetSize(kPageWidth, kPageHeight);
    page.SetFillColor(kBlack);
    page.SetFillStyle(0);
    page.SetDrawWidth(2);

    // Header bar: logo, title and the team as subtitle, the page number stamped at its right end.
    page.Box(kLeft, kLeft, kRight, 975, kBlack);
    page.PaintPicture(preview.Picture2(), 300, 300);
    state.ReportTitle = team.Abbreviation + QStringLiteral(" - ") + team.Category + QStringLiteral("  ") +
                        team.FullName.trimmed();
    PrintText(preview, Tr(1160, o).toUpper(), kLeftAlign, 3000, 480, kBold, kWhite, 16, p);
    state.ReportPageRight = static_cast<qint32>(kRight);
    PrintText(preview, state.ReportTitle, kLeftAlign, 3000, 810, kBold, kWhite, 12, p);
    page.SetTag(QStringLiteral("1"));
    // Rewritten on every pass, so it ends as the number of pages drawn.
    state.ReportPageCount = static_cast<qint16>(p + 1);

    // Column headings, white on black.
    page.Box(kLeft, kHeadingsTop, kRight, kHeadingsBottom, kBlack);
    for (size_t c = 0; c < std::size(kColumns); ++c)
      PrintText(preview, headings[c], kColumns[c].headingAlign, kColumns[c].headingX, 1560, kBold, kWhite, 12, p);

    // One framed band per player, the columns ruled.
    page.SetFillStyle(1);
    page.SetDrawWidth(1);
    const int first = p * kRosterRowsPerPage;
    const int last = std::min<int>(first + kRosterRowsPerPage, static_cast<int>(rows.size()));
    for (int r = first; r < last; ++r) {
      const int k = r - first;
      // Bands start under the headings and are numbered from 0 on each page: row 40 is band 2 of
      // page 1, top 1755 + 2 × 390 = 2535. Band 37, the last of a full page, ends at 16575, inside
      // the 16605 page height.
      const double top = kHeadingsBottom + kBand * k;
      const double bottom = top + kBand;
      const double centre = top + kBand / 2;
      page.Box(kLeft, top, kRight, bottom, kBlack);
      for (const Column& c : kColumns) {
        // Each value sits at the band's vertical centre, the rule at the column's right edge.
        PrintText(preview, rows[r].*c.value, c.valueAlign, c.valueX, centre, 0, kBlack, 12, p);
        page.Line(c.ruleX, top, c.ruleX, bottom, kBlack);
      }
    }
    page.Freeze();
  }
  preview.Refresh();
  state.ReportPortrait = true;
  preview.doend();
}

/*
 * Draws the team-leaders report into the preview. RapportMeneurs settles the highlight and the
 * title, starts page 0, then hands each band of up to three boxes to DrawBand. DrawBand sorts the
 * mode's list once per box and writes its rows, starting new pages as the rows need them. The
 * current page and the y position pass by reference from band to band, so each band continues
 * where the previous one ended. Page heads come from StartSeasonPage, and FinishSeasonReport
 * closes the report.
 */
#include "season/reports/LeadersReport.h"

#include "season/reports/PageDraw.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QHash>

#include <algorithm>

namespace season {

namespace {

// The bottom against which both band fits and single rows are tested; this is the page's full
// height.
constexpr int kPageHeight = 917;
// Top of the first band on any page, just below the header band that ends at 65.
constexpr int kFirstBandTop = 71;
// The 21-unit title bar plus the 16-unit column heading row.
constexpr int kBoxHead = 37;
constexpr int kRowHeight = 15;
constexpr int kBandGap = 6;

const QString C = QStringLiteral("C");
const QString L = QStringLiteral("L");

// Left edges 18, 391 and 764 for slots 0, 1 and 2; each box is 365 wide, so the third ends at
// 1129, the header band's right edge.
int BoxLeft(int slot) { return 18 + 373 * slot; }

}  // namespace

LeadersReport::LeadersReport(SeasonShown& shown, Module1& state, ReportPages& preview, MessageSink& sink)
    : shown_(shown), state_(state), preview_(preview), sink_(sink) {}

void LeadersReport::StartLeadersPage(int page, int scale, const QString& title) {
  state_.ReportPageRight = 1129 * scale;
  StartSeasonPage(preview_, page, scale, 1147, 917, 1129, title, state_.ReportTitle);
  state_.ReportPageCount = static_cast<qint16>(page + 1);
}

// Columns: rank 0–20, player 20–220, the column-3 cell 220–255, then one value column 255–365 in
// mode 0, or total 255–310 and average 310–365 in modes 1 and 2.
void LeadersReport::PrintLeadersBoxHeader(int mode, int top, int left, int page, int scale, const QString& title) {
  PageDraw d(preview_, page, scale);
  const int lang = state_.LanguageOffset;
  const int L0 = left, T = top;
  d.FillSolid();
  d.Width(2);
  d.Solid(L0, T, L0 + 365, T + 21);
  d.Text(title, C, L0 + 182.5, T + 10.5, true, kWhite, 12);
  d.FillOff();
  d.Width(2);
  d.Box(L0, T + 21, L0 + 365, T + 37);
  d.Width(1);
  d.Line(L0 + 20, T + 21, L0 + 20, T + 37);
  d.Centred(QStringLiteral("#"), L0 + 10, T + 29, false, 8);
  d.Line(L0 + 220, T + 21, L0 + 220, T + 37);
  d.Text(Tr(1023, lang), L, L0 + 24, T + 29, false, kBlack, 8);
  d.Line(L0 + 255, T + 21, L0 + 255, T + 37);
  d.Centred(Tr(1194, lang), L0 + 237.5, T + 29, false, 8);
  if (mode == 0) {
    d.Centred(QStringLiteral("Total"), L0 + 310, T + 29, false, 8);
  } else {
    d.Line(L0 + 310, T + 21, L0 + 310, T + 37);
    d.Centred(QStringLiteral("Total"), L0 + 282.5, T + 29, false, 8);
    d.Centred(Tr(1420, lang), L0 + 337.5, T + 29, false, 8);
  }
}

void LeadersReport::DrawLeadersBoxRow(int mode, int top, int left, int page, int scale) {
  PageDraw d(preview_, page, scale);
  d.FillOff();
  d.Width(1);
  d.Box(left, top, left + 365, top + kRowHeight);
  for (int dx : {20, 220, 255}) d.Line(left + dx, top, left + dx, top + kRowHeight);
  if (mode > 0) d.Line(left + 310, top, left + 310, top + kRowHeight);
}

// With no highlight, every row shows the name (cell 1) and its number in brackets. With one, only
// the highlighted number's row keeps the name, and rows whose cell 53 equals the highlighted
// player's show that cell instead. Any other row shows no name.
QString LeadersReport::PlayerCell(const ShownList& list, int row) const {
  const QString numbered = QStringLiteral(" (") + list.Cell(row, 0) + u')';
  if (!highlight_) return list.Cell(row, 1) + numbered;
  if (ToInt32(Val(list.Cell(row, 0))) == highlightNumber_) return list.Cell(row, 1) + numbered;
  if (list.Cell(row, 53) == highlightPosition_) return list.Cell(row, 53) + numbered;
  return QString();
}

// Draws the boxes of one band side by side, each ranked by its own column, and advances y and page
// for the next band.
void LeadersReport::DrawBand(int mode, const Band& band, int rowHeightForFit, int& y, int& page,
                             const QString& title) {
  const ShownList& list = shown_.List(SeasonList::lvwSTATjoueurs, mode);
  const ShownList& totals = shown_.List(SeasonList::lvwSTATjoueurs, 0);
  // Fit example: 12 players at y 700 need 700 + 37 + 12 × 15 = 917, which is not past 917, so the
  // band stays; at y 701 it moves to a new page at y 71.
  const int n = list.Count();
  // A band that does not fit starts a new page, unless the page holds no band yet (a band taller
  // than any page then goes on over the next one, below).
  if (y > kFirstBandTop && kPageHeight < y + kBoxHead + rowHeightForFit * n) {
    ++page;
    StartLeadersPage(page, kScale, title);
    y = kFirstBandTop;
    // The page before is complete once a new one starts, so it is frozen here.
    preview_.Picture1(page - 1).Freeze();
  }
  // The totals list's rows by key, for the total column of modes 1 and 2.
  QHash<QString, int> totalRow;
  if (mode > 0)
    for (int r = 0; r < totals.Count(); ++r) totalRow.insert(totals.Key(r), r);

  const int bandPage = page;
  int lastPage = page;
  int bottom = y + kBoxHead;
  // All boxes share the band's pages: only the first box to pass lastPage starts a page; the
  // others draw their heads on it.
  for (int s = 0; s < band.boxes; ++s) {
    const int k = band.columns[s];
    const int left = BoxLeft(s);
    int boxPage = bandPage;
    PrintLeadersBoxHeader(mode, y, left, boxPage, kScale, band.titles[s]);
    int rowTop = y + kBoxHead;
    // Sorting reorders the rows that `list` reads, so it must come before the row loop; the next
    // box sorts again by its own column.
    shown_.SortDescending(SeasonList::lvwSTATjoueurs, mode, k);
    int rank = 1;
    QString previous;
    for (int i = 0; i < n; ++i) {
      // From the top of a page, rows start at 108 and 53 fit (the 54th would end at 918), so a
      // 54th player goes on the next page under a repeated head.
      if (rowTop + kRowHeight > kPageHeight) {  // a band taller than a page goes on over the next
        ++boxPage;
        if (boxPage > lastPage) {
          StartLeadersPage(boxPage, kScale, title);
          preview_.Picture1(boxPage - 1).Freeze();
          lastPage = boxPage;
        }
        PrintLeadersBoxHeader(mode, kFirstBandTop, left, boxPage, kScale, band.titles[s]);
        rowTop = kFirstBandTop + kBoxHead;
      }
      DrawLeadersBoxRow(mode, rowTop, left, boxPage, kScale);
      const QString value = list.Cell(i, k);
      // Dense ranking on the cell text: equal values share a rank and the next different value
      // takes the next number, so 20, 20, 15 rank 1, 1, 2.
      if (i == 0) {
        previous = value;
      } else if (value != previous) {
        ++rank;
        previous = value;
      }
      PageDraw d(preview_, boxPage);
      const double ty = rowTop + 8;
      d.Centred(QString::number(rank), left + 10, ty, false, 8);
      const QString player = PlayerCell(list, i);
      if (!player.isEmpty()) d.Text(player, L, left + 24, ty, false, kBlack, 8);
      d.Centred(list.Cell(i, 3), left + 237.5, ty, false, 8);
      if (mode == 0) {
        d.Centred(value, left + 310, ty, false, 8);
      } else {
        // The totals list is looked up by "J" plus the trimmed player number; a player with no
        // totals row gets an empty total.
        const auto it = totalRow.constFind(QStringLiteral("J") + list.Cell(i, 0).trimmed());
        d.Centred(it == totalRow.constEnd() ? QString() : totals.Cell(*it, k), left + 282.5, ty, false, 8);
        d.Centred(value, left + 337.5, ty, false, 8);
      }
      rowTop += kRowHeight;
    }
    // bottom keeps the lowest row end on the band's last page.
    if (boxPage == lastPage) bottom = std::max(bottom, rowTop);
  }
  // A band that ran over pages leaves the next one below its last rows there.
  page = lastPage;
  y = bottom + kBandGap;
}

bool LeadersReport::RapportMeneurs(int mode, const Question& ask) {
  const int lang = state_.LanguageOffset;
  if (mode == 2 && shown_.UntimedGames()) {  // no per-minute figures to rank
    sink_.showMessage(Tr(1417, lang), Tr(1383, lang));
    return false;
  }
  const QString team = shown_.TeamText();
  // The highlight state is reset on each call, so an earlier run's choice does not carry over.
  highlight_ = false;
  highlightNumber_ = -1;
  highlightPosition_.clear();
  state_.ReportTitle = team;
  // On Yes, the first selected row of the totals list becomes the highlighted player and its name
  // joins the title. With none selected, highlight_ stays false and all names show.
  if (ask(Tr(1417, lang), Tr(1416, lang))) {
    highlightNumber_ = 0;
    const ShownList& totals = shown_.List(SeasonList::lvwSTATjoueurs, 0);
    for (int r = 0; r < totals.Count(); ++r) {
      if (!totals.Selected(r)) continue;
      highlight_ = true;
      highlightNumber_ = ToInt32(Val(totals.Cell(r, 0)));
      highlightPosition_ = totals.Cell(r, 53);
      state_.ReportTitle = team + QStringLiteral(" (") + totals.Cell(r, 1) + u')';
      break;
    }
  }

  preview_.Show();
  preview_.dostart();
  int page = 0, y = kFirstBandTop;
  // String ids 1427, 1428 and 1429 for modes 0, 1 and 2.
  const QString title = Tr(1427 + mode, lang).toUpper();
  StartLeadersPage(0, kScale, title);

  // Nine shot bands: group g ranks columns 4g + 7 to 4g + 9, so the first uses 7, 8, 9 and the
  // last 39, 40, 41; the third box's title is the prefix with " %".
  const char* prefixes[] = {"TOTAL ", "2PTS ", "3PTS ", "FT ", "FG ", "LUL ", "LUR ", "PB ", "DK "};
  for (int g = 0; g < 9; ++g) {
    const QString prefix = QLatin1String(prefixes[g]);
    Band band{{4 * g + 7, 4 * g + 8, 4 * g + 9},
              {prefix + Tr(1241, lang), prefix + Tr(1418, lang), prefix.trimmed() + QStringLiteral(" %")},
              3};
    DrawBand(mode, band, kRowHeight, y, page, title);
  }
  // With DrawBand's own gap, this leaves 12 units between the shot bands and the others.
  y += kBandGap;

  struct Other {
    int id;  // 0: the text below
    const char* text;
    int column;
  };
  // Fourteen boxes in five bands. An entry with id 0 takes its text; with neither, it takes the
  // user statistic label of index column − 50, so columns 50 and 51 use labels 0 and 1.
  const Other others[14] = {{1006, nullptr, 43}, {1007, nullptr, 44}, {1009, nullptr, 45}, {1010, nullptr, 47},
                            {1011, nullptr, 48}, {1419, nullptr, 49}, {1003, nullptr, 4},  {1004, nullptr, 5},
                            {1008, nullptr, 46}, {0, "POINTS", 10},   {1005, nullptr, 6},  {1024, nullptr, 2},
                            {0, nullptr, 50},    {0, nullptr, 51}};
  for (int b = 0; b < 5; ++b) {
    Band band{{0, 0, 0}, {}, 0};
    // The last band holds only entries 12 and 13, so boxes is 2 there and its third slot stays
    // unused.
    for (int s = 0; s < 3 && 3 * b + s < 14; ++s) {
      const Other& o = others[3 * b + s];
      band.columns[s] = o.column;
      band.titles[s] = o.id ? Tr(o.id, lang)
                            : (o.text ? QLatin1String(o.text) : state_.UserStatLabels[o.column - 50]);
      band.boxes = s + 1;
    }
    // These bands test their fit at 16 units a row, although the rows are drawn 15 apart.
    DrawBand(mode, band, 16, y, page, title);
  }
  // page is the last page any band reached.
  FinishSeasonReport(preview_, state_, page);
  return true;
}

}  // namespace season

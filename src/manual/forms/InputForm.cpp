/*
 * Draws the two pages of the paper input form on the preview's report pages, in page units
 * multiplied by 15 into the twips the report pages take. RapportDePartie drives it. For each page,
 * SetUpPage points page_ and pageIndex_ at the page. The page's parts then draw the corners, the
 * header band, the calibration bars and one cell per player. FinishPage paints the preview's
 * second picture and freezes the page. Draw width and fill style are page state shared by every
 * part, so each part sets them just before the drawing that depends on them.
 */
#include "manual/forms/InputForm.h"

#include "foundation/Module1.h"
#include "foundation/PrintText.h"
#include "foundation/ReportPages.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <utility>

namespace forms {

namespace {

constexpr qint32 kBlack = 0;
constexpr qint32 kWhite = 0xFFFFFF;
// The zone grid's grey: RenderPage keeps exactly 0x707070 when it turns every other grey pixel
// pure black or white.
constexpr qint32 kGrid = 0x707070;
constexpr int kSolid = 0;
// Fill styles for SetFillStyle: with kSolid the box Outline draws is filled in the fill colour;
// with kNone its inside is left as it is, as HeaderBand shows.
constexpr int kNone = 1;

// A court line of the diagram: on row line `at` from column line `from` to `to` (horizontal),
// or on column line `at` from row line `from` to `to` (vertical).
struct Segment {
  int at, from, to;
};

// Each entry is {row line, first column line, last column line}. For example, {2, 12, 15} is drawn
// by ShotChartCell from (x0 + 129, y0 + 58) to (x0 + 159, y0 + 58).
const Segment kHorizontalSegments[] = {
    {2, 12, 15},                                // backboard
    {6, 3, 4},   {6, 23, 24}, {8, 4, 5},   {8, 22, 23}, {9, 5, 6}, {9, 21, 22},
    {9, 10, 17},                                // free-throw line
    {10, 6, 7},  {10, 20, 21}, {11, 7, 11}, {11, 16, 20}, {12, 9, 18},
};

// Each entry is {column line, first row line, last row line}. They are drawn at width 2 after
// every horizontal segment and arc box.
const Segment kVerticalSegments[] = {
    {3, 0, 6},  {4, 4, 8},  {5, 8, 9},  {6, 9, 10},  {7, 10, 11},  {9, 11, 12},  {10, 0, 9},
    {17, 0, 9}, {24, 0, 6}, {23, 4, 8}, {22, 8, 9}, {21, 9, 10}, {20, 10, 11}, {18, 11, 12},
};

bool IsArc(int i, int j) {
  // Zones outside the 27 x 15 grid count as off the line, so the neighbour tests below need no
  // bounds checks of their own: IsArc(i, 15), under the bottom row, is false.
  return i >= 0 && i < kZoneColumns && j >= 0 && j < kZoneRows && ScanZoneGrid()[i][j] == kArcZone;
}

// The arc zones printed when the diagram's row line j is drawn: the runs of the line's zones
// that end on it (none continues below), left to right, each as one box grown upward while the
// zones above the whole run are on the line as well. Boxes as (first column, first row, last
// column, last row).
struct ZoneBox {
  int i1, j1, i2, j2;
};
std::vector<ZoneBox> ArcBoxesEndingOn(int rowLine) {
  std::vector<ZoneBox> boxes;
  const int j = rowLine - 1;
  for (int i = 0; i < kZoneColumns; ++i) {
    // A run starts only at a zone on the line whose zone below is off it, that is, where this
    // column's stretch of line zones ends on this row line.
    if (!IsArc(i, j) || IsArc(i, j + 1)) continue;
    // The run stretches right over neighbours that also end here; a neighbour that continues
    // below, or is off the line, ends it.
    int i2 = i;
    while (IsArc(i2 + 1, j) && !IsArc(i2 + 1, j + 1)) ++i2;
    int j1 = j;
    // Growth stops at the first row above in which any of the run's columns is off the line, and
    // at row -1, where IsArc is false.
    auto rowAboveOnLine = [&](int row) {
      for (int c = i; c <= i2; ++c)
        if (!IsArc(c, row)) return false;
      return true;
    };
    while (rowAboveOnLine(j1 - 1)) --j1;
    boxes.push_back({i, j1, i2, j});
    // The loop goes on after the run's last column, so no zone starts a second box on the same row
    // line.
    i = i2;
  }
  return boxes;
}

// The user statistic's abbreviation: the label's text before its first "-".
QString Abbreviation(const QString& label) { return label.section(u'-', 0, 0); }

}  // namespace

// Keeps references to the state and the preview, so both must outlive the form. The team text and
// the jersey texts are taken as they are when the form is made.
InputForm::InputForm(Module1& state, ReportPages& preview, QString teamText, QStringList jerseyTexts)
    : state_(state), preview_(preview), teamText_(std::move(teamText)), jerseyTexts_(std::move(jerseyTexts)) {}

QString InputForm::TitleLine() const {
  const GameRecord& g = state_.LiveGame;
  // The team whose "abbreviation-category" text equals the selector's text is named. Any other
  // text, including an empty one, names team 1.
  const int t = teamText_ == g.TeamAbb[0] + u'-' + g.TeamCategory[0] ? 0 : 1;
  return g.TeamAbb[t] + u'-' + g.TeamCategory[t];
}

QString InputForm::SubtitleLine() const {
  const GameRecord& g = state_.LiveGame;
  // A type read from the file outside the known ten has no text of its own.
  const QString type = g.GameType <= 9 ? Tr(1250 + g.GameType, state_.LanguageOffset) : QStringLiteral("---");
  return g.TeamAbb[0] + u'-' + g.TeamCategory[0] + QStringLiteral(" -Vs- ") + g.TeamAbb[1] + u'-' +
         g.TeamCategory[1] + QStringLiteral("   Date: ") + g.GameDate + QStringLiteral("   Type : ") + type +
         QStringLiteral("   ") + Tr(1016, state_.LanguageOffset) + QStringLiteral(": ") + g.Location;
}

QString InputForm::TensStrokes(int jersey) {
  if (jersey < 0 || jersey > 99) return {};
  // Example: jersey 23 gets "||" here and "|||" from UnitsStrokes. Jersey 7 gets no tens stroke.
  // Jersey 0 gets ten tens strokes, so its tens box is never blank.
  return QString(jersey == 0 ? 10 : jersey / 10, u'|');
}

QString InputForm::UnitsStrokes(int jersey) {
  if (jersey < 0 || jersey > 99) return {};
  // A units digit of 0 leaves the units box blank, for 10 as for 0.
  return QString(jersey % 10, u'|');
}

// ---- drawing in page units ----

void InputForm::Filled(double x1, double y1, double x2, double y2) {
  // Page units become twips by the factor 15: x 902 becomes 13530.
  page_->FilledBox(x1 * kTwipsPerUnit, y1 * kTwipsPerUnit, x2 * kTwipsPerUnit, y2 * kTwipsPerUnit, kBlack);
}

void InputForm::Outline(double x1, double y1, double x2, double y2) {
  page_->Box(x1 * kTwipsPerUnit, y1 * kTwipsPerUnit, x2 * kTwipsPerUnit, y2 * kTwipsPerUnit, kBlack);
}

void InputForm::Line(double x1, double y1, double x2, double y2, qint32 colour) {
  page_->Line(x1 * kTwipsPerUnit, y1 * kTwipsPerUnit, x2 * kTwipsPerUnit, y2 * kTwipsPerUnit, colour);
}

void InputForm::Text(const QString& text, double x, double y, qint32 colour, int size) {
  // The text is centred on (x, y) and goes to pageIndex_, the page SetUpPage chose; the box
  // drawing goes to page_.
  PrintText(preview_, text, QStringLiteral("C"), x * kTwipsPerUnit, y * kTwipsPerUnit, -1, colour,
            static_cast<qint16>(size), pageIndex_);
}

void InputForm::HorizontalBars(int y) {
  // The bar is a box of no height, so its 2-unit thickness centred on y comes from the draw width
  // set before the call.
  Filled(0, y, kMarkLength, y);
  Filled(kRightMarkLeft, y, kRightMarkLeft + kMarkLength, y);
}

void InputForm::VerticalBars(int x, int lowerTop) {
  // The same for the vertical bars: no width, running 10 units down from the top edge and 10 units
  // down from lowerTop.
  Filled(x, 0, x, kMarkLength);
  Filled(x, lowerTop, x, lowerTop + kMarkLength);
}

// ---- the parts both pages share ----

void InputForm::SetUpPage(int page) {
  // Every helper draws on page_ and Text writes to pageIndex_, so this must run before anything
  // else of a page. It also clears the page and resets draw width 2 and solid black fill.
  pageIndex_ = page;
  page_ = &preview_.Picture1(page);
  page_->Cls();
  page_->SetSize(kPageWidth * kTwipsPerUnit, kPageHeight * kTwipsPerUnit);
  page_->SetFillColor(kBlack);
  page_->SetDrawWidth(2);
  page_->SetFillStyle(kSolid);
}

void InputForm::UpperLeftCorners(FormPage page) {
  // Only the two left corner squares, upper and lower, are drawn here; RightCorners draws the
  // other two after the header band.
  const int lower = LowerCornerTop(page);
  Filled(0, 0, kMarkLength, kMarkLength);
  Filled(0, lower, kMarkLength, lower + kMarkLength);
}

void InputForm::HeaderBand(bool filled) {
  // The same Outline draws an empty frame on the blank form, or a black band under the white title
  // lines on the filled one.
  page_->SetFillStyle(filled ? kSolid : kNone);
  Outline(kHeaderBand.left, kHeaderBand.top, kHeaderBand.right, kHeaderBand.bottom);
}

void InputForm::RightCorners(FormPage page) {
  const int lower = LowerCornerTop(page);
  // Solid fill is restored, because HeaderBand may have left the fill style at none.
  page_->SetFillStyle(kSolid);
  Filled(kRightMarkLeft, 0, kRightMarkLeft + kMarkLength, kMarkLength);
  Filled(kRightMarkLeft, lower, kRightMarkLeft + kMarkLength, lower + kMarkLength);
}

void InputForm::TitleLines(int page) {
  // Both lines are left-aligned from x 200 and white on the filled band: the title at y 33 in size
  // 16, the subtitle at y 54 in size 8, both between the band's 18 and 65.
  PrintText(preview_, TitleLine(), QStringLiteral("L"), 200 * kTwipsPerUnit, 33 * kTwipsPerUnit, -1, kWhite, 16, page);
  PrintText(preview_, SubtitleLine(), QStringLiteral("L"), 200 * kTwipsPerUnit, 54 * kTwipsPerUnit, -1, kWhite, 8,
            page);
}

void InputForm::NumberStrip(int page, int p) {
  // Cell p shows the jersey of the p-th list item; cells past the list's end stay blank.
  if (p > jerseyTexts_.size()) return;
  const int jersey = ToInt16(Val(jerseyTexts_[p - 1]));
  const UnitRect n = NumberBox(page == 0 ? FormPage::BoxScore : FormPage::ShotChart, p);
  // Each text is centred in its box. x 48, 144 and 240 are the middles of the 96-unit number, tens
  // and units boxes, and top + 13 lies about halfway down the 28-unit strip.
  const double y = n.top + 13;
  Text(QString::number(jersey), n.left + 48, y, kBlack, 20);
  Text(TensStrokes(jersey), n.left + 144, y, kBlack, 12);
  Text(UnitsStrokes(jersey), n.left + 240, y, kBlack, 12);
}

void InputForm::FinishPage(int page) {
  preview_.Refresh();
  // Painted at (20, 20), just inside the header band that starts at (18, 18).
  page_->PaintPicture(preview_.Picture2(), 20 * kTwipsPerUnit, 20 * kTwipsPerUnit);
  page_->Freeze();
  page_->SetTag(QStringLiteral("1"));
}

// ---- the report ----

void InputForm::RapportDePartie(bool bFilled) {
  state_.ReportTitle.clear();
  preview_.Show();
  preview_.dostart();
  // A blank form has no team to name its file after: it takes the name of its print command.
  if (!bFilled) preview_.SetDocumentName(Tr(1400, state_.LanguageOffset));
  // The count stays 0 while the pages are drawn. It becomes pageIndex_ + 1, that is 2, once the
  // shot-chart page is finished.
  state_.ReportPageCount = 0;
  BoxScorePage(bFilled);
  FinishPage(0);
  ShotChartPage(bFilled);
  FinishPage(1);
  state_.ReportPageCount = static_cast<qint16>(pageIndex_ + 1);
  state_.ReportPortrait = true;
  // The page stamps stand at the right end of the header band, whatever report came before.
  state_.ReportPageRight = kHeaderBand.right * kTwipsPerUnit;
  preview_.doend();
}

// ---- the box-score page ----

void InputForm::BoxScorePage(bool filled) {
  SetUpPage(0);
  UpperLeftCorners(FormPage::BoxScore);
  HeaderBand(filled);
  RightCorners(FormPage::BoxScore);
  if (filled) TitleLines(0);
  page_->SetFillStyle(kSolid);
  page_->SetDrawWidth(2);
  const std::vector<int>& ys = MarkY(FormPage::BoxScore);
  for (int i = 0; i < 3; ++i) HorizontalBars(ys[i]);  // the header tables' lines
  const std::vector<int>& xs = MarkX(FormPage::BoxScore);
  const int lower = LowerCornerTop(FormPage::BoxScore);
  for (int k = 0; k < kCellColumns; ++k) {
    page_->SetDrawWidth(2);
    // MarkX holds 9 bars per column of cells, so column k owns entries 9 k to 9 k + 8.
    for (int j = 0; j < 9; ++j) VerticalBars(xs[9 * k + j], lower);
    for (int m = 0; m < kCellRows; ++m) {
      // Side bars stand at the page's edges, not in a column, so they are drawn once, with column
      // 0. Row of cells m owns MarkY entries 3 + 12 m to 14 + 12 m: its y0 and its 11 row lines.
      if (k == 0) {
        page_->SetDrawWidth(2);
        page_->SetFillColor(kBlack);
        for (int j = 0; j < 12; ++j) HorizontalBars(ys[3 + 12 * m + j]);
      }
      // Only the top row of cells gets a header table above it, between y 73 and 127.
      if (m == 0) HeaderTable(k);
      BoxScoreCell(k, m);
      if (filled) NumberStrip(0, 3 * m + k + 1);
    }
  }
}

void InputForm::HeaderTable(int k) {
  // The table stands over top-row cell k + 1 and shares its x0.
  const int x0 = CellLeft(k + 1);
  const int lang = state_.LanguageOffset;
  const GameRecord& g = state_.LiveGame;
  page_->SetFillStyle(kSolid);
  // Columns 0 and 1 get a solid label column (x0 to x0 + 96) for the team abbreviations and a
  // solid heading row. Column 2 has only the heading row.
  if (k < 2) {
    Filled(x0, 73, x0 + 96, 127);
    Filled(x0 + 96, 73, x0 + 288, 91);
  } else {
    Filled(x0, 73, x0 + 288, 91);
  }
  page_->SetFillStyle(kNone);
  page_->SetDrawWidth(2);
  Outline(x0, 73, x0 + 288, 127);
  page_->SetDrawWidth(1);
  // The columns of the team rows, then the line between the two teams.
  static const std::vector<int> kColumnLines[3] = {{160, 224}, {192}, {96, 192}};
  // The column lines split the team rows. Column 0's lines at 160 and 224 make boxes from 96 to
  // 160, 160 to 224 and 224 to 288, whose middles 128, 192 and 256 are where its headings stand.
  for (int dx : kColumnLines[k]) Line(x0 + dx, 91, x0 + dx, 127);
  // The line between the two team rows, at y 109, starts after the solid label column where there
  // is one.
  Line(k < 2 ? x0 + 96 : x0, 109, x0 + 288, 109);
  auto head = [&](const QString& text, int dx) { Text(text, x0 + dx, 82, kWhite, 11); };
  if (k == 0) {
    head(QStringLiteral("T-O"), 48);
    head(QStringLiteral("1"), 128);
    head(QStringLiteral("2"), 192);
    head(Tr(1022, lang), 256);
  } else if (k == 1) {
    head(Tr(1019, lang), 48);
    head(QStringLiteral("1"), 144);
    head(QStringLiteral("2"), 240);
  } else {
    head(QStringLiteral("3"), 48);
    head(QStringLiteral("4"), 144);
    head(Tr(1022, lang), 240);
  }
  if (k < 2) {
    Text(g.TeamAbb[0], x0 + 48, 100, kWhite, 11);
    Text(g.TeamAbb[1], x0 + 48, 118, kWhite, 11);
  }
}

void InputForm::BoxScoreCell(int k, int m) {
  // Column k, row m gives cell p: column 2, row 1 is cell 6.
  const int p = 3 * m + k + 1;
  const int x0 = CellLeft(p);
  const int y0 = CellTop(FormPage::BoxScore, p);
  const int lang = state_.LanguageOffset;
  page_->SetDrawWidth(kOutlineWidth);
  Outline(x0, y0, x0 + kCellWidth, y0 + kCellHeight);
  const UnitRect tens = DigitBox(FormPage::BoxScore, p, 1);
  Outline(tens.left, tens.top, tens.right, tens.bottom);
  // The block of rows 0 to 4, five rows of 17 from y0 + 28 to y0 + 113, is outlined at the outline
  // width.
  Outline(x0, y0 + 28, x0 + 288, y0 + 113);
  page_->SetDrawWidth(kRuleWidth);
  // An Outline with equal x draws a single vertical rule: the label column's edge at 32 and the
  // split at 160, through rows 0 to 4.
  Outline(x0 + 32, y0 + 28, x0 + 32, y0 + 113);
  Outline(x0 + 160, y0 + 28, x0 + 160, y0 + 113);
  // Rows 5 to 9 get solid label blocks from 0 to 32 and from 160 to 192, so their labels are
  // printed white.
  Filled(x0, y0 + 113, x0 + 32, y0 + 198);
  Filled(x0 + 160, y0 + 113, x0 + 192, y0 + 198);
  for (int j = 1; j <= 9; ++j) Outline(x0, y0 + 28 + kRowHeight * j, x0 + 288, y0 + 28 + kRowHeight * j);
  const QString left[10] = {QStringLiteral("FT"), Tr(1365, lang),      Tr(1366, lang),      QStringLiteral("PB"),
                            QStringLiteral("DK"), QStringLiteral("OR"), QStringLiteral("DR"), QStringLiteral("ST"),
                            QStringLiteral("BS"), QStringLiteral("TO")};
  const QString right[5] = {QStringLiteral("PF"), QStringLiteral("TF"), QStringLiteral("Ast"),
                            Abbreviation(state_.UserStatLabels[0]), Abbreviation(state_.UserStatLabels[1])};
  // The middle of row r is y0 + 28 + 8.5 + 17 r: row 0 sits at y0 + 36.5, between its lines at y0
  // + 28 and y0 + 45.
  auto rowY = [&](int r) { return y0 + 36.5 + kRowHeight * r; };
  // x0 + 16 and x0 + 176 are the middles of the two label columns. Rows 0 to 4 print black on
  // white; the rest print white on the solid blocks.
  for (int r = 0; r < 10; ++r) Text(left[r], x0 + 16, rowY(r), r < 5 ? kBlack : kWhite, 10);
  for (int r = 0; r < 5; ++r) Text(right[r], x0 + 176, rowY(r + 5), kWhite, 10);
}

// ---- the shot-chart page ----

void InputForm::ShotChartPage(bool filled) {
  SetUpPage(1);
  UpperLeftCorners(FormPage::ShotChart);
  HeaderBand(filled);
  RightCorners(FormPage::ShotChart);
  page_->SetDrawWidth(1);
  if (filled) TitleLines(1);
  const std::vector<int>& xs = MarkX(FormPage::ShotChart);
  const int lower = LowerCornerTop(FormPage::ShotChart);
  // A diagram has 28 column lines, so column of cells c owns MarkX entries 28 c to 28 c + 27, 84
  // in all.
  const int across = kZoneColumns + 1;
  for (int c = 0; c < kCellColumns; ++c) {
    page_->SetDrawWidth(2);
    for (int k = 0; k < across; ++k) VerticalBars(xs[across * c + k], lower);
    for (int r = 0; r < kCellRows; ++r) {
      ShotChartCell(c, r);
      if (filled) NumberStrip(1, 3 * r + c + 1);
    }
  }
}

void InputForm::ShotChartCell(int c, int r) {
  const int p = 3 * r + c + 1;
  const int x0 = CellLeft(p);
  const int y0 = CellTop(FormPage::ShotChart, p);
  const int gx = x0 + kZoneGridLeft;
  const int gy = y0 + kZoneGridTop;
  auto colX = [&](int line) { return gx + kZoneSize * line; };
  auto rowY = [&](int line) { return gy + kZoneSize * line; };
  // Side bars are drawn once per row of cells: y0, y0 + 28 and the 16 row lines, 18 entries per
  // row and 90 on the page.
  if (c == 0) {
    page_->SetDrawWidth(2);
    Filled(0, y0, kMarkLength, y0);
    Filled(0, y0 + 28, kMarkLength, y0 + 28);
    Filled(kRightMarkLeft, y0, kRightMarkLeft + kMarkLength, y0);
    Filled(kRightMarkLeft, y0 + 28, kRightMarkLeft + kMarkLength, y0 + 28);
    for (int k = 0; k <= kZoneRows; ++k) HorizontalBars(rowY(k));
  }
  page_->SetDrawWidth(1);
  // The grey grid: 16 horizontal and 28 vertical lines of width 1, covering 270 by 150 units.
  for (int k = 0; k <= kZoneRows; ++k) Line(colX(0), rowY(k), colX(kZoneColumns), rowY(k), kGrid);
  for (int k = 0; k <= kZoneColumns; ++k) Line(colX(k), rowY(0), colX(k), rowY(kZoneRows), kGrid);
  page_->Freeze();
  // Row line by row line from 2 to 12: first the court's horizontal segments on the line, then the
  // arc zones that end on it. Zones ending on any other row line are not filled.
  for (int j = 2; j <= 12; ++j) {
    page_->SetDrawWidth(2);
    for (const Segment& s : kHorizontalSegments)
      if (s.at == j) Line(colX(s.from), rowY(j), colX(s.to), rowY(j));
    page_->SetDrawWidth(1);
    // A box {i1, j1, i2, j2} covers column lines i1 to i2 + 1 and row lines j1 to j2 + 1.
    for (const ZoneBox& z : ArcBoxesEndingOn(j)) Filled(colX(z.i1), rowY(z.j1), colX(z.i2 + 1), rowY(z.j2 + 1));
  }
  page_->SetDrawWidth(2);
  for (const Segment& s : kVerticalSegments) Line(colX(s.at), rowY(s.from), colX(s.at), rowY(s.to));
  page_->SetDrawWidth(kOutlineWidth);
  // The cell's outline must not be filled, or it would cover the diagram just drawn.
  page_->SetFillStyle(kNone);
  Outline(x0, y0, x0 + kCellWidth, y0 + kCellHeight);
  const UnitRect tens = DigitBox(FormPage::ShotChart, p, 1);
  Outline(tens.left, tens.top, tens.right, tens.bottom);
  // The line under the number strip, at the outline width.
  Line(x0, y0 + 28, x0 + kCellWidth, y0 + 28);
  page_->SetDrawWidth(1);
  // Leaves draw width 1 and solid fill for whatever is drawn next.
  page_->SetFillStyle(kSolid);
}

}  // namespace forms

// The page's judgement: what its pen marks show as a whole, and the pages refused for a pen the
// reader cannot count on (the rules are in ScannedPage.h, at kPenTooFaint).
//
// Every value of a cell with a player whose box or zone holds ink is surveyed: how many are
// doubtful, broken up in black and white, or light in grey. A page on which most of them are
// doubtful is refused rather than shown as a list of doubts. On a page without grey levels, marks
// broken up in a few boxes or zones, thin pen strokes of which some broke up, strokes that came
// through a blurred threshold a pixel or two wide, or a cell holding marks without its jersey tell
// that the threshold lost marks whole: the page is refused too. On a page with grey levels, a cell
// whose jersey reads as none for dark strokes over its boxes' borders shows its doubt instead. A
// page none of whose boxes and zones holds a mark is told as such.
#include "manual/scan/ScanReading.h"
#include "manual/scan/ScannedPage.h"

#include "manual/forms/FormGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace scanreading;

// Whether cell p holds strokes in a count box (box-score page), or in its diagram's zones more
// marked pixels than a few specks of dirt make (shot-chart page).
bool ScannedPage::MarkedWithoutJersey(int p) const {
  if (pageFormat_ == kBoxScorePage) {
    for (int b = 3; b <= kBoxes; ++b)
      if (ReadTallyCell(p, b) > 0) return true;
    return false;
  }
  double marked = 0;
  for (int i = 0; i < kZoneColumns; ++i) {
    for (int j = 0; j < kZoneRows; ++j) {
      if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
      const ZoneReading& zone = CachedZone(p, i, j);
      marked += zone.ratio * double(zone.total);
    }
  }
  return marked >= kMarksWithoutJersey;
}

// The widths of the pen strokes in the count boxes of every cell (the jersey's boxes on a
// shot-chart page), in pixels: each stroke's the columns of the box's read band that are ink on
// more than half of its rows.
std::vector<int> ScannedPage::PenStrokeWidths() const {
  std::vector<int> widths, inkRows;
  for (int p = 1; p <= kCells; ++p) {
    for (int b = 1; b <= (pageFormat_ == kBoxScorePage ? kBoxes : 2); ++b) {
      const Rect& r = TallyRect(p, b);
      int top = 0, bottom = 0;
      if (!ReadBand(r, &top, &bottom)) continue;
      const Span span = ReadColumns(p, b);
      // The band's ink, column by column, read row by row.
      const int x0 = std::max(span.left, 0), x1 = std::min(span.right, image_.width() - 1);
      inkRows.assign(size_t(std::max(0, span.right - span.left + 1)), 0);
      for (int y = top; y <= bottom && x0 <= x1; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = x0; x <= x1; ++x) inkRows[size_t(x - span.left)] += (line[x] & 0xFFFFFF) == 0 ? 1 : 0;
      }
      int width = 0;
      for (int x = span.left; x <= span.right + 1; ++x) {
        const int ink = x <= span.right ? inkRows[size_t(x - span.left)] : 0;
        if (2 * ink > bottom - top + 1) {
          ++width;
        } else if (width > 0) {
          widths.push_back(width);
          width = 0;
        }
      }
    }
  }
  return widths;
}

// The width of the widest pen strokes (the 90th percentile of PenStrokeWidths), in page units; -1
// when the page holds none.
double ScannedPage::PenStrokeWidth(std::vector<int> widths) const {
  const double unit = PixelsPerUnit(marks_);
  if (widths.empty() || unit <= 0) return -1;
  const auto at = widths.begin() + widths.size() * 9 / 10;
  std::nth_element(widths.begin(), at, widths.end());
  return *at / unit;
}

// Whether the pen strokes of a page without grey levels (their widths, PenStrokeWidths) came
// through its threshold a pixel or two wide where it is blurred: its corner marks rounded by more
// than kRoundedCorners page units, what a turned page's square takes from the rounding left aside,
// and the strokes' median width under kThinnedStrokes of that rounding. The blur spreads a
// stroke's ink as it rounds the corners; the narrower a stroke comes through beside that spread,
// the closer its middle stood to the threshold, and strokes this thin stood barely above it: where
// the pen left a little less ink they are gone whole.
bool ScannedPage::StrokesThinnedAway(std::vector<int> widths) const {
  const double unit = PixelsPerUnit(marks_);
  if (unit <= 0 || spanH_ <= 0) return false;
  const double rounding = CornerRounding();
  if (rounding <= kRoundedCorners * unit || widths.empty()) return false;
  const auto middle = widths.begin() + long(widths.size() / 2);
  std::nth_element(widths.begin(), middle, widths.end());
  return *middle < kThinnedStrokes * rounding;
}

// The rounding of the corner marks' corners (BarRounding), in pixels, with what a turned page's
// squares take from it set aside.
double ScannedPage::CornerRounding() const {
  if (spanH_ <= 0) return BarRounding();
  // A square turned by a leaves its runs across 1 / cos a longer than its side: (side tan a)^2 of
  // the area the rounding is measured by, a quarter at each corner.
  const double turned = forms::kMarkLength * PixelsPerUnit(marks_) * (marks_.RightMarkY[0] - marks_.LeftMarkY[0]) / spanH_;
  const double r = BarRounding();
  return std::sqrt(std::max(0.0, r * r - turned * turned / 4 / (1 - M_PI / 4)));
}

// Whether a zone's marks on a page without grey levels are pen strokes the threshold kept whole
// on a page sharp enough for that to tell (see kWholeStrokes): a fine pen's, not what the blur
// left of a cross.
bool ScannedPage::PenStrokesKept(const ZoneReading& zone) const {
  if (!zone.whole) return false;
  if (sharpCorners_ < 0) {
    const double unit = PixelsPerUnit(marks_);
    sharpCorners_ = unit > 0 && CornerRounding() <= kSharpCorners * unit ? 1 : 0;
  }
  return sharpCorners_ == 1;
}

// Whether box b of cell p is doubtful for what the scan did to its strokes (broken up, or not
// as the grey levels show them), not for a stroke by a border: that is the hand's, not the
// scan's.
bool ScannedPage::ScanDoubt(int p, int b) const {
  const BoxReading& box = CachedBox(p, b);
  return !box.touching && (box.broken || box.unclear);
}

ScannedPage::Survey ScannedPage::SurveyMarks() const {
  Survey survey;
  for (int p = 1; p <= kCells; ++p) {
    const bool player = Jersey(p) != -1;
    if (player) {
      const bool inked = CachedBox(p, 1).inked || CachedBox(p, 2).inked;
      survey.inked += inked ? 1 : 0;
      survey.doubtful += inked && JerseyDoubtful(p) ? 1 : 0;
    }
    if (pageFormat_ == kBoxScorePage) {
      for (int b = 3; b <= kBoxes; ++b) {
        const BoxReading& box = CachedBox(p, b);
        survey.marks = survey.marks || box.count > 0 || box.doubtful;
        if (!player || !box.inked) continue;
        ++survey.inked;
        // A stroke by a border is the hand's, not the scan's: it tells nothing of the page.
        survey.doubtful += box.broken || box.unclear ? 1 : 0;
        survey.broken += box.broken ? 1 : 0;
        survey.faint += box.faint ? 1 : 0;
      }
      continue;
    }
    for (int i = 0; i < kZoneColumns; ++i) {
      for (int j = 0; j < kZoneRows; ++j) {
        if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
        const ZoneReading& zone = CachedZone(p, i, j);
        survey.marks = survey.marks || zone.shot > 0 || zone.doubtful;
        if (!player || !zone.inked) continue;
        ++survey.inked;
        // A mark whose shape leaves a cross or a filled zone open is the hand's, not the scan's; so
        // is, without grey levels, a pen's strokes kept whole that the read part holds a piece of.
        const bool kept = grey_.isNull() && zone.shot == 0 && PenStrokesKept(zone);
        survey.doubtful += zone.doubtful && !zone.shapeOnly && !kept ? 1 : 0;
        survey.faint += zone.faint ? 1 : 0;
        // Without grey levels, what the threshold left of a mark tells that others may be gone.
        survey.broken += zone.broken || (grey_.isNull() && zone.shot == 0 && zone.doubtful && !kept) ? 1 : 0;
      }
    }
  }
  return survey;
}

// A page on which most of the values whose box or zone holds ink are doubtful is refused rather
// than shown as a list of doubts: for a pen lighter than the black-and-white threshold (the grey
// strokes of most doubtful boxes stand near or above it, or a page without grey levels, whose
// strokes broke up), or for blur where the page measured one. On a sharp page with grey levels the
// doubts are the hand's (strokes by or over the lines, strokes crowded together): the page is read,
// each doubt shown where it lies.
int ScannedPage::JudgeMarks(const Survey& survey) const {
  // Without grey levels, strokes that broke up in boxes here and there tell a pen at the edge of
  // what the threshold keeps: where it left a little less ink, strokes are gone whole.
  if (grey_.isNull() && survey.broken >= kBrokenBoxes) return kPenTooFaint;
  // Without grey levels a doubt has less to go on: a third of the values is too many.
  const int share = grey_.isNull() ? 3 : 2;
  if (survey.inked < kFewestJudged || share * survey.doubtful <= survey.inked) return 0;
  if (grey_.isNull() || 2 * survey.faint > survey.doubtful) return kPenTooFaint;
  return blur_ > kBlurredMarks ? kTooBlurred : 0;
}

bool ScannedPage::HoldsNoMarks() const {
  if (pageFormat_ == kNoPage) return false;
  return !SurveyMarks().marks;
}

// The scanned page as a whole: loading a page, and locating it in order. The rules each step
// follows have files of their own:
//   ScannedPageLocate.cpp  finding the page: its calibration marks along the four edges, whether
//                          they stand where the form prints them, and what the marks show of the
//                          scan (blur, noise, the paper's level, the thickness of the bars)
//   ScannedPageLayout.cpp  the layout: every box and zone of the fifteen cells placed from the
//                          marks, the columns a box is read across, where its borders' edges stand
//   ScannedPageBox.cpp     reading a box: its strokes counted, and how sure the count is
//   ScannedPageZone.cpp    reading a zone: its shot from its share of ink, and how sure it is
//   ScannedPageJudge.cpp   the page's judgement: what its marks show as a whole, and the pages
//                          refused for a pen the reader cannot count on
//   ScannedPageReview.cpp  the pen's touch-ups and the review's picture of the page
// ScanReading.h holds what those files share.
#include "manual/scan/ScannedPage.h"

#include "manual/scan/ScanProgress.h"

#include "manual/forms/FormGeometry.h"

ScannedPage::ScannedPage() {
  for (auto* a : {&marks_.TopMarkX, &marks_.RightMarkY, &marks_.LeftMarkY, &marks_.BottomMarkX}) a->fill(-1);
  rowJersey_.fill(-1);
  cellJersey_.fill(-1);
  SetSeed(1);
}

void ScannedPage::SetImage(const QImage& image, const QImage& grey) {
  image_ = image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32);
  grey_ = grey.isNull() || grey.size() != image.size() ? QImage() : grey.convertToFormat(QImage::Format_Grayscale8);
  touchUps_.clear();
  noise_ = 0;
  paperTiles_.clear();
  Forget();
}

bool ScannedPage::Ink(int x, int y) const {
  if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return false;
  return (reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] & 0xFFFFFF) == 0;
}

void ScannedPage::Progress(int value) {
  progressValue_ = value;
  if (progress_) progress_->SetProgress(value);
}

qint16 ScannedPage::Jersey(int p) const {
  if (pageFormat_ == kBoxScorePage) return rowJersey_[p];
  if (pageFormat_ == kShotChartPage) return cellJersey_[p];
  return -1;
}

bool ScannedPage::MarkedWithoutPlayer(int p) const {
  if (p < 1 || p > kCells || Jersey(p) != -1) return false;
  const bool boxScore = pageFormat_ == kBoxScorePage;
  for (int b = 1; b <= (boxScore ? kBoxes : 2); ++b) {
    const BoxReading& box = CachedBox(p, b);
    if (box.count > 0 || box.doubtful) return true;
  }
  if (boxScore) return false;
  for (int i = 0; i < kZoneColumns; ++i)
    for (int j = 0; j < kZoneRows; ++j) {
      if (forms::ScanZoneGrid()[i][j] == forms::kArcZone) continue;
      const ZoneReading& zone = CachedZone(p, i, j);
      if (zone.shot > 0 || zone.doubtful) return true;
    }
  return false;
}

bool ScannedPage::PenDotsInLine() const {
  for (int p = 1; p <= kCells; ++p)
    for (int b = 1; b <= (pageFormat_ == kBoxScorePage ? kBoxes : 2); ++b)
      if (CachedBox(p, b).dotsInLine) return true;
  return false;
}

int ScannedPage::LocateFormGrid() {
  for (auto* a : {&marks_.TopMarkX, &marks_.RightMarkY, &marks_.LeftMarkY, &marks_.BottomMarkX}) a->fill(-1);
  marks_.top = marks_.right = marks_.left = marks_.bottom = 0;
  locateError_ = 0;
  bars_.clear();
  blur_ = -1;
  ink_ = InkMeasure();
  sharpCorners_ = -1;

  int error = FindUpperLeftCorner();
  if (error == 0) error = FindEdgeMarks();
  dirtyPaper_ = error == 0 && MarginSpecks() >= kDirtyMargin;
  const bool blackAndWhite = grey_.isNull();
  if (error == 0) error = blackAndWhite ? CheckBarThickness() : CheckBlur();
  if (error == 0) error = LayOutCells();
  // A pen lighter than the threshold leaves dots like dust of its strokes, lined up as the strokes
  // ran (ClearDirt): its page is read as one with clean margins, whatever its margins hold, and
  // judged by the dots it keeps.
  if (error == 0 && dirtyPaper_ && PenDotsInLine()) {
    dirtyPaper_ = false;
    Forget();
    for (int p = 1; p <= kCells; ++p) ReadJersey(p);
  }
  if (error == 0 && blackAndWhite) error = CheckThinLines();
  const Survey survey = error == 0 ? SurveyMarks() : Survey();
  std::vector<int> widths;
  if (error == 0 && blackAndWhite) {
    // Strokes this thin are gone where the pen left a little less ink: the page is read when they
    // stand whole on every line, as a fine pen's sharp strokes do, not when some broke up.
    widths = PenStrokeWidths();
    ink_.penWidth = PenStrokeWidth(widths);
    if (ink_.penWidth >= 0 && ink_.penWidth < kMinPenWidth && survey.broken > 0) error = kPenTooFaint;
  }
  for (int p = 1; p <= kCells && error == 0; ++p) {
    // Where the grey levels show a jersey's dark strokes lying over a border, they are the hand's:
    // the cell's doubt shows them.
    auto dark = [&](int b) { return CachedBox(p, b).touching && !CachedBox(p, b).faint; };
    const bool doubtful = !blackAndWhite && (dark(1) || dark(2)) ? ScanDoubt(p, 1) || ScanDoubt(p, 2) : JerseyDoubtful(p);
    if (Jersey(p) == -1 && (doubtful || (blackAndWhite && MarkedWithoutJersey(p)))) error = kPenTooFaint;
  }
  if (error == 0) error = JudgeMarks(survey);
  // A page holding neither a pen mark nor a jersey is told as such, not refused for strokes it
  // does not hold: what the bands then show is the steps of a turned page's lines.
  bool marked = survey.marks;
  for (int p = 1; p <= kCells && !marked; ++p) marked = Jersey(p) != -1;
  if (error == 0 && blackAndWhite && marked && StrokesThinnedAway(widths)) error = kPenPartlyLost;
  if (error == 0) return 0;
  locateError_ = error;
  pageFormat_ = kNoPage;
  return error;
}

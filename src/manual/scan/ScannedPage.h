#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class ScanProgress;

// A scanned page of the paper input form and everything read from it: the calibration marks
// along its four edges, its format (box-score or shot-chart page), the rectangle of every box
// and zone of its fifteen player cells, the jersey number of each cell, and the strokes and
// shots read from the boxes and zones.
//
// Positions are pixels of the image, x to the right and y downward from its top-left corner.
// Ink is a pixel of the colour value 0 exactly; a position off the image is never ink.
// Failures come back as string ids; the window shows them under "Read Error on Page".
// The reader's rules each have a file of their own (finding the page, the layout, reading a box,
// reading a zone, the page's judgement, the touch-ups and review), listed at the head of
// ScannedPage.cpp.
class ScannedPage {
 public:
  static constexpr int kCells = 15;
  static constexpr int kBoxes = 22;
  static constexpr int kZoneColumns = 27;
  static constexpr int kZoneRows = 15;
  static constexpr int kMaxMarks = 100;

  // PageFormat values.
  static constexpr int kNoPage = 0;
  static constexpr int kBoxScorePage = 1;
  static constexpr int kShotChartPage = 2;

  // Marks counted on the bottom edge of each page (the lower-right corner mark counted).
  static constexpr int kBoxScoreBottomMarks = 28;
  static constexpr int kShotChartBottomMarks = 85;

  // A zone whose share of marked pixels lies between the two thresholds holds a missed shot;
  // at the upper one or above, a made shot.
  static constexpr double kLowerThreshold = 0.2;
  static constexpr double kUpperThreshold = 0.8;

  // Blur of the calibration marks' edges (the standard deviation of their spread, in page units)
  // above which a page is refused: beyond it the strokes of a fine pen thin out and vanish at the
  // black-and-white threshold, and a page would read fewer strokes than it holds. The shot-chart
  // page reads the share of ink in a zone, which falls under its lower threshold sooner as the
  // lines of a missed shot's cross thin: where they fall thinnest on the pixels, a cross is lost
  // at a blur of 0.57 units (1.5 pixels on a Letter page) while all read at 0.52. Between that
  // blur and the box-score page's limit a shot-chart page is read with each zone whose share of
  // ink in the grey levels, against the calibration marks' ink, gives another shot than its
  // black-and-white pixels doubtful (a page whose values are mostly doubtful is refused below).
  static constexpr double kMaxBlurBoxScore = 0.78;
  static constexpr double kMaxBlurShotChart = 0.53;
  // The location's failure for such a page (string id): "Picture too blurred to be read".
  static constexpr int kTooBlurred = 1249;

  // A page without grey levels (a 1-bit scan) shows a blur only through what the black-and-white
  // threshold left of the printed lines and the pen's marks: lines thin out as the blur grows
  // (or thicken under a light threshold) and, once no wider than the blur's spread, break into
  // dots and vanish, the thinnest first; corners round off. Such a page is refused as too blurred
  // when
  // - its calibration bars, printed 2 units thick, are on average thinner than kMinBarThickness
  //   of that across the edge scans: the threshold eats into every line;
  // - the corners of its corner marks are rounded by more than kMaxRounding page units (the
  //   radius of the rounding that the pixels missing from their squares make) while its bars are
  //   no thicker than kThickBars of what the form prints: the blur that rounds them this far
  //   wipes out strokes as thin as the printed jerseys' (a threshold lighter than that keeps the
  //   bars thicker and thin strokes longer: there, by more than kMaxRoundingThick);
  // - on a box-score page, the thin rules (1 unit: the shot block's dividers and the rows' lines)
  //   are found over less than kMinRulesFound of their length where the marks place them: they
  //   have broken up or vanished, and pen strokes no wider than they are with them;
  // - on a shot-chart page, a zone holds marked pixels over more than kFaintShare of its read
  //   part but no more than the lower threshold: the lines of a cross thinned to dots, no longer
  //   read as the shot they were (ink in its corners only, beside a zone holding a shot, or
  //   coming in over its edge in line with an arm of that shot's mark, is the end of that mark
  //   drawn over the line). (The diagrams' grid is printed grey, and whether it shows at all is
  //   the threshold's choice: it tells nothing of the blur.) Nor is ink that is a pen's strokes
  //   kept whole, on a page whose corner marks are rounded by no more than kSharpCorners page
  //   units (a turned page's squares counted square): kWholeStrokes of its marked pixels or more
  //   stand in a square of two by two marked pixels, and its largest piece is longer than twice as
  //   wide or, the ink over twice kFaintShare of the read part, it fills less than kSolidMark of
  //   the smallest convex shape round it. That is a fine pen's cross, or the end of one pushed
  //   against the zone's line, as the threshold keeps it on a sharp page: doubtful where it shows
  //   no shot, and the hand's doubt, not the scan's, when the page's doubts are judged. What the
  //   blur leaves of a cross is lines a pixel across, or its middle alone, a small blot.
  static constexpr double kMinBarThickness = 0.8;
  static constexpr double kMaxRounding = 2.0;
  static constexpr double kMaxRoundingThick = 2.2;
  static constexpr double kThickBars = 1.1;
  static constexpr double kMinRulesFound = 0.25;
  static constexpr double kFaintShare = 0.05;
  static constexpr double kWholeStrokes = 0.8;
  static constexpr double kSharpCorners = 1.1;

  // What is read of a box: the columns from the inner edge of its printed left border to that of
  // its right one (the marks place the borders' lines, the threshold thickens or thins every line
  // as it did the bars), along the box's lines on a turned page, on the scan lines of the middle
  // half of its height. Its rectangle stays where the marks put it, for the review's frame.
  //
  // How sure a reading is. The boxes and zones are read on the black-and-white page; a reading is
  // doubtful when the page does not show it plainly:
  // - a box: its strokes, followed from scan line to scan line on the columns that are ink on most
  //   of a line's five rows (a speck's few rows are none), are not each whole over at least half
  //   of the lines or are not as many as the count (a piece of a stroke, a stroke broken along its
  //   length; on a page with grey levels, not where those show the stroke's ink across the break,
  //   lighter where the pen eased off); ink stands at the inner edge of a border on a quarter of the lines or more, or a
  //   border's inner edge stands more than kEdgeFurtherIn pixels further in, from where the marks
  //   place it, than along the boxes nearest it on its line, or kEdgeFurtherInAnywhere (and the
  //   page's drift) than borders printed alike on that side stand anywhere on the page: a stroke
  //   touching or across the border (on a page with grey levels, in those or in its black and
  //   white, there where the grey levels' edge stands kEdgeFurtherInGrey further in too, and
  //   kEdgeFurtherInGreyPerNoise for each grey level of the page's noise); on a page
  //   with grey levels, where the boxes along a line may all hold a stroke alike, an upright line
  //   stands more than kLineWiderThanLevel pixels wider than the widest of the page's level lines of
  //   its printed width, its middle inward of where the marks place it, or a label block's edge
  //   stands more than kBlockEdgeFurtherIn pixels further in than the rule above it that faces the
  //   same way would without a stroke over it (the units box's left outline for the middle block's
  //   right edge); or, on a side line with no box beyond it or between the tens and units boxes,
  //   measured along the line in windows of a few rows against the same line above and below the
  //   read band (the box's other rows, the boxes above and below it on the line, for the tens and
  //   units boxes the line's width in the cells above and below), two windows of the band stand
  //   more than kEdgeInOverBand pixels further in (twice that in black and white and on a turned
  //   page), or more than kLineWiderOverBand wider (kLineWiderOverBandWhole in black and white; in
  //   the grey levels, more than twice the spread of the line's widths beside the band where that
  //   is less, from kLineWiderOverBandLeast, and more than kLineWiderOverSteps times the middle and
  //   kLineWiderOverUpperSteps times the upper quartile of the changes of its width from one
  //   window to the next in the boxes or cells above and below, the noise of a blurred line (up
  //   to kLineWiderPerNoise pixels for each grey level of the page's noise; on the line between
  //   the tens and units boxes, not where three windows in a row stand wider than a clean page's
  //   limit by more than kLineWiderHeldOverSteps times the band's own changes from one window to
  //   the next, a widening that holds down the box's rows as noise does not): a stroke lying wholly
  //   over the line may show only as its outer side a little wider; on a shot chart's number strip
  //   kLineWiderOverBandStrip, twice that in black and white); in the grey levels, a label block's
  //   edge or the shot rows' middle rule (against its windows no wider than the line prints) two
  //   windows more than kEdgeInOverBlockOrRule further in, twice that on a turned page. A sheet
  //   fed aslant drifts:
  //   its columns move sideways by part of a pixel or more from one row of boxes to another, and
  //   under paper shaded down the page a threshold makes the lines thicker in some
  //   rows than in others; where either moves the edges by kEdgeDrift pixels or more, a page
  //   without grey levels shows edges a whole pixel off here and there, and both limits grow by
  //   half a pixel (on a turned page, from twice kEdgeDrift). The limit for borders anywhere grows
  //   by half a pixel for black and white (the page's own or that of its grey levels) on a turned
  //   page too, whose upright lines step from one pixel column to the next down their length.
  //   Or a stroke on the band's first or last line runs on unbroken past the box's top or bottom
  //   border into the rows the box beyond is read on;
  // - a box, on a page with grey levels, besides: along each scan line, each column the median
  //   grey level of the line's five rows, the strokes (at least two columns kInkDepth, or five
  //   times the median's noise, darker than the line's paper) are not those the black and white
  //   shows on more than a line or two, or two strokes, or a stroke and a border, are not parted
  //   by columns kInkMargin above the black-and-white threshold (fused, or about to). A light pen
  //   whose strokes come through whole is sure, however light;
  // - a zone, on every page: the share of its black-and-white pixels lies from kCrossShare to
  //   under kFilledShare (a cross thickened by the blur and the threshold, a disc partly lost, a
  //   scribbled disc or a spiral with the paper showing through; not a broad pen's whole cross,
  //   one piece from corner to corner whose arms leave twice kCrossWhite of the paper white
  //   between them), a zone read as no shot keeps kSpeckPixels marked pixels or more that are no
  //   end of a mark beside it (a cross pushed against the zone's line, most of it out of the read
  //   part; what the threshold left of a cross), or the shape of its marks leaves a cross or a
  //   filled zone open (see kCrossWhite and kArmDirections);
  // - a zone, on a page with grey levels: the share of ink in its grey levels, each pixel's
  //   darkness over that of the zone's darkest pixels against the paper about the zone, gives
  //   another shot than the share of its black-and-white pixels (a mark lighter than the
  //   threshold, a cross thinned away, a made shot's disc partly lost);
  // - a zone, without grey levels: that share lies within kShareMargin of the lower threshold, or
  //   its mark lies in kBrokenMark pieces or more.
  // The pen's touch-ups are in the grey levels as black and white. The margins grow with the
  // page's noise, the spread of the paper's levels about their own median beside the calibration
  // bars (a page shaded from one side to the other adds nothing to it).
  static constexpr int kThreshold = 128;        // the black-and-white threshold of a grey page
  static constexpr double kInkMargin = 20;      // grey levels, at least
  static constexpr double kInkDepth = 25;       // below the paper: ink that the threshold may miss
  static constexpr double kEdgeFurtherIn = 0.75;  // pixels
  static constexpr double kEdgeFurtherInAnywhere = 1.5;
  static constexpr double kEdgeDrift = 0.05;
  static constexpr double kEdgeFurtherInGrey = 0.2;
  static constexpr double kEdgeFurtherInGreyPerNoise = 0.05;  // from that, per grey level
  static constexpr double kLineWiderThanLevel = 0.4;
  static constexpr double kBlockEdgeFurtherIn = 1.1;
  static constexpr double kEdgeInOverBand = 0.4;
  static constexpr double kEdgeInOverBlockOrRule = 0.6;
  static constexpr double kLineWiderOverBand = 0.4;
  static constexpr double kLineWiderOverBandLeast = 0.2;  // twice the line's spread, from this
  static constexpr double kLineWiderOverSteps = 5.25;      // the width's changes along the line:
  static constexpr double kLineWiderOverUpperSteps = 2.0;  // their middle, their upper quartile
  static constexpr double kLineWiderPerNoise = 0.1;  // from those, no more than this per grey level
  static constexpr double kLineWiderHeldOverSteps = 1.0;  // the jersey's line: widened down the band
  static constexpr double kLineWiderOverBandWhole = 1.5;
  static constexpr double kLineWiderOverBandStrip = 1.0;  // a shot chart's number strip
  static constexpr double kLineAsPrinted = 0.5;  // wider than the line prints, by no more
  // Dust on a page whose side margins show it (ClearDirt): a dot in a box's band touching no other
  // ink, of kDirtPixels or fewer spanning kDirtSpan rows and columns or fewer, is no stroke. Such
  // dots in line, each within kDotsApart columns of the next, are a light pen's stroke: kDotsInLine
  // of them in a box and the page is read as one with clean margins; two that would change a
  // box's count leave it doubtful.
  static constexpr int kDirtPixels = 5;
  static constexpr int kDirtSpan = 3;
  static constexpr int kDotsInLine = 3;
  static constexpr double kDotsApart = 2;
  static constexpr int kDirtyMargin = 2;  // lone ink pixels in the side margins of a dirty page
  static constexpr double kShareMargin = 0.04;
  static constexpr double kCrossShare = 0.7;
  static constexpr double kFilledShare = 0.85;
  static constexpr int kSpeckPixels = 6;
  static constexpr int kBrokenMark = 3;
  // What tells a cross from a filled zone where the share of marked pixels does not. A zone's
  // marked pixels leave the paper white between a cross's arms round their middle, where a filled
  // zone's cover it as they cover the middle: from kCrossWhite more of two opposite quarters of
  // that ring white than of the middle, a share at the upper threshold or above is a broad pen's
  // cross, a missed shot (doubtful, as a missed or a made shot, with any paper there up to twice
  // that). A piece of them that reaches kCrossReach of the read part's width and height (an arm
  // from corner to corner) is a fine pen's cross, a missed shot, under the lower threshold.
  static constexpr double kCrossWhite = 0.05;
  static constexpr double kCrossReach = 0.6;
  // A cross's arms cover the middle where they meet: of the middle's disc (see kCrossWhite) a
  // broad pen's cross leaves no more than kCrossMiddlePaper white, a disc scribbled back and forth
  // leaves paper between its passes there too.
  static constexpr double kCrossMiddlePaper = 0.05;
  // A sheet bowed sideways by this many pixels or more at mid-height has its rows moved back.
  static constexpr double kMinBow = 0.75;
  // A broad pen's cross may leave no paper in the read part at all; its arms run on out of it to
  // the zone's lines, and the paper lies between them there. Looking out from the marks' middle in
  // kArmDirections directions, the ink runs on to kArmOut of the zone's width or to its edge
  // along each arm, and stops within kArmPaper of it between two arms: kCrossArms arms so parted
  // may be a cross. A felt-tip pen's ink spreads into the paper and fills in the arms' corners
  // round the middle, leaving short stubs of paper between short, thick arms: the ink runs on past
  // the read part, to kSpreadArmOut of the zone's width, along each arm, and the paper between
  // them reaches in to kSpreadArmPaper of it, the read part's edge (gaps of paper in the ink
  // shorter than kArmGap pixels, a filled disc's pinholes, passed over). A hand's filled blob, its
  // outline uneven and running out to the lines here and there, parts its ink so too (3 to 8
  // times): such a zone keeps the made shot its share gives, doubtful.
  static constexpr int kArmDirections = 48;
  static constexpr double kArmOut = 0.45;
  static constexpr double kArmPaper = 0.35;
  static constexpr double kSpreadArmOut = 0.36;
  static constexpr double kSpreadArmPaper = 0.30;
  static constexpr double kArmGap = 2;
  static constexpr int kCrossArms = 4;
  // Without grey levels, a light pen's disc comes through the threshold smaller than drawn, its
  // outline uneven, and may leave paper round it in the read part as a broad pen's cross does
  // between its arms. A zone read as a missed shot whose marks make one solid blob (filling
  // kSolidMark of the smallest convex shape round them, which leaves the read part's corners out)
  // over kEatenShare of the read part or more is doubtful: a made shot's disc, eaten into.
  static constexpr double kSolidMark = 0.9;
  static constexpr double kEatenShare = 0.4;
  // A page whose pen the reader cannot count on is refused: "Pen marks too faint to be read".
  // - A player cell's number boxes hold ink whose strokes are doubtful and give no player: the
  //   cell's row could not be shown at all (a light pen that the black-and-white threshold left
  //   out, strokes thinned away by the blur).
  // - On a page without grey levels, its widest pen strokes (the 90th percentile of the widths
  //   across the boxes' bands) are thinner than kMinPenWidth page units and some of them broke
  //   up: strokes that the threshold thins this far are gone where the pen left a little less ink.
  //   A fine pen's sharp strokes, whole on every line, are read.
  // - On a page without grey levels, a cell without a jersey holds strokes in its count boxes or
  //   more than kMarksWithoutJersey marked pixels in its diagram's zones (more than a few specks
  //   of dirt): its number has vanished where its marks have not.
  // - On a page without grey levels, kBrokenBoxes boxes or zones or more hold marks in pieces or
  //   what is left of a cross: the pen stands at the edge of what the threshold keeps, and where
  //   it left a little less ink, marks are gone whole.
  // - Most of the values whose box or zone holds ink (at least kFewestJudged of them; a third
  //   without grey levels) are doubtful: 1337 when the grey strokes of most doubtful boxes stand
  //   near or above the threshold (a light pen) or the page has no grey levels, else 1249 where
  //   the page's measured blur passes kBlurredMarks page units (a blur of 1.3 pixels on a Letter
  //   page, which begins to join a pen's strokes). A sharper page is read, its values doubtful for
  //   the hand's strokes by or over the lines each shown as such.
  // On a page with grey levels, a cell whose jersey reads as none for dark strokes lying over its
  // boxes' borders (the hand's, not the scan's) shows its doubt: it refuses no page.
  static constexpr int kPenTooFaint = 1337;
  static constexpr int kFewestJudged = 4;
  static constexpr double kBlurredMarks = 0.5;
  static constexpr int kBrokenBoxes = 2;
  static constexpr int kMarksWithoutJersey = 40;
  static constexpr double kMinPenWidth = 0.9;
  // A page without grey levels whose pen strokes came through the threshold only in part is refused
  // with advice to scan it in grey: "Pen marks partly lost in the black and white of the scan
  // (scan the page again, in grey levels)". Its corner marks are rounded by more than
  // kRoundedCorners page units (blur; a turned page's squares count as square) and its strokes'
  // median width is under kThinnedStrokes of that rounding: they stood barely above the threshold,
  // and where the pen left a little less ink, strokes are gone whole.
  static constexpr int kPenPartlyLost = 1361;
  static constexpr double kRoundedCorners = 0.78;
  static constexpr double kThinnedStrokes = 0.7;

  // Slant (shift across per pixel along an edge) above which a page is refused.
  static constexpr double kMaxSlant = 0.04;
  // How far, in page units, a mark may lie from where the form prints it.
  static constexpr double kMarkTolerance = 4.0;
  // An edge scan's second look passes over runs shorter than the upper-left corner mark by this
  // factor: specks, not bars.
  static constexpr int kDotOfCorner = 10;

  // The centres of the calibration marks found along each edge. Entry 0 is the corner mark the
  // scan started from, entries 1 to n the marks crossed, the last the corner mark at the far
  // end; entries past it hold -1. The counts are the n of each edge (0 before its scan).
  struct Marks {
    std::array<qint16, kMaxMarks + 1> TopMarkX{};
    std::array<qint16, kMaxMarks + 1> RightMarkY{};
    std::array<qint16, kMaxMarks + 1> LeftMarkY{};
    std::array<qint16, kMaxMarks + 1> BottomMarkX{};
    int top = 0, right = 0, left = 0, bottom = 0;
  };

  // A rectangle that includes both of its corners.
  struct Rect {
    qint32 left = 0, top = 0, right = 0, bottom = 0;
  };

  // One shot read from a zone of a court diagram, or a zone read as no shot that the page does
  // not show plainly empty (none).
  struct Shot {
    int i = 0, j = 0;   // zone column and row
    double ratio = 0;   // share of marked pixels in the zone's interior
    bool made = false;
    int x = 0, y = 0;   // position in the court frame
    bool threePoint = false;
    bool doubtful = false;  // the page does not show this reading plainly
    bool none = false;      // no shot read (only listed when doubtful)
  };

  // What ReadShotZones read from one player cell.
  struct ShotReading {
    QString ScanFgList, ScanF3List;  // items ",1-x-y" (made) or ",0-x-y" (missed)
    qint32 ScanFgMade = 0, ScanFgMissed = 0, ScanF3Made = 0, ScanF3Missed = 0;
    std::vector<Shot> shots;  // in reading order
    // The zones read as no shot whose reading is doubtful, in reading order.
    std::vector<Shot> doubtfulNone;
    // Doubtful readings among the shots and the empty zones.
    int Doubtful() const;
  };

  // A box's stroke count and whether the page shows it plainly.
  struct Tally {
    int count = -1;
    bool doubtful = false;
  };

  ScannedPage();

  // The page to read, kept as Format_RGB32, and the same page in the grey levels it was scanned
  // in, on which the location measures how blurred the page is (kept as Format_Grayscale8). A
  // page without grey levels (a 1-bit scan) is measured on its lines instead (kMinBarThickness
  // above). Loading a new page leaves the format and the rectangles of the last one until the
  // next location.
  void SetImage(const QImage& image, const QImage& grey = QImage());
  const QImage& Image() const { return image_; }
  // Whether the page came with its grey levels (a grey or colour scan), not as a 1-bit scan.
  bool HasGreyLevels() const { return !grey_.isNull(); }

  // One pixel of the touch-up pen: ink (black) or paper (white).
  struct PenPixel {
    QPoint at;
    bool black = true;
  };
  // The touch-up pen: sets the pixels, in order, in the page read and in its grey levels (0 or
  // 255), pixels off the page left alone. The pixels whose value changed make one touch-up; they
  // come back (none for white on white). A new image forgets the touch-ups.
  QRegion TouchUp(const std::vector<PenPixel>& pixels);
  // The number of touch-ups so far: a moment to ask from.
  int TouchUps() const { return int(touchUps_.size()); }
  // The part of count box b of cell p that its reading sees: the columns between the inner edges
  // of its printed borders and the rows of its read band (on a turned page, as far as the band
  // reaches along the box's lines). Empty when the box has no scan line.
  QRect ReadArea(int p, int b) const;
  // Whether a touch-up from moment on changed pixels of the part of box b of cell p that is read
  // (the boxes of the format held), or of the read part of zone (i, j) of cell p.
  bool BoxTouchedSince(int p, int b, int moment) const;
  bool ZoneTouchedSince(int p, int i, int j, int moment) const;
  // The page as the review shows it, the part within area: on a page with grey levels those
  // levels (which hold the pen's touch-ups) with the shot zones' reading colours, red and green,
  // over them; on a page without, the page read.
  QImage ReviewPicture(const QRect& area) const;

  // Optional: the wait window and the picture (nothing is told without it).
  void SetProgress(ScanProgress* progress) { progress_ = progress; }
  // The progress value as the reading left it (the wait window's bar).
  int ProgressValue() const { return progressValue_; }
  void SetProgressValue(int value) { progressValue_ = value; }
  // Uniform numbers in [0, 1) that spread shots over their zone's square. The default is a
  // fixed-seed generator; SetSeed restarts it.
  void SetRandomSource(std::function<double()> random) { random_ = std::move(random); }
  void SetSeed(quint64 seed);
  // The thresholds of the shot-zone reader, read for every zone.
  void SetThresholds(double lower, double upper) {
    Forget();
    lower_ = lower;
    upper_ = upper;
  }

  // Finds the marks, decides the format, lays out every box and zone and reads each cell's
  // jersey. Returns 0, or the string id of the failure (the format is then 0).
  int LocateFormGrid();
  // Same from marks already in place (the second half of the location).
  int LayOutCells();

  int PageFormat() const { return pageFormat_; }
  void SetPageFormat(int format) {
    Forget();
    pageFormat_ = format;
    spansFormat_ = kNoPage;  // rectangles set by hand are read as they are
  }
  // String id of the last location's failure, 0 after a success.
  int LocateError() const { return locateError_; }
  // The blur the last location measured on the calibration marks, in page units; -1 when it
  // measured none (no grey levels, or the marks were not found).
  double MeasuredBlur() const { return blur_; }
  // The grey levels' noise over the paper the last location measured (a standard deviation), 0
  // without grey levels.
  double MeasuredNoise() const { return noise_; }
  // What the last location measured on a page without grey levels; -1 where it measured nothing
  // (a page with grey levels, a measure of the other format, or the page not located so far).
  struct InkMeasure {
    double barThickness = -1;  // the calibration bars' mean thickness, in units of the printed 2
    double rulesFound = -1;    // box-score page: the share of the thin rules' length found
    int faintZones = -1;       // shot-chart page: the zones holding faint ink
    double penWidth = -1;      // the widest pen strokes' width, in page units (none: -1)
  };
  const InkMeasure& MeasuredInk() const { return ink_; }
  // The work of the last location's search for the upper-left corner mark: the positions of its
  // region it passed and the pixels it read.
  struct CornerSearchWork {
    qint64 positions = 0, reads = 0;
  };
  const CornerSearchWork& CornerSearch() const { return cornerSearch_; }

  const Marks& MarkArrays() const { return marks_; }
  Marks& MarkArrays() { return marks_; }

  // Box-score page: box b (1 to 22) of cell p (1 to 15) and the cell's jersey (-1 none).
  const Rect& Box(int p, int b) const { return boxes_[p][b]; }
  qint16 RowJersey(int p) const { return rowJersey_[p]; }
  // Shot-chart page: tens (1) and units (2) box, zone (i, j) and jersey of cell p.
  const Rect& DigitBox(int p, int d) const { return digitBoxes_[p][d]; }
  const Rect& Zone(int p, int i, int j) const { return zones_[p][i][j]; }
  qint16 CellJersey(int p) const { return cellJersey_[p]; }
  // A box or zone placed by hand; the readings made so far are forgotten.
  void SetBox(int p, int b, const Rect& r) {
    Forget();
    boxes_[p][b] = r;
  }
  void SetDigitBox(int p, int d, const Rect& r) {
    Forget();
    digitBoxes_[p][d] = r;
  }
  void SetZone(int p, int i, int j, const Rect& r) {
    Forget();
    zones_[p][i][j] = r;
  }
  // The jersey of cell p on the page held (RowJersey or CellJersey).
  qint16 Jersey(int p) const;

  // Strokes counted in box b of cell p of the format held: the count most scan lines across
  // the middle half of the box see; -1 when the box has no scan line.
  int ReadTallyCell(int p, int b) const { return ReadTally(p, b).count; }
  // The same with how sure the count is.
  Tally ReadTally(int p, int b) const;
  // Reads cell p's jersey from its tens and units boxes into the array of the format held.
  void ReadJersey(int p);
  // Whether the last jersey reading of cell p came from a doubtful box.
  bool JerseyDoubtful(int p) const { return p >= 1 && p <= kCells && jerseyDoubtful_[p]; }
  // Whether cell p holds pen marks although its jersey reads as none: strokes or shots in its
  // boxes or zones, or ink in any of them (its jersey's boxes included) whose reading is doubtful,
  // as a number left unwritten or a stroke half over the line between its two boxes leaves it.
  // Its values are read and shown doubtful, under no player, until its jersey is written and read;
  // a cell without a jersey and without marks is an unused cell.
  bool MarkedWithoutPlayer(int p) const;
  // Whether no count box and no zone of any cell holds a pen mark or ink whose reading is doubtful
  // (a jersey is no mark): a form nobody wrote on, or a page whose pen the scan lost.
  bool HoldsNoMarks() const;
  // Reads every zone of cell p's court diagram and repaints the zones holding a shot: red for
  // a missed shot, green for a made one (both count as marked on a later reading).
  const ShotReading& ReadShotZones(int p);
  const ShotReading& LastShotReading() const { return shots_; }
  // The court frame's position in the middle of where the reading places the shots of zone
  // (i, j), and the zone whose shots it places nearest a position (within the diagram).
  static QPoint ShotCentre(int i, int j);
  static std::pair<int, int> ZoneAt(double x, double y);

 private:
  enum class Edge { Top, Right, Left, Bottom };

  bool Ink(int x, int y) const;
  bool TouchedSince(const QRect& read, int moment) const;
  // The rows of a box's read band: its scan lines and the two rows above and below them.
  bool ReadBand(const Rect& r, int* top, int* bottom) const;
  // The columns a box is read across (see LayOutSpans).
  struct Span {
    int left = 0, right = -1;
    double slope = 0;  // rows down per column to the right along the box's lines
    double edgeLeft = 0, edgeRight = 0;  // where the marks place the borders' inner edges
  };
  Span ReadColumns(int p, int b) const;
  void LayOutSpans(int p, int lTop, int lBottom);
  double UnitX(double u, int l) const;
  // What the reading of one count box found.
  struct BoxReading {
    int count = -1;
    bool doubtful = false;
    bool inked = false;     // strokes, pieces of strokes or grey ink
    bool broken = false;    // black and white: lines that do not see the count's strokes whole
    bool faint = false;     // grey: the strokes' darkest levels near or above the threshold
    bool touching = false;  // ink at the inner edge of a border on many lines, or across one
    bool unclear = false;   // grey: strokes the black and white does not show alike, or fused
    bool dust = false;        // dusty page: dots cleared as dust, in line, would change the count
    bool dotsInLine = false;  // dusty page: kDotsInLine dots or more in line, a light pen's stroke
  };
  BoxReading ReadBox(int p, int b) const;
  std::array<double, 2> BorderEdges(int p, int b, bool blackAndWhite = false, std::array<double, 2>* widths = nullptr,
                                    std::array<double, 2>* middles = nullptr) const;
  double LineWidthAcross(bool upright, double centre, int from, int to, double slope, int origin) const;
  void MeasureLevelLines();
  bool LineWidenedInward(int p, int b, int side) const;
  double UnstrokedEdge(int p, int b, int side) const;
  double BlockEdgeReference(int p, int b, int side) const;
  // Whether a border of box b of cell p stands further in than the page's other borders like it.
  bool BorderEdgeMovedIn(int p, int b) const;
  // Whether the inner edge of the border on side (0 left, 1 right) of box b of cell p stands further
  // in across the box's read band than the same line shows beside it (see ScannedPageBox.cpp).
  bool LineStandsInOverBand(int p, int b, int side, bool blackAndWhite) const;
  // Where that inner edge stands along the line over the rows of box bb of cell p (box b's line, from
  // where the marks place it beside box b), and the line's
  // width, in windows of a few rows: each window's middle row, its edge in pixels inward from where
  // the marks place it and its width in pixels; along the page's turn, or straight down the columns.
  struct LineWindow {
    double row = 0, edge = 0, width = 0;  // width NaN where the line's outer edge does not show
  };
  void EdgesAlongLine(int p, int b, int bb, int side, bool blackAndWhite, bool alongTurn,
                      std::vector<LineWindow>* windows) const;
  // Whether the upright line on side (0 left, 1 right) of box b is the line between the tens and
  // units boxes.
  bool SharedSideLine(int b, int side) const;
  // The box on the other side of that line from box b: the other number box, or across a shot
  // row's middle rule; 0 where none lies beyond it.
  int BoxBeside(int b, int side) const;
  // The windows of a number box's line in the cells above and below, for LineStandsInOverBand.
  void AddNumberLineBeside(int p, int b, int side, bool blackAndWhite, bool alongTurn,
                           const std::function<void(const LineWindow&, int)>& beside) const;
  int BorderLine(int p, int b, int side) const;
  int BorderKind(int b, int side) const;
  void MeasureBorderEdges();
  void MeasureBorderEdges(bool blackAndWhite);
  // Whether ink runs on unbroken from row y, on the columns x0 to x1 (a stroke's), row by row to
  // row until, never more than two columns narrower, the columns following the stroke as it leans
  // and kept within lo to hi.
  bool InkRunsOn(int x0, int x1, int y, int until, int lo, int hi) const;
  // Whether a stroke crosses a side line of box b into the box beside it on that line (a shot
  // row's other box, the other number box): on the scan lines from `first` (`lines` of them, rows
  // down by `drop` at a column), ink meets the line from both boxes over a few rows each, in line
  // with one another or leaning alike on both sides. Such a stroke is either box's.
  bool StrokeAcrossIntoBoxBeside(int p, int b, int first, int lines, const std::function<int(int)>& drop) const;
  // The readings of the boxes of the page held (p 1 to kCells, b 1 to kBoxes), each made once
  // until the page or its boxes change.
  const BoxReading& CachedBox(int p, int b) const;
  void Forget() {
    boxCache_.clear();
    zoneCache_.clear();
    zonePaper_.clear();
  }
  // What the page's pen marks show as a whole: the values of the cells with a player whose box or
  // zone holds ink, how many of them are doubtful, broken in black and white or light in grey.
  struct Survey {
    int inked = 0, doubtful = 0, broken = 0, faint = 0;
    bool marks = false;  // a count or a shot, or doubtful ink, in any cell's boxes or zones
  };
  Survey SurveyMarks() const;
  bool ScanDoubt(int p, int b) const;
  int JudgeMarks(const Survey& survey) const;
  // What the reading of one zone found.
  struct ZoneReading {
    double ratio = 0;   // share of marked pixels in its read part
    qint64 total = 0;   // pixels read
    int shot = 0;       // 0 none, 1 missed, 2 made
    bool doubtful = false;
    bool inked = false;  // marked pixels beyond a speck's, or ink in its grey levels
    bool broken = false;  // black and white: its mark in pieces
    bool spill = false;   // black and white: ink only in its corners, beside a zone holding a shot
    bool faint = false;   // grey: more of a shot in its grey levels than in black and white
    bool shapeOnly = false;  // doubtful for nothing but the shape the hand gave its marks
    bool whole = false;   // black and white: its marks are pen strokes kept whole (see kWholeStrokes)
  };
  struct MarkShape {
    int pieces = 0;
    double reach = 0;  // of the largest piece
    double white = 0;  // more of two opposite quarters of the ring round their middle left white
    bool middle = false;  // a piece reaches into the middle third across or down, out of the corners
    double middleX = 0, middleY = 0;  // where the marks' middle lies on the page
    int enclosed = 0;
    double middlePaper = 0;  // pixels of paper shut in by the marks, out of touch with the read part's edge
    bool wide = false;       // kWholeStrokes of the marked pixels or more in squares of two by two
    bool elongated = false;  // the largest piece longer than twice as wide
  };
  MarkShape ShapeOfMarks(const Rect& interior) const;
  bool CrossArmsOut(const Rect& zone, const MarkShape& shape) const;
  int ArmsOutOfZone(const Rect& zone, const MarkShape& shape, double out, double paper, double gap) const;
  bool DiscEatenInto(const Rect& interior, double share, const MarkShape& shape) const;
  double MarkSolidity(const Rect& interior) const;
  bool EndsOfArmsBeside(int p, int i, int j) const;
  ZoneReading ReadZone(int p, int i, int j) const;
  // The same, each zone read once until the page or its zones change (the colours a reading
  // repaints count as the marks they cover).
  const ZoneReading& CachedZone(int p, int i, int j) const;
  double MeasureNoise() const;
  double PaperAround(const Rect& area) const;
  const std::vector<double>& ZonePaper(int p, int i, int j) const;
  void Progress(int value);
  int FindUpperLeftCorner();
  int MarginSpecks() const;
  // Whether the box of a cell on a page whose margins show dust holds dots lined up as a light
  // pen's strokes (BoxReading::dotsInLine).
  bool PenDotsInLine() const;
  int ScanEdge(Edge edge);
  int FindEdgeMarks();
  int FindEdgeMarksOnce();
  void ClearEdgeMarks();
  int ScanEdges();
  int CheckEdges();
  bool OtherEdgesFitAFormat(int edge) const;
  int CheckMarks() const;
  double MeasureBlur(double* paperLevel = nullptr, double* inkLevel = nullptr) const;
  int CheckBlur();
  double MeanBarThickness() const;
  int CheckBarThickness();
  double BarRounding() const;  // in pixels
  double CornerRounding() const;  // in pixels, a turned page's squares counted square
  bool PenStrokesKept(const ZoneReading& zone) const;
  int CheckThinLines();
  std::vector<int> PenStrokeWidths() const;
  double PenStrokeWidth(std::vector<int> widths) const;
  bool StrokesThinnedAway(std::vector<int> widths) const;
  bool MarkedWithoutJersey(int p) const;
  double ThinRulesFound() const;
  int FaintZones() const;
  static Rect ZoneInterior(const Rect& zone);
  // The share of marked pixels (black, red or green) in a zone's read part; 0 when it is empty.
  double MarkedShare(const Rect& interior, qint64* total = nullptr, qint64* marked = nullptr) const;
  double X(int c, int l) const;
  double Y(int l, int c) const;
  void LayOutBoxScoreCell(int k, int m, double tH, double tV);
  void LayOutShotChartCell(int k, int m, double t);
  const Rect& TallyRect(int p, int b) const;
  double NextRandom();

  QImage image_;
  QImage grey_;
  ScanProgress* progress_ = nullptr;
  int progressValue_ = 0;
  std::function<double()> random_;
  quint64 randomState_ = 0;
  double lower_ = kLowerThreshold;
  double upper_ = kUpperThreshold;

  int pageFormat_ = kNoPage;
  int locateError_ = 0;
  Marks marks_;
  // The bars crossed by the edge scans (the corner marks apart): position along the edge and the
  // tracking line across it, re-centred on the bar.
  struct Bar {
    bool alongX = true;
    int along = 0, across = 0;
    int thickness = 0;  // its run along the scan, in pixels
  };
  std::vector<Bar> bars_;
  // The edge scans (FindEdgeMarks): the upper-left corner mark's size across and down, in pixels;
  // whether a run longer than a bar but shorter than that ends an edge (the first pass) or is a
  // bar lengthened by a speck (the second); the first edge a first pass ended on such a run (-1
  // none), and the marks a second pass took as lengthened bars (edge, index).
  int cornerWidth_ = 0, cornerHeight_ = 0;
  CornerSearchWork cornerSearch_;
  bool speckedBars_ = false;
  bool dotsPassed_ = false;  // the scan passes over runs too short for a bar (a second look)
  int shortCornerEdge_ = -1;
  std::vector<std::pair<Edge, int>> specked_;
  bool dirtyPaper_ = false;  // the side margins beyond the edge marks hold specks of dirt (MarginSpecks)
  double blur_ = -1;
  InkMeasure ink_;
  mutable int sharpCorners_ = -1;  // PenStrokesKept: the corner marks within kSharpCorners (1), not (0), not measured (-1)
  double paperLevel_ = 255, inkLevel_ = 0;  // grey levels of the paper and the marks' ink
  double noise_ = 0;                          // the grey levels' noise over the paper (sigma)
  // The median grey level of each 32-pixel tile of the page, made when first needed.
  mutable std::vector<quint8> paperTiles_;
  mutable int paperColumns_ = 0;
  std::vector<QRegion> touchUps_;  // the pixels each touch-up changed
  mutable std::vector<std::optional<BoxReading>> boxCache_;
  mutable std::vector<std::optional<ZoneReading>> zoneCache_;
  // The paper along each row of each zone's read part (see ZonePaper), by band of zones once measured.
  mutable std::vector<std::vector<double>> zonePaper_;
  mutable std::vector<bool> bandPaper_;
  double spanH_ = 0, spanV_ = 0;
  // How far each row of the left and right edges' marks stands sideways of the line between the
  // edge's corner marks, in pixels, where the sheet drifted sideways in a bow (see MeasureBow).
  std::array<double, kMaxMarks + 1> rowDrift_{};
  void MeasureBow();
  std::vector<double> across_;  // where the form prints the top marks, in page units
  double lineSpread_ = 0;       // how far the threshold moved each edge of a line outward, pixels
  std::array<std::array<Span, kBoxes + 1>, kCells + 1> spans_{};
  int spansFormat_ = kNoPage;   // the format the spans were laid out for
  // Where borders' inner edges stand from where the marks place them: along each line's side (by
  // 2 BorderLine + side) each box's middle row and edge, by row, and anywhere on the page for each
  // side and kind of border (by 3 side + BorderKind; NaN: not measured); and how far the page's
  // columns drift sideways between its rows of boxes, in pixels. The edges twice on a page with
  // grey levels: as those show them, and as its black and white does.
  std::array<std::map<int, std::vector<std::pair<double, double>>>, 2> lineEdges_;
  std::array<std::array<double, 6>, 2> edgeAnywhere_{};
  double edgeDrift_ = 0;
  // On a page with grey levels, as those show them: the inner edge (as BorderEdges), the width of
  // the printed line on each side of every box and its middle (by cell, box and side; NaN where it
  // does not show, a label block's width never), and the widest level lines of each printed width
  // (by BorderKind; NaN: not measured), in pixels.
  std::array<std::array<std::array<double, 2>, kBoxes + 1>, kCells + 1> innerEdges_{};
  std::array<std::array<std::array<double, 2>, kBoxes + 1>, kCells + 1> lineWidths_{};
  std::array<std::array<std::array<double, 2>, kBoxes + 1>, kCells + 1> lineMiddles_{};  // inward
  std::array<double, 3> levelWidest_{};

  std::array<std::array<Rect, kBoxes + 1>, kCells + 1> boxes_{};
  std::array<qint16, kCells + 1> rowJersey_{};
  std::array<std::array<Rect, 3>, kCells + 1> digitBoxes_{};
  std::array<std::array<std::array<Rect, kZoneRows>, kZoneColumns>, kCells + 1> zones_{};
  std::array<qint16, kCells + 1> cellJersey_{};
  std::array<bool, kCells + 1> jerseyDoubtful_{};
  ShotReading shots_;
};

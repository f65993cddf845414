#pragma once

#include <QImage>

#include <array>

// The main window's hidden court pictures, painted with the zone colours:
// CourtORIG(0) (basket on the left; the display template of a court shown on the left and the
// picture of the court hit test), CourtORIG(1) (basket on the right), picJoueurORIG(0..1)
// (the same courts at 1.25 scale, for the season player charts) and the zone map picZoneCoul.
// The main window owns one object and calls PaintZoneMaps at start; windows copy or read the
// pictures.
//
// Zone colours are Windows long values: index 0 the two-point area (the key included),
// 1 the box colour given to the court's lines, rim and backboard, 2 the three-point area.
using ZoneColourSet = std::array<qint32, 3>;

class CourtPictures {
 public:
  // The unpainted drawings.
  CourtPictures();

  const QImage& CourtORIG(int index) const { return courtOrig_[index]; }
  const QImage& picJoueurORIG(int index) const { return playerCourt_[index]; }
  const QImage& picZoneCoul() const { return zoneMap_; }

  // Paints the four courts with the zone colours and the zone map with its 18 greys. Every
  // painting starts from the unpainted drawings, so a colour that equals one painted earlier
  // can never join two areas.
  void PaintZoneMaps(const ZoneColourSet& zoneColours);
  // Paints CourtORIG(0) and CourtORIG(1) again with new colours (the other pictures keep
  // theirs until the next start).
  void RepaintCourts(const ZoneColourSet& colours);

 private:
  std::array<QImage, 2> courtOrig_;
  std::array<QImage, 2> playerCourt_;
  QImage zoneMap_;
};

// The colour dialog's preview court (a fresh unpainted court) painted with the colours of the
// three swatches; with repaintMain also the main window's two courts.
void PaintZonePreview(QImage& previewCourt, const ZoneColourSet& swatches, bool repaintMain, CourtPictures* mainCourts);

// The court hit test. (x, y) is a click on a court picture in its own pixels; a court shown
// on the right is turned into the court frame first (x := 126 - x, y := 200 - y). The pixel
// of CourtORIG(0) at the position, each coordinate taken to the nearest integer (halves to
// even), decides: two-point or box colour 2, three-point colour 3, anything else 0 (no shot).
int CourtHitTest(const QImage& courtOrig0, const ZoneColourSet& zoneColours, double x, double y, bool courtOnRight);

// The court zone 0..17 of a position in the court frame, from the painted zone map. A position
// off the map is moved to its nearest edge first.
int ZoneNumber(const QImage& zoneMap, double x, double y);

#pragma once

#include <QImage>
#include <QString>

// Loads a scanned form page: a bitmap or TIFF file (its first page), told apart by content.
// The size is read from the header and checked before anything is decoded, and the picture
// comes back as pure black and white in Format_RGB32 (grey below 128 black, no dithering), so
// 1-bit, grey and colour scans read alike; a grey or colour scan also comes back in its grey
// levels, on which the reader measures how sharp the page is, unless it holds no more than two
// (a 1-bit scan saved in grey levels, measured as a 1-bit one).
class ScanImageLoader {
 public:
  struct Result {
    QImage image;     // null on failure
    int errorId = 0;  // 0, or the string id of the failure
    QImage grey;      // Format_Grayscale8, the levels the threshold saw; null for a 1-bit picture
                      // and for one holding two levels at most (a 1-bit scan saved in grey)
  };

  // Narrowest image read: a page scanned at 300 dpi.
  static constexpr int kMinWidth = 2000;
  // Largest side and area that are decoded at all.
  static constexpr int kMaxSide = 32767;
  static constexpr qint64 kMaxPixels = 40'000'000;
  // Image reader's allocation limit, in megabytes.
  static constexpr int kAllocationLimitMb = 256;

  // Failures: 1407 "Invalid picture format" (not a bitmap or TIFF, undecodable, empty, truncated,
  // too large), 1408 (narrower than kMinWidth).
  static Result Load(const QString& path);

  // The same for bytes already in memory.
  static Result Decode(const QByteArray& bytes);

  // Any picture made pure black and white, Format_RGB32.
  static QImage Threshold(const QImage& image);
};

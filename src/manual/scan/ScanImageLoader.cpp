#include "manual/scan/ScanImageLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr int kInvalidPicture = 1407;
constexpr int kResolutionTooLow = 1408;

// An uncompressed bitmap holds its rows in full: a file shorter than its header promises is
// cut short, and the image reader would hand back the rows it found as if whole.
bool BitmapTruncated(const QByteArray& bytes) {
  if (bytes.size() < 54) return true;
  const auto* d = reinterpret_cast<const uchar*>(bytes.constData());
  const quint32 dataOffset = qFromLittleEndian<quint32>(d + 10);
  const quint32 headerSize = qFromLittleEndian<quint32>(d + 14);
  if (headerSize < 40) return false;  // old OS/2 headers: left to the reader
  const qint64 width = qFromLittleEndian<qint32>(d + 18);
  const qint64 height = qAbs(qFromLittleEndian<qint32>(d + 22));
  const int bitsPerPixel = qFromLittleEndian<quint16>(d + 28);
  const quint32 compression = qFromLittleEndian<quint32>(d + 30);
  if (compression != 0 && compression != 3) return false;  // run-length data has no fixed size
  const qint64 stride = ((width * bitsPerPixel + 31) / 32) * 4;
  return qint64(dataOffset) + stride * height > bytes.size();
}

ScanImageLoader::Result Fail(int id) { return {QImage(), id, QImage()}; }

// Whether a picture's grey levels hold two levels at most: a 1-bit scan saved with grey levels
// (black and white alone, or two colours), which tell nothing of how sharp the page was.
bool TwoLevelsAtMost(const QImage& grey) {
  const int width = grey.width(), height = grey.height();
  if (width <= 0 || height <= 0) return true;
  const uchar first = grey.constScanLine(0)[0];
  int second = -1;
  for (int y = 0; y < height; ++y) {
    const uchar* v = grey.constScanLine(y);
    const uchar* const end = v + width;
    // Runs of the first level, then of the first two, with one compare a byte in the common case.
    while (v != end) {
      if (*v == first) {
        ++v;
        continue;
      }
      if (second < 0) second = *v;
      if (*v != second) return false;
      ++v;
    }
  }
  return true;
}

// What each pixel value of a picture with a colour table (1-bit or 8-bit indexed) becomes: its
// grey level and, by it, black or white. Found by converting one pixel of each value as the whole
// picture would be converted, so that a value past the end of the table reads as it would there.
struct IndexedLevels {
  std::array<uchar, 256> level{};
  std::array<QRgb, 256> blackOrWhite{};
};

IndexedLevels LevelsOfIndices(const QImage& image) {
  const int values = image.depth() == 1 ? 2 : 256;
  QImage strip(values, 1, image.format());
  strip.setColorTable(image.colorTable());
  // Written as bytes: setPixel leaves out a value past the table's end.
  uchar* row = strip.scanLine(0);
  if (image.depth() == 1)
    row[0] = image.format() == QImage::Format_Mono ? 0x40 : 0x02;  // values 0 and 1
  else
    for (int i = 0; i < values; ++i) row[i] = uchar(i);
  const QImage colours = strip.convertToFormat(QImage::Format_RGB32);
  const auto* colour = reinterpret_cast<const QRgb*>(colours.constScanLine(0));
  IndexedLevels out;
  for (int i = 0; i < values; ++i) {
    const int level = qGray(colour[i]);
    out.level[size_t(i)] = static_cast<uchar>(level);
    out.blackOrWhite[size_t(i)] = level < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
  }
  return out;
}

// The pixel value at x of a row of a picture with a colour table.
uint IndexAt(const uchar* row, int x, QImage::Format format) {
  switch (format) {
    case QImage::Format_Mono: return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case QImage::Format_MonoLSB: return (row[x >> 3] >> (x & 7)) & 1;
    default: return row[x];
  }
}

// The picture in pure black and white (grey below 128 black), Format_RGB32, and when asked its
// grey levels (Format_Grayscale8) as the threshold saw them. Rows are read and written whole.
QImage BlackAndWhite(const QImage& image, QImage* grey) {
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  const int width = image.width(), height = image.height();
  if (image.format() == QImage::Format_Grayscale8) {
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
      const uchar* in = image.constScanLine(y);
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < width; ++x) line[x] = in[x] < 128 ? black : white;
    }
    if (grey) *grey = image;
    return out;
  }
  const QImage::Format format = image.format();
  if (format == QImage::Format_Mono || format == QImage::Format_MonoLSB || format == QImage::Format_Indexed8) {
    const IndexedLevels levels = LevelsOfIndices(image);
    // A 1-bit picture: the eight pixels of each byte value, in the picture's bit order.
    std::vector<std::array<QRgb, 8>> eights;
    if (format != QImage::Format_Indexed8) {
      eights.resize(256);
      for (int byte = 0; byte < 256; ++byte) {
        const uchar row = uchar(byte);
        for (int k = 0; k < 8; ++k) eights[size_t(byte)][size_t(k)] = levels.blackOrWhite[IndexAt(&row, k, format)];
      }
    }
    QImage out(image.size(), QImage::Format_RGB32);
    if (grey) *grey = QImage(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < height; ++y) {
      const uchar* in = image.constScanLine(y);
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      uchar* greyLine = grey ? grey->scanLine(y) : nullptr;
      if (format == QImage::Format_Indexed8) {
        for (int x = 0; x < width; ++x) line[x] = levels.blackOrWhite[in[x]];
        if (greyLine)
          for (int x = 0; x < width; ++x) greyLine[x] = levels.level[in[x]];
        continue;
      }
      int x = 0;
      if (!greyLine) {
        // Eight pixels a byte, each byte's pixels looked up at once.
        for (; x + 8 <= width; x += 8) std::copy_n(eights[in[x >> 3]].begin(), 8, line + x);
      }
      for (; x < width; ++x) {
        const uint index = IndexAt(in, x, format);
        line[x] = levels.blackOrWhite[index];
        if (greyLine) greyLine[x] = levels.level[index];
      }
    }
    return out;
  }
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  if (grey) *grey = QImage(out.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    uchar* levels = grey ? grey->scanLine(y) : nullptr;
    for (int x = 0; x < width; ++x) {
      const int level = qGray(line[x]);
      if (levels) levels[x] = static_cast<uchar>(level);
      line[x] = level < 128 ? black : white;
    }
  }
  return out;
}

}  // namespace

ScanImageLoader::Result ScanImageLoader::Load(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return Fail(kInvalidPicture);
  return Decode(file.readAll());
}

ScanImageLoader::Result ScanImageLoader::Decode(const QByteArray& bytes) {
  QImageReader::setAllocationLimit(kAllocationLimitMb);
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  reader.setDecideFormatFromContent(true);
  if (!reader.canRead()) return Fail(kInvalidPicture);
  const QByteArray format = reader.format();
  if (format != "bmp" && format != "tiff") return Fail(kInvalidPicture);

  // The size from the header, before anything is decoded.
  const QSize size = reader.size();
  if (!size.isValid() || size.isEmpty()) return Fail(kInvalidPicture);
  if (size.width() > kMaxSide || size.height() > kMaxSide ||
      qint64(size.width()) * size.height() > kMaxPixels)
    return Fail(kInvalidPicture);
  if (size.width() < kMinWidth) return Fail(kResolutionTooLow);
  if (format == "bmp" && BitmapTruncated(bytes)) return Fail(kInvalidPicture);

  QImage image;
  if (!reader.read(&image) || image.isNull() || image.size() != size) return Fail(kInvalidPicture);
  // A 1-bit picture has no grey levels to measure the page's sharpness on, nor has one saved in
  // grey levels or colours that holds black and white alone: it is read as a 1-bit one.
  if (image.depth() == 1) return {BlackAndWhite(image, nullptr), 0, QImage()};
  Result result;
  result.image = BlackAndWhite(image, &result.grey);
  if (TwoLevelsAtMost(result.grey)) result.grey = QImage();
  return result;
}

QImage ScanImageLoader::Threshold(const QImage& image) { return BlackAndWhite(image, nullptr); }

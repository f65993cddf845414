#include "manual/scan/ScanImageLoader.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QtEndian>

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

// The picture in pure black and white (grey below 128 black), Format_RGB32, and when asked its
// grey levels (Format_Grayscale8) as the threshold saw them.
QImage BlackAndWhite(const QImage& image, QImage* grey) {
  const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
  if (image.format() == QImage::Format_Grayscale8) {
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
      const uchar* in = image.constScanLine(y);
      auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
      for (int x = 0; x < out.width(); ++x) line[x] = in[x] < 128 ? black : white;
    }
    if (grey) *grey = image;
    return out;
  }
  QImage out = image.convertToFormat(QImage::Format_RGB32);
  if (grey) *grey = QImage(out.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    uchar* levels = grey ? grey->scanLine(y) : nullptr;
    for (int x = 0; x < out.width(); ++x) {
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
  // A 1-bit picture has no grey levels to measure the page's sharpness on.
  if (image.depth() == 1) return {BlackAndWhite(image, nullptr), 0, QImage()};
  Result result;
  result.image = BlackAndWhite(image, &result.grey);
  return result;
}

QImage ScanImageLoader::Threshold(const QImage& image) { return BlackAndWhite(image, nullptr); }

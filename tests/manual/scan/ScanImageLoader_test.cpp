// Loading scanned pages: formats by content, size checks before decoding, black and white.
#include "manual/scan/ScanImageLoader.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

QByteArray Encode(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return bytes;
}

// A grey page with a ramp of greys along its first row and a black square.
QImage GreyPage(int w = 2000, int h = 40) {
  QImage image(w, h, QImage::Format_Grayscale8);
  image.fill(200);
  for (int x = 0; x < 256; ++x) image.setPixel(x, 0, qRgb(x, x, x));
  for (int y = 10; y < 30; ++y)
    for (int x = 300; x < 320; ++x) image.setPixel(x, y, qRgb(0, 0, 0));
  return image;
}

// A bitmap header that promises a size; the pixel data is left out.
QByteArray BitmapHeader(qint32 w, qint32 h) {
  QByteArray bytes(54, '\0');
  auto* d = reinterpret_cast<uchar*>(bytes.data());
  d[0] = 'B', d[1] = 'M';
  qToLittleEndian<quint32>(54, d + 10);
  qToLittleEndian<quint32>(40, d + 14);
  qToLittleEndian<qint32>(w, d + 18);
  qToLittleEndian<qint32>(h, d + 22);
  qToLittleEndian<quint16>(1, d + 26);
  qToLittleEndian<quint16>(24, d + 28);
  return bytes;
}

TEST(ScanImageLoader, EveryKindOfScanReadsAsTheSameBlackAndWhitePage) {
  const QImage grey = GreyPage();
  const QImage expected = ScanImageLoader::Threshold(grey);
  struct Case {
    const char* what;
    QByteArray bytes;
  };
  const std::vector<Case> cases{
      {"grey bitmap", Encode(grey, "bmp")},
      {"colour bitmap", Encode(grey.convertToFormat(QImage::Format_RGB888), "bmp")},
      {"grey TIFF", Encode(grey, "tiff")},
      {"colour TIFF", Encode(grey.convertToFormat(QImage::Format_RGB32), "tiff")},
  };
  for (const Case& c : cases) {
    const auto result = ScanImageLoader::Decode(c.bytes);
    ASSERT_EQ(result.errorId, 0) << c.what;
    EXPECT_EQ(result.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(result.image, expected) << c.what;
    // The grey levels come back too, for the measure of the page's blur.
    EXPECT_EQ(result.grey, grey) << c.what;
  }
  // Grey below 128 is black, 128 and above white; a 1-bit scan keeps its pixels and has no
  // grey levels to give.
  EXPECT_EQ(expected.pixel(127, 0), qRgb(0, 0, 0));
  EXPECT_EQ(expected.pixel(128, 0), qRgb(255, 255, 255));
  EXPECT_EQ(expected.pixel(310, 20), qRgb(0, 0, 0));
  const QImage mono = expected.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
  for (const char* format : {"tiff", "bmp"}) {
    const auto result = ScanImageLoader::Decode(Encode(mono, format));
    ASSERT_EQ(result.errorId, 0) << format;
    EXPECT_EQ(result.image, expected) << format;
    EXPECT_TRUE(result.grey.isNull()) << format;
  }
  // Nor has a 1-bit scan saved in grey levels or colours, black and white alone.
  const QImage twoLevels = expected.convertToFormat(QImage::Format_Grayscale8);
  for (const QByteArray& bytes : {Encode(twoLevels, "tiff"), Encode(twoLevels, "bmp"), Encode(expected, "bmp")}) {
    const auto result = ScanImageLoader::Decode(bytes);
    ASSERT_EQ(result.errorId, 0);
    EXPECT_EQ(result.image, expected);
    EXPECT_TRUE(result.grey.isNull());
  }
  // Colours go by their grey level: dark red ink is black, light blue paper white.
  QImage colour(2000, 1, QImage::Format_RGB32);
  colour.fill(qRgb(255, 0, 0));
  EXPECT_EQ(ScanImageLoader::Threshold(colour).pixel(0, 0), qRgb(0, 0, 0));
  colour.fill(qRgb(150, 200, 255));
  EXPECT_EQ(ScanImageLoader::Threshold(colour).pixel(0, 0), qRgb(255, 255, 255));
}

// Scans that come with a colour table: each pixel goes by the grey of its own colour, whatever the
// table's order, colours or length, and whatever the row's bit order.
TEST(ScanImageLoader, ColourTablesGoByTheGreyOfEachColour) {
  struct Case {
    const char* what;
    QImage::Format format;
    QVector<QRgb> table;
  };
  const std::vector<Case> cases{
      {"1-bit, white first", QImage::Format_Mono, {qRgb(255, 255, 255), qRgb(0, 0, 0)}},
      {"1-bit, low bit first", QImage::Format_MonoLSB, {qRgb(0, 0, 0), qRgb(255, 255, 255)}},
      {"1-bit in colour", QImage::Format_Mono, {qRgb(250, 240, 120), qRgb(20, 30, 140)}},
      {"8-bit, a short table of colours", QImage::Format_Indexed8,
       {qRgb(255, 0, 0), qRgb(150, 200, 255), qRgb(127, 127, 127), qRgb(128, 128, 128), qRgb(0, 90, 40)}},
      {"8-bit, greys darkest last", QImage::Format_Indexed8, {}},
  };
  for (const Case& c : cases) {
    QImage page(2003, 3, c.format);  // rows that end partway through a byte
    QVector<QRgb> table = c.table;
    if (table.isEmpty())
      for (int i = 255; i >= 0; --i) table.push_back(qRgb(i, i, i));
    page.setColorTable(table);
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x) page.setPixel(x, y, uint((x * 7 + y * 3) % table.size()));

    const QImage read = ScanImageLoader::Threshold(page);
    ASSERT_EQ(read.size(), page.size()) << c.what;
    QImage expected(page.size(), QImage::Format_Grayscale8);
    int wrong = 0;
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        const int level = qGray(page.pixel(x, y));
        expected.setPixel(x, y, qRgb(level, level, level));
        wrong += read.pixel(x, y) != (level < 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255)) ? 1 : 0;
      }
    }
    EXPECT_EQ(wrong, 0) << c.what;
    // An 8-bit scan's grey levels come back as its colours' greys.
    if (c.format == QImage::Format_Indexed8) {
      const auto result = ScanImageLoader::Decode(Encode(page, "bmp"));
      ASSERT_EQ(result.errorId, 0) << c.what;
      EXPECT_EQ(result.grey, expected) << c.what;
    }
  }
}

TEST(ScanImageLoader, RefusedFiles) {
  const QByteArray bitmap = Encode(GreyPage(), "bmp");
  const QByteArray tiff = Encode(GreyPage(), "tiff");
  struct Case {
    const char* what;
    QByteArray bytes;
    int error;
  };
  const std::vector<Case> cases{
      {"empty", QByteArray(), 1407},
      {"text", QByteArray("not a picture at all, only some text"), 1407},
      {"PNG", Encode(GreyPage(), "png"), 1407},
      {"narrow bitmap", Encode(GreyPage(1999), "bmp"), 1408},
      {"narrow TIFF", Encode(GreyPage(1999), "tiff"), 1408},
      {"bitmap cut short", bitmap.left(bitmap.size() / 2), 1407},
      {"bitmap header only", bitmap.left(54), 1407},
      {"TIFF cut short", tiff.left(tiff.size() / 2), 1407},
      {"side over 32767", BitmapHeader(32768, 2000), 1407},
      {"tall side over 32767", BitmapHeader(2000, -32768), 1407},
      {"over 40 megapixels", BitmapHeader(8000, 5001), 1407},
      {"header of a huge page", BitmapHeader(30000, 30000), 1407},
  };
  for (const Case& c : cases) EXPECT_EQ(ScanImageLoader::Decode(c.bytes).errorId, c.error) << c.what;
}

TEST(ScanImageLoader, LoadsFromAFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("page.dat");  // the name plays no part
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Encode(GreyPage(), "tiff"));
  file.close();
  EXPECT_EQ(ScanImageLoader::Load(path).errorId, 0);
  EXPECT_EQ(ScanImageLoader::Load(dir.filePath("missing.bmp")).errorId, 1407);
}

}  // namespace

#include "foundation/FloodFill.h"

#include "platform/Colour.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

constexpr qint32 kRed = RgbLong(255, 0, 0);
constexpr qint32 kWhite = RgbLong(255, 255, 255);
constexpr qint32 kBlack = 0;

// A picture from rows of characters: '.' white, '#' black.
QImage picture(std::initializer_list<const char*> rows) {
  const int w = int(strlen(*rows.begin()));
  QImage img(w, int(rows.size()), QImage::Format_RGB32);
  int y = 0;
  for (const char* r : rows) {
    for (int x = 0; x < w; ++x) img.setPixel(x, y, ToQRgb(r[x] == '#' ? kBlack : kWhite));
    ++y;
  }
  return img;
}

QString render(const QImage& img) {
  QString out;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const qint32 c = PixelColour(img, x, y);
      out += c == kWhite ? u'.' : c == kBlack ? u'#' : c == kRed ? u'r' : u'?';
    }
    out += u'/';
  }
  return out;
}

TEST(FloodFill, FillsTheAreaOfTheSeedsColourAcrossItsBends) {
  // A U-shaped area whose arms are reached only through the bottom row, and a pocket joined
  // to it only diagonally, which stays unfilled.
  QImage img = picture({
      ".#.#.",
      ".#.#.",
      "...#.",
      "####.",
      "....#",
  });
  FloodFill(img, 2, 0, kRed);
  EXPECT_EQ(render(img), "r#r#./r#r#./rrr#./####./....#/");
  // The seed's colour decides the area, whatever it is: the black stroke between the arms.
  FloodFill(img, 1, 0, kRed);
  EXPECT_EQ(render(img), "rrr#./rrr#./rrr#./####./....#/");
}

TEST(FloodFill, SameColourAndSeedsOffThePictureChangeNothing) {
  QImage img = picture({"..", ".#"});
  const QImage before = img;
  FloodFill(img, 0, 0, kWhite);
  FloodFill(img, -1, 0, kRed);
  FloodFill(img, 0, 2, kRed);
  EXPECT_EQ(img, before);
}

TEST(FloodFill, FillsALargePictureInOnePass) {
  // A comb with many teeth reached from one spine: every span must be found.
  QImage img(400, 300, QImage::Format_RGB32);
  img.fill(ToQRgb(kWhite));
  for (int x = 1; x < 400; x += 2)
    for (int y = 0; y < 299; ++y) img.setPixel(x, y, ToQRgb(kBlack));
  FloodFill(img, 0, 0, kRed);
  for (int x = 0; x < 400; x += 2) EXPECT_EQ(PixelColour(img, x, 0), kRed) << x;
  EXPECT_EQ(PixelColour(img, 1, 0), kBlack);
  EXPECT_EQ(PixelColour(img, 399, 299), kRed);
}

TEST(Colour, WindowsLongAndQtColourConvertBothWays) {
  EXPECT_EQ(RgbLong(206, 189, 138), 9092558);
  EXPECT_EQ(ToQColor(8454143), QColor(255, 255, 128));
  EXPECT_EQ(FromQColor(QColor(154, 154, 154)), 10132122);
  EXPECT_EQ(FromQRgb(qRgba(1, 2, 3, 0)), RgbLong(1, 2, 3));
  QImage img(2, 2, QImage::Format_RGB32);
  img.fill(ToQRgb(255));
  EXPECT_EQ(PixelColour(img, 1, 1), 255);
  EXPECT_EQ(PixelColour(img, 2, 0), -1);
}

}  // namespace

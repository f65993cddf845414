#pragma once

#include "foundation/ReportSurface.h"

#include <QFont>
#include <QImage>

// A raster picture that PrintText can print on, in pixels of a 96-dpi screen: the season
// window's zone charts carry their labels this way.
class ImageSurface : public ReportSurface {
 public:
  ImageSurface() = default;
  explicit ImageSurface(const QImage& image) { SetImage(image); }

  // Replaces the picture; font, colour and print position stay.
  void SetImage(const QImage& image);
  const QImage& Image() const { return image_; }

  double TextWidth(const QString& text) const override;
  double TextHeight(const QString& text) const override;

 protected:
  void DrawText(const QString& text, double left, double top) override;

 private:
  QFont CurrentFont() const;
  QImage image_;
};

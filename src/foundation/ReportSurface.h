#pragma once

#include <QString>

// A picture that report text is printed on. It keeps its font, text colour and print position
// between calls, the way PrintText leaves them for whatever is drawn next; its units are its own
// (twips on report pages, pixels on the season window's charts).
class ReportSurface {
 public:
  virtual ~ReportSurface() = default;

  void SetFontName(const QString& name) { fontName_ = name; }
  const QString& FontName() const { return fontName_; }
  void SetFontBold(bool bold) { fontBold_ = bold; }
  bool FontBold() const { return fontBold_; }
  // Size in points.
  void SetFontSize(double points) { fontSize_ = points; }
  double FontSize() const { return fontSize_; }
  // Text colour, red in the low byte.
  void SetForeColor(qint32 colour) { foreColor_ = colour; }
  qint32 ForeColor() const { return foreColor_; }

  // The print position: the top-left corner of the next printed text.
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }
  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }

  // Width and height of text in the current font, in the surface's units, not rounded.
  virtual double TextWidth(const QString& text) const = 0;
  virtual double TextHeight(const QString& text) const = 0;

  // Draws text with its top-left corner at the print position, then moves the position to the
  // left edge, one text line lower. An empty text draws nothing but still moves the position.
  void Print(const QString& text) {
    if (!text.isEmpty()) DrawText(text, currentX_, currentY_);
    const double h = TextHeight(text);
    currentX_ = 0;
    currentY_ += h;
  }

  // A line for the surface's record of what was drawn; surfaces that keep none ignore it.
  virtual void Note(const QString& line) {}

 protected:
  virtual void DrawText(const QString& text, double left, double top) = 0;
  void ResetPosition() { currentX_ = currentY_ = 0; }

 private:
  QString fontName_ = QStringLiteral("MS Sans Serif");
  bool fontBold_ = false;
  double fontSize_ = 8;
  qint32 foreColor_ = 0;
  double currentX_ = 0;
  double currentY_ = 0;
};

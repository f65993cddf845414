/*
 * Turns a page number into a drawing surface and draws, measures or wraps text there. PrintText
 * sets the font, measures the text, adds a note to the surface's record, moves the print position
 * by the alignment and prints. PrintWrapped builds each line one character at a time, measuring at
 * each blank, and hands the finished line to PrintText. MeasureText and PrintWrapped go straight
 * to report pages and never reach the zone charts.
 */
#include "foundation/PrintText.h"

#include "foundation/ReportPages.h"
#include "foundation/TextUtil.h"

namespace {

struct Target {
  ReportSurface* surface = nullptr;
  bool chart = false;  // a season-window zone chart: Arial, always centred
};

Target Resolve(PrintTargets& targets, int page) {
  if (page < 100) return {targets.ReportPicture(page), false};
  // 100 * 2 - 199 = 1 and 101 * 2 - 199 = 3, so pages 100 and 101 give picJoueur(1) and
  // picJoueur(3).
  if (page == 100 || page == 101) return {targets.picJoueur(page * 2 - 199), true};
  // Page 1005 gives courtstatZONE(5).
  if (page >= 1000) return {targets.courtstatZONE(page - 1000), true};
  return {};  // 102 to 999 name no picture
}

void SetFont(ReportSurface& s, const QString& name, qint16 bold, qint32 colour, qint16 size) {
  s.SetFontName(name);
  s.SetFontBold(bold != 0);
  s.SetFontSize(size);
  s.SetForeColor(colour);
}

}  // namespace

bool PrintText(PrintTargets& targets, const QString& text, const QString& align, double x, double y,
               qint16 bold, qint32 colour, qint16 size, int page) {
  const Target t = Resolve(targets, page);
  if (!t.surface) return false;
  ReportSurface& s = *t.surface;
  SetFont(s, t.chart ? QStringLiteral("Arial") : QStringLiteral("Verdana"), bold, colour, size);
  // Both sizes pass through ToInt32 before use. With a width of 300 and a height of 200, "C" at
  // (1000, 500) puts the text's top left at (850, 400).
  const double h = ToInt32(s.TextHeight(text));
  const double w = ToInt32(s.TextWidth(text));
  s.Note(QStringLiteral("PrintText \"%1\" %2 (%3, %4) bold %5 colour &H%6 size %7")
             .arg(text, align, NumText(x), NumText(y), QString::number(bold),
                  QString::number(colour, 16).toUpper(), QString::number(size)));
  // A chart ignores align. An unknown align skips all three branches, so Print starts wherever the
  // last print left the position.
  if (t.chart || align == QLatin1String("C")) {
    s.SetCurrentX(x - w / 2);
    s.SetCurrentY(y - h / 2);
  } else if (align == QLatin1String("L")) {
    s.SetCurrentX(x);
    s.SetCurrentY(y - h / 2);
  } else if (align == QLatin1String("R")) {
    s.SetCurrentX(x - w);
    s.SetCurrentY(y - h / 2);
  }
  s.Print(text);
  return true;
}

double MeasureText(PrintTargets& targets, const QString& text, const QString& align, double x, double y,
                   qint16 bold, qint32 colour, qint16 size, int page) {
  // Unlike PrintText, there is no Resolve step here: the page number goes to ReportPicture as it
  // is.
  ReportSurface* s = targets.ReportPicture(page);
  if (!s) return 0;
  SetFont(*s, QStringLiteral("Verdana"), bold, colour, size);
  return s->TextWidth(text);
}

void PrintWrapped(PrintTargets& targets, const QString& text, qint32 left, qint32 right, qint32 top, int page,
                  qint16 scale) {
  ReportSurface* s = targets.ReportPicture(page);
  if (!s) return;
  const double x = double(left) * scale;
  double y = double(top) * scale;
  // 400 units are kept off the box's width. With left 10, right 100 and scale 100, the limit is
  // 10000 - 1000 - 400 = 8600.
  const double limit = double(right) * scale - double(left) * scale - 400;
  const qsizetype n = text.size();
  qsizetype pos = 0;
  while (pos < n) {
    const qsizetype start = pos;
    qsizetype breakAt = -1;  // the blank after the last part that fitted
    QString line;
    bool complete = false;
    while (!complete && pos < n) {
      line += text[pos];
      ++pos;
      // Only a position followed by a blank is measured, so the text's last word always joins
      // the line it is on.
      if (pos < n && text[pos] == u' ') {
        if (s->TextWidth(line) < limit) {
          // Each prefix that fits moves breakAt to the blank after it, so the line grows word by
          // word until a prefix is too wide.
          breakAt = pos;
        } else if (breakAt >= 0) {
          // Falls back to the last fit: the line keeps the text up to and including the blank at
          // breakAt, and pos returns to that blank so the word that overflowed starts the next
          // line.
          line = text.mid(start, breakAt - start + 1);
          pos = breakAt;
          complete = true;
        } else {
          // The line's first word alone is too wide: it gets a line of its own.
          line += u' ';
          complete = true;
        }
      }
    }
    PrintText(targets, line, QStringLiteral("L"), x, y, 0, 0, 8, page);
    // The next line's top is the line height plus 14 below this one, kept a whole number by
    // ToInt32.
    y = ToInt32(s->TextHeight(line) + y + 14);
    // When the inner loop ran out of text, pos is already n, and this only ends the outer loop.
    ++pos;  // past the blank at the break
  }
}

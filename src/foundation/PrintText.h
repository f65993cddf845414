#pragma once

#include <QString>

class PrintTargets;

// The text output of every report and of the season window's zone charts.
//
// The page number picks the picture: below 100 the report page of that number, in "Verdana",
// placed by align ("C" centred on x, "L" starting at x, "R" ending at x; any other text leaves the
// print position where it is); 100 and 101 the player and line zone charts (picJoueur 1 and 3),
// 1000 and above the team zone charts (courtstatZONE page - 1000), both in "Arial" and always
// centred. y is the vertical centre of the text. Coordinates are in the picture's own units.
// The font, colour and print position set here stay on the picture.
//
// Returns false, drawing nothing, when no picture is behind the page number.
bool PrintText(PrintTargets& targets, const QString& text, const QString& align, double x, double y,
               qint16 bold, qint32 colour, qint16 size, int page);

// Sets the same font on report page `page` and returns the text's width there, not rounded.
// align, x and y are not used. 0 when there is no such page.
double MeasureText(PrintTargets& targets, const QString& text, const QString& align, double x, double y,
                   qint16 bold, qint32 colour, qint16 size, int page);

// Prints text as left-aligned lines broken at blanks inside the box from left to right (caller's
// units, times scale), the first line centred on top; regular black size-8 Verdana. The width
// test uses the page's current font, so the caller sets size 8, not bold, first.
void PrintWrapped(PrintTargets& targets, const QString& text, qint32 left, qint32 right, qint32 top, int page,
                  qint16 scale);

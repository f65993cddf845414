#pragma once

#include <QImage>

// Paints the connected area of the seed's colour (pixels joined by their four neighbours)
// with colour, a Windows long value. A seed outside the picture, or a colour equal to the
// seed's, changes nothing. Works on images of Format_RGB32 or Format_ARGB32.
void FloodFill(QImage& image, int x, int y, qint32 colour);

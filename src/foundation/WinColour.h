#pragma once

// The colour conversions live in Colour.h; this name is kept for the files that include it.
#include "Colour.h"

inline qint32 ToWinColour(const QColor& c) { return FromQColor(c); }

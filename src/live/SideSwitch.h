#pragma once

#include <QString>

#include <array>

// The side strip of the live window (picSWITCH): its letters and where a hover moves it.

// The strip's seven letters: the first seven characters of the trimmed name, one per label,
// centred on the strip's middle (Tops in twips).
struct StripLetters {
  std::array<QString, 7> text;
  std::array<int, 7> top{};
};
StripLetters DrawTeamNameLetters(const QString& name);

// The strip's Lefts in pixels: at the left or the right edge of the window.
constexpr int kStripLeftEdge = 6;
constexpr int kStripRightEdge = 966;

// The strip's Left when team t's panel is the one shown: with team 0's courts unmirrored the
// right-hand strip goes with team 0's panel, with them mirrored with team 1's.
int StripLeftFor(bool courtLeft, int team);
// The Left of a shown panel of that width beside the strip: 58 beside a left-hand strip; beside
// a right-hand one the panel ends where the strip starts (4 for five columns, 772 for one).
int PanelLeftBeside(int stripLeft, int panelWidth);

// A hover over the strip while only one team panel shows at a time (neither team entered as a
// whole, or one of them): the strip jumps to the other edge and the other team's panel shows
// beside it; the strip then names, and wears the colour of, the hidden team. panelWidths are
// the two panels' widths in pixels.
struct StripHover {
  int stripLeft;   // pixels: 6 (left edge) or 966 (right edge)
  int shown;       // team whose panel shows
  int shownLeft;   // its Left in pixels, beside the strip
  int hidden;      // team whose panel hides; the strip's colour and letters are its
};
StripHover NormalHover(bool courtLeft, int stripLeftBefore, const std::array<int, 2>& panelWidths = {961, 961});

// The strip reacts only below its top 1000 twips.
inline bool StripHoverCounts(float y) { return y > 1000; }

// A click at the place a hover moved the strip from, with the pointer not moved since: within
// half a second of the swap it was aimed at the strip and is held back; from then on it is the
// click of whatever the panel now shows there.
constexpr double kStripClickHoldSeconds = 0.5;
inline bool StripHoldsClick(double swappedAt, double now) { return now - swappedAt < kStripClickHoldSeconds; }

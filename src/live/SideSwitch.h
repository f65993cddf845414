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

// A hover over the strip in the normal display mode (neither team entered as a whole): the
// strip jumps to the other edge and the other team's panel shows; the strip then names, and
// wears the colour of, the hidden team.
struct StripHover {
  int stripLeft;   // pixels: 6 (left edge) or 966 (right edge)
  int shown;       // team whose panel shows
  int shownLeft;   // its Left in pixels: 4 beside a right-hand strip, 58 beside a left-hand one
  int hidden;      // team whose panel hides; the strip's colour and letters are its
};
StripHover NormalHover(bool courtLeft, int stripLeftBefore);

// The strip reacts only below its top 1000 twips.
inline bool StripHoverCounts(float y) { return y > 1000; }

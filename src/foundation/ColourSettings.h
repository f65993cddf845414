#pragma once

#include "foundation/CourtPictures.h"

#include <QString>

#include <array>

struct Module1;

// What the colour and user-statistic settings window edits: the four swatch colours as the
// decimal texts that are saved (0 two-point area, 1 box colour of the court lines,
// 2 three-point area, 3 stat buttons) and the two user statistics' abbreviations and
// descriptions.
struct ColourSettingsForm {
  std::array<QString, 4> lblcouleur;
  std::array<QString, 2> txtABSUPP;
  std::array<QString, 2> txtSUPP;

  // The number value of a swatch's text.
  qint32 swatch(int index) const;
  ZoneColourSet zoneSwatches() const { return {swatch(0), swatch(1), swatch(2)}; }
};

constexpr int kAbbreviationLength = 2;
constexpr int kDescriptionLength = 18;

// The zone colours from CONFIG.INI, the button colour and the user statistics from the shared
// state (each label split at its first "-").
ColourSettingsForm LoadColourSettings(Module1& state);

// The four default colours; the user statistics are not touched.
void SetDefaultColours(ColourSettingsForm& form);

// True when a colour picked for a zone swatch equals one of the other two zone colours; the
// button swatch (3) may take any colour.
bool ZoneColourClash(const ColourSettingsForm& form, int index, qint32 picked);

// Fills empty user-statistic boxes with their defaults, writes the six settings to
// [CONFIGURATION] of CONFIG.INI and gives the shared state the same values. Returns false when
// the file could not be written; the shared state takes the values in any case.
bool ApplyColourSettings(Module1& state, ColourSettingsForm& form);

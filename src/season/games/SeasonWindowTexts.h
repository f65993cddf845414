#pragma once

class QWidget;
struct Module1;

// The season window's texts that no design property carries: the five tab captions and the
// user-statistic headings (labels lblU1/lblU2 0-7, columns 51 and 52 of the three player and
// line lists, columns 56 and 57 of the two game lists of the player and line tabs). The season
// window calls it from its localiser hook.
void LocaliseSeasonWindowTexts(QWidget* window, const Module1& state);

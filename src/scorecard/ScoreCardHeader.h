#pragma once

#include "foundation/GameRecord.h"

#include <QString>

#include <array>

namespace scorecard {

// What the score card's header shows of a loaded game: team names, the period grid of points
// and team fouls, the period and clock, the lead table and the game's settings.
struct ScoreCardHeader {
  QString caption;                    // window caption
  std::array<QString, kTeams> teamAbb;    // lblnomlocal, lblnomadv
  std::array<QString, kTeams> teamTitle;  // lblNOMSTAT(t)
  std::array<QString, kTeams> userStatAbb;   // headers of list columns 31 and 32
  std::array<QString, kTeams> userStatDesc;  // lblOTHER1, lblOTHER2
  // points[t][0] game total, [1..4] periods, [5] overtime; fouls[t][1..5] likewise ([0] unused).
  std::array<std::array<QString, 6>, kTeams> points;
  std::array<std::array<QString, 6>, kTeams> fouls;
  std::array<std::array<bool, 6>, kTeams> bonus{};  // that fouls cell shows red
  bool loaded = false;                              // the fouls cells have their load colours
  QString period;                                   // lblPERIOD
  QString clock;                                    // lblTEMPS
  std::array<QString, 3> leadCount, leadTime;       // txtPOSNb(k), txtPOSTemps(k)
  bool hasClock = true;
  bool manualCover = false;                         // Shape3 hides the grid and the lead table
  QString date, gameType, location, nbPeriods, periodMinutes, bonusAfter, pfMax, tfMax, notes,
      enteredBy, inputType;
};

// Fills everything of the header that the game record decides; languageOffset chooses the texts.
void FillHeader(ScoreCardHeader& h, const GameRecord& g, int languageOffset);

// The text of a code that indexes the string table from base, "---" outside 0..last.
QString CodeText(int base, int code, int last, int languageOffset);
// A user-statistic label's abbreviation (before its first "-") and description (after it); a
// label without "-" gives the whole label for both.
QString UserStatAbb(const QString& label);
QString UserStatDesc(const QString& label);
// The team the score card shows first: 0 for the visitor, any other stored value the home team
// (the rule the keypad toggle follows for the main team).
int MainTeamIndex(int mainTeam);

}  // namespace scorecard

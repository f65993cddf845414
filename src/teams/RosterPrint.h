#pragma once

#include <QString>

#include <vector>

class ReportPages;
struct Module1;

// The team on show in the teams window, as its boxes hold it.
struct RosterPrintTeam {
  QString Abbreviation, Category, FullName;
};

// One ticked entry of the roster list, its columns as shown.
struct RosterPrintRow {
  QString Number, Name, Position, Height, Weight, Age, Grade;
};

// Players on one page of the printed roster.
constexpr int kRosterRowsPerPage = 38;

// Draws the roster on the print preview through the report page protocol: a portrait page in
// twips with the header bar (logo, "PLAYER'S LIST", the team as subtitle), the column headings
// and one framed band per player. A roster longer than one page goes on over further pages,
// each with the same header and headings. Sets ReportTitle, ReportPageRight, ReportPageCount
// and ReportPortrait and ends with doend.
void PrintRoster(ReportPages& preview, Module1& state, const RosterPrintTeam& team,
                 const std::vector<RosterPrintRow>& rows);

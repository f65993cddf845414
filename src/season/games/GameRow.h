#pragma once

#include <QString>

#include <vector>

// One game of the season list: one finished game file of the games folder.
//
// Cells: 0 the row text (the game date "yyyy-mm-dd"), 1..16 the visible sub-items (type,
// result, visitor label, visitor points, home label, home points, input mode, location, file
// path, team ids, then the three lead counts and seconds), then two hidden blocks of 26 from
// the hidden-column base (17): the visitor's at base + j and the home team's at base + 26 + j
// (GameColumn gives j). Once the list has been sorted one more cell follows: the sort key.
struct GameRow {
  QString Key;                // "P" and the running number of the scan
  std::vector<QString> Cells;
  bool Ticked = false;
  qint32 Colour = -1;         // text colour, red in the low byte; -1 the list's own colour

  const QString& cell(int c) const {
    static const QString empty;
    return c >= 0 && c < static_cast<int>(Cells.size()) ? Cells[static_cast<size_t>(c)] : empty;
  }
};

// Visible columns of a game row.
namespace GameCol {
constexpr int Date = 0, Type = 1, Result = 2, Visitor = 3, VisitorPoints = 4, Home = 5, HomePoints = 6,
              Input = 7, Location = 8, File = 9, TeamIds = 10, LeadCount0 = 11, LeadSeconds0 = 12,
              LeadCount1 = 13, LeadSeconds1 = 14, LeadCount2 = 15, LeadSeconds2 = 16;
constexpr int Visible = 17;      // the design columns, row text included
constexpr int BlockSize = 26;    // one team's hidden block
constexpr int Hidden = 2 * BlockSize;
constexpr int Total = Visible + Hidden;  // 69 headers
}  // namespace GameCol

// Offsets j within a team's hidden block.
namespace BlockCol {
constexpr int FG = 0, FGA = 1, F3 = 2, F3A = 3, FT = 4, FTA = 5, LG = 6, LGA = 7, LD = 8, LDA = 9, PB = 10,
              PBA = 11, DK = 12, DKA = 13, A = 14, ST = 15, TO = 16, BS = 17, ORB = 18, DRB = 19, U1 = 20,
              U2 = 21, PF = 22, TF = 23, S2 = 24, S3 = 25;
}  // namespace BlockCol

// The header texts of one hidden block, in column order ("FG" .. "S3").
const std::vector<QString>& BlockHeaders();

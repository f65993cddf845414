#pragma once

#include <QImage>
#include <QString>

namespace season {

// One list view of the season window as the window shows it: its rows in the order on screen.
class ShownList {
 public:
  virtual ~ShownList() = default;
  virtual int Count() const = 0;
  // Cell `column` of row `row` (both from 0): column 0 is the row's text, column c its sub-item c.
  // An empty text where the row has no such cell.
  virtual QString Cell(int row, int column) const = 0;
  virtual bool Checked(int row) const { return true; }
  virtual bool Selected(int row) const { return false; }
  virtual QString Key(int row) const { return QString(); }
};

// The season window's lists that the reports print.
enum class SeasonList {
  lvwGAMES,        // the games tab's game list
  lvwSTATjoueurs,  // the season list by player, index = view (0 totals, 1 per game, 2 per minute)
  lvwSTATlignes,   // the season list by line, index = view
  lvwJOUEURGAME,   // the player (0) or line (1) tab's games
  lvwRECORD,       // the player (0) or line (1) tab's records
};

// The season window's pictures that the reports paint, each as drawn (marks and zone fills too).
enum class SeasonPicture {
  Courtprint,        // printable shot charts of the games tab: 0 the team, 1 its opponents
  courtstatZONE,     // zone charts of the games tab: 0 the team, 1 its opponents
  Courtprintjoueur,  // printable shot charts of the player (0) and line (1) tabs
  picJoueur,         // charts of the player and line tabs: 1 and 3 are the zone charts
};

// What the season window shows, as its cores hold it: the reports read it and never a widget.
//
// Captions are named as the window names its labels ("eTOT", "lblNBGAMES", "jTOT", ...), with
// the item of a label array as index (0 for a single label).
class SeasonShown {
 public:
  virtual ~SeasonShown() = default;

  // The chosen team as the team list shows it ("NAME-CAT"), empty while none is chosen.
  virtual QString TeamText() const = 0;
  virtual QString Caption(const QString& label, int index = 0) const = 0;
  // Whether tab k (0 player, 1 line) has a listed game without playing time: its per-minute
  // warning is up, whether or not the tab is on screen.
  virtual bool MinuteWarning(int tab) const = 0;
  // Some ticked game of the game list has no playing time.
  virtual bool UntimedGames() const = 0;
  // The game list's first hidden statistic column (the visitor's block).
  virtual int FirstStatColumn() const = 0;
  virtual const ShownList& List(SeasonList list, int index = 0) const = 0;
  virtual QImage Picture(SeasonPicture picture, int index) const = 0;
  // Orders the rows of a list in place by one column, highest first (numbers by value, text
  // columns by text); the list stays so ordered.
  virtual void SortDescending(SeasonList list, int index, int column) = 0;
};

}  // namespace season

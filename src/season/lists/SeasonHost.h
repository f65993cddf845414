#pragma once

#include "foundation/GameRecord.h"

#include <QImage>
#include <QString>

#include <vector>

namespace season {

// One ticked row of the games tab's game list, as the season lists read it: the row text and
// columns 1, 3 to 7 and 9.
struct TickedGame {
  QString date;           // row text, "yyyy-mm-dd"
  QString type;           // column 1, the game type's text
  QString visitor;        // column 3, "ABB-CAT"
  QString visitorPoints;  // column 4
  QString home;           // column 5
  QString homePoints;     // column 6
  QString input;          // column 7, the input mode's text
  QString path;           // column 9, the game file
};

// The filters of the player tab (0) or line tab (1) as the window's controls hold them.
struct TabFilters {
  QString placeCode;    // positions of the selected entries of lstOUJ: "", "0", "1" or "01"
  QString typeSet;      // "*" + text + "*" per selected entry of lstTYPEPARTIEJ, in list order
  QString inputSet;     // the same of lstSAISIEJ
  QString positionSet;  // the same of lstposition; empty on the line tab
  bool dateOn = false;  // chkdateJ
  QString from, to;     // lbldateduJ, lbldateauJ
};

// What the season lists and the player and line tabs use of the rest of the season window:
// the games tab's selection, the game loader, the wait window, the print menu and the blank
// pictures. The games core provides it; tests and tools may provide their own.
class SeasonHost {
 public:
  virtual ~SeasonHost() = default;

  // The ticked rows of the game list in the order the list shows them.
  virtual std::vector<TickedGame> TickedGames() const = 0;
  // The chosen team as the team list shows it.
  virtual QString Team() const = 0;
  // The caption of lblNBGAMES: the number of ticked games.
  virtual QString GameCountText() const = 0;
  // Some ticked game has no playing time.
  virtual bool UntimedGames() const = 0;
  // Loads a game file into game (the window's StatsGame): header, events, rosters, figures;
  // the shot lists under statFilter ("NO", "OJ" + jersey, "OL" + line key).
  virtual void LoadStatsGame(GameRecord& game, const QString& path, const QString& statFilter) = 0;
  // The tab's filters at this moment.
  virtual TabFilters Filters(int tab) const = 0;
  // Switches an entry of the main window's print menu.
  virtual void SetMenuEnabled(const QString& key, bool enabled) = 0;
  virtual qint16 LanguageOffset() const = 0;
  // The abbreviations of the two user statistics (the text before the first "-").
  virtual QString UserStatAbbreviation(int k) const = 0;

  // The wait window: shown with a message and a progress maximum, one step per game (the
  // window is repainted and pending events run, but no user input is taken), closed at the
  // end.
  virtual void ShowWait(const QString& message, int maximum) {}
  virtual void StepWait() {}
  virtual void CloseWait() {}

  // The blank pictures: the court of the player charts (picJoueurORIG(0)), the zone-chart
  // template (PicZoneBig(0)), the printable court (CourtprintORG(0)) and the zone map.
  virtual QImage PlayerCourt() const = 0;
  virtual QImage ZoneTemplate() const = 0;
  virtual QImage PrintCourt() const = 0;
  virtual const QImage& ZoneMap() const = 0;
};

}  // namespace season

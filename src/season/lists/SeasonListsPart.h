#pragma once

#include "season/games/SeasonListsPort.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CourtPictures;
class SeasonGames;
class QTabWidget;

namespace season {

// Builds the season window's tabs 1 to 4 (the season lists by player and by line, the player
// tab and the line tab) on its pages and connects the games tab's "Generate" button. The
// returned port is what the games core calls; the window keeps it. It is a CorePort: its
// core() is the season lists' state that the reports read.
std::unique_ptr<SeasonListsPort> AttachSeasonLists(QTabWidget* tabs, SeasonGames& games, const CourtPictures& courts);

}  // namespace season

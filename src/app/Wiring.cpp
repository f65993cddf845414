#include "app/Wiring.h"

#include "live/LiveCommands.h"
#include "shell/MDI.h"
#include "scorecard/ScoreCardCommands.h"
#include "teams/TeamsCommands.h"

#include <QKeyEvent>

ProgramModules WireModules(MDI& mdi, GameReader& reader) {
  ProgramModules modules;
  WireTeamsCommands(mdi);
  modules.live = WireLiveCommands(mdi, mdi.courts());
  modules.scoreCard = WireScoreCardCommands(mdi, reader);
  LiveCommands* live = modules.live;
  modules.scoreCard->KeypadForward = [live](QKeyEvent* key) { return live->KeypadKey(*key); };
  return modules;
}

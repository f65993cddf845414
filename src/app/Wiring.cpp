#include "Wiring.h"

#include "LiveCommands.h"
#include "MDI.h"
#include "ScoreCardCommands.h"
#include "TeamsCommands.h"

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

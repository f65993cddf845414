#include "teams/TeamsCommands.h"

#include "foundation/ToolbarKeys.h"
#include "shell/MDI.h"
#include "teams/frmEQUIPES.h"
#include "teams/frmNEWGAME.h"

void WireTeamsCommands(MDI& mdi) {
  mdi.SetCommand(toolbar_keys::gEQUIPE, [&mdi] { frmEQUIPES::Show(mdi.state(), &mdi); });
  // A new game opens for input once its file is written; a cancelled dialog, or a game saved
  // under the path already open, leaves the current game path as it was and opens nothing.
  mdi.SetCommand(toolbar_keys::LIVENew, [&mdi] {
    if (ShowNewGameDialog(mdi.state(), nullptr)) mdi.OpenGameForInput(mdi.state().LiveGame.FileName, true);
  });
}

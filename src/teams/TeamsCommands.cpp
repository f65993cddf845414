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
    Module1& m = mdi.state();
    const QString open = m.LiveGame.FileName;
    // The game open for input is left before the new game's file is written, as when another
    // game is opened: its window asks about what it holds and saves it while the game still
    // has its own path. The user may stay with it: then nothing is written.
    if (!ShowNewGameDialog(m, nullptr, [&mdi] { return mdi.LeaveGameForInput(); })) return;
    const QString created = m.LiveGame.FileName;
    m.LiveGame.FileName = open;
    mdi.OpenGameForInput(created, true);
  });
}

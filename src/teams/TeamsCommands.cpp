#include "TeamsCommands.h"

#include "MDI.h"
#include "frmEQUIPES.h"

void WireTeamsCommands(MDI& mdi) {
  mdi.SetCommand(QStringLiteral("gEQUIPE"), [&mdi] { frmEQUIPES::Show(mdi.state(), &mdi); });
}

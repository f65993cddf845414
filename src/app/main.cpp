// The program: sets the shared state, opens the main window and runs until it closes.
#include "platform/Fonts.h"
#include "scorecard/FoundationGameReader.h"
#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "app/Wiring.h"
#include "app/WaysOut.h"
#include "live/LiveCommands.h"
#include "platform/FileSizeLimit.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
  FailWritesPastFileSizeLimit();
  QApplication app(argc, argv);
  RegisterFontSubstitutions();

  Module1 state;
  state.ProgramFolder = QCoreApplication::applicationDirPath();
  state.Main();

  // The whole text after the program's name: a game file to open, quotes and all.
  const QString commandLine = app.arguments().mid(1).join(QLatin1Char(' '));
  MDI mdi(state);
  FoundationGameReader gameReader(state);
  const ProgramModules modules = WireModules(mdi, gameReader);
  if (!mdi.MDIForm_Load()) return 0;  // another copy is running
  mdi.ShowWithinScreen();
  EndOnEveryWayOut(app, mdi);
  // Lost, the display takes the process with it: a running clock's stop is journaled first.
  const StopClockOnLostDisplay lastStop([&modules] {
    if (frmLIVE* live = modules.live->window()) live->StopClockWithoutScreen();
  });
  // The game opens from the main loop, so that a way out asked for while one of its dialogs is
  // shown (the game-over dialog of a finished game) ends the program like any other.
  const CommandLineGame game = ResolveCommandLineGame(state.Ini, commandLine);
  QTimer::singleShot(0, &mdi, [&mdi, &modules, game] { OpenCommandLineGame(mdi, modules, game); });
  return app.exec();
}

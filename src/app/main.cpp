// The program: sets the shared state, opens the main window and runs until it closes.
#include "platform/Fonts.h"
#include "scorecard/FoundationGameReader.h"
#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "app/Wiring.h"
#include "app/WaysOut.h"

#include <QApplication>

int main(int argc, char** argv) {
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
  mdi.show();
  EndOnEveryWayOut(app, mdi);
  OpenCommandLineGame(mdi, modules, ResolveCommandLineGame(state.Ini, commandLine));
  return app.exec();
}

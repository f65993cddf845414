// The program: sets the shared state, opens the main window and runs until it closes.
#include "platform/Fonts.h"
#include "scorecard/FoundationGameReader.h"
#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "scorecard/ScoreCardCommands.h"
#include "app/Wiring.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// SIGTERM, SIGINT and SIGHUP end the program as closing its main window does (a running game
// clock is stopped and journaled first), from the event loop rather than inside the handler.
void EndOnSignals(MDI& mdi) {
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &mdi);
  QObject::connect(notifier, &QSocketNotifier::activated, &mdi, [&mdi] {
    char c;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &c, 1);
    mdi.close();
    QCoreApplication::quit();
  });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  RegisterFontSubstitutions();

  Module1 state;
  state.ProgramFolder = QCoreApplication::applicationDirPath();
  state.Main();

  // The whole text after the program's name: a game file to open, quotes and all.
  const QString commandLine = app.arguments().mid(1).join(QLatin1Char(' '));
  MDI mdi(state, commandLine);
  FoundationGameReader gameReader(state);
  const ProgramModules modules = WireModules(mdi, gameReader);
  if (!mdi.MDIForm_Load()) return 0;  // another copy is running
  mdi.show();
  EndOnSignals(mdi);
  // The desktop session ending (logout) ends the program the same way.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &mdi, [&mdi] { mdi.close(); });
  modules.scoreCard->OpenCommandLineGame();
  return app.exec();
}

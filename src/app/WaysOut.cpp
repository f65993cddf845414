#include "app/WaysOut.h"

#include "shell/MDI.h"

#include <QGuiApplication>
#include <QSessionManager>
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

}  // namespace

void EndOnEveryWayOut(QGuiApplication& app, MDI& mdi) {
  // Closing a window that is already closed does nothing more: the main window's unload runs
  // once, and the live window is gone after its first close.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &mdi, [&mdi] { mdi.close(); });
  // A game that is not saved yet asks where to save it; its "Later" cancels the logout.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, &mdi, [&mdi](QSessionManager& session) {
    if (!mdi.close() && session.allowsInteraction()) session.cancel();
  });

  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &mdi);
  QObject::connect(notifier, &QSocketNotifier::activated, &mdi, [&mdi] {
    char c;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &c, 1);
    if (mdi.close()) QCoreApplication::quit();
  });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

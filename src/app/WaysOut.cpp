#include "app/WaysOut.h"

#include "platform/ProfileStore.h"
#include "shell/LongWork.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

void onSignal(int) {
  const char c = 1;
  [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &c, 1);
}

// How many event loops run on this thread: 0 outside the program's own loop (tests), 1 in the
// main loop, more inside a modal window's or a menu's loop.
int LoopLevel() { return QThread::currentThread()->loopLevel(); }

void CloseAsCancelled(QWidget* w) {
  if (auto* box = qobject_cast<QMessageBox*>(w)) {
    // Esc presses the box's escape button (its Cancel, No or only button) when it has one.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &esc);
  } else if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->reject();
  } else {
    w->close();
  }
  if (!w->isVisible()) return;
  // A window that refuses its Cancel goes without one.
  if (auto* dialog = qobject_cast<QDialog*>(w)) {
    dialog->done(QDialog::Rejected);
  } else {
    w->hide();
  }
}

// Closes every modal window and open menu, innermost first, as its Cancel or Close button does.
// Returns how many it closed.
int CloseModalWindowsAsCancelled() {
  int closed = 0;
  QPointer<QWidget> last;
  int sameAgain = 0;
  for (;;) {
    QWidget* w = QApplication::activePopupWidget();
    if (!w) w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) break;
    // A window that will not go (it shows itself again) is left after a few tries.
    if (w == last && ++sameAgain > 3) break;
    if (w != last) sameAgain = 0;
    last = w;
    CloseAsCancelled(w);
    ++closed;
  }
  return closed;
}

// Ends the program as a main-window close does, once every modal window a signal or a logout
// closed has returned to whoever opened it.
class WayOut : public QObject {
 public:
  explicit WayOut(MDI& mdi) : QObject(&mdi), mdi_(mdi) {}
  ~WayOut() override {
    if (nobodyAnswers_) MessageBoxSink::SetNobodyReads(false);
  }

  // A signal (nobodyAnswers) or a logout taken inside a modal window: modal windows closed now,
  // the main window closed from the main loop. After a signal no message box shows any more (a
  // long work whose message the signal closed goes on to its end without another).
  void request(bool nobodyAnswers) {
    if (nobodyAnswers) MessageBoxSink::SetNobodyReads(true);
    CloseModalWindowsAsCancelled();
    nobodyAnswers_ = nobodyAnswers_ || nobodyAnswers;
    if (pending_) return;
    pending_ = true;
    rounds_ = 0;
    since_.start();
    QTimer::singleShot(0, this, &WayOut::finish);
  }

  // A logout: the session waits for the answer. In the main loop the main window closes at once
  // and "Later" cancels the logout; inside a modal window's loop it closes once that loop ends.
  void logout(QSessionManager& session) {
    const bool nested = CloseModalWindowsAsCancelled() > 0 || LoopLevel() > 1;
    if (nested) {
      request(false);
      return;
    }
    if (!mdi_.close() && session.allowsInteraction()) session.cancel();
  }

 private:
  void finish() {
    // A window the cancelled one led to (a message after a dialog) is cancelled in turn; the
    // close waits until the modal loops have unwound, for at most about two seconds.
    CloseModalWindowsAsCancelled();
    // Long work whose message the signal closed goes on to its end first: what it works on
    // stays in place until then, and nothing is kept or closed under it.
    if (LongWork::AnyActive()) {
      QTimer::singleShot(kRoundMs, this, &WayOut::finish);
      return;
    }
    if (LoopLevel() > 1 && ++rounds_ < kMostRounds) {
      QTimer::singleShot(kRoundMs, this, &WayOut::finish);
      return;
    }
    // After a signal nobody answers a question: what the input windows hold that is not saved
    // is kept without one, and the closes ask nothing.
    if (nobodyAnswers_ && !kept_) {
      kept_ = true;
      mdi_.KeepUnsavedWithoutAsking();
    }
    pending_ = false;
    // A window the close shows after a signal (a message) goes as cancelled too.
    QTimer cancel;
    if (nobodyAnswers_) {
      QObject::connect(&cancel, &QTimer::timeout, [] { CloseModalWindowsAsCancelled(); });
      cancel.start(kRoundMs * 10);
    }
    if (!mdi_.close()) {
      // "Later" in the question of a game not saved keeps the program open. After a signal a
      // window that will not close yet (a page being read) is tried again for a while; then the
      // program ends anyway, with everything already kept.
      if (!nobodyAnswers_) return;
      if (since_.elapsed() < kMostMsAfterSignal) {
        pending_ = true;
        QTimer::singleShot(kRoundMs * 10, this, &WayOut::finish);
        return;
      }
    }
    if (LoopLevel() > 0) QCoreApplication::exit(0);
  }

  static constexpr int kMostRounds = 200;
  static constexpr int kRoundMs = 10;
  static constexpr qint64 kMostMsAfterSignal = 4000;
  MDI& mdi_;
  bool pending_ = false;
  bool nobodyAnswers_ = false;
  bool kept_ = false;  // what is not saved was kept, once
  int rounds_ = 0;
  QElapsedTimer since_;
};

}  // namespace

void EndOnEveryWayOut(QGuiApplication& app, MDI& mdi) {
  auto* way = new WayOut(mdi);
  // Closing a window that is already closed does nothing more: the main window's unload runs
  // once, and the live window is gone after its first close.
  QObject::connect(&app, &QCoreApplication::aboutToQuit, &mdi, [&mdi] { mdi.close(); });
  // A game that is not saved yet asks where to save it; its "Later" cancels the logout.
  QObject::connect(&app, &QGuiApplication::commitDataRequest, way,
                   [way](QSessionManager& session) { way->logout(session); });

  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, way);
  QObject::connect(notifier, &QSocketNotifier::activated, way, [way] {
    char c;
    [[maybe_unused]] const ssize_t n = ::read(signalPipe[0], &c, 1);
    way->request(true);
  });
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
}

namespace {

StopClockOnLostDisplay* armed = nullptr;
QtMessageHandler previousHandler = nullptr;

// True once the connection to the X display is broken. The xcb library is the toolkit's, loaded
// with its X11 plugin; without that plugin (another platform) there is no connection to lose.
bool DisplayConnectionBroken() {
#if QT_CONFIG(xcb)
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return false;
  using HasError = int (*)(xcb_connection_t*);
  static const auto hasError = reinterpret_cast<HasError>(::dlsym(RTLD_DEFAULT, "xcb_connection_has_error"));
  return hasError && hasError(x11->connection()) != 0;
#else
  return false;
#endif
}

// The toolkit tells of the broken connection just before it calls exit().
void OnToolkitMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (armed && qApp && QThread::currentThread() == qApp->thread() && DisplayConnectionBroken())
    StopClockOnLostDisplay::RunOnce();
  if (previousHandler) previousHandler(type, context, text);
}

void AtExit() { StopClockOnLostDisplay::RunOnce(); }

}  // namespace

StopClockOnLostDisplay::StopClockOnLostDisplay(std::function<void()> stop) : stop_(std::move(stop)) {
  // At exit() the hook runs before the settings store is torn down: the store exists before the
  // hook is registered, and exit handlers run in the reverse order of their registration.
  platform::ProfileStore::instance();
  static const bool registered = std::atexit(&AtExit) == 0;
  armed = this;
  previousHandler = qInstallMessageHandler(&OnToolkitMessage);
  (void)registered;
}

StopClockOnLostDisplay::~StopClockOnLostDisplay() {
  if (armed != this) return;
  armed = nullptr;
  qInstallMessageHandler(previousHandler);
}

void StopClockOnLostDisplay::RunOnce() {
  StopClockOnLostDisplay* hook = armed;
  armed = nullptr;  // once, whatever the stop does or reports
  if (hook && hook->stop_) hook->stop_();
}

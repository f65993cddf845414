// The program as it runs, in a process of its own: asked to end by a signal while a modal window
// is shown, it ends; nobody answers it then, so it asks nothing and keeps what was entered.

#include "DamagedReplayGame.h"
#include "FileBytes.h"
#include "TestApplication.h"

#include "app/Wiring.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/cinifile.h"
#include "manual/CounterButtons.h"
#include "manual/ManualCommands.h"
#include "manual/frmMANUAL.h"
#include "shell/CourtPicture.h"
#include "platform/Fonts.h"
#include "platform/ProfileStore.h"
#include "scorecard/FoundationGameReader.h"
#include "shell/ListView.h"
#include "shell/MDI.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QToolBar>
#include <QtEndian>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <functional>

namespace {

// A finished live game: opened, the live window shows the game-over dialog during its load.
const QByteArray kFinishedGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nTERMINE=1\r\nNBREPERIODE=4\r\nDUREE=10\r\n"
    "EQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n[0]\r\n4=0,Adams\r\n[1]\r\n6=0,Gray\r\n"
    "[PERIODE1]\r\n1=10:00,ARRET,IN-04-,IN-06-\r\n2=10:00,DEPART\r\n3=09:41,SA,0-4\r\n"
    "4=00:00,ARRET,IN-04-,IN-06-\r\n";

// A live game under way whose first clock stop names its jerseys with one digit: its open for
// input writes the record again with two.
const QByteArray kRunningGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\nNBREPERIODE=4\r\nDUREE=10\r\n"
    "EQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n[0]\r\n4=0,Adams\r\n[1]\r\n6=0,Gray\r\n"
    "[PERIODE1]\r\n1=10:00,ARRET,IN-4-,IN-6-\r\n2=10:00,DEPART\r\n3=09:41,SA,0-4\r\n";

// A game of manual input with two assists of the visitor's jersey 5.
const QByteArray kManualGame =
    "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nOKPRINCIPAL=0\r\nEQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\n"
    "[0]\r\n5=0,Adams\r\n[1]\r\n7=2,Gray\r\n[PERIODE1]\r\n1=00:00,SA,0-5\r\n2=00:00,SA,0-5\r\n";

// The screen the program runs on when the test drives it: the toolkit's VNC platform, whose
// protocol carries the test's mouse.
constexpr QSize kScreen(1024, 768);

// What the process is doing: its state letter and the processor time it used so far.
QByteArray ProcessState(qint64 pid) {
  const QByteArray stat = readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
  const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
  if (fields.size() < 13) return {};
  return fields[0] + ' ' + fields[11] + ' ' + fields[12];  // state, user and system time
}

// Waits until the program has started (its first run wrote CONFIG.INI) and then sits waiting
// for input without using the processor: the window it shows is waiting for the user.
bool WaitUntilWaiting(QProcess& program, const QString& config) {
  QByteArray last;
  int quiet = 0;
  for (int i = 0; i < 600 && program.state() == QProcess::Running; ++i) {
    QThread::msleep(100);
    if (!QFile::exists(config)) continue;
    const QByteArray now = ProcessState(program.processId());
    quiet = now.startsWith('S') && now == last ? quiet + 1 : 0;
    last = now;
    if (quiet >= 5) return true;
  }
  return false;
}

// A port of this machine nobody listens on now.
quint16 FreePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0;
  ::close(fd);
  return ok ? ntohs(a.sin_port) : 0;
}

// The program's screen through the VNC protocol: the test's mouse and keyboard.
class RemoteMouse {
 public:
  ~RemoteMouse() {
    if (fd_ >= 0) ::close(fd_);
  }

  bool connect(quint16 port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(port);
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return false;
    QByteArray version;
    if (!read(12, &version) || !version.startsWith("RFB ")) return false;
    write(version);
    if (version < "RFB 003.007") {
      QByteArray security;  // the server's choice, 1: none
      if (!read(4, &security) || qFromBigEndian<quint32>(security.constData()) != 1) return false;
    } else {
      QByteArray count, types, result;
      if (!read(1, &count) || !read(static_cast<quint8>(count[0]), &types) || !types.contains('\x01')) return false;
      write(QByteArray(1, '\x01'));
      if (version >= "RFB 003.008" && (!read(4, &result) || result != QByteArray(4, '\0'))) return false;
    }
    write(QByteArray(1, '\x01'));  // shared
    QByteArray init, name;
    if (!read(24, &init) || !read(qFromBigEndian<quint32>(init.constData() + 20), &name)) return false;
    return QSize(qFromBigEndian<quint16>(init.constData()), qFromBigEndian<quint16>(init.constData() + 2)) == kScreen;
  }

  // A left click at p, pressed and released.
  void click(QPoint p) {
    for (const int buttons : {0, 1, 0}) {
      QByteArray event(6, '\0');
      event[0] = 5;
      event[1] = static_cast<char>(buttons);
      qToBigEndian<quint16>(static_cast<quint16>(p.x()), event.data() + 2);
      qToBigEndian<quint16>(static_cast<quint16>(p.y()), event.data() + 4);
      write(event);
      QThread::msleep(150);
    }
  }

  // A key pressed and released: its X key symbol (a printable ASCII character is its own).
  void key(quint32 symbol) {
    for (const char down : {'\x01', '\x00'}) {
      QByteArray event(8, '\0');
      event[0] = 4;
      event[1] = down;
      qToBigEndian<quint32>(symbol, event.data() + 4);
      write(event);
      QThread::msleep(20);
    }
  }
  // Types the text, then Return.
  void typeAndReturn(const QString& text) {
    for (const QChar c : text) key(c.unicode());
    key(0xff0d);
    QThread::msleep(150);
  }

 private:
  bool read(qint64 n, QByteArray* out) {
    out->clear();
    while (out->size() < n) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 5000) != 1) return false;
      char buffer[4096];
      const ssize_t got = ::recv(fd_, buffer, static_cast<size_t>(std::min<qint64>(n - out->size(), sizeof buffer)), 0);
      if (got <= 0) return false;
      out->append(buffer, got);
    }
    return true;
  }
  void write(const QByteArray& bytes) { [[maybe_unused]] const ssize_t n = ::send(fd_, bytes.constData(), bytes.size(), 0); }
  int fd_ = -1;
};

// Where the manual window's controls stand on the program's screen.
struct ManualWindowPlaces {
  QPoint row5, stealButton, closeButton, openForm;
};

// Runs one of the ProgramEndPlaces tests below in a process of its own, on the program's screen
// platform, with the game of BS_PLACES_GAME; its standard output.
QList<QByteArray> PlacesChildOutput(const QString& test, const QString& game) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("QT_QPA_PLATFORM"),
             QStringLiteral("vnc:size=%1x%2:port=%3").arg(kScreen.width()).arg(kScreen.height()).arg(FreePort()));
  env.insert(QStringLiteral("BS_PLACES_GAME"), game);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=ProgramEndPlaces.") + test});
  if (!child.waitForFinished(60000)) return {};
  return child.readAllStandardOutput().split('\n');
}

// Lays the program's own windows out on the program's screen platform, in a process of its own
// (ManualWindowPlacesOnTheScreen below), and reads where the controls stand.
ManualWindowPlaces PlacesOnScreen(const QString& game) {
  ManualWindowPlaces places;
  for (const QByteArray& line : PlacesChildOutput(QStringLiteral("DISABLED_ManualWindowPlacesOnTheScreen"), game)) {
    const QList<QByteArray> v = line.split(' ');
    if (v.size() == 3 && v[0] == "OPENFORM") places.openForm = QPoint(v[1].toInt(), v[2].toInt());
    if (v.size() != 7 || v[0] != "PLACES") continue;
    places.row5 = QPoint(v[1].toInt(), v[2].toInt());
    places.stealButton = QPoint(v[3].toInt(), v[4].toInt());
    places.closeButton = QPoint(v[5].toInt(), v[6].toInt());
  }
  return places;
}

// Where the toolbar's season statistics button stands on the program's screen, no game open.
QPoint SeasonButtonOnScreen() {
  for (const QByteArray& line : PlacesChildOutput(QStringLiteral("DISABLED_SeasonButtonOnTheScreen"), QString())) {
    const QList<QByteArray> v = line.split(' ');
    if (v.size() == 3 && v[0] == "STATS") return QPoint(v[1].toInt(), v[2].toInt());
  }
  return {};
}

// A copy of the program in a program folder of its own (its settings and its single-copy lock
// stay there) with a home folder of its own.
class ProgramEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTestApplication();
    ASSERT_TRUE(dir.isValid());
    program = dir.filePath(QStringLiteral("courtstats"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(BS_PROGRAM), program));
    home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
  }
  void TearDown() override {
    if (running.state() != QProcess::NotRunning) {
      running.kill();
      running.waitForFinished();
    }
  }

  QString path(const QString& name) const { return dir.filePath(name); }

  // Starts the program on the game, on the screen the test's mouse reaches when withMouse, and
  // waits until it waits for the user.
  void start(const QString& game, bool withMouse = false) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    port = withMouse ? FreePort() : 0;
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               withMouse ? QStringLiteral("vnc:size=%1x%2:port=%3").arg(kScreen.width()).arg(kScreen.height()).arg(port)
                         : QStringLiteral("offscreen"));
    running.setProcessEnvironment(env);
    running.start(program, {game});
    ASSERT_TRUE(running.waitForStarted());
    ASSERT_TRUE(WaitUntilWaiting(running, path(QStringLiteral("CONFIG.INI")))) << running.readAllStandardError().toStdString();
  }

  // Sends the signal; true when the program ended by itself within 5 seconds, as it does
  // when its main window closes.
  bool endsBy(int sig) {
    QElapsedTimer clock;
    clock.start();
    ::kill(static_cast<pid_t>(running.processId()), sig);
    const bool ended = running.waitForFinished(20000);
    errors = QString::fromLocal8Bit(running.readAllStandardError());
    if (!ended) {
      running.kill();
      running.waitForFinished();
      return false;
    }
    EXPECT_LT(clock.elapsed(), 5000);
    return running.exitStatus() == QProcess::NormalExit && running.exitCode() == 0;
  }

  // The game files the program left in the home folder.
  QStringList homeGames() const { return QDir(home).entryList({QStringLiteral("*.GAM")}, QDir::Files); }

  QTemporaryDir dir;
  QString program, home;
  quint16 port = 0;
  QProcess running;
  QString errors;
};

const int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The program's windows as the program starts them (main window loaded, rooms wired), in a
// folder of their own, handed to run.
void WithProgramWindows(const std::function<void(Module1&, MDI&, const ProgramModules&)>& run) {
  StartTestApplication();
  RegisterFontSubstitutions();
  QTemporaryDir folder;
  Module1 state;
  state.ProgramFolder = folder.path();
  state.Main();
  MDI mdi(state);
  FoundationGameReader reader(state);
  const ProgramModules modules = WireModules(mdi, reader);
  ASSERT_TRUE(mdi.MDIForm_Load());
  run(state, mdi, modules);
}

}  // namespace

// Run by PlacesOnScreen only: the program's windows, as the program starts them, on the game of
// BS_PLACES_GAME; prints where the manual window's first row, its steal button and the toolbar's
// Close stand on the screen.
TEST(ProgramEndPlaces, DISABLED_ManualWindowPlacesOnTheScreen) {
  const QString game = qEnvironmentVariable("BS_PLACES_GAME");
  ASSERT_FALSE(game.isEmpty());
  WithProgramWindows([&](Module1& state, MDI& mdi, const ProgramModules& modules) {
    mdi.show();
    OpenCommandLineGame(mdi, modules, ResolveCommandLineGame(state.Ini, game));
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    frmMANUAL* manual = modules.manual->window();
    ASSERT_NE(manual, nullptr);
    ListView* list = manual->lvwSTAT(0);
    const QPoint row = list->viewport()->mapToGlobal(list->visualItemRect(list->Item(QStringLiteral("K5"))).center());
    const QWidget* steal = manual->counterButton(QStringLiteral("cmdBUTST"));
    const QPoint button = steal->mapToGlobal(steal->rect().center());
    const QWidget* close = mdi.toolbar()->widgetForAction(mdi.Button(QStringLiteral("CLOSELIVEMANUAL")));
    const QPoint closing = close->mapToGlobal(close->rect().center());
    std::printf("PLACES %d %d %d %d %d %d\n", row.x(), row.y(), button.x(), button.y(), closing.x(), closing.y());
    const QPoint openForm = manual->cmdIMPORT()->mapToGlobal(manual->cmdIMPORT()->rect().center());
    std::printf("OPENFORM %d %d\n", openForm.x(), openForm.y());
  });
}

// Run by SeasonButtonOnScreen only: the main window as the program starts it without a game;
// prints where the toolbar's season statistics button stands on the screen.
TEST(ProgramEndPlaces, DISABLED_SeasonButtonOnTheScreen) {
  WithProgramWindows([](Module1&, MDI& mdi, const ProgramModules&) {
    mdi.ShowWithinScreen();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    const QWidget* season = mdi.toolbar()->widgetForAction(mdi.Button(QStringLiteral("STATS")));
    ASSERT_NE(season, nullptr);
    const QPoint at = season->mapToGlobal(season->rect().center());
    std::printf("STATS %d %d\n", at.x(), at.y());
  });
}

// SIGTERM, SIGINT and SIGHUP while the game-over dialog of a finished game is shown: the dialog
// closes as its Close does (the game stays finished, its file untouched) and the program ends.
TEST_F(ProgramEnd, SignalEndsTheProgramWhileTheGameOverDialogIsShown) {
  for (const int sig : kSignals) {
    SCOPED_TRACE(sig);
    const QString game = path(QStringLiteral("OVER.GAM"));
    writeBytes(game, kFinishedGame);
    start(game);
    EXPECT_TRUE(endsBy(sig)) << "still running after the signal";
    EXPECT_EQ(readBytes(game), kFinishedGame);
    EXPECT_TRUE(homeGames().isEmpty());
  }
}

// A signal while the manual window asks whether to save entries not saved yet (the user chose
// its toolbar's Close): nobody is there to answer. Before, the signal closed the question as
// Cancel and the main window's close asked it again, so the program never ended. Now it ends:
// the game stays as it was (only the user's save replaces what it holds) and the entries are
// saved, as the save writes them, in a new game file in the home folder named after the game,
// which the program opens in the manual window; standard error tells where they went.
TEST_F(ProgramEnd, SignalOverTheManualQuestionKeepsTheEntriesBesideTheGame) {
  const QString game = path(QStringLiteral("MANUAL.GAM"));
  writeBytes(game, kManualGame);
  const ManualWindowPlaces places = PlacesOnScreen(game);
  ASSERT_FALSE(places.stealButton.isNull());
  for (const int sig : kSignals) {
    SCOPED_TRACE(sig);
    for (const QString& left : homeGames()) QFile::remove(QDir(home).filePath(left));
    start(game, true);
    RemoteMouse mouse;
    ASSERT_TRUE(mouse.connect(port));
    mouse.click(places.row5);
    mouse.click(places.stealButton);  // a steal for jersey 5: an entry not saved
    mouse.click(places.closeButton);  // the question
    ASSERT_TRUE(WaitUntilWaiting(running, path(QStringLiteral("CONFIG.INI"))));

    EXPECT_TRUE(endsBy(sig)) << "still running after the signal";
    EXPECT_EQ(readBytes(game), kManualGame);
    const QStringList kept = homeGames();
    ASSERT_EQ(kept.size(), 1) << "entries lost; standard error: " << errors.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^MANUAL not saved \\d{4}-\\d\\d-\\d\\d \\d\\d-\\d\\d-\\d\\d\\.GAM$"))
                    .match(kept[0])
                    .hasMatch())
        << kept[0].toStdString();
    const QString aside = QDir(home).filePath(kept[0]);
    const QByteArray bytes = readBytes(aside);
    EXPECT_TRUE(bytes.startsWith("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nOKPRINCIPAL=0\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("[0]\r\n5=0,Adams\r\n[1]\r\n7=2,Gray\r\n"));
    EXPECT_TRUE(bytes.contains("[PERIODE1]\r\n1=00:00,SA,0-5\r\n2=00:00,SA,0-5\r\n3=00:00,SST,0-5\r\n"));
    EXPECT_TRUE(bytes.contains("TERMINE=1\r\n"));
    cinifile ini;
    EXPECT_EQ(ResolveCommandLineGame(ini, aside).where, OpenIn::ManualWindow);
    EXPECT_TRUE(errors.contains(Tr(1327, 0).arg(game, QStringLiteral("3"), aside))) << errors.toStdString();
  }
}

// A live game whose file refuses what the window holds (marked read-only: the clock stop the
// open wrote again is not written, and the message about it is shown): a signal writes it again
// there or saves the whole game, without a question. Before, the main window's close asked
// where to save the game (Save Here, Save As, Later) and the program never ended.
TEST_F(ProgramEnd, SignalOverLiveEventsNotSavedKeepsThem) {
  const QByteArray events = "[PERIODE1]\r\n1=10:00,ARRET,IN-04-,IN-06-\r\n2=10:00,DEPART\r\n3=09:41,SA,0-4\r\n";
  const struct {
    const char* what;
    int sig;
    std::function<void(const QString& game)> then;  // before the signal
    bool inItsFile;                                  // else in a new file in the home folder
  } cases[] = {
      {"its file still read-only", SIGTERM, [](const QString&) {}, false},
      {"its file still read-only", SIGINT, [](const QString&) {}, false},
      {"its file still read-only", SIGHUP, [](const QString&) {}, false},
      {"its file writable again", SIGTERM,
       [](const QString& game) { QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner); }, true},
      {"its file deleted", SIGHUP,
       [](const QString& game) {
         QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner);
         QFile::remove(game);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + ", signal " + std::to_string(c.sig));
    for (const QString& left : homeGames()) QFile::remove(QDir(home).filePath(left));
    const QString game = path(QStringLiteral("LIVE.GAM"));
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner);
    writeBytes(game, kRunningGame);
    ASSERT_TRUE(QFile::setPermissions(game, QFile::ReadOwner));
    start(game);
    c.then(game);

    EXPECT_TRUE(endsBy(c.sig)) << "still running after the signal";
    const QStringList kept = homeGames();
    if (c.inItsFile) {
      EXPECT_TRUE(kept.isEmpty());
      const QByteArray bytes = readBytes(game);
      EXPECT_TRUE(bytes.contains(events)) << bytes.toStdString();
      EXPECT_FALSE(errors.contains(Tr(1333, 0).section(u':', 0, 0))) << errors.toStdString();
      continue;
    }
    EXPECT_EQ(readBytes(game), kRunningGame);
    ASSERT_EQ(kept.size(), 1) << "events lost; standard error: " << errors.toStdString();
    EXPECT_TRUE(kept[0].startsWith(QStringLiteral("LIVE not saved "))) << kept[0].toStdString();
    const QString aside = QDir(home).filePath(kept[0]);
    const QByteArray bytes = readBytes(aside);
    EXPECT_TRUE(bytes.startsWith("[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=0\r\n")) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(events)) << bytes.toStdString();
    cinifile ini;
    EXPECT_EQ(ResolveCommandLineGame(ini, aside).where, OpenIn::LiveWindow);
    EXPECT_TRUE(errors.contains(Tr(1333, 0).section(u':', 0, 0)) && errors.contains(aside) && errors.contains(game))
        << errors.toStdString();
  }
}

// The season window opened on a games folder that holds games whose records cannot be counted
// (a NUL byte in a scorer's roster line, records naming team 2): the scan tells the first
// damage in a message box over its wait window, and waits. A signal then ends the program
// within 5 seconds (the message closed as its OK, no other shown, the scan ended), the games
// untouched. Before, the box took no answer and the signal was never taken up: the program
// used a whole processor until killed.
TEST_F(ProgramEnd, SignalWhileTheSeasonScanTellsADamagedGameEndsTheProgram) {
  const QPoint seasonButton = SeasonButtonOnScreen();
  ASSERT_FALSE(seasonButton.isNull());
  const QString games = path(QStringLiteral("games"));
  ASSERT_TRUE(QDir().mkpath(games));
  const QByteArray nul = damaged_replay::Make(damaged_replay::Damage::NulInRosterLine, true).bytes;
  const QByteArray team = damaged_replay::Make(damaged_replay::Damage::UnknownTeam, true).bytes;
  writeBytes(games + QStringLiteral("/N.GAM"), nul);
  writeBytes(games + QStringLiteral("/T.GAM"), team);
  // The first run writes the settings; the season window opens on their last games folder.
  start(QString());
  ASSERT_TRUE(endsBy(SIGTERM));
  for (const int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    cinifile settings;
    settings.setPath(path(QStringLiteral("CONFIG.INI")));
    settings.set(QStringLiteral("CONFIGURATION"), QStringLiteral("LASTPATHGAME"), games);
    platform::ProfileStore::instance().clearCache();
    start(QString(), true);
    RemoteMouse mouse;
    ASSERT_TRUE(mouse.connect(port));
    mouse.click(seasonButton);
    ASSERT_TRUE(WaitUntilWaiting(running, path(QStringLiteral("CONFIG.INI"))));
    EXPECT_TRUE(endsBy(sig)) << "still running after the signal";
    EXPECT_EQ(readBytes(games + QStringLiteral("/N.GAM")), nul);
    EXPECT_EQ(readBytes(games + QStringLiteral("/T.GAM")), team);
  }
}

// "Open a Form" in the manual window on a white page, chosen in the file dialog by its name: the
// reading ends and the message "Upper Left Mark Point not Found" waits for an answer. A signal
// then ends the program within 5 seconds, the game untouched and nothing kept aside (nothing was
// entered). Before, the message showed over the reading, which refused its close and the signal.
TEST_F(ProgramEnd, SignalWhileAPageWithoutAFormIsToldEndsTheProgram) {
  const QString game = path(QStringLiteral("MANUAL.GAM"));
  writeBytes(game, kManualGame);
  const ManualWindowPlaces places = PlacesOnScreen(game);
  ASSERT_FALSE(places.openForm.isNull());
  QImage white(2550, 3300, QImage::Format_Grayscale8);
  white.fill(255);
  ASSERT_TRUE(white.save(path(QStringLiteral("white.bmp")), "BMP"));
  start(game, true);
  RemoteMouse mouse;
  ASSERT_TRUE(mouse.connect(port));
  mouse.click(places.openForm);
  ASSERT_TRUE(WaitUntilWaiting(running, path(QStringLiteral("CONFIG.INI"))));
  // The open dialog starts in the program folder, its file name box taking the keys.
  mouse.typeAndReturn(QStringLiteral("white.bmp"));
  ASSERT_TRUE(WaitUntilWaiting(running, path(QStringLiteral("CONFIG.INI"))));
  EXPECT_TRUE(endsBy(SIGINT)) << "still running after the signal";
  EXPECT_EQ(readBytes(game), kManualGame);
  EXPECT_TRUE(homeGames().isEmpty());
}

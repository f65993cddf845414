// Journals events into a game file as fast as it can, forever, for the crash-safety test:
//   journalstress FILE
// Loads FILE as the live window does, then appends statistics, shots, clock starts and stops.
// After each event is in the file it prints the event number and its record on a line of its own
// and flushes, so the reader knows which events the program has acknowledged: an acknowledged
// event is in the file. An event the journal refuses (the file holds the largest event number) is
// told on standard error and ends the run with exit status 1, as does the first write that fails
// (a read-only file, a folder that refuses it, a full disk: the program's message and
// "journalstress: event N is not in FILE" on standard error, and that event is not acknowledged),
// and a FILE that is no game the live window opens (the window's refusal on standard error, the
// file untouched).
//   journalstress --teams CONFIG
// Saves team 1 of the settings file as the teams window does, forever, alternating two versions
// ("A" and "B": the category and the names of a 15-player roster); after each save it prints
// the save's number and version.
// --help prints the usage and writes nothing; a bad command line prints it on standard error and
// exits with status 2.
#include "foundation/GameJournal.h"
#include "foundation/GameLoader.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/Module1.h"
#include "platform/FileSizeLimit.h"
#include "teams/TeamStore.h"

#include "ToolUsage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

class Window : public LiveWindowPort {
 public:
  EventList& eventList() override { return list; }
  bool clockRunning() const override { return running; }
  void eventItemChanged(int) override {}
  void scrollToLastEvent() override {}
  EventList list;
  bool running = false;
};

class StderrSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override {
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    std::fflush(stderr);
  }
};

}  // namespace

int saveTeams(const QString& config) {
  cinifile ini;
  TeamStore store(ini, config);
  for (long i = 0;; ++i) {
    const QString version = i % 2 == 0 ? QStringLiteral("A") : QStringLiteral("B");
    TeamRecord team = store.ReadTeam(1);
    team.Abbreviation = QStringLiteral("LYNX");
    team.Category = version;
    std::vector<RosterEntry> roster;
    for (int j = 0; j < 15; ++j) {
      RosterEntry p;
      p.Number = QString::number(i % 2 == 0 ? j : 40 + j);
      p.Position = j % 3;
      p.Name = version + QString::number(j);
      roster.push_back(p);
    }
    if (!store.SaveTeam(1, team, roster)) {
      std::fprintf(stderr, "%s\n", qPrintable(store.lastError()));
      return 1;
    }
    std::printf("%ld %s\n", i, qPrintable(version));
    std::fflush(stdout);
  }
}

int main(int argc, char** argv) {
  FailWritesPastFileSizeLimit();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  const QString usage = QStringLiteral("usage: journalstress FILE | journalstress --teams CONFIG\n");
  if (tool_usage::HelpAsked(a)) return tool_usage::Help(usage);
  if (a.size() == 2 && a[0] == QLatin1String("--teams")) return saveTeams(a[1]);
  for (const QString& arg : a)
    if (tool_usage::LooksLikeOption(arg) && arg != QLatin1String("--teams"))
      return tool_usage::Refuse("journalstress", QStringLiteral("unknown option ") + arg, usage);
  if (a.size() != 1 || a[0] == QLatin1String("--teams")) return tool_usage::Refuse("journalstress", QString(), usage);
  // A file that is no game is refused as the live window's open command refuses it.
  if (!tool_usage::OpensAsGame(a[0])) return 1;
  Module1 m;
  m.Main();
  m.LiveGame.FileName = a[0];
  Window window;
  StderrSink sink;
  LoadGameFile(m, m.LiveGame, window.list, true, sink);
  if (m.LiveGame.EventNumber <= 0) m.LiveGame.EventNumber = 1;
  if (m.LiveGame.CurrentPeriod == 0) m.LiveGame.CurrentPeriod = 1;
  m.LiveGame.ClockSeconds = 600;
  GameJournal journal(m, window, sink);
  const char* kinds[] = {",SA,0-5", ",GFG,1-7,45.5,120", ",SPF,0-12", ",DEPART", ",GF3A,0-5,10,30",
                         ",ARRET,IN-05-12-,IN-07-"};
  for (long i = 0;; ++i) {
    QString rec = QString::fromLatin1(kinds[i % 6]);
    const qint64 number = m.LiveGame.EventNumber;
    window.running = rec == QLatin1String(",DEPART") || (window.running && !rec.contains(QLatin1String("ARRET")));
    if (!journal.AddGameEvent(rec)) return 1;  // refused: the file holds the largest event number
    // The journal keeps an event it could not write to write it later; here the run ends with it.
    if (journal.saveState() != GameJournal::SaveState::Saved) {
      std::fprintf(stderr, "journalstress: event %lld is not in %s\n", static_cast<long long>(number),
                   qPrintable(QFileInfo(a[0]).absoluteFilePath()));
      return 1;
    }
    std::printf("%lld %s\n", static_cast<long long>(number), qPrintable(rec));
    std::fflush(stdout);
    if (m.LiveGame.ClockSeconds > 1) --m.LiveGame.ClockSeconds;
  }
}

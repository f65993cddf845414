// Journals events into a game file as fast as it can, forever, for the crash-safety test:
//   journalstress FILE
// Loads FILE as the live window does, then appends statistics, shots, clock starts and stops.
// After each event is journaled it prints the event number and its record on a line of its own
// and flushes, so the reader knows which events the program has acknowledged.
#include "foundation/GameJournal.h"
#include "foundation/GameLoader.h"
#include "foundation/LiveWindowPort.h"
#include "foundation/Module1.h"

#include <QCoreApplication>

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

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: journalstress FILE\n");
    return 2;
  }
  Module1 m;
  m.Main();
  m.LiveGame.FileName = QString::fromLocal8Bit(argv[1]);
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
    const int number = m.LiveGame.EventNumber;
    window.running = rec == QLatin1String(",DEPART") || (window.running && !rec.contains(QLatin1String("ARRET")));
    journal.AddGameEvent(rec);
    std::printf("%d %s\n", number, qPrintable(rec));
    std::fflush(stdout);
    if (m.LiveGame.ClockSeconds > 1) --m.LiveGame.ClockSeconds;
  }
}

// Replays arbitrary text as an event list (one list record per line) through the statistics
// engine and renders each item as the journal does.
#include "foundation/EventList.h"
#include "foundation/GameJournal.h"
#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"
#include "foundation/StatsEngine.h"

#include <QStringList>

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  static const auto game = [] {
    auto g = std::make_unique<GameRecord>();
    for (int t = 0; t < kTeams; ++t) {
      for (int k = 1; k <= kRosterSlots; ++k) g->PlayerStats[t][k].Number = static_cast<qint16>(k < 15 ? k : -1);
    }
    return g;
  }();
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const QStringList records = text.split(u'\n');
  EventList list;
  int n = 0;
  for (const QString& r : records) list.add(EventItem{++n, r});
  CollectingSink sink;
  const QString filter = records.value(0).left(4);
  ComputeGameStats(*game, list, filter, sink, 0);
  for (int i = 0; i < list.count(); ++i) RenderEventItem(list.at(i), *game, {1, 2}, i % 2 ? 4000 : 0);
  return 0;
}

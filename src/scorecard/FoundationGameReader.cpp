/*
 * Passes loading and statistics to the program's loader and engine, sharing this reader's event
 * list so the statistics count the last load's events.
 */
#include "scorecard/FoundationGameReader.h"

#include "foundation/GameLoader.h"
#include "foundation/StatsEngine.h"

void FoundationGameReader::LoadGameFile(GameRecord& game, MessageSink& sink) {
  ::LoadGameFile(m_, game, events_, false, sink);
}

void FoundationGameReader::ComputeGameStats(GameRecord& game, MessageSink& sink) {
  ::ComputeGameStats(game, events_, m_.StatFilter, sink, m_.LanguageOffset);
}

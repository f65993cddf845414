#pragma once

// Small game files and a reader that hands the score card prepared figures, so the score
// card's own rules can be checked without the statistics engine.

#include "GameReader.h"
#include "ScoreCard.h"

#include "foundation/Module1.h"
#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace fixture {

// Writes a game file: [DETAILS] then the roster sections, each "key=value" line as given.
inline void WriteGame(const QString& path, const QStringList& details, const QStringList& roster0,
                      const QStringList& roster1) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QTextStream out(&f);
  out << "[DETAILS]\r\nVERSION=2.0\r\n";
  for (const QString& l : details) out << l << "\r\n";
  out << "[0]\r\n";
  for (const QString& l : roster0) out << l << "\r\n";
  out << "[1]\r\n";
  for (const QString& l : roster1) out << l << "\r\n";
  out << "[PERIODE1]\r\n1=12:00,ARRET,IN-,IN-\r\n";
  f.close();
  platform::ProfileStore::instance().clearCache();
}

// Stands in for the loader and the engine: the header comes from `game`, the counters of a
// roster slot from `players` under its team and jersey, lines and shot lists from `game`.
class FakeReader : public GameReader {
 public:
  GameRecord game;
  std::map<std::pair<int, int>, PlayerStatRecord> players;  // (team, jersey)
  QString damaged;            // when set, the engine's message for a damaged event
  std::function<void()> onCompute;  // runs inside the replay (a tick during a message box)
  int loads = 0;

  void LoadGameFile(GameRecord& g) override {
    ++loads;
    const auto keep = g;
    g = game;
    g.FileName = keep.FileName;
    g.ViewByLine = keep.ViewByLine;
    g.ViewMadeAttempt = keep.ViewMadeAttempt;
    for (int t = 0; t < kTeams; ++t)
      for (int k = 1; k <= kRosterSlots; ++k) {
        g.PlayerStats[t][k] = PlayerStatRecord();
        g.PlayerStats[t][k].Number = -1;
      }
  }
  void ComputeGameStats(GameRecord& g, MessageSink& sink) override {
    for (int t = 0; t < kTeams; ++t)
      for (int k = 1; k <= kRosterSlots; ++k) {
        PlayerStatRecord& p = g.PlayerStats[t][k];
        if (p.Number < 0) continue;
        auto it = players.find({t, p.Number});
        if (it == players.end()) continue;
        PlayerStatRecord c = it->second;
        c.Number = p.Number;
        c.Name = p.Name;
        c.Position = p.Position;
        p = c;
      }
    if (onCompute) onCompute();
    if (!damaged.isEmpty()) sink.showMessage(QStringLiteral("ERREUR"), damaged);
  }
};

// Counts the messages shown and can act while one is up, as a modal box would.
class Sink : public MessageSink {
 public:
  std::vector<CollectingSink::Message> messages;
  std::function<void()> whileShown;
  void showMessage(const QString& title, const QString& text) override {
    messages.push_back({title, text});
    if (whileShown) whileShown();
  }
};

// A player record from its made and attempted pairs and other counters.
inline PlayerStatRecord Counters(std::initializer_list<std::pair<qint16 PlayerStatRecord::*, int>> values) {
  PlayerStatRecord r;
  for (const auto& [field, v] : values) r.*field = static_cast<qint16>(v);
  return r;
}

struct Env {
  QTemporaryDir dir;
  Module1 m;
  FakeReader reader;
  Sink sink;
  scorecard::ScoreCard card{m, reader, sink};

  QString path(const QString& name = QStringLiteral("GAME.GAM")) const { return dir.filePath(name); }
  void open(const QString& file) {
    m.ViewGame = m.BlankGame;
    m.ViewGame.FileName = file;
    card.GAMEIDLoad(false);
  }
};

}  // namespace fixture

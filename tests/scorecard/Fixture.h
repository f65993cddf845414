#pragma once

// Small game files and a reader that hands the score card prepared figures, so the score
// card's own rules can be checked without the statistics engine.

#include "scorecard/GameReader.h"
#include "scorecard/ScoreCard.h"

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

  void LoadGameFile(GameRecord& g, MessageSink&) override {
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
inline PlayerStatRecord Counters(std::initializer_list<std::pair<qint32 PlayerStatRecord::*, int>> values) {
  PlayerStatRecord r;
  for (const auto& [field, v] : values) r.*field = v;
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

using P = PlayerStatRecord;

// A live game of four periods in its second overtime, home team main.
inline void LiveOvertimeGame(fixture::Env& e) {
  WriteGame(e.path(), {}, {"4=2,Ann Lee", "5=1,Bea Cruz", "0=0,Cora Diaz", "12=Dee Fox"},
                     {"7=2,Eve Gray", "9=9,Fay Hill", "33=12,Gus Ivy"});
  GameRecord& g = e.reader.game;
  g.TeamAbb = {"VIS", "HOM"};
  g.TeamName = {"Visitors", "Homers"};
  g.TeamCategory = {"U18", "Senior"};
  g.UserStat = {"DF-Deflections", "CH-Charges taken"};
  g.GameDate = "2024-03-02";
  g.Location = "Main Gym";
  g.Notes = "Close game";
  g.EnteredBy = "Sam";
  g.GameType = 2;
  g.InputType = 0;
  g.NbPeriods = 4;
  g.PeriodMinutes = 10;
  g.Bonus = 5;
  g.PfMax = 5;
  g.TfMax = 2;
  g.KeepBonus = true;
  g.MainTeam = 1;
  g.CurrentPeriod = 6;
  g.ClockSeconds = 125;
  g.Score[0] = {60, 10, 12, 14, 16, 5, 3, 0, 0};
  g.Score[1] = {64, 11, 13, 15, 13, 4, 8, 0, 0};
  g.TeamFouls[0] = {0, 2, 3, 5, 4, 1, 2, 0, 0};
  g.TeamFouls[1] = {0, 1, 1, 1, 1, 0, 0, 0, 0};
  g.LeadCount = {3, 2, 4};
  g.LeadSeconds = {900, 800, 700};
  g.LineStats[0][1].Number = 1;
  g.LineStats[0][1].Name = "04-05-12";
  g.LineStats[0][1].FgMade = 3;
  g.LineStats[0][1].FgAtt = 5;
  g.LineStats[0][2].Number = 2;
  g.LineStats[0][2].Name = "00-05";
  g.LineStats[0][100].Number = 100;
  g.LineStats[0][100].Name = "Autres";
  g.LineStats[1][1].Number = 1;
  g.LineStats[1][1].Name = "07-09-33";
  // jersey-made-line-x-y; jersey 77 is on no roster, the three-pointer came with no line on court.
  g.TeamShots2[0] = "5-1-1-10-20,5-0-1-30-40,12-0-2-50-60,77-1-1-5-5,";
  g.TeamShots3[0] = "5-1-0-100-150,";
  g.TeamShots2[1] = "7-1-1-10-20,";

  e.reader.players[{0, 4}] = Counters({{&P::FtMade, 1}, {&P::FtAtt, 3}});
  P bea = Counters({{&P::FgMade, 4}, {&P::FgAtt, 6}, {&P::F3Made, 1}, {&P::F3Att, 2}, {&P::LlMade, 1},
                    {&P::LlAtt, 1}, {&P::LrAtt, 1}, {&P::FtMade, 2}, {&P::FtAtt, 2}, {&P::PbMade, 1},
                    {&P::PbAtt, 1}, {&P::DkMade, 1}, {&P::DkAtt, 1}, {&P::Ast, 3}, {&P::Or, 2}, {&P::Dr, 4},
                    {&P::St, 1}, {&P::Bs, 1}, {&P::To, 2}, {&P::Pf, 3}, {&P::Tf, 1}, {&P::U1, 2}, {&P::U2, 1}});
  bea.SecondsPlayed = 754;
  e.reader.players[{0, 5}] = bea;
  e.reader.players[{0, 12}] = Counters({{&P::FgMade, 1}, {&P::FgAtt, 3}});
  e.reader.players[{1, 7}] = Counters({{&P::FgMade, 1}, {&P::FgAtt, 1}, {&P::To, 4}});
}

}  // namespace fixture

#pragma once

#include "season/lists/SeasonHost.h"

#include "foundation/CourtDrawings.h"
#include "foundation/CourtPictures.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <map>
#include <vector>

namespace season::test {

// A game of a fake season: its row of the game list and the record a load gives, with the
// shot lists each filter leaves.
struct FakeGame {
  TickedGame row;
  GameRecord record;
  std::map<QString, std::array<QString, 2>> shots2, shots3;  // by filter
};

// A season host over games held in memory.
class FakeHost : public SeasonHost {
 public:
  FakeHost() {
    courts.PaintZoneMaps({RgbLong(255, 255, 0), RgbLong(0, 0, 0), RgbLong(0, 255, 255)});
    // The zone map at chart size stands in for the zone-chart template: one area per zone.
    zoneTemplate = courts.picZoneCoul().scaled(court::kPlayerCourtWidth, court::kPlayerCourtHeight);
  }
  std::vector<FakeGame> games;
  QString team = QStringLiteral("AA-SEN");
  bool untimed = false;
  std::map<QString, bool> menu;
  QString waitMessage;
  int waitMaximum = -1, waitSteps = 0, loads = 0;
  QStringList filters;  // every filter a load was given
  QString countText;    // the games label's text when set, else the number of games
  std::function<void()> onStep;  // run at every step of a wait (what a repaint could let in)
  // The tabs' filter lists (entries and selection) and dates, as the window's load leaves them.
  struct TabState {
    QStringList place{"Home", "Away"}, types{"Practice", "Pre-Season", "Season", "Play-off", "Tournament", "Exhibition",
                                              "Other"},
        inputs{"Live", "Manual", "Live W/No time"}, positions{"Center", "Forward", "Guard", "N/A"};
    QStringList placeOn = place, typesOn = types, inputsOn = inputs, positionsOn = positions;
    bool dateOn = false;
    QString from = QStringLiteral("2024-03-01"), to = QStringLiteral("2024-03-15");
  };
  std::array<TabState, 2> tabs;
  CourtPictures courts;
  QImage zoneTemplate;

  std::vector<TickedGame> TickedGames() const override {
    std::vector<TickedGame> out;
    for (const FakeGame& g : games) out.push_back(g.row);
    return out;
  }
  QString Team() const override { return team; }
  QString GameCountText() const override { return countText.isNull() ? QString::number(games.size()) : countText; }
  bool UntimedGames() const override { return untimed; }
  void LoadStatsGame(GameRecord& game, const QString& path, const QString& statFilter) override {
    ++loads;
    filters.append(statFilter);
    for (const FakeGame& g : games) {
      if (g.row.path != path) continue;
      game = g.record;
      game.FileName = path;
      const auto s2 = g.shots2.find(statFilter);
      const auto s3 = g.shots3.find(statFilter);
      for (int t = 0; t < 2; ++t) {
        game.TeamShots2[t] = s2 == g.shots2.end() ? QString() : s2->second[t];
        game.TeamShots3[t] = s3 == g.shots3.end() ? QString() : s3->second[t];
      }
      return;
    }
    game = GameRecord();
    for (auto& side : game.PlayerStats) {
      for (auto& p : side) p.Number = -1;
    }
  }
  TabFilters Filters(int tab) const override {
    const TabState& t = tabs[static_cast<size_t>(tab)];
    const auto set = [](const QStringList& items, const QStringList& on) {
      QString s;
      for (const QString& i : items) {
        if (on.contains(i)) s += u'*' + i + u'*';
      }
      return s;
    };
    TabFilters f;
    for (int i = 0; i < t.place.size(); ++i) {
      if (t.placeOn.contains(t.place.at(i))) f.placeCode += QString::number(i);
    }
    f.typeSet = set(t.types, t.typesOn);
    f.inputSet = set(t.inputs, t.inputsOn);
    if (tab == 0) f.positionSet = set(t.positions, t.positionsOn);
    f.dateOn = t.dateOn;
    f.from = t.from;
    f.to = t.to;
    return f;
  }
  void SetMenuEnabled(const QString& key, bool enabled) override { menu[key] = enabled; }
  qint16 LanguageOffset() const override { return 0; }
  QString UserStatAbbreviation(int k) const override { return k == 0 ? QStringLiteral("U1") : QStringLiteral("U2"); }
  void ShowWait(const QString& message, int maximum) override {
    waitMessage = message;
    waitMaximum = maximum;
    waitSteps = 0;
  }
  void StepWait() override {
    ++waitSteps;
    if (onStep) onStep();
  }
  QImage PlayerCourt() const override { return courts.picJoueurORIG(0); }
  QImage ZoneTemplate() const override { return zoneTemplate; }
  QImage PrintCourt() const override { return zoneTemplate; }
  const QImage& ZoneMap() const override { return courts.picZoneCoul(); }
};

// A game record whose roster slots are all empty.
inline GameRecord EmptyRecord() {
  GameRecord r;
  for (auto& side : r.PlayerStats) {
    for (auto& p : side) p.Number = -1;
  }
  return r;
}

// Puts a player into roster slot k of side t.
inline PlayerStatRecord& AddPlayer(GameRecord& r, int t, int k, int number, const QString& name,
                                   const QString& position = QStringLiteral("2")) {
  PlayerStatRecord& p = r.PlayerStats[t][k];
  p = PlayerStatRecord();
  p.Number = static_cast<qint16>(number);
  p.Name = name;
  p.Position = position;
  return p;
}

// Puts a line into slot s of side t.
inline LineStatRecord& AddLine(GameRecord& r, int t, int s, const QString& key) {
  LineStatRecord& l = r.LineStats[t][s];
  l = LineStatRecord();
  l.Number = static_cast<qint16>(s);
  l.Name = key;
  return l;
}

inline FakeGame MakeGame(const QString& date, bool teamIsVisitor, const QString& ourPoints = QStringLiteral("70"),
                         const QString& theirPoints = QStringLiteral("60"),
                         const QString& input = QStringLiteral("Live"), const QString& type = QStringLiteral("Season")) {
  static int n = 0;
  FakeGame g;
  g.row.date = date;
  g.row.type = type;
  g.row.visitor = teamIsVisitor ? QStringLiteral("AA-SEN") : QStringLiteral("BB-SEN");
  g.row.home = teamIsVisitor ? QStringLiteral("BB-SEN") : QStringLiteral("AA-SEN");
  g.row.visitorPoints = teamIsVisitor ? ourPoints : theirPoints;
  g.row.homePoints = teamIsVisitor ? theirPoints : ourPoints;
  g.row.input = input;
  g.row.path = QStringLiteral("/games/G%1.GAM").arg(++n);
  g.record = EmptyRecord();
  return g;
}

}  // namespace season::test

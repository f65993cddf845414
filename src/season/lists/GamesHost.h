#pragma once

#include "season/lists/SeasonHost.h"

#include <functional>

class CourtPictures;
class SeasonGames;

namespace season {

// The season lists' view of the games tab: the games core's rows, team, flags, loader, menu
// and pictures. The wait window is the program's (set by the window, none in tools).
class GamesHost : public SeasonHost {
 public:
  GamesHost(SeasonGames& games, const CourtPictures& courts);

  std::function<void(const QString& message, int maximum)> showWait;
  std::function<void()> stepWait;
  std::function<void()> closeWait;
  // The last wait message and progress value (the tool prints them).
  QString waitMessage;
  int waitValue = 0;

  std::vector<TickedGame> TickedGames() const override;
  QString Team() const override;
  QString GameCountText() const override;
  bool UntimedGames() const override;
  void LoadStatsGame(GameRecord& game, const QString& path, const QString& statFilter) override;
  TabFilters Filters(int tab) const override;
  void SetMenuEnabled(const QString& key, bool enabled) override;
  qint16 LanguageOffset() const override;
  QString UserStatAbbreviation(int k) const override;
  void ShowWait(const QString& message, int maximum) override;
  void StepWait() override;
  void CloseWait() override;
  QImage PlayerCourt() const override;
  QImage ZoneTemplate() const override;
  QImage PrintCourt() const override;
  const QImage& ZoneMap() const override;

 private:
  SeasonGames& games_;
  const CourtPictures& courts_;
};

}  // namespace season

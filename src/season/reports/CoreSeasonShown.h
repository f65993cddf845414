#pragma once

#include "season/reports/SeasonShown.h"

#include <QHash>

#include <memory>

class SeasonGames;

namespace season {

class SeasonListsCore;

// What the season window shows, read from its cores: the games tab from the games core, the
// season lists and the player and line tabs from the lists core (none: those lists are empty).
// Fixed captions that the window sets from the string table when it loads are read there, in
// the program's language.
class CoreSeasonShown : public SeasonShown {
 public:
  CoreSeasonShown(SeasonGames& games, SeasonListsCore* lists);
  ~CoreSeasonShown() override;

  QString TeamText() const override;
  QString Caption(const QString& label, int index = 0) const override;
  bool MinuteWarning(int tab) const override;
  bool UntimedGames() const override;
  int FirstStatColumn() const override;
  const ShownList& List(SeasonList list, int index = 0) const override;
  QImage Picture(SeasonPicture picture, int index) const override;
  void SortDescending(SeasonList list, int index, int column) override;

 private:
  struct GameRows;
  struct ViewRows;
  SeasonGames& games_;
  SeasonListsCore* lists_;
  std::unique_ptr<GameRows> gameRows_;
  std::unique_ptr<ViewRows[]> viewRows_;
  QHash<QString, int> figures_;  // summary label name -> figure
};

}  // namespace season

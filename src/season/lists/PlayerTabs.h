#pragma once

#include "season/lists/SeasonHost.h"
#include "season/lists/SeasonListView.h"
#include "foundation/ZoneChart.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace season {

class SeasonLists;

constexpr int kGameColumns = 59;  // per-game list, 0..58
constexpr int kCountLabels = 38;
constexpr int kPercentLabels = 9;
constexpr int kRecords = 22;

// The player tab (0) and the line tab (1) of the season window: the chosen player's or line's
// games, the tab's filters, its totals, averages, percentages and records, and its charts.
class PlayerTabs {
 public:
  PlayerTabs(SeasonHost& host, GameRecord& statsGame, SeasonLists& lists);

  // Both tabs empty, nothing chosen, no rows (the window's load).
  void Reset();

  // --- Selection and the game walk ---
  int Chosen(int tab) const { return chosen_[tab]; }
  // Combo1_Click: chooses entry `entry` of the tab's selector, lists its games and filters them.
  void Combo1_Click(int tab, int entry);
  // The selector lost its entries (a new generation): nothing chosen, no rows.
  void ResetSelector(int tab);
  // Removes the rows of both per-game lists (another team chosen).
  void ClearPlayerGames();
  bool Walking() const { return walking_; }

  // --- Filters ---
  void FilterPlayerGames(int tab);

  // --- Per-game list ---
  const SeasonListView& Games(int tab) const { return games_[tab]; }
  const std::vector<SeasonColumn>& GameColumns() const { return gameColumns_; }
  // The header a per-game column shows in the current language.
  QString GameHeader(int column) const;
  // lvwJOUEURGAME_ColumnClick (column from 1): sorts, ticks and totals stay.
  void GamesColumnClick(int tab, int column);
  // lvwJOUEURGAME_ItemCheck: the user ticked or unticked a row.
  void GamesItemCheck(int tab, int row, bool ticked);

  // --- Figures ---
  void ClearPlayerTab(int tab);
  void LoadPlayerTotals(int tab);
  // A label by the window's name and index ("jTOT", 3; "lblNom", 1); empty for an unknown one.
  QString Caption(const QString& name, int index) const;
  // Every label name with its item count, in the order the tool prints them.
  static const std::vector<std::pair<QString, int>>& CaptionNames();
  bool MinuteWarning(int tab) const { return minWarning_[tab]; }
  const SeasonListView& Records(int tab) const { return records_[tab]; }
  const std::vector<SeasonColumn>& RecordColumns() const { return recordColumns_; }

  // --- Charts ---
  // Item 2 x tab: the tab's shot chart, every shot's circle whole, those at or past the
  // picture's edge moved just inside it; item 2 x tab + 1: its zone chart.
  const QImage& picJoueur(int k) const { return pictures_[k]; }
  bool picJoueurShown(int k) const { return pictureShown_[k]; }
  // The printable shot chart that the player and line reports print: the same marks at the same
  // places in black.
  const QImage& Courtprintjoueur(int tab) const { return printCourt_[tab]; }
  // Command2_Click: swaps the tab's shot chart and zone chart.
  void Command2_Click(int tab);
  const ZoneTally& PlayerZoneMade() const { return zoneMade_; }
  const ZoneTally& PlayerZoneAttempts() const { return zoneAttempts_; }

 private:
  void AddGameRow(int tab, int n, const TickedGame& game, int side, const PlayerStatRecord& r);
  void DrawPlayerShots(int tab, const SeasonRow& row);
  void DrawPlayerZoneChart(int tab);
  void UpdatePlayerRecord(int record, int column, const SeasonRow& game, int tab);

  SeasonHost& host_;
  GameRecord& statsGame_;
  SeasonLists& lists_;
  bool walking_ = false;

  std::array<int, 2> chosen_{-1, -1};
  std::vector<SeasonColumn> gameColumns_;
  std::vector<SeasonColumn> recordColumns_;
  std::array<SeasonListView, 2> games_;
  std::array<SeasonListView, 2> records_;

  std::array<QString, 2> lblNO_, lblNom_, jGAME_;
  std::array<QString, 4> jTEMPS_, jEFF_;
  std::array<std::array<QString, 6>, kCountLabels> counts_;
  std::array<std::array<QString, 2>, kPercentLabels> percents_;
  std::array<bool, 2> minWarning_{};

  std::array<QImage, 4> pictures_;
  std::array<bool, 4> pictureShown_{true, false, true, false};
  std::array<QImage, 2> printCourt_;
  ZoneTally zoneMade_{}, zoneAttempts_{};
};

}  // namespace season

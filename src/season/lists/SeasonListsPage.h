#pragma once

#include <QObject>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QTreeView;
class QWidget;

namespace season {

class SeasonListModel;
class SeasonListsCore;

// Tab 1 (list 0, players) or tab 2 (list 1, lines) of the season window: the three views of
// the season list (totals, per game, per minute) under their captions, and the notice that
// stands in for the per-minute view while a ticked game has no playing time. Its controls sit
// on the window's page; it forwards their events to the lists core and shows its state.
class SeasonListsPage : public QObject {
  Q_OBJECT

 public:
  SeasonListsPage(std::shared_ptr<SeasonListsCore> core, int list, QWidget* page);

  // A double-click chose a player or line: the window shows tab 3 or 4.
  std::function<void(int tab)> ShowTab;

  // Shows the core's rows again (after a generation or a reset).
  void Reload();
  QTreeView* View(int v) const { return views_[v]; }
  QLabel* Notice() const { return notice_; }

  // lvwSTATjoueurs_ColumnClick / lvwSTATlignes_ColumnClick (column from 1) and the row
  // handlers, for the view of that index.
  void ColumnClick(int view, int column);
  void ItemClick(int view, int row);
  void DblClick(int view);

 private:
  void ApplyColumns();
  void SelectInViews();

  std::shared_ptr<SeasonListsCore> core_;
  int list_;
  std::array<QTreeView*, 3> views_{};
  std::array<SeasonListModel*, 3> models_{};
  QLabel* notice_ = nullptr;
  bool syncing_ = false;  // the views are being selected by code
};

}  // namespace season

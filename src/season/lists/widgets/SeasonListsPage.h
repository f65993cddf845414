#pragma once

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QTreeView;

namespace season {

class SeasonListModel;
class SeasonListsCore;

// The season list tab by player (list 0) or by line (list 1) of the season window: the three
// views (totals, per game, per minute) with their headings, and the notice that stands in for
// the per-minute view while a ticked game has no playing time.
class SeasonListsPage : public QWidget {
  Q_OBJECT

 public:
  SeasonListsPage(SeasonListsCore& core, int list, QWidget* parent = nullptr);

  // The window shows tab 3 or 4 after a double-click chose a player or line.
  std::function<void(int tab)> ShowTab;

  // Headers and headings in the current language.
  void Localise();
  // Shows the core's rows again (after a generation or a reset).
  void Reload();

  QTreeView* View(int v) const { return views_[v]; }
  QLabel* Notice() const { return notice_; }

  // The handlers of the three views.
  void ColumnClick(int view, int column);
  void ItemClick(int view, int row);
  void DblClick(int view);

 private:
  void ApplyColumns();
  void SelectInViews();

  SeasonListsCore& core_;
  int list_;
  std::array<QTreeView*, 3> views_{};
  std::array<SeasonListModel*, 3> models_{};
  std::array<QLabel*, 3> headings_{};
  QLabel* notice_ = nullptr;
};

}  // namespace season

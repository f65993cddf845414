#pragma once

#include <QWidget>

#include <array>
#include <map>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace season {

class SeasonListModel;
class SeasonListsCore;
enum class TabFilter;

// The player tab (0) or line tab (1) of the season window: the selector, the tab's filters,
// the per-game list, the totals, averages and percentages, the records and the two charts.
// It shows what the lists core holds and forwards its controls' events to it.
class PlayerTabPage : public QWidget {
  Q_OBJECT

 public:
  PlayerTabPage(SeasonListsCore& core, int tab, QWidget* parent = nullptr);

  void Localise();
  // Shows the core's state again: entries, rows, labels, records and charts.
  void Reload();
  // Only the figures, records and charts (after the tab was reset or recomputed).
  void RefreshFigures();
  // The selector shows entry (no walk: the core has chosen it already).
  void ShowChosen();

  QComboBox* Combo1() const { return combo_; }
  QTreeView* Games() const { return games_; }
  QLabel* Figure(const QString& name, int index) const;

  // Handlers of the tab's controls.
  void Combo1_Click(int entry);
  void Command2_Click();
  void CMDenlargeJ_Click();

 private:
  void BuildFilters(QWidget* box);
  void BuildFigures(QWidget* box);
  QListWidget* FilterList(TabFilter filter);
  void FillFilter(QListWidget* list, TabFilter filter);
  void FilterClicked(TabFilter filter, QListWidget* list);
  void RefreshCharts();
  void RefreshDates();

  SeasonListsCore& core_;
  int tab_;
  QComboBox* combo_ = nullptr;
  QLabel* number_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* warning_ = nullptr;
  std::map<TabFilter, QListWidget*> filters_;
  QCheckBox* dateSwitch_ = nullptr;
  std::array<QDateEdit*, 2> pickers_{};
  std::array<QLabel*, 2> dateLabels_{};
  QPushButton* enlarge_ = nullptr;
  QTreeView* games_ = nullptr;
  SeasonListModel* gamesModel_ = nullptr;
  QTreeView* records_ = nullptr;
  SeasonListModel* recordsModel_ = nullptr;
  QLabel* recordsTitle_ = nullptr;
  std::array<QLabel*, 2> charts_{};
  QPushButton* chartSwitch_ = nullptr;
  std::map<std::pair<QString, int>, QLabel*> figures_;
  std::vector<std::pair<QLabel*, int>> localised_;  // labels showing a text id
  QWidget* left_ = nullptr;
};

}  // namespace season

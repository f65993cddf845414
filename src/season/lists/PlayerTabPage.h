#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <map>
#include <memory>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QListWidget;
class QToolButton;
class QLabel;
class QPushButton;
class QTreeView;
class QWidget;
class SeasonGames;

namespace season {

class SeasonListModel;
class SeasonListsCore;

// The player tab (0) or line tab (1) of the season window: the selector, the per-game list,
// the three figure blocks, the records and the two charts. The tab's filters are the games
// tab's controls on the same page; their clicks reach the filter here. Its controls sit on the
// window's page; it forwards their events to the lists core and shows its state.
class PlayerTabPage : public QObject {
  Q_OBJECT

 public:
  PlayerTabPage(std::shared_ptr<SeasonListsCore> core, SeasonGames& games, int tab, QWidget* page);

  // The selector's entries, the rows and every figure again.
  void Reload();
  // Ticks, figures, records and charts (after the tab was reset or filtered again).
  void RefreshFigures();

  QComboBox* Combo1() const { return combo_; }
  QTreeView* Games() const { return games_; }
  QLabel* Figure(const QString& name, int index) const;

  void Combo1_Click(int entry);
  void Command2_Click();

 private:
  void BuildFigures(QWidget* page);
  void BuildFilters(QWidget* page);
  void RefreshFilters();
  void CMDenlargeJ_Click();

  std::shared_ptr<SeasonListsCore> core_;
  SeasonGames& gamesCore_;
  int tab_;
  QWidget* page_;
  QComboBox* combo_ = nullptr;
  QLabel* number_ = nullptr;
  QLabel* name_ = nullptr;
  QLabel* warning_ = nullptr;
  QTreeView* games_ = nullptr;
  std::array<QListWidget*, 4> filters_{};  // lstOUJ, lstTYPEPARTIEJ, lstSAISIEJ, lstposition
  QCheckBox* dateSwitch_ = nullptr;
  std::array<QLabel*, 2> dateLabels_{};
  std::array<QToolButton*, 2> pickers_{};
  std::array<QCalendarWidget*, 2> calendars_{};
  QPushButton* enlarge_ = nullptr;
  SeasonListModel* gamesModel_ = nullptr;
  QTreeView* records_ = nullptr;
  SeasonListModel* recordsModel_ = nullptr;
  std::array<QLabel*, 2> charts_{};
  std::map<std::pair<QString, int>, QLabel*> figures_;
};

}  // namespace season

#pragma once

#include "scorecard/GameReader.h"
#include "scorecard/ScoreCard.h"

#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "shell/ApplyLanguage.h"
#include "shell/Form.h"
#include "shell/LongWork.h"

#include <QHash>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

// A long load of the score card shown in the wait window: "Loading the Game...".
class WaitWhileLoading : public LoadProgress {
 public:
  explicit WaitWhileLoading(Module1& state) : work_(state, 1394) {}
  void Begin(int steps) override { work_.Begin(steps); }
  void Step() override { work_.Step(); }
  void End() override { work_.End(); }

 private:
  LongWork work_;
};

// The game score card: one game's statistics by player or by line, the totals of the ticked
// rows, both teams' shot charts and the game's header. Shows the state of a ScoreCard and
// forwards the user's clicks and the reload timer to it.
class frmVIEW : public Form<QWidget>, public OwnTexts {
  Q_OBJECT

 public:
  // sink: where messages go (message boxes when nullptr).
  frmVIEW(Module1& state, GameReader& reader, MessageSink* sink = nullptr, QWidget* parent = nullptr);
  ~frmVIEW() override;

  void GAMEIDLoad(bool bRefresh);
  void LoadStat();
  // Removes every row of both lists (the line-view switch, before LoadStat).
  void clearLists();
  // The printed game report; drawn by the report module when it is there.
  std::function<void()> RapportDePartie;
  // Keys pressed in the window that the external keypad sends to the live window; returns true
  // when the key was taken. Set by the program while a live window can receive them.
  std::function<bool(QKeyEvent*)> KeypadForward;
  // Told when the user closes the window (its frame's close button); the reload timer has
  // stopped by then.
  std::function<void()> Closed;

  QTimer TimerCoach;

  scorecard::ScoreCard& card() { return card_; }
  // Where a long load shows its progress: the window's own wait window unless given another
  // (the commands', already shown while they check the file).
  void setProgress(LoadProgress* progress) { card_.setProgress(progress ? progress : wait_.get()); }
  QTreeWidget* lvwSTAT(int t) const { return lvwSTAT_[t]; }
  QComboBox* cmbTEAM() const { return cmbTEAM_; }
  void setCourtPictures(const std::array<QImage, kTeams>& screen, const std::array<QImage, kTeams>& print);
  // Puts the texts of the current language on the window's fixed captions and headers.
  void Form_Load();
  // The localiser's hook: the game shown again in the current language.
  void LocaliseOwnTexts(int languageOffset, bool trace) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Key preview: the window sees every key before the control that has the focus.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void buildHeader();
  void buildTotals();
  void TimerCoach_Timer();
  void cmbTEAM_Click(int index);
  void lvwSTAT_ItemCheck(int t, QTreeWidgetItem* item, int column);
  void lvwSTAT_ColumnClick(int t, int logical);
  void showAll();
  void showHeader();
  void showList(int t);
  void showTotals();
  void showCharts();

  std::unique_ptr<MessageSink> boxSink_;
  scorecard::ScoreCard card_;
  // The wait window of a long load.
  std::unique_ptr<LoadProgress> wait_;
  QComboBox* cmbTEAM_ = nullptr;
  std::array<QTreeWidget*, kTeams> lvwSTAT_{};
  std::array<QHash<QString, QTreeWidgetItem*>, kTeams> items_;
  bool filling_ = false;

  // Header.
  QLabel *lblnomlocal_ = nullptr, *lblnomadv_ = nullptr, *lblTEMPS_ = nullptr, *lblPERIOD_ = nullptr;
  std::array<std::array<QLabel*, 6>, kTeams> lblPTS_{}, lblFTE_{};
  std::array<QLabel*, 3> txtPOSNb_{}, txtPOSTemps_{};
  QWidget* Shape3_ = nullptr;
  QLabel *txtDATE_ = nullptr, *txtTYPEPARTIE_ = nullptr, *txtENDROIT_ = nullptr, *txtNBPER_ = nullptr,
         *txtMINPER_ = nullptr, *txtBONUSAPRES_ = nullptr, *txtPFMAX_ = nullptr, *txtTFMAX_ = nullptr,
         *txtNOTES_ = nullptr, *txtSAISIEPAR_ = nullptr, *txtinput_ = nullptr;
  std::array<QLabel*, kTeams> lblNOMSTAT_{};
  QLabel *lblOTHER1_ = nullptr, *lblOTHER2_ = nullptr;
  // Fixed captions localised by Form_Load: label and its text id.
  std::vector<std::pair<QLabel*, int>> captions_;

  // Totals panel and charts.
  std::array<std::array<QLabel*, scorecard::kTotalBoxes>, kTeams> stat_{};
  std::array<QLabel*, kTeams> courtstat_{};
};

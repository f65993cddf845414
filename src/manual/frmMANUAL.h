#pragma once

#include "manual/ManualSession.h"
#include "shell/ApplyLanguage.h"
#include "shell/Form.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CourtPicture;
class ScanImport;
class ScanView;
class ScanWait;
class ListView;
class QComboBox;
class QFrame;
class QLayout;
class QLabel;
class QPushButton;
class QScrollBar;
class QTreeWidgetItem;
class ShotPushButton;

// The manual input window: the chosen team's totals list, the scanned-totals list, the player
// panel with its counter buttons, and the court the field goals are placed on. It shows the
// state of a ManualSession and forwards the mouse to it; counters act on the mouse press only.
class frmMANUAL : public Form<QWidget>, public OwnTexts {
  Q_OBJECT

 public:
  // hitCourt: the main window's CourtORIG(0), painted with the zone colours.
  // sink: where messages go (message boxes when nullptr).
  frmMANUAL(Module1& state, const QImage& hitCourt, MessageSink* sink = nullptr, QWidget* parent = nullptr);
  ~frmMANUAL() override;

  // Loads LiveGame.FileName into the window.
  void GAMEIDLoad();
  void LoadStat();
  // Saves the totals as the game's events; after a load stopped by a damaged event it asks
  // first. False when nothing was saved.
  bool SaveALL();
  // Puts the current language's texts on the window.
  void localise();
  // The window's designed size, at which it first stands and comes back when restored: the
  // game list at its designed width beside the panel and the court, every part at its
  // preferred height.
  QSize sizeHint() const override;
  // The localiser's hook: the caption with the game, the user statistics, the origin.
  void LocaliseOwnTexts(int languageOffset, bool trace) override;

  // Before the game is left (the window closed by any way, another game opened): with entries
  // not saved yet, asks whether to save them, let them go or stay. False keeps the game open:
  // the answer was to stay, the save failed or was not confirmed, a page is being read, or the
  // question is being asked already.
  bool SaveBeforeLeaving();

  // Told when the user closes the window from its frame: the program closes the manual game.
  std::function<void()> Closed;
  // Asks a yes/no question; a message box unless a test replaces it.
  std::function<bool(const QString& title, const QString& text)> Ask;
  // Asks the three-answer question set in the shared state (QuestionTitle, QuestionText,
  // QuestionButtons) and returns the answer 1 to 3 (0 for none): the question window unless a
  // test replaces it. The scanned form's import asks through it too.
  std::function<int()> AskQuestion;

  ManualSession& session() { return session_; }
  ListView* lvwSTAT(int index) const { return lvwSTAT_[index == 1 ? 1 : 0]; }
  QComboBox* cmbTEAM() const { return cmbTEAM_; }
  CourtPicture* Court() const { return Court_; }
  QScrollBar* fsSHOT() const { return fsSHOT_; }
  QPushButton* CmdDELSHOT() const { return CmdDELSHOT_; }
  QPushButton* cmdZERO() const { return cmdZERO_; }
  // The counter button of that name (index 0 or 1 for a pair).
  ShotPushButton* counterButton(const QString& name, int index = 0) const;
  // The panel label of a list cell 3..26.
  QLabel* counterLabel(int subItem) const;
  QLabel* lblNO() const { return lblNO_; }
  QLabel* lblSOURCE() const { return lblSOURCE_; }

  // The scanned form: its commands, its view and the import behind them.
  ScanImport& scan() { return *scan_; }
  ScanView* scanView() const { return scanView_; }
  QPushButton* cmdIMPORT() const { return cmdIMPORT_; }
  QPushButton* cmdRESCAN() const { return cmdRESCAN_; }
  QPushButton* cmdAJOUTER() const { return cmdAJOUTER_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  QWidget* buildPanel();
  QWidget* buildScanArea();
  void setReading(bool reading);
  void showTitle();
  void showTeams();
  void showList(int lv);
  void showRow(int lv, const QString& key);
  // Marks the cells of a scanned row whose value is doubtful, without touching their text.
  static void showDoubtful(QTreeWidgetItem* item, const ManualRow& row);
  void showPanel();
  void showPanelMarks();
  void showCourt();

  std::unique_ptr<MessageSink> boxSink_;
  std::unique_ptr<MessageSink> scanBoxSink_;
  ManualSession session_;
  std::unique_ptr<ScanWait> scanWait_;
  std::unique_ptr<ScanImport> scan_;
  ScanView* scanView_ = nullptr;
  QPushButton *cmdIMPORT_ = nullptr, *cmdRESCAN_ = nullptr, *cmdAJOUTER_ = nullptr;
  QComboBox* cmbTEAM_ = nullptr;
  QLayout* lists_ = nullptr;  // the column of the team selector, the lists and the scanned page
  std::array<ListView*, 2> lvwSTAT_{};
  QLabel *lblNO_ = nullptr, *lblSOURCE_ = nullptr;
  std::array<QLabel*, manual::kSubLastCounter + 1> labels_{};
  std::vector<std::pair<const CounterButton*, std::array<ShotPushButton*, 2>>> buttons_;
  QPushButton* cmdZERO_ = nullptr;
  CourtPicture* Court_ = nullptr;
  QScrollBar* fsSHOT_ = nullptr;
  QPushButton* CmdDELSHOT_ = nullptr;
  bool filling_ = false;
  bool askingToLeave_ = false;
};

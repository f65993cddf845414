#pragma once

#include "shell/ApplyLanguage.h"
#include "shell/Form.h"
#include "foundation/KeypadInterpreter.h"
#include "live/LiveSession.h"

#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class CourtPicture;
class CourtPictures;
class EventEditorPanel;
class EventListView;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QSpinBox;
class ShotPushButton;

// The live input window: both rosters as jersey buttons, the ten players on the court in rows
// with their counters, stat and shot buttons and courts, the scoreboard with the lead table,
// the clock and the period, and the event list. What the controls do lives in LiveSession;
// the window builds the controls, mirrors the session and forwards events to it.
//
// The keypad interpreter presses the window's buttons through KeypadLiveWindow.
class frmLIVE : public Form<QWidget>, public KeypadLiveWindow, public OwnTexts, private LiveHost {
  Q_OBJECT

 public:
  explicit frmLIVE(Module1& state, QWidget* parent = nullptr);
  ~frmLIVE() override;

  // The localiser's hook: the caption with the game's path, the clock button (its state kept),
  // the main-team mark and the event editor in the current language.
  void LocaliseOwnTexts(int languageOffset, bool trace) override;

  LiveSession& session() { return *session_; }
  // True once the window has begun to close (a finished game closes it during its load).
  bool closed() const { return closing_; }
  // The journal's view of the window (event list and clock state).
  LiveWindowPort& port() { return *session_; }

  // The main window's court pictures: CourtORIG(0) and (1), which the courts copy and the zone
  // test reads. They stay the caller's and are read at every use.
  void SetCourtPictures(const CourtPictures* pictures) { courtPictures_ = pictures; }
  // Where the window's messages go (nullptr: message boxes).
  void SetMessageSink(MessageSink* sink);

  // What the main window does before it loads a game into a newly shown window: every court
  // drawn on the left-hand picture, team 0's courts unmirrored, the side strip at the right.
  void PrepareForGame();

  // Public operations.
  void GAMEIDLoad();
  void cmdBUTA_Click(int index) override { session_->StatPress(sbA, index); }
  void cmdBUTBS_Click(int index) override { session_->StatPress(sbBS, index); }
  void cmdBUTDRB_Click(int index) override { session_->StatPress(sbDRB, index); }
  void cmdBUTF_Click(int index) override { session_->StatPress(sbF, index); }
  void cmdBUTFT_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdBUTLUD_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdBUTLUG_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdBUTORB_Click(int index) override { session_->StatPress(sbORB, index); }
  void cmdBUTPB_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdBUTDK_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdBUTST_Click(int index) override { session_->StatPress(sbST, index); }
  void cmdBUTTF_Click(int index) override { session_->StatPress(sbTF, index); }
  void cmdBUTTO_Click(int index) override { session_->StatPress(sbTO, index); }
  void cmdBUTU1_Click(int index) override { session_->StatPress(sbU1, index); }
  void cmdBUTU2_Click(int index) override { session_->StatPress(sbU2, index); }
  // A jersey button: a player on the bench comes onto the court.
  void cmdJERSEY_Click(int index) override;
  void cmdOUTALL_Click(int index) override;
  void cmdSTART_Click() override;
  // The program ends on a path that no longer reaches the screen (the display connection was
  // lost): a running clock's stop is journaled without a message or a redraw.
  void StopClockWithoutScreen();
  // The clock timer's tick.
  void Timer1_Timer();
  void cmdSWITCH_Click();
  void LoadCourt(int index) { session_->LoadCourt(index); }
  void picSWITCH_MouseMove(int button, int shift, float x, float y);
  void lblSWITCH_MouseMove(int index, int button, int shift, float x, float y);
  void pictTEAM_MouseMove(int index, int button, int shift, float x, float y);
  // The team colour button: the colour picker on the team's colour (frmLIVESwitch.cpp).
  void cmdCOUL_Click(int index);
  // Picks a colour starting from initial; by default the program's colour picker. Tests set it.
  std::function<qint32(qint32 initial)> pickColour;
  void CourtJ_MouseDown(int index, int button, int shift, float x, float y);

  // Handlers of the window itself.
  void Form_Load();
  void Form_Unload();
  // A key pressed anywhere in the window; keyCode becomes 0 when the keypad took it.
  void Form_KeyDown(qint16& keyCode, int shift);
  void UpDoPERIOD_Change();
  // The event list: a double click opens the editor on the selected item, a right click puts
  // the "*" marker on it or takes it off.
  void lvwEVENT_DblClick();
  void lvwEVENT_MouseUp(int button, int shift = 0, float x = 0, float y = 0);
  EventEditorPanel& editorPanel() { return *editor_; }

  // KeypadLiveWindow: the clock button, the keypad entry panel, rows and jersey buttons.
  QString cmdSTARTCaption() const override;
  void setActionCaption(const QString& text) override;
  void setInputPanelVisible(bool visible) override;
  QString lblNOCaption(int row) const override;
  QString cmdJERSEYCaption(int index) const override;
  qint32 cmdJERSEYBackColor(int index) const override;

  // The keypad interpreter; the key handler passes keys to it (see Form_KeyDown). By default
  // KeypadKeyDown on this window.
  using KeypadHandler = std::function<void(qint16& keyCode)>;
  void SetKeypadHandler(KeypadHandler handler) { keypad_ = std::move(handler); }
  // The prompts after a shot and the game-over dialog, shown modally by whoever provides them.
  std::function<void()> assistPrompt, reboundPrompt, gameOverDialog, overtimeDialog;
  // Enables or disables the main window's "LIVEOpen" and "LIVENew" buttons.
  std::function<void(bool enabled)> openCommandsEnabled;
  // The question when the game file vanished or was replaced: 0 save it there again, 1 save it
  // in another file, 2 later; and the file chosen for 1 (empty: cancelled). Tests replace them.
  std::function<int(const QString& text)> askLostFile;
  std::function<QString(const QString& proposed)> chooseSaveFile;
  // Before the game is let go (the window closes, another game opens): what the game file lacks
  // is written again; when that fails the user is asked where to save the whole game. False
  // while it is still unsaved (the answer "Later"): the game stays open in the window.
  bool SaveBeforeLeaving();
  // The program ends with nobody to answer (a signal): what LiveSession::KeepUnsavedEvents does,
  // without a message or a question; from then on leaving the game asks nothing.
  LiveSession::KeptEvents KeepUnsavedWithoutAsking(const QString& folder, const QDateTime& when);
  // The mark beside the clock while the game file lags behind: a click writes it again.
  QLabel* lblNOTSAVED() const { return lblNOTSAVED_; }
  void lblNOTSAVED_Click();
  // The main window's "LIVEKpad" button state.
  std::function<void(bool pressed)> keypadButton;
  // The window was closed by the user (its frame's close button), not by a command or by the
  // load of a finished game.
  std::function<void()> closedByUser;

  // Controls, for the main window and tests.
  QWidget* picSWITCH() const { return picSWITCH_; }
  // At the place the strip left, until the pointer moves: holds back a click within half a
  // second of the swap and passes a later one to the control beneath; draws nothing.
  QWidget* stripTrail() const { return stripTrail_; }
  QFrame* pictTEAM(int t) const { return pictTEAM_[t]; }
  QFrame* pictJERSEY(int t) const { return pictJERSEY_[t]; }
  CourtPicture* CourtJ(int i) const { return courtJ_[i]; }
  QLabel* rowLabel(int slot, RowLabel l) const { return rowLabels_[slot][l]; }
  QLabel* lblID(int slot) const { return lblID_[slot]; }
  QPushButton* statButton(StatButton b, int slot) const { return statButtons_[b][slot]; }
  ShotPushButton* shotButton(ShotButton b, int slot) const { return shotButtons_[b][slot]; }
  QPushButton* cmdJERSEY(int j) const { return cmdJERSEY_[j]; }
  QLabel* lblPTS(int t, int i) const { return lblPTS_[t][i]; }
  QLabel* lblFTE(int t, int i) const { return lblFTE_[t][i]; }
  QLineEdit* txtPOSNb(int s) const { return txtPOSNb_[s]; }
  QLineEdit* txtPOSTemps(int s) const { return txtPOSTemps_[s]; }
  QLabel* lblPERIOD() const { return lblPERIOD_; }
  QLineEdit* lblTEMPS() const { return lblTEMPS_; }
  QPushButton* cmdSTART() const { return cmdSTART_; }
  QSpinBox* UpDoPERIOD() const { return upDoPERIOD_; }
  QLabel* lblMS(int t) const { return lblMS_[t]; }
  QFrame* picINPUT() const { return picINPUT_; }
  QLabel* lblACTION() const { return lblACTION_; }
  QLabel* livenom(int t) const { return livenom_[t]; }
  EventListView* lvwEVENT() const { return lvwEVENT_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // LiveHost
  bool IsActiveWindow() const override;
  void FocusSwitch() override;
  void FocusCourt(int slot) override;
  void ShowAssistPrompt() override;
  void ShowReboundPrompt() override;
  QImage ZonePicture(int side) const override;
  void SetKeypadButton(bool pressed) override;
  void SwitchSide() override { cmdSWITCH_Click(); }
  void ShowGameOver() override;
  void CloseWindow() override;
  void ShowOvertime() override;
  void SetOpenCommandsEnabled(bool enabled) override;
  void GameFileLost() override;

  void buildScoreboard();
  void buildTeamPanel(int t);
  void buildRow(int slot, QWidget* panel, int column);
  void buildRosterPanel(int t);
  void layOutColumn(int slot);
  void arrangePanels();
  void showRow(int slot);
  void showCourt(int index);
  void showJersey(int j);
  void showBoard();
  void showHeader();
  void showEvent(int index);
  void refillEvents();
  void colourPanels();
  void shotMouseDown(ShotButton b, int index, int button);
  // The event editor and the prompts after a shot (frmLIVEEditor.cpp).
  void buildEditorAndPrompts();
  // The side strip (frmLIVESwitch.cpp): a hover of the normal mode, the letters, and the mouse
  // moves over the strip, its letters and the team panels (true when watched is one of them).
  void wireSwitchAndColour();
  void hoverStrip();
  void drawLetters(const QString& name);
  bool stripMouseMove(QObject* watched, QMouseEvent* event);
  // The pointer left the place where the strip was: the trail goes (it goes as well at the
  // pointer's first move there, in stripMouseMove).
  void stripTrailLeft(QObject* watched, QEvent* event);
  // A click on the trail (true when watched is the trail and the event a click's): held back
  // while the session holds it, else passed to the control beneath, after which the trail goes.
  bool stripTrailClick(QObject* watched, QEvent* event);

  Module1& m_;
  std::unique_ptr<MessageSink> boxSink_;
  MessageSink* sink_ = nullptr;
  QLabel* lblNOTSAVED_ = nullptr;
  bool askingLostFile_ = false;
  // The program ends with nobody to answer: no question is asked any more.
  bool nobodyAnswers_ = false;
  void showSaveState();
  void askWhereToSave();
  // Runs work with the window's messages collected instead of shown.
  void withoutMessages(const std::function<void()>& work);
  class SinkProxy;
  std::unique_ptr<SinkProxy> proxy_;
  std::unique_ptr<LiveSession> session_;
  const CourtPictures* courtPictures_ = nullptr;
  KeypadHandler keypad_;
  bool closing_ = false;
  EventEditorPanel* editor_ = nullptr;

  std::array<QFrame*, 2> pictTEAM_{};
  std::array<QFrame*, 2> pictJERSEY_{};
  std::array<QWidget*, 10> shpJERSEY_{};
  std::array<QLabel*, 2> lblnomoneplayer_{};
  std::array<QLabel*, 10> lblID_{};
  std::array<std::array<QLabel*, kRowLabels>, 10> rowLabels_{};
  std::array<std::array<QPushButton*, 10>, kStatButtons> statButtons_{};
  std::array<std::array<ShotPushButton*, 11>, kShotButtons> shotButtons_{};
  std::array<::CourtPicture*, 11> courtJ_{};
  std::array<QPushButton*, 30> cmdJERSEY_{};
  std::array<QPushButton*, 2> cmdOUTALL_{};
  std::array<QPushButton*, 2> cmdCOUL_{};
  std::array<QWidget*, 2> shpBUTJERSEY_{};
  std::array<QLabel*, 2> lblnomjersey_{};
  std::array<QLabel*, 2> livenom_{};
  std::array<QLabel*, 2> lblMS_{};
  std::array<std::array<QLabel*, 6>, 2> lblPTS_{};
  std::array<std::array<QLabel*, 6>, 2> lblFTE_{};
  std::array<QLineEdit*, 3> txtPOSNb_{};
  std::array<QLineEdit*, 3> txtPOSTemps_{};
  QLabel* lblPERIOD_ = nullptr;
  QSpinBox* upDoPERIOD_ = nullptr;
  QLineEdit* lblTEMPS_ = nullptr;
  QPushButton* cmdSTART_ = nullptr;
  QFrame* picSWITCH_ = nullptr;
  QFrame* picINPUT_ = nullptr;
  QLabel* lblACTION_ = nullptr;
  std::array<QLabel*, 7> lblSWITCH_{};
  QWidget* stripTrail_ = nullptr;
  QPointF stripTrailAt_;  // where the pointer was, on the screen, when the strip left
  QPointer<QWidget> clickThrough_;  // the control a click on the trail went on to, until its release
  QPushButton* cmdSWITCH_ = nullptr;
  EventListView* lvwEVENT_ = nullptr;
};

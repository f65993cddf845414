#pragma once

#include "live/EventEditor.h"

#include <QObject>

#include <functional>

#include <array>

class CourtPicture;
class LiveSession;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ShotPushButton;

// The event editor's two panels on the live window (pictEDITEVE(0) for statistics, (1) for
// shots) over the event list: they show the editor's state and forward their controls to it.
class EventEditorPanel : public QObject {
  Q_OBJECT

 public:
  // eventList is hidden while a panel is open; focusSwitch moves the focus to the side strip.
  EventEditorPanel(LiveSession& session, QWidget* window, QWidget* eventList, std::function<void()> focusSwitch);

  EventEditor& editor() { return editor_; }
  // After a language switch: the action list (the chosen action kept) and an open panel's
  // period and delete captions in the new language.
  void LanguageChanged();

  // lvwEVENT_DblClick on the item at index.
  void lvwEVENT_DblClick(int index);
  void cmdACCEPTEVE_Click(int index);
  void cmdSUPPEVE_Click(int index);
  void cmdANNULEREDIT_Click(int index);

  QFrame* pictEDITEVE(int i) const { return panel_[i]; }
  QLineEdit* txtACTION() const { return txtACTION_; }
  QLabel* lblEDITSTATTEMPS(int i) const { return period_[i]; }
  QComboBox* cmdEDITStatJersey(int i) const { return players_[i]; }
  QComboBox* cmdEDITAct() const { return actions_; }
  QLabel* lbleditshot() const { return shot_; }
  QLabel* lblxy() const { return xy_; }
  QPushButton* cmdACCEPTEVE(int i) const { return accept_[i]; }
  QPushButton* cmdSUPPEVE(int i) const { return delete_[i]; }
  QPushButton* cmdANNULEREDIT(int i) const { return close_[i]; }
  ShotPushButton* shotButton(int b) const { return shotButtons_[b]; }
  CourtPicture* CourtJ() const { return court_; }

 private:
  void build(QWidget* window);
  void show();
  void closed();

  LiveSession& s_;
  EventEditor editor_;
  QWidget* list_;
  std::function<void()> focusSwitch_;
  std::array<QFrame*, 2> panel_{};
  QLineEdit* txtACTION_ = nullptr;
  std::array<QLabel*, 2> period_{};
  std::array<QComboBox*, 2> players_{};
  QComboBox* actions_ = nullptr;
  QLabel* shot_ = nullptr;
  QLabel* xy_ = nullptr;
  std::array<QPushButton*, 2> accept_{}, delete_{}, close_{};
  std::array<ShotPushButton*, 5> shotButtons_{};
  CourtPicture* court_ = nullptr;
};

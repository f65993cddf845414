#pragma once

#include "live/Assist.h"

// The rebound prompt after a missed shot: the shooter's team above (offensive rebound), the
// other team below (defensive rebound), and "Nobody" (button 10). Created for one shot and
// discarded when closed.
class frmRebound : public Form<QDialog> {
  Q_OBJECT

 public:
  frmRebound(const LiveSession& session, PromptHooks hooks, QWidget* parent = nullptr);

  void Form_Load();
  void cmdJERSEY_Click(int index);

  QFrame* Picture1() const { return picture_; }
  QLabel* lblTYPEREBOND(int i) const { return label_[i]; }
  QFrame* shpBOND(int i) const { return frame_[i]; }
  QPushButton* cmdJERSEY(int i) const { return jersey_[i]; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const LiveSession& s_;
  PromptHooks hooks_;
  QFrame* picture_ = nullptr;
  std::array<QLabel*, 2> label_{};
  std::array<QFrame*, 2> frame_{};
  std::array<QPushButton*, 11> jersey_{};
};

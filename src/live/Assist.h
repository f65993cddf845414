#pragma once

#include "shell/Form.h"
#include "live/PromptRows.h"

#include <QDialog>

#include <array>
#include <functional>

class LiveSession;
class QFrame;
class QLabel;
class QPushButton;

// What a prompt after a shot needs of the live window: the stat button press of a choice, and
// the window's key handler, which hands keys to the keypad while its event list is visible
// (keyCode becomes 0 when the keypad took the key).
struct PromptHooks {
  std::function<void(const PromptChoice&)> press;
  std::function<void(qint16& keyCode)> keyDown;
};

// A prompt's caption: the width its frame keeps beside it for its icon, its close button
// and the buttons a window manager may add (pixels), and the font it is measured with (frames
// write captions in bold).
inline constexpr int kPromptFrameButtons = 130;
QFont CaptionFont(const QWidget* prompt);

// Places a prompt at the mouse pointer as PlacePrompt says, kept on the pointer's screen.
void MovePromptToMouse(QWidget* prompt, int halfWidth, int rise);

// The assist prompt after a made shot: one jersey button per team mate of the shooter on court
// and "Nobody". Created for one shot and discarded when closed.
class Assist : public Form<QDialog> {
  Q_OBJECT

 public:
  Assist(const LiveSession& session, PromptHooks hooks, QWidget* parent = nullptr);

  void Form_Load();
  void cmdJERSEY_MouseDown(int index, int button, int shift = 0, float x = 0, float y = 0);
  void cmdNOASS_Click();

  QFrame* Picture1() const { return picture_; }
  QLabel* lblTYPEREBOND() const { return label_; }
  QFrame* shpBOND() const { return frame_; }
  QPushButton* cmdJERSEY(int i) const { return jersey_[i]; }
  QPushButton* cmdNOASS() const { return nobody_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const LiveSession& s_;
  PromptHooks hooks_;
  QFrame* picture_ = nullptr;
  QLabel* label_ = nullptr;
  QFrame* frame_ = nullptr;
  std::array<QPushButton*, 4> jersey_{};
  QPushButton* nobody_ = nullptr;
};

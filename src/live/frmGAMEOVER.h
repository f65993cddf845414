#pragma once

#include "shell/Form.h"

#include <QDialog>

#include <functional>

class GameJournal;
class MessageSink;
class QLabel;
class QPlainTextEdit;
class QPushButton;
struct Module1;

// The game-over dialog of the game open for input (LiveGame): for an open game it saves the
// one-line note and either carries on or closes the game ([DETAILS] TERMINE "1"); for a game
// already over it opens the game again (TERMINE "0") or closes it. The caller reads
// LiveGame.GameOver once the dialog has closed: True means the live window is to close.
class frmGAMEOVER : public Form<QDialog> {
  Q_OBJECT

 public:
  explicit frmGAMEOVER(Module1& state, QWidget* owner = nullptr, MessageSink* sink = nullptr);
  ~frmGAMEOVER() override;

  // Shows the dialog modally, owned by owner; returns once it has closed. beforeClose runs when
  // the user closes an open game, before anything is written. With the game's journal, the
  // dialog writes through it: closing the game (the clock's stop, the end mark and the note)
  // lands in one rewrite, and a failed write is counted with the unsaved events.
  static void Ask(Module1& state, QWidget* owner, MessageSink* sink = nullptr,
                  std::function<void()> beforeClose = {}, GameJournal* journal = nullptr);

  void cmd1_Click();
  void cmd2_Click();

  // Runs when "Save Note and Close Game" is chosen, while the game file is still current (the
  // live clock is stopped there, so that the last stint is journaled).
  std::function<void()> BeforeClose;
  GameJournal* Journal = nullptr;

  QLabel* Label2 = nullptr;
  QPlainTextEdit* txtNOTES = nullptr;
  QPushButton* cmd1 = nullptr;
  QPushButton* cmd2 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void write(const QString& key, const QString& value);
  QString note() const;

  Module1& m_;
  MessageSink* sink_;
};

#pragma once

#include "foundation/MessageSink.h"
#include "live/frmLIVE.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class CourtPictures;
class QKeyEvent;
class MDI;


// The main window's commands that open a game for live input: the opener behind "LIVENew",
// "LIVEOpen" and a game named on the command line, the "LIVEOpen" command itself, and
// "CLOSELIVEMANUAL". Owned by the main window.
class LiveCommands : public QObject {
 public:
  LiveCommands(MDI& mdi, const CourtPictures& courts);

  // Opens the game at path (LiveGame already reset and pointed at it) in the live window.
  // newGame: the game was just created ("LIVENew"), which prepares
  // the live window again even when it is open. The program's wiring chooses between this and
  // the manual window's opener.
  void OpenForInput(const QString& path, bool newGame);
  // Closes the live window when it is loaded (a game of manual input is opened instead).
  void CloseWindow();
  // Activates the open input window; with none, shows or hides "LIVENew" and "LIVEOpen".
  void LIVE();
  // Asks for a game file, tests its version and opens it for input.
  void LIVEOpen();
  // Closes the game of the manual window without saving.
  void CLOSELIVEMANUAL();
  // Ends the live game through the game-over dialog (GameOverCommand.cpp).
  void GAMEOVER();

  // The loaded live window, nullptr when it is not loaded.
  frmLIVE* window() const { return live_; }
  // A key pressed on another window of the program (the score card): the live window's key
  // handler gets it while that window is loaded. True when the keypad took it.
  bool KeypadKey(const QKeyEvent& key);

  // Asks for a game file; an empty result is a cancel. The open dialog unless replaced (tests).
  std::function<QString()> ChooseGameFile;
  // Where messages go; message boxes when nullptr.
  MessageSink* sink = nullptr;
  // The loaded manual input window, nullptr when there is none; the program's wiring tells it.
  // The live and manual windows never show a game at the same time.
  std::function<QWidget*()> ManualWindow;

 private:
  // Shows the live window (created when it is not loaded), activates it and prepares its
  // courts and side strip for a game.
  frmLIVE* prepareWindow();
  void activate(QWidget* w);
  void closeForm(const QString& name);
  void closeWindow(QWidget* w);
  // Hides the input commands of a game and leaves "LIVE" alone of its group.
  void hideGameButtons();
  void message(const QString& title, const QString& text);

  MDI& mdi_;
  const CourtPictures& courts_;
  QPointer<frmLIVE> live_;
};

// Gives the main window its live-input opener and commands.
LiveCommands* WireLiveCommands(MDI& mdi, const CourtPictures& courts);

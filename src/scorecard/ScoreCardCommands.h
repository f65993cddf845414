#pragma once

#include "scorecard/GameReader.h"
#include "scorecard/frmVIEW.h"

#include "foundation/MessageSink.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class MDI;

// The main window's score-card commands: "VIEW", "VwOPEN", "VwREFRESH" and its reload
// intervals, "VwLIGNE", "VwMA", "vwPRINT" and "VwCLOSE". Owned by the main window.
class ScoreCardCommands : public QObject {
 public:
  ScoreCardCommands(MDI& mdi, GameReader& reader);

  void VIEW();
  void VwOPEN();
  void VwREFRESH();
  // A reload interval of "VwREFRESH"'s menu: the timer's interval and whether it runs.
  void VwREFSEC(int milliseconds, bool enabled);
  // Shows the reload in force on "VwREFRESH": while the score card's timer runs, its interval
  // carries the menu's check mark and gives the button its picture; while it is off (or no
  // score card is open), "Manual Mode" is marked and the button shows the manual picture.
  void ShowReloadInterval();
  void VwLIGNE();
  void VwMA();
  void vwPRINT();
  void VwCLOSE();
  // Shows the game at path in the score card (a game named on the command line); nothing when
  // the score card is already open.
  void OpenGame(const QString& path);
  // Shows the game at path in the score card, created when it is not loaded, replacing the
  // game it shows, and brings it to the front with its toolbar set (a game double-clicked in
  // the season window's game list).
  void ShowGame(const QString& path);

  // The loaded score card, nullptr when it is not loaded.
  frmVIEW* window() const { return view_; }

  // Asks for a game file; an empty result is a cancel. The open dialog unless replaced (tests).
  std::function<QString()> ChooseGameFile;
  // Where messages go; message boxes when nullptr.
  MessageSink* sink = nullptr;
  // Offered every key pressed on the score card; true when it took the key. The program hands
  // the keys to the live window's keypad.
  std::function<bool(QKeyEvent*)> KeypadForward;

 private:
  // Asks for a game file and tests its version; an empty text when refused or cancelled. A large
  // game is read whole by the test: the wait window shows from then until its load ends.
  QString chooseAndTest();
  // The score card, created and shown maximised when it is not loaded, with the courts of its
  // charts taken again from the main window.
  frmVIEW* showWindow();
  void createWindow();
  // The score card is closed: no game to show, its toolbar set hidden.
  void forgetWindow();
  void message(const QString& title, const QString& text);

  MDI& mdi_;
  GameReader& reader_;
  QPointer<frmVIEW> view_;
  // The wait window of a long load, for the file's test and the score card's load together.
  std::unique_ptr<WaitWhileLoading> loading_;
};

// Gives the main window's score-card keys their commands.
ScoreCardCommands* WireScoreCardCommands(MDI& mdi, GameReader& reader);

#pragma once

#include "season/games/frmSTATS.h"

#include "foundation/MessageSink.h"

#include <QObject>
#include <QPointer>

#include <functional>

class MDI;

// The main window's season keys: "STATS" opens the season window (or brings it to the front)
// and shows the season set ("stPRINT", "stCLOSE"); "stCLOSE" hides the set and closes the
// window. Closed from its frame, the window takes the set along. The language switch closes
// the window alone: the set stays, its print button disabled (nothing to print from) until
// "STATS" opens the window again, and its Close still takes the set away. Owned by the main
// window.
class SeasonCommands : public QObject {
 public:
  explicit SeasonCommands(MDI& mdi);

  void STATS();
  void stCLOSE();

  bool eventFilter(QObject* watched, QEvent* event) override;

  // The loaded season window, nullptr when it is not loaded.
  frmSTATS* window() const { return window_; }

  // Run on every new season window before its load: the season lists build their tabs into it
  // and connect their part (SetListsPort). The program sets it.
  std::function<void(frmSTATS&)> AttachLists;
  // Opens a game file in the score card and brings it to the front. The program sets it.
  std::function<void(const QString& path)> OpenInScoreCard;
  // Where messages go; message boxes when nullptr.
  MessageSink* sink = nullptr;

 private:
  MDI& mdi_;
  QPointer<frmSTATS> window_;
};

// Gives the main window's season keys their commands.
SeasonCommands* WireSeasonCommands(MDI& mdi);

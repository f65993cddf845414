#pragma once

#include "foundation/MessageSink.h"
#include "manual/frmMANUAL.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CourtPictures;
class MDI;

// The main window's commands of the manual input: opening a game in the manual window, its
// save ("saveMANUAL") and its close ("CLOSELIVEMANUAL"). Owned by the main window.
class ManualCommands : public QObject {
 public:
  ManualCommands(MDI& mdi, const CourtPictures& courts);

  // Shows the game at path in the manual window, maximised (created when it is not loaded),
  // with the manual-input buttons shown and the live-input ones hidden. LiveGame has been reset
  // for the game; it takes the path.
  void Open(const QString& path);
  // Saves the totals of the open game; nothing without one.
  void saveMANUAL();
  // Closes the manual game and leaves "LIVE" alone of its group. Entries not saved yet are
  // saved or let go as the user answers first; the answer to stay keeps the game open.
  void CLOSELIVEMANUAL();
  // Asks the open window about its entries not saved yet (frmMANUAL::SaveBeforeLeaving); true
  // when there is no window or the game may be left.
  bool SaveBeforeLeaving();
  // Closes the window alone (another game opens in the live window).
  void CloseWindow();

  // The loaded manual window, nullptr when it is not loaded.
  frmMANUAL* window() const { return window_; }
  // Where messages go; message boxes when nullptr.
  MessageSink* sink = nullptr;

 private:
  MDI& mdi_;
  const CourtPictures& courts_;
  QPointer<frmMANUAL> window_;
};

// Gives the main window the manual input's commands.
ManualCommands* WireManualCommands(MDI& mdi, const CourtPictures& courts);

// The main window's "GAMEOVER" command.

#include "live/LiveCommands.h"

#include "shell/MDI.h"
#include "foundation/Module1.h"
#include "live/frmGAMEOVER.h"
#include "live/frmLIVE.h"

void LiveCommands::GAMEOVER() {
  Module1& m = mdi_.state();
  // Only a game open in the live window can end here.
  if (!live_ || live_->closed() || m.LiveGame.FileName.isEmpty()) return;
  // Closing the game while the clock runs stops the clock first, while the game file is still
  // current, so the last stint is journaled.
  auto stopClock = [this] {
    if (live_ && !live_->closed() && live_->session().clockRunning()) live_->cmdSTART_Click();
  };
  GameJournal* journal = live_ && !live_->closed() ? &live_->session().journal() : nullptr;
  frmGAMEOVER::Ask(m, &mdi_, sink, stopClock, journal);
  if (!m.LiveGame.GameOver) return;
  // A game file that lacks what was recorded is saved before the window closes; while the user
  // saves later, the window stays open with its game.
  if (journal) m.LiveGame.FileName = journal->path();
  closeForm(QStringLiteral("frmLIVE"));
  if (live_ && !live_->closed()) return;
  m.LiveGame.FileName.clear();
  hideGameButtons();
}

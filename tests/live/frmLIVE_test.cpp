#include "LiveFixture.h"
#include "frmLIVE.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

namespace {

class LiveWindowTest : public LiveFixture {
 protected:
  // Opens a game the way the main window does: a fresh LiveGame, the window prepared, the game
  // loaded.
  frmLIVE& open(const QString& path) {
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = path;
    window = std::make_unique<frmLIVE>(state);
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->SetCourtPictures(courts.CourtORIG(0), courts.CourtORIG(1));
    window->SetMessageSink(&messages);
    window->show();
    window->PrepareForGame();
    window->GAMEIDLoad();
    return *window;
  }

  QString label(int slot, RowLabel l) { return window->rowLabel(slot, l)->text(); }

  CollectingSink messages;
  std::unique_ptr<frmLIVE> window;
};

TEST_F(LiveWindowTest, ScreenshotOfGameInProgress) {
  frmLIVE& w = open(fixture(QStringLiteral("midgame.GAM")));
  const QByteArray shots = qgetenv("BS_SCREENSHOTS");
  if (!shots.isEmpty()) w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/live_en.png"));
  EXPECT_EQ(label(1, rlNO), QStringLiteral("5"));
}

}  // namespace

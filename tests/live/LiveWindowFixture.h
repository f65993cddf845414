#pragma once

#include "shell/CourtPicture.h"
#include "LiveFixture.h"
#include "foundation/MessageSink.h"
#include "live/frmLIVE.h"

#include <QMouseEvent>

#include <memory>

// The live window on a game of the program folder, opened the way the main window opens it.
class LiveWindowFixture : public LiveFixture {
 protected:
  // A fresh LiveGame, the window (made on first use) prepared, the game loaded.
  frmLIVE& open(const QString& path) {
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = path;
    if (!window) {
      window = std::make_unique<frmLIVE>(state);
      window->setAttribute(Qt::WA_DeleteOnClose, false);
      window->SetCourtPictures(&courts);
      window->SetMessageSink(&messages);
      window->assistPrompt = [this] { ++assists; };
      window->reboundPrompt = [this] { ++rebounds; };
      if (windowSize.isValid()) window->resize(windowSize);
      window->show();
    }
    window->PrepareForGame();
    window->GAMEIDLoad();
    return *window;
  }
  frmLIVE& openMidgame() { return open(game = fixture(QStringLiteral("midgame.GAM"))); }

  // Saved into the folder named by BS_SCREENSHOTS, when it is set.
  static void screenshot(QWidget* w, const QString& name) {
    const QByteArray folder = qgetenv("BS_SCREENSHOTS");
    if (!folder.isEmpty()) w->grab().save(QString::fromLocal8Bit(folder) + u'/' + name);
  }
  static QColor back(const QWidget* w) { return w->palette().color(QPalette::Window); }

  // A press of a mouse button on a widget at a point of its own.
  static void press(QWidget* w, QPointF at, Qt::MouseButton button = Qt::LeftButton) {
    QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &up);
  }
  // A press on a court picture at a point of the picture.
  void pressCourt(int slot, int x, int y, Qt::MouseButton button = Qt::LeftButton) {
    CourtPicture* court = window->CourtJ(slot);
    press(court, QPointF(court->origin()) + QPointF(x, y), button);
  }

  CollectingSink messages;
  std::unique_ptr<frmLIVE> window;
  QSize windowSize;  // the window's size when it is made; its own when not valid
  QString game;
  int assists = 0, rebounds = 0;
};

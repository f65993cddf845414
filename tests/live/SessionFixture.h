/*
 * Gives live-session tests a LiveSession over the fixture's shared state. It is wired to a Host
 * that does no window work and only counts assist and rebound prompts. ZonePicture returns the
 * original court pictures, and SwitchSide flips CourtLeft. SetUp builds the host before the
 * session that is handed it, and openMidgame reloads the midgame into both.
 */
#pragma once

#include "LiveFixture.h"
#include "live/LiveSession.h"

#include <memory>

// A live session on the fixture game, with a window stand-in that only counts the prompts.
class SessionFixture : public LiveFixture {
 protected:
  struct Host : LiveHost {
    Host(Module1& m, const CourtPictures& c) : state(m), courts(c) {}
    bool IsActiveWindow() const override { return false; }
    void FocusSwitch() override {}
    void FocusCourt(int) override {}
    void ShowAssistPrompt() override { ++assists; }
    void ShowReboundPrompt() override { ++rebounds; }
    QImage ZonePicture(int side) const override { return courts.CourtORIG(side); }
    void SetKeypadButton(bool) override {}
    // Flipping the shared state lets tests see a side switch in LiveGame with no window present.
    void SwitchSide() override { state.LiveGame.CourtLeft = !state.LiveGame.CourtLeft; }
    void ShowGameOver() override {}
    void CloseWindow() override {}
    Module1& state;
    const CourtPictures& courts;
    int assists = 0, rebounds = 0;
  };

  void SetUp() override {
    LiveFixture::SetUp();
    // The session is given *host, so the host must exist first.
    host = std::make_unique<Host>(state, courts);
    session = std::make_unique<LiveSession>(state, *host, messages);
  }

  // The fixture game: period 2 at 06:12, clock stopped. Rows 0-4: LIONS 4, 5, 7, 12, 14;
  // rows 5-9: TIGERS 6, 8, 11, 15, 21.
  void openMidgame() {
    game = fixture(QStringLiteral("midgame.GAM"));
    // Resetting to BlankGame first clears whatever an earlier load left in LiveGame; all ten slots
    // load before GAMEIDLoad.
    state.LiveGame = state.BlankGame;
    state.LiveGame.FileName = game;
    state.LiveGame.CourtLeft = true;
    for (int i = 0; i < 10; ++i) session->LoadCourt(i);
    session->GAMEIDLoad();
  }

  GameRecord& g() { return state.LiveGame; }
  // Reads a row label's text from the session's row model, not from a widget.
  QString text(int slot, RowLabel l) { return session->row(slot).text[l]; }

  CollectingSink messages;
  std::unique_ptr<Host> host;
  std::unique_ptr<LiveSession> session;
  QString game;
};

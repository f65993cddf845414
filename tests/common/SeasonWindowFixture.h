#pragma once

// The main window with its season keys, for tests that drive the season window through its
// controls offscreen. Window tests only (it needs the shell and the games room's windows).
#include "SeasonFixture.h"
#include "TestApplication.h"

#include "season/games/SeasonCommands.h"
#include "season/games/frmSTATS.h"

#include "shell/Controls.h"
#include "shell/MDI.h"

#include <functional>
#include <memory>

// Collects messages as "TITLE:TEXT".
class SeasonTestSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override { messages << title + u':' + text; }
  QStringList messages;
};

// The program's main window on a temporary program folder, its last games folder `games`; the
// season window opens from "STATS". Games opened in the score card are recorded in `opened`.
// attach, when given, is run on every new season window before its load (the program's
// wiring of the season lists).
struct SeasonWindowFixture {
  QTemporaryDir program, games;
  Module1 state;
  SeasonTestSink sink;
  std::unique_ptr<MDI> mdi;
  SeasonCommands* commands = nullptr;
  QStringList opened;

  explicit SeasonWindowFixture(std::function<void(frmSTATS&, MDI&)> attach = {}) {
    StartTestApplication();
    state.ProgramFolder = program.path();
    state.Main();
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&sink);
    EXPECT_TRUE(mdi->MDIForm_Load());
    commands = WireSeasonCommands(*mdi);
    commands->sink = &sink;
    commands->OpenInScoreCard = [this](const QString& path) { opened << path; };
    if (attach) commands->AttachLists = [this, attach](frmSTATS& window) { attach(window, *mdi); };
    state.LastPathGame = games.path();
  }
  ~SeasonWindowFixture() { mdi->close(); }
  frmSTATS* window() { return commands->window(); }
  template <class T>
  T* control(const QString& name, int index = -1) {
    return FindControl<T>(window(), name, index);
  }
};

#pragma once

// The main window with every module wired as the program wires it, for tests that drive the
// season window through its controls offscreen. Window tests only (they link the program's
// wiring, bs_app).
#include "SeasonFixture.h"
#include "TestApplication.h"

#include "app/Wiring.h"
#include "scorecard/FoundationGameReader.h"
#include "scorecard/ScoreCardCommands.h"
#include "season/games/SeasonCommands.h"
#include "season/games/frmSTATS.h"

#include "shell/Controls.h"
#include "shell/MDI.h"

#include <memory>

// Collects messages as "TITLE:TEXT".
class SeasonTestSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override { messages << title + u':' + text; }
  QStringList messages;
};

// The program's main window on a temporary program folder, its last games folder `games`, its
// modules wired by the program's own wiring (the season window opens from "STATS" with its
// lists attached, a double-clicked game opens in the score card). Messages go to `sink`.
struct SeasonWindowFixture {
  QTemporaryDir program, games;
  Module1 state;
  SeasonTestSink sink;
  std::unique_ptr<FoundationGameReader> reader;
  std::unique_ptr<MDI> mdi;
  ProgramModules modules;
  SeasonCommands* commands = nullptr;

  SeasonWindowFixture() {
    StartTestApplication();
    state.ProgramFolder = program.path();
    state.Main();
    reader = std::make_unique<FoundationGameReader>(state);
    mdi = std::make_unique<MDI>(state);
    mdi->setMessageSink(&sink);
    modules = WireModules(*mdi, *reader);
    commands = modules.season;
    commands->sink = &sink;
    modules.scoreCard->sink = &sink;
    EXPECT_TRUE(mdi->MDIForm_Load());
    state.LastPathGame = games.path();
  }
  ~SeasonWindowFixture() { mdi->close(); }
  frmSTATS* window() { return commands->window(); }
  template <class T>
  T* control(const QString& name, int index = -1) {
    return FindControl<T>(window(), name, index);
  }
};

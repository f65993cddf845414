#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

struct CommandLineGame;
class GameReader;
class MessageSink;
class LiveCommands;
class ManualCommands;
class MDI;
class ScoreCardCommands;
class SeasonCommands;
namespace season {
class SeasonShown;
}

// The eleven season reports of the print menu. Each entry prints what the open season window
// shows; while it is closed an entry does nothing.
struct SeasonReportCommands : QObject {
  using QObject::QObject;
  // The open season window's state, nullptr while it is closed.
  std::function<season::SeasonShown*()> seasonWindow;
  // The team leaders' highlight question (title, text): true for Yes. Unset: a Yes/No box with
  // Yes as the default button and Esc for No.
  std::function<bool(const QString& title, const QString& text)> ask;
  // Where the reports' messages go; nullptr shows a message box.
  MessageSink* sink = nullptr;
};

// What the filled input form prints from the manual window: the team selector's text and the
// texts of the game-totals list's items in the list's order.
struct InputFormSource {
  QString teamText;
  QStringList jerseys;
};

// The program's modules as the main window runs them.
struct ProgramModules {
  LiveCommands* live = nullptr;
  ManualCommands* manual = nullptr;
  ScoreCardCommands* scoreCard = nullptr;
  SeasonReportCommands* seasonReports = nullptr;
  // Set where the manual window is wired; while it is empty, "blankPRINT" prints nothing.
  std::shared_ptr<std::function<InputFormSource()>> inputFormSource;
  SeasonCommands* season = nullptr;
};

// Gives the main window the commands of every module and connects the modules to each other:
// the external keypad keeps recording in the live window while the score card is in front, a
// game double-clicked in the season window's game list opens in the score card, and a game
// opened for input goes to the live or the manual window by its input type.
ProgramModules WireModules(MDI& mdi, GameReader& reader);


// Opens the game the command line named (resolved once by the program at start) in the window
// it calls for: the live or manual window through the input opener, or the score card.
void OpenCommandLineGame(MDI& mdi, const ProgramModules& modules, const CommandLineGame& game);

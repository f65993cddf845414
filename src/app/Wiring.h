#pragma once

#include <QObject>
#include <QString>

#include <functional>

class GameReader;
class MessageSink;
class LiveCommands;
class ManualCommands;
class MDI;
class ScoreCardCommands;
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

// The program's modules as the main window runs them.
struct ProgramModules {
  LiveCommands* live = nullptr;
  ManualCommands* manual = nullptr;
  ScoreCardCommands* scoreCard = nullptr;
  SeasonReportCommands* seasonReports = nullptr;
};

// Gives the main window the commands of every module and connects the modules to each other:
// the external keypad keeps recording in the live window while the score card is in front, and a
// game opened for input goes to the live or the manual window by its input type.
ProgramModules WireModules(MDI& mdi, GameReader& reader);

#pragma once

class GameReader;
class LiveCommands;
class MDI;
class ScoreCardCommands;

// The program's modules as the main window runs them.
struct ProgramModules {
  LiveCommands* live = nullptr;
  ScoreCardCommands* scoreCard = nullptr;
};

// Gives the main window the commands of every module and connects the modules to each other:
// the external keypad keeps recording in the live window while the score card is in front.
ProgramModules WireModules(MDI& mdi, GameReader& reader);

#pragma once

class MDI;

// Gives the main window the commands of this module: "gEQUIPE" shows the teams window,
// "LIVENew" the new-game dialog.
void WireTeamsCommands(MDI& mdi);

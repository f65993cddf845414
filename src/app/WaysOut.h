#pragma once

class MDI;
class QGuiApplication;

// Every way out of the program ends it as closing the main window does (the live window closes
// as its own Close does: a running game clock is stopped and journaled first): the program's
// end (quit), the desktop session ending (logout), and the signals SIGTERM, SIGINT and SIGHUP,
// which are handled from the event loop rather than inside the signal handler.
void EndOnEveryWayOut(QGuiApplication& app, MDI& mdi);

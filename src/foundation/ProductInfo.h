#pragma once

#include <QString>

// Facts about the program that several windows show or open.

// The about box's caption.
inline QString ProductCaption() { return QStringLiteral("KORVANE Basketball v2.10"); }

// The line of the about box that names the program's makers.
inline QString ProductMakers() {
  return QStringLiteral("KORVANE Basketball - statistics software by the KORVANE team");
}

// The product web site's pages are WebPageAddress (Settings.h).

// The program's title: the title of a message box that has no title of its own.
inline QString ProductTitle() { return QStringLiteral("KORVANE"); }

#pragma once

#include "foundation/MessageSink.h"
#include "foundation/cinifile.h"

#include <QString>

#include <utility>
#include <vector>

// The configuration a new installation starts with: every [CONFIGURATION] setting, six sample
// teams and the rosters of the first four, so that a game can be recorded at once.

// True when CONFIG.INI has (almost) no settings: the key-name list of [CONFIGURATION], each name
// followed by a NUL, is shorter than 10 characters (no file, no section, or one short key).
bool IsFirstRun(cinifile& ini, const QString& configPath);

// The 28 [CONFIGURATION] keys with their default values, in the order they are written.
// STATU1 and STATU2 take their descriptions from the string table in the given language;
// LASTPATHGAME and LASTPATHBMP take the program folder.
std::vector<std::pair<QString, QString>> DefaultConfiguration(const QString& programFolder, int languageOffset);

// Writes the defaults and the sample teams into configPath: [CONFIGURATION], [TEAM] keys 1 to 6,
// then rosters [1] to [4]. Keys are replaced or added; nothing else in the file is touched.
// Returns false when the file could not be written (the reason goes to sink, if given).
bool WriteFirstRunDefaults(const QString& configPath, const QString& programFolder, int languageOffset,
                           MessageSink* sink = nullptr);

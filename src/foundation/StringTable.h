#pragma once

#include <QString>

#include <optional>

// The numbered string table: ids 1001-1445 in English; id + 4000 (5001-5445) in French.
// Texts live in resources/strings/en.txt and fr.txt (UTF-8, "id<TAB>text" per line),
// compiled into the program. An unknown id gives an empty text.
QString LoadResString(int id);

// The text of id, or nothing when the table has no entry for it.
std::optional<QString> FindResString(int id);

// The text of id in the current language (offset 0 English, 4000 French).
inline QString Tr(int id, int languageOffset) { return LoadResString(id + languageOffset); }

#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Hands a document or web address to the desktop, like the shell's "Open" verb.
//
// Returns the shell's code: above 32 on success; 2 when a local file does not exist (nothing
// is opened then); 31 when the desktop has nothing to open it with. parameters is passed by
// the callers as an empty text and is not used: documents and addresses take none.
long ShellOpen(const QString& file, const QString& parameters);

// What actually opens a location; QDesktopServices::openUrl unless replaced. Tests replace it
// so that nothing is launched; returns the opener that was in place.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener SetUrlOpener(UrlOpener opener);

// Codes ShellOpen returns.
constexpr long kShellOpened = 42;
constexpr long kShellFileNotFound = 2;
constexpr long kShellNoAssociation = 31;

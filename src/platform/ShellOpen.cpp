/*
 * Resolves a web address or a local file to a URL and passes it to the current opener, turning the
 * outcome into the shell's codes.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

UrlOpener& opener() {
  static UrlOpener o = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return o;
}

// A web address carries a scheme of its own; anything else names a file.
bool isAddress(const QString& file) {
  const QUrl url(file);
  // A one-letter scheme is a drive letter, so "C:/notes.txt" is treated as a file and not as an
  // address.
  return url.isValid() && url.scheme().size() > 1 && url.scheme() != QStringLiteral("file");
}

}  // namespace

UrlOpener SetUrlOpener(UrlOpener o) {
  UrlOpener previous = std::move(opener());
  opener() = std::move(o);
  return previous;
}

long ShellOpen(const QString& file, const QString& parameters) {
  Q_UNUSED(parameters);
  QUrl target;
  if (isAddress(file)) {
    target = QUrl(file);
  } else {
    const QString path = file.startsWith(QStringLiteral("file:")) ? QUrl(file).toLocalFile() : file;
    // An empty or missing path opens nothing.
    if (path.isEmpty() || !QFileInfo::exists(path)) return kShellFileNotFound;
    target = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
  }
  return opener()(target) ? kShellOpened : kShellNoAssociation;
}

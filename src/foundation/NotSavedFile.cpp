/*
 * Builds the name of the file that holds a game's entries set aside at exit without ever replacing
 * an existing file. It also writes single lines straight to standard error for that moment.
 */
#include "foundation/NotSavedFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

QString NotSavedFilePath(const QString& folder, const QString& gamePath, const QDateTime& when) {
  QString name = QFileInfo(gamePath).fileName();
  // The extension is matched in any case, so "x.gam" loses it too. A path naming only ".GAM"
  // leaves an empty name, which falls back to "GAME".
  if (name.endsWith(QLatin1String(".GAM"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty()) name = QStringLiteral("GAME");
  const QString stem = QDir(folder).filePath(name + QStringLiteral(" not saved ") +
                                             when.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
  QString path = stem + QStringLiteral(".GAM");
  // A dangling symbolic link does not exist as a file but still holds the name, so it also moves
  // on to the next number.
  for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
    path = stem + u' ' + QString::number(n) + QStringLiteral(".GAM");
  return path;
}

void TellOnStandardError(const QString& line) {
  const QByteArray bytes = (line + u'\n').toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
  // Flushed at once so the line is out before the program ends.
  std::fflush(stderr);
}

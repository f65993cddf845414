/*
 * Sets the shared state's start values and answers two questions about that state: which folder
 * holds games, and which code a stored binding gives a keypad key. The keypad's command names sit
 * in one static table in the order of the KeypadCommand indices, so Main copies them into
 * KeypadKeys by position.
 */
#include "foundation/Module1.h"

#include "foundation/TextUtil.h"

#include <QDir>
#include <QFileInfo>

const std::array<QString, kKeypadCommands>& KeypadCommandNames() {
  // Built once, on the first call, and returned by reference. Its 17 entries must keep the
  // KeypadCommand order, because Main and callers index both with the same number.
  static const std::array<QString, kKeypadCommands> names = {
      QStringLiteral("CLOCK"), QStringLiteral("OK0"), QStringLiteral("CLR"), QStringLiteral("PF"),
      QStringLiteral("TF"),    QStringLiteral("BS"),  QStringLiteral("ST"),  QStringLiteral("DR"),
      QStringLiteral("OR"),    QStringLiteral("TO"),  QStringLiteral("A"),   QStringLiteral("U1"),
      QStringLiteral("U2"),    QStringLiteral("IN"),  QStringLiteral("OUT"), QStringLiteral("ALL"),
      QStringLiteral("OK1")};
  return names;
}

void Module1::Main() {
  LiveGame.CourtLeft = true;
  LanguageOffset = 0;
  StatFilter = QStringLiteral("NO");
  for (int i = 0; i < kKeypadCommands; ++i) KeypadKeys[i].Command = KeypadCommandNames()[i];
}

QString Module1::GamesFolder() const {
  const QFileInfo folder(LastPathGame);
  // An empty LastPathGame and a path that is no longer a folder on disk both fall back to
  // ProgramFolder.
  if (LastPathGame.isEmpty() || !folder.isDir()) return ProgramFolder;
  return QDir::cleanPath(folder.absoluteFilePath());
}

void ApplyKeyBinding(KeypadKeyRecord& key, const QString& binding) {
  // For "105-9-PAGEUP" the first dash is at 3, so only "105" is read by Val and narrowed by
  // ToInt16; the parts after it are ignored here.
  const qsizetype dash = binding.indexOf(u'-');
  if (binding.isEmpty() || dash < 0) return;
  key.Code = ToInt16(Val(binding.left(dash)));
}

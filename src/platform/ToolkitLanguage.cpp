#include "platform/ToolkitLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {

// The installed translation; the application keeps a pointer to it while it is installed.
std::unique_ptr<QTranslator>& installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

bool UseToolkitLanguage(bool french, const QString& folder) {
  std::unique_ptr<QTranslator>& current = installed();
  if (current) {
    QCoreApplication::removeTranslator(current.get());
    current.reset();
  }
  if (!french) return true;
  const QString where = folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
  // "qt_fr" pulls in the base module's texts and those of the other modules installed.
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QLocale(QLocale::French, QLocale::France), QStringLiteral("qt"), QStringLiteral("_"), where) ||
      !QCoreApplication::installTranslator(translator.get()))
    return false;
  current = std::move(translator);
  return true;
}

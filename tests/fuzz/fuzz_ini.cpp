// Feeds arbitrary bytes to the settings-file reader as a file, then reads and writes through it.
#include "foundation/cinifile.h"
#include "platform/ProfileStore.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdlib>

#include <unistd.h>

namespace {

// Writes without flushing to disk: durability is not what is fuzzed, and fsync would slow each run.
bool quickWrite(const QString& path, const QByteArray& bytes, QString* error) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    *error = f.errorString();
    return false;
  }
  return f.write(bytes) == bytes.size();
}

QString& fuzzPath() {
  static QString path = QStringLiteral("/tmp/fuzz_ini_%1.ini").arg(::getpid());
  return path;
}

// The file goes with the run.
void removeFuzzFile() { QFile::remove(fuzzPath()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  platform::ProfileStore::instance().setWriter(&quickWrite);
  static const QString path = fuzzPath();
  static const bool removedAtExit = std::atexit(&removeFuzzFile) == 0;
  (void)removedAtExit;
  {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  platform::ProfileStore::instance().clearCache();
  cinifile ini;
  ini.setPath(path);
  for (const char* section : {"DETAILS", "0", "PERIODE1", "CONFIGURATION", ""}) {
    ini.setSection(QString::fromLatin1(section));
    const QString keys = ini.INISection();
    for (const QString& k : keys.split(QChar(u'\0'))) {
      ini.setKey(k);
      (void)ini.Value();
    }
  }
  ini.set(QStringLiteral("PERIODE1"), QStringLiteral("1"), QStringLiteral("10:00,ARRET,IN-,IN-"));
  ini.set(QStringLiteral("DETAILS"), QStringLiteral("EVENUM"), QString::fromLatin1(reinterpret_cast<const char*>(data),
                                                                                   static_cast<qsizetype>(size < 64 ? size : 64)));
  if (ini.get(QStringLiteral("PERIODE1"), QStringLiteral("1")) != QLatin1String("10:00,ARRET,IN-,IN-")) __builtin_trap();
  return 0;
}

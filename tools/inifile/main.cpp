// Reads and writes one value of an initialisation-style file, for tests and checks by hand:
//   inifile get FILE SECTION KEY
//   inifile set FILE SECTION KEY VALUE
//   inifile keys FILE SECTION          (key names, one per line)
//   inifile delvalue FILE SECTION KEY
//   inifile delsection FILE SECTION
// --help (first) prints the usage; a command it does not know prints it on standard error and
// exits with status 2.
#include "foundation/cinifile.h"
#include "platform/FileSizeLimit.h"

#include <QCoreApplication>
#include <QStringList>

#include "ToolUsage.h"

#include <cstdio>

namespace {

const QString kUsage = QStringLiteral(
    "usage: inifile get FILE SECTION KEY | set FILE SECTION KEY VALUE | keys FILE SECTION |"
    " delvalue FILE SECTION KEY | delsection FILE SECTION\n");

int usage(const QString& command) {
  return tool_usage::Refuse("inifile", tool_usage::LooksLikeOption(command) ? QStringLiteral("unknown option ") + command : QString(),
                            kUsage);
}

void print(const QString& s) {
  const QByteArray b = s.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
}

}  // namespace

int main(int argc, char** argv) {
  FailWritesPastFileSizeLimit();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (!a.isEmpty() && (a[0] == QLatin1String("--help") || a[0] == QLatin1String("-h"))) return tool_usage::Help(kUsage);
  if (a.size() < 3) return usage(a.value(0));
  const QString& cmd = a[0];
  cinifile ini;
  ini.setPath(a[1]);
  ini.setSection(a[2]);
  bool ok = true;
  if (cmd == QLatin1String("get") && a.size() == 4) {
    ini.setKey(a[3]);
    print(ini.Value() + u'\n');
  } else if (cmd == QLatin1String("set") && a.size() == 5) {
    ini.setKey(a[3]);
    ok = ini.setValue(a[4]);
  } else if (cmd == QLatin1String("keys") && a.size() == 3) {
    QString list = ini.INISection();
    list.replace(QChar(u'\0'), QChar(u'\n'));
    print(list);
  } else if (cmd == QLatin1String("delvalue") && a.size() == 4) {
    ini.setKey(a[3]);
    ok = ini.DeleteValue();
  } else if (cmd == QLatin1String("delsection") && a.size() == 3) {
    ok = ini.DeleteSection();
  } else {
    return usage(cmd);
  }
  if (!ok) {
    std::fprintf(stderr, "inifile: %s\n", ini.lastError().toLocal8Bit().constData());
    return 1;
  }
  return 0;
}

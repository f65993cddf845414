// Writes a synthetic game file, for benchmarks and checks by hand:
//   gamegen FILE [--events N] [--periods P] [--minutes M] [--seed S] [--manual 0|1]
// --help prints the usage; a bad command line writes nothing and exits with 2. The file is
// written whole or left as it was: exit status 1, with why on standard error, when it cannot be.
#include "SyntheticGame.h"
#include "ToolUsage.h"

#include "platform/FileSizeLimit.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

const QString kUsage =
    QStringLiteral("usage: gamegen FILE [--events N] [--periods P] [--minutes M] [--seed S] [--manual 0|1]\n");

bool known(const QString& option) {
  for (const char* o : {"--events", "--periods", "--minutes", "--seed", "--manual"})
    if (option == QLatin1String(o)) return true;
  return false;
}

int usage(const QString& why) { return tool_usage::Refuse("gamegen", why, kUsage); }

}  // namespace

int main(int argc, char** argv) {
  FailWritesPastFileSizeLimit();
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (tool_usage::HelpAsked(a)) return tool_usage::Help(kUsage);
  if (a.isEmpty()) return usage(QString());
  // The file comes first: a name that starts like an option is an option out of place.
  if (known(a[0])) return usage(QStringLiteral("no file given"));
  if (a[0].startsWith(u'-')) return usage(QStringLiteral("unknown option ") + a[0]);
  SyntheticGameOptions o;
  for (qsizetype i = 1; i < a.size(); i += 2) {
    const QString& option = a[i];
    if (!known(option)) return usage(QStringLiteral("unknown option ") + option);
    if (i + 1 >= a.size()) return usage(option + QStringLiteral(" needs a value"));
    bool ok = false;
    const int v = a[i + 1].toInt(&ok);
    if (!ok || v < 0) return usage(QStringLiteral("bad number ") + a[i + 1]);
    if (option == QLatin1String("--events")) o.events = v;
    else if (option == QLatin1String("--periods")) o.periods = v;
    else if (option == QLatin1String("--minutes")) o.minutes = v;
    else if (option == QLatin1String("--seed")) o.seed = static_cast<unsigned>(v);
    else o.manual = v != 0;
  }
  QString reason;
  if (!platform::WriteWholeFile(a[0], SyntheticGameBytes(o), &reason)) {
    std::fprintf(stderr, "gamegen: cannot write %s: %s\n", qPrintable(a[0]), qPrintable(reason));
    return 1;
  }
  return 0;
}

// Writes a synthetic game file, for benchmarks and checks by hand:
//   gamegen FILE [--events N] [--periods P] [--minutes M] [--seed S] [--manual 0|1]
#include "SyntheticGame.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (a.isEmpty() || a.size() % 2 == 0) {
    std::fprintf(stderr, "usage: gamegen FILE [--events N] [--periods P] [--minutes M] [--seed S] [--manual 0|1]\n");
    return 2;
  }
  SyntheticGameOptions o;
  for (qsizetype i = 1; i + 1 < a.size(); i += 2) {
    bool ok = false;
    const int v = a[i + 1].toInt(&ok);
    if (!ok || v < 0) {
      std::fprintf(stderr, "gamegen: bad number %s\n", qPrintable(a[i + 1]));
      return 2;
    }
    if (a[i] == QLatin1String("--events")) o.events = v;
    else if (a[i] == QLatin1String("--periods")) o.periods = v;
    else if (a[i] == QLatin1String("--minutes")) o.minutes = v;
    else if (a[i] == QLatin1String("--seed")) o.seed = static_cast<unsigned>(v);
    else if (a[i] == QLatin1String("--manual")) o.manual = v != 0;
    else {
      std::fprintf(stderr, "gamegen: unknown option %s\n", qPrintable(a[i]));
      return 2;
    }
  }
  if (!WriteSyntheticGame(a[0], o)) {
    std::fprintf(stderr, "gamegen: cannot write %s\n", qPrintable(a[0]));
    return 1;
  }
  return 0;
}

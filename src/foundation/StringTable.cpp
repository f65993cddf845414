/*
 * Reads two compiled-in resource files once, at the first lookup, into one id-to-text table, with
 * French ids shifted by 4000. Both lookups only read that table.
 */
#include "foundation/StringTable.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

static void initStringResources() { Q_INIT_RESOURCE(strings); }

namespace {

void loadFile(QHash<int, QString>& table, const QString& path, int offset) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QString text = QString::fromUtf8(f.readAll());
  for (const QString& line : text.split(u'\n')) {
    QString l = line;
    if (l.endsWith(u'\r')) l.chop(1);
    const qsizetype tab = l.indexOf(u'\t');
    // A line with no tab, or with a tab in first place, carries no id and is skipped, as is one
    // whose id is not a number. A repeated id keeps its last text.
    if (tab <= 0) continue;
    bool ok = false;
    const int id = l.left(tab).toInt(&ok);
    if (ok) table.insert(id + offset, l.mid(tab + 1));
  }
}

const QHash<int, QString>& table() {
  static const QHash<int, QString> t = [] {
    initStringResources();
    QHash<int, QString> h;
    loadFile(h, QStringLiteral(":/strings/en.txt"), 0);
    loadFile(h, QStringLiteral(":/strings/fr.txt"), 4000);
    return h;
  }();
  return t;
}

}  // namespace

QString LoadResString(int id) { return table().value(id); }

std::optional<QString> FindResString(int id) {
  const auto it = table().constFind(id);
  if (it == table().constEnd()) return std::nullopt;
  return *it;
}

#pragma once

// A four-period game of 300 events recorded live, stored in its fourth period with time left (not
// over unless asked, as the season reads only games over), in which the records of one scoring player cannot be counted: his roster line holds
// a NUL byte (so he is not on the roster), or his events name team 2, which does not exist.
// The figures of every other record come from EventTally, straight from the file's lines.

#include "EventTally.h"
#include "SyntheticGame.h"
#include "foundation/MessageSink.h"
#include "foundation/StatsEngine.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace damaged_replay {

enum class Damage { NulInRosterLine, UnknownTeam };

struct Game {
  QByteArray bytes;       // the game file
  QByteArray who;         // the player left out, "0-<jersey>"
  int leftOut = 0;        // his records not deleted: none of them can be counted
  QByteArray firstLeftOut;  // the first of them as a list record ("<period>,<record>")
  EventTally tally;       // every other record; the period and clock of the last event not deleted
};

inline Game Make(Damage damage, bool over = false) {
  SyntheticGameOptions o;
  o.events = 310;
  o.seed = 42;
  o.finished = over ? QStringLiteral("1") : QStringLiteral("0");
  QList<QByteArray> lines = SyntheticGameBytes(o).split('\n');
  // The last ten events go: the game stands in its fourth period with time left, at 300 events.
  while (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  lines.resize(lines.size() - 10);
  lines << QByteArray();

  Game g;
  // The player of team 0 who scores first.
  int period = 0;
  for (const QByteArray& line : lines) {
    if (line.startsWith("[PERIODE")) period = line.mid(8, line.indexOf(']') - 8).toInt();
    const QList<QByteArray> f = line.trimmed().mid(line.indexOf('=') + 1).split(',');
    if (period > 0 && f.size() >= 3 && f[2].startsWith("0-") && (f[1] == "GFG" || f[1] == "GF3" || f[1] == "GFT")) {
      g.who = f[2];
      break;
    }
  }
  const QByteArray original = lines.join('\n');
  g.tally = TallyEvents(original, g.who);

  period = 0;
  bool roster0 = false;
  for (QByteArray& line : lines) {
    if (line.startsWith('[')) {
      roster0 = line.startsWith("[0]");
      if (line.startsWith("[PERIODE")) period = line.mid(8, line.indexOf(']') - 8).toInt();
      continue;
    }
    const QByteArray jersey = g.who.mid(2);
    if (roster0 && line.startsWith(jersey + '=')) {
      if (damage == Damage::NulInRosterLine) line.insert(1, '\0');  // the key is no key
      continue;
    }
    const int eq = line.indexOf('=');
    QList<QByteArray> f = line.trimmed().mid(eq + 1).split(',');
    if (period == 0 || f.size() < 3 || f[2] != g.who) continue;
    if (damage == Damage::UnknownTeam) line.replace(eq + 1 + f[0].size() + 1 + f[1].size() + 1, 1, "2");
    if (f[0].startsWith('E')) continue;
    if (g.leftOut++ == 0) g.firstLeftOut = QByteArray::number(period) + ',' + line.trimmed().mid(eq + 1);
  }
  g.bytes = lines.join('\n');
  return g;
}

// The message the statistics engine gives about the game: its first record left out, then how
// many (in the language of languageOffset), after the game's file when a window names it.
inline QString Told(const Game& g, const QString& path = QString(), int languageOffset = 0) {
  return "Erreur dans le fichier (EVENT= " + QString::fromLatin1(g.firstLeftOut) + " )\n\n" +
         (path.isEmpty() ? QString() : path + u'\n') + LeftOutRecordsText(g.leftOut, languageOffset);
}

// The texts of the statistics engine's messages (title "ERREUR") among those collected.
inline QStringList EngineMessages(const CollectingSink& sink) {
  QStringList texts;
  for (const auto& msg : sink.messages)
    if (msg.title == QLatin1String("ERREUR")) texts << msg.text;
  return texts;
}

}  // namespace damaged_replay

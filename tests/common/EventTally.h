#pragma once

#include <QByteArray>
#include <QList>

#include <array>

// Points and team fouls of a game counted straight from its file's event lines, without the
// loader or the statistics engine, to hold their figures against. Indexed as the game record
// indexes them: [team][period], period 8 gathering every later one, 0 the game's sum. Also the
// period and clock of the last event not deleted.
struct EventTally {
  std::array<std::array<qint64, 9>, 2> points{}, fouls{};
  int lastPeriod = 0;
  QByteArray lastClock;
};

// The events whose team and jersey field is leftOutWho ("0-5") are not counted.
inline EventTally TallyEvents(const QByteArray& fileBytes, const QByteArray& leftOutWho = QByteArray()) {
  EventTally tally;
  int period = 0;  // 0 outside a period section
  for (QByteArray line : fileBytes.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    if (line.startsWith('[')) {
      period = line.startsWith("[PERIODE") ? line.mid(8, line.indexOf(']') - 8).toInt() : 0;
      continue;
    }
    const int eq = line.indexOf('=');
    if (period <= 0 || eq < 0) continue;
    const QList<QByteArray> f = line.mid(eq + 1).split(',');
    if (!f[0].startsWith('E')) {
      tally.lastPeriod = period;
      tally.lastClock = f[0];
    }
    if (f.size() < 3 || f[0].startsWith('E') || f[2].isEmpty()) continue;  // deleted, or a clock record
    if (!leftOutWho.isEmpty() && f[2] == leftOutWho) continue;
    const int team = f[2][0] - '0';
    if (team != 0 && team != 1) continue;
    const QByteArray& code = f[1];
    int points = 0;
    if (code == "GF3") points = 3;
    else if (code == "GFT") points = 1;
    else if (code == "GFG" || code == "GLG" || code == "GLD" || code == "GPB" || code == "GDK") points = 2;
    const bool foul = code == "SPF" || code == "STF";
    const int p = period > 8 ? 8 : period;
    tally.points[team][p] += points;
    tally.points[team][0] += points;
    tally.fouls[team][p] += foul ? 1 : 0;
    tally.fouls[team][0] += foul ? 1 : 0;
  }
  return tally;
}

/*
 * Builds and parses the text records of a game file: event records, line-up strings and event-list
 * entries. Every line-up helper goes through LineupJerseys and LineupString, so any edit yields a
 * sorted, zero-padded line-up.
 */
#include "foundation/GameFormat.h"

#include "foundation/TextUtil.h"

#include <algorithm>

namespace gamefile {

QString PeriodSection(int period) { return kPeriodPrefix + QString::number(period); }
QString TeamSection(int team) { return QString::number(team); }

std::optional<EventRecord> ParseEventRecord(const QString& record) {
  EventRecord r;
  QString text = record;
  // A leading "E" marks a deletion and is cut before splitting, so the clock is always field 0.
  if (text.startsWith(u'E')) {
    r.deleted = true;
    text.remove(0, 1);
  }
  const QStringList f = text.split(u',');
  if (f.size() < 2 || f[1].isEmpty()) return std::nullopt;
  r.clock = f[0];
  r.code = f[1];
  if (r.isClockStop()) {
    // value() gives an empty string for a line-up field the record lacks.
    r.lineup0 = f.value(2);
    r.lineup1 = f.value(3);
  } else if (!r.isClockStart()) {
    // Field 2 is "team-jersey"; for example, "1-23" gives team 1 and jersey "23". A team text
    // other than "0" or "1" leaves team at -1. Without a dash, the whole field is taken as the
    // team and the jersey is empty.
    const QString who = f.value(2);
    const qsizetype dash = who.indexOf(u'-');
    const QString teamText = dash < 0 ? who : who.left(dash);
    if (teamText == QLatin1String("0")) r.team = 0;
    else if (teamText == QLatin1String("1")) r.team = 1;
    r.jersey = dash < 0 ? QString() : who.mid(dash + 1);
    // The position is read only when both coordinates are present.
    if (f.size() >= 5) {
      r.hasPosition = true;
      r.x = Val(f[3]);
      r.y = Val(f[4]);
    }
  }
  return r;
}

QString PositionText(double v) { return NumText(v); }

QString StatRecord(const QString& clock, const QString& code, int team, const QString& jersey) {
  return clock + u',' + code + u',' + QString::number(team) + u'-' + jersey;
}

QString ShotRecord(const QString& clock, const QString& code, int team, const QString& jersey, double x, double y) {
  return StatRecord(clock, code, team, jersey) + u',' + PositionText(x) + u',' + PositionText(y);
}

QString ClockStartRecord(const QString& clock) { return clock + QStringLiteral(",DEPART"); }

QString ClockStopRecord(const QString& clock, const QString& lineup0, const QString& lineup1) {
  return clock + QStringLiteral(",ARRET,") + lineup0 + u',' + lineup1;
}

// Takes the vector by value, so sorting never touches the caller's. Jerseys 0 to 9 get a leading
// zero: {12, 5} gives "IN-05-12-", and no jerseys give "IN-".
QString LineupString(std::vector<int> jerseys) {
  std::sort(jerseys.begin(), jerseys.end());
  QString out = kEmptyLineup;
  for (int j : jerseys) {
    if (j >= 0 && j < 10) out += u'0';
    out += QString::number(j);
    out += u'-';
  }
  return out;
}

std::vector<int> LineupJerseys(const QString& lineup) {
  std::vector<int> out;
  const QStringList parts = lineup.split(u'-');
  // Part 0 is the "IN" before the first dash. Empty parts, such as the one after the final dash,
  // are skipped, so "IN-05-12-" gives 5 and 12.
  for (qsizetype i = 1; i < parts.size(); ++i) {
    if (!parts[i].isEmpty()) out.push_back(ToInt16(Val(parts[i])));
  }
  return out;
}

int LineupSize(const QString& lineup) { return static_cast<int>(LineupJerseys(lineup).size()); }

bool LineupHas(const QString& lineup, int jersey) {
  const auto j = LineupJerseys(lineup);
  return std::find(j.begin(), j.end(), jersey) != j.end();
}

QString LineupWith(const QString& lineup, int jersey) {
  auto j = LineupJerseys(lineup);
  // A jersey already present is not added again.
  if (std::find(j.begin(), j.end(), jersey) == j.end()) j.push_back(jersey);
  return LineupString(j);
}

QString LineupWithout(const QString& lineup, int jersey) {
  auto j = LineupJerseys(lineup);
  std::erase(j, jersey);
  return LineupString(j);
}

QString NormalizeLineup(const QString& lineup) {
  // Text that does not start with "IN-" is returned as it is.
  if (!lineup.startsWith(kEmptyLineup)) return lineup;
  return LineupString(LineupJerseys(lineup));
}

QString LineKey(const QString& lineup) {
  if (lineup.size() <= kEmptyLineup.size()) return QString();
  QString key = lineup.mid(kEmptyLineup.size());
  if (key.endsWith(u'-')) key.chop(1);
  return key;
}

QString ListRecord(int period, const QString& record) {
  // A deleted record keeps its "E" in front: period 2 and "E09:41,SA,0-5" give "E2,09:41,SA,0-5".
  if (record.startsWith(u'E')) return u'E' + QString::number(period) + u',' + record.mid(1);
  return QString::number(period) + u',' + record;
}

QString ListKey(int eventNumber) { return u'E' + QString::number(eventNumber); }

ListEntry ParseListRecord(const QString& listRecord) {
  ListEntry e;
  QString text = listRecord;
  if (text.startsWith(u'E')) {
    e.deleted = true;
    text.remove(0, 1);
  }
  const qsizetype comma = text.indexOf(u',');
  // Without a comma, the whole text is taken as the period and the record is empty.
  e.period = ToInt16(Val(comma < 0 ? text : text.left(comma)));
  e.record = comma < 0 ? QString() : text.mid(comma + 1);
  return e;
}

QString FileRecord(const ListEntry& e) { return e.deleted ? u'E' + e.record : e.record; }

}  // namespace gamefile

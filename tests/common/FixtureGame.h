#pragma once

// A short two-period game whose figures are worked out by hand in StatsEngine_test.cpp and
// checked again through the gamedump tool. Ten-minute periods; team 0 (LIONS) has jerseys 5,
// 12 and 23 in roster slots 1 to 3, team 1 (HAWKS) jerseys 7 and 9 in slots 1 and 2.

#include "foundation/EventList.h"
#include "foundation/GameFormat.h"
#include "foundation/GameRecord.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace fixture {

// (period, record) in journal order; the event number is the position from 1.
inline const std::vector<std::pair<int, QString>>& Events() {
  static const std::vector<std::pair<int, QString>> events = {
      {1, "10:00,ARRET,IN-05-12-,IN-07-"},
      {1, "10:00,DEPART"},
      {1, "09:30,GFG,0-05,45,120"},  // jersey written with two digits
      {1, "09:00,GF3,1-7,10.5,30"},
      {1, "E08:50,SA,0-12"},  // deleted
      {1, "08:40,SPF,0-12"},
      {1, "08:20,GFGA,0-23,60,100"},  // by a player on the bench: counts for the line on court
      {1, "08:00,ARRET,IN-05-23-,IN-07-09-"},
      {1, "08:00,DEPART"},
      {1, "07:00,GFT,0-23"},
      {1, "06:00,SU1,1-9"},
      {1, "00:00,ARRET,IN-05-23-,IN-07-09-"},
      {2, "10:00,ARRET,IN-05-12-,IN-07-09-"},
      {2, "10:00,DEPART"},
      {2, "09:00,GLD,1-9"},
      {2, "08:00,STF,1-7"},
      {2, "07:30,GFG,0-12,30,40"},
      {2, "07:00,ARRET,IN-05-12-,IN-07-09-"},
  };
  return events;
}

inline EventList List() {
  EventList list;
  int n = 0;
  for (const auto& [period, record] : Events()) {
    EventItem item;
    item.number = ++n;
    item.listRecord = gamefile::ListRecord(period, record);
    list.add(item);
  }
  return list;
}

inline void FillRosters(GameRecord& g) {
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) g.PlayerStats[t][k].Number = -1;
  }
  const int jerseys0[] = {5, 12, 23};
  const int jerseys1[] = {7, 9};
  for (int k = 1; k <= 3; ++k) g.PlayerStats[0][k].Number = static_cast<qint16>(jerseys0[k - 1]);
  for (int k = 1; k <= 2; ++k) g.PlayerStats[1][k].Number = static_cast<qint16>(jerseys1[k - 1]);
}

// The whole game file, CR LF line ends.
inline QByteArray FileBytes() {
  QStringList lines = {
      "[DETAILS]",  "VERSION=2.0",        "INPUTTYPE=0",       "DATE=2026-03-07",  "OKPRINCIPAL=0",
      "EQUIPE0ID=3", "EQUIPE1ID=4",       "EQUIPE0COL=255",    "EQUIPE1COL=0",     "EQUIPE0ABB=LIONS",
      "EQUIPE1ABB=HAWKS", "EQUIPE0NOM=Lions de Laval", "EQUIPE1NOM=Hawks of Hull", "EQUIPE0CAT=Senior",
      "EQUIPE1CAT=Junior", "SUPP0=DEF-Deflections", "SUPP1=CHG-Charges taken", "ENDROIT=Laval",
      "SAISIEPAR=Marie", "NBREPERIODE=2",  "DUREE=10",          "BONUS=7",          "PFMAX=6",
      "TFMAX=3",    "TYPE=2",             "NOTES=Close game",  "TERMINE=1",        "EVENUM=3",
      "[0]",        "5=2,Jean Roy",       "12=1,Luc Dubé",     "23=0,Marc Caron",
      "[1]",        "7=2,Ann Lee",        "9=9,Bo Ray",
  };
  int n = 0, period = 0;
  for (const auto& [p, record] : Events()) {
    if (p != period) {
      lines << gamefile::PeriodSection(p).prepend(u'[').append(u']');
      period = p;
    }
    lines << QString::number(++n) + u'=' + record;
  }
  QByteArray bytes;
  for (const QString& l : lines) bytes += l.toLatin1() + "\r\n";
  return bytes;
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

}  // namespace fixture

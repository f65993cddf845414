#pragma once

#include <QLatin1StringView>
#include <QString>

#include <optional>
#include <vector>

// The game file's records: event records, line-up strings, line keys and event-list records.

namespace gamefile {

inline constexpr QLatin1StringView kPeriodPrefix("PERIODE");  // every period section's name begins with it
QString PeriodSection(int period);  // "PERIODE" + period
QString TeamSection(int team);      // "0" or "1"

// A parsed event record. Codes beginning with "S" are statistics, with "G" shots (a final "A"
// marks a miss), "DEPART" starts and "ARRET" stops the clock.
struct EventRecord {
  bool deleted = false;  // the record began with "E"
  QString clock;         // "mm:ss"
  QString code;
  int team = -1;         // 0 or 1 for statistics and shots, -1 when the record has none
  QString jersey;        // the text after "-", as written
  bool hasPosition = false;
  double x = 0, y = 0;   // shot position in the court frame
  QString lineup0, lineup1;  // clock stops

  bool isStat() const { return code.startsWith(u'S'); }
  bool isShot() const { return code.startsWith(u'G'); }
  bool isClockStart() const { return code == QLatin1String("DEPART"); }
  bool isClockStop() const { return code == QLatin1String("ARRET"); }
  bool isMiss() const { return isShot() && code.size() == 4 && code.endsWith(u'A'); }
  QString baseCode() const { return isMiss() ? code.left(3) : code; }
};

// Parses a record ("09:41,GFG,1-23,45.5,120", "12:00,ARRET,IN-05-,IN-", "E09:41,SA,0-5").
// Returns nothing for a record without a clock field and a code.
std::optional<EventRecord> ParseEventRecord(const QString& record);

QString StatRecord(const QString& clock, const QString& code, int team, const QString& jersey);
QString ShotRecord(const QString& clock, const QString& code, int team, const QString& jersey,
                   double x, double y);
QString ClockStartRecord(const QString& clock);
QString ClockStopRecord(const QString& clock, const QString& lineup0, const QString& lineup1);
// The text of a number as stored in a record (decimal, "." separator, no trailing zeros).
QString PositionText(double v);

// Line-ups: "IN-" then two-digit jerseys, each followed by "-", in ascending order.
inline const QString kEmptyLineup = QStringLiteral("IN-");
QString LineupString(std::vector<int> jerseys);
std::vector<int> LineupJerseys(const QString& lineup);
int LineupSize(const QString& lineup);
bool LineupHas(const QString& lineup, int jersey);
// The line-up with the jersey added (sorted) or removed.
QString LineupWith(const QString& lineup, int jersey);
QString LineupWithout(const QString& lineup, int jersey);
// Rewrites one-digit jerseys as two digits and sorts ("IN-5-12-" -> "IN-05-12-").
QString NormalizeLineup(const QString& lineup);
// The line's name: the line-up without "IN-" and the last "-"; empty for "IN-".
QString LineKey(const QString& lineup);

// Event-list records: "<period>,<record>", and "E<period>,<record without E>" for a deleted one.
QString ListRecord(int period, const QString& record);
QString ListKey(int eventNumber);  // "E" + number
struct ListEntry {
  bool deleted = false;
  int period = 0;
  QString record;  // without the deletion mark
};
ListEntry ParseListRecord(const QString& listRecord);
// The file record for a list entry: "E" + record when deleted.
QString FileRecord(const ListEntry& e);

}  // namespace gamefile

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

// Text, field, number and time helpers used by every stored record.

// Raised when a stored text cannot be taken apart (too many fields, a time without ":").
// The statistics engine catches it and reports the record as damaged.
struct FieldError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The n-th field (from 1) of text split at sep; "" when n < 1 or the text has fewer fields.
QString GetField(const QString& text, const QString& sep, int n);
// The same, read in place with a one-character separator; empty when there is no field n.
QStringView FieldView(QStringView text, QChar sep, int n);
// Number of separators in text.
int CountOccurrences(const QString& text, const QString& sep);

// Fields of an event record: slots 1 to 10 (slot 0 unused). An empty remainder after the last
// separator is not stored. More than 10 fields raise FieldError.
using EventFields = std::array<QString, 11>;
EventFields SplitFields(const QString& text, const QString& sep);

// "IN-" and the jersey numbers of a line-up in ascending order, two digits each, each followed
// by "-". A line-up of 0 or 1 jersey comes back unchanged.
QString SortLineup(const QString& lineup);
// NUL-separated key names as numbers in ascending order, each followed by NUL.
QString SortKeyList(const QString& keyList);

// "mm:ss" (at least two minute digits) to seconds. An empty text gives 0 and becomes "00:00";
// a text without ":" raises FieldError.
qint32 TimeToSeconds(QString& timeText);
qint32 TimeToSeconds(const QString& timeText);
qint32 TimeToSeconds(QStringView timeText);
QString SecondsToTime(qint32 seconds);

// The numeric value of a text: its leading number (sign, digits, decimal point), blanks
// skipped, 0 when the text does not begin with a number.
double Val(const QString& text);
double Val(QStringView text);

// Conversions to whole numbers round a half to the even neighbour and stop at the type's range.
qint16 ToInt16(double v);
quint8 ToByte(double v);
qint32 ToInt32(double v);
// Rounds a half away from zero (percentages and averages shown to the user).
double RoundHalfAway(double v, int decimals = 0);
// The "0", "0.0" and "0.00" patterns of the statistics: v with that many decimals, halves away
// from zero, "." as separator in every locale.
QString FormatNumber(double v, int decimals);
// The "0.0%" pattern: made over attempts as a percentage with one decimal and "%"; "0.0%" when
// attempts is not above 0.
QString FormatPercent(double made, double attempts);

// A number as text: decimal, "." as separator, no blanks, no leading zeros, no trailing zeros.
QString NumText(double v);
inline QString NumText(int v) { return QString::number(v); }
inline QString NumText(qint64 v) { return QString::number(v); }

// Adds delta to a figure without passing lo..hi.
inline void AddWithin(qint32& counter, qint64 delta, qint32 lo, qint32 hi) {
  const qint64 v = counter + delta;
  counter = static_cast<qint32>(v > hi ? hi : (v < lo ? lo : v));
}

// Adds delta to a figure counted from the events (a score, a team foul, a player's or a
// line's counter): 32-bit, it stops only at the end of its range.
inline void AddSat(qint32& counter, qint64 delta) {
  AddWithin(counter, delta, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
}

// The largest count of a counter the user presses himself (the manual window's counts); a
// figure counted from the events goes past it.
constexpr qint32 kMaxPressedCount = 32767;
// Adds delta to a counter the user presses: it stays within -32768..kMaxPressedCount.
inline void AddPressed(qint32& counter, qint64 delta) { AddWithin(counter, delta, -32768, kMaxPressedCount); }

// The filter of a file dialog from a file-type text of the string table, "description|pattern":
// the description followed by the pattern in brackets, unless the description already ends
// with it ("Game (*.GAM)|*.GAM" gives "Game (*.GAM)", never "Game (*.GAM) (*.GAM)").
QString FileDialogFilter(const QString& typeText);
// A text made fit to be a file's name: path separators and control characters become "_", runs of
// blanks one blank, and the blanks at its ends go.
QString FileNameText(QString text);

// Splits a NUL-separated key list into its names.
QStringList KeyListNames(const QString& keyList);

// A line of a file as a message quotes it: its first kQuotedLineLength characters, followed by
// "..." when it is longer; a tab is shown as a blank and any other control character as U+FFFD,
// so that the quote stays on one line and shows where the damage is.
constexpr qsizetype kQuotedLineLength = 200;
QString QuotedLine(QStringView line);

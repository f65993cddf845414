/*
 * Splits stored records into fields and converts texts to numbers and times and back, under fixed
 * rounding and range rules. The field readers count from 1 and give an empty result for a missing
 * field. Val reads a leading number, with a quick path for short plain digit strings, and the To
 * conversions round halves to even and clamp to their type. The sorters read each piece with Val
 * and rebuild the text, and a record or time that cannot be split raises FieldError.
 */
#include "foundation/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

QString GetField(const QString& text, const QString& sep, int n) {
  if (n < 1) return QString();
  qsizetype start = 0;
  for (int field = 1;; ++field) {
    const qsizetype at = text.indexOf(sep, start);
    // Once no separator is left, the tail is field n only if n is the field just reached: "a,b"
    // with n 3 stops at field 2 and gives an empty text.
    if (at < 0) return field == n ? text.mid(start) : QString();
    if (field == n) return text.mid(start, at - start);
    start = at + sep.size();
  }
}

QStringView FieldView(QStringView text, QChar sep, int n) {
  if (n < 1) return {};
  qsizetype start = 0;
  for (int field = 1;; ++field) {
    const qsizetype at = text.indexOf(sep, start);
    if (at < 0) return field == n ? text.mid(start) : QStringView();
    if (field == n) return text.mid(start, at - start);
    start = at + 1;
  }
}

int CountOccurrences(const QString& text, const QString& sep) {
  // An empty separator would be found at every position without moving forward, so it counts as
  // none.
  if (text.isEmpty() || sep.isEmpty()) return 0;
  int count = 0;
  qsizetype at = text.indexOf(sep);
  while (at >= 0) {
    ++count;
    at = text.indexOf(sep, at + sep.size());
  }
  return count;
}

// A text ending in the separator leaves no empty last slot: "a,b," fills slots 1 and 2 only, while
// "a,,b" fills three with slot 2 empty. The 11th field throws before it is stored.
EventFields SplitFields(const QString& text, const QString& sep) {
  EventFields f;
  int slot = 1;
  qsizetype start = 0;
  for (;;) {
    const qsizetype at = text.indexOf(sep, start);
    if (at < 0) break;
    if (slot > 10) throw FieldError("more than 10 fields");
    f[slot++] = text.mid(start, at - start);
    start = at + sep.size();
  }
  const QString rest = text.mid(start);
  if (!rest.isEmpty()) {
    if (slot > 10) throw FieldError("more than 10 fields");
    f[slot] = rest;
  }
  return f;
}

namespace {

// Only 0..9 get a leading zero, so -5 stays "-5".
QString twoDigits(qint64 v) {
  QString s = QString::number(v);
  if (v < 10 && v >= 0) s.prepend(u'0');
  return s;
}

}  // namespace

QString SortLineup(const QString& lineup) {
  // The jerseys are the fields between the first and last "-": "IN-12-05-" has three dashes, so n
  // is 2 and fields 2 and 3 are read, giving "IN-05-12-". The leading "IN-" is written anew rather
  // than copied.
  const int n = CountOccurrences(lineup, QStringLiteral("-")) - 1;
  if (n <= 1) return lineup;
  std::vector<qint16> nums;
  nums.reserve(n);
  for (int i = 2; i <= n + 1; ++i) nums.push_back(ToInt16(Val(GetField(lineup, QStringLiteral("-"), i))));
  std::stable_sort(nums.begin(), nums.end());
  QString out = QStringLiteral("IN-");
  for (qint16 v : nums) {
    out += twoDigits(v);
    out += u'-';
  }
  return out;
}

QString SortKeyList(const QString& keyList) {
  const QChar nul(u'\0');
  // Each NUL closes a key, so text after the last NUL is not read. A key that is not a number
  // reads as 0.
  const int n = CountOccurrences(keyList, QString(nul));
  std::vector<qint32> nums;
  nums.reserve(n);
  for (int i = 1; i <= n; ++i) nums.push_back(ToInt32(Val(GetField(keyList, QString(nul), i))));
  std::stable_sort(nums.begin(), nums.end());
  QString out;
  for (qint32 v : nums) {
    out += QString::number(v);
    out += nul;
  }
  return out;
}

QStringList KeyListNames(const QString& keyList) {
  QStringList out = keyList.split(QChar(u'\0'));
  // Only the empty name left by a closing NUL is dropped, and empty names inside the list stay.
  if (!out.isEmpty() && out.back().isEmpty()) out.pop_back();
  return out;
}

qint32 TimeToSeconds(QString& timeText) {
  if (timeText.isEmpty()) {
    timeText = QStringLiteral("00:00");
    return 0;
  }
  return TimeToSeconds(static_cast<const QString&>(timeText));
}

qint32 TimeToSeconds(const QString& timeText) { return TimeToSeconds(QStringView(timeText)); }

qint32 TimeToSeconds(QStringView timeText) {
  if (timeText.isEmpty()) return 0;
  // The usual "mm:ss": digits, ":", two digits.
  if (timeText.size() >= 4 && timeText.size() <= 9 && timeText[timeText.size() - 3] == u':') {
    // Quick path, e.g. "12:34" gives 12*60+34 = 754. Any non-digit before the colon sends the text
    // on to the general reading.
    int minutes = 0;
    bool plain = true;
    for (qsizetype i = 0; plain && i < timeText.size() - 3; ++i) {
      const char16_t u = timeText[i].unicode();
      plain = u >= u'0' && u <= u'9';
      minutes = minutes * 10 + (u - u'0');
    }
    const char16_t s1 = timeText[timeText.size() - 2].unicode(), s2 = timeText.back().unicode();
    if (plain && s1 >= u'0' && s1 <= u'9' && s2 >= u'0' && s2 <= u'9') return minutes * 60 + (s1 - u'0') * 10 + (s2 - u'0');
  }
  // The text is split at its first colon and each side is read with Val, so "1:5" gives 65 and "
  // 3:07" gives 187.
  qsizetype colon = 0;
  while (colon < timeText.size() && timeText[colon] != u':') ++colon;
  if (colon == timeText.size()) throw FieldError("time without ':'");
  const double minutes = Val(timeText.left(colon));
  const double seconds = Val(timeText.mid(colon + 1));
  return ToInt32(minutes * 60 + seconds);
}

QString SecondsToTime(qint32 s) {
  // The minutes are floored, so the seconds stay within 0..59 even for a negative count: -5 gives
  // "-1:55".
  const qint64 minutes = static_cast<qint64>(std::floor(s / 60.0));
  const qint64 rest = static_cast<qint64>(s) - minutes * 60;
  return twoDigits(minutes) + u':' + twoDigits(rest);
}

double Val(const QString& text) { return Val(QStringView(text)); }

namespace {

// Val beyond a few plain digits.
double ValSlow(QStringView text) {
  // The number's characters without blanks; a short one stays on the stack.
  char small[48];
  std::string large;
  qsizetype n = 0;
  // Once the number outgrows the 48 bytes, they are copied into large once and every later
  // character goes there, so first..n always covers the whole number.
  auto put = [&](char c) {
    if (n < static_cast<qsizetype>(sizeof small)) {
      small[n] = c;
    } else {
      if (large.empty()) large.assign(small, sizeof small);
      large.push_back(c);
    }
    ++n;
  };
  // Only the first point, and one sign before any digit or point, are taken. Any other character
  // ends the number: "12.5.3" reads 12.5 and "1e3" reads 1.
  bool seenDigit = false, seenPoint = false, seenSign = false;
  // A whole number of up to 15 digits is exact in a double and needs no conversion.
  qint64 whole = 0;
  int wholeDigits = 0;
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\r') continue;
    if (u >= u'0' && u <= u'9') {
      put(static_cast<char>(u));
      seenDigit = true;
      if (!seenPoint && wholeDigits < 16) {
        whole = whole * 10 + (u - u'0');
        ++wholeDigits;
      }
    } else if (u == u'.' && !seenPoint) {
      put('.');
      seenPoint = true;
    } else if ((u == u'-' || u == u'+') && !seenSign && !seenDigit && !seenPoint) {
      if (u == u'-') put('-');  // from_chars takes no "+"
      seenSign = true;
    } else {
      break;
    }
  }
  if (!seenDigit) return 0.0;
  // whole holds only the digits before the point, so it is the value only when there is no point.
  // A "-" is buffered only before any digit, so it is the first character.
  if (!seenPoint && wholeDigits <= 15) {
    const double v = static_cast<double>(whole);
    return small[0] == '-' ? -v : v;
  }
  const char* first = large.empty() ? small : large.data();
  double v = 0.0;
  const auto r = std::from_chars(first, first + n, v);
  return r.ec == std::errc() ? v : 0.0;
}

}  // namespace

double Val(QStringView text) {
  // Most stored numbers are a few plain digits.
  if (!text.isEmpty() && text.size() <= 9) {
    // At most nine digits fit an int (999,999,999). Anything else, even "12 ", goes to ValSlow.
    int v = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
      const char16_t u = text[i].unicode();
      if (u < u'0' || u > u'9') break;
      v = v * 10 + (u - u'0');
    }
    if (i == text.size()) return v;
  }
  return ValSlow(text);
}

namespace {

template <typename T>
T roundEven(double v) {
  // For example 2.5 gives 2 and 3.5 gives 4. Past either end the result is that end, so ToByte(-3)
  // is 0 and ToInt16(40000) is 32767.
  if (std::isnan(v)) return 0;
  const double r = std::nearbyint(v);  // default rounding mode: half to even
  if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
  if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
  return static_cast<T>(r);
}

}  // namespace

qint16 ToInt16(double v) { return roundEven<qint16>(v); }
quint8 ToByte(double v) { return roundEven<quint8>(v); }
qint32 ToInt32(double v) { return roundEven<qint32>(v); }

double RoundHalfAway(double v, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // A small nudge keeps values like 2.675 (stored as 2.67499999...) rounding up as shown.
  const double scaled = v * scale;
  // RoundHalfAway(-2.5) gives -3, where ToInt32(-2.5) gives -2.
  const double r = std::round(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
  return r / scale;
}

QString FormatNumber(double v, int decimals) {
  double r = RoundHalfAway(v, decimals);
  if (r == 0) r = 0;  // no "-0.0"
  return QString::number(r, 'f', decimals);
}

QString FormatPercent(double made, double attempts) {
  // The negated test also sends a NaN attempts count to "0.0%".
  if (!(attempts > 0)) return QStringLiteral("0.0%");
  return FormatNumber(made / attempts * 100.0, 1) + u'%';
}

QString NumText(double v) {
  // Whole values below 1e15 print as integers, so 3.0 gives "3". Other values print with six
  // decimals and their trailing zeros cut, so 2.5 gives "2.5" and 1e-7 gives "0".
  if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(static_cast<qint64>(v));
  QString s = QString::number(v, 'f', 6);
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(u'.')) s.chop(1);
  return s;
}

QString FileDialogFilter(const QString& typeText) {
  const qsizetype bar = typeText.indexOf(u'|');
  if (bar < 0) return typeText.trimmed();
  const QString description = typeText.left(bar).trimmed();
  const QString pattern = typeText.mid(bar + 1).trimmed();
  const QString bracketed = u'(' + pattern + u')';
  if (pattern.isEmpty() || description.endsWith(bracketed, Qt::CaseInsensitive)) return description;
  return description + u' ' + bracketed;
}

QString FileNameText(QString text) {
  for (QChar& c : text) {
    if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F) c = u'_';
  }
  return text.simplified();
}

QString QuotedLine(QStringView line) {
  QString out = line.left(kQuotedLineLength).toString();
  for (QChar& c : out) {
    if (c == u'\t')
      c = u' ';
    else if (c.unicode() < 0x20)
      c = QChar(0xFFFD);
  }
  if (line.size() > kQuotedLineLength) out += QLatin1String("...");
  return out;
}

/*
 * Maps string-table ids to texts in the current language and parses the control properties that
 * carry those ids. The language is an offset added to the id before FindResString, and both the id
 * and the sum must stay within the 16-bit range. The other language's offset is derived from the
 * current one. The remaining helpers build position lists, editor actions, the carried-over clock
 * caption, trace prefixes and counted messages from these lookups.
 */
#include "foundation/Localiser.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kFirstPositionId = 1260;
constexpr int kFirstEditActionId = 1106;
constexpr int kClockIds[] = {1075, 1080, 1022};  // "START", "STOP", "OT"

// The range every id, and every id plus offset, must fall in.
bool inInt16(double v) { return v >= -32768 && v <= 32767; }

}  // namespace

bool TraceDisplayOn(const QString& firstUserStatLabel) {
  return firstUserStatLabel.left(8) == QStringLiteral("QZ-TRACE");
}

double LeadingNumber(const QString& value) { return Val(value); }

std::optional<int> WholeNumber(const QString& value) {
  // Only an optional sign and digits with at most one point pass, with blanks allowed around them;
  // "1023T", "" and "." fail before Val is used.
  static const QRegularExpression number(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)\s*$)"));
  if (!number.match(value).hasMatch()) return std::nullopt;
  const double v = Val(value);
  // The range test uses the value rounded to nearest, so 32767.4 passes and 32767.6 is refused.
  if (!inInt16(std::nearbyint(v))) return std::nullopt;
  return ToInt32(v);
}

std::optional<QString> LocalText(double id, int languageOffset) {
  // Both the id and the sum are checked: id 1023 with offset 4000 gives 5023, while an id near
  // 32767 with offset 4000 gives nothing.
  if (!inInt16(std::nearbyint(id))) return std::nullopt;
  const int sum = ToInt32(id) + languageOffset;
  if (!inInt16(sum)) return std::nullopt;
  return FindResString(sum);
}

std::optional<QString> OtherLanguageText(int id, int languageOffset) {
  // |offset - 4000| swaps the two languages: offset 0 looks up with 4000, and offset 4000 with 0.
  return LocalText(id, std::abs(languageOffset - 4000));
}

QString TraceValuePrefix(bool trace, const QString& stored) { return trace ? stored : QString(); }

QString TraceIdPrefix(bool trace, int id) {
  return trace ? QStringLiteral(" ") + QString::number(id) : QString();
}

std::optional<ButtonTagIds> ParseButtonTag(const QString& tag) {
  const qsizetype dash = tag.indexOf(u'-');
  if (dash < 0) return std::nullopt;
  return ButtonTagIds{Val(tag.left(dash)), Val(tag.mid(dash + 1))};
}

std::vector<PositionEntry> PositionEntries(int languageOffset, bool trace) {
  std::vector<PositionEntry> entries;
  for (int code = 0; code <= 9; ++code) {
    const int id = kFirstPositionId + code;
    const QString text = LocalText(id, languageOffset).value_or(QString());
    // Positions reading "---" are left out, so an entry's code, not its index, names the position.
    if (text == QStringLiteral("---")) continue;
    entries.push_back({text + TraceIdPrefix(trace, id), code});
  }
  return entries;
}

QStringList EditActionTexts(int languageOffset) {
  QStringList texts;
  // A missing text leaves an empty string in its place, so the list always holds ten texts.
  for (int i = 0; i < 10; ++i) texts << LocalText(kFirstEditActionId + i, languageOffset).value_or(QString());
  return texts;
}

QString CarryClockCaption(const QString& caption, int languageOffset) {
  QString result = caption;
  // The caption is replaced only when both texts exist and it equals the other language's text
  // exactly; at offset 4000, a caption equal to id 1075's offset-0 text takes its offset-4000
  // text.
  for (int id : kClockIds) {
    const auto other = OtherLanguageText(id, languageOffset);
    const auto current = LocalText(id, languageOffset);
    if (other && current && result == *other) result = *current;
  }
  return result;
}

QString UserStatAbbreviation(const QString& label) {
  const qsizetype dash = label.indexOf(u'-');
  return dash < 0 ? QString() : label.left(dash);
}

QString ReplaceCount(const QString& text, qint64 count) {
  QString result = text;
  return result.replace(QStringLiteral("XXX"), QString::number(count));
}

QString CountMessage(int id, int languageOffset, qint64 count) {
  // An id without text gives an empty message.
  return ReplaceCount(LocalText(id, languageOffset).value_or(QString()), count);
}

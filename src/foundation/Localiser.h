#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The rules by which a window's text ids become texts (the widget side is ApplyLanguage in the
// shell). Windows are designed with string-table ids in their controls' properties; only ids
// above 1000 are translated, except the window caption, which is looked up whatever its id.

// The trace display, which shows each text's id in front of the text, is on while the first
// user-statistic label begins with "QZ-TRACE".
bool TraceDisplayOn(const QString& firstUserStatLabel);

// "A number": the value of the leading numeric part of a property ("1023T" reads 1023;
// empty or non-numeric reads 0).
double LeadingNumber(const QString& value);
// "A whole number": the property converted as a whole; nothing when anything but the number
// is in it ("1023T", "") or it lies beyond the 16-bit range.
std::optional<int> WholeNumber(const QString& value);

// The text of id in the language of languageOffset (0 English, 4000 French); nothing when the
// sum leaves the 16-bit range or the table has no such entry. A property whose text is nothing
// stays as designed.
std::optional<QString> LocalText(double id, int languageOffset);
// The same text in the other language.
std::optional<QString> OtherLanguageText(int id, int languageOffset);

// What the trace display puts in front of a text: the property value as stored (window
// caption, labels, toolbar tooltips and drop-down items) or a blank and the id (column
// headers, command buttons, pictures, other controls). Empty while the display is off.
QString TraceValuePrefix(bool trace, const QString& stored);
QString TraceIdPrefix(bool trace, int id);

// A command button's Tag: the caption's id and the tooltip's id joined by "-" (their leading
// numbers). Nothing when the Tag holds no "-".
struct ButtonTagIds {
  double caption = 0;
  double tooltip = 0;
};
std::optional<ButtonTagIds> ParseButtonTag(const QString& tag);

// The entries of a player-position list: the texts of ids 1260 + code for code 0 to 9 without
// those reading "---", each with its code ("Center" 0, "Forward" 1, "Guard" 2, "N/A" 9). The
// trace display adds a blank and the id after the text.
struct PositionEntry {
  QString text;
  int code = 0;
};
std::vector<PositionEntry> PositionEntries(int languageOffset, bool trace = false);

// The ten actions of the live window's event editor: the texts of ids 1106 to 1115.
QStringList EditActionTexts(int languageOffset);

// The live clock button's caption after a language switch: "START", "STOP" and "OT" of the
// other language become the current language's; any other caption stays.
QString CarryClockCaption(const QString& caption, int languageOffset);

// The abbreviation of a user-statistic label ("U1-Other 1" gives "U1"): the text before its
// first "-"; empty when it has none.
QString UserStatAbbreviation(const QString& label);

// Replaces every "XXX" in text by count ("Loading the XXX Games Found..." with 12 reads
// "Loading the 12 Games Found...").
QString ReplaceCount(const QString& text, qint64 count);
// The text of id in the current language with its "XXX" replaced by count.
QString CountMessage(int id, int languageOffset, qint64 count);

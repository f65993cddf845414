#pragma once

#include <QString>
#include <Qt>

// The rules by which list views sort (the widget side is ListView in the shell).
//
// A sorted list view carries a hidden last column headed "ZZ" and the number of the column
// last sorted by; its cells hold one sort key per row, compared as text.

// The sort key of one numeric cell: the text padded with leading "0" to width characters; a
// text holding "-" is turned so that larger negative numbers sort first. A text longer than
// width is left unpadded.
QString PadSortKey(const QString& text, int width);

// A column whose header tag holds a capital "T" sorts by its text; every other by PadSortKey.
bool IsTextColumnTag(const QString& tag);

// The key a cell sorts by in its column.
QString SortKeyFor(const QString& cell, bool textColumn);

// Orders two sort keys as the list view does: as text, case-insensitive; "." before the digits.
bool SortKeyLess(const QString& a, const QString& b);

// The hidden sort column: its header text is "ZZ" followed by the column last sorted by.
bool IsSortHeader(const QString& headerText);
QString SortHeaderText(int column);

// The direction of a sort by column. hiddenHeader is the header text of the list's last column
// (no hidden column when it does not begin with "ZZ"); current is the list's present order.
// A new column sorts descending, the same column again reverses the order, and a forced call
// sorts ascending.
Qt::SortOrder NextSortOrder(const QString& hiddenHeader, int column, bool forceAscending,
                            Qt::SortOrder current);

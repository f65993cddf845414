/*
 * A hand-built season window for the report tests, read through the season::SeasonShown interface.
 * Season stores each label caption under a "name(index)" key, keeps one FakeList per season list
 * and index, and keeps pictures by kind and index. Tests fill these fields directly, then hand the
 * Season to a report. List and SortDescending both resolve through Mutable, so a report's sort
 * request reorders the very rows it then reads; sorts counts those requests.
 */
#pragma once

// A season window state made by hand for the report tests.

#include "season/reports/SeasonShown.h"

#include "ReportTestSupport.h"

#include "foundation/ListSort.h"

#include <QHash>

#include <algorithm>
#include <map>
#include <vector>

namespace fake {

// A base that makes the application before any member needs it.
struct AppInit {
  // Base classes are built before members, so deriving from AppInit runs EnsureReportApp before
  // any member of the deriving environment exists.
  AppInit() { EnsureReportApp(); }
};

// A row starts ticked and unselected, so it counts as a checked game until a test clears checked.
struct Row {
  QString key;
  QStringList cells;
  bool checked = true;
  bool selected = false;
};

struct FakeList : season::ShownList {
  std::vector<Row> rows;
  std::vector<int> textColumns;  // sorted as text; every other column by number

  int Count() const override { return static_cast<int>(rows.size()); }
  QString Cell(int row, int column) const override {
    const QStringList& c = rows[row].cells;
    // A column past the row's cells reads as an empty string instead of indexing out of range.
    return column < c.size() ? c[column] : QString();
  }
  bool Checked(int row) const override { return rows[row].checked; }
  bool Selected(int row) const override { return rows[row].selected; }
  QString Key(int row) const override { return rows[row].key; }

  // Adds a row of the given number of empty cells. The returned reference lives in the vector and
  // stays valid only until the next Add.
  Row& Add(const QString& key, int columns) {
    rows.push_back({key, QStringList(), true, false});
    for (int i = 0; i < columns; ++i) rows.back().cells << QString();
    return rows.back();
  }
  void SortDescending(int column) {
    const bool text = std::find(textColumns.begin(), textColumns.end(), column) != textColumns.end();
    // The comparator asks whether b's key is less than a's, which orders rows from high to low.
    // The stable sort keeps rows with equal keys in insertion order, and a missing cell sorts as
    // an empty value.
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
      return SortKeyLess(SortKeyFor(b.cells.value(column), text), SortKeyFor(a.cells.value(column), text));
    });
  }
};

struct Season : season::SeasonShown {
  QString team = QStringLiteral("HAWKS-M");
  QHash<QString, QString> captions;  // "name(index)"
  bool warning[2] = {false, false};
  bool untimed = false;
  int firstStat = 17;
  FakeList games;
  FakeList players[3], lines[3];
  FakeList tabGames[2], records[2];
  std::map<std::pair<int, int>, QImage> pictures;
  int sorts = 0;

  Season() {
    // Players' columns 1, 3 and 53 and the lines' columns 1 and 3 sort as text; every other column
    // sorts as a number.
    for (FakeList& l : players) l.textColumns = {1, 3, 53};
    for (FakeList& l : lines) l.textColumns = {1, 3};
  }

  // For example, Set("eTOT", 0, "22") stores "22" under "eTOT(0)", which Caption reads back; an
  // unset caption comes back empty.
  void Set(const QString& label, int index, const QString& text) {
    captions.insert(label + u'(' + QString::number(index) + u')', text);
  }
  QString TeamText() const override { return team; }
  QString Caption(const QString& label, int index) const override {
    return captions.value(label + u'(' + QString::number(index) + u')');
  }
  bool MinuteWarning(int tab) const override { return warning[tab]; }
  bool UntimedGames() const override { return untimed; }
  int FirstStatColumn() const override { return firstStat; }
  const season::ShownList& List(season::SeasonList list, int index) const override {
    // List stays const for callers but returns the same storage that Mutable and SortDescending
    // change.
    return const_cast<Season*>(this)->Mutable(list, index);
  }
  FakeList& Mutable(season::SeasonList list, int index) {
    // The index is not checked: players and lines take 0 to 2, tabGames and records take 0 to 1.
    switch (list) {
      case season::SeasonList::lvwGAMES: return games;
      case season::SeasonList::lvwSTATjoueurs: return players[index];
      case season::SeasonList::lvwSTATlignes: return lines[index];
      case season::SeasonList::lvwJOUEURGAME: return tabGames[index];
      case season::SeasonList::lvwRECORD: return records[index];
    }
    return games;
  }
  QImage Picture(season::SeasonPicture picture, int index) const override {
    auto it = pictures.find({static_cast<int>(picture), index});
    if (it != pictures.end()) return it->second;
    // Any picture not set by the test comes back as a white 157 by 250 image.
    QImage blank(157, 250, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
  }
  void SortDescending(season::SeasonList list, int index, int column) override {
    ++sorts;
    Mutable(list, index).SortDescending(column);
  }
};

}  // namespace fake

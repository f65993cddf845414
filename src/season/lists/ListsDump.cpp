/*
 * Writes the season lists' state as name=value text lines, and saves the tab charts as PNG files.
 * DumpSeasonLists covers both lists, players then lines: their headings, column order, views, rows
 * and marks, then the no-time notices and combo entries. DumpPlayerTab writes one player tab's
 * captions, minute warnings, records, games and zone figures. These functions only read the core.
 */
#include "season/lists/ListsDump.h"

#include "season/lists/SeasonListsCore.h"
#include "foundation/ZoneChart.h"
#include "platform/WholeFile.h"

namespace season {

namespace {

// Booleans are written as True or False.
QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString ColumnList(const std::vector<int>& columns) {
  QStringList s;
  for (int c : columns) s << QString::number(c);
  return s.join(u',');
}

}  // namespace

void DumpSeasonLists(QTextStream& out, const SeasonListsCore& core, qint16 languageOffset, const QString& user1,
                     const QString& user2) {
  const SeasonLists& lists = core.Lists();
  const char* names[] = {"Players", "Lines"};
  // Index 0 is the players list and 1 the lines list, matching names[].
  for (int l = 0; l < 2; ++l) {
    const int columns = static_cast<int>(lists.Columns(l).size());
    for (int c = 0; c < columns; ++c) {
      out << "Header(" << l << ',' << c << ")=" << lists.Header(l, c, languageOffset, user1, user2) << '\n';
    }
    out << "DisplayOrder(" << l << ")=" << ColumnList(lists.DisplayOrder(l)) << '\n';
    for (int v = 0; v < kViews; ++v) {
      const SeasonListView& view = lists.View(l, v);
      out << "ViewShown(" << l << ',' << v << ")=" << Bool(view.Shown()) << '\n';
      for (int r = 0; r < view.Count(); ++r) {
        const SeasonRow& row = view.Row(r);
        // Row prefixes count rows from 1, so view 2's first player row is written as
        // "Players(2,1).".
        const QString p = QStringLiteral("%1(%2,%3).").arg(QLatin1String(names[l])).arg(v).arg(r + 1);
        out << p << "Key=" << row.key << '\n';
        for (int c = 0; c < static_cast<int>(row.cells.size()); ++c) out << p << "Cell(" << c << ")=" << row.cells[static_cast<size_t>(c)] << '\n';
        // A bold row writes a fixed column list, and a plain row writes "Bold=" with nothing after
        // it.
        out << p << "Bold=" << (row.bold ? QStringLiteral("10,14,18,22,26,30,34,38,42") : QString()) << '\n';
        for (int c = 0; c < static_cast<int>(row.marks.size()); ++c) {
          // Cells marked Mark::None are left out, so only marked cells appear.
          if (row.marks[static_cast<size_t>(c)] != Mark::None) out << p << "Mark(" << c << ")=" << MarkName(row.marks[static_cast<size_t>(c)]) << '\n';
        }
      }
    }
  }
  // The same notice flag is written under both index 0 and index 1.
  for (int i = 0; i < 2; ++i) out << "lblnotime(" << i << ")=" << Bool(lists.NoTimeNotice()) << '\n';
  for (int i = 0; i < 2; ++i) {
    const QStringList& entries = lists.ComboEntries(i);
    for (int j = 0; j < entries.size(); ++j) out << "Combo1(" << i << ',' << j << ")=" << entries.at(j) << '\n';
  }
}

void DumpPlayerTab(QTextStream& out, const SeasonListsCore& core, int tab) {
  const PlayerTabs& tabs = core.Tabs();
  for (const auto& [name, count] : PlayerTabs::CaptionNames()) {
    for (int i = 0; i < count; ++i) out << name << '(' << i << ")=" << tabs.Caption(name, i) << '\n';
  }
  for (int i = 0; i < 2; ++i) out << "lblMINWarning(" << i << ")=" << Bool(tabs.MinuteWarning(i)) << '\n';
  const SeasonListView& records = tabs.Records(tab);
  for (const SeasonRow& r : records.Rows()) {
    // Each record row is read at cells 0 to 2, so every record needs at least three cells.
    out << r.key << '=' << r.cells[0] << '|' << r.cells[1] << '|' << r.cells[2] << '|'
        << (r.bold ? QStringLiteral("bold") : QStringLiteral("plain")) << '\n';
  }
  for (const SeasonRow& r : tabs.Games(tab).Rows()) {
    out << r.key << '=' << (r.checked ? QStringLiteral("ticked") : QStringLiteral("unticked"));
    for (const QString& cell : r.cells) out << '|' << cell;
    out << '\n';
  }
  for (int z = 0; z < court::kZones; ++z) out << "PlayerZoneMade(" << z << ")=" << tabs.PlayerZoneMade()[static_cast<size_t>(z)] << '\n';
  for (int z = 0; z < court::kZones; ++z) out << "PlayerZoneAttempts(" << z << ")=" << tabs.PlayerZoneAttempts()[static_cast<size_t>(z)] << '\n';
  for (int z = 0; z < court::kZones; ++z) {
    const qint32 a = tabs.PlayerZoneAttempts()[static_cast<size_t>(z)];
    // Made and attempt counts are written for every zone, but zones with no attempts get no chart
    // line.
    if (a > 0) out << "PlayerZoneChart(" << z << ")=" << ZoneChartLine(tabs.PlayerZoneMade()[static_cast<size_t>(z)], a) << '\n';
  }
}

bool WriteTabCharts(const SeasonListsCore& core, const QString& folder, QString* failedFile, QString* reason) {
  // failedFile is set before each save, so after a failure it names the file that failed. Both
  // pointers must be non-null.
  const auto save = [&](const QImage& picture, const QString& name) {
    *failedFile = folder + name;
    return platform::SaveImageWhole(picture, *failedFile, nullptr, reason);
  };
  // Saving stops at the first failure. The four player charts are written before the two court
  // prints.
  for (int k = 0; k < 4; ++k)
    if (!save(core.Tabs().picJoueur(k), QStringLiteral("/picJoueur%1.png").arg(k))) return false;
  for (int k = 0; k < 2; ++k)
    if (!save(core.Tabs().Courtprintjoueur(k), QStringLiteral("/Courtprintjoueur%1.png").arg(k))) return false;
  // On success failedFile is left empty.
  failedFile->clear();
  return true;
}

}  // namespace season

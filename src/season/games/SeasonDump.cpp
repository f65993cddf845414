/*
 * Turns the games tab's state into "Field=value" lines and writes its chart pictures to files.
 * SeasonDumpLines emits the scan results, the team list, each game row through AppendGameRowLines,
 * the labels, the menu entries, the figures, the positions, the zone counts, the shot centres and
 * the zone chart lines, in that fixed order. WriteChartPictures saves the six pictures and stops
 * at the first one that fails.
 */
#include "season/games/SeasonDump.h"

#include "season/games/SeasonGames.h"

#include "foundation/TextUtil.h"
#include "foundation/ZoneChart.h"
#include "platform/WholeFile.h"

namespace {
// Every boolean is spelled "True" or "False", for ticks, menu entries and UntimedGames alike.
QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

void AppendGameRowLines(QStringList& lines, int n, const QString& key, bool ticked, qint32 colour,
                        const QStringList& cells) {
  const QString game = QStringLiteral("Game(") + QString::number(n) + QStringLiteral(").");
  lines << game + QStringLiteral("Key=") + key;
  lines << game + QStringLiteral("Ticked=") + Bool(ticked);
  lines << game + QStringLiteral("Colour=") + QString::number(colour);
  // Always GameCol::Total (69) cell lines per game; cells.value gives an empty text past the
  // list's end, so a shorter list still yields all 69.
  for (int c = 0; c < GameCol::Total; ++c)
    lines << game + QStringLiteral("Cell(") + QString::number(c) + QStringLiteral(")=") + cells.value(c);
}

QStringList SeasonDumpLines(const SeasonGames& g) {
  QStringList lines;
  lines << QStringLiteral("Scan.Files=") + QString::number(g.ScanFiles);
  lines << QStringLiteral("Scan.Message=") + g.ScanMessage;
  lines << QStringLiteral("Scan.Progress=") + QString::number(g.ScanProgress);
  for (size_t i = 0; i < g.ScanSkipped.size(); ++i)
    lines << QStringLiteral("Scan.Skipped(%1)=%2: %3").arg(i + 1).arg(g.ScanSkipped[i].name, g.ScanSkipped[i].reason);
  for (size_t i = 0; i < g.Teams.size(); ++i) lines << QStringLiteral("Team(%1)=").arg(i) + g.Teams[i];
  for (size_t n = 0; n < g.Rows.size(); ++n) {
    const GameRow& row = g.Rows[n];
    QStringList cells;
    // row.cell returns an empty text past Cells' end, so an unsorted row still gives 69 cells, and
    // the sort key cell (index 69) is never dumped.
    for (int c = 0; c < GameCol::Total; ++c) cells << row.cell(c);
    // Games are numbered from 1 in list order.
    AppendGameRowLines(lines, static_cast<int>(n) + 1, row.Key, row.Ticked, row.Colour, cells);
  }
  lines << QStringLiteral("lblNOMSTAT=") + g.lblNOMSTAT;
  lines << QStringLiteral("lblNBGAMES=") + g.lblNBGAMES;
  lines << QStringLiteral("lblRES=") + g.lblRES;
  lines << QStringLiteral("lblRESREC=") + g.lblRESREC;
  lines << QStringLiteral("lblRESVIS=") + g.lblRESVIS;
  lines << QStringLiteral("UntimedGames=") + Bool(g.UntimedGames);
  for (const QString& key : SeasonGames::MenuKeys())
    lines << QStringLiteral("Menu(") + key + QStringLiteral(")=") + Bool(g.Menu.at(key));
  for (int f = 0; f < kFigureCount; ++f)
    for (int k = 0; k < 2; ++k)
      lines << FigureName(static_cast<Fig>(f)) + QStringLiteral("(%1)=").arg(k) + g.Figures[static_cast<size_t>(f)][static_cast<size_t>(k)];
  for (int i = 0; i < 3; ++i) lines << QStringLiteral("ePOSn(%1)=").arg(i) + g.ePOSn[static_cast<size_t>(i)];
  for (int i = 0; i < 3; ++i) lines << QStringLiteral("ePOSt(%1)=").arg(i) + g.ePOSt[static_cast<size_t>(i)];
  for (int c = 0; c < 2; ++c)
    for (int z = 0; z < 18; ++z)
      lines << QStringLiteral("TeamZoneMade(%1,%2)=%3").arg(c).arg(z).arg(g.TeamZoneMade[static_cast<size_t>(c)][static_cast<size_t>(z)]);
  for (int c = 0; c < 2; ++c)
    for (int z = 0; z < 18; ++z)
      lines << QStringLiteral("TeamZoneAttempts(%1,%2)=%3").arg(c).arg(z).arg(g.TeamZoneAttempts[static_cast<size_t>(c)][static_cast<size_t>(z)]);
  for (int c = 0; c < 2; ++c) {
    int i = 0;
    // i restarts for each chart, so shots are numbered from 1 within each chart, in drawing order.
    for (const SeasonGames::ShotDot& s : g.Shots[static_cast<size_t>(c)]) {
      const QPointF centre = SeasonGames::ShotCentre(c, s);
      lines << QStringLiteral("Shot(%1,%2)=").arg(c).arg(++i) + NumText(centre.x()) + u',' + NumText(centre.y()) + u',' +
                   (s.made ? QStringLiteral("made") : QStringLiteral("missed"));
    }
  }
  for (int c = 0; c < 2; ++c)
    for (int z = 0; z < 18; ++z) {
      const qint32 a = g.TeamZoneAttempts[static_cast<size_t>(c)][static_cast<size_t>(z)];
      // Zones without attempts get no ZoneChart line, so no share is ever taken over zero
      // attempts.
      if (a > 0)
        lines << QStringLiteral("ZoneChart(%1,%2)=").arg(c).arg(z) +
                     ZoneChartLine(g.TeamZoneMade[static_cast<size_t>(c)][static_cast<size_t>(z)], a);
    }
  return lines;
}

bool WriteChartPictures(const SeasonGames& g, const QString& folder, QString* failedFile, QString* reason) {
  for (int c = 0; c < 2; ++c) {
    const auto side = static_cast<size_t>(c);
    // Three pictures per side; for example, "/courtstatZONE" on side 1 becomes folder +
    // "/courtstatZONE1.png".
    const std::pair<const char*, const QImage*> pictures[] = {
        {"/courtstat", &g.courtstat[side]}, {"/courtstatZONE", &g.courtstatZONE[side]}, {"/Courtprint", &g.Courtprint[side]}};
    for (const auto& [name, picture] : pictures) {
      *failedFile = folder + QLatin1String(name) + QString::number(c) + QStringLiteral(".png");
      if (!platform::SaveImageWhole(*picture, *failedFile, nullptr, reason)) return false;
    }
  }
  // Only a full success clears failedFile.
  failedFile->clear();
  return true;
}

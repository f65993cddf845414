#include "SeasonDump.h"

#include "SeasonGames.h"

namespace {
QString Bool(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

void AppendGameRowLines(QStringList& lines, int n, const QString& key, bool ticked, qint32 colour,
                        const QStringList& cells) {
  const QString game = QStringLiteral("Game(") + QString::number(n) + QStringLiteral(").");
  lines << game + QStringLiteral("Key=") + key;
  lines << game + QStringLiteral("Ticked=") + Bool(ticked);
  lines << game + QStringLiteral("Colour=") + QString::number(colour);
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
    for (int c = 0; c < GameCol::Total; ++c) cells << row.cell(c);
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
  return lines;
}

bool WriteChartPictures(const SeasonGames& g, const QString& folder) {
  bool ok = true;
  for (int c = 0; c < 2; ++c) {
    const QString n = QString::number(c) + QStringLiteral(".png");
    ok = g.courtstat[static_cast<size_t>(c)].save(folder + QStringLiteral("/courtstat") + n) && ok;
    ok = g.courtstatZONE[static_cast<size_t>(c)].save(folder + QStringLiteral("/courtstatZONE") + n) && ok;
    ok = g.Courtprint[static_cast<size_t>(c)].save(folder + QStringLiteral("/Courtprint") + n) && ok;
  }
  return ok;
}

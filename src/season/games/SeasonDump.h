#pragma once

#include <QStringList>

class SeasonGames;

// What the games tab shows, as "Field=value" lines (the seasondump tool prints them; the window
// test reads the same lines back from the widgets):
//   Scan.Files, Scan.Message, Scan.Progress, Scan.Skipped(i)=name: reason (i from 1),
//   Team(i) (lstequipes as shown, i from 0),
//   Game(n).Key, .Ticked, .Colour, .Cell(c) for c 0..68 (n from 1, list order),
//   lblNOMSTAT, lblNBGAMES, lblRES, lblRESREC, lblRESVIS, UntimedGames,
//   Menu(<key>) for the eleven season entries of "stPRINT",
//   the team figures <label>(k) (k 0 the chosen team, 1 its opponents) for the 48 figure labels,
//   ePOSn(i), ePOSt(i) (i 0..2), TeamZoneMade(c,z), TeamZoneAttempts(c,z) (chart c 0..1, zone
//   z 0..17), Shot(c,i)=x,y,made|missed (the centre in chart pixels, i from 1 in drawing order),
//   ZoneChart(c,z)=band,made-attempts,percent for the zones with attempts.
QStringList SeasonDumpLines(const SeasonGames& games);

// The lines of one game row.
void AppendGameRowLines(QStringList& lines, int n, const QString& key, bool ticked, qint32 colour,
                        const QStringList& cells);

// Writes the six chart pictures into folder as courtstat0.png, courtstat1.png,
// courtstatZONE0.png, courtstatZONE1.png, Courtprint0.png and Courtprint1.png, each whole or
// not at all (platform::SaveImageWhole); false at the first that cannot be written, with that
// file in failedFile and why in reason.
bool WriteChartPictures(const SeasonGames& games, const QString& folder, QString* failedFile, QString* reason);

#pragma once

#include <QStringList>

class SeasonGames;

// What the games tab shows, as "Field=value" lines (the seasondump tool prints them; the window
// test reads the same lines back from the widgets):
//   Scan.Files, Scan.Message, Scan.Progress, Scan.Skipped(i)=name: reason (i from 1),
//   Team(i) (lstequipes as shown, i from 0),
//   Game(n).Key, .Ticked, .Colour, .Cell(c) for c 0..68 (n from 1, list order),
//   lblNOMSTAT, lblNBGAMES, lblRES, lblRESREC, lblRESVIS, UntimedGames,
//   Menu(<key>) for the eleven season entries of "stPRINT".
QStringList SeasonDumpLines(const SeasonGames& games);

// The lines of one game row.
void AppendGameRowLines(QStringList& lines, int n, const QString& key, bool ticked, qint32 colour,
                        const QStringList& cells);

// Writes the six chart pictures into folder as courtstat0.png, courtstat1.png,
// courtstatZONE0.png, courtstatZONE1.png, Courtprint0.png and Courtprint1.png; false when one
// cannot be written.
bool WriteChartPictures(const SeasonGames& games, const QString& folder);

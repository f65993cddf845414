/*
 * Builds a fake season with plausible figures for every season report: team summary labels, chart
 * images, a game list, player and line views, and a player and a line tab with records. The
 * constructor sets the fixed texts and pictures. Games, Players and Tab each add n rows and can be
 * combined freely. Random figures come from fixed seeds, so each run prints the same. The module
 * state is held by reference and must outlive the season, and Tab looks up captions with the
 * language offset in force when it runs.
 */
#pragma once

// A season with realistic figures for looking at the reports and timing them.

#include "FakeSeason.h"

#include "foundation/Module1.h"
#include "foundation/StringTable.h"

#include <QPainter>
#include <QRandomGenerator>

namespace fake {

// Draws a 157x250 chart: a frame, a small circle, a half arc and 30 dots of the given colour. The
// dots sit at x from 20 to 139 and y from 20 to 229, stepped by 37 and 53, so every call draws the
// same picture.
inline QImage Chart(QColor mark) {
  QImage image(157, 250, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(QPen(Qt::black, 2));
  p.drawRect(1, 1, 155, 248);
  p.drawEllipse(QPointF(12, 125), 8, 8);
  p.drawArc(QRectF(-100, 20, 230, 210), -90 * 16, 180 * 16);
  p.setBrush(mark);
  for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(20 + (i * 37) % 120, 20 + (i * 53) % 210), 3, 3);
  return image;
}

// A season as the season window would show it: a team with its summary figures and charts,
// n games, n players and lines, a player and a line tab with n games and their records.
struct SampleSeason : fake::Season {
  explicit SampleSeason(Module1& state) : m(state) {
    m.UserStatLabels = {QStringLiteral("DEF-Deflections"), QStringLiteral("CHG-Charges taken")};
    Set(QStringLiteral("lblNOMSTAT"), 0, team);
    Set(QStringLiteral("lblNOMSTAT"), 1, QStringLiteral("Opponent"));
    const char* labels[] = {"eTOT", "eTOTa", "eTOTpct", "eTOTpts", "eFT", "eFTa", "eFTpct", "eFTpts", "eF3", "eF3a",
                            "eF3pct", "eF3pts", "eFG", "eFGA", "eFGpct", "eFGpts", "eLU", "eLUa", "eLUpct", "eLUpts",
                            "eLUD", "eLUDa", "eLUDpct", "eLUDpts", "ePB", "ePBa", "ePBpct", "ePBpts", "eDK", "eDKa",
                            "eDKpct", "eDKpts", "eFAUTE", "eTFaute", "eA", "eBS", "eST", "eORB", "eDRB", "eAUTRE",
                            "eAUTRE2"};
    // Both sides' summary labels, index 0 and 1, get 12.25, or 45.5% for any label ending in pct.
    for (int k = 0; k < 2; ++k)
      for (const char* l : labels)
        Set(QLatin1String(l), k,
              QString(QLatin1String(l)).endsWith(QLatin1String("pct")) ? QStringLiteral("45.5%") : QStringLiteral("12.25"));
    Set(QStringLiteral("lblRES"), 0, QStringLiteral("8-3-1"));
    Set(QStringLiteral("lblRESREC"), 0, QStringLiteral("5-1"));
    Set(QStringLiteral("lblRESVIS"), 0, QStringLiteral("3-2-1"));
    // The three court pictures go to index 0 and 1, and picJoueur to index 1 and 3.
    for (int k = 0; k < 2; ++k) {
      pictures[{int(season::SeasonPicture::Courtprint), k}] = Chart(Qt::black);
      pictures[{int(season::SeasonPicture::courtstatZONE), k}] = Chart(QColor(255, 200, 0));
      pictures[{int(season::SeasonPicture::Courtprintjoueur), k}] = Chart(Qt::black);
      pictures[{int(season::SeasonPicture::picJoueur), 2 * k + 1}] = Chart(QColor(0, 200, 0));
    }
    const char* captions[] = {"TOTAL", "AVERAGE PER GAME", "AVERAGE PER MINUTE"};
    // Each view index 0 to 2 gets its caption for both the player and the line list.
    for (int v = 0; v < 3; ++v) {
      Set(QStringLiteral("lblJ"), v, QLatin1String(captions[v]));
      Set(QStringLiteral("lblL"), v, QLatin1String(captions[v]));
    }
  }

  void Games(int n) {
    // Seed 11 gives the same games and scores on every run.
    QRandomGenerator rnd(11);
    for (int i = 0; i < n; ++i) {
      fake::Row& r = games.Add(QStringLiteral("P%1").arg(i + 1), 69);
      // Every third game, starting with the first, is away: the team goes to cell 3 and the
      // opponent to cell 5, and the other way round otherwise.
      const bool away = i % 3 == 0;
      const QString other = QStringLiteral("TEAM%1-M").arg(i % 9);
      // Dates run 28 days per month: game 30 gets 2024-02-03, since 30 / 28 % 12 + 1 = 2 and 30 %
      // 28 + 1 = 3.
      r.cells[0] = QStringLiteral("2024-%1-%2").arg(i / 28 % 12 + 1, 2, 10, QChar(u'0')).arg(i % 28 + 1, 2, 10, QChar(u'0'));
      r.cells[1] = QStringLiteral("Season");
      r.cells[3] = away ? team : other;
      r.cells[5] = away ? other : team;
      r.cells[4] = QString::number(50 + rnd.bounded(40));
      r.cells[6] = QString::number(50 + rnd.bounded(40));
      // Cells 4 and 6 hold scores from 50 to 89; cells 17 to 68 get figures from 0 to 11.
      for (int c = 17; c < 17 + 52; ++c) r.cells[c] = QString::number(rnd.bounded(12));
    }
    Set(QStringLiteral("lblNBGAMES"), 0, QString::number(n));
  }
  void Players(int n) {
    QRandomGenerator rnd(13);
    // Seed 13. A player and the line at the same index share cells 2 to 52: whole numbers below
    // 200 in view 0, and two-decimal figures from 0.00 to 8.99 in views 1 and 2.
    for (int v = 0; v < 3; ++v)
      for (int i = 0; i < n; ++i) {
        fake::Row& r = players[v].Add(QStringLiteral("J%1").arg(4 + i), 55);
        fake::Row& l = lines[v].Add(QStringLiteral("L%1").arg(i), 55);
        for (int c = 2; c < 53; ++c) {
          const QString value = v == 0 ? QString::number(rnd.bounded(200)) : QString::number(rnd.bounded(900) / 100.0, 'f', 2);
          r.cells[c] = value;
          l.cells[c] = value;
        }
        // Nine columns, every fourth from 9, read as percentages in every view.
        for (int c : {9, 13, 17, 21, 25, 29, 33, 37, 41}) r.cells[c] = l.cells[c] = QStringLiteral("43.8%");
        r.cells[0] = QString::number(4 + i);
        r.cells[1] = QStringLiteral("Player Number%1").arg(4 + i);
        // View 2's time reads "--"; other views join 100 + i and 10 + i with a colon, e.g. 104:14
        // for i = 4.
        r.cells[2] = v == 2 ? QStringLiteral("--") : QStringLiteral("%1:%2").arg(100 + i).arg(10 + i);
        r.cells[3] = QStringLiteral("12");
        // Every third player, from the first, is a Guard, and the rest are Forwards.
        r.cells[53] = i % 3 == 0 ? QStringLiteral("Guard") : QStringLiteral("Forward");
        l.cells[0] = QString::number(i + 1);
        // Line i is numbered i + 1 and named by five consecutive numbers from 4 + i, e.g.
        // 4-5-6-7-8 for i = 0, the name Tab gives the line tab.
        l.cells[1] = QStringLiteral("%1-%2-%3-%4-%5").arg(4 + i).arg(5 + i).arg(6 + i).arg(7 + i).arg(8 + i);
        l.cells[2] = r.cells[2];
        l.cells[3] = r.cells[3];
      }
  }
  void Tab(int n) {
    const char* names[] = {"PT", "RAT", "TIME", "Made", "Att", "2PT", "3PT", "FT", "FG", "LUL", "LUR",
                             "PB", "DK", "Ast", "BS", "ST", "TO", "OR", "DR", "TR", "U1", "U2"};
    for (int t = 0; t < 2; ++t) {
      for (const char* r : names)
        records[t].Add(QString(), 3).cells = QStringList{QLatin1String(r), QStringLiteral("21"),
                                                          QStringLiteral("2024-02-03 @ TEAM2-M+")};
      for (int i = 0; i < n; ++i) {
        fake::Row& r = tabGames[t].Add(QStringLiteral("P%1").arg(i), 59);
        // Cells 9 to 56 of game i hold (c * 7 + i) % 13, a value from 0 to 12; cells 14, 18 and so
        // on up to 46 are then set to 50.0%.
        for (int c = 9; c < 57; ++c) r.cells[c] = QString::number((c * 7 + i) % 13);
        r.cells[0] = QStringLiteral("2024-01-%1").arg(i % 28 + 1, 2, 10, QChar(u'0'));
        // Odd games are away, with their opponent prefixed by @.
        r.cells[3] = i % 2 ? QStringLiteral("@ TEAM3-M") : QStringLiteral("TEAM4-M");
        r.cells[7] = QStringLiteral("Guard");
        r.cells[8] = QStringLiteral("24:10");
        for (int g = 0; g < 9; ++g) r.cells[14 + 4 * g] = QStringLiteral("50.0%");
      }
      const char* tabLabels[] = {"jTOT", "jTOTa", "jTOTpts", "jF2", "jF2A", "jF2pts", "jF3", "jF3a", "jF3pts",
                                 "jFT", "jFTa", "jFTpts", "jFG", "jFGA", "jFGpts", "jLU", "jLUa", "jLUpts",
                                 "jLUD", "jLUDa", "jLUDpts", "jPB", "jPBa", "jPBpts", "jDK", "jDKa", "jDKpts",
                                 "jFAUTE", "jTFaute", "jA", "jBS", "jST", "jTO", "jORB", "jDRB", "jTRB",
                                 "jAUTRE", "jAUTRE2"};
      // Tab t's labels take indexes 3t, 3t + 1 and 3t + 2 (0 to 2 for the player tab, 3 to 5 for
      // the line tab), holding 123, 5.13 and 0.21.
      for (const char* l : tabLabels) {
        Set(QLatin1String(l), 3 * t, QStringLiteral("123"));
        Set(QLatin1String(l), 3 * t + 1, QStringLiteral("5.13"));
        Set(QLatin1String(l), 3 * t + 2, QStringLiteral("0.21"));
      }
      // Percentage labels are indexed by tab alone.
      for (const char* l : {"jTOTpct", "jF2pct", "jF3pct", "jFTpct", "jFGpct", "jLUpct", "jLUDpct", "jPBpct", "jDKpct"})
        Set(QLatin1String(l), t, QStringLiteral("47.1%"));
      Set(QStringLiteral("jGAME"), t, QString::number(n));
      Set(QStringLiteral("jTEMPS"), 2 * t + 1, QStringLiteral("24:10"));
      Set(QStringLiteral("jEFF"), 2 * t, QStringLiteral("14.2"));
      Set(QStringLiteral("jEFF"), 2 * t + 1, QStringLiteral("0.6"));
    }
    Set(QStringLiteral("lblNom"), 0, QStringLiteral("Player Number7"));
    Set(QStringLiteral("lblNO"), 0, QStringLiteral("7"));
    Set(QStringLiteral("lblNom"), 1, QStringLiteral("4-5-6-7-8"));
    // These captions come from the string table for m.LanguageOffset at call time, so the offset
    // must be set before Tab runs.
    Set(QStringLiteral("Label25"), 1, Tr(1177));
    Set(QStringLiteral("Label27"), 1, Tr(1179));
    Set(QStringLiteral("Label32"), 0, Tr(1405));
    Set(QStringLiteral("Label32"), 1, Tr(1412));
    Set(QStringLiteral("Label26"), 21, Tr(1024));
    Set(QStringLiteral("Label26"), 48, Tr(1005));
    Set(QStringLiteral("Label26"), 118, Tr(1181));
    Set(QStringLiteral("Label26"), 138, Tr(1024));
  }
  // Reads the offset on each call, not once at construction.
  QString Tr(int id) { return ::Tr(id, m.LanguageOffset); }

  Module1& m;
};

}  // namespace fake

#pragma once

// A manual game file written by the test, loaded into a ManualSession with the default zone
// colours, and helpers to find court pixels of each zone.

#include "FileBytes.h"
#include "platform/Colour.h"
#include "foundation/CourtPictures.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "manual/ManualSession.h"
#include "platform/ProfileStore.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QStringList>
#include <QTemporaryDir>

// Texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace manualtest {

// The header of a manual game: LIONS (visitor) and HAWKS (home), main team as given.
inline QString Header(int mainTeam = 0) {
  return QStringLiteral(
             "[DETAILS]\r\nVERSION=2.0\r\nINPUTTYPE=1\r\nDATE=2026-03-14\r\nOKPRINCIPAL=%1\r\n"
             "EQUIPE0ABB=LIONS\r\nEQUIPE1ABB=HAWKS\r\nEQUIPE0CAT=Senior\r\nEQUIPE1CAT=Junior\r\n"
             "SUPP0=DF-Deflection\r\nSUPP1=CH-Charge taken\r\nTYPE=2\r\nTERMINE=0\r\nEVENUM=1\r\n")
      .arg(mainTeam);
}

// The two rosters of most tests: visitor 5, 12, 23 (file order 12, 5, 23), home 7 and 9.
inline QString Rosters() {
  return QStringLiteral("[0]\r\n12=1,Baker\r\n5=0,Adams\r\n23=2,Clark\r\n[1]\r\n7=2,Gray\r\n9=9,Hill\r\n");
}

// "[PERIODEp]" with records keyed 1, 2, ...
inline QString Period(int p, const QStringList& records) {
  QString s = QStringLiteral("[PERIODE%1]\r\n").arg(p);
  for (int i = 0; i < records.size(); ++i) s += QStringLiteral("%1=%2\r\n").arg(i + 1).arg(records[i]);
  return s;
}

struct ManualFixture : ::testing::Test {
  QTemporaryDir dir;
  Module1 m;
  CollectingSink sink;
  CourtPictures courts;
  std::unique_ptr<ManualSession> session;
  QString path;

  void SetUp() override {
    m.Main();
    m.ZoneColours = {kDefaultColour2Pts, kDefaultColourBox, kDefaultColour3Pts};
    courts.PaintZoneMaps(m.ZoneColours);
    session = std::make_unique<ManualSession>(m, sink);
    session->setHitCourt(courts.CourtORIG(0));
    path = dir.filePath(QStringLiteral("GAME.GAM"));
  }
  void TearDown() override { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }

  // Writes the file and loads it as the main window opens a manual game.
  void load(const QString& text) {
    writeBytes(path, text.toUtf8());
    platform::ProfileStore::instance().clearCache();
    m.LiveGame = m.BlankGame;
    m.LiveGame.FileName = path;
    session->GAMEIDLoad();
  }
  ManualSession& s() { return *session; }
  const PlayerStatRecord& player(int t, int k) const { return m.LiveGame.PlayerStats[t][k]; }
  QString cell(const QString& key, int sub, int lv = 0) const {
    const ManualRow* r = session->list(lv).find(key);
    return r ? r->cells[sub] : QStringLiteral("<no row>");
  }

  // The first pixel of the hit-test court painted in zone colour index z, searched from (x0, y0)
  // rightwards and down, with its neighbours of the same colour so a click there is safe.
  QPoint zonePixel(int z, int x0 = 0, int y0 = 0) const {
    const QImage& img = courts.CourtORIG(0);
    for (int y = std::max(y0, 2); y < img.height() - 2; ++y)
      for (int x = std::max(x0, 2); x < img.width() - 2; ++x) {
        bool all = true;
        for (int dy = -2; dy <= 2 && all; ++dy)
          for (int dx = -2; dx <= 2 && all; ++dx) all = PixelColour(img, x + dx, y + dy) == m.ZoneColours[z];
        if (all) return {x, y};
      }
    return {-1, -1};
  }
};

}  // namespace manualtest

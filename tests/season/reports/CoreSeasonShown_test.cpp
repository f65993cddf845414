#include "FakeSeason.h"
#include "ReportCalls.h"
#include "SeasonFixture.h"
#include "SyntheticGame.h"

#include "season/reports/CoreSeasonShown.h"
#include "season/reports/SeasonReportMenu.h"

#include "foundation/CourtPictures.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "season/games/SeasonGames.h"
#include "season/lists/CorePort.h"
#include "season/lists/GamesHost.h"
#include "season/lists/SeasonListsCore.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <QTemporaryDir>

namespace {

// The games core loaded on a generated season folder with its first team chosen.
struct Env : fake::AppInit {
  Env() {
    EXPECT_TRUE(WriteSeasonFolder(dir.path(), 12, 40));
    m.ProgramFolder = dir.path();
    m.StatFilter = QStringLiteral("NO");
    m.LastPathGame = dir.path();
    m.ZoneColours = {9092558, 10132122, 8454143};
    courts.PaintZoneMaps(m.ZoneColours);
    games = std::make_unique<SeasonGames>(m, courts, sink);
    games->Form_Load(QDate::currentDate());
    games->lstequipes_Click(0);
  }
  bool run(const QString& key) {
    season::CoreSeasonShown shown(*games, nullptr);
    return season::RunSeasonReport(key, &shown, m, preview, sink, [](const QString&, const QString&) { return true; });
  }

  QTemporaryDir dir;
  Module1 m;
  CourtPictures courts;
  CollectingSink sink;
  std::unique_ptr<SeasonGames> games;
  ReportDocument preview{m};
};

}  // namespace

TEST(CoreSeasonShown, TheGameListPrintsWhatTheGamesCoreHolds) {
  Env e;
  ASSERT_FALSE(e.games->ChosenTeam().isEmpty());
  int ticked = 0;
  for (const GameRow& row : e.games->Rows) ticked += row.Ticked ? 1 : 0;
  ASSERT_GT(ticked, 0);
  ASSERT_TRUE(e.run(QStringLiteral("StLISTGAMESSOMM")));
  EXPECT_EQ(e.m.ReportTitle, e.games->ChosenTeam());
  int rows = 0;
  for (int p = 0; p < e.m.ReportPageCount; ++p)
    rows += Only(Calls(e.preview.Picture1(p)), QStringLiteral("B 814 ")).filter(QStringLiteral(" w1")).size();
  EXPECT_EQ(rows, ticked);
  const QStringList c = Calls(e.preview.Picture1(0));
  // The summary sheet: the team's total made from its label, the opponents' name bar.
  EXPECT_TRUE(RowTexts(c, 159).contains(e.games->Figures[eTOT][0] + QStringLiteral("@296")));
  EXPECT_TRUE(RowTexts(c, 90).contains(QStringLiteral("Opponent@810")));
  EXPECT_TRUE(RowTexts(c, 581).contains(e.games->lblNBGAMES + QStringLiteral("@368")));
  // The first printed row is the first ticked game.
  for (const GameRow& row : e.games->Rows)
    if (row.Ticked) {
      EXPECT_EQ(RowTexts(c, 672).first(), row.cell(0) + QStringLiteral("@53"));
      break;
    }
}

TEST(CoreSeasonShown, WithoutTheListsEveryOtherReportIsItsFrameAlone) {
  Env e;
  for (const QString& key : season::SeasonReportKeys()) {
    SCOPED_TRACE(key.toStdString());
    if (key == QLatin1String("stMENEURSMIN") && e.games->UntimedGames) continue;
    EXPECT_TRUE(e.run(key));
    EXPECT_GE(e.m.ReportPageCount, 1);
  }
}

// The player report prints every shot's circle whole, those at the court's edges too: in the
// one game of the folder, number 5 of LIONS shoots at the middle of three sides of the court, in
// a corner, and past the right and the bottom side where the live court reaches. On the drawn
// page, the dark pixels about each shot's place on the shot chart (x 20 to 177, y 106 to 356)
// span the circle's five units each way.
TEST(CoreSeasonShown, ThePlayerReportPrintsShotsAtTheCourtsEdgeWhole) {
  fake::AppInit app;
  const struct {
    const char* where;
    const char* event;
    double x, y;  // the shot's place on the page, in units
  } shots[] = {
      {"right side", "09:00,GFGA,0-05,125,40", 20 + 156.5, 106 + 50.5},
      {"top side", "08:00,GFG,0-05,100,0", 20 + 125.5, 106 + 0.5},
      {"left side", "07:00,GF3A,0-05,0,50", 20 + 0.5, 106 + 63.5},
      {"corner", "06:00,GFG,0-05,125,199", 20 + 156.5, 106 + 249.5},
      // The live court's last units at the right and bottom lie past the chart.
      {"past the right side", "05:00,GFG,0-05,129,66", 20 + 156.5, 106 + 83.5},
      {"past the bottom side", "04:00,GFGA,0-05,60,203", 20 + 75.5, 106 + 249.5},
  };
  QTemporaryDir dir;
  FixtureGame game;
  for (const auto& s : shots) game.events << QString::fromLatin1(s.event);
  WriteFixture(dir.path(), game);

  Module1 m;
  m.ProgramFolder = dir.path();
  m.StatFilter = QStringLiteral("NO");
  m.LastPathGame = dir.path();
  m.ZoneColours = {9092558, 10132122, 8454143};
  CourtPictures courts;
  courts.PaintZoneMaps(m.ZoneColours);
  CollectingSink sink;
  SeasonGames games(m, courts, sink);
  season::GamesHost host(games, courts);
  season::SeasonListsCore lists(host, m.StatsGame);
  season::CorePort port(lists);
  games.setListsPort(&port);
  lists.Load();
  games.Form_Load(QDate::currentDate());
  const auto team = std::find(games.Teams.begin(), games.Teams.end(), QStringLiteral("LIONS-Senior"));
  ASSERT_NE(team, games.Teams.end());
  games.lstequipes_Click(static_cast<int>(team - games.Teams.begin()));
  lists.Command1_Click();
  const QStringList& entries = lists.Lists().ComboEntries(0);
  for (int e = 0; e < entries.size(); ++e)
    if (entries.at(e).startsWith(QLatin1String("5 "))) lists.Combo1_Click(0, e);
  ReportDocument preview{m};
  season::CoreSeasonShown shown(games, &lists);
  ASSERT_TRUE(season::RunSeasonReport(QStringLiteral("stRAPJOUEUR"), &shown, m, preview, sink,
                                      [](const QString&, const QString&) { return true; }));
  ASSERT_EQ(m.ReportTitle, QStringLiteral("Anne #5"));

  // The page around the shot chart drawn at 4 pixels a unit.
  constexpr int k = 4;
  const QRectF area(0, 90, 200, 280);  // units
  QImage page(int(area.width()) * k, int(area.height()) * k, QImage::Format_RGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    const ReportPage& p0 = preview.Picture1(0);
    const double unit = k / 15.0;  // pixels a twip
    painter.translate(-area.left() * k, -area.top() * k);
    p0.DrawPicture(painter, QRectF(0, 0, p0.Width() * unit, p0.Height() * unit));
  }
  for (const auto& s : shots) {
    SCOPED_TRACE(s.where);
    // The dark pixels within 6 units of the shot's place.
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    for (int py = int((s.y - 6 - area.top()) * k); py < int((s.y + 6 - area.top()) * k); ++py)
      for (int px = int((s.x - 6 - area.left()) * k); px < int((s.x + 6 - area.left()) * k); ++px) {
        if (qGray(page.pixel(px, py)) >= 128) continue;
        left = std::min(left, px), right = std::max(right, px);
        top = std::min(top, py), bottom = std::max(bottom, py);
      }
    ASSERT_LE(left, right);
    EXPECT_NEAR(double(right - left + 1) / k, 5, 0.5);
    EXPECT_NEAR(double(bottom - top + 1) / k, 5, 0.5);
    // The whole circle on the chart.
    EXPECT_GE(double(left) / k + area.left(), 20);
    EXPECT_LE(double(right + 1) / k + area.left(), 177);
    EXPECT_GE(double(top) / k + area.top(), 106);
    EXPECT_LE(double(bottom + 1) / k + area.top(), 356);
  }
}

#include "FakeSeason.h"
#include "ReportCalls.h"
#include "SyntheticGame.h"

#include "season/reports/CoreSeasonShown.h"
#include "season/reports/SeasonReportMenu.h"

#include "foundation/CourtPictures.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "season/games/SeasonGames.h"

#include <gtest/gtest.h>

#include <QDate>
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

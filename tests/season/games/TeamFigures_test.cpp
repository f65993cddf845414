// The chosen team's season figures over the ticked rows: totals turned into averages,
// percentages from the totals, points, rating and lead figures, the shots on both charts with
// their zone tallies, and the chart pictures.
#include "ReportTestSupport.h"
#include "SeasonFixture.h"

#include "season/games/SeasonDump.h"
#include "season/games/SeasonGames.h"
#include "season/games/TeamCharts.h"

#include "foundation/CourtPictures.h"
#include "foundation/FloodFill.h"
#include "foundation/TextUtil.h"
#include "foundation/ZoneChart.h"
#include "platform/Colour.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

namespace {

const QString kLions = QStringLiteral("LIONS-Senior");
const QString kHawks = QStringLiteral("HAWKS-Senior");

// A game row made by hand: the visitor, the home team, the lead cells 11..16 and the two
// blocks' cells by column name (a column not named stays empty).
GameRow Row(const QString& key, const QString& visitor, const QString& home, std::array<int, 6> lead,
            const std::map<int, QString>& visitorBlock, const std::map<int, QString>& homeBlock) {
  GameRow r;
  r.Key = key;
  r.Ticked = true;
  r.Cells.resize(GameCol::Total);
  r.Cells[GameCol::Visitor] = visitor;
  r.Cells[GameCol::Home] = home;
  for (int i = 0; i < 6; ++i) r.Cells[static_cast<size_t>(GameCol::LeadCount0 + i)] = QString::number(lead[static_cast<size_t>(i)]);
  for (const auto& [j, v] : visitorBlock) r.Cells[static_cast<size_t>(17 + j)] = v;
  for (const auto& [j, v] : homeBlock) r.Cells[static_cast<size_t>(17 + 26 + j)] = v;
  return r;
}

std::map<int, QString> Block(std::initializer_list<std::pair<int, int>> values) {
  std::map<int, QString> b;
  for (int j = 0; j < 24; ++j) b[j] = QStringLiteral("0");
  for (const auto& [j, v] : values) b[j] = QString::number(v);
  return b;
}

using namespace BlockCol;

const std::map<int, QString> kFull = Block({{FG, 5}, {FGA, 11}, {F3, 2}, {F3A, 4}, {FT, 3}, {FTA, 4}, {LG, 1},
                                            {LGA, 2}, {LDA, 1}, {PB, 1}, {PBA, 1}, {DK, 1}, {DKA, 1}, {A, 7},
                                            {ST, 2}, {TO, 3}, {BS, 1}, {ORB, 4}, {DRB, 6}, {U1, 1}, {PF, 5}, {TF, 1}});
const std::map<int, QString> kSmall = Block({{FG, 4}, {FGA, 10}});

class Figures : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureReportApp();
    m.StatFilter = QStringLiteral("NO");
    m.ZoneColours = {9092558, 10132122, 8454143};
    courts.PaintZoneMaps(m.ZoneColours);
    g = std::make_unique<SeasonGames>(m, courts, sink);
    g->setListsPort(&lists);
    g->Teams = {kHawks, kLions};
  }
  void run(const QString& team, std::vector<GameRow> rows) {
    g->TeamIndex = team == kHawks ? 0 : 1;
    g->Rows = std::move(rows);
    g->ComputeTeamStats();
  }
  QString fig(Fig f, int k) const { return g->Figures[f][static_cast<size_t>(k)]; }
  void expectFigures(int k, std::initializer_list<std::pair<Fig, const char*>> expected) {
    for (const auto& [f, text] : expected) EXPECT_EQ(fig(f, k), QString::fromUtf8(text)) << FigureName(f).toStdString() << "(" << k << ")";
  }

  struct Lists : SeasonListsPort {
    void ClearPlayerTab(int) override { ++clears; }
    void FilterPlayerGames(int) override {}
    void ClearSeasonLists() override { ++lists; }
    void ClearPlayerGames() override {}
    int clears = 0, lists = 0;
  } lists;
  Module1 m;
  CourtPictures courts;
  CollectingSink sink;
  std::unique_ptr<SeasonGames> g;
};

TEST_F(Figures, NoTickedRowLeavesEverythingEmptyAndTheChartsBlank) {
  GameRow r = Row(QStringLiteral("P1"), kLions, kHawks, {1, 2, 3, 4, 5, 6}, kFull, kSmall);
  r.Ticked = false;
  run(kLions, {r});
  for (int f = 0; f < kFigureCount; ++f)
    for (int k = 0; k < 2; ++k) EXPECT_TRUE(fig(static_cast<Fig>(f), k).isEmpty());
  for (const QString& t : g->ePOSn) EXPECT_TRUE(t.isEmpty());
  for (const QString& t : g->ePOSt) EXPECT_TRUE(t.isEmpty());
  EXPECT_EQ(g->GameCount, 0);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(g->courtstat[i], courts.picJoueurORIG(static_cast<int>(i)));
    EXPECT_EQ(g->courtstatZONE[i], g->PicZoneBig[i]);
    EXPECT_EQ(g->Courtprint[i], g->CourtprintORG[i]);
  }
  EXPECT_EQ(lists.lists, 1);
  EXPECT_EQ(lists.clears, 2);
}

TEST_F(Figures, OneGameAwayShowsWholeNumbersAndTheVisitorBlock) {
  run(kLions, {Row(QStringLiteral("P1"), kLions, kHawks, {3, 100, 2, 50, 1, 30}, kFull, kSmall)});
  expectFigures(0, {{eFG, "5"},     {eFGA, "11"},    {eFGpct, "45.5"}, {eFGpts, "10"},  {eF3, "2"},     {eF3a, "4"},
                    {eF3pct, "50.0"}, {eF3pts, "6"},  {eFT, "3"},      {eFTa, "4"},     {eFTpct, "75.0"}, {eFTpts, "3"},
                    {eLU, "1"},     {eLUa, "2"},     {eLUpct, "50.0"}, {eLUpts, "2"},  {eLUD, "0"},    {eLUDa, "1"},
                    {eLUDpct, "0.0"}, {eLUDpts, "0"}, {ePB, "1"},      {ePBpct, "100.0"}, {eDK, "1"},  {eDKpts, "2"},
                    {eTOT, "13"},   {eTOTa, "24"},   {eTOTpct, "54.2"}, {eTOTpts, "25"}, {eF2, "8"},     {eF2A, "16"},
                    {eF2pct, "50.0"}, {eF2pts, "16"}, {eTRB, "10"},     {eA, "7"},       {eST, "2"},     {eTO, "3"},
                    {eBS, "1"},     {eORB, "4"},     {eDRB, "6"},      {eAUTRE, "1"},   {eAUTRE2, "0"}, {eFAUTE, "5"},
                    {eTFaute, "1"}, {eEFF, "31"}});
  expectFigures(1, {{eFG, "4"}, {eFGA, "10"}, {eFGpct, "40.0"}, {eFGpts, "8"}, {eF3a, "0"}, {eF3pct, "0.0"},
                    {eTOTpct, "40.0"}, {eEFF, "2"}});
  EXPECT_EQ(g->ePOSn, (LeadTexts{QStringLiteral("3.0"), QStringLiteral("2.0"), QStringLiteral("1.0")}));
  EXPECT_EQ(g->ePOSt, (LeadTexts{QStringLiteral("01:40"), QStringLiteral("00:50"), QStringLiteral("00:30")}));
}

TEST_F(Figures, TheChosenTeamAtHomeReadsTheHomeBlockAndSwapsTheLeads) {
  // A visitor label that differs from the chosen one only in case is another team.
  for (const QString& visitor : {kLions, QStringLiteral("lions-Senior")}) {
    run(visitor == kLions ? kHawks : kLions,
        {Row(QStringLiteral("P1"), visitor, visitor == kLions ? kHawks : kLions, {3, 100, 2, 50, 1, 30}, kFull, kSmall)});
    expectFigures(0, {{eFG, "4"}, {eFGA, "10"}, {eEFF, "2"}});
    expectFigures(1, {{eFG, "5"}, {eEFF, "31"}});
    EXPECT_EQ(g->ePOSn, (LeadTexts{QStringLiteral("2.0"), QStringLiteral("3.0"), QStringLiteral("1.0")}));
    EXPECT_EQ(g->ePOSt[0], QStringLiteral("00:50"));
  }
}

TEST_F(Figures, TwoGamesAverageWithTwoDecimalsAndKeepSeasonPercentages) {
  run(kLions, {Row(QStringLiteral("P1"), kLions, kHawks, {1, 400, 0, 0, 0, 700}, Block({{FG, 5}, {FGA, 14}, {A, 70}}), kSmall),
               Row(QStringLiteral("P2"), kHawks, kLions, {0, 0, 2, 325, 0, 27}, kSmall, Block({{FG, 7}, {FGA, 16}, {A, 71}}))});
  expectFigures(0, {{eFG, "6.00"}, {eFGA, "15.00"}, {eFGpct, "40.0"}, {eFGpts, "12.00"}, {eA, "70.50"}, {eF2, "6.00"},
                    {eF2pts, "12.00"}, {eTRB, "0.00"}, {eEFF, "74"}});
  expectFigures(1, {{eFG, "4.00"}, {eFGA, "10.00"}, {eFGpct, "40.0"}});
  EXPECT_EQ(g->ePOSn[0], QStringLiteral("1.5"));
  EXPECT_EQ(g->ePOSt[0], QStringLiteral("06:02"));  // 725 s over two games: 362.5 to the even 362
  EXPECT_EQ(g->ePOSt[2], QStringLiteral("06:04"));  // 727 s: 363.5 to 364
}

TEST_F(Figures, ASideWithoutPlayersCountsZero) {
  run(kLions, {Row(QStringLiteral("P1"), kLions, kHawks, {0, 0, 0, 0, 0, 0}, kFull, {})});
  expectFigures(1, {{eFG, "0"}, {eFGA, "0"}, {eFGpct, "0.0"}, {eTOTpts, "0"}, {eF2, "0"}, {eEFF, "0"}});
}

TEST_F(Figures, NumberTextsRoundHalfAwayOnTheDecimalValue) {
  const struct {
    double v;
    int decimals;
    const char* text;
  } cases[] = {{2.675, 2, "2.68"}, {1.005, 2, "1.01"}, {0.05, 1, "0.1"}, {73.5, 0, "74"}, {72.5, 0, "73"},
               {12, 1, "12.0"},   {-0.04, 1, "0.0"},  {1e6 / 3, 2, "333333.33"}};
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.v, c.decimals), QString::fromLatin1(c.text)) << c.v;
  EXPECT_EQ(ToInt32(362.5), 362);
  EXPECT_EQ(ToInt32(363.5), 364);
}

TEST_F(Figures, ShotsAreDrawnOnTheirChartsAndCountedByZone) {
  std::map<int, QString> visitor = kSmall, home = kSmall;
  visitor[S2] = QStringLiteral("5-1-0-20-88,7-0-0-44.5-30,9-1-0-45.5-30,");
  // Items that are neither drawn nor counted: too few fields, not numbers, beyond 16 bits, and
  // text after the last ",".
  visitor[S3] = QStringLiteral("5-1-0-20,5-1-0-x-5,5-1-0-99999-5,5-1-0-3-4");
  // A two-point list whose last text has no ",": nothing of it, and the three-point list read
  // on its own.
  home[S2] = QStringLiteral("4-1-0-10-10");
  home[S3] = QStringLiteral("4-0-0-63-20,");
  run(kLions, {Row(QStringLiteral("P1"), kLions, kHawks, {0, 0, 0, 0, 0, 0}, visitor, home)});
  const QStringList lines = SeasonDumpLines(*g);
  EXPECT_EQ(Field(lines, QStringLiteral("Shot(0,1)")), QStringLiteral("25,110,made"));
  EXPECT_EQ(Field(lines, QStringLiteral("Shot(0,2)")), QStringLiteral("55,37.5,missed"));
  EXPECT_EQ(Field(lines, QStringLiteral("Shot(0,3)")), QStringLiteral("57.5,37.5,made"));
  EXPECT_TRUE(Field(lines, QStringLiteral("Shot(0,4)")).isNull());
  EXPECT_EQ(Field(lines, QStringLiteral("Shot(1,1)")), QStringLiteral("78.75,225,missed"));
  EXPECT_EQ(g->Shots[1].size(), 1u);

  // Every counted shot has a zone; the opponents' shot counts at its stored position.
  qint32 attempts0 = 0;
  for (qint32 a : g->TeamZoneAttempts[0]) attempts0 += a;
  EXPECT_EQ(attempts0, 3);
  const int zone = ZoneNumber(courts.picZoneCoul(), 63, 20);
  EXPECT_EQ(g->TeamZoneAttempts[1][static_cast<size_t>(zone)], 1);
  EXPECT_EQ(g->TeamZoneMade[1][static_cast<size_t>(zone)], 0);
  EXPECT_EQ(g->TeamZoneAttempts[0][0], 1);  // (20, 88) lies in zone 0
  EXPECT_EQ(g->TeamZoneMade[0][0], 1);
  EXPECT_EQ(Field(lines, QStringLiteral("ZoneChart(0,0)")), QStringLiteral("5,1-1,100%"));
  EXPECT_EQ(Field(lines, QStringLiteral("ZoneChart(1,%1)").arg(zone)), QStringLiteral("1,0-1,0.0%"));

  // Pixel probes: green ring and black inside for a made shot, red ring on the court for a
  // missed one; black rings on the printable chart; the zone filled in its band's colour.
  const QImage& screen = g->courtstat[0];
  EXPECT_EQ(PixelColour(screen, 23, 110), 0x00FF00);
  EXPECT_EQ(PixelColour(screen, 25, 110), 0);
  EXPECT_EQ(PixelColour(screen, 53, 38), 0x0000FF);
  EXPECT_EQ(PixelColour(screen, 55, 38), PixelColour(courts.picJoueurORIG(0), 55, 38));
  EXPECT_EQ(PixelColour(g->Courtprint[0], 53, 38), 0);
  EXPECT_EQ(PixelColour(g->Courtprint[0], 55, 38), PixelColour(g->CourtprintORG[0], 55, 38));
  EXPECT_EQ(PixelColour(g->Courtprint[1], 77, 225), 0);
  // The filled zones: no other pixel takes a band colour (the black borders hold the fills).
  auto count = [](const QImage& chart, qint32 colour) {
    int n = 0;
    for (int y = 0; y < chart.height(); ++y)
      for (int x = 0; x < chart.width(); ++x) n += PixelColour(chart, x, y) == colour;
    return n;
  };
  EXPECT_GT(count(g->courtstatZONE[0], ZoneBandColour(5)), 100);
  EXPECT_EQ(count(g->courtstatZONE[0], ZoneBandColour(1)), 0);
  EXPECT_GT(count(g->courtstatZONE[1], ZoneBandColour(1)), 100);
  EXPECT_EQ(count(g->courtstatZONE[1], ZoneBandColour(5)), 0);
  const int before = count(g->courtstatZONE[1], ZoneBandColour(1));
  const ZoneLayout& turned = ZoneLayoutOf(ZoneSide::Opponents, zone);
  QImage alone = g->PicZoneBig[1];
  FloodFill(alone, turned.seed.x(), turned.seed.y(), ZoneBandColour(1));
  EXPECT_LE(before, count(alone, ZoneBandColour(1)));
  // The view chosen for a chart survives the next run.
  g->Command3_Click(1);
  g->ComputeTeamStats();
  EXPECT_FALSE(g->ShotViewShown[1]);
  EXPECT_TRUE(g->ShotViewShown[0]);
}

// Shots at the court's edges and past them (the live court reaches 4 units past the chart at the
// right and bottom) show their whole ring on both charts, screen and print, at the nearest place:
// on the team's chart and on the opponents', which is turned half a turn. A made shot's dot is
// whole too, its far half included (a made shot at the right or bottom edge showed half a dot).
TEST_F(Figures, ShotsAtTheCourtsEdgesShowWhole) {
  std::map<int, QString> visitor = kSmall, home = kSmall;
  visitor[S2] = QStringLiteral(
      "5-1-0-0-0,5-0-0-126-200,5-1-0-130-100,5-0-0-0-100,5-1-0-63-204,5-1-0-126-100,5-1-0-63-200,");
  home[S2] = QStringLiteral("4-0-0-0-0,4-1-0-130-204,");
  run(kLions, {Row(QStringLiteral("P1"), kLions, kHawks, {0, 0, 0, 0, 0, 0}, visitor, home)});
  for (size_t c = 0; c < 2; ++c) {
    ASSERT_FALSE(g->Shots[c].empty());
    for (const QImage* chart : {&g->courtstat[c], &g->Courtprint[c]}) {
      const QImage& bare = chart == &g->courtstat[c] ? courts.picJoueurORIG(static_cast<int>(c)) : g->CourtprintORG[c];
      ASSERT_GE(chart->width(), 5);
      for (const SeasonGames::ShotDot& dot : g->Shots[c]) {
        const QPointF at = SeasonGames::ShotCentre(static_cast<int>(c), dot);
        const int x = std::clamp(ToInt32(at.x()), 2, chart->width() - 3);
        const int y = std::clamp(ToInt32(at.y()), 2, chart->height() - 3);
        // The ring's top, bottom, left and right pixels, in the shot's colour on the screen's chart.
        const qint32 ring = chart == &g->Courtprint[c] ? 0 : dot.made ? 0x00FF00 : 0x0000FF;
        for (const auto& [dx, dy] : {std::pair(0, -2), std::pair(0, 2), std::pair(-2, 0), std::pair(2, 0)})
          EXPECT_EQ(PixelColour(*chart, x + dx, y + dy), ring)
              << "chart " << c << " shot at " << dot.x << "," << dot.y << " ring pixel " << dx << "," << dy;
        // A made shot's dot is filled black, its far corner as its near one.
        if (dot.made) {
          for (const auto& [dx, dy] : {std::pair(-1, -1), std::pair(1, 1), std::pair(1, -1), std::pair(-1, 1)})
            EXPECT_EQ(PixelColour(*chart, x + dx, y + dy), 0)
                << "chart " << c << " shot at " << dot.x << "," << dot.y << " dot pixel " << dx << "," << dy;
        }
        EXPECT_EQ(chart->size(), bare.size());
      }
    }
  }
}

// The shot lists' coordinates are read as the general parser reads them, to the last bit and
// with the same verdict, whether or not the text is one of the plain forms read quickly.
TEST(ShotCoordinates, ReadAsTheGeneralParserReadsThem) {
  const QStringList texts = {
      QStringLiteral("0"),       QStringLiteral("7"),        QStringLiteral("126"),     QStringLiteral("-0"),
      QStringLiteral("-45"),     QStringLiteral("12.5"),     QStringLiteral("-12.5"),   QStringLiteral("0.5"),
      QStringLiteral("-0.0"),    QStringLiteral("0.1"),      QStringLiteral("12.34"),   QStringLiteral("199.50"),
      QStringLiteral("2.675"),   QStringLiteral("99999.99999"), QStringLiteral("32767.5"), QStringLiteral("123456789"),
      QStringLiteral("123456789012345"), QStringLiteral("1234567890123456"), QStringLiteral("0.000000000000001"),
      QStringLiteral("1.0000000000000001"), QStringLiteral("9007199254740993"), QStringLiteral("007"),
      QStringLiteral("00"),      QStringLiteral("-007.5"),   QStringLiteral("5."),      QStringLiteral(".5"),
      QStringLiteral("-.5"),     QStringLiteral("1e3"),      QStringLiteral("1E-2"),    QStringLiteral("+5"),
      QStringLiteral(" 12"),     QStringLiteral("12 "),      QStringLiteral("1,5"),     QStringLiteral("1.2.3"),
      QStringLiteral(""),        QStringLiteral("-"),        QStringLiteral("."),       QStringLiteral("x"),
      QStringLiteral("12x"),     QStringLiteral("--5"),      QStringLiteral("inf"),     QStringLiteral("nan"),
      QStringLiteral("\u0661\u0662")};
  for (const QString& text : texts) {
    bool okFast = false, okGeneral = false;
    const double fast = ShotCoordinateValue(text, &okFast);
    const double general = QStringView(text).toDouble(&okGeneral);
    EXPECT_EQ(okFast, okGeneral) << qPrintable(text);
    if (std::isnan(general)) {
      EXPECT_TRUE(std::isnan(fast)) << qPrintable(text);
      continue;
    }
    EXPECT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << qPrintable(text) << " " << fast << " " << general;
  }
  // Every whole and half coordinate of the court, both signs, as the program writes them.
  for (int v = -32768; v <= 32768; ++v) {
    for (const QString& text : {QString::number(v), QString::number(v) + QStringLiteral(".5")}) {
      bool okFast = false, okGeneral = false;
      const double fast = ShotCoordinateValue(text, &okFast);
      const double general = QStringView(text).toDouble(&okGeneral);
      ASSERT_TRUE(okFast && okGeneral) << qPrintable(text);
      ASSERT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << qPrintable(text);
    }
  }
}

TEST_F(Figures, ZoneChartTemplatesHoldEveryLayoutPointInsideItsZoneOnWhite) {
  const QImage& map = courts.picZoneCoul();
  for (int side = 0; side < 2; ++side) {
    const QImage& chart = g->PicZoneBig[static_cast<size_t>(side)];
    ASSERT_EQ(chart.size(), QSize(157, 250));
    for (int z = 0; z < 18; ++z) {
      const ZoneLayout& l = ZoneLayoutOf(static_cast<ZoneSide>(side), z);
      for (const QPoint& p : {l.seed, l.counts, l.percent, l.seed3, l.made3, l.attempts3, l.percent3}) {
        if (p.isNull()) continue;
        const int x = side == 0 ? p.x() : 156 - p.x(), y = side == 0 ? p.y() : 249 - p.y();
        EXPECT_EQ(ZoneNumber(map, x / 1.25, y / 1.25), z) << side << " zone " << z << " (" << p.x() << "," << p.y() << ")";
        if (p == l.seed || p == l.seed3)
          EXPECT_EQ(PixelColour(chart, p.x(), p.y()), 0xFFFFFF) << side << " zone " << z;
      }
    }
  }
  for (int i = 0; i < 2; ++i) {
    const QImage& court = g->CourtprintORG[static_cast<size_t>(i)];
    int black = 0;
    for (int y = 0; y < court.height(); ++y)
      for (int x = 0; x < court.width(); ++x) {
        const qint32 c = PixelColour(court, x, y);
        ASSERT_TRUE(c == 0 || c == 0xFFFFFF);
        black += c == 0;
      }
    EXPECT_GT(black, 500);
  }
  EXPECT_EQ(g->CourtprintORG[1], g->CourtprintORG[0].mirrored(true, true));
}

}  // namespace

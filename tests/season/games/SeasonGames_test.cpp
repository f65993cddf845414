// The season window's games tab without widgets: the folder scan and its rows, the selection
// and summary, the team figures and charts, and the seasondump tool that prints them.
#include "DamagedReplayGame.h"
#include "FileBytes.h"
#include "ReportTestSupport.h"
#include "SeasonFixture.h"

#include "season/games/SeasonDump.h"
#include "season/games/SeasonGames.h"
#include "season/games/TeamCharts.h"

#include "platform/Colour.h"
#include "foundation/CourtPictures.h"
#include "foundation/FileDamage.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>
#include <memory>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Records what the lists room would be asked.
class RecordingLists : public SeasonListsPort {
 public:
  void ClearPlayerTab(int index) override { calls << QStringLiteral("Clear%1").arg(index); }
  void FilterPlayerGames(int index) override { calls << QStringLiteral("Filter%1").arg(index); }
  void ClearSeasonLists() override { calls << QStringLiteral("Lists"); }
  void ClearPlayerGames() override { calls << QStringLiteral("Games"); }
  QStringList calls;
};

class Season : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureReportApp();
    ASSERT_TRUE(dir.isValid());
    folder = dir.path();
    m.LanguageOffset = 0;
    m.StatFilter = QStringLiteral("NO");
    m.ZoneColours = {9092558, 10132122, 8454143};
    courts.PaintZoneMaps(m.ZoneColours);
  }
  // Loads the window on the folder (today 2026-01-20).
  SeasonGames& load(int language = 0) {
    m.LanguageOffset = static_cast<qint16>(language);
    m.LastPathGame = folder;
    games = std::make_unique<SeasonGames>(m, courts, sink);
    games->setListsPort(&lists);
    games->Form_Load(QDate(2026, 1, 20));
    return *games;
  }
  void write(const FixtureGame& g) { WriteFixture(folder, g); }
  int team(const QString& label) {
    for (size_t i = 0; i < games->Teams.size(); ++i)
      if (games->Teams[i] == label) return static_cast<int>(i);
    return -1;
  }
  const GameRow& row(const QString& key) {
    for (const GameRow& r : games->Rows)
      if (r.Key == key) return r;
    static const GameRow none;
    return none;
  }
  int rowIndex(const QString& key) {
    for (size_t i = 0; i < games->Rows.size(); ++i)
      if (games->Rows[i].Key == key) return static_cast<int>(i);
    return -1;
  }
  QString fig(Fig f, int k) { return games->Figures[f][static_cast<size_t>(k)]; }

  QTemporaryDir dir;
  QString folder;
  Module1 m;
  CourtPictures courts;
  CollectingSink sink;
  RecordingLists lists;
  std::unique_ptr<SeasonGames> games;
};

FixtureGame Game(const QString& name, const QString& visitor, const QString& home, const QString& date,
                 QStringList events = {}) {
  FixtureGame g;
  g.name = name;
  g.visitor = visitor;
  g.home = home;
  g.date = date;
  g.events = std::move(events);
  return g;
}

// ---------------------------------------------------------------------------------------------
// Load.

TEST_F(Season, LoadLeavesEveryCriterionSelectedWithoutCurrentEntryAndTheMonthRange) {
  for (int language : {0, 4000}) {
    SeasonGames& g = load(language);
    for (const CriteriaList* list : {&g.Place, &g.Type, &g.Input, &g.PlayerTabs[0].Place, &g.PlayerTabs[1].Type,
                                     &g.PlayerTabs[1].Input}) {
      EXPECT_EQ(list->Current, -1);
      for (bool s : list->Selected) EXPECT_TRUE(s);
    }
    EXPECT_EQ(g.Type.count(), 7);
    EXPECT_EQ(g.Positions.count(), 4);
    for (const QString& e : g.Type.Entries) EXPECT_NE(e, QStringLiteral("---"));
    EXPECT_EQ(g.Dates.From, QStringLiteral("2026-01-01"));
    EXPECT_EQ(g.Dates.To, QStringLiteral("2026-01-20"));
    EXPECT_EQ(g.PlayerTabs[1].Dates.From, QStringLiteral("2026-01-01"));
    EXPECT_EQ(g.PlayerTabs[1].Dates.To, QStringLiteral("2026-01-20"));
    EXPECT_FALSE(g.Dates.PickersEnabled);
    EXPECT_EQ(g.Dates.LabelColour, 0x808080);
    EXPECT_EQ(g.HiddenBase, 17);
    EXPECT_FALSE(g.Loading);
  }
  EXPECT_NE(games->Type.Entries.front(), QStringLiteral("Practice"));
  // Loading filters nothing: the date switch and the label changes ask the lists room nothing.
  EXPECT_FALSE(lists.calls.contains(QStringLiteral("Filter0")));
}

TEST_F(Season, FirstDayOfTheMonthGivesOneDayRange) {
  m.LastPathGame = folder;
  SeasonGames g(m, courts, sink);
  g.Form_Load(QDate(2026, 3, 1));
  EXPECT_EQ(g.Dates.From, g.Dates.To);
  EXPECT_EQ(g.Dates.PickFrom, g.Dates.PickTo);
}

// ---------------------------------------------------------------------------------------------
// The scan.

TEST_F(Season, ScanCountsEveryFileAndKeysTheAcceptedOnes) {
  write(Game(QStringLiteral("a.GAM"), QStringLiteral("LIONS"), QStringLiteral("HAWKS"), QStringLiteral("2026-01-05")));
  FixtureGame unfinished = Game(QStringLiteral("B.gam"), QStringLiteral("BEARS"), QStringLiteral("OWLS"), {});
  unfinished.finished = QStringLiteral("0");
  write(unfinished);
  write(Game(QStringLiteral("c.GAM"), QStringLiteral("LIONS"), QStringLiteral("OWLS"), QStringLiteral("2026-01-07")));
  FixtureGame noKey = Game(QStringLiteral("d.GAM"), QStringLiteral("FOXES"), QStringLiteral("OWLS"), {});
  noKey.finished.clear();  // a game without TERMINE is taken
  write(noKey);
  SeasonGames& g = load();
  EXPECT_EQ(g.ScanFiles, 4);
  EXPECT_EQ(g.ScanProgress, 4);
  EXPECT_EQ(g.ScanMessage, QStringLiteral("Loading the 4 Games Found..."));
  ASSERT_EQ(g.Rows.size(), 3u);
  EXPECT_EQ(g.Rows[0].Key, QStringLiteral("P1"));
  EXPECT_EQ(g.Rows[1].Key, QStringLiteral("P2"));
  EXPECT_EQ(g.Rows[1].cell(GameCol::File), folder + QStringLiteral("/c.GAM"));
  ASSERT_EQ(g.ScanSkipped.size(), 1u);
  EXPECT_EQ(g.ScanSkipped[0].name, QStringLiteral("B.gam"));
  for (const GameRow& r : g.Rows) {
    EXPECT_FALSE(r.Ticked);
    EXPECT_TRUE(r.cell(GameCol::Result).isEmpty());
  }
  EXPECT_EQ(g.Teams, (std::vector<QString>{QStringLiteral("FOXES-Senior"), QStringLiteral("HAWKS-Senior"),
                                           QStringLiteral("LIONS-Senior"), QStringLiteral("OWLS-Senior")}));
  EXPECT_EQ(g.TeamsMet.front(), QStringLiteral("LIONS-Senior"));
  // The folder is the window's alone.
  EXPECT_EQ(m.LastPathGame, folder);
}

TEST_F(Season, ScanOrderIsCaseInsensitiveThenExact) {
  for (const char* name : {"b.GAM", "B.gam", "a.gam", "C.GAM"})
    write(Game(QString::fromLatin1(name), QString::fromLatin1(name).left(1), QStringLiteral("X"), {}));
  SeasonGames& g = load();
  QStringList files;
  for (const GameRow& r : g.Rows) files << QFileInfo(r.cell(GameCol::File)).fileName();
  EXPECT_EQ(files, (QStringList{QStringLiteral("a.gam"), QStringLiteral("B.gam"), QStringLiteral("b.GAM"),
                                QStringLiteral("C.GAM")}));
}

TEST_F(Season, RowHoldsTheGameFiguresByTeamBlock) {
  FixtureGame f = Game(QStringLiteral("g.GAM"), QStringLiteral("LIONS"), QStringLiteral("HAWKS"), QStringLiteral("2026-01-09"),
                       {QStringLiteral("10:00,GFG,0-5,20,88"), QStringLiteral("09:50,GFGA,0-7,44.5,30"),
                        QStringLiteral("09:40,GF3A,1-4,63,20"), QStringLiteral("09:30,SA,0-7"),
                        QStringLiteral("09:20,GFT,1-9"), QStringLiteral("09:10,SDR,1-9")});
  write(f);
  SeasonGames& g = load();
  ASSERT_EQ(g.Rows.size(), 1u);
  const GameRow& r = g.Rows[0];
  EXPECT_EQ(r.cell(GameCol::Date), QStringLiteral("2026-01-09"));
  EXPECT_EQ(r.cell(GameCol::Type), QStringLiteral("Season"));
  EXPECT_EQ(r.cell(GameCol::Visitor), QStringLiteral("LIONS-Senior"));
  EXPECT_EQ(r.cell(GameCol::VisitorPoints), QStringLiteral("2"));
  EXPECT_EQ(r.cell(GameCol::Home), QStringLiteral("HAWKS-Senior"));
  EXPECT_EQ(r.cell(GameCol::HomePoints), QStringLiteral("1"));
  EXPECT_EQ(r.cell(GameCol::Input), QStringLiteral("Live"));
  EXPECT_EQ(r.cell(GameCol::Location), QStringLiteral("Arena"));
  EXPECT_EQ(r.cell(GameCol::TeamIds), QStringLiteral("3-1"));
  const int v = 17, h = 17 + 26;
  EXPECT_EQ(r.cell(v + BlockCol::FG), QStringLiteral("1"));
  EXPECT_EQ(r.cell(v + BlockCol::FGA), QStringLiteral("2"));
  EXPECT_EQ(r.cell(v + BlockCol::A), QStringLiteral("1"));
  EXPECT_EQ(r.cell(v + BlockCol::F3), QStringLiteral("0"));
  EXPECT_EQ(r.cell(h + BlockCol::F3A), QStringLiteral("1"));
  EXPECT_EQ(r.cell(h + BlockCol::FT), QStringLiteral("1"));
  EXPECT_EQ(r.cell(h + BlockCol::DRB), QStringLiteral("1"));
  EXPECT_TRUE(r.cell(v + BlockCol::S2).contains(QStringLiteral("-1-0-20-88,")));
  EXPECT_TRUE(r.cell(v + BlockCol::S2).endsWith(QStringLiteral("-0-0-44.5-30,")));
  EXPECT_EQ(r.cell(v + BlockCol::S2).count(u','), 2);
  EXPECT_TRUE(r.cell(h + BlockCol::S3).endsWith(QStringLiteral("-63-20,")));
  EXPECT_EQ(r.Cells.size(), static_cast<size_t>(GameCol::Total));
}

TEST_F(Season, RowTextsOfHeaderCases) {
  struct Case {
    const char* type;
    const char* input;
    const char* duration;
    const char* typeText;
    const char* inputText;
  } cases[] = {{"0", "0", "10", "Practice", "Live"},      {"9", "0", "0", "Other", "Live W/No time"},
               {"6", "1", "10", "---", "Manual"},         {"12", "7", "10", "---", ""},
               {"255", "1", "0", "---", "Manual"}};
  int i = 0;
  for (const Case& c : cases) {
    FixtureGame f = Game(QStringLiteral("T%1.GAM").arg(i++), QStringLiteral("A"), QStringLiteral("B"), {});
    f.type = QString::fromLatin1(c.type);
    f.input = QString::fromLatin1(c.input);
    f.duration = QString::fromLatin1(c.duration);
    write(f);
  }
  SeasonGames& g = load();
  ASSERT_EQ(g.Rows.size(), std::size(cases));
  for (size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(g.Rows[k].cell(GameCol::Type), QString::fromLatin1(cases[k].typeText)) << k;
    EXPECT_EQ(g.Rows[k].cell(GameCol::Input), QString::fromLatin1(cases[k].inputText)) << k;
  }
}

TEST_F(Season, RostersDecideWhichSumsAreWritten) {
  FixtureGame noHome = Game(QStringLiteral("a.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                            {QStringLiteral("10:00,GFG,1-0,30,40")});
  noHome.roster1.clear();
  write(noHome);
  FixtureGame team = Game(QStringLiteral("b.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                          {QStringLiteral("10:00,GFG,1-0,30,40")});
  team.roster1 = {QStringLiteral("0=9,Team")};
  write(team);
  FixtureGame many = Game(QStringLiteral("c.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                          {QStringLiteral("10:00,SA,0-20")});
  many.roster0.clear();
  for (int j = 1; j <= 20; ++j) many.roster0 << QStringLiteral("%1=1,P%1").arg(j);
  many.roster1 = {QStringLiteral("4=Nameless")};
  write(many);
  SeasonGames& g = load();
  ASSERT_EQ(g.Rows.size(), 3u);
  const int h = 17 + 26;
  for (int j = 0; j < 24; ++j) EXPECT_TRUE(g.Rows[0].cell(h + j).isEmpty()) << j;
  EXPECT_EQ(g.Rows[1].cell(h + BlockCol::FG), QStringLiteral("1"));
  // Keys past the fifteenth have no slot: jersey 20's assist is not summed.
  EXPECT_EQ(g.Rows[2].cell(17 + BlockCol::A), QStringLiteral("0"));
  // A value without a position is a name at position "0".
  EXPECT_EQ(m.StatsGame.player(1, 1).Position, QStringLiteral("0"));
  EXPECT_EQ(m.StatsGame.player(1, 1).Name, QStringLiteral("Nameless"));
}

TEST_F(Season, TeamListIsExactAndDeduplicated) {
  write(Game(QStringLiteral("a.GAM"), QStringLiteral("LIONS"), QStringLiteral("LIONS"), {}));
  write(Game(QStringLiteral("b.GAM"), QStringLiteral("LIONS"), QStringLiteral("lions"), {}));
  FixtureGame junior = Game(QStringLiteral("c.GAM"), QStringLiteral("LIONS"), QStringLiteral("HAWKS"), {});
  junior.visitorCategory = QStringLiteral("Junior");
  write(junior);
  SeasonGames& g = load();
  EXPECT_EQ(g.Teams, (std::vector<QString>{QStringLiteral("HAWKS-Senior"), QStringLiteral("LIONS-Junior"),
                                           QStringLiteral("LIONS-Senior"), QStringLiteral("lions-Senior")}));
}

TEST_F(Season, BadFilesAreSkippedOrKeptWithoutCrash) {
  writeBytes(folder + QStringLiteral("/empty.GAM"), QByteArray());
  writeBytes(folder + QStringLiteral("/binary.GAM"), QByteArray("\x00\x01\xff[DETAILS\x00\n=\r\r", 16));
  FixtureGame old = Game(QStringLiteral("old.GAM"), QStringLiteral("A"), QStringLiteral("B"), {});
  old.version = QStringLiteral("1.0");
  write(old);
  FixtureGame none = Game(QStringLiteral("nover.GAM"), QStringLiteral("A"), QStringLiteral("B"), {});
  none.version.clear();
  write(none);
  ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("x.GAM")));
  ASSERT_TRUE(QFile::link(folder + QStringLiteral("/gone.GAM"), folder + QStringLiteral("/dangling.GAM")));
  FixtureGame damaged = Game(QStringLiteral("z1.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                             {QStringLiteral("10:00,GFG,0-5,20,88"), QStringLiteral("09:00,GFG"),
                              QStringLiteral("08:00,GFG,0-5,20,88")});
  write(damaged);
  FixtureGame copy = Game(QStringLiteral("z2.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                          {QStringLiteral("10:00,GFG,0-5,20,88")});
  write(copy);
  copy.name = QStringLiteral("z3.GAM");
  write(copy);
  SeasonGames& g = load();
  // The directory and the dangling link are no game files.
  EXPECT_EQ(g.ScanFiles, 7);
  ASSERT_EQ(g.Rows.size(), 3u);
  EXPECT_EQ(g.Rows[0].cell(GameCol::VisitorPoints), QStringLiteral("4"));  // every record but the damaged one
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0].title, QStringLiteral("ERREUR"));
  // Byte-identical copies are two games.
  EXPECT_EQ(g.Rows[1].Cells[17 + BlockCol::FG], g.Rows[2].Cells[17 + BlockCol::FG]);
  g.lstequipes_Click(team(QStringLiteral("A-Senior")));
  EXPECT_EQ(g.lblNBGAMES, QStringLiteral("3"));
}

// A damaged game is told once by the window: the lists and tabs read every game again, and
// each read used to bring the same message back. Another damaged game is still told.
TEST_F(Season, ADamagedGameIsToldOnceNotAtEachRead) {
  for (const char* name : {"a.GAM", "b.GAM"})
    write(Game(QString::fromLatin1(name), QStringLiteral("A"), QStringLiteral("B"), {}, {QStringLiteral("10:00,GFG,0-5,20,88")}));
  const QString a = folder + QStringLiteral("/a.GAM"), b = folder + QStringLiteral("/b.GAM");
  writeBytes(a, readBytes(a) + "4294967296=09:00,GFG,0-5,20,88\r\n");
  SeasonGames& g = load();
  ASSERT_EQ(g.Rows.size(), 2u);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("4294967296"))) << sink.messages[0].text.toStdString();
  for (int read = 0; read < 3; ++read) {
    m.StatsGame.FileName = a;
    g.GAMEIDLoad(QStringLiteral("NO"));
  }
  EXPECT_EQ(sink.messages.size(), 1u);
  writeBytes(b, readBytes(b) + "0=09:00,GFG,0-5,20,88\r\n");
  m.StatsGame.FileName = b;
  g.GAMEIDLoad(QStringLiteral("NO"));
  ASSERT_EQ(sink.messages.size(), 2u);
  EXPECT_TRUE(sink.messages[1].text.contains(QStringLiteral("b.GAM")));
}

// A game whose records of one scoring player cannot be counted (his roster line holds a NUL
// byte, or his events name team 2) is listed with the scores of every other record, and the
// engine's message is told once: not again at each scan, nor at each read of a statistics list
// or a player or line tab, whatever its filter, nor after a language switch. The scores used to stop at the first such record
// and the message came back at every read.
TEST_F(Season, RecordsThatCannotBeCountedAreLeftOutAndToldOnce) {
  using damaged_replay::Damage;
  const damaged_replay::Game nul = damaged_replay::Make(Damage::NulInRosterLine, true);
  const damaged_replay::Game team = damaged_replay::Make(Damage::UnknownTeam, true);
  writeBytes(folder + QStringLiteral("/nul.GAM"), nul.bytes);
  writeBytes(folder + QStringLiteral("/team.GAM"), team.bytes);
  SeasonGames& g = load();
  // Each message names its game's file: the folder holds many games. The game whose roster line
  // is damaged is told in the message about its damaged file, which the engine's message joins.
  const QStringList once = {damaged_replay::Told(team, folder + QStringLiteral("/team.GAM"))};
  EXPECT_EQ(damaged_replay::EngineMessages(sink), once);
  ASSERT_EQ(sink.messages.size(), 2u);
  const QString nulPath = folder + QStringLiteral("/nul.GAM");
  EXPECT_TRUE(sink.messages[0].text.startsWith(Tr(kDamagedFileTextId, 0) + u'\n' + nulPath + u'\n'));
  EXPECT_TRUE(sink.messages[0].text.endsWith(QStringLiteral("\n\n") + damaged_replay::Told(nul)))
      << sink.messages[0].text.toStdString();
  ASSERT_EQ(g.Rows.size(), 2u);
  for (const auto& [r, d] : {std::pair{&g.Rows[0], &nul}, std::pair{&g.Rows[1], &team}}) {
    EXPECT_EQ(r->Cells[GameCol::VisitorPoints], QString::number(d->tally.points[0][0]));
    EXPECT_EQ(r->Cells[GameCol::HomePoints], QString::number(d->tally.points[1][0]));
  }

  g.LoadGamesList();
  for (const char* filter : {"NO", "OJ5", "OL05-07-09-10-11", "OJ3"})
    for (const char* name : {"/nul.GAM", "/team.GAM"}) {
      m.StatsGame.FileName = folder + QLatin1String(name);
      g.GAMEIDLoad(QString::fromLatin1(filter));
    }
  EXPECT_EQ(damaged_replay::EngineMessages(sink), once);
  EXPECT_EQ(sink.messages.size(), 2u);
  EXPECT_EQ(m.StatsGame.CurrentPeriod, 4);
  // Nor after a language switch: the messages about the roster line with a NUL byte neither.
  const size_t shown = sink.messages.size();
  m.LanguageOffset = 4000;
  g.LoadGamesList();
  EXPECT_EQ(sink.messages.size(), shown);
  EXPECT_EQ(m.StatsGame.ClockSeconds, TimeToSeconds(QString::fromLatin1(team.tally.lastClock)));
}

// A clock stop with one-digit jerseys is written back with two; a game reached through a
// symbolic link is repaired where it lives and the link stays.
TEST_F(Season, RepairThroughALinkKeepsTheLink) {
  QTemporaryDir store;
  ASSERT_TRUE(store.isValid());
  FixtureGame g = Game(QStringLiteral("REAL.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
                       {QStringLiteral("10:00,ARRET,05-07-9-12-14,04-9-11-13-15"), QStringLiteral("10:00,GFG,0-5,20,88")});
  WriteFixture(store.path(), g);
  const QString target = store.filePath(QStringLiteral("REAL.GAM"));
  const QString link = folder + QStringLiteral("/LINKED.GAM");
  ASSERT_TRUE(QFile::link(target, link));
  SeasonGames& season = load();
  ASSERT_EQ(season.Rows.size(), 1u);
  EXPECT_EQ(season.Rows[0].cell(GameCol::VisitorPoints), QStringLiteral("2"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_TRUE(readBytes(target).contains("10:00,ARRET,05-07-09-12-14,04-09-11-13-15"));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{QStringLiteral("LINKED.GAM")});
  EXPECT_TRUE(sink.messages.empty());
}

// A repair that cannot be written back (read-only games) is said once a scan; the games are
// still listed from what was read.
TEST_F(Season, FailedRepairsAreReportedOncePerScan) {
  for (const char* name : {"a.GAM", "b.GAM"}) {
    write(Game(QString::fromLatin1(name), QStringLiteral("A"), QStringLiteral("B"), {},
               {QStringLiteral("10:00,ARRET,IN-5-07-,IN-4-09-"), QStringLiteral("10:00,GFG,0-5,20,88")}));
    ASSERT_EQ(::chmod(QFile::encodeName(folder + u'/' + QString::fromLatin1(name)).constData(), 0444), 0);
  }
  SeasonGames& g = load();
  EXPECT_EQ(g.Rows.size(), 2u);
  EXPECT_EQ(sink.messages.size(), 1u);
  g.cmdFILTER_Click(folder + QStringLiteral("/."));  // another path of the folder scans again
  EXPECT_EQ(g.Rows.size(), 2u);
  EXPECT_EQ(sink.messages.size(), 2u);
}

// Read-only games whose clock stops need a repair and whose roster line of the scorer holds a NUL
// byte: the repair that cannot be written back is said once for the scan, but each game's
// damage is told, once, in one message with the scorer's records left out; the reads of the
// lists and tabs after the scan tell nothing more. Before, the scan told the first message that
// was not the engine's and dropped the rest.
TEST_F(Season, EveryDamagedGameIsToldOnceAndAFailedRepairOnceAScan) {
  QStringList paths;
  for (const char* name : {"a.GAM", "b.GAM", "c.GAM"}) {
    write(Game(QString::fromLatin1(name), QStringLiteral("A"), QStringLiteral("B"), {},
               {QStringLiteral("10:00,ARRET,IN-5-07-,IN-4-09-"), QStringLiteral("10:00,GFG,0-5,20,88")}));
    paths << folder + u'/' + QString::fromLatin1(name);
    writeBytes(paths.back(), readBytes(paths.back()).replace("5=1,Anne", QByteArray("5\0=1,Anne", 10)));
    ASSERT_EQ(::chmod(QFile::encodeName(paths.back()).constData(), 0444), 0);
  }
  SeasonGames& g = load();
  ASSERT_EQ(g.Rows.size(), 3u);
  auto count = [&](const QString& head, const QString& path = QString()) {
    return std::count_if(sink.messages.begin(), sink.messages.end(), [&](const CollectingSink::Message& msg) {
      return msg.text.startsWith(head) && (path.isEmpty() || msg.text.section(u'\n', 1, 1) == path);
    });
  };
  const QString damaged = Tr(kDamagedFileTextId, 0) + u'\n';
  EXPECT_EQ(count(Tr(kIdWriteFailed, 0)), 1);
  for (const QString& path : paths) EXPECT_EQ(count(damaged, path), 1) << path.toStdString();
  EXPECT_TRUE(damaged_replay::EngineMessages(sink).isEmpty());
  for (const CollectingSink::Message& msg : sink.messages)
    if (msg.text.startsWith(damaged)) {
      EXPECT_TRUE(msg.text.endsWith(u'\n' + LeftOutRecordsText(1, 0))) << msg.text.toStdString();
    }
  const size_t told = sink.messages.size();
  EXPECT_EQ(told, 4u);
  for (const QString& path : paths) {
    m.StatsGame.FileName = path;
    g.GAMEIDLoad(QStringLiteral("NO"));
  }
  EXPECT_EQ(sink.messages.size(), told);
}

// A game with four bytes of an event line overwritten, a control character among them, is told
// once, in one message that names the file, the damaged line and the record left out of the
// figures; the reads of the lists and tabs tell nothing more. Before, the engine told the record
// again in a message of its own.
TEST_F(Season, AnOverwrittenEventLineIsToldInOneMessage) {
  for (const int language : {0, 4000}) {
    SCOPED_TRACE(language);
    sink.messages.clear();
    write(Game(QStringLiteral("a.GAM"), QStringLiteral("A"), QStringLiteral("B"), {},
               {QStringLiteral("10:00,GFG,0-5,20,88"), QStringLiteral("09:00,GF3,0-7,63,20")}));
    const QString path = folder + QStringLiteral("/a.GAM");
    QByteArray bytes = readBytes(path);
    ASSERT_TRUE(bytes.contains("2=09:00,GF3,0-7,63,20"));
    writeBytes(path, bytes.replace("2=09:00,GF3,0-7,63,20", "2=09:00,GF\xff\xfe\x07\x80" "7,63,20"));
    SeasonGames& g = load(language);
    ASSERT_EQ(g.Rows.size(), 1u);
    EXPECT_EQ(g.Rows[0].cell(GameCol::VisitorPoints), QStringLiteral("2"));
    ASSERT_EQ(sink.messages.size(), 1u);
    const CollectingSink::Message& told = sink.messages[0];
    EXPECT_EQ(told.title, Tr(1060, language));
    EXPECT_TRUE(told.text.startsWith(Tr(kDamagedFileTextId, language) + u'\n' + path + u'\n')) << told.text.toStdString();
    EXPECT_EQ(told.text.count(path), 1);
    EXPECT_TRUE(told.text.contains(Tr(kControlCharactersTextId, language).section(QStringLiteral("%1"), 0, 0)));
    EXPECT_TRUE(told.text.contains(QStringLiteral("\n\nErreur dans le fichier (EVENT= 1,09:00,")));
    EXPECT_TRUE(told.text.endsWith(QStringLiteral("\n\n") + LeftOutRecordsText(1, language))) << told.text.toStdString();
    for (const char* filter : {"NO", "OJ7"}) {
      m.StatsGame.FileName = path;
      g.GAMEIDLoad(QString::fromLatin1(filter));
    }
    EXPECT_EQ(sink.messages.size(), 1u);
  }
}

// A file the user may not read is counted and skipped quietly, under its own reason, the words
// every open command uses for it (before, it passed for a file of another version). Run as an
// ordinary user: as root, the test drops its rights in a child process.
TEST_F(Season, UnreadableFileIsCountedAndSkipped) {
  write(Game(QStringLiteral("a.GAM"), QStringLiteral("A"), QStringLiteral("B"), {}));
  write(Game(QStringLiteral("b.GAM"), QStringLiteral("A"), QStringLiteral("C"), {}));
  const QByteArray locked = QFile::encodeName(folder + QStringLiteral("/b.GAM"));
  ASSERT_EQ(::chmod(locked.constData(), 0), 0);
  auto scan = [this]() {
    load();
    return games->ScanFiles == 2 && games->Rows.size() == 1u && games->Teams.size() == 2u &&
           games->ScanSkipped.size() == 1u && games->ScanSkipped[0].reason == QStringLiteral("cannot be read");
  };
  if (::geteuid() != 0) {
    EXPECT_TRUE(scan());
    return;
  }
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
    ::_exit(scan() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Season, MissingFolderGivesEmptyLists) {
  folder += QStringLiteral("/nowhere");
  SeasonGames& g = load();
  EXPECT_EQ(g.ScanFiles, 0);
  EXPECT_TRUE(g.Rows.empty());
  EXPECT_TRUE(g.Teams.empty());
  EXPECT_TRUE(g.ScanMessage.isEmpty());
}

TEST_F(Season, FileOverTheLargestGameIsNotReadAndNamedOnce) {
  write(Game(QStringLiteral("a.GAM"), QStringLiteral("A"), QStringLiteral("B"), {}));
  QFile big(folder + QStringLiteral("/big.GAM"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  ASSERT_TRUE(big.resize(65LL * 1024 * 1024));
  big.close();
  SeasonGames& g = load();
  EXPECT_EQ(g.ScanFiles, 2);
  EXPECT_EQ(g.ScanProgress, 2);
  EXPECT_EQ(g.Rows.size(), 1u);
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("big.GAM")));
}

TEST_F(Season, BrowsingTheSameFolderDoesNothingAnotherRescans) {
  write(Game(QStringLiteral("a.GAM"), QStringLiteral("A"), QStringLiteral("B"), {}));
  SeasonGames& g = load();
  g.lstequipes_Click(0);
  ASSERT_TRUE(g.Rows[0].Ticked);
  g.cmdFILTER_Click(folder);
  g.cmdFILTER_Click(QString());
  EXPECT_TRUE(g.Rows[0].Ticked);
  QTemporaryDir other;
  WriteFixture(other.path(), Game(QStringLiteral("b.GAM"), QStringLiteral("C"), QStringLiteral("D"), {}));
  WriteFixture(other.path(), Game(QStringLiteral("c.GAM"), QStringLiteral("C"), QStringLiteral("E"), {}));
  g.cmdFILTER_Click(other.path());
  EXPECT_EQ(g.Folder, other.path());
  EXPECT_EQ(g.Rows.size(), 2u);
  EXPECT_EQ(g.TeamIndex, -1);
  EXPECT_EQ(m.LastPathGame, folder);
}

// ---------------------------------------------------------------------------------------------
// Selection and summary.

class Selection : public Season {
 protected:
  void SetUp() override {
    Season::SetUp();
    // LIONS away at HAWKS 70-68 (win), LIONS at home vs OWLS 68-70 as visitor OWLS (loss),
    // LIONS at home vs BEARS tie, a manual game of HAWKS at OWLS, a pre-season game of LIONS.
    auto points = [](int n, int team) {
      QStringList e;
      for (int i = 0; i < n; ++i) e << QStringLiteral("05:00,GFT,%1-%2").arg(team).arg(team == 0 ? 5 : 4);
      return e;
    };
    FixtureGame a = Game(QStringLiteral("a.GAM"), QStringLiteral("LIONS"), QStringLiteral("HAWKS"),
                         QStringLiteral("2024-01-01"), points(3, 0) + points(2, 1));
    FixtureGame b = Game(QStringLiteral("b.GAM"), QStringLiteral("OWLS"), QStringLiteral("LIONS"),
                         QStringLiteral("2024-01-31"), points(3, 0) + points(1, 1));
    b.roster0 = {QStringLiteral("5=1,Owl")};
    FixtureGame c = Game(QStringLiteral("c.GAM"), QStringLiteral("BEARS"), QStringLiteral("LIONS"),
                         QStringLiteral("2024-02-01"), points(2, 0) + points(2, 1));
    c.roster0 = {QStringLiteral("5=1,Bear")};
    FixtureGame d = Game(QStringLiteral("d.GAM"), QStringLiteral("HAWKS"), QStringLiteral("OWLS"),
                         QStringLiteral("2024-01-15"), points(1, 0));
    d.input = QStringLiteral("1");
    FixtureGame e = Game(QStringLiteral("e.GAM"), QStringLiteral("LIONS"), QStringLiteral("BEARS"),
                         QStringLiteral("2024-01-20"), points(1, 0));
    e.type = QStringLiteral("1");
    e.duration = QStringLiteral("0");
    for (const FixtureGame& g : {a, b, c, d, e}) write(g);
    load();
  }
  QString ticks() {
    QString t;
    for (const GameRow& r : games->Rows) t += r.Ticked ? u'x' : u'.';
    return t;
  }
  QString results() {
    QStringList t;
    for (const GameRow& r : games->Rows) t << r.cell(GameCol::Result);
    return t.join(u',');
  }
};

TEST_F(Selection, ChoosingATeamTicksAndColoursItsGames) {
  SeasonGames& g = *games;
  g.lstequipes_Click(team(QStringLiteral("LIONS-Senior")));
  EXPECT_EQ(ticks(), QStringLiteral("xxx.x"));
  EXPECT_EQ(results(), QStringLiteral("W,L,T,,W"));
  EXPECT_EQ(g.Rows[0].Colour, 0xFF0000);
  EXPECT_EQ(g.Rows[3].Colour, 0);
  EXPECT_EQ(g.lblNOMSTAT, QStringLiteral("LIONS-Senior"));
  EXPECT_EQ(g.lblNBGAMES, QStringLiteral("4"));
  EXPECT_EQ(g.lblRES, QStringLiteral("2-1-1"));
  EXPECT_EQ(g.lblRESREC, QStringLiteral("0-1-1"));
  EXPECT_EQ(g.lblRESVIS, QStringLiteral("2-0"));
  EXPECT_TRUE(g.UntimedGames);
  EXPECT_TRUE(g.Menu.at(QStringLiteral("StLISTGAMES")));
  EXPECT_TRUE(g.Menu.at(QStringLiteral("StLISTGAMESSOMM")));
  EXPECT_FALSE(g.Menu.at(QStringLiteral("stMENEURSTOT")));
  EXPECT_TRUE(lists.calls.contains(QStringLiteral("Games")));
  EXPECT_TRUE(lists.calls.contains(QStringLiteral("Clear1")));
}

TEST_F(Selection, CriteriaNarrowTheTicks) {
  SeasonGames& g = *games;
  g.lstequipes_Click(team(QStringLiteral("LIONS-Senior")));
  struct Step {
    std::function<void()> act;
    const char* ticks;
    const char* record;
  } steps[] = {
      {[&] { g.lstOU_Click(0, false); }, "x...x", "2-0"},           // away only
      {[&] { g.lstOU_Click(0, true); }, "xxx.x", "2-1-1"},
      {[&] { g.lstTYPEPARTIE_Click(1, false); }, "xxx..", "1-1-1"},  // no pre-season
      {[&] { g.lstTYPEPARTIE_Click(1, true); }, "xxx.x", "2-1-1"},
      {[&] { g.lstSAISIE_Click(2, false); }, "xxx..", "1-1-1"},      // no game without a clock
      {[&] { g.lstSAISIE_Click(2, true); }, "xxx.x", "2-1-1"},
      {[&] { g.chkdate_Click(true); }, ".....", "0-0"},              // January 2026
      {[&] { g.DTdu_Change(0, QDate(2024, 1, 1)); }, "xxx.x", "2-1-1"},
      {[&] { g.DTdu_Change(1, QDate(2024, 1, 31)); }, "xx..x", "2-1"},
      {[&] { g.chkdate_Click(false); }, "xxx.x", "2-1-1"},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(ticks(), QString::fromLatin1(s.ticks)) << s.ticks;
    EXPECT_EQ(g.lblRES, QString::fromLatin1(s.record)) << s.ticks;
  }
  EXPECT_EQ(g.Place.Current, -1);
  // A type left out keeps the row blue with an empty result.
  g.lstTYPEPARTIE_Click(1, false);
  EXPECT_EQ(g.Rows[4].Colour, 0xFF0000);
  EXPECT_TRUE(g.Rows[4].cell(GameCol::Result).isEmpty());
  EXPECT_FALSE(g.UntimedGames);
}

TEST_F(Selection, EmptyCellsPassWhenTwoEntriesAreSelected) {
  // "**" stands in the selection text only while two neighbours are selected.
  CriteriaList list;
  for (const char* e : {"Live", "Manual", "Live W/No time"}) list.addSelected(QString::fromLatin1(e));
  EXPECT_TRUE(list.SelectionText().contains(QStringLiteral("**")));
  list.Selected = {true, false, false};
  EXPECT_FALSE(list.SelectionText().contains(QStringLiteral("**")));
  list.Selected = {false, false, false};
  EXPECT_TRUE(list.SelectionText().isEmpty());
}

TEST_F(Selection, DateLabelWrittenWithItsOwnTextIsNoChange) {
  SeasonGames& g = *games;
  g.lstequipes_Click(team(QStringLiteral("LIONS-Senior")));
  g.lvwGAMES_ItemCheck(0, false);
  ASSERT_EQ(ticks(), QStringLiteral(".xx.x"));
  // Same days again: neither label changes, no filter run brings the tick back.
  g.DTdu_Change(0, g.Dates.PickFrom);
  EXPECT_EQ(ticks(), QStringLiteral(".xx.x"));
}

TEST_F(Selection, HandTicks) {
  SeasonGames& g = *games;
  g.lstequipes_Click(team(QStringLiteral("LIONS-Senior")));
  g.lvwGAMES_ItemCheck(3, true);  // another team's game: undone at once
  EXPECT_EQ(ticks(), QStringLiteral("xxx.x"));
  g.lstOU_Click(0, false);        // away only
  g.lvwGAMES_ItemCheck(1, true);  // a home game left out by the criteria stays ticked
  EXPECT_EQ(ticks(), QStringLiteral("xx..x"));
  EXPECT_TRUE(g.Rows[1].cell(GameCol::Result).isEmpty());
  EXPECT_EQ(g.lblRES, QStringLiteral("2-1"));
  g.lstOU_Click(0, false);  // the next run clears it
  EXPECT_EQ(ticks(), QStringLiteral("x...x"));
}

TEST_F(Selection, WithoutTeamNothingIsTickedAndEntriesStayOff) {
  SeasonGames& g = *games;
  g.lstOU_Click(0, false);
  g.lvwGAMES_ItemCheck(0, true);
  EXPECT_EQ(ticks(), QStringLiteral("....."));
  EXPECT_TRUE(g.lblNBGAMES.isEmpty());
  for (const QString& key : SeasonGames::MenuKeys())
    if (key != QStringLiteral("stSTATJOUEURSAUTRES") && key != QStringLiteral("stSTATLIGNESAUTRES"))
      EXPECT_FALSE(g.Menu.at(key)) << key.toStdString();
  g.Form_Unload();
  for (const QString& key : SeasonGames::MenuKeys()) EXPECT_FALSE(g.Menu.at(key)) << key.toStdString();
}

TEST_F(Selection, FrenchRowsMatchFrenchCriteria) {
  load(4000);
  games->lstequipes_Click(team(QStringLiteral("LIONS-Senior")));
  EXPECT_EQ(ticks(), QStringLiteral("xxx.x"));
  EXPECT_EQ(results(), QStringLiteral("V,D,N,,V"));
  EXPECT_EQ(games->Rows[3].cell(GameCol::Input), QStringLiteral("Manuel"));
}

TEST_F(Selection, CommandsOfTheList) {
  SeasonGames& g = *games;
  g.CMDenlarge_Click();
  EXPECT_TRUE(g.Wide);
  EXPECT_EQ(g.ListLeft, 360);
  EXPECT_EQ(g.ListWidth, 14625);
  g.CMDenlarge_Click();
  EXPECT_EQ(g.WidenLeft, 4170);
  EXPECT_EQ(g.ListLeft, 4395);
  EXPECT_EQ(g.ListWidth, 10560);

  auto keys = [&] {
    QStringList k;
    for (const GameRow& r : g.Rows) k << r.Key;
    return k.join(u',');
  };
  g.lvwGAMES_ColumnClick(5);  // the visitor's points: highest first
  EXPECT_EQ(keys(), QStringLiteral("P1,P2,P3,P4,P5"));
  EXPECT_EQ(g.Rows[0].Cells.size(), static_cast<size_t>(GameCol::Total + 1));
  g.lvwGAMES_ColumnClick(5);
  EXPECT_EQ(keys(), QStringLiteral("P4,P5,P3,P1,P2"));
  g.lvwGAMES_ColumnClick(1);  // the dates, latest first
  EXPECT_EQ(keys(), QStringLiteral("P3,P2,P5,P4,P1"));
  g.lvwGAMES_ColumnClick(2);  // the type as text
  EXPECT_EQ(g.Rows.front().cell(GameCol::Type), QStringLiteral("Season"));
  EXPECT_EQ(g.Rows.back().cell(GameCol::Type), QStringLiteral("Pre-Season"));

  EXPECT_TRUE(g.GameToOpen(-1).isEmpty());
  EXPECT_EQ(g.GameToOpen(0), g.Rows[0].cell(GameCol::File));
  g.chkdateJ_Click(1, true);
  EXPECT_TRUE(lists.calls.contains(QStringLiteral("Filter1")));
  EXPECT_EQ(g.PlayerTabs[1].Dates.LabelColour, 0xFFFF);
  EXPECT_EQ(g.PlayerTabs[0].Dates.LabelColour, 0x808080);
  g.CMDenlargeJ_Click(0);
  EXPECT_TRUE(g.PlayerTabs[0].Wide);
  EXPECT_FALSE(g.PlayerTabs[1].Wide);
}

}  // namespace

#include "live/EventListModel.h"

#include "FixtureGame.h"
#include "foundation/GameLoader.h"
#include "foundation/StringTable.h"
#include "platform/Colour.h"

#include <QColor>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

EventItem item(int number, const char* listRecord) { return EventItem{number, QString::fromLatin1(listRecord)}; }

class EventListModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state->Main();
    state->LiveGame.TeamAbb = {QStringLiteral("LIONS"), QStringLiteral("HAWKS")};
    state->LiveTeamColours = {0x0000FF, 0x00FF00};
  }

  QString text(int row) const { return model.data(model.index(row), Qt::DisplayRole).toString(); }
  QVariant colour(int row) const { return model.data(model.index(row), Qt::ForegroundRole); }

  std::unique_ptr<Module1> state = std::make_unique<Module1>();
  EventList events;
  EventListModel model{events, *state};
};

// Rows follow the list: a refill shows every item, an item added at the end is one inserted row,
// a changed item is redrawn; what a row shows is rendered from its list record when asked for.
TEST_F(EventListModelTest, RowsFollowTheListAndAreRenderedOnDemand) {
  events.add(item(1, "1,10:00,DEPART"));
  events.add(item(2, "1,09:41,GFG,0-5,1,1"));
  model.reset();
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(text(1), QStringLiteral("1-09:41  Lions #5 FG"));
  EXPECT_EQ(model.data(model.index(1), EventListModel::kKeyRole).toString(), QStringLiteral("E2"));
  EXPECT_EQ(model.data(model.index(1), EventListModel::kRecordRole).toString(), QStringLiteral("1,09:41,GFG,0-5,1,1"));
  EXPECT_EQ(colour(1).value<QColor>(), QColor(255, 0, 0));
  EXPECT_EQ(colour(0).value<QColor>(), ToQColor(kClockStartColour));
  EXPECT_FALSE(model.data(model.index(2), Qt::DisplayRole).isValid());

  std::vector<int> inserted, redrawn;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int) { inserted.push_back(first); });
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex&) { redrawn.push_back(from.row()); });
  events.add(item(3, "1,09:30,SPF,9-11"));
  model.changed(2);
  EXPECT_EQ(inserted, std::vector<int>{2});
  EXPECT_EQ(model.rowCount(), 3);
  EXPECT_EQ(text(2), QStringLiteral("1-09:30  --- #11  PF "));
  EXPECT_FALSE(colour(2).isValid()) << "no such team: the list's own colour";
  events.at(0).listRecord = QStringLiteral("E1,10:00,DEPART");
  model.changed(0);
  EXPECT_EQ(redrawn, std::vector<int>{0});
  EXPECT_EQ(text(0), QStringLiteral("1-10:00E START"));
  EXPECT_EQ(colour(0).value<QColor>(), ToQColor(kDeletedEventColour));

  events.truncate(1);
  model.reset();
  EXPECT_EQ(model.rowCount(), 1);
}

// The rows of a game opened for input show what the journal shows while recording, from the game
// as it is when they are drawn: the window's team colours, a whole team without jersey, the
// current language; a refresh redraws every row.
TEST_F(EventListModelTest, RowsShowTheLiveGameAsItIsNow) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("GAME.GAM"));
  ASSERT_TRUE(fixture::WriteFile(path, fixture::FileBytes()));
  state->LiveGame = state->BlankGame;
  state->LiveGame.FileName = path;
  CollectingSink sink;
  LoadGameFile(*state, state->LiveGame, events, true, sink);
  model.reset();
  ASSERT_EQ(model.rowCount(), 18);
  EXPECT_EQ(text(1), "1-10:00  " + Tr(kStartTextId, 0));
  EXPECT_EQ(text(2), "1-09:30  Lions #05 FG");
  EXPECT_EQ(colour(2).value<QColor>(), ToQColor(255));
  EXPECT_EQ(text(3), "1-09:00  Hawks #7 F3");
  EXPECT_EQ(colour(3).value<QColor>(), ToQColor(11660000));
  EXPECT_EQ(text(4), "1-08:50E Lions #12  Ast ");
  EXPECT_EQ(colour(4).value<QColor>(), ToQColor(kDeletedEventColour));
  EXPECT_EQ(text(10), "1-06:00  Hawks #9  DEF ");

  int redrawn = 0;
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex& to) {
    if (from.row() == 0 && to.row() == 17) ++redrawn;
  });
  state->LiveGame.NoPlayerDetail[0] = true;
  state->LiveTeamColours[1] = 0x00FF00;
  state->LanguageOffset = 4000;
  model.refresh();
  EXPECT_EQ(redrawn, 1);
  EXPECT_EQ(text(2), "1-09:30  Lions FG");
  EXPECT_EQ(text(5), "1-08:40  Lions  PF ");
  EXPECT_EQ(colour(3).value<QColor>(), QColor(0, 255, 0));
  EXPECT_EQ(text(1), "1-10:00  " + Tr(kStartTextId, 4000));
}

// The right-click marker is the row's own until the item changes or the marker is taken away; a
// refresh keeps it.
TEST_F(EventListModelTest, MarkerStaysOnTheRowUntilItsItemChanges) {
  events.add(item(1, "1,09:41,GFG,0-5,1,1"));
  model.reset();
  EXPECT_EQ(model.rendered(0).text, QStringLiteral("1-09:41  Lions #5 FG"));
  model.setShown(0, QStringLiteral("1-09:41* Lions #5 FG"));
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41* Lions #5 FG"));
  model.refresh();
  EXPECT_EQ(text(0), QStringLiteral("1-09:41* Lions #5 FG"));
  model.setShown(0, model.rendered(0).text);
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41  Lions #5 FG"));

  model.setShown(0, QStringLiteral("1-09:41* Lions #5 FG"));
  events.at(0).listRecord = QStringLiteral("1,09:41,GFG,0-7,1,1");
  model.changed(0);
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41  Lions #7 FG"));

  model.setShown(0, QStringLiteral("1-09:41* Lions #7 FG"));
  model.reset();
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41  Lions #7 FG"));
}

}  // namespace

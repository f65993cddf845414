#include "live/EventListModel.h"

#include <QColor>

#include <gtest/gtest.h>

#include <vector>

namespace {

EventItem item(int number, const QString& text, qint32 colour = EventItem::kDefaultColour) {
  EventItem e;
  e.key = QStringLiteral("E") + QString::number(number);
  e.listRecord = QStringLiteral("1,") + text;
  e.text = text;
  e.colour = colour;
  return e;
}

class EventListModelTest : public ::testing::Test {
 protected:
  EventList events;
  EventListModel model{events};

  QVariant at(int row, int role) const { return model.data(model.index(row), role); }
};

// Rows follow the list: a refill shows every item, an item added at the end is one inserted row,
// a changed item is redrawn; what a row shows is read from the list when it is asked for.
TEST_F(EventListModelTest, RowsFollowTheListAndReadItsItemsOnDemand) {
  events.add(item(1, QStringLiteral("1-10:00  START")));
  events.add(item(2, QStringLiteral("1-09:41  Lions #5 FG"), 0x0000FF));
  model.reset();
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(at(1, Qt::DisplayRole).toString(), QStringLiteral("1-09:41  Lions #5 FG"));
  EXPECT_EQ(at(1, EventListModel::kKeyRole).toString(), QStringLiteral("E2"));
  EXPECT_EQ(at(1, EventListModel::kRecordRole).toString(), QStringLiteral("1,1-09:41  Lions #5 FG"));
  EXPECT_EQ(at(1, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
  EXPECT_FALSE(at(0, Qt::ForegroundRole).isValid()) << "the list's own colour";
  EXPECT_FALSE(at(2, Qt::DisplayRole).isValid());

  std::vector<int> inserted, redrawn;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted,
                   [&](const QModelIndex&, int first, int) { inserted.push_back(first); });
  QObject::connect(&model, &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex&) { redrawn.push_back(from.row()); });
  events.add(item(3, QStringLiteral("1-09:30  Tigers #11 FG")));
  model.changed(2);
  EXPECT_EQ(inserted, std::vector<int>{2});
  EXPECT_EQ(model.rowCount(), 3);
  events.at(0).text = QStringLiteral("1-10:00  STOP");
  model.changed(0);
  EXPECT_EQ(redrawn, std::vector<int>{0});
  EXPECT_EQ(at(0, Qt::DisplayRole).toString(), QStringLiteral("1-10:00  STOP"));

  events.truncate(1);
  model.reset();
  EXPECT_EQ(model.rowCount(), 1);
}

// The right-click marker is the row's own until the item changes or the marker is taken away.
TEST_F(EventListModelTest, MarkerStaysOnTheRowUntilItsItemChanges) {
  events.add(item(1, QStringLiteral("1-09:41  Lions #5 FG")));
  model.reset();
  model.setShown(0, QStringLiteral("1-09:41* Lions #5 FG"));
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41* Lions #5 FG"));
  model.setShown(0, events.at(0).text);
  EXPECT_EQ(model.shown(0), events.at(0).text);

  model.setShown(0, QStringLiteral("1-09:41* Lions #5 FG"));
  events.at(0).text = QStringLiteral("1-09:41  Lions #7 FG");
  model.changed(0);
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41  Lions #7 FG"));

  model.setShown(0, QStringLiteral("1-09:41* Lions #7 FG"));
  model.reset();
  EXPECT_EQ(model.shown(0), QStringLiteral("1-09:41  Lions #7 FG"));
}

}  // namespace

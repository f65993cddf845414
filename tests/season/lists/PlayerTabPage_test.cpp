// The player and line tabs of the season window driven through their controls: the selector,
// the tab's filter lists, a hand tick and the chart switch. What the tab's widgets show, read
// back as the seasondump tool's lines, equals the tool's output for the same clicks.
#include "SeasonWindowFixture.h"
#include "TextFit.h"

#include "season/games/SeasonCommands.h"
#include "season/games/frmSTATS.h"
#include "season/lists/PlayerTabs.h"

#include "shell/Controls.h"
#include "shell/MDI.h"

#include <QAbstractItemModel>
#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTreeView>

#include <array>
#include <set>

namespace {

// The season window with its lists attached by the program's wiring.
using Main = SeasonWindowFixture;

// Three games of LIONS (away, at home in a manual game, at home), one without them. Number 5
// of LIONS scores two points in every game of theirs, number 7 misses a three.
void Write(Main& m) {
  const struct {
    const char* name;
    const char* visitor;
    const char* home;
    const char* date;
    const char* input;
  } games[] = {{"a.GAM", "LIONS", "HAWKS", "2024-01-01", "0"},
               {"b.GAM", "OWLS", "LIONS", "2024-01-31", "1"},
               {"c.GAM", "BEARS", "LIONS", "2024-02-01", "0"},
               {"d.GAM", "HAWKS", "OWLS", "2024-01-15", "0"}};
  const QStringList lions = {QStringLiteral("5=1,Anne"), QStringLiteral("7=2,Bea")};
  const QStringList others = {QStringLiteral("4=0,Cleo"), QStringLiteral("9=2,Dora")};
  for (const auto& g : games) {
    FixtureGame f;
    f.name = QString::fromLatin1(g.name);
    f.visitor = QString::fromLatin1(g.visitor);
    f.home = QString::fromLatin1(g.home);
    f.date = QString::fromLatin1(g.date);
    f.input = QString::fromLatin1(g.input);
    const int side = f.visitor == QLatin1String("LIONS") ? 0 : 1;
    f.roster0 = side == 0 ? lions : others;
    f.roster1 = side == 0 ? others : lions;
    const QString s = QString::number(side), o = QString::number(1 - side);
    const QString lineups = side == 0 ? QStringLiteral("IN-05-07-,IN-04-09-") : QStringLiteral("IN-04-09-,IN-05-07-");
    f.events = {QStringLiteral("10:00,ARRET,") + lineups, QStringLiteral("10:00,DEPART"),
                QStringLiteral("09:50,GFG,%1-5,20,88").arg(s), QStringLiteral("09:00,GF3A,%1-7,63,20").arg(s),
                QStringLiteral("08:00,GFT,%1-9").arg(o), QStringLiteral("07:00,ARRET,") + lineups};
    WriteFixture(m.games.path(), f);
  }
}

QString CellsLine(const QAbstractItemModel* model, int row, const QString& key) {
  QString line = key + u'=';
  for (int c = 0; c < model->columnCount(); ++c) {
    if (c > 0) line += u'|';
    line += model->data(model->index(row, c), Qt::DisplayRole).toString();
  }
  return line;
}

// The tab's widgets as the tool's lines: the figure labels of both tabs, the minutes notices,
// the records and the per-game rows of tab `tab`.
QStringList WidgetLines(Main& m, int tab) {
  QStringList lines;
  for (const auto& [name, count] : season::PlayerTabs::CaptionNames())
    for (int i = 0; i < count; ++i)
      if (QLabel* l = m.control<QLabel>(name, i)) lines << QStringLiteral("%1(%2)=").arg(name).arg(i) + l->text();
  for (int i = 0; i < 2; ++i)
    lines << QStringLiteral("lblMINWarning(%1)=").arg(i) +
                 (m.control<QLabel>(QStringLiteral("lblMINWarning"), i)->isHidden() ? QStringLiteral("False")
                                                                                      : QStringLiteral("True"));
  const QAbstractItemModel* records = m.control<QTreeView>(QStringLiteral("lvwRECORD"), tab)->model();
  for (int r = 0; r < records->rowCount(); ++r) {
    const bool bold = records->data(records->index(r, 1), Qt::FontRole).value<QFont>().bold();
    lines << CellsLine(records, r, QStringLiteral("R%1").arg(r)) + (bold ? QStringLiteral("|bold") : QStringLiteral("|plain"));
  }
  const QAbstractItemModel* games = m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), tab)->model();
  for (int r = 0; r < games->rowCount(); ++r) {
    const bool ticked = games->data(games->index(r, 0), Qt::CheckStateRole).toInt() == Qt::Checked;
    QString line = CellsLine(games, r, QStringLiteral("P%1").arg(r + 1));
    line.insert(line.indexOf(u'=') + 1, ticked ? QStringLiteral("ticked|") : QStringLiteral("unticked|"));
    lines << line;
  }
  return lines;
}

// The tool's lines of the same fields.
QStringList TabLines(const QStringList& tool) {
  std::set<QString> names = {QStringLiteral("lblMINWarning")};
  for (const auto& [name, count] : season::PlayerTabs::CaptionNames()) names.insert(name);
  static const QRegularExpression row(QStringLiteral("^[RP]\\d+="));
  QStringList out;
  for (const QString& l : tool)
    if (names.count(l.left(l.indexOf(u'('))) || row.match(l).hasMatch()) out << l;
  return out;
}

void ClickEntry(QListWidget* list, const QString& text) {
  const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text.toStdString();
  items[0]->setSelected(!items[0]->isSelected());
  Q_EMIT list->itemClicked(items[0]);
}

// The season window opened on the games of Write with LIONS-Senior chosen; its team list.
QComboBox* OpenWithLions(Main& m) {
  Write(m);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  EXPECT_NE(m.window(), nullptr);
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  Q_EMIT teams->activated(teams->findText(QStringLiteral("LIONS-Senior")));
  return teams;
}

TEST(PlayerTab, ControlsShowWhatTheToolPrints) {
  Main m;
  QComboBox* teams = OpenWithLions(m);
  ASSERT_NE(m.window(), nullptr);
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  auto* players = m.control<QComboBox>(QStringLiteral("Combo1"), 0);
  int anne = -1;
  for (int i = 0; i < players->count(); ++i)
    if (players->itemText(i).startsWith(QStringLiteral("5 "))) anne = i;
  ASSERT_GE(anne, 0);
  Q_EMIT players->activated(anne);
  EXPECT_TRUE(m.mdi->MenuItem(QStringLiteral("stRAPJOUEUR"))->isEnabled());
  auto* games = m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), 0)->model();
  ASSERT_EQ(games->rowCount(), 3);
  ClickEntry(m.control<QListWidget>(QStringLiteral("lstSAISIEJ"), 0), QStringLiteral("Manual"));
  EXPECT_NE(games->data(games->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  EXPECT_EQ(games->data(games->index(1, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // A hand tick: the last game no longer counts.
  ASSERT_TRUE(games->setData(games->index(2, 0), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(m.control<QLabel>(QStringLiteral("jGAME"), 0)->text(), QStringLiteral("1"));

  // The chart switch swaps the player tab's two charts and leaves the line tab alone.
  QLabel* shots = m.control<QLabel>(QStringLiteral("picJoueur"), 0);
  QLabel* zones = m.control<QLabel>(QStringLiteral("picJoueur"), 1);
  ASSERT_FALSE(shots->isHidden());
  ASSERT_TRUE(zones->isHidden());
  m.control<QPushButton>(QStringLiteral("Command2"), 0)->click();
  EXPECT_TRUE(shots->isHidden());
  EXPECT_FALSE(zones->isHidden());
  EXPECT_FALSE(m.control<QLabel>(QStringLiteral("picJoueur"), 2)->isHidden());
  EXPECT_TRUE(m.control<QLabel>(QStringLiteral("picJoueur"), 3)->isHidden());

  QTemporaryDir charts;
  const ToolRun tool = RunSeasonDump(
      {m.games.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior"), QStringLiteral("--generate"),
       QStringLiteral("--player"), QStringLiteral("5"), QStringLiteral("--tab-inputs"), QStringLiteral("Live,Live W/No time"),
       QStringLiteral("--tab-untick"), QStringLiteral("P3"), QStringLiteral("--dump-tab"), QStringLiteral("--charts"),
       charts.path()});
  ASSERT_EQ(tool.exitCode, 0) << tool.errors.toStdString();
  EXPECT_EQ(Field(tool.lines, QStringLiteral("Menu(stRAPJOUEUR)")), QStringLiteral("True"));
  EXPECT_EQ(Field(tool.lines, QStringLiteral("StatFilter")), QStringLiteral("NO"));
  ExpectSameLines(WidgetLines(m, 0), TabLines(tool.lines));
  for (int k = 0; k < 2; ++k) {
    const QImage shown = m.control<QLabel>(QStringLiteral("picJoueur"), k)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage written =
        QImage(charts.path() + QStringLiteral("/picJoueur%1.png").arg(k)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, written) << k;
  }

  // Another team empties both tabs and switches the player report off; the chart shown stays.
  Q_EMIT teams->activated(teams->findText(QStringLiteral("OWLS-Senior")));
  EXPECT_EQ(games->rowCount(), 0);
  EXPECT_EQ(m.control<QLabel>(QStringLiteral("jGAME"), 0)->text(), QString());
  EXPECT_FALSE(m.mdi->MenuItem(QStringLiteral("stRAPJOUEUR"))->isEnabled());
  EXPECT_TRUE(shots->isHidden());
  EXPECT_TRUE(m.sink.messages.isEmpty()) << m.sink.messages.join(u'\n').toStdString();
}

// After "Generate" the games tab says the lists are ready, until the selection changes; the
// season lists start with no row selected (a view taking the focus selects nothing, so the
// first row's marks show), and a row the user selects is selected in the three views. The
// records show where each record was set whole, the "+" of an equalled one included.
TEST(PlayerTab, ListsReadyUnselectedAndRecordsWhole) {
  Main m;
  OpenWithLions(m);
  ASSERT_NE(m.window(), nullptr);
  auto* ready = m.control<QLabel>(QStringLiteral("lblLISTSREADY"));
  ASSERT_NE(ready, nullptr);
  EXPECT_TRUE(ready->isHidden());
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  EXPECT_FALSE(ready->isHidden());
  EXPECT_EQ(ready->text(), QStringLiteral("Lists ready: 3 games"));
  EXPECT_TRUE(TextFitsLabel(ready));

  std::array<QTreeView*, 3> views{};
  for (int v = 0; v < 3; ++v) views[v] = m.control<QTreeView>(QStringLiteral("lvwSTATjoueurs"), v);
  m.window()->tabs()->setCurrentIndex(1);
  QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(views[0], &focus);
  for (QTreeView* view : views) EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
  ASSERT_GE(views[0]->model()->rowCount(), 2);
  views[1]->setCurrentIndex(views[1]->model()->index(1, 0));
  for (QTreeView* view : views) {
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].row(), 1);
  }

  auto* players = m.control<QComboBox>(QStringLiteral("Combo1"), 0);
  for (int i = 0; i < players->count(); ++i)
    if (players->itemText(i).startsWith(QStringLiteral("5 "))) Q_EMIT players->activated(i);
  QTreeView* records = m.control<QTreeView>(QStringLiteral("lvwRECORD"), 0);
  const QAbstractItemModel* model = records->model();
  const QString equalled = model->data(model->index(0, 2)).toString();  // points: 2 in every game
  EXPECT_TRUE(equalled.endsWith(u'+')) << equalled.toStdString();
  QHeaderView* header = records->header();
  EXPECT_LE(header->sectionViewportPosition(2) + header->sectionSize(2), records->viewport()->width());
  for (int c = 0; c < 3; ++c) {
    EXPECT_LE(QFontMetrics(records->font()).horizontalAdvance(model->headerData(c, Qt::Horizontal).toString()) + 8,
              header->sectionSize(c));
    for (int r = 0; r < model->rowCount(); ++r) {
      QString text = model->data(model->index(r, c)).toString();
      if (c == 2 && !text.endsWith(u'+')) text += u'+';  // room for a later equal ("@ HAWKS-Senior+")
      QFont font = model->data(model->index(r, c), Qt::FontRole).value<QFont>().resolve(records->font());
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + 8, header->sectionSize(c)) << text.toStdString();
    }
  }

  // Another selection empties the lists: the sign goes.
  ClickEntry(m.control<QListWidget>(QStringLiteral("lstSAISIE")), QStringLiteral("Manual"));
  EXPECT_TRUE(ready->isHidden());
}

// On the player and line tabs, in either language, each rating box stands clear of the records
// list beside it, at least as far as the figure boxes stand from each other, and its heading
// shows whole.
TEST(PlayerTab, RatingBoxesStandClearOfTheRecordsList) {
  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    Main m;
    if (french) m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
    OpenWithLions(m);
    m.control<QPushButton>(QStringLiteral("Command1"))->click();
    for (int tab = 0; tab < 2; ++tab) {
      SCOPED_TRACE(tab);
      const QRect records = m.control<QTreeView>(QStringLiteral("lvwRECORD"), tab)->geometry();
      const QLabel* left = m.control<QLabel>(QStringLiteral("jF2"), 3 * tab + 1);
      const QLabel* right = m.control<QLabel>(QStringLiteral("jF3"), 3 * tab + 1);
      const int gap = right->x() - (left->geometry().right() + 1);
      for (int v = 0; v < 2; ++v) {
        const QLabel* box = m.control<QLabel>(QStringLiteral("jEFF"), 2 * tab + v);
        ASSERT_NE(box, nullptr);
        EXPECT_GE(records.left() - (box->geometry().right() + 1), gap) << box->x() << "+" << box->width();
        int headings = 0;
        for (const QLabel* l : box->parentWidget()->findChildren<QLabel*>()) {
          const QRect at = l->geometry();
          if (l == box || at.top() != box->y() || at.right() >= box->x() || box->x() - at.right() > 4) continue;
          ++headings;
          EXPECT_EQ(l->text(), french ? QStringLiteral("Efficacité") : QStringLiteral("Rating"));
          EXPECT_TRUE(TextFitsLabel(l)) << l->text().toStdString();
        }
        EXPECT_EQ(headings, 1);
      }
    }
  }
}

// The sides of a framed box whose line cannot be told from the page just outside it, as the box
// is drawn on its page: "left", "top", "right", "bottom".
QStringList FaintSides(QLabel* box) {
  const QRect around = box->geometry().adjusted(-1, -1, 1, 1);
  const QImage drawn = box->parentWidget()->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
  const int w = box->width(), h = box->height();
  // Along each side (its corners left out): the side's pixel and the page's pixel beyond it.
  const struct {
    const char* name;
    QPoint first, step, out;
    int count;
  } sides[] = {{"left", {1, 2}, {0, 1}, {-1, 0}, h - 2},
               {"top", {2, 1}, {1, 0}, {0, -1}, w - 2},
               {"right", {w, 2}, {0, 1}, {1, 0}, h - 2},
               {"bottom", {2, h}, {1, 0}, {0, 1}, w - 2}};
  QStringList faint;
  for (const auto& side : sides) {
    for (int i = 0; i < side.count; ++i) {
      const QPoint at = side.first + side.step * i;
      if (std::abs(qGray(drawn.pixel(at)) - qGray(drawn.pixel(at + side.out))) < 24) {
        faint << QString::fromLatin1(side.name);
        break;
      }
    }
  }
  return faint;
}

// On the season window of a 1024 x 768 screen, in either language, every figure box of the player
// and line tabs shows whole: the rating boxes beside the records list and every other box lie
// inside the page with nothing over them, and each box's four sides stand out from the page.
TEST(PlayerTab, FigureBoxesShowWholeOnTheSmallestScreen) {
  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    Main m;
    m.mdi->resize(1024, 748);
    m.mdi->show();
    if (french) m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
    OpenWithLions(m);
    m.control<QPushButton>(QStringLiteral("Command1"))->click();
    auto* tabs = m.window()->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    for (int tab = 0; tab < 2; ++tab) {
      SCOPED_TRACE(tab);
      tabs->setCurrentIndex(3 + tab);
      QApplication::processEvents();
      int boxes = 0;
      for (QLabel* box : tabs->widget(3 + tab)->findChildren<QLabel*>()) {
        if (box->frameShape() == QFrame::NoFrame || box->objectName().isEmpty()) continue;
        SCOPED_TRACE(QStringLiteral("%1(%2)").arg(box->objectName()).arg(ControlIndex(box)).toStdString());
        ++boxes;
        EXPECT_EQ(box->visibleRegion(), QRegion(box->rect()));
        EXPECT_EQ(FaintSides(box).join(u' ').toStdString(), "");
      }
      EXPECT_GT(boxes, 0);
      for (int v = 0; v < 2; ++v) EXPECT_TRUE(m.control<QLabel>(QStringLiteral("jEFF"), 2 * tab + v)->isVisible());
    }
  }
}

// In French, a player's games list shows every game type and input type whole ("Entraînement").
TEST(PlayerTab, GameTypesShowWholeInFrench) {
  Main m;
  WriteEveryTypeAndInput(m.games.path());
  m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  Q_EMIT teams->activated(teams->findText(QStringLiteral("LIONS-Senior")));
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  auto* players = m.control<QComboBox>(QStringLiteral("Combo1"), 0);
  for (int i = 0; i < players->count(); ++i)
    if (players->itemText(i).startsWith(QStringLiteral("5 "))) Q_EMIT players->activated(i);
  const QTreeView* games = m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), 0);
  const QAbstractItemModel* model = games->model();
  std::set<QString> shown;
  for (int r = 0; r < model->rowCount(); ++r)
    for (const int c : {1, 4}) {  // type, input
      shown.insert(model->index(r, c).data().toString());
      EXPECT_TRUE(TextFitsCell(games, model->index(r, c))) << model->index(r, c).data().toString().toStdString();
    }
  EXPECT_TRUE(shown.count(QStringLiteral("Entraînement")));
}

// The line tab: a line chosen in its selector lists its games; a hand tick with the line
// chosen recomputes the totals.
TEST(PlayerTab, LineTabListsTheLinesGames) {
  Main m;
  OpenWithLions(m);
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  auto* lines = m.control<QComboBox>(QStringLiteral("Combo1"), 1);
  ASSERT_GT(lines->count(), 0);
  Q_EMIT lines->activated(0);
  auto* games = m.control<QTreeView>(QStringLiteral("lvwJOUEURGAME"), 1)->model();
  const QString name = lines->itemText(0);
  EXPECT_EQ(m.control<QLabel>(QStringLiteral("lblNom"), 1)->text(), name);
  const QString count = m.control<QLabel>(QStringLiteral("jGAME"), 1)->text();
  EXPECT_EQ(count, QString::number(games->rowCount()));
  ASSERT_GT(games->rowCount(), 0);
  ASSERT_TRUE(games->setData(games->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
  EXPECT_EQ(m.control<QLabel>(QStringLiteral("jGAME"), 1)->text(), QString::number(games->rowCount() - 1));
  const ToolRun tool = RunSeasonDump({m.games.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior"),
                                      QStringLiteral("--generate"), QStringLiteral("--line"), name,
                                      QStringLiteral("--tab-untick"), QStringLiteral("P1"), QStringLiteral("--dump-tab")});
  ASSERT_EQ(tool.exitCode, 0) << tool.errors.toStdString();
  ExpectSameLines(WidgetLines(m, 1), TabLines(tool.lines));
}

}  // namespace

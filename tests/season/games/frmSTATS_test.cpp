// The season window driven through its controls shows what its core holds: its widgets, read
// back as the seasondump tool's lines, equal the tool's output for the same clicks.
#include "SeasonWindowFixture.h"

#include "season/games/SeasonCommands.h"
#include "season/games/SeasonDump.h"
#include "season/games/frmSTATS.h"

#include "shell/Controls.h"
#include "shell/ListView.h"
#include "shell/MDI.h"

#include "platform/Colour.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace {

using Main = SeasonWindowFixture;

void Write(Main& m) {
  const struct {
    const char* name;
    const char* visitor;
    const char* home;
    const char* date;
    const char* type;
    const char* input;
  } games[] = {{"a.GAM", "LIONS", "HAWKS", "2024-01-01", "2", "0"}, {"b.GAM", "OWLS", "LIONS", "2024-01-31", "2", "1"},
               {"c.GAM", "BEARS", "LIONS", "2024-02-01", "1", "0"}, {"d.GAM", "HAWKS", "OWLS", "2024-01-15", "2", "0"}};
  for (const auto& g : games) {
    FixtureGame f;
    f.name = QString::fromLatin1(g.name);
    f.visitor = QString::fromLatin1(g.visitor);
    f.home = QString::fromLatin1(g.home);
    f.date = QString::fromLatin1(g.date);
    f.type = QString::fromLatin1(g.type);
    f.input = QString::fromLatin1(g.input);
    f.events = {QStringLiteral("10:00,GFG,0-5,20,88"), QStringLiteral("09:00,GF3A,1-4,63,20"),
                QStringLiteral("08:00,GFT,1-9")};
    WriteFixture(m.games.path(), f);
  }
}

// The window's widgets as the tool's lines (the scan's own lines and the flag come from the
// core, which no widget shows).
QStringList WidgetLines(Main& m) {
  QStringList lines;
  const SeasonGames& g = m.window()->games();
  lines << QStringLiteral("Scan.Files=") + QString::number(g.ScanFiles);
  lines << QStringLiteral("Scan.Message=") + g.ScanMessage;
  lines << QStringLiteral("Scan.Progress=") + QString::number(g.ScanProgress);
  for (size_t i = 0; i < g.ScanSkipped.size(); ++i)
    lines << QStringLiteral("Scan.Skipped(%1)=%2: %3").arg(i + 1).arg(g.ScanSkipped[i].name, g.ScanSkipped[i].reason);
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  for (int i = 0; i < teams->count(); ++i) lines << QStringLiteral("Team(%1)=").arg(i) + teams->itemText(i);
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  for (int r = 0; r < list->ItemCount(); ++r) {
    QTreeWidgetItem* item = list->ItemAt(r);
    QStringList cells;
    for (int c = 0; c < GameCol::Total; ++c) cells << list->Cell(item, c + 1);
    const QBrush brush = item->foreground(0);
    const qint32 colour = brush.style() == Qt::NoBrush ? -1 : FromQColor(brush.color());
    AppendGameRowLines(lines, r + 1, list->Key(item), list->Checked(item), colour, cells);
  }
  lines << QStringLiteral("lblNOMSTAT=") + m.control<QLabel>(QStringLiteral("lblNOMSTAT"), 0)->text();
  for (const char* name : {"lblNBGAMES", "lblRES", "lblRESREC", "lblRESVIS"})
    lines << QString::fromLatin1(name) + u'=' + m.control<QLabel>(QString::fromLatin1(name))->text();
  lines << QStringLiteral("UntimedGames=") + (g.UntimedGames ? QStringLiteral("True") : QStringLiteral("False"));
  for (const QString& key : SeasonGames::MenuKeys())
    lines << QStringLiteral("Menu(") + key + QStringLiteral(")=") +
                 (m.mdi->MenuItem(key)->isEnabled() ? QStringLiteral("True") : QStringLiteral("False"));
  for (int f = 0; f < kFigureCount; ++f)
    for (int k = 0; k < 2; ++k)
      lines << FigureName(static_cast<Fig>(f)) + QStringLiteral("(%1)=").arg(k) +
                   m.control<QLabel>(FigureName(static_cast<Fig>(f)), k)->text();
  for (const char* name : {"ePOSn", "ePOSt"})
    for (int i = 0; i < 3; ++i)
      lines << QString::fromLatin1(name) + QStringLiteral("(%1)=").arg(i) + m.control<QLabel>(QString::fromLatin1(name), i)->text();
  return lines;
}

void ClickEntry(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  item->setSelected(!item->isSelected());
  Q_EMIT list->itemClicked(item);
}

TEST(SeasonWindow, OpensMaximisedWithItsListAndEqualsTheTool) {
  Main m;
  Write(m);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  frmSTATS* w = m.window();
  EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
  for (const QString& key : MDI::SeasonSet()) EXPECT_TRUE(m.mdi->Button(key)->isVisible());
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  EXPECT_EQ(list->ColumnCount(), 69);
  EXPECT_EQ(list->HeaderText(18), QStringLiteral("FG"));
  EXPECT_EQ(list->HeaderText(69), QStringLiteral("S3"));
  for (const char* name : {"lstOU", "lstTYPEPARTIE", "lstSAISIE"}) {
    auto* box = m.control<QListWidget>(QString::fromLatin1(name));
    EXPECT_EQ(box->selectedItems().size(), box->count());
    EXPECT_EQ(box->currentRow(), -1);
  }
  EXPECT_EQ(m.control<QComboBox>(QStringLiteral("lstequipes"))->currentIndex(), -1);

  // The same clicks through the window and through the tool.
  const int lions = m.control<QComboBox>(QStringLiteral("lstequipes"))->findText(QStringLiteral("LIONS-Senior"));
  Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(lions);
  ClickEntry(m.control<QListWidget>(QStringLiteral("lstSAISIE")), 1);  // "Manual" off
  m.control<QCheckBox>(QStringLiteral("chkdate"))->click();
  w->games().DTdu_Change(0, QDate(2024, 1, 1));  // the calendar's choice
  w->refresh();
  list->ItemAt(1)->setCheckState(0, Qt::Checked);  // a hand tick within the team's games
  Q_EMIT list->ColumnClick(5);

  QTemporaryDir charts;
  const ToolRun tool =
      RunSeasonDump({m.games.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior"), QStringLiteral("--input"),
                     QStringLiteral("Live,Live W/No time"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
                     QStringLiteral("--tick"), QStringLiteral("P2"), QStringLiteral("--sort"), QStringLiteral("5"),
                     QStringLiteral("--charts"), charts.path()});
  ASSERT_EQ(tool.exitCode, 0) << tool.errors.toStdString();
  // The tool's chart lines have no widgets; compare what the window shows.
  QStringList expected;
  for (const QString& l : tool.lines)
    if (l.startsWith(QStringLiteral("Scan.")) || l.startsWith(QStringLiteral("Team(")) || l.startsWith(QStringLiteral("Game")) ||
        l.startsWith(QStringLiteral("lbl")) || l.startsWith(QStringLiteral("Untimed")) || l.startsWith(QStringLiteral("Menu")) ||
        l.startsWith(u'e'))
      expected << l;
  ExpectSameLines(WidgetLines(m), expected);
  EXPECT_EQ(m.window()->games().lblNBGAMES, QStringLiteral("3"));
  // The charts the window shows are the tool's pictures.
  for (const char* name : {"courtstat", "courtstatZONE"})
    for (int i = 0; i < 2; ++i) {
      const QImage shown = m.control<QLabel>(QString::fromLatin1(name), i)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
      const QImage written = QImage(charts.path() + u'/' + QString::fromLatin1(name) + QString::number(i) + QStringLiteral(".png"))
                                 .convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(shown, written) << name << i;
    }
}

TEST(SeasonWindow, WidenDoubleClickAndClose) {
  Main m;
  Write(m);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  auto* widen = m.control<QPushButton>(QStringLiteral("CMDenlarge"));
  widen->click();
  EXPECT_EQ(widen->text(), QStringLiteral(">"));
  EXPECT_EQ(list->x(), 360 / 15);
  EXPECT_EQ(list->width(), 14625 / 15);
  widen->click();
  EXPECT_EQ(widen->text(), QStringLiteral("<"));
  EXPECT_EQ(list->width(), 10560 / 15);

  // No selected row: nothing opens.
  Q_EMIT list->itemDoubleClicked(list->ItemAt(0), 0);
  EXPECT_TRUE(m.opened.isEmpty());
  list->setCurrentItem(list->ItemAt(2));
  Q_EMIT list->itemDoubleClicked(list->ItemAt(2), 0);
  ASSERT_EQ(m.opened.size(), 1);
  EXPECT_EQ(m.opened[0], list->SubItem(list->ItemAt(2), 9));
  // A file gone since the scan: the message, nothing opens.
  QFile::remove(list->SubItem(list->ItemAt(1), 9));
  list->setCurrentItem(list->ItemAt(1));
  Q_EMIT list->itemDoubleClicked(list->ItemAt(1), 0);
  EXPECT_EQ(m.opened.size(), 1);
  ASSERT_EQ(m.sink.messages.size(), 1);
  EXPECT_TRUE(m.sink.messages[0].contains(QStringLiteral("Invalid File Format")));

  // STATS again only activates it; the language switch closes it with every season entry off.
  frmSTATS* w = m.window();
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  EXPECT_EQ(m.window(), w);
  Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(0);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.window(), nullptr);
  for (const QString& key : SeasonGames::MenuKeys()) EXPECT_FALSE(m.mdi->MenuItem(key)->isEnabled()) << key.toStdString();

  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  EXPECT_EQ(m.window()->tabs()->tabText(0), QStringLiteral("Parties"));
  m.mdi->Toolbar_ButtonClick(QStringLiteral("stCLOSE"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.window(), nullptr);
  for (const QString& key : MDI::SeasonSet()) EXPECT_FALSE(m.mdi->Button(key)->isVisible());
}

}  // namespace

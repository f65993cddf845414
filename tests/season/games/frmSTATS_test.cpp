// The season window driven through its controls shows what its core holds: its widgets, read
// back as the seasondump tool's lines, equal the tool's output for the same clicks.
#include "FileBytes.h"
#include "SeasonWindowFixture.h"

#include "scorecard/frmVIEW.h"
#include "season/games/SeasonCommands.h"
#include "season/games/SeasonDump.h"
#include "season/games/frmSTATS.h"

#include "shell/Controls.h"
#include "shell/ListView.h"
#include "shell/MDI.h"

#include "platform/Colour.h"
#include "foundation/FileDamage.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"

#include "TextFit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace {

using Main = SeasonWindowFixture;

// Writes four games that share the same three events and differ in teams, date, type and input.
// LIONS is the visitor in one of them and the home team in two.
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
    // Every game goes to the folder the tool is later pointed at, so the window's scan and the
    // tool read the same files.
    WriteFixture(m.games.path(), f);
  }
}

// The window's widgets as the tool's lines (the scan's own lines and the flag come from the
// core, which no widget shows).
QStringList WidgetLines(Main& m) {
  // Builds the tool's line format from the widgets, so ExpectSameLines can compare it with the
  // filtered tool output.
  QStringList lines;
  const SeasonGames& g = m.window()->games();
  lines << QStringLiteral("Scan.Files=") + QString::number(g.ScanFiles);
  lines << QStringLiteral("Scan.Message=") + g.ScanMessage;
  lines << QStringLiteral("Scan.Progress=") + QString::number(g.ScanProgress);
  // Skipped files are numbered from 1, each with its name and the reason given for it.
  for (size_t i = 0; i < g.ScanSkipped.size(); ++i)
    lines << QStringLiteral("Scan.Skipped(%1)=%2: %3").arg(i + 1).arg(g.ScanSkipped[i].name, g.ScanSkipped[i].reason);
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  for (int i = 0; i < teams->count(); ++i) lines << QStringLiteral("Team(%1)=").arg(i) + teams->itemText(i);
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  for (int r = 0; r < list->ItemCount(); ++r) {
    QTreeWidgetItem* item = list->ItemAt(r);
    QStringList cells;
    // ListView cells are read one above their GameCol index, so this takes columns 1 to Total.
    for (int c = 0; c < GameCol::Total; ++c) cells << list->Cell(item, c + 1);
    const QBrush brush = item->foreground(0);
    // A row without a foreground brush gives -1, so an unset colour is told apart from a set one
    // such as black (0).
    const qint32 colour = brush.style() == Qt::NoBrush ? -1 : FromQColor(brush.color());
    AppendGameRowLines(lines, r + 1, list->Key(item), list->Checked(item), colour, cells);
  }
  lines << QStringLiteral("lblNOMSTAT=") + m.control<QLabel>(QStringLiteral("lblNOMSTAT"), 0)->text();
  for (const char* name : {"lblNBGAMES", "lblRES", "lblRESREC", "lblRESVIS"})
    lines << QString::fromLatin1(name) + u'=' + m.control<QLabel>(QString::fromLatin1(name))->text();
  lines << QStringLiteral("UntimedGames=") + (g.UntimedGames ? QStringLiteral("True") : QStringLiteral("False"));
  // Each season menu entry's enabled state is written as True or False.
  for (const QString& key : SeasonGames::MenuKeys())
    lines << QStringLiteral("Menu(") + key + QStringLiteral(")=") +
                 (m.mdi->MenuItem(key)->isEnabled() ? QStringLiteral("True") : QStringLiteral("False"));
  // Each figure has two labels: index 0 for the chosen team and 1 for its opponents.
  for (int f = 0; f < kFigureCount; ++f)
    for (int k = 0; k < 2; ++k)
      lines << FigureName(static_cast<Fig>(f)) + QStringLiteral("(%1)=").arg(k) +
                   m.control<QLabel>(FigureName(static_cast<Fig>(f)), k)->text();
  // Each of the three lead figures has a count label and a time label.
  for (const char* name : {"ePOSn", "ePOSt"})
    for (int i = 0; i < 3; ++i)
      lines << QString::fromLatin1(name) + QStringLiteral("(%1)=").arg(i) + m.control<QLabel>(QString::fromLatin1(name), i)->text();
  return lines;
}

// setSelected alone sends no itemClicked, so the signal is emitted by hand to reach the window's
// handler as a mouse click would. Each call flips the entry.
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
  // The list has 69 columns, with the heading FG at 18 and S3 at 69.
  EXPECT_EQ(list->ColumnCount(), 69);
  EXPECT_EQ(list->HeaderText(18), QStringLiteral("FG"));
  EXPECT_EQ(list->HeaderText(69), QStringLiteral("S3"));
  for (const char* name : {"lstOU", "lstTYPEPARTIE", "lstSAISIE"}) {
    auto* box = m.control<QListWidget>(QString::fromLatin1(name));
    // Every filter entry starts selected with no current row, and no team is chosen yet.
    EXPECT_EQ(box->selectedItems().size(), box->count());
    EXPECT_EQ(box->currentRow(), -1);
  }
  EXPECT_EQ(m.control<QComboBox>(QStringLiteral("lstequipes"))->currentIndex(), -1);

  // The same clicks through the window and through the tool.
  const int lions = m.control<QComboBox>(QStringLiteral("lstequipes"))->findText(QStringLiteral("LIONS-Senior"));
  // A combo box sends activated only on a user's choice, never from setCurrentIndex, so the signal
  // is emitted directly.
  Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(lions);
  ClickEntry(m.control<QListWidget>(QStringLiteral("lstSAISIE")), 1);  // "Manual" off
  // Together with the date given to the core next, this is the tool's --from 2024-01-01.
  m.control<QCheckBox>(QStringLiteral("chkdate"))->click();
  w->games().DTdu_Change(0, QDate(2024, 1, 1));  // the calendar's choice
  // The date went into the core directly, so the window is redrawn from it before the games list
  // is ticked.
  w->refresh();
  // This matches the tool's --tick P2.
  list->ItemAt(1)->setCheckState(0, Qt::Checked);  // a hand tick within the team's games
  // The heading click is the tool's --sort 5.
  Q_EMIT list->ColumnClick(5);

  // The tool writes its chart pictures into this folder, which goes away with the test's scope.
  QTemporaryDir charts;
  const ToolRun tool =
      RunSeasonDump({m.games.path(), QStringLiteral("--team"), QStringLiteral("LIONS-Senior"), QStringLiteral("--input"),
                     QStringLiteral("Live,Live W/No time"), QStringLiteral("--from"), QStringLiteral("2024-01-01"),
                     QStringLiteral("--tick"), QStringLiteral("P2"), QStringLiteral("--sort"), QStringLiteral("5"),
                     QStringLiteral("--charts"), charts.path()});
  // A failed run prints the tool's error text.
  ASSERT_EQ(tool.exitCode, 0) << tool.errors.toStdString();
  // The tool's chart lines have no widgets; compare what the window shows.
  QStringList expected;
  // Keeps only the kinds of line WidgetLines makes; the 'e' prefix takes the figure lines and the
  // ePOS lines.
  for (const QString& l : tool.lines)
    if (l.startsWith(QStringLiteral("Scan.")) || l.startsWith(QStringLiteral("Team(")) || l.startsWith(QStringLiteral("Game")) ||
        l.startsWith(QStringLiteral("lbl")) || l.startsWith(QStringLiteral("Untimed")) || l.startsWith(QStringLiteral("Menu")) ||
        l.startsWith(u'e'))
      expected << l;
  ExpectSameLines(WidgetLines(m), expected);
  // Three games are left after the filters, read here from the core.
  EXPECT_EQ(m.window()->games().lblNBGAMES, QStringLiteral("3"));
  // The charts the window shows are the tool's pictures.
  for (const char* name : {"courtstat", "courtstatZONE"})
    for (int i = 0; i < 2; ++i) {
      // Both pictures are brought to one format, so the comparison is of pixels and not of how
      // each was stored.
      const QImage shown = m.control<QLabel>(QString::fromLatin1(name), i)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
      // Each file is named by its chart and index, such as courtstatZONE1.png.
      const QImage written = QImage(charts.path() + u'/' + QString::fromLatin1(name) + QString::number(i) + QStringLiteral(".png"))
                                 .convertToFormat(QImage::Format_RGB32);
      EXPECT_EQ(shown, written) << name << i;
    }
}

TEST(SeasonWindow, WidenDoubleClickToTheScoreCardAndClose) {
  Main m;
  Write(m);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  auto* widen = m.control<QPushButton>(QStringLiteral("CMDenlarge"));
  // The first click widens the list and turns the button to ">", and the second narrows it back.
  // The expected x is 360/15 = 24, and the width is 975 wide, then 704 narrow.
  widen->click();
  EXPECT_EQ(widen->text(), QStringLiteral(">"));
  EXPECT_EQ(list->x(), 360 / 15);
  EXPECT_EQ(list->width(), 14625 / 15);
  widen->click();
  EXPECT_EQ(widen->text(), QStringLiteral("<"));
  EXPECT_EQ(list->width(), 10560 / 15);

  // No selected row: nothing opens.
  Q_EMIT list->itemDoubleClicked(list->ItemAt(0), 0);
  EXPECT_EQ(m.modules.scoreCard->window(), nullptr);
  // The program's wiring shows the double-clicked game in the score card, in front, with the
  // score card's toolbar set; a second game replaces it in the same score card.
  frmVIEW* view = nullptr;
  // Row 2 comes first, then row 0, so the second game must replace the first in the same score
  // card window.
  for (int row : {2, 0}) {
    // Column 9 holds the game's file path, which the score card must then hold.
    const QString path = list->SubItem(list->ItemAt(row), 9);
    // The double-click acts on the current item, so that item is set first.
    list->setCurrentItem(list->ItemAt(row));
    Q_EMIT list->itemDoubleClicked(list->ItemAt(row), 0);
    ASSERT_NE(m.modules.scoreCard->window(), nullptr) << row;
    if (!view) view = m.modules.scoreCard->window();
    EXPECT_EQ(m.modules.scoreCard->window(), view) << row;
    EXPECT_EQ(m.state.ViewGame.FileName, path) << row;
    EXPECT_TRUE(view->windowTitle().endsWith(path)) << row;
    EXPECT_EQ(m.mdi->mdiArea()->activeSubWindow(), view->parentWidget()) << row;
    for (const QString& key : MDI::ScoreCardSet()) EXPECT_TRUE(m.mdi->Button(key)->isVisible()) << key.toStdString();
  }
  // A file gone since the scan: the message, the score card keeps its game.
  const QString shown = m.state.ViewGame.FileName;
  // Row 1's file is removed after the scan has already listed it.
  QFile::remove(list->SubItem(list->ItemAt(1), 9));
  list->setCurrentItem(list->ItemAt(1));
  Q_EMIT list->itemDoubleClicked(list->ItemAt(1), 0);
  EXPECT_EQ(m.state.ViewGame.FileName, shown);
  // Exactly one message must appear, and it names the file format.
  ASSERT_EQ(m.sink.messages.size(), 1);
  EXPECT_TRUE(m.sink.messages[0].contains(QStringLiteral("Invalid File Format")));
  m.mdi->Toolbar_ButtonClick(QStringLiteral("VwCLOSE"));

  // STATS again only activates it; the language switch closes it with every season entry off.
  frmSTATS* w = m.window();
  // With the window already open, STATS hands back the same window.
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  EXPECT_EQ(m.window(), w);
  // A team is chosen before the switch; after the switch every season menu entry must still be
  // off.
  Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(0);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  // The window is removed by a deferred delete, so posted deletions are run before m.window() is
  // checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.window(), nullptr);
  for (const QString& key : SeasonGames::MenuKeys()) EXPECT_FALSE(m.mdi->MenuItem(key)->isEnabled()) << key.toStdString();

  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  // The reopened window's first tab reads "Parties", so the switch to French holds.
  EXPECT_EQ(m.window()->tabs()->tabText(0), QStringLiteral("Parties"));
  m.mdi->Toolbar_ButtonClick(QStringLiteral("stCLOSE"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(m.window(), nullptr);
  // Closing hides every season toolbar button again.
  for (const QString& key : MDI::SeasonSet()) EXPECT_FALSE(m.mdi->Button(key)->isVisible());
}

// Where a label's text is drawn, in its parent's coordinates.
QRect TextRect(const QLabel* l) {
  // Takes the text's box inside the label's contents, laid out with the label's alignment and
  // font. It is then moved by the label's position into the parent's coordinates.
  const QRect inside = QFontMetrics(l->font()).boundingRect(l->contentsRect(), static_cast<int>(l->alignment()), l->text());
  return inside.translated(l->pos());
}

// Opens the season window, after switching the program to French when asked (it starts in
// English; a switch toggles).
void OpenInLanguage(Main& m, bool switchToFrench) {
  // One click switches, since the language toggles. The flush lets a window closed by the switch
  // be deleted, so STATS opens a new one rather than raising the old one.
  if (switchToFrench) m.mdi->Toolbar_ButtonClick(QStringLiteral("tbLANGUE"));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
}

// Figures of a long season: three-digit averages, long records. In both languages every value
// fits its box and no two texts of the games tab touch or overlap on a line.
TEST(SeasonWindow, FiguresOfALongSeasonKeepApart) {
  Main m;
  Write(m);
  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    // The second pass switches to French, and the window left open from the English pass is closed
    // by that switch.
    OpenInLanguage(m, french);
    ASSERT_NE(m.window(), nullptr);
    SeasonGames& g = m.window()->games();
    Q_EMIT m.control<QComboBox>(QStringLiteral("lstequipes"))->activated(1);
    m.control<QPushButton>(QStringLiteral("Command1"))->click();  // the lists' sign shows too
    for (int f = 0; f < kFigureCount; ++f) {
      const QString name = FigureName(static_cast<Fig>(f));
      // Every figure gets a wide text: "100.0" for a percentage and "229.15" otherwise for the
      // team, and "172.21" for the opponents.
      g.Figures[static_cast<size_t>(f)] = {name.endsWith(QLatin1String("pct")) ? QStringLiteral("100.0") : QStringLiteral("229.15"),
                                           QStringLiteral("172.21")};
    }
    // The rating takes a sign and three digits.
    g.Figures[eEFF] = {QStringLiteral("-123"), QStringLiteral("456")};
    g.lblNBGAMES = QStringLiteral("400");
    g.lblRES = QStringLiteral("210-188-2");
    g.lblRESREC = QStringLiteral("105-94-1");
    g.lblRESVIS = QStringLiteral("105-94-1");
    g.ePOSn = {QStringLiteral("12.5"), QStringLiteral("10.3"), QStringLiteral("4.1")};
    g.ePOSt = {QStringLiteral("16:22"), QStringLiteral("12:05"), QStringLiteral("03:30")};
    // The core was filled by hand, so the window is redrawn to show it.
    m.window()->refresh();

    QWidget* page = m.window()->tabs()->widget(0);
    std::vector<const QLabel*> texts;
    // Only direct children of the games tab that are shown, hold text and carry no picture are
    // measured.
    for (const QLabel* l : page->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (l->isVisibleTo(page) && !l->text().isEmpty() && l->pixmap().isNull()) texts.push_back(l);
    // The lists' sign must be among them, as Command1 made it show.
    EXPECT_NE(std::find_if(texts.begin(), texts.end(), [](const QLabel* l) { return l->objectName() == QLatin1String("lblLISTSREADY"); }),
              texts.end());
    for (const QLabel* l : texts) EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const QRect a = TextRect(texts[i]), b = TextRect(texts[j]);
        // Two texts share a line only when their boxes overlap vertically; texts on different
        // lines cannot touch.
        if (a.bottom() < b.top() || b.bottom() < a.top()) continue;  // not on one line
        // This is the gap from one box's right edge to the other's left edge. QRect::right is the
        // last pixel, so a gap of 3 leaves two blank pixels, and overlapping boxes give a negative
        // gap.
        const int gap = a.left() < b.left() ? b.left() - a.right() : a.left() - b.right();
        EXPECT_GE(gap, 3) << texts[i]->objectName().toStdString() << " \"" << texts[i]->text().toStdString() << "\" and "
                          << texts[j]->objectName().toStdString() << " \"" << texts[j]->text().toStdString() << '"';
      }
  }
}

// Every game type and input type shows whole in the games list, in both languages
// ("Entraînement").
TEST(SeasonWindow, TypeAndInputShowWholeInTheGamesList) {
  Main m;
  // Returns the number of games written, and every one must be listed.
  const int n = WriteEveryTypeAndInput(m.games.path());
  for (const bool french : {false, true}) {
    SCOPED_TRACE(french ? "French" : "English");
    OpenInLanguage(m, french);
    ASSERT_NE(m.window(), nullptr);
    auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
    ASSERT_EQ(list->ItemCount(), n);
    // Only the Type and Input cells are measured, each at the list's own column width.
    for (int r = 0; r < list->ItemCount(); ++r)
      for (const int c : {GameCol::Type, GameCol::Input})
        EXPECT_TRUE(TextFitsCell(list, list->model()->index(r, c))) << list->ItemAt(r)->text(c).toStdString();
  }
}

// A long game's scores, five and six digits, show whole in the games list, and the season's
// figures with it in their boxes.
TEST(SeasonWindow, LongScoresShowWholeInTheGamesList) {
  Main m;
  Write(m);
  FixtureGame f;  // LIONS 100,002 at HAWKS 33,001, with 70,000 rebounds
  f.name = QStringLiteral("long.GAM");
  // 33,334 events of three points make 100,002 for the first side.
  for (int i = 0; i < 33334; ++i) f.events << QStringLiteral("09:00,GF3,0-5,20,88");
  // 11,000 events of three points plus the free throw below make 33,001 for the second side.
  for (int i = 0; i < 11000; ++i) f.events << QStringLiteral("08:00,GF3,1-4,20,88");
  f.events << QStringLiteral("07:00,GFT,1-4");
  for (int i = 0; i < 70000; ++i) f.events << QStringLiteral("06:00,SDR,0-5");
  WriteFixture(m.games.path(), f);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  auto* list = m.control<ListView>(QStringLiteral("lvwGAMES"));
  QStringList scores;
  for (int r = 0; r < list->ItemCount(); ++r) {
    const QTreeWidgetItem* item = list->ItemAt(r);
    scores << item->text(GameCol::VisitorPoints) + u'-' + item->text(GameCol::HomePoints);
    for (const int c : {GameCol::VisitorPoints, GameCol::HomePoints})
      EXPECT_TRUE(TextFitsCell(list, list->model()->index(r, c))) << item->text(c).toStdString();
  }
  // The long game's score must appear as one joined pair of whole numbers.
  EXPECT_TRUE(scores.contains(QStringLiteral("100002-33001"))) << scores.join(u' ').toStdString();
  // The LIONS' season figures (14,000 rebounds a game): each shows whole in its box.
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  const int lions = teams->findText(QStringLiteral("LIONS-Senior"));
  ASSERT_GE(lions, 0);
  // Setting the index shows the choice, and the activated signal, which setCurrentIndex does not
  // send, starts the window's handler.
  teams->setCurrentIndex(lions);
  Q_EMIT teams->activated(lions);
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  const SeasonGames& g = m.window()->games();
  for (int f = 0; f < kFigureCount; ++f)
    for (int k = 0; k < 2; ++k) {
      const QLabel* l = m.control<QLabel>(FigureName(static_cast<Fig>(f)), k);
      // Each label shows the core's figure unchanged, and that text must fit whole.
      EXPECT_EQ(l->text(), g.Figures[static_cast<size_t>(f)][static_cast<size_t>(k)]) << l->objectName().toStdString();
      EXPECT_TRUE(TextFitsLabel(l)) << l->objectName().toStdString() << " " << l->text().toStdString();
    }
  // The players' season totals and averages: every figure whole in its column.
  for (int v = 0; v < 3; ++v) {
    const QTreeView* view = m.control<QTreeView>(QStringLiteral("lvwSTATjoueurs"), v);
    const QAbstractItemModel* model = view->model();
    ASSERT_GT(model->rowCount(), 0) << v;
    for (int c = 0; c < model->columnCount(); ++c) {
      if (view->isColumnHidden(c)) continue;
      for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex cell = model->index(r, c);
        EXPECT_TRUE(TextFitsCell(view, cell)) << v << " " << model->headerData(c, Qt::Horizontal).toString().toStdString()
                                               << " " << cell.data().toString().toStdString();
      }
    }
  }
}

// A game with four bytes of an event line overwritten is told once by the window, in one
// message naming the file and what of it is left out, not again when "Generate" reads it.
TEST(SeasonWindow, AnOverwrittenEventLineIsToldInOneMessage) {
  Main m;
  Write(m);
  const QString path = m.games.filePath(QStringLiteral("a.GAM"));
  QByteArray bytes = readBytes(path);
  // The line must be in the file as plain text before it is altered.
  ASSERT_TRUE(bytes.contains("1=10:00,GFG,0-5,20,88"));
  // Four raw bytes take the place of four characters, so the line keeps its length.
  writeBytes(path, bytes.replace("1=10:00,GFG,0-5,20,88", "1=10:00,GFG\xff\xfe\x07\x80,20,88"));
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  auto* teams = m.control<QComboBox>(QStringLiteral("lstequipes"));
  Q_EMIT teams->activated(teams->findText(QStringLiteral("LIONS-Senior")));
  m.control<QPushButton>(QStringLiteral("Command1"))->click();
  // Only one message is allowed after both the opening scan and Command1, so a second report of
  // the same file fails here.
  ASSERT_EQ(m.sink.messages.size(), 1) << m.sink.messages.join(u'|').toStdString();
  const QString& told = m.sink.messages[0];
  // The message opens with two table texts joined by ':', then the file's path, each followed by a
  // line break.
  EXPECT_TRUE(told.startsWith(Tr(1060, 0) + u':' + Tr(kDamagedFileTextId, 0) + u'\n' + path + u'\n'))
      << told.toStdString();
  // After a blank line, the message ends with the left-out records text.
  EXPECT_TRUE(told.endsWith(QStringLiteral("\n\n") + LeftOutRecordsText(1, 0))) << told.toStdString();
}

// The date pickers' calendars take Enter: the day shown becomes the bound.
TEST(SeasonWindow, CalendarsTakeEnter) {
  Main m;
  Write(m);
  m.mdi->Toolbar_ButtonClick(QStringLiteral("STATS"));
  ASSERT_NE(m.window(), nullptr);
  // The date box is ticked before a picker is used.
  m.control<QCheckBox>(QStringLiteral("chkdate"))->click();
  // Picker index 1 sets the upper bound, which is shown by lbldateau and kept as Dates.To.
  auto* picker = m.control<QToolButton>(QStringLiteral("DTdu"), 1);
  ASSERT_NE(picker, nullptr);
  ASSERT_NE(picker->menu(), nullptr);
  auto* calendar = picker->menu()->findChild<QCalendarWidget*>();
  ASSERT_NE(calendar, nullptr);
  calendar->setSelectedDate(QDate(2024, 1, 20));
  // The days are drawn by the calendar's inner table view, which is where the key is sent.
  auto* days = calendar->findChild<QTableView*>();
  ASSERT_NE(days, nullptr);
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // sendEvent delivers the event at once, so the bound is already set when it returns.
  QApplication::sendEvent(days, &enter);
  EXPECT_EQ(m.control<QLabel>(QStringLiteral("lbldateau"))->text(), QStringLiteral("2024-01-20"));
  EXPECT_EQ(m.window()->games().Dates.To, QStringLiteral("2024-01-20"));
}

}  // namespace

#include "Fixture.h"
#include "TextFit.h"
#include "scorecard/frmVIEW.h"
#include "platform/Fonts.h"
#include "foundation/StringTable.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

using namespace scorecard;

namespace {

int argc = 1;
char arg0[] = "frmVIEW_test";
char* argv[] = {arg0, nullptr};
QApplication* App() {
  static QApplication* app = [] {
    auto* a = new QApplication(argc, argv);
    RegisterFontSubstitutions();  // the program's fonts, as at its start
    return a;
  }();
  return app;
}

struct AppInit {
  AppInit() { App(); }
};

struct Window : AppInit, fixture::Env {
  frmVIEW view{m, reader, &sink};
  Window() {
    fixture::LiveOvertimeGame(*this);
    m.ViewGame.FileName = path();
    view.resize(1010, 660);
    view.GAMEIDLoad(false);
  }
  QLabel* box(TotalBox b, int t) { return view.findChild<QLabel*>(TotalBoxName(b) + QString::number(t)); }
  QStringList rowTexts(int t) {
    QStringList out;
    QTreeWidget* l = view.lvwSTAT(t);
    for (int i = 0; i < l->topLevelItemCount(); ++i) out << l->topLevelItem(i)->text(0);
    return out;
  }
  // Saves a picture of the window when BS_SCREENSHOT_DIR names a folder.
  void shot(const QString& name) {
    const QString dir = qEnvironmentVariable("BS_SCREENSHOT_DIR");
    if (dir.isEmpty()) return;
    view.show();
    QApplication::processEvents();
    view.grab().save(QDir(dir).filePath(name));
  }
};

}  // namespace

TEST(frmVIEW, ShowsTheMainTeamWithColumnsInDisplayOrder) {
  Window w;
  EXPECT_EQ(w.view.cmbTEAM()->currentIndex(), 1);
  EXPECT_FALSE(w.view.lvwSTAT(0)->isVisibleTo(&w.view));
  EXPECT_TRUE(w.view.lvwSTAT(1)->isVisibleTo(&w.view));
  QHeaderView* h = w.view.lvwSTAT(0)->header();
  for (int place = 0; place < kStatColumns; ++place)
    EXPECT_EQ(h->logicalIndex(place) + 1, DisplayOrder()[place]) << place;
  EXPECT_EQ(w.view.lvwSTAT(0)->headerItem()->text(colName - 1), "Player Name");
  EXPECT_EQ(w.view.lvwSTAT(0)->headerItem()->text(colRating - 1), "Rat.");
  EXPECT_EQ(w.view.lvwSTAT(0)->headerItem()->text(colS1 - 1), "DF");
  EXPECT_EQ(w.view.lvwSTAT(0)->headerItem()->text(kStatColumns), "ZZ1");
  EXPECT_EQ(w.rowTexts(0), QStringList({"0", "4", "5", "12"}));
  EXPECT_TRUE(w.view.lvwSTAT(0)->isColumnHidden(colSeconds - 1));
  EXPECT_FALSE(w.view.lvwSTAT(0)->isColumnHidden(colFGM - 1));

  w.view.cmbTEAM()->setCurrentIndex(0);
  Q_EMIT w.view.cmbTEAM()->activated(0);
  EXPECT_TRUE(w.view.lvwSTAT(0)->isVisibleTo(&w.view));
  EXPECT_FALSE(w.view.lvwSTAT(1)->isVisibleTo(&w.view));
  w.shot("scorecard-players.png");
}

// Before any game is read, the name column's caption is already in the chosen language.
TEST(frmVIEW, NameCaptionBeforeTheFirstGame) {
  App();
  for (const auto& [lang, caption] : {std::pair{0, "Player Name"}, std::pair{4000, "Nom du joueur"}}) {
    fixture::Env e;
    e.m.LanguageOffset = lang;
    frmVIEW view{e.m, e.reader, &e.sink};
    view.Form_Load();
    for (int t = 0; t < kTeams; ++t)
      EXPECT_EQ(view.lvwSTAT(t)->headerItem()->text(colName - 1), QString::fromUtf8(caption)) << lang;
  }
}

TEST(frmVIEW, TimerReloadShowsWhatItRead) {
  Window w;
  EXPECT_EQ(w.box(statTOTpts, 0)->text(), "22");
  QLabel* visitorPoints = w.view.findChild<QLabel*>("lblPTS0");
  ASSERT_NE(visitorPoints, nullptr);
  EXPECT_EQ(visitorPoints->text(), "60");
  // Another station records a three-pointer for player 12 meanwhile.
  w.reader.players[{0, 12}].F3Made = 1;
  w.reader.players[{0, 12}].F3Att = 1;
  w.reader.game.Score[0][0] = 63;

  w.view.TimerCoach.setInterval(10);
  w.view.TimerCoach.start();
  const int loads = w.reader.loads;
  while (w.reader.loads == loads) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  w.view.TimerCoach.stop();
  EXPECT_EQ(w.box(statTOTpts, 0)->text(), "25");
  EXPECT_EQ(w.box(statF3, 0)->text(), "2");
  EXPECT_EQ(visitorPoints->text(), "63");
  const QTreeWidget* l = w.view.lvwSTAT(0);
  QString points12;
  for (int i = 0; i < l->topLevelItemCount(); ++i)
    if (l->topLevelItem(i)->text(0) == "12") points12 = l->topLevelItem(i)->text(colPts - 1);
  EXPECT_EQ(points12, "5");
}

TEST(frmVIEW, TicksSortAndViewSwitches) {
  Window w;
  QTreeWidget* l = w.view.lvwSTAT(0);
  EXPECT_EQ(w.box(statTOTpts, 0)->text(), "22");
  // Unticking player 5 by the check box.
  l->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(w.box(statTOTpts, 0)->text(), "3");
  EXPECT_FALSE(w.view.card().list(0).find("K5")->checked);

  // Header clicks: points highest first, then lowest first.
  Q_EMIT l->header()->sectionClicked(colPts - 1);
  EXPECT_EQ(w.rowTexts(0), QStringList({"5", "12", "4", "0"}));
  Q_EMIT l->header()->sectionClicked(colPts - 1);
  EXPECT_EQ(w.rowTexts(0), QStringList({"0", "4", "12", "5"}));

  // A reload keeps the untick and the order.
  w.view.TimerCoach.setInterval(10);
  w.view.TimerCoach.start();
  const int loads = w.reader.loads;
  while (w.reader.loads == loads) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  w.view.TimerCoach.stop();
  EXPECT_EQ(w.rowTexts(0), QStringList({"0", "4", "12", "5"}));
  EXPECT_EQ(l->topLevelItem(3)->checkState(0), Qt::Unchecked);

  // Compact mode hides the made and attempted columns; lines replace players.
  w.m.ViewGame.ViewMadeAttempt = true;
  w.view.LoadStat();
  EXPECT_TRUE(l->isColumnHidden(colFGM - 1));
  EXPECT_FALSE(l->isColumnHidden(colFGPct - 1));
  w.m.ViewGame.ViewByLine = true;
  w.m.ViewGame.ViewMadeAttempt = false;
  w.view.clearLists();
  w.view.LoadStat();
  EXPECT_EQ(l->headerItem()->text(colName - 1), "Line");
  EXPECT_EQ(w.rowTexts(0).size(), 3);
  EXPECT_EQ(l->topLevelItem(0)->checkState(0), Qt::Checked);
  Q_EMIT w.view.cmbTEAM()->activated(0);
  w.view.cmbTEAM()->setCurrentIndex(0);
  w.shot("scorecard-lines.png");
}

// Every game type fits the header's type box in both languages, measured with the box's font.
TEST(frmVIEW, GameTypeFitsItsBoxInBothLanguages) {
  Window w;
  for (const int lang : {0, 4000}) {
    for (int type = 0; type <= 9; ++type) {
      w.m.LanguageOffset = lang;
      w.reader.game.GameType = type;
      w.view.GAMEIDLoad(false);
      const QString text = LoadResString(1250 + type + lang);
      QLabel* box = nullptr;
      for (QLabel* l : w.view.findChildren<QLabel*>())
        if (l->text() == text && l->indent() > 0) box = l;
      ASSERT_NE(box, nullptr) << text.toStdString();
      const int room = box->contentsRect().width() - 2 * box->indent();
      EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(text), room) << text.toStdString();
    }
  }
}

// Scores and counts of four, five and six digits show whole in their boxes, in a smaller font
// where a box is narrow, and in the lists' cells, in a column widened as far as they need; short
// figures get the design font and widths back.
TEST(frmVIEW, LongScoresShowWholeInTheirBoxes) {
  Window w;
  QLabel* total = w.view.findChild<QLabel*>(QStringLiteral("lblPTS0"));
  ASSERT_NE(total, nullptr);
  const QFont design = total->font();
  using P = PlayerStatRecord;
  for (const qint32 period : {1001, 10001, 100001}) {
    SCOPED_TRACE(period);
    GameRecord& g = w.reader.game;
    for (int t = 0; t < kTeams; ++t) {
      g.Score[t] = {0, period, period, period, period, period, 0, 0, 0};
      g.Score[t][0] = 5 * period;
      g.TeamFouls[t] = {0, period, period, period, period, period, 0, 0, 0};
    }
    g.LeadCount = {period, period, period};
    // Bea's threes: the three-point and the points boxes of the totals.
    const qint32 threes = period / 3 + 2;
    w.reader.players[{0, 5}] = fixture::Counters({{&P::F3Made, threes}, {&P::F3Att, threes}});
    w.view.GAMEIDLoad(true);
    EXPECT_EQ(total->text(), QString::number(5 * period));
    EXPECT_EQ(w.box(statF3pts, 0)->text(), QString::number(3 * threes));
    int shown = 0;
    for (const QLabel* label : w.view.findChildren<QLabel*>()) {
      if (!label->isVisibleTo(&w.view) || label->text().isEmpty() || label->wordWrap()) continue;
      shown += label->text() == QString::number(period);
      EXPECT_TRUE(TextFitsLabel(label)) << label->objectName().toStdString() << " " << label->text().toStdString();
    }
    // Per team the four period cells and the overtime cell of points and the four period cells
    // of fouls (the overtime's add the fourth period's); the three lead counts.
    EXPECT_EQ(shown, 2 * 9 + 3);
    // Bea's row in the list: her three-point and total counts and points, her rating.
    for (const QTreeWidget* list : {w.view.lvwSTAT(0), w.view.lvwSTAT(1)}) {
      for (int i = 0; i < list->topLevelItemCount(); ++i) {
        for (int c = colName; c <= kStatColumns; ++c) {
          if (list->isColumnHidden(c - 1)) continue;
          const QModelIndex cell = list->model()->index(i, c - 1);
          EXPECT_TRUE(TextFitsCell(list, cell)) << c << " " << cell.data().toString().toStdString();
        }
      }
    }
  }
  w.reader.game.Score[0][0] = 12;
  w.reader.players[{0, 5}] = fixture::Counters({{&P::F3Made, 1}, {&P::F3Att, 2}});
  w.view.GAMEIDLoad(true);
  EXPECT_EQ(total->font(), design);
  // Short figures: the list's columns are back to their design widths (15 twips a pixel).
  for (const int c : {colPts, colF3Pts, colF3M, colRating})
    EXPECT_EQ(w.view.lvwSTAT(0)->columnWidth(c - 1), ColumnWidth(c, false, false) / 15) << c;
}

namespace {

// A window in a language, opened on the fixture game as live or manual input.
struct LocalisedWindow : AppInit, fixture::Env {
  std::unique_ptr<frmVIEW> view;
  LocalisedWindow(int language, bool manual) {
    m.LanguageOffset = language;
    fixture::LiveOvertimeGame(*this);
    if (manual) reader.game.InputType = 1;
    m.ViewGame.FileName = path();
    view = std::make_unique<frmVIEW>(m, reader, &sink);
    view->resize(1010, 660);
    view->GAMEIDLoad(false);
  }
};

}  // namespace

TEST(frmVIEW, TextsFitTheirBoxesInBothLanguages) {
  for (int language : {0, 4000}) {
    for (bool manual : {false, true}) {
      SCOPED_TRACE(testing::Message() << "language " << language << (manual ? " manual" : " live"));
      LocalisedWindow w(language, manual);
      const QWidget* cover = w.view->findChild<QWidget*>("Shape3");
      ASSERT_NE(cover, nullptr);
      EXPECT_EQ(cover->isVisibleTo(w.view.get()), manual);
      for (const QLabel* label : w.view->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(w.view.get()) || label->text().isEmpty() || label->wordWrap()) continue;
        // Measured with the label's own font against its box.
        EXPECT_TRUE(TextFitsLabel(label)) << label->text().toStdString();
        // The grey box of a manual game hides a caption whole or leaves it whole.
        if (cover->isVisibleTo(w.view.get()) && label->geometry().intersects(cover->geometry())) {
          EXPECT_TRUE(cover->geometry().contains(label->geometry())) << label->text().toStdString();
        }
      }
      // The totals captions are shown whole, in a smaller font where they must be.
      for (int id : {1003, 1004, 1005, 1432, 1007, 1008, 1009, 1010, 1011}) {
        const QString text = Tr(id, language);
        bool found = false;
        for (const QLabel* label : w.view->findChildren<QLabel*>()) found = found || label->text() == text;
        EXPECT_TRUE(found) << text.toStdString();
      }
    }
  }
}

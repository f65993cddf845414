/*
 * Builds the player tab (tab 0) or the line tab (tab 1) of the season window. It holds a left
 * column with the selector, number and name, filter lists and a date range; the games list with
 * tick boxes; two chart images; three blocks of figure labels; and a records list. Each figure
 * label is stored in figures_ under a caption name and an index, and RefreshFigures fills it from
 * PlayerTabs::Caption with that same pair. Each user action goes to the core first, then the
 * widgets it touches are redrawn. QSignalBlocker keeps redraws by code from re-entering the
 * handlers. Localise sets the texts recorded in localised_.
 */
#include "season/lists/widgets/PlayerTabPage.h"

#include "season/lists/SeasonListsCore.h"
#include "season/lists/widgets/SeasonListModel.h"

#include "foundation/StringTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace season {

namespace {

// Column widths are in twips. For example, 225 gives 15 pixels.
constexpr int kTwipsPerPixel = 15;

// Each group holds one shot category's heading and the caption names of its made, attempts, points
// and percent figures.
struct Group {
  const char* title;
  const char* made;
  const char* attempts;
  const char* points;
  const char* percent;
};
// The nine groups follow the left-to-right order of the group heads in BuildFigures.
constexpr Group kGroups[] = {
    {"TOT", "jTOT", "jTOTa", "jTOTpts", "jTOTpct"}, {"2PT", "jF2", "jF2A", "jF2pts", "jF2pct"},
    {"3PT", "jF3", "jF3a", "jF3pts", "jF3pct"},     {"FT", "jFT", "jFTa", "jFTpts", "jFTpct"},
    {"FG", "jFG", "jFGA", "jFGpts", "jFGpct"},      {"LUL", "jLU", "jLUa", "jLUpts", "jLUpct"},
    {"LUR", "jLUD", "jLUDa", "jLUDpts", "jLUDpct"}, {"PB", "jPB", "jPBa", "jPBpts", "jPBpct"},
    {"DK", "jDK", "jDKa", "jDKpts", "jDKpct"},
};
QLabel* Plain(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::PlainText);
  return l;
}

// Lists are built with single whole-row selection, no editing, and a clickable header.
QTreeView* MakeList(QWidget* parent) {
  auto* v = new QTreeView(parent);
  v->setRootIsDecorated(false);
  v->setUniformRowHeights(true);
  v->setAllColumnsShowFocus(true);
  v->setSelectionBehavior(QAbstractItemView::SelectRows);
  v->setSelectionMode(QAbstractItemView::SingleSelection);
  v->setEditTriggers(QAbstractItemView::NoEditTriggers);
  v->header()->setStretchLastSection(false);
  v->header()->setSectionsClickable(true);
  return v;
}

// Widths are divided by 15 with no fitting to the cells. A width of 0 hides the column.
void ApplyWidths(QTreeView* view, const std::vector<SeasonColumn>& columns) {
  for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
    const int w = columns[static_cast<size_t>(c)].width / kTwipsPerPixel;
    view->header()->setSectionHidden(c, w == 0);
    if (w > 0) view->header()->resizeSection(c, w);
  }
}

}  // namespace

PlayerTabPage::PlayerTabPage(SeasonListsCore& core, int tab, QWidget* parent)
    : QWidget(parent), core_(core), tab_(tab) {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(4);

  left_ = new QWidget(this);
  auto* leftLayout = new QVBoxLayout(left_);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  combo_ = new QComboBox(left_);
  // The tab number is part of the name, giving Combo1_0 and Combo1_1.
  combo_->setObjectName(QStringLiteral("Combo1_%1").arg(tab));
  combo_->setMinimumWidth(200);
  leftLayout->addWidget(combo_);
  auto* who = new QHBoxLayout;
  number_ = Plain(QString(), left_);
  name_ = Plain(QString(), left_);
  QFont big = name_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  number_->setFont(big);
  name_->setFont(big);
  // Only the player tab shows a number. The line tab shows the name alone.
  if (tab == 0) who->addWidget(number_);
  who->addWidget(name_, 1);
  leftLayout->addLayout(who);
  BuildFilters(left_);
  grid->addWidget(left_, 0, 0, 1, 2);

  auto* gamesBox = new QHBoxLayout;
  enlarge_ = new QPushButton(QStringLiteral("<"), this);
  enlarge_->setFixedWidth(225 / kTwipsPerPixel);
  enlarge_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  gamesBox->addWidget(enlarge_);
  games_ = MakeList(this);
  games_->setObjectName(QStringLiteral("lvwJOUEURGAME%1").arg(tab));
  gamesModel_ = new SeasonListModel(core_.Tabs().Games(tab), core_.Tabs().GameColumns(), this);
  gamesModel_->SetBoldColumns({15, 19, 23, 27, 31, 35, 39, 43, 47});
  // A tick or untick updates the core's game set for this tab, and then every figure is
  // recomputed.
  gamesModel_->SetCheckable([this](int row, bool ticked) {
    core_.Tabs().GamesItemCheck(tab_, row, ticked);
    RefreshFigures();
  });
  games_->setModel(gamesModel_);
  gamesBox->addWidget(games_, 1);
  grid->addLayout(gamesBox, 0, 2, 1, 2);

  warning_ = Plain(QString(), this);
  warning_->setStyleSheet(QStringLiteral("color: rgb(208, 0, 0); font-weight: bold;"));
  auto* chartBox = new QVBoxLayout;
  for (int k = 0; k < 2; ++k) {
    charts_[k] = new QLabel(this);
    charts_[k]->setFixedSize(157, 250);
    // Chart labels are numbered 2 * tab + k, so the line tab's charts are picJoueur2 and
    // picJoueur3.
    charts_[k]->setObjectName(QStringLiteral("picJoueur%1").arg(2 * tab + k));
    chartBox->addWidget(charts_[k]);
  }
  chartSwitch_ = new QPushButton(QStringLiteral("Zones/Positions"), this);
  chartBox->addWidget(chartSwitch_);
  chartBox->addStretch(1);
  grid->addLayout(chartBox, 1, 0, Qt::AlignTop);

  auto* figures = new QWidget(this);
  BuildFigures(figures);
  grid->addWidget(figures, 1, 1, 1, 2, Qt::AlignTop);

  auto* recordsBox = new QVBoxLayout;
  recordsTitle_ = Plain(QString(), this);
  QFont bold = recordsTitle_->font();
  bold.setBold(true);
  recordsTitle_->setFont(bold);
  recordsBox->addWidget(recordsTitle_);
  records_ = MakeList(this);
  records_->setObjectName(QStringLiteral("lvwRECORD%1").arg(tab));
  recordsModel_ = new SeasonListModel(core_.Tabs().Records(tab), core_.Tabs().RecordColumns(), this);
  recordsModel_->SetBoldColumns({0, 1});
  records_->setModel(recordsModel_);
  records_->setMinimumWidth(270);
  recordsBox->addWidget(records_, 1);
  grid->addLayout(recordsBox, 1, 3);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(2, 1);

  // activated fires only on a user's choice, so the setCurrentIndex calls in Reload and ShowChosen
  // never reach Combo1_Click.
  connect(combo_, qOverload<int>(&QComboBox::activated), this, &PlayerTabPage::Combo1_Click);
  connect(enlarge_, &QPushButton::clicked, this, &PlayerTabPage::CMDenlargeJ_Click);
  connect(chartSwitch_, &QPushButton::clicked, this, &PlayerTabPage::Command2_Click);
  // The section index from 0 becomes a column from 1. Only the games model needs a refresh.
  connect(games_->header(), &QHeaderView::sectionClicked, this, [this](int logical) {
    core_.Tabs().GamesColumnClick(tab_, logical + 1);
    gamesModel_->Refresh();
  });
  // Texts are set before the first Reload so the games model has its headers.
  Localise();
  Reload();
}

void PlayerTabPage::BuildFilters(QWidget* box) {
  // The box must already have a QVBoxLayout, as left_ does in the constructor.
  auto* layout = qobject_cast<QVBoxLayout*>(box->layout());
  auto* criteria = Plain(QString(), box);
  // Each pair in localised_ holds a label and its text id. Localise sets the text, so it starts
  // empty here.
  localised_.emplace_back(criteria, 1306);
  layout->addWidget(criteria);
  auto* lists = new QGridLayout;
  lists->setVerticalSpacing(1);
  struct Place {
    TabFilter filter;
    int id;
    const char* text;
    int row, col;
  };
  std::vector<Place> places = {{TabFilter::lstOUJ, 1304, "", 0, 0},
                               {TabFilter::lstSAISIEJ, 1206, "", 0, 1},
                               {TabFilter::lstTYPEPARTIEJ, 1122, "", 2, 0}};
  // The position filter exists only on the player tab, with a fixed title and no text id.
  if (tab_ == 0) places.push_back({TabFilter::lstposition, 0, "Position", 2, 1});
  for (const Place& p : places) {
    QLabel* title = Plain(QString::fromLatin1(p.text), box);
    if (p.id) localised_.emplace_back(title, p.id);
    lists->addWidget(title, p.row, p.col);
    auto* list = new QListWidget(box);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setMaximumWidth(150);
    // The lstOUJ list is 42 high, the other first-row lists 60, and the second-row lists 120.
    list->setMaximumHeight(p.filter == TabFilter::lstOUJ ? 42 : (p.row == 0 ? 60 : 120));
    filters_[p.filter] = list;
    connect(list, &QListWidget::itemClicked, this, [this, f = p.filter, list] { FilterClicked(f, list); });
    lists->addWidget(list, p.row + 1, p.col);
  }
  layout->addLayout(lists, 1);
  auto* dates = new QGridLayout;
  dateSwitch_ = new QCheckBox(QStringLiteral("Date"), box);
  dates->addWidget(dateSwitch_, 0, 0, 1, 2);
  for (int k = 0; k < 2; ++k) {
    QLabel* bound = Plain(QString(), box);
    // The first bound takes text 1404 and the second text 1370.
    localised_.emplace_back(bound, k == 0 ? 1404 : 1370);
    dates->addWidget(bound, 1, k);
    pickers_[k] = new QDateEdit(box);
    pickers_[k]->setCalendarPopup(true);
    pickers_[k]->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    dates->addWidget(pickers_[k], 3, k);
    dateLabels_[k] = Plain(QString(), box);
    dateLabels_[k]->setAutoFillBackground(true);
    dateLabels_[k]->setAlignment(Qt::AlignCenter);
    dates->addWidget(dateLabels_[k], 2, k);
    connect(pickers_[k], &QDateEdit::dateChanged, this, [this, k](const QDate& d) {
      // Picker indexes are 2 * tab + k, so the line tab's pickers are 2 and 3. The date captions
      // and figures are redrawn after each change.
      core_.Tabs().DTduJ_Change(2 * tab_ + k, d);
      RefreshDates();
      RefreshFigures();
    });
  }
  // clicked, unlike toggled, is not emitted by the setChecked call in RefreshDates.
  connect(dateSwitch_, &QCheckBox::clicked, this, [this](bool on) {
    core_.Tabs().chkdateJ_Click(tab_, on);
    RefreshDates();
    RefreshFigures();
  });
  layout->addLayout(dates);
}

void PlayerTabPage::BuildFigures(QWidget* box) {
  // Three blocks (total, per game, per minute), each the shot grid of the games tab (made,
  // attempts, rate in the total block, points) and a line of the other statistics.
  auto* g = new QGridLayout(box);
  g->setContentsMargins(0, 0, 0, 0);
  g->setHorizontalSpacing(3);
  g->setVerticalSpacing(0);
  QFont small = box->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  // Each label is stored under its name and index. A pair used twice would replace the earlier
  // label, which would then never be filled. The indexes below keep every pair unique within a
  // tab.
  const auto figure = [this, box, &small](const QString& name, int index) {
    QLabel* l = Plain(QString(), box);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumWidth(36);
    l->setFont(small);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    figures_[{name, index}] = l;
    return l;
  };
  // A heading with id 0 keeps its fixed text. Any other id is listed for Localise.
  const auto heading = [this, box, &small](int id, const QString& fixed, bool bold = false) {
    QLabel* l = Plain(fixed, box);
    QFont f = small;
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    if (id) localised_.emplace_back(l, id);
    return l;
  };
  struct Head {
    int id;
    const char* text;
  };
  const Head groupHeads[] = {{0, "Tot"}, {0, "2PT"}, {0, "3PT"}, {0, "FT"}, {0, "FG"},
                             {1365, ""}, {1366, ""}, {0, "PB"}, {0, "DK"}};
  const Head otherHeads[] = {{0, "PF"}, {0, "TF"}, {0, "Ast"}, {0, "BS"}, {0, "ST"}, {0, "TO"},
                             {1371, ""}, {1372, ""}, {0, "TR"}, {0, "U1"}, {0, "U2"}};
  const char* const others[] = {"jFAUTE", "jTFaute", "jA", "jBS", "jST", "jTO", "jORB", "jDRB", "jTRB", "jAUTRE", "jAUTRE2"};
  int row = 0;
  for (int v = 0; v < 3; ++v) {
    // The index is 3 * tab + v. For example, the line tab's per-minute block uses 5.
    const int item = 3 * tab_ + v;
    QLabel* caption = heading(v == 0 ? 0 : (v == 1 ? 1177 : 1179), v == 0 ? QStringLiteral(" TOTAL") : QString(), true);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    g->addWidget(caption, row, 0, 1, 5);
    // The per-minute warning shares the caption row of the third block.
    if (v == 2) g->addWidget(warning_, row, 5, 1, 7);
    // Games and time in the total block, time and rating per game, rating per minute.
    if (v == 0) {
      // The game count appears once per tab, with index tab_.
      g->addWidget(heading(1307, QString()), row, 5, 1, 2);
      g->addWidget(figure(QStringLiteral("jGAME"), tab_), row, 7);
    }
    if (v <= 1) {
      g->addWidget(heading(1024, QString()), row, 8);
      // The time index is 2 * tab + v. For example, the line tab's per-game time is jTEMPS 3.
      g->addWidget(figure(QStringLiteral("jTEMPS"), 2 * tab_ + v), row, 9, 1, 2);
    }
    if (v >= 1) {
      g->addWidget(heading(1005, QString()), row, v == 1 ? 5 : 8, 1, 2);
      // The rating sits at column 7 per game and column 10 per minute. Its index is 2 * tab + v -
      // 1, so the player tab's per-minute rating is jEFF 1.
      g->addWidget(figure(QStringLiteral("jEFF"), 2 * tab_ + v - 1), row, v == 1 ? 7 : 10);
    }
    ++row;
    for (int k = 0; k < 9; ++k) {
      g->addWidget(heading(groupHeads[k].id, QString::fromLatin1(groupHeads[k].text)), row, 1 + k);
    }
    ++row;
    const struct {
      int id;
      const char* text;
      int part;  // 0 made, 1 attempts, 2 rate, 3 points
    } rows[] = {{1342, "", 0}, {1343, "", 1}, {0, "%", 2}, {0, "PTS", 3}};
    for (const auto& r : rows) {
      // The rate row exists only in the total block, so the other blocks have three shot rows.
      if (r.part == 2 && v != 0) continue;
      g->addWidget(heading(r.id, QString::fromLatin1(r.text)), row, 0);
      for (int k = 0; k < 9; ++k) {
        const Group& gr = kGroups[k];
        const char* name = r.part == 0 ? gr.made : r.part == 1 ? gr.attempts : r.part == 2 ? gr.percent : gr.points;
        // Percent labels take index tab_, since they exist once per tab. The other rows take the
        // block's item index.
        g->addWidget(figure(QString::fromLatin1(name), r.part == 2 ? tab_ : item), row, 1 + k);
      }
      ++row;
    }
    for (int k = 0; k < 11; ++k) {
      QLabel* h = heading(otherHeads[k].id, QString::fromLatin1(otherHeads[k].text));
      // The U1 and U2 heads carry object names, so Localise can give them the user statistics'
      // abbreviations.
      if (k >= 9) h->setObjectName(QString::fromLatin1(otherHeads[k].text));
      g->addWidget(h, row, k);
      // Each figure sits on the row below its head, which is why row advances by two.
      g->addWidget(figure(QString::fromLatin1(others[k]), item), row + 1, k);
    }
    row += 2;
  }
  // The stretch row below the last block keeps the blocks packed at the top.
  g->setRowStretch(row, 1);
}

// This returns nullptr for a name and index pair that BuildFigures never created.
QLabel* PlayerTabPage::Figure(const QString& name, int index) const {
  const auto it = figures_.find({name, index});
  return it == figures_.end() ? nullptr : it->second;
}

QListWidget* PlayerTabPage::FilterList(TabFilter filter) {
  const auto it = filters_.find(filter);
  return it == filters_.end() ? nullptr : it->second;
}

void PlayerTabPage::FillFilter(QListWidget* list, TabFilter filter) {
  const season::FilterList& f = core_.Tabs().Filter(tab_, filter);
  // The list is rebuilt from the core's items and selection flags, one flag per item.
  const QSignalBlocker block(list);
  list->clear();
  for (int i = 0; i < f.items.size(); ++i) {
    auto* item = new QListWidgetItem(f.items.at(i), list);
    item->setSelected(f.selected[static_cast<size_t>(i)]);
  }
  // Clearing the current row with NoUpdate removes the focus mark but keeps the selection.
  list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void PlayerTabPage::FilterClicked(TabFilter filter, QListWidget* list) {
  QStringList entries;
  // In MultiSelection a click toggles one item, so the whole selected set is read again.
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->isSelected()) entries << list->item(i)->text();
  }
  {
    const QSignalBlocker block(list);
    list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  }
  // The core receives every selected entry of the list, not just the clicked one.
  core_.Tabs().SetFilter(tab_, filter, entries);
  RefreshFigures();
}

void PlayerTabPage::Localise() {
  SeasonHost& host = core_.Host();
  const qint16 lang = host.LanguageOffset();
  for (auto& [label, id] : localised_) label->setText(Tr(id, lang));
  recordsTitle_->setText(Tr(tab_ == 0 ? 1405 : 1412, lang));
  warning_->setText(Tr(1383, lang));
  chartSwitch_->setToolTip(Tr(1410, lang));
  QStringList headers;
  for (int c = 0; c < static_cast<int>(core_.Tabs().GameColumns().size()); ++c) headers << core_.Tabs().GameHeader(c);
  gamesModel_->SetHeaders(headers);
  // Each of the three blocks has one U1 and one U2 head, and all are found by object name.
  for (QLabel* l : findChildren<QLabel*>()) {
    if (l->objectName() == QLatin1String("U1")) l->setText(host.UserStatAbbreviation(0));
    if (l->objectName() == QLatin1String("U2")) l->setText(host.UserStatAbbreviation(1));
  }
}

void PlayerTabPage::Reload() {
  {
    // The selector is refilled from the lists' entries and set to the core's chosen entry with its
    // signals blocked.
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(core_.Lists().ComboEntries(tab_));
    combo_->setCurrentIndex(core_.Tabs().Chosen(tab_));
  }
  for (auto& [kind, list] : filters_) FillFilter(list, kind);
  RefreshDates();
  gamesModel_->Reload();
  ApplyWidths(games_, core_.Tabs().GameColumns());
  // The figures come last, after the selector, filters, dates and games reflect the core.
  RefreshFigures();
}

void PlayerTabPage::ShowChosen() {
  const QSignalBlocker block(combo_);
  combo_->setCurrentIndex(core_.Tabs().Chosen(tab_));
}

void PlayerTabPage::RefreshDates() {
  const PlayerTabs& t = core_.Tabs();
  const bool on = t.DateSwitch(tab_);
  {
    const QSignalBlocker block(dateSwitch_);
    dateSwitch_->setChecked(on);
  }
  for (int k = 0; k < 2; ++k) {
    const QSignalBlocker block(pickers_[k]);
    pickers_[k]->setDate(t.Picker(2 * tab_ + k));
    pickers_[k]->setEnabled(on);
    QPalette p = dateLabels_[k]->palette();
    p.setColor(QPalette::Window, Qt::black);
    // The date captions show yellow on black while the date switch is on, and grey on black while
    // it is off.
    p.setColor(QPalette::WindowText, on ? QColor(255, 255, 0) : QColor(128, 128, 128));
    dateLabels_[k]->setPalette(p);
  }
  dateLabels_[0]->setText(t.Caption(QStringLiteral("lbldateduJ"), tab_));
  dateLabels_[1]->setText(t.Caption(QStringLiteral("lbldateauJ"), tab_));
}

void PlayerTabPage::RefreshFigures() {
  const PlayerTabs& t = core_.Tabs();
  for (auto& [key, label] : figures_) label->setText(t.Caption(key.first, key.second));
  // The number always uses index 0, and the name uses the tab's index.
  number_->setText(t.Caption(QStringLiteral("lblNO"), 0));
  name_->setText(t.Caption(QStringLiteral("lblNom"), tab_));
  warning_->setVisible(t.MinuteWarning(tab_));
  gamesModel_->Refresh();
  // The records are reloaded rather than refreshed, since their rows come from the current
  // selection.
  recordsModel_->Reload();
  ApplyWidths(records_, core_.Tabs().RecordColumns());
  RefreshCharts();
}

void PlayerTabPage::RefreshCharts() {
  const PlayerTabs& t = core_.Tabs();
  for (int k = 0; k < 2; ++k) {
    const QImage& image = t.picJoueur(2 * tab_ + k);
    // A null image clears the chart.
    charts_[k]->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
  }
  charts_[0]->setVisible(t.picJoueurShown(2 * tab_));
  charts_[1]->setVisible(t.picJoueurShown(2 * tab_ + 1));
}

// The games list is reloaded, not just refreshed, because a new choice brings other games, and the
// widths are reapplied to the new rows.
void PlayerTabPage::Combo1_Click(int entry) {
  core_.Combo1_Click(tab_, entry);
  gamesModel_->Reload();
  ApplyWidths(games_, core_.Tabs().GameColumns());
  RefreshFigures();
}

void PlayerTabPage::Command2_Click() {
  core_.Tabs().Command2_Click(tab_);
  RefreshCharts();
}

void PlayerTabPage::CMDenlargeJ_Click() {
  core_.Tabs().CMDenlargeJ_Click(tab_);
  // The wide state hides the left column so the games list takes its room, and the arrow points
  // the way back.
  const bool wide = core_.Tabs().Wide(tab_);
  enlarge_->setText(wide ? QStringLiteral(">") : QStringLiteral("<"));
  left_->setVisible(!wide);
  games_->raise();
}

}  // namespace season

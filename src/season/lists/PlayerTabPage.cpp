/*
 * Builds the controls of one player or line tab on a page and converts each design place in twips
 * to pixels. It connects the controls to two sources of state: the lists core, which holds rows,
 * figures and charts, and SeasonGames, which holds the tab's filter choices. Each user event goes
 * to one of these cores, and RefreshFigures then copies every shown value back into the widgets.
 * The page finds figure labels in figures_ by (object name, index), the same key the core's
 * Caption uses to answer. Updates made by code are wrapped in signal blockers, so that setting a
 * control does not run its handler again.
 */
#include "season/lists/PlayerTabPage.h"

#include "season/lists/Placement.h"
#include "season/lists/SeasonListModel.h"
#include "season/lists/SeasonListsCore.h"

#include "season/games/SeasonGames.h"

#include "shell/Controls.h"
#include "shell/WindowUtil.h"

#include "platform/Colour.h"

#include "foundation/StringTable.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTreeView>

namespace season {

namespace {

// Design widths are in twips, and dividing by 15 gives pixels, as PagePlace does: a 1500-twip
// column is 100 px wide.
constexpr int kTwipsPerPixel = 15;

// One shot group of a figure block. It holds its header text, a string id that replaces that text
// when the id is non-zero, and the object names of its made, attempts, percent and points figure
// labels.
struct Group {
  const char* title;
  int id;
  const char* made;
  const char* attempts;
  const char* percent;
  const char* points;
};
// Nine groups in left-to-right order. The header and figures of group k sit at x = 3480 + 800·k
// twips, so the last group starts at 9880.
constexpr Group kGroups[] = {
    {"Tot", 0, "jTOT", "jTOTa", "jTOTpct", "jTOTpts"},   {"2PT", 0, "jF2", "jF2A", "jF2pct", "jF2pts"},
    {"3PT", 0, "jF3", "jF3a", "jF3pct", "jF3pts"},       {"FT", 0, "jFT", "jFTa", "jFTpct", "jFTpts"},
    {"FG", 0, "jFG", "jFGA", "jFGpct", "jFGpts"},        {"", 1365, "jLU", "jLUa", "jLUpct", "jLUpts"},
    {"", 1366, "jLUD", "jLUDa", "jLUDpct", "jLUDpts"},   {"PB", 0, "jPB", "jPBa", "jPBpct", "jPBpts"},
    {"DK", 0, "jDK", "jDKa", "jDKpct", "jDKpts"},
};
// A count shown in the lower row of a block: its header text or string id, and the object name of
// its figure label.
struct Other {
  const char* title;
  int id;
  const char* name;
};
// Eleven counts placed at x = 2900 + 700·k. Entries 9 and 10 take their headers from the host's
// user stat abbreviations, so their titles in this table are never shown.
constexpr Other kOthers[] = {{"PF", 0, "jFAUTE"}, {"TF", 0, "jTFaute"}, {"Ast", 0, "jA"},     {"BS", 0, "jBS"},
                             {"ST", 0, "jST"},    {"TO", 0, "jTO"},     {"", 1371, "jORB"},   {"", 1372, "jDRB"},
                             {"TR", 0, "jTRB"},   {"U1", 0, "jAUTRE"},  {"U2", 0, "jAUTRE2"}};

// Creates a label owned by page at r. Plain text keeps any markup characters in a name literal. A
// points value of 0 keeps the page's font size. Bold is set either way, so false also clears an
// inherited bold.
QLabel* MakeLabel(QWidget* page, const QString& text, const QRect& r, bool bold = false, double points = 0) {
  auto* l = new QLabel(text, page);
  l->setTextFormat(Qt::PlainText);
  QFont f = l->font();
  if (points > 0) f.setPointSizeF(points);
  f.setBold(bold);
  l->setFont(f);
  l->setGeometry(r);
  return l;
}

// Converts each column's twip width to pixels. A width under 15 twips comes to 0 and hides the
// column, as for the game list's file, team and two shot columns, whose widths are 0.
void ApplyWidths(QTreeView* view, const std::vector<SeasonColumn>& columns) {
  const int count = static_cast<int>(columns.size());
  for (int c = 0; c < count; ++c) {
    const int w = columns[static_cast<size_t>(c)].width / kTwipsPerPixel;
    view->header()->setSectionHidden(c, w == 0);
    // A last column that stretches takes the rest of the list's width; the others widen to
    // their longest text (a French game type, a long game's figure).
    if (w > 0 && !(c == count - 1 && view->header()->stretchLastSection())) FitColumnToCells(view, c, w);
  }
}

}  // namespace

// Builds every control in a fixed order and ends with Reload. The player tab's number label starts
// empty and is filled from the core once a player is chosen; the line tab's label shows a fixed
// translated text. SetControlIndex tells same-named controls apart by the tab number, or by
// 2·tab+k for controls that come in pairs.
PlayerTabPage::PlayerTabPage(std::shared_ptr<SeasonListsCore> core, SeasonGames& games, int tab, QWidget* page)
    : QObject(page), core_(std::move(core)), gamesCore_(games), tab_(tab), page_(page) {
  SeasonHost& host = core_->Host();
  const qint16 lang = host.LanguageOffset();
  number_ = MakeLabel(page, tab == 0 ? QString() : Tr(1026, lang), PagePlace(270, 465, 1000, 330), true, 11);
  number_->setObjectName(QStringLiteral("lblNO"));
  SetControlIndex(number_, tab);
  name_ = MakeLabel(page, QString(), PagePlace(1300, 465, 4300, 330), true, 11);
  name_->setObjectName(QStringLiteral("lblNom"));
  SetControlIndex(name_, tab);
  MakeLabel(page, Tr(1023, lang), PagePlace(270, 840, 3000, 240));
  combo_ = new QComboBox(page);
  combo_->setObjectName(QStringLiteral("Combo1"));
  SetControlIndex(combo_, tab);
  combo_->setGeometry(PagePlace(270, 1080, 5115, 315));
  // activated fires only when the user chooses an entry, so setting the index in Reload or
  // RefreshFigures does not start a new walk.
  connect(combo_, qOverload<int>(&QComboBox::activated), this, &PlayerTabPage::Combo1_Click);

  enlarge_ = new QPushButton(QStringLiteral("<"), page);
  enlarge_->setObjectName(QStringLiteral("CMDenlargeJ"));
  SetControlIndex(enlarge_, tab);
  enlarge_->setGeometry(PagePlace(5625, 450, 225, 3795));
  connect(enlarge_, &QPushButton::clicked, this, &PlayerTabPage::CMDenlargeJ_Click);
  games_ = NewSeasonListView(page, PagePlace(5850, 465, 9135, 3780));
  games_->setObjectName(QStringLiteral("lvwJOUEURGAME"));
  SetControlIndex(games_, tab);
  gamesModel_ = new SeasonListModel(core_->Tabs().Games(tab), core_->Tabs().GameColumns(), games_);
  // Bolds the nine points columns: group k's points sit at 15 + 4·k in the per-game row, giving
  // 15, 19 and so on up to 47.
  gamesModel_->SetBoldColumns({15, 19, 23, 27, 31, 35, 39, 43, 47});
  QStringList headers;
  // Headers come from the core, so tagged columns are translated and columns 55 and 56 carry the
  // user stat abbreviations.
  for (int c = 0; c < static_cast<int>(core_->Tabs().GameColumns().size()); ++c) headers << core_->Tabs().GameHeader(c);
  gamesModel_->SetHeaders(headers);
  // When the user changes a tick, the core updates that row's flag and recounts the tab. Ticks set
  // while gamesCore_.Loading is up are ignored, so loading does not set off recounts.
  gamesModel_->SetCheckable([this](int row, bool ticked) {
    if (gamesCore_.Loading) return;
    core_->Tabs().GamesItemCheck(tab_, row, ticked);
    RefreshFigures();
  });
  games_->setModel(gamesModel_);
  // The sort goes to the core with the column counted from 1, so logical section 0 becomes 1.
  // Refresh then shows the reordered rows.
  connect(games_->header(), &QHeaderView::sectionClicked, this, [this](int logical) {
    core_->Tabs().GamesColumnClick(tab_, logical + 1);
    gamesModel_->Refresh();
  });

  // Figure labels are built here but only get their text when RefreshFigures runs.
  BuildFigures(page);

  MakeLabel(page, Tr(tab == 0 ? 1405 : 1412, lang), PagePlace(10770, 4395, 4290, 240), true);
  records_ = NewSeasonListView(page, PagePlace(10770, 4635, 4290, 5160));
  records_->setObjectName(QStringLiteral("lvwRECORD"));
  SetControlIndex(records_, tab);
  // The game where a record was set fills the rest of the list, a point smaller than the other
  // lists so that a date and an opponent such as "@ HAWKS-Senior+" fit whole. A name still too
  // long is cut in its middle: the date and the "+" of an equalled record stay in sight.
  QFont smaller = records_->font();
  smaller.setPointSizeF(smaller.pointSizeF() - 1);
  records_->setFont(smaller);
  records_->header()->setStretchLastSection(true);
  records_->setTextElideMode(Qt::ElideMiddle);
  recordsModel_ = new SeasonListModel(core_->Tabs().Records(tab), core_->Tabs().RecordColumns(), records_);
  recordsModel_->SetBoldColumns({0, 1});
  records_->setModel(recordsModel_);

  // Two chart labels share one spot and are indexed 2·tab+k, like the core's pictures. Command2
  // flips which of them are visible.
  for (int k = 0; k < 2; ++k) {
    charts_[k] = new QLabel(page);
    charts_[k]->setObjectName(QStringLiteral("picJoueur"));
    SetControlIndex(charts_[k], 2 * tab + k);
    charts_[k]->setGeometry(PagePlace(270, 5520, 2415, 3780));
    charts_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  auto* chartSwitch = new QPushButton(QStringLiteral("Zones/Positions"), page);
  chartSwitch->setObjectName(QStringLiteral("Command2"));
  SetControlIndex(chartSwitch, tab);
  // Escaped so the translated text shows as written rather than being read as rich text.
  chartSwitch->setToolTip(Tr(1410, lang).toHtmlEscaped());
  chartSwitch->setGeometry(PagePlace(270, 9360, 2415, 330));
  connect(chartSwitch, &QPushButton::clicked, this, &PlayerTabPage::Command2_Click);

  BuildFilters(page);
  // Reload must run last: its RefreshFigures touches the filter boxes, the date controls and the
  // warning label, which stay null until BuildFigures and BuildFilters have run.
  Reload();
}

// Lays out three blocks from top to bottom: the totals (v 0), then the per-game view (v 1) and the
// per-minute view (v 2) that LoadPlayerTotals fills. Counts use index 3·tab+v, matching the core's
// b+v. jTEMPS uses 2·tab+v for v 0 and 1, and jEFF uses 2·tab+v−1 for v 1 and 2. In the line tab's
// last block, for example, counts take index 5 and jEFF index 3.
void PlayerTabPage::BuildFigures(QWidget* page) {
  SeasonHost& host = core_->Host();
  const qint16 lang = host.LanguageOffset();
  constexpr double kPoints = 7;
  constexpr int kRow = 225;
  // Adds a sunken figure panel and stores it in figures_ under (name, index), the key that
  // RefreshFigures passes to the core's Caption.
  const auto figure = [this, page](const QString& name, int index, int x, int y, int w = 750) {
    QLabel* l = MakeLabel(page, QString(), PagePlace(x, y, w, 210), false, kPoints);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    ShowSunkenSides(l);
    l->setObjectName(name);
    SetControlIndex(l, index);
    figures_[{name, index}] = l;
  };
  // A centred header: the translated string when id is non-zero, otherwise the literal text.
  const auto head = [page, lang](const char* text, int id, int x, int y, int w = 750, bool bold = false) {
    QLabel* l = MakeLabel(page, id ? Tr(id, lang) : QString::fromLatin1(text), PagePlace(x, y, w, 210), bold, kPoints);
    l->setAlignment(Qt::AlignCenter);
    return l;
  };
  // Block tops in twips, with rows kRow (225) apart. In the totals block the headers sit at 4935,
  // the four figure rows run from 5160 to 5835, the lower headers sit at 6060 and their figures at
  // 6285. That block ends at 6495, before the next one starts at 6540.
  const int tops[] = {4710, 6540, 8145};
  const QString captions[] = {QStringLiteral(" TOTAL"), Tr(1177, lang), Tr(1179, lang)};
  for (int v = 0; v < 3; ++v) {
    const int item = 3 * tab_ + v;
    int y = tops[v];
    QLabel* caption = MakeLabel(page, captions[v], PagePlace(2900, y, 3000, 210), true, kPoints + 1);
    caption->setObjectName(v == 0 ? QStringLiteral("Label24") : (v == 1 ? QStringLiteral("Label25") : QStringLiteral("Label27")));
    if (v == 0) {
      head("", 1307, 6000, y, 850);
      figure(QStringLiteral("jGAME"), tab_, 6900, y);
    }
    if (v <= 1) {
      head("", 1024, 7750, y);
      figure(QStringLiteral("jTEMPS"), 2 * tab_ + v, 8550, y, 750);
    }
    if (v >= 1) {
      // Right-aligned against its box: "Efficacité" is longer than "Rating". The box stands clear
      // of the records list beside it, as the other boxes stand from each other.
      head("", 1005, 9300, y, 780)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      figure(QStringLiteral("jEFF"), 2 * tab_ + v - 1, 10110, y, 570);
    }
    // The minute warning shares the caption row of the last block; RefreshFigures shows it only
    // while the core's MinuteWarning is set.
    if (v == 2) {
      warning_ = MakeLabel(page, Tr(1383, lang), PagePlace(5400, y, 4000, 210), true, kPoints);
      warning_->setObjectName(QStringLiteral("lblMINWarning"));
      SetControlIndex(warning_, tab_);
      warning_->setStyleSheet(QStringLiteral("color: rgb(208, 0, 0);"));
    }
    y += kRow;
    for (int k = 0; k < 9; ++k) head(kGroups[k].title, kGroups[k].id, 3480 + 800 * k, y);
    y += kRow;
    const struct {
      const char* text;
      int id;
      int part;
    } rows[] = {{"", 1342, 0}, {"", 1343, 1}, {"%", 0, 2}, {"PTS", 0, 3}};
    for (const auto& r : rows) {
      // The percent row appears only in the totals block. Its figures are indexed by tab because
      // the core keeps one percent text per tab.
      if (r.part == 2 && v != 0) continue;
      head(r.text, r.id, 2900, y, 550);
      for (int k = 0; k < 9; ++k) {
        const Group& g = kGroups[k];
        const char* name = r.part == 0 ? g.made : r.part == 1 ? g.attempts : r.part == 2 ? g.percent : g.points;
        figure(QString::fromLatin1(name), r.part == 2 ? tab_ : item, 3480 + 800 * k, y);
      }
      y += kRow;
    }
    for (int k = 0; k < 11; ++k) {
      const Other& o = kOthers[k];
      QString title = o.id ? Tr(o.id, lang) : QString::fromLatin1(o.title);
      if (k == 9 || k == 10) title = host.UserStatAbbreviation(k - 9);
      QLabel* h = MakeLabel(page, title, PagePlace(2900 + 700 * k, y, 650, 210), false, kPoints);
      h->setAlignment(Qt::AlignCenter);
      // Each count's figure sits one row below its header.
      figure(QString::fromLatin1(o.name), item, 2900 + 700 * k, y + kRow, 650);
    }
  }
}

// Builds the filter boxes and date controls for this tab's filters. The position box exists only
// on the player tab; since there is only one, it gets no control index.
void PlayerTabPage::BuildFilters(QWidget* page) {
  const qint16 lang = core_->Host().LanguageOffset();
  MakeLabel(page, Tr(1306, lang), PagePlace(270, 1560, 5000, 240), true);
  MakeLabel(page, Tr(1122, lang), PagePlace(270, 1860, 1500, 240));
  MakeLabel(page, Tr(1304, lang), PagePlace(1860, 1860, 1500, 240));
  MakeLabel(page, Tr(1206, lang), PagePlace(1860, 2700, 1700, 240));
  if (tab_ == 0) MakeLabel(page, QStringLiteral("Position"), PagePlace(3960, 1860, 1425, 240));
  // The input list is wide enough for its longest entry in French ("Au jeu sans temps").
  const struct {
    const char* name;
    QRect place;
  } boxes[] = {{"lstOUJ", PagePlace(1860, 2100, 1700, 510)},
               {"lstTYPEPARTIEJ", PagePlace(270, 2100, 1485, 1860)},
               {"lstSAISIEJ", PagePlace(1860, 2940, 2010, 735)},
               {"lstposition", PagePlace(3960, 2100, 1425, 1000)}};
  for (int k = 0; k < (tab_ == 0 ? 4 : 3); ++k) {
    auto* box = new QListWidget(page);
    box->setObjectName(QString::fromLatin1(boxes[k].name));
    if (k < 3) SetControlIndex(box, tab_);
    box->setGeometry(boxes[k].place);
    box->setSelectionMode(QAbstractItemView::MultiSelection);
    filters_[static_cast<size_t>(k)] = box;
    // A click copies that entry's selection into the matching CriteriaList (the tab's place, type
    // or input list, or the shared positions), clears the list's current entry and refilters.
    // Clicks made during loading, or on a row outside the list, are dropped.
    connect(box, &QListWidget::itemClicked, this, [this, k, box](QListWidgetItem* item) {
      CriteriaList* lists[] = {&gamesCore_.PlayerTabs[static_cast<size_t>(tab_)].Place,
                               &gamesCore_.PlayerTabs[static_cast<size_t>(tab_)].Type,
                               &gamesCore_.PlayerTabs[static_cast<size_t>(tab_)].Input, &gamesCore_.Positions};
      CriteriaList* list = lists[k];
      const int row = box->row(item);
      if (gamesCore_.Loading || row < 0 || row >= list->count()) return;
      list->Selected[static_cast<size_t>(row)] = item->isSelected();
      list->Current = -1;
      core_->FilterPlayerGames(tab_);
      RefreshFigures();
    });
  }
  dateSwitch_ = new QCheckBox(page);
  dateSwitch_->setObjectName(QStringLiteral("chkdateJ"));
  SetControlIndex(dateSwitch_, tab_);
  dateSwitch_->setGeometry(PagePlace(270, 4080, 300, 240));
  MakeLabel(page, QStringLiteral("Date"), PagePlace(570, 4080, 600, 240));
  // The date switch and the two pickers pass the change to SeasonGames, and the figures are then
  // redrawn.
  connect(dateSwitch_, &QCheckBox::clicked, this, [this](bool on) {
    gamesCore_.chkdateJ_Click(tab_, on);
    RefreshFigures();
  });
  // For each side, the x of its caption, date label and picker: From at 270, 780 and 1890, and To
  // at 2310, 2670 and 3780.
  const int lefts[2][3] = {{270, 780, 1890}, {2310, 2670, 3780}};
  for (int k = 0; k < 2; ++k) {
    MakeLabel(page, Tr(k == 0 ? 1404 : 1370, lang), PagePlace(lefts[k][0], 4380, 500, 240));
    dateLabels_[k] = MakeLabel(page, QString(), PagePlace(lefts[k][1], 4380, 1080, 255));
    dateLabels_[k]->setObjectName(k == 0 ? QStringLiteral("lbldateduJ") : QStringLiteral("lbldateauJ"));
    SetControlIndex(dateLabels_[k], tab_);
    dateLabels_[k]->setAutoFillBackground(true);
    dateLabels_[k]->setAlignment(Qt::AlignCenter);
    pickers_[k] = new QToolButton(page);
    pickers_[k]->setObjectName(QStringLiteral("DTduJ"));
    SetControlIndex(pickers_[k], 2 * tab_ + k);
    pickers_[k]->setGeometry(PagePlace(lefts[k][2], 4350, 330, 315));
    // Picker k reports as 2·tab+k, so the core can tell apart the two pickers of both tabs.
    calendars_[k] = AttachDropDownCalendar(pickers_[k], lang, [this, k](const QDate& d) {
      gamesCore_.DTduJ_Change(2 * tab_ + k, d);
      RefreshFigures();
    });
  }
}

// Copies the tab's filter state from SeasonGames into the controls with their signals blocked, so
// no handler recounts in return. A box is refilled when its entry count differs from its list's.
// The selections are then copied entry by entry, which needs the two counts to match.
void PlayerTabPage::RefreshFilters() {
  const PlayerTabFilters& f = gamesCore_.PlayerTabs[static_cast<size_t>(tab_)];
  const CriteriaList* lists[] = {&f.Place, &f.Type, &f.Input, &gamesCore_.Positions};
  for (int k = 0; k < 4; ++k) {
    QListWidget* box = filters_[static_cast<size_t>(k)];
    if (!box) continue;
    const CriteriaList& list = *lists[k];
    const QSignalBlocker block(box);
    if (box->count() != list.count()) {
      box->clear();
      for (const QString& e : list.Entries) box->addItem(e);
    }
    for (int i = 0; i < list.count(); ++i) box->item(i)->setSelected(list.Selected[static_cast<size_t>(i)]);
    // Clears the current row without changing the selection.
    box->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
  }
  const DateRange& d = f.Dates;
  {
    const QSignalBlocker block(dateSwitch_);
    dateSwitch_->setChecked(d.On);
  }
  const QString texts[] = {d.From, d.To};
  for (int k = 0; k < 2; ++k) {
    dateLabels_[k]->setText(texts[k]);
    // Date labels show on black, in the core's label colour.
    QPalette p = dateLabels_[k]->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, ToQColor(d.LabelColour));
    dateLabels_[k]->setPalette(p);
    pickers_[k]->setEnabled(d.PickersEnabled);
    const QSignalBlocker block(calendars_[k]);
    calendars_[k]->setSelectedDate(k == 0 ? d.PickFrom : d.PickTo);
  }
  // Wide mode moves the toggle to the left edge and widens the list from 9135 to 14625 twips, over
  // the filters. CMDenlargeJ_Click raises the list and toggle above the filters before this runs.
  const bool wide = f.Wide;
  enlarge_->setText(wide ? QStringLiteral(">") : QStringLiteral("<"));
  enlarge_->setGeometry(PagePlace(wide ? 135 : 5625, 450, 225, 3795));
  games_->setGeometry(PagePlace(wide ? 360 : 5850, 465, wide ? 14625 : 9135, 3780));
}

void PlayerTabPage::CMDenlargeJ_Click() {
  games_->raise();
  enlarge_->raise();
  gamesCore_.CMDenlargeJ_Click(tab_);
  RefreshFilters();
}

// Returns null when no figure was built under that name and index.
QLabel* PlayerTabPage::Figure(const QString& name, int index) const {
  const auto it = figures_.find({name, index});
  return it == figures_.end() ? nullptr : it->second;
}

// Refills the selector without firing activated, then rebuilds the rows and column widths before
// the figures are refreshed.
void PlayerTabPage::Reload() {
  {
    const QSignalBlocker block(combo_);
    combo_->clear();
    combo_->addItems(core_->Lists().ComboEntries(tab_));
    combo_->setCurrentIndex(core_->Tabs().Chosen(tab_));
  }
  gamesModel_->Reload();
  ApplyWidths(games_, core_->Tabs().GameColumns());
  RefreshFigures();
}

// Pulls every shown value back from the cores in turn: filters, selector, each figure's caption,
// the number and name labels, the warning, the rows, the records and the charts.
void PlayerTabPage::RefreshFigures() {
  RefreshFilters();
  const PlayerTabs& t = core_->Tabs();
  {
    const QSignalBlocker block(combo_);
    if (combo_->count() != core_->Lists().ComboEntries(tab_).size()) {
      combo_->clear();
      combo_->addItems(core_->Lists().ComboEntries(tab_));
    }
    combo_->setCurrentIndex(t.Chosen(tab_));
  }
  for (auto& [key, label] : figures_) label->setText(t.Caption(key.first, key.second));
  number_->setText(t.Caption(QStringLiteral("lblNO"), tab_));
  name_->setText(t.Caption(QStringLiteral("lblNom"), tab_));
  warning_->setVisible(t.MinuteWarning(tab_));
  // A changed row count means the rows were replaced, so the model reloads and the widths are
  // refitted. With the same count, only ticks and cells are refreshed.
  if (gamesModel_->rowCount() != t.Games(tab_).Count()) {
    gamesModel_->Reload();
    ApplyWidths(games_, t.GameColumns());
  } else {
    gamesModel_->Refresh();
  }
  // Records are reloaded every time, because the core rebuilds their rows on each recount.
  recordsModel_->Reload();
  ApplyWidths(records_, t.RecordColumns());
  for (int k = 0; k < 2; ++k) {
    const QImage& image = t.picJoueur(2 * tab_ + k);
    // A null image shows as an empty pixmap.
    charts_[k]->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    charts_[k]->setVisible(t.picJoueurShown(2 * tab_ + k));
  }
}

// The core walks the ticked games for the chosen entry and replaces the rows, so the model reloads
// before the figures are redrawn.
void PlayerTabPage::Combo1_Click(int entry) {
  core_->Combo1_Click(tab_, entry);
  gamesModel_->Reload();
  ApplyWidths(games_, core_->Tabs().GameColumns());
  RefreshFigures();
}

// Flips which of the two charts is shown.
void PlayerTabPage::Command2_Click() {
  core_->Tabs().Command2_Click(tab_);
  RefreshFigures();
}

}  // namespace season

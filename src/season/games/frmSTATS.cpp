/*
 * Builds the season window's games tab as Qt widgets and mirrors a SeasonGames core into them.
 * Each user action on a control calls the matching core handler and then refresh(), which writes
 * the core's whole state back into the controls; while it does so mirroring_ is set, so the
 * signals that those writes raise are turned away instead of reaching the core again. The game
 * list is rebuilt whole only when rowsChanged_ is set or its row count differs from the core's;
 * otherwise ticks, results and colours are patched in place. The constructor also links the core
 * to the main window's print entries and to a wait window for the folder scan.
 */
#include "season/games/frmSTATS.h"

#include "shell/ApplyLanguage.h"
#include "season/games/SeasonWindowTexts.h"
#include "shell/Controls.h"
#include "shell/ListView.h"
#include "shell/LongWork.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"

#include "platform/Colour.h"
#include "foundation/GameFileHeader.h"
#include "foundation/ListSort.h"
#include "foundation/StringTable.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <vector>

namespace {

// Twips per pixel: every design value in twips is divided by 15, so a 1450-twip column becomes 96
// pixels.
constexpr int kTwips = 15;
// The games list's two points columns, in twips: three digits; a longer score widens them.
constexpr int kPointsWidth = 600;
// The least widths of the type and input columns; showRows widens them to fit their cells.
constexpr int kTypeWidth = 1250, kInputWidth = 1000;
// The design places are relative to the tab container, tab strip included.
constexpr int kStrip = 24;

// Converts a design rectangle in twips to pixels on the tab page, moved up by the tab strip. For
// example Place(255, 930, 3225, 315) gives x 17, y 62 - 24 = 38, width 215, height 21; the
// divisions truncate.
QRect Place(int left, int top, int width, int height) {
  return QRect(left / kTwips, top / kTwips - kStrip, width / kTwips, height / kTwips);
}

// Works on a copy of the given palette and returns it, so the caller must set it back on the
// widget.
QPalette YellowOnBlack(QPalette p) {
  p.setColor(QPalette::Base, Qt::black);
  p.setColor(QPalette::Window, Qt::black);
  p.setColor(QPalette::Text, Qt::yellow);
  p.setColor(QPalette::WindowText, Qt::yellow);
  p.setColor(QPalette::ButtonText, Qt::yellow);
  p.setColor(QPalette::Button, Qt::black);
  return p;
}

// The scan's wait window: the program's long work, one step per file.
class WaitProgress : public SeasonProgress {
 public:
  explicit WaitProgress(Module1& state) : work_(state) {}
  void Show(qint32 maximum, const QString& message) override { work_.Begin(message, maximum); }
  // The value passed is not used: the long work advances one step on each call.
  void Step(qint32) override { work_.Step(); }
  void Close() override { work_.End(); }

 private:
  LongWork work_;
};

}  // namespace

// The controls of the window, by design name.
struct frmSTATS::Controls {
  // Non-owning pointers: each widget is created with a tab page as its Qt parent, which deletes
  // it.
  QLineEdit* txtDIR = nullptr;
  QComboBox* lstequipes = nullptr;
  QListWidget* lstOU = nullptr;
  QListWidget* lstTYPEPARTIE = nullptr;
  QListWidget* lstSAISIE = nullptr;
  QCheckBox* chkdate = nullptr;
  QLabel* lbldatedu = nullptr;
  QLabel* lbldateau = nullptr;
  // The two date pickers, 0 the range's start and 1 its end, each paired with the drop-down
  // calendar of the same index.
  std::array<QToolButton*, 2> DTdu{};
  std::array<QCalendarWidget*, 2> calendars{};
  QPushButton* CMDenlarge = nullptr;
  ListView* lvwGAMES = nullptr;
  QLabel *lblNBGAMES = nullptr, *lblRES = nullptr, *lblRESREC = nullptr, *lblRESVIS = nullptr;
  std::array<QLabel*, 2> lblNOMSTAT{};
  // Indexed by Fig, then 0 the chosen team and 1 its opponents, as in SeasonGames::Figures.
  std::array<std::array<QLabel*, 2>, kFigureCount> figures{};
  // Index 0 the chosen team ahead, 1 its opponents, 2 tied, as in LeadTexts.
  std::array<QLabel*, 3> ePOSn{}, ePOSt{};
  std::array<QLabel*, 2> courtstat{}, courtstatZONE{};
};

namespace {

// Creates a widget owned by parent with its design name and place; an index of 0 or more makes it
// a member of the control array of that name, -1 leaves it out of any array.
template <class T>
T* Make(QWidget* parent, const QString& name, const QRect& r, int index = -1) {
  auto* w = new T(parent);
  w->setObjectName(name);
  if (index >= 0) SetControlIndex(w, index);
  w->setGeometry(r);
  return w;
}

// A caption: plain text, 240 twips high, showing its design text, with a positive id set as its
// tag; an id of 0 leaves no tag.
QLabel* MakeLabel(QWidget* parent, const QString& name, int id, const QString& design, int left, int top,
                  int width = 1200, int index = -1) {
  auto* l = Make<QLabel>(parent, name, Place(left, top, width, 240), index);
  l->setTextFormat(Qt::PlainText);
  l->setText(design);
  if (id > 0) SetTag(l, QString::number(id));
  return l;
}

QLabel* ValueLabel(QWidget* parent, const QString& name, int index, const QRect& r) {
  auto* l = Make<QLabel>(parent, name, r, index);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// A multi-selection list, so that each click toggles one entry, drawn yellow on black.
QListWidget* CriteriaBox(QWidget* parent, const QString& name, const QRect& r, int index = -1) {
  auto* l = Make<QListWidget>(parent, name, r, index);
  l->setSelectionMode(QAbstractItemView::MultiSelection);
  l->setPalette(YellowOnBlack(l->palette()));
  return l;
}

}  // namespace

// Without a sink given, messages go to a message box sink created on this window and held by
// boxSink_; the core gets the main window's state and court pictures.
frmSTATS::frmSTATS(MDI& mdi, MessageSink* sink, QWidget* parent)
    : Form<QWidget>(QStringLiteral("frmSTATS"), parent),
      mdi_(mdi),
      sink_(sink ? *sink : *(boxSink_ = std::make_unique<MessageBoxSink>(this))),
      games_(std::make_unique<SeasonGames>(mdi.state(), mdi.courts(), sink_)),
      c_(std::make_unique<Controls>()),
      progress_(std::make_unique<WaitProgress>(mdi.state())) {
  games_->setProgress(progress_.get());
  setObjectName(QStringLiteral("frmSTATS"));
  SetTag(this, QStringLiteral("1045"));
  setWindowTitle(QStringLiteral("Season Statistics"));
  resize(1020, 700);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  // Two pixels from the left, as from the top: restored on a 1024 x 768 screen, the window with
  // its frame's borders then fits the main window's width whole.
  tabs_->setGeometry(2, 2, 15180 / kTwips, 9945 / kTwips);
  // English captions; LocaliseSeasonWindowTexts replaces those for which it finds a localised
  // text.
  const char* tabTexts[] = {"Games", "Team by Player", "Team by Line", "Player", "Line"};
  for (const char* t : tabTexts) tabs_->addTab(new QWidget(tabs_), QString::fromLatin1(t));
  // Only the games tab's controls are built here; the other four pages stay empty widgets.
  buildGamesTab();

  // The main window's print entries are what the core starts from.
  for (const QString& key : SeasonGames::MenuKeys())
    if (QAction* a = mdi_.MenuItem(key)) games_->Menu[key] = a->isEnabled();
  // Each change the core makes to a print entry goes straight to the main window's action; a key
  // with no action there is passed over, both here and when Menu is seeded above.
  games_->MenuChanged = [this](const QString& key, bool enabled) {
    if (QAction* a = mdi_.MenuItem(key)) a->setEnabled(enabled);
  };
}

frmSTATS::~frmSTATS() = default;

QWidget* frmSTATS::page(int index) const { return tabs_->widget(index); }

// The window owns the port; the core holds only a raw pointer, valid as long as this window keeps
// the port.
void frmSTATS::SetListsPort(std::unique_ptr<SeasonListsPort> lists) {
  lists_ = std::move(lists);
  games_->setListsPort(lists_.get());
}

void frmSTATS::buildGamesTab() {
  QWidget* p = page(0);
  Controls& c = *c_;
  MakeLabel(p, QStringLiteral("Label1"), 1301, QStringLiteral("Games Folder"), 135, 480, 3000);
  c.txtDIR = Make<QLineEdit>(p, QStringLiteral("txtDIR"), Place(255, 930, 3225, 315));
  // The folder is set only through the browse button; the field just shows the core's Folder.
  c.txtDIR->setReadOnly(true);
  auto* browse = Make<QPushButton>(p, QStringLiteral("cmdFILTER"), Place(3525, 945, 450, 330));
  browse->setText(QStringLiteral("..."));
  SetTag(browse, QStringLiteral("0-1369"));
  connect(browse, &QPushButton::clicked, this, [this] { cmdFILTER_Click(); });

  MakeLabel(p, QStringLiteral("Label14"), 1306, QStringLiteral("Game Selection Criterias"), 150, 1350, 3800);
  MakeLabel(p, QStringLiteral("Label2"), 1305, QStringLiteral("Team"), 255, 1635);
  c.lstequipes = Make<QComboBox>(p, QStringLiteral("lstequipes"), Place(255, 1875, 3720, 315));
  c.lstequipes->setPalette(YellowOnBlack(c.lstequipes->palette()));
  // activated is raised only by a user's choice, not by setCurrentIndex; the mirroring_ test
  // guards it all the same.
  connect(c.lstequipes, &QComboBox::activated, this, [this](int index) {
    if (mirroring_) return;
    games_->lstequipes_Click(index);
    refresh();
  });
  MakeLabel(p, QStringLiteral("Label3"), 1122, QStringLiteral("Game Type"), 255, 2205, 1560);
  c.lstTYPEPARTIE = CriteriaBox(p, QStringLiteral("lstTYPEPARTIE"), Place(255, 2445, 1485, 1860));
  MakeLabel(p, QStringLiteral("Label12"), 1304, QStringLiteral("Where"), 1830, 2205, 2115);
  c.lstOU = CriteriaBox(p, QStringLiteral("lstOU"), Place(1830, 2445, 2115, 510));
  MakeLabel(p, QStringLiteral("Label13"), 1206, QStringLiteral("Input Type"), 1830, 3330, 2115);
  c.lstSAISIE = CriteriaBox(p, QStringLiteral("lstSAISIE"), Place(1830, 3570, 2115, 735));
  // Connects a criteria list to a core handler given as a member pointer; the handler gets the
  // clicked row and the selection state the click has just left the entry in.
  auto criteria = [this](QListWidget* list, void (SeasonGames::*click)(int, bool)) {
    connect(list, &QListWidget::itemClicked, this, [this, list, click](QListWidgetItem* item) {
      if (mirroring_) return;
      (games_.get()->*click)(list->row(item), item->isSelected());
      refresh();
    });
  };
  criteria(c.lstOU, &SeasonGames::lstOU_Click);
  criteria(c.lstTYPEPARTIE, &SeasonGames::lstTYPEPARTIE_Click);
  criteria(c.lstSAISIE, &SeasonGames::lstSAISIE_Click);

  c.chkdate = Make<QCheckBox>(p, QStringLiteral("chkdate"), Place(315, 4560, 300, 240));
  // clicked comes only from the user, so setChecked in refresh does not reach the core.
  connect(c.chkdate, &QCheckBox::clicked, this, [this](bool on) {
    if (mirroring_) return;
    games_->chkdate_Click(on);
    refresh();
  });
  c.lbldatedu = ValueLabel(p, QStringLiteral("lbldatedu"), -1, Place(660, 4560, 1080, 255));
  c.DTdu[0] = Make<QToolButton>(p, QStringLiteral("DTdu"), Place(1770, 4530, 330, 315), 0);
  MakeLabel(p, QStringLiteral("Label21"), 1370, QStringLiteral("to"), 2160, 4560, 330);
  c.lbldateau = ValueLabel(p, QStringLiteral("lbldateau"), -1, Place(2490, 4560, 1080, 255));
  c.DTdu[1] = Make<QToolButton>(p, QStringLiteral("DTdu"), Place(3600, 4530, 330, 315), 1);
  for (QLabel* l : {c.lbldatedu, c.lbldateau}) {
    l->setAutoFillBackground(true);
    l->setPalette(YellowOnBlack(l->palette()));
  }
  // Each picker a drop-down calendar: a day clicked or taken with Enter is the range's bound.
  for (int i = 0; i < 2; ++i)
    c.calendars[static_cast<size_t>(i)] =
        AttachDropDownCalendar(c.DTdu[static_cast<size_t>(i)], mdi_.state().LanguageOffset, [this, i](const QDate& d) {
          // A date signalled while refresh sets a calendar's selection is ignored.
          if (mirroring_) return;
          games_->DTdu_Change(i, d);
          refresh();
        });
  auto* generate = Make<QPushButton>(p, QStringLiteral("Command1"), Place(1328, 4920, 1575, 315));
  generate->setText(QStringLiteral("Generate"));
  SetTag(generate, QStringLiteral("1367-1368"));

  c.CMDenlarge = Make<QPushButton>(p, QStringLiteral("CMDenlarge"), Place(4170, 465, 225, 4875));
  c.CMDenlarge->setText(QStringLiteral("<"));
  // Raising the list and its button puts them above their sibling controls before the core changes
  // the list's left edge and width, which refresh then applies.
  connect(c.CMDenlarge, &QPushButton::clicked, this, [this] {
    c_->lvwGAMES->raise();
    c_->CMDenlarge->raise();
    games_->CMDenlarge_Click();
    refresh();
  });
  // Sorting is left to the core (lvwGAMES_ColumnClick), so the shown order always matches the
  // core's Rows; showRows pairs item r with Rows[r] and depends on it.
  c.lvwGAMES = Make<ListView>(p, QStringLiteral("lvwGAMES"), Place(4395, 465, 10590, 4875));
  c.lvwGAMES->SetCheckboxes(true);
  c.lvwGAMES->SetSortOnHeaderClick(false);
  struct Head {
    const char* text;
    int width;
    Qt::Alignment align;
  };
  // The visible columns, widths in twips; a width of 0 hides the key and tally columns.
  // GameColumnTag takes the column 1-based, hence i + 1.
  const Head heads[GameCol::Visible] = {
      {"Date", 1450, Qt::AlignLeft},  {"Type", kTypeWidth, Qt::AlignHCenter},  {"Results", 1000, Qt::AlignHCenter},
      {"Away", 2200, Qt::AlignLeft},  {"PTS", kPointsWidth, Qt::AlignHCenter},    {"Home", 2200, Qt::AlignLeft},
      {"PTS", kPointsWidth, Qt::AlignHCenter}, {"Input", kInputWidth, Qt::AlignHCenter}, {"Location", 3500, Qt::AlignLeft},
      {"GAMEFILE", 0, Qt::AlignLeft}, {"TEAMID", 0, Qt::AlignLeft},      {"Vis", 0, Qt::AlignHCenter},
      {"Temps", 0, Qt::AlignHCenter}, {"Rec", 0, Qt::AlignHCenter},      {"Temps", 0, Qt::AlignHCenter},
      {"Tie", 0, Qt::AlignHCenter},   {"Temps", 0, Qt::AlignHCenter}};
  for (int i = 0; i < GameCol::Visible; ++i)
    c.lvwGAMES->AddColumn(QString::fromLatin1(heads[i].text), GameColumnTag(i + 1), heads[i].width / kTwips,
                          heads[i].align);
  // Only column 0 carries the tick. The ticks showRows sets also raise itemChanged, which
  // mirroring_ turns away.
  connect(c.lvwGAMES, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
    if (mirroring_ || column != 0) return;
    const int row = c_->lvwGAMES->indexOfTopLevelItem(item);
    games_->lvwGAMES_ItemCheck(row, c_->lvwGAMES->Checked(item));
    refresh();
  });
  // A sort reorders the core's rows, so the list must be rebuilt whole, not patched.
  connect(c.lvwGAMES, &ListView::ColumnClick, this, [this](int column) {
    games_->lvwGAMES_ColumnClick(column);
    rowsChanged_ = true;
    refresh();
  });
  connect(c.lvwGAMES, &QTreeWidget::itemDoubleClicked, this, [this] { lvwGAMES_DblClick(); });

  // Summary.
  MakeLabel(p, QStringLiteral("Label15"), 1202, QStringLiteral("Results"), 3000, 5400);
  // Each entry: the caption's name, text id, design text and left edge in twips, then the value
  // label to fill, its design name and its width.
  const struct {
    const char* name;
    int id;
    const char* design;
    int left;
    QLabel** value;
    const char* valueName;
    int valueWidth;
  } summary[] = {{"Label16", 1307, "Games", 3000, &c.lblNBGAMES, "lblNBGAMES", 500},
                 {"Label17", 1202, "Results", 4600, &c.lblRES, "lblRES", 1100},
                 {"Label18", 1028, "Home", 6800, &c.lblRESREC, "lblRESREC", 1100},
                 {"Label19", 1027, "Visitor", 9000, &c.lblRESVIS, "lblRESVIS", 1100}};
  for (const auto& s : summary) {
    MakeLabel(p, QString::fromLatin1(s.name), s.id, QString::fromLatin1(s.design), s.left, 5715, 1000);
    // Each value starts right after its caption, with room for a record such as 210-190-12,
    // and ends at least 100 twips before the next caption.
    *s.value = ValueLabel(p, QString::fromLatin1(s.valueName), -1, Place(s.left + 1000, 5715, s.valueWidth, 240));
    (*s.value)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Index 0 shows the chosen team's name from the core; index 1 is a fixed caption over the
  // opponents' block.
  c.lblNOMSTAT[0] = ValueLabel(p, QStringLiteral("lblNOMSTAT"), 0, Place(3000, 6015, 9120, 240));
  c.lblNOMSTAT[0]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  c.lblNOMSTAT[1] = MakeLabel(p, QStringLiteral("lblNOMSTAT"), 1198, QStringLiteral("Opponent"), 3015, 7920, 9120, 1);
  for (QLabel* l : c.lblNOMSTAT) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  // The figure labels must exist before the margin loop below, which reads c.figures.
  buildFigureBlocks();
  // The values keep a little room on both sides, so that two neighbours never touch.
  std::vector<QLabel*> values = {c.lblNBGAMES, c.lblRES, c.lblRESREC, c.lblRESVIS};
  for (const auto& pair : c.figures) values.insert(values.end(), pair.begin(), pair.end());
  for (size_t i = 0; i < 3; ++i) values.insert(values.end(), {c.ePOSn[i], c.ePOSt[i]});
  for (QLabel* l : values) l->setContentsMargins(2, 0, 2, 0);

  // Charts.
  for (int i = 0; i < 2; ++i) {
    // The chosen team's charts on the left, its opponents' on the right; the two pictures of a
    // side share one place and refresh shows only one of them.
    const int left = i == 0 ? 285 : 12390;
    c.courtstat[static_cast<size_t>(i)] = Make<QLabel>(p, QStringLiteral("courtstat"), Place(left, 5550, 2415, 3810), i);
    c.courtstatZONE[static_cast<size_t>(i)] =
        Make<QLabel>(p, QStringLiteral("courtstatZONE"), Place(left, 5550, 2415, 3810), i);
    for (QLabel* l : {c.courtstat[static_cast<size_t>(i)], c.courtstatZONE[static_cast<size_t>(i)]}) {
      l->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    auto* swap = Make<QPushButton>(p, QStringLiteral("Command3"), Place(i == 0 ? 270 : 12405, 9420, 2415, 315), i);
    swap->setText(QStringLiteral("Zones/Positions"));
    SetTag(swap, QStringLiteral("0-1410"));
    // The button of side i switches which of that side's two pictures is shown.
    connect(swap, &QPushButton::clicked, this, [this, i] {
      games_->Command3_Click(i);
      refresh();
    });
  }
}

void frmSTATS::buildFigureBlocks() {
  QWidget* p = page(0);
  Controls& c = *c_;
  // The grid: columns Tot, 2PT, 3PT, FT, FG, LUL, LUR, PB, DK; rows made, attempts, rate, points.
  const Fig grid[4][9] = {
      {eTOT, eF2, eF3, eFT, eFG, eLU, eLUD, ePB, eDK},
      {eTOTa, eF2A, eF3a, eFTa, eFGA, eLUa, eLUDa, ePBa, eDKa},
      {eTOTpct, eF2pct, eF3pct, eFTpct, eFGpct, eLUpct, eLUDpct, ePBpct, eDKpct},
      {eTOTpts, eF2pts, eF3pts, eFTpts, eFGpts, eLUpts, eLUDpts, ePBpts, eDKpts}};
  // Column captions with their text ids; an id of 0 leaves a caption without a tag.
  const struct {
    const char* text;
    int id;
  } columns[9] = {{"Tot", 0}, {"2PT", 0}, {"3PT", 0}, {"FT", 0}, {"FG", 0}, {"LUL", 1365}, {"LUR", 1366}, {"PB", 0}, {"DK", 0}};
  const struct {
    const char* text;
    int id;
  } rows[4] = {{"M", 1342}, {"A", 1343}, {"%", 0}, {"", 0}};
  // The second line's figures, in the order of secondHeads.
  const Fig second[11] = {eFAUTE, eTFaute, eA, eBS, eST, eTO, eORB, eDRB, eTRB, eAUTRE, eAUTRE2};
  const struct {
    const char* text;
    int id;
  } secondHeads[11] = {{"PF", 0}, {"TF", 0}, {"Ast", 0}, {"BS", 0}, {"ST", 0}, {"TO", 0},
                       {"OR", 1371}, {"DR", 1372}, {"TR", 0}, {"U1", 0}, {"U2", 0}};
  // The grid ends left of the possession box (x 10680); its row headings are one letter wide,
  // so that each column has room for a three-digit average such as 229.15.
  constexpr int kLeft = 4050, kHeads = 350, kCol = 690, kRow = 225, kPossession = 10680;
  // The running index of the Label26 captions; the U1 and U2 captions do not advance it.
  int heading = 0;
  auto head = [&](const QString& text, int id, int left, int top, int width) {
    QLabel* l = nullptr;
    // The user-statistic captions are named lblU1/lblU2 and end with the index of their block, 0
    // for the team (second line at y 7470) and 1 for the opponents (y 9375, above 8000), so
    // LocaliseSeasonWindowTexts can find them and write the abbreviations.
    if (text == QLatin1String("U1") || text == QLatin1String("U2")) {
      l = ValueLabel(p, QStringLiteral("lbl") + text, heading % 2 == 0 ? 0 : 1, Place(left, top, width, kRow));
      SetControlIndex(l, top > 8000 ? 1 : 0);
      l->setText(text);
    } else {
      l = ValueLabel(p, QStringLiteral("Label26"), heading++, Place(left, top, width, kRow));
      l->setText(text);
      if (id > 0) SetTag(l, QString::number(id));
    }
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  };
  // Two blocks: k = 0 the chosen team at y 6510, k = 1 its opponents at y 8415; every value label
  // of a block takes k as its index.
  for (int k = 0; k < 2; ++k) {
    const int top = k == 0 ? 6510 : 8415;
    // Column col starts at 4050 + 350 + col × 690 twips: column 0 at 4400, column 8 at 9920 ending
    // at 10610, left of the possession box at 10680.
    for (int col = 0; col < 9; ++col)
      head(QString::fromLatin1(columns[col].text), columns[col].id, kLeft + kHeads + col * kCol, top - kRow, kCol);
    for (int r = 0; r < 4; ++r) {
      head(QString::fromLatin1(rows[r].text), rows[r].id, kLeft, top + r * kRow, kHeads);
      for (int col = 0; col < 9; ++col) {
        const Fig f = grid[r][col];
        c.figures[f][static_cast<size_t>(k)] =
            ValueLabel(p, FigureName(f), k, Place(kLeft + kHeads + col * kCol, top + r * kRow, kCol, kRow));
      }
    }
    // The second line sits 60 twips below the four grid rows: 6510 + 900 + 60 = 7470 for the first
    // block.
    const int line = top + 4 * kRow + 60;
    // The second line has no row headings: it starts at the grid's left edge.
    constexpr int kSecondCol = (kPossession - 100 - kLeft) / 11;
    // Eleven columns of (10680 - 100 - 4050) / 11 = 593 twips, truncated: the last starts at 9980
    // and ends at 10573, more than 100 twips short of the possession box.
    for (int i = 0; i < 11; ++i) {
      const int left = kLeft + i * kSecondCol;
      head(QString::fromLatin1(secondHeads[i].text), secondHeads[i].id, left, line, kSecondCol);
      c.figures[second[i]][static_cast<size_t>(k)] =
          ValueLabel(p, FigureName(second[i]), k, Place(left, line + kRow, kSecondCol, kRow));
    }
    // The rating stands left of the grid, at x 3000, on the block's top row.
    head(QStringLiteral("Rating"), 1005, 3000, top, 1000);
    c.figures[eEFF][static_cast<size_t>(k)] = ValueLabel(p, FigureName(eEFF), k, Place(3000, top + kRow, 1000, kRow));
    QFont big = c.figures[eEFF][static_cast<size_t>(k)]->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    c.figures[eEFF][static_cast<size_t>(k)]->setFont(big);
    c.figures[eEFF][static_cast<size_t>(k)]->setMinimumHeight(30);
    // The rating value is placed again 480 twips high, about two rows, to hold its larger bold
    // font.
    c.figures[eEFF][static_cast<size_t>(k)]->setGeometry(Place(3000, top + kRow, 1000, 480));
  }
  // Possession.
  auto* possession = ValueLabel(p, QStringLiteral("Label28"), -1, Place(kPossession, 6510 - 2 * kRow, 1300, kRow));
  // The heading sits two rows above the first block's top, at y 6510 - 450 = 6060 twips.
  possession->setText(QStringLiteral("POSSESSION"));
  const struct {
    const char* name;
    int id;
    const char* text;
    int top;
    int index;
  } leads[3] = {{"Label8", 1020, "Ahead", 6510, 0}, {"Label7", 1021, "Tied", 7470, 2}, {"Label9", 1020, "Ahead", 8415, 1}};
  // The captions stand at the first block's top, the second line's height and the second block's
  // top, the values one row below; each pair's index follows LeadTexts (0 team ahead, 1 opponents,
  // 2 tied), not the screen order.
  for (const auto& l : leads) {
    auto* caption = ValueLabel(p, QString::fromLatin1(l.name), 2, Place(kPossession, l.top, 1300, kRow));
    caption->setText(QString::fromLatin1(l.text));
    SetTag(caption, QString::number(l.id));
    c.ePOSn[static_cast<size_t>(l.index)] = ValueLabel(p, QStringLiteral("ePOSn"), l.index, Place(kPossession, l.top + kRow, 600, kRow));
    c.ePOSt[static_cast<size_t>(l.index)] = ValueLabel(p, QStringLiteral("ePOSt"), l.index, Place(kPossession + 620, l.top + kRow, 800, kRow));
  }
}

// ---------------------------------------------------------------------------------------------

void frmSTATS::Form_Load(const QDate& today) {
  // The language is applied once the window is shown maximised and before the core loads.
  showMaximized();
  ApplyLanguage(this, mdi_.state());
  tabs_->setCurrentIndex(0);
  // The wait cursor covers the core's whole load, folder scan included.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  games_->Form_Load(today);
  QApplication::restoreOverrideCursor();
  // The first refresh always builds the game list whole.
  rowsChanged_ = true;
  refresh();
}

namespace {

void FillCriteria(QListWidget* box, const CriteriaList& list) {
  // The box is refilled only when its entry count differs from the list's; otherwise texts and
  // selections are changed in place, each only where it differs.
  if (box->count() != list.count()) {
    box->clear();
    for (const QString& e : list.Entries) box->addItem(e);
  }
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = box->item(i);
    if (item->text() != list.Entries[static_cast<size_t>(i)]) item->setText(list.Entries[static_cast<size_t>(i)]);
    if (item->isSelected() != list.Selected[static_cast<size_t>(i)]) item->setSelected(list.Selected[static_cast<size_t>(i)]);
  }
  // NoUpdate moves the current row without touching the selection set above.
  box->setCurrentRow(list.Current, QItemSelectionModel::NoUpdate);
}

void ShowDates(QLabel* from, QLabel* to, const std::array<QToolButton*, 2>& pickers,
               const std::array<QCalendarWidget*, 2>& calendars, const DateRange& d) {
  from->setText(d.From);
  to->setText(d.To);
  for (QLabel* l : {from, to}) {
    QPalette p = l->palette();
    // LabelColour is a Windows colour value, turned into a QColor by ToQColor.
    p.setColor(QPalette::WindowText, ToQColor(d.LabelColour));
    l->setPalette(p);
  }
  for (QToolButton* b : pickers) b->setEnabled(d.PickersEnabled);
  // Calendar 0 shows the start date and calendar 1 the end, matching the DTdu indexes.
  calendars[0]->setSelectedDate(d.PickFrom);
  calendars[1]->setSelectedDate(d.PickTo);
}

void SetPicture(QLabel* label, const QImage& image) {
  label->setPixmap(QPixmap::fromImage(image));
}

}  // namespace

void frmSTATS::refresh() {
  const SeasonGames& g = *games_;
  Controls& c = *c_;
  // Until it is cleared at the end, every handler connected above returns at once, so writing the
  // core's state back cannot call the core again.
  mirroring_ = true;
  c.txtDIR->setText(g.Folder);
  // Teams.
  bool teamsSame = c.lstequipes->count() == static_cast<int>(g.Teams.size());
  for (int i = 0; teamsSame && i < c.lstequipes->count(); ++i)
    teamsSame = c.lstequipes->itemText(i) == g.Teams[static_cast<size_t>(i)];
  if (!teamsSame) {
    c.lstequipes->clear();
    for (const QString& t : g.Teams) c.lstequipes->addItem(t);
  }
  c.lstequipes->setCurrentIndex(g.TeamIndex);
  FillCriteria(c.lstOU, g.Place);
  FillCriteria(c.lstTYPEPARTIE, g.Type);
  FillCriteria(c.lstSAISIE, g.Input);
  c.chkdate->setChecked(g.Dates.On);
  ShowDates(c.lbldatedu, c.lbldateau, c.DTdu, c.calendars, g.Dates);

  // The game list.
  c.CMDenlarge->setText(g.Wide ? QStringLiteral(">") : QStringLiteral("<"));
  // Only the button's x and the list's x and width come from the core; their y and height stay as
  // built.
  c.CMDenlarge->move(g.WidenLeft / kTwips, c.CMDenlarge->y());
  c.lvwGAMES->setGeometry(g.ListLeft / kTwips, c.lvwGAMES->y(), g.ListWidth / kTwips, c.lvwGAMES->height());
  showRows();

  // Figures keep apart from their neighbours: a value too wide for its box is shown smaller.
  auto show = [](QLabel* label, const QString& text) {
    label->setText(text);
    FitLabelText(label);
  };
  show(c.lblNBGAMES, g.lblNBGAMES);
  show(c.lblRES, g.lblRES);
  show(c.lblRESREC, g.lblRESREC);
  show(c.lblRESVIS, g.lblRESVIS);
  // Only the chosen team's name label is written; the opponents' caption is fixed.
  c.lblNOMSTAT[0]->setText(g.lblNOMSTAT);
  // A figure of a long season shows whole, as small as its box needs, never cut.
  auto showFigure = [](QLabel* label, const QString& text) {
    label->setText(text);
    FitNumberText(label);
  };
  for (int f = 0; f < kFigureCount; ++f)
    for (size_t k = 0; k < 2; ++k) showFigure(c.figures[static_cast<size_t>(f)][k], g.Figures[static_cast<size_t>(f)][k]);
  for (size_t i = 0; i < 3; ++i) {
    showFigure(c.ePOSn[i], g.ePOSn[i]);
    showFigure(c.ePOSt[i], g.ePOSt[i]);
  }
  for (size_t i = 0; i < 2; ++i) {
    SetPicture(c.courtstat[i], g.courtstat[i]);
    SetPicture(c.courtstatZONE[i], g.courtstatZONE[i]);
    // Exactly one of each side's two pictures is visible, chosen by ShotViewShown.
    c.courtstat[i]->setVisible(g.ShotViewShown[i]);
    c.courtstatZONE[i]->setVisible(!g.ShotViewShown[i]);
  }
  mirroring_ = false;
}

void frmSTATS::showRows() {
  const SeasonGames& g = *games_;
  ListView* list = c_->lvwGAMES;
  // After a sort, one more hidden column beyond GameCol::Total carries the sort key under its own
  // heading.
  const int columns = GameCol::Total + (g.SortColumn > 0 ? 1 : 0);
  // A full rebuild is needed when rowsChanged_ is set or the counts differ; either way the item
  // count matches Rows afterwards, which the patch loop below relies on.
  if (rowsChanged_ || list->ItemCount() != static_cast<int>(g.Rows.size())) {
    rowsChanged_ = false;
    // Drawing is held off while the list is cleared and refilled.
    list->setUpdatesEnabled(false);
    list->ClearItems();
    // Adds the hidden per-block columns after the visible ones, each headed by its place in a
    // block: column Visible + n gets BlockHeaders()[n % BlockSize].
    while (list->ColumnCount() < GameCol::Total) {
      const int n = list->ColumnCount() - GameCol::Visible;
      list->AddColumn(BlockHeaders()[static_cast<size_t>(n % GameCol::BlockSize)], QString(), 0);
    }
    if (g.SortColumn > 0) {
      if (list->ColumnCount() < columns) list->AddColumn(QString(), QString(), 0);
      list->SetHeaderText(columns, SortHeaderText(g.SortColumn));
    }
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(g.Rows.size()));
    for (const GameRow& row : g.Rows) {
      QTreeWidgetItem* item = list->AddItem(row.Key, row.cell(0));
      // columns includes the sort-key column when there is one, so its cell is filled too.
      for (int col = 1; col < columns; ++col) list->SetCell(item, col + 1, row.cell(col));
      items << item;
    }
    list->setUpdatesEnabled(true);
    // FitListViewRows is not called for an empty list.
    if (!g.Rows.empty()) FitListViewRows(*list, kStripeFirst, kStripeSecond);
    // A long game's scores and the longer names of a type or an input (French ones) show whole.
    for (const int col : {GameCol::VisitorPoints, GameCol::HomePoints}) FitColumnToCells(list, col, kPointsWidth / kTwips);
    FitColumnToCells(list, GameCol::Type, kTypeWidth / kTwips);
    FitColumnToCells(list, GameCol::Input, kInputWidth / kTwips);
  }
  // Ticks, result texts and row colours are applied on every refresh, each only where the shown
  // value differs.
  for (int r = 0; r < list->ItemCount(); ++r) {
    QTreeWidgetItem* item = list->ItemAt(r);
    const GameRow& row = g.Rows[static_cast<size_t>(r)];
    if (list->Checked(item) != row.Ticked) list->SetChecked(item, row.Ticked);
    if (item->text(GameCol::Result) != row.cell(GameCol::Result)) item->setText(GameCol::Result, row.cell(GameCol::Result));
    // A negative Colour leaves the row as it is; otherwise every visible column takes the colour,
    // the need judged from column 0 alone.
    if (row.Colour >= 0) {
      const QColor colour = ToQColor(row.Colour);
      const QBrush shown = item->foreground(0);
      if (shown.style() == Qt::NoBrush || shown.color() != colour)
        for (int col = 0; col < GameCol::Visible; ++col) item->setForeground(col, colour);
    }
  }
}

void frmSTATS::cmdFILTER_Click() {
  // The answer goes to the core as it is; an empty folder counts there as none chosen.
  const QString folder = AskFolder(this, Tr(1301, mdi_.state().LanguageOffset), QString());
  browse(folder);
}

void frmSTATS::browse(const QString& folder) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString before = games_->Folder;
  games_->cmdFILTER_Click(folder);
  QApplication::restoreOverrideCursor();
  // A new folder means a new scan and new rows, so the list is rebuilt whole; an unchanged folder
  // keeps the patch path.
  if (games_->Folder != before) rowsChanged_ = true;
  refresh();
}

void frmSTATS::lvwGAMES_DblClick() {
  ListView* list = c_->lvwGAMES;
  QTreeWidgetItem* selected = list->currentItem();
  // Nothing opens unless the current item is also selected.
  if (!selected || !selected->isSelected()) return;
  const QString path = games_->GameToOpen(list->indexOfTopLevelItem(selected));
  if (path.isEmpty()) return;
  Module1& m = mdi_.state();
  // A file gone or replaced since the scan is not handed to the score card.
  const GameFileHeader::Facts header = GameFileHeader::Probe(path);
  // The refusal is told through the sink, its text taken from GameFileHeader for the path and the
  // reason found.
  if (!header.isGame) {
    sink_.showMessage(Tr(1060, m.LanguageOffset), GameFileHeader::RefusedMessage(path, header.refusal, m.LanguageOffset));
    return;
  }
  // OpenInScoreCard is optional; without it the double click does nothing more.
  if (OpenInScoreCard) OpenInScoreCard(path);
}

void frmSTATS::Form_Unload() {
  // Runs once: closeEvent and any direct call share this guard, so the core's unload is never
  // repeated.
  if (unloaded_) return;
  unloaded_ = true;
  games_->Form_Unload();
}

void frmSTATS::closeEvent(QCloseEvent* event) {
  Form_Unload();
  Form<QWidget>::closeEvent(event);
}

// Both arguments are ignored; the texts depend only on the main state.
void frmSTATS::LocaliseOwnTexts(int, bool) { LocaliseSeasonWindowTexts(this, mdi_.state()); }

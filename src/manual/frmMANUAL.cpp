/*
 * Builds the manual-entry window and keeps it in step with a ManualSession that holds the entries.
 * The left side has the team selector, the game-totals list, the scanned-form list and the
 * ScanImport area. The right side has the player panel of counters, the court and its shot bar.
 * User actions go to the session or to the scan import unless filling_ is set. The session's
 * signals call the show methods, which refill the controls with filling_ set so the refills are
 * not sent back as actions. Questions and messages go through the sink given, or through message
 * boxes when there is none.
 */
#include "manual/frmMANUAL.h"

#include "foundation/StringTable.h"
#include "manual/ScanImport.h"
#include "manual/ScanView.h"
#include "foundation/TextUtil.h"
#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "shell/CourtPicture.h"
#include "shell/ListView.h"
#include "shell/LongWork.h"
#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"
#include "shell/frmQUESTION.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace manual;

namespace {

// Twips per pixel for column widths: a 540-twip column is 36 pixels wide.
constexpr int kTwips = 15;
// The background of a value of the scanned list that the page does not show plainly.
const QColor kDoubtfulBackground(255, 196, 64);
// The game list's designed width, in twips.
constexpr int kGameListWidth = 8565;

// Column headers of both lists: text, tag, width in twips in the game list (0 hidden), width
// in the scanned list, centred.
struct ColumnDesign {
  const char* text;
  const char* tag;
  // width0 is for the game list (lv 0) and width1 for the scanned list (lv 1). A width of 0 adds
  // the column hidden; a negative width leaves it out, as "Qt" is left out of the game list.
  int width0, width1;
  bool centred;
};
const ColumnDesign kColumns[] = {
    {"#", "", 450, 450, false},      {"Nom", "1023T", 1815, 0, false}, {"Pos", "T", 1125, 0, true},
    {"FGM", "", 540, 540, true},     {"FGA", "", 540, 540, true},      {"F3M", "", 540, 540, true},
    {"F3A", "", 540, 540, true},     {"FTM", "", 540, 540, true},      {"FTA", "", 540, 540, true},
    {"LLM", "", 540, 540, true},     {"LLA", "", 540, 540, true},      {"LRM", "", 540, 540, true},
    {"LRA", "", 540, 540, true},     {"PBM", "", 540, 540, true},      {"PBA", "", 540, 540, true},
    {"DKM", "", 540, 540, true},     {"DKA", "", 540, 540, true},      {"OR", "", 450, 450, true},
    {"DR", "", 450, 450, true},      {"ST", "", 450, 450, true},       {"BS", "", 450, 450, true},
    {"TO", "", 450, 450, true},      {"PF", "", 450, 450, true},       {"TF", "", 450, 450, true},
    {"Ast", "", 450, 450, true},     {"U1", "", 450, 450, true},       {"U2", "", 450, 450, true},
    {"FG", "", 0, 0, false},         {"F3", "", 0, 0, false},          {"Qt", "", -1, 510, true},
};

QLabel* MakeLabel(const QString& name, const QString& text, const QString& tag, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  // Plain text, so a label never reads its text as rich text; the tag is set only when one is
  // given.
  l->setTextFormat(Qt::PlainText);
  if (!tag.isEmpty()) SetTag(l, tag);
  return l;
}

// A counter label: a sunken white box with the count.
QLabel* CountLabel(const QString& name, QWidget* parent) {
  QLabel* l = MakeLabel(name, QString(), QString(), parent);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setAlignment(Qt::AlignCenter);
  // Without autoFillBackground the palette's Window colour would not show, and showPanelMarks
  // changes exactly that colour for doubtful values.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Qt::white);
  l->setPalette(p);
  ShowSunkenSides(l);
  l->setFixedSize(40, 22);
  return l;
}

// The page reading's wait window: the program's long work. The bar moves with every box; pending
// events run where the reading lets them, once per row.
class WaitWindow : public ScanWait {
 public:
  explicit WaitWindow(Module1& state) : work_(state) {}
  // A wait window destroyed while busy restores the cursor it set.
  ~WaitWindow() override { SetBusy(false); }
  // Shown again while the page is read: the reading's next stage.
  void Show(const QString& message, int maximum) override {
    // The first Show starts the long work; each later one, while the work runs, moves it to its
    // next stage.
    if (work_.active())
      work_.NextStage(message, maximum);
    else
      work_.Begin(message, maximum);
  }
  void SetValue(int value) override { work_.SetValue(value); }
  void Close() override { work_.End(); }
  void SetBusy(bool busy) override {
    // Qt stacks override cursors, so each set needs exactly one restore; a repeated call with the
    // same state does nothing.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
      QApplication::setOverrideCursor(Qt::WaitCursor);
    else
      QApplication::restoreOverrideCursor();
  }
  void ProcessEvents() override { work_.RunPendingEvents(); }

 private:
  LongWork work_;
  bool busy_ = false;
};

}  // namespace

// With a sink given, no message boxes are made and everything goes to that sink. Without one,
// boxSink_ is made here and session_ takes *boxSink_. Members are initialised in declaration
// order, so this requires boxSink_ to be declared before session_.
frmMANUAL::frmMANUAL(Module1& state, const QImage& hitCourt, MessageSink* sink, QWidget* parent)
    : Form<QWidget>(QStringLiteral("frmMANUAL"), parent),
      boxSink_(sink ? nullptr : std::make_unique<MessageBoxSink>(this)),
      session_(state, sink ? *sink : *boxSink_) {
  SetTag(this, QStringLiteral("1401"));
  session_.setHitCourt(hitCourt);
  // Without a sink, scan errors get a box of their own with the critical icon.
  if (!sink) scanBoxSink_ = std::make_unique<MessageBoxSink>(this, QMessageBox::Critical);
  scanWait_ = std::make_unique<WaitWindow>(state);
  scan_ = std::make_unique<ScanImport>(session_, sink ? *sink : *scanBoxSink_, *scanWait_, sink ? sink : boxSink_.get());
  scan_->ChooseScanFile = [this](const QString& title, const QString& folder, const QStringList& filters) {
    // Qt file dialogs separate filters with ";;".
    return AskFileToOpen(this, title, folder, filters.join(QStringLiteral(";;")));
  };
  AskQuestion = [this] { return frmQUESTION::Ask(session_.state(), window()); };
  // The scan's question goes through the AskQuestion member as it stands when asked, so a later
  // change to AskQuestion applies to scans too. Without one, the answer is 0.
  scan_->AskQuestion = [this] { return AskQuestion ? AskQuestion() : 0; };
  scan_->ConfirmDoubtful = [this](const QString& title, const QString& text) {
    const int offset = session_.state().LanguageOffset;
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::NoButton, this);
    QPushButton* import = question.addButton(Tr(1232, offset), QMessageBox::AcceptRole);
    QPushButton* cancel = question.addButton(Tr(1397, offset), QMessageBox::RejectRole);
    // Cancel is both the default and the escape button, so only a click on the import button
    // returns true; closing the box counts as cancel.
    question.setDefaultButton(cancel);
    question.setEscapeButton(cancel);
    FitCaption(question);
    question.exec();
    return question.clickedButton() == import;
  };
  connect(scan_.get(), &ScanImport::readingChanged, this, &frmMANUAL::setReading);
  // A new page's totals start at the list's left edge, with "#" and "Qt" in sight.
  connect(scan_.get(), &ScanImport::pageOpened, this, [this] { lvwSTAT_[1]->horizontalScrollBar()->setValue(0); });
  Ask = [this](const QString& title, const QString& text) {
    QMessageBox question(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, and only Yes returns true.
    question.setDefaultButton(QMessageBox::No);
    FitCaption(question);
    return question.exec() == QMessageBox::Yes;
  };
  // The controls are built before the session's signals are connected and before localise,
  // showPanel and showCourt run, since all of them use the controls.
  buildControls();

  connect(&session_, &ManualSession::titleChanged, this, &frmMANUAL::showTitle);
  connect(&session_, &ManualSession::teamsChanged, this, &frmMANUAL::showTeams);
  connect(&session_, &ManualSession::listReset, this, &frmMANUAL::showList);
  connect(&session_, &ManualSession::rowChanged, this, &frmMANUAL::showRow);
  connect(&session_, &ManualSession::panelChanged, this, &frmMANUAL::showPanel);
  connect(&session_, &ManualSession::courtChanged, this, &frmMANUAL::showCourt);
  localise();
  showPanel();
  showCourt();
  resize(sizeHint());
}

QSize frmMANUAL::sizeHint() const {
  QSize hint = Form<QWidget>::sizeHint();
  // Before buildControls there is no left column to widen.
  if (!lists_) return hint;
  const int column = lists_->sizeHint().width();
  // Widens the window so the left column reaches the game list's designed width, 8565 / 15 = 571
  // pixels. A column hinting 450 adds 121; one hinting 571 or more adds nothing.
  hint.rwidth() += std::max(column, kGameListWidth / kTwips) - column;
  return hint.expandedTo(minimumSizeHint());
}

frmMANUAL::~frmMANUAL() = default;

void frmMANUAL::buildControls() {
  auto* top = new QHBoxLayout(this);
  top->setContentsMargins(6, 6, 6, 6);

  // Left: the team selector, the game totals and the scanned totals.
  auto* left = new QVBoxLayout;
  auto* teamRow = new QHBoxLayout;
  teamRow->addWidget(MakeLabel(QStringLiteral("Label7"), QStringLiteral("Statistics for"), QStringLiteral("1296"), this));
  cmbTEAM_ = new QComboBox(this);
  cmbTEAM_->setObjectName(QStringLiteral("cmbTEAM"));
  cmbTEAM_->setMinimumWidth(220);
  teamRow->addWidget(cmbTEAM_);
  teamRow->addStretch();
  left->addLayout(teamRow);
  // activated comes only from the user; filling_ keeps refills out as well.
  connect(cmbTEAM_, &QComboBox::activated, this, [this](int index) {
    if (!filling_) session_.setTeamIndex(index);
  });

  // List 0 holds the game totals and list 1 the scanned totals, with a label above list 1.
  for (int lv = 0; lv < 2; ++lv) {
    if (lv == 1)
      left->addWidget(MakeLabel(QStringLiteral("Label9"), QStringLiteral("Results from Scanned Form"),
                                QStringLiteral("1295"), this));
    auto* list = new ListView(this);
    list->setObjectName(QStringLiteral("lvwSTAT"));
    SetControlIndex(list, lv);
    for (const ColumnDesign& c : kColumns) {
      const int width = lv == 0 ? c.width0 : c.width1;
      if (width < 0) continue;
      // Designed widths are in twips and are divided by 15 into pixels.
      list->AddColumn(QLatin1String(c.text), QLatin1String(c.tag), width / kTwips,
                      c.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    connect(list, &QTreeWidget::itemClicked, this, [this, lv, list](QTreeWidgetItem* item, int) {
      if (!filling_ && item) session_.lvwSTAT_ItemClick(lv, list->Key(item));
    });
    // The keyboard moves the selection too.
    connect(list, &QTreeWidget::currentItemChanged, this, [this, lv, list](QTreeWidgetItem* item, QTreeWidgetItem*) {
      // Skipped while a mouse button is down, because itemClicked reports that click and it must
      // not be sent twice.
      if (!filling_ && item && QApplication::mouseButtons() == Qt::NoButton)
        session_.lvwSTAT_ItemClick(lv, list->Key(item));
    });
    lvwSTAT_[lv] = list;
    // Stretch 3 for the game list, 2 for the scanned list and 4 for the scan area below them.
    left->addWidget(list, lv == 0 ? 3 : 2);
  }
  left->addWidget(buildScanArea(), 4);
  // The left side takes all the extra width (stretch 1) and the right side none.
  top->addLayout(left, 1);
  // Kept for sizeHint, which widens the window according to this column's hint.
  lists_ = left;

  // Right: the player panel, the court, its shot bar and the delete button.
  auto* right = new QHBoxLayout;
  right->addWidget(buildPanel(), 0, Qt::AlignTop);
  auto* courtColumn = new QVBoxLayout;
  Court_ = new CourtPicture(0, this);
  Court_->setObjectName(QStringLiteral("Court"));
  Court_->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
  SetTag(Court_, QStringLiteral("1095"));
  courtColumn->addWidget(Court_);
  connect(Court_, &CourtPicture::mouseDown, this, [this](int, int button, double x, double y) {
    // Court coordinates are rounded down before they reach the session: 12.7 becomes 12.
    session_.Court_MouseDown(button, std::floor(x), std::floor(y));
  });
  fsSHOT_ = new QScrollBar(Qt::Horizontal, this);
  fsSHOT_->setObjectName(QStringLiteral("fsSHOT"));
  // The bar takes the court's width as it is when the bar is built.
  fsSHOT_->setFixedWidth(Court_->width());
  // The bar stays empty until showCourt sets the shot range.
  fsSHOT_->setRange(0, 0);
  // One step per shot, and a handle as long as one shot's share of the bar: it stands where the
  // highlighted shot stands among the player's shots.
  fsSHOT_->setSingleStep(1);
  fsSHOT_->setPageStep(1);
  connect(fsSHOT_, &QScrollBar::valueChanged, this, [this](int v) {
    if (!filling_) session_.setShotBarValue(v);
  });
  courtColumn->addWidget(fsSHOT_);
  CmdDELSHOT_ = new QPushButton(QStringLiteral("Delete"), this);
  CmdDELSHOT_->setObjectName(QStringLiteral("CmdDELSHOT"));
  SetTag(CmdDELSHOT_, QStringLiteral("1081-1211"));
  connect(CmdDELSHOT_, &QPushButton::clicked, this, [this] { session_.CmdDELSHOT_Click(); });
  courtColumn->addWidget(CmdDELSHOT_);
  courtColumn->addStretch();
  right->addLayout(courtColumn);
  top->addLayout(right, 0);
}

QWidget* frmMANUAL::buildScanArea() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  auto* commands = new QHBoxLayout;
  // Each command button calls its ScanImport member function on scan_ at the time of the click.
  auto command = [&](QPushButton*& b, const char* name, const char* caption, const char* tag, void (ScanImport::*click)()) {
    b = new QPushButton(QLatin1String(caption), area);
    b->setObjectName(QLatin1String(name));
    SetTag(b, QLatin1String(tag));
    connect(b, &QPushButton::clicked, this, [this, click] { (scan_.get()->*click)(); });
    commands->addWidget(b);
  };
  command(cmdIMPORT_, "cmdIMPORT", "Open a Form", "1237-1238", &ScanImport::cmdIMPORT_Click);
  command(cmdRESCAN_, "cmdRESCAN", "Recalc Totals", "1299-1300", &ScanImport::cmdRESCAN_Click);
  command(cmdAJOUTER_, "cmdAJOUTER", "Import Values", "1232-1233", &ScanImport::cmdAJOUTER_Click);
  commands->addStretch();
  column->addLayout(commands);
  scanView_ = new ScanView(*scan_, area);
  column->addWidget(scanView_, 1);
  return area;
}

void frmMANUAL::setReading(bool reading) {
  // Every control that changes entries is disabled while a page is read. All six are used
  // unchecked, so they must exist before readingChanged can first fire.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdIMPORT_, cmdRESCAN_, cmdAJOUTER_, cmdZERO_, CmdDELSHOT_, cmbTEAM_})
    w->setEnabled(!reading);
}

QWidget* frmMANUAL::buildPanel() {
  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("shpJERSEY"));
  panel->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* grid = new QGridLayout(panel);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(3);

  lblNO_ = MakeLabel(QStringLiteral("lblNO"), QString(), QString(), panel);
  QFont big(QStringLiteral("Impact"), 28);
  lblNO_->setFont(big);
  lblNO_->setAlignment(Qt::AlignCenter);
  lblNO_->setMinimumHeight(48);
  grid->addWidget(lblNO_, 0, 0, 1, 4);
  // A click on the jersey number reaches eventFilter and shows where the number was read.
  lblNO_->installEventFilter(this);
  lblSOURCE_ = MakeLabel(QStringLiteral("lblSOURCE"), QString(), QString(), panel);
  lblSOURCE_->setAlignment(Qt::AlignCenter);
  grid->addWidget(lblSOURCE_, 1, 0, 1, 4);
  QLabel* made = MakeLabel(QStringLiteral("Label1"), QStringLiteral("MADE"), QStringLiteral("1241"), panel);
  QLabel* miss = MakeLabel(QStringLiteral("Label5"), QStringLiteral("MISS"), QStringLiteral("1242"), panel);
  // A pixel around the headings: the accents of the French "RÉUSSIS" and "RATÉS" reach above
  // the font's ascent.
  for (QLabel* heading : {made, miss}) {
    heading->setAlignment(Qt::AlignCenter);
    heading->setMargin(1);
  }
  grid->addWidget(made, 2, 0, 1, 2);
  grid->addWidget(miss, 2, 2, 1, 2);

  // Each counter label is stored under its sub-item, for showPanel and counterLabel, and watched
  // for clicks.
  auto addLabel = [&](int sub, int row, int col) {
    QLabel* l = CountLabel(CounterLabelName(sub), panel);
    labels_[sub] = l;
    l->installEventFilter(this);  // a click shows the box it was read from
    grid->addWidget(l, row, col);
  };
  // Field goals are placed on the court: fixed texts stand where the buttons stand.
  const char* const fixed[2][2] = {{"Label3", "Label4"}, {"Label6", "Label2"}};
  // Rows 3 and 4 hold FG and then F3. Each has a count in column 1 under MADE and one in column 3
  // under MISS, sub-items kSubFgMade to kSubFgMade + 3.
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) {
      QLabel* l = MakeLabel(QLatin1String(fixed[i][j]), i == 0 ? QStringLiteral("FG") : QStringLiteral("F3"), QString(), panel);
      l->setAlignment(Qt::AlignCenter);
      grid->addWidget(l, 3 + i, 2 * j);
      addLabel(kSubFgMade + 2 * i + j, 3 + i, 2 * j + 1);
    }
  }
  // Pairs fill rows 5 to 9, one pair per row. Singles start at row 10, two per row. The reset
  // button sits at row 15, so the layout has room for five pairs and ten singles.
  int pairRow = 5, single = 0;
  const int singlesTop = 5 + 5;
  for (const CounterButton& b : CounterButtons()) {
    std::array<ShotPushButton*, 2> members{};
    // A pair makes two buttons, index 0 in column 0 and index 1 in column 2, each with its count
    // beside it; a single makes one button.
    for (int index = 0; index < (b.pair ? 2 : 1); ++index) {
      auto* button = new ShotPushButton(index, panel);
      button->setObjectName(QLatin1String(b.name));
      if (b.pair) SetControlIndex(button, index);
      button->setText(QLatin1String(b.caption));
      // The second button of a pair takes the tooltip id five above the first's.
      if (b.tooltipId) SetTag(button, QStringLiteral("0-%1").arg(b.tooltipId + 5 * index));
      button->setFixedSize(48, 24);
      connect(button, &ShotPushButton::mouseDown, this,
              [this, &b](int i, int mouse) { session_.CounterMouseDown(b, i, mouse); });
      members[index] = button;
      if (b.pair) {
        grid->addWidget(button, pairRow, 2 * index);
        addLabel(b.subItem + index, pairRow, 2 * index + 1);
      } else {
        // Single n goes to row 10 + n / 2, in column 0 or 2: the third single lands in row 11,
        // column 0.
        const int row = singlesTop + single / 2, col = 2 * (single % 2);
        grid->addWidget(button, row, col);
        addLabel(b.subItem, row, col + 1);
        ++single;
      }
    }
    if (b.pair) ++pairRow;
    // A single's second member stays null; counterButton and showPanel allow for that.
    buttons_.emplace_back(&b, members);
  }
  cmdZERO_ = new QPushButton(QStringLiteral("Reset to Zero"), panel);
  cmdZERO_->setObjectName(QStringLiteral("cmdZERO"));
  SetTag(cmdZERO_, QStringLiteral("1239-1240"));
  connect(cmdZERO_, &QPushButton::clicked, this, [this] { session_.cmdZERO_Click(); });
  // The reset button goes under the singles, across all four columns.
  grid->addWidget(cmdZERO_, singlesTop + 5, 0, 1, 4);
  return panel;
}

void frmMANUAL::localise() { ApplyLanguage(this, session_.state()); }

void frmMANUAL::LocaliseOwnTexts(int, bool) { session_.languageChanged(); }

void frmMANUAL::GAMEIDLoad() { session_.GAMEIDLoad(); }

void frmMANUAL::LoadStat() { session_.LoadStat(); }

bool frmMANUAL::SaveALL() {
  // Events left out of the save need a Yes first; with no Ask function set, nothing is saved.
  if (const int leftOut = session_.eventsLeftOut(); leftOut > 0) {
    const int offset = session_.state().LanguageOffset;
    // Example: with 3 events left out, the "%1" of string 1229 becomes "3".
    if (!Ask || !Ask(Tr(1139, offset), Tr(1229, offset).replace(QStringLiteral("%1"), QString::number(leftOut))))
      return false;
  }
  return session_.SaveALL();
}

ShotPushButton* frmMANUAL::counterButton(const QString& name, int index) const {
  for (const auto& [b, members] : buttons_)
    if (name == QLatin1String(b->name)) return members[index == 1 ? 1 : 0];
  return nullptr;
}

QLabel* frmMANUAL::counterLabel(int subItem) const {
  // Sub-items outside the counters give null rather than an entry outside the counters.
  return subItem >= kSubFgMade && subItem <= kSubLastCounter ? labels_[subItem] : nullptr;
}

bool frmMANUAL::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == lblNO_) {
      // For the scan, the jersey number counts as sub-item 0.
      scan_->LabelClick(0);
    } else {
      for (int s = kSubFgMade; s <= kSubLastCounter; ++s)
        if (watched == labels_[s]) scan_->LabelClick(s);
    }
  }
  // The press is never consumed; the base filter still sees it.
  return Form<QWidget>::eventFilter(watched, event);
}

bool frmMANUAL::SaveBeforeLeaving() {
  // Never while a page is read, nor while the question is asked already (another way out
  // taken meanwhile waits for its answer, unless the entries were kept meanwhile).
  if (scan_->Reading()) return false;
  if (!session_.hasUnsavedEntries()) return true;
  // A second way out, taken while the modal question is still open, is refused rather than asking
  // twice.
  if (askingToLeave_) return false;
  session_.SetLeaveQuestion();
  askingToLeave_ = true;
  const int answer = AskQuestion ? AskQuestion() : 0;
  // Cleared before the answer is acted on, so SaveALL can ask its own question.
  askingToLeave_ = false;
  // 1 saves, and leaving depends on that save succeeding; 2 drops the entries and leaves. 0 or any
  // other answer, including the 0 given when there is no AskQuestion, stays.
  switch (answer) {
    case 1:
      return SaveALL();
    case 2:
      session_.DiscardUnsavedEntries();
      return true;
    default:
      return false;
  }
}

void frmMANUAL::closeEvent(QCloseEvent* event) {
  if (!SaveBeforeLeaving()) {
    event->ignore();
    return;
  }
  // The base close handling can still refuse; Closed runs only when the close is accepted.
  Form<QWidget>::closeEvent(event);
  if (event->isAccepted() && Closed) Closed();
}

void frmMANUAL::showTitle() {
  // An empty title keeps the one already shown.
  if (!session_.title().isEmpty()) setWindowTitle(session_.title());
}

void frmMANUAL::showTeams() {
  filling_ = true;
  // The items are rebuilt only when their number changes; otherwise the texts are rewritten in
  // place.
  if (cmbTEAM_->count() != session_.teamItems().size()) {
    cmbTEAM_->clear();
    cmbTEAM_->addItems(session_.teamItems());
  } else {
    for (int i = 0; i < cmbTEAM_->count(); ++i) cmbTEAM_->setItemText(i, session_.teamItems()[i]);
  }
  cmbTEAM_->setCurrentIndex(session_.teamIndex());
  for (int lv = 0; lv < 2; ++lv) {
    lvwSTAT_[lv]->SetHeaderText(26, session_.userStatHeaders()[0]);
    lvwSTAT_[lv]->SetHeaderText(27, session_.userStatHeaders()[1]);
  }
  for (int i = 0; i < 2; ++i) {
    // Both buttons are used unchecked, so cmdBUTU1 and cmdBUTU2 must be among CounterButtons().
    ShotPushButton* b = counterButton(i == 0 ? QStringLiteral("cmdBUTU1") : QStringLiteral("cmdBUTU2"));
    b->setText(session_.userStatCaptions()[i]);
    FitButtonText(b);
    // Escaped, because Qt reads a tooltip that looks like markup as rich text.
    b->setToolTip(session_.userStatTooltips()[i].toHtmlEscaped());
  }
  filling_ = false;
}

void frmMANUAL::showList(int lv) {
  ListView* list = lvwSTAT_[lv];
  filling_ = true;
  list->ClearItems();
  // The scanned list fills its kCells columns; the game list fills those before kSubQt.
  const int cells = lv == 1 ? kCells : kSubQt;
  for (const ManualRow& row : session_.list(lv).rows()) {
    QTreeWidgetItem* item = list->AddItem(row.key, row.cells[0]);
    // An item the list does not add is skipped.
    if (!item) continue;
    for (int i = 1; i < cells; ++i) list->SetSubItem(item, i, row.cells[i]);
  }
  if (lv == 1) {
    // Jerseys on no roster of the chosen team stand out; the columns of the page's kind show.
    for (const ManualRow& row : session_.list(1).rows()) {
      QTreeWidgetItem* item = list->Item(row.key);
      if (!item) continue;
      showDoubtful(item, row);
      // An off-roster row is shown in bold red across all its columns.
      if (!row.offRoster) continue;
      QFont bold = item->font(0);
      bold.setBold(true);
      for (int c = 0; c < kCells; ++c) {
        item->setForeground(c, QColor(255, 0, 0));
        item->setFont(c, bold);
      }
    }
    // The scan gives each column's width for the page's kind, and a negative width leaves the
    // column as it is. The scan's column i is the list's column i + 1.
    for (int i = 1; i < kCells; ++i)
      if (const int w = scan_->ColumnWidth(i); w >= 0) list->SetColumnWidth(i + 1, w);
    // "Qt" second, right after "#".
    list->header()->moveSection(list->header()->visualIndex(kSubQt), 1);
  }
  SortListView(*list, 1, 1);
  FitListViewRows(*list, kStripeFirst, kStripeSecond);
  filling_ = false;
  // Clearing the list dropped its current item, so the panel and the selection are shown again.
  showPanel();
}

void frmMANUAL::showRow(int lv, const QString& key) {
  ListView* list = lvwSTAT_[lv];
  QTreeWidgetItem* item = list->Item(key);
  const ManualRow* row = session_.list(lv).find(key);
  if (!item || !row) return;
  const int cells = lv == 1 ? kCells : kSubQt;
  // Only the cells that changed are rewritten.
  for (int i = 1; i < cells; ++i)
    if (list->SubItem(item, i) != row->cells[i]) list->SetSubItem(item, i, row->cells[i]);
  if (lv == 1) showDoubtful(item, *row);
  // The panel's marks are refreshed only when this row is the one the panel shows.
  if (lv == session_.selectedList() && key == session_.lblID()) showPanelMarks();
}

void frmMANUAL::showDoubtful(QTreeWidgetItem* item, const ManualRow& row) {
  // An empty brush puts back the plain background, so a value that is no longer doubtful loses its
  // colour.
  for (int c = 0; c < kCells; ++c) item->setBackground(c, row.Doubtful(c) ? QBrush(kDoubtfulBackground) : QBrush());
}

// The selected row's doubtful values: their labels in the colour of the list's marked cells, which
// the selection's own colour hides in the list.
void frmMANUAL::showPanelMarks() {
  auto show = [](QLabel* label, bool doubtful, const QColor& plain) {
    QPalette p = label->palette();
    p.setColor(QPalette::Window, doubtful ? kDoubtfulBackground : plain);
    label->setPalette(p);
  };
  for (int s = kSubFgMade; s <= kSubLastCounter; ++s) show(labels_[s], session_.labelDoubtful(s), Qt::white);
  const bool jersey = session_.labelDoubtful(0);
  // The number's background is painted only while it is doubtful; otherwise the panel shows
  // through.
  lblNO_->setAutoFillBackground(jersey);
  show(lblNO_, jersey, palette().color(QPalette::Window));
}

void frmMANUAL::showPanel() {
  lblNO_->setText(session_.lblNO());
  lblSOURCE_->setText(session_.lblSOURCE());
  for (int s = kSubFgMade; s <= kSubLastCounter; ++s) labels_[s]->setText(session_.label(s));
  showPanelMarks();
  const bool enabled = session_.countersEnabled();
  for (const auto& [b, members] : buttons_)
    for (ShotPushButton* m : members)
      if (m) m->setEnabled(enabled);
  // The selected row stands out in its list; the other list has none.
  filling_ = true;
  for (int lv = 0; lv < 2; ++lv) {
    // lblID "0" stands for no selected row; only the list the session names gets a current item.
    QTreeWidgetItem* item = session_.selectedList() == lv && session_.lblID() != QLatin1String("0")
                                ? lvwSTAT_[lv]->Item(session_.lblID())
                                : nullptr;
    // Done under filling_, so the currentItemChanged this causes is not sent back to the session
    // as a click.
    lvwSTAT_[lv]->setCurrentItem(item);
    if (!item) lvwSTAT_[lv]->clearSelection();
  }
  filling_ = false;
}

void frmMANUAL::showCourt() {
  Court_->setImage(session_.court());
  const auto& bar = session_.shotBar();
  filling_ = true;
  // A max below min becomes min, giving a one-position bar; min 0 and max -1 give the range 0 to
  // 0. The value is set after the range, since QScrollBar clamps it to the range.
  fsSHOT_->setRange(bar.min, std::max(bar.min, bar.max));
  fsSHOT_->setValue(bar.value);
  filling_ = false;
}

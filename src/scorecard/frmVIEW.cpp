/*
 * Builds the score card window and mirrors card_ into it. Every widget is placed at a fixed twip
 * position converted to pixels. card_ owns the game, lists, totals and charts; each handler asks
 * card_ to act and then repaints only the parts that may have changed. showAll repaints the
 * header, both lists, the totals and the charts. Key presses anywhere in the window pass through
 * eventFilter, and TimerCoach drives the periodic reload.
 */
#include "scorecard/frmVIEW.h"

#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"
#include "scorecard/StatColumns.h"

#include "foundation/StringTable.h"
#include "platform/Fonts.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTreeWidget>

using namespace scorecard;

namespace {

// For example, 600 twips become 40 pixels.
constexpr int kTwipsPerPixel = 15;

void Place(QWidget* w, int left, int top, int width, int height) {
  // Integer division truncates: 465 twips give 31 pixels.
  w->setGeometry(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

// A colour stored as the Windows long value, red in the low byte.
QColor Long(qint32 v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

// Gives each figure column of a list its design width, or as much more as its widest cell needs
// to show whole: a long game's figures are never cut.
void FitFigureColumns(QTreeWidget* l, bool compact, bool noClock) {
  // Starts after the name column, so the number and name keep their set widths. A design width of
  // 0 skips hidden columns, and text columns are never widened.
  for (int c = colName + 1; c <= kStatColumns; ++c) {
    const int design = ColumnWidth(c, compact, noClock) / kTwipsPerPixel;
    if (design > 0 && !IsTextColumn(c)) FitColumnToCells(l, c - 1, design);
  }
}

void Colours(QLabel* l, qint32 back, qint32 text) {
  // Without auto-fill, the label would not paint the Window colour as its background.
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, Long(back));
  p.setColor(QPalette::WindowText, Long(text));
  l->setPalette(p);
}

QFont Verdana(double points, bool bold) {
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(points);
  f.setBold(bold);
  return f;
}

// In this red-low layout, kYellow gives red 255 and green 255, and kPink gives red 255, green 128
// and blue 128.
constexpr qint32 kBlack = 0, kWhite = 0xFFFFFF, kYellow = 0xFFFF, kPink = 0x8080FF, kRed = 0xFF, kGrey = 0x808080;

}  // namespace

// card_ reports through the given sink or, when none is passed, through a critical message box
// owned by this window.
frmVIEW::frmVIEW(Module1& state, GameReader& reader, MessageSink* sink, QWidget* parent)
    : Form<QWidget>(QStringLiteral("frmVIEW"), parent),
      boxSink_(sink ? nullptr : new MessageBoxSink(this, QMessageBox::Critical)),
      card_(state, reader, sink ? *sink : *boxSink_),
      wait_(new WaitWhileLoading(state)) {
  // The progress object is handed over before Form_Load and any game load.
  card_.setProgress(wait_.get());
  buildControls();
  // Filters are installed after buildControls so that every control built there forwards its keys;
  // a child created later would not.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);
  connect(&TimerCoach, &QTimer::timeout, this, &frmVIEW::TimerCoach_Timer);
  Form_Load();
  showAll();
}

frmVIEW::~frmVIEW() { TimerCoach.stop(); }

void frmVIEW::buildControls() {
  setMinimumSize(15150 / kTwipsPerPixel, 9840 / kTwipsPerPixel);
  setFont(Verdana(8.25, false));

  cmbTEAM_ = new QComboBox(this);
  cmbTEAM_->setGeometry(90 / kTwipsPerPixel, 105 / kTwipsPerPixel, 6405 / kTwipsPerPixel, cmbTEAM_->sizeHint().height());
  QPalette cp = cmbTEAM_->palette();
  cp.setColor(QPalette::Base, Qt::black);
  cp.setColor(QPalette::Button, Qt::black);
  cp.setColor(QPalette::Text, Long(kYellow));
  cp.setColor(QPalette::ButtonText, Long(kYellow));
  cmbTEAM_->setPalette(cp);
  // activated fires only on a user's choice, so setCurrentIndex in GAMEIDLoad does not call back
  // into card_.
  connect(cmbTEAM_, &QComboBox::activated, this, &frmVIEW::cmbTEAM_Click);

  for (int t = 0; t < kTeams; ++t) {
    auto* l = new QTreeWidget(this);
    l->setObjectName(QStringLiteral("lvwSTAT%1").arg(t));
    Place(l, 90, 465, 14970, 4380);
    // Column 48 (logical) is the hidden sort marker after the 48 statistic columns.
    l->setColumnCount(kStatColumns + 1);
    l->setRootIsDecorated(false);
    l->setUniformRowHeights(true);
    // Sorting by header is off; showList orders the rows itself through the marker column.
    l->setSortingEnabled(false);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setFont(Verdana(8.25, false));
    l->setAlternatingRowColors(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Base, Long(0xB7B7B7));
    p.setColor(QPalette::AlternateBase, Long(0xD0D0D0));
    l->setPalette(p);
    QHeaderView* h = l->header();
    h->setSectionsClickable(true);
    h->setSectionsMovable(false);
    h->setStretchLastSection(false);
    h->setMinimumSectionSize(1);
    h->setDefaultAlignment(Qt::AlignCenter);
    // Statistic column c sits at logical column c - 1.
    for (int c = 1; c <= kStatColumns; ++c) l->setColumnWidth(c - 1, ColumnWidth(c, false, false) / kTwipsPerPixel);
    l->setColumnWidth(0, 600 / kTwipsPerPixel + 20);  // the number and the row's check box
    l->setColumnHidden(colSeconds - 1, true);
    l->setColumnHidden(kStatColumns, true);  // the sort marker column
    // The header moves follow the same pairs, in the same order, as DisplayOrder, so the visual
    // order matches it.
    for (const auto& [column, place] : DisplayMoves()) h->moveSection(h->visualIndex(column - 1), place - 1);
    // itemChanged also fires while showList fills items; lvwSTAT_ItemCheck drops those calls
    // through filling_.
    connect(l, &QTreeWidget::itemChanged, this, [this, t](QTreeWidgetItem* item, int c) { lvwSTAT_ItemCheck(t, item, c); });
    connect(h, &QHeaderView::sectionClicked, this, [this, t](int logical) { lvwSTAT_ColumnClick(t, logical); });
    lvwSTAT_[t] = l;
  }
  buildHeader();
  buildTotals();
}

void frmVIEW::buildHeader() {
  auto label = [this](int l, int t, int w, int h, qint32 back, qint32 text, double size, bool bold) {
    auto* x = new QLabel(this);
    Place(x, l, t, w, h);
    Colours(x, back, text);
    x->setFont(Verdana(size, bold));
    x->setAlignment(Qt::AlignCenter);
    x->setTextFormat(Qt::PlainText);
    return x;
  };
  // A caption with an id is re-translated in each Form_Load; one without keeps its fixed text.
  auto caption = [&](int l, int t, int w, int h, int id, const QString& fixed = QString()) {
    auto* x = new QLabel(this);
    Place(x, l, t, w, h);
    x->setAlignment(Qt::AlignCenter);
    x->setFont(Verdana(8.25, true));
    x->setText(fixed);
    if (id) captions_.push_back({x, id});
    return x;
  };

  // Team abbreviations are captions with no id, so they are never translated.
  lblnomlocal_ = caption(9480, 5010, 1785, 195, 0);
  lblnomadv_ = caption(12780, 5010, 1965, 195, 0);
  lblPTS_[0][0] = label(9915, 5220, 915, 555, kBlack, kYellow, 18, true);
  lblPTS_[1][0] = label(13305, 5220, 915, 555, kBlack, kYellow, 18, true);
  lblPTS_[0][0]->setObjectName(QStringLiteral("lblPTS0"));
  lblPTS_[1][0]->setObjectName(QStringLiteral("lblPTSADV0"));
  lblTEMPS_ = label(11348, 5010, 1455, 555, kBlack, kWhite, 18, true);
  lblTEMPS_->setText(QStringLiteral("00:00"));
  lblPERIOD_ = label(11700, 5625, 765, 405, kBlack, kWhite, 14, true);

  // In a game of manual input the grey box hides the period grid and the lead table, their
  // captions whole: from the period numbers above the grid to the lead captions below it.
  Shape3_ = new QWidget(this);
  Shape3_->setObjectName(QStringLiteral("Shape3"));
  Place(Shape3_, 9075, 5850, 5985, 1440);
  Shape3_->setAutoFillBackground(true);
  QPalette sp = Shape3_->palette();
  sp.setColor(QPalette::Window, Long(kGrey));
  Shape3_->setPalette(sp);

  const int left[kTeams] = {9120, 12510};
  for (int t = 0; t < kTeams; ++t) {
    for (int i = 1; i <= 5; ++i) {
      // Columns are 510 twips apart: team 0's column 3 starts at 10140.
      const int x = left[t] + 510 * (i - 1);
      // Only the fifth caption is translated, with the same text FillHeader uses for the overtime
      // period.
      caption(x, 5850, 465, 195, i == 5 ? 1022 : 0, QString::number(i));
      lblPTS_[t][i] = label(x, 6060, 465, 255, kBlack, kYellow, 8.25, true);
      lblFTE_[t][i] = label(x, 6480, 465, 255, kBlack, kPink, 8.25, true);
    }
  }
  caption(11655, 6090, 840, 195, 0, QStringLiteral("Points"));
  caption(11655, 6510, 840, 195, 1019);
  // Three lead entries, for the left team, the right team and the middle. The middle one takes
  // caption 1021.
  const int nbLeft[3] = {9690, 13095, 11370}, timeLeft[3] = {10395, 13800, 12075};
  for (int k = 0; k < 3; ++k) {
    txtPOSNb_[k] = label(nbLeft[k], 6825, 675, 255, kBlack, kPink, 8.25, true);
    txtPOSTemps_[k] = label(timeLeft[k], 6825, 675, 255, kBlack, kPink, 8.25, true);
    caption(nbLeft[k], 7080, 1380, 195, k == 2 ? 1021 : 1020);
  }
  // Raised after the grid and lead labels, so it covers everything created up to here.
  Shape3_->raise();

  auto box = [&](int l, int t, int w, int h) {
    QLabel* x = label(l, t, w, h, kBlack, kYellow, 8.25, false);
    x->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    x->setIndent(2);
    return x;
  };
  txtDATE_ = box(9150, 7650, 1275, 240);
  txtTYPEPARTIE_ = box(10440, 7650, 1185, 240);
  txtENDROIT_ = box(11640, 7650, 3345, 240);
  txtNBPER_ = box(9150, 8130, 1155, 240);
  txtMINPER_ = box(10320, 8130, 1155, 240);
  txtBONUSAPRES_ = box(11490, 8130, 1155, 240);
  txtPFMAX_ = box(12660, 8130, 1155, 240);
  txtTFMAX_ = box(13830, 8130, 1155, 240);
  txtNOTES_ = box(9150, 8400, 5835, 960);
  txtNOTES_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  txtNOTES_->setWordWrap(true);
  txtSAISIEPAR_ = box(10095, 9420, 2745, 240);
  txtinput_ = box(13470, 9420, 1515, 240);
  // Captions over the boxes, in a smaller regular font.
  const struct {
    int left, top, width, height, id;
  } boxCaptions[] = {{11640, 7440, 3345, 195, 1016}, {10440, 7440, 1185, 195, 1122}, {9150, 7920, 1155, 195, 1017},
                     {10320, 7920, 1155, 195, 1018}, {11490, 7920, 1155, 195, 1066}, {12660, 7920, 1155, 195, 1067},
                     {13830, 7920, 1155, 195, 1068}, {9150, 9420, 930, 240, 1069},   {12855, 9420, 600, 240, 1303}};
  // caption() sets 8.25 bold; these captions then switch to a smaller regular font.
  for (const auto& b : boxCaptions) caption(b.left, b.top, b.width, b.height, b.id)->setFont(Verdana(6.75, false));
}

void frmVIEW::buildTotals() {
  auto* back = new QWidget(this);
  Place(back, 120, 4905, 8805, 4860);
  back->setAutoFillBackground(true);
  QPalette bp = back->palette();
  bp.setColor(QPalette::Window, Long(kGrey));
  back->setPalette(bp);
  // Lowered so that the totals labels created afterwards paint on top of the grey back.
  back->lower();

  auto title = [this](int l, int t, int w, int h, const QString& text, int id) {
    auto* x = new QLabel(this);
    Place(x, l, t, w, h);
    x->setFont(Verdana(8.25, true));
    x->setAlignment(Qt::AlignCenter);
    x->setText(text);
    if (id) captions_.push_back({x, id});
    return x;
  };
  for (int t = 0; t < kTeams; ++t) {
    lblNOMSTAT_[t] = new QLabel(this);
    Place(lblNOMSTAT_[t], t == 0 ? 180 : 3630, 4935, 5205, 375);
    lblNOMSTAT_[t]->setFont(Verdana(11.25, true));
    lblNOMSTAT_[t]->setTextFormat(Qt::PlainText);
    lblNOMSTAT_[t]->setAlignment((t == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    QPalette p = lblNOMSTAT_[t]->palette();
    p.setColor(QPalette::WindowText, Long(kYellow));
    lblNOMSTAT_[t]->setPalette(p);
    lblNOMSTAT_[t]->setText(QStringLiteral("---"));
  }

  // Shot kinds: columns left to right for team 0, all shots beside the middle strip.
  const int kindLeft[kTeams][8] = {{210, 720, 1230, 1740, 2250, 2760, 3270, 3780},
                                   {5280, 5790, 6300, 6810, 7320, 7830, 8340, 4680}};
  const int rowTop[4] = {5520, 5760, 6000, 6240};
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 0; k < 8; ++k) {
      const ShotKindBoxes& kind = ShotKinds()[k];
      const TotalBox boxes[4] = {kind.made, kind.attempted, kind.percent, kind.points};
      for (int r = 0; r < 4; ++r) {
        auto* x = new QLabel(this);
        // The all-shots column is wider: 570 twips against 480.
        Place(x, kindLeft[t][k], rowTop[r], k == 7 ? 570 : 480, 210);
        const bool allShots = k == 7, points = r == 3;
        Colours(x, kBlack, allShots || points ? kYellow : kWhite);
        // Every box is bold except the percent row of the seven single kinds.
        x->setFont(Verdana(8.25, !(r == 2 && !allShots)));
        x->setAlignment(Qt::AlignCenter);
        // For example, "statF3pct1" for team 1's three-point percentage.
        x->setObjectName(TotalBoxName(boxes[r]) + QString::number(t));
        // stat_ is indexed by TotalBox, so showTotals reads the totals and boxes in the same
        // order.
        stat_[t][boxes[r]] = x;
      }
    }
    const int titleLeft[kTeams][7] = {{270, 795, 1335, 2070, 2835, 3345, 3870}, {5340, 5865, 6405, 7140, 7905, 8415, 4770}};
    const int titleWidth[7] = {375, 345, 285, 345, 345, 345, 405};
    const char* titles[7] = {"FG", "F3", "FT", "LU", "PB", "DK", "Tot"};
    for (int i = 0; i < 7; ++i) title(titleLeft[t][i], 5310, titleWidth[i], 195, QString::fromLatin1(titles[i]), 0);

    for (int o = 0; o < 11; ++o) {
      auto* x = new QLabel(this);
      // Boxes stack 240 twips apart: the eleventh one sits at 6795 + 2400 = 9195.
      Place(x, t == 0 ? 2940 : 5520, 6795 + 240 * o, 570, 210);
      Colours(x, kBlack, kYellow);
      x->setFont(Verdana(8.25, true));
      x->setAlignment(Qt::AlignCenter);
      x->setObjectName(TotalBoxName(OtherBoxes()[o].box) + QString::number(t));
      stat_[t][OtherBoxes()[o].box] = x;
    }

    courtstat_[t] = new QLabel(this);
    Place(courtstat_[t], t == 0 ? 540 : 6510, 6570, 1950, 3060);
    courtstat_[t]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    courtstat_[t]->setAlignment(Qt::AlignCenter);
  }
  title(4365, 5550, 315, 195, QString(), 1342);
  title(4365, 5790, 300, 195, QString(), 1343);
  title(4350, 6030, 330, 195, QStringLiteral("%"), 0);
  title(4350, 6270, 330, 195, QStringLiteral("PT"), 0);
  const struct {
    int left, width, id;
  } rows[11] = {{3555, 1920, 1003}, {3555, 1920, 1004}, {3675, 1680, 1005}, {3675, 1680, 1432},
                {3675, 1680, 1007}, {3675, 1680, 1008}, {3675, 1680, 1009}, {3555, 1920, 1010},
                {3525, 1950, 1011}, {3675, 1680, 0},    {3675, 1680, 0}};
  for (int o = 0; o < 11; ++o) {
    QLabel* x = title(rows[o].left, 6825 + 240 * o, rows[o].width, 195, QString(), rows[o].id);
    // The two user-statistic captions show placeholder texts until a loaded game gives showHeader
    // their descriptions.
    if (o == 9) (lblOTHER1_ = x)->setText(QStringLiteral("U1"));
    if (o == 10) (lblOTHER2_ = x)->setText(QStringLiteral("U2"));
    x->setTextFormat(Qt::PlainText);
  }
}

// Re-translates every registered caption and refits it to its label, then repaints everything from
// card_.
void frmVIEW::Form_Load() {
  const int lang = card_.module().LanguageOffset;
  for (const auto& [label, id] : captions_) {
    label->setText(Tr(id, lang));
    FitLabelText(label);
  }
  showAll();
}

// Both arguments are ignored; card_ reacts to the new language before the captions are re-read.
void frmVIEW::LocaliseOwnTexts(int, bool) {
  card_.LanguageChanged();
  Form_Load();
}

void frmVIEW::setCourtPictures(const std::array<QImage, kTeams>& screen, const std::array<QImage, kTeams>& print) {
  card_.setCourtPictures(screen, print);
  showCharts();
}

void frmVIEW::GAMEIDLoad(bool bRefresh) {
  // Nothing is repainted when card_ reports that no game was loaded.
  if (!card_.GAMEIDLoad(bRefresh)) return;
  showAll();
  // The team choice is rebuilt only on a fresh load; a refresh keeps the user's current choice.
  if (!bRefresh) {
    cmbTEAM_->clear();
    cmbTEAM_->addItems(card_.teamItems());
    cmbTEAM_->setCurrentIndex(card_.selectedTeam());
  }
}

void frmVIEW::LoadStat() {
  card_.LoadStat();
  showAll();
}

void frmVIEW::clearLists() {
  card_.clearLists();
  // Only the lists change, so the header, totals and charts are left alone.
  for (int t = 0; t < kTeams; ++t) showList(t);
}

void frmVIEW::TimerCoach_Timer() {
  // What the reload read is shown at once, not at the next refresh.
  if (card_.TimerCoach_Timer()) showAll();
}

void frmVIEW::cmbTEAM_Click(int index) {
  card_.cmbTEAM_Click(index);
  showAll();
}

void frmVIEW::lvwSTAT_ItemCheck(int t, QTreeWidgetItem* item, int column) {
  // Column 0 carries the check box. Changes made by showList itself arrive while filling_ is set
  // and are skipped.
  if (filling_ || column != 0) return;
  const QString key = item->data(0, Qt::UserRole).toString();
  const bool checked = item->checkState(0) == Qt::Checked;
  const StatRow* row = card_.list(t).find(key);
  // A signal that does not change the stored tick does not recompute the totals and charts.
  if (!row || row->checked == checked) return;
  card_.lvwSTAT_ItemCheck(t, key, checked);
  showTotals();
  showCharts();
}

void frmVIEW::lvwSTAT_ColumnClick(int t, int logical) {
  // The hidden marker column cannot be sorted on. Other logical indexes become the 1-based column
  // numbers card_ uses.
  if (logical >= kStatColumns) return;
  card_.lvwSTAT_ColumnClick(t, logical + 1);
  showList(t);
}

void frmVIEW::closeEvent(QCloseEvent* event) {
  TimerCoach.stop();
  Form<QWidget>::closeEvent(event);
  // Closed is called after the base close handling, and only when it is set.
  if (Closed) Closed();
}

bool frmVIEW::eventFilter(QObject* watched, QEvent* event) {
  // A true result from KeypadForward consumes the key, so no control sees it.
  if (event->type() == QEvent::KeyPress && KeypadForward && KeypadForward(static_cast<QKeyEvent*>(event)))
    return true;
  return QWidget::eventFilter(watched, event);
}

void frmVIEW::showAll() {
  // Before any game loads, the caption is empty and the plain title text is shown.
  setWindowTitle(card_.header().caption.isEmpty() ? Tr(1002, card_.module().LanguageOffset) : card_.header().caption);
  showHeader();
  for (int t = 0; t < kTeams; ++t) showList(t);
  showTotals();
  showCharts();
}

void frmVIEW::showHeader() {
  const ScoreCardHeader& h = card_.header();
  lblnomlocal_->setText(h.teamAbb[0]);
  lblnomadv_->setText(h.teamAbb[1]);
  for (int t = 0; t < kTeams; ++t) {
    // Team titles show "---" until a game is loaded.
    lblNOMSTAT_[t]->setText(h.loaded ? h.teamTitle[t] : QStringLiteral("---"));
    // A score or a count of any size shows whole, in a smaller font where the box is narrow.
    for (int i = 0; i <= 5; ++i) {
      lblPTS_[t][i]->setText(h.points[t][i]);
      FitNumberText(lblPTS_[t][i]);
    }
    for (int i = 1; i <= 5; ++i) {
      lblFTE_[t][i]->setText(h.fouls[t][i]);
      FitNumberText(lblFTE_[t][i]);
      // Once a game is loaded, a fouls cell at the bonus turns red with black text; others are
      // black with white text.
      if (h.loaded) Colours(lblFTE_[t][i], h.bonus[t][i] ? kRed : kBlack, h.bonus[t][i] ? kBlack : kWhite);
    }
  }
  lblPERIOD_->setText(h.period);
  lblTEMPS_->setText(h.loaded ? h.clock : QStringLiteral("00:00"));
  for (int k = 0; k < 3; ++k) {
    txtPOSNb_[k]->setText(h.leadCount[k]);
    txtPOSTemps_[k]->setText(h.leadTime[k]);
    txtPOSTemps_[k]->setVisible(h.hasClock);
    const QRect g = txtPOSNb_[k]->geometry();
    // Without a clock, the count widens to 1365 twips to take the place of the hidden time beside
    // it.
    txtPOSNb_[k]->setGeometry(g.x(), g.y(), (h.hasClock ? 675 : 1365) / kTwipsPerPixel, g.height());
    FitNumberText(txtPOSNb_[k]);
  }
  lblTEMPS_->setVisible(h.hasClock);
  // Without a clock, the period moves up into the space the hidden timer leaves.
  lblPERIOD_->move(lblPERIOD_->x(), (h.hasClock ? 5610 : 5310) / kTwipsPerPixel);
  Shape3_->setVisible(h.manualCover);
  txtDATE_->setText(h.date);
  // A long game type ("Hors-concours") takes a smaller type rather than lose its end.
  txtTYPEPARTIE_->setFont(FittedFont(Verdana(8.25, false), h.gameType,
                                     txtTYPEPARTIE_->contentsRect().size() - QSize(2 * txtTYPEPARTIE_->indent(), 0)));
  txtTYPEPARTIE_->setText(h.gameType);
  txtENDROIT_->setText(h.location);
  txtNBPER_->setText(h.nbPeriods);
  txtMINPER_->setText(h.periodMinutes);
  txtBONUSAPRES_->setText(h.bonusAfter);
  txtPFMAX_->setText(h.pfMax);
  txtTFMAX_->setText(h.tfMax);
  txtNOTES_->setText(h.notes);
  txtSAISIEPAR_->setText(h.enteredBy);
  txtinput_->setText(h.inputType);
  if (h.loaded) {
    lblOTHER1_->setText(h.userStatDesc[0]);
    lblOTHER2_->setText(h.userStatDesc[1]);
    FitLabelText(lblOTHER1_);
    FitLabelText(lblOTHER2_);
  }
  // Only the list of the team chosen in the combo box is visible.
  for (int t = 0; t < kTeams; ++t) lvwSTAT_[t]->setVisible(card_.selectedTeam() == t);
}

void frmVIEW::showList(int t) {
  QTreeWidget* l = lvwSTAT_[t];
  const StatList& list = card_.list(t);
  const GameRecord& g = card_.module().ViewGame;
  const int lang = card_.module().LanguageOffset;
  // Every item change from here to the end is made with filling_ set, so lvwSTAT_ItemCheck ignores
  // it.
  filling_ = true;

  QStringList headers;
  for (int c = 1; c <= kStatColumns; ++c) {
    const int id = HeaderTextId(c);
    if (c == colName && !card_.header().loaded)
      headers << Tr(1023, lang);  // the list's own caption comes with the first game
    else
      headers << (c == colName || c == colS1 || c == colS2 || !id ? list.header(c) : Tr(id, lang));
  }
  headers << list.markerHeader();
  l->setHeaderLabels(headers);
  for (int c = 1; c <= kStatColumns; ++c) {
    // Only the made/attempted and time columns depend on the view settings, so only they are
    // hidden or resized here.
    if (IsMadeOrAttempt(c) || c == colTime) {
      const int w = ColumnWidth(c, g.ViewMadeAttempt, g.NoClock);
      l->setColumnHidden(c - 1, w == 0);
      if (w) l->setColumnWidth(c - 1, w / kTwipsPerPixel);
    }
  }

  QHash<QString, QTreeWidgetItem*>& items = items_[t];
  // Items whose key has left the list are deleted, which also takes them out of the tree.
  for (auto it = items.begin(); it != items.end();) {
    if (!list.ListItemExists(it.key())) {
      delete it.value();
      it = items.erase(it);
    } else {
      ++it;
    }
  }
  const std::vector<int> order = list.order();
  std::vector<int> rank(order.size());
  // rank inverts the order: order [2, 0, 1] gives rank[2] = 0, rank[0] = 1 and rank[1] = 2.
  for (size_t i = 0; i < order.size(); ++i) rank[order[i]] = static_cast<int>(i);
  QFont bold = l->font();
  bold.setBold(true);
  for (size_t r = 0; r < list.rows().size(); ++r) {
    const StatRow& row = list.rows()[r];
    // operator[] inserts a null pointer for a new key, which the next test turns into a fresh
    // item.
    QTreeWidgetItem*& item = items[row.key];
    if (!item) {
      item = new QTreeWidgetItem(l);
      item->setData(0, Qt::UserRole, row.key);
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    }
    for (int c = 1; c <= kStatColumns; ++c) {
      item->setText(c - 1, row.cells[c]);
      const StatColumnDef& d = ColumnDef(c);
      item->setTextAlignment(c - 1, (d.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
      if (d.bold) item->setFont(c - 1, bold);
    }
    // The rank is written as five zero-padded digits, so 7 becomes "00007", and a text sort of
    // this column reproduces list.order().
    item->setText(kStatColumns, QStringLiteral("%1").arg(rank[r], 5, 10, QLatin1Char('0')));
    item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
  }
  FitFigureColumns(l, g.ViewMadeAttempt, g.NoClock);
  // Sorting by the hidden marker puts the rows in the list's own order.
  l->sortItems(kStatColumns, Qt::AscendingOrder);
  filling_ = false;
}

void frmVIEW::showTotals() {
  for (int t = 0; t < kTeams; ++t)
    for (int b = 0; b < kTotalBoxes; ++b) {
      stat_[t][b]->setText(card_.totals(t)[b]);
      // Each box is refitted so a large total still shows whole.
      FitNumberText(stat_[t][b]);
    }
}

void frmVIEW::showCharts() {
  // Each team's picture is rebuilt from card_ on every call.
  for (int t = 0; t < kTeams; ++t) courtstat_[t]->setPixmap(QPixmap::fromImage(card_.courtstat(t)));
}

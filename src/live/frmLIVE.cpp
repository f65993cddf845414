/*
 * The live game entry window: it lays out a fixed-pixel scoreboard, two team panels of five player
 * columns each, two roster strips of jersey buttons, a side strip, a keypad entry box and the
 * event list. It then passes every press to a LiveSession and redraws only when the session
 * signals a change. The session owns the game's state, and the window just mirrors rows, courts,
 * jerseys, the scoreboard, the header and the save state from it. Session messages go through
 * SinkProxy to whatever sink is current at that moment. Closing first stops a running clock
 * (Form_Unload) and then asks SaveBeforeLeaving, which can refuse the close.
 */
#include "live/frmLIVE.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "foundation/TextUtil.h"
#include "foundation/CourtPictures.h"
#include "shell/CourtPicture.h"
#include "live/EventListView.h"
#include "live/SideSwitch.h"
#include "shell/MessageBoxSink.h"
#include "live/EventEditorPanel.h"
#include "foundation/StringTable.h"
#include "platform/VirtualKeys.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "shell/WindowUtil.h"

#include <QApplication>
#include <QTimer>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {

// Layout of the window, in pixels.
constexpr int kPanelTop = 114;        // team panels and the side strip
constexpr int kPanelHeight = 535;     // 8025 twips, the strip's height
constexpr int kColumnWidth = 192;     // one on-court column: 2880 twips
// The roster strips start 3 pixels below the team panels: 114 + 535 + 3 = 652.
constexpr int kRosterTop = kPanelTop + kPanelHeight + 3;
constexpr int kRosterHeight = 44;
// The event list sits right of the scoreboard; the constructor gives it 1016 - 688 - 4 = 324
// pixels of width.
constexpr int kEventLeft = 688;
constexpr int kEventHeight = 111;
// Twips per pixel: design values in twips are divided by this, e.g. the strip's 705 twips become
// 47 pixels.
constexpr int kTwips = 15;

// Tops of the shot buttons in a column (twips), top to bottom as the unmirrored column stands:
// right lay-up, free throw, dunk, put-back, left lay-up. The lay-ups trade rows on a mirrored
// column.
constexpr int kShotTop[kShotButtons] = {915, 1560, 2190, 2835, 3480};

// Background of the two foul counters; showRow swaps it for a warning colour and back.
const QColor kFoulBack(0, 0, 0);

// Works on a copy of base and always sets the weight, so a bold base font turns plain unless bold
// is passed.
QFont sized(const QFont& base, int points, bool bold = false) {
  QFont f = base;
  f.setPointSize(points);
  f.setBold(bold);
  return f;
}

// Sets both Window and Base, so the same call colours frames and labels (Window) as well as line
// edits and list viewports (Base); auto-fill makes plain widgets paint the colour at all.
void setBack(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Base, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Text colour for both label-like (WindowText) and edit-like (Text) widgets.
void setFore(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, c);
  p.setColor(QPalette::Text, c);
  w->setPalette(p);
}

// kBenchColour is not drawn as a colour of its own: such buttons take the application's ordinary
// button colour.
QColor buttonColour(qint32 v) {
  if (v == kBenchColour) return QApplication::palette().color(QPalette::Button);
  return ToQColor(v);
}

// A label as the window's designs make them: named, indexed, plain text.
QLabel* makeLabel(QWidget* parent, const QString& name, int index, const QRect& r,
                  Qt::Alignment align = Qt::AlignCenter) {
  // An index of -1 leaves the label without a control index. Plain text keeps team and player
  // names from being read as markup.
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  if (index >= 0) SetControlIndex(l, index);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(align);
  l->setGeometry(r);
  return l;
}

// Every caption shares the name lblCaption and has no index; it gets no text here, only its text
// id as the tag.
QLabel* makeCaption(QWidget* parent, int id, const QRect& r, Qt::Alignment align = Qt::AlignCenter) {
  QLabel* l = makeLabel(parent, QStringLiteral("lblCaption"), -1, r, align);
  SetTag(l, QString::number(id));
  return l;
}

// A sunken white counter cell, the look of all the figures in the rows and on the scoreboard.
QLabel* makeCell(QWidget* parent, const QString& name, int index, const QRect& r) {
  QLabel* l = makeLabel(parent, name, index, r);
  l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  l->setLineWidth(1);
  setBack(l, Qt::white);
  return l;
}

// Read-only and never focused, so a key press can't land in the box and is not taken from the
// strip or a court.
QLineEdit* makeBox(QWidget* parent, const QString& name, int index, const QRect& r) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  SetControlIndex(e, index);
  e->setReadOnly(true);
  e->setFocusPolicy(Qt::NoFocus);
  e->setAlignment(Qt::AlignCenter);
  e->setGeometry(r);
  return e;
}

// One object name per RowLabel value, in that enum's order, so kRowLabelNames[l] names the label
// stored at rowLabels_[slot][l].
const char* const kRowLabelNames[kRowLabels] = {
    "lblNO", "lblNom", "lblTIME", "lblA", "lblBS", "lblORB", "lblDRB", "lblST", "lblTO", "lblFAUTE",
    "lblTFAUTE", "lblAUTRE", "lblAUTRE2", "lblEFF", "lblFG", "lblFGA", "lblFGpts", "lblF3", "lblF3a",
    "lblF3pts", "lblFT", "lblFTa", "lblFTpts", "lblLUG", "lblLUGa", "lblLUGpts", "lblLUD", "lblLUDa",
    "lblLUDpts", "lblPB", "lblPBa", "lblPBpts", "lblDK", "lblDKA", "lblDKpts", "lblTOT", "lblTOTa",
    "lblTOTpts", "lblTOTpct"};

}  // namespace

// Forwards the session's messages to the window's current sink.
class frmLIVE::SinkProxy : public MessageSink {
 public:
  // Holds the window, not a sink: the session keeps this proxy, so each message reaches the sink
  // current at that moment, including the collector withoutMessages puts in place.
  explicit SinkProxy(frmLIVE& w) : w_(w) {}
  void showMessage(const QString& title, const QString& text) override {
    if (w_.sink_) {
      w_.sink_->showMessage(title, text);
      return;
    }
    // Without a sink a message box is raised on the top-level window, one per message.
    MessageBoxSink(w_.window()).showMessage(title, text);
  }

 private:
  frmLIVE& w_;
};

frmLIVE::frmLIVE(Module1& state, QWidget* parent)
    : Form<QWidget>(QStringLiteral("frmLIVE"), parent), m_(state), proxy_(std::make_unique<SinkProxy>(*this)) {
  // The session calls back into the window as its LiveHost and reports through the proxy, which
  // must already exist here.
  session_ = std::make_unique<LiveSession>(m_, static_cast<LiveHost&>(*this), *proxy_);
  SetTag(this, QStringLiteral("1001"));
  setWindowTitle(LoadResString(1001));
  // Height 698: roster top 652, plus its 44, plus 2.
  resize(1016, kRosterTop + kRosterHeight + 2);

  // Build order matters: layOutColumn, showRow and arrangePanels below index controls these calls
  // create.
  buildScoreboard();
  for (int t = 0; t < kTeams; ++t) buildTeamPanel(t);
  for (int t = 0; t < kTeams; ++t) buildRosterPanel(t);

  picSWITCH_ = new QFrame(this);
  picSWITCH_->setObjectName(QStringLiteral("picSWITCH"));
  picSWITCH_->setFrameStyle(QFrame::Panel | QFrame::Raised);
  // Starts on the right edge at x 966, 47 wide and as tall as the team panels; it takes focus so
  // the keyboard can be aimed at it.
  picSWITCH_->setGeometry(966, kPanelTop, 705 / kTwips, kPanelHeight);
  picSWITCH_->setFocusPolicy(Qt::StrongFocus);
  // Seven letters down the strip, 41 pixels apart: letter i stands at (1710 + 615 i) / 15, so 114
  // for the first.
  for (int i = 0; i < 7; ++i) {
    lblSWITCH_[i] = makeLabel(picSWITCH_, QStringLiteral("lblSWITCH"), i,
                              QRect(105 / kTwips, (1710 + 615 * i) / kTwips, 465 / kTwips, 585 / kTwips));
    lblSWITCH_[i]->setFont(sized(font(), 20, true));
  }

  // The keypad entry, shown while an entry is typed.
  picINPUT_ = new QFrame(this);
  picINPUT_->setObjectName(QStringLiteral("picINPUT"));
  picINPUT_->setFrameStyle(QFrame::Box | QFrame::Plain);
  picINPUT_->setGeometry(2, 44, 150, 40);
  setBack(picINPUT_, QColor(255, 255, 192));
  lblACTION_ = makeLabel(picINPUT_, QStringLiteral("lblACTION"), -1, QRect(2, 2, 146, 36));
  lblACTION_->setFont(sized(font(), 18, true));
  picINPUT_->hide();

  // Reads the session's own event model; the session's events signals below only tell it which
  // rows to redraw.
  lvwEVENT_ = new EventListView(session_->events(), m_, this);
  lvwEVENT_->setObjectName(QStringLiteral("lvwEVENT"));
  lvwEVENT_->setFocusPolicy(Qt::NoFocus);
  lvwEVENT_->setGeometry(kEventLeft, 2, 1016 - kEventLeft - 4, kEventHeight);
  lvwEVENT_->setFont(sized(font(), 8));
  // Entries are written in the team colours, which are light: a dark list keeps them readable.
  setBack(lvwEVENT_, QColor(48, 48, 48));
  setBack(lvwEVENT_->viewport(), QColor(48, 48, 48));
  setFore(lvwEVENT_, QColor(Qt::white));

  // Each row's shot buttons and court go to the side given by LiveGame.CourtLeft.
  for (int s = 0; s < 10; ++s) layOutColumn(s);

  connect(session_.get(), &LiveSession::rowChanged, this, &frmLIVE::showRow);
  connect(session_.get(), &LiveSession::courtChanged, this, &frmLIVE::showCourt);
  connect(session_.get(), &LiveSession::jerseyChanged, this, &frmLIVE::showJersey);
  connect(session_.get(), &LiveSession::boardChanged, this, &frmLIVE::showBoard);
  connect(session_.get(), &LiveSession::headerChanged, this, &frmLIVE::showHeader);
  connect(session_.get(), &LiveSession::fileStateChanged, this, &frmLIVE::showSaveState);
  connect(session_.get(), &LiveSession::eventsReset, this, &frmLIVE::refillEvents);
  connect(session_.get(), &LiveSession::eventChanged, this, &frmLIVE::showEvent);
  connect(session_.get(), &LiveSession::scrollToLast, this, [this] { lvwEVENT_->ScrollToLast(); });

  // The keypad gets its own copy of the code; Form_KeyDown has already zeroed the caller's.
  keypad_ = [this](qint16& code) { KeypadKeyDown(m_, *this, code); };
  // Returns 0 for "save here", 1 for "save elsewhere" and 2 for "later". Escape and any other way
  // out also give 2, because Escape is bound to "later".
  askLostFile = [this](const QString& text) {
    const int lang = m_.LanguageOffset;
    QMessageBox box(QMessageBox::Warning, Tr(1139, lang), text, QMessageBox::NoButton, window());
    box.setTextFormat(Qt::PlainText);
    QPushButton* here = box.addButton(Tr(kSaveHereTextId, lang), QMessageBox::AcceptRole);
    QPushButton* elsewhere = box.addButton(Tr(kSaveElsewhereTextId, lang), QMessageBox::ActionRole);
    QPushButton* later = box.addButton(Tr(kSaveLaterTextId, lang), QMessageBox::RejectRole);
    box.setDefaultButton(here);
    box.setEscapeButton(later);
    FitCaption(box);
    box.exec();
    return box.clickedButton() == here ? 0 : (box.clickedButton() == elsewhere ? 1 : 2);
  };
  // Returns the chosen path, or an empty one when the user cancels; askWhereToSave then saves
  // nothing.
  chooseSaveFile = [this](const QString& proposed) { return AskGameFileToSave(this, m_.LanguageOffset, proposed); };
  // Built before the filter loop below, so the editor's and prompts' widgets get the key preview
  // too.
  buildEditorAndPrompts();

  // Key preview: the window sees every key before the control that has the focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // findChildren leaves out the window itself, so it is watched separately.
  installEventFilter(this);

  // First fill, before Form_Load maximises the window and applies the colours and the language.
  for (int s = 0; s < 10; ++s) showRow(s);
  showBoard();
  arrangePanels();
  Form_Load();
}

frmLIVE::~frmLIVE() = default;

// The sink is not owned; null makes SinkProxy fall back to a message box.
void frmLIVE::SetMessageSink(MessageSink* sink) { sink_ = sink; }

// ---------------------------------------------------------------------------------------------
// Building the controls

void frmLIVE::buildScoreboard() {
  const QFont cellFont = sized(font(), 10, true);
  // Visitor block on the left, home block on the right; the totals face the clock.
  const int cellsLeft[2] = {158, 578};
  const int totalLeft[2] = {274, 522};
  const int captionLeft[2] = {4, 522};
  for (int t = 0; t < kTeams; ++t) {
    makeCaption(this, t == 0 ? 1027 : 1028, QRect(captionLeft[t], 2, 60, 16), Qt::AlignLeft | Qt::AlignVCenter);
    // The home name stands above its period cells, where the room is lower than beside the
    // visitor's; both names take one size (showHeader).
    livenom_[t] = makeLabel(this, QStringLiteral("livenom"), t,
                            t == 0 ? QRect(4, 20, 150, 26) : QRect(578, 0, 108, 20),
                            t == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    livenom_[t]->setFont(sized(font(), 14, true));
    lblMS_[t] = makeLabel(this, QStringLiteral("lblMS"), t,
                          t == 0 ? QRect(4, 48, 22, 20) : QRect(666, 84, 20, 20));
    lblMS_[t]->setFont(sized(font(), 10, true));
    lblMS_[t]->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblMS_[t]->hide();
    // Periods 1 to 5 are 22 pixels apart, e.g. the visitor's third period at 158 + 44 = 202.
    // Headers 1 to 4 show the number, and column 5 takes text 1022. Row y 35 holds points and row
    // y 59 fouls.
    for (int p = 1; p <= 5; ++p) {
      const int x = cellsLeft[t] + 22 * (p - 1);
      QLabel* head = p == 5 ? makeCaption(this, 1022, QRect(x, 20, 21, 14))
                            : makeLabel(this, QStringLiteral("lblCaption"), -1, QRect(x, 20, 21, 14));
      if (p < 5) head->setText(QString::number(p));
      head->setFont(sized(font(), 7));
      lblPTS_[t][p] = makeCell(this, t == 0 ? QStringLiteral("lblPTS0") : QStringLiteral("lblPTS1"), p,
                               QRect(x, 35, 21, 22));
      lblPTS_[t][p]->setFont(cellFont);
      lblFTE_[t][p] = makeCell(this, t == 0 ? QStringLiteral("lblFTE0") : QStringLiteral("lblFTE1"), p,
                               QRect(x, 59, 21, 22));
      lblFTE_[t][p]->setFont(cellFont);
    }
    // Index 0 of lblPTS_ is the team's total: one large cell covering both period rows (y 20 to
    // 81).
    lblPTS_[t][0] = makeCell(this, t == 0 ? QStringLiteral("lblPTS0") : QStringLiteral("lblPTS1"), 0,
                             QRect(totalLeft[t], 20, 52, 61));
    lblPTS_[t][0]->setFont(sized(font(), 20, true));
  }
  // Caption of the foul row, left of the visitor's foul cells.
  makeCaption(this, 1019, QRect(40, 59, 114, 22), Qt::AlignRight | Qt::AlignVCenter);

  // Lead table: state 0 on the visitor's side, 2 in the middle, 1 on the home side.
  const QFont small = sized(font(), 8);
  makeCaption(this, 1020, QRect(70, 86, 86, 20), Qt::AlignRight | Qt::AlignVCenter)->setFont(small);
  // The boxes are stored by lead state, not by place on screen: index 2 is the middle pair.
  txtPOSNb_[0] = makeBox(this, QStringLiteral("txtPOSNb"), 0, QRect(160, 86, 36, 20));
  txtPOSTemps_[0] = makeBox(this, QStringLiteral("txtPOSTemps"), 0, QRect(200, 86, 56, 20));
  makeCaption(this, 1021, QRect(338, 86, 76, 20), Qt::AlignRight | Qt::AlignVCenter)->setFont(small);
  txtPOSNb_[2] = makeBox(this, QStringLiteral("txtPOSNb"), 2, QRect(418, 86, 36, 20));
  txtPOSTemps_[2] = makeBox(this, QStringLiteral("txtPOSTemps"), 2, QRect(458, 86, 56, 20));
  makeCaption(this, 1020, QRect(514, 86, 62, 20), Qt::AlignRight | Qt::AlignVCenter)->setFont(small);
  txtPOSNb_[1] = makeBox(this, QStringLiteral("txtPOSNb"), 1, QRect(578, 86, 32, 20));
  txtPOSTemps_[1] = makeBox(this, QStringLiteral("txtPOSTemps"), 1, QRect(612, 86, 52, 20));

  // Clock, period and the clock button.
  lblTEMPS_ = makeBox(this, QStringLiteral("lblTEMPS"), -1, QRect(340, 2, 118, 40));
  lblTEMPS_->setFont(sized(font(), 20, true));
  lblPERIOD_ = makeCell(this, QStringLiteral("lblPERIOD"), -1, QRect(462, 2, 54, 40));
  lblPERIOD_->setFont(sized(font(), 16, true));
  upDoPERIOD_ = new QSpinBox(this);
  upDoPERIOD_->setObjectName(QStringLiteral("UpDoPERIOD"));
  // The line edit is read-only, so only the arrows change the period. The spinner stays hidden
  // until showHeader picks the layout without a clock.
  upDoPERIOD_->setRange(1, 255);
  upDoPERIOD_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  upDoPERIOD_->setGeometry(468, 2, 48, 40);
  if (auto* edit = upDoPERIOD_->findChild<QLineEdit*>()) edit->setReadOnly(true);
  upDoPERIOD_->hide();
  // Every change goes to the session at once; GAMEIDLoad blocks these signals while setting the
  // loaded period.
  connect(upDoPERIOD_, &QSpinBox::valueChanged, this, [this] { UpDoPERIOD_Change(); });
  cmdSTART_ = new QPushButton(this);
  cmdSTART_->setObjectName(QStringLiteral("cmdSTART"));
  cmdSTART_->setGeometry(340, 46, 176, 34);
  cmdSTART_->setFont(sized(font(), 12, true));
  cmdSTART_->setFocusPolicy(Qt::NoFocus);
  setBack(cmdSTART_, ToQColor(8454143));
  connect(cmdSTART_, &QPushButton::clicked, this, [this] { cmdSTART_Click(); });
  // Beside the clock button while the game file lags behind the window.
  lblNOTSAVED_ = makeLabel(this, QStringLiteral("lblNOTSAVED"), -1, QRect(430, 46, 86, 34));
  lblNOTSAVED_->setWordWrap(true);
  lblNOTSAVED_->setFont(sized(font(), 8, true));
  lblNOTSAVED_->setAutoFillBackground(true);
  setBack(lblNOTSAVED_, QColor(Qt::red));
  setFore(lblNOTSAVED_, QColor(Qt::white));
  lblNOTSAVED_->setCursor(Qt::PointingHandCursor);
  // A label has no click signal: eventFilter turns a press on it into lblNOTSAVED_Click.
  lblNOTSAVED_->installEventFilter(this);
  lblNOTSAVED_->hide();
  cmdSWITCH_ = new QPushButton(QStringLiteral("<->"), this);
  cmdSWITCH_->setObjectName(QStringLiteral("cmdSWITCH"));
  cmdSWITCH_->setGeometry(290, 86, 44, 20);
  cmdSWITCH_->setFocusPolicy(Qt::NoFocus);
  connect(cmdSWITCH_, &QPushButton::clicked, this, [this] { cmdSWITCH_Click(); });
}

// Neither argument is used; these three refreshes are the texts the language pass can't reach
// through tags.
void frmLIVE::LocaliseOwnTexts(int, bool) {
  if (editor_) editor_->LanguageChanged();
  // The caption with the game's path, the clock button and the main-team mark.
  session_->LanguageChanged();
  // The clock rows of the event list.
  if (lvwEVENT_) lvwEVENT_->events().refresh();
}

// Created at full width; arrangePanels sizes it to the session's panelWidth for the team.
void frmLIVE::buildTeamPanel(int t) {
  auto* panel = new QFrame(this);
  pictTEAM_[t] = panel;
  panel->setObjectName(QStringLiteral("pictTEAM"));
  SetControlIndex(panel, t);
  panel->setFrameStyle(QFrame::NoFrame);
  panel->setGeometry(4, kPanelTop, 961, kPanelHeight);
  setBack(panel, QColor(192, 192, 192));
  // In place of the first player's number and name, above his time box and rating.
  lblnomoneplayer_[t] = makeLabel(panel, QStringLiteral("lblnomoneplayer"), t, QRect(4, 2, 184, 19));
  lblnomoneplayer_[t]->setFont(DesignFont(QStringLiteral("Impact"), 27.75));
  lblnomoneplayer_[t]->hide();
  // Team t owns slots 5t to 5t + 4, column k holding slot 5t + k.
  for (int k = 0; k < 5; ++k) buildRow(5 * t + k, panel, k);
  // Raised last, so it lies over the first row's number and name that it takes the place of.
  lblnomoneplayer_[t]->raise();
}

void frmLIVE::buildRow(int slot, QWidget* panel, int column) {
  // Each column is 192 pixels wide, so column 3 starts at 576 inside its panel.
  const int x0 = kColumnWidth * column;
  QWidget* back = new QWidget(panel);
  shpJERSEY_[slot] = back;
  // A shape: the pointer over it is over the team panel (which a whole team's panel watches).
  back->setAttribute(Qt::WA_TransparentForMouseEvents);
  back->setObjectName(QStringLiteral("shpJERSEY"));
  SetControlIndex(back, slot);
  back->setGeometry(x0 + 1, 1, kColumnWidth - 2, kPanelHeight - 2);

  // Hidden; it only carries the row's id as mirrored by showRow.
  lblID_[slot] = makeLabel(panel, QStringLiteral("lblID"), slot, QRect(x0, 0, 10, 10));
  lblID_[slot]->setText(QStringLiteral("0"));
  lblID_[slot]->hide();

  auto& L = rowLabels_[slot];
  // Rects are given within the column and shifted by x0 here; the label lands in the row's slot of
  // rowLabels_, as a sunken cell unless cell is false.
  auto make = [&](RowLabel l, const QRect& r, bool cell = true) {
    QLabel* lab = cell ? makeCell(panel, QLatin1String(kRowLabelNames[l]), slot, r.translated(x0, 0))
                       : makeLabel(panel, QLatin1String(kRowLabelNames[l]), slot, r.translated(x0, 0));
    L[l] = lab;
    return lab;
  };
  make(rlNO, QRect(4, 4, 40, 28))->setFont(sized(font(), 14, true));
  make(rlNom, QRect(48, 3, 140, 18), false)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  L[rlNom]->setFont(sized(font(), 9, true));
  make(rlTIME, QRect(48, 23, 52, 16))->setFont(sized(font(), 8));
  // The rating caption is not kept: only its text changes, by language.
  QLabel* rat = makeCaption(panel, 1025, QRect(x0 + 104, 23, 40, 16), Qt::AlignRight | Qt::AlignVCenter);
  rat->setFont(sized(font(), 8));
  make(rlEFF, QRect(148, 21, 40, 34))->setFont(sized(font(), 14, true));
  L[rlEFF]->setToolTip(QStringLiteral(
      "((Pts + ORb + DRb+ Ast + ST + BS) - ((FGA - FGM) + (FTA - FTM) + (F3A - F3M) + (LUA - LUM) + TO))"));

  // Stat buttons in two columns of five, each with its counter.
  const StatButton order[5][2] = {{sbF, sbTF}, {sbBS, sbST}, {sbDRB, sbORB}, {sbTO, sbA}, {sbU1, sbU2}};
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 2; ++c) {
      const StatButton b = order[r][c];
      const StatButtonInfo& info = StatInfo(b);
      auto* button = new QPushButton(QLatin1String(info.caption), panel);
      button->setObjectName(QLatin1String(info.name));
      SetControlIndex(button, slot);
      if (info.tooltipId) SetTag(button, QStringLiteral("0-") + QString::number(info.tooltipId));
      button->setGeometry(x0 + 4 + 74 * c, 272 + 25 * r, 645 / kTwips, 345 / kTwips);
      button->setFocusPolicy(Qt::NoFocus);
      button->setFont(sized(font(), 8, true));
      statButtons_[b][slot] = button;
      // The button and slot are captured by value, so each button reports its own stat and row.
      connect(button, &QPushButton::clicked, this, [this, b, slot] { session_->StatPress(b, slot); });
      // The counter stands 45 pixels right of its button's left edge, in the same row.
      QLabel* count = make(info.label, QRect(49 + 74 * c, 272 + 25 * r, 24, 23));
      count->setFont(sized(font(), 9, true));
      if (b == sbF || b == sbTF) {
        setBack(count, kFoulBack);
        setFore(count, Qt::white);
      }
    }
  }

  // Shooting: made, attempts and points per kind, and the totals.
  struct Line {
    const char* caption;
    int id;
    RowLabel made, att, pts;
  };
  // Only the two lay-up lines have a caption text id; the other captions stay as written. Line i
  // stands at y 402 + 16 i, so TOT at 514, where the percentage also goes.
  const Line lines[] = {{"FG", 0, rlFG, rlFGA, rlFGpts},     {"F3", 0, rlF3, rlF3a, rlF3pts},
                        {"FT", 0, rlFT, rlFTa, rlFTpts},     {"LUL", 1365, rlLUG, rlLUGa, rlLUGpts},
                        {"LUR", 1366, rlLUD, rlLUDa, rlLUDpts}, {"PB", 0, rlPB, rlPBa, rlPBpts},
                        {"DK", 0, rlDK, rlDKA, rlDKpts},     {"TOT", 0, rlTOT, rlTOTa, rlTOTpts}};
  for (int i = 0; i < 8; ++i) {
    const int y = 402 + 16 * i;
    QLabel* cap = makeLabel(panel, QStringLiteral("lblCaption"), -1, QRect(x0 + 4, y, 30, 15),
                            Qt::AlignLeft | Qt::AlignVCenter);
    cap->setText(QLatin1String(lines[i].caption));
    if (lines[i].id) SetTag(cap, QString::number(lines[i].id));
    cap->setFont(sized(font(), 7, true));
    make(lines[i].made, QRect(36, y, 30, 15))->setFont(sized(font(), 8));
    make(lines[i].att, QRect(68, y, 30, 15))->setFont(sized(font(), 8));
    make(lines[i].pts, QRect(100, y, 30, 15))->setFont(sized(font(), 8));
  }
  make(rlTOTpct, QRect(132, 402 + 16 * 7, 56, 15))->setFont(sized(font(), 8, true));

  // Shot buttons and the court; their places depend on the court side.
  for (int b = 0; b < kShotButtons; ++b) {
    const ShotButtonInfo& info = ShotInfo(static_cast<ShotButton>(b));
    auto* button = new ShotPushButton(slot, panel);
    button->setText(QLatin1String(info.caption));
    button->setObjectName(QLatin1String(info.name));
    SetControlIndex(button, slot);
    SetTag(button, QStringLiteral("0-") + QString::number(info.tooltipId));
    button->resize(570 / kTwips, 480 / kTwips);
    button->setFont(sized(font(), 8, true));
    shotButtons_[b][slot] = button;
    connect(button, &ShotPushButton::mouseDown, this,
            [this, b](int index, int mb) { shotMouseDown(static_cast<ShotButton>(b), index, mb); });
  }
  auto* court = new ::CourtPicture(slot, panel);
  court->setObjectName(QStringLiteral("CourtJ"));
  SetControlIndex(court, slot);
  court->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
  SetTag(court, QStringLiteral("1095"));
  courtJ_[slot] = court;
  connect(court, &::CourtPicture::mouseDown, this,
          [this](int index, int button, double x, double y) { CourtJ_MouseDown(index, button, 0, x, y); });
  // Lowered after every row control exists, so the coloured shape stays behind all of them.
  back->lower();
}

// Jersey buttons of team t are numbered kRosterSlots t + i across both strips, 48 pixels apart
// from x 126; OUT follows the last one after a 6-pixel gap.
void frmLIVE::buildRosterPanel(int t) {
  auto* panel = new QFrame(this);
  pictJERSEY_[t] = panel;
  panel->setObjectName(QStringLiteral("pictJERSEY"));
  SetControlIndex(panel, t);
  panel->setGeometry(4, kRosterTop, 961, kRosterHeight);
  QWidget* back = new QWidget(panel);
  shpBUTJERSEY_[t] = back;
  back->setAttribute(Qt::WA_TransparentForMouseEvents);
  back->setObjectName(QStringLiteral("shpBUTJERSEY"));
  SetControlIndex(back, t);
  back->setGeometry(0, 0, 961, kRosterHeight);
  lblnomjersey_[t] = makeLabel(panel, QStringLiteral("lblnomjersey"), t, QRect(4, 4, 96, 36),
                               Qt::AlignLeft | Qt::AlignVCenter);
  lblnomjersey_[t]->setFont(sized(font(), 12, true));
  cmdCOUL_[t] = new QPushButton(panel);
  cmdCOUL_[t]->setObjectName(QStringLiteral("cmdCOUL"));
  SetControlIndex(cmdCOUL_[t], t);
  // Only the visitor's colour button carries a tooltip tag.
  if (t == 0) SetTag(cmdCOUL_[t], QStringLiteral("0-1231"));
  cmdCOUL_[t]->setGeometry(102, 14, 315 / kTwips, 255 / kTwips);
  cmdCOUL_[t]->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i < kRosterSlots; ++i) {
    const int j = kRosterSlots * t + i;
    auto* b = new QPushButton(panel);
    b->setObjectName(QStringLiteral("cmdJERSEY"));
    SetControlIndex(b, j);
    b->setGeometry(126 + 48 * i, 5, 45, 34);
    b->setFont(sized(font(), 12, true));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoFillBackground(true);
    cmdJERSEY_[j] = b;
    connect(b, &QPushButton::clicked, this, [this, j] { cmdJERSEY_Click(j); });
  }
  cmdOUTALL_[t] = new QPushButton(QStringLiteral("OUT"), panel);
  cmdOUTALL_[t]->setObjectName(QStringLiteral("cmdOUTALL"));
  SetControlIndex(cmdOUTALL_[t], t);
  cmdOUTALL_[t]->setGeometry(126 + 48 * kRosterSlots + 6, 5, 60, 34);
  cmdOUTALL_[t]->setFocusPolicy(Qt::NoFocus);
  connect(cmdOUTALL_[t], &QPushButton::clicked, this, [this, t] { cmdOUTALL_Click(t); });
  back->lower();
}

// Places the shot buttons and the court of a row for its side of the court: the button column
// stands at the basket end of the court picture.
void frmLIVE::layOutColumn(int slot) {
  // A column is unmirrored for the visitor when CourtLeft is true and for the home team when it is
  // false. E.g. slot 7 (home, column 2) with CourtLeft true is mirrored: buttons at (5760 + 2150)
  // / 15 = 527, court at (5760 + 140) / 15 = 393.
  const int t = SlotTeam(slot);
  const int i = slot - 5 * t;
  const bool unmirrored = (m_.LiveGame.CourtLeft && t == 0) || (!m_.LiveGame.CourtLeft && t == 1);
  const int buttonsLeft = unmirrored ? 2880 * i + (t == 0 ? 120 : 90) : 2880 * i + 2150;
  const int courtLeft = unmirrored ? 2880 * i + 740 : 2880 * i + 140;
  for (int b = 0; b < kShotButtons; ++b) {
    int top = kShotTop[b];
    // On a mirrored column the two lay-ups swap rows; the other buttons keep theirs.
    if (!unmirrored && b == shLUD) top = kShotTop[shLUG];
    if (!unmirrored && b == shLUG) top = kShotTop[shLUD];
    shotButtons_[b][slot]->move(buttonsLeft / kTwips, top / kTwips);
  }
  // Every court stands 60 pixels down its column, whatever the side.
  courtJ_[slot]->move(courtLeft / kTwips, 900 / kTwips);
}

// Shows the team panels as the display mode has them; in the normal mode the strip stays on
// its edge and shows the panel that goes with that edge on the current side.
void frmLIVE::arrangePanels() {
  const GameRecord& g = m_.LiveGame;
  for (int t = 0; t < kTeams; ++t) {
    QLabel* label = lblnomoneplayer_[t];
    // The whole-team label's font shrinks from the design size until the abbreviation fits the
    // label.
    label->setFont(FittedFont(DesignFont(QStringLiteral("Impact"), 27.75), g.TeamAbb[t], label->size()));
  }
  for (int t = 0; t < kTeams; ++t) pictTEAM_[t]->resize(session_->panelWidth(t), kPanelHeight);
  // Locked panels: both teams side by side with the strip between them showing VS, no roster
  // strips, and the event list lengthened to 653 pixels.
  if (g.PanelLock) {
    for (int t = 0; t < kTeams; ++t) {
      lblnomoneplayer_[t]->setText(g.TeamAbb[t]);
      lblnomoneplayer_[t]->show();
      // The first row's number and name give way to the team's abbreviation.
      rowLabels_[5 * t][rlNO]->hide();
      rowLabels_[5 * t][rlNom]->hide();
      pictJERSEY_[t]->hide();
      pictTEAM_[t]->show();
      pictTEAM_[t]->raise();
    }
    pictTEAM_[0]->move(g.CourtLeft ? 223 : 496, kPanelTop);
    pictTEAM_[1]->move(g.CourtLeft ? 496 : 223, kPanelTop);
    picSWITCH_->move(430, kPanelTop);
    setBack(picSWITCH_, ToQColor(39165));
    drawLetters(QStringLiteral("VS"));
    lvwEVENT_->resize(lvwEVENT_->width(), 653);
    return;
  }
  lvwEVENT_->resize(lvwEVENT_->width(), kEventHeight);
  // With either team entered as a whole, only that team replaces its first row's number and name.
  const bool oneWhole = g.NoPlayerDetail[0] || g.NoPlayerDetail[1];
  for (int t = 0; t < kTeams; ++t) {
    const bool whole = oneWhole && g.NoPlayerDetail[t];
    lblnomoneplayer_[t]->setText(g.TeamAbb[t]);
    lblnomoneplayer_[t]->setVisible(whole);
    rowLabels_[5 * t][rlNO]->setVisible(!whole);
    rowLabels_[5 * t][rlNom]->setVisible(!whole);
  }
  if (oneWhole) {
    // One panel at a time, as in the normal mode: the team entered player by player shows beside
    // the strip, whose hover brings the whole team's narrow panel in its place. Standing in front
    // of the other team's panel, the narrow one would hide one of its players.
    const int w = g.NoPlayerDetail[0] ? 0 : 1;
    const int o = 1 - w;
    const int strip = StripLeftFor(g.CourtLeft, o);
    picSWITCH_->move(strip, kPanelTop);
    pictTEAM_[o]->move(PanelLeftBeside(strip, session_->panelWidth(o)), kPanelTop);
    pictTEAM_[o]->show();
    pictJERSEY_[o]->show();
    pictTEAM_[w]->hide();
    pictJERSEY_[w]->hide();
    // Without a game file the strip keeps the colour it already has.
    if (!m_.LiveGame.FileName.isEmpty()) setBack(picSWITCH_, ToQColor(m_.LiveTeamColours[w]));
    drawLetters(g.TeamAbb[w]);
    return;
  }
  // Two hovers: the strip ends on its edge, beside the panel that goes with it on this side.
  hoverStrip();
  hoverStrip();
}

// ---------------------------------------------------------------------------------------------
// Mirroring the session

void frmLIVE::showRow(int slot) {
  // The name label is not fitted: it takes the text as given.
  const LiveRow& row = session_->row(slot);
  lblID_[slot]->setText(QString::number(row.id));
  // A player's figures of any size show whole, in a smaller font where the box is narrow.
  for (int l = 0; l < kRowLabels; ++l) {
    rowLabels_[slot][l]->setText(row.text[l]);
    if (l != rlNom) FitNumberText(rowLabels_[slot][l]);
  }
  // The foul and technical counters turn to the warning colour while the row flags a warning, and
  // back to kFoulBack otherwise.
  setBack(rowLabels_[slot][rlFAUTE], row.foulWarning ? ToQColor(0xFF) : kFoulBack);
  setBack(rowLabels_[slot][rlTFAUTE], row.techWarning ? ToQColor(0xFF) : kFoulBack);
}

void frmLIVE::showCourt(int index) {
  // Guarded, since the session may signal for a court without a picture.
  if (courtJ_[index]) courtJ_[index]->setImage(session_->court(index));
}

void frmLIVE::showJersey(int j) {
  // Only caption, weight and button colour change; the button's other font settings stay as they
  // are.
  const JerseyButton& b = session_->jersey(j);
  QPushButton* w = cmdJERSEY_[j];
  w->setText(b.caption);
  QFont f = w->font();
  f.setBold(b.bold);
  w->setFont(f);
  QPalette p = w->palette();
  p.setColor(QPalette::Button, buttonColour(b.colour));
  w->setPalette(p);
}

void frmLIVE::showBoard() {
  const Scoreboard& s = session_->board();
  for (int t = 0; t < kTeams; ++t) {
    // A score or a foul count of any size shows whole, in a smaller font where the cell is narrow.
    for (int i = 0; i <= 5; ++i) {
      lblPTS_[t][i]->setText(s.Pts[t][i]);
      FitNumberText(lblPTS_[t][i]);
    }
    for (int i = 1; i <= 5; ++i) {
      lblFTE_[t][i]->setText(s.Fte[t][i]);
      FitNumberText(lblFTE_[t][i]);
      // A period in bonus flips its foul cell from white on black to black on the bonus colour.
      setBack(lblFTE_[t][i], s.Bonus[t][i] ? ToQColor(255) : QColor(Qt::black));
      setFore(lblFTE_[t][i], s.Bonus[t][i] ? QColor(Qt::black) : QColor(Qt::white));
    }
  }
  for (int k = 0; k < 3; ++k) {
    txtPOSNb_[k]->setText(s.PosNb[k]);
    txtPOSTemps_[k]->setText(s.PosTemps[k]);
  }
}

// Row shapes take their team's colour by SlotTeam, and each roster strip takes its own team's.
void frmLIVE::colourPanels() {
  for (int k = 0; k < 10; ++k) setBack(shpJERSEY_[k], ToQColor(m_.LiveTeamColours[SlotTeam(k)]));
  for (int t = 0; t < kTeams; ++t) setBack(shpBUTJERSEY_[t], ToQColor(m_.LiveTeamColours[t]));
}

void frmLIVE::showHeader() {
  const LiveSession& s = *session_;
  const GameRecord& g = m_.LiveGame;
  // An empty title from the session leaves the current window title in place.
  if (!s.title().isEmpty()) setWindowTitle(s.title());
  colourPanels();
  // The two team names in one size: the largest, up to 14 points, in which each fits its box.
  QFont names = sized(font(), 14, true);
  for (int t = 0; t < kTeams; ++t) {
    const QFont fitted = FittedFont(names, g.TeamAbb[t], livenom_[t]->contentsRect().size());
    // The smallest fitted size wins. E.g. if the visitor fits at 14 points and the home name only
    // at 11, both names show at 11.
    if (fitted.pointSizeF() < names.pointSizeF()) names = fitted;
  }
  for (int t = 0; t < kTeams; ++t) {
    livenom_[t]->setFont(names);
    livenom_[t]->setText(g.TeamAbb[t]);
    lblnomjersey_[t]->setFont(FittedFont(sized(font(), 12, true), g.TeamAbb[t], lblnomjersey_[t]->contentsRect().size()));
    lblnomjersey_[t]->setText(g.TeamAbb[t]);
    lblMS_[t]->setText(s.mainTeamMark(t));
    lblMS_[t]->setVisible(s.mainTeamMarks());
  }
  // The two user stats are captioned from the session for all ten rows. Tooltips are escaped
  // because Qt may read tooltip text as rich text.
  for (int slot = 0; slot < 10; ++slot) {
    for (int k = 0; k < 2; ++k) {
      QPushButton* b = statButtons_[k == 0 ? sbU1 : sbU2][slot];
      b->setText(s.userStatCaption(k));
      FitButtonText(b);
      b->setToolTip(s.userStatTooltip(k).toHtmlEscaped());
    }
  }
  lblPERIOD_->setText(s.periodText());
  lblTEMPS_->setText(s.clockText());
  cmdSTART_->setText(s.startCaption());
  cmdSTART_->setEnabled(s.startEnabled());
  QPalette clock = cmdSTART_->palette();
  clock.setColor(QPalette::Button, ToQColor(s.startColour()));
  cmdSTART_->setPalette(clock);
  // Without a clock, the period label moves left to make room for the spinner. The time boxes,
  // clock and clock button hide, and the middle lead count shifts to where the middle time box
  // was.
  const bool noClock = s.noClockLayout();
  lblPERIOD_->move(noClock ? 412 : 462, lblPERIOD_->y());
  upDoPERIOD_->setVisible(noClock);
  for (QLineEdit* e : txtPOSTemps_) e->setVisible(!noClock);
  lblTEMPS_->setVisible(!noClock);
  txtPOSNb_[2]->move(noClock ? 440 : 418, txtPOSNb_[2]->y());
  cmdSTART_->setVisible(!noClock);
  showSaveState();
}

void frmLIVE::showSaveState() {
  // An empty mark means the file is up to date: the label hides and the clock button takes its
  // full 176 pixels again.
  const QString mark = session_->saveMark();
  lblNOTSAVED_->setText(mark);
  lblNOTSAVED_->setToolTip(Tr(kRetrySaveTipId, m_.LanguageOffset).toHtmlEscaped());
  lblNOTSAVED_->setVisible(!mark.isEmpty());
  cmdSTART_->resize(mark.isEmpty() ? 176 : 88, cmdSTART_->height());
  if (!mark.isEmpty()) lblNOTSAVED_->raise();
}

// A lost file needs a new place, so the question is asked; any other state just tries the write
// again.
void frmLIVE::lblNOTSAVED_Click() {
  GameJournal& journal = session_->journal();
  if (journal.saveState() == GameJournal::SaveState::FileLost) {
    askWhereToSave();
    return;
  }
  journal.Retry();
}

// singleShot with 0 runs the question from the event loop after the current handler returns.
void frmLIVE::GameFileLost() {
  // Asked once the action under way has ended, never in the middle of it.
  QTimer::singleShot(0, this, [this] { askWhereToSave(); });
}

// True only when the journal reports Saved after one retry and, failing that, the question;
// "later" or a failed write returns false and keeps the window.
bool frmLIVE::SaveBeforeLeaving() {
  // Once the program ends with nobody to answer, what could be kept is kept.
  if (nobodyAnswers_) return true;
  GameJournal& journal = session_->journal();
  if (journal.saveState() == GameJournal::SaveState::Unsaved) journal.Retry();
  askWhereToSave();
  return journal.saveState() == GameJournal::SaveState::Saved;
}

void frmLIVE::askWhereToSave() {
  const GameJournal::SaveState state = session_->journal().saveState();
  // The question is never stacked: askingLostFile_ blocks a second one raised while the first is
  // open, and a saved file needs none.
  if (nobodyAnswers_ || askingLostFile_ || state == GameJournal::SaveState::Saved) return;
  askingLostFile_ = true;
  const int lang = m_.LanguageOffset;
  // The game's own file, also when the game's end has already let go of its name.
  const QString path = session_->journal().path().isEmpty() ? m_.LiveGame.FileName : session_->journal().path();
  const int what = state == GameJournal::SaveState::FileLost ? kGameFileLostTextId : kGameFileBehindTextId;
  const QString text = Tr(what, lang) + u'\n' + path + QStringLiteral("\n\n") + Tr(kNothingLostTextId, lang);
  // Answer 2 ("later") saves nothing; the journal's state stays as it was.
  const int answer = askLostFile(text);
  if (answer == 0) {
    session_->SaveGameAs(path);
  } else if (answer == 1) {
    const QString chosen = chooseSaveFile(path);
    if (!chosen.isEmpty()) session_->SaveGameAs(chosen);
  }
  askingLostFile_ = false;
}

// Redraws one entry of the list in place; a whole refill comes through refillEvents.
void frmLIVE::showEvent(int index) { lvwEVENT_->events().changed(index); }

void frmLIVE::refillEvents() {
  // After a refill the list shows its last entry.
  lvwEVENT_->events().reset();
  lvwEVENT_->ScrollToLast();
}

// ---------------------------------------------------------------------------------------------
// Operations

void frmLIVE::PrepareForGame() {
  {
    // The ten loads run inside one CourtBatch, which ends at the closing brace.
    const LiveSession::CourtBatch courts(*session_);
    for (int i = 0; i < 10; ++i) session_->LoadCourt(i);
  }
  // Each game starts with the visitor on the left court and the strip back on the right edge.
  m_.LiveGame.CourtLeft = true;
  picSWITCH_->move(966, kPanelTop);
  // Two moves over the strip, as the two hovers in arrangePanels.
  picSWITCH_MouseMove(0, 0, 1, 1);
  picSWITCH_MouseMove(0, 0, 1, 1);
}

void frmLIVE::GAMEIDLoad() {
  session_->GAMEIDLoad();
  // Loading can close the window (CloseWindow sets closing_); nothing more is drawn then.
  if (closing_) return;
  arrangePanels();
  showHeader();
  // The period spinner starts on the loaded period, so its arrows step from there.
  const QSignalBlocker quiet(upDoPERIOD_);
  // At least 1, the spinner's lowest value, even when no period is stored.
  upDoPERIOD_->setValue(std::max<int>(1, m_.LiveGame.CurrentPeriod));
}

void frmLIVE::shotMouseDown(ShotButton b, int index, int button) {
  // Mouse button number 1 reaches the session as true, any other as false.
  session_->ShotPress(b, index, button == 1);
}

// These handlers keep only the row index and the button; shift and position are dropped.
void frmLIVE::cmdBUTFT_MouseDown(int index, int button, int, float, float) { shotMouseDown(shFT, index, button); }
void frmLIVE::cmdBUTLUD_MouseDown(int index, int button, int, float, float) { shotMouseDown(shLUD, index, button); }
void frmLIVE::cmdBUTLUG_MouseDown(int index, int button, int, float, float) { shotMouseDown(shLUG, index, button); }
void frmLIVE::cmdBUTPB_MouseDown(int index, int button, int, float, float) { shotMouseDown(shPB, index, button); }
void frmLIVE::cmdBUTDK_MouseDown(int index, int button, int, float, float) { shotMouseDown(shDK, index, button); }

void frmLIVE::CourtJ_MouseDown(int index, int button, int, float x, float y) {
  // The shift state is not passed on; the court's position goes as given.
  session_->CourtMouseDown(index, button == 1, x, y);
}

void frmLIVE::cmdJERSEY_Click(int index) { session_->JerseyPress(index); }

void frmLIVE::cmdOUTALL_Click(int index) { session_->OutAll(index); }

void frmLIVE::cmdSTART_Click() { session_->ClockPress(); }

// Each tick goes straight to the session, which updates the clock text through headerChanged.
void frmLIVE::Timer1_Timer() { session_->ClockTick(); }

// The court side: every row's shot buttons and court move to the layout of its new side and
// the courts are drawn again for it.
void frmLIVE::cmdSWITCH_Click() {
  // Focus moves to the strip only if the window was active when the side changed; the call at the
  // end moves it anyway.
  if (IsActiveWindow()) FocusSwitch();
  m_.LiveGame.CourtLeft = !m_.LiveGame.CourtLeft;
  {
    // Both teams' columns at index i move together, and their courts are loaded again for the new
    // side within one batch.
    const LiveSession::CourtBatch courts(*session_);
    for (int i = 0; i < 5; ++i) {
      layOutColumn(i);
      layOutColumn(i + 5);
      session_->LoadCourt(i);
      session_->LoadCourt(i + 5);
    }
  }
  arrangePanels();
  FocusSwitch();
}

// The key-entry code reads these captions and colours back, so they mirror the session's rows and
// jerseys, not the widgets' own state.
QString frmLIVE::cmdSTARTCaption() const { return cmdSTART_->text(); }

void frmLIVE::setActionCaption(const QString& text) { lblACTION_->setText(text); }

void frmLIVE::setInputPanelVisible(bool visible) {
  picINPUT_->setVisible(visible);
  if (visible) picINPUT_->raise();
}

QString frmLIVE::lblNOCaption(int row) const { return session_->row(row).text[rlNO]; }

QString frmLIVE::cmdJERSEYCaption(int index) const { return session_->jersey(index).caption; }

qint32 frmLIVE::cmdJERSEYBackColor(int index) const { return session_->jersey(index).colour; }

void frmLIVE::Form_Load() {
  // Maximised inside its parent, then stat button colours and texts come from the shared state.
  setWindowState(windowState() | Qt::WindowMaximized);
  SetStatButtonsColor(this, m_.ButtonColour);
  ApplyLanguage(this, m_);
}

void frmLIVE::Form_Unload() {
  // Presses the clock button once if a game is open and the button shows text 1080, the caption it
  // has while the clock runs, so the running stint is stopped and journaled.
  if (!m_.LiveGame.FileName.isEmpty() && cmdSTART_->text() == Tr(1080, m_.LanguageOffset)) cmdSTART_Click();
}

// The collector lives only for this call: messages the session sends through the proxy during work
// are gathered there and then dropped, and the previous sink comes back afterwards.
void frmLIVE::withoutMessages(const std::function<void()>& work) {
  CollectingSink nobody;
  MessageSink* const before = sink_;
  sink_ = &nobody;
  work();
  sink_ = before;
}

void frmLIVE::StopClockWithoutScreen() {
  // A failed write is counted with the unsaved events; there is nobody left to tell.
  withoutMessages([this] { session_->StopClockAtEnd(); });
}

LiveSession::KeptEvents frmLIVE::KeepUnsavedWithoutAsking(const QString& folder, const QDateTime& when) {
  // Stays set for good, so SaveBeforeLeaving accepts at once and no question about the game file
  // is raised afterwards.
  nobodyAnswers_ = true;
  LiveSession::KeptEvents kept;
  withoutMessages([&] {
    // Stops the clock before keeping the events, so the last stint is among them.
    Form_Unload();  // a running clock stops as when the window closes, its button with it
    kept = session_->KeepUnsavedEvents(folder, when);
  });
  return kept;
}

void frmLIVE::Form_KeyDown(qint16& keyCode, int) {
  // Only with the event list visible, a game open and the keypad on. Then every key is taken:
  // keyCode is set to 0 before the keypad sees its copy.
  if (lvwEVENT_->isVisible() && !m_.LiveGame.FileName.isEmpty() && m_.KeypadOn && keypad_) {
    qint16 code = keyCode;
    keyCode = 0;
    keypad_(code);
  }
}

void frmLIVE::UpDoPERIOD_Change() { session_->SetPeriod(upDoPERIOD_->value()); }

// The order is fixed: the not-saved label first, then the strip's trail and moves, the leave check
// on every event, and keys last.
bool frmLIVE::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblNOTSAVED_ && event->type() == QEvent::MouseButtonPress) {
    lblNOTSAVED_Click();
    return true;
  }
  if (stripTrailClick(watched, event)) return true;
  // A move over a letter is the strip's alone: passed on to the strip as well, it would swap
  // the panels twice.
  if (event->type() == QEvent::MouseMove && stripMouseMove(watched, static_cast<QMouseEvent*>(event))) return true;
  stripTrailLeft(watched, event);
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    qint16 code = static_cast<qint16>(VirtualKeyCode(*key));
    // Keys with no virtual-key code are passed on untouched.
    if (code == 0) return QWidget::eventFilter(watched, event);
    Form_KeyDown(code, 0);
    // A code of 0 after Form_KeyDown means the keypad took the key, so it goes no further;
    // otherwise the focused control gets it as usual.
    if (code == 0) return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmLIVE::closeEvent(QCloseEvent* event) {
  // closing_ is already set when CloseWindow or an earlier accepted close started this one; such a
  // close is not the user's.
  const bool byUser = !closing_;
  // The clock is stopped first, so its stint is part of what SaveBeforeLeaving checks.
  Form_Unload();
  // Nothing recorded is let go unsaved: "Later" keeps the window open with its game.
  if (!SaveBeforeLeaving()) {
    // Reset so that the user's next close counts as the user's.
    closing_ = false;
    event->ignore();
    return;
  }
  closing_ = true;
  Form<QWidget>::closeEvent(event);
  // closedByUser runs only for a close the user started and the base class accepted.
  if (byUser && event->isAccepted() && closedByUser) closedByUser();
}

// ---------------------------------------------------------------------------------------------
// LiveHost

bool frmLIVE::IsActiveWindow() const {
  // No active window, or a different one, means the live window is not active.
  const QWidget* active = QApplication::activeWindow();
  if (!active) return false;
  if (active == window()) {
    // Inside the main window the live window counts as active while it is the current child.
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return true;
    return sub->mdiArea() && sub->mdiArea()->activeSubWindow() == sub;
  }
  return false;
}

void frmLIVE::FocusSwitch() {
  // A hidden strip is left without focus.
  if (picSWITCH_->isVisible()) picSWITCH_->setFocus(Qt::OtherFocusReason);
}

void frmLIVE::FocusCourt(int slot) {
  // A hidden court is left without focus.
  if (courtJ_[slot]->isVisible()) courtJ_[slot]->setFocus(Qt::OtherFocusReason);
}

void frmLIVE::ShowAssistPrompt() {
  // Each host hook like this one does nothing while its function is unset.
  if (assistPrompt) assistPrompt();
}

void frmLIVE::ShowReboundPrompt() {
  if (reboundPrompt) reboundPrompt();
}

QImage frmLIVE::ZonePicture(int side) const {
  // Side 0 asks for picture 0, any other side for picture 1; with no court pictures an empty image
  // is returned.
  return courtPictures_ ? courtPictures_->CourtORIG(side == 0 ? 0 : 1) : QImage();
}

void frmLIVE::SetKeypadButton(bool pressed) {
  if (keypadButton) keypadButton(pressed);
}

void frmLIVE::ShowGameOver() {
  if (gameOverDialog) gameOverDialog();
}

void frmLIVE::CloseWindow() {
  // Set first, so closeEvent treats the close as not the user's and skips closedByUser.
  closing_ = true;
  // Inside the main window the hosting sub-window is closed, not just this widget.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->close();
  else
    close();
}

void frmLIVE::ShowOvertime() {
  if (overtimeDialog) overtimeDialog();
}

void frmLIVE::SetOpenCommandsEnabled(bool enabled) {
  // The hook gets the flag as given; with no hook nothing changes.
  if (openCommandsEnabled) openCommandsEnabled(enabled);
}

/*
 * Builds the live window's two event-editing panels, statistics (index 0) and shots (index 1),
 * laid over the event list at its place and size. Every control forwards to the EventEditor or the
 * LiveSession, and the panels only mirror their state back. A double-click opens the editor, and
 * show() copies its record, players, action, period and delete caption into the panel the editor
 * picks. The session's editorChanged and courtChanged signals keep the shot panel's texts and
 * court current. Accept, delete and close each end in closed(), which hides both panels, shows the
 * list again and hands the focus on.
 */
#include "live/EventEditorPanel.h"

#include "shell/Controls.h"
#include "shell/CourtPicture.h"
#include "live/LiveSession.h"
#include "foundation/Localiser.h"
#include "foundation/StringTable.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The panels take the event list's place: its width, and the height it has beside the on-court
// columns. The shot panel's court is shown smaller, to that height.
constexpr int kHeight = 111;
constexpr int kMargin = 4;

// Makes a panel button with its name, control index and tag. NoFocus means a click leaves the
// keyboard focus where it was.
QPushButton* button(QWidget* parent, const QString& name, int index, const QString& tag, const QRect& r) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  SetControlIndex(b, index);
  SetTag(b, tag);
  b->setGeometry(r);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

}  // namespace

// The session is held by reference and must outlive the panel; the window is the QObject parent.
// build() runs first so the widgets the lambdas touch exist before any signal arrives.
EventEditorPanel::EventEditorPanel(LiveSession& session, QWidget* window, QWidget* eventList,
                                   std::function<void()> focusSwitch)
    : QObject(window), s_(session), editor_(session), list_(eventList), focusSwitch_(std::move(focusSwitch)) {
  build(window);
  connect(&s_, &LiveSession::editorChanged, this, [this] {
    shot_->setText(s_.editShotText());
    xy_->setText(s_.editPositionText());
  });
  connect(&s_, &LiveSession::courtChanged, this, [this](int index) {
    // Only court 10, the index the shot panel's CourtPicture was built with, is drawn here. The
    // overlay follows the editor's mark, or is cleared when it has none.
    if (index != 10) return;
    court_->setImage(s_.court(10));
    if (const auto& mark = s_.editCourtMark())
      court_->setOverlayMark(QPointF(mark->x, mark->y), mark->outline);
    else
      court_->clearOverlayMark();
  });
}

void EventEditorPanel::build(QWidget* window) {
  const int lang = s_.state().LanguageOffset;
  const int width = list_->width();
  // The shot panel's court, at the right, as tall as the panel allows; the controls beside it.
  const double courtScale = (kHeight - 3 * kMargin) / 200.0;
  // Worked numbers: courtScale = (111 - 12) / 200 = 0.495, and 126 scales to qRound(62.37) = 62,
  // plus 4. A 300-pixel list then leaves besideCourt = 300 - 8 - 66 = 226.
  const int besideCourt = width - 2 * kMargin - (qRound(126 * courtScale) + 4);
  // Hidden line edit holding the open event's record as its text and its key as its tag. closed()
  // writes the record back after the editor has acted.
  txtACTION_ = new QLineEdit(window);
  txtACTION_->setObjectName(QStringLiteral("txtACTION"));
  txtACTION_->hide();
  // Both panels are built alike and start hidden at the list's place. On the shot panel the period
  // label is narrower and the player list moves to the top, ending where the court starts.
  for (int i = 0; i < 2; ++i) {
    auto* p = new QFrame(window);
    panel_[i] = p;
    p->setObjectName(QStringLiteral("pictEDITEVE"));
    SetControlIndex(p, i);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAutoFillBackground(true);
    p->setGeometry(list_->x(), list_->y(), width, kHeight);
    period_[i] = new QLabel(p);
    period_[i]->setObjectName(QStringLiteral("lblEDITSTATTEMPS"));
    SetControlIndex(period_[i], i);
    period_[i]->setGeometry(6, 4, i == 0 ? 200 : 130, 18);
    QFont bold = period_[i]->font();
    bold.setBold(true);
    period_[i]->setFont(bold);
    players_[i] = new QComboBox(p);
    players_[i]->setObjectName(QStringLiteral("cmdEDITSTATJersey"));
    SetControlIndex(players_[i], i);
    players_[i]->setGeometry(i == 0 ? QRect(6, 26, 110, 22) : QRect(140, 3, besideCourt - 140, 22));
    // activated fires only on a user's choice, so refilling the list in show() does not reach the
    // editor.
    connect(players_[i], &QComboBox::activated, this, [this](int entry) { editor_.SelectPlayer(entry); });
    // Three buttons at the bottom, on the shot panel in what its court leaves.
    const int w = i == 0 ? 96 : (besideCourt - 6 - 2 * kMargin) / 3;
    // On the statistics panel, w = 96 with gaps of 10, so x = 6, 112, 218. On the shot panel with
    // besideCourt 226, w = (226 - 6 - 8) / 3 = 70, so x = 6, 80, 154.
    auto place = [&](int k) { return QRect(6 + k * (w + (i == 0 ? 10 : kMargin)), 82, w, 24); };
    accept_[i] = button(p, QStringLiteral("cmdACCEPTEVE"), i, QStringLiteral("1089-0"), place(0));
    delete_[i] = button(p, QStringLiteral("cmdSUPPEVE"), i, QStringLiteral("1081"), place(1));
    close_[i] = button(p, QStringLiteral("cmdANNULEREDIT"), i, QStringLiteral("1088-0"), place(2));
    accept_[i]->setText(Tr(1089, lang));
    delete_[i]->setText(Tr(1081, lang));
    close_[i]->setText(Tr(1088, lang));
    connect(accept_[i], &QPushButton::clicked, this, [this, i] { cmdACCEPTEVE_Click(i); });
    connect(delete_[i], &QPushButton::clicked, this, [this, i] { cmdSUPPEVE_Click(i); });
    connect(close_[i], &QPushButton::clicked, this, [this, i] { cmdANNULEREDIT_Click(i); });
    p->hide();
  }
  actions_ = new QComboBox(panel_[0]);
  actions_->setObjectName(QStringLiteral("cmdEDITAct"));
  actions_->setGeometry(6, 52, 200, 22);
  actions_->addItems(EditActionTexts(lang));
  connect(actions_, &QComboBox::activated, this, [this](int k) { editor_.SelectAction(k); });

  // The shot panel: the period and the player on top, the shot buttons with the spot beside
  // them, the shot's kind, the buttons; the court at the right.
  QWidget* shotPanel = panel_[1];
  // Index 10 matches the courtChanged filter and what the mouse and shot handlers pass to the
  // session.
  court_ = new CourtPicture(10, shotPanel);
  court_->setObjectName(QStringLiteral("CourtJ"));
  SetControlIndex(court_, 10);
  court_->setScale(courtScale);
  court_->move(besideCourt + kMargin, kMargin);
  shot_ = new QLabel(shotPanel);
  shot_->setObjectName(QStringLiteral("lbleditshot"));
  shot_->setGeometry(6, 58, besideCourt - 6, 18);
  xy_ = new QLabel(shotPanel);
  xy_->setObjectName(QStringLiteral("lblxy"));
  xy_->setGeometry(180, 32, besideCourt - 180, 18);
  connect(court_, &CourtPicture::mouseDown, this,
          [this](int, int b, double x, double y) { s_.CourtMouseDown(10, b == 1, x, y); });
  for (int b = 0; b < kShotButtons; ++b) {
    const ShotButtonInfo& info = ShotInfo(static_cast<ShotButton>(b));
    auto* sb = new ShotPushButton(10, shotPanel);
    sb->setObjectName(QLatin1String(info.name));
    SetControlIndex(sb, 10);
    SetTag(sb, QStringLiteral("0-") + QString::number(info.tooltipId));
    sb->setText(QLatin1String(info.caption));
    sb->setToolTip(Tr(info.tooltipId, lang));
    // Buttons are 32 wide on a 34-pixel step, so button b starts at 6 + 34*b (the third at 74).
    sb->setGeometry(6 + 34 * b, 28, 32, 26);
    sb->setFocusPolicy(Qt::NoFocus);
    shotButtons_[b] = sb;
    connect(sb, &ShotPushButton::mouseDown, this,
            [this, b](int, int mb) { s_.ShotPress(static_cast<ShotButton>(b), 10, mb == 1); });
  }
}

// The editor is told first, so the period label and delete caption read below are already in the
// new language.
void EventEditorPanel::LanguageChanged() {
  editor_.LanguageChanged();
  // Refilling loses the choice, so the chosen row is saved before and restored after. The blocker
  // keeps the combo's signals quiet meanwhile.
  const int chosen = actions_->currentIndex();
  {
    QSignalBlocker quiet(actions_);
    actions_->clear();
    actions_->addItems(EditActionTexts(s_.state().LanguageOffset));
    actions_->setCurrentIndex(chosen);
  }
  if (!editor_.isOpen()) return;
  const int i = editor_.panel();
  period_[i]->setText(editor_.periodLabel());
  delete_[i]->setText(editor_.deleteCaption());
}

void EventEditorPanel::lvwEVENT_DblClick(int index) {
  // Nothing opens when the editor refuses the item at index.
  if (!editor_.Open(index)) return;
  show();
}

void EventEditorPanel::show() {
  // Only the panel the editor chooses is filled and shown.
  const int i = editor_.panel();
  txtACTION_->setText(editor_.record());
  SetTag(txtACTION_, editor_.key());
  QComboBox* players = players_[i];
  players->clear();
  for (const auto& e : editor_.players()) players->addItem(e.text, e.data);
  players->setCurrentIndex(editor_.selectedPlayer());
  if (i == 0) actions_->setCurrentIndex(editor_.selectedAction());
  period_[i]->setText(editor_.periodLabel());
  delete_[i]->setText(editor_.deleteCaption());
  // A deleted event is shown read-only: the player list, accept, action list and shot controls are
  // disabled, while delete and close stay usable.
  const bool live = !editor_.deleted();
  players->setEnabled(live);
  accept_[i]->setEnabled(live);
  if (i == 0) {
    actions_->setEnabled(live);
  } else {
    for (auto* b : shotButtons_) b->setEnabled(live);
    court_->setEnabled(live);
    court_->setImage(s_.court(10));
    shot_->setText(s_.editShotText());
    xy_->setText(s_.editPositionText());
  }
  // In the list's place: a list made taller (both teams entered as a whole) is covered whole.
  panel_[i]->setGeometry(list_->geometry());
  panel_[i]->show();
  panel_[i]->raise();
  list_->hide();
  // Focus goes to the action list only on a statistics panel whose event can be edited.
  if (i == 0 && live) actions_->setFocus(Qt::OtherFocusReason);
}

void EventEditorPanel::cmdACCEPTEVE_Click(int) {
  // Accept may leave the editor open; the panels close only once it has closed.
  editor_.Accept();
  if (!editor_.isOpen()) closed();
}

void EventEditorPanel::cmdSUPPEVE_Click(int) {
  // Unlike accept, delete/undelete and cancel always close the panels.
  editor_.DeleteOrUndelete();
  closed();
}

void EventEditorPanel::cmdANNULEREDIT_Click(int) {
  editor_.Close();
  closed();
}

void EventEditorPanel::closed() {
  // Both panels are hidden, whichever one was showing. The focus callback runs only when one was
  // given.
  for (auto* p : panel_) p->hide();
  txtACTION_->setText(editor_.record());
  list_->show();
  if (focusSwitch_) focusSwitch_();
}

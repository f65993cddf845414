// The live window's side strip, team panels on hover, and team colour button.
#include "shell/CColorDialog.h"
#include "live/EventListView.h"
#include "live/SideSwitch.h"
#include "live/TeamColour.h"
#include "platform/Colour.h"
#include "live/frmLIVE.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

constexpr int kTwips = 15;

void paint(QWidget* w, qint32 colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, ToQColor(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

void frmLIVE::drawLetters(const QString& name) {
  const StripLetters letters = DrawTeamNameLetters(name);
  for (int i = 0; i < 7; ++i) {
    lblSWITCH_[i]->setText(letters.text[i]);
    lblSWITCH_[i]->move(lblSWITCH_[i]->x(), letters.top[i] / kTwips);
  }
}

void frmLIVE::hoverStrip() {
  const GameRecord& g = m_.LiveGame;
  const StripHover h =
      NormalHover(g.CourtLeft, picSWITCH_->x(), {session_->panelWidth(0), session_->panelWidth(1)});
  picSWITCH_->move(h.stripLeft, picSWITCH_->y());
  pictTEAM_[h.shown]->move(h.shownLeft, pictTEAM_[h.shown]->y());
  pictTEAM_[h.shown]->show();
  pictTEAM_[h.hidden]->hide();
  if (!g.FileName.isEmpty()) paint(picSWITCH_, m_.LiveTeamColours[h.hidden]);
  drawLetters(g.TeamAbb[h.hidden]);
  // A team entered as a whole has no roster to show.
  for (int k = 0; k < 2; ++k) pictJERSEY_[k]->setVisible(!pictTEAM_[k]->isHidden() && !g.NoPlayerDetail[k]);
}

void frmLIVE::picSWITCH_MouseMove(int, int, float, float y) {
  if (m_.LiveGame.PanelLock || !StripHoverCounts(y)) return;
  // With one team entered as a whole the strip swaps the panels as well: the whole team's
  // narrow panel takes the other team's place instead of standing in front of one of its players.
  hoverStrip();
}

void frmLIVE::lblSWITCH_MouseMove(int, int button, int shift, float x, float y) {
  if (!m_.LiveGame.PanelLock) picSWITCH_MouseMove(button, shift, x, y);
}

void frmLIVE::pictTEAM_MouseMove(int index, int, int, float, float) {
  const GameRecord& g = m_.LiveGame;
  if (g.PanelLock || (!g.NoPlayerDetail[0] && !g.NoPlayerDetail[1])) return;
  const int other = 1 - index;
  if (!pictTEAM_[other]->isHidden() && g.NoPlayerDetail[other]) {
    pictTEAM_[other]->hide();
    pictJERSEY_[other]->hide();
  }
}

bool frmLIVE::stripMouseMove(QObject* watched, QMouseEvent* event) {
  const QPointF at = event->position() * kTwips;
  const int button = event->buttons() & Qt::LeftButton ? 1 : event->buttons() & Qt::RightButton ? 2 : 0;
  const QRect stripWas = picSWITCH_->geometry();
  // The pointer stays where the strip was: until it moves, a click there within the first half
  // second can only be meant for the strip, so the button or court the panel just shown has
  // under it records nothing (stripTrailClick).
  auto trailIfMoved = [&] {
    if (picSWITCH_->geometry() == stripWas) return;
    session_->StripSwapped();
    stripTrailAt_ = event->globalPosition();
    clickThrough_ = nullptr;
    stripTrail_->setGeometry(stripWas);
    stripTrail_->show();
    stripTrail_->raise();
  };
  if (watched == picSWITCH_) {
    picSWITCH_MouseMove(button, 0, at.x(), at.y());
    trailIfMoved();
    return true;
  }
  for (int i = 0; i < 7; ++i) {
    if (watched == lblSWITCH_[i]) {
      // A letter reports the point from the strip's corner, as the strip itself would.
      const QPointF inStrip = lblSWITCH_[i]->mapToParent(event->position()) * kTwips;
      lblSWITCH_MouseMove(i, button, 0, inStrip.x(), inStrip.y());
      trailIfMoved();
      return true;
    }
  }
  if (watched == stripTrail_) {
    // Once the pointer has moved, a click is aimed at what the user sees there: the trail goes
    // and the click reaches the button beneath as any other does.
    if (event->globalPosition() != stripTrailAt_ || !stripTrail_->rect().contains(event->position().toPoint()))
      stripTrail_->hide();
    return true;
  }
  for (int t = 0; t < 2; ++t) {
    if (watched == pictTEAM_[t]) {
      pictTEAM_MouseMove(t, button, 0, at.x(), at.y());
      return true;
    }
  }
  return false;
}

bool frmLIVE::stripTrailClick(QObject* watched, QEvent* event) {
  if (watched != stripTrail_) return false;
  const QEvent::Type type = event->type();
  // A double click's second press came as a press of its own: that one is the click.
  if (type == QEvent::MouseButtonDblClick) return true;
  const bool press = type == QEvent::MouseButtonPress;
  auto* mouse = static_cast<QMouseEvent*>(event);
  const bool rest = type == QEvent::MouseButtonRelease ||
                    (type == QEvent::MouseMove && clickThrough_ && mouse->buttons() != Qt::NoButton);
  if (!press && !rest) return false;
  const QPoint at = stripTrail_->mapTo(this, mouse->position().toPoint());
  if (press) {
    clickThrough_ = nullptr;
    if (session_->HoldsStripClick()) return true;  // the strip's: nothing recorded
    // Long enough after the swap to be aimed at what the user sees there: the click is the
    // control's beneath, as any other click on it.
    stripTrail_->setAttribute(Qt::WA_TransparentForMouseEvents);
    clickThrough_ = childAt(at);
    stripTrail_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
  }
  // The trail, which the press came to, receives the rest of the click: its release and the
  // moves with the button down go on to the control the press went to. Then the trail goes, and
  // the next click reaches the control straight away.
  if (!clickThrough_) return true;
  const QPointer<QWidget> target = clickThrough_;
  const bool last = type == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton;
  if (last) clickThrough_ = nullptr;
  QMouseEvent passed(type, target->mapFrom(this, QPointF(at)), mouse->scenePosition(), mouse->globalPosition(),
                     mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
  QApplication::sendEvent(target, &passed);
  if (last) stripTrail_->hide();
  return true;
}

void frmLIVE::stripTrailLeft(QObject* watched, QEvent* event) {
  if (!stripTrail_ || !stripTrail_->isVisible()) return;
  // Left it, or entered another control without passing over it.
  const bool left = watched == stripTrail_ && event->type() == QEvent::Leave;
  const bool elsewhere = watched != stripTrail_ && watched != this && event->type() == QEvent::Enter;
  if (left || elsewhere) stripTrail_->hide();
}

void frmLIVE::cmdCOUL_Click(int index) {
  picSWITCH_->setFocus(Qt::OtherFocusReason);
  qint32 colour = m_.LiveTeamColours[index];
  if (pickColour) {
    colour = pickColour(colour);
  } else {
    CColorDialog picker;
    QObject::connect(&picker, &CColorDialog::ColorChanged, this, [this](qint32 c) { m_.PickedColour = c; });
    QObject::connect(&picker, &CColorDialog::CustomColorsChanged, this,
                     [this, &picker] { m_.CustomColours = picker.CustomColors(); });
    picker.Init(-1, QString(), 0, nullptr, 0);
    picker.setInitialColor(m_.LiveTeamColours[index]);
    picker.setDialogTitle(QStringLiteral("Select the team color"));
    picker.setDialogPosition(3);
    picker.setFlags(CColorDialog::CC_FULLOPEN);
    picker.sethwndOwner(this);
    const QPoint corner = mapToGlobal(QPoint(0, 0));
    picker.SetDialogPosition(corner.x() * kTwips + 5000, corner.y() * kTwips + 1000, 1);
    picker.setCustomColors(std::vector<qint32>(m_.CustomColours.begin(), m_.CustomColours.end()));
    picker.Show(true);
    colour = m_.PickedColour;
  }
  SetLiveTeamColour(m_, session_->journal(), index, colour);
  colourPanels();
  lvwEVENT_->events().refresh();  // the team's rows take the colour
}

/*
 * Builds and runs the assist prompt shown after a made shot, along with the prompt_controls
 * helpers that create and style its controls. All sizes are written in twips and divided by 15 to
 * get pixels. The constructor lays out a grey picture frame holding a coloured border, a team
 * label, four jersey buttons and a Nobody button, then calls Form_Load, which fills them from the
 * live session. A mouse press on a jersey button is caught in eventFilter and becomes
 * cmdJERSEY_MouseDown, which hands the chosen assist to hooks.press and closes the prompt. Key
 * presses are offered to hooks.keyDown first.
 */
#include "live/Assist.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "live/LiveSession.h"
#include "live/PromptControls.h"
#include "foundation/StringTable.h"
#include "platform/VirtualKeys.h"
#include "platform/Colour.h"

#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace {

// Integer division truncates: for example, a width of 560 twips becomes 37 pixels.
constexpr int kTwips = 15;
const QColor kGrey(150, 150, 150);

QRect twips(int left, int top, int width, int height) {
  return QRect(left / kTwips, top / kTwips, width / kTwips, height / kTwips);
}

// Setting both the Window and Button roles lets frames and push buttons alike show the colour;
// autofill makes the widget paint it.
void fill(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

QFont CaptionFont(const QWidget* prompt) {
  QFont f = prompt->font();
  f.setBold(true);
  return f;
}

void MovePromptToMouse(QWidget* prompt, int halfWidth, int rise) {
  const QPoint mouse = QCursor::pos();
  const PromptPlace place = PlacePrompt(mouse.x(), mouse.y(), halfWidth, rise);
  // PlacePrompt returns twips, so its result is converted to pixels before the prompt is kept on
  // screen.
  QPoint at(place.left / kTwips, place.top / kTwips);
  // Kept on the pointer's screen, whatever its size.
  if (const QScreen* screen = QGuiApplication::screenAt(mouse)) {
    const QRect area = screen->availableGeometry();
    // The std::max keeps the upper bound at or above the lower one when the prompt is wider than
    // the screen area, which std::clamp requires.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - prompt->frameGeometry().width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - prompt->frameGeometry().height())));
  }
  prompt->move(at);
}

namespace prompt_controls {

// Jersey buttons take no focus, so focus stays on the picture frame that Form_Load focuses.
QPushButton* jersey(QWidget* parent, int index, int left, int top) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QStringLiteral("cmdJERSEY"));
  SetControlIndex(b, index);
  b->setGeometry(twips(left, top, 560, 350));
  b->setFocusPolicy(Qt::NoFocus);
  QFont f = b->font();
  f.setBold(true);
  b->setFont(f);
  return b;
}

QPushButton* nobody(QWidget* parent, const QString& name, int index, int left, int top, int width) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  if (index >= 0) SetControlIndex(b, index);
  // The tag is the same number as the string id Form_Load uses for this button's caption.
  SetTag(b, QStringLiteral("1117"));
  b->setGeometry(twips(left, top, width, 350));
  b->setFocusPolicy(Qt::NoFocus);
  fill(b, ToQColor(0x98FD));
  return b;
}

QFrame* bond(QWidget* parent, int index, int left, int top, int width, int height) {
  auto* f = new QFrame(parent);
  f->setObjectName(QStringLiteral("shpBOND"));
  if (index >= 0) SetControlIndex(f, index);
  f->setGeometry(twips(left, top, width, height));
  f->setFrameStyle(QFrame::Box | QFrame::Plain);
  f->setLineWidth(3);
  return f;
}

// A plain box frame draws its lines in WindowText, so that role carries the team colour.
void colourBond(QFrame* f, qint32 colour) {
  QPalette p = f->palette();
  p.setColor(QPalette::WindowText, ToQColor(colour));
  f->setPalette(p);
}

QLabel* label(QWidget* parent, int index, int left, int top, int width) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("lblTYPEREBOND"));
  if (index >= 0) SetControlIndex(l, index);
  l->setGeometry(twips(left, top, width, 255));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// Only the width comes from the button description, in twips; the height stays as created.
void showButton(QPushButton* b, const PromptButton& button) {
  b->setText(button.text);
  b->setEnabled(button.enabled);
  b->setVisible(button.visible);
  b->resize(button.width / kTwips, b->height());
}

// Widens the prompt when the bold caption plus its frame buttons needs more room than the picture,
// and centres the picture in it. For example, a picture 184 wide and a need of 220 give a prompt
// 220 wide with the picture at x 18. The prompt is then filled with the picture's colour so the
// margins match.
void fitCaption(QWidget* prompt, QFrame* picture) {
  const int need = QFontMetrics(CaptionFont(prompt)).horizontalAdvance(prompt->windowTitle()) + kPromptFrameButtons;
  const int width = std::max(picture->width(), need);
  prompt->setFixedSize(width, picture->height());
  picture->move((width - picture->width()) / 2, 0);
  fill(prompt, picture->palette().color(QPalette::Window));
}

// Keys while a prompt is open go to the live window's key handler first, which hands them to
// the keypad while its event list is visible.
bool forwardKey(const PromptHooks& hooks, QEvent* event) {
  // A key with no virtual code is left to Qt.
  if (event->type() != QEvent::KeyPress || !hooks.keyDown) return false;
  qint16 code = static_cast<qint16>(VirtualKeyCode(*static_cast<QKeyEvent*>(event)));
  if (code == 0) return false;
  // keyDown takes the code by reference and sets it to 0 when the keypad took the key. Since the
  // code was nonzero before the call, the result is true only when the handler cleared it.
  hooks.keyDown(code);
  return code == 0;
}

}  // namespace prompt_controls

using namespace prompt_controls;

Assist::Assist(const LiveSession& session, PromptHooks hooks, QWidget* parent)
    : Form<QDialog>(QStringLiteral("Assist"), parent), s_(session), hooks_(std::move(hooks)) {
  SetTag(this, QStringLiteral("1116"));
  // A fixed dialog: its caption and a close button, nothing to minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // 184 by 95 pixels.
  setFixedSize(2760 / kTwips, 1425 / kTwips);
  picture_ = new QFrame(this);
  picture_->setObjectName(QStringLiteral("Picture1"));
  picture_->setGeometry(rect());
  picture_->setFocusPolicy(Qt::StrongFocus);
  fill(picture_, kGrey);
  // An index of -1 makes these single controls rather than members of a control array.
  frame_ = bond(picture_, -1, 90, 90, 2565, 765);
  label_ = label(picture_, -1, 180, 150, 2355);
  // The buttons are 607 twips apart and each is 560 twips wide.
  const int lefts[4] = {180, 787, 1394, 2001};
  for (int i = 0; i < 4; ++i) {
    jersey_[i] = jersey(picture_, i, lefts[i], 420);
    // Filtered so that their mouse presses reach eventFilter together with the mouse button used.
    jersey_[i]->installEventFilter(this);
  }
  nobody_ = nobody(picture_, QStringLiteral("cmdNOASS"), -1, 180, 960, 2385);
  connect(nobody_, &QPushButton::clicked, this, [this] { cmdNOASS_Click(); });
  // The dialog and the picture are filtered too, so key presses reach forwardKey wherever focus
  // is.
  installEventFilter(this);
  picture_->installEventFilter(this);
  // Runs last, once every control it fills exists.
  Form_Load();
}

void Assist::Form_Load() {
  // The language is applied before fitCaption, so the caption it measures is the final one.
  ApplyLanguage(this, s_.state());
  fitCaption(this, picture_);
  nobody_->setText(Tr(1117, s_.state().LanguageOffset));
  // The half width and rise are in twips.
  MovePromptToMouse(this, 1425, 870);
  // Shooter slots above 4 belong to the second team; for example, slot 7 gives team 1, whose
  // abbreviation and colour are shown.
  const int t = s_.game().LastShooterSlot > 4 ? 1 : 0;
  label_->setText(s_.game().TeamAbb[t]);
  colourBond(frame_, s_.state().TeamColours[t]);
  const auto buttons = AssistButtons(s_);
  for (int i = 0; i < 4; ++i) showButton(jersey_[i], buttons[i]);
  picture_->setFocus(Qt::OtherFocusReason);
}

void Assist::cmdJERSEY_MouseDown(int index, int, int, float, float) {
  // Presses on an index outside 0..3 or on a disabled button are ignored. Any other press closes
  // the prompt, even when AssistChoice finds no choice for the caption.
  if (index < 0 || index > 3 || !jersey_[index]->isEnabled()) return;
  if (const auto choice = AssistChoice(s_, jersey_[index]->text()); choice && hooks_.press) hooks_.press(*choice);
  close();
}

void Assist::cmdNOASS_Click() { close(); }

bool Assist::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 4; ++i) {
      if (watched == jersey_[i]) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A right press maps to 2, a middle press to 4, and any other button to 1.
        const int button = mouse->button() == Qt::RightButton ? 2 : mouse->button() == Qt::MiddleButton ? 4 : 1;
        cmdJERSEY_MouseDown(i, button, 0, mouse->position().x(), mouse->position().y());
        return true;
      }
    }
  }
  if (forwardKey(hooks_, event)) return true;
  return Form<QDialog>::eventFilter(watched, event);
}

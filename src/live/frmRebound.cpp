/*
 * Builds the rebound prompt from twip sizes turned into pixels: a grey frame holding two coloured
 * bands, each with a label and five jersey buttons, plus an eleventh button below both. Form_Load
 * fills it from the session, puts the shooter's team in the upper band, and gives the frame focus
 * so keys reach eventFilter and the hooks. A click on an enabled band button becomes a choice
 * through ReboundChoice and hooks_.press; any click closes the dialog.
 */
#include "live/frmRebound.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "live/LiveSession.h"
#include "live/PromptControls.h"
#include "foundation/StringTable.h"
#include "platform/VirtualKeys.h"
#include "platform/Colour.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>


using namespace prompt_controls;

namespace {
// Fifteen twips per pixel, so the dialog is 3345 / 15 = 223 by 2265 / 15 = 151 pixels.
constexpr int kTwips = 15;
}

frmRebound::frmRebound(const LiveSession& session, PromptHooks hooks, QWidget* parent)
    : Form<QDialog>(QStringLiteral("frmRebound"), parent), s_(session), hooks_(std::move(hooks)) {
  SetTag(this, QStringLiteral("1118"));
  // A fixed dialog: its caption and a close button, nothing to minimise or maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(3345 / kTwips, 2265 / kTwips);
  picture_ = new QFrame(this);
  picture_->setObjectName(QStringLiteral("Picture1"));
  picture_->setGeometry(rect());
  picture_->setFocusPolicy(Qt::StrongFocus);
  QPalette p = picture_->palette();
  p.setColor(QPalette::Window, QColor(150, 150, 150));
  picture_->setPalette(p);
  picture_->setAutoFillBackground(true);
  const int lefts[5] = {180, 787, 1394, 2001, 2610};
  for (int g = 0; g < 2; ++g) {
    frame_[g] = bond(picture_, g, 90, g == 0 ? 90 : 960, 3165, 765);
    label_[g] = label(picture_, g, 180, g == 0 ? 180 : 1050, 2955);
    for (int k = 0; k < 5; ++k) {
      // Buttons 0 to 4 fill the upper band and 5 to 9 the lower; g 1 and k 2 give button 7.
      const int i = 5 * g + k;
      jersey_[i] = jersey(picture_, i, lefts[k], g == 0 ? 420 : 1290);
      jersey_[i]->raise();
    }
  }
  jersey_[10] = nobody(picture_, QStringLiteral("cmdJERSEY"), 10, 180, 1830, 2985);
  for (int i = 0; i < 11; ++i) connect(jersey_[i], &QPushButton::clicked, this, [this, i] { cmdJERSEY_Click(i); });
  // Both the dialog and the focused frame are watched, so a key reaches forwardKey wherever it
  // lands.
  installEventFilter(this);
  picture_->installEventFilter(this);
  Form_Load();
}

void frmRebound::Form_Load() {
  ApplyLanguage(this, s_.state());
  fitCaption(this, picture_);
  MovePromptToMouse(this, 1717, 1320);
  jersey_[10]->setText(Tr(1117, s_.state().LanguageOffset));
  // Slots above 4 belong to the second team: a shot from slot 7 gives ts 1, so the upper band
  // takes TeamColours[1].
  const int ts = s_.game().LastShooterSlot > 4 ? 1 : 0;
  colourBond(frame_[0], s_.state().TeamColours[ts]);
  colourBond(frame_[1], s_.state().TeamColours[1 - ts]);
  const auto labels = ReboundLabels(s_);
  for (int g = 0; g < 2; ++g) label_[g]->setText(labels[g]);
  const auto buttons = ReboundButtons(s_);
  for (int i = 0; i < 10; ++i) showButton(jersey_[i], buttons[i]);
  picture_->setFocus(Qt::OtherFocusReason);
}

void frmRebound::cmdJERSEY_Click(int index) {
  // Button 10 and disabled buttons only close the prompt.
  if (index >= 0 && index <= 9 && jersey_[index]->isEnabled()) {
    // The text of the first button of the clicked band, 0 or 5, goes with the choice.
    const QString& first = jersey_[index >= 5 ? 5 : 0]->text();
    if (const auto choice = ReboundChoice(s_, index, jersey_[index]->text(), first); choice && hooks_.press)
      hooks_.press(*choice);
  }
  close();
}

bool frmRebound::eventFilter(QObject* watched, QEvent* event) {
  if (forwardKey(hooks_, event)) return true;
  return Form<QDialog>::eventFilter(watched, event);
}

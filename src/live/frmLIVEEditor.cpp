// The live window's event editor, event-list marker and prompts after a shot.
#include "live/Assist.h"
#include "live/EventEditorPanel.h"
#include "live/EventListView.h"
#include "live/frmLIVE.h"
#include "live/frmRebound.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

namespace {

// Runs a prompt modally, owned by the main window, and discards it.
template <class Prompt>
void runPrompt(LiveSession& session, PromptHooks hooks, QWidget* owner) {
  QPointer<Prompt> prompt = new Prompt(session, std::move(hooks), owner);
  prompt->exec();
  if (prompt) prompt->deleteLater();
}

}  // namespace

void frmLIVE::buildEditorAndPrompts() {
  wireSwitchAndColour();
  editor_ = new EventEditorPanel(*session_, this, lvwEVENT_, [this] { FocusSwitch(); });
  connect(lvwEVENT_, &QAbstractItemView::doubleClicked, this, [this] { lvwEVENT_DblClick(); });
  lvwEVENT_->setContextMenuPolicy(Qt::PreventContextMenu);
  connect(lvwEVENT_, &QAbstractItemView::pressed, this, [this] {
    if (QApplication::mouseButtons() & Qt::RightButton) lvwEVENT_MouseUp(2);
  });

  auto hooks = [this] {
    PromptHooks h;
    h.press = [this](const PromptChoice& c) {
      switch (c.stat) {
        case PromptChoice::kAssist: cmdBUTA_Click(c.slot); break;
        case PromptChoice::kOffensiveRebound: cmdBUTORB_Click(c.slot); break;
        case PromptChoice::kDefensiveRebound: cmdBUTDRB_Click(c.slot); break;
      }
    };
    h.keyDown = [this](qint16& code) { Form_KeyDown(code, 0); };
    return h;
  };
  assistPrompt = [this, hooks] { runPrompt<Assist>(*session_, hooks(), window()); };
  reboundPrompt = [this, hooks] { runPrompt<frmRebound>(*session_, hooks(), window()); };
}

void frmLIVE::lvwEVENT_DblClick() {
  const int row = lvwEVENT_->CurrentRow();
  if (row < 0 || lvwEVENT_->ItemCount() == 0) return;
  editor_->lvwEVENT_DblClick(session_->events().find(lvwEVENT_->Key(row)));
}

void frmLIVE::lvwEVENT_MouseUp(int button, int, float, float) {
  if (button != 2 || lvwEVENT_->ItemCount() == 0) return;
  const int row = lvwEVENT_->CurrentRow();
  if (row < 0) return;
  const int index = session_->events().find(lvwEVENT_->Key(row));
  if (index < 0) return;
  const QString fresh = lvwEVENT_->events().rendered(index).text;
  lvwEVENT_->events().setShown(row, EventEditor::ToggleMarker(lvwEVENT_->Text(row), fresh));
}

void frmLIVE::wireSwitchAndColour() {
  picSWITCH_->setMouseTracking(true);
  for (QLabel* l : lblSWITCH_) l->setMouseTracking(true);
  // Where the strip stood before a hover moved it, until the pointer moves: a patch that takes
  // the clicks and draws nothing, so the panel just shown is seen whole beneath it.
  stripTrail_ = new QWidget(this);
  stripTrail_->setObjectName(QStringLiteral("stripTrail"));
  stripTrail_->setMouseTracking(true);
  stripTrail_->hide();
  for (int t = 0; t < 2; ++t) {
    pictTEAM_[t]->setMouseTracking(true);
    connect(cmdCOUL_[t], &QPushButton::clicked, this, [this, t] { cmdCOUL_Click(t); });
  }
}

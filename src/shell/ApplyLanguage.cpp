#include "shell/ApplyLanguage.h"

#include "shell/Controls.h"
#include "shell/FormRegistry.h"
#include "shell/ListView.h"
#include "foundation/Localiser.h"
#include "foundation/Module1.h"
#include "foundation/TextUtil.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr double kFirstTranslated = 1000;  // only ids above this are translated

struct Context {
  int offset = 0;
  bool trace = false;
};

// The text for a property holding an id "as a whole number" (window caption, labels, toolbar
// tooltips, drop-down items); the trace prefix is the stored value.
std::optional<QString> wholeIdText(const Context& cx, const QString& stored) {
  const auto id = WholeNumber(stored);
  if (!id) return std::nullopt;
  const auto text = LocalText(*id, cx.offset);
  if (!text) return std::nullopt;
  return TraceValuePrefix(cx.trace, stored) + *text;
}

// The text for an id read by its leading number; the trace prefix is a blank and the id.
std::optional<QString> leadingIdText(const Context& cx, double id) {
  if (!(id > kFirstTranslated)) return std::nullopt;
  const auto text = LocalText(id, cx.offset);
  if (!text) return std::nullopt;
  return TraceIdPrefix(cx.trace, ToInt32(id)) + *text;
}

QVariant propertyOf(const QObject* o, const char* name) { return o ? o->property(name) : QVariant(); }

void localiseMenu(const Context& cx, QMenu* menu) {
  if (!menu) return;
  for (QAction* item : menu->actions()) {
    const QString tag = propertyOf(item, "Tag").toString();
    if (!(LeadingNumber(tag) > kFirstTranslated)) continue;
    if (auto text = wholeIdText(cx, tag)) item->setText(*text);
  }
}

void localiseToolbar(const Context& cx, QToolBar* bar) {
  for (QAction* button : bar->actions()) {
    QWidget* w = bar->widgetForAction(button);
    QVariant description = propertyOf(button, "Description");
    if (!description.isValid()) description = propertyOf(w, "Description");
    const QString d = description.toString();
    if (LeadingNumber(d) > kFirstTranslated) {
      if (auto text = wholeIdText(cx, d)) {
        button->setToolTip(*text);
        if (w && !qobject_cast<QToolButton*>(w)) w->setToolTip(*text);
      }
    }
    QMenu* menu = button->menu();
    if (!menu)
      if (auto* tb = qobject_cast<QToolButton*>(w)) menu = tb->menu();
    localiseMenu(cx, menu);
  }
}

void localiseListView(const Context& cx, ListView* list) {
  for (int c = 1; c <= list->ColumnCount(); ++c)
    if (auto text = leadingIdText(cx, LeadingNumber(list->HeaderTag(c)))) list->SetHeaderText(c, *text);
}

void localiseCommandButton(const Context& cx, QPushButton* button) {
  button->setCursor(Qt::PointingHandCursor);
  const auto ids = ParseButtonTag(TagOf(button));
  if (!ids) return;
  if (auto text = leadingIdText(cx, ids->caption)) button->setText(*text);
  if (auto text = leadingIdText(cx, ids->tooltip)) button->setToolTip(*text);
}

// The caption of a control of another kind, where it has one.
void setCaption(QWidget* w, const QString& text) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
  else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
}

void localiseControl(const Context& cx, QWidget* w) {
  const QString kind = KindOf(w);
  if (kind == ControlKind::Label) {
    auto* label = qobject_cast<QLabel*>(w);
    const QString tag = TagOf(w);
    if (label && LeadingNumber(tag) > kFirstTranslated)
      if (auto text = wholeIdText(cx, tag)) label->setText(*text);
  } else if (kind == ControlKind::Toolbar) {
    if (auto* bar = qobject_cast<QToolBar*>(w)) localiseToolbar(cx, bar);
  } else if (kind == ControlKind::ListView) {
    if (auto* list = qobject_cast<ListView*>(w)) localiseListView(cx, list);
  } else if (kind == ControlKind::CommandButton) {
    if (auto* button = qobject_cast<QPushButton*>(w)) localiseCommandButton(cx, button);
  } else if (kind == ControlKind::PictureBox) {
    if (auto text = leadingIdText(cx, LeadingNumber(TagOf(w)))) w->setToolTip(*text);
  } else {
    if (auto text = leadingIdText(cx, LeadingNumber(TagOf(w)))) setCaption(w, *text);
    if (auto text = leadingIdText(cx, LeadingNumber(w->toolTip()))) w->setToolTip(*text);
  }
}

// The controls of window: its descendants, without those of other windows loaded inside it
// and without the inner parts of a toolbar (its buttons are the toolbar's).
QList<QWidget*> controlsOf(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    bool skip = false;
    for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
      if (IsForm(p) || (p != w && qobject_cast<QToolBar*>(p))) {
        skip = true;
        break;
      }
    }
    if (!skip) controls.append(w);
  }
  return controls;
}

}  // namespace

void ApplyLanguage(QWidget* window, const Module1& state) {
  if (!window) return;
  const Context cx{state.LanguageOffset, TraceDisplayOn(state.UserStatLabels[0])};

  // The window's caption: its id is looked up whatever its value.
  const QString tag = TagOf(window);
  if (const auto id = WholeNumber(tag))
    if (const auto text = LocalText(*id, cx.offset)) window->setWindowTitle(TraceValuePrefix(cx.trace, tag) + *text);

  for (QWidget* control : controlsOf(window)) localiseControl(cx, control);

  if (auto* own = dynamic_cast<OwnTexts*>(window)) own->LocaliseOwnTexts(cx.offset, cx.trace);
}

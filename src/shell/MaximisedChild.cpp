#include "shell/MaximisedChild.h"

#include "shell/WindowUtil.h"

#include <QAction>
#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSizePolicy>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

constexpr const char* kWatched = "maximisedChildWatched";
constexpr const char* kFramedFlags = "framedWindowFlags";

}  // namespace

MaximisedChild::MaximisedChild(QMainWindow* window, QMdiArea* area, QToolBar* toolbar, QString caption)
    : QObject(window), window_(window), area_(area), caption_(std::move(caption)) {
  // The controls stand at the toolbar's right end, behind a gap that takes the free room.
  auto* gap = new QWidget(toolbar);
  gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  spacer_ = toolbar->addWidget(gap);
  spacer_->setObjectName(QStringLiteral("childControlsGap"));
  QStyle* style = toolbar->style();
  auto control = [&](const char* name, QStyle::StandardPixmap icon) {
    auto* action = toolbar->addAction(style->standardIcon(icon), QString());
    action->setObjectName(QLatin1String(name));
    return action;
  };
  minimise_ = control("childMinimise", QStyle::SP_TitleBarMinButton);
  restore_ = control("childRestore", QStyle::SP_TitleBarNormalButton);
  close_ = control("childClose", QStyle::SP_TitleBarCloseButton);
  // Title-bar buttons, as small as on a title bar: the toolbar's own pictures are twice their size.
  for (QAction* a : {minimise_, restore_, close_}) {
    if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(a))) button->setIconSize(QSize(16, 16));
  }
  connect(minimise_, &QAction::triggered, this, [this] {
    if (QMdiSubWindow* sub = target()) sub->showMinimized();
  });
  connect(restore_, &QAction::triggered, this, [this] {
    if (QMdiSubWindow* sub = target()) sub->showNormal();
  });
  // Closing here is closing by the frame: the child's own close handling runs.
  connect(close_, &QAction::triggered, this, [this] {
    if (QMdiSubWindow* sub = target()) sub->close();
  });

  connect(area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    refresh();
    // The area restores the child it leaves when it maximises the next one: a child that cannot be
    // restored whole is maximised again once it is the active one.
    if (sub && !sub->isMaximized() && !sub->isMinimized() && !fitsRestored(sub))
      fitRestoredLater(sub);
  });
  // A new child is polished when first shown, the moment to follow its state, showing and caption.
  area_->viewport()->installEventFilter(this);
  refresh();
}

bool MaximisedChild::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == area_->viewport()) {
    // A resized area may hold a child restored that it did not hold before, or no longer: a child
    // restored that now runs past its edge is fitted in again.
    if (type == QEvent::ChildPolished || type == QEvent::ChildRemoved || type == QEvent::Resize) refresh();
    if (type == QEvent::Resize)
      for (QMdiSubWindow* sub : area_->subWindowList())
        if (sub->isVisible() && !sub->isMaximized() && !sub->isMinimized() &&
            !area_->viewport()->rect().contains(sub->geometry()))
          fitRestoredLater(sub);
  } else if (type == QEvent::Show || type == QEvent::Hide) {
    // A child shows and hides in the middle of its state changes: its frame waits until the
    // change is over.
    QMetaObject::invokeMethod(this, &MaximisedChild::refresh, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void MaximisedChild::watch(QMdiSubWindow* sub) {
  if (sub->property(kWatched).toBool()) return;
  sub->setProperty(kWatched, true);
  // A child is polished before it is shown: its controls and caption wait for the show.
  sub->installEventFilter(this);
  connect(sub, &QMdiSubWindow::windowStateChanged, this, [this, sub](Qt::WindowStates before, Qt::WindowStates now) {
    refresh();
    const Qt::WindowStates large = Qt::WindowMaximized | Qt::WindowMinimized;
    // Once Qt has given the frame its former place and the frame has its border again.
    if ((before & large) && !(now & large)) fitRestoredLater(sub);
    // Minimised from maximised, the frame was placed for no title bar, below the area's bottom
    // edge: once it has its title bar, it stands on that edge, in sight.
    if (now & Qt::WindowMinimized)
      QMetaObject::invokeMethod(this, [this, frame = QPointer<QMdiSubWindow>(sub)] {
        const int bottom = area_->viewport()->height();
        if (frame && frame->isMinimized() && frame->geometry().bottom() >= bottom)
          frame->move(frame->x(), qMax(0, bottom - frame->height()));
      }, Qt::QueuedConnection);
  });
  connect(sub, &QWidget::windowTitleChanged, this, [this] { refresh(); });
  connect(sub, &QObject::destroyed, this, [this] { refresh(); }, Qt::QueuedConnection);
}

void MaximisedChild::setFramed(QMdiSubWindow* sub, bool framed) {
  const bool frameless = sub->windowFlags().testFlag(Qt::FramelessWindowHint);
  if (frameless != framed) return;
  if (framed) {
    sub->setWindowFlags(Qt::WindowFlags(sub->property(kFramedFlags).toInt()));
  } else {
    sub->setProperty(kFramedFlags, int(sub->windowFlags()));
    sub->setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
  }
}

QMdiSubWindow* MaximisedChild::target() const {
  QMdiSubWindow* current = area_->currentSubWindow();
  if (current && current->isVisible() && current->isMaximized()) return current;
  const QList<QMdiSubWindow*> stack = area_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.crbegin(); it != stack.crend(); ++it)
    if ((*it)->isVisible() && (*it)->isMaximized()) return *it;
  return nullptr;
}

void MaximisedChild::refresh() {
  if (refreshing_) return;
  refreshing_ = true;
  for (QMdiSubWindow* sub : area_->subWindowList()) {
    watch(sub);
    setFramed(sub, !(sub->isMaximized() && !sub->isMinimized()));
  }
  QMdiSubWindow* sub = target();
  for (QAction* a : {spacer_, minimise_, restore_, close_}) a->setVisible(sub != nullptr);
  restore_->setEnabled(sub && fitsRestored(sub));
  QString title = caption_;
  if (sub && !sub->windowTitle().isEmpty()) title += QStringLiteral(" - [") + sub->windowTitle() + QLatin1Char(']');
  window_->setWindowTitle(title);
  refreshing_ = false;
}

void MaximisedChild::fitRestoredLater(QMdiSubWindow* sub) {
  QMetaObject::invokeMethod(this, [this, frame = QPointer<QMdiSubWindow>(sub)] {
    if (frame) fitRestored(frame);
  }, Qt::QueuedConnection);
}

QSize MaximisedChild::neededSize(const QMdiSubWindow* sub) {
  const QWidget* form = sub->widget();
  if (!form) return {};
  // A form laid out by hand, the corner of its furthest control; one with a layout, the layout's
  // least size.
  QSize needed = form->minimumSize();
  if (form->layout()) {
    needed = needed.expandedTo(form->layout()->minimumSize());
  } else {
    const QRect controls = form->childrenRect();
    if (!controls.isEmpty()) needed = needed.expandedTo(QSize(controls.right() + 1, controls.bottom() + 1));
  }
  return needed;
}

bool MaximisedChild::fitsRestored(const QMdiSubWindow* sub) const {
  const QSize needed = neededSize(sub) + FrameDecoration(sub);
  const QSize room = area_->viewport()->size();
  return needed.width() <= room.width() && needed.height() <= room.height();
}

void MaximisedChild::fitRestored(QMdiSubWindow* sub) {
  QWidget* form = sub->widget();
  if (!form || sub->isMaximized() || sub->isMinimized()) return;
  // The area restores a maximised child it leaves for another one: behind the active child, it is
  // fitted as well as it can be until it is the active one again.
  if (!fitsRestored(sub) && sub == area_->activeSubWindow()) {
    sub->showMaximized();
    return;
  }
  const QSize room = area_->viewport()->size();
  QSize design = DesignedSize(sub);
  if (!design.isValid()) design = form->size();
  const QSize size = (design.expandedTo(neededSize(sub)) + FrameDecoration(sub)).boundedTo(room);
  QPoint at = sub->pos();
  at.setX(qBound(0, at.x(), qMax(0, room.width() - size.width())));
  at.setY(qBound(0, at.y(), qMax(0, room.height() - size.height())));
  sub->setGeometry(QRect(at, size));
}

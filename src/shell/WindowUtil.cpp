/*
 * Helpers for the main window's forms and dialogs: they pass keys from a form's frame to the form,
 * colour the live window's stat buttons, check for a print destination, place windows on screen,
 * shrink label and button fonts to fit their text, attach a drop-down calendar and size file
 * dialogs. The fitting functions keep state on each widget as dynamic properties: "DesignFont" is
 * set at the first fitting and is the starting point of every later one, and "CutText"/"FullText"
 * let FitLabelText restore text it cut. ShowMaximisedInFrame stores the size that DesignedSize
 * reads back, so it must run first.
 */
#include "shell/WindowUtil.h"

#include "foundation/MessageSink.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/Colour.h"
#include "platform/Fonts.h"
#include "shell/Controls.h"
#include "shell/FormRegistry.h"
#include "shell/MessageBoxSink.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QWidgetAction>

#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Lives with the form; watches the form's frame for key presses.
class FrameKeyForwarder : public QObject {
 public:
  // Parented to the form, so it is deleted with the form; its object name is how ForwardFrameKeys
  // spots an existing forwarder.
  explicit FrameKeyForwarder(QWidget* form) : QObject(form), form_(form) { setObjectName(kName); }
  static constexpr const char* kName = "frameKeyForwarder";

  // Only key presses on the form's current parent are taken. While the copy is being sent,
  // forwarding_ lets any press reaching the frame pass through unfiltered, so an ignored key goes
  // on up instead of looping back to the form. Returning true swallows the frame's original press.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (forwarding_ || event->type() != QEvent::KeyPress || watched != form_->parentWidget()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The copy carries every field of the press, native codes, auto-repeat and count included.
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count());
    // A key the form leaves goes on up from the form, through the frame, as it would have.
    forwarding_ = true;
    QCoreApplication::sendEvent(form_, &copy);
    forwarding_ = false;
    return true;
  }

 private:
  QWidget* form_;
  bool forwarding_ = false;
};

}  // namespace

// Nothing happens when the form is null or its parent is not an MDI frame. The direct-child lookup
// by name means repeated calls install one filter only.
void ForwardFrameKeys(QWidget* form) {
  auto* frame = form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
  if (!frame || form->findChild<QObject*>(QLatin1String(FrameKeyForwarder::kName), Qt::FindDirectChildrenOnly))
    return;
  frame->installEventFilter(new FrameKeyForwarder(form));
}

// A null window does nothing. Only the palette's Button role changes, so text and other roles keep
// their colours.
void SetStatButtonsColor(QWidget* liveWindow, qint32 colour) {
  if (!liveWindow) return;
  const QColor c = ToQColor(colour);
  for (QPushButton* b : liveWindow->findChildren<QPushButton*>()) {
    if (KindOf(b) != ControlKind::CommandButton || !b->objectName().startsWith(QStringLiteral("cmdBUT"))) continue;
    QPalette p = b->palette();
    p.setColor(QPalette::Button, c);
    b->setPalette(p);
  }
}

// When FindForm finds no loaded form it gives null, which the overload above ignores.
void SetStatButtonsColor(qint32 colour) {
  SetStatButtonsColor(FindForm(QStringLiteral("frmLIVE")), colour);
}

// A default printer or any listed printer is enough; failing both, a PDF-format printer that
// reports itself valid counts.
bool PrintDestinationAvailable() {
  if (!QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinters().isEmpty()) return true;
  QPrinter pdf;
  pdf.setOutputFormat(QPrinter::PdfFormat);
  return pdf.isValid();
}

bool CheckDefaultPrinter(QWidget* parent, const std::function<bool()>& destinationAvailable,
                         MessageSink* sink) {
  if (destinationAvailable()) return true;
  const QString title = QStringLiteral("Printer Error");
  const QString text = QStringLiteral("No default printer installed.");
  if (sink)
    sink->showMessage(title, text);
  else
    MessageBoxSink(parent).showMessage(title, text);
  return false;
}

// adjustSize runs first, so the size centred is the one the window will show. Taking the larger of
// frame and inside size still counts the inside size when no frame is known yet.
void CentreOverOwner(QWidget* window) {
  QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
  if (!owner) return;
  window->adjustSize();
  const QSize size = window->frameGeometry().size().expandedTo(window->size());
  QRect place(QPoint(), size);
  place.moveCenter(owner->frameGeometry().center());
  if (const QScreen* screen = owner->screen()) {
    const QRect area = screen->availableGeometry();
    // qMax keeps the upper bound at or above the area's left edge when the window is wider than
    // the screen, so its left edge stays on screen. Example: a 1920-wide area from 0 with an
    // 800-wide window lets left run from 0 to 1120.
    place.moveLeft(qBound(area.left(), place.left(), qMax(area.left(), area.right() - place.width() + 1)));
    place.moveTop(qBound(area.top(), place.top(), qMax(area.top(), area.bottom() - place.height() + 1)));
  }
  window->move(place.topLeft());
}

// Example: available (0,0,1920,1040), frame left 1 top 30 right 1 bottom 1, inside 800x600,
// current top-left (1500,100). Framed is 802x631 and outer starts at (1499,70). Left is bounded to
// 1919-802+1 = 1118, so the result's inside starts at (1119,100).
QRect PlaceWithinArea(const QRect& available, const QMargins& frame, const QRect& current, const QSize& inside) {
  const QSize framed = inside.grownBy(frame);
  if (framed.width() > available.width() || framed.height() > available.height())
    return available.marginsRemoved(frame);
  QRect outer(current.topLeft() - QPoint(frame.left(), frame.top()), framed);
  outer.moveLeft(qBound(available.left(), outer.left(), available.right() - outer.width() + 1));
  outer.moveTop(qBound(available.top(), outer.top(), available.bottom() - outer.height() + 1));
  return outer.marginsRemoved(frame);
}

// The closure's state sits in shared pointers, so every call of the lambda sees the same values.
// The timer is a child of the window and dies with it at the latest.
void ShowWithinScreen(QWidget* window, const QSize& inside) {
  window->resize(inside);
  window->show();
  // Placed at once for the frame known now (none, or the platform's own), then again when the
  // window manager tells the frame's size; asked for a while after the show, then no more.
  auto known = std::make_shared<std::optional<QMargins>>();
  auto asked = std::make_shared<int>(0);
  auto* poll = new QTimer(window);
  auto place = [window, inside, known, asked, poll] {
    const QWindow* handle = window->windowHandle();
    const QScreen* screen = window->screen();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    if (screen && (!*known || **known != frame)) {
      *known = frame;
      window->setGeometry(PlaceWithinArea(screen->availableGeometry(), frame, window->geometry(), inside));
    }
    // The call made at once counts as one ask. At 25 ms a tick, 80 asks give up after about two
    // seconds; a non-null frame ends the polling sooner.
    if (!frame.isNull() || ++*asked >= 80) poll->deleteLater();
  };
  QObject::connect(poll, &QTimer::timeout, window, place);
  poll->start(25);
  place();
}

namespace {

// A control's design font: its font at the first fitting, kept with it.
QFont DesignFont(QWidget* control) {
  // Stored as a QVariant on the control. Later setFont calls by the fitters leave it untouched, so
  // each fitting starts from the original size rather than from the last shrunk one.
  QVariant design = control->property("DesignFont");
  if (!design.isValid()) {
    design = control->font();
    control->setProperty("DesignFont", design);
  }
  return design.value<QFont>();
}

}  // namespace

void FitLabelText(QLabel* label, double smallestPoints) {
  QFont font = DesignFont(label);
  // A text cut at the last call is fitted again from the whole text.
  QString text = label->text();
  // When the text is still the cut text stored last time, the stored full text is used again; any
  // other text counts as newly set by the caller. The empty check matters because an uncut fit
  // stores an empty CutText.
  if (label->property("CutText").toString() == text && !text.isEmpty()) text = label->property("FullText").toString();
  // Room is the contents width less the margin on both sides and any positive indent.
  const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
  auto width = [](const QFont& f, const QString& s) { return QFontMetrics(f).horizontalAdvance(s); };
  if (width(font, text) > room)
    font = FittedFont(font, text, QSize(room, QFontMetrics(font).height()));
  // The floor can leave the text wider than the room; the cutting below handles that case.
  if (font.pointSizeF() < smallestPoints) font.setPointSizeF(smallestPoints);
  label->setFont(font);
  QString shown = text;
  // One character comes off at a time until text plus "..." fits; trailing spaces are trimmed
  // first. If nothing fits, the label shows just "...".
  if (width(font, text) > room) {
    const QString dots = QStringLiteral("...");
    while (!shown.isEmpty() && width(font, shown + dots) > room) shown.chop(1);
    shown = shown.trimmed() + dots;
  }
  label->setText(shown);
  // The full text is HTML-escaped so the tool tip shows it as written.
  label->setToolTip(shown == text ? QString() : text.toHtmlEscaped());
  label->setProperty("CutText", shown == text ? QString() : shown);
  label->setProperty("FullText", text);
}

void FitButtonText(QAbstractButton* button) {
  const QFont font = DesignFont(button);
  QStyleOptionButton face;
  face.initFrom(button);
  face.text = button->text();
  const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &face, button);
  // Two pixels are kept spare across the style's contents rectangle; the caption is never cut,
  // only its font shrunk.
  const QSize box(room.width() - 2, room.height());
  button->setFont(QFontMetrics(font).horizontalAdvance(face.text) <= box.width() ? font
                                                                                 : FittedFont(font, face.text, box));
}

QCalendarWidget* AttachDropDownCalendar(QToolButton* button, qint16 languageOffset,
                                        std::function<void(const QDate&)> chosen) {
  button->setArrowType(Qt::DownArrow);
  button->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(button);
  auto* calendar = new QCalendarWidget(menu);
  // Canadian English for offset 0, Canadian French for any other value.
  calendar->setLocale(QLocale(languageOffset == 0 ? QLocale::English : QLocale::French, QLocale::Canada));
  auto* action = new QWidgetAction(menu);
  action->setDefaultWidget(calendar);
  menu->addAction(action);
  button->setMenu(menu);
  // The menu would keep the keys for itself: the calendar takes them once it shows.
  QObject::connect(menu, &QMenu::aboutToShow, calendar, [calendar] {
    // Deferred to the next event-loop pass, so focus is given after the menu has shown.
    QTimer::singleShot(0, calendar, [calendar] { calendar->setFocus(Qt::PopupFocusReason); });
  });
  // The menu closes before chosen runs, so the handler works with the popup gone. clicked covers
  // the mouse and activated covers Enter.
  auto take = [menu, chosen = std::move(chosen)](const QDate& day) {
    menu->close();
    chosen(day);
  };
  // With the menu as context, both connections end when the menu is destroyed.
  QObject::connect(calendar, &QCalendarWidget::clicked, menu, take);
  QObject::connect(calendar, &QCalendarWidget::activated, menu, take);
  return calendar;
}

void ShowSunkenSides(QWidget* panel) {
  QPalette sides = panel->palette();
  // The Light role takes the Mid colour, so edges drawn in the light shade stay visible on a pale
  // ground.
  sides.setColor(QPalette::Light, sides.color(QPalette::Mid));
  panel->setPalette(sides);
}

void FitNumberText(QLabel* label) {
  QFont font = DesignFont(label);
  const QRect box = label->contentsRect();
  const QString text = label->text();
  // Measured as the label lays the text out, inked edges included.
  auto fits = [&](const QFont& f) {
    return box.contains(QFontMetrics(f).boundingRect(box, static_cast<int>(label->alignment()), text));
  };
  // Whole points, then half points below 6; at 1 point a dozen digits fit the narrowest cell.
  for (qreal points = font.pointSizeF(); points > 1 && !fits(font);) {
    points = points > 6 ? std::floor(points - 0.01) : points - 0.5;
    font.setPointSizeF(points);
  }
  label->setFont(font);
}

QSize FrameDecoration(const QMdiSubWindow* frame) {
  // Width adds two side borders; height adds the title bar and one bottom border.
  const int border = frame->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, frame);
  const int title = frame->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frame);
  return {2 * border, title + border};
}

namespace {
constexpr const char* kDesignedSize = "designedFormSize";
}  // namespace

// A frame never passed to ShowMaximisedInFrame has no such property, so toSize gives an invalid
// size.
QSize DesignedSize(const QMdiSubWindow* frame) { return frame->property(kDesignedSize).toSize(); }

void FitColumnToCells(QTreeView* list, int column, int width) {
  // One focus-frame margin plus one pixel is counted on each side. Only top-level rows are
  // measured.
  const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
  const QFontMetricsF listMetrics(list->font());
  const QAbstractItemModel* model = list->model();
  qreal text = 0;
  for (int row = 0; model && row < model->rowCount(); ++row) {
    const QModelIndex cell = model->index(row, column);
    const QString shown = cell.data().toString();
    const QVariant font = cell.data(Qt::FontRole);
    text = std::max(text, font.isValid() ? QFontMetricsF(font.value<QFont>()).horizontalAdvance(shown)
                                         : listMetrics.horizontalAdvance(shown));
  }
  list->setColumnWidth(column, std::max(width, static_cast<int>(std::ceil(text)) + margins));
}

void ShowMaximisedInFrame(QMdiSubWindow* frame) {
  if (QWidget* form = frame->widget()) {
    // The form's size, raised to its minimum, is stored and the frame resized to it before
    // maximising, so restoring returns to that size.
    const QSize design = form->size().expandedTo(form->minimumSize());
    frame->setProperty(kDesignedSize, design);
    frame->resize(design + FrameDecoration(frame));
  }
  frame->showMaximized();
}

int CaptionRoom(const QString& caption) {
  // The title bar's font, and room for the window's icon and its three buttons.
  return QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(caption) + 160;
}

void FitCaption(QMessageBox& box) {
  // The box takes the width of its layout: a spacer across its bottom row holds it open.
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QMargins margins = grid->contentsMargins();
  const int room = CaptionRoom(box.windowTitle()) - margins.left() - margins.right();
  // The spacer fills a new row spanning every column; each call adds another such row.
  grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                grid->columnCount());
}

void FitFileDialog(QFileDialog& dialog) {
  const QWidget* owner = dialog.parentWidget();
  const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // 60 and 100 pixels narrower and shorter than the screen's free area, capped at 980x600. The
    // owner's screen is used, or the primary one when there is no owner.
    dialog.resize(qMin(area.width() - 60, 980), qMin(area.height() - 100, 600));
  }
  auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
  // These named children exist only in Qt's widget-based dialog.
  if (!view || !model) return;  // the system's own dialog sizes itself
  auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
  auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
  // Every folder the user goes to is read in the background; its names are measured once read,
  // and the places on the left ("Computer", "Ordinateur") shown whole as well.
  QObject::connect(model, &QFileSystemModel::directoryLoaded, view, [view, places, splitter] {
    for (int column = 0; column < view->header()->count(); ++column) view->resizeColumnToContents(column);
    if (!places || !places->model() || !splitter || splitter->count() != 2) return;
    int widest = 0;
    for (int row = 0; row < places->model()->rowCount(); ++row)
      widest = qMax(widest, places->fontMetrics().horizontalAdvance(places->model()->index(row, 0).data().toString()));
    const int room = widest + places->iconSize().width() + 32;
    const QList<int> sizes = splitter->sizes();
    // The left pane widens only when it is narrower than room and the right pane keeps at least
    // room. Example: sizes 100 and 700 with room 150 become 150 and 650.
    if (sizes.size() == 2 && sizes[0] < room && sizes[0] + sizes[1] > 2 * room)
      splitter->setSizes({room, sizes[0] + sizes[1] - room});
  }, Qt::QueuedConnection);
}

QString AskFileToOpen(QWidget* parent, const QString& title, const QString& folder, const QString& filters) {
  QFileDialog dialog(parent, title, folder, filters);
  dialog.setFileMode(QFileDialog::ExistingFile);
  FitFileDialog(dialog);
  // An empty string stands for a cancelled dialog or an empty selection.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString AskFolder(QWidget* parent, const QString& title, const QString& folder) {
  QFileDialog dialog(parent, title, folder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QString AskGameFileToSave(QWidget* parent, int languageOffset, const QString& proposed) {
  QFileDialog dialog(parent, Tr(1138, languageOffset), proposed, FileDialogFilter(Tr(1058, languageOffset)));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added only when the typed name has no suffix of its own.
  dialog.setDefaultSuffix(QStringLiteral("GAM"));
  dialog.selectFile(proposed);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

/*
 * Wraps QColorDialog as the program's colour picker. Init or the setters store the colour,
 * caption, position, owner and flags. Show then copies the 16 custom colours into QColorDialog's
 * process-wide custom slots, runs Qt's own dialog modally and copies the slots back afterwards.
 * While the dialog is open, each colour it shows goes through shown, which emits ColorChanged only
 * when it differs from the last one reported. The result of exec decides whether the confirmed
 * colour or the initial colour is reported once more. ToQColor and FromQColor convert colours at
 * the Qt boundary, and -1 (no colour) is never emitted.
 */
#include "shell/CColorDialog.h"

#include "platform/Colour.h"
#include "foundation/TextUtil.h"

#include <QColorDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>

#include <functional>
#include <utility>

namespace {

constexpr qint32 kWhite = 0xFFFFFF;
// SetDialogPosition divides twips by this, so 1500 twips becomes 100 pixels.
constexpr double kTwipsPerPixel = 15.0;

QString errorSource() { return QStringLiteral("KORVANE.CColorDialog"); }

// Runs an action once, when the watched window is first shown.
class ShowWatcher : public QObject {
 public:
  ShowWatcher(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // std::exchange empties action_ before calling it, so a later Show event of the same dialog
    // does nothing; returning false still lets the dialog handle the event.
    if (event->type() == QEvent::Show && action_) std::exchange(action_, nullptr)();
    return false;
  }

 private:
  std::function<void()> action_;
};

}  // namespace

CColorDialogError::CColorDialogError(quint32 number, const QString& description)
    : std::runtime_error(description.toStdString()), Number(number), Description(description), Source(errorSource()) {}

// Every slot starts white, the same value that setCustomColors puts in place of a 0.
CColorDialog::CColorDialog(QObject* parent) : QObject(parent) { custom_.fill(kWhite); }

void CColorDialog::Init(qint32 initialColor, const QString& title, qint32 position, QWidget* owner, qint32 flags) {
  // Goes through TranslateColor, as setInitialColor does, so a system colour is stored as its
  // current RGB and any other out-of-range value is stored as -1.
  initialColor_ = TranslateColor(initialColor);
  title_ = title;
  position_ = position;
  // Every widget of this process belongs to the program; only a missing one is refused here,
  // and Init takes no owner as "none".
  owner_ = owner;
  flags_ = flags;
}

void CColorDialog::SetDialogPosition(qint32 x, qint32 y, qint32 unit) {
  if (unit == 1) {
    x_ = ToInt32(x / kTwipsPerPixel);
    y_ = ToInt32(y / kTwipsPerPixel);
  } else {
    x_ = x;
    y_ = y;
  }
}

void CColorDialog::sethwndOwner(QWidget* owner) {
  if (!owner) {
    // The owner is cleared before the throw, so a caller that catches the error is left with no
    // owner.
    owner_ = nullptr;
    throw CColorDialogError(kErrInvalidWindowHandle, QStringLiteral("Invalid window handle"));
  }
  owner_ = owner;
}

void CColorDialog::setCustomColors(const std::vector<qint32>& colours) {
  // Always fills exactly 16 slots: {0x0000FF} puts 0x0000FF in slot 0 and white in slots 1 to 15,
  // and entries past the sixteenth are ignored.
  for (int i = 0; i < 16; ++i) {
    const qint32 c = i < int(colours.size()) ? colours[i] : 0;
    custom_[i] = c != 0 ? c : kWhite;
  }
}

qint32 CColorDialog::TranslateColor(qint32 colour) {
  // Plain RGB values pass through. A value whose top byte is 0x80 indexes the table below; for
  // example, 0x80000005 gives the Active Base colour of the current palette. Any other negative
  // value gives -1.
  if (colour >= 0 && colour <= 0xFFFFFF) return colour;
  if ((quint32(colour) & 0xFF000000u) != 0x80000000u) return -1;
  // The system colours by index, taken from the running style's palette.
  struct SystemColour {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
  };
  using P = QPalette;
  static const SystemColour kSystem[] = {
      {P::Active, P::Button},      {P::Active, P::Window},          {P::Active, P::Highlight},
      {P::Inactive, P::Highlight}, {P::Active, P::Window},          {P::Active, P::Base},
      {P::Active, P::Shadow},      {P::Active, P::WindowText},      {P::Active, P::Text},
      {P::Active, P::HighlightedText}, {P::Active, P::Window},      {P::Active, P::Window},
      {P::Active, P::Dark},        {P::Active, P::Highlight},       {P::Active, P::HighlightedText},
      {P::Active, P::Button},      {P::Active, P::Mid},             {P::Disabled, P::Text},
      {P::Active, P::ButtonText},  {P::Inactive, P::HighlightedText}, {P::Active, P::Light},
      {P::Active, P::Shadow},      {P::Active, P::Midlight},        {P::Active, P::ToolTipText},
      {P::Active, P::ToolTipBase}, {P::Active, P::Button},          {P::Active, P::Link},
      {P::Active, P::Highlight},   {P::Inactive, P::Highlight},     {P::Active, P::Highlight},
      {P::Active, P::Window},
  };
  const quint32 index = quint32(colour) & 0x00FFFFFFu;
  // An index past the table's end also gives -1.
  if (index >= std::size(kSystem)) return -1;
  // The palette is read now, so the stored RGB does not follow later palette changes.
  const QPalette palette = QGuiApplication::palette();
  return FromQColor(palette.color(kSystem[index].group, kSystem[index].role));
}

void CColorDialog::RaiseColorChanged(qint32 colour) {
  if (colour != -1) Q_EMIT ColorChanged(colour);
}

// lastReported_ is set to initialColor_ before the dialog opens, so a starting colour equal to the
// initial one is not reported and reported_ stays false.
void CColorDialog::shown(qint32 colour) {
  if (colour == lastReported_) return;
  lastReported_ = colour;
  reported_ = true;
  RaiseColorChanged(colour);
}

bool CColorDialog::Show(bool reportInitialOnCancel) {
  // This snapshot is compared after exec to decide whether CustomColorsChanged is emitted.
  const std::array<qint32, 16> before = custom_;
  if (initialColor_ != -1) flags_ |= CC_RGBINIT;
  flags_ &= ~(CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE);
  // Live reporting and placement only happen with a caption or a position above 0; otherwise only
  // the outcome after exec is reported.
  const bool hook = !title_.isEmpty() || position_ > 0;
  if (hook) flags_ |= CC_ENABLEHOOK;

  // These slots are shared by every QColorDialog in the process, so they are loaded just before
  // this dialog and read back just after it.
  for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(custom_[i]));
  QColorDialog dialog(owner_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  // Without a valid initial colour, CC_RGBINIT is not set by this call and the dialog starts at 0
  // (black), unless the caller's flags already carry it.
  dialog.setCurrentColor(ToQColor((flags_ & CC_RGBINIT) ? initialColor_ : 0));
  lastReported_ = initialColor_;
  reported_ = false;

  if (hook) {
    if (!title_.isEmpty()) dialog.setWindowTitle(title_);
    int position = position_;
    // Centring on the owner needs an owner; without one it falls back to system placement.
    if (!owner_ && position == 2) position = 0;
    if (position > 0) {
      // Placed once it opens, when its size is known.
      auto* placer = new ShowWatcher(&dialog, [this, &dialog, position] {
        const QSize size = dialog.frameGeometry().size();
        QPoint at(x_, y_);
        if (position == 1) {
          const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
          const QRect desk = screen ? screen->geometry() : QRect();
          // Centres on the screen: a 1920 by 1080 screen and a 520 by 440 dialog give (700, 320).
          at = {ToInt32(std::abs(desk.width() - size.width()) * 0.5),
                ToInt32(std::abs(desk.height() - size.height()) * 0.5)};
        } else if (position == 2) {
          const QRect o = owner_->frameGeometry();
          // Centres on the owner: owner left 100 and width 800 with a dialog 500 wide gives x =
          // (100 + 100 + 800 - 500) / 2 = 250.
          at = {ToInt32((o.left() + o.left() + o.width() - size.width()) * 0.5),
                ToInt32((o.top() + o.top() + o.height() - size.height()) * 0.5)};
        }
        dialog.move(at);
      });
      dialog.installEventFilter(placer);
    }
    connect(&dialog, &QColorDialog::currentColorChanged, this, [this](const QColor& c) { shown(FromQColor(c)); });
    shown(FromQColor(dialog.currentColor()));
  }

  const bool chosen = dialog.exec() == QDialog::Accepted;
  // Custom colours are read back even on a cancel, so edits survive in custom_, but
  // CustomColorsChanged is only emitted on a confirmation.
  for (int i = 0; i < 16; ++i) custom_[i] = FromQColor(QColorDialog::customColor(i));
  if (chosen) {
    selectedColor_ = FromQColor(dialog.selectedColor());
    // For example, the dialog opened at red and the user confirmed red without changing it:
    // reported_ is false, so red is emitted now.
    if (!reported_ || lastReported_ != selectedColor_) RaiseColorChanged(selectedColor_);
    if (custom_ != before) Q_EMIT CustomColorsChanged();
    return true;
  }
  selectedColor_ = -1;
  // A listener that showed colours live can restore the initial one; an initial colour of -1 emits
  // nothing.
  if (reportInitialOnCancel) RaiseColorChanged(initialColor_);
  return false;
}

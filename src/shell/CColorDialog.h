#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <stdexcept>
#include <vector>

// An error of the colour picker, with the number and description its callers test.
struct CColorDialogError : std::runtime_error {
  CColorDialogError(quint32 number, const QString& description);
  quint32 Number;
  QString Description;
  QString Source;  // the program's name followed by ".CColorDialog"
};

// The program's colour picker: a modal colour chooser with a caption and a position of the
// caller's choosing, 16 custom colours the user may change, and a report (ColorChanged) each
// time the colour it shows changes while it is open. Colours are Windows long values
// (r + 256*g + 65536*b); -1 means none. Each choice uses a fresh object.
//
// The usual call: Init(-1, "", 0, nullptr, 0); set InitialColor, DialogTitle,
// DialogPosition 3, Flags 2, CustomColors and hwndOwner; SetDialogPosition in twips; Show(true);
// take the colour that the last ColorChanged reported.
class CColorDialog : public QObject {
  Q_OBJECT

 public:
  // Flags (the values of the platform the program was first written for).
  static constexpr qint32 CC_RGBINIT = 1;
  static constexpr qint32 CC_FULLOPEN = 2;
  static constexpr qint32 CC_ENABLEHOOK = 16;
  static constexpr qint32 CC_ENABLETEMPLATE = 32;
  static constexpr qint32 CC_ENABLETEMPLATEHANDLE = 64;

  static constexpr quint32 kErrInvalidWindowHandle = 0x800442E1;
  static constexpr quint32 kErrComponentFailure = 0x800442E2;

  explicit CColorDialog(QObject* parent = nullptr);

  // Initial colour, caption, position kind, owner (none allowed) and flags at once.
  void Init(qint32 initialColor, const QString& title, qint32 position, QWidget* owner, qint32 flags);
  // The top-left corner for positions above 2: in twips (unit 1, 15 twips per pixel) or pixels.
  void SetDialogPosition(qint32 x, qint32 y, qint32 unit);

  QWidget* hwndOwner() const { return owner_; }
  // Throws kErrInvalidWindowHandle, and forgets the owner, for no window.
  void sethwndOwner(QWidget* owner);
  qint32 Flags() const { return flags_; }
  void setFlags(qint32 flags) { flags_ = flags; }
  // An RGB value, or a system colour (0x80000000 + index) taken as its RGB value; anything
  // else gives -1 (no colour).
  qint32 InitialColor() const { return initialColor_; }
  void setInitialColor(qint32 colour) { initialColor_ = TranslateColor(colour); }
  // The colour chosen in the last Show; -1 when it was cancelled.
  qint32 SelectedColor() const { return selectedColor_; }
  QString DialogTitle() const { return title_; }
  void setDialogTitle(const QString& title) { title_ = title; }
  // 0 (or below) where the system puts it, 1 centred on the screen, 2 centred on the owner,
  // above 2 at the position of SetDialogPosition.
  qint32 DialogPosition() const { return position_; }
  void setDialogPosition(qint32 position) { position_ = position; }
  qint32 X() const { return x_; }
  qint32 Y() const { return y_; }
  std::array<qint32, 16> CustomColors() const { return custom_; }
  // Takes up to 16 colours (missing ones count as 0); a 0 becomes white.
  void setCustomColors(const std::vector<qint32>& colours);

  // Shows the chooser and waits for it. True when the user chose a colour. On a cancel with
  // reportInitialOnCancel, ColorChanged reports the initial colour again so that a listener
  // can undo what it showed. A colour confirmed without having been reported while the chooser
  // was open (the user kept the starting colour) is reported on confirmation.
  bool Show(bool reportInitialOnCancel);

 Q_SIGNALS:
  void ColorChanged(qint32 colour);
  void CustomColorsChanged();

 private:
  void RaiseColorChanged(qint32 colour);
  void shown(qint32 colour);
  static qint32 TranslateColor(qint32 colour);

  qint32 flags_ = 0;
  qint32 position_ = 0;
  QString title_;
  QPointer<QWidget> owner_;
  qint32 initialColor_ = 0;
  qint32 selectedColor_ = -1;
  qint32 x_ = 0, y_ = 0;
  std::array<qint32, 16> custom_;
  // While the chooser is open: the colour last reported, and whether one was.
  qint32 lastReported_ = -1;
  bool reported_ = false;
};

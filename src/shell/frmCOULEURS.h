#pragma once

#include "foundation/ColourSettings.h"
#include "shell/Form.h"

#include <QDialog>
#include <QPointer>

#include <array>

class CColorDialog;
class CourtPictures;
class MessageSink;
class QLabel;
class QLineEdit;
class QPushButton;
struct Module1;

// The colour and user-statistic settings ("Miscellaneous"): the three court zone colours with a
// preview court, the colour of the live window's stat buttons, and the two user statistics.
// A press on a swatch opens the colour picker; "Apply" saves the six settings, gives them to
// the shared state and repaints the main window's courts; "Close" leaves without saving.
class frmCOULEURS : public Form<QDialog> {
  Q_OBJECT

 public:
  // mainCourts: the main window's court pictures, repainted on Apply (may be null).
  // sink: where messages go; nullptr shows message boxes.
  frmCOULEURS(Module1& state, CourtPictures* mainCourts, QWidget* owner = nullptr, MessageSink* sink = nullptr);

  // Shows the dialog modally, owned by owner, and returns when it has closed.
  static void ShowModal(Module1& state, CourtPictures* mainCourts, QWidget* owner, MessageSink* sink = nullptr);

  void Form_Load();
  void cmdCOULEURDEF_Click();
  void Picture1_MouseDown(int index);
  void Command1_Click();
  void Command2_Click();
  void oColorDlg_ColorChanged(qint32 colour);
  void oColorDlg_CustomColorsChanged();

  // Repaints the preview court from the swatches; with repaintMain also the main courts.
  void PaintZonePreview(bool repaintMain);

  // The preview court as shown.
  const QImage& previewCourt() const { return preview_; }

  QLabel* Label25 = nullptr;                 // "Color Settings"
  std::array<QLabel*, 4> Picture1{};         // swatches: 2pts, box, 3pts, buttons
  std::array<QLabel*, 4> swatchLabels{};     // Label15, Label23, Label24, Label3
  std::array<QLabel*, 4> lblcouleur{};       // hidden: each swatch's value as decimal text
  std::array<QPushButton*, 5> cmdcl{};       // samples of the stat buttons
  QLabel* CourtORIG = nullptr;               // the preview court
  QLabel* Label1 = nullptr;                  // "User Defined Statistics"
  QLabel* Label16 = nullptr;                 // "Abb"
  QLabel* Label2 = nullptr;                  // "Description"
  std::array<QLineEdit*, 2> txtABSUPP{};
  std::array<QLineEdit*, 2> txtSUPP{};
  QPushButton* cmdCOULEURDEF = nullptr;      // "Default Colors"
  QPushButton* Command1 = nullptr;           // "Apply"
  QPushButton* Command2 = nullptr;           // "Close"

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showSwatch(int index);
  void showButtonColour(qint32 colour);

  Module1& state_;
  CourtPictures* mainCourts_;
  MessageSink* sink_;
  ColourSettingsForm form_;
  QImage preview_;
  QPointer<CColorDialog> oColorDlg;
};

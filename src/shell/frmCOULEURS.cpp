/*
 * Runs the colour and user-statistic dialog on a working copy, form_, which Form_Load fills
 * through LoadColourSettings. Each of the four swatches is a filled label with a hidden twin that
 * holds its colour as decimal text. A press on a swatch, caught by eventFilter, opens a
 * CColorDialog whose ColorChanged signal writes the choice into the shared state's PickedColour;
 * Picture1_MouseDown then checks it with ZoneColourClash before storing it. Command1_Click copies
 * the text boxes into form_, saves through ApplyColourSettings, reports a failed write and
 * repaints the main courts.
 */
#include "shell/frmCOULEURS.h"

#include "shell/ApplyLanguage.h"
#include "shell/CColorDialog.h"
#include "platform/Colour.h"
#include "shell/Controls.h"
#include "foundation/CourtPictures.h"
#include "shell/MessageBoxSink.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Positions are written in twips and divided by this value: 5400 twips become 360 pixels.
constexpr int kTwipsPerPixel = 15;

// Makes a plain-text label; an empty tag leaves it untagged, as for the hidden swatch values and
// the two column headers.
QLabel* label(QWidget* parent, const char* name, const QString& tag, const QString& text = QString()) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QLatin1String(name));
  l->setTextFormat(Qt::PlainText);
  if (!tag.isEmpty()) SetTag(l, tag);
  return l;
}

QPushButton* button(QWidget* parent, const char* name, const QString& tag) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setAutoDefault(false);
  SetTag(b, tag);
  return b;
}

}  // namespace

frmCOULEURS::frmCOULEURS(Module1& state, CourtPictures* mainCourts, QWidget* owner, MessageSink* sink)
    : Form<QDialog>(QStringLiteral("frmCOULEURS"), owner), state_(state), mainCourts_(mainCourts), sink_(sink) {
  setModal(true);
  SetTag(this, QStringLiteral("1056"));

  Label25 = label(this, "Label25", QStringLiteral("1146"));
  QFont heading = Label25->font();
  heading.setBold(true);
  Label25->setFont(heading);

  // These are parallel arrays: entry i names and tags the caption beside swatch i.
  const char* captionNames[4] = {"Label15", "Label23", "Label24", "Label3"};
  const char* captionTags[4] = {"1148", "1150", "1149", "1341"};
  auto* swatches = new QGridLayout;
  for (int i = 0; i < 4; ++i) {
    Picture1[i] = new QLabel(this);
    Picture1[i]->setObjectName(QStringLiteral("Picture1"));
    SetControlIndex(Picture1[i], i);
    Picture1[i]->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
    Picture1[i]->setFixedSize(48, 24);
    Picture1[i]->setFrameShape(QFrame::Box);
    Picture1[i]->setAutoFillBackground(true);
    Picture1[i]->setCursor(Qt::PointingHandCursor);
    Picture1[i]->installEventFilter(this);
    swatchLabels[i] = label(this, captionNames[i], QLatin1String(captionTags[i]));
    lblcouleur[i] = label(this, "lblcouleur", QString());
    SetControlIndex(lblcouleur[i], i);
    lblcouleur[i]->hide();
    swatches->addWidget(Picture1[i], i, 0);
    swatches->addWidget(swatchLabels[i], i, 1);
  }

  // These are five samples of the stat buttons. They get no click handler and only show the button
  // colour that showButtonColour paints on them.
  const char* sampleCaptions[5] = {"LU", "FT", "DK", "PB", "LU"};
  const char* sampleTags[5] = {"0-1090", "0-1091", "0-1093", "0-1092", "0-1094"};
  auto* samples = new QHBoxLayout;
  for (int i = 0; i < 5; ++i) {
    cmdcl[i] = button(this, "cmdcl", QLatin1String(sampleTags[i]));
    cmdcl[i]->setText(QLatin1String(sampleCaptions[i]));
    SetControlIndex(cmdcl[i], i);
    cmdcl[i]->setFixedWidth(34);
    cmdcl[i]->setFocusPolicy(Qt::NoFocus);
    samples->addWidget(cmdcl[i]);
  }
  samples->addStretch();

  CourtORIG = new QLabel(this);
  CourtORIG->setObjectName(QStringLiteral("CourtORIG"));
  CourtORIG->setProperty(ControlKind::kProperty, ControlKind::PictureBox);
  CourtORIG->setFixedSize(126, 200);

  Label1 = label(this, "Label1", QStringLiteral("1057"));
  Label1->setFont(heading);
  Label16 = label(this, "Label16", QString(), QStringLiteral("Abb"));
  Label2 = label(this, "Label2", QString(), QStringLiteral("Description"));
  auto* stats = new QGridLayout;
  stats->addWidget(Label16, 0, 0);
  stats->addWidget(Label2, 0, 1);
  for (int i = 0; i < 2; ++i) {
    txtABSUPP[i] = new QLineEdit(this);
    txtABSUPP[i]->setObjectName(QStringLiteral("txtABSUPP"));
    SetControlIndex(txtABSUPP[i], i);
    txtABSUPP[i]->setMaxLength(kAbbreviationLength);
    txtABSUPP[i]->setFixedWidth(40);
    txtSUPP[i] = new QLineEdit(this);
    txtSUPP[i]->setObjectName(QStringLiteral("txtSUPP"));
    SetControlIndex(txtSUPP[i], i);
    txtSUPP[i]->setMaxLength(kDescriptionLength);
    stats->addWidget(txtABSUPP[i], i + 1, 0);
    stats->addWidget(txtSUPP[i], i + 1, 1);
  }

  cmdCOULEURDEF = button(this, "cmdCOULEURDEF", QStringLiteral("1151-0"));
  Command1 = button(this, "Command1", QStringLiteral("1155-0"));
  Command2 = button(this, "Command2", QStringLiteral("1088-0"));
  connect(cmdCOULEURDEF, &QPushButton::clicked, this, &frmCOULEURS::cmdCOULEURDEF_Click);
  connect(Command1, &QPushButton::clicked, this, &frmCOULEURS::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmCOULEURS::Command2_Click);

  auto* left = new QVBoxLayout;
  left->addWidget(Label25);
  left->addLayout(swatches);
  left->addSpacing(4);
  left->addLayout(samples);
  left->addSpacing(8);
  left->addWidget(cmdCOULEURDEF, 0, Qt::AlignLeft);
  left->addStretch();
  auto* top = new QHBoxLayout;
  top->addLayout(left, 1);
  top->addWidget(CourtORIG, 0, Qt::AlignTop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(8);
  layout->addWidget(Label1);
  layout->addLayout(stats);
  layout->addSpacing(8);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Form_Load();
}

void frmCOULEURS::ShowModal(Module1& state, CourtPictures* mainCourts, QWidget* owner, MessageSink* sink) {
  // The QPointer becomes null if the dialog is destroyed while exec runs, so the delete below then
  // does nothing instead of deleting it a second time.
  QPointer<frmCOULEURS> dialog = new frmCOULEURS(state, mainCourts, owner, sink);
  dialog->exec();
  delete dialog.data();
}

void frmCOULEURS::Form_Load() {
  ApplyLanguage(this, state_);
  // 5400 and 2175 twips become 360 and 145 pixels.
  move(5400 / kTwipsPerPixel, 2175 / kTwipsPerPixel);
  // form_ must be loaded before the swatches, text boxes and preview are filled from it.
  form_ = LoadColourSettings(state_);
  for (int i = 0; i < 4; ++i) showSwatch(i);
  for (int i = 0; i < 2; ++i) {
    txtABSUPP[i]->setText(form_.txtABSUPP[i]);
    txtSUPP[i]->setText(form_.txtSUPP[i]);
  }
  PaintZonePreview(false);
  // The sample buttons start from the button colour held in the shared state.
  showButtonColour(state_.ButtonColour);
}

// Shows swatch index from form_. The hidden label gets its decimal text, and the label's Window
// colour, which its auto-filled background paints, gets form_.swatch(index).
void frmCOULEURS::showSwatch(int index) {
  lblcouleur[index]->setText(form_.lblcouleur[index]);
  QPalette p = Picture1[index]->palette();
  p.setColor(QPalette::Window, ToQColor(form_.swatch(index)));
  Picture1[index]->setPalette(p);
  Picture1[index]->update();
}

void frmCOULEURS::showButtonColour(qint32 colour) {
  for (QPushButton* b : cmdcl) {
    QPalette p = b->palette();
    p.setColor(QPalette::Button, ToQColor(colour));
    b->setPalette(p);
  }
}

void frmCOULEURS::PaintZonePreview(bool repaintMain) {
  ::PaintZonePreview(preview_, form_.zoneSwatches(), repaintMain, mainCourts_);
  CourtORIG->setPixmap(QPixmap::fromImage(preview_));
}

// Resets form_ to the default colours and redraws every swatch, the sample buttons and the
// preview. Nothing is saved until Apply.
void frmCOULEURS::cmdCOULEURDEF_Click() {
  SetDefaultColours(form_);
  for (int i = 0; i < 4; ++i) showSwatch(i);
  showButtonColour(form_.swatch(3));
  PaintZonePreview(false);
}

void frmCOULEURS::Picture1_MouseDown(int index) {
  if (index < 0 || index > 3) return;
  try {
    // The picker is parented to the dialog and held by a QPointer, so
    // oColorDlg_CustomColorsChanged can tell when it is gone.
    oColorDlg = new CColorDialog(this);
    connect(oColorDlg, &CColorDialog::ColorChanged, this, &frmCOULEURS::oColorDlg_ColorChanged);
    connect(oColorDlg, &CColorDialog::CustomColorsChanged, this, &frmCOULEURS::oColorDlg_CustomColorsChanged);
    oColorDlg->Init(-1, QString(), 0, nullptr, 0);
    oColorDlg->setInitialColor(form_.swatch(index));
    oColorDlg->setDialogTitle(QStringLiteral("Select color"));
    oColorDlg->setDialogPosition(3);
    oColorDlg->setFlags(CColorDialog::CC_FULLOPEN);
    oColorDlg->sethwndOwner(this);
    // This places the picker in twips: the dialog's pixel position times 15, plus 1800 across and
    // 1000 down. A dialog at (100, 50) puts the picker at (3300, 1750).
    oColorDlg->SetDialogPosition(x() * kTwipsPerPixel + 1800, y() * kTwipsPerPixel + 1000, 1);
    oColorDlg->setCustomColors(std::vector<qint32>(state_.CustomColours.begin(), state_.CustomColours.end()));
    oColorDlg->Show(true);
  } catch (const CColorDialogError&) {
    delete oColorDlg.data();
    return;
  }
  delete oColorDlg.data();

  // The choice is read from the shared state, where oColorDlg_ColorChanged, its only writer here,
  // put it while the picker was open.
  const qint32 picked = state_.PickedColour;
  // When ZoneColourClash holds, a message is shown and the swatch keeps its colour.
  if (ZoneColourClash(form_, index, picked)) {
    MessageBoxSink box(this, QMessageBox::NoIcon);
    (sink_ ? *sink_ : static_cast<MessageSink&>(box))
        .showMessage(Tr(1139, state_.LanguageOffset), Tr(1291, state_.LanguageOffset));
    return;
  }
  form_.lblcouleur[index] = QString::number(picked);
  showSwatch(index);
  // Swatch 3 is the button colour, so changing it repaints the samples; the others are zone
  // colours and redraw the preview.
  if (index == 3)
    showButtonColour(picked);
  else
    PaintZonePreview(false);
}

void frmCOULEURS::oColorDlg_ColorChanged(qint32 colour) { state_.PickedColour = colour; }

void frmCOULEURS::oColorDlg_CustomColorsChanged() {
  if (oColorDlg) state_.CustomColours = oColorDlg->CustomColors();
}

void frmCOULEURS::Command1_Click() {
  // The text boxes are read into form_ only here, just before saving.
  for (int i = 0; i < 2; ++i) {
    form_.txtABSUPP[i] = txtABSUPP[i]->text();
    form_.txtSUPP[i] = txtSUPP[i]->text();
  }
  const bool saved = ApplyColourSettings(state_, form_);
  for (int i = 0; i < 2; ++i) {
    txtABSUPP[i]->setText(form_.txtABSUPP[i]);
    txtSUPP[i]->setText(form_.txtSUPP[i]);
  }
  // A failed write is reported, but the preview and main courts are still repainted and the dialog
  // still closes.
  if (!saved) {
    MessageBoxSink box(this);
    ReportWriteFailure(sink_ ? *sink_ : static_cast<MessageSink&>(box), state_.ConfigPath(), state_.Ini.lastError(),
                       state_.LanguageOffset);
  }
  PaintZonePreview(true);
  close();
}

void frmCOULEURS::Command2_Click() { close(); }

bool frmCOULEURS::eventFilter(QObject* watched, QEvent* event) {
  // A press by any mouse button on any of the four swatches is consumed; other events go to the
  // base filter.
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 4; ++i) {
      if (watched == Picture1[i]) {
        Picture1_MouseDown(i);
        return true;
      }
    }
  }
  return Form<QDialog>::eventFilter(watched, event);
}

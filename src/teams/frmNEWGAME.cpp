/*
 * Builds and runs the new-game dialog over a NewGameModel that holds every value the controls
 * show. Control handlers push edits into the model, and writeBoxes, showTeam and FillRosterList
 * push model values back. The filling_ flag is raised around those writes so the handlers ignore
 * the signals the writes themselves raise. One loop builds both team columns, indexed 0 and 1. OK
 * reads the last edits, validates them, asks for a file through the replaceable save dialog, lets
 * the open game be left, and accepts only once the model has created the file.
 */
#include "teams/frmNEWGAME.h"

#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "teams/TeamStore.h"
#include "teams/UpDownBox.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Roster tree columns; colPosNo is hidden and keeps the position number behind the translated
// position text.
enum Column { colNumber = 0, colPosition, colName, colPosNo };

// Unpacks a colour with red in the low byte, green in the next and blue in the third; for example
// 0x0000FF gives pure red and 0xC0C0C0 a light grey. The top byte is ignored.
QColor toQColor(qint32 c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

}  // namespace

frmNEWGAME::frmNEWGAME(Module1& state, QWidget* parent) : QDialog(parent), state_(state), model_(state) {
  setObjectName(QStringLiteral("frmNEWGAME"));
  setModal(true);
  buildControls();
  // Window-backed defaults; tests replace them afterwards through setSaveDialog and setMessageBox.
  saveDialog_ = [this](const QString& proposed) { return AskGameFileToSave(this, state_.LanguageOffset, proposed); };
  messageBox_ = [this](const QString& title, const QString& text) {
    MessageBoxSink(this, QMessageBox::NoIcon).showMessage(title, text);
  };
  Form_Load();
  CentreOverOwner(this);
}

// Every visible text comes through here, so the dialog follows a language change only when
// localise runs again.
QString frmNEWGAME::tr_(int id) const { return Tr(id, state_.LanguageOffset); }

void frmNEWGAME::buildControls() {
  auto* root = new QVBoxLayout(this);
  auto* teamsRow = new QHBoxLayout;
  root->addLayout(teamsRow);
  // Each handler captures t by value, so each connection serves only its own team column.
  for (int t = 0; t < 2; ++t) {
    auto* box = new QVBoxLayout;
    teamLabels_[t] = new QLabel(this);
    lstequipes[t] = new QComboBox(this);
    lstequipes[t]->setObjectName(QStringLiteral("lstequipes%1").arg(t));
    Option1[t] = new QRadioButton(this);
    txtNOMEQUIPE[t] = new QLineEdit(this);
    txtCATEGORIE[t] = new QLineEdit(this);
    // Team name and category are display only; they change only when a team is chosen.
    for (QLineEdit* e : {txtNOMEQUIPE[t], txtCATEGORIE[t]}) {
      e->setReadOnly(true);
      e->setMaxLength(30);
      e->setFocusPolicy(Qt::NoFocus);
    }
    playerLabels_[t] = new QLabel(this);
    playerLabels_[t]->setWordWrap(true);
    lvwJOUEURS[t] = new QTreeWidget(this);
    lvwJOUEURS[t]->setColumnCount(4);
    lvwJOUEURS[t]->setRootIsDecorated(false);
    lvwJOUEURS[t]->setColumnHidden(colPosNo, true);
    lvwJOUEURS[t]->setColumnWidth(colNumber, 50);
    lvwJOUEURS[t]->setColumnWidth(colPosition, 90);
    lvwJOUEURS[t]->setMinimumSize(330, 260);
    lvwJOUEURS[t]->setAutoFillBackground(true);
    box->addWidget(teamLabels_[t]);
    box->addWidget(lstequipes[t]);
    box->addWidget(Option1[t]);
    auto* names = new QHBoxLayout;
    names->addWidget(txtNOMEQUIPE[t], 2);
    names->addWidget(txtCATEGORIE[t], 1);
    box->addLayout(names);
    box->addWidget(playerLabels_[t]);
    box->addWidget(lvwJOUEURS[t], 1);
    teamsRow->addLayout(box);

    connect(lstequipes[t], &QComboBox::activated, this, [this, t] { lstequipes_Click(t); });
    connect(Option1[t], &QRadioButton::clicked, this, [this, t] {
      // A check set by writeBoxes must not reach the model.
      if (filling_) return;
      model_.SetMainOption(t);
      UpdateOKButton();
    });
    connect(lvwJOUEURS[t], &QTreeWidget::itemDoubleClicked, this, [this, t] { lvwJOUEURS_DblClick(t); });
    connect(lvwJOUEURS[t], &QTreeWidget::itemChanged, this, [this, t](QTreeWidgetItem* item, int column) {
      // Only the tick box lives in colNumber. Cell texts written by FillRosterList or the
      // double-click handler arrive with filling_ raised, so they are ignored.
      if (filling_ || column != colNumber) return;
      const int row = lvwJOUEURS[t]->indexOfTopLevelItem(item);
      // The row matches the model's player index because FillRosterList adds one item per player
      // in order; the bound check guards against a row past the model's list.
      if (row >= 0 && row < static_cast<int>(model_.Teams[t].Players.size()))
        model_.Teams[t].Players[row].Ticked = item->checkState(colNumber) == Qt::Checked;
    });
  }
  // The two options are one group: setting one clears the other.
  Option1[0]->setAutoExclusive(true);
  Option1[1]->setAutoExclusive(true);

  auto* grid = new QGridLayout;
  root->addLayout(grid);
  // Each label is remembered with its text id so localise can set its text again later.
  auto label = [this](int id) {
    auto* l = new QLabel(this);
    labels_.emplace_back(l, id);
    return l;
  };
  txtNBREPERIODE = new UpDownBox(1, 4, this);
  txtDUREE = new UpDownBox(0, 60, this);
  txtBONUS = new UpDownBox(0, 20, this);
  txtPF = new UpDownBox(0, 10, this);
  txtTF = new UpDownBox(0, 10, this);
  const std::pair<UpDownBox*, int> numbers[] = {
      {txtNBREPERIODE, 1123}, {txtDUREE, 1124}, {txtBONUS, 1125}, {txtPF, 1126}, {txtTF, 1127}};
  int col = 0;
  for (const auto& [box, id] : numbers) {
    grid->addWidget(label(id), 0, col);
    grid->addWidget(box, 1, col);
    // Every edit in any number box is copied straight to the model unless filling_ is raised.
    connect(box, &UpDownBox::textChanged, this, [this] { readBoxes(); });
    ++col;
  }
  // The date shows read-only. It is set from the picker or from writeBoxes, and its textChanged
  // handler is what stores it in the model.
  txtDATE = new QLineEdit(this);
  txtDATE->setReadOnly(true);
  txtDATE->setMinimumWidth(95);
  DTPicker1 = new QDateEdit(this);
  DTPicker1->setCalendarPopup(true);
  DTPicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DTPicker1->setDate(QDate::currentDate());
  auto* dateLabel = new QLabel(QStringLiteral("Date"), this);
  grid->addWidget(dateLabel, 0, col);
  auto* dateRow = new QHBoxLayout;
  dateRow->addWidget(txtDATE);
  dateRow->addWidget(DTPicker1);
  grid->addLayout(dateRow, 1, col);
  connect(DTPicker1, &QDateEdit::dateChanged, this, [this] { DTPicker1_Change(); });
  connect(txtDATE, &QLineEdit::textChanged, this, [this] {
    model_.Date = txtDATE->text();
    UpdateOKButton();
  });

  lstTYPEPARTIE = new QComboBox(this);
  typeinput = new QComboBox(this);
  grid->addWidget(label(1122), 2, 0, 1, 2);
  grid->addWidget(lstTYPEPARTIE, 3, 0, 1, 2);
  grid->addWidget(label(1206), 2, 2, 1, 2);
  grid->addWidget(typeinput, 3, 2, 1, 2);
  connect(lstTYPEPARTIE, &QComboBox::activated, this, [this](int i) {
    model_.GameTypeIndex = i;
    UpdateOKButton();
  });
  connect(typeinput, &QComboBox::activated, this, [this](int i) {
    model_.InputTypeIndex = i;
    UpdateOKButton();
  });

  txtENDROIT = new QLineEdit(this);
  txtENDROIT->setMaxLength(40);
  txtBY = new QLineEdit(this);
  txtBY->setMaxLength(18);
  txtNOTES = new QLineEdit(this);
  txtNOTES->setMaxLength(254);
  // The filter keeps Enter from reaching the notes field; see eventFilter.
  txtNOTES->installEventFilter(this);
  grid->addWidget(label(1016), 4, 0, 1, 2);
  grid->addWidget(txtENDROIT, 5, 0, 1, 2);
  grid->addWidget(label(1069), 4, 2, 1, 2);
  grid->addWidget(txtBY, 5, 2, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Note"), this), 6, 0, 1, 6);
  grid->addWidget(txtNOTES, 7, 0, 1, 6);

  auto* buttons = new QHBoxLayout;
  root->addLayout(buttons);
  buttons->addStretch();
  OKButton = new QPushButton(this);
  CancelButton = new QPushButton(this);
  for (QPushButton* b : {OKButton, CancelButton}) {
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    buttons->addWidget(b);
  }
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
}

void frmNEWGAME::localise() {
  setWindowTitle(tr_(1140));
  teamLabels_[0]->setText(tr_(1027));
  teamLabels_[1]->setText(tr_(1028));
  for (int t = 0; t < 2; ++t) {
    Option1[t]->setText(tr_(1129));
    playerLabels_[t]->setText(tr_(1121));
    lvwJOUEURS[t]->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Position"), tr_(1023), QStringLiteral("PosNO")});
  }
  for (const auto& [l, id] : labels_) l->setText(tr_(id));
  OKButton->setText(tr_(1089));
  CancelButton->setText(tr_(1128));
}

// The lists are filled with filling_ raised so their handlers stay quiet. Every combo box is left
// with no selection (index -1). The model's loaded values are then copied into the boxes.
void frmNEWGAME::Form_Load() {
  localise();
  filling_ = true;
  model_.Load();
  for (int t = 0; t < 2; ++t) {
    lstequipes[t]->clear();
    for (const auto& e : model_.TeamEntries()) lstequipes[t]->addItem(e.Text, e.Id);
    lstequipes[t]->setCurrentIndex(-1);
    lvwJOUEURS[t]->clear();
  }
  typeinput->clear();
  // The input type index stored by the activated handler follows this order of the three texts.
  typeinput->addItems({tr_(1272), tr_(1273), tr_(1271)});
  typeinput->setCurrentIndex(-1);
  lstTYPEPARTIE->clear();
  for (const auto& [text, n] : model_.GameTypes()) lstTYPEPARTIE->addItem(text, n);
  lstTYPEPARTIE->setCurrentIndex(-1);
  filling_ = false;
  writeBoxes();
  UpdateOKButton();
}

// Copies the five number boxes into the model as text. It is skipped while writeBoxes is filling
// them, so a half-written set is never read back.
void frmNEWGAME::readBoxes() {
  if (filling_) return;
  model_.Periods = txtNBREPERIODE->text();
  model_.Minutes = txtDUREE->text();
  model_.Bonus = txtBONUS->text();
  model_.Pf = txtPF->text();
  model_.Tf = txtTF->text();
}

void frmNEWGAME::writeBoxes() {
  filling_ = true;
  txtNBREPERIODE->setText(model_.Periods);
  txtDUREE->setText(model_.Minutes);
  txtBONUS->setText(model_.Bonus);
  txtPF->setText(model_.Pf);
  txtTF->setText(model_.Tf);
  txtDATE->setText(model_.Date);
  for (int t = 0; t < 2; ++t) {
    // Auto-exclusivity is switched off for the write so both options can end up unchecked when the
    // model sets neither. While it is on, setChecked(false) on the checked button is ignored.
    Option1[t]->setAutoExclusive(false);
    Option1[t]->setChecked(model_.MainOption[t]);
    Option1[t]->setAutoExclusive(true);
  }
  filling_ = false;
}

// Boxes are read first so edits made before the team change reach the model. ChooseTeam, given the
// combo index and today's date, may then change them, and writeBoxes shows the result. The combo
// index lines up with TeamEntries because Form_Load added the entries in that order.
void frmNEWGAME::lstequipes_Click(int t) {
  if (filling_) return;
  readBoxes();
  model_.ChooseTeam(t, lstequipes[t]->currentIndex(), QDate::currentDate());
  showTeam(t);
  writeBoxes();
  UpdateOKButton();
}

void frmNEWGAME::showTeam(int t) {
  const NewGameTeam& team = model_.Teams[t];
  txtNOMEQUIPE[t]->setText(team.FullName);
  txtCATEGORIE[t]->setText(team.Category);
  QPalette pal = lvwJOUEURS[t]->palette();
  pal.setColor(QPalette::Base, toQColor(team.Colour));
  // Text turns white on a dark background. qGray weighs the channels into a 0 to 255 grey, and
  // anything below 110 counts as dark. For example, 0x800000 is blue 128, which gives grey
  // (128*5)/32 = 20, so the text is white.
  pal.setColor(QPalette::Text, qGray(toQColor(team.Colour).rgb()) < 110 ? Qt::white : Qt::black);
  lvwJOUEURS[t]->setPalette(pal);
  FillRosterList(t);
}

void frmNEWGAME::FillRosterList(int t) {
  filling_ = true;
  lvwJOUEURS[t]->clear();
  for (const NewGamePlayer& p : model_.Teams[t].Players) {
    auto* item = new QTreeWidgetItem(lvwJOUEURS[t]);
    item->setText(colNumber, p.Number);
    item->setData(colNumber, Qt::UserRole, QStringLiteral("C") + p.Number);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(colNumber, p.Ticked ? Qt::Checked : Qt::Unchecked);
    item->setText(colPosition, PositionText(p.Position, state_.LanguageOffset));
    item->setText(colName, p.Name);
    item->setText(colPosNo, QString::number(p.Position));
  }
  filling_ = false;
}

// CyclePosition changes the model. Only the two position cells are redrawn, under filling_, so the
// itemChanged handler ignores them.
void frmNEWGAME::lvwJOUEURS_DblClick(int t) {
  QTreeWidgetItem* item = lvwJOUEURS[t]->currentItem();
  if (!item) return;
  const int row = lvwJOUEURS[t]->indexOfTopLevelItem(item);
  model_.CyclePosition(t, row);
  const NewGamePlayer& p = model_.Teams[t].Players[row];
  filling_ = true;
  item->setText(colPosition, PositionText(p.Position, state_.LanguageOffset));
  item->setText(colPosNo, QString::number(p.Position));
  filling_ = false;
}

// The button is updated before the text is set; the txtDATE handler then stores the new date and
// updates the button again.
void frmNEWGAME::DTPicker1_Change() {
  UpdateOKButton();
  txtDATE->setText(DTPicker1->date().toString(QStringLiteral("yyyy-MM-dd")));
}

void frmNEWGAME::UpdateOKButton() { OKButton->setEnabled(model_.OkEnabled()); }

// Place, author and notes are copied into the model only here, just before Validate sees them. A
// nonzero Validate result is the text id of the error shown.
void frmNEWGAME::OKButton_Click() {
  readBoxes();
  model_.Location = txtENDROIT->text();
  model_.EnteredBy = txtBY->text();
  model_.Notes = txtNOTES->text();
  if (const int message = model_.Validate()) {
    messageBox_(tr_(1139), tr_(message));
    return;
  }
  // When neither option is chosen, team 0 becomes the main team before the file name is proposed.
  // writeBoxes then shows that choice.
  if (!model_.MainOption[0] && !model_.MainOption[1]) {
    model_.MainOption[0] = true;
    writeBoxes();
  }
  const QString path = saveDialog_(model_.ProposedFileName());
  if (path.isEmpty()) return;
  QString error;
  // RefusedPath is checked first, so the open game is left only for a path that was accepted. A
  // refusal or a declined leave with no error text returns without a message, and the dialog stays
  // open.
  if (model_.RefusedPath(path, &error) || (leaveOpenGame_ && !leaveOpenGame_())) {
    if (!error.isEmpty()) messageBox_(tr_(1139), error);
    return;
  }
  // An error text may come with either result, so it is shown before the created check decides
  // whether to accept.
  const bool created = model_.Create(path, &error);
  if (!error.isEmpty()) messageBox_(tr_(1139), error);
  if (!created) return;
  accept();
}

void frmNEWGAME::CancelButton_Click() { reject(); }

bool frmNEWGAME::eventFilter(QObject* watched, QEvent* event) {
  // The notes are one line: Enter is dropped.
  if (watched == txtNOTES && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Returns true only when the current game's file name differs once the dialog closes, whichever
// button closed it. The dialog lives on the stack and is gone on return.
bool ShowNewGameDialog(Module1& state, QWidget* parent, std::function<bool()> leaveOpenGame) {
  const QString before = state.LiveGame.FileName;
  frmNEWGAME dialog(state, parent);
  dialog.setLeaveOpenGame(std::move(leaveOpenGame));
  dialog.exec();
  return state.LiveGame.FileName != before;
}

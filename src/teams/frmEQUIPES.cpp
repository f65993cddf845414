/*
 * Runs the teams window: one non-modal window at a time, reused by Show, where team records and
 * rosters are edited through TeamStore. Selecting a team fills the team boxes from its record and
 * the roster list from the file; clicking a player copies its row into the player boxes. Add/Save
 * merges those boxes into the list rows and writes the roster at once, Delete only drops the row
 * from the list, and Save writes the record with every list row. Each successful write reloads
 * from the file, clearing the boxes; teamColour_ holds the colour behind the roster, and printing
 * takes the ticked rows as shown.
 */
#include "teams/frmEQUIPES.h"
#include "shell/WindowUtil.h"

#include "shell/ApplyLanguage.h"
#include "shell/CColorDialog.h"
#include "platform/Colour.h"
#include "shell/Controls.h"
#include "foundation/Localiser.h"
#include "foundation/ProductInfo.h"
#include "teams/RosterPrint.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "teams/UpDownBox.h"
#include "shell/frmPRINT.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

constexpr qint32 kGrey = 0xC0C0C0;        // no team loaded
constexpr qint32 kNoColour = 0x80C0FF;    // a team record without colour
// Sizes below are given in twips and divided by this: the window is 13965 / 15 = 931 by 8670 / 15
// = 578 pixels.
constexpr int kTwipsPerPixel = 15;

// The pictures of the colour and print buttons.
QIcon ColourIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  const QColor swatches[] = {QColor(220, 40, 40), QColor(40, 160, 40), QColor(40, 80, 220), QColor(240, 200, 0)};
  for (int i = 0; i < 4; ++i) {
    p.setBrush(swatches[i]);
    // Four 7-pixel squares in a 2 × 2 grid, at offsets 0 and 8.
    p.drawRect((i % 2) * 8, (i / 2) * 8, 7, 7);
  }
  return QIcon(pm);
}

QIcon PrinterIcon() {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  p.drawRect(4, 1, 8, 6);   // paper in
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(1, 6, 14, 6);  // body
  p.setBrush(Qt::white);
  p.drawRect(4, 10, 8, 5);  // paper out
  p.fillRect(12, 8, 2, 1, QColor(0, 170, 0));
  return QIcon(pm);
}

}  // namespace

frmEQUIPES::frmEQUIPES(Module1& state, QWidget* owner)
    : Form<QDialog>(QStringLiteral("frmEQUIPES"), owner), state_(state), store_(state.Ini, state.ConfigPath()) {
  setModal(false);
  SetTag(this, QStringLiteral("1048"));
  buildControls();
  // Form_Load fills controls, so it runs after buildControls.
  Form_Load();
}

frmEQUIPES::~frmEQUIPES() = default;

void frmEQUIPES::LocaliseOwnTexts(int languageOffset, bool trace) {
  // Returns while cmbPOSITION does not exist yet; once refilled, the first position is current, as
  // addItem into an empty combo box makes it.
  if (!cmbPOSITION) return;
  cmbPOSITION->clear();
  for (const PositionEntry& e : PositionEntries(languageOffset, trace)) cmbPOSITION->addItem(e.text, e.code);
}

frmEQUIPES* frmEQUIPES::Loaded() { return qobject_cast<frmEQUIPES*>(FindForm(QStringLiteral("frmEQUIPES"))); }

frmEQUIPES* frmEQUIPES::Show(Module1& state, QWidget* owner) {
  frmEQUIPES* w = Loaded();
  // Only one window: a second command brings the open one forward, edits and all.
  if (!w) w = new frmEQUIPES(state, owner);
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

void frmEQUIPES::buildControls() {
  setFixedSize(13965 / kTwipsPerPixel, 8670 / kTwipsPerPixel);
  // Every control carries its design name; captions come from the text ids in the Tags.
  auto named = [](QWidget* w, const char* name, const char* tag = nullptr) {
    w->setObjectName(QString::fromLatin1(name));
    if (tag) SetTag(w, QString::fromLatin1(tag));
  };
  auto label = [this, named](const char* name, const char* tag, const char* design, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(design), this);
    named(l, name, tag);
    l->setGeometry(x, y, w, 16);
    return l;
  };
  auto edit = [this, named](const char* name, int x, int y, int w, int maxLength, bool centred) {
    auto* e = new QLineEdit(this);
    named(e, name);
    e->setGeometry(x, y, w, 22);
    e->setMaxLength(maxLength);
    if (centred) e->setAlignment(Qt::AlignCenter);
    // eventFilter uses this to select the whole text when the box takes the focus.
    e->installEventFilter(this);
    return e;
  };
  auto button = [this, named](const char* name, const char* tag, const char* design, int x, int y, int w, int h) {
    auto* b = new QPushButton(QString::fromUtf8(design), this);
    named(b, name, tag);
    b->setGeometry(x, y, w, h);
    // A button that takes the focus does not become the dialog's default button for Enter.
    b->setAutoDefault(false);
    return b;
  };
  auto number = [this, named](const char* name, int x, int y, int min, int max) {
    auto* n = new UpDownBox(min, max, this);
    named(n, name);
    n->setGeometry(x, y, 64, 22);
    return n;
  };

  // Team list down the left edge, its buttons under it.
  label("Label1", "1156", "Team List", 8, 8, 200);
  lstequipes = new QListWidget(this);
  named(lstequipes, "lstequipes");
  lstequipes->setGeometry(8, 26, 200, 484);
  cmdAJOUTEREQUIPE = button("cmdAJOUTEREQUIPE", "1162-1163", "Add", 8, 516, 97, 26);
  cmdEFFACEREQUIPE = button("cmdEFFACEREQUIPE", "1081-1161", "Delete", 111, 516, 97, 26);

  // Team fields across the top.
  label("Label2", "1246", "Name", 224, 8, 84);
  txtABB = edit("txtABB", 224, 26, 84, 7, false);
  label("Label3", "1157", "Team Full Name", 316, 8, 232);
  txtNOMEQUIPE = edit("txtNOMEQUIPE", 316, 26, 232, 30, false);
  label("Label4", "1159", "Level", 556, 8, 112);
  txtCATEGORIE = edit("txtCATEGORIE", 556, 26, 112, 12, false);
  // The check box's caption wraps onto two lines beside it; a click on it toggles the box.
  chkMAIN = new QCheckBox(this);
  named(chkMAIN, "chkMAIN");
  chkMAIN->setGeometry(678, 26, 18, 22);
  lblMAIN = label("lblMAIN", "1169", "MAIN Team for Input on Keypad", 698, 18, 128);
  lblMAIN->setGeometry(698, 18, 128, 38);
  lblMAIN->setWordWrap(true);
  // eventFilter toggles chkMAIN on a release over the label, so the caption acts as part of the
  // box.
  lblMAIN->installEventFilter(this);
  cmdCOUL = button("cmdCOUL", "1248-1168", "Color", 834, 8, 89, 26);
  cmdCOUL->setIcon(ColourIcon());
  // Colour waits for a team to be chosen, print for a loaded roster.
  cmdCOUL->setEnabled(false);
  cmdPRINT = button("cmdPRINT", "1435-0", "Print", 834, 40, 89, 26);
  cmdPRINT->setIcon(PrinterIcon());
  cmdPRINT->setEnabled(false);

  // The five game parameters.
  txtNBREPERIODE = number("txtNBREPERIODE", 224, 82, 1, 4);
  txtDUREE = number("txtDUREE", 364, 82, 1, 60);
  txtBONUS = number("txtBONUS", 504, 82, 0, 20);
  txtPF = number("txtPF", 644, 82, 1, 20);
  txtTF = number("txtTF", 784, 82, 1, 20);
  label("Label5", "1123", "Number of Periods", 224, 64, 136);
  label("Label6", "1124", "Minutes per Period", 364, 64, 136);
  label("Label7", "1125", "Bonus after...", 504, 64, 136);
  label("Label8", "1126", "Maximum PF", 644, 64, 136);
  label("Label9", "1127", "Maximum TF", 784, 64, 136);

  // The roster: number, name, position text, position code (hidden), height, weight, age,
  // grade; the columns marked "T" sort as text, the others by value.
  label("Label10", "1160", "Player's List", 224, 116, 300);
  // The col indices used throughout this file must follow the order the columns are added here, or
  // the fields read back from rows get mixed up.
  lvwJOUEURS = new ListView(this);
  named(lvwJOUEURS, "lvwJOUEURS");
  lvwJOUEURS->setGeometry(224, 134, 699, 314);
  lvwJOUEURS->SetCheckboxes(true);
  lvwJOUEURS->SetSortOnHeaderClick(false);
  const Qt::Alignment centred = Qt::AlignHCenter;
  lvwJOUEURS->AddColumn(QStringLiteral("#"), QString(), 44);
  lvwJOUEURS->AddColumn(QStringLiteral("Player Name"), QStringLiteral("1023T"), 200);
  lvwJOUEURS->AddColumn(QStringLiteral("Position"), QStringLiteral("T"), 90, centred);
  // Holds the numeric position code that RosterRows stores; the visible Position column holds only
  // its text.
  lvwJOUEURS->AddColumn(QStringLiteral("PosNum"), QString(), 0);
  lvwJOUEURS->AddColumn(QStringLiteral("Height"), QStringLiteral("1320T"), 80, centred);
  lvwJOUEURS->AddColumn(QStringLiteral("Weight"), QStringLiteral("1321T"), 80, centred);
  lvwJOUEURS->AddColumn(QStringLiteral("Age"), QStringLiteral("1322"), 50, centred);
  lvwJOUEURS->AddColumn(QStringLiteral("Grade"), QStringLiteral("1323T"), 140, centred);
  lvwJOUEURS->setColumnHidden(colPosNum, true);

  // The entry boxes of one player.
  const int ly = 454, ey = 472;
  label("Label11", nullptr, "#", 224, ly, 64);
  // Jersey numbers 0 to 99.
  txtJOUEURNO = number("txtJOUEURNO", 224, ey, 0, 99);
  // 99 clicks were a long way to jersey 99: the arrow and page keys step it.
  txtJOUEURNO->AcceptStepKeys();
  label("Label12", nullptr, "Position", 294, ly, 110);
  cmbPOSITION = new QComboBox(this);
  named(cmbPOSITION, "cmbPOSITION");
  cmbPOSITION->setGeometry(294, ey, 110, 22);
  label("Label13", "1023", "Player Name", 410, ly, 200);
  txtJOUEURNOM = edit("txtJOUEURNOM", 410, ey, 200, 28, false);
  label("Label14", "1320", "Height", 616, ly, 74);
  txtGRANDEUR = edit("txtGRANDEUR", 616, ey, 74, 8, true);
  label("Label15", "1321", "Weight", 696, ly, 60);
  txtPOIDS = edit("txtPOIDS", 696, ey, 60, 6, true);
  label("Label16", "1322", "Age", 762, ly, 40);
  txtAGE = edit("txtAGE", 762, ey, 40, 2, true);
  label("Label17", "1323", "Grade", 808, ly, 115);
  txtGRADE = edit("txtGRADE", 808, ey, 115, 16, true);
  cmdAJOUTERJOUEUR = button("cmdAJOUTERJOUEUR", "1165-1166", "Add/Save", 224, 502, 150, 26);
  cmdEFFACER = button("cmdEFFACER", "1081-1167", "Delete", 380, 502, 120, 26);

  cmdSAVEEQUIPE = button("cmdSAVEEQUIPE", "1164-0", "Save", 707, 542, 105, 28);
  cmdSAVEEQUIPE->setEnabled(false);
  Command1 = button("Command1", "1088-0", "Close", 818, 542, 105, 28);

  // Only a selected entry counts: the list taking the focus makes an entry current, not selected.
  connect(lstequipes, &QListWidget::itemSelectionChanged, this, [this] {
    if (selectedTeamId() != 0) lstequipes_Click();
  });
  connect(cmdAJOUTEREQUIPE, &QPushButton::clicked, this, &frmEQUIPES::cmdAJOUTEREQUIPE_Click);
  connect(cmdEFFACEREQUIPE, &QPushButton::clicked, this, &frmEQUIPES::cmdEFFACEREQUIPE_Click);
  connect(cmdSAVEEQUIPE, &QPushButton::clicked, this, &frmEQUIPES::cmdSAVEEQUIPE_Click);
  connect(Command1, &QPushButton::clicked, this, &frmEQUIPES::Command1_Click);
  connect(cmdCOUL, &QPushButton::clicked, this, &frmEQUIPES::cmdCOUL_Click);
  connect(cmdPRINT, &QPushButton::clicked, this, &frmEQUIPES::cmdPRINT_Click);
  connect(cmdAJOUTERJOUEUR, &QPushButton::clicked, this, &frmEQUIPES::cmdAJOUTERJOUEUR_Click);
  connect(cmdEFFACER, &QPushButton::clicked, this, &frmEQUIPES::cmdEFFACER_Click);
  connect(lvwJOUEURS, &QTreeWidget::itemClicked, this, [this] { lvwJOUEURS_Click(); });
  connect(lvwJOUEURS, &ListView::ColumnClick, this, &frmEQUIPES::lvwJOUEURS_ColumnClick);
  connect(txtPOIDS, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The weight box selects from the caret to the end while it is typed in.
    if (text.size() > 1) txtPOIDS->setSelection(txtPOIDS->cursorPosition(), 255);
  });
}

void frmEQUIPES::Form_Load() {
  CentreOverOwner(this);
  ::ApplyLanguage(this, state_);
  // Filled after ApplyLanguage, so the positions come in the language now set.
  fillPositionList();
  LoadTeamList();
}

void frmEQUIPES::fillPositionList() {
  cmbPOSITION->clear();
  for (const PositionEntry& e : PositionEntries(state_.LanguageOffset)) cmbPOSITION->addItem(e.text, e.code);
  // addItem into an empty combo box makes the first entry current; clearing the choice makes the
  // user pick a position, which Add/Save checks with message 1172.
  cmbPOSITION->setCurrentIndex(-1);
}

int frmEQUIPES::selectedTeamId() const {
  const QList<QListWidgetItem*> selected = lstequipes->selectedItems();
  // Team ids ride in Qt::UserRole; 0 means nothing is selected.
  return selected.isEmpty() ? 0 : selected.front()->data(Qt::UserRole).toInt();
}

void frmEQUIPES::setTeamColour(qint32 colour) {
  teamColour_ = colour;
  QPalette p = lvwJOUEURS->palette();
  p.setColor(QPalette::Base, ToQColor(colour));
  // Both bases are set so every row shows the team colour.
  p.setColor(QPalette::AlternateBase, ToQColor(colour));
  lvwJOUEURS->setPalette(p);
}

void frmEQUIPES::LoadTeamList() {
  cmdSAVEEQUIPE->setEnabled(false);
  for (QLineEdit* e : {txtABB, txtCATEGORIE, txtNOMEQUIPE, txtGRANDEUR, txtPOIDS, txtAGE, txtGRADE}) e->clear();
  for (UpDownBox* n : {txtNBREPERIODE, txtDUREE, txtBONUS, txtPF, txtTF}) n->clear();
  {
    // Clearing the list emits no selection signal, so lstequipes_Click does not run while the list
    // is emptied.
    const QSignalBlocker block(lstequipes);
    lstequipes->clear();
  }
  // With nothing selected this empties the roster, paints it grey and disables printing.
  LoadTeamPlayers();

  std::vector<TeamListEntry> teams = store_.ReadTeamList();
  SortTeamList(teams);
  for (const TeamListEntry& t : teams) {
    auto* item = new QListWidgetItem(t.Text(), lstequipes);
    item->setData(Qt::UserRole, t.Id);
  }
  // A team just added (and not yet renamed) is selected at once: the last one in the list.
  for (int row = lstequipes->count() - 1; row >= 0; --row) {
    if (IsNewTeamText(lstequipes->item(row)->text())) {
      lstequipes->setCurrentRow(row);
      break;
    }
  }
}

void frmEQUIPES::lstequipes_Click() {
  const int id = selectedTeamId();
  if (id == 0) return;
  // Save needs a selected team.
  cmdSAVEEQUIPE->setEnabled(true);
  const TeamRecord t = store_.ReadTeam(id);
  txtCATEGORIE->setText(t.Category);
  txtNOMEQUIPE->setText(t.FullName);
  txtABB->setText(t.Abbreviation);
  txtDUREE->setText(t.Minutes);
  txtNBREPERIODE->setText(t.Periods);
  txtBONUS->setText(t.Bonus);
  txtPF->setText(t.PfMax);
  txtTF->setText(t.TfMax);
  chkMAIN->setChecked(t.MainTeamValue() != 0);
  // A stored colour of 0 or less, or none at all, shows as kNoColour, and that colour is what Save
  // then stores.
  setTeamColour(t.ColourValue() > 0 ? t.ColourValue() : kNoColour);
  cmdCOUL->setEnabled(true);
  LoadTeamPlayers();
}

void frmEQUIPES::cmdAJOUTEREQUIPE_Click() {
  // The new team's abbreviation is text 1245; LoadTeamList then selects the last entry with the
  // new-team prefix. On failure the message is shown and the list is still reloaded.
  if (store_.AddTeam(Tr(1245, state_.LanguageOffset), state_.UserStatLabels) == 0) reportWriteFailure();
  LoadTeamList();
  LoadTeamPlayers();
  // A new team has no colour yet.
  setTeamColour(kNoColour);
}

void frmEQUIPES::cmdSAVEEQUIPE_Click() {
  const int id = selectedTeamId();
  if (id == 0) return;
  TeamRecord t;
  t.Abbreviation = txtABB->text();
  t.Category = txtCATEGORIE->text();
  t.FullName = txtNOMEQUIPE->text();
  // The cleaned texts go back into the boxes so the window shows what the file will hold.
  CleanTeamFields(t);
  txtABB->setText(t.Abbreviation);
  txtCATEGORIE->setText(t.Category);
  txtNOMEQUIPE->setText(t.FullName);
  // The two labels come from the program settings, not from the team's record.
  t.UserStat1 = state_.UserStatLabels[0];
  t.UserStat2 = state_.UserStatLabels[1];
  t.Minutes = txtDUREE->text();
  t.Periods = txtNBREPERIODE->text();
  t.Bonus = txtBONUS->text();
  t.PfMax = txtPF->text();
  t.TfMax = txtTF->text();
  t.Colour = QString::number(teamColour_);
  t.MainTeam = chkMAIN->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  // Every roster row is written, ticked or not; ticks only decide what is printed. On failure
  // nothing is reloaded, so the edits stay in the window.
  if (!store_.SaveTeam(id, t, RosterRows())) {
    reportWriteFailure();
    return;
  }
  // The reload leaves no team selected and the boxes empty.
  LoadTeamList();
}

void frmEQUIPES::cmdEFFACEREQUIPE_Click() {
  const int id = selectedTeamId();
  if (id == 0) {
    MsgBox(Tr(1174, state_.LanguageOffset), QMessageBox::Critical, ProductTitle());
    return;
  }
  const auto answer = MsgBox(Tr(1175, state_.LanguageOffset), QMessageBox::Question, Tr(1139, state_.LanguageOffset),
                             QMessageBox::Yes | QMessageBox::No);
  if (answer != QMessageBox::Yes) return;
  if (!store_.DeleteTeam(id)) reportWriteFailure();
  LoadTeamList();
  setTeamColour(kGrey);
}

void frmEQUIPES::cmdCOUL_Click() {
  // A new dialog each time, kept in oColorDlg while Show runs so oColorDlg_CustomColorsChanged can
  // read its custom colours.
  oColorDlg = std::make_unique<CColorDialog>();
  connect(oColorDlg.get(), &CColorDialog::ColorChanged, this, &frmEQUIPES::oColorDlg_ColorChanged);
  connect(oColorDlg.get(), &CColorDialog::CustomColorsChanged, this, &frmEQUIPES::oColorDlg_CustomColorsChanged);
  oColorDlg->Init(-1, QString(), 0, nullptr, 0);
  oColorDlg->setInitialColor(teamColour_);
  oColorDlg->setDialogTitle(QStringLiteral("Select the team color"));
  oColorDlg->setDialogPosition(3);
  // The window's pixel position is turned into twips and offset, placing the dialog right of and
  // below the window's corner.
  oColorDlg->SetDialogPosition(x() * kTwipsPerPixel + 5000, y() * kTwipsPerPixel + 1000, 1);
  oColorDlg->setFlags(CColorDialog::CC_FULLOPEN);
  oColorDlg->sethwndOwner(this);
  oColorDlg->setCustomColors(std::vector<qint32>(state_.CustomColours.begin(), state_.CustomColours.end()));
  // The colour shown last, or after a cancel the starting colour again, arrives in PickedColour.
  oColorDlg->Show(true);
  // Released once Show returns; a custom-colour signal after that is dropped by the null check in
  // oColorDlg_CustomColorsChanged.
  oColorDlg.reset();
  setTeamColour(state_.PickedColour);
}

void frmEQUIPES::oColorDlg_ColorChanged(qint32 colour) { state_.PickedColour = colour; }

void frmEQUIPES::oColorDlg_CustomColorsChanged() {
  if (oColorDlg) state_.CustomColours = oColorDlg->CustomColors();
}

void frmEQUIPES::Command1_Click() { close(); }

void frmEQUIPES::LoadTeamPlayers() {
  lvwJOUEURS->ClearItems();
  txtJOUEURNO->clear();
  cmbPOSITION->setCurrentIndex(-1);
  for (QLineEdit* e : {txtJOUEURNOM, txtAGE, txtPOIDS, txtGRADE, txtGRANDEUR}) e->clear();
  const int id = selectedTeamId();
  if (id != 0) {
    for (const RosterEntry& p : store_.ReadRoster(id)) {
      // Items are keyed "C" plus the number, the key cmdEFFACER_Click removes by.
      QTreeWidgetItem* item = lvwJOUEURS->AddItem(QStringLiteral("C") + p.Number, p.Number);
      if (!item) continue;  // the same number twice in the file ("7" and "07"): shown once
      lvwJOUEURS->SetChecked(item, true);
      lvwJOUEURS->SetSubItem(item, colName, p.Name);
      lvwJOUEURS->SetSubItem(item, colPosition, PositionText(p.Position, state_.LanguageOffset));
      lvwJOUEURS->SetSubItem(item, colPosNum, QString::number(p.Position));
      lvwJOUEURS->SetSubItem(item, colHeight, p.Height);
      lvwJOUEURS->SetSubItem(item, colWeight, p.Weight);
      lvwJOUEURS->SetSubItem(item, colAge, p.Age);
      lvwJOUEURS->SetSubItem(item, colGrade, p.Grade);
    }
  } else {
    setTeamColour(kGrey);
  }
  SortListView(*lvwJOUEURS, 1, -1);
  // Printing needs at least one row.
  cmdPRINT->setEnabled(lvwJOUEURS->topLevelItemCount() > 0);
}

void frmEQUIPES::lvwJOUEURS_Click() {
  if (lvwJOUEURS->topLevelItemCount() == 0) return;
  const QTreeWidgetItem* item = lvwJOUEURS->currentItem();
  if (!item) return;
  txtJOUEURNO->setText(item->text(colNumber));
  // The position is matched by its shown text; a text not in the list leaves no position chosen.
  cmbPOSITION->setCurrentIndex(cmbPOSITION->findText(item->text(colPosition), Qt::MatchExactly));
  txtJOUEURNOM->setText(item->text(colName));
  txtGRANDEUR->setText(item->text(colHeight));
  txtPOIDS->setText(item->text(colWeight));
  txtAGE->setText(item->text(colAge));
  txtGRADE->setText(item->text(colGrade));
}

void frmEQUIPES::lvwJOUEURS_ColumnClick(int column) { SortListView(*lvwJOUEURS, column, 0); }

// Rows in their current display order, read back from the columns, the hidden column giving the
// position code; WriteRoster writes the keys in this order.
std::vector<RosterEntry> frmEQUIPES::RosterRows() const {
  std::vector<RosterEntry> rows;
  for (int i = 0; i < lvwJOUEURS->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lvwJOUEURS->topLevelItem(i);
    rows.push_back({item->text(colNumber), ToInt16(Val(item->text(colPosNum))), item->text(colName),
                    item->text(colHeight), item->text(colWeight), item->text(colAge), item->text(colGrade)});
  }
  return rows;
}

void frmEQUIPES::warn(int textId) {
  MsgBox(Tr(textId, state_.LanguageOffset), QMessageBox::Warning, Tr(1139, state_.LanguageOffset));
}

void frmEQUIPES::cmdAJOUTERJOUEUR_Click() {
  const int id = selectedTeamId();
  if (id == 0) {
    MsgBox(Tr(1174, state_.LanguageOffset), QMessageBox::Critical, ProductTitle());
    return;
  }
  // Checked in this order: number, position, name; each missing one stops with its own warning and
  // nothing is written.
  if (txtJOUEURNO->text().isEmpty()) return warn(1171);
  if (cmbPOSITION->currentIndex() < 0) return warn(1172);
  if (txtJOUEURNOM->text().isEmpty()) return warn(1173);

  RosterEntry edit{txtJOUEURNO->text(), cmbPOSITION->currentData().toInt(), txtJOUEURNOM->text(), txtGRANDEUR->text(),
                   txtPOIDS->text(),    txtAGE->text(),                      txtGRADE->text()};
  // Cleaned before matching, so the edit is compared and stored as the boxes then show it.
  CleanRosterEntry(edit);
  txtJOUEURNO->setText(edit.Number);
  txtJOUEURNOM->setText(edit.Name);
  txtGRANDEUR->setText(edit.Height);
  txtPOIDS->setText(edit.Weight);
  txtAGE->setText(edit.Age);
  txtGRADE->setText(edit.Grade);

  // The edit is merged into a copy of the list rows; on NumberTaken neither the list nor the file
  // changes.
  std::vector<RosterEntry> rows = RosterRows();
  if (ApplyPlayerEdit(rows, edit) == PlayerEditOutcome::NumberTaken) return warn(1170);
  // The roster is written at once, without the team record; edits in the team boxes stay unsaved
  // until Save.
  if (!store_.WriteRoster(id, rows)) {
    reportWriteFailure();
    return;
  }
  // Reloading from the file shows the rows sorted again, every one ticked, and empties the player
  // boxes.
  LoadTeamPlayers();
}

void frmEQUIPES::cmdEFFACER_Click() {
  if (txtJOUEURNO->text().isEmpty()) return;
  // Removes the row from the list only; the file loses it at the next Save or Add/Save, both of
  // which write every list row.
  lvwJOUEURS->RemoveItem(QStringLiteral("C") + txtJOUEURNO->text());
  txtJOUEURNO->clear();
  cmbPOSITION->setCurrentIndex(-1);
  txtJOUEURNOM->clear();
}

void frmEQUIPES::cmdPRINT_Click() {
  // What the window shows now, saved or not; unticked players are left off.
  const RosterPrintTeam team{txtABB->text(), txtCATEGORIE->text(), txtNOMEQUIPE->text()};
  std::vector<RosterPrintRow> rows;
  for (int i = 0; i < lvwJOUEURS->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = lvwJOUEURS->topLevelItem(i);
    if (!lvwJOUEURS->Checked(item)) continue;
    rows.push_back({item->text(colNumber), item->text(colName), item->text(colPosition), item->text(colHeight),
                    item->text(colWeight), item->text(colAge), item->text(colGrade)});
  }
  PrintRoster(*frmPRINT::Load(state_, this), state_, team, rows);
}

void frmEQUIPES::reportWriteFailure() {
  // The settings file could not be written: the edits stay in the window.
  struct BoxSink : MessageSink {
    // Routes ReportWriteFailure's title and text into this window's own message box.
    frmEQUIPES* window;
    explicit BoxSink(frmEQUIPES* w) : window(w) {}
    void showMessage(const QString& title, const QString& text) override {
      window->MsgBox(text, QMessageBox::Critical, title);
    }
  } sink(this);
  ReportWriteFailure(sink, state_.ConfigPath(), store_.lastError(), state_.LanguageOffset);
}



QMessageBox::StandardButton frmEQUIPES::MsgBox(const QString& text, QMessageBox::Icon icon, const QString& title,
                                               QMessageBox::StandardButtons buttons) {
  // Plain text, so any "<" or "&" in a message shows as typed rather than as markup.
  QMessageBox box(icon, title, text, buttons, this);
  box.setTextFormat(Qt::PlainText);
  FitCaption(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

bool frmEQUIPES::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lblMAIN && event->type() == QEvent::MouseButtonRelease) {
    chkMAIN->toggle();
    // The release is consumed so it goes no further.
    return true;
  }
  // Text boxes other than the weight select their whole text when they receive the focus.
  if (event->type() == QEvent::FocusIn && watched != txtPOIDS) {
    if (auto* e = qobject_cast<QLineEdit*>(watched); e && e->text().size() > 1) {
      // Queued so selectAll runs after the line edit has handled the focus and any mouse press,
      // which would otherwise set the caret and drop the selection. One-character texts are left
      // unselected.
      QMetaObject::invokeMethod(e, [e] { e->selectAll(); }, Qt::QueuedConnection);
    }
  }
  return Form<QDialog>::eventFilter(watched, event);
}

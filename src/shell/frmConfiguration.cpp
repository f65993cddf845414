/*
 * Runs the keypad dialog on boxes_, the bindings that LoadKeypadBindings reads when the dialog
 * loads. Each command has a read-only box. eventFilter turns a key pressed in a box into a
 * virtual-key code, and txtTOUCHE_KeyDown has CaptureKey record it for that command and shows the
 * box's new text. Command1_Click hands boxes_ to SaveKeypadBindings and reports a failed write
 * before closing; Command2_Click closes without saving.
 */
#include "shell/frmConfiguration.h"

#include "shell/ApplyLanguage.h"
#include "shell/Controls.h"
#include "shell/MessageBoxSink.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "platform/VirtualKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Twips per pixel for the window's position: 4110 twips become 274 pixels.
constexpr int kTwipsPerPixel = 15;

// The tooltip id of each command's box, in command order.
constexpr int kBoxTooltips[kKeypadCommands] = {1278, 1279, 1277, 1281, 1282, 1283, 1284, 1289, 1290,
                                               1285, 1286, 1287, 1288, 1189, 1190, 1191, 1280};

QLabel* label(QWidget* parent, const QString& name, const QString& tag, const QString& text = QString()) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setTextFormat(Qt::PlainText);
  if (!tag.isEmpty()) SetTag(l, tag);
  return l;
}

}  // namespace

frmConfiguration::frmConfiguration(Module1& state, QWidget* owner, MessageSink* sink)
    : Form<QDialog>(QStringLiteral("frmConfiguration"), owner), state_(state), sink_(sink) {
  setModal(true);
  SetTag(this, QStringLiteral("1054"));

  // The boxes are made first, because the team captions below take their width.
  for (int i = 0; i < kKeypadCommands; ++i) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("txtTOUCHE"));
    SetControlIndex(box, i);
    box->setReadOnly(true);  // a key pressed in it binds the key; typing never edits the label
    box->setToolTip(QString::number(kBoxTooltips[i]));
    box->setFixedWidth(90);
    box->setAlignment(Qt::AlignCenter);
    box->installEventFilter(this);
    txtTOUCHE[i] = box;
  }

  Label1 = label(this, QStringLiteral("Label1"), QStringLiteral("1192"));
  Label1->setWordWrap(true);
  Label34 = label(this, QStringLiteral("Label34"), QStringLiteral("1185"));
  Label35 = label(this, QStringLiteral("Label35"), QStringLiteral("1089"));
  Label36 = label(this, QStringLiteral("Label36"), QStringLiteral("1188"));
  Label50 = label(this, QStringLiteral("Label50"), QStringLiteral("1186"));
  Label2 = label(this, QStringLiteral("Label2"), QStringLiteral("1187"));
  // The two team captions stand over their boxes, as wide as them, on two lines when needed.
  for (QLabel* l : {Label50, Label2}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    // This takes the 90 pixels fixed on the boxes above.
    l->setFixedWidth(txtTOUCHE[0]->width());
  }
  const char* names[13] = {"PF", "TF", "BS", "ST", "DR", "OR", "TO", "A", "U1", "U2", "IN", "OUT", "OUT All"};
  for (int i = 0; i < 13; ++i)
    commandNames[i] = label(this, QStringLiteral("Label%1").arg(37 + i), QString(), QLatin1String(names[i]));

  Command1 = new QPushButton(this);
  Command1->setObjectName(QStringLiteral("Command1"));
  SetTag(Command1, QStringLiteral("1164-0"));
  Command2 = new QPushButton(this);
  Command2->setObjectName(QStringLiteral("Command2"));
  SetTag(Command2, QStringLiteral("1088-0"));
  for (QPushButton* b : {Command1, Command2}) {
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);  // Enter and the other keys always reach a box
  }
  connect(Command1, &QPushButton::clicked, this, &frmConfiguration::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &frmConfiguration::Command2_Click);

  // Clock, the two OK keys and clear on top; the stat and substitution commands below.
  auto* head = new QGridLayout;
  head->addWidget(Label34, 0, 0, Qt::AlignHCenter);
  // The accept caption spans the two OK columns, with each team's caption under it.
  head->addWidget(Label35, 0, 1, 1, 2, Qt::AlignHCenter);
  head->addWidget(Label36, 0, 3, Qt::AlignHCenter);
  head->addWidget(Label50, 1, 1, Qt::AlignHCenter);
  head->addWidget(Label2, 1, 2, Qt::AlignHCenter);
  head->addWidget(txtTOUCHE[kpCLOCK], 2, 0);
  head->addWidget(txtTOUCHE[kpOK0], 2, 1);
  head->addWidget(txtTOUCHE[kpOK1], 2, 2);
  head->addWidget(txtTOUCHE[kpCLR], 2, 3);

  auto* commands = new QGridLayout;
  commands->setHorizontalSpacing(12);
  for (int i = 0; i < 13; ++i) {
    // There are seven rows per column pair: i = 9 gives row 2, columns 2 and 3. The first seven
    // commands fill columns 0 and 1, and the last six fill columns 2 and 3.
    const int row = i % 7, col = (i / 7) * 2;
    commands->addWidget(commandNames[i], row, col, Qt::AlignRight);
    // Box kpPF + i serves caption i, so the command indexes run from kpPF in the captions' order.
    commands->addWidget(txtTOUCHE[kpPF + i], row, col + 1);
  }

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addSpacing(6);
  layout->addLayout(head);
  layout->addSpacing(10);
  layout->addLayout(commands);
  layout->addSpacing(10);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Form_Load();
}

void frmConfiguration::ShowModal(Module1& state, QWidget* owner, MessageSink* sink) {
  // If the dialog is destroyed during exec, the QPointer is null and the delete does nothing.
  QPointer<frmConfiguration> dialog = new frmConfiguration(state, owner, sink);
  dialog->exec();
  delete dialog.data();
}

void frmConfiguration::Form_Load() {
  move(4110 / kTwipsPerPixel, 2230 / kTwipsPerPixel);
  ApplyLanguage(this, state_);
  // These are the working bindings: Save writes them and Close drops them.
  boxes_ = LoadKeypadBindings(state_);
  for (int i = 0; i < kKeypadCommands; ++i) txtTOUCHE[i]->setText(boxes_[i].text);
}

void frmConfiguration::txtTOUCHE_KeyDown(int index, int& keyCode, Qt::KeyboardModifiers) {
  // CaptureKey updates the box's entry, and the box then shows that entry's text; the modifiers
  // are ignored.
  CaptureKey(boxes_[index], keyCode);
  txtTOUCHE[index]->setText(boxes_[index].text);
  // Zero tells the caller the key was used.
  keyCode = 0;
}

void frmConfiguration::Command1_Click() {
  // A failed save is reported to the injected sink, or to a message box when there is none, and
  // the dialog closes either way.
  if (!SaveKeypadBindings(state_, boxes_)) {
    MessageBoxSink box(this);
    ReportWriteFailure(sink_ ? *sink_ : static_cast<MessageSink&>(box), state_.ConfigPath(), state_.Ini.lastError(),
                       state_.LanguageOffset);
  }
  close();
}

void frmConfiguration::Command2_Click() { close(); }

bool frmConfiguration::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    // Finds which box the key was pressed in; keys pressed in other widgets go to the base filter.
    for (int i = 0; i < kKeypadCommands; ++i) {
      if (watched != txtTOUCHE[i]) continue;
      const auto* key = static_cast<QKeyEvent*>(event);
      int code = VirtualKeyCode(*key);
      if (code == 0) break;  // not a key the keypad binds (Tab moves on, Escape closes)
      txtTOUCHE_KeyDown(i, code, key->modifiers());
      return true;
    }
  }
  return Form<QDialog>::eventFilter(watched, event);
}

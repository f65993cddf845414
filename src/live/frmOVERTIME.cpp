/*
 * Builds a fixed-size modal dialog with a large clock label, a minute spinner, a check box and an
 * OK button, then loads the language texts and seeds the spinner from LiveGame.PeriodMinutes.
 * UpDown1_Change keeps the clock label in step with the spinner by showing its minutes times 60 as
 * a time. Only cmdOK_Click writes anything back: the seconds and the check go into LiveGame. The
 * check also goes to the game file, through Journal when Ask set one, and otherwise straight into
 * the file header.
 */
#include "live/frmOVERTIME.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameJournal.h"
#include "shell/ApplyLanguage.h"
#include "platform/Colour.h"
#include "shell/Controls.h"
#include "shell/MessageBoxSink.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/TextUtil.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace {
constexpr qint32 kBackColour = 0x80FF80;  // light green
constexpr qint32 kClockColour = 0x00FFFF;  // yellow
}  // namespace

frmOVERTIME::frmOVERTIME(Module1& state, QWidget* owner, MessageSink* sink)
    : Form<QDialog>(QStringLiteral("frmOVERTIME"), owner), m_(state), sink_(sink) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  SetTag(this, QStringLiteral("1141"));
  setFixedSize(300, 150);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, ToQColor(kBackColour));
  setPalette(pal);
  QFont f(QStringLiteral("Verdana"));
  f.setPointSizeF(8.25);
  f.setBold(true);
  setFont(f);

  lblTEMPS = new QLabel(QStringLiteral("00:00"), this);
  lblTEMPS->setObjectName(QStringLiteral("lblTEMPS"));
  QFont big = f;
  big.setPointSizeF(24);
  lblTEMPS->setFont(big);
  lblTEMPS->setAlignment(Qt::AlignCenter);
  lblTEMPS->setAutoFillBackground(true);
  QPalette lp = lblTEMPS->palette();
  lp.setColor(QPalette::Window, Qt::black);
  lp.setColor(QPalette::WindowText, ToQColor(kClockColour));
  lblTEMPS->setPalette(lp);
  lblTEMPS->setGeometry(12, 12, 180, 52);

  // An up-down spinner without a box to type in: only its arrows change it.
  UpDown1 = new QSpinBox(this);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  // At most 99 minutes, so ClockSeconds never exceeds 99 * 60 = 5940.
  UpDown1->setRange(0, 99);
  UpDown1->setSingleStep(1);
  UpDown1->setGeometry(198, 12, 46, 52);
  UpDown1->setFocusPolicy(Qt::NoFocus);
  UpDown1->setContextMenuPolicy(Qt::NoContextMenu);

  Check1 = new QCheckBox(this);
  Check1->setObjectName(QStringLiteral("Check1"));
  SetTag(Check1, QStringLiteral("1142"));
  Check1->setGeometry(12, 72, 280, 24);

  cmdOK = new QPushButton(this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  SetTag(cmdOK, QStringLiteral("1089-0"));
  cmdOK->setGeometry(90, 106, 120, 30);
  cmdOK->setAutoDefault(false);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

  // Load: the texts, and the spinner on the regular period's length. A period longer than the
  // spinner's range starts it at 99.
  ApplyLanguage(this, m_);
  UpDown1->setValue(std::clamp<int>(m_.LiveGame.PeriodMinutes, 0, 99));
  // The setValue above ran before any connect, so the label is filled by hand once here; a
  // 10-minute period shows SecondsToTime(600).
  UpDown1_Change();
  connect(UpDown1, &QSpinBox::valueChanged, this, [this] { UpDown1_Change(); });
}

frmOVERTIME::~frmOVERTIME() = default;

void frmOVERTIME::Ask(Module1& state, QWidget* owner, MessageSink* sink, GameJournal* journal) {
  auto* dialog = new frmOVERTIME(state, owner, sink);
  // Set before exec, since cmdOK_Click picks its write path from it.
  dialog->Journal = journal;
  dialog->exec();
}

// Example: 12 on the spinner gives SecondsToTime(720).
void frmOVERTIME::UpDown1_Change() { lblTEMPS->setText(SecondsToTime(UpDown1->value() * 60)); }

void frmOVERTIME::cmdOK_Click() {
  GameRecord& g = m_.LiveGame;
  g.ClockSeconds = UpDown1->value() * 60;
  g.KeepBonus = Check1->isChecked();
  const QString keep = g.KeepBonus ? QStringLiteral("1") : QStringLiteral("0");
  // With a journal the header value goes through it. Without one it is written to the file named
  // by LiveGame.FileName, and failures are reported to sink_ or, when that is null, to message
  // boxes that live only for this call.
  if (Journal) {
    Journal->StoreHeader(gamefile::kKeepBonusKey, keep);
  } else {
    MessageBoxSink boxes(this);
    GameFileHeader::Write(g.FileName, gamefile::kKeepBonusKey, keep, sink_ ? sink_ : &boxes, m_.LanguageOffset);
  }
  // The dialog closes whether or not the write succeeded; LiveGame already holds the new values.
  close();
}

/*
 * Modal dialog that finishes an open game, or, for a game already over, reopens it or leaves it
 * closed. The captions chosen from GameOver at construction also pick each button's action,
 * because the click handlers compare caption text. Header writes go through the journal when Ask
 * gets one, and otherwise straight to the game file.
 */
#include "live/frmGAMEOVER.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameJournal.h"
#include "shell/ApplyLanguage.h"
#include "platform/Colour.h"
#include "shell/Controls.h"
#include "shell/MessageBoxSink.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {
constexpr qint32 kBackColour = 0xC0C0FF;    // light red
constexpr qint32 kNoteColour = 0x00FFFF;    // yellow
constexpr qint32 kButtonColour = 0x0098FD;  // orange
constexpr int kNoteLength = 254;

void setBack(QWidget* w, qint32 colour, QPalette::ColorRole role = QPalette::Window) {
  QPalette p = w->palette();
  p.setColor(role, ToQColor(colour));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}
}  // namespace

frmGAMEOVER::frmGAMEOVER(Module1& state, QWidget* owner, MessageSink* sink)
    : Form<QDialog>(QStringLiteral("frmGAMEOVER"), owner), m_(state), sink_(sink) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setModal(true);
  SetTag(this, QStringLiteral("1143"));
  setFixedSize(620, 230);
  setBack(this, kBackColour);

  QFont plain(QStringLiteral("Verdana"));
  plain.setPointSizeF(9.75);
  Label2 = new QLabel(QStringLiteral("Notes"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setFont(plain);
  Label2->setGeometry(12, 8, 200, 20);

  txtNOTES = new QPlainTextEdit(this);
  txtNOTES->setObjectName(QStringLiteral("txtNOTES"));
  QFont noteFont = plain;
  noteFont.setBold(true);
  txtNOTES->setFont(noteFont);
  txtNOTES->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setBack(txtNOTES, kNoteColour, QPalette::Base);
  txtNOTES->setGeometry(12, 30, 596, 130);
  txtNOTES->installEventFilter(this);
  connect(txtNOTES, &QPlainTextEdit::textChanged, this, [this] {
    // The box holds at most 254 characters.
    const QString text = txtNOTES->toPlainText();
    // Text longer than 254 characters is cut back to that length.
    if (text.size() <= kNoteLength) return;
    // Blocking signals stops the shortened text from calling this handler again. The cursor is put
    // back at the end so typing continues there.
    const QSignalBlocker quiet(txtNOTES);
    txtNOTES->setPlainText(text.left(kNoteLength));
    txtNOTES->moveCursor(QTextCursor::End);
  });

  QFont buttonFont(QStringLiteral("Verdana"));
  buttonFont.setPointSizeF(8.25);
  buttonFont.setBold(true);
  cmd1 = new QPushButton(this);
  cmd2 = new QPushButton(this);
  cmd1->setObjectName(QStringLiteral("cmd1"));
  cmd2->setObjectName(QStringLiteral("cmd2"));
  int x = 12;
  for (QPushButton* b : {cmd1, cmd2}) {
    b->setFont(buttonFont);
    b->setAutoDefault(false);
    setBack(b, kButtonColour, QPalette::Button);
    b->setGeometry(x, 170, 292, 46);
    x += 304;
  }
  connect(cmd1, &QPushButton::clicked, this, [this] { cmd1_Click(); });
  connect(cmd2, &QPushButton::clicked, this, [this] { cmd2_Click(); });

  // Load: place, texts by the game's state, and the stored note.
  move(300, 200);  // 4500 and 3000 twips
  ApplyLanguage(this, m_);
  const int lang = m_.LanguageOffset;
  const bool over = m_.LiveGame.GameOver;
  // Game not over: 1145 finishes the game and 1144 saves only the note. Game over: 1147 reopens
  // the game and 1088 clears the file name.
  cmd1->setText(Tr(over ? 1147 : 1145, lang));
  cmd2->setText(Tr(over ? 1088 : 1144, lang));
  txtNOTES->setReadOnly(over);
  // The note is read from the game's own file, so the settings path has to point there first.
  m_.Ini.setPath(m_.LiveGame.FileName);
  txtNOTES->setPlainText(m_.Ini.get(gamefile::kDetails, gamefile::kNotesKey));
}

frmGAMEOVER::~frmGAMEOVER() = default;

void frmGAMEOVER::Ask(Module1& state, QWidget* owner, MessageSink* sink, std::function<void()> beforeClose,
                      GameJournal* journal) {
  auto* dialog = new frmGAMEOVER(state, owner, sink);
  // Both are set before exec because the button handlers read them while the dialog runs.
  dialog->BeforeClose = std::move(beforeClose);
  dialog->Journal = journal;
  dialog->exec();
}

bool frmGAMEOVER::eventFilter(QObject* watched, QEvent* event) {
  // Enter never reaches the note, which stays one line.
  if (watched == txtNOTES && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Both the press and the release are swallowed, so the edit never sees the key.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
  }
  return Form<QDialog>::eventFilter(watched, event);
}

QString frmGAMEOVER::note() const {
  // A line break that came in another way (pasted text) becomes a blank: the note is one value
  // of the game file.
  QString text = txtNOTES->toPlainText();
  // The CR LF pair is replaced first so that it becomes one blank, not two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  text.replace(u'\r', u' ');
  text.replace(u'\n', u' ');
  return text;
}

void frmGAMEOVER::write(const QString& key, const QString& value) {
  if (Journal) {
    Journal->StoreHeader(key, value);
    return;
  }
  MessageBoxSink boxes(this);
  // Without a journal, failures are reported to the given sink or, lacking one, to message boxes
  // parented to this dialog.
  GameFileHeader::Write(m_.LiveGame.FileName, key, value, sink_ ? sink_ : &boxes, m_.LanguageOffset);
}

void frmGAMEOVER::cmd1_Click() {
  GameRecord& g = m_.LiveGame;
  if (cmd1->text() == Tr(1145, m_.LanguageOffset)) {
    // The finished flag and the note form one journal action, and BeforeClose runs before either
    // is written.
    if (Journal) Journal->BeginAction();
    if (BeforeClose) BeforeClose();
    write(gamefile::kFinishedKey, QStringLiteral("1"));
    g.GameOver = true;
    write(gamefile::kNotesKey, note());
    if (Journal) Journal->EndAction();
    // Cleared only after the writes, which need the file name when there is no journal.
    g.FileName.clear();
  } else {
    // Reopening sets the finished flag back to 0.
    write(gamefile::kFinishedKey, QStringLiteral("0"));
    g.GameOver = false;
  }
  close();
}

void frmGAMEOVER::cmd2_Click() {
  if (cmd2->text() == Tr(1144, m_.LanguageOffset))
    write(gamefile::kNotesKey, note());
  else
    m_.LiveGame.FileName.clear();
  close();
}

#include "shell/MDI.h"

#include "foundation/ToolbarKeys.h"
#include "shell/ApplyLanguage.h"
#include "platform/ToolkitLanguage.h"
#include "platform/Colour.h"
#include "foundation/FileDamage.h"
#include "foundation/FirstRun.h"
#include "shell/FormRegistry.h"
#include "shell/MaximisedChild.h"
#include "shell/MessageBoxSink.h"
#include "foundation/Settings.h"
#include "platform/ProfileStore.h"
#include "platform/ShellOpen.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "shell/ToolbarImages.h"
#include "shell/WindowUtil.h"
#include "shell/frmABOUT.h"
#include "shell/frmCOULEURS.h"
#include "shell/frmConfiguration.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

namespace {

enum class Kind { Plain, Check, DropDown, Placeholder };

// The toolbar's buttons, left to right: key, kind, picture, tooltip text id (0 for none),
// shown at start, and the width of a placeholder in twips.
struct ButtonDef {
  QLatin1String key;
  Kind kind;
  int image;
  int tooltip;
  bool shown;
  int twips;
};

const ButtonDef kButtons[] = {
    {toolbar_keys::GESTION, Kind::DropDown, 4, 1046, true, 0},
    {QLatin1String(), Kind::Placeholder, 0, 0, true, 400},
    {toolbar_keys::LIVE, Kind::Plain, 1, 1037, true, 0},
    {toolbar_keys::LIVENew, Kind::Plain, 6, 1038, false, 0},
    {toolbar_keys::LIVEOpen, Kind::Plain, 7, 1039, false, 0},
    {toolbar_keys::LIVEKpad, Kind::Check, 2, 1040, false, 0},
    {toolbar_keys::LIVEMic, Kind::Check, 2, 1041, false, 0},
    {toolbar_keys::LIVEMouse, Kind::Check, 12, 1042, false, 0},
    {toolbar_keys::SWITCH, Kind::Plain, 17, 1043, false, 0},
    {toolbar_keys::GAMEOVER, Kind::Plain, 15, 1044, false, 0},
    {toolbar_keys::livePRINT, Kind::DropDown, 11, 1399, false, 0},
    {toolbar_keys::saveMANUAL, Kind::Plain, 14, 1384, false, 0},
    {toolbar_keys::CLOSELIVEMANUAL, Kind::Plain, 3, 1294, false, 0},
    {toolbar_keys::liveSEP, Kind::Placeholder, 0, 0, true, 600},
    {toolbar_keys::VIEW, Kind::Plain, 10, 1029, true, 0},
    {toolbar_keys::VwOPEN, Kind::Plain, 7, 1030, false, 0},
    {toolbar_keys::VwREFRESH, Kind::DropDown, 13, 1031, false, 0},
    {toolbar_keys::VwLIGNE, Kind::Plain, 9, 1032, false, 0},
    {toolbar_keys::VwMA, Kind::Plain, 5, 1034, false, 0},
    {toolbar_keys::vwPRINT, Kind::Plain, 11, 1036, false, 0},
    {toolbar_keys::VwCLOSE, Kind::Plain, 3, 1294, false, 0},
    {QLatin1String(), Kind::Placeholder, 0, 0, true, 600},
    {toolbar_keys::STATS, Kind::Plain, 16, 1045, true, 0},
    {toolbar_keys::stPRINT, Kind::DropDown, 11, 0, false, 0},
    {toolbar_keys::stCLOSE, Kind::Plain, 3, 1294, false, 0},
    {toolbar_keys::stSEP, Kind::Placeholder, 0, 0, true, 600},
    {QLatin1String(), Kind::DropDown, 23, 0, true, 0},  // the help menu
};
constexpr int kHelpButton = 26;  // index in kButtons

// The drop-down items, in menu order: the button (index in kButtons), key, text id (0 for a
// separator), shown and enabled at start.
struct ItemDef {
  int button;
  QLatin1String key;
  int text;
  bool shown;
  bool enabled;
};

const ItemDef kItems[] = {
    {0, toolbar_keys::gEQUIPE, 1048, true, true},
    {0, toolbar_keys::gSEP, 0, true, true},
    {0, toolbar_keys::tbKEYPAD, 1054, true, true},
    {0, toolbar_keys::tbVOICE, 1055, false, false},
    {0, toolbar_keys::tbTERRAIN, 1056, true, true},
    {0, toolbar_keys::tbLANGUE, 1074, true, true},
    {10, toolbar_keys::blankPRINT, 1399, true, true},
    {10, toolbar_keys::viergePRINT, 1400, true, true},
    {16, toolbar_keys::VwREFSEC00, 1049, true, true},
    {16, toolbar_keys::VwREFSEC10, 1051, true, true},
    {16, toolbar_keys::VwREFSEC30, 1052, true, true},
    {16, toolbar_keys::VwREFSEC60, 1053, true, true},
    {23, toolbar_keys::StLISTGAMES, 1421, true, false},
    {23, toolbar_keys::StLISTGAMESSOMM, 1422, true, false},
    {23, QLatin1String(), 0, true, true},
    {23, toolbar_keys::stSTATJOUEURS, 1423, true, false},
    {23, toolbar_keys::stSTATLIGNES, 1424, true, false},
    {23, toolbar_keys::stSTATJOUEURSAUTRES, 1425, true, true},
    {23, toolbar_keys::stSTATLIGNESAUTRES, 1426, true, true},
    {23, QLatin1String(), 0, true, true},
    {23, toolbar_keys::stMENEURSTOT, 1427, true, true},
    {23, toolbar_keys::stMENEURSMOY, 1428, true, true},
    {23, toolbar_keys::stMENEURSMIN, 1429, true, true},
    {23, QLatin1String(), 0, true, true},
    {23, toolbar_keys::stRAPJOUEUR, 1430, true, true},
    {23, toolbar_keys::stRAPLIGNE, 1431, true, true},
    {kHelpButton, toolbar_keys::AidHELP, 1380, true, true},
    {kHelpButton, toolbar_keys::AidWEB, 1381, true, true},
    {kHelpButton, toolbar_keys::AidABOUT, 1382, true, true},
};

constexpr int kTwipsPerPixel = 15;
// The inside of the main window as designed, where the screen holds it.
constexpr QSize kDesignedInside(1024, 768);

// A gap between the toolbar's groups: its designed width while the buttons leave room for it,
// narrower when they do not, so that no button goes behind the toolbar's overflow button.
class ToolbarGap : public QWidget {
 public:
  ToolbarGap(int width, QWidget* parent) : QWidget(parent), width_(width) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  }
  QSize sizeHint() const override { return {width_, 1}; }
  QSize minimumSizeHint() const override { return {qMin(width_, 6), 1}; }

 private:
  int width_;
};

// The area the child windows open in, showing the background picture centred.
class BackgroundArea : public QMdiArea {
 public:
  explicit BackgroundArea(QWidget* parent) : QMdiArea(parent) {}
  void setPicture(const QImage& picture) {
    picture_ = picture;
    viewport()->update();
  }
  const QImage& picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor(96, 96, 104));
    if (picture_.isNull()) return;
    const QSize area = viewport()->size();
    p.drawImage(QPoint((area.width() - picture_.width()) / 2, (area.height() - picture_.height()) / 2), picture_);
  }

 private:
  QImage picture_;
};

}  // namespace

MDI::MDI(Module1& state, QWidget* parent)
    : Form<QMainWindow>(QStringLiteral("MDI"), parent), state_(state) {
  // The program keeps its main window for the whole run; closing it ends the program.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowTitle(Caption());
  // Every window of the program, the child windows and dialogs included, carries its icon.
  QGuiApplication::setWindowIcon(ProgramIcon());
  mdiArea_ = new BackgroundArea(this);
  mdiArea_->setObjectName(QStringLiteral("MDIClient"));
  setCentralWidget(mdiArea_);
  boxSink_ = std::make_unique<MessageBoxSink>(this);  // settings writes: exclamation icon
  buildToolbar();
  maximisedChild_ = new MaximisedChild(this, mdiArea_, toolbar_, Caption());
  wireCommands();
  static_cast<BackgroundArea*>(mdiArea_)->setPicture(DesignedBackground());
  resize(kDesignedInside);
}

MDI::~MDI() = default;

void MDI::ShowWithinScreen() { ::ShowWithinScreen(this, kDesignedInside); }

void MDI::buildToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("Toolbar1"));
  toolbar_->setMovable(false);
  toolbar_->setFloatable(false);
  toolbar_->setIconSize(QSize(kToolbarImageSize, kToolbarImageSize));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  toolbar_->toggleViewAction()->setEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  addToolBar(Qt::TopToolBarArea, toolbar_);

  std::vector<QAction*> byIndex;
  for (const ButtonDef& def : kButtons) {
    const QString key = QString(def.key);
    QAction* action = nullptr;
    if (def.kind == Kind::Placeholder) {
      action = toolbar_->addWidget(new ToolbarGap(def.twips / kTwipsPerPixel, toolbar_));
    } else {
      action = new QAction(this);
      action->setIcon(ToolbarImage(def.image));
      action->setProperty("Image", def.image);
      if (def.tooltip) action->setProperty("Description", def.tooltip);
      action->setCheckable(def.kind == Kind::Check);
      if (def.kind == Kind::DropDown) action->setMenu(new QMenu(this));
      toolbar_->addAction(action);
      if (def.kind == Kind::DropDown) {
        // "VwREFRESH" reloads on a click on the button and opens its menu on the arrow. The other
        // drop-down buttons have no command of their own: a click anywhere opens their menu, so it
        // never looks pressed and does nothing.
        if (auto* tb = qobject_cast<QToolButton*>(toolbar_->widgetForAction(action)))
          tb->setPopupMode(key == toolbar_keys::VwREFRESH ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
      }
      connect(action, &QAction::triggered, this, [this, key] { Toolbar_ButtonClick(key); });
    }
    action->setObjectName(key);
    action->setVisible(def.shown);
    if (!key.isEmpty()) buttons_.insert(key, action);
    byIndex.push_back(action);
  }

  for (const ItemDef& def : kItems) {
    QMenu* menu = byIndex[def.button]->menu();
    const QString key = QString(def.key);
    QAction* item = def.text ? menu->addAction(QString()) : menu->addSeparator();
    item->setObjectName(key);
    if (def.text) {
      item->setProperty("Tag", def.text);
      connect(item, &QAction::triggered, this, [this, key] { Toolbar_ButtonClick(key); });
    }
    item->setVisible(def.shown);
    item->setEnabled(def.enabled);
    if (!key.isEmpty()) items_.insert(key, item);
  }
  localise();
}

void MDI::wireCommands() {
  // The commands of the toolbar's buttons and drop-down items, by key (exact case). A key whose
  // command is nullptr does nothing yet: the module of the window it opens fills it in.
  const std::pair<QLatin1String, Command> table[] = {
      // Buttons.
      {toolbar_keys::LIVE, nullptr},            // activates the input window, or shows "LIVENew" and "LIVEOpen"
      {toolbar_keys::LIVENew, nullptr},         // new-game dialog, then the game opens for input
      {toolbar_keys::LIVEOpen, nullptr},        // a chosen game opens for input
      {toolbar_keys::LIVEKpad, &MDI::LIVEKpad_Click},
      {toolbar_keys::LIVEMouse, &MDI::LIVEMouse_Click},
      {toolbar_keys::SWITCH, nullptr},          // the live window's court side switch
      {toolbar_keys::GAMEOVER, nullptr},        // game-over dialog
      {toolbar_keys::saveMANUAL, nullptr},      // the manual window saves its statistics
      {toolbar_keys::CLOSELIVEMANUAL, nullptr}, // closes the manual game
      {toolbar_keys::VIEW, nullptr},            // score card of the current or a chosen game
      {toolbar_keys::VwOPEN, nullptr},          // another game for the score card
      {toolbar_keys::VwREFRESH, nullptr},       // reloads the score card, stops its timer
      {toolbar_keys::VwLIGNE, nullptr},         // score card by player or by line
      {toolbar_keys::VwMA, nullptr},            // score card with or without made and attempt
      {toolbar_keys::vwPRINT, nullptr},         // the printed score card
      {toolbar_keys::VwCLOSE, nullptr},         // closes the score card
      {toolbar_keys::STATS, nullptr},           // season window
      {toolbar_keys::stCLOSE, nullptr},         // closes the season window
      // Drop-down items.
      {toolbar_keys::gEQUIPE, nullptr},         // teams and rosters
      {toolbar_keys::tbKEYPAD, &MDI::tbKEYPAD_Click},
      {toolbar_keys::tbVOICE, nullptr},         // never shown
      {toolbar_keys::tbTERRAIN, &MDI::tbTERRAIN_Click},
      {toolbar_keys::tbLANGUE, &MDI::tbLANGUE_Click},
      {toolbar_keys::blankPRINT, nullptr},      // input forms filled with the open game's rosters
      {toolbar_keys::viergePRINT, nullptr},     // blank input forms
      {toolbar_keys::VwREFSEC00, nullptr},      // score card reload: by hand
      {toolbar_keys::VwREFSEC10, nullptr},      // every 10 seconds
      {toolbar_keys::VwREFSEC30, nullptr},      // every 30 seconds
      {toolbar_keys::VwREFSEC60, nullptr},      // every 60 seconds
      {toolbar_keys::StLISTGAMES, nullptr},     // season reports
      {toolbar_keys::StLISTGAMESSOMM, nullptr},
      {toolbar_keys::stSTATJOUEURS, nullptr},
      {toolbar_keys::stSTATLIGNES, nullptr},
      {toolbar_keys::stSTATJOUEURSAUTRES, nullptr},
      {toolbar_keys::stSTATLIGNESAUTRES, nullptr},
      {toolbar_keys::stMENEURSTOT, nullptr},
      {toolbar_keys::stMENEURSMOY, nullptr},
      {toolbar_keys::stMENEURSMIN, nullptr},
      {toolbar_keys::stRAPJOUEUR, nullptr},
      {toolbar_keys::stRAPLIGNE, nullptr},
      {toolbar_keys::AidHELP, &MDI::AidHELP_Click},
      {toolbar_keys::AidWEB, &MDI::AidWEB_Click},
      {toolbar_keys::AidABOUT, &MDI::AidABOUT_Click},
  };
  for (const auto& [key, command] : table) commands_.insert(QString(key), command);
}

bool MDI::SetCommand(const QString& key, std::function<void()> command) {
  if (!toolbar_keys::IsKnown(key)) {
    // A command for a key the toolbar does not have could never run: a fault of the wiring.
    qCritical("MDI::SetCommand: \"%s\" is no toolbar key", qPrintable(key));
    Q_ASSERT_X(false, "MDI::SetCommand", "unknown toolbar key");
    return false;
  }
  moduleCommands_.insert(key, std::move(command));
  return true;
}

bool MDI::HasCommand(const QString& key) const {
  if (const auto m = moduleCommands_.constFind(key); m != moduleCommands_.constEnd() && *m) return true;
  const auto it = commands_.constFind(key);
  return it != commands_.constEnd() && *it;
}

bool MDI::LeaveGameForInput() {
  for (const auto& leaver : inputLeavers_)
    if (leaver && !leaver()) return false;
  return true;
}

void MDI::OpenGameForInput(QString path, bool newGame) {
  if (!LeaveGameForInput()) return;
  state_.LiveGame = state_.BlankGame;
  state_.LiveGame.FileName = path;
  if (inputOpener_) inputOpener_(path, newGame);
}

void MDI::KeepUnsavedWithoutAsking() {
  const QString home = QDir::homePath();
  const QDateTime now = QDateTime::currentDateTime();
  for (const auto& keeper : unsavedKeepers_)
    if (keeper) keeper(home, now);
}

void MDI::Toolbar_ButtonClick(const QString& key) {
  if (const auto m = moduleCommands_.constFind(key); m != moduleCommands_.constEnd() && *m) return (*m)();
  const auto it = commands_.constFind(key);
  if (it != commands_.constEnd() && *it) (this->**it)();
}

QAction* MDI::Button(const QString& key) const { return buttons_.value(key); }
QAction* MDI::MenuItem(const QString& key) const { return items_.value(key); }

void MDI::ShowButtons(const QStringList& keys, bool shown) {
  for (const QString& key : keys)
    if (QAction* a = Button(key)) a->setVisible(shown);
}

int MDI::ButtonImage(const QString& key) const {
  const QAction* a = Button(key);
  return a ? a->property("Image").toInt() : 0;
}

void MDI::SetButtonImage(const QString& key, int index) {
  if (QAction* a = Button(key)) {
    a->setProperty("Image", index);
    a->setIcon(ToolbarImage(index));
  }
}

const QStringList& MDI::LiveInputSet() {
  static const QStringList keys = {toolbar_keys::LIVEKpad, toolbar_keys::LIVEMouse, toolbar_keys::SWITCH,
                                   toolbar_keys::GAMEOVER};
  return keys;
}
const QStringList& MDI::ManualInputSet() {
  static const QStringList keys = {toolbar_keys::CLOSELIVEMANUAL, toolbar_keys::livePRINT,
                                   toolbar_keys::saveMANUAL};
  return keys;
}
const QStringList& MDI::ScoreCardSet() {
  static const QStringList keys = {toolbar_keys::VwOPEN,  toolbar_keys::VwREFRESH, toolbar_keys::VwLIGNE,
                                   toolbar_keys::VwMA,    toolbar_keys::vwPRINT,   toolbar_keys::VwCLOSE};
  return keys;
}
const QStringList& MDI::SeasonSet() {
  static const QStringList keys = {toolbar_keys::stCLOSE, toolbar_keys::stPRINT};
  return keys;
}

void MDI::localise() {
  UseToolkitLanguage(state_.LanguageOffset == 4000);
  ApplyLanguage(this, state_);
}

void MDI::PaintZoneMaps() { courts_.PaintZoneMaps(state_.ZoneColours); }

void MDI::CourtORIG_MouseDown(int index, double x, double y) {
  if (index < 0 || index > 1) return;
  // A pixel off the picture reads -1, as the system's pixel reader reports it.
  const qint32 colour = PixelColour(courts_.CourtORIG(index), ToInt32(x), ToInt32(y));
  setWindowTitle(QString::number(colour) + QStringLiteral(" - ") + NumText(x) + QLatin1Char(' ') + NumText(y));
}

void MDI::tbKEYPAD_Click() { frmConfiguration::ShowModal(state_, this, sink_); }

void MDI::tbTERRAIN_Click() {
  frmCOULEURS::ShowModal(state_, &courts_, this, sink_);
  SetStatButtonsColor(state_.ButtonColour);  // only when the live window is loaded
}

QString MDI::AskGameFileToOpen() {
  const int lang = state_.LanguageOffset;
  // "description|pattern" of the string table; the folder scan's rule accepts either case.
  const QString description = Tr(1058, lang).section(u'|', 0, 0);
  return AskFileToOpen(this, Tr(1030, lang), state_.GamesFolder(),
                       description.section(u'(', 0, 0).trimmed() + QStringLiteral(" (*.GAM *.gam)"));
}

void MDI::showBackground() {
  const QString logo = state_.ProgramFolder + QStringLiteral("/logo.jpg");
  if (!QFileInfo::exists(logo)) return;
  const QImage picture(logo);
  if (!picture.isNull()) static_cast<BackgroundArea*>(mdiArea_)->setPicture(picture);
}

QImage MDI::backgroundPicture() const { return static_cast<BackgroundArea*>(mdiArea_)->picture(); }

MessageSink* MDI::writeSink() { return sink_ ? sink_ : boxSink_.get(); }

void MDI::message(const QString& title, const QString& text, QMessageBox::Icon icon) {
  if (sink_) {
    sink_->showMessage(title, text);
    return;
  }
  QMessageBox box(icon, title, BreakableText(text), QMessageBox::Ok, isVisible() ? this : nullptr);
  box.setTextFormat(Qt::PlainText);
  FitCaption(box);
  box.exec();
}

bool MDI::MDIForm_Load() {
  showBackground();
  // The print preview's printer starts on the system's default printer of its own accord.
  state_.LiveGame.FileName.clear();
  state_.LiveGame.CourtLeft = true;
  if (!picAlt_) {
    picAlt_ = new QLabel(this);
    picAlt_->setObjectName(QStringLiteral("picAlt"));
    picAlt_->hide();
  }
  state_.Ini.setPath(state_.ConfigPath());
  state_.Ini.setSection(QStringLiteral("CONFIGURATION"));
  state_.CustomColours = InitialCustomColours();

  if (IsFirstRun(state_.Ini, state_.ConfigPath()))
    WriteFirstRunDefaults(state_.ConfigPath(), state_.ProgramFolder, state_.LanguageOffset, writeSink());

  ReadColoursAndLanguage(state_);

  instance_ = std::make_unique<SingleInstance>(state_.ProgramFolder);
  if (!instance_->acquire()) {
    message(QStringLiteral("Attention"), Tr(1436, state_.LanguageOffset), QMessageBox::Warning);
    return false;
  }

  ReadLabelsAndFolders(state_, writeSink());
  reportConfigDamage();
  // What writes cut short by a kill left in the settings folder and the games folder goes now
  // (only the copy that runs may remove them: another copy may be writing).
  platform::ProfileStore::removeStaleTemporaryFiles(state_.ProgramFolder);
  if (QFileInfo(state_.LastPathGame) != QFileInfo(state_.ProgramFolder))
    platform::ProfileStore::removeStaleTemporaryFiles(state_.LastPathGame);
  localise();
  ReadKeypadAndToggles(state_);
  Button(toolbar_keys::LIVEMouse)->setChecked(state_.SaveRebound);
  Button(toolbar_keys::LIVEKpad)->setChecked(state_.KeypadOn);
  PaintZoneMaps();
  loaded_ = true;
  return true;
}

void MDI::reportConfigDamage() {
  // Lines of the settings file that hold bytes that are not text, or a last line cut short, are
  // left out of every reading; the user is told which ones.
  FileDamage damage;
  damage.addLines(*platform::ProfileStore::instance().snapshot(state_.ConfigPath()));
  if (!damage.empty())
    message(Tr(1060, state_.LanguageOffset), damage.text(state_.ConfigPath(), state_.LanguageOffset), QMessageBox::Warning);
}

void MDI::MDIForm_Unload() {
  SaveLastFolders(state_, writeSink());
  const QString windows[] = {QStringLiteral("frmPRINT"), QStringLiteral("frmEQUIPES")};
  for (const QString& name : windows) {
    for (QMdiSubWindow* sub : mdiArea_->subWindowList())
      if (sub->widget() && sub->widget()->objectName() == name) sub->close();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && w->objectName() == name) w->close();
  }
}

void MDI::closeEvent(QCloseEvent* event) {
  // Every child window closes as its own Close does, before the program ends: the live window
  // stops a running clock and journals the stop.
  mdiArea_->closeAllSubWindows();
  // A child window that keeps what is not saved yet (the user's "Later") keeps the program open.
  for (const QMdiSubWindow* sub : mdiArea_->subWindowList()) {
    if (!sub->isHidden()) {
      event->ignore();
      return;
    }
  }
  if (loaded_) MDIForm_Unload();
  loaded_ = false;
  event->accept();
  Form<QMainWindow>::closeEvent(event);
}

void MDI::LIVEKpad_Click() {
  state_.KeypadOn = Button(toolbar_keys::LIVEKpad)->isChecked();
  SaveKeypadOn(state_, writeSink());
}

void MDI::LIVEMouse_Click() {
  state_.SaveRebound = Button(toolbar_keys::LIVEMouse)->isChecked();
  SaveSaveRebound(state_, writeSink());
}

void MDI::tbLANGUE_Click() {
  SwitchLanguage(state_, writeSink());
  // The toolkit's own dialogs and buttons follow.
  UseToolkitLanguage(state_.LanguageOffset == 4000);
  // Every loaded window, this one included, takes the new language, except the season window,
  // which is closed instead and localised anew when it opens again.
  QWidget* season = nullptr;
  for (QWidget* window : LoadedForms()) {
    if (window->objectName() == QLatin1String("frmSTATS")) {
      season = window;
    } else {
      ApplyLanguage(window, state_);
    }
  }
  if (season) season->close();
}

void MDI::AidHELP_Click() {
  const long result = ShellOpen(state_.ProgramFolder + QStringLiteral("/guide.pdf"), QString());
  if (result != kShellFileNotFound) return;
  if (state_.LanguageOffset == 4000) {
    message(QStringLiteral("Erreur"),
            QStringLiteral("Le guide d'usager est introuvable, vous pouvez le télécharger sur le site web de KORVANE"),
            QMessageBox::NoIcon);
  } else {
    message(QStringLiteral("Error"), QStringLiteral("User guide not found, you can download it from the KORVANE web site"),
            QMessageBox::NoIcon);
  }
}

void MDI::AidWEB_Click() { ShellOpen(WebPageAddress(state_.LanguageOffset), QString()); }

void MDI::AidABOUT_Click() { frmABOUT::ShowModal(state_, this); }

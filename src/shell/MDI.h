#pragma once

#include "foundation/CourtPictures.h"
#include "shell/Form.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "platform/SingleInstance.h"

#include <QAction>
#include <QDateTime>
#include <QHash>
#include <QMainWindow>
#include <QMessageBox>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QToolBar;
class QLabel;
class MaximisedChild;

// The main window: the frame the program's other windows open in. Its toolbar serves as the
// menu bar; every button and drop-down item has a key, and Toolbar_ButtonClick runs the command
// of a key. MDIForm_Load reads the settings (the program then opens a command-line game);
// closing the window (MDIForm_Unload) saves the last folders and ends the program.
class MDI : public Form<QMainWindow> {
  Q_OBJECT

 public:
  explicit MDI(Module1& state, QWidget* parent = nullptr);
  ~MDI() override;

  // Start-up: settings (first-run defaults when missing), single-instance check, language,
  // toolbar toggles, court pictures. False when another copy of the program
  // is running: the user has been told and the program ends without showing this window.
  bool MDIForm_Load();
  // Shutdown: writes the last folders and closes the preview and team windows.
  void MDIForm_Unload();
  // Shows the window whole inside its screen: 1024 x 768 inside where the screen's available area
  // holds that with the window manager's frame, else the whole available area, frame included.
  void ShowWithinScreen();

  // Runs the command of a toolbar button or drop-down item key (exact case); unknown keys and
  // keys without a command do nothing.
  void Toolbar_ButtonClick(const QString& key);
  // Gives a key its command from a window module this library cannot reach (the program wires
  // them at start); it takes the place of the key's own command. A key that is not one of
  // toolbar_keys (foundation/ToolbarKeys.h) is refused: false, and an assertion in a debug build.
  bool SetCommand(const QString& key, std::function<void()> command);
  // True when a click on the entry with that key runs a command.
  bool HasCommand(const QString& key) const;

  // Opening a game for input ("LIVENew", "LIVEOpen", the command line): LiveGame is reset and
  // takes the path, then the opener the program's wiring registered shows the game in the live
  // or manual window. newGame tells a game just created from one chosen on disk.
  using InputOpener = std::function<void(const QString& path, bool newGame)>;
  void SetInputOpener(InputOpener opener) { inputOpener_ = std::move(opener); }
  // Asked before another game opens for input, each input window's in the order added: false
  // keeps the game open now (what it recorded is not saved yet), and nothing opens.
  void AddInputLeaver(std::function<bool()> leaver) { inputLeavers_.push_back(std::move(leaver)); }
  // The program ends with nobody to answer (a signal): each input window keeps what it holds
  // that is not saved yet without a question, in its game's file or in a new game file in
  // folder (the home folder) named with the time when, tells on standard error what could not
  // be saved there, and asks nothing more. Each keeper added runs, in the order added.
  using UnsavedKeeper = std::function<void(const QString& folder, const QDateTime& when)>;
  void AddUnsavedKeeper(UnsavedKeeper keeper) { unsavedKeepers_.push_back(std::move(keeper)); }
  void KeepUnsavedWithoutAsking();
  // The path is taken by value: callers pass LiveGame's own file name, which the reset empties.
  void OpenGameForInput(QString path, bool newGame);
  // Asks the input leavers, in the order added; false as soon as one keeps its game open.
  bool LeaveGameForInput();

  // The toolbar button or drop-down item with this key (nullptr when there is none).
  QAction* Button(const QString& key) const;
  QAction* MenuItem(const QString& key) const;
  // Shows or hides buttons by key.
  void ShowButtons(const QStringList& keys, bool shown);
  // The open dialog for a game file, in the last folder of games; empty when cancelled.
  QString AskGameFileToOpen();
  // The picture index of a button; setting it also changes the picture shown.
  int ButtonImage(const QString& key) const;
  void SetButtonImage(const QString& key, int index);

  // The sets of buttons shown and hidden together.
  static const QStringList& LiveInputSet();
  static const QStringList& ManualInputSet();
  static const QStringList& ScoreCardSet();
  static const QStringList& SeasonSet();

  // Puts the current language's texts on the window (ApplyLanguage): the toolbar's tooltips and
  // drop-down items. The caption is the same in both languages.
  void localise();

  // Paints the zone colours into the hidden court pictures the live and season windows copy.
  void PaintZoneMaps();
  // A press on a hidden court picture, at (x, y) in its pixels: the caption shows the pixel's
  // colour and the position ("9092558 - 40 120") until the next press. A developer's readout.
  void CourtORIG_MouseDown(int index, double x, double y);
  // The hidden court pictures: CourtORIG(0..1), picJoueurORIG(0..1) and the zone map picZoneCoul.
  CourtPictures& courts() { return courts_; }

  QMdiArea* mdiArea() const { return mdiArea_; }
  // The picture behind the child windows: logo.jpg from the program folder, or our own.
  QImage backgroundPicture() const;
  QToolBar* toolbar() const { return toolbar_; }
  // A maximised child's frameless show, its controls at the toolbar's end and the caption.
  MaximisedChild* maximisedChild() const { return maximisedChild_; }
  // A hidden drawing surface other windows borrow.
  QLabel* picAlt() const { return picAlt_; }
  Module1& state() { return state_; }

  // Where messages go; nullptr (the default) shows message boxes. Tests collect them.
  void setMessageSink(MessageSink* sink) { sink_ = sink; }
  // The sink set, or the message boxes (exclamation icon) owned by this window.
  MessageSink& messageSink() { return *writeSink(); }

  static QString Caption() { return QStringLiteral("KORVANE Basketball v2.10"); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  using Command = void (MDI::*)();

  void buildToolbar();
  void wireCommands();
  void showBackground();
  void message(const QString& title, const QString& text, QMessageBox::Icon icon);
  // Names the damaged lines of CONFIG.INI, once, at start.
  void reportConfigDamage();
  MessageSink* writeSink();

  // Commands.
  void LIVEKpad_Click();
  void LIVEMouse_Click();
  void tbLANGUE_Click();
  void tbKEYPAD_Click();
  void tbTERRAIN_Click();
  void AidHELP_Click();
  void AidWEB_Click();
  void AidABOUT_Click();

  Module1& state_;
  QMdiArea* mdiArea_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  MaximisedChild* maximisedChild_ = nullptr;
  QLabel* picAlt_ = nullptr;
  CourtPictures courts_;
  QHash<QString, QAction*> buttons_;
  QHash<QString, QAction*> items_;
  QHash<QString, Command> commands_;
  QHash<QString, std::function<void()>> moduleCommands_;
  std::unique_ptr<SingleInstance> instance_;
  MessageSink* sink_ = nullptr;
  std::unique_ptr<MessageSink> boxSink_;
  InputOpener inputOpener_;
  std::vector<std::function<bool()>> inputLeavers_;
  std::vector<UnsavedKeeper> unsavedKeepers_;
  bool loaded_ = false;
};

#pragma once

#include "season/games/SeasonGames.h"

#include "shell/ApplyLanguage.h"
#include "shell/Form.h"

#include <QWidget>

#include <functional>
#include <memory>

class MDI;
class QTabWidget;

// The season statistics window: five tabs (games, team by player, team by line, player, line)
// over the games core SeasonGames. It shows the core's state and forwards its events; the
// lists room fills tabs 1 to 4 (SeasonCommands::AttachLists).
class frmSTATS : public Form<QWidget>, public OwnTexts {
  Q_OBJECT

 public:
  // The tab captions and user-statistic headings in the current language.
  void LocaliseOwnTexts(int languageOffset, bool trace) override;
  frmSTATS(MDI& mdi, MessageSink* sink, QWidget* parent = nullptr);
  ~frmSTATS() override;

  SeasonGames& games() { return *games_; }
  MDI& mdi() { return mdi_; }
  // The tab container SSTab1 and its pages (0 games .. 4 line).
  QTabWidget* tabs() const { return tabs_; }
  QWidget* page(int index) const;

  // The season lists' part, owned by the window from now on.
  void SetListsPort(std::unique_ptr<SeasonListsPort> lists);
  // The lists room behind the window, nullptr before it is attached.
  SeasonListsPort* listsPort() const { return lists_.get(); }

  // The load handler; today is the date the ranges end on.
  void Form_Load(const QDate& today);
  // Shows the core's state again.
  void refresh();
  // The browse button's choice (empty: none); the folder dialog calls it.
  void browse(const QString& folder);

  // Opens a game in the score card (the program connects it).
  std::function<void(const QString& path)> OpenInScoreCard;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Unload();
  void buildGamesTab();
  void buildFigureBlocks();
  void showRows();
  void cmdFILTER_Click();
  void lvwGAMES_DblClick();

  struct Controls;
  MDI& mdi_;
  std::unique_ptr<MessageSink> boxSink_;  // before sink_, which may refer to it
  MessageSink& sink_;
  std::unique_ptr<SeasonGames> games_;
  std::unique_ptr<SeasonListsPort> lists_;
  std::unique_ptr<Controls> c_;
  std::unique_ptr<SeasonProgress> progress_;
  QTabWidget* tabs_ = nullptr;
  bool unloaded_ = false;
  bool mirroring_ = false;    // the window writes its controls: their signals are not the user's
  bool rowsChanged_ = false;  // the game list's rows must be built again
};

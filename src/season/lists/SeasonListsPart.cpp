/*
 * Creates the season window's lists state, made of the games host, the lists core and a long-work
 * window, and builds its four tabs: two season-list pages on tabs 1 and 2 and two player-tab pages
 * on tabs 3 and 4. The host's wait calls are routed to the LongWork. The games tab's Generate
 * button runs Command1_Click and then reloads every page and the ready sign. ListsPort is the
 * object the games core calls back: each override forwards to CorePort, then redraws the pages
 * that still exist. Pages are held by QPointer, so a destroyed page is skipped.
 */
#include "season/lists/SeasonListsPart.h"

#include "season/lists/CorePort.h"
#include "season/lists/GamesHost.h"
#include "season/lists/Placement.h"
#include "season/lists/PlayerTabPage.h"
#include "season/lists/SeasonListsCore.h"
#include "season/lists/SeasonListsPage.h"

#include "season/games/SeasonGames.h"

#include "shell/WindowUtil.h"
#include "shell/LongWork.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace season {

namespace {

// The lists core with the view of the games tab it works on, and the wait window of its
// long loops (the generation and the player and line tabs' game walk).
struct ListsState {
  // Members are built in declaration order, and core takes a reference to host, so host must stay
  // declared before core. The core's statistics game is the one in the games state.
  ListsState(SeasonGames& games, const CourtPictures& courts)
      : host(games, courts), core(host, games.state().StatsGame), work(games.state()) {}
  GamesHost host;
  SeasonListsCore core;
  LongWork work;
};

// Shows the lists core's sign that the season lists are built.
void ShowReady(QLabel* label, const SeasonListsCore& core) {
  if (!label) return;
  label->setText(core.ReadyNotice());
  FitLabelText(label);
  // The sign is hidden while the notice is empty, that is, before a generation and after the lists
  // are cleared.
  label->setVisible(!label->text().isEmpty());
}

class ListsPort : public CorePort {
 public:
  ListsPort(std::shared_ptr<ListsState> state, std::array<QPointer<SeasonListsPage>, 2> lists,
            std::array<QPointer<PlayerTabPage>, 2> tabs, QPointer<QLabel> ready)
      : CorePort(state->core), state_(std::move(state)), lists_(lists), tabs_(tabs), ready_(ready) {}

  void ClearPlayerTab(int index) override {
    CorePort::ClearPlayerTab(index);
    RefreshTab(index);
  }
  void FilterPlayerGames(int index) override {
    CorePort::FilterPlayerGames(index);
    RefreshTab(index);
  }
  void ClearSeasonLists() override {
    CorePort::ClearSeasonLists();
    ShowReady(ready_, state_->core);
    for (auto& p : lists_) {
      if (p) p->Reload();
    }
    for (auto& p : tabs_) {
      if (p) p->Reload();
    }
  }
  void ClearPlayerGames() override {
    CorePort::ClearPlayerGames();
    for (auto& p : tabs_) {
      if (p) p->Reload();
    }
  }

 private:
  void RefreshTab(int index) {
    // An index outside 0..1, or a tab page already destroyed, is ignored.
    if (index >= 0 && index < 2 && tabs_[static_cast<size_t>(index)]) tabs_[static_cast<size_t>(index)]->RefreshFigures();
  }
  std::shared_ptr<ListsState> state_;
  std::array<QPointer<SeasonListsPage>, 2> lists_;
  std::array<QPointer<PlayerTabPage>, 2> tabs_;
  QPointer<QLabel> ready_;
};

}  // namespace

std::unique_ptr<SeasonListsPort> AttachSeasonLists(QTabWidget* tabs, SeasonGames& games, const CourtPictures& courts) {
  auto state = std::make_shared<ListsState>(games, courts);
  // This shared_ptr shares ownership of the whole ListsState while pointing at its core. Every
  // page holding it therefore keeps host and work alive too.
  std::shared_ptr<SeasonListsCore> core(state, &state->core);

  LongWork* work = &state->work;
  // These lambdas hold a raw pointer to work. They live in state->host, inside the same object as
  // work, so they cannot outlive it.
  state->host.showWait = [work](const QString& message, int maximum) { work->Begin(message, maximum); };
  state->host.stepWait = [work] { work->Step(); };
  state->host.closeWait = [work] { work->End(); };

  std::array<QPointer<SeasonListsPage>, 2> listPages;
  std::array<QPointer<PlayerTabPage>, 2> tabPages;
  // List l goes on window tab 1 + l, and tab page t on window tab 3 + t.
  for (int l = 0; l < 2; ++l) listPages[static_cast<size_t>(l)] = new SeasonListsPage(core, l, tabs->widget(1 + l));
  for (int t = 0; t < 2; ++t) tabPages[static_cast<size_t>(t)] = new PlayerTabPage(core, games, t, tabs->widget(3 + t));
  for (auto& p : listPages) {
    // ShowTab receives 3 or 4, which picks tab page 0 or 1. That page is reloaded before the
    // switch, so it shows the choice the double-click made.
    p->ShowTab = [tabs, tabPages](int tab) {
      if (tabPages[static_cast<size_t>(tab - 3)]) tabPages[static_cast<size_t>(tab - 3)]->Reload();
      tabs->setCurrentIndex(tab);
    };
  }
  // Switching to tab 3 or 4 refreshes that page's figures. Indexes below 3 are ignored.
  QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [tabPages](int index) {
    if (index >= 3 && tabPages[static_cast<size_t>(index - 3)]) tabPages[static_cast<size_t>(index - 3)]->RefreshFigures();
  });
  // Under "Generate" on the games tab, left of the results' heading, the sign that the lists
  // are built.
  QPointer<QLabel> ready = new QLabel(tabs->widget(0));
  ready->setObjectName(QStringLiteral("lblLISTSREADY"));
  ready->setTextFormat(Qt::PlainText);
  ready->setGeometry(PagePlace(255, 5265, 2655, 240));
  ready->setAlignment(Qt::AlignCenter);
  ready->setStyleSheet(QStringLiteral("color: rgb(0, 96, 0);"));
  // The sign is set once at attach time. The core has not generated yet, so the sign starts
  // hidden.
  ShowReady(ready, *core);
  // The button is found by its object name. Without a Command1 on tab 0, Generate is left
  // unconnected.
  if (auto* generate = tabs->widget(0)->findChild<QPushButton*>(QStringLiteral("Command1"))) {
    QObject::connect(generate, &QPushButton::clicked, tabs, [core, listPages, tabPages, tabs, ready] {
      core->Command1_Click();
      for (auto& p : listPages) {
        if (p) p->Reload();
      }
      for (auto& p : tabPages) {
        if (p) p->Reload();
      }
      ShowReady(ready, *core);
      tabs->window()->update();
    });
  }
  // The port keeps its own copies of the page pointers and the sign, and shares the state.
  return std::make_unique<ListsPort>(state, listPages, tabPages, ready);
}

}  // namespace season

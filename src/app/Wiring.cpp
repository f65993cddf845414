#include "app/Wiring.h"

#include "foundation/GameFileHeader.h"
#include "foundation/ToolbarKeys.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "live/LiveCommands.h"
#include "manual/ManualCommands.h"
#include "manual/ManualList.h"
#include "manual/forms/InputForm.h"
#include "scorecard/ScoreCardCommands.h"
#include "season/games/SeasonCommands.h"
#include "season/games/frmSTATS.h"
#include "season/lists/SeasonListsPart.h"
#include "season/lists/CorePort.h"
#include "season/reports/CoreSeasonShown.h"
#include "season/reports/SeasonReportMenu.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"
#include "shell/WindowUtil.h"
#include "shell/frmPRINT.h"
#include "teams/TeamsCommands.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>

namespace {

void RunSeasonReport(MDI& mdi, SeasonReportCommands& c, const QString& key) {
  season::SeasonShown* shown = c.seasonWindow ? c.seasonWindow() : nullptr;
  if (!shown) return;  // the season window is closed
  Module1& m = mdi.state();
  MessageBoxSink box(&mdi);
  auto ask = [&](const QString& title, const QString& text) {
    if (c.ask) return c.ask(title, text);
    QMessageBox question(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, &mdi);
    question.setDefaultButton(QMessageBox::Yes);
    question.setEscapeButton(QMessageBox::No);
    FitCaption(question);
    return question.exec() == QMessageBox::Yes;
  };
  season::RunSeasonReport(key, shown, m, *frmPRINT::Load(m, &mdi), c.sink ? *c.sink : box, ask);
}

SeasonReportCommands* WireSeasonReports(MDI& mdi) {
  auto* c = new SeasonReportCommands(&mdi);
  for (const QString& key : season::SeasonReportKeys())
    mdi.SetCommand(key, [&mdi, c, key] { RunSeasonReport(mdi, *c, key); });
  return c;
}

}  // namespace

namespace {

// The paper input forms: blank from anywhere, filled only with a game open, from what the manual
// window shows.
void WireInputForms(MDI& mdi, ProgramModules& modules) {
  modules.inputFormSource = std::make_shared<std::function<InputFormSource()>>();
  auto print = [&mdi](bool filled, const InputFormSource& source) {
    Module1& m = mdi.state();
    forms::InputForm(m, *frmPRINT::Load(m, &mdi), source.teamText, source.jerseys).RapportDePartie(filled);
  };
  mdi.SetCommand(toolbar_keys::viergePRINT, [print] { print(false, {}); });
  mdi.SetCommand(toolbar_keys::blankPRINT, [&mdi, print, source = modules.inputFormSource] {
    if (mdi.state().LiveGame.FileName.isEmpty() || !*source) return;
    print(true, (*source)());
  });
}

}  // namespace

void OpenCommandLineGame(MDI& mdi, const ProgramModules& modules, const CommandLineGame& game) {
  switch (game.where) {
    case OpenIn::Nothing:
      // A file named that cannot be a game is refused as the open commands refuse it.
      if (game.refusal != GameFileHeader::Refusal::None) {
        const int lang = mdi.state().LanguageOffset;
        mdi.messageSink().showMessage(Tr(1060, lang), GameFileHeader::RefusedMessage(game.path, game.refusal, lang));
      }
      return;
    case OpenIn::LiveWindow:
    case OpenIn::ManualWindow:
      mdi.OpenGameForInput(game.path, false);
      return;
    case OpenIn::ScoreCard:
      modules.scoreCard->OpenGame(game.path);
      return;
  }
}

ProgramModules WireModules(MDI& mdi, GameReader& reader) {
  ProgramModules modules;
  WireTeamsCommands(mdi);
  modules.live = WireLiveCommands(mdi, mdi.courts());
  modules.scoreCard = WireScoreCardCommands(mdi, reader);
  modules.seasonReports = WireSeasonReports(mdi);
  modules.season = WireSeasonCommands(mdi);
  // The season reports read the open season window's cores.
  SeasonCommands* seasonCommands = modules.season;
  auto shown = std::make_shared<std::unique_ptr<season::CoreSeasonShown>>();
  modules.seasonReports->seasonWindow = [seasonCommands, shown]() -> season::SeasonShown* {
    frmSTATS* window = seasonCommands->window();
    if (!window) return nullptr;
    auto* port = dynamic_cast<season::CorePort*>(window->listsPort());
    *shown = std::make_unique<season::CoreSeasonShown>(window->games(), port ? &port->core() : nullptr);
    return shown->get();
  };
  modules.manual = WireManualCommands(mdi, mdi.courts());
  modules.season->AttachLists = [&mdi](frmSTATS& window) {
    window.SetListsPort(season::AttachSeasonLists(window.tabs(), window.games(), mdi.courts()));
  };
  // A game double-clicked in the season window's game list shows in the score card.
  ScoreCardCommands* scoreCard = modules.scoreCard;
  modules.season->OpenInScoreCard = [scoreCard](const QString& path) { scoreCard->ShowGame(path); };
  LiveCommands* live = modules.live;
  ManualCommands* manual = modules.manual;
  // The live window activates and closes the manual window when one is loaded.
  live->ManualWindow = [manual]() -> QWidget* { return manual->window(); };
  modules.scoreCard->KeypadForward = [live](QKeyEvent* key) { return live->KeypadKey(*key); };
  WireInputForms(mdi, modules);
  // The filled form prints the team and the jerseys as the manual window shows them.
  *modules.inputFormSource = [manual] {
    InputFormSource source;
    if (frmMANUAL* window = manual->window()) {
      source.teamText = window->cmbTEAM()->currentText();
      for (const ManualRow& row : window->session().list(0).rows()) source.jerseys << row.cells[0];
    }
    return source;
  };
  // A game opened for input shows in the manual window when it was made for manual input, else
  // in the live window; the two never show a game at the same time.
  mdi.SetInputOpener([live, manual](const QString& path, bool newGame) {
    if (GameFileHeader::Probe(path).manualInput()) {
      live->CloseWindow();
      manual->Open(path);
    } else {
      manual->CloseWindow();
      live->OpenForInput(path, newGame);
    }
  });
  return modules;
}

#include "app/Wiring.h"

#include "foundation/GameFormat.h"
#include "foundation/TextUtil.h"
#include "live/LiveCommands.h"
#include "manual/ManualCommands.h"
#include "scorecard/ScoreCardCommands.h"
#include "season/reports/SeasonReportMenu.h"
#include "shell/MDI.h"
#include "shell/MessageBoxSink.h"
#include "shell/frmPRINT.h"
#include "teams/TeamsCommands.h"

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

ProgramModules WireModules(MDI& mdi, GameReader& reader) {
  ProgramModules modules;
  WireTeamsCommands(mdi);
  modules.live = WireLiveCommands(mdi, mdi.courts());
  modules.scoreCard = WireScoreCardCommands(mdi, reader);
  modules.seasonReports = WireSeasonReports(mdi);
  modules.manual = WireManualCommands(mdi, mdi.courts());
  LiveCommands* live = modules.live;
  ManualCommands* manual = modules.manual;
  modules.scoreCard->KeypadForward = [live](QKeyEvent* key) { return live->KeypadKey(*key); };
  mdi.SetInputOpener([&mdi, live, manual](const QString& path, bool newGame) {
    Module1& m = mdi.state();
    m.Ini.setPath(path);
    if (Val(m.Ini.get(gamefile::kDetails, QStringLiteral("INPUTTYPE"))) == 1) {
      live->OpenForInput(path, newGame);  // closes the live window
      manual->Open(path);
    } else {
      manual->CloseWindow();
      live->OpenForInput(path, newGame);
    }
  });
  return modules;
}

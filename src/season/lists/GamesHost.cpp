/*
 * Adapts the games core and the court pictures to the SeasonHost interface that the season lists
 * read through. Each query reads the games core's state at the moment it is called. The only state
 * kept here is the last wait message and its step counter. Wait and menu changes reach the program
 * only through optional callbacks.
 */
#include "season/lists/GamesHost.h"

#include "season/games/SeasonGames.h"

#include "foundation/CourtPictures.h"

namespace season {

GamesHost::GamesHost(SeasonGames& games, const CourtPictures& courts) : games_(games), courts_(courts) {}

std::vector<TickedGame> GamesHost::TickedGames() const {
  std::vector<TickedGame> out;
  // Keeps the core's row order and copies each ticked row cell by cell into a TickedGame.
  for (const GameRow& r : games_.Rows) {
    if (!r.Ticked) continue;
    out.push_back({r.cell(GameCol::Date), r.cell(GameCol::Type), r.cell(GameCol::Visitor),
                   r.cell(GameCol::VisitorPoints), r.cell(GameCol::Home), r.cell(GameCol::HomePoints),
                   r.cell(GameCol::Input), r.cell(GameCol::File)});
  }
  return out;
}

QString GamesHost::Team() const { return games_.ChosenTeam(); }
QString GamesHost::GameCountText() const { return games_.lblNBGAMES; }
bool GamesHost::UntimedGames() const { return games_.UntimedGames; }

void GamesHost::LoadStatsGame(GameRecord& game, const QString& path, const QString& statFilter) {
  Module1& m = games_.state();
  m.StatsGame.FileName = path;
  // The filter reaches the engine for this one load only; the shared one stays "NO".
  games_.GAMEIDLoad(statFilter);
  // If the caller passed the core's own StatsGame, it is already filled; otherwise the loaded game
  // is copied out.
  if (&game != &m.StatsGame) game = m.StatsGame;
}

TabFilters GamesHost::Filters(int tab) const {
  const PlayerTabFilters& t = games_.PlayerTabs[static_cast<size_t>(tab)];
  TabFilters f;
  // placeCode joins the indices of the selected places, so with places 0 and 2 selected it becomes
  // "02".
  for (int i = 0; i < t.Place.count(); ++i) {
    if (t.Place.Selected[static_cast<size_t>(i)]) f.placeCode += QString::number(i);
  }
  f.typeSet = t.Type.SelectionText();
  f.inputSet = t.Input.SelectionText();
  // Only tab 0 carries the position filter.
  if (tab == 0) f.positionSet = games_.Positions.SelectionText();
  f.dateOn = t.Dates.On;
  f.from = t.Dates.From;
  f.to = t.Dates.To;
  return f;
}

void GamesHost::SetMenuEnabled(const QString& key, bool enabled) {
  games_.Menu[key] = enabled;
  if (games_.MenuChanged) games_.MenuChanged(key, enabled);
}

qint16 GamesHost::LanguageOffset() const { return games_.state().LanguageOffset; }

// Keeps the label's text before its first '-', so "AB-Assist blocks" gives "AB"; a label without
// '-' comes back whole.
QString GamesHost::UserStatAbbreviation(int k) const {
  return games_.state().UserStatLabels[static_cast<size_t>(k)].section(u'-', 0, 0);
}

void GamesHost::ShowWait(const QString& message, int maximum) {
  waitMessage = message;
  // Each new wait restarts the counter that StepWait raises, so a tool without callbacks still
  // records the progress.
  waitValue = 0;
  if (showWait) showWait(message, maximum);
}

void GamesHost::StepWait() {
  ++waitValue;
  if (stepWait) stepWait();
}

void GamesHost::CloseWait() {
  if (closeWait) closeWait();
}

QImage GamesHost::PlayerCourt() const { return courts_.picJoueurORIG(0); }
QImage GamesHost::ZoneTemplate() const { return games_.PicZoneBig[0]; }
QImage GamesHost::PrintCourt() const { return games_.CourtprintORG[0]; }
const QImage& GamesHost::ZoneMap() const { return courts_.picZoneCoul(); }

}  // namespace season

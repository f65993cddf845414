/*
 * Turns a loaded game record into the texts and flags of the score card's header. FillHeader
 * copies the team names and game settings, builds the period grid of points and team fouls with
 * its overtime column, flags the fouls cells that reached the bonus, chooses the period label and
 * sets the clock and cover flags. The small helpers supply coded texts and split the
 * user-statistic label.
 */
#include "scorecard/ScoreCardHeader.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <cstdlib>

namespace scorecard {

// A code of 3 with base 1250 gives string 1253; -1, or any code past last, gives "---".
QString CodeText(int base, int code, int last, int languageOffset) {
  if (code < 0 || code > last) return QStringLiteral("---");
  return Tr(base + code, languageOffset);
}

QString UserStatAbb(const QString& label) {
  // Only the first dash splits: "A-B-C" gives "A" here and "B-C" from UserStatDesc.
  const qsizetype dash = label.indexOf(u'-');
  return dash < 0 ? label : label.left(dash);
}

QString UserStatDesc(const QString& label) {
  const qsizetype dash = label.indexOf(u'-');
  return dash < 0 ? label : label.mid(dash + 1);
}

int MainTeamIndex(int mainTeam) { return mainTeam == 0 ? 0 : 1; }

void FillHeader(ScoreCardHeader& h, const GameRecord& g, int lang) {
  h.caption = Tr(1002, lang) + QStringLiteral(" - ") + g.FileName;
  for (int t = 0; t < kTeams; ++t) {
    h.teamAbb[t] = g.TeamAbb[t];
    h.teamTitle[t] = g.TeamName[t] + u'-' + g.TeamCategory[t];
    h.userStatAbb[t] = UserStatAbb(g.UserStat[t]);
    h.userStatDesc[t] = UserStatDesc(g.UserStat[t]);
  }

  h.date = g.GameDate;
  h.location = g.Location;
  h.notes = g.Notes;
  h.gameType = CodeText(1250, g.GameType, 9, lang);
  h.periodMinutes = NumText(int(g.PeriodMinutes));
  h.nbPeriods = NumText(int(g.NbPeriods));
  h.bonusAfter = NumText(int(g.Bonus));
  h.enteredBy = g.EnteredBy;
  // Input type 0 is live (1272), 1 manual (1271); no other value names an input type.
  h.inputType = g.InputType <= 1 ? Tr(1271 + std::abs(g.InputType - 1), lang) : QStringLiteral("---");
  h.pfMax = NumText(int(g.PfMax));
  h.tfMax = NumText(int(g.TfMax));

  // Period grid: the periods played so far, at most four columns.
  const int current = g.CurrentPeriod;
  const int nb = g.NbPeriods;
  for (int t = 0; t < kTeams; ++t) {
    for (int p = 1; p <= 4; ++p) {
      // With CurrentPeriod 2 and four periods, columns 1 and 2 are filled and columns 3 and 4 stay
      // empty.
      const bool shown = p <= current && p <= nb;
      h.points[t][p] = shown ? NumText(int(g.Score[t][p])) : QString();
      h.fouls[t][p] = shown ? NumText(int(g.TeamFouls[t][p])) : QString();
    }
    // The overtime column stays empty unless the game has gone past its regular periods.
    h.points[t][5].clear();
    h.fouls[t][5].clear();
  }
  if (current > nb) {
    for (int t = 0; t < kTeams; ++t) {
      qint64 pts = 0;
      // Overtime points add each period after the regular ones, up to period 8: four periods and
      // CurrentPeriod 6 sum Score[t][5..8].
      for (int p = nb + 1; p <= 8; ++p) pts += g.Score[t][p];
      qint64 fouls = 0;
      // With KeepBonus, the last regular period's fouls carry into overtime, so this sum starts at
      // nb. Otherwise only the current period counts, its index capped at 8.
      if (g.KeepBonus) {
        for (int p = nb; p <= 8; ++p) fouls += g.TeamFouls[t][p];
      } else {
        fouls = g.TeamFouls[t][current > 8 ? 8 : current];
      }
      h.points[t][5] = NumText(pts);
      h.fouls[t][5] = NumText(fouls);
    }
  }
  for (int t = 0; t < kTeams; ++t) {
    h.points[t][0] = NumText(int(g.Score[t][0]));
    for (int p = 1; p <= 5; ++p) h.bonus[t][p] = Val(h.fouls[t][p]) >= g.Bonus;
  }
  // showHeader reads this to decide whether to show the team titles, the clock and the coloured
  // fouls cells.
  h.loaded = true;

  h.period = NumText(int(g.CurrentPeriod));
  h.clock = SecondsToTime(g.ClockSeconds);
  // The overtime label replaces the number, and a finished game's "F" is set last so that it wins
  // over both.
  if (current > nb) h.period = Tr(1022, lang);
  if (g.GameOver) h.period = QStringLiteral("F");

  for (int k = 0; k < 3; ++k) {
    h.leadCount[k] = NumText(int(g.LeadCount[k]));
    h.leadTime[k] = SecondsToTime(g.LeadSeconds[k]);
  }
  h.hasClock = g.InputType != 1 && !g.NoClock && g.PeriodMinutes != 0;
  h.manualCover = g.InputType == 1;
}

}  // namespace scorecard

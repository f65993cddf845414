/*
 * Holds the choices of the new-game form and writes them out as a new game file. Load reads the
 * team list and game types and clears every choice. ChooseTeam fills in a team's details and
 * roster, and, for the second team or a main team, the game's rules. OkEnabled and Validate check
 * the choices, and ProposedFileName suggests a path. Create writes the file through a temporary
 * file and then records it as the live game; Create itself does not call Validate.
 */
#include "teams/NewGame.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameFormat.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>

using platform::ProfileStore;

// Only manual input gives code 1; every other index, including -1, gives 0, and Create adds a
// first clock record for code 0.
int InputTypeCode(int inputIndex) { return inputIndex == kInputManual ? 1 : 0; }

void NewGameModel::Load() {
  TeamStore store(m_.Ini, m_.ConfigPath());
  teams_.clear();
  for (const TeamListEntry& e : store.ReadTeamList()) {
    const TeamRecord r = store.ReadTeam(e.Id);
    // The shown text is the abbreviation and the category joined by '-'; Abbreviation(t) later
    // splits this text on '-'.
    teams_.push_back({r.Abbreviation + u'-' + r.Category, e.Id});
  }
  // ListIndex values index this sorted list, not the team file's order; the stable sort keeps
  // texts that compare equal in their file order.
  std::stable_sort(teams_.begin(), teams_.end(),
                   [](const NewGameTeamEntry& a, const NewGameTeamEntry& b) {
                     return QString::compare(a.Text, b.Text, Qt::CaseInsensitive) < 0;
                   });
  gameTypes_.clear();
  // Game types are strings 1250 to 1259, and "---" marks one that is unused. The pair keeps the
  // number n, so GameTypeIndex is a position in the filtered list while Create writes n: if 1251
  // is "---", index 1 stands for type 2.
  for (int n = 0; n <= 9; ++n) {
    const QString text = Tr(1250 + n, m_.LanguageOffset);
    if (text != QLatin1String("---")) gameTypes_.emplace_back(text, n);
  }
  Teams = {};
  MainOption = {};
  Minutes.clear();
  Periods.clear();
  Bonus.clear();
  Pf.clear();
  Tf.clear();
  Date.clear();
  // -1 means nothing chosen, which keeps OkEnabled false.
  GameTypeIndex = InputTypeIndex = -1;
}

int NewGameModel::teamId(int t) const {
  const int i = Teams[t].ListIndex;
  // A team that is not chosen, or an index out of range, gives id 0.
  return (i >= 0 && i < static_cast<int>(teams_.size())) ? teams_[i].Id : 0;
}

void NewGameModel::ChooseTeam(int t, int listIndex, const QDate& today) {
  // An index out of range is ignored and leaves the team as it was.
  if (listIndex < 0 || listIndex >= static_cast<int>(teams_.size())) return;
  Teams[t].ListIndex = listIndex;
  TeamStore store(m_.Ini, m_.ConfigPath());
  const TeamRecord r = store.ReadTeam(teams_[listIndex].Id);
  Teams[t].FullName = r.FullName;
  Teams[t].Category = r.Category;
  Teams[t].Colour = r.ColourValue();
  MainOption[t] = r.MainTeamValue() != 0;
  // Only one team can be main: choosing a main team clears the other team's flag, while choosing a
  // non-main team leaves the other team's flag alone.
  if (MainOption[t]) MainOption[1 - t] = false;
  // The rules come from the second team or from a main team, so choosing team 1 always overwrites
  // them. The date is reset to today each time the rules are taken.
  if (t == 1 || MainOption[t]) {
    Minutes = r.Minutes;
    Periods = r.Periods;
    Bonus = r.Bonus;
    Pf = r.PfMax;
    Tf = r.TfMax;
    Date = today.toString(QStringLiteral("yyyy-MM-dd"));
  }
  FillRoster(t);
}

void NewGameModel::FillRoster(int t) {
  Teams[t].Players.clear();
  TeamStore store(m_.Ini, m_.ConfigPath());
  // Every player of the stored roster starts ticked.
  for (const RosterEntry& e : store.ReadRoster(teamId(t))) {
    Teams[t].Players.push_back({e.Number, e.Position, e.Name, true});
  }
}

void NewGameModel::CyclePosition(int t, int row) {
  auto& players = Teams[t].Players;
  if (row < 0 || row >= static_cast<int>(players.size())) return;
  int code = players[row].Position;
  // Steps to the next code from 0 to 9, wrapping after 9 to 0 and skipping codes whose text is
  // "---": from 3, with 4 unused, it gives 5. The guard ends the loop if every text is "---".
  for (int guard = 0; guard < 20; ++guard) {
    code = (code + 1 >= 10 || code + 1 < 0) ? 0 : code + 1;
    if (PositionText(code, m_.LanguageOffset) != QLatin1String("---")) break;
  }
  players[row].Position = code;
}

void NewGameModel::SetMainOption(int t) {
  MainOption[t] = true;
  MainOption[1 - t] = false;
}

bool NewGameModel::OkEnabled() const {
  if (Date.isEmpty() || Teams[0].ListIndex < 0 || Teams[1].ListIndex < 0) return false;
  if (GameTypeIndex < 0 || InputTypeIndex < 0) return false;
  // Keypad input needs one team marked as main.
  if (InputTypeIndex == kInputLiveKeypad && !MainOption[0] && !MainOption[1]) return false;
  return true;
}

namespace {

// A whole number within [low, high]. Only whole numbers are accepted: the game file is read
// back by rounding, so a fraction would give the first clock record another period length.
bool wholeIn(const QString& text, double low, double high) {
  const double v = Val(text);
  return v == std::floor(v) && v >= low && v <= high;
}

// Longest period whose seconds fit the 16-bit clock fields: 546 minutes = 32760 seconds.
constexpr double kMaxMinutes = 546;

}  // namespace

// Returns the string id of the first rule that fails, or 0. The order decides which message is
// shown: the same team chosen twice is reported before a bad bonus, but only once team 0 is
// chosen.
int NewGameModel::Validate() const {
  if (!wholeIn(Minutes, 0, kMaxMinutes)) return 1130;
  if (!wholeIn(Periods, 1, 255)) return 1131;
  if (Teams[0].ListIndex >= 0 && Teams[0].ListIndex == Teams[1].ListIndex) return 1406;
  if (!wholeIn(Bonus, 1, 255)) return 1132;
  if (InputTypeIndex < 0) return 1205;
  if (!wholeIn(Pf, 1, 255)) return 1133;
  if (!wholeIn(Tf, 1, 255)) return 1134;
  if (Teams[0].ListIndex < 0 || Teams[1].ListIndex < 0) return 1135;
  for (int t = 0; t < 2; ++t) {
    const auto ticked = std::count_if(Teams[t].Players.begin(), Teams[t].Players.end(),
                                      [](const NewGamePlayer& p) { return p.Ticked; });
    // More ticked players than kRosterSlots gives 1274 for the first team and 1275 for the second.
    if (ticked > kRosterSlots) return t == 0 ? 1274 : 1275;
  }
  return 0;
}

QString NewGameModel::ProposedFileName() const {
  const QString type = (GameTypeIndex >= 0 && GameTypeIndex < static_cast<int>(gameTypes_.size()))
                           ? gameTypes_[GameTypeIndex].first
                           : QString();
  auto entry = [&](int t) {
    const int i = Teams[t].ListIndex;
    return (i >= 0 && i < static_cast<int>(teams_.size())) ? teams_[i].Text : QString();
  };
  // Each part goes in without its outer blanks and with one blank for a run of them, and an
  // empty part adds nothing: a team entry padded with blanks in the team file would otherwise
  // give a name with a blank before ".GAM" or two blanks in a row.
  QStringList parts;
  for (const QString& part : {Date, type, entry(0), entry(1)}) {
    const QString clean = FileNameText(part);
    if (!clean.isEmpty()) parts << clean;
  }
  // An empty type or team adds nothing, so the remaining parts are joined by single blanks.
  return m_.GamesFolder() + u'/' + parts.join(u' ') + QStringLiteral(".GAM");
}

QString NewGameModel::Abbreviation(int t) const {
  const int i = Teams[t].ListIndex;
  if (i < 0 || i >= static_cast<int>(teams_.size())) return QString();
  return GetField(teams_[i].Text, QStringLiteral("-"), 1).trimmed();
}

// Refuses only the file that is already open as the live game, comparing absolute paths; an empty
// live file name refuses nothing.
bool NewGameModel::RefusedPath(const QString& path, QString* error) const {
  if (m_.LiveGame.FileName.isEmpty() ||
      QFileInfo(m_.LiveGame.FileName).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
    return false;
  if (error) *error = Tr(kMsgGameOpenForInput, m_.LanguageOffset);
  return true;
}

bool NewGameModel::Create(const QString& path, QString* error) {
  // When neither team is main, the first team is made main, and this happens before any refusal.
  if (!MainOption[0] && !MainOption[1]) MainOption[0] = true;
  const QFileInfo target(path);
  if (RefusedPath(path, error)) return false;

  const int inputCode = InputTypeCode(InputTypeIndex);
  const int gameType = (GameTypeIndex >= 0 && GameTypeIndex < static_cast<int>(gameTypes_.size()))
                           ? gameTypes_[GameTypeIndex].second
                           : 0;
  // OKPRINCIPAL is "0" when the first team is main and "1" otherwise.
  std::vector<std::pair<QString, QString>> details = {
      {gamefile::kVersionKey, gamefile::kVersion},
      {gamefile::kInputTypeKey, QString::number(inputCode)},
      {"DATE", Date},
      {"OKPRINCIPAL", MainOption[0] ? "0" : "1"},
      {"EQUIPE0ID", QString::number(teamId(0))},
      {"EQUIPE1ID", QString::number(teamId(1))},
      {"EQUIPE0COL", QString::number(Teams[0].Colour)},
      {"EQUIPE1COL", QString::number(Teams[1].Colour)},
      {"EQUIPE0ABB", Abbreviation(0)},
      {"EQUIPE1ABB", Abbreviation(1)},
      {"EQUIPE0NOM", Teams[0].FullName},
      {"EQUIPE1NOM", Teams[1].FullName},
      {"EQUIPE0CAT", Teams[0].Category},
      {"EQUIPE1CAT", Teams[1].Category},
      {"SUPP0", m_.UserStatLabels[0]},
      {"SUPP1", m_.UserStatLabels[1]},
      {"ENDROIT", Location},
      {"SAISIEPAR", EnteredBy},
      {"NBREPERIODE", Periods},
      {"DUREE", Minutes},
      {"BONUS", Bonus},
      {"PFMAX", Pf},
      {"TFMAX", Tf},
      {"TYPE", QString::number(gameType)},
      {"NOTES", Notes},
  };

  // The new file is written beside the chosen one and renamed over it at the end, so a
  // failure leaves any earlier file as it was, and a replaced file keeps nothing of its own.
  const QString temp = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".new");
  // Clears a temporary file left by an earlier failed attempt.
  QFile::remove(temp);
  auto& store = ProfileStore::instance();
  bool ok = store.writeMany(temp, gamefile::kDetails, details);
  // Stops at the first write that fails.
  for (int t = 0; ok && t < 2; ++t) {
    std::vector<std::pair<QString, QString>> roster;
    for (const NewGamePlayer& p : Teams[t].Players) {
      if (p.Ticked) roster.emplace_back(p.Number.trimmed(), QString::number(p.Position) + u',' + p.Name);
    }
    // A team with no ticked player gets one entry, number "0" with position 9 and its abbreviation
    // as the name.
    if (roster.empty()) roster.emplace_back(QStringLiteral("0"), QStringLiteral("9,") + Abbreviation(t));
    ok = store.writeMany(temp, gamefile::TeamSection(t), roster);
  }
  if (ok && inputCode == 0) {
    // Period 1 starts with a clock stop at the full period length: Minutes "10" gives 600 seconds.
    const QString clock = SecondsToTime(ToInt32(Val(Minutes) * 60));
    ok = store.write(temp, gamefile::PeriodSection(1), QStringLiteral("1"),
                     gamefile::ClockStopRecord(clock, gamefile::kEmptyLineup, gamefile::kEmptyLineup));
  }
  QString why = ok ? QString() : store.lastError();
  if (ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
    ok = false;
    why = QStringLiteral("Cannot replace %1").arg(path);
  }
  // The temporary file is removed and the target is left untouched; the error carries the store's
  // message or the rename failure.
  if (!ok) {
    QFile::remove(temp);
    if (error) *error = Tr(kMsgNotSaved, m_.LanguageOffset) + u'\n' + why;
    return false;
  }

  // The live game, the last folder and the keypad flag change only after the file is in place.
  m_.LiveGame.FileName = path;
  m_.LastPathGame = target.absolutePath();
  m_.KeypadOn = InputTypeIndex == kInputLiveKeypad;
  m_.Ini.setPath(m_.ConfigPath());
  // A failure to save the keypad flag fills in the error, but the call still returns true because
  // the game file was created.
  if (!m_.Ini.set(QStringLiteral("CONFIGURATION"), QStringLiteral("KEYPAD"), m_.KeypadOn ? "True" : "False") &&
      error) {
    *error = Tr(kMsgNotSaved, m_.LanguageOffset) + u'\n' + m_.Ini.lastError();
  }
  return true;
}

/*
 * Keeps teams and rosters in the settings file through the shared cinifile object; every method
 * that reads or writes sets the path again, and the section before walking its keys, since ini_ is
 * shared. Steps that must land together (deleting a team, replacing a roster, saving a team with
 * its roster) run inside a ProfileStore::Group and only count once its commit succeeds. A failed
 * step stores its message through fail, which lastError returns. Free helpers clean typed text,
 * build stored values, name positions, sort the list and merge one player edit into the roster
 * rows.
 */
#include "teams/TeamStore.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <algorithm>

namespace {

const QString kTeamSection = QStringLiteral("TEAM");
const QString kComma = QStringLiteral(",");

QString field(const QString& value, int n) { return GetField(value, kComma, n); }

}  // namespace

qint32 TeamRecord::ColourValue() const { return ToInt32(Val(Colour)); }
int TeamRecord::MainTeamValue() const { return ToInt16(Val(MainTeam)); }

// Always returns false, so callers can write return fail(...).
bool TeamStore::fail(const QString& error) {
  lastError_ = error;
  return false;
}

std::vector<TeamListEntry> TeamStore::ReadTeamList() {
  std::vector<TeamListEntry> teams;
  ini_.setPath(path_);
  ini_.setSection(kTeamSection);
  for (const QString& key : KeyListNames(ini_.INISection())) {
    ini_.setKey(key);
    const QString value = ini_.Value();
    // Values of three characters or fewer are not team records; the deletion marker "0" is one of
    // them.
    if (value.size() <= 3) continue;
    teams.push_back({ToInt32(Val(key)), field(value, 1), field(value, 2)});
  }
  return teams;
}

TeamRecord TeamStore::ReadTeam(int id) {
  ini_.setPath(path_);
  const QString v = ini_.get(kTeamSection, QString::number(id));
  TeamRecord t;
  QString* fields[] = {&t.Abbreviation, &t.Category, &t.FullName, &t.UserStat1, &t.UserStat2, &t.Minutes,
                       &t.Periods,      &t.Bonus,    &t.PfMax,    &t.TfMax,     &t.Colour,    &t.MainTeam};
  // The pointer array follows the stored field order, the same order WriteTeam joins, so the two
  // must change together.
  for (int i = 0; i < 12; ++i) *fields[i] = field(v, i + 1);
  return t;
}

bool TeamStore::WriteTeam(int id, const TeamRecord& t) {
  const QStringList fields = {t.Abbreviation, t.Category, t.FullName, t.UserStat1, t.UserStat2, t.Minutes,
                              t.Periods,      t.Bonus,    t.PfMax,    t.TfMax,     t.Colour,    t.MainTeam};
  ini_.setPath(path_);
  // Fields are joined by ","; a comma inside a field would shift every later field on reading,
  // which is why CleanTeamFields turns commas into blanks.
  if (!ini_.set(kTeamSection, QString::number(id), fields.join(kComma))) return fail(ini_.lastError());
  return true;
}

int TeamStore::NewTeamId() {
  ini_.setPath(path_);
  ini_.setSection(kTeamSection);
  int largest = 0;
  for (const QString& key : KeyListNames(ini_.INISection())) {
    ini_.setKey(key);
    const int number = ToInt32(Val(key));
    // The first key in file order holding "0" is reused at once, even when larger keys follow:
    // keys 1, 2 ("0") and 5 give 2; keys 1, 2 and 5 with no marker give 6.
    if (ini_.Value().trimmed() == QLatin1String("0")) return number;
    largest = std::max(largest, number);
  }
  return largest + 1;
}

int TeamStore::AddTeam(const QString& abbreviation, const std::array<QString, 2>& userStatLabels) {
  const int id = NewTeamId();
  // The fixed part keeps even a one-letter record longer than three characters, so ReadTeamList
  // lists it.
  const QString record = abbreviation + QStringLiteral(", , ,") + userStatLabels[0] + kComma + userStatLabels[1] +
                         QStringLiteral(",8,4,5,5,2");
  ini_.setPath(path_);
  if (!ini_.set(kTeamSection, QString::number(id), record)) {
    fail(ini_.lastError());
    return 0;
  }
  return id;
}

bool TeamStore::DeleteTeam(int id) {
  // Opened before both deletions so they reach the file in one rewrite on commit; a return before
  // the commit leaves the group uncommitted.
  platform::ProfileStore::Group group(path_);
  ini_.setPath(path_);
  ini_.setSection(kTeamSection);
  ini_.setKey(QString::number(id));
  if (!ini_.DeleteValue()) return fail(ini_.lastError());
  ini_.setSection(QString::number(id));
  if (!ini_.DeleteSection()) return fail(ini_.lastError());
  // True when the commit succeeds; otherwise the store's error is recorded and false returned.
  return group.commit() || fail(platform::ProfileStore::instance().lastError());
}

std::vector<RosterEntry> TeamStore::ReadRoster(int id) {
  std::vector<RosterEntry> players;
  ini_.setPath(path_);
  ini_.setSection(QString::number(id));
  for (const QString& name : KeyListNames(SortKeyList(ini_.INISection()))) {
    const QString key = name.trimmed();
    ini_.setKey(key);
    const QString value = ini_.Value();
    if (value.trimmed() == QLatin1String("0")) continue;
    RosterEntry p;
    p.Number = key;
    p.Position = ToInt16(Val(field(value, 1)));
    p.Name = field(value, 2);
    p.Height = field(value, 3);
    p.Weight = field(value, 4);
    p.Age = field(value, 5);
    p.Grade = field(value, 6);
    players.push_back(std::move(p));
  }
  return players;
}

bool TeamStore::WriteRoster(int id, const std::vector<RosterEntry>& players) {
  // The section removed and the whole roster written land in one rewrite.
  auto& store = platform::ProfileStore::instance();
  platform::ProfileStore::Group group(path_);
  const QString section = QString::number(id);
  ini_.setPath(path_);
  ini_.setSection(section);
  // The old section goes first, so players no longer in players disappear from the file instead of
  // keeping their keys.
  if (!ini_.DeleteSection()) return fail(ini_.lastError());
  std::vector<std::pair<QString, QString>> values;
  values.reserve(players.size());
  for (const RosterEntry& p : players) values.emplace_back(p.Number, RosterValue(p));
  if (!values.empty() && !store.writeMany(path_, section, values)) return fail(store.lastError());
  return group.commit() || fail(store.lastError());
}

bool TeamStore::SaveTeam(int id, const TeamRecord& team, const std::vector<RosterEntry>& players) {
  platform::ProfileStore::Group group(path_);
  // Short-circuits: when the record fails the roster is not written, and lastError already holds
  // the failing step's message.
  if (!WriteTeam(id, team) || !WriteRoster(id, players)) return false;
  return group.commit() || fail(platform::ProfileStore::instance().lastError());
}

QString CommaToBlank(const QString& text) {
  QString s = text;
  s.replace(u',', u' ');
  return s;
}

QString WithoutCommas(const QString& text) {
  QString s = text;
  s.remove(u',');
  return s;
}

void CleanTeamFields(TeamRecord& team) {
  team.Abbreviation = CommaToBlank(team.Abbreviation);
  team.Category = CommaToBlank(team.Category);
  team.FullName = CommaToBlank(team.FullName);
}

void CleanRosterEntry(RosterEntry& p) {
  p.Number = CommaToBlank(p.Number);
  p.Name = CommaToBlank(p.Name);
  p.Height = WithoutCommas(p.Height);
  p.Weight = WithoutCommas(p.Weight);
  p.Age = WithoutCommas(p.Age);
  p.Grade = WithoutCommas(p.Grade);
}

QString RosterValue(const RosterEntry& p) {
  return QString::number(p.Position) + kComma + p.Name + kComma + p.Height + kComma + p.Weight + kComma + p.Age +
         kComma + p.Grade + kComma;
}

QString PositionText(int code, int languageOffset) {
  if (code < 0 || code > 9) return QStringLiteral("---");
  return Tr(1260 + code, languageOffset);
}

bool IsNewTeamText(const QString& listText) {
  const QString head = listText.left(7);
  return head == QLatin1String("Nouveau") || head == QLatin1String("Newteam");
}

void SortTeamList(std::vector<TeamListEntry>& teams) {
  // stable_sort keeps teams whose texts compare equal, without regard to case, in their file
  // order.
  std::stable_sort(teams.begin(), teams.end(), [](const TeamListEntry& a, const TeamListEntry& b) {
    return QString::compare(a.Text(), b.Text(), Qt::CaseInsensitive) < 0;
  });
}

PlayerEditOutcome ApplyPlayerEdit(std::vector<RosterEntry>& rows, const RosterEntry& edit, int* row) {
  // The first row matching by number or by name is the one edited; a name match on an earlier row
  // wins over a number match on a later one.
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const RosterEntry& r) {
    return r.Number == edit.Number || r.Name == edit.Name;
  });
  if (found == rows.end()) {
    rows.push_back(edit);
    if (row) *row = static_cast<int>(rows.size()) - 1;
    return PlayerEditOutcome::Added;
  }
  const int index = static_cast<int>(found - rows.begin());
  if (row) *row = index;
  // Example: rows 7 Ann and 9 Bo, edit 9 Ann: row 0 matches by name, its number differs and row 1
  // holds 9, so NumberTaken with row set to 1. Edit 8 Ann instead updates row 0 to number 8.
  if (found->Number != edit.Number) {
    // Found by the name: another row may hold the number it would take. The roster keeps one
    // player per number, so writing both would silently lose one of them.
    const auto other = std::find_if(rows.begin(), rows.end(), [&](const RosterEntry& r) { return r.Number == edit.Number; });
    if (other != rows.end()) {
      if (row) *row = static_cast<int>(other - rows.begin());
      return PlayerEditOutcome::NumberTaken;
    }
  }
  *found = edit;
  return PlayerEditOutcome::Updated;
}

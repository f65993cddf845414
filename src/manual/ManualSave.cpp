/*
 * Turns a manual game's totals and shot lists into event records with no time and writes them to a
 * game file as its only period. ForEachPlayer visits slots 1 to kRosterSlots of both teams whose
 * Number is above -1. ForEachRecord expands each counted code into one record per unit and each
 * shot-list item into one record. ManualEventCount, ManualEventsSummary and ManualEventRecords all
 * walk the same players. SaveManualGame rewrites an existing file, replacing every period section,
 * while SaveManualGameAs copies a read file's other keys into a new file; both refuse more than
 * kMaxManualRecords events before touching any file.
 */
#include "manual/ManualSave.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameFormat.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QFileInfo>
#include <QSet>

namespace {

// The counted codes in the order they are written: a code and its count for one player.
struct CountedCode {
  const char* code;
  // Missed codes are attempts minus made, so FtAtt 5 and FtMade 3 give three GFT records and two
  // GFTA records.
  int (*count)(const PlayerStatRecord&);
};

const std::array<CountedCode, 20>& CountedCodes() {
  using R = PlayerStatRecord;
  static const std::array<CountedCode, 20> codes = {{
      {"SA", [](const R& r) -> int { return r.Ast; }},
      {"SU1", [](const R& r) -> int { return r.U1; }},
      {"SU2", [](const R& r) -> int { return r.U2; }},
      {"SBS", [](const R& r) -> int { return r.Bs; }},
      {"SDR", [](const R& r) -> int { return r.Dr; }},
      {"SPF", [](const R& r) -> int { return r.Pf; }},
      {"SST", [](const R& r) -> int { return r.St; }},
      {"STF", [](const R& r) -> int { return r.Tf; }},
      {"STO", [](const R& r) -> int { return r.To; }},
      {"SOR", [](const R& r) -> int { return r.Or; }},
      {"GDK", [](const R& r) -> int { return r.DkMade; }},
      {"GDKA", [](const R& r) -> int { return r.DkAtt - r.DkMade; }},
      {"GPB", [](const R& r) -> int { return r.PbMade; }},
      {"GPBA", [](const R& r) -> int { return r.PbAtt - r.PbMade; }},
      {"GLG", [](const R& r) -> int { return r.LlMade; }},
      {"GLGA", [](const R& r) -> int { return r.LlAtt - r.LlMade; }},
      {"GLD", [](const R& r) -> int { return r.LrMade; }},
      {"GLDA", [](const R& r) -> int { return r.LrAtt - r.LrMade; }},
      {"GFT", [](const R& r) -> int { return r.FtMade; }},
      {"GFTA", [](const R& r) -> int { return r.FtAtt - r.FtMade; }},
  }};
  return codes;
}

// Runs emit(code, positionOrEmpty) for every record of one player.
template <typename Emit>
void ForEachRecord(const PlayerStatRecord& p, const std::array<QString, 2>& lists, Emit emit) {
  for (const CountedCode& c : CountedCodes()) {
    const int n = c.count(p);
    // A zero or negative count gives no record, and the null position leaves the record without a
    // position field.
    for (int i = 0; i < n; ++i) emit(QLatin1String(c.code), QString());
  }
  static const char* const made[2] = {"GFG", "GF3"};
  static const char* const missed[2] = {"GFGA", "GF3A"};
  for (int kind = 0; kind < 2; ++kind) {
    const QString& list = lists[kind];
    if (list.isEmpty()) continue;
    // A list starts with a comma, so the commas count its items: ",1-40-60,0-30-150" gives n 2,
    // and item 1, "1-40-60", becomes a made shot at "40,60".
    const QString rest = list.mid(1);
    const int n = CountOccurrences(list, QStringLiteral(","));
    for (int i = 1; i <= n; ++i) {
      const QString item = GetField(rest, QStringLiteral(","), i);
      // Only a leading 1 means made; anything else counts as missed.
      const bool isMade = item.startsWith(u'1');
      QString position = item.mid(2);
      position.replace(u'-', u',');
      emit(QLatin1String(isMade ? made[kind] : missed[kind]), position);
    }
  }
}

template <typename Emit>
void ForEachPlayer(const GameRecord& g, const ManualShotLists& shots, Emit emit) {
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) {
      const PlayerStatRecord& p = g.PlayerStats[t][k];
      // Slots at -1 or below are unused, and slot 0 is never visited.
      if (p.Number <= -1) continue;
      emit(t, p, shots[t][k]);
    }
  }
}

bool IsPeriodSection(const platform::ProfileStore::Section& section) {
  // Damaged sections never count, and the prefix match ignores case.
  return !section.damaged && section.name.startsWith(gamefile::kPeriodPrefix, Qt::CaseInsensitive);
}

}  // namespace

qint64 ManualEventCount(const GameRecord& game, const ManualShotLists& shots) {
  qint64 n = 0;
  ForEachPlayer(game, shots, [&](int, const PlayerStatRecord& p, const std::array<QString, 2>& lists) {
    // Clamped at zero to match ForEachRecord, which writes nothing for a negative count.
    for (const CountedCode& c : CountedCodes()) n += std::max(0, c.count(p));
    for (const QString& list : lists)
      if (!list.isEmpty()) n += CountOccurrences(list, QStringLiteral(","));
  });
  return n;
}

QString ManualEventsSummary(const GameRecord& game, const ManualShotLists& shots) {
  QString summary;
  ForEachPlayer(game, shots, [&](int t, const PlayerStatRecord& p, const std::array<QString, 2>& lists) {
    // One line per player: "team-number", the twenty counts, then for each list a bar followed by
    // each shot as "+position;" or "-position;".
    summary += QString::number(t) + u'-' + QString::number(p.Number);
    for (const CountedCode& c : CountedCodes()) summary += u',' + QString::number(std::max(0, c.count(p)));
    // A shot's record: made or missed, and its position.
    for (const QString& list : lists) {
      summary += u'|';
      const QString rest = list.mid(1);
      const int n = list.isEmpty() ? 0 : CountOccurrences(list, QStringLiteral(","));
      for (int i = 1; i <= n; ++i) {
        const QString item = GetField(rest, QStringLiteral(","), i);
        summary += (item.startsWith(u'1') ? u'+' : u'-') + item.mid(2) + u';';
      }
    }
    summary += u'\n';
  });
  return summary;
}

std::vector<QString> ManualEventRecords(const GameRecord& game, const ManualShotLists& shots) {
  std::vector<QString> records;
  ForEachPlayer(game, shots, [&](int t, const PlayerStatRecord& p, const std::array<QString, 2>& lists) {
    const QString who = QString::number(t) + u'-' + QString::number(p.Number);
    ForEachRecord(p, lists, [&](QLatin1String code, const QString& position) {
      QString r = QStringLiteral("00:00,") + code + u',' + who;
      // Counted codes pass a null position and get no fourth field; shots get their position, as
      // in "00:00,GFG,0-12,40,60".
      if (!position.isNull()) r += u',' + position;
      records.push_back(std::move(r));
    });
  });
  return records;
}

namespace {

// The records under [PERIODE1] with keys "1", "2", ..., and "TERMINE".
void AppendRecordChanges(const GameRecord& game, const ManualShotLists& shots,
                         std::vector<platform::ProfileStore::Change>& changes) {
  const std::vector<QString> records = ManualEventRecords(game, shots);
  changes.reserve(changes.size() + records.size() + 1);
  const QString period1 = gamefile::PeriodSection(1);
  for (size_t i = 0; i < records.size(); ++i)
    changes.push_back({period1, QString::number(i + 1), records[i]});
  // Written under the details section: "1" when there is any record, "0" when there is none.
  changes.push_back({gamefile::kDetails, gamefile::kFinishedKey, records.empty() ? QStringLiteral("0") : QStringLiteral("1")});
}

ManualSaveResult WriteChanges(const QString& path, const std::vector<platform::ProfileStore::Change>& changes,
                              const QStringList& removed, QString* error) {
  auto& store = platform::ProfileStore::instance();
  if (!store.writeChanges(path, changes, removed)) {
    // On failure, the store's last error goes to error when it is given.
    if (error) *error = store.lastError();
    return ManualSaveResult::WriteFailed;
  }
  return ManualSaveResult::Saved;
}

}  // namespace

ManualSaveResult SaveManualGame(const QString& path, const GameRecord& game, const ManualShotLists& shots,
                                int lastPeriodRead, QString* error) {
  // Checked before the file is looked at, so a game over the limit leaves the file as it was.
  if (ManualEventCount(game, shots) > kMaxManualRecords) return ManualSaveResult::TooManyRecords;
  if (!QFileInfo::exists(path)) {
    // A game file that is gone is not made again from the totals alone.
    if (error) *error = QStringLiteral("%1 does not exist").arg(path);
    return ManualSaveResult::WriteFailed;
  }
  auto& store = platform::ProfileStore::instance();
  QStringList removed;
  // At least [PERIODE1] is removed even when no period was read: lastPeriodRead 0 removes section
  // 1, and 3 removes sections 1 to 3.
  for (int p = 1; p <= std::max(lastPeriodRead, 1); ++p) removed << gamefile::PeriodSection(p);
  // The period sections the load did not read go as well: a number one of them holds would
  // otherwise be written again in [PERIODE1].
  for (const auto& section : store.snapshot(path)->sections) {
    if (IsPeriodSection(section)) removed << section.name;
  }
  std::vector<platform::ProfileStore::Change> changes;
  AppendRecordChanges(game, shots, changes);
  // The removals and the new records go to the store in one writeChanges call.
  return WriteChanges(path, changes, removed, error);
}

ManualSaveResult SaveManualGameAs(const platform::ProfileStore::File& gameFile, const QString& target,
                                  const GameRecord& game, const ManualShotLists& shots, QString* error) {
  if (ManualEventCount(game, shots) > kMaxManualRecords) return ManualSaveResult::TooManyRecords;
  // isSymLink also catches a link whose target is missing, which exists reports as absent.
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
    if (error) *error = QStringLiteral("%1 exists already").arg(target);
    return ManualSaveResult::WriteFailed;
  }
  // Every key as a read finds it: the first section of a name, the first key of a name in it.
  std::vector<platform::ProfileStore::Change> changes;
  QSet<QString> sections;
  for (const auto& section : gameFile.sections) {
    // Names compare in lower case, so [Details] after [DETAILS] is skipped. Period sections are
    // left out because the records replace them.
    if (section.damaged || IsPeriodSection(section) || sections.contains(section.name.toLower())) continue;
    sections.insert(section.name.toLower());
    QSet<QString> keys;
    for (const auto& entry : section.entries) {
      // Entries that are not keys are not copied, and of two keys that differ only in case, the
      // first wins.
      if (!entry.isKey || keys.contains(entry.key.toLower())) continue;
      keys.insert(entry.key.toLower());
      changes.push_back({section.name, entry.key, entry.value});
    }
  }
  AppendRecordChanges(game, shots, changes);
  // The target is new, so no section is removed.
  return WriteChanges(target, changes, {}, error);
}

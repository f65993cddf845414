/*
 * Reads the roster sections [0] and [1] of a game file in the order their keys stand in the file,
 * and copies them into the game's player slots. Each key's text gives the player number. The value
 * is the key's own line, or the one the Ini lookup returns under that number whenever the two
 * could differ.
 */
#include "foundation/FileOrderRosters.h"

#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

std::array<std::vector<RosterKey>, kTeams> RosterKeysInFileOrder(Module1& m, const QString& path) {
  using platform::ProfileStore;
  const auto teams = ProfileStore::instance().entries(path, QStringList{QStringLiteral("0"), QStringLiteral("1")});
  m.Ini.setPath(path);
  std::array<std::vector<RosterKey>, kTeams> result;
  for (int t = 0; t < kTeams; ++t) {
    const auto& keys = teams[t];
    result[t].reserve(keys.size());
    for (size_t k = 0; k < keys.size(); ++k) {
      const auto& [key, ownValue] = keys[k];
      RosterKey r;
      r.number = ToInt16(Val(key));
      const QString number = QString::number(r.number);
      // The value read back under the number: the key's own value unless an earlier key of the
      // section has that name or the key is not written that way.
      bool own = key == number;
      // The key "07" gives the number "7", which is not its own text, so it is looked up. A second
      // key "7" after a first "7" is also looked up, and gets whatever the store returns for "7".
      for (size_t i = 0; own && i < k; ++i) own = keys[i].first != number;
      r.value = (own ? ownValue : m.Ini.get(QString::number(t), number)).left(cinifile::kValueLimit);
      result[t].push_back(std::move(r));
    }
  }
  return result;
}

void LoadRostersInFileOrder(Module1& m, GameRecord& g) {
  const auto teams = RosterKeysInFileOrder(m, g.FileName);
  for (int t = 0; t < kTeams; ++t) {
    const auto& keys = teams[t];
    // Keys fill slots 1..kRosterSlots in file order; slot 0 is not touched and keys beyond the
    // slots are ignored.
    for (int k = 1; k <= kRosterSlots && k <= static_cast<int>(keys.size()); ++k) {
      PlayerStatRecord& p = g.PlayerStats[t][k];
      const RosterKey& key = keys[k - 1];
      p.Number = key.number;
      const qsizetype comma = key.value.indexOf(u',');
      // "F,Name" gives Position "F" and Name "Name"; a value with no comma becomes the whole
      // Position and leaves the Name empty.
      p.Position = comma < 0 ? key.value : key.value.left(comma);
      p.Name = comma < 0 ? QString() : key.value.mid(comma + 1);
    }
  }
}

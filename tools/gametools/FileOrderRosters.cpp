#include "FileOrderRosters.h"

#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

void LoadRostersInFileOrder(Module1& m, GameRecord& g) {
  using platform::ProfileStore;
  const auto teams = ProfileStore::instance().entries(g.FileName, QStringList{QStringLiteral("0"), QStringLiteral("1")});
  m.Ini.setPath(g.FileName);
  for (int t = 0; t < kTeams; ++t) {
    const auto& keys = teams[t];
    for (int k = 1; k <= kRosterSlots && k <= static_cast<int>(keys.size()); ++k) {
      PlayerStatRecord& p = g.PlayerStats[t][k];
      const auto& [key, ownValue] = keys[k - 1];
      p.Number = ToInt16(Val(key));
      const QString number = QString::number(p.Number);
      // The value read back under the number: the key's own value unless an earlier key of the
      // section has that name or the key is not written that way.
      bool own = key == number;
      for (int i = 0; own && i < k - 1; ++i) own = keys[i].first != number;
      const QString value = (own ? ownValue : m.Ini.get(QString::number(t), number)).left(cinifile::kValueLimit);
      const qsizetype comma = value.indexOf(u',');
      p.Position = comma < 0 ? value : value.left(comma);
      p.Name = comma < 0 ? QString() : value.mid(comma + 1);
    }
  }
}

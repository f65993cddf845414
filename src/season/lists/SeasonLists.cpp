/*
 * Builds the season player and line lists from the ticked games. Each game is loaded, and each
 * used roster or line slot is summed into one row per jersey number or line name; these sums form
 * the totals view. ComputeListAverages then copies the totals into the per-game and per-minute
 * views, divides them, rates each row and marks the best, worst and good cells of each column.
 * Column clicks sort all three views together, item clicks select the same key in each view, and
 * the selector entries built alongside the lists tie a double-clicked row back to its selector
 * position.
 */
#include "season/lists/SeasonLists.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QHash>

#include <algorithm>

namespace season {

namespace {

// These are the percent columns of the nine shot groups. Each one's made total sits two columns to
// its left and its attempt total one column to its left.
constexpr int kPercentColumns[] = {9, 13, 17, 21, 25, 29, 33, 37, 41};
// These counting columns are divided by games or minutes in the derived views. Time, games, rating
// and the percent columns are left out.
constexpr int kDividedColumns[] = {4,  5,  7,  8,  10, 11, 12, 14, 15, 16, 18, 19, 20, 22, 23, 24, 26, 27, 28,
                                   30, 31, 32, 34, 35, 36, 38, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51};
// Columns 2 to 51, from time through the second user statistic, take best, worst and good marks.
constexpr int kFirstMarked = 2;
constexpr int kLastMarked = 51;

// Columns: 0 number, 1 name or line, 2 time, 3 games, 4 PF, 5 TF, 6 rating. Then come nine groups
// of made, attempts, percent and points at columns 7 to 42, Ast to U2 at 43 to 51, rank at 52,
// and, for players only, Pos and PosHist at 53 and 54. RowSums, WriteSums and the index tables
// above rely on these positions.
std::vector<SeasonColumn> MakeColumns(bool players) {
  static const char* const kGroups[] = {"TG", "F2", "F3", "FT", "FG", "LL", "LR", "PB", "DK"};
  std::vector<SeasonColumn> c;
  const auto add = [&c](const QString& header, const QString& tag, int width, Qt::Alignment a = Qt::AlignHCenter) {
    c.push_back({header, tag, width, a});
  };
  if (players) {
    add(QStringLiteral("No"), QString(), 450, Qt::AlignLeft);
    add(QStringLiteral("Nom"), QStringLiteral("1023T"), 2100, Qt::AlignLeft);
  } else {
    add(QStringLiteral("No"), QString(), 425, Qt::AlignLeft);
    add(QStringLiteral("Ligne"), QStringLiteral("1026T"), 1750, Qt::AlignLeft);
  }
  add(QStringLiteral("Temps"), QStringLiteral("1024"), 800);
  add(QStringLiteral("P"), QStringLiteral("1194T"), 400);
  add(QStringLiteral("PF"), QString(), 600);
  add(QStringLiteral("TF"), QString(), 600);
  add(QStringLiteral("Eff"), QStringLiteral("1025"), 700);
  for (const char* g : kGroups) {
    const QString p = QString::fromLatin1(g);
    add(p + u'M', QString(), 600);
    add(p + u'A', QString(), 600);
    add(p == QLatin1String("TG") ? QStringLiteral("%") : p + u'%', QString(), 850);
    add(QStringLiteral("PTS"), QString(), 750);
  }
  for (const char* h : {"Ast", "BS", "ST", "TO", "OR", "DR", "TR", "U1", "U2"}) add(QString::fromLatin1(h), QString(), 600);
  add(QStringLiteral("#"), QString(), 400);
  if (players) {
    add(QStringLiteral("Pos"), QStringLiteral("T"), 1000);
    add(QStringLiteral("PosHist"), QString(), 0, Qt::AlignLeft);
  }
  return c;
}

// Running totals of one row while the games are added; written out as texts at the end.
struct RowSums {
  // The array is indexed by column number, so v[c] is the running total of column c.
  std::array<double, kPlayerColumns> v{};
  QString positions;
};

void AddRecord(RowSums& s, const PlayerStatRecord& r, bool countGame) {
  auto& v = s.v;
  // Two-point made and attempted are each the sum of the five two-point groups.
  const double f2m = static_cast<double>(r.FgMade) + r.LrMade + r.LlMade + r.DkMade + r.PbMade;
  const double f2a = static_cast<double>(r.FgAtt) + r.LrAtt + r.LlAtt + r.DkAtt + r.PbAtt;
  v[2] += r.SecondsPlayed;
  if (countGame) v[3] += 1;
  v[4] += r.Pf;
  v[5] += r.Tf;
  v[7] += f2m + r.F3Made + r.FtMade;
  v[8] += f2a + r.F3Att + r.FtAtt;
  // Example: 3 two-pointers, 2 free throws and 1 three-pointer made give 6 + 2 + 3 = 11 points.
  v[10] += 2 * f2m + r.FtMade + 3.0 * r.F3Made;
  v[11] += f2m;
  v[12] += f2a;
  v[14] += 2 * f2m;
  v[15] += r.F3Made;
  v[16] += r.F3Att;
  v[18] += 3.0 * r.F3Made;
  v[19] += r.FtMade;
  v[20] += r.FtAtt;
  v[22] += r.FtMade;
  // The five two-point groups are in column order FG, LL, LR, PB, DK, four columns apart starting
  // at column 23.
  const std::pair<qint32, qint32> twos[] = {{r.FgMade, r.FgAtt}, {r.LlMade, r.LlAtt}, {r.LrMade, r.LrAtt},
                                            {r.PbMade, r.PbAtt}, {r.DkMade, r.DkAtt}};
  for (int g = 0; g < 5; ++g) {
    v[23 + 4 * g] += twos[g].first;
    v[24 + 4 * g] += twos[g].second;
    v[26 + 4 * g] += 2.0 * twos[g].first;
  }
  v[43] += r.Ast;
  v[44] += r.Bs;
  v[45] += r.St;
  v[46] += r.To;
  v[47] += r.Or;
  v[48] += r.Dr;
  v[49] += static_cast<double>(r.Dr) + r.Or;
  v[50] += r.U1;
  v[51] += r.U2;
}

// The rating column is left empty here because Derive computes it. The time column is written as a
// number of seconds.
void WriteSums(SeasonRow& row, const RowSums& s, bool players) {
  for (int c = 2; c <= kLastMarked; ++c) {
    if (c == scRating) continue;
    // A percent comes from the made and attempt totals two and one columns to its left; for
    // example, column 9 comes from columns 7 and 8.
    if (std::find(std::begin(kPercentColumns), std::end(kPercentColumns), c) != std::end(kPercentColumns)) {
      row.cells[static_cast<size_t>(c)] = FormatPercent(s.v[static_cast<size_t>(c - 2)], s.v[static_cast<size_t>(c - 1)]);
    } else {
      row.cells[static_cast<size_t>(c)] = NumText(s.v[static_cast<size_t>(c)]);
    }
  }
  // PosHist holds one position digit per game played, in game order.
  if (players) row.cells[scPosHist] = s.positions;
  row.bold = true;
}

}  // namespace

// A single ASCII digit gives its own value. Any other text is matched against string-table entries
// 1260 + code and 5260 + code for codes 0 to 9, skipping codes whose 1260 entry reads "---". A
// text that matches none gives 9.
int PositionCode(const QString& position) {
  if (position.size() == 1 && position.at(0).isDigit() && position.at(0).unicode() < 128) {
    return position.at(0).unicode() - '0';
  }
  for (int code = 0; code <= 9; ++code) {
    const QString english = LoadResString(1260 + code);
    if (english == QLatin1String("---")) continue;
    if (position == english || position == LoadResString(5260 + code)) return code;
  }
  return 9;
}

SeasonLists::SeasonLists() {
  columns_[kPlayerList] = MakeColumns(true);
  columns_[kLineList] = MakeColumns(false);
  for (int l = 0; l < 2; ++l) {
    // Each view keeps a pointer into columns_ to choose its sort keys, so columns_ must not be
    // reassigned afterwards.
    for (int v = 0; v < kViews; ++v) views_[l][v] = SeasonListView(&columns_[l]);
    for (int c = 0; c < static_cast<int>(columns_[l].size()); ++c) displayOrder_[l].push_back(c);
  }
}

QString SeasonLists::Header(int list, int column, qint16 languageOffset, const QString& user1,
                            const QString& user2) const {
  if (column == scU1) return user1;
  if (column == scU2) return user2;
  const SeasonColumn& c = columns_[list][static_cast<size_t>(column)];
  // The U1 and U2 columns show the texts passed in. A tag whose value exceeds 1000 is a string id,
  // translated for the language. Any other column keeps its designed header.
  const int id = static_cast<int>(Val(c.tag));
  return id > 1000 ? Tr(id, languageOffset) : c.header;
}

void SeasonLists::Clear() {
  for (auto& list : views_) {
    for (auto& view : list) view.Clear();
  }
  combo_[0].clear();
  combo_[1].clear();
}

// Only the totals views are cleared here. The per-game and per-minute views are rebuilt by
// ComputeListAverages at the end.
void SeasonLists::Generate(SeasonHost& host, GameRecord& statsGame) {
  for (int l = 0; l < 2; ++l) views_[l][0].Clear();
  combo_[0].clear();
  combo_[1].clear();
  qint32 lineCount = 0;  // every used line slot of every game; 32 bits, never wraps
  std::vector<RowSums> sums[2];
  SeasonListView& players = views_[kPlayerList][0];
  SeasonListView& lines = views_[kLineList][0];
  const QString team = host.Team();
  const QString no = QStringLiteral("NO");

  for (const TickedGame& g : host.TickedGames()) {
    host.StepWait();
    // The chosen team's side is 0 when it is the visitor and 1 otherwise, including when it
    // matches neither team.
    const int side = team == g.visitor ? 0 : 1;
    statsGame.FileName = g.path;
    host.LoadStatsGame(statsGame, g.path, no);

    // Roster slots start at 1. A number of -1 or below marks an empty slot.
    for (int k = 1; k <= kRosterSlots; ++k) {
      const PlayerStatRecord& r = statsGame.PlayerStats[side][k];
      if (r.Number <= -1) continue;
      const QString number = QString::number(r.Number);
      // Players are keyed by jersey number alone. Two players wearing the same number therefore
      // share one row, named after the first one seen.
      const QString key = u'J' + number;
      int row = players.Find(key);
      if (row < 0) {
        SeasonRow n;
        n.key = key;
        n.cells.resize(kPlayerColumns);
        n.cells[scNo] = number;
        n.cells[scName] = r.Name;
        players.Add(std::move(n));
        // sums stays parallel to the rows because rows are only appended until the sort below.
        sums[0].emplace_back();
        row = players.Count() - 1;
      }
      RowSums& s = sums[0][static_cast<size_t>(row)];
      AddRecord(s, r, true);
      s.positions += QString::number(PositionCode(r.Position));
    }

    for (int slot = 0; slot < kLineSlots; ++slot) {
      const LineStatRecord& r = statsGame.LineStats[side][slot];
      // A line slot counts as used only with a positive number. Each used slot raises lineCount,
      // whether or not its line is new.
      if (r.Number <= 0) continue;
      ++lineCount;
      const QString key = u'L' + r.Name.trimmed();
      int row = lines.Find(key);
      if (row < 0) {
        SeasonRow n;
        n.key = key;
        n.cells.resize(kLineColumns);
        // A new line's number is the used-slot count so far, not its row index. For example, with
        // three lines in the first game, a new line in the second game's first slot gets 4.
        n.cells[scNo] = QString::number(lineCount);
        n.cells[scName] = r.Name;
        lines.Add(std::move(n));
        sums[1].emplace_back();
        row = lines.Count() - 1;
      }
      // A line is counted as playing a game only when it played some seconds in it.
      AddRecord(sums[1][static_cast<size_t>(row)], r, r.SecondsPlayed > 0);
    }
  }

  for (int r = 0; r < players.Count(); ++r) WriteSums(players.Row(r), sums[0][static_cast<size_t>(r)], true);
  for (int r = 0; r < lines.Count(); ++r) WriteSums(lines.Row(r), sums[1][static_cast<size_t>(r)], false);

  // All three views of each list are sorted ascending, players by number and lines by name, so
  // their sort states match. The selector entries then follow that order.
  for (int v = 0; v < kViews; ++v) views_[kPlayerList][v].Sort(1, true);
  for (int v = 0; v < kViews; ++v) views_[kLineList][v].Sort(2, true);
  // Player entries read "number name", and DblClickEntry relies on the number coming before the
  // first space.
  for (const SeasonRow& row : players.Rows()) combo_[0].append(row.cells[scNo] + u' ' + row.cells[scName]);
  for (const SeasonRow& row : lines.Rows()) combo_[1].append(row.cells[scName]);

  ComputeListAverages(host.UntimedGames(), host.LanguageOffset());
}

void SeasonLists::ComputeListAverages(bool untimed, qint16 languageOffset) {
  // Players: No, name, Pos, #, time, ...; lines: No, line, #, time, ...
  for (int l = 0; l < 2; ++l) {
    std::vector<int>& order = displayOrder_[l];
    order.clear();
    order.push_back(scNo);
    order.push_back(scName);
    if (l == kPlayerList) order.push_back(scPos);
    order.push_back(scRank);
    for (int c = scTime; c <= scU2; ++c) order.push_back(c);
    if (l == kPlayerList) order.push_back(scPosHist);
  }

  noTime_ = untimed;
  // Without timed games, the per-minute view (2) is hidden, left empty, and neither derived nor
  // marked.
  const int last = untimed ? 1 : 2;
  for (int l = 0; l < 2; ++l) {
    views_[l][2].SetShown(!untimed);
    views_[l][1].Clear();
    views_[l][2].Clear();
  }

  SeasonListView& players = views_[kPlayerList][0];
  // A player's position is the code seen in the most games. On a tie, max_element picks the lowest
  // code. A non-digit counts as 0, and an empty history gives code 0. For example, "3312" gives 3
  // and "12" gives 1.
  for (int r = 0; r < players.Count(); ++r) {
    SeasonRow& row = players.Row(r);
    std::array<int, 10> counts{};
    for (QChar ch : row.cells[scPosHist]) {
      const int code = ch.isDigit() && ch.unicode() < 128 ? ch.unicode() - '0' : 0;
      ++counts[static_cast<size_t>(code)];
    }
    const int code = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
    row.cells[scPos] = Tr(1260 + code, languageOffset);
  }

  for (int l = 0; l < 2; ++l) {
    const SeasonListView& totals = views_[l][0];
    for (int v = 1; v < kViews; ++v) {
      views_[l][v].Reserve(totals.Count());
      // Copies take only the key and cells; Derive later sets bold and MarkView sets the marks.
      // The copies are made before view 0 is derived, so they start from the raw totals.
      for (const SeasonRow& row : totals.Rows()) {
        SeasonRow copy;
        copy.key = row.key;
        copy.cells = row.cells;
        views_[l][v].Add(std::move(copy));
      }
    }
    for (int v = 0; v <= last; ++v) Derive(views_[l][v], v, l == kPlayerList);
  }

  for (int l = 0; l < 2; ++l) {
    for (int v = 0; v <= last; ++v) MarkView(views_[l][v], v);
  }
}

void SeasonLists::Derive(SeasonListView& view, int v, bool players) {
  for (int r = 0; r < view.Count(); ++r) {
    SeasonRow& row = view.Row(r);
    auto cell = [&row](int c) -> QString& { return row.cells[static_cast<size_t>(c)]; };
    const QString& timeText = cell(scTime);
    // The time cell holds plain seconds after WriteSums and "m:ss" text once it has been derived.
    // Both forms are read as seconds.
    const double seconds = timeText.contains(u':') ? TimeToSeconds(timeText) : ToInt32(Val(timeText));
    double divisor = 1;
    int decimals = 0;
    if (v == 1) {
      divisor = Val(cell(scGames));
      decimals = 1;
    } else if (v == 2) {
      divisor = seconds / 60.0;
      decimals = players ? 2 : 1;
      // A player with no minutes is divided by 9999999, so the figures round to zero. A line with
      // no minutes keeps its totals.
      if (divisor == 0) divisor = players ? 9999999 : 1;
    }
    // A row with zero games is left as raw totals: not bold, with no rating and no rank.
    if (!(divisor > 0)) continue;
    // In the totals view, the divisor of 1 just turns seconds into time text. The per-game view
    // shows the average time per game.
    cell(scTime) = v == 2 ? QStringLiteral("--") : SecondsToTime(ToInt32(seconds / divisor));
    for (int c : kDividedColumns) cell(c) = FormatNumber(Val(cell(c)) / divisor, decimals);
    row.bold = true;
    // The rating is computed from the already divided cells: rebounds + points + assists + steals
    // + blocks − ((attempts − made) + turnovers). Example: 5 + 10 + 2 + 1 + 0 − ((9 − 4) + 3) =
    // 10, shown as "10.0".
    const double rating = Val(cell(scTr)) + Val(cell(scPoints)) + Val(cell(scAst)) + Val(cell(scSt)) +
                          Val(cell(scBs)) - ((Val(cell(scAttempts)) - Val(cell(scMade))) + Val(cell(scTo)));
    cell(scRating) = FormatNumber(rating, 1);
    // The rank is the row's position in the view's current order.
    cell(scRank) = QString::number(r + 1);
  }
}

void SeasonLists::MarkView(SeasonListView& view, int v) {
  const int n = view.Count();
  if (n == 0) return;
  // Marks cover the 50 columns from 2 to 51. Each cell is parsed once, with "%" removed and times
  // read as seconds.
  constexpr int kCols = kLastMarked - kFirstMarked + 1;
  std::vector<float> values(static_cast<size_t>(n) * kCols);
  std::array<float, kCols> high, low, mean;
  high.fill(-1000);
  low.fill(1000);
  mean.fill(0);
  for (int r = 0; r < n; ++r) {
    const SeasonRow& row = view.Row(r);
    for (int k = 0; k < kCols; ++k) {
      QString text = row.cells[static_cast<size_t>(k + kFirstMarked)];
      text.remove(u'%');
      const float x = static_cast<float>(text.contains(u':') ? TimeToSeconds(text) : Val(text));
      values[static_cast<size_t>(r) * kCols + k] = x;
      if (x > high[k]) high[k] = x;
      if (x < low[k]) low[k] = x;
      mean[k] += x;
    }
  }
  for (float& m : mean) m /= static_cast<float>(n);
  for (int r = 0; r < n; ++r) {
    SeasonRow& row = view.Row(r);
    row.marks.assign(row.cells.size(), Mark::None);
    for (int k = 0; k < kCols; ++k) {
      const int c = k + kFirstMarked;
      // The games column is never marked, nor is the per-minute view's "--" time.
      if (c == scGames || (c == scTime && v == 2)) continue;
      const float x = values[static_cast<size_t>(r) * kCols + k];
      Mark mark = Mark::None;
      // For PF, TF and TO, lower is better. The high test comes first, so when all rows are equal,
      // every row is marked Worst here and Best in the other branch.
      if (c == scPf || c == scTf || c == scTo) {
        if (x == high[k]) mark = Mark::Worst;
        else if (x == low[k]) mark = Mark::Best;
        else if (x <= mean[k]) mark = Mark::Good;
      } else {
        // Example: points of 20, 10 and 12 (mean 14) mark 20 Best, 10 Worst and 12 nothing.
        if (x == high[k]) mark = Mark::Best;
        else if (x == low[k]) mark = Mark::Worst;
        else if (x >= mean[k]) mark = Mark::Good;
      }
      row.marks[static_cast<size_t>(c)] = mark;
    }
  }
}

// All three views sort by the clicked column, each by its own values, so their row orders can
// differ. Ranks are renumbered after each sort.
void SeasonLists::ColumnClick(int list, int column) {
  for (SeasonListView& view : views_[list]) {
    view.Sort(column, false);
    for (int r = 0; r < view.Count(); ++r) view.Row(r).cells[scRank] = QString::number(r + 1);
  }
}

// If a view has no row with the key, that view's selection is cleared.
void SeasonLists::ItemClick(int list, const QString& key) {
  for (SeasonListView& view : views_[list]) view.Select(key);
}

// Maps the selected row to its selector entry: players by the number before the first space, lines
// by exact name. Returns -1 when nothing is selected or no entry matches.
int SeasonLists::DblClickEntry(int list, int view) const {
  const SeasonListView& v = views_[list][view];
  const int r = v.SelectedRow();
  if (v.Count() == 0 || r < 0) return -1;
  const SeasonRow& row = v.Row(r);
  const QStringList& entries = combo_[list];
  for (int i = 0; i < entries.size(); ++i) {
    const QString& e = entries.at(i);
    if (list == kPlayerList ? e.left(e.indexOf(u' ')) == row.cells[scNo] : e == row.cells[scName]) return i;
  }
  return -1;
}

}  // namespace season

/*
 * Keeps the state behind the player tab (0) and the line tab (1): the chosen selector entry, the
 * per-game rows, the record rows, the text of every figure label and the chart images.
 * Combo1_Click loads each ticked game through the host and adds one row per game in which the
 * chosen player or line appears. FilterPlayerGames then ticks rows from the host's filters, and
 * LoadPlayerTotals sums the ticked rows into totals, percents, per-game and per-minute views,
 * records, shot charts and zone tallies. Each recount starts from ClearPlayerTab. The page reads
 * figure texts through Caption, by label name and index.
 */
#include "season/lists/PlayerTabs.h"

#include "season/lists/SeasonLists.h"

#include "season/games/TeamCharts.h"

#include "platform/Colour.h"
#include "foundation/ToolbarKeys.h"
#include "foundation/CourtPictures.h"
#include "foundation/ShotMark.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace season {

namespace {

// The count labels (table B order) and the per-game column each one sums; -1 for jTRB.
struct CountLabel {
  const char* name;
  int column;
};
// The index of an entry here is its row in counts_ and totals. For example, jA is 27 and jTRB is
// 33, and the CountIndex names below must match these positions.
constexpr CountLabel kCounts[kCountLabels] = {
    {"jTOT", 12},   {"jTOTa", 13},  {"jTOTpts", 15}, {"jF2", 16},     {"jF2A", 17},   {"jF2pts", 19},
    {"jF3", 20},    {"jF3a", 21},   {"jF3pts", 23},  {"jFG", 28},     {"jFGA", 29},   {"jFGpts", 31},
    {"jFT", 24},    {"jFTa", 25},   {"jFTpts", 27},  {"jLU", 32},     {"jLUa", 33},   {"jLUpts", 35},
    {"jLUD", 36},   {"jLUDa", 37},  {"jLUDpts", 39}, {"jPB", 40},     {"jPBa", 41},   {"jPBpts", 43},
    {"jDK", 44},    {"jDKa", 45},   {"jDKpts", 47},  {"jA", 48},      {"jBS", 49},    {"jST", 50},
    {"jTO", 51},    {"jORB", 52},   {"jDRB", 53},    {"jTRB", -1},    {"jAUTRE", 55}, {"jAUTRE2", 56},
    {"jFAUTE", 9},  {"jTFaute", 10},
};
// Positions in kCounts used by the efficiency sum and the rebound total; moving an entry in
// kCounts means moving these too.
enum CountIndex { ciTot = 0, ciTotA = 1, ciTotPts = 2, ciA = 27, ciBS = 28, ciST = 29, ciTO = 30, ciORB = 31,
                  ciDRB = 32, ciTRB = 33 };

// Percent labels: name, the made and attempts count labels.
struct PercentLabel {
  const char* name;
  int made, attempts;
};
// made and attempts are kCounts indices: jFTpct uses 12 and 13 (jFT and jFTa), and jFGpct uses 9
// and 10.
constexpr PercentLabel kPercents[kPercentLabels] = {
    {"jTOTpct", 0, 1},  {"jF2pct", 3, 4},   {"jF3pct", 6, 7},   {"jFTpct", 12, 13}, {"jFGpct", 9, 10},
    {"jLUpct", 15, 16}, {"jLUDpct", 18, 19}, {"jPBpct", 21, 22}, {"jDKpct", 24, 25},
};

// A records row: its name (the text of string `id` in the language in force where the program
// has one, as the tab's figures show it) and the per-game column it compares.
struct RecordDef {
  const char* text;
  int column;
  int id = 0;
};
// column is the per-game cell each record compares: 15 is the totals group's points, 11 is Eff, 8
// is the time and 54 is the rebound sum.
constexpr RecordDef kRecordDefs[kRecords] = {
    {"PT", 15},        {"RAT", 11},       {"TIME", 8}, {"Made", 12}, {"Att", 13},       {"2PT", 16},
    {"3PT", 20},       {"FT", 24},        {"FG", 28},  {"LUL", 32, 1365}, {"LUR", 36, 1366}, {"PB", 40},
    {"DK", 44},        {"Ast", 48},       {"BS", 49},  {"ST", 50},   {"TO", 51},        {"OR", 52, 1371},
    {"DR", 53, 1372},  {"TR", 54},        {"U1", 55},  {"U2", 56},
};

// Builds the per-game columns. Columns 0 to 11 run from Date to Eff, followed by four columns per
// group (made, attempts, percent, points) at 12 + 4·k for nine groups. The nine other counts sit
// at 48 to 56, and the two shot columns at 57 and 58. A tag above 1000 makes GameHeader translate
// the header, and a width of 0 hides the column.
std::vector<SeasonColumn> MakeGameColumns() {
  std::vector<SeasonColumn> c;
  const auto add = [&c](const char* header, const char* tag, int width, Qt::Alignment a = Qt::AlignHCenter) {
    c.push_back({QString::fromUtf8(header), QString::fromLatin1(tag), width, a});
  };
  add("Date", "T", 1500, Qt::AlignLeft);
  add("Type", "T", 1100);
  add("Résultats", "1202T", 1100);
  add("VS", "T", 1800, Qt::AlignLeft);
  add("Saisie", "1303T", 1300);
  add("GAMEFILE", "T", 0, Qt::AlignLeft);
  add("TEAMID", "T", 0, Qt::AlignLeft);
  add("Pos", "T", 900);
  add("Temps", "1024", 800);
  add("PF", "", 500);
  add("TF", "", 500);
  add("Eff", "1025", 600);
  // The empty group's headers are M, A and %, while F2 gives F2M, F2A and F2%; every group ends
  // with PTS.
  for (const char* g : {"", "F2", "F3", "FT", "FG", "LL", "LR", "PB", "DK"}) {
    const QByteArray p(g);
    const QByteArray m = p.isEmpty() ? QByteArray("M") : p + "M";
    const QByteArray a = p.isEmpty() ? QByteArray("A") : p + "A";
    const QByteArray pc = p.isEmpty() ? QByteArray("%") : p + "%";
    add(m.constData(), "", 550);
    add(a.constData(), "", 550);
    add(pc.constData(), "", 750);
    add("PTS", "", 600);
  }
  for (const char* h : {"Ast", "BS", "ST", "TO", "OR", "DR", "TR", "U1", "U2"}) add(h, "", 550);
  add("2PT", "", 0, Qt::AlignLeft);
  add("3PT", "", 0, Qt::AlignLeft);
  return c;
}

// A stored coordinate: a number that fits 16 bits, taken to the nearest whole (halves to even).
bool ShotCoordinate(QStringView text, int& out) {
  bool ok = false;
  const double v = ShotCoordinateValue(text, &ok);
  if (!ok || !(v > -32768.5 && v < 32767.5)) return false;
  out = ToInt16(v);
  return true;
}

// True for the two input kinds that count as having no playing time; a game with either raises the
// minute warning.
bool IsUntimedInput(const QString& input, qint16 language) {
  return input == Tr(1302, language) || input == Tr(1271, language);
}

}  // namespace

// The views keep a pointer to this object's column vectors, so the columns are filled first and
// the views are bound to them in place.
PlayerTabs::PlayerTabs(SeasonHost& host, GameRecord& statsGame, SeasonLists& lists)
    : host_(host), statsGame_(statsGame), lists_(lists), gameColumns_(MakeGameColumns()) {
  // "WHERE" takes the rest of the list's width (the tab stretches it).
  recordColumns_ = {{QStringLiteral("WHAT"), QString(), 700, Qt::AlignLeft},
                    {QStringLiteral("RECORD"), QString(), 850, Qt::AlignHCenter},
                    {QStringLiteral("WHERE"), QString(), 2400, Qt::AlignLeft}};
  for (int t = 0; t < 2; ++t) {
    games_[t] = SeasonListView(&gameColumns_);
    records_[t] = SeasonListView(&recordColumns_);
  }
  // The line tab has no number: its number label reads "Line" for good.
  lblNO_[1] = Tr(1026, host_.LanguageOffset());
}

// Forgets both selections and both sets of rows, and blanks the figures of both tabs.
void PlayerTabs::Reset() {
  for (int t = 0; t < 2; ++t) {
    chosen_[t] = -1;
    games_[t].Clear();
    ClearPlayerTab(t);
  }
}

// --- Selection and the game walk ---

void PlayerTabs::ResetSelector(int tab) {
  chosen_[tab] = -1;
}

void PlayerTabs::ClearPlayerGames() {
  for (SeasonListView& g : games_) g.Clear();
}

// Handles a selector choice: stores the entry, then loads each ticked game through the host and
// adds a row wherever the chosen player (matched by jersey) or line (matched by name) appears.
// walking_ turns away a second call while a walk runs. A player entry such as "12 X Y" gives
// number "12" and name "X Y"; with no blank, the whole text is the number.
void PlayerTabs::Combo1_Click(int tab, int entry) {
  const QStringList& entries = lists_.ComboEntries(tab);
  if (walking_ || entry < 0 || entry >= entries.size()) return;
  walking_ = true;
  chosen_[tab] = entry;
  lblNom_[tab].clear();
  games_[tab].Clear();
  const QString text = entries.at(entry);
  const int list = tab == 0 ? kPlayerList : kLineList;
  QString filter;
  if (tab == 0) {
    const int blank = text.indexOf(u' ');
    lblNO_[0] = blank < 0 ? text : text.left(blank);
    lblNom_[0] = blank < 0 ? QString() : text.mid(blank + 1);
    lists_.ItemClick(list, u'J' + lblNO_[0]);
    filter = QStringLiteral("OJ") + lblNO_[0];
  } else {
    lblNom_[1] = text;
    lists_.ItemClick(list, u'L' + text);
    filter = QStringLiteral("OL") + text;
  }
  minWarning_[tab] = false;

  const QString count = host_.GameCountText();
  host_.ShowWait(Tr(1411, host_.LanguageOffset()).replace(QStringLiteral("XXX"), count),
                 std::max(1, static_cast<int>(Val(count))));
  const QString team = host_.Team();
  const qint16 jersey = ToInt16(Val(lblNO_[0]));
  int n = 1;
  for (const TickedGame& g : host_.TickedGames()) {
    host_.StepWait();
    // Our side is 0 when the team played as visitor and 1 otherwise; it selects the stats side and
    // the order of the score.
    const int side = team == g.visitor ? 0 : 1;
    statsGame_.FileName = g.path;
    host_.LoadStatsGame(statsGame_, g.path, filter);
    const PlayerStatRecord* record = nullptr;
    if (tab == 0) {
      // Roster slots are searched from 1, and the first slot with the jersey wins. A game with no
      // match adds no row and does not advance n, so the keys run P1, P2 and on with no gaps.
      for (int k = 1; k <= kRosterSlots && !record; ++k) {
        if (statsGame_.PlayerStats[side][k].Number == jersey) record = &statsGame_.PlayerStats[side][k];
      }
    } else {
      for (int s = 0; s < kLineSlots && !record; ++s) {
        if (statsGame_.LineStats[side][s].Name == lblNom_[1]) record = &statsGame_.LineStats[side][s];
      }
    }
    if (!record) continue;
    AddGameRow(tab, n++, g, side, *record);
    if (IsUntimedInput(g.input, host_.LanguageOffset())) minWarning_[tab] = true;
  }
  host_.CloseWait();
  walking_ = false;
  // Ticks the new rows from the current filters and counts them.
  FilterPlayerGames(tab);
}

// Fills one row in the layout of MakeGameColumns. Example: FgMade 3, F3Made 2 and FtMade 4 give
// made 9 and points 6+6+4 = 16. With 15 attempts, Or 1, Dr 3, Ast 2, St 1, Bs 0 and To 2, Eff is
// 16+1+3+2+1+0−(6+2) = 15.
void PlayerTabs::AddGameRow(int tab, int n, const TickedGame& g, int side, const PlayerStatRecord& r) {
  SeasonRow row;
  row.key = u'P' + QString::number(n);
  row.cells.resize(kGameColumns);
  auto& c = row.cells;
  c[0] = g.date;
  c[1] = g.type;
  const QString& ours = side == 0 ? g.visitorPoints : g.homePoints;
  const QString& theirs = side == 0 ? g.homePoints : g.visitorPoints;
  const double o = Val(ours), t = Val(theirs);
  // Uses 1195 when our score is higher, 1197 on a tie and 1196 otherwise; for example, 80 to 75
  // gives the 1195 text followed by " 80-75".
  const int letter = t < o ? 1195 : (t == o ? 1197 : 1196);
  c[2] = Tr(letter, host_.LanguageOffset()) + u' ' + ours + u'-' + theirs;
  // An away game's cell starts with "@ ", which the place filter checks.
  c[3] = side == 0 ? QStringLiteral("@ ") + g.home : g.visitor;
  c[4] = g.input;
  c[5] = g.path;
  // Only the player tab has a position; column 7 of the line tab stays empty.
  if (tab == 0) c[7] = Tr(1260 + PositionCode(r.Position), host_.LanguageOffset());
  c[8] = SecondsToTime(r.SecondsPlayed);
  c[9] = QString::number(r.Pf);
  c[10] = QString::number(r.Tf);
  // The two-point group sums the FG, LL, LR, PB and DK shots.
  const int f2m = r.FgMade + r.LlMade + r.LrMade + r.PbMade + r.DkMade;
  const int f2a = r.FgAtt + r.LlAtt + r.LrAtt + r.PbAtt + r.DkAtt;
  const int made = f2m + r.F3Made + r.FtMade;
  const int att = f2a + r.F3Att + r.FtAtt;
  const int pts = 2 * f2m + 3 * r.F3Made + r.FtMade;
  const int groups[9][3] = {{made, att, pts},
                            {f2m, f2a, 2 * f2m},
                            {r.F3Made, r.F3Att, 3 * r.F3Made},
                            {r.FtMade, r.FtAtt, r.FtMade},
                            {r.FgMade, r.FgAtt, 2 * r.FgMade},
                            {r.LlMade, r.LlAtt, 2 * r.LlMade},
                            {r.LrMade, r.LrAtt, 2 * r.LrMade},
                            {r.PbMade, r.PbAtt, 2 * r.PbMade},
                            {r.DkMade, r.DkAtt, 2 * r.DkMade}};
  for (int k = 0; k < 9; ++k) {
    c[static_cast<size_t>(12 + 4 * k)] = QString::number(groups[k][0]);
    c[static_cast<size_t>(13 + 4 * k)] = QString::number(groups[k][1]);
    c[static_cast<size_t>(14 + 4 * k)] = FormatPercent(groups[k][0], groups[k][1]);
    c[static_cast<size_t>(15 + 4 * k)] = QString::number(groups[k][2]);
  }
  const double eff = pts + r.Or + r.Dr + r.Ast + r.St + r.Bs - ((att - made) + r.To);
  c[11] = FormatNumber(eff, 0);
  const int others[] = {r.Ast, r.Bs, r.St, r.To, r.Or, r.Dr, r.Or + r.Dr, r.U1, r.U2};
  for (int k = 0; k < 9; ++k) c[static_cast<size_t>(48 + k)] = QString::number(others[k]);
  // The side's shot texts, which DrawPlayerShots reads later.
  c[57] = statsGame_.TeamShots2[side];
  c[58] = statsGame_.TeamShots3[side];
  row.bold = true;
  games_[tab].Add(std::move(row));
}

// --- Filters ---

void PlayerTabs::FilterPlayerGames(int tab) {
  // Blanks the tab's figures first. With no selection, the tab stays blank and its rows keep their
  // ticks.
  ClearPlayerTab(tab);
  if (chosen_[tab] < 0) return;
  const TabFilters f = host_.Filters(tab);
  const QString& placeCode = f.placeCode;
  const QString& typeSet = f.typeSet;
  const QString& inputSet = f.inputSet;
  const QString positionSet = tab == 0 ? f.positionSet : QString();
  // Sets are written as *a*b*, and a cell belongs to one when *cell* appears in it: "*A*B*" holds
  // "A" but not "AB".
  const auto contains = [](const QString& s, const QString& cell) {
    return s.contains(u'*' + cell + u'*');
  };
  SeasonListView& games = games_[tab];
  const QString& from = f.from;
  const QString& to = f.to;
  for (int r = 0; r < games.Count(); ++r) {
    SeasonRow& row = games.Row(r);
    // On the line tab, an empty position set passes every row; otherwise the row's position must
    // be in the set.
    const bool positionOk = (tab == 1 && positionSet.isEmpty()) || contains(positionSet, row.cells[7]);
    if (!positionOk || !contains(typeSet, row.cells[1]) || !contains(inputSet, row.cells[4])) {
      row.checked = false;
      continue;
    }
    bool ticked = true;
    // Dates are compared as text, inclusive at both ends, so the date texts must sort in date
    // order. With the switch on and neither bound set, no row passes.
    if (f.dateOn) {
      const QString& date = row.cells[0];
      if (!from.isEmpty() && !to.isEmpty()) ticked = from <= date && date <= to;
      else if (!from.isEmpty()) ticked = date >= from;
      else ticked = date <= to && !to.isEmpty();
    }
    // "01" keeps every place, "0" keeps only home games, "1" keeps only away games (cells starting
    // with "@"), and any other code keeps none.
    if (ticked && placeCode != QLatin1String("01")) {
      const bool away = row.cells[3].startsWith(u'@');
      if (placeCode == QLatin1String("0")) ticked = !away;
      else if (placeCode == QLatin1String("1")) ticked = away;
      else ticked = false;
    }
    row.checked = ticked;
  }
  LoadPlayerTotals(tab);
}

// --- Per-game list ---

QString PlayerTabs::GameHeader(int column) const {
  if (column == 55) return host_.UserStatAbbreviation(0);
  if (column == 56) return host_.UserStatAbbreviation(1);
  const SeasonColumn& c = gameColumns_[static_cast<size_t>(column)];
  const int id = static_cast<int>(Val(c.tag));
  return id > 1000 ? Tr(id, host_.LanguageOffset()) : c.header;
}

void PlayerTabs::GamesColumnClick(int tab, int column) { games_[tab].Sort(column, false); }

// Rows out of range are ignored. Otherwise the tab is recounted, unless nothing is chosen.
void PlayerTabs::GamesItemCheck(int tab, int row, bool ticked) {
  if (row < 0 || row >= games_[tab].Count()) return;
  games_[tab].Row(row).checked = ticked;
  ClearPlayerTab(tab);
  if (chosen_[tab] >= 0) LoadPlayerTotals(tab);
}

// --- Figures ---

void PlayerTabs::ClearPlayerTab(int tab) {
  // Only the player tab's number is cleared; the line tab's keeps its fixed text.
  if (tab == 0) lblNO_[0].clear();
  lblNom_[tab].clear();
  jGAME_[tab].clear();
  // The zone tallies are shared by both tabs, so clearing either tab empties them.
  zoneAttempts_.fill(0);
  zoneMade_.fill(0);
  SeasonListView& records = records_[tab];
  records.Clear();
  // Records are rebuilt with their names and empty value and place cells, so each recount starts
  // from nothing.
  for (int k = 0; k < kRecords; ++k) {
    SeasonRow row;
    row.key = u'R' + QString::number(k);
    const RecordDef& def = kRecordDefs[k];
    row.cells = {def.id ? Tr(def.id, host_.LanguageOffset()) : QString::fromLatin1(def.text), QString(), QString()};
    records.Add(std::move(row));
  }
  minWarning_[tab] = false;
  pictures_[2 * tab] = host_.PlayerCourt();
  pictures_[2 * tab + 1] = host_.ZoneTemplate();
  printCourt_[tab] = host_.PrintCourt();
  jEFF_[2 * tab].clear();
  jEFF_[2 * tab + 1].clear();
  // Each count label keeps six texts, three views per tab; this tab's texts are at 3·tab to
  // 3·tab+2.
  for (auto& label : counts_) {
    for (int i = 3 * tab; i < 3 * tab + 3; ++i) label[static_cast<size_t>(i)].clear();
  }
  for (auto& label : percents_) label[static_cast<size_t>(tab)].clear();
  jTEMPS_[2 * tab].clear();
  jTEMPS_[2 * tab + 1].clear();
}

// A higher value takes the record, bolds the row and sets its place. An equal value above 0
// replaces the place with this game's, followed by "+". Rows are visited in list order, so with 30
// in one game and 30 again in a later row, the place shown is the later row's with "+".
void PlayerTabs::UpdatePlayerRecord(int record, int column, const SeasonRow& game, int tab) {
  SeasonRow& r = records_[tab].Row(record);
  const QString& cell = game.cells[static_cast<size_t>(column)];
  const double oldValue = Val(r.cells[1]);
  const double newValue = Val(cell);
  const QString where = game.cells[0] + u' ' + game.cells[3];
  if (oldValue < newValue) {
    r.bold = true;
    r.cells[1] = cell;
    r.cells[2] = where;
  } else if (oldValue == newValue && oldValue > 0) {
    r.cells[2] = where + u'+';
  }
}

void PlayerTabs::LoadPlayerTotals(int tab) {
  const int chosen = chosen_[tab];
  const QStringList& entries = lists_.ComboEntries(tab);
  // ClearPlayerTab blanked these labels, so they are set again from the chosen entry.
  if (chosen >= 0 && chosen < entries.size()) {
    const QString& text = entries.at(chosen);
    if (tab == 0) {
      const int blank = text.indexOf(u' ');
      lblNO_[0] = blank < 0 ? text : text.left(blank);
      lblNom_[0] = blank < 0 ? QString() : text.mid(blank + 1);
    } else {
      lblNom_[1] = text;
    }
  }
  // b is the totals index of this tab's count texts; b+1 holds the per-game view and b+2 the
  // per-minute view.
  const int b = 3 * tab;
  int games = 0;
  qint64 seconds = 0;
  std::array<double, kCountLabels> totals{};
  const SeasonListView& list = games_[tab];
  for (int r = 0; r < list.Count(); ++r) {
    const SeasonRow& row = list.Row(r);
    if (!row.checked) continue;
    ++games;
    if (IsUntimedInput(row.cells[4], host_.LanguageOffset())) minWarning_[tab] = true;
    DrawPlayerShots(tab, row);
    for (int k = 0; k < kRecords; ++k) UpdatePlayerRecord(k, kRecordDefs[k].column, row, tab);
    const QString& time = row.cells[8];
    // Only cells containing ":" count as a time; other cells add 0.
    seconds += time.contains(u':') ? TimeToSeconds(time) : 0;
    for (int k = 0; k < kCountLabels; ++k) {
      if (kCounts[k].column >= 0) totals[static_cast<size_t>(k)] += Val(row.cells[static_cast<size_t>(kCounts[k].column)]);
    }
  }
  // jTRB has no column of its own, so its total is the sum of the two rebound totals.
  totals[ciTRB] = totals[ciORB] + totals[ciDRB];
  if (games > 0) {
    jGAME_[tab] = QString::number(games);
    jTEMPS_[2 * tab] = SecondsToTime(static_cast<qint32>(seconds));
    for (int k = 0; k < kCountLabels; ++k) counts_[static_cast<size_t>(k)][static_cast<size_t>(b)] = FormatNumber(totals[static_cast<size_t>(k)], 0);
  }
  // The report menu entry is enabled only while at least one row is ticked; with none ticked, the
  // figures stay blank.
  host_.SetMenuEnabled(tab == 0 ? toolbar_keys::stRAPJOUEUR : toolbar_keys::stRAPLIGNE, games > 0);
  if (games == 0) return;

  for (int p = 0; p < kPercentLabels; ++p) {
    percents_[static_cast<size_t>(p)][static_cast<size_t>(tab)] =
        FormatPercent(totals[static_cast<size_t>(kPercents[p].made)], totals[static_cast<size_t>(kPercents[p].attempts)]);
  }
  DrawPlayerZoneChart(tab);

  for (int v = 1; v <= 2; ++v) {
    // While a ticked game has no playing time (the notice is up) the per-minute view stays
    // empty, as the season lists and the printed report leave theirs: its points would be
    // divided by the other games' minutes.
    if (v == 2 && minWarning_[tab]) continue;
    // The per-game view divides by the number of ticked games, and the per-minute view by the
    // minutes played. For example, 1800 s gives 30 minutes, so 45 points show as 1.50.
    const double divisor = v == 1 ? games : static_cast<double>(seconds) / 60.0;
    if (!(divisor > 0)) continue;
    // The average time per game, rounded to whole seconds.
    if (v == 1) jTEMPS_[2 * tab + 1] = SecondsToTime(ToInt32(static_cast<double>(seconds) / games));
    std::array<double, kCountLabels> shown{};
    for (int k = 0; k < kCountLabels; ++k) {
      const QString text = FormatNumber(totals[static_cast<size_t>(k)] / divisor, 2);
      counts_[static_cast<size_t>(k)][static_cast<size_t>(b + v)] = text;
      // The efficiency is summed from the texts as shown, at two decimals, so it agrees with the
      // screen: 16 points over 3 games shows 5.33, and 5.33 is what enters the sum.
      shown[static_cast<size_t>(k)] = Val(text);
    }
    const double eff = shown[ciTotPts] + shown[ciTRB] + shown[ciA] + shown[ciST] + shown[ciBS] -
                       ((shown[ciTotA] - shown[ciTot]) + shown[ciTO]);
    // jEFF at 2·tab holds the per-game view and at 2·tab+1 the per-minute view.
    jEFF_[2 * tab + (v - 1)] = FormatNumber(eff, 1);
  }
}

// Looks up a label's text by object name and index; an unknown name or an index out of range gives
// an empty text.
QString PlayerTabs::Caption(const QString& name, int index) const {
  const auto at = [index](const auto& array) -> QString {
    return index >= 0 && index < static_cast<int>(array.size()) ? array[static_cast<size_t>(index)] : QString();
  };
  if (name == QLatin1String("lblNO")) return at(lblNO_);
  if (name == QLatin1String("lblNom")) return at(lblNom_);
  if (name == QLatin1String("jGAME")) return at(jGAME_);
  if (name == QLatin1String("jTEMPS")) return at(jTEMPS_);
  if (name == QLatin1String("jEFF")) return at(jEFF_);
  for (int k = 0; k < kCountLabels; ++k) {
    if (name == QLatin1String(kCounts[k].name)) return at(counts_[static_cast<size_t>(k)]);
  }
  for (int p = 0; p < kPercentLabels; ++p) {
    if (name == QLatin1String(kPercents[p].name)) return at(percents_[static_cast<size_t>(p)]);
  }
  return QString();
}

// Lists each caption name with how many indices it has: 2 for one per tab, 4 for two views per tab
// and 6 for three. The list is built once, on the first call.
const std::vector<std::pair<QString, int>>& PlayerTabs::CaptionNames() {
  static const std::vector<std::pair<QString, int>> names = [] {
    std::vector<std::pair<QString, int>> n = {{QStringLiteral("lblNO"), 2},
                                              {QStringLiteral("lblNom"), 2},
                                              {QStringLiteral("jGAME"), 2},
                                              {QStringLiteral("jTEMPS"), 4},
                                              {QStringLiteral("jEFF"), 4}};
    for (const CountLabel& c : kCounts) n.emplace_back(QString::fromLatin1(c.name), 6);
    for (const PercentLabel& p : kPercents) n.emplace_back(QString::fromLatin1(p.name), 2);
    return n;
  }();
  return names;
}

// --- Charts ---

void PlayerTabs::DrawPlayerShots(int tab, const SeasonRow& row) {
  // Stamps each shot of a ticked game on the tab's court chart and on its print copy, and counts
  // the shot in its zone. A cell is read as items that each end in ","; each item is "s-x-y",
  // where an s starting with "0" marks a miss.
  QImage& chart = pictures_[2 * tab];
  QImage& print = printCourt_[tab];
  const QImage& zoneMap = host_.ZoneMap();
  for (int column : {57, 58}) {
    const QString& cell = row.cells[static_cast<size_t>(column)];
    if (cell.isEmpty()) continue;
    const QList<QStringView> items = QStringView(cell).split(u',');
    // Only items followed by ",": the last part is never an item.
    for (qsizetype i = 0; i + 1 < items.size(); ++i) {
      const QList<QStringView> f = items.at(i).split(u'-');
      int x = 0, y = 0;
      if (f.size() < 3 || !ShotCoordinate(f.at(1), x) || !ShotCoordinate(f.at(2), y)) continue;
      const bool made = !items.at(i).startsWith(u'0');
      // The same place on the chart the tab shows and on the copy the reports print.
      const int cx = WholeMarkCentre(static_cast<int>(std::floor(x * 1.25 + 0.5)), court::kPlayerCourtWidth);
      const int cy = WholeMarkCentre(static_cast<int>(std::floor(y * 1.25 + 0.5)), court::kPlayerCourtHeight);
      // Made and missed shots get different colours on the tab's chart. The print copy uses one
      // colour for both and tells them apart by the made flag.
      StampShotMark(chart, cx, cy, ToQRgb(made ? 0xFF00 : 0xFF), made, ToQRgb(0));
      StampShotMark(print, cx, cy, ToQRgb(0), made, ToQRgb(0));
      if (zoneMap.isNull()) continue;
      // Zones are looked up at the stored, unscaled coordinates; zone numbers outside 0 to
      // kZones−1 are not counted.
      const int zone = ZoneNumber(zoneMap, x, y);
      if (zone < 0 || zone >= court::kZones) continue;
      ++zoneAttempts_[static_cast<size_t>(zone)];
      if (made) ++zoneMade_[static_cast<size_t>(zone)];
    }
  }
}

// Starts again from the template each time, so earlier colouring does not remain; with no
// template, the chart stays null.
void PlayerTabs::DrawPlayerZoneChart(int tab) {
  QImage& chart = pictures_[2 * tab + 1];
  chart = host_.ZoneTemplate();
  if (chart.isNull()) return;
  ColourZoneChart(chart, zoneMade_, zoneAttempts_, ZoneSide::Own, 100 + tab);
}

void PlayerTabs::Command2_Click(int tab) {
  // Both pictures of the tab flip together, so whatever relation they had is kept.
  pictureShown_[2 * tab] = !pictureShown_[2 * tab];
  pictureShown_[2 * tab + 1] = !pictureShown_[2 * tab + 1];
}

}  // namespace season

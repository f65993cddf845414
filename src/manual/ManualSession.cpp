/*
 * Drives the manual totals window over Module1's LiveGame. GAMEIDLoad reads the game file, fills
 * the roster slots and rebuilds each player's shot lists from the field-goal events; LoadStat then
 * turns the current team's records into rows of list 0. The selection (key lblID_ plus list
 * lblLV_) fills the panel labels_. Counter presses and court clicks change labels_ first, then
 * copy them into the row cells and, for a list-0 player with a slot, into his PlayerStatRecord and
 * shots_. The shot bar numbers the selected row's shots across both kinds, two-pointers first, and
 * DrawPlayerShots paints them only once setHitCourt has given a court.
 */
#include "manual/ManualSession.h"

#include "platform/Colour.h"
#include "foundation/CourtPictures.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameLoader.h"
#include "foundation/NotSavedFile.h"
#include "foundation/Settings.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QPainter>

#include <algorithm>

using namespace manual;

namespace {

// Every count shown or stored by this window stops at this value; the pair checks refuse a further
// press once made plus missed reaches it.
constexpr int kMaxCount = kMaxPressedCount;
constexpr qint32 kMadeColour = 65280;
constexpr qint32 kMissedColour = 255;
// The key of "no row selected", and also the cell text that BlankZeroSubItems turns into an empty
// cell.
const QString kNone = QStringLiteral("0");
const QString kComma = QStringLiteral(",");

// Zero or a negative count shows as an empty label, e.g. 3 gives "3" and 0 or -1 gives "".
QString CountText(int v) { return v <= 0 ? QString() : QString::number(v); }

// The position code of a roster value "code,name"; -1 when it has none from 0 to 9.
int PositionCode(const QString& value) {
  const qsizetype comma = value.indexOf(u',');
  const double code = comma < 0 ? -1 : Val(value.left(comma));
  // Only a whole number from 0 to 9 before the comma counts: "4,Name" gives 4, while "4.5,Name" or
  // a value without a comma gives -1.
  return code >= 0 && code <= 9 && code == static_cast<int>(code) ? static_cast<int>(code) : -1;
}

// The text before the first "-" of a user-statistic label, and the text after it.
QString LabelAbbreviation(const QString& label) { return GetField(label, QStringLiteral("-"), 1); }
// "PTS-Points" gives "Points"; a label without a dash has no description.
QString LabelDescription(const QString& label) {
  const qsizetype dash = label.indexOf(u'-');
  return dash < 0 ? QString() : label.mid(dash + 1);
}

}  // namespace

// The shared state and the sink are held by reference, so both must outlive the session.
ManualSession::ManualSession(Module1& m, MessageSink& sink, QObject* parent) : QObject(parent), m_(m), sink_(sink) {}

QString ManualSession::text(int id) const { return Tr(id, m_.LanguageOffset); }

// A caption whose value is 1 selects the scanned list; anything else, empty included, selects the
// game list.
int ManualSession::ToListIndex(const QString& caption) { return Val(caption) == 1 ? 1 : 0; }

// The RGB32 copy is the one both the hit test and every redraw start from, and resetting court_
// drops any shots painted on the old court.
void ManualSession::setHitCourt(const QImage& court) {
  hitCourt_ = court.convertToFormat(QImage::Format_RGB32);
  court_ = hitCourt_;
  Q_EMIT courtChanged();
}

// ---------------------------------------------------------------------------------------------
// Game load

void ManualSession::GAMEIDLoad() {
  GameRecord& g = game();
  LoadGameFile(m_, g, events_, false, sink_);
  // SaveManualGame later removes the period sections 2 to this number, since the load read them.
  periodsRead_ = g.CurrentPeriod;
  // Set before languageChanged so that it fills the title and the user-statistic tooltips.
  loaded_ = true;
  for (int i = 0; i < 2; ++i) {
    userStatHeaders_[i] = LabelAbbreviation(g.UserStat[i]);
    userStatCaptions_[i] = userStatHeaders_[i];
  }
  languageChanged();
  teamItems_.clear();
  for (int t = 0; t < kTeams; ++t) teamItems_ << g.TeamAbb[t] + u'-' + g.TeamCategory[t];
  // Until setTeamIndex below, -1 keeps cmdZERO_Click from acting on a half-loaded game.
  teamIndex_ = -1;
  currentTeam_ = 0;
  Q_EMIT teamsChanged();

  // The roster slots must hold their jerseys before loadShotLists, which finds a shot's player by
  // matching his jersey against these slots.
  loadRosters();

  {
    // The block limits the read sink to the statistics pass; eventsLeftOut_ keeps the count it
    // returns.
    ToldOnce::Read sink(told_, g.FileName, sink_);
    eventsLeftOut_ = ComputeGameStats(g, events_, QStringLiteral("NO"), sink, m_.LanguageOffset);
  }

  loadShotLists();
  // The baseline for hasUnsavedEntries: right after a load nothing counts as unsaved.
  savedEntries_ = ManualEventsSummary(g, shots_);
  loadedPath_ = g.FileName;
  // KeepUnsavedEntries writes from this snapshot, so the header and rosters it copies are those of
  // this load.
  loadedFile_ = platform::ProfileStore::instance().snapshot(g.FileName);

  // The main team first: a value other than 1 names the visitor.
  const int main = g.MainTeam == 1 ? 1 : 0;
  currentTeam_ = main;
  LoadStat();
  setTeamIndex(main);
}

void ManualSession::languageChanged() {
  if (loaded_) {
    title_ = text(1401) + QStringLiteral(" - ") + game().FileName;
    for (int i = 0; i < 2; ++i) userStatTooltips_[i] = LabelDescription(game().UserStat[i]) + text(1393);
    // The players' positions, in the records and in the game list's cells.
    for (int t = 0; t < kTeams; ++t) {
      // Only rows of the current team's game list can show the text, so only they are updated, and
      // rowChanged is sent only when the cell text really changes.
      for (int k = 1; k <= kRosterSlots; ++k) {
        PlayerStatRecord& p = game().PlayerStats[t][k];
        if (p.Number <= -1) continue;
        const int code = positionCodes_[t][k];
        // A code from 0 to 9 takes text 1260 to 1269; no code gives "---".
        p.Position = code < 0 ? QStringLiteral("---") : text(1260 + code);
        if (t != currentTeam_) continue;
        const QString key = QStringLiteral("K") + QString::number(p.Number);
        ManualRow* row = lists_[0].find(key);
        if (!row || row->cells[kSubPosition] == p.Position) continue;
        row->cells[kSubPosition] = p.Position;
        Q_EMIT rowChanged(0, key);
      }
    }
  }
  // The origin is refilled only while a row is shown: text 1297 for the game list, 1298 for the
  // scanned list.
  if (!lblSOURCE_.isEmpty()) lblSOURCE_ = text(1297 + selectedList());
  Q_EMIT titleChanged();
  Q_EMIT teamsChanged();
  Q_EMIT panelChanged();
}

void ManualSession::loadRosters() {
  GameRecord& g = game();
  const auto teams = RosterKeysInFileOrder(m_, g.FileName);
  bool tooMany = false, repeated = false;
  // Every slot starts with no known position, so a slot left empty by this load shows "---".
  for (auto& codes : positionCodes_) codes.fill(-1);
  for (int t = 0; t < kTeams; ++t) {
    int slot = 0;
    for (const RosterKey& key : teams[t]) {
      // Only the slots already filled in this load are checked, so an earlier game's jerseys in
      // higher slots do not count as taken.
      const bool taken = std::any_of(g.PlayerStats[t].begin() + 1, g.PlayerStats[t].begin() + 1 + slot,
                                     [&](const PlayerStatRecord& p) { return p.Number == key.number; });
      if (taken) {
        repeated = true;  // the first player with that jersey keeps it
        continue;
      }
      // Keys past the last slot are dropped; the message is shown once after both teams, not per
      // key.
      if (slot == kRosterSlots) {
        tooMany = true;
        continue;
      }
      PlayerStatRecord& p = g.PlayerStats[t][++slot];
      p.Number = key.number;
      const int code = PositionCode(key.value);
      positionCodes_[t][slot] = code;
      p.Position = code < 0 ? QStringLiteral("---") : text(1260 + code);
      const qsizetype comma = key.value.indexOf(u',');
      // The name is the text after the first comma, or the whole value when there is none.
      p.Name = comma < 0 ? key.value : key.value.mid(comma + 1);
    }
    // A team whose roster has exactly one key is flagged as having no player detail.
    g.NoPlayerDetail[t] = teams[t].size() == 1;
  }
  if (tooMany) sink_.showMessage(text(1139), text(1084));
  if (repeated) sink_.showMessage(text(1139), text(1224));
}

void ManualSession::loadShotLists() {
  // Every list is cleared first, so a player with no field-goal event ends with empty lists.
  for (auto& team : shots_)
    for (auto& slot : team)
      for (QString& list : slot) list.clear();
  const GameRecord& g = game();
  for (const EventItem& item : events_.items()) {
    const QString& r = item.listRecord;
    if (r.startsWith(u'E')) continue;  // a deleted event places no shot
    if (!r.contains(QStringLiteral(",G"))) continue;
    // The third field is the event code, e.g. "GF3A": "GFG" is a two-point try, "GF3" a
    // three-point one, and an "A" in the code marks a miss.
    const QString code = GetField(r, kComma, 3).trimmed();
    const QStringView base = QStringView(code).left(3);
    if (base != u"GFG" && base != u"GF3") continue;
    const int kind = base == u"GF3" ? 1 : 0;
    const QString who = GetField(r, kComma, 4);
    // The first character of the fourth field is the team digit; the jersey is read from its third
    // character on.
    const QChar teamDigit = who.isEmpty() ? QChar() : who.at(0);
    if (teamDigit != u'0' && teamDigit != u'1') continue;
    const int team = teamDigit.digitValue();
    const double jersey = Val(who.mid(2));
    // Positions are whole pixels of the court frame.
    const int x = std::clamp<int>(ToInt16(Val(GetField(r, kComma, 5))), 0, 125);
    const int y = std::clamp<int>(ToInt16(Val(GetField(r, kComma, 6))), 0, 199);
    const QChar made = code.contains(u'A') ? u'0' : u'1';
    // The shot goes to the first slot holding that jersey; with no such slot it is dropped. E.g.
    // "GF3A" at (40,60) for jersey 7 in slot 3 of team 0 appends ",0-40-60" to shots_[0][3][1].
    for (int k = 1; k <= kRosterSlots; ++k) {
      if (g.PlayerStats[team][k].Number != jersey) continue;
      shots_[team][k][kind] += u',' + QString(made) + u'-' + QString::number(x) + u'-' + QString::number(y);
      break;
    }
  }
}

void ManualSession::setTeamIndex(int index) {
  // Any index other than 1 shows the visitor.
  teamIndex_ = index == 1 ? 1 : 0;
  Q_EMIT teamsChanged();
  cmbTEAM_Click();
}

void ManualSession::cmbTEAM_Click() {
  currentTeam_ = teamIndex_ == 1 ? 1 : 0;
  // The selection is emptied before LoadStat, so LoadStat does not select a player of the other
  // team again.
  if (lblID_ != kNone) {
    lblID_ = kNone;
    lblID_Change();
  }
  LoadStat();
  // Key "0" with reset clears the court and sets the shot bar back to 0.
  DrawPlayerShots(kNone, true);
}

// ---------------------------------------------------------------------------------------------
// Lists and panel

void ManualSession::LoadStat() {
  ManualList& list = lists_[0];
  list.clear();
  const GameRecord& g = game();
  for (int k = 1; k <= kRosterSlots; ++k) {
    const PlayerStatRecord& p = g.PlayerStats[currentTeam_][k];
    if (p.Number <= -1) continue;
    // Row keys are "K" and the jersey, and cell 0 holds the jersey; a row that add does not give
    // is skipped.
    ManualRow* row = list.add(QStringLiteral("K") + QString::number(p.Number), QString::number(p.Number));
    if (!row) continue;
    auto& c = row->cells;
    c[kSubName] = p.Name;
    c[kSubPosition] = p.Position;
    // Missed counts are derived as attempts minus made, e.g. FgAtt 7 with FgMade 4 shows 4 made
    // and 3 missed.
    const std::array<int, 24> counts = {p.FgMade, p.FgAtt - p.FgMade, p.F3Made, p.F3Att - p.F3Made,
                                        p.FtMade, p.FtAtt - p.FtMade, p.LlMade, p.LlAtt - p.LlMade,
                                        p.LrMade, p.LrAtt - p.LrMade, p.PbMade, p.PbAtt - p.PbMade,
                                        p.DkMade, p.DkAtt - p.DkMade, p.Or,     p.Dr,
                                        p.St,     p.Bs,     p.To,     p.Pf,
                                        p.Tf,     p.Ast,    p.U1,     p.U2};
    for (int i = 0; i < 24; ++i) c[kSubFgMade + i] = QString::number(counts[i]);
    c[kSubFgList] = shots_[currentTeam_][k][0];
    c[kSubF3List] = shots_[currentTeam_][k][1];
  }
  BlankZeroSubItems();
  // Rows are ordered by numeric jersey, so "9" comes before "10"; the stable sort keeps slot order
  // among equal values.
  std::stable_sort(list.rows().begin(), list.rows().end(),
                   [](const ManualRow& a, const ManualRow& b) { return Val(a.cells[0]) < Val(b.cells[0]); });
  Q_EMIT listReset(0);
  // A player of the game list who was selected is selected again, with his new figures.
  if (lblID_ != kNone && selectedList() == 0) {
    if (list.find(lblID_)) {
      lvwSTAT_ItemClick(0, lblID_);
    } else {
      lblID_ = kNone;
      lblID_Change();
      DrawPlayerShots(kNone, true);
    }
  }
}

void ManualSession::BlankZeroSubItems() {
  // Cell 0, the jersey, is kept even when it reads "0".
  for (ManualList& list : lists_)
    for (ManualRow& row : list.rows())
      for (int i = 1; i < kCells; ++i)
        if (row.cells[i] == kNone) row.cells[i].clear();
}

void ManualSession::lvwSTAT_ItemClick(int lv, const QString& clicked) {
  // Copied first, because the caller may pass lblID_ itself, which the next lines set to "0".
  const QString key = clicked;  // the caller may pass the selection itself, emptied below
  // Emptying the selection first makes setSelection see a change, so a click on the row already
  // selected still refills the panel.
  if (lblID_ != kNone) {
    lblID_ = kNone;
    lblID_Change();
  }
  setSelection(lv, key);
  DrawPlayerShots(key, true);
}

void ManualSession::setSelection(int lv, const QString& key) {
  lblLV_ = QString::number(lv == 1 ? 1 : 0);
  // An unchanged key only refreshes the window; the panel keeps its labels.
  if (key == lblID_) {
    Q_EMIT panelChanged();
    return;
  }
  lblID_ = key;
  lblID_Change();
}

void ManualSession::lblID_Change() {
  lblSOURCE_.clear();
  lblNO_.clear();
  for (QString& l : labels_) l.clear();
  const int lv = selectedList();
  if (lblID_ != kNone) {
    // A key not found in the selected list leaves the panel empty.
    if (const ManualRow* row = list(lv).find(lblID_)) {
      lblNO_ = row->cells[0];
      lblSOURCE_ = text(1297 + lv);
      for (int s = kSubFgMade; s <= kSubLastCounter; ++s) labels_[s] = row->cells[s];
    }
  }
  if (selectionHook) selectionHook();
  // The game list always allows counter presses; the scanned list allows them only with page
  // format 1.
  countersEnabled_ = lv == 0 || pageFormat_ == 1;
  Q_EMIT panelChanged();
}

bool ManualSession::labelDoubtful(int subItem) const {
  // Only rows of the scanned list carry doubt marks; for anything else the answer is false.
  if (lblID_ == kNone || selectedList() != 1 || subItem < 0 || subItem >= kCells) return false;
  const ManualRow* row = list(1).find(lblID_);
  return row && row->Doubtful(subItem);
}

const QString& ManualSession::label(int subItem) const {
  // An index outside the counters returns a static empty string, so the returned reference stays
  // valid.
  static const QString empty;
  return subItem >= kSubFgMade && subItem <= kSubLastCounter ? labels_[subItem] : empty;
}

void ManualSession::setLabel(int subItem, const QString& t) {
  if (subItem < kSubFgMade || subItem > kSubLastCounter) return;
  labels_[subItem] = t;
  Q_EMIT panelChanged();
}

int ManualSession::labelValue(int subItem) const { return ToInt32(Val(label(subItem))); }

void ManualSession::setCountLabel(int subItem, int value) {
  labels_[subItem] = CountText(std::min(value, kMaxCount));
}

ManualRow* ManualSession::selectedRow() { return lblID_ == kNone ? nullptr : list(selectedList()).find(lblID_); }

int ManualSession::selectedSlot() const {
  // "K12" gives jersey 12, which is looked up among the current team's slots.
  const double jersey = Val(lblID_.mid(1));
  for (int k = 1; k <= kRosterSlots; ++k)
    if (game().PlayerStats[currentTeam_][k].Number == jersey) return k;
  return 0;
}

QStringList ManualSession::JerseysInListOrder(int team) const {
  QStringList jerseys;
  for (int k = 1; k <= kRosterSlots; ++k) {
    // Any team index other than 1 reads the visitor, in slot order rather than list order.
    const qint16 n = game().PlayerStats[team == 1 ? 1 : 0][k].Number;
    if (n > -1) jerseys << QString::number(n);
  }
  return jerseys;
}

// ---------------------------------------------------------------------------------------------
// Counter buttons

void ManualSession::CounterMouseDown(const CounterButton& b, int index, int mouseButton) {
  if (lblID_ == kNone) return;
  const int lv = selectedList();
  const int slot = lv == 0 ? selectedSlot() : 0;
  // Only the second button of a pair is a miss; its review box lies five columns on, e.g. column 2
  // missed gives 7.
  const int missedIndex = b.pair && index == 1 ? 1 : 0;
  if (reviewHook) reviewHook(b.column + 5 * missedIndex);
  const int step = mouseButton == 2 ? -1 : 1;
  const int sub = b.subItem + missedIndex;
  // Only an increase is refused at the cap; a decrease is always allowed, and a count at or below
  // 0 shows as empty.
  if (b.pair && step > 0 && labelValue(b.subItem) + labelValue(b.subItem + 1) >= kMaxCount) return;
  setCountLabel(sub, labelValue(sub) + step);
  PlayerStatRecord* p = slot > 0 ? &game().PlayerStats[currentTeam_][slot] : nullptr;
  if (p) {
    // The record takes the made label, and a pair's attempts take made plus missed: made 3 and
    // missed 2 with a left press on missed give count 3 and attempts 6.
    p->*b.count = labelValue(b.subItem);
    if (b.pair) p->*b.att = labelValue(b.subItem) + labelValue(b.subItem + 1);
  }
  if (ManualRow* row = selectedRow()) {
    row->cells[b.subItem] = labels_[b.subItem];
    if (b.pair) row->cells[b.subItem + 1] = labels_[b.subItem + 1];
    row->doubtful[sub].clear();  // the user has set the value
    // The scanned-list hook hears only of counter changes made while that list is selected.
    if (lv == 1 && scannedEditHook) scannedEditHook({lblID_, sub, false, false, QString(), {}});
  }
  Q_EMIT panelChanged();
  Q_EMIT rowChanged(lv, lblID_);
}

void ManualSession::cmdZERO_Click() {
  // -1 before a load, so nothing is reset.
  if (teamIndex_ != 0 && teamIndex_ != 1) return;  // no game shown
  const int t = teamIndex_;
  for (int k = 1; k <= kRosterSlots; ++k) {
    PlayerStatRecord& p = game().PlayerStats[t][k];
    // During a replacing import, format 1 resets every counter but the field goals, together with
    // the playing time; format 2 resets only the field goals and the shot lists. Outside such an
    // import both parts run; any other format resets nothing.
    if (!replaceMode_ || pageFormat_ == 1) {
      for (qint32 PlayerStatRecord::*f :
           {&PlayerStatRecord::Ast, &PlayerStatRecord::U1, &PlayerStatRecord::U2, &PlayerStatRecord::Bs,
            &PlayerStatRecord::Dr, &PlayerStatRecord::Pf, &PlayerStatRecord::FtMade, &PlayerStatRecord::FtAtt,
            &PlayerStatRecord::LrMade, &PlayerStatRecord::LrAtt, &PlayerStatRecord::LlMade, &PlayerStatRecord::LlAtt,
            &PlayerStatRecord::Or, &PlayerStatRecord::PbMade, &PlayerStatRecord::PbAtt, &PlayerStatRecord::DkMade,
            &PlayerStatRecord::DkAtt, &PlayerStatRecord::St, &PlayerStatRecord::Tf, &PlayerStatRecord::To})
        p.*f = 0;
      p.SecondsPlayed = 0;
      // -1 as the entry clock, where every other field here is set to 0.
      p.EntryClock = -1;
    }
    if (!replaceMode_ || pageFormat_ == 2) {
      p.F3Made = p.F3Att = p.FgMade = p.FgAtt = 0;
      shots_[t][k][0].clear();
      shots_[t][k][1].clear();
    }
  }
  // Only the game list is rebuilt; the scanned list keeps its cells.
  LoadStat();
}

// ---------------------------------------------------------------------------------------------
// Shots on the court

const QString& ManualSession::shotList(int team, int slot, int kind) const {
  static const QString empty;
  // Kinds 27 and 28 map to lists 0 and 1; any other team, slot or kind reads a static empty
  // string.
  if (team < 0 || team >= kTeams || slot < 1 || slot > kRosterSlots || (kind != kKindFg && kind != kKindF3)) return empty;
  return shots_[team][slot][kind - kKindFg];
}

void ManualSession::setShotList(int team, int slot, int kind, const QString& t) {
  if (team < 0 || team >= kTeams || slot < 1 || slot > kRosterSlots || (kind != kKindFg && kind != kKindF3)) return;
  shots_[team][slot][kind - kKindFg] = t;
}

void ManualSession::setBarMin(int v) {
  bar_.min = v;
  if (bar_.value < bar_.min) setBarValue(bar_.min);
  Q_EMIT courtChanged();
}

void ManualSession::setBarMax(int v) {
  // The maximum is capped like the counts, and the value is pulled down only while the range is
  // not empty.
  bar_.max = std::min(v, kMaxCount);
  if (bar_.max >= bar_.min && bar_.value > bar_.max) setBarValue(bar_.max);
  Q_EMIT courtChanged();
}

void ManualSession::setBarValue(int v) {
  // The value is clamped only while min is at most max.
  if (bar_.min <= bar_.max) v = std::clamp(v, bar_.min, bar_.max);
  if (v == bar_.value) return;
  bar_.value = v;
  // The change event redraws, unless a redraw is under way and ends with the new value.
  if (!drawing_ && lblID_ != kNone) DrawPlayerShots(lblID_, false);
  Q_EMIT courtChanged();
}

void ManualSession::setShotBarValue(int value) { setBarValue(value); }

void ManualSession::DrawPlayerShots(const QString& key, bool reset) {
  drawing_ = true;
  court_ = hitCourt_;
  if (reset) {
    setBarMin(0);
    setBarValue(0);
    setBarMax(0);
  }
  // Shot lists live in the row cells whose index is the kind, 27 or 28.
  const ManualRow* row = key == kNone ? nullptr : list(selectedList()).find(key);
  if (row && !court_.isNull()) {
    QPainter painter(&court_);
    int counter = 0;
    for (int kind : {kKindFg, kKindF3}) {
      const QString rest = row->cells[kind].mid(1);
      if (rest.isEmpty()) continue;
      // The leading comma is cut, so n items have n-1 commas: ",1-10-20,0-30-40" gives 2.
      const int n = CountOccurrences(rest, kComma) + 1;
      if (reset) {
        // After reset the value is 0, so raising the minimum to 1 moves the value to 1, and the
        // first shot drawn is highlighted.
        setBarMax(bar_.max + n);
        setBarMin(1);
      }
      for (int j = 1; j <= n; ++j) {
        // The counter runs over both kinds, two-pointers first: with 2 two-pointers and 1
        // three-pointer, bar value 3 marks the three-pointer.
        ++counter;
        const QString item = GetField(rest, kComma, j);
        const int x = ToInt16(Val(GetField(item, QStringLiteral("-"), 2)));
        const int y = ToInt16(Val(GetField(item, QStringLiteral("-"), 3)));
        const bool highlighted = counter == bar_.value;
        // An item starting with "0" is a miss; any other item is drawn as made.
        painter.setPen(ToQColor(item.startsWith(u'0') ? kMissedColour : kMadeColour));
        painter.setBrush(highlighted ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        const int r = highlighted ? 3 : 2;
        painter.drawEllipse(QPoint(x, y), r, r);
      }
    }
  }
  drawing_ = false;
  Q_EMIT courtChanged();
}

void ManualSession::Court_MouseDown(int mouseButton, double x, double y) {
  const int slot = selectedSlot();
  if (lblID_ == kNone) return;
  ManualRow* row = selectedRow();
  if (!row) return;
  const bool made = mouseButton == 1;
  const int zone = CourtHitTest(hitCourt_, m_.ZoneColours, x, y, false);
  // Only zone 2, a two-point area, and zone 3, a three-point area, take a shot; clicks elsewhere
  // do nothing.
  if (zone != 2 && zone != 3) return;
  const int kind = zone == 3 ? kKindF3 : kKindFg;
  const int madeSub = kind == kKindF3 ? kSubF3Made : kSubFgMade;
  // Counts and the shot bar stop at their largest value: a further shot is not placed.
  if (labelValue(madeSub) + labelValue(madeSub + 1) >= kMaxCount || bar_.max >= kMaxCount) return;

  {  // The click is marked at once; the redraw below draws over it.
    QPainter painter(&court_);
    painter.setPen(ToQColor(made ? kMadeColour : kMissedColour));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(x, y), 2, 2);
  }
  const QString item = u',' + QString(made ? u'1' : u'0') + u'-' + NumText(x) + u'-' + NumText(y);
  row->cells[kind] += item;
  // A scanned row keeps one origin entry per shot item, so CmdDELSHOT_Click can find a shot's
  // origin by its position.
  if (selectedList() == 1) row->shotFrom[kind - kKindFg].push_back({});
  const int sub = made ? madeSub : madeSub + 1;
  setCountLabel(sub, labelValue(sub) + 1);
  row->cells[sub] = labels_[sub];
  row->doubtful[sub].clear();  // the user has set the value
  const int lv = selectedList();
  if (lv == 1 && scannedEditHook) scannedEditHook({lblID_, kind, true, true, item.mid(1), {}});
  // Only a game-list player with a slot gets his record and shot list changed.
  if (lv == 0 && slot > 0) {
    PlayerStatRecord& p = game().PlayerStats[currentTeam_][slot];
    if (kind == kKindF3) {
      if (made) AddPressed(p.F3Made, 1);
      AddPressed(p.F3Att, 1);
    } else {
      if (made) AddPressed(p.FgMade, 1);
      AddPressed(p.FgAtt, 1);
    }
    shots_[currentTeam_][slot][kind - kKindFg] += item;
  }
  Q_EMIT panelChanged();
  Q_EMIT rowChanged(lv, lblID_);
  // With no shots shown before, a full rebuild sets up the bar.
  if (bar_.max == 0) {
    DrawPlayerShots(lblID_, true);
  } else {
    setBarMax(bar_.max + 1);
    // The new shot is the last of its kind. For a two-pointer its place is the two-point count;
    // for a three-pointer every two-pointer comes before it, e.g. 2 two-pointers and a second
    // three-pointer give 2+2 = 4.
    int place = labelValue(kSubFgMade) + labelValue(kSubFgMissed);
    if (kind == kKindF3) place += labelValue(kSubF3Made) + labelValue(kSubF3Missed);
    setBarValue(place);
    // Drawn explicitly as well, because setBarValue does not redraw when the place equals the old
    // value.
    DrawPlayerShots(lblID_, false);
  }
}

void ManualSession::CmdDELSHOT_Click() {
  if (lblID_ == kNone) return;
  ManualRow* row = selectedRow();
  if (!row) return;
  const int lv = selectedList();
  const int slot = lv == 0 ? selectedSlot() : 0;
  int counter = 0;
  for (int kind : {kKindFg, kKindF3}) {
    const QString rest = row->cells[kind].mid(1);
    if (rest.isEmpty()) continue;
    const int madeSub = kind == kKindF3 ? kSubF3Made : kSubFgMade;
    const int n = CountOccurrences(rest, kComma) + 1;
    QString kept;
    std::vector<ManualRow::ShotFrom>& shotFrom = row->shotFrom[kind - kKindFg];
    for (int j = 1; j <= n; ++j) {
      const QString item = GetField(rest, kComma, j);
      // Items keep their place in the bar's count across both kinds; only the one equal to the bar
      // value is left out of kept.
      if (++counter != bar_.value) {
        kept += u',' + item;
        continue;
      }
      // A doubtful shot of the scanned page takes its mark with it.
      ManualRow::ShotFrom from;
      // The origin entry at the same position as the item is removed with it, so both lists stay
      // in step.
      if (size_t(j - 1) < shotFrom.size()) {
        from = shotFrom[size_t(j - 1)];
        if (from.doubtful) {
          row->DropDoubt(madeSub, from.p);
          row->DropDoubt(madeSub + 1, from.p);
        }
        shotFrom.erase(shotFrom.begin() + (j - 1));
      }
      if (lv == 1 && scannedEditHook) scannedEditHook({lblID_, kind, true, false, item, from});
      // An item starting with neither "1" nor "0" is removed without changing any count.
      const int sub = item.startsWith(u'1') ? madeSub : item.startsWith(u'0') ? madeSub + 1 : 0;
      if (sub == 0) continue;  // neither made nor missed: dropped without a count
      setCountLabel(sub, labelValue(sub) - 1);
      if (slot > 0) {
        PlayerStatRecord& p = game().PlayerStats[currentTeam_][slot];
        const int madeCount = labelValue(madeSub), att = madeCount + labelValue(madeSub + 1);
        (kind == kKindF3 ? p.F3Made : p.FgMade) = madeCount;
        (kind == kKindF3 ? p.F3Att : p.FgAtt) = std::min(att, kMaxCount);
      }
      row->cells[sub] = labels_[sub];
    }
    // kept is rebuilt with the same leading commas, so it equals the cell exactly when this kind
    // lost no shot.
    if (kept == row->cells[kind]) continue;
    row->cells[kind] = kept;
    if (slot > 0) shots_[currentTeam_][slot][kind - kKindFg] = kept;
    Q_EMIT panelChanged();
    Q_EMIT rowChanged(lv, lblID_);
    // Removing the only shot leaves nothing to number, so a full rebuild empties the bar.
    if (bar_.max == 1) {
      DrawPlayerShots(lblID_, true);
    } else {
      // The bar moves to the last shot of the same kind; a two-point place of 0 becomes 1, the
      // bar's lowest value.
      int place = labelValue(kSubFgMade) + labelValue(kSubFgMissed);
      if (kind == kKindF3)
        place += labelValue(kSubF3Made) + labelValue(kSubF3Missed);
      else if (place == 0)
        place = 1;
      // The value is set before the maximum shrinks, then clamped again by setBarMax if it lies
      // past the new end.
      setBarValue(place);
      setBarMax(bar_.max - 1);
      DrawPlayerShots(lblID_, false);
    }
    return;  // one shot per command
  }
}

// ---------------------------------------------------------------------------------------------
// Save

bool ManualSession::SaveALL() {
  const GameRecord& g = game();
  // A session with no game file writes nothing and shows nothing.
  if (g.FileName.isEmpty()) return false;
  QString error;
  switch (SaveManualGame(g.FileName, g, shots_, periodsRead_, &error)) {
    case ManualSaveResult::Saved:
      // The file now holds what memory holds: one period, no damaged record.
      periodsRead_ = 1;
      eventsLeftOut_ = 0;
      savedEntries_ = ManualEventsSummary(g, shots_);
      loadedFile_ = platform::ProfileStore::instance().snapshot(g.FileName);
      return true;
    case ManualSaveResult::TooManyRecords:
      // The first text is the title of the message, the second its text, as in every showMessage
      // call here.
      sink_.showMessage(text(1060), text(1243));
      return false;
    case ManualSaveResult::WriteFailed:
      ReportWriteFailure(sink_, g.FileName, error, m_.LanguageOffset);
      return false;
  }
  return false;
}

bool ManualSession::hasUnsavedEntries() const {
  // Once LiveGame holds another game (or none), nothing of this one is left to save.
  return loaded_ && !game().FileName.isEmpty() && game().FileName == loadedPath_ &&
         ManualEventsSummary(game(), shots_) != savedEntries_;
}

void ManualSession::SetLeaveQuestion() {
  m_.QuestionTitle = text(1139);
  m_.QuestionText = text(kUnsavedEntriesTextId) + QStringLiteral("\n\n") + game().FileName;
  // The button order gives the answers: 1 save, 2 let go, 3 stay.
  m_.QuestionButtons = {text(1164), text(kDiscardTextId), text(1397)};
  // Reset to 0, so an answer from an earlier question is not read as this one's.
  m_.QuestionAnswer = 0;
}

// The file is untouched; only the baseline moves, so leaving asks nothing until the next entry.
void ManualSession::DiscardUnsavedEntries() { savedEntries_ = ManualEventsSummary(game(), shots_); }

ManualSession::KeptEntries ManualSession::KeepUnsavedEntries(const QString& folder, const QDateTime& when) {
  KeptEntries kept;
  // With nothing unsaved, the result says so and no file is written.
  if (!hasUnsavedEntries()) return kept;
  kept.unsaved = true;
  const GameRecord& g = game();
  // The count is given even when the write then fails.
  kept.records = ManualEventCount(g, shots_);
  const QString path = NotSavedFilePath(folder, g.FileName, when);
  QString error;
  // Without a snapshot of the loaded file there is no header to copy, so this counts as a failed
  // write with an empty error.
  switch (loadedFile_ ? SaveManualGameAs(*loadedFile_, path, g, shots_, &error) : ManualSaveResult::WriteFailed) {
    case ManualSaveResult::Saved:
      kept.path = path;
      break;
    case ManualSaveResult::TooManyRecords:
      kept.error = text(1243);
      break;
    case ManualSaveResult::WriteFailed:
      kept.error = error;
      break;
  }
  // Nobody is asked about them any more: they are saved, or nothing more can be done.
  DiscardUnsavedEntries();
  return kept;
}

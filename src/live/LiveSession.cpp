/*
 * Keeps the model behind the live-input window: ten on-court rows, thirty jersey buttons, eleven
 * court pictures (0 to 9 for the rows, 10 for the event editor) and the scoreboard texts. A stat,
 * shot or court press updates the player's and the current line-up's figures in the GameRecord,
 * then the row labels, the scoreboard and the lead table, and journals an event through
 * GameJournal. Signals such as rowChanged, courtChanged, boardChanged and headerChanged tell the
 * window what to redraw. GAMEIDLoad runs first: it opens the journal, loads the file and rosters,
 * recomputes the figures and puts the last line-ups back on court. While a CourtBatch is alive,
 * court redraws are collected and drawn once.
 */
#include "live/LiveSession.h"

#include "platform/Colour.h"
#include "foundation/CourtPictures.h"
#include "foundation/GameLoader.h"
#include "foundation/Localiser.h"
#include "foundation/NotSavedFile.h"
#include "foundation/Settings.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// Side tags kept in courtTags_; a court tagged kRight has its presses and marks mirrored.
const QString kLeft = QStringLiteral("LEFT");
const QString kRight = QStringLiteral("RIGHT");
// loadRosters counts this character in the sorted key list as the number of keys and splits the
// list on it.
const QChar kNul(u'\0');

// Court pictures measure 126 by 200 pixels; a right-hand point converts to the court frame as
// (126 - x, 200 - y).
constexpr int kCourtWidth = 126;
constexpr int kCourtHeight = 200;
// Outline colours of a made and a missed shot mark, turned into QColor in drawMark.
constexpr qint32 kMadeColour = 0xFF00;
constexpr qint32 kMissedColour = 0xFF;

// No attempts gives "0.0%", so there is no division by zero; 3 made of 7 gives 42.857…, rounded to
// one decimal as "42.9%".
QString pctText(int made, int attempts) {
  if (attempts <= 0) return QStringLiteral("0.0%");
  return QString::number(RoundHalfAway(100.0 * made / attempts, 1), 'f', 1) + u'%';
}

}  // namespace

// Every court starts tagged LEFT; the clock timer fires every 1000 ms into ClockTick.
LiveSession::LiveSession(Module1& state, LiveHost& host, MessageSink& sink, QObject* parent)
    : QObject(parent), m_(state), host_(host), sink_(sink), journal_(state, *this, sink) {
  for (auto& t : courtTags_) t = kLeft;
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &LiveSession::ClockTick);
}

// Looks up a string id in the current language through the language offset.
QString LiveSession::text(int id) const { return Tr(id, m_.LanguageOffset); }

// Every event text the session produces reaches the file through the journal.
void LiveSession::Journal(QString rec) { journal_.AddGameEvent(rec); }

// Empty only when the journal is Saved and counts nothing unsaved; otherwise the not-saved text
// with that count filled in.
QString LiveSession::saveMark() const {
  // Refused events stay counted while the file holds everything it can.
  if (journal_.saveState() == GameJournal::SaveState::Saved && journal_.unsavedCount() == 0) return QString();
  return text(kNotSavedTextId).arg(journal_.unsavedCount());
}

// The title is rebuilt from game().FileName only after the journal saves; on failure nothing here
// changes.
bool LiveSession::SaveGameAs(const QString& path) {
  if (!journal_.SaveGameAs(path)) return false;
  title_ = text(1001) + QStringLiteral(" - ") + game().FileName;
  Q_EMIT headerChanged();
  return true;
}

LiveSession::KeptEvents LiveSession::KeepUnsavedEvents(const QString& folder, const QDateTime& when) {
  StopClockAtEnd();
  KeptEvents kept;
  using State = GameJournal::SaveState;
  // Already saved: kept keeps its defaults and its path stays empty.
  if (journal_.saveState() == State::Saved) return kept;
  kept.unsaved = journal_.unsavedCount();
  // Without a journal path, the game's own file name stands as the file to write.
  kept.ownPath = journal_.path().isEmpty() ? game().FileName : journal_.path();
  const auto& store = platform::ProfileStore::instance();
  // The own file is tried again before anything is written elsewhere.
  journal_.Retry();
  const QFileInfo own(kept.ownPath);
  // A file that is gone is made again where it was; one another program put there stays.
  if (journal_.saveState() == State::FileLost && !own.exists() && !own.isSymLink()) SaveGameAs(kept.ownPath);
  if (journal_.saveState() == State::Saved) {
    kept.path = kept.ownPath;
    return kept;
  }
  // The own file's error is taken now, since the save aside below can replace store.lastError.
  kept.ownPathError = store.lastError();
  // The copy goes into folder under a name built from the own path and the time; when that save
  // fails too, kept.path stays empty and kept.error holds the store's latest error.
  const QString aside = NotSavedFilePath(folder, kept.ownPath, when);
  if (SaveGameAs(aside))
    kept.path = aside;
  else
    kept.error = store.lastError();
  return kept;
}

// ---------------------------------------------------------------------------------------------
// Rows

void LiveSession::setLabel(int slot, RowLabel l, const QString& text) {
  // rowChanged is emitted only when the text really changes, so repeated equal writes cause no
  // redraw.
  QString& cell = rows_[slot].text[l];
  if (cell == text) return;
  cell = text;
  Q_EMIT rowChanged(slot);
}

void LiveSession::SetRowId(int slot, int id) {
  if (rows_[slot].id == id) return;  // the label's change handler runs only on a change
  rows_[slot].id = id;
  // Fills or empties the row from the game for the new id.
  rowRefresh(slot);
}

// An id from 1 to kRosterSlots fills every label from that player's record; any other id empties
// the row. The efficiency column is recomputed for all rows afterwards.
void LiveSession::rowRefresh(int slot) {
  LiveRow& row = rows_[slot];
  const int p = row.id;
  const int t = SlotTeam(slot);
  const GameRecord& g = game();
  if (p >= 1 && p <= kRosterSlots) {
    const PlayerStatRecord& r = g.PlayerStats[t][p];
    row.text[rlNom] = r.Name;
    row.text[rlTIME] = SecondsToTime(r.SecondsPlayed);
    // Red one foul before the limit: with PfMax 5, a fourth personal foul turns the label red. A
    // team without player detail never gets the warning.
    row.foulWarning = r.Pf >= g.PfMax - 1 && !g.NoPlayerDetail[t];
    row.techWarning = r.Tf >= g.TfMax - 1 && !g.NoPlayerDetail[t];
    auto set = [&](RowLabel l, int v) { row.text[l] = QString::number(v); };
    set(rlNO, r.Number);
    set(rlA, r.Ast);
    set(rlST, r.St);
    set(rlORB, r.Or);
    set(rlDRB, r.Dr);
    set(rlTO, r.To);
    set(rlBS, r.Bs);
    set(rlFAUTE, r.Pf);
    set(rlTFAUTE, r.Tf);
    set(rlAUTRE, r.U1);
    set(rlAUTRE2, r.U2);
    set(rlFG, r.FgMade), set(rlFGA, r.FgAtt), set(rlFGpts, 2 * r.FgMade);
    set(rlF3, r.F3Made), set(rlF3a, r.F3Att), set(rlF3pts, 3 * r.F3Made);
    set(rlFT, r.FtMade), set(rlFTa, r.FtAtt), set(rlFTpts, r.FtMade);
    set(rlLUG, r.LlMade), set(rlLUGa, r.LlAtt), set(rlLUGpts, 2 * r.LlMade);
    set(rlLUD, r.LrMade), set(rlLUDa, r.LrAtt), set(rlLUDpts, 2 * r.LrMade);
    set(rlPB, r.PbMade), set(rlPBa, r.PbAtt), set(rlPBpts, 2 * r.PbMade);
    set(rlDK, r.DkMade), set(rlDKA, r.DkAtt), set(rlDKpts, 2 * r.DkMade);
    // Totals over all seven shot kinds. Points count 2 per field goal and zone shot, 3 per three
    // and 1 per free throw: 2 field goals, 1 three and 3 free throws make 4 + 3 + 3 = 10.
    const int made = r.FgMade + r.F3Made + r.FtMade + r.LlMade + r.LrMade + r.PbMade + r.DkMade;
    const int att = r.FgAtt + r.F3Att + r.FtAtt + r.LlAtt + r.LrAtt + r.PbAtt + r.DkAtt;
    set(rlTOT, made);
    set(rlTOTa, att);
    set(rlTOTpts, 2 * r.FgMade + r.FtMade + 3 * r.F3Made + 2 * (r.LlMade + r.LrMade + r.PbMade + r.DkMade));
    row.text[rlTOTpct] = pctText(made, att);
    Q_EMIT rowChanged(slot);
    // The court is loaded after the jersey label is set, because loadCourts matches shots against
    // the row's rlNO text.
    LoadCourt(slot);
  } else {
    LoadCourt(slot);
    for (auto& s : row.text) s.clear();
    row.foulWarning = row.techWarning = false;
    Q_EMIT rowChanged(slot);
  }
  RefreshPlayerLines();
}

// Sums the labels, not the records, so the totals agree with what the row shows; setLabel redraws
// only the totals that changed.
void LiveSession::UpdateShotTotals(int slot) {
  const LiveRow& r = rows_[slot];
  const int made = r.value(rlFG) + r.value(rlF3) + r.value(rlFT) + r.value(rlLUG) + r.value(rlLUD) +
                   r.value(rlPB) + r.value(rlDK);
  const int att = r.value(rlFGA) + r.value(rlF3a) + r.value(rlFTa) + r.value(rlLUGa) + r.value(rlLUDa) +
                  r.value(rlPBa) + r.value(rlDKA);
  const int pts = r.value(rlFGpts) + r.value(rlF3pts) + r.value(rlFTpts) + r.value(rlLUGpts) +
                  r.value(rlLUDpts) + r.value(rlPBpts) + r.value(rlDKpts);
  setLabel(slot, rlTOT, made);
  setLabel(slot, rlTOTa, att);
  setLabel(slot, rlTOTpts, pts);
  setLabel(slot, rlTOTpct, pctText(made, att));
}

// Rating = points + defensive and offensive rebounds + assists + steals + blocks − the misses
// summed below − missed free throws − turnovers. Example: 12 points, 5 rebounds, 3 assists, 1
// steal, 4 misses, 1 missed free throw and 2 turnovers give 21 − 4 − 1 − 2 = 14. Rows without a
// player get an empty label.
void LiveSession::RefreshPlayerLines() {
  for (int slot = 0; slot < 10; ++slot) {
    const LiveRow& r = rows_[slot];
    if (r.id <= 0) {
      setLabel(slot, rlEFF, QString());
      continue;
    }
    const int gain = r.value(rlTOTpts) + (r.value(rlDRB) + r.value(rlORB)) + r.value(rlA) + r.value(rlST) +
                     r.value(rlBS);
    const int missed = (r.value(rlFGA) + r.value(rlLUGa) + r.value(rlF3a) + r.value(rlLUDa) + r.value(rlPBa)) -
                       (r.value(rlFG) + r.value(rlLUG) + r.value(rlF3) + r.value(rlLUD) + r.value(rlPB));
    const int rating = gain - missed - (r.value(rlFTa) - r.value(rlFT)) - r.value(rlTO);
    setLabel(slot, rlEFF, rating);
  }
}

// ---------------------------------------------------------------------------------------------
// Stat buttons

void LiveSession::StatPress(StatButton b, int slot) {
  // Focus moves only when the live window is the active one.
  if (host_.IsActiveWindow()) host_.FocusSwitch();
  const int r = rows_[slot].id;
  // An empty row, or an id outside the roster, ignores the press.
  if (r <= 0 || r > kRosterSlots) return;
  const int t = SlotTeam(slot);
  GameRecord& g = game();
  const StatButtonInfo& info = StatInfo(b);
  // The line-up slot is looked up only when the team has none yet; both the line-up's and the
  // player's figure then go up by one.
  if (g.CurrentLineSlot[t] == 0) g.CurrentLineSlot[t] = GetLineSlot(g.LineUp[t], t, g);
  AddSat(g.LineStats[t][g.CurrentLineSlot[t]].*info.field, 1);
  PlayerStatRecord& rec = g.PlayerStats[t][r];
  AddSat(rec.*info.field, 1);
  // The label shows the record's count, not the old label plus one.
  setLabel(slot, info.label, rec.*info.field);
  const bool foul = b == sbF || b == sbTF;
  if (foul) {
    // Team fouls are kept per period; every period after 8 counts in column 8.
    AddSat(g.TeamFouls[t][g.CurrentPeriod < 8 ? g.CurrentPeriod : 8], 1);
    UpdateScoreboard();
  }
  // The event text is the code, the team and the jersey: ",SPF," for team 1 and jersey 23 gives
  // ",SPF,1-23".
  Journal(QLatin1String(info.code) + QString::number(t) + u'-' + QString::number(rec.Number));
  if (foul) {
    // Reads back the count just written to the label.
    const int f = rows_[slot].value(info.label);
    const int limit = b == sbF ? g.PfMax : g.TfMax;
    const bool warn = f >= limit - 1 && !g.NoPlayerDetail[t];
    bool& flag = b == sbF ? rows_[slot].foulWarning : rows_[slot].techWarning;
    if (flag != warn) {
      flag = warn;
      Q_EMIT rowChanged(slot);
    }
  }
  // U1 and U2 are not part of the rating, so their presses skip the recompute.
  if (b != sbU1 && b != sbU2) RefreshPlayerLines();
}

// ---------------------------------------------------------------------------------------------
// Shot buttons

void LiveSession::ShotPress(ShotButton b, int slot, bool made) {
  const ShotButtonInfo& info = ShotInfo(b);
  const QString suffix = made ? QString() : QStringLiteral("A");
  // Slot 10 changes no figures and writes no event.
  if (slot == 10) {
    // The event editor's button: it only names the shot kind the edited event is to become.
    resetCourt(10, 0);
    editXY_.clear();
    // The code without its leading ",G" plus "A" for a miss: ",GLD" missed gives "LDA".
    editKind_ = QLatin1String(info.code).mid(2) + suffix;
    editShot_ = EditShotCaption(editKind_);
    Q_EMIT courtChanged(10);
    Q_EMIT editorChanged();
    return;
  }
  const int r = rows_[slot].id;
  if (r <= 0 || r > kRosterSlots) return;
  const int t = SlotTeam(slot);
  GameRecord& g = game();
  // FocusCourt is called before the figures change.
  host_.FocusCourt(slot);
  PlayerStatRecord& rec = g.PlayerStats[t][r];
  if (made) {
    AddSat(rec.*info.made, 1);
    setLabel(slot, info.madeLabel, rec.*info.made);
  }
  AddSat(rec.*info.attempts, 1);
  setLabel(slot, info.attLabel, rec.*info.attempts);
  // Points label = points per shot × made shots: 3 made left-hand shots show "6", and a miss
  // rewrites the same value.
  setLabel(slot, info.ptsLabel, info.points * (rec.*info.made));
  if (g.CurrentLineSlot[t] == 0) g.CurrentLineSlot[t] = GetLineSlot(g.LineUp[t], t, g);
  PlayerStatRecord& line = g.LineStats[t][g.CurrentLineSlot[t]];
  if (made) AddSat(line.*info.made, 1);
  AddSat(line.*info.attempts, 1);
  // Points go to the team only on a made shot; the lead is then tracked again before the
  // scoreboard is redrawn.
  if (made) AddPoints(t, info.points, g);
  UpdateLeadTracking();
  UpdateScoreboard();
  // Example: a missed ",GLD" by team 0, jersey 7, gives ",GLDA,0-7".
  Journal(QLatin1String(info.code) + suffix + u',' + QString::number(t) + u'-' + QString::number(rec.Number));
  UpdateShotTotals(slot);
  g.LastShooterSlot = static_cast<qint16>(slot);
  // A made shot other than a free throw asks for the assist; a miss asks for the rebound only when
  // SaveRebound is set; a made free throw asks for neither.
  if (made && b != shFT)
    host_.ShowAssistPrompt();
  else if (!made && m_.SaveRebound)
    host_.ShowReboundPrompt();
  RefreshPlayerLines();
}

// ---------------------------------------------------------------------------------------------
// Courts

void LiveSession::resetCourt(int index, int side) {
  // Side 0 is the left-hand zone picture and 1 the right-hand one; without a picture a plain white
  // 126 by 200 court is used. The stored copy is always RGB32.
  QImage pic = host_.ZonePicture(side);
  if (pic.isNull()) {
    pic = QImage(kCourtWidth, kCourtHeight, QImage::Format_RGB32);
    pic.fill(Qt::white);
  }
  courts_[index] = pic.convertToFormat(QImage::Format_RGB32);
  // The editor court forgets its remembered mark along with its drawing.
  if (index == 10) editMark_.reset();
}

// A dot of radius 2 with a black fill, outlined by made or missed colour; on the editor court the
// mark is also kept in editMark_.
void LiveSession::drawMark(int index, double x, double y, bool made) {
  const QColor outline = ToQColor(made ? kMadeColour : kMissedColour);
  if (index == 10) editMark_ = CourtMark{x, y, outline};
  QPainter p(&courts_[index]);
  p.setPen(outline);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(x, y), 2, 2);
}

void LiveSession::SetCourtSide(int index, bool left) {
  if (index >= 0 && index <= 9) pendingCourts_ &= ~(1u << index);  // its marks are wiped anyway
  courtTags_[index] = left ? kLeft : kRight;
  // Resetting wipes the court; marks come back only through LoadCourt.
  resetCourt(index, left ? 0 : 1);
  Q_EMIT courtChanged(index);
}

void LiveSession::LoadCourt(int index) {
  // Only row courts 0 to 9 carry a player's shots.
  if (index < 0 || index > 9) return;
  // While a batch is open, the court is only flagged in pendingCourts_ and drawn once later.
  if (courtBatches_ > 0) {
    pendingCourts_ |= 1u << index;
    return;
  }
  loadCourts(1u << index);
}

void LiveSession::loadPendingCourts() {
  const unsigned mask = pendingCourts_;
  // The mask is cleared before drawing, so courts flagged again during the draw are not lost.
  pendingCourts_ = 0;
  if (mask != 0) loadCourts(mask);
}

void LiveSession::loadCourts(unsigned mask) {
  const GameRecord& g = game();
  struct Wanted {
    int index, team, jersey;
    bool left;
  };
  std::vector<Wanted> wanted;
  for (int index = 0; index <= 9; ++index) {
    if (!(mask & (1u << index))) continue;
    // A court is left-hand when CourtLeft is set and it belongs to rows 0 to 4, or CourtLeft is
    // clear and it belongs to rows 5 to 9.
    const bool left = (g.CourtLeft && index <= 4) || (!g.CourtLeft && index > 4);
    courtTags_[index] = left ? kLeft : kRight;
    resetCourt(index, left ? 0 : 1);
    if (rows_[index].id <= 0) continue;
    // A shot is the player's when its jersey, written as a number, is the row's jersey text.
    const QString& jersey = rows_[index].text[rlNO];
    bool ok = false;
    const int number = jersey.toInt(&ok);
    // The jersey must round-trip: "7" matches number 7, while "07" is skipped because
    // QString::number(7) is "7".
    if (ok && QString::number(number) == jersey) wanted.push_back({index, SlotTeam(index), number, left});
  }
  // Every event of a large game is looked at once for all the courts: the fields are read in place.
  if (!wanted.empty()) {
    for (const EventItem& item : events_.items()) {
      const QStringView rec = item.listRecord;
      // Only records that contain ",G" and do not start with 'E' are looked at.
      if (rec.startsWith(u'E') || !rec.contains(u",G")) continue;
      const QStringView code = FieldView(rec, u',', 3).trimmed();
      const QStringView kind = code.left(3);
      // Only court shots (GF3 and GFG, made or missed) carry coordinates and are drawn.
      if (kind != u"GF3" && kind != u"GFG") continue;
      const QStringView player = FieldView(rec, u',', 4);
      // The player field reads team, then jersey after the dash: "1-23" gives team 1 and jersey
      // 23.
      const int team = ToInt32(Val(player.left(1)));
      const int number = ToInt32(Val(player.mid(2)));
      bool read = false;
      bool made = false;
      int x = 0, y = 0;
      for (const Wanted& w : wanted) {
        if (w.team != team || w.jersey != number) continue;
        // Coordinates are parsed only once per event, and only when some wanted row matches it.
        if (!read) {
          x = ToInt32(Val(FieldView(rec, u',', 5)));
          y = ToInt32(Val(FieldView(rec, u',', 6)));
          // A code containing 'A' is a miss.
          made = !code.contains(u'A');
          read = true;
        }
        // Stored points are in the court frame; a right-hand court mirrors them, so (20, 50) is
        // drawn at (106, 150).
        if (w.left)
          drawMark(w.index, x, y, made);
        else
          drawMark(w.index, kCourtWidth - x, kCourtHeight - y, made);
      }
    }
  }
  // Every court in the mask is signalled, even one left empty.
  for (int index = 0; index <= 9; ++index) {
    if (mask & (1u << index)) Q_EMIT courtChanged(index);
  }
}

void LiveSession::CourtMouseDown(int index, bool made, double x, double y) {
  // Courts 0 to 9 need a player in their row; court 10 is the event editor's; any other index is
  // ignored.
  const bool row = index >= 0 && index <= 9;
  int p = 0;
  if (row) {
    p = rows_[index].id;
    if (p <= 0 || p > kRosterSlots) return;
  } else if (index != 10) {
    return;
  }
  // A press outside the picture is no shot.
  if (x < 0 || y < 0 || x >= kCourtWidth || y >= kCourtHeight) return;
  QString suffix = made ? QString() : QStringLiteral("A");
  double fx = x, fy = y;
  // fx, fy is the court-frame point that goes into the event text; the mark itself is drawn at the
  // raw press point.
  if (courtTags_[index] == kRight) {
    fx = kCourtWidth - x;
    fy = kCourtHeight - y;
  }
  // The zone test reads the left-hand zone picture at the court-frame point.
  const int points = CourtHitTest(host_.ZonePicture(0), m_.ZoneColours, x, y, courtTags_[index] == kRight);
  // Only a zone worth 2 or 3 counts; any other result ignores the press.
  if (points != 2 && points != 3) return;
  const bool three = points == 3;

  GameRecord& g = game();
  if (row) {
    const int t = SlotTeam(index);
    PlayerStatRecord& rec = g.PlayerStats[t][p];
    // Member pointers pick the three-point or the field-goal fields, so one path serves both
    // kinds.
    qint32 PlayerStatRecord::*madeField = three ? &PlayerStatRecord::F3Made : &PlayerStatRecord::FgMade;
    qint32 PlayerStatRecord::*attField = three ? &PlayerStatRecord::F3Att : &PlayerStatRecord::FgAtt;
    if (made) AddSat(rec.*madeField, 1);
    AddSat(rec.*attField, 1);
    setLabel(index, three ? rlF3 : rlFG, rec.*madeField);
    setLabel(index, three ? rlF3a : rlFGA, rec.*attField);
    setLabel(index, three ? rlF3pts : rlFGpts, (three ? 3 : 2) * (rec.*madeField));
    if (g.CurrentLineSlot[t] == 0) g.CurrentLineSlot[t] = GetLineSlot(g.LineUp[t], t, g);
    PlayerStatRecord& line = g.LineStats[t][g.CurrentLineSlot[t]];
    if (made) AddSat(line.*madeField, 1);
    AddSat(line.*attField, 1);
    if (made) AddPoints(t, three ? 3 : 2, g);
    UpdateLeadTracking();
    UpdateScoreboard();
    // Example: a missed three by team 1, jersey 23, at court point (106, 150) gives
    // ",GF3A,1-23,106,150" with numbers from NumText.
    Journal((three ? QStringLiteral(",GF3") : QStringLiteral(",GFG")) + suffix + u',' + QString::number(t) +
            u'-' + QString::number(rec.Number) + u',' + NumText(fx) + u',' + NumText(fy));
    UpdateShotTotals(index);
  } else {
    resetCourt(10, 0);
    // The editor court is reset with the left-hand picture here, and its point is kept unmirrored.
    editXY_ = u',' + NumText(x) + u',' + NumText(y);
    editKind_ = (three ? QStringLiteral("F3") : QStringLiteral("FG")) + (made ? QString() : QStringLiteral("A"));
    editShot_ = EditShotCaption(editKind_);
    Q_EMIT editorChanged();
  }
  drawMark(index, x, y, made);
  Q_EMIT courtChanged(index);
  // Only a row press sets the last shooter and asks for an assist or a rebound.
  if (row) {
    g.LastShooterSlot = static_cast<qint16>(index);
    if (made)
      host_.ShowAssistPrompt();
    else if (m_.SaveRebound)
      host_.ShowReboundPrompt();
    RefreshPlayerLines();
  }
}

// ---------------------------------------------------------------------------------------------
// Jersey buttons

void LiveSession::SetJerseyColour(int j, qint32 colour) {
  // No signal when the colour is unchanged.
  if (jerseys_[j].colour == colour) return;
  jerseys_[j].colour = colour;
  Q_EMIT jerseyChanged(j);
}

bool LiveSession::BringIn(int j) {
  JerseyButton& button = jerseys_[j];
  // An empty button or a player already on court is refused.
  if (button.caption.isEmpty() || button.colour == kOnCourtColour) return false;
  const int team = j >= kRosterSlots ? 1 : 0;
  // Buttons 0 to 14 are team 0 and 15 to 29 team 1; the roster slot is one-based, so j = 17 gives
  // team 1, slot 3.
  const int slot = j - kRosterSlots * team + 1;
  int free = -1;
  // Takes the first empty row among the team's five; with none, false is returned and nothing
  // changes.
  for (int k = 5 * team; k < 5 * team + 5; ++k) {
    if (rows_[k].id == 0) {
      free = k;
      break;
    }
  }
  if (free < 0) return false;
  SetJerseyColour(j, kOnCourtColour);
  SetRowId(free, slot);
  // A line-up "IN" event with the button's jersey number and the team.
  journal_.UpdateLineup(QStringLiteral("IN"), ToInt16(Val(button.caption)), static_cast<qint16>(team));
  // The side's rows in ascending jersey order, empty rows last.
  std::array<std::pair<int, int>, 5> pairs;
  for (int k = 0; k < 5; ++k) {
    const LiveRow& r = rows_[5 * team + k];
    // Empty rows get key 1000 so they sort after every jersey.
    pairs[k] = {r.id == 0 ? 1000 : r.value(rlNO), r.id};
  }
  // Exchange sort of the five pairs by jersey number.
  for (int a = 0; a < 4; ++a)
    for (int b = a + 1; b < 5; ++b)
      if (pairs[a].first > pairs[b].first) std::swap(pairs[a], pairs[b]);
  // SetRowId refreshes only the rows whose id actually moved.
  for (int k = 0; k < 5; ++k) SetRowId(5 * team + k, pairs[k].second);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Scoreboard and lead

void LiveSession::UpdateScoreboard() {
  const GameRecord& g = game();
  for (int t = 0; t < kTeams; ++t) {
    // Columns 1 to 4 show a regular period only once it has been reached and only up to NbPeriods.
    for (int p = 1; p <= 4; ++p) {
      const bool shown = p <= g.NbPeriods && p <= g.CurrentPeriod;
      board_.Pts[t][p] = shown ? QString::number(g.Score[t][p]) : QString();
      board_.Fte[t][p] = shown ? QString::number(g.TeamFouls[t][p]) : QString();
    }
    board_.Pts[t][5].clear();
    board_.Fte[t][5].clear();
    // Column 5 holds overtime: the points of periods NbPeriods+1 to 8. With NbPeriods 4 and period
    // 6, it sums periods 5 to 8.
    if (g.CurrentPeriod > g.NbPeriods) {
      qint64 points = 0;
      for (int p = g.NbPeriods + 1; p <= 8; ++p) points += g.Score[t][p];
      board_.Pts[t][5] = QString::number(points);
      qint64 fouls = 0;
      // With KeepBonus, the fouls count from the last regular period through 8; otherwise only the
      // current period's fouls (capped at 8) count.
      if (g.KeepBonus) {
        for (int p = g.NbPeriods; p <= 8; ++p) fouls += g.TeamFouls[t][p];
      } else {
        fouls = g.TeamFouls[t][g.CurrentPeriod < 8 ? g.CurrentPeriod : 8];
      }
      board_.Fte[t][5] = QString::number(fouls);
    }
    // Column 0 is the game total.
    board_.Pts[t][0] = QString::number(g.Score[t][0]);
  }
  // Lead states: 0 for team 0 ahead, 1 for team 1 ahead, 2 for level.
  for (int s = 0; s < 3; ++s) {
    board_.PosNb[s] = QString::number(g.LeadCount[s]);
    board_.PosTemps[s] = SecondsToTime(g.LeadSeconds[s]);
  }
  for (int t = 0; t < kTeams; ++t)
    for (int p = 1; p <= 5; ++p) board_.Bonus[t][p] = Val(board_.Fte[t][p]) >= g.Bonus;
  Q_EMIT boardChanged();
}

void LiveSession::UpdateLeadTracking() {
  GameRecord& g = game();
  const double now = this->now();
  // The first call starts the clock of the current lead state.
  if (g.LeadStateStart == 0) g.LeadStateStart = now;
  const int state = g.Score[0][0] == g.Score[1][0] ? 2 : (g.Score[0][0] > g.Score[1][0] ? 0 : 1);
  // A score change that keeps the same state changes nothing.
  if (state == g.LeadState) return;
  AddSat(g.LeadCount[state], 1);
  board_.PosNb[state] = QString::number(g.LeadCount[state]);
  // Time is added to the state being left only while the clock runs: 45 seconds of team 0 ahead
  // add 45 to LeadSeconds[0].
  if (timerOn_) g.LeadSeconds[g.LeadState] += static_cast<qint32>(now - g.LeadStateStart);
  g.LeadState = static_cast<quint8>(state);
  g.LeadStateStart = now;
  Q_EMIT boardChanged();
}

// ---------------------------------------------------------------------------------------------
// Game load and period

QString LiveSession::PeriodCaption() const {
  const GameRecord& g = game();
  // Beyond the regular periods the caption numbers the overtime: NbPeriods 4 and period 6 give
  // text(1022) followed by "2".
  if (g.CurrentPeriod > g.NbPeriods) return text(1022) + QString::number(g.CurrentPeriod - g.NbPeriods);
  return QString::number(g.CurrentPeriod);
}

void LiveSession::SetPeriod(int period) {
  GameRecord& g = game();
  // Clamped to 1 to 255 so that it fits the quint8 field.
  const int target = std::clamp(period, 1, 255);
  if (g.NoClock && !g.FileName.isEmpty() && target != g.CurrentPeriod) {
    // A game without clock opens each period it reaches with a clock stop carrying both
    // line-ups, so every period up to the new one has a section and the line-ups go along.
    // Going back, the stop lands in the earlier period's section.
    if (target > g.CurrentPeriod) {
      // From period 2 to 4, stops are journaled in periods 3 and 4.
      for (int p = g.CurrentPeriod + 1; p <= target; ++p) {
        g.CurrentPeriod = static_cast<quint8>(p);
        journalStop();
      }
    } else {
      g.CurrentPeriod = static_cast<quint8>(target);
      journalStop();
    }
  }
  // The period is set even when nothing is journaled.
  g.CurrentPeriod = static_cast<quint8>(target);
  periodText_ = PeriodCaption();
  Q_EMIT headerChanged();
  host_.FocusSwitch();
}

void LiveSession::setStart(const QString& caption, bool enabled) {
  startCaption_ = caption;
  startEnabled_ = enabled;
}

// Each team's roster is the ini section named by its number; keys are jerseys and values are
// "position code,name" or a bare name.
void LiveSession::loadRosters() {
  GameRecord& g = game();
  cinifile& ini = m_.Ini;
  bool cut = false;
  for (int t = 0; t < kTeams; ++t) {
    ini.setPath(g.FileName);
    ini.setSection(QString::number(t));
    const QString keys = SortKeyList(ini.INISection());
    int n = CountOccurrences(keys, QString(kNul));
    if (n > kRosterSlots) {
      // A game roster holds 15 players: the rest of a longer section is left out.
      n = kRosterSlots;
      cut = true;
    }
    for (int i = 1; i <= n; ++i) {
      PlayerStatRecord& r = g.PlayerStats[t][i];
      // GetField counts from 1, matching i.
      r.Number = ToInt16(Val(GetField(keys, QString(kNul), i)));
      // Team t's button i is index 15·t + i − 1.
      JerseyButton& button = jerseys_[kRosterSlots * t + i - 1];
      button.caption = QString::number(r.Number);
      Q_EMIT jerseyChanged(kRosterSlots * t + i - 1);
      const QString key = QString::number(r.Number);
      const QString v = ini.get(QString::number(t), key);
      const qsizetype comma = v.indexOf(u',');
      // A bare name gets the first position text, and the stored value is rewritten with a
      // "Center," prefix; a failed write is reported.
      if (comma < 0) {
        r.Position = text(1260);
        r.Name = v;
        if (!ini.set(QString::number(t), key, QStringLiteral("Center,") + v))
          ReportWriteFailure(sink_, g.FileName, ini.lastError(), m_.LanguageOffset);
      } else {
        const int code = ToInt32(Val(v.left(comma)));
        // Position codes 0 to 9 pick text 1260 + code; any other code shows "---".
        r.Position = code >= 0 && code <= 9 ? text(1260 + code) : QStringLiteral("---");
        r.Name = v.mid(comma + 1);
      }
      // A team with exactly one key counts as without player detail and gets the narrow panel.
      // With no keys the loop never runs and both keep their previous values.
      g.NoPlayerDetail[t] = n == 1;
      panelWidth_[t] = n == 1 ? 193 : 961;
    }
  }
  // One message covers both teams when either roster was cut.
  if (cut) sink_.showMessage(text(1139), text(1084));
}

void LiveSession::LanguageChanged() {
  const GameRecord& g = game();
  if (!g.FileName.isEmpty()) {
    // Title and period are re-translated only when a game is loaded and they are already shown; a
    // finished game's "F" stays.
    if (!title_.isEmpty()) title_ = text(1001) + QStringLiteral(" - ") + g.FileName;
    if (!periodText_.isEmpty() && periodText_ != QLatin1String("F")) periodText_ = PeriodCaption();
  }
  startCaption_ = CarryClockCaption(startCaption_, m_.LanguageOffset);
  // Only the main-team mark depends on the language; "S" is kept.
  for (QString& mark : msText_)
    if (mark == QLatin1String("M") || mark == QLatin1String("P"))
      mark = m_.LanguageOffset == 0 ? QStringLiteral("M") : QStringLiteral("P");
  Q_EMIT headerChanged();
  // The editor's caption is rebuilt only when it shows a shot kind.
  if (!editKind_.isEmpty()) {
    editShot_ = EditShotCaption(editKind_);
    Q_EMIT editorChanged();
  }
}

void LiveSession::SetMainTeamMarks(bool shown) {
  msVisible_ = shown;
  const int main = game().MainTeam == 0 ? 0 : 1;
  // The main team gets "M" with language offset 0 and "P" otherwise; the other team gets "S".
  msText_[main] = m_.LanguageOffset == 0 ? QStringLiteral("M") : QStringLiteral("P");
  msText_[1 - main] = QStringLiteral("S");
  Q_EMIT headerChanged();
}

void LiveSession::GAMEIDLoad() {
  GameRecord& g = game();
  auto courts = std::make_optional<CourtBatch>(*this);  // the courts are drawn once, after step 18
  // 1. Every jersey button empty and on the bench.
  for (int j = 0; j < 2 * kRosterSlots; ++j) {
    jerseys_[j] = JerseyButton{};
    Q_EMIT jerseyChanged(j);
  }
  // 2. Header, empty roster slots and the event list. The journal holds the file from now on;
  // the repairs of the load and of the rosters go to it in one rewrite.
  journal_.Open();
  // BeginAction and EndAction bracket the load and the roster repairs.
  journal_.BeginAction();
  LoadGameFile(m_, g, events_, true, sink_);
  // 3, 4. Ini on the game; the window's team colours.
  m_.Ini.setPath(g.FileName);
  m_.LiveTeamColours = m_.TeamColours;
  // 5. Title.
  title_ = text(1001) + QStringLiteral(" - ") + g.FileName;
  // 7 to 9. Abbreviations and the user-statistic buttons. A label without "-" is its own
  // abbreviation and description.
  for (int k = 0; k < 2; ++k) {
    const QString& label = g.UserStat[k];
    const qsizetype dash = label.indexOf(u'-');
    userCaption_[k] = dash < 0 ? label : label.left(dash);
    userTooltip_[k] = text(1104) + u' ' + (dash < 0 ? label : label.mid(dash + 1));
  }
  // 10. Keypad state.
  host_.SetKeypadButton(m_.KeypadOn);
  SetMainTeamMarks(m_.KeypadOn);
  // 11, 12. Rosters and the display mode.
  loadRosters();
  journal_.EndAction();
  // The panels are locked when neither team has player detail.
  g.PanelLock = g.NoPlayerDetail[0] && g.NoPlayerDetail[1];
  // The window's list renders each row from the game as it is when the row is drawn: a whole
  // team's events without a jersey, in the window's team colours.
  Q_EMIT eventsReset();
  // 13. Every figure from the journal.
  ComputeFigures();
  // 14. Fouled-out players.
  for (int t = 0; t < kTeams; ++t)
    for (int r = 1; r <= kRosterSlots; ++r) {
      const PlayerStatRecord& p = g.PlayerStats[t][r];
      // Reaching either the personal or the technical foul limit shows the fouled-out colour.
      if (p.Pf >= g.PfMax || p.Tf >= g.TfMax) SetJerseyColour(kRosterSlots * t + r - 1, kFouledOutColour);
    }
  // 15. Lead table.
  for (int k = 0; k < 3; ++k) {
    board_.PosNb[k] = QString::number(g.LeadCount[k]);
    board_.PosTemps[k] = SecondsToTime(g.LeadSeconds[k]);
  }
  // 16. Empty rows; courts by side.
  for (int k = 0; k < 5; ++k) {
    SetRowId(k, 0);
    SetRowId(5 + k, 0);
    // Rows 0 to 4 take the side CourtLeft gives; rows 5 to 9 take the other side.
    SetCourtSide(k, g.CourtLeft);
    SetCourtSide(5 + k, !g.CourtLeft);
  }
  // 17. Two switches keep the side and lay the window out for it.
  host_.SwitchSide();
  host_.SwitchSide();
  // 18. The players of the last line-ups back on court.
  for (int t = 0; t < kTeams; ++t) {
    if (g.NoPlayerDetail[t]) {
      // A team without detail has a single roster button, which is brought in.
      BringIn(kRosterSlots * t);
      continue;
    }
    for (int j = kRosterSlots * t; j < kRosterSlots * t + kRosterSlots; ++j) {
      QString x = jerseys_[j].caption.trimmed();
      // Single-digit jerseys are padded, so caption "7" is looked for as "-07-" in the line-up.
      if (x.size() == 1) x.prepend(u'0');
      if (g.LineUp[t].contains(u'-' + x + u'-')) BringIn(j);
    }
  }
  // Destroying the batch ends the deferral, so courts flagged in steps 16 to 18 are drawn once,
  // with every row filled.
  courts.reset();
  // 19 to 21. Scoreboard, clock and the layout of a game without clock.
  UpdateScoreboard();
  clockText_ = SecondsToTime(g.ClockSeconds);
  noClockLayout_ = g.NoClock;
  Q_EMIT headerChanged();
  // 22. A finished game: the game-over dialog may open it again.
  if (g.GameOver) {
    periodText_ = QStringLiteral("F");
    Q_EMIT headerChanged();
    host_.ShowGameOver();
    // The dialog may clear GameOver to reopen the game; if it is still over, the window closes and
    // the load stops here.
    if (g.GameOver) {
      host_.CloseWindow();
      return;
    }
  }
  // 23. Period and clock button.
  periodText_ = PeriodCaption();
  const bool level = g.Score[0][0] == g.Score[1][0];
  // The clock is at zero in the last regular period or later: if the score is not level, the
  // button is disabled with "---"; if it is level, it gets text(1022).
  const bool ended = g.ClockSeconds == 0 && g.CurrentPeriod >= g.NbPeriods;
  if (ended && !level)
    setStart(QStringLiteral("---"), false);
  else if (ended)
    setStart(text(1022), true);
  else
    setStart(text(1075), true);
  Q_EMIT headerChanged();
  // 24.
  host_.FocusSwitch();
}

void LiveSession::ComputeFigures() {
  GameRecord& g = game();
  // Messages from the statistics pass through a ToldOnce::Read built on told_ and the game's file
  // name.
  ToldOnce::Read sink(told_, g.FileName, sink_);
  ComputeGameStats(g, events_, m_.StatFilter, sink, m_.LanguageOffset);
}

// ---------------------------------------------------------------------------------------------
// The event editor's shot panel and clock lock

void LiveSession::ShowEditShot(const QString& kind, const QString& xy) {
  resetCourt(10, 0);
  const bool missed = kind.endsWith(u'A');
  const QString base = missed ? kind.chopped(1) : kind;
  editKind_ = kind;
  editShot_ = EditShotCaption(kind);
  editXY_.clear();
  if (base == QLatin1String("FG") || base == QLatin1String("F3")) {
    editXY_ = xy;
    drawMark(10, Val(GetField(xy, QStringLiteral(","), 2)), Val(GetField(xy, QStringLiteral(","), 3)), !missed);
  }
  Q_EMIT courtChanged(10);
  Q_EMIT editorChanged();
}

// Builds "name (description)" from a kind such as "F3A": missed shots end in 'A'. Every base not
// matched below, DK included, falls to the "Dunks" caption. Example: "FGA" with offset 0 gives
// "FGA (" + text(1082) + ")".
QString LiveSession::EditShotCaption(const QString& kind) const {
  const bool missed = kind.endsWith(u'A');
  const QString base = missed ? kind.chopped(1) : kind;
  const QString suffix = missed ? QStringLiteral("A") : QString();
  auto caption = [&](const QString& name, const QString& what) { return name + QStringLiteral(" (") + what + u')'; };
  if (base == QLatin1String("FG") || base == QLatin1String("F3")) {
    // A missed field goal is marked "T" in French.
    const QString marker = missed && m_.LanguageOffset == 4000 ? QStringLiteral("T") : suffix;
    return caption(base + marker, text(base == QLatin1String("F3") ? 1083 : 1082));
  }
  if (base == QLatin1String("LD")) return caption(text(1366) + suffix, text(1077));
  if (base == QLatin1String("LG")) return caption(text(1365) + suffix, text(1078));
  if (base == QLatin1String("FT")) return caption(QStringLiteral("FT") + suffix, text(1076));
  if (base == QLatin1String("PB")) return caption(QStringLiteral("PB") + suffix, text(1079));
  return caption(base + suffix, QStringLiteral("Dunks"));
}

void LiveSession::SetStartButton(const QString& caption, bool enabled) {
  // The public form emits headerChanged; the private setStart does not, so GAMEIDLoad emits only
  // once after setting it.
  setStart(caption, enabled);
  Q_EMIT headerChanged();
}

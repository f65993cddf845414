/*
 * Implements EventEditor over the live session. Open reads a comma-separated list record whose
 * fields hold the period, time, code, player and, for field goals, x and y. It blocks the clock
 * button and fills the player choices. The window then calls SelectPlayer and SelectAction. Accept
 * and DeleteOrUndelete build the new record, store it under the same key and rebuild every figure
 * inside one journal action. Then finish restores the clock button. A leading "E" marks a deleted
 * record.
 */
#include "live/EventEditor.h"

#include "live/LiveSession.h"
#include "foundation/Localiser.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QStringList>

namespace {

const QString kComma = QStringLiteral(",");

// The period of a list record: the number before its first comma, after the "E" of a deleted one.
QString periodOf(const QString& listRecord) {
  // For example, "E2,..." gives "2". A record without a comma yields its whole text, because
  // left(-1) returns the entire string.
  QString head = listRecord.left(listRecord.indexOf(u','));
  if (head.startsWith(u'E')) head.remove(0, 1);
  return head.trimmed();
}

}  // namespace

// action_ indexes this list, so the order of the codes must match the order of the action list.
const QStringList& EventEditor::ActionCodes() {
  static const QStringList codes = {QStringLiteral("PF"), QStringLiteral("TF"), QStringLiteral("BS"),
                                    QStringLiteral("ST"), QStringLiteral("DR"), QStringLiteral("OR"),
                                    QStringLiteral("TO"), QStringLiteral("A"),  QStringLiteral("U1"),
                                    QStringLiteral("U2")};
  return codes;
}

bool EventEditor::Open(int index) {
  const EventList& list = s_.events();
  if (isOpen() || index < 0 || index >= list.count()) return false;
  const int lang = s_.state().LanguageOffset;
  const QString start = s_.startCaption();
  // Opens only while the clock button shows string 1075 or "---"; any other caption leaves the
  // editor closed.
  if (start != Tr(1075, lang) && start != QLatin1String("---")) return false;
  const EventItem& item = list.at(index);
  const QString code = GetField(item.listRecord, kComma, 3).trimmed();
  // Only statistic (S) and shot (G) codes can be edited.
  if (!code.startsWith(u'S') && !code.startsWith(u'G')) return false;
  const QString player = GetField(item.listRecord, kComma, 4).trimmed();
  // The player field is a team digit, a separator and a jersey: "1-12" gives team 1 and jersey
  // "12".
  const int team = ToInt32(Val(player.left(1)));
  const QString jersey = player.mid(2);

  record_ = item.listRecord;
  key_ = item.key();
  deleted_ = record_.startsWith(u'E');
  savedCaption_ = s_.startCaption();
  savedEnabled_ = s_.startEnabled();
  // The clock button is blocked while editing; finish restores the saved caption and state.
  s_.SetStartButton(QStringLiteral("---"), false);
  if (code.startsWith(u'S')) {
    panel_ = kStatPanel;
    // An unknown code gives -1, so no action is selected and NewRecord stays empty until one is
    // chosen.
    action_ = ActionCodes().indexOf(code.mid(1));
  } else {
    panel_ = kShotPanel;
    action_ = -1;
    QString xy;
    const QString kind = code.mid(1);
    // Only field goals and threes carry a spot, in fields 5 and 6, passed on as ",x,y".
    if (kind.startsWith(QLatin1String("FG")) || kind.startsWith(QLatin1String("F3")))
      xy = u',' + GetField(item.listRecord, kComma, 5).trimmed() + u',' + GetField(item.listRecord, kComma, 6).trimmed();
    s_.ShowEditShot(kind, xy);
  }
  fillPlayers(team, jersey);
  return true;
}

void EventEditor::fillPlayers(int team, const QString& jersey) {
  players_.clear();
  player_ = -1;
  const GameRecord& g = s_.game();
  for (int j = 0; j < 2 * kRosterSlots; ++j) {
    const QString& caption = s_.jersey(j).caption;
    if (caption.isEmpty()) continue;
    const int t = j < kRosterSlots ? 0 : 1;
    // Data is 1000 times the team plus the jersey: jersey 7 of team 1 gives 1007. The first entry
    // matching the record's team and jersey becomes the selection.
    players_.push_back({caption + u'-' + g.TeamAbb[t], 1000 * t + ToInt32(Val(caption))});
    if (player_ < 0 && caption.trimmed() == jersey.trimmed() && t == team)
      player_ = static_cast<int>(players_.size()) - 1;
  }
}

QString EventEditor::periodLabel() const {
  const int lang = s_.state().LanguageOffset;
  return Tr(1087, lang) + u' ' + periodOf(record_) + QStringLiteral(" - ") + GetField(record_, kComma, 2).trimmed();
}

QString EventEditor::deleteCaption() const { return Tr(deleted_ ? 1086 : 1081, s_.state().LanguageOffset); }

QString EventEditor::NewRecord() const {
  if (player_ < 0) return QString();
  const int d = players_[static_cast<size_t>(player_)].data;
  // Data is decoded back into the player field: 1007 gives "1-7".
  const QString player = d < 1000 ? QStringLiteral("0-") + QString::number(d) : QStringLiteral("1-") + QString::number(d - 1000);
  const QString head = periodOf(record_) + u',' + GetField(record_, kComma, 2).trimmed() + u',';
  if (panel_ == kStatPanel) {
    if (action_ < 0) return QString();
    return head + u'S' + ActionCodes().at(action_) + u',' + player;
  }
  const QString kind = s_.editShotCode();
  if (kind.isEmpty()) return QString();
  const bool fieldGoal = kind.startsWith(QLatin1String("FG")) || kind.startsWith(QLatin1String("F3"));
  return head + u'G' + kind + u',' + player + (fieldGoal ? s_.editPositionText() : QString());
}

void EventEditor::Accept() {
  if (!isOpen() || deleted_) return;
  const QString rec = NewRecord();
  if (rec.isEmpty()) return;  // no player (or no action) chosen yet
  // An unchanged record writes nothing, but the editor still closes.
  if (rec != record_) {
    s_.journal().BeginAction();
    // The stored value drops the period, which goes into the section name instead.
    store(rec, rec.mid(rec.indexOf(u',') + 1));
    rebuild();
    s_.journal().EndAction();
  }
  finish();
}

void EventEditor::DeleteOrUndelete() {
  if (!isOpen()) return;
  // Toggles the leading "E" on both the list record and the stored value.
  const QString rec = deleted_ ? record_.mid(1) : u'E' + record_;
  const QString event = record_.mid(record_.indexOf(u',') + 1);
  s_.journal().BeginAction();  // the edit and the line-ups put back land together
  store(rec, deleted_ ? event : u'E' + event);
  rebuild();
  s_.journal().EndAction();
  finish();
}

void EventEditor::Close() {
  if (isOpen()) finish();
}

void EventEditor::store(const QString& listRecord, const QString& value) {
  record_ = listRecord;
  EventList& list = s_.events();
  const int index = list.find(key_);
  // The key without its first character is the event number used by the journal.
  const qint32 number = ToInt32(Val(key_.mid(1)));
  if (index >= 0) {
    list.at(index).listRecord = listRecord;
    s_.journal().ShowEventItem(number);
  }
  // Through the journal: a failed write is counted with the unsaved events and written again
  // with them.
  s_.journal().Store({{QStringLiteral("PERIODE") + periodOf(listRecord), key_.mid(1), value}});
}

// Every figure again from the journal, then the players of the line-ups back on court.
void EventEditor::rebuild() {
  GameRecord& g = s_.game();
  s_.ComputeFigures();
  s_.UpdateScoreboard();
  const LiveSession::CourtBatch courts(s_);
  // Every row id is cleared. Each roster slot is reset to the bench colour and brought in again
  // when its two-digit jersey appears between dashes in the team's LineUp: jersey 7 matches
  // "-07-".
  for (int slot = 0; slot < 10; ++slot) s_.SetRowId(slot, 0);
  for (int t = 0; t < kTeams; ++t) {
    for (int j = kRosterSlots * t; j < kRosterSlots * (t + 1); ++j) {
      const QString caption = s_.jersey(j).caption;
      // The first empty caption ends that team's slots.
      if (caption.isEmpty()) break;
      s_.SetJerseyColour(j, kBenchColour);
      QString x = caption.trimmed();
      if (x.size() == 1) x.prepend(u'0');
      if (g.LineUp[t].contains(u'-' + x + u'-')) s_.BringIn(j);
    }
  }
}

// Translates the saved clock caption so that finish restores it in the new language.
void EventEditor::LanguageChanged() { savedCaption_ = CarryClockCaption(savedCaption_, s_.state().LanguageOffset); }

void EventEditor::finish() {
  panel_ = kNone;
  s_.SetStartButton(savedCaption_, savedEnabled_);
}

QString EventEditor::ToggleMarker(const QString& shown, const QString& rendered) {
  // Texts containing a clock word are returned unchanged.
  for (const char* clock : {"START", "STOP", "DÉPART", "ARRÊT"})
    if (shown.contains(QString::fromUtf8(clock))) return shown;
  const qsizetype at = rendered.indexOf(u' ');
  // A "*" at the position of the fresh text's first blank means the marker is showing, so the
  // fresh text removes it. For example, rendered "a b" and shown "a*b" give "a b"; shown "a b"
  // gives "a*b".
  if (at >= 0 && at < shown.size() && shown.at(at) == u'*') return rendered;
  QString marked = shown;
  const qsizetype blank = marked.indexOf(u' ');
  if (blank >= 0) marked[blank] = u'*';
  return marked;
}

#include "foundation/GameJournal.h"

#include "foundation/GameFileHeader.h"
#include "foundation/GameFormat.h"
#include "foundation/Settings.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cmath>

namespace {

QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

// The team index a record's team digit names, -1 when it names none.
int teamOf(QStringView teamJersey) {
  const double v = std::nearbyint(Val(teamJersey.left(1)));
  return v == 0 ? 0 : (v == 1 ? 1 : -1);
}

QString capitalised(const QString& s) { return s.left(1).toUpper() + s.mid(1).toLower(); }

QString statLabel(QStringView code, const GameRecord& game) {
  static const std::array<std::pair<QLatin1StringView, QLatin1StringView>, 8> fixed = {{
      {QLatin1StringView("SPF"), QLatin1StringView(" PF ")},
      {QLatin1StringView("STF"), QLatin1StringView(" TF ")},
      {QLatin1StringView("SBS"), QLatin1StringView(" BS ")},
      {QLatin1StringView("STO"), QLatin1StringView(" TO ")},
      {QLatin1StringView("SST"), QLatin1StringView(" ST ")},
      {QLatin1StringView("SA"), QLatin1StringView(" Ast ")},
      {QLatin1StringView("SDR"), QLatin1StringView(" DR ")},
      {QLatin1StringView("SOR"), QLatin1StringView(" OR ")},
  }};
  if (code == QLatin1StringView("SU1")) return u' ' + GetField(game.UserStat[0], QStringLiteral("-"), 1) + u' ';
  if (code == QLatin1StringView("SU2")) return u' ' + GetField(game.UserStat[1], QStringLiteral("-"), 1) + u' ';
  for (const auto& [c, label] : fixed) {
    if (code == c) return label;
  }
  return QString();
}

}  // namespace

EventRow RenderEventItem(const EventItem& item, const GameRecord& game, const std::array<qint32, 2>& teamColours,
                         int languageOffset) {
  // Rows are rendered as a view draws them: the fields are read in place and the text is built
  // in one string.
  EventRow row;
  QStringView r = item.listRecord;
  const bool deleted = r.startsWith(u'E');
  if (deleted) r = r.mid(1);
  const QStringView code = FieldView(r, u',', 3);
  QString& text = row.text;
  const auto prefix = [&] {
    text += trimBlanks(FieldView(r, u',', 1));
    text += u'-';
    text += trimBlanks(FieldView(r, u',', 2));
    text += QLatin1StringView("  ");
  };

  if (code.startsWith(u'S') || code.startsWith(u'G')) {
    const QStringView tj = trimBlanks(FieldView(r, u',', 4));
    const int t = teamOf(tj);
    const bool wholeTeam = t >= 0 && game.NoPlayerDetail[t];
    const QStringView jersey = tj.mid(2);
    prefix();
    if (t >= 0)
      text += capitalised(game.TeamAbb[t]);
    else
      text += QLatin1StringView("---");
    if (code.startsWith(u'S')) {
      text += u' ';
      if (!wholeTeam) {
        text += u'#';
        text += jersey;
        text += u' ';
      }
      text += statLabel(code, game);
    } else {
      if (!wholeTeam) {
        text += QLatin1StringView(" #");
        text += jersey;
      }
      text += u' ';
      QString shot = code.mid(1).toString();
      shot.replace(QLatin1StringView("LD"), QLatin1StringView("LR"));
      shot.replace(QLatin1StringView("LG"), QLatin1StringView("LL"));
      text += shot;
    }
    if (t >= 0) row.colour = teamColours[t];
  } else if (code == QLatin1StringView("DEPART")) {
    prefix();
    text += Tr(kStartTextId, languageOffset);
    row.colour = kClockStartColour;
  } else if (code == QLatin1StringView("ARRET")) {
    prefix();
    text += Tr(kStopTextId, languageOffset);
    row.colour = kClockStopColour;
  }

  if (deleted) {
    row.colour = kDeletedEventColour;
    const qsizetype blank = text.indexOf(u' ');
    if (blank >= 0) text[blank] = u'E';
  }
  return row;
}

using platform::ProfileStore;

GameJournal::~GameJournal() {
  while (!actions_.empty()) EndAction();
  Close();
}

void GameJournal::Open() {
  // The same game loaded again keeps what it holds that is not on disk yet; otherwise it is
  // read afresh.
  if (!path_.isEmpty() && path_ == m_.LiveGame.FileName && ProfileStore::instance().hasUnsavedChanges(path_)) return;
  Close();
  path_ = m_.LiveGame.FileName;
  if (!path_.isEmpty()) ProfileStore::instance().hold(path_);
  failureReported_ = false;
  refused_ = 0;
  setState(SaveState::Saved, 0);
}

void GameJournal::Close() {
  if (!path_.isEmpty()) ProfileStore::instance().release(path_);
  path_.clear();
  refused_ = 0;
  setState(SaveState::Saved, 0);
}

void GameJournal::setState(SaveState state, int unsaved) {
  if (state == state_ && unsaved == unsaved_) return;
  state_ = state;
  unsaved_ = unsaved;
  window_.saveStateChanged();
}

bool GameJournal::write(const std::vector<ProfileStore::Change>& changes) {
  // A record written again as it stands (the line-ups of the current stoppage when players come
  // back on court) changes nothing: no write, and nothing to count.
  ProfileStore& store = ProfileStore::instance();
  const bool same = std::all_of(changes.begin(), changes.end(), [&](const ProfileStore::Change& c) {
    return store.read(file(), c.section, c.key) == c.value;
  });
  if (same) return true;
  const bool ok = store.writeChanges(file(), changes);
  if (!actions_.empty()) {
    // On disk, or not, when the action ends. A record written several times in one action (the
    // line-ups of a clock stop) counts once, and the event counter goes with its events.
    for (const ProfileStore::Change& c : changes) {
      if (c.key.compare(gamefile::kEventNumberKey, Qt::CaseInsensitive) != 0)
        actionKeys_.insert(c.section.toLower() + u'\n' + c.key.toLower());
    }
    return ok;
  }
  finishWrite(ok, 1);
  return ok;
}

int GameJournal::lagging(int changes) const {
  ProfileStore& store = ProfileStore::instance();
  if (!store.isHeld(file())) return unsaved_ - refused_ + changes;  // the changes that failed
  // What the disk lacks of the copy the store holds: after the file vanished, every event.
  const ProfileStore::Lag lag = store.lagBehind(file(), gamefile::kPeriodPrefix);
  return static_cast<int>(std::min<qint64>(lag.keys, kMaxEventNumber)) + (lag.keys == 0 && lag.other ? 1 : 0);
}

void GameJournal::finishWrite(bool ok, int changes, bool retry) {
  if (ok) {
    failureReported_ = false;
    setState(SaveState::Saved, refused_);
    return;
  }
  const ProfileStore& store = ProfileStore::instance();
  const int unsaved = lagging(changes) + refused_;
  if (store.lastFailure() == ProfileStore::Failure::FileChanged) {
    const bool first = state_ != SaveState::FileLost;
    setState(SaveState::FileLost, unsaved);
    if (first || retry) window_.gameFileLost();
    return;
  }
  setState(state_ == SaveState::FileLost ? state_ : SaveState::Unsaved, unsaved);
  if (failureReported_ && !retry) return;
  failureReported_ = true;
  ReportWriteFailure(sink_, file(), store.lastError(), m_.LanguageOffset);
}

bool GameJournal::Store(const std::vector<ProfileStore::Change>& changes) { return write(changes); }

bool GameJournal::StoreHeader(const QString& key, const QString& value) {
  return write({{gamefile::kDetails, key, value}});
}

bool GameJournal::Retry() {
  const bool ok = ProfileStore::instance().flush(file());
  finishWrite(ok, 0, true);
  return ok;
}

bool GameJournal::SaveGameAs(const QString& path) {
  auto& store = ProfileStore::instance();
  const QString from = file();
  if (!store.isHeld(from)) store.hold(from);
  if (!store.saveHeldAs(from, path)) {
    ReportWriteFailure(sink_, path, store.lastError(), m_.LanguageOffset);
    return false;
  }
  m_.LiveGame.FileName = path;
  path_ = path;
  failureReported_ = false;
  setState(SaveState::Saved, refused_);
  return true;
}

void GameJournal::BeginAction() {
  if (actions_.empty()) actionKeys_.clear();
  actions_.push_back(std::make_unique<ProfileStore::Group>(file()));
}

bool GameJournal::EndAction() {
  if (actions_.empty()) return true;
  std::unique_ptr<ProfileStore::Group> group = std::move(actions_.back());
  actions_.pop_back();
  const bool ok = group->commit();
  if (!actions_.empty()) return ok;
  const ProfileStore& store = ProfileStore::instance();
  const int changed = static_cast<int>(actionKeys_.size());
  if (ok || changed > 0 || store.hasUnsavedChanges(file())) {
    finishWrite(ok, changed);
  }
  actionKeys_.clear();
  return ok;
}

bool GameJournal::AddGameEvent(QString& rec) {
  rec.remove(u' ');
  GameRecord& g = m_.LiveGame;
  if (g.EventNumber <= 0) return false;
  if (g.EventNumber > kMaxEventNumber) {
    // Every number is taken: the event is not recorded, and the user is told once.
    if (refused_++ == 0) sink_.showMessage(Tr(1060, m_.LanguageOffset), Tr(kEventNumbersUsedUpTextId, m_.LanguageOffset));
    setState(state_, unsaved_ + 1);
    return false;
  }

  // A clock that ran past zero is written as 00:00.
  const QString clock = SecondsToTime(std::max<qint32>(0, g.ClockSeconds));
  const QString period = QString::number(g.CurrentPeriod);
  const qint32 eventNumber = static_cast<qint32>(g.EventNumber);
  const QString number = QString::number(eventNumber);
  const QString section = gamefile::PeriodSection(g.CurrentPeriod);

  EventItem item;
  item.number = eventNumber;
  item.listRecord = period + u',' + clock + rec;
  window_.eventList().add(std::move(item));
  ShowEventItem(eventNumber);

  const bool clockRecord = rec.contains(QLatin1StringView("ARRET")) || rec.contains(QLatin1StringView("DEPART"));
  if (!clockRecord && window_.clockRunning()) {
    const QString tj = GetField(rec, QStringLiteral(","), 3);
    const int t = teamOf(tj);
    if (t >= 0) {
      const QString mark = u'-' + trimBlanks(tj.mid(2)) + u'-';
      if (!m_.PlayedList[t].contains(mark)) m_.PlayedList[t] += mark;
    }
  }
  window_.scrollToLastEvent();

  if (rec.contains(QLatin1StringView("ARRET"))) g.LastStopEvent = eventNumber;
  ++g.EventNumber;
  // The record and "EVENUM" go to the file in one rewrite.
  write({{section, number, clock + rec}, {gamefile::kDetails, gamefile::kEventNumberKey, QString::number(g.EventNumber)}});
  return true;
}

void GameJournal::ShowEventItem(qint32 eventNumber) {
  EventList& list = window_.eventList();
  const int index = list.find(eventNumber);
  if (index >= 0) window_.eventItemChanged(index);
}

int GameJournal::liveClockStop(int eventNumber) const {
  const EventList& list = window_.eventList();
  const int index = list.find(eventNumber);
  if (index < 0) return -1;
  const QString& r = list.at(index).listRecord;
  if (r.startsWith(u'E') || !r.contains(QLatin1StringView("ARRET"))) return -1;
  return index;
}

void GameJournal::appendClockStop() {
  const GameRecord& g = m_.LiveGame;
  QString rec = QStringLiteral(",ARRET,") + g.LineUp[0] + u',' + g.LineUp[1];
  AddGameEvent(rec);
}

void GameJournal::UpdateLineup(const QString& action, qint16 jersey, qint16 team) {
  if (team < 0 || team >= kTeams) return;
  BeginAction();  // a clock stop appended and the line-up edited land together
  GameRecord& g = m_.LiveGame;
  QString j = QString::number(jersey);
  if (jersey >= 0 && jersey < 10) j.prepend(u'0');

  // The clock-stop record of the current stoppage; a missing or deleted one is replaced by a new
  // record, so an edit never goes to a record that is not a live clock stop.
  int index = -1;
  if (window_.clockRunning() || g.ClockSeconds > 0) {
    index = liveClockStop(g.LastStopEvent);
    if (index < 0) {
      appendClockStop();
      index = liveClockStop(g.LastStopEvent);
    }
  } else if (g.ClockSeconds == 0 || g.NoClock) {
    // The end of a period, or a game without clock: the last event of the list, when it is a
    // clock stop. Its number is the list's own: the next event number may lie beyond it, past
    // the numbers of a section the game load does not read as a period.
    const auto last = [&] {
      const EventList& list = window_.eventList();
      return list.isEmpty() ? -1 : liveClockStop(list.at(list.count() - 1).number);
    };
    index = last();
    if (index < 0) {
      appendClockStop();
      index = last();
    }
    if (index >= 0) g.LastStopEvent = window_.eventList().at(index).number;
  }

  if (index >= 0) {
    EventList& list = window_.eventList();
    const QString comma = QStringLiteral(",");
    QString r = list.at(index).listRecord;
    std::array<QString, kTeams> lineups = {GetField(r, comma, 4), GetField(r, comma, 5)};
    QString& L = lineups[team];
    const QString mark = u'-' + j + u'-';
    if (action == QLatin1StringView("IN")) {
      if (CountOccurrences(L, QStringLiteral("-")) < 6 && !L.contains(mark)) L += j + u'-';
    } else if (action == QLatin1StringView("OUT")) {
      L.replace(mark, QStringLiteral("-"));
    }
    L = SortLineup(L);

    const qsizetype in = r.indexOf(QLatin1StringView("IN"));
    // A clock stop without line-ups keeps its first three fields.
    const QString head = in >= 0 ? r.left(in)
                                 : GetField(r, comma, 1) + u',' + GetField(r, comma, 2) + u',' +
                                       GetField(r, comma, 3) + u',';
    r = head + lineups[0] + u',' + lineups[1];
    list.at(index).listRecord = r;
    ShowEventItem(g.LastStopEvent);
    g.LineUp[team] = L;

    const QString section = gamefile::PeriodSection(ToInt16(Val(trimBlanks(GetField(r, comma, 1)))));
    write({{section, QString::number(g.LastStopEvent), r.mid(r.indexOf(u',') + 1)}});
  }
  g.CurrentLineSlot[team] = 0;
  EndAction();
}

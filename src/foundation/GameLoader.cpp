#include "foundation/GameLoader.h"

#include "foundation/FileDamage.h"
#include "foundation/GameFileHeader.h"
#include "foundation/GameFormat.h"
#include "foundation/GameJournal.h"
#include "foundation/Settings.h"
#include "foundation/TextUtil.h"
#include "platform/ProfileStore.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

using platform::ProfileStore;

namespace {

using Section = ProfileStore::Section;

constexpr int kMaxPeriods = 50;  // later period sections are never read

// The value of key in a section as one profile read gives it back (blanks and one pair of
// quotes dropped, cut to the read limit); empty when the key is missing. lowerKey in lower case.
QStringView valueOf(const Section* s, const QString& lowerKey) {
  if (!s) return QStringView();
  const int e = s->find(lowerKey);
  if (e < 0) return QStringView();
  return platform::profileValueView(s->entries[e].value).left(cinifile::kValueLimit);
}

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

// The number of an event key: a whole number from 1 to kMaxEventNumber in decimal digits
// ("05" is 5); 0 for any other key. canonical tells whether the key is that number written the
// way the journal writes it, without leading zeros.
qint32 eventKeyNumber(QStringView key, bool& canonical) {
  qsizetype i = 0;
  while (i < key.size() && key[i] == u'0') ++i;
  canonical = i == 0;
  const qsizetype digits = key.size() - i;
  if (digits == 0 || digits > 10) return 0;
  qint64 n = 0;
  for (; i < key.size(); ++i) {
    if (key[i] < u'0' || key[i] > u'9') return 0;
    n = n * 10 + (key[i].unicode() - u'0');
  }
  return n <= kMaxEventNumber ? static_cast<qint32>(n) : 0;
}

// Whether a section's name is that of a period: "PERIODE" and anything after it, in any case.
bool isPeriodName(const QString& name) { return name.startsWith(gamefile::kPeriodPrefix, Qt::CaseInsensitive); }

// Whether a record holds "ARRET" anywhere.
bool containsClockStop(QStringView r) {
  const qsizetype n = r.size();
  const QChar* d = r.data();
  for (qsizetype i = 0; i + 5 <= n; ++i) {
    if (d[i] == u'A' && d[i + 1] == u'R' && d[i + 2] == u'R' && d[i + 3] == u'E' && d[i + 4] == u'T') return true;
  }
  return false;
}

// Whether listRecord is already the list record of record in a period with these prefixes.
bool isListRecord(const QString& listRecord, const QString& prefix, const QString& deletedPrefix,
                  QStringView record) {
  const bool deleted = record.startsWith(u'E');
  const QString& head = deleted ? deletedPrefix : prefix;
  const QStringView body = deleted ? record.mid(1) : record;
  return listRecord.size() == head.size() + body.size() && listRecord.startsWith(head) &&
         QStringView(listRecord).mid(head.size()) == body;
}

// Sets the list record of an event of period p: prefix is "<p>," (deletedPrefix "E<p>,"). The
// text's room is used again when it is not shared, so loading one game after another into the
// same list allocates next to nothing.
void setListRecord(QString& listRecord, const QString& prefix, const QString& deletedPrefix, QStringView record) {
  const bool deleted = record.startsWith(u'E');
  const QString& head = deleted ? deletedPrefix : prefix;
  const QStringView body = deleted ? record.mid(1) : record;
  const qsizetype size = head.size() + body.size();
  // A text of its own is made at its exact size (resize would round its room up to a power of
  // two, a third more memory over a large game's events).
  if (listRecord.isDetached() && listRecord.capacity() >= size)
    listRecord.resize(size);
  else
    listRecord = QString(size, Qt::Uninitialized);
  QChar* d = listRecord.data();
  std::copy(head.begin(), head.end(), d);
  std::copy(body.begin(), body.end(), d + head.size());
}

bool hasOneDigitJersey(QStringView r) {
  for (qsizetype i = 0; i + 2 < r.size(); ++i) {
    if (r[i] == u'-' && r[i + 1] >= u'0' && r[i + 1] <= u'9' && r[i + 2] == u'-') return true;
  }
  return false;
}

// Rewrites each "-d-" as "-0d-", for d = 0 to 9 in turn.
QString twoDigitJerseys(QString r) {
  for (char d = '0'; d <= '9'; ++d) {
    const QString one = QStringLiteral("-") + QLatin1Char(d) + u'-';
    const QString two = QStringLiteral("-0") + QLatin1Char(d) + u'-';
    r.replace(one, two);
  }
  return r;
}

// The line-ups of a clock-stop record: its third and fourth ","-fields, blanks trimmed.
std::array<QStringView, kTeams> lineupsOf(QStringView record) {
  std::array<QStringView, kTeams> out;
  const QChar* d = record.data();
  const qsizetype size = record.size();
  qsizetype start = 0;
  int field = 1;
  for (qsizetype i = 0; i <= size && field <= 4; ++i) {
    if (i < size && d[i] != u',') continue;
    if (field >= 3) out[field - 3] = trimBlanks(QStringView(d + start, i - start));
    ++field;
    start = i + 1;
  }
  return out;
}

class Loader {
 public:
  Loader(Module1& m, GameRecord& game, EventList& events, bool live, MessageSink& sink, Repairs repairs)
      : m_(m), g_(game), events_(events), live_(live), sink_(sink), repairs_(repairs), path_(game.FileName) {}

  void run() {
    g_.KeypadEntry.clear();
    m_.Ini.setPath(path_);
    m_.Ini.setSection(gamefile::kDetails);
    // One look at the file for the header and every period; the snapshot stays as read while
    // repairs are written back.
    file_ = ProfileStore::instance().snapshot(path_);
    damage_.addLines(*file_);
    readHeader();
    readEvents();
    file_.reset();
    damage_.report(sink_, path_, m_.LanguageOffset);
    if (writeFailed_) ReportWriteFailure(sink_, path_, writeError_, m_.LanguageOffset);
  }

 private:
  const Section* section(const QString& lowerName) const {
    const auto s = file_->index.constFind(lowerName);
    return s == file_->index.constEnd() ? nullptr : &file_->sections[*s];
  }

  void readHeader() {
    const Section* h = section(QStringLiteral("details"));
    auto number = [&](const char* key) { return Val(valueOf(h, QString::fromLatin1(key))); };
    auto text = [&](const char* key) { return valueOf(h, QString::fromLatin1(key)).toString(); };
    static const char* const kCol[] = {"equipe0col", "equipe1col"};
    static const char* const kId[] = {"equipe0id", "equipe1id"};
    static const char* const kAbb[] = {"equipe0abb", "equipe1abb"};
    static const char* const kNom[] = {"equipe0nom", "equipe1nom"};
    static const char* const kCat[] = {"equipe0cat", "equipe1cat"};
    for (int t = 0; t < kTeams; ++t) {
      qint32 colour = ToInt32(number(kCol[t]));
      if (colour == 0) colour = t * 200000 + 11460000;
      m_.TeamColours[t] = colour;
      g_.TeamId[t] = ToInt16(number(kId[t]));
      g_.TeamAbb[t] = text(kAbb[t]);
      g_.TeamName[t] = text(kNom[t]);
      g_.TeamCategory[t] = text(kCat[t]);
      for (int k = 1; k <= kRosterSlots; ++k) g_.PlayerStats[t][k].Number = -1;
    }
    if (live_) m_.LiveTeamColours = m_.TeamColours;
    g_.GameDate = text("date");
    g_.GameType = ToByte(number("type"));
    g_.InputType = ToByte(number("inputtype"));
    g_.Location = text("endroit");
    g_.EnteredBy = text("saisiepar");
    g_.MainTeam = ToInt16(number("okprincipal"));
    g_.UserStat[0] = text("supp0");
    g_.UserStat[1] = text("supp1");
    g_.PeriodMinutes = ToInt16(number("duree"));
    g_.NoClock = g_.PeriodMinutes == 0;
    g_.GameOver = number("termine") != 0;
    g_.Notes = text("notes");
    g_.NbPeriods = ToByte(number("nbreperiode"));
    if (g_.NbPeriods == 0) g_.NbPeriods = 4;
    g_.Bonus = ToByte(number("bonus"));
    if (g_.Bonus == 0) g_.Bonus = 5;
    g_.PfMax = ToByte(number("pfmax"));
    if (g_.PfMax == 0) g_.PfMax = 5;
    g_.TfMax = ToByte(number("tfmax"));
    if (g_.TfMax == 0) g_.TfMax = 2;
    g_.KeepBonus = number("keepbonus") != 0;
  }

  void readEvents() {
    static const std::array<QString, kMaxPeriods + 1> lowerNames = [] {
      std::array<QString, kMaxPeriods + 1> names;
      for (int p = 1; p <= kMaxPeriods; ++p) names[p] = gamefile::PeriodSection(p).toLower();
      return names;
    }();
    // Items are rewritten in place: a reload of a game keeps the list records that did not change.
    int next = 0;
    qint32 largest = 0;
    std::vector<const Section*> read;  // the period sections read, in order
    for (int p = 1; p <= kMaxPeriods; ++p) {
      const QString name = gamefile::PeriodSection(p);
      m_.Ini.setSection(name);
      const Section* sec = section(lowerNames[p]);
      if (!sec || !hasKeys(*sec)) break;  // a missing or empty section ends the events
      read.push_back(sec);
      g_.CurrentPeriod = static_cast<quint8>(p);
      const QString prefix = QString::number(p) + u',';
      const QString deletedPrefix = QStringLiteral("E") + prefix;
      int largestHere = INT_MIN;
      for (const ProfileStore::Entry& e : sec->entries) {
        if (!e.isKey) continue;
        const QStringView key = e.key;
        bool canonical = false;
        const qint32 n = eventKeyNumber(key, canonical);
        if (n == 0) {
          // Not an event number: named to the user, never listed, never counted, so no later
          // event is numbered after it or written under it.
          damage_.add(kBadEventKeyTextId, name, e.key + u'=' + e.value);
          continue;
        }
        largest = std::max(largest, n);
        // The value of key n: the entry's own when it is the first of that name in the section.
        const bool own = n > largestHere && canonical;
        largestHere = std::max(largestHere, n);
        QStringView record = trimBlanks(
            own ? platform::profileValueView(e.value).left(cinifile::kValueLimit) : valueOf(sec, QString::number(n)));
        QString changed;  // the record when a repair changed it

        const bool clockStop = containsClockStop(record);
        if (clockStop && hasOneDigitJersey(record)) {
          QString fixed = twoDigitJerseys(record.toString());
          if (fixed != record) {
            changed = std::move(fixed);
            record = changed;
            writeBack(name, n, changed);
          }
        }

        const int index = next++;
        if (index == events_.count()) events_.add(EventItem());
        EventItem& item = events_.at(index);
        item.number = n;
        if (!isListRecord(item.listRecord, prefix, deletedPrefix, record)) {
          setListRecord(item.listRecord, prefix, deletedPrefix, record);
        }

        if (clockStop) {
          g_.LastStopEvent = n;
          auto lineups = lineupsOf(record);
          if (n != 1) {
            QString repaired = repairEmptyLineups(record, lineups);
            if (!repaired.isNull()) {
              changed = std::move(repaired);
              record = changed;
              lineups = lineupsOf(record);
              writeBack(name, n, changed);
              setListRecord(events_.at(index).listRecord, prefix, deletedPrefix, record);
            }
          }
          for (int t = 0; t < kTeams; ++t) {
            if (g_.LineUp[t] != lineups[t]) g_.LineUp[t] = lineups[t].toString();
          }
          seenStop_ = true;
        }
      }
    }
    events_.truncate(next);
    largest = std::max(largest, largestUnread(read));
    // Past kMaxEventNumber the journal refuses every event.
    g_.EventNumber = static_cast<qint64>(largest) + 1;
  }

  static bool hasKeys(const Section& s) {
    return std::any_of(s.entries.begin(), s.entries.end(), [](const ProfileStore::Entry& e) { return e.isKey; });
  }

  // The largest event number of the period sections that are not read (beyond a gap, beyond
  // kMaxPeriods, a name such as "PERIODE999999999" or "PERIODE01", a second section of a name
  // read before, a name with control characters), so that a new event never takes a number one
  // of them holds. Each such section with keys is named to the user.
  qint32 largestUnread(const std::vector<const Section*>& read) {
    qint32 largest = 0;
    for (const Section& s : file_->sections) {
      if (std::find(read.begin(), read.end(), &s) != read.end()) continue;
      QString name = s.name;
      if (s.damaged) name.removeIf([](QChar c) { return c.unicode() < 0x20; });
      if (!isPeriodName(name) || !hasKeys(s)) continue;
      if (!s.damaged) damage_.add(kUnreadPeriodTextId, s.name);  // a damaged name is told as such
      for (const ProfileStore::Entry& e : s.entries) {
        bool canonical = false;
        if (e.isKey) largest = std::max(largest, eventKeyNumber(e.key, canonical));
      }
    }
    return largest;
  }

  // A team whose line-up is "IN-" takes its line-up of the previous clock stop of the file; the
  // other team's line-up stays as written. The repaired record, or a null text when nothing
  // changed.
  QString repairEmptyLineups(QStringView record, const std::array<QStringView, kTeams>& lineups) const {
    if (!seenStop_) return QString();  // no previous clock stop to take a line-up from
    QStringList f;
    for (int t = 0; t < kTeams; ++t) {
      const QString& previous = g_.LineUp[t];
      if (lineups[t] != QLatin1StringView("IN-")) continue;
      if (previous.isEmpty() || previous == QLatin1StringView("IN-")) continue;  // nobody to put back
      if (f.isEmpty()) f = record.toString().split(u',');
      f[2 + t] = previous;
    }
    return f.isEmpty() ? QString() : f.join(u',');
  }

  void writeBack(const QString& section, int n, const QString& record) {
    if (repairs_ == Repairs::InMemory) return;
    m_.Ini.setSection(section);
    if (!m_.Ini.set(section, QString::number(n), record) && !writeFailed_) {
      writeFailed_ = true;
      writeError_ = m_.Ini.lastError();
    }
  }

  Module1& m_;
  GameRecord& g_;
  EventList& events_;
  const bool live_;
  MessageSink& sink_;
  const Repairs repairs_;
  const QString path_;
  std::shared_ptr<const ProfileStore::File> file_;
  FileDamage damage_;
  bool seenStop_ = false;
  bool writeFailed_ = false;
  QString writeError_;
};

}  // namespace

void LoadGameFile(Module1& m, GameRecord& game, EventList& events, bool live, MessageSink& sink,
                  Repairs repairs) {
  Loader(m, game, events, live, sink, repairs).run();
}

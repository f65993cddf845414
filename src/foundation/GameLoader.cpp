#include "GameLoader.h"

#include "GameFormat.h"
#include "GameJournal.h"
#include "Settings.h"
#include "TextUtil.h"
#include "platform/ProfileStore.h"

#include <QLatin1StringView>

#include <algorithm>
#include <climits>
#include <cstring>

using platform::ProfileStore;

namespace {

using Entries = ProfileStore::SectionEntries;

constexpr int kMaxPeriods = 50;  // later period sections are never read

// A value as one profile read gives it back: cut to the read limit.
QString readLimit(const QString& v) { return v.size() > cinifile::kValueLimit ? v.left(cinifile::kValueLimit) : v; }

// The value of key in a section's entries: the first key of that name, whatever its case.
QString valueOf(const Entries& entries, QLatin1StringView key) {
  for (const auto& [k, v] : entries) {
    if (k.compare(key, Qt::CaseInsensitive) == 0) return readLimit(v);
  }
  return QString();
}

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

QString concat(QStringView a, QStringView b) {
  QString out(a.size() + b.size(), Qt::Uninitialized);
  std::copy(a.begin(), a.end(), out.begin());
  std::copy(b.begin(), b.end(), out.begin() + a.size());
  return out;
}

// True when key is the decimal text of n as the journal writes it.
bool isCanonical(const QString& key, int n) {
  char16_t rev[12];
  int len = 0;
  unsigned u = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
  do {
    rev[len++] = static_cast<char16_t>(u'0' + u % 10);
    u /= 10;
  } while (u != 0);
  const int sign = n < 0 ? 1 : 0;
  if (key.size() != len + sign || (sign && key[0] != u'-')) return false;
  for (int i = 0; i < len; ++i) {
    if (key[sign + i] != rev[len - 1 - i]) return false;
  }
  return true;
}

// Whether a record holds "ARRET" anywhere.
bool containsClockStop(const QString& r) {
  const qsizetype n = r.size();
  const QChar* d = r.constData();
  for (qsizetype i = 0; i + 5 <= n; ++i) {
    if (d[i] == u'A' && d[i + 1] == u'R' && d[i + 2] == u'R' && d[i + 3] == u'E' && d[i + 4] == u'T') return true;
  }
  return false;
}

// The list record of an event of period p: prefix is "<p>," (deletedPrefix "E<p>,").
QString listRecord(const QString& prefix, const QString& deletedPrefix, const QString& record) {
  if (record.startsWith(u'E')) return concat(deletedPrefix, QStringView(record).mid(1));
  return concat(prefix, record);
}

bool hasOneDigitJersey(const QString& r) {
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

// The n-th field (from 1) of text split at ",".
QStringView fieldOf(QStringView text, int n) {
  qsizetype start = 0;
  for (int f = 1;; ++f) {
    const qsizetype at = text.indexOf(u',', start);
    if (f == n) return at < 0 ? text.mid(start) : text.mid(start, at - start);
    if (at < 0) return QStringView();
    start = at + 1;
  }
}

class Loader {
 public:
  Loader(Module1& m, GameRecord& game, EventList& events, bool live, MessageSink& sink)
      : m_(m), g_(game), events_(events), live_(live), sink_(sink), path_(game.FileName) {}

  void run() {
    g_.KeypadEntry.clear();
    m_.Ini.setPath(path_);
    m_.Ini.setSection(gamefile::kDetails);
    // The header and every period section with one look at the file.
    static const QStringList sections = [] {
      QStringList s{gamefile::kDetails};
      for (int p = 1; p <= kMaxPeriods; ++p) s << gamefile::PeriodSection(p);
      return s;
    }();
    sections_ = ProfileStore::instance().entries(path_, sections);
    readHeader();
    readEvents();
    if (writeFailed_) ReportWriteFailure(sink_, path_, writeError_, m_.LanguageOffset);
  }

 private:
  void readHeader() {
    const Entries& h = sections_[0];
    auto number = [&](const char* key) { return Val(valueOf(h, QLatin1StringView(key))); };
    auto text = [&](const char* key) { return valueOf(h, QLatin1StringView(key)); };
    static const char* const kCol[] = {"EQUIPE0COL", "EQUIPE1COL"};
    static const char* const kId[] = {"EQUIPE0ID", "EQUIPE1ID"};
    static const char* const kAbb[] = {"EQUIPE0ABB", "EQUIPE1ABB"};
    static const char* const kNom[] = {"EQUIPE0NOM", "EQUIPE1NOM"};
    static const char* const kCat[] = {"EQUIPE0CAT", "EQUIPE1CAT"};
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
    g_.GameDate = text("DATE");
    g_.GameType = ToByte(number("TYPE"));
    g_.InputType = ToByte(number("INPUTTYPE"));
    g_.Location = text("ENDROIT");
    g_.EnteredBy = text("SAISIEPAR");
    g_.MainTeam = ToInt16(number("OKPRINCIPAL"));
    g_.UserStat[0] = text("SUPP0");
    g_.UserStat[1] = text("SUPP1");
    g_.PeriodMinutes = ToInt16(number("DUREE"));
    g_.NoClock = g_.PeriodMinutes == 0;
    g_.GameOver = number("TERMINE") != 0;
    g_.Notes = text("NOTES");
    g_.NbPeriods = ToByte(number("NBREPERIODE"));
    if (g_.NbPeriods == 0) g_.NbPeriods = 4;
    g_.Bonus = ToByte(number("BONUS"));
    if (g_.Bonus == 0) g_.Bonus = 5;
    g_.PfMax = ToByte(number("PFMAX"));
    if (g_.PfMax == 0) g_.PfMax = 5;
    g_.TfMax = ToByte(number("TFMAX"));
    if (g_.TfMax == 0) g_.TfMax = 2;
    g_.KeepBonus = number("KEEPBONUS") != 0;
  }

  void readEvents() {
    ProfileStore& store = ProfileStore::instance();
    events_.clear();
    int largest = 0;
    for (int p = 1; p <= kMaxPeriods; ++p) {
      const QString section = gamefile::PeriodSection(p);
      m_.Ini.setSection(section);
      const Entries& entries = sections_[p];
      if (entries.empty()) break;
      g_.CurrentPeriod = static_cast<quint8>(p);
      events_.reserve(events_.count() + static_cast<int>(entries.size()));
      const QString prefix = QString::number(p) + u',';
      const QString deletedPrefix = u'E' + prefix;
      int largestHere = INT_MIN;
      for (const auto& [key, value] : entries) {
        const int n = ToInt16(Val(key));
        largest = std::max(largest, n);
        // The value of key n: the entry itself when it is the first of that name in the section.
        const bool own = n > largestHere && isCanonical(key, n);
        largestHere = std::max(largestHere, n);
        QString record = trimBlanks(own ? readLimit(value)
                                        : readLimit(store.read(path_, section, QString::number(n)).value_or(QString())));

        const bool clockStop = containsClockStop(record);
        if (clockStop && hasOneDigitJersey(record)) {
          const QString fixed = twoDigitJerseys(record);
          if (fixed != record) {
            record = fixed;
            writeBack(section, n, record);
          }
        }

        EventItem item;
        item.key = own ? u'E' + key : gamefile::ListKey(n);
        item.listRecord = listRecord(prefix, deletedPrefix, record);
        const int index = events_.add(std::move(item));

        if (clockStop) {
          g_.LastStopEvent = static_cast<qint16>(n);
          if (n != 1 && repairEmptyLineups(record)) {
            writeBack(section, n, record);
            events_.at(index).listRecord = listRecord(prefix, deletedPrefix, record);
          }
          for (int t = 0; t < kTeams; ++t) {
            const QStringView lineup = trimBlanks(fieldOf(record, 3 + t));
            if (g_.LineUp[t] != lineup) g_.LineUp[t] = lineup.toString();
          }
          seenStop_ = true;
        }
        if (live_) RenderEventItem(events_.at(index), g_, m_.LiveTeamColours, m_.LanguageOffset);
      }
    }
    g_.EventNumber = static_cast<qint16>(std::min(largest + 1, 32767));
  }

  // A team whose line-up is "IN-" takes its line-up of the previous clock stop of the file; the
  // other team's line-up stays as written. Returns whether the record changed.
  bool repairEmptyLineups(QString& record) {
    if (!seenStop_) return false;  // no previous clock stop to take a line-up from
    bool changed = false;
    QStringList f;
    for (int t = 0; t < kTeams; ++t) {
      const QString& previous = g_.LineUp[t];
      if (trimBlanks(fieldOf(record, 3 + t)) != QLatin1StringView("IN-")) continue;
      if (previous.isEmpty() || previous == QLatin1StringView("IN-")) continue;  // nobody to put back
      if (f.isEmpty()) f = record.split(u',');
      f[2 + t] = previous;
      changed = true;
    }
    if (changed) record = f.join(u',');
    return changed;
  }

  void writeBack(const QString& section, int n, const QString& record) {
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
  const QString path_;
  std::vector<Entries> sections_;
  bool seenStop_ = false;
  bool writeFailed_ = false;
  QString writeError_;
};

}  // namespace

void LoadGameFile(Module1& m, GameRecord& game, EventList& events, bool live, MessageSink& sink) {
  Loader(m, game, events, live, sink).run();
}

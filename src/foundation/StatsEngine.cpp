#include "foundation/StatsEngine.h"

#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include <QLatin1StringView>

#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Raised for a record that cannot be replayed; the replay leaves it out and goes on.
struct ReplayError {};

[[noreturn]] void fail() { throw ReplayError{}; }

constexpr int kMinJersey = -1;
constexpr int kMaxJersey = 999;
constexpr qint16 kNotOnCourt = -1;

// The whole number a stored number is taken as when it is used as an index (a half goes to the
// even neighbour); refused when it lies outside lo..hi.
int checkedIndex(double v, int lo, int hi) {
  const double r = std::nearbyint(v);
  if (!(r >= lo && r <= hi)) fail();
  return static_cast<int>(r);
}

// checkedIndex(Val(text), lo, hi) for any text.
Q_NEVER_INLINE int checkedIndexOfText(QStringView text, int lo, int hi) { return checkedIndex(Val(text), lo, hi); }

// The same, with the few plain digits most fields hold read in place.
inline int checkedIndexOf(QStringView text, int lo, int hi) {
  const qsizetype n = text.size();
  if (n >= 1 && n <= 9) {
    int v = 0;
    qsizetype i = 0;
    for (; i < n; ++i) {
      const char16_t u = text[i].unicode();
      if (u < u'0' || u > u'9') break;
      v = v * 10 + (u - u'0');
    }
    if (i == n) {
      if (v < lo || v > hi) fail();
      return v;
    }
  }
  return checkedIndexOfText(text, lo, hi);
}

qint32 checked32(qint64 v) {
  if (v < INT32_MIN || v > INT32_MAX) fail();
  return static_cast<qint32>(v);
}

// Writes v in decimal, with at least minDigits digits, into out; returns the length.
int formatInt(char16_t* out, int v, int minDigits = 1) {
  char16_t rev[12];
  int n = 0;
  unsigned u = v < 0 ? 0u - static_cast<unsigned>(v) : static_cast<unsigned>(v);
  do {
    rev[n++] = static_cast<char16_t>(u'0' + u % 10);
    u /= 10;
  } while (u != 0 || n < minDigits);
  int len = 0;
  if (v < 0) out[len++] = u'-';
  while (n > 0) out[len++] = rev[--n];
  return len;
}

// Exact comparison of a field with a code.
bool same(QStringView a, QLatin1StringView b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (a[i] != QLatin1Char(b[i])) return false;
  }
  return true;
}

bool hasChar(QStringView s, char16_t c) {
  for (QChar x : s) {
    if (x == c) return true;
  }
  return false;
}

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == u' ') ++b;
  while (e > b && s[e - 1] == u' ') --e;
  return s.mid(b, e - b);
}

// The fields of a list record split at ",": slots 1 to 10, an empty remainder after the last
// "," not stored. More than 10 fields do not fit.
struct Fields {
  std::array<QStringView, 11> f{};
  bool overflow = false;
  int filled = 0;  // slots past this one are empty

  void split(QStringView text) {
    overflow = false;
    const char16_t* d = text.utf16();
    const qsizetype n = text.size();
    int slot = 1;
    qsizetype start = 0;
    auto field = [&](qsizetype at) {
      if (slot > 10) {
        overflow = true;
        filled = 10;
        return false;
      }
      f[slot++] = QStringView(d + start, at - start);
      start = at + 1;
      return true;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight characters at a time: the mask has two bits for every "," among them.
    const __m128i comma = _mm_set1_epi16(u',');
    for (; i + 8 <= n; i += 8) {
      const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
      for (unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(chars, comma))); mask != 0;
           mask &= mask - 1, mask &= mask - 1) {
        if (!field(i + std::countr_zero(mask) / 2)) return;
      }
    }
#endif
    for (; i < n; ++i) {
      if (d[i] == u',' && !field(i)) return;
    }
    if (start < n) {
      if (slot > 10) {
        overflow = true;
        filled = 10;
        return;
      }
      f[slot++] = QStringView(d + start, n - start);
    }
    // The slots this record does not reach hold nothing of the one before.
    for (int s = slot; s <= filled; ++s) f[s] = QStringView();
    filled = slot - 1;
  }
};

void resetCounters(PlayerStatRecord& r) {
  r.FgMade = r.FgAtt = r.FtMade = r.FtAtt = r.F3Made = r.F3Att = 0;
  r.LlMade = r.LlAtt = r.LrMade = r.LrAtt = r.PbMade = r.PbAtt = r.DkMade = r.DkAtt = 0;
  r.Ast = r.St = r.To = r.Or = r.Dr = r.Bs = 0;
  r.Pf = r.Tf = r.U1 = r.U2 = 0;
}

using Counter = qint32 PlayerStatRecord::*;

struct StatCode {
  QLatin1StringView code;
  Counter counter;
  bool teamFoul;
};

constexpr std::array<StatCode, 10> kStatCodes = {{
    {QLatin1StringView("SBS"), &PlayerStatRecord::Bs, false},
    {QLatin1StringView("STO"), &PlayerStatRecord::To, false},
    {QLatin1StringView("SST"), &PlayerStatRecord::St, false},
    {QLatin1StringView("SOR"), &PlayerStatRecord::Or, false},
    {QLatin1StringView("SDR"), &PlayerStatRecord::Dr, false},
    {QLatin1StringView("SA"), &PlayerStatRecord::Ast, false},
    {QLatin1StringView("SPF"), &PlayerStatRecord::Pf, true},
    {QLatin1StringView("STF"), &PlayerStatRecord::Tf, true},
    {QLatin1StringView("SU1"), &PlayerStatRecord::U1, false},
    {QLatin1StringView("SU2"), &PlayerStatRecord::U2, false},
}};

struct ShotKind {
  QLatin1StringView code;  // the made form; a longer code beginning with it is a miss
  Counter made, att;
  qint16 points;
  int list;  // 2 or 3: the team shot list it goes to; 0 none
};

// In the order the kinds are tested.
constexpr std::array<ShotKind, 7> kShotKinds = {{
    {QLatin1StringView("GFG"), &PlayerStatRecord::FgMade, &PlayerStatRecord::FgAtt, 2, 2},
    {QLatin1StringView("GF3"), &PlayerStatRecord::F3Made, &PlayerStatRecord::F3Att, 3, 3},
    {QLatin1StringView("GLD"), &PlayerStatRecord::LrMade, &PlayerStatRecord::LrAtt, 2, 0},
    {QLatin1StringView("GLG"), &PlayerStatRecord::LlMade, &PlayerStatRecord::LlAtt, 2, 0},
    {QLatin1StringView("GFT"), &PlayerStatRecord::FtMade, &PlayerStatRecord::FtAtt, 1, 0},
    {QLatin1StringView("GPB"), &PlayerStatRecord::PbMade, &PlayerStatRecord::PbAtt, 2, 0},
    {QLatin1StringView("GDK"), &PlayerStatRecord::DkMade, &PlayerStatRecord::DkAtt, 2, 0},
}};

class Replay {
 public:
  Replay(GameRecord& game, const QString& statFilter) : g_(game) {
    if (statFilter.startsWith(u'O')) {
      if (statFilter.startsWith(QLatin1StringView("OJ"))) {
        filter_ = Filter::Jersey;
        filterJersey_ = Val(QStringView(statFilter).mid(2));
      } else {
        filter_ = Filter::Line;
        filterLine_ = QStringView(statFilter).mid(2);
      }
    }
  }

  void reset() {
    for (int t = 0; t < kTeams; ++t) {
      emptyShotList(g_.TeamShots2[t]);
      emptyShotList(g_.TeamShots3[t]);
      auto& lookup = lookup_[t];
      lookup.fill(0);
      for (int k = 1; k <= kRosterSlots; ++k) {
        PlayerStatRecord& p = g_.PlayerStats[t][k];
        resetCounters(p);
        p.SecondsPlayed = 0;
        p.EntryClock = kNotOnCourt;
        // A jersey that no lookup index can hold is left out; its events are then refused.
        if (p.Number >= kMinJersey && p.Number <= kMaxJersey) lookup[p.Number - kMinJersey] = static_cast<qint8>(k);
      }
      for (int s = 1; s < kLineSlots; ++s) g_.LineStats[t][s] = LineStatRecord{};
    }
    g_.CurrentPeriod = 1;
    g_.LeadState = 2;
    g_.LeadCount = {0, 0, 1};
    g_.LeadSeconds = {0, 0, 0};
    g_.CurrentLineSlot = {0, 0};
    g_.ClockSeconds = 0;
    g_.LeadStateStart = 0;
    for (int t = 0; t < kTeams; ++t) {
      g_.Score[t].fill(0);
      g_.TeamFouls[t].fill(0);
    }
    previousPeriod_ = 0;
    linesTaken_ = {};
  }

  // Empties a team shot list, keeping its room for the list about to be built. A list still
  // shared (a season row keeps the last game's) stays as it is there; the new one starts with
  // room for as much.
  static void emptyShotList(QString& list) {
    const qsizetype room = list.size();
    list.truncate(0);
    list.reserve(room);
  }

  // Replays one list record. A record that cannot be replayed raises ReplayError (or a
  // FieldError) before it changes any figure; when its period and clock can be read, they count
  // as any record's all the same (the period, the clock and the time in the lead).
  void replay(QStringView r) {
    if (r.startsWith(u'E')) return;  // a deleted event

    fields_.split(r);
    if (fields_.f[1].size() == r.size()) fail();  // a record without ","
    const int period = checkedIndexOf(fields_.f[1], 0, 255);
    const qint32 clock = TimeToSeconds(trimBlanks(fields_.f[2]));
    g_.CurrentPeriod = static_cast<quint8>(period);
    g_.ClockSeconds = clock;

    if (g_.CurrentPeriod != previousPeriod_) {
      g_.LeadStateStart = g_.ClockSeconds;
      for (int t = 0; t < kTeams; ++t) {
        if (g_.CurrentLineSlot[t] > 0) currentLine(t).EntryClock = g_.ClockSeconds;
      }
      previousPeriod_ = g_.CurrentPeriod;
    }

    const qint64 lead = g_.LeadSeconds[g_.LeadState] + static_cast<qint64>(g_.LeadStateStart) - g_.ClockSeconds;
    g_.LeadStateStart = g_.ClockSeconds;
    g_.LeadSeconds[g_.LeadState] = checked32(lead);

    if (fields_.overflow) fail();
    const QStringView code = fields_.f[3];
    if (same(code, QLatin1StringView("ARRET"))) {
      clockStop();
    } else if (code.startsWith(u'S')) {
      statistic(code);
    } else if (code.startsWith(u'G')) {
      shot(code);
    }
  }

 private:
  enum class Filter { None, Jersey, Line };

  LineStatRecord& currentLine(int t) { return g_.LineStats[t][g_.CurrentLineSlot[t]]; }

  void clockStop() {
    const qint32 clock = g_.ClockSeconds;
    checkStints(clock);
    for (int t = 0; t < kTeams; ++t) {
      const QStringView lineup = fields_.f[4 + t];
      const bool anyone = clock != 0 && hasChar(lineup, u'-');
      if (anyone) readLineup(lineup);
      for (int k = 1; k <= kRosterSlots; ++k) {
        PlayerStatRecord& p = g_.PlayerStats[t][k];
        if (p.Number < 0) continue;
        if (p.EntryClock >= 0) {
          p.SecondsPlayed = checked32(static_cast<qint64>(p.SecondsPlayed) + p.EntryClock - clock);
          p.EntryClock = kNotOnCourt;
        }
        if (anyone && onCourt(p.Number)) p.EntryClock = clock;
      }
      if (g_.CurrentLineSlot[t] > 0) {
        LineStatRecord& line = currentLine(t);
        line.SecondsPlayed = checked32(static_cast<qint64>(line.SecondsPlayed) + line.EntryClock - clock);
      }
      if (g_.LineUp[t] != lineup) assign(g_.LineUp[t], lineup);
      g_.CurrentLineSlot[t] = lineSlot(lineup, t);
      if (g_.CurrentLineSlot[t] > 0) currentLine(t).EntryClock = clock;
    }
  }

  // Refuses a clock stop whose end of the running stints would take a playing time past 32
  // bits, before any of them is closed.
  void checkStints(qint32 clock) {
    for (int t = 0; t < kTeams; ++t) {
      for (int k = 1; k <= kRosterSlots; ++k) {
        const PlayerStatRecord& p = g_.PlayerStats[t][k];
        if (p.Number >= 0 && p.EntryClock >= 0) checked32(static_cast<qint64>(p.SecondsPlayed) + p.EntryClock - clock);
      }
      if (g_.CurrentLineSlot[t] > 0) {
        const LineStatRecord& line = currentLine(t);
        checked32(static_cast<qint64>(line.SecondsPlayed) + line.EntryClock - clock);
      }
    }
  }

  // The jerseys a line-up names: each text between two "-" that is a jersey with at least two
  // digits (a leading "0" only before a one-digit number), as a line-up writes it.
  void readLineup(QStringView lineup) {
    for (int v : onCourt_)
      if (v < kMarkedJerseys) onCourtMarks_[static_cast<size_t>(v)] = false;
    onCourt_.clear();
    const QChar* d = lineup.data();
    const qsizetype n = lineup.size();
    qsizetype at = -1;  // the "-" before the current text
    for (qsizetype i = 0; i < n; ++i) {
      if (d[i] != u'-') continue;
      if (at >= 0) {
        const QStringView s(d + at + 1, i - at - 1);
        if (s.size() >= 2 && s.size() <= 9 && (s.size() == 2 || s[0] != u'0')) {
          int v = 0;
          bool digits = true;
          for (QChar c : s) {
            if (c < u'0' || c > u'9') {
              digits = false;
              break;
            }
            v = v * 10 + (c.unicode() - u'0');
          }
          if (digits) {
            onCourt_.push_back(v);
            if (v < kMarkedJerseys) onCourtMarks_[static_cast<size_t>(v)] = true;
          }
        }
      }
      at = i;
    }
  }

  bool onCourt(int number) const {
    if (number >= 0 && number < kMarkedJerseys) return onCourtMarks_[static_cast<size_t>(number)];
    return std::find(onCourt_.begin(), onCourt_.end(), number) != onCourt_.end();
  }

  // to takes the text of from, in the room it already has when that is enough.
  static void assign(QString& to, QStringView from) {
    if (from.isEmpty()) {
      to = from.toString();
      return;
    }
    to.resize(from.size());
    std::copy(from.utf16(), from.utf16() + from.size(), reinterpret_cast<char16_t*>(to.data()));
  }

  // A quick hash of a line key, to pass over the slots of other lines without comparing texts.
  static size_t lineHash(QStringView key) {
    constexpr quint64 kMix = 0x9E3779B97F4A7C15ull;
    quint64 h = static_cast<quint64>(key.size());
    const char16_t* p = key.utf16();
    qsizetype n = key.size();
    for (; n >= 4; p += 4, n -= 4) {
      quint64 four;
      std::memcpy(&four, p, sizeof four);
      h = (h ^ four) * kMix;
    }
    for (; n > 0; ++p, --n) h = (h ^ *p) * kMix;
    return static_cast<size_t>(h ^ (h >> 29));
  }

  // GetLineSlot, with the line keys of the slots taken during this replay kept hashed. The
  // replay empties every line slot first and takes them in order, so slots 1..linesTaken_ hold
  // a name and the others none.
  qint16 lineSlot(QStringView lineup, int team) {
    if (lineup.size() < 4) return 0;
    const QStringView key = lineup.mid(3, lineup.size() - 4);
    const size_t h = lineHash(key);
    auto& lines = g_.LineStats[team];
    const auto& hashes = lineHash_[team];
    int& taken = linesTaken_[team];
    for (int s = 1; s <= taken; ++s) {
      if (hashes[s] == h && lines[s].Name == key) return static_cast<qint16>(s);
    }
    if (taken + 1 < kOtherLinesSlot) {
      const int s = taken + 1;
      if (key.isEmpty()) return static_cast<qint16>(s);
      LineStatRecord& line = lines[s];
      line.Name = key.toString();
      line.Number = static_cast<qint16>(s);
      lineHash_[team][s] = h;
      taken = s;
      return static_cast<qint16>(s);
    }
    return GetLineSlot(lineup, static_cast<qint16>(team), g_);
  }

  // Team, jersey text and roster slot of a statistic or shot record.
  struct Who {
    int team;
    QStringView jersey;
    PlayerStatRecord* player;
    LineStatRecord* line;  // null when the team has no current line
  };

  Who who() {
    const QStringView tj = fields_.f[4];
    const int team = checkedIndexOf(tj.left(1), 0, 1);
    const QStringView jersey = tj.size() > 2 ? tj.mid(2) : QStringView();
    const int j = checkedIndexOf(jersey, kMinJersey, kMaxJersey);
    const int slot = lookup_[team][j - kMinJersey];
    if (slot == 0) fail();  // not on the team's roster
    LineStatRecord* line = g_.CurrentLineSlot[team] > 0 ? &currentLine(team) : nullptr;
    return {team, jersey, &g_.PlayerStats[team][slot], line};
  }

  void statistic(QStringView code) {
    const Who w = who();
    for (const StatCode& s : kStatCodes) {
      if (!same(code, s.code)) continue;
      AddSat(w.player->*s.counter, 1);
      if (w.line) AddSat(w.line->*s.counter, 1);
      if (s.teamFoul) AddSat(g_.TeamFouls[w.team][g_.CurrentPeriod > 8 ? 8 : g_.CurrentPeriod], 1);
      return;
    }
  }

  void shot(QStringView code) {
    const Who w = who();
    const QStringView kindCode = code.left(3);
    for (const ShotKind& k : kShotKinds) {
      if (!same(kindCode, k.code)) continue;
      const bool made = code.size() == 3;
      AddSat(w.player->*k.att, 1);
      if (made) AddSat(w.player->*k.made, 1);
      if (w.line) {
        AddSat(w.line->*k.att, 1);
        if (made) AddSat(w.line->*k.made, 1);
      }
      if (k.list != 0) addShotItem(w, made, k.list == 2 ? g_.TeamShots2[w.team] : g_.TeamShots3[w.team]);
      if (made) {
        AddPoints(static_cast<qint16>(w.team), k.points, g_);
        updateLead();
      }
      return;
    }
  }

  void addShotItem(const Who& w, bool made, QString& list) {
    const QStringView x = fields_.f[5], y = fields_.f[6];
    switch (filter_) {
      case Filter::None:
        break;
      case Filter::Jersey:
        if (Val(w.jersey) != filterJersey_) return;
        break;
      case Filter::Line:
        if (g_.LineStats[w.team][g_.CurrentLineSlot[w.team]].Name != filterLine_) return;
        break;
    }
    // The item is put together on the stack and appended at once.
    std::array<char16_t, 96> buf;
    qsizetype n = 0;
    auto put = [&](QStringView v) {
      if (n + v.size() <= static_cast<qsizetype>(buf.size())) std::copy(v.utf16(), v.utf16() + v.size(), buf.data() + n);
      n += v.size();
    };
    auto putChar = [&](char16_t c) {
      if (n < static_cast<qsizetype>(buf.size())) buf[n] = c;
      ++n;
    };
    const char16_t result = made ? u'1' : u'0';
    if (filter_ == Filter::None) {
      char16_t slot[8];
      const int len = formatInt(slot, g_.CurrentLineSlot[w.team]);
      put(w.jersey);
      putChar(u'-');
      putChar(result);
      putChar(u'-');
      put(QStringView(slot, len));
    } else {
      putChar(result);
    }
    putChar(u'-');
    put(x);
    putChar(u'-');
    put(y);
    putChar(u',');
    if (n <= static_cast<qsizetype>(buf.size())) {
      list.append(QStringView(buf.data(), n));
      return;
    }
    // Too long for the stack (a damaged position): built piece by piece.
    if (filter_ == Filter::None) {
      char16_t slot[8];
      const int len = formatInt(slot, g_.CurrentLineSlot[w.team]);
      list.append(w.jersey).append(u'-').append(QChar(result)).append(u'-').append(QStringView(slot, len));
    } else {
      list.append(QChar(result));
    }
    list.append(u'-').append(x).append(u'-').append(y).append(u',');
  }

  void updateLead() {
    const qint32 s0 = g_.Score[0][0], s1 = g_.Score[1][0];
    const quint8 state = s0 == s1 ? 2 : (s0 > s1 ? 0 : 1);
    if (state != g_.LeadState) {
      AddSat(g_.LeadCount[state], 1);
      g_.LeadState = state;
    }
  }

  GameRecord& g_;
  Filter filter_ = Filter::None;
  double filterJersey_ = 0;
  QStringView filterLine_;
  // Per team, the roster slot of each jersey -1..999 (index jersey + 1); 0 when not on the roster.
  std::array<std::array<qint8, kMaxJersey - kMinJersey + 1>, kTeams> lookup_{};
  Fields fields_;
  quint8 previousPeriod_ = 0;
  std::vector<int> onCourt_;
  // The jerseys below kMarkedJerseys of onCourt_, marked by number.
  static constexpr int kMarkedJerseys = 1000;
  std::array<bool, kMarkedJerseys> onCourtMarks_{};
  std::array<std::array<size_t, kOtherLinesSlot>, kTeams> lineHash_{};
  std::array<int, kTeams> linesTaken_{};
};

}  // namespace

QString ReplayErrorText(const QString& listRecord) {
  return QStringLiteral("Erreur dans le fichier (EVENT= ") + QuotedLine(listRecord) + QStringLiteral(" )");
}

QString LeftOutRecordsText(int count, int languageOffset) {
  return Tr(kLeftOutRecordsTextId, languageOffset).replace(QStringLiteral("%1"), QString::number(count));
}

int ComputeGameStats(GameRecord& game, const EventList& events, const QString& statFilter, MessageSink& sink,
                     int languageOffset, const QString& fileName) {
  Replay replay(game, statFilter);
  replay.reset();
  const int n = events.count();
  int leftOut = 0, first = -1;
  for (int i = 0; i < n; ++i) {
    try {
      replay.replay(events.at(i).listRecord);
    } catch (const ReplayError&) {
      if (leftOut++ == 0) first = i;
    } catch (const std::exception&) {
      if (leftOut++ == 0) first = i;
    }
  }
  if (leftOut > 0) {
    QString record = ReplayErrorText(events.at(first).listRecord) + QStringLiteral("\n\n");
    if (!fileName.isEmpty()) record += fileName + u'\n';
    sink.showTranslatedMessage(kReplayErrorTitle, record + LeftOutRecordsText(leftOut, languageOffset),
                               record + LeftOutRecordsText(leftOut, 0));
  }
  return leftOut;
}

void AddPoints(qint16 team, qint32 points, GameRecord& game) {
  if (team < 0 || team >= kTeams) return;
  const int p = game.CurrentPeriod > 8 ? 8 : game.CurrentPeriod;
  AddSat(game.Score[team][p], points);
  for (int t = 0; t < kTeams; ++t) {
    qint64 total = 0;
    for (int q = 1; q <= 8; ++q) total += game.Score[t][q];
    game.Score[t][0] = 0;
    AddSat(game.Score[t][0], total);
  }
}

qint16 GetLineSlot(const QString& lineup, qint16 team, GameRecord& game) {
  return GetLineSlot(QStringView(lineup), team, game);
}

qint16 GetLineSlot(QStringView lineup, qint16 team, GameRecord& game) {
  if (lineup.size() < 4 || team < 0 || team >= kTeams) return 0;
  const QStringView key = lineup.mid(3, lineup.size() - 4);
  auto& lines = game.LineStats[team];
  for (int s = 1; s < kOtherLinesSlot; ++s) {
    LineStatRecord& line = lines[s];
    if (line.Name == key) return static_cast<qint16>(s);
    if (line.Name.isEmpty()) {
      line.Name = key.toString();
      line.Number = static_cast<qint16>(s);
      return static_cast<qint16>(s);
    }
  }
  lines[kOtherLinesSlot].Name = QStringLiteral("Autres");
  lines[kOtherLinesSlot].Number = kOtherLinesSlot;
  return kOtherLinesSlot;
}

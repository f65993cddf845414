/*
 * Builds a game file as text from a seeded generator, then encodes it as Windows-1252 with CR LF
 * line ends: a [DETAILS] header, the two rosters, and event records under [PERIODEn] sections.
 * Every random choice comes from one Random drawn in a fixed order, so equal options give equal
 * bytes. WriteSyntheticGame writes those bytes to a path, and WriteSeasonFolder calls it once per
 * game with options drawn from a second generator.
 */
#include "SyntheticGame.h"

#include "foundation/TextUtil.h"
#include "platform/Cp1252.h"

#include <QDate>
#include <QFile>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace {

// A small generator with the same sequence on every platform.
class Random {
 public:
  // The 32-bit product plus the 64-bit constant stays below 2^64 for every seed, 0 included, so
  // the state starts nonzero and the shifts and xors never bring it to zero.
  explicit Random(unsigned seed) : s_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
  // 0 .. n-1
  int below(int n) {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    // The result depends only on the 64-bit state, so each seed gives the same sequence on every
    // platform.
    return static_cast<int>(s_ % static_cast<std::uint64_t>(n));
  }

 private:
  std::uint64_t s_;
};

// Both rosters hold 12 ascending jerseys. The first five of each start on the court and the other
// seven on the bench.
const std::array<std::vector<int>, 2> kRosters = {
    std::vector<int>{4, 5, 7, 9, 10, 11, 12, 14, 15, 21, 23, 33},
    std::vector<int>{3, 6, 8, 13, 17, 20, 22, 24, 25, 30, 32, 44},
};

// "SDR", "GFG" and "GFGA" each appear twice, so each of them is drawn twice as often as any other
// code.
const char* const kCodes[] = {"SA",  "SBS", "SDR", "SOR",  "SPF", "STF",  "STO",  "SST",  "SU1",
                              "SU2", "GFG", "GFGA", "GF3", "GF3A", "GFT", "GFTA", "GLG", "GLGA",
                              "GLD", "GLDA", "GPB", "GPBA", "GDK", "GDKA", "SDR", "GFG", "GFGA"};

// Takes a copy, so sorting leaves the court order alone. Jerseys below 10 get a leading zero: {12,
// 4, 9} gives "IN-04-09-12-".
QString lineupText(std::vector<int> players) {
  std::sort(players.begin(), players.end());
  QString s = QStringLiteral("IN-");
  for (int j : players) s += (j < 10 ? QStringLiteral("0") : QString()) + QString::number(j) + u'-';
  return s;
}

}  // namespace

QByteArray SyntheticGameBytes(const SyntheticGameOptions& o) {
  Random rnd(o.seed);
  QString text;
  auto line = [&](const QString& l) {
    text += l;
    text += QStringLiteral("\r\n");
  };
  auto kv = [&](const QString& k, const QString& v) { line(k + u'=' + v); };

  line(QStringLiteral("[DETAILS]"));
  kv(QStringLiteral("VERSION"), o.version);
  // Manual mode always writes INPUTTYPE 1, whatever inputType holds.
  kv(QStringLiteral("INPUTTYPE"), o.manual ? QStringLiteral("1") : QString::number(o.inputType));
  kv(QStringLiteral("DATE"), o.date);
  kv(QStringLiteral("OKPRINCIPAL"), QStringLiteral("1"));
  kv(QStringLiteral("EQUIPE0ID"), QString::number(o.visitorId));
  kv(QStringLiteral("EQUIPE1ID"), QString::number(o.homeId));
  kv(QStringLiteral("EQUIPE0COL"), QStringLiteral("11460000"));
  kv(QStringLiteral("EQUIPE1COL"), QStringLiteral("11660000"));
  kv(QStringLiteral("EQUIPE0ABB"), o.visitorAbb);
  kv(QStringLiteral("EQUIPE1ABB"), o.homeAbb);
  kv(QStringLiteral("EQUIPE0NOM"), QStringLiteral("Lions de Laval"));
  kv(QStringLiteral("EQUIPE1NOM"), QStringLiteral("Hawks of Hull"));
  kv(QStringLiteral("EQUIPE0CAT"), o.visitorCategory);
  kv(QStringLiteral("EQUIPE1CAT"), o.homeCategory);
  kv(QStringLiteral("SUPP0"), QStringLiteral("STATU1-User Statistic 1"));
  kv(QStringLiteral("SUPP1"), QStringLiteral("STATU2-User Statistic 2"));
  kv(QStringLiteral("ENDROIT"), QStringLiteral("Centre sportif"));
  kv(QStringLiteral("SAISIEPAR"), QStringLiteral("Marie"));
  kv(QStringLiteral("NBREPERIODE"), QString::number(o.periods));
  kv(QStringLiteral("DUREE"), o.noClock ? QStringLiteral("0") : QString::number(o.minutes));
  kv(QStringLiteral("BONUS"), QStringLiteral("5"));
  kv(QStringLiteral("PFMAX"), QStringLiteral("5"));
  kv(QStringLiteral("TFMAX"), QStringLiteral("2"));
  kv(QStringLiteral("TYPE"), QString::number(o.gameType));
  kv(QStringLiteral("NOTES"), QString());
  kv(QStringLiteral("TERMINE"), o.finished);
  // Event keys run from 1 to events in both modes, so EVENUM is the next free number.
  kv(QStringLiteral("EVENUM"), QString::number(o.events + 1));
  for (int t = 0; t < 2; ++t) {
    line(u'[' + QString::number(t) + u']');
    for (size_t i = 0; i < kRosters[t].size(); ++i) {
      kv(QString::number(kRosters[t][i]), QString::number(static_cast<int>(i % 3)) + QStringLiteral(",Player ") +
                                              QString::number(t) + u'-' + QString::number(kRosters[t][i]));
    }
  }

  if (o.manual) {
    // The section is only written when there is at least one event.
    if (o.events > 0) line(QStringLiteral("[PERIODE1]"));
    for (int number = 1; number <= o.events; ++number) {
      const int t = rnd.below(2);
      const int jersey = kRosters[t][rnd.below(static_cast<int>(kRosters[t].size()))];
      const QString code = QString::fromLatin1(kCodes[rnd.below(static_cast<int>(std::size(kCodes)))]);
      QString rec = QStringLiteral("00:00,") + code + u',' + QString::number(t) + u'-' + QString::number(jersey);
      // startsWith("GFG") and startsWith("GF3") also match GFGA and GF3A, so every shot code gets
      // the two extra numbers.
      if (code.startsWith(QStringLiteral("GFG")) || code.startsWith(QStringLiteral("GF3")))
        rec += u',' + QString::number(rnd.below(126)) + u',' + QString::number(rnd.below(200));
      kv(QString::number(number), rec);
    }
    return platform::encodeCp1252(text);
  }

  std::array<std::vector<int>, 2> court, bench;
  for (int t = 0; t < 2; ++t) {
    court[t].assign(kRosters[t].begin(), kRosters[t].begin() + 5);
    bench[t].assign(kRosters[t].begin() + 5, kRosters[t].end());
  }
  auto stop = [&](int clock) {
    return SecondsToTime(clock) + QStringLiteral(",ARRET,") + lineupText(court[0]) + u',' + lineupText(court[1]);
  };

  // A periods value of 0 is treated as one period.
  const int periods = std::max(1, o.periods);
  const int full = o.minutes * 60;
  int number = 1;
  for (int p = 1; p <= periods; ++p) {
    // The remainder goes to the last period. For example, 10 events over 4 periods gives counts 2,
    // 2, 2 and 4, and 3 events over 4 periods gives 0, 0, 0 and 3, so only [PERIODE4] is written.
    const int count = o.events / periods + (p == periods ? o.events % periods : 0);
    if (count <= 0) continue;
    line(QStringLiteral("[PERIODE") + QString::number(p) + u']');
    bool running = false;
    int runLeft = 0;
    for (int i = 0; i < count; ++i) {
      // The clock falls evenly from full to 0 across the period's records. With full 600 and count
      // 5 the clocks are 600, 450, 300, 150 and 0. The long long product keeps i * full from
      // overflowing.
      const int clock = count > 1 ? full - static_cast<int>(static_cast<long long>(i) * full / (count - 1)) : full;
      QString rec;
      // Each period opens and closes with a stop that carries both lineups, so a period's clock is
      // never left running at its end.
      if (i == 0 || i == count - 1) {
        rec = stop(clock);
        running = false;
      } else if (!running) {
        rec = SecondsToTime(clock) + QStringLiteral(",DEPART");
        running = true;
        // The decrement comes before each record, so a start is followed by 3 to 12 statistic
        // records before the next stop.
        runLeft = 3 + rnd.below(10);
      } else if (runLeft == 0) {
        // Substitutions happen only at a stop. Each team, with even odds, swaps one court player
        // with one bench player, so the court always keeps five players.
        for (int t = 0; t < 2; ++t) {
          if (rnd.below(2) == 0) {
            std::swap(court[t][rnd.below(5)], bench[t][rnd.below(static_cast<int>(bench[t].size()))]);
          }
        }
        rec = stop(clock);
        running = false;
      } else {
        --runLeft;
        const int t = rnd.below(2);
        const int jersey = court[t][rnd.below(5)];
        const QString code = QString::fromLatin1(kCodes[rnd.below(static_cast<int>(std::size(kCodes)))]);
        rec = SecondsToTime(clock) + u',' + code + u',' + QString::number(t) + u'-' + QString::number(jersey);
        if (code.startsWith(QStringLiteral("GFG")) || code.startsWith(QStringLiteral("GF3"))) {
          // In the live mode one shot in four gets ".5" appended to its second number.
          rec += u',' + QString::number(rnd.below(127)) + u',' + QString::number(rnd.below(200)) +
                 (rnd.below(4) == 0 ? QStringLiteral(".5") : QString());
        }
        // About one record in a hundred gets a leading 'E'. Stops and starts never do.
        if (rnd.below(100) == 0) rec.prepend(u'E');
      }
      // number keeps counting across periods, so keys stay unique in the whole file.
      kv(QString::number(number++), rec);
    }
  }
  return platform::encodeCp1252(text);
}

bool WriteSyntheticGame(const QString& path, const SyntheticGameOptions& options) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const QByteArray bytes = SyntheticGameBytes(options);
  // Returns false on a short write or a failed flush, as well as on a failed open.
  return f.write(bytes) == bytes.size() && f.flush();
}

bool WriteSeasonFolder(const QString& folder, int games, int events, unsigned seed) {
  static const char* const abbs[] = {"LIONS", "HAWKS", "BEARS", "OWLS", "FOXES", "WOLVES"};
  static const char* const categories[] = {"Senior", "Junior"};
  static const int types[] = {0, 1, 2, 2, 2, 3, 4, 5, 9};
  Random rnd(seed);
  auto name = [&](int i) { return folder + QStringLiteral("/G") + QString::number(i).rightJustified(4, u'0') + QStringLiteral(".GAM"); };
  int i = 1;
  for (; i <= games; ++i) {
    SyntheticGameOptions o;
    o.events = events;
    // Each game gets its own seed, so changing one game's options leaves the files of the others
    // unchanged.
    o.seed = seed * 7919u + static_cast<unsigned>(i);
    const int v = rnd.below(6);
    // Adding 1 to 5 before the modulo keeps the home team from ever being the visitor. With v = 5
    // and a draw of 0, h is 0.
    const int h = (v + 1 + rnd.below(5)) % 6;
    const int category = rnd.below(2);
    o.visitorId = v + 1;
    o.homeId = h + 1;
    o.visitorAbb = QString::fromLatin1(abbs[v]);
    o.homeAbb = QString::fromLatin1(abbs[h]);
    o.visitorCategory = o.homeCategory = QString::fromLatin1(categories[category]);
    o.date = QDate(2025, 9, 1).addDays(rnd.below(240)).toString(QStringLiteral("yyyy-MM-dd"));
    // Type 2 fills three of the nine slots, so it is drawn three times as often as the other
    // types.
    o.gameType = types[rnd.below(9)];
    // Draws 0 to 6 give input type 0 and draws 7 to 9 give input type 1. Draw 6 also sets noClock,
    // so games without a clock are always of input type 0.
    const int input = rnd.below(10);
    o.inputType = input < 7 ? 0 : 1;
    o.noClock = input == 6;
    if (!WriteSyntheticGame(name(i), o)) return false;
  }
  // Files the scan passes over.
  for (int u = 0; u < 2; ++u) {
    SyntheticGameOptions o;
    o.events = 20;
    o.finished = QStringLiteral("0");
    if (!WriteSyntheticGame(name(i++), o)) return false;
  }
  SyntheticGameOptions old;
  old.events = 20;
  old.version = QStringLiteral("1.0");
  if (!WriteSyntheticGame(name(i++), old)) return false;
  QFile foreign(name(i));
  return foreign.open(QIODevice::WriteOnly) && foreign.write("not a game\r\n") > 0;
}

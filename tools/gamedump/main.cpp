// Loads a game file and rebuilds its figures as the program does, then prints them, for tests
// and checks by hand:
//   gamedump FILE [--filter NO|OJ<jersey>|OL<line key>]
// Output: every field of the game record in declaration order, one per line ("Field=value",
// "Field(i)=value", "Field(t,p)=value" with the first index outermost, "PlayerStats(t,k).Field"
// for t 0..1 and k 1..15, "LineStats(t,s).Field" for s 0..100; booleans True or False), then
// "Event E<number> <list record>" per event-list item. Messages of the statistics engine go to
// standard error as "TITLE: TEXT"; so does the open commands' refusal of a FILE that is no game
// (empty, without a [DETAILS] section, not text, ...), in English, before its figures are
// printed as the load reads them. Exit status 0 when FILE was read, 1 when it could not be (a
// missing file, a folder: "gamedump: cannot read FILE", then the refusal), 2 for bad arguments
// (the usage on standard error); --help prints the usage. FILE is only read: the figures are
// those of the repaired records, and the repairs are not written into it.
//
// The rosters are read in file order, as the season window reads them: slot k takes the k-th
// key of section [0] or [1], Number the key's numeric value, Position the text before the first
// "," of its value and Name the text after it.
#include "foundation/EventList.h"
#include "foundation/FileOrderRosters.h"
#include "foundation/GameFileHeader.h"
#include "foundation/GameLoader.h"
#include "foundation/GameRecord.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/StatsEngine.h"
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"

#include "ToolUsage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cstdio>

namespace {

void write(FILE* out, const QString& s) {
  const QByteArray b = s.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), out);
}

class StderrSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override { write(stderr, title + QStringLiteral(": ") + text + u'\n'); }
};

class Dump {
 public:
  void field(const QString& name, const QString& value) {
    out_ += name;
    out_ += u'=';
    out_ += value;
    out_ += u'\n';
  }
  void field(const QString& name, bool v) { field(name, v ? QStringLiteral("True") : QStringLiteral("False")); }
  void field(const QString& name, qint64 v) { field(name, QString::number(v)); }
  void field(const QString& name, qint32 v) { field(name, QString::number(v)); }
  void field(const QString& name, qint16 v) { field(name, QString::number(v)); }
  void field(const QString& name, quint8 v) { field(name, QString::number(v)); }
  void field(const QString& name, double v) { field(name, NumText(v)); }

  template <typename T, size_t N>
  void array(const QString& name, const std::array<T, N>& a) {
    for (size_t i = 0; i < N; ++i) field(name + u'(' + QString::number(i) + u')', a[i]);
  }
  template <typename T, size_t N>
  void array2(const QString& name, const std::array<std::array<T, N>, kTeams>& a) {
    for (int t = 0; t < kTeams; ++t) {
      for (size_t p = 0; p < N; ++p) {
        field(name + u'(' + QString::number(t) + u',' + QString::number(p) + u')', a[t][p]);
      }
    }
  }

  void record(const QString& p, const PlayerStatRecord& r) {
    field(p + QStringLiteral("FgMade"), r.FgMade);
    field(p + QStringLiteral("FgAtt"), r.FgAtt);
    field(p + QStringLiteral("FtMade"), r.FtMade);
    field(p + QStringLiteral("FtAtt"), r.FtAtt);
    field(p + QStringLiteral("F3Made"), r.F3Made);
    field(p + QStringLiteral("F3Att"), r.F3Att);
    field(p + QStringLiteral("LlMade"), r.LlMade);
    field(p + QStringLiteral("LlAtt"), r.LlAtt);
    field(p + QStringLiteral("LrMade"), r.LrMade);
    field(p + QStringLiteral("LrAtt"), r.LrAtt);
    field(p + QStringLiteral("PbMade"), r.PbMade);
    field(p + QStringLiteral("PbAtt"), r.PbAtt);
    field(p + QStringLiteral("DkMade"), r.DkMade);
    field(p + QStringLiteral("DkAtt"), r.DkAtt);
    field(p + QStringLiteral("Ast"), r.Ast);
    field(p + QStringLiteral("St"), r.St);
    field(p + QStringLiteral("To"), r.To);
    field(p + QStringLiteral("Or"), r.Or);
    field(p + QStringLiteral("Dr"), r.Dr);
    field(p + QStringLiteral("Bs"), r.Bs);
    field(p + QStringLiteral("Number"), r.Number);
    field(p + QStringLiteral("Name"), r.Name);
    field(p + QStringLiteral("Position"), r.Position);
    field(p + QStringLiteral("SecondsPlayed"), r.SecondsPlayed);
    field(p + QStringLiteral("Pf"), r.Pf);
    field(p + QStringLiteral("Tf"), r.Tf);
    field(p + QStringLiteral("U1"), r.U1);
    field(p + QStringLiteral("U2"), r.U2);
    field(p + QStringLiteral("EntryClock"), r.EntryClock);
  }

  void game(const GameRecord& g) {
    field(QStringLiteral("LastShooterSlot"), g.LastShooterSlot);
    array(QStringLiteral("CurrentLineSlot"), g.CurrentLineSlot);
    array2(QStringLiteral("Score"), g.Score);
    array2(QStringLiteral("TeamFouls"), g.TeamFouls);
    field(QStringLiteral("PeriodMinutes"), g.PeriodMinutes);
    field(QStringLiteral("NoClock"), g.NoClock);
    field(QStringLiteral("MainTeam"), g.MainTeam);
    array(QStringLiteral("NoPlayerDetail"), g.NoPlayerDetail);
    field(QStringLiteral("PanelLock"), g.PanelLock);
    field(QStringLiteral("ViewByLine"), g.ViewByLine);
    field(QStringLiteral("ViewMadeAttempt"), g.ViewMadeAttempt);
    array(QStringLiteral("UserStat"), g.UserStat);
    field(QStringLiteral("KeepBonus"), g.KeepBonus);
    array(QStringLiteral("TeamAbb"), g.TeamAbb);
    array(QStringLiteral("TeamName"), g.TeamName);
    array(QStringLiteral("TeamId"), g.TeamId);
    array(QStringLiteral("TeamCategory"), g.TeamCategory);
    field(QStringLiteral("NbPeriods"), g.NbPeriods);
    field(QStringLiteral("Bonus"), g.Bonus);
    field(QStringLiteral("PfMax"), g.PfMax);
    field(QStringLiteral("TfMax"), g.TfMax);
    field(QStringLiteral("Location"), g.Location);
    field(QStringLiteral("EnteredBy"), g.EnteredBy);
    array(QStringLiteral("TeamShots2"), g.TeamShots2);
    array(QStringLiteral("TeamShots3"), g.TeamShots3);
    field(QStringLiteral("GameType"), g.GameType);
    field(QStringLiteral("InputType"), g.InputType);
    field(QStringLiteral("Notes"), g.Notes);
    field(QStringLiteral("GameDate"), g.GameDate);
    field(QStringLiteral("FileName"), g.FileName);
    field(QStringLiteral("CurrentPeriod"), g.CurrentPeriod);
    field(QStringLiteral("ClockSeconds"), g.ClockSeconds);
    field(QStringLiteral("ClockAtStart"), g.ClockAtStart);
    field(QStringLiteral("TimeOfDayAtStart"), g.TimeOfDayAtStart);
    field(QStringLiteral("LeadStateStart"), g.LeadStateStart);
    array(QStringLiteral("LeadSeconds"), g.LeadSeconds);
    array(QStringLiteral("LeadCount"), g.LeadCount);
    array(QStringLiteral("LineUp"), g.LineUp);
    field(QStringLiteral("LastStopEvent"), g.LastStopEvent);
    field(QStringLiteral("EventNumber"), g.EventNumber);
    field(QStringLiteral("KeypadEntry"), g.KeypadEntry);
    field(QStringLiteral("GameOver"), g.GameOver);
    field(QStringLiteral("CourtLeft"), g.CourtLeft);
    field(QStringLiteral("LeadState"), g.LeadState);
    for (int t = 0; t < kTeams; ++t) {
      for (int k = 1; k <= kRosterSlots; ++k) {
        record(QStringLiteral("PlayerStats(%1,%2).").arg(t).arg(k), g.PlayerStats[t][k]);
      }
    }
    for (int t = 0; t < kTeams; ++t) {
      for (int s = 0; s < kLineSlots; ++s) {
        record(QStringLiteral("LineStats(%1,%2).").arg(t).arg(s), g.LineStats[t][s]);
      }
    }
  }

  void events(const EventList& list) {
    for (const EventItem& item : list.items()) {
      out_ += QStringLiteral("Event ") + item.key() + u' ' + item.listRecord + u'\n';
    }
  }

  const QString& text() const { return out_; }

 private:
  QString out_;
};

const QString kUsage = QStringLiteral("usage: gamedump FILE [--filter NO|OJ<jersey>|OL<line key>]\n");

// A command line that is not FILE [--filter F]: an option it does not know is named.
int usage(const QStringList& args) {
  for (const QString& arg : args)
    if (tool_usage::LooksLikeOption(arg) && arg != QLatin1String("--filter"))
      return tool_usage::Refuse("gamedump", QStringLiteral("unknown option ") + arg, kUsage);
  return tool_usage::Refuse("gamedump", QString(), kUsage);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList a = app.arguments().mid(1);
  if (tool_usage::HelpAsked(a)) return tool_usage::Help(kUsage);
  QString filter = QStringLiteral("NO");
  if (a.size() == 3 && a[1] == QLatin1String("--filter") && !tool_usage::LooksLikeOption(a[0])) {
    filter = a[2];
  } else if (a.size() != 1 || tool_usage::LooksLikeOption(a[0])) {
    return usage(a);
  }
  const QString path = a[0];
  StderrSink sink;
  // What the open commands say of a file they refuse, told as the other damage is.
  auto tellRefusal = [&] {
    const GameFileHeader::Facts header = GameFileHeader::Probe(path);
    if (!header.isGame) sink.showMessage(Tr(1060, 0), GameFileHeader::RefusedMessage(path, header.refusal, 0));
  };
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    write(stderr, QStringLiteral("gamedump: cannot read ") + path + u'\n');
    tellRefusal();
    return 1;
  }
  file.close();
  tellRefusal();

  Module1 m;
  m.Main();
  m.StatFilter = filter;
  GameRecord& g = m.ViewGame;
  g.FileName = path;
  EventList events;
  // The figures as the program's load repairs them, without writing the repairs into the file.
  LoadGameFile(m, g, events, false, sink, Repairs::InMemory);
  LoadRostersInFileOrder(m, g);
  ComputeGameStats(g, events, m.StatFilter, sink, m.LanguageOffset);

  Dump dump;
  dump.game(g);
  dump.events(events);
  write(stdout, dump.text());
  return 0;
}

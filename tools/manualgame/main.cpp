// Loads a game file into the manual input as its window does, runs entry steps and prints what
// the input holds, for tests and checks by hand:
//   manualgame FILE [STEP...]
// Steps, run in order:
//   team=T                    chooses team T (0 visitor, 1 home) in the team selector
//   select=K7                 clicks the row K7 of the game-totals list
//   press=cmdBUTFT(1):L|R|M   presses a counter button (pairs: index 0 made, 1 missed) with the
//                             left, right or middle mouse button
//   court=X,Y:L|R             clicks the court at (X, Y) in its pixels
//   value=N                   moves the shot bar to N, which must lie in its range
//   delete                    deletes the shot the bar points at
//   zero[=REPLACE,FORMAT]     resets the chosen team (as a replacing import with page format
//                             FORMAT when REPLACE is given)
//   save                      saves the totals into FILE and prints "[PERIODE1]", its lines
//                             "key=value" in file order and "TERMINE=value"
//   scan=PAGE                 "Open a Form" on the scanned page PAGE
//   scanselect=K7             clicks the row K7 of the scanned-totals list; press= then changes
//                             its values as the window's counter buttons do, the review following
//   label=I                   clicks the panel's label of list cell I: 0 the jersey, 3 to 26 the
//                             counters (the review shows the box or diagram it was read from)
//   pen=X,Y:L|R               one touch of the pen, pressed and released at pixel (X, Y) of the
//                             page: left black, right white
//   recalc                    "Recalc Totals"
//   import=ADD|REPLACE[:cancel]  "Import Values": the questions about a page without pen marks
//                             and about doubtful values answered Import (Cancel with :cancel),
//                             then the add-or-replace question answered as named
// Output after the steps: "PlayerStats(t,k).Field=value" of every used slot, "ShotList(t,k,27)="
// and "ShotList(t,k,28)=" of used slots, "Row(KEY)=" with every cell of each row of the shown
// list joined by "|", in list order, the panel ("lblID=", "lblLV=", "lblNO=", "lblSOURCE=", one
// line per counter label), and "fsSHOT=min,max,value"; when a page was read, "ScanRow(KEY)=" with
// every cell of each row of the scanned list joined by "|", in list order, a doubtful cell's text
// followed by "?", and "Doubtful=N", the number of doubtful values. Messages and questions go to
// standard error as "TITLE: TEXT". Exit status 0, 1 when FILE is no game the window opens (missing,
// empty, a folder, not a game file: the window's refusal on standard error, the file untouched) or
// when a save fails (the window's message on standard error; no later step runs and the state is
// not printed), 2 for a bad step, a shot bar value outside the bar's range ("bad value N (range
// MIN..MAX)") or bad arguments (an option, which it takes none of, is refused with the usage).
// --help prints the usage.
#include "foundation/CourtPictures.h"
#include "foundation/Module1.h"
#include "foundation/Settings.h"
#include "foundation/TextUtil.h"
#include "manual/ManualSession.h"
#include "manual/ScanImport.h"
#include "platform/FileSizeLimit.h"
#include "platform/ProfileStore.h"

#include "ToolUsage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

using tool_usage::Print;

class StderrSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override { Print(stderr, title + QStringLiteral(": ") + text + u'\n'); }
};

// The page reading's wait window, which nobody sees here.
class NoWait : public ScanWait {
 public:
  void Show(const QString&, int) override {}
  void SetValue(int) override {}
  void Close() override {}
  void SetBusy(bool) override {}
  void ProcessEvents() override {}
};

int MouseButton(const QString& letter) {
  if (letter == QLatin1String("L")) return 1;
  if (letter == QLatin1String("R")) return 2;
  if (letter == QLatin1String("M")) return 4;
  return 0;
}

void PrintSaved(const QString& path) {
  QString out = QStringLiteral("[PERIODE1]\n");
  for (const auto& [key, value] : platform::ProfileStore::instance().entries(path, QStringLiteral("PERIODE1")))
    out += key + u'=' + platform::profileValueText(value) + u'\n';
  out += QStringLiteral("TERMINE=") +
         platform::ProfileStore::instance().read(path, QStringLiteral("DETAILS"), QStringLiteral("TERMINE")).value_or(QString()) +
         u'\n';
  Print(stdout, out);
}

// How a step ended: ran, could not run (a bad step, the reason told), or ran and failed (a save
// that did not land, the window's message already told).
struct StepEnd {
  int status = 0;  // 0 ran, 1 failed, 2 bad step
  QString reason;  // of a bad step
  StepEnd() = default;
  StepEnd(const QString& why) : status(why.isEmpty() ? 0 : 2), reason(why) {}
  static StepEnd Failed() {
    StepEnd e;
    e.status = 1;
    return e;
  }
};

// Runs one step.
StepEnd RunStep(ManualSession& s, ScanImport& scan, const QString& step) {
  const QString bad = QStringLiteral("bad step ") + step;
  static const QRegularExpression press(QStringLiteral("^press=(cmdBUT[A-Z0-9]+)(?:\\(([01])\\))?:([LRM])$"));
  static const QRegularExpression court(QStringLiteral("^court=(-?[0-9.]+),(-?[0-9.]+):([LR])$"));
  static const QRegularExpression pen(QStringLiteral("^pen=(-?[0-9.]+),(-?[0-9.]+):([LR])$"));
  static const QRegularExpression label(QStringLiteral("^label=([0-9]+)$"));
  static const QRegularExpression import(QStringLiteral("^import=(ADD|REPLACE)(:cancel)?$"));
  if (step.startsWith(QLatin1String("team="))) {
    s.setTeamIndex(step.mid(5).toInt());
  } else if (step.startsWith(QLatin1String("select="))) {
    const QString key = step.mid(7);
    if (!s.list(0).find(key)) return bad;
    s.lvwSTAT_ItemClick(0, key);
  } else if (const auto m = press.match(step); m.hasMatch()) {
    const CounterButton* b = FindCounterButton(m.captured(1));
    if (!b || b->pair != !m.captured(2).isEmpty()) return bad;
    // A disabled button (the scanned totals of a shot-chart page) takes no press.
    if (s.countersEnabled()) s.CounterMouseDown(*b, m.captured(2).toInt(), MouseButton(m.captured(3)));
  } else if (const auto c = court.match(step); c.hasMatch()) {
    s.Court_MouseDown(MouseButton(c.captured(3)), c.captured(1).toDouble(), c.captured(2).toDouble());
  } else if (step.startsWith(QLatin1String("value="))) {
    bool number = false;
    const qlonglong value = step.mid(6).toLongLong(&number);
    if (!number) return bad;
    const auto& bar = s.shotBar();
    if (value < bar.min || value > bar.max)
      return QStringLiteral("bad value %1 (range %2..%3)").arg(value).arg(bar.min).arg(bar.max);
    s.setShotBarValue(static_cast<int>(value));
  } else if (step == QLatin1String("delete")) {
    s.CmdDELSHOT_Click();
  } else if (step == QLatin1String("zero")) {
    s.cmdZERO_Click();
  } else if (step.startsWith(QLatin1String("zero=REPLACE,"))) {
    s.setPageFormat(step.mid(13).toInt());
    s.setReplaceMode(true);
    s.cmdZERO_Click();
    s.setReplaceMode(false);
  } else if (step == QLatin1String("save")) {
    if (!s.SaveALL()) return StepEnd::Failed();
    PrintSaved(s.game().FileName);
  } else if (step.startsWith(QLatin1String("scan="))) {
    const QString page = QFileInfo(step.mid(5)).absoluteFilePath();
    scan.ChooseScanFile = [page](const QString&, const QString&, const QStringList&) { return page; };
    scan.cmdIMPORT_Click();
  } else if (step.startsWith(QLatin1String("scanselect="))) {
    const QString key = step.mid(11);
    if (!s.list(1).find(key)) return bad;
    s.lvwSTAT_ItemClick(1, key);
  } else if (const auto l = label.match(step); l.hasMatch()) {
    const int cell = l.captured(1).toInt();
    if (cell != 0 && (cell < manual::kSubFgMade || cell > manual::kSubLastCounter)) return bad;
    scan.LabelClick(cell);
  } else if (const auto p = pen.match(step); p.hasMatch()) {
    scan.Picture1_MouseDown(MouseButton(p.captured(3)), p.captured(1).toDouble(), p.captured(2).toDouble());
    scan.Picture1_MouseUp();
  } else if (step == QLatin1String("recalc")) {
    scan.cmdRESCAN_Click();
  } else if (const auto i = import.match(step); i.hasMatch()) {
    const bool cancel = !i.captured(2).isEmpty();
    const int answer = i.captured(1) == QLatin1String("ADD") ? 1 : 2;
    scan.ConfirmDoubtful = [cancel](const QString& title, const QString& text) {
      Print(stderr, title + QStringLiteral(": ") + text + u'\n');
      return !cancel;
    };
    scan.AskQuestion = [&s, answer] {
      Module1& m = s.state();
      Print(stderr, m.QuestionTitle + QStringLiteral(": ") + m.QuestionText + u'\n');
      m.QuestionAnswer = static_cast<qint16>(answer);
      return answer;
    };
    scan.cmdAJOUTER_Click();
  } else {
    return bad;
  }
  return {};
}

void PrintState(const ManualSession& s, const ScanImport& scan) {
  QString out;
  auto line = [&](const QString& name, const QString& value) { out += name + u'=' + value + u'\n'; };
  const GameRecord& g = s.game();
  static const std::pair<const char*, qint32 PlayerStatRecord::*> counters[] = {
      {"FgMade", &PlayerStatRecord::FgMade}, {"FgAtt", &PlayerStatRecord::FgAtt},
      {"FtMade", &PlayerStatRecord::FtMade}, {"FtAtt", &PlayerStatRecord::FtAtt},
      {"F3Made", &PlayerStatRecord::F3Made}, {"F3Att", &PlayerStatRecord::F3Att},
      {"LlMade", &PlayerStatRecord::LlMade}, {"LlAtt", &PlayerStatRecord::LlAtt},
      {"LrMade", &PlayerStatRecord::LrMade}, {"LrAtt", &PlayerStatRecord::LrAtt},
      {"PbMade", &PlayerStatRecord::PbMade}, {"PbAtt", &PlayerStatRecord::PbAtt},
      {"DkMade", &PlayerStatRecord::DkMade}, {"DkAtt", &PlayerStatRecord::DkAtt},
      {"Ast", &PlayerStatRecord::Ast},       {"St", &PlayerStatRecord::St},
      {"To", &PlayerStatRecord::To},         {"Or", &PlayerStatRecord::Or},
      {"Dr", &PlayerStatRecord::Dr},         {"Bs", &PlayerStatRecord::Bs},
      {"Pf", &PlayerStatRecord::Pf},         {"Tf", &PlayerStatRecord::Tf},
      {"U1", &PlayerStatRecord::U1},         {"U2", &PlayerStatRecord::U2},
      {"EntryClock", &PlayerStatRecord::EntryClock}};
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) {
      const PlayerStatRecord& p = g.PlayerStats[t][k];
      if (p.Number <= -1) continue;
      const QString prefix = QStringLiteral("PlayerStats(%1,%2).").arg(t).arg(k);
      line(prefix + QStringLiteral("Number"), QString::number(p.Number));
      line(prefix + QStringLiteral("Name"), p.Name);
      line(prefix + QStringLiteral("Position"), p.Position);
      for (const auto& [name, field] : counters) line(prefix + QLatin1String(name), QString::number(p.*field));
      line(prefix + QStringLiteral("SecondsPlayed"), QString::number(p.SecondsPlayed));
    }
  }
  for (int t = 0; t < kTeams; ++t) {
    for (int k = 1; k <= kRosterSlots; ++k) {
      if (g.PlayerStats[t][k].Number <= -1) continue;
      for (int kind : {manual::kKindFg, manual::kKindF3})
        line(QStringLiteral("ShotList(%1,%2,%3)").arg(t).arg(k).arg(kind), s.shotList(t, k, kind));
    }
  }
  const int lv = s.selectedList();
  for (const ManualRow& row : s.list(lv).rows()) {
    QStringList cells(row.cells.begin(), row.cells.begin() + (lv == 1 ? manual::kCells : manual::kSubQt));
    line(QStringLiteral("Row(%1)").arg(row.key), cells.join(u'|'));
  }
  line(QStringLiteral("lblID"), s.lblID());
  line(QStringLiteral("lblLV"), s.lblLV());
  line(QStringLiteral("lblNO"), s.lblNO());
  line(QStringLiteral("lblSOURCE"), s.lblSOURCE());
  for (int sub = manual::kSubFgMade; sub <= manual::kSubLastCounter; ++sub) line(CounterLabelName(sub), s.label(sub));
  const auto& bar = s.shotBar();
  line(QStringLiteral("fsSHOT"), QStringLiteral("%1,%2,%3").arg(bar.min).arg(bar.max).arg(bar.value));
  if (scan.PageRead()) {
    for (const ManualRow& row : s.list(1).rows()) {
      QStringList cells;
      for (int c = 0; c < manual::kCells; ++c) cells << row.cells[c] + (row.Doubtful(c) ? QStringLiteral("?") : QString());
      line(QStringLiteral("ScanRow(%1)").arg(row.key), cells.join(u'|'));
    }
    line(QStringLiteral("Doubtful"), QString::number(scan.DoubtfulValues()));
  }
  Print(stdout, out);
}

}  // namespace

int main(int argc, char** argv) {
  FailWritesPastFileSizeLimit();
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  const QString usage = QStringLiteral("usage: manualgame FILE [STEP...]\n");
  if (tool_usage::HelpAsked(args)) return tool_usage::Help(usage);
  for (const QString& arg : args)
    if (tool_usage::LooksLikeOption(arg)) return tool_usage::Refuse("manualgame", QStringLiteral("unknown option ") + arg, usage);
  if (args.isEmpty()) return tool_usage::Refuse("manualgame", QString(), usage);
  const QString path = QFileInfo(args[0]).absoluteFilePath();
  // A file that is no game is refused as the manual window's open command refuses it.
  if (!tool_usage::OpensAsGame(path)) return 1;
  Module1 m;
  m.Main();
  m.ZoneColours = {kDefaultColour2Pts, kDefaultColourBox, kDefaultColour3Pts};
  CourtPictures courts;
  courts.PaintZoneMaps(m.ZoneColours);
  StderrSink sink;
  ManualSession session(m, sink);
  session.setHitCourt(courts.CourtORIG(0));
  NoWait wait;
  ScanImport scan(session, sink, wait);
  m.LiveGame = m.BlankGame;
  m.LiveGame.FileName = path;
  session.GAMEIDLoad();
  for (const QString& step : args.mid(1)) {
    const StepEnd end = RunStep(session, scan, step);
    if (end.status == 2) Print(stderr, QStringLiteral("manualgame: ") + end.reason + u'\n');
    if (end.status != 0) return end.status;
  }
  PrintState(session, scan);
  return 0;
}

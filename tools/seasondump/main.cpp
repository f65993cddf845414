// Runs the season window's games tab without widgets and prints what it shows:
//   seasondump FOLDER [--french] [--sort N]... [--team LABEL] [--place|--type|--input ENTRIES]
//              [--from D] [--to D] [--tick|--untick Pn]... [--generate] [--charts DIR]
// The window is loaded on FOLDER (as its last games folder, today's date) and the options are
// then carried out in the order given, as a user's clicks: --sort N clicks header N (from 1);
// --team chooses a team; --place, --type and --input leave exactly ENTRIES selected (the
// entries as the list shows them, comma-separated; each entry that changes is one click);
// --from and --to switch the dates on and set the first or last day (yyyy-mm-dd); --tick and
// --untick tick or clear the row keyed Pn by hand; --generate builds the season lists; --charts
// writes the chart pictures as PNG into DIR once every click is done. --french loads the window
// in French.
// The player and line tabs: --player N or --line KEY chooses a player (by number) or a line in
// its tab's selector, which lists and filters its games; --tab-place, --tab-type(s),
// --tab-input(s), --tab-pos leave ENTRIES selected in that tab's lists (each a click),
// --tab-from/--tab-to switch its dates on and set a bound, --tab-untick Pn clears a row's tick
// by hand; --dump-tab prints the tab (labels, records, rows, zone tallies and charts).
// The season reports: --user-stats, --answer, --select, --click-header, --menu, --trace and
// --pdf (ReportOptions.h).
// Output: the "Field=value" lines of SeasonDumpLines; messages go to standard error as
// "TITLE: TEXT". Exit status 0, 1 when FOLDER is not a folder or a report file or chart picture
// cannot be written (each is written whole or left as it was), 2 for bad usage (no FOLDER, as with no arguments at all, an option it does not know, a
// missing value), with the usage on standard error. --help prints the usage.
#include "foundation/CourtPictures.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "season/games/SeasonDump.h"
#include "season/games/SeasonGames.h"
#include "season/lists/CorePort.h"
#include "season/lists/GamesHost.h"
#include "season/lists/ListsDump.h"
#include "season/lists/SeasonListsCore.h"
#include "platform/FileSizeLimit.h"

#include "ReportOptions.h"
#include "ToolUsage.h"

#include <QTextStream>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace {

void write(FILE* out, const QString& s) {
  const QByteArray b = s.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), out);
}

class StderrSink : public MessageSink {
 public:
  void showMessage(const QString& title, const QString& text) override {
    write(stderr, title + QStringLiteral(": ") + text + u'\n');
  }
};

const QString kUsage = QStringLiteral(
    "usage: seasondump FOLDER [--french] [--sort N]... [--team LABEL] "
    "[--place|--type|--input ENTRIES] [--from D] [--to D] [--tick|--untick Pn]... "
    "[--generate] [--charts DIR] [--player N | --line KEY] [--tab-inputs|--tab-types|"
    "--tab-place|--tab-pos ENTRIES] [--tab-from D] [--tab-to D] [--tab-untick Pn]... "
    "[--dump-tab] [--user-stats A B] [--answer yes|no] [--select N] [--click-header C] "
    "[--menu KEY] [--trace FILE] [--pdf FILE]\n");

int usage(const QString& why) {
  write(stderr, why + u'\n' + kUsage);
  return 2;
}

// Clicks the entries whose selection differs from ENTRIES.
bool Choose(SeasonGames& g, CriteriaList& list, const QString& entries, void (SeasonGames::*click)(int, bool)) {
  const QStringList wanted = entries.isEmpty() ? QStringList() : entries.split(u',');
  for (const QString& w : wanted)
    if (std::find(list.Entries.begin(), list.Entries.end(), w) == list.Entries.end()) return false;
  for (int i = 0; i < list.count(); ++i) {
    const bool want = wanted.contains(list.Entries[static_cast<size_t>(i)]);
    if (list.Selected[static_cast<size_t>(i)] != want) (g.*click)(i, want);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  tool_usage::DrawWithoutDisplay();
  FailWritesPastFileSizeLimit();
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (tool_usage::HelpAsked(args)) return tool_usage::Help(kUsage);

  // Check the options before loading anything.
  const QStringList withValue = {QStringLiteral("--sort"),  QStringLiteral("--team"), QStringLiteral("--place"),
                                 QStringLiteral("--type"),  QStringLiteral("--input"), QStringLiteral("--from"),
                                 QStringLiteral("--to"),    QStringLiteral("--tick"), QStringLiteral("--untick"),
                                 QStringLiteral("--charts"), QStringLiteral("--player"), QStringLiteral("--line"),
                                 QStringLiteral("--tab-place"), QStringLiteral("--tab-types"), QStringLiteral("--tab-inputs"),
                                 QStringLiteral("--tab-pos"),
                                 QStringLiteral("--tab-from"), QStringLiteral("--tab-to"), QStringLiteral("--tab-untick")};
  const QStringList alone = {QStringLiteral("--french"), QStringLiteral("--generate"), QStringLiteral("--dump-tab")};
  const auto known = [&](const QString& arg) {
    return ReportOptions::Values(arg) >= 0 || alone.contains(arg) || withValue.contains(arg);
  };
  if (!args.isEmpty() && tool_usage::LooksLikeOption(args[0]) && !known(args[0]))
    return usage(QStringLiteral("unknown option ") + args[0]);
  if (args.isEmpty() || args[0].startsWith(QLatin1String("--"))) return usage(QStringLiteral("no folder given"));
  bool french = false;
  for (int i = 1; i < args.size(); ++i) {
    if (const int values = ReportOptions::Values(args[i]); values >= 0) {
      if ((i += values) >= args.size()) return usage(args[i - values] + QStringLiteral(" needs a value"));
    } else if (alone.contains(args[i])) {
      french = french || args[i] == QLatin1String("--french");
    } else if (withValue.contains(args[i])) {
      if (++i >= args.size()) return usage(args[i - 1] + QStringLiteral(" needs a value"));
    } else {
      return usage(QStringLiteral("unknown option ") + args[i]);
    }
  }
  const QString folder = args[0];
  if (!QFileInfo(folder).isDir()) {
    write(stderr, QStringLiteral("not a folder: ") + folder + u'\n');
    return 1;
  }

  Module1 m;
  m.ProgramFolder = QDir::tempPath();
  m.LanguageOffset = french ? 4000 : 0;
  m.StatFilter = QStringLiteral("NO");
  m.LastPathGame = folder;
  m.ZoneColours = {9092558, 10132122, 8454143};
  CourtPictures courts;
  courts.PaintZoneMaps(m.ZoneColours);
  StderrSink sink;
  SeasonGames g(m, courts, sink);
  season::GamesHost host(g, courts);
  season::SeasonListsCore lists(host, m.StatsGame);
  season::CorePort port(lists);
  g.setListsPort(&port);
  lists.Load();
  g.Form_Load(QDate::currentDate());
  bool generated = false, dumpTab = false;
  QString generateMessage;
  int generateProgress = 0;
  int tab = 0;
  QString chartsFolder;
  ReportOptions reports(m, g, lists, sink);

  for (int i = 1; i < args.size(); ++i) {
    const QString& o = args[i];
    if (const int values = ReportOptions::Values(o); values >= 0) {
      bool failed = false;
      const QString why = reports.Run(o, args.mid(i + 1, values), &failed);
      i += values;
      if (failed) {
        write(stderr, why + u'\n');
        return 1;
      }
      if (!why.isEmpty()) return usage(why);
      continue;
    }
    if (o == QLatin1String("--generate")) {
      lists.Command1_Click();
      generated = true;
      generateMessage = host.waitMessage;
      generateProgress = host.waitValue;
      continue;
    }
    if (o == QLatin1String("--dump-tab")) {
      dumpTab = true;
      continue;
    }
    if (alone.contains(o)) continue;  // --french is taken at load
    const QString v = args[++i];
    if (o == QLatin1String("--sort")) {
      bool ok = false;
      const int n = v.toInt(&ok);
      if (!ok || n < 1) return usage(QStringLiteral("bad column ") + v);
      g.lvwGAMES_ColumnClick(n);
    } else if (o == QLatin1String("--team")) {
      const auto it = std::find(g.Teams.begin(), g.Teams.end(), v);
      if (it == g.Teams.end()) return usage(QStringLiteral("no team ") + v);
      g.lstequipes_Click(static_cast<int>(it - g.Teams.begin()));
    } else if (o == QLatin1String("--place") || o == QLatin1String("--type") || o == QLatin1String("--input")) {
      const bool ok = o == QLatin1String("--place") ? Choose(g, g.Place, v, &SeasonGames::lstOU_Click)
                      : o == QLatin1String("--type") ? Choose(g, g.Type, v, &SeasonGames::lstTYPEPARTIE_Click)
                                                     : Choose(g, g.Input, v, &SeasonGames::lstSAISIE_Click);
      if (!ok) return usage(QStringLiteral("no such entry in ") + v);
    } else if (o == QLatin1String("--from") || o == QLatin1String("--to")) {
      const QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
      if (!d.isValid()) return usage(QStringLiteral("bad date ") + v);
      if (!g.Dates.On) g.chkdate_Click(true);
      g.DTdu_Change(o == QLatin1String("--from") ? 0 : 1, d);
    } else if (o == QLatin1String("--tick") || o == QLatin1String("--untick")) {
      int row = -1;
      for (size_t r = 0; r < g.Rows.size(); ++r)
        if (g.Rows[r].Key == v) row = static_cast<int>(r);
      if (row < 0) return usage(QStringLiteral("no row ") + v);
      g.lvwGAMES_ItemCheck(row, o == QLatin1String("--tick"));
    } else if (o == QLatin1String("--charts")) {
      if (!QDir().mkpath(v)) return usage(QStringLiteral("cannot make ") + v);
      chartsFolder = v;  // written once every click is done, as the dump
    } else if (o == QLatin1String("--player") || o == QLatin1String("--line")) {
      tab = o == QLatin1String("--player") ? 0 : 1;
      const QStringList& entries = lists.Lists().ComboEntries(tab);
      int entry = -1;
      for (int e = 0; e < entries.size() && entry < 0; ++e) {
        const QString& text = entries.at(e);
        if (tab == 0 ? text.left(text.indexOf(u' ')) == v : text == v) entry = e;
      }
      if (entry < 0) return usage(QStringLiteral("no entry ") + v);
      lists.Combo1_Click(tab, entry);
    } else if (o.startsWith(QLatin1String("--tab-"))) {
      PlayerTabFilters& f = g.PlayerTabs[static_cast<size_t>(tab)];
      if (o == QLatin1String("--tab-from") || o == QLatin1String("--tab-to")) {
        const QDate d = QDate::fromString(v, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid()) return usage(QStringLiteral("bad date ") + v);
        if (!f.Dates.On) g.chkdateJ_Click(tab, true);
        g.DTduJ_Change(2 * tab + (o == QLatin1String("--tab-to") ? 1 : 0), d);
      } else if (o == QLatin1String("--tab-untick")) {
        const int row = lists.Tabs().Games(tab).Find(v);
        if (row < 0) return usage(QStringLiteral("no row ") + v);
        lists.Tabs().GamesItemCheck(tab, row, false);
      } else {
        CriteriaList& list = o == QLatin1String("--tab-place") ? f.Place
                             : o == QLatin1String("--tab-types") ? f.Type
                             : o == QLatin1String("--tab-inputs") ? f.Input
                                                                           : g.Positions;
        const QStringList wanted = v.isEmpty() ? QStringList() : v.split(u',');
        for (const QString& w : wanted)
          if (std::find(list.Entries.begin(), list.Entries.end(), w) == list.Entries.end())
            return usage(QStringLiteral("no such entry in ") + v);
        for (int k = 0; k < list.count(); ++k) {
          const bool want = wanted.contains(list.Entries[static_cast<size_t>(k)]);
          if (list.Selected[static_cast<size_t>(k)] == want) continue;
          list.Selected[static_cast<size_t>(k)] = want;  // one click on the entry
          lists.FilterPlayerGames(o == QLatin1String("--tab-pos") ? 0 : tab);
        }
      }
    }
  }
  if (!chartsFolder.isEmpty()) {
    QString file, reason;
    if (!WriteChartPictures(g, chartsFolder, &file, &reason) || !season::WriteTabCharts(lists, chartsFolder, &file, &reason)) {
      write(stderr, QStringLiteral("cannot write %1: %2\n").arg(file, reason));
      return 1;
    }
  }
  for (const QString& line : SeasonDumpLines(g)) write(stdout, line + u'\n');
  QString more;
  QTextStream out(&more);
  if (generated) {
    out << "Generate.Message=" << generateMessage << '\n' << "Generate.Progress=" << generateProgress << '\n';
    season::DumpSeasonLists(out, lists, m.LanguageOffset, host.UserStatAbbreviation(0), host.UserStatAbbreviation(1));
  }
  if (dumpTab) {
    season::DumpPlayerTab(out, lists, tab);
    out << "StatFilter=" << m.StatFilter << '\n';
  }
  out.flush();
  write(stdout, more);
  return 0;
}

// Reads a scanned input-form page as the manual window does and prints what it found:
//   scanread FILE [--seed n] [--thresholds lo,hi]
// Output, one item per line:
//   image W H
//   marks top n right n left n bottom n
//   corner x y                       (the upper-left corner mark's centre, -1 -1 when not found)
//   format f                         (1 box-score page, 2 shot-chart page)  or  error id text
// then, for cells p = 1 to 15:
//   cell p jersey j                  (-1: no player)
// and for each cell with a player, or holding pen marks without a jersey read, on a box-score page
//   cell p box b n                   (b = 3 to 22: strokes counted)
// and on a shot-chart page, per shot in reading order
//   cell p shot i j ratio made|miss x y
// with, in that order, a zone read as no shot whose reading is doubtful as
//   cell p shot i j ratio none x y doubtful
// A line whose value the page does not show plainly ends with the word "doubtful" (a jersey line
// when its boxes are doubtful); so do, in a cell holding pen marks whose jersey reads -1, the
// jersey line and every count and shot read there, which belong to no player until a jersey is
// written; a page read ends with
//   no pen marks                     (only when no count box or zone of any cell holds a mark)
//   doubtful n                       (the number of doubtful lines, 0 when none)
// A file that cannot be loaded prints only "error id text"; a scan too blurred to be read prints
// the marks and "error 1249 ..." (a grey or colour scan measured on the grey levels of its
// calibration bars, a 1-bit scan on what the threshold left of its bars, its thin rules and the
// pen's crosses); a scan whose pen marks do not come through "error 1337 ...". --seed starts the
// random numbers that place shots within their zone (default 1); --thresholds replaces 0.2,0.80.
// Exit status 0 when the page was read, 2 without FILE (as with no arguments at all) or for an
// option it does not know (with the usage on standard error), 1 otherwise. --help prints the
// usage.
#include "foundation/StringTable.h"
#include "foundation/TextUtil.h"
#include "manual/scan/ScanImageLoader.h"
#include "manual/scan/ScannedPage.h"

#include "ToolUsage.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

void Print(const QString& line) {
  const QByteArray b = line.toUtf8();
  std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stdout);
  std::fputc('\n', stdout);
}

const QString kUsage = QStringLiteral("usage: scanread FILE [--seed n] [--thresholds lo,hi]\n");

// A bad command line; an option it does not know is refused with exit status 2, a bad value with 1.
int Usage(const QString& arg = QString()) {
  if (tool_usage::LooksLikeOption(arg) && arg != QLatin1String("--seed") && arg != QLatin1String("--thresholds"))
    return tool_usage::Refuse("scanread", QStringLiteral("unknown option ") + arg, kUsage);
  return tool_usage::Refuse("scanread", QString(), kUsage, 1);
}

void PrintError(int id) { Print(QStringLiteral("error %1 %2").arg(id).arg(LoadResString(id))); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (tool_usage::HelpAsked(args)) return tool_usage::Help(kUsage);
  QString path;
  quint64 seed = 1;
  double lower = ScannedPage::kLowerThreshold, upper = ScannedPage::kUpperThreshold;
  for (int i = 0; i < args.size(); ++i) {
    const QString& a = args[i];
    if (a == QLatin1String("--seed") && i + 1 < args.size()) {
      bool ok = false;
      seed = args[++i].toULongLong(&ok);
      if (!ok) return Usage();
    } else if (a == QLatin1String("--thresholds") && i + 1 < args.size()) {
      const QStringList parts = args[++i].split(u',');
      if (parts.size() != 2) return Usage();
      lower = Val(parts[0]);
      upper = Val(parts[1]);
    } else if (!a.startsWith(QLatin1String("--")) && path.isEmpty()) {
      path = a;
    } else {
      return Usage(a);
    }
  }
  if (path.isEmpty())
    return tool_usage::Refuse("scanread", args.isEmpty() ? QString() : QStringLiteral("no FILE given"), kUsage);

  const auto loaded = ScanImageLoader::Load(path);
  if (loaded.errorId != 0) {
    PrintError(loaded.errorId);
    return 1;
  }
  ScannedPage page;
  page.SetImage(loaded.image, loaded.grey);
  page.SetSeed(seed);
  page.SetThresholds(lower, upper);
  const int error = page.LocateFormGrid();
  const auto& m = page.MarkArrays();
  Print(QStringLiteral("image %1 %2").arg(page.Image().width()).arg(page.Image().height()));
  Print(QStringLiteral("marks top %1 right %2 left %3 bottom %4").arg(m.top).arg(m.right).arg(m.left).arg(m.bottom));
  Print(QStringLiteral("corner %1 %2").arg(m.TopMarkX[0]).arg(m.LeftMarkY[0]));
  if (error != 0) {
    PrintError(error);
    return 1;
  }
  const int format = page.PageFormat();
  Print(QStringLiteral("format %1").arg(format));
  int doubtful = 0;
  auto line = [&](const QString& text, bool doubt) {
    doubtful += doubt ? 1 : 0;
    Print(doubt ? text + QStringLiteral(" doubtful") : text);
  };
  for (int p = 1; p <= ScannedPage::kCells; ++p) {
    const int jersey = page.Jersey(p);
    const bool noPlayer = page.MarkedWithoutPlayer(p);
    line(QStringLiteral("cell %1 jersey %2").arg(p).arg(jersey), page.JerseyDoubtful(p) || noPlayer);
    if (jersey == -1 && !noPlayer) continue;
    if (format == ScannedPage::kBoxScorePage) {
      for (int b = 3; b <= ScannedPage::kBoxes; ++b) {
        const ScannedPage::Tally tally = page.ReadTally(p, b);
        line(QStringLiteral("cell %1 box %2 %3").arg(p).arg(b).arg(tally.count),
             tally.doubtful || (noPlayer && tally.count > 0));
      }
    } else {
      // The shots and the doubtful empty zones, in reading order.
      const ScannedPage::ShotReading& reading = page.ReadShotZones(p);
      std::vector<ScannedPage::Shot> zones = reading.shots;
      zones.insert(zones.end(), reading.doubtfulNone.begin(), reading.doubtfulNone.end());
      std::stable_sort(zones.begin(), zones.end(), [](const ScannedPage::Shot& a, const ScannedPage::Shot& b) {
        return std::pair(a.i, a.j) < std::pair(b.i, b.j);
      });
      for (const ScannedPage::Shot& s : zones)
        line(QStringLiteral("cell %1 shot %2 %3 %4 %5 %6 %7")
                 .arg(p)
                 .arg(s.i)
                 .arg(s.j)
                 .arg(QString::number(s.ratio, 'f', 3))
                 .arg(s.none ? QStringLiteral("none") : s.made ? QStringLiteral("made") : QStringLiteral("miss"))
                 .arg(s.x)
                 .arg(s.y),
             s.doubtful || noPlayer);
    }
  }
  if (page.HoldsNoMarks()) Print(QStringLiteral("no pen marks"));
  Print(QStringLiteral("doubtful %1").arg(doubtful));
  return 0;
}

// Makes a synthetic scan of a filled-in input-form page:
//   formscan --page box|shot OUT [inputform's --game FILE --team 0|1 --blank --order J,...
//            --labels A,B --french --scale S --offset X,Y --canvas W,H]
//            [--tally cell:box:n]... [--jersey cell:n]... [--shot cell:i:j:made|miss]...
//            [--pen-grey G] [--pen-width W] [--angle DEG] [--blur SIGMA] [--noise SIGMA] [--specks N]
//            [--erase X0,Y0,X1,Y1]... [--ink X0,Y0,X1,Y1]... [--rotate180] [--seed N]
// The page is rendered as `inputform --png` renders it (a Letter sheet at 300 dpi by default);
// pen marks and the erase and ink rectangles are in page units: --tally draws n vertical strokes
// in box b of a cell of the box-score page, --jersey strokes a jersey into a cell's tens and units
// boxes, --shot draws a disc (made) or an X (missed) in zone (i, j) of a cell's diagram; the pen is
// black unless --pen-grey gives its grey level (0 to 255) for the marks that follow it, and
// --pen-width the width of their strokes and lines in pixels of the page (by default 1.2 units for
// a stroke, 1 for a cross). Then the
// page is turned by --angle degrees (clockwise) or upside down, blurred, given grey noise and
// dirt, and written: OUT ending in .tif or .tiff as a 1-bit TIFF (grey below 128 black), any
// other name as an 8-bit grey bitmap. The game FILE is only read: the loader's repairs are used,
// not written into it. Exit status 0 when written, 2 without --page (as with no arguments at all)
// or for an option it does not know (the usage, which lists every option, on standard error), 1
// otherwise. --help prints the usage.
#include "FormPrintout.h"
#include "SyntheticScan.h"
#include "ToolUsage.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"
#include "platform/FileSizeLimit.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QString kUsage = QStringLiteral(
    "usage: formscan --page box|shot OUT [--game FILE [--team 0|1] [--blank] [--order J,...]] [--labels A,B]\n"
    "                [--french] [--scale S] [--offset X,Y] [--canvas W,H] [--tally cell:box:n]...\n"
    "                [--jersey cell:n]... [--shot cell:i:j:made|miss]... [--pen-grey G] [--pen-width W]\n"
    "                [--angle DEG] [--blur SIGMA] [--noise SIGMA] [--specks N] [--erase X0,Y0,X1,Y1]...\n"
    "                [--ink X0,Y0,X1,Y1]... [--rotate180] [--seed N]\n"
    "Renders a page of the input form as inputform does (a Letter sheet at 300 dpi unless --scale,\n"
    "--offset and --canvas say otherwise), marks it in page units, scans it and writes OUT:\n"
    "  --page box|shot OUT      the box-score or the shot-chart page; OUT ending in .tif or .tiff is\n"
    "                           a 1-bit TIFF, any other name an 8-bit grey bitmap\n"
    "  --game ... --canvas W,H  as inputform takes them\n"
    "  --tally cell:box:n       n vertical strokes in box b of a cell of the box-score page\n"
    "  --jersey cell:n          strokes jersey n into a cell's tens and units boxes\n"
    "  --shot cell:i:j:made|miss  a disc (made) or an X (missed) in zone (i, j) of a cell's diagram\n"
    "  --pen-grey G             the pen's grey level for the marks that follow, 0 (black, the\n"
    "                           default) to 255\n"
    "  --pen-width W            the width of their strokes and lines in pixels of the page\n"
    "                           (default: 1.2 units for a stroke, 1 unit for a cross)\n"
    "  --erase X0,Y0,X1,Y1      wipes a rectangle; --ink X0,Y0,X1,Y1 inks one\n"
    "  --angle DEG              turns the page clockwise; --rotate180 turns it upside down\n"
    "  --blur SIGMA (0 to 20), --noise SIGMA, --specks N   blur, grey noise and dirt\n"
    "  --seed N                 starts the random numbers of the noise and the dirt\n"
    "The game FILE is only read. Exit status 0 when written, 2 without --page or for an option it\n"
    "does not know, 1 otherwise (a bad value, a game that cannot be read, OUT not written).\n");

int Fail(const QString& message) {
  std::fprintf(stderr, "formscan: %s\n", message.toUtf8().constData());
  return 1;
}

bool TakesValue(const QString& option) {
  for (const char* o : {"--tally", "--jersey", "--shot", "--erase", "--ink", "--pen-grey", "--pen-width", "--angle",
                        "--blur", "--noise", "--specks", "--seed"})
    if (option == QLatin1String(o)) return true;
  return false;
}

// "a:b:c" or "a,b,c,d" as numbers; false when the count or a number is wrong.
bool Numbers(const QString& text, QChar separator, int count, std::vector<double>& out) {
  const QStringList parts = text.split(separator);
  if (parts.size() != count) return false;
  out.clear();
  for (const QString& part : parts) {
    bool ok = false;
    out.push_back(part.toDouble(&ok));
    if (!ok) return false;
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
  FormPrintout printout;
  QString pageName, out;
  SyntheticScan::Faults faults;
  int penGrey = 0;
  double penWidth = 0;
  std::vector<std::function<void(SyntheticScan&)>> marks;
  for (int i = 0; i < args.size(); ++i) {
    QString error;
    switch (printout.TakeOption(args, i, error)) {
      case FormPrintout::Take::Taken:
        continue;
      case FormPrintout::Take::Bad:
        return Fail(error);
      case FormPrintout::Take::NotMine:
        break;
    }
    const QString& option = args[i];
    if (option == QLatin1String("--rotate180")) {
      faults.rotate180 = true;
      continue;
    }
    if (option == QLatin1String("--page")) {
      if (i + 2 >= args.size()) return Fail(QStringLiteral("--page needs box|shot and a file name"));
      pageName = args[++i];
      out = args[++i];
      if (pageName != QLatin1String("box") && pageName != QLatin1String("shot"))
        return Fail(QStringLiteral("--page takes box or shot"));
      continue;
    }
    if (!TakesValue(option)) return tool_usage::Refuse("formscan", QStringLiteral("unknown option: %1").arg(option), kUsage);
    if (i + 1 >= args.size()) return Fail(QStringLiteral("unknown option or missing value: %1").arg(option));
    const QString value = args[++i];
    std::vector<double> v;
    bool ok = true;
    if (option == QLatin1String("--tally")) {
      ok = Numbers(value, u':', 3, v);
      marks.push_back([v](SyntheticScan& s) { s.Tally(int(v[0]), int(v[1]), int(v[2])); });
    } else if (option == QLatin1String("--jersey")) {
      ok = Numbers(value, u':', 2, v);
      marks.push_back([v](SyntheticScan& s) { s.Jersey(int(v[0]), int(v[1])); });
    } else if (option == QLatin1String("--shot")) {
      const QStringList parts = value.split(u':');
      ok = parts.size() == 4 && Numbers(parts.mid(0, 3).join(u':'), u':', 3, v) &&
           (parts[3] == QLatin1String("made") || parts[3] == QLatin1String("miss"));
      const bool made = parts.value(3) == QLatin1String("made");
      marks.push_back([v, made](SyntheticScan& s) { s.Shot(int(v[0]), int(v[1]), int(v[2]), made); });
    } else if (option == QLatin1String("--erase") || option == QLatin1String("--ink")) {
      ok = Numbers(value, u',', 4, v);
      const QRectF r(QPointF(v.size() == 4 ? v[0] : 0, v.size() == 4 ? v[1] : 0),
                     QPointF(v.size() == 4 ? v[2] : 0, v.size() == 4 ? v[3] : 0));
      if (option == QLatin1String("--erase"))
        marks.push_back([r](SyntheticScan& s) { s.Erase(r); });
      else
        marks.push_back([r](SyntheticScan& s) { s.InkOver(r); });
    } else if (option == QLatin1String("--pen-grey") || option == QLatin1String("--pen-width")) {
      if (option == QLatin1String("--pen-grey")) {
        penGrey = value.toInt(&ok);
        ok = ok && penGrey >= 0 && penGrey <= 255;
      } else {
        penWidth = value.toDouble(&ok);
        ok = ok && penWidth > 0 && penWidth <= 50;
      }
      marks.push_back([penGrey, penWidth](SyntheticScan& s) { s.SetPen(penGrey, penWidth); });
    } else if (option == QLatin1String("--angle")) {
      faults.angle = value.toDouble(&ok);
    } else if (option == QLatin1String("--blur")) {
      faults.blur = value.toDouble(&ok);
      ok = ok && faults.blur >= 0 && faults.blur <= 20;
    } else if (option == QLatin1String("--noise")) {
      faults.noise = value.toDouble(&ok);
      ok = ok && faults.noise >= 0;
    } else if (option == QLatin1String("--specks")) {
      faults.specks = value.toInt(&ok);
      ok = ok && faults.specks >= 0;
    } else if (option == QLatin1String("--seed")) {
      faults.seed = value.toULongLong(&ok);
    } else {
      return Fail(QStringLiteral("unknown option: %1").arg(option));
    }
    if (!ok) return Fail(QStringLiteral("bad value for %1: %2").arg(option, value));
  }
  if (pageName.isEmpty())
    return tool_usage::Refuse("formscan", args.isEmpty() ? QString() : QStringLiteral("--page box|shot OUT is required"),
                              kUsage);

  Module1 m;
  ReportDocument document(m);
  QString error;
  if (!printout.Print(m, document, error)) return Fail(error);
  const bool box = pageName == QLatin1String("box");
  SyntheticScan scan(printout.Render(document, box ? 0 : 1),
                     box ? forms::FormPage::BoxScore : forms::FormPage::ShotChart, printout.scale, printout.offset);
  for (const auto& mark : marks) mark(scan);
  if (!SyntheticScan::Save(scan.Scanned(faults), out, &error))
    return Fail(QStringLiteral("cannot write %1: %2").arg(out, error));
  return 0;
}

// Prints the paper input form as the manual window does, for tests and checks by hand:
//   inputform [--game FILE [--team 0|1] [--blank] [--order J,...]] [--labels A,B] [--french]
//             [--trace] [--png box|shot OUT [--scale S] [--offset X,Y] [--canvas W,H]] [--pdf OUT]
// The game, team, order, label and render options are FormPrintout's. Output:
//   --trace   every drawing call of both pages in page units ("Page 1", then one line per call
//             as tests/common/ReportCalls.h writes them; "Page 2", ...)
//   --png     one page (box: the box-score page, shot: the shot-chart page) rendered without
//             antialiasing, as a PNG file
//   --pdf     both pages printed through the preview's printing on a Letter sheet at 300 dpi
//             with margins of a quarter inch
// FILE is only read: the loader's repairs are used, not written into it. Exit status 0 when
// done, 1 when the game could not be read or a file not written, 2 for bad arguments or nothing
// to print (none of --trace, --png and --pdf, as with no arguments at all), with the usage on
// standard error. --help prints the usage.

#include "FormPrintout.h"
#include "ReportCalls.h"
#include "ToolUsage.h"

#include "platform/FileSizeLimit.h"
#include "platform/Fonts.h"
#include "platform/WholeFile.h"
#include "foundation/MessageSink.h"
#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>

#include <cstdio>

namespace {

const QString kUsage = QStringLiteral(
    "usage: inputform [--game FILE [--team 0|1] [--blank] [--order J,...]] [--labels A,B] "
    "[--french] [--trace] [--png box|shot OUT [--scale S] [--offset X,Y] "
    "[--canvas W,H]] [--pdf OUT]\n");

int usage(const QString& error) { return tool_usage::Refuse("inputform", error, kUsage); }

}  // namespace

int main(int argc, char** argv) {
  tool_usage::DrawWithoutDisplay();
  FailWritesPastFileSizeLimit();
  QGuiApplication app(argc, argv);
  RegisterFontSubstitutions();
  const QStringList args = app.arguments();
  if (tool_usage::HelpAsked(args.mid(1))) return tool_usage::Help(kUsage);

  FormPrintout printout;
  bool trace = false;
  QString pngPage, pngPath, pdfPath;
  for (int i = 1; i < args.size(); ++i) {
    QString error;
    switch (printout.TakeOption(args, i, error)) {
      case FormPrintout::Take::Taken:
        continue;
      case FormPrintout::Take::Bad:
        return usage(error);
      case FormPrintout::Take::NotMine:
        break;
    }
    const QString& option = args[i];
    if (option == QLatin1String("--trace")) {
      trace = true;
    } else if (option == QLatin1String("--png") && i + 2 < args.size()) {
      pngPage = args[++i];
      pngPath = args[++i];
      if (pngPage != QLatin1String("box") && pngPage != QLatin1String("shot"))
        return usage(QStringLiteral("--png takes box or shot"));
    } else if (option == QLatin1String("--pdf") && i + 1 < args.size()) {
      pdfPath = args[++i];
    } else {
      return usage(QStringLiteral("unknown or incomplete option ") + option);
    }
  }
  if (printout.game.isEmpty() && (printout.team >= 0 || printout.blank || !printout.order.isEmpty()))
    return usage(QStringLiteral("--team, --blank and --order need --game"));
  if (args.size() == 1) return usage(QString());
  if (!trace && pngPath.isEmpty() && pdfPath.isEmpty())
    return usage(QStringLiteral("nothing to print: give --trace, --png or --pdf"));

  Module1 m;
  ReportDocument document(m);
  QString error;
  if (!printout.Print(m, document, error)) {
    tool_usage::Print(stderr, error + u'\n');
    return 1;
  }

  if (trace) {
    for (int page = 0; page < m.ReportPageCount; ++page) {
      tool_usage::Print(stdout, QStringLiteral("Page %1\n").arg(page + 1));
      for (const QString& call : Calls(document.Picture1(page))) tool_usage::Print(stdout, call + u'\n');
    }
  }
  // A file that cannot be written whole is left as it was.
  if (!pngPath.isEmpty()) {
    const QImage image = printout.Render(document, pngPage == QLatin1String("box") ? 0 : 1);
    if (!platform::SaveImageWhole(image, pngPath, "PNG", &error)) {
      tool_usage::Print(stderr, QStringLiteral("cannot write %1: %2\n").arg(pngPath, error));
      return 1;
    }
  }
  if (!pdfPath.isEmpty()) {
    const auto letter = [](QPdfWriter& pdf) {
      pdf.setResolution(300);
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch));
    };
    CollectingSink sink;
    if (!document.PrintPdf(pdfPath, letter, 0, m.ReportPageCount - 1, sink, &error)) {
      tool_usage::Print(stderr, QStringLiteral("cannot write %1: %2\n").arg(pdfPath, error));
      return 1;
    }
  }
  return 0;
}

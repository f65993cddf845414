/*
 * Prints the document's report pages to a PDF file on Letter paper at 600 dpi with 10 mm margins,
 * portrait only when ReportPortrait is set, by passing ReportDocument::PrintPdf a writer-setup
 * callback and the page range.
 */
#include "season/reports/ReportPdf.h"

#include "foundation/Module1.h"
#include "foundation/ReportDocument.h"

#include <QPageLayout>
#include <QPdfWriter>

namespace season {

bool PrintReportToPdf(ReportDocument& document, const Module1& state, const QString& path, MessageSink& sink,
                      QString* reason) {
  const auto letter = [&state](QPdfWriter& writer) {
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageOrientation(state.ReportPortrait ? QPageLayout::Portrait : QPageLayout::Landscape);
    writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
  };
  // The last page index is clamped at 0, so a ReportPageCount of 0 still asks for page 0 rather
  // than a negative range.
  const int last = std::max(0, int(state.ReportPageCount) - 1);
  return document.PrintPdf(path, letter, 0, last, sink, reason);
}

}  // namespace season

#pragma once

#include <QString>

struct Module1;
class MessageSink;
class ReportDocument;

namespace season {

// Prints every page of the report in the document to a PDF file the way the preview prints
// (ReportDocument::PrintPages), landscape unless ReportPortrait is set. The file is written whole
// or left as it was: false, with the preview's printer message in the sink and why in reason,
// when it cannot be written.
bool PrintReportToPdf(ReportDocument& document, const Module1& state, const QString& path, MessageSink& sink,
                      QString* reason = nullptr);

}  // namespace season

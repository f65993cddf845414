#pragma once

#include <QString>

struct Module1;
class MessageSink;
class ReportDocument;

namespace season {

// Prints every page of the report in the document to a PDF file the way the preview prints
// (ReportDocument::PrintPages), landscape unless ReportPortrait is set. False, with the
// preview's printer message in the sink, when the file cannot be written.
bool PrintReportToPdf(ReportDocument& document, const Module1& state, const QString& path, MessageSink& sink);

}  // namespace season

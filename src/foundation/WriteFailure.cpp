/*
 * Shows the localised write-failure message under the error title, adding the reason after a blank
 * line when one is given.
 */
#include "WriteFailure.h"

#include "StringTable.h"

void ReportWriteFailure(MessageSink& sink, int languageOffset, const QString& reason) {
  QString text = Tr(kWriteFailureTextId, languageOffset);
  if (!reason.isEmpty()) text += QStringLiteral("\n\n") + reason;
  sink.showMessage(Tr(kErrorTitleId, languageOffset), text);
}

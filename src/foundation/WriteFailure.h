#pragma once

#include "MessageSink.h"

#include <QString>

// Text ids of the message that tells the user a file could not be written.
constexpr int kErrorTitleId = 1060;    // "KORVANE - Error"
constexpr int kWriteFailureTextId = 1061;

// Tells the user, in the current language, that a file could not be written; reason names the
// file and the cause. The data stays in memory.
void ReportWriteFailure(MessageSink& sink, int languageOffset, const QString& reason);

// Takes arbitrary text apart as event records, line-ups, times and key lists.
#include "foundation/GameFormat.h"
#include "foundation/TextUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  // fromLatin1 turns every byte into one character, so any input makes valid text for the parsers.
  const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  if (auto r = gamefile::ParseEventRecord(text)) {
    (void)r->baseCode();
    // FieldError is how these helpers refuse a malformed field; only crashes or other errors count
    // as findings.
    try {
      (void)TimeToSeconds(r->clock);
    } catch (const FieldError&) {
    }
    (void)gamefile::NormalizeLineup(r->lineup0);
    (void)gamefile::LineKey(r->lineup1);
  }
  try {
    (void)SplitFields(text, QStringLiteral(","));
  } catch (const FieldError&) {
  }
  (void)SortLineup(text);
  (void)SortKeyList(text);
  (void)gamefile::ParseListRecord(text);
  (void)SecondsToTime(ToInt32(Val(text)));
  // Asks for the first four dash-separated fields, whether or not they exist.
  for (int n = 0; n < 4; ++n) (void)GetField(text, QStringLiteral("-"), n);
  return 0;
}

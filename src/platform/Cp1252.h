#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace platform {

// Windows-1252 text conversion. Bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90,
// 0x9D) decode to the C1 control with the same number and encode back to the same byte, so a
// file read and written again keeps them unchanged. A character the code page cannot hold is
// written as "?".
QString decodeCp1252(const QByteArray& bytes);
QByteArray encodeCp1252(const QString& text);
// Encodes text at out, which has room for text.size() bytes (one byte per character; a
// surrogate pair gives one "?"), and returns the number of bytes written.
qsizetype encodeCp1252Into(QStringView text, char* out);

}  // namespace platform

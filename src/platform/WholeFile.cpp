/*
 * Writes files whole through ProfileStore::atomicWrite, encodes images in memory before that
 * write, and checks that PDF bytes end with a trailer whose startxref offset points at an xref
 * table.
 */
#include "platform/WholeFile.h"

#include "platform/ProfileStore.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace platform {

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason) {
  return ProfileStore::atomicWrite(path, bytes, nullptr, reason);
}

bool SaveImageWhole(const QImage& image, const QString& path, const char* format, QString* reason) {
  QBuffer buffer;
  // The image is encoded into this buffer first, so a failed encoding returns before anything
  // touches the file.
  buffer.open(QIODevice::WriteOnly);
  // Without a format the file's suffix names it, as it does for QImage::save to a file.
  QImageWriter writer(&buffer, format ? QByteArray(format) : QFileInfo(path).suffix().toLower().toLatin1());
  if (!writer.write(image)) {
    if (reason) *reason = writer.errorString();
    return false;
  }
  return WriteWholeFile(path, buffer.data(), reason);
}

bool IsWholePdf(const QByteArray& bytes) {
  static const QByteArray kEnd = "%%EOF\n";
  static const QByteArray kStart = "startxref\n";
  if (!bytes.endsWith(kEnd)) return false;
  const qsizetype at = bytes.lastIndexOf(kStart);
  if (at < 0) return false;
  const qsizetype from = at + kStart.size();
  bool ok = false;
  // The number sits between startxref and the end mark: for "...startxref\n1234\n%%EOF\n" the
  // slice is "1234\n", trimmed to 1234, which must lie before startxref and begin "xref".
  const qint64 xref = bytes.mid(from, bytes.size() - kEnd.size() - from).trimmed().toLongLong(&ok);
  return ok && xref >= 0 && xref < at && bytes.mid(xref, 4) == "xref";
}

}  // namespace platform

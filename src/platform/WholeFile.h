#pragma once

// The files the program and its tools write besides games and settings (printed reports,
// pictures, traces) are written as those are: into a temporary file beside the file, put in its
// place only once whole (ProfileStore::atomicWrite). A write that fails (a full disk, the
// file-size limit, a read-only file or folder) leaves the file exactly as it was and nothing
// beside it.

#include <QByteArray>
#include <QString>

class QImage;

namespace platform {

// Puts bytes in the file at path whole; on failure reason gets why, as the system tells it
// ("File too large", "Permission denied").
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* reason);

// The image in format ("PNG", "tiff", "bmp"; none: as the file's suffix says) as QImage::save
// writes it, put in the file at path whole.
bool SaveImageWhole(const QImage& image, const QString& path, const char* format, QString* reason);

// Whether bytes hold a PDF written to its end: the end-of-file mark last, after the
// cross-reference table at the place the trailer gives (a file cut short, or missing a piece,
// has it elsewhere or not at all).
bool IsWholePdf(const QByteArray& bytes);

}  // namespace platform

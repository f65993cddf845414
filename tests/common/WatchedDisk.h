#pragma once

#include "platform/ProfileStore.h"

#include <QByteArray>
#include <QString>

// The profile store's disk for the length of a test: every file write it lets through is counted,
// and while failing is set every write fails as a full disk does (only the writes of failingFile
// when that is set). The store's own writer comes back when it goes.
class WatchedDisk {
 public:
  WatchedDisk() {
    writes() = 0;
    failing() = false;
    failingFile().clear();
    platform::ProfileStore::instance().setWriter(&write);
  }
  ~WatchedDisk() { platform::ProfileStore::instance().setWriter(&platform::ProfileStore::atomicWrite); }
  WatchedDisk(const WatchedDisk&) = delete;
  WatchedDisk& operator=(const WatchedDisk&) = delete;

  static int& writes() {
    static int n = 0;
    return n;
  }
  static bool& failing() {
    static bool on = false;
    return on;
  }
  static QString& failingFile() {
    static QString path;
    return path;
  }

 private:
  static bool write(const QString& path, const QByteArray& bytes, QString* error) {
    if (failing() && (failingFile().isEmpty() || failingFile() == path)) {
      if (error) *error = QStringLiteral("No space left on device");
      return false;
    }
    ++writes();
    return platform::ProfileStore::atomicWrite(path, bytes, error);
  }
};

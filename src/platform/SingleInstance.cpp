#include "platform/SingleInstance.h"

SingleInstance::SingleInstance(const QString& programFolder)
    : lock_(std::make_unique<QLockFile>(programFolder + QLatin1Char('/') + lockFileName())) {
  // A running copy's lock never goes stale with age; one whose process has ended does.
  lock_->setStaleLockTime(0);
}

bool SingleInstance::acquire() {
  if (held_) return true;
  if (lock_->tryLock(0)) {
    held_ = true;
    return true;
  }
  return lock_->error() != QLockFile::LockFailedError;
}

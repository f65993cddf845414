#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

// Tells whether another copy of the program runs from the same program folder: the first copy
// holds a lock file there for as long as it runs; a copy that cannot take it is the second.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& programFolder);

  // Takes the lock. False only when another running copy holds it; a lock left behind by a copy
  // that has ended is taken over, and a folder where no lock can be made counts as no other copy.
  bool acquire();
  bool held() const { return held_; }

  static QString lockFileName() { return QStringLiteral("courtstats.lock"); }

 private:
  std::unique_ptr<QLockFile> lock_;
  bool held_ = false;
};

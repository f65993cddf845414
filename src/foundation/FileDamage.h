#pragma once

#include "foundation/MessageSink.h"
#include "platform/ProfileStore.h"

#include <QString>

#include <vector>

// String ids of the message that names what is damaged in a file.
constexpr int kDamagedFileTextId = 1312;         // "This file is damaged; what cannot be read is left out:"
constexpr int kControlCharactersTextId = 1313;   // "Line %1 holds bytes that are not text: %2"
constexpr int kIncompleteLastLineTextId = 1314;  // "Line %1, the last, is cut short: %2"
constexpr int kBadEventKeyTextId = 1315;         // "[%1] holds an event key that is not a number ...: %2"
constexpr int kUnreadPeriodTextId = 1316;        // "[%1] is not read as a period ...: its event numbers ..."
constexpr int kMoreDamageTextId = 1317;          // "... and %1 more"

// What is damaged in one file, gathered while it is read and told in one message.
class FileDamage {
 public:
  // The lines the settings store found damaged when it read the file: control characters, a
  // last line cut short.
  void addLines(const platform::ProfileStore::File& file);
  // A finding of the reader: a text id whose "%1" and "%2" take arg1 and arg2. A quoted line
  // is given as it is; the message quotes it (QuotedLine).
  void add(int textId, const QString& arg1, const QString& arg2 = QString());

  bool empty() const { return count_ == 0; }
  qint64 count() const { return count_; }

  // The message under title 1060: the file, the first kListed findings in the order they were
  // found, and how many more there are.
  QString text(const QString& path, int languageOffset) const;
  void report(MessageSink& sink, const QString& path, int languageOffset) const;

  static constexpr int kListed = 10;

 private:
  struct Item {
    int textId;
    QString arg1, arg2;
  };
  std::vector<Item> items_;
  qint64 count_ = 0;
};

/*
 * Implements cinifile over the shared ProfileStore. Every accessor works on the file, section and
 * key the object currently points at, so setSection and setKey must come before Value or setValue;
 * get and set do both steps in that order. Each write ends in finishWrite, which stores 1 or 0 as
 * the return code and, on failure, the store's error text.
 */
#include "foundation/cinifile.h"

#include "platform/ProfileStore.h"

using platform::ProfileStore;

QString cinifile::Value() const {
  const auto v = ProfileStore::instance().read(path_, section_, key_);
  // A missing value falls back to Default, cut to the same 254-character limit as a stored value.
  if (!v) return default_.left(kValueLimit);
  return v->left(kValueLimit);
}

bool cinifile::finishWrite(bool ok) {
  lastReturnCode_ = ok ? 1 : 0;
  lastError_ = ok ? QString() : ProfileStore::instance().lastError();
  return ok;
}

bool cinifile::setValue(const QString& text) {
  QString clean = text;
  clean.remove(QChar(u'\0'));
  return finishWrite(ProfileStore::instance().write(path_, section_, key_, clean));
}

bool cinifile::DeleteValue() { return finishWrite(ProfileStore::instance().write(path_, section_, key_, QStringLiteral("0"))); }

bool cinifile::DeleteSection() { return finishWrite(ProfileStore::instance().removeSection(path_, section_)); }

QString cinifile::INISection() const {
  const QStringList names = ProfileStore::instance().keys(path_, section_);
  if (names.isEmpty()) return default_;
  QString out;
  for (const QString& n : names) {
    out += n;
    out += QChar(u'\0');
  }
  // The cut can fall inside a name, which then loses its trailing NUL.
  if (out.size() > kKeyListLimit) out.truncate(kKeyListLimit);
  return out;
}

bool cinifile::setINISection(const QString&) { return DeleteSection(); }

QString cinifile::get(const QString& section, const QString& key) {
  setSection(section);
  setKey(key);
  return Value();
}

bool cinifile::set(const QString& section, const QString& key, const QString& value) {
  setSection(section);
  setKey(key);
  return setValue(value);
}

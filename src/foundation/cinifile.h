#pragma once

#include <QString>

// Access to one value of an initialisation-style file at a time. Point the object at a file,
// a section and a key, then read or write Value. The shared instance is Module1::Ini.
//
// Reads never fail: a missing file, section or key reads as Default (empty). A value read
// is cut to 254 characters and a key list to 9997. Writes return false and keep the reason
// in lastError() when the file cannot be written; the file on disk is then unchanged.
class cinifile {
 public:
  long LastReturnCode() const { return lastReturnCode_; }
  const QString& Default() const { return default_; }
  void setDefault(const QString& v) { default_ = v; }
  const QString& Path() const { return path_; }
  void setPath(const QString& v) { path_ = v; }
  const QString& Key() const { return key_; }
  void setKey(const QString& v) { key_ = v; }
  const QString& Section() const { return section_; }
  void setSection(const QString& v) { section_ = v; }

  QString Value() const;
  bool setValue(const QString& text);
  // Sets the key's value to "0"; the key stays in the file.
  bool DeleteValue();
  // Removes the whole section with its keys.
  bool DeleteSection();
  // The key names of Section, each followed by a NUL character.
  QString INISection() const;
  // Removes the section (the text is not stored).
  bool setINISection(const QString& text);

  // Shorthands that point the object and then access it.
  QString get(const QString& section, const QString& key);
  bool set(const QString& section, const QString& key, const QString& value);

  QString lastError() const { return lastError_; }

  static constexpr int kValueLimit = 254;
  static constexpr int kKeyListLimit = 9997;

 private:
  bool finishWrite(bool ok);

  QString path_, key_, section_, default_;
  long lastReturnCode_ = 0;
  QString lastError_;
};

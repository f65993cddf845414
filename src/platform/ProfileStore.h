#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Reader and writer of initialisation-style text files (sections of key=value lines) with the
// rules of the Windows profile functions: section and key names match without regard to case,
// a value read back loses surrounding blanks and one pair of enclosing quotes, a value written
// replaces the old one in place, a new key goes at the end of its section and a new section at
// the end of the file.
//
// Files are Windows-1252 text; lines are written with CR LF and read with CR LF or LF alone.
// Each file is parsed once and kept in a cache keyed by path, checked against the file's size,
// modification time and inode on every access, so a change by another program is seen. The
// cache keeps the files used last (kCachedFiles), so a scan of many files does not pile up.
// Every write replaces the file atomically (temporary file in the same folder, flushed to
// disk, renamed over the old one) and reports failure to the caller. A file that may not be
// written (no write permission, or marked read-only) is never replaced. Temporary files that a
// write cut short left beside a file are removed the first time the file is written again.
//
// A file the program keeps writing (the game open for input) is held: the store keeps the
// program's own copy of it, reads and writes go to that copy, and every write puts the whole
// copy on disk, but only while the file on disk is still the one the store last read or wrote
// (same inode, size and modification time). A held file that vanished or was replaced is never
// written over: the write fails with FileChanged and the copy keeps every change, to be saved
// whole (flush, saveHeldAs) when the user says where.
class ProfileStore {
 public:
  static ProfileStore& instance();

  // The value of key in section, or nothing when the file, section or key is missing.
  std::optional<QString> read(const QString& path, const QString& section, const QString& key);
  // Key names of a section in file order (empty for a missing file or section).
  QStringList keys(const QString& path, const QString& section);
  bool hasSection(const QString& path, const QString& section);
  // Every key of a section in file order with its own value as read() gives it back, with one
  // check of the file; empty for a missing file or section. The second form reads several
  // sections at once.
  using SectionEntries = std::vector<std::pair<QString, QString>>;
  SectionEntries entries(const QString& path, const QString& section);
  std::vector<SectionEntries> entries(const QString& path, const QStringList& sections);

  // Stores value under key; creates the file, section or key as needed. Control characters
  // (CR, LF, tab, ...) in the value become blanks so a value can never start a new line.
  bool write(const QString& path, const QString& section, const QString& key, const QString& value);
  // Removes a whole section; removing a missing section succeeds and changes nothing.
  bool removeSection(const QString& path, const QString& section);
  // Several writes to one file rewritten once: each pair is (key, value) in one section.
  bool writeMany(const QString& path, const QString& section,
                 const std::vector<std::pair<QString, QString>>& values);
  // Several writes to one file, in any sections, rewritten once and in this order. The sections
  // of removedSections go first, whole; a value written to one of them afterwards starts it anew
  // at the end of the file.
  struct Change {
    QString section, key, value;
  };
  bool writeChanges(const QString& path, const std::vector<Change>& changes,
                    const QStringList& removedSections = {});

  // Text of the last failure, empty after a success.
  QString lastError() const { return lastError_; }
  enum class Failure {
    None,
    WriteFailed,  // the file could not be written (permission, full disk, ...)
    FileChanged,  // a held file is gone or another program replaced it
  };
  Failure lastFailure() const { return lastFailure_; }

  // --- Held files
  // Holds path from now on, with the file as it stands (an absent file holds as empty). Holds
  // are counted: each hold() is ended by one release().
  void hold(const QString& path);
  // Lets go of path; once the last hold ends, changes that never reached the disk are dropped
  // with the copy.
  void release(const QString& path);
  bool isHeld(const QString& path) const;
  // True while the held copy holds changes that are not on disk.
  bool hasUnsavedChanges(const QString& path) const;
  // How far the file on disk lags behind a held copy with unsaved changes: the keys of the
  // sections whose names begin with sectionPrefix (without regard to case) that the disk lacks or
  // holds with another value, and whether anything else differs (a key of another section, a
  // section removed). A file that vanished lacks every key.
  struct Lag {
    qint64 keys = 0;
    bool other = false;
  };
  Lag lagBehind(const QString& path, const QString& sectionPrefix);
  // Writes the held copy whole (a retry after a failure); true when the disk then holds it.
  bool flush(const QString& path);
  // Writes the held copy whole to target (path itself included), replacing whatever file is
  // there, and holds target instead of path from then on.
  bool saveHeldAs(const QString& path, const QString& target);

  // A group of writes to one file that the user sees as one action: the writes made while it
  // is open change the store's copy only, and commit() puts them on disk in one rewrite. A group
  // that is not committed, or whose commit fails on a file that is not held, leaves the file and
  // what the store reads from it as they were. On a held file a failed commit keeps the changes
  // in the held copy (unsaved). Groups on one file may nest; the outermost one writes.
  class Group {
   public:
    explicit Group(const QString& path, ProfileStore& store = ProfileStore::instance());
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;
    bool commit();

   private:
    ProfileStore& store_;
    QString path_;
    bool open_ = true;
  };

  // Forgets every cached file (tests that change files behind the store's back).
  void clearCache();

  // Replaced in tests to simulate a failing disk; returns false and sets error on failure. The
  // store's own writer (atomicWrite) is never handed the whole file: the store encodes the file
  // into it a piece at a time. Any other writer gets the file's bytes whole.
  using Writer = bool (*)(const QString& path, const QByteArray& bytes, QString* error);
  void setWriter(Writer writer) { writer_ = writer; }
  static bool atomicWrite(const QString& path, const QByteArray& bytes, QString* error);
  // The same write; reason gets why it failed alone, as the system tells it ("File too large"),
  // for a message that names the file as the user gave it.
  static bool atomicWrite(const QString& path, const QByteArray& bytes, QString* error, QString* reason);
  // Removes the temporary files that writes cut short left in folder (".NAME.XXXXXX" beside a
  // settings or game file).
  static void removeStaleTemporaryFiles(const QString& folder);

  // One line of a section: a key=value line (isKey), or any other line, kept whole in value.
  // Keys, values and lines read from disk point into File::text without a copy of their own;
  // the store hands out copies only.
  struct Entry {
    QString key;    // as written in the file; empty for a line that is not key=value
    QString value;  // raw text after "=", before trimming; the whole line when not a key
    bool isKey = false;
  };
  struct Section;
  // The lines of a section. The copies of a file the store keeps (the file as it stands,
  // snapshots handed out, the state a group started from) share the lines of each section
  // until one of them changes it: a write copies the lines of the sections it changes only.
  class Entries {
   public:
    size_t size() const { return d_->entries.size(); }
    bool empty() const { return d_->entries.empty(); }
    const Entry& operator[](size_t i) const { return d_->entries[i]; }
    std::vector<Entry>::const_iterator begin() const { return d_->entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return d_->entries.end(); }
    // The lines to change, made this section's own first when other copies share them.
    std::vector<Entry>& edit();

   private:
    friend struct Section;
    struct Lines {
      std::vector<Entry> entries;
      // The index of the keys: entry numbers + 1 (0 for none) placed by the hash of each key's
      // lower-case form, the first entry of a name only; four bytes a slot, two slots a key.
      std::vector<qint32> slots;
      qsizetype keys = 0;  // keys placed in the slots
      bool indexed = false;
    };
    std::shared_ptr<Lines> d_ = std::make_shared<Lines>();
  };
  struct Section {
    QString name;
    QString header;  // the raw header line
    Entries entries;
    // The name holds bytes that are not text: no name finds the section, so nothing is read
    // from it or written to it; its lines are written back as they were read.
    bool damaged = false;
    // The first entry of a key given in lower case, -1 when there is none. The index of the
    // keys is built at the first look-up, so a section read in order never needs one.
    int find(const QString& lowerKey) const;
    // To be called when keys were added or removed; added() when one key was put at index at.
    void reindex();
    void added(int at);
  };
  // A line of a file that is not what the store writes: one holding a control character
  // (0x00-0x08, 0x0B, 0x0C, 0x0E-0x1F; UTF-8 and Latin-1 text is no damage), or the file's last
  // line cut short (a section name without "]", a line without "=", any last line without its
  // line end). A key holding a control character is no key and a section whose name holds one
  // is damaged: such lines never decide where a later write goes. The lines stay in the file as
  // they were.
  struct Damage {
    enum class Kind { ControlCharacters, IncompleteLastLine };
    Kind kind = Kind::ControlCharacters;
    qint64 line = 0;  // 1 for the first line of the file
    QString text;     // the line's first kDamageTextLength characters
  };
  static constexpr qsizetype kDamageTextLength = 256;
  static constexpr size_t kDamageKept = 32;  // damaged lines listed; damagedLines counts them all

  struct File {
    QString text;                   // the file as read; entries point into it
    std::vector<QString> preamble;  // lines before the first section
    std::vector<Section> sections;
    QHash<QString, int> index;  // lower-case section name -> first section with it
    std::vector<Damage> damage;  // the first kDamageKept damaged lines, in file order
    qint64 damagedLines = 0;
    qint64 size = -1;
    qint64 mtimeNs = 0;
    quint64 inode = 0;
    bool exists = false;
    bool unreadable = false;  // on disk but could not be read: never overwrite it
    quint64 lastUse = 0;      // when the cache last gave it out
    void reindex();
  };

  // The parsed file as it stands, checked as on every access. The snapshot never changes:
  // a later write replaces the cached file and leaves it as it was.
  std::shared_ptr<const File> snapshot(const QString& path);

 private:
  ProfileStore() = default;
  // The cache slot of path, parsed anew when the file changed.
  std::shared_ptr<File>& load(const QString& path);
  bool save(const QString& path, File& file);

  // The file a write changes: the cached one itself, or a copy of it.
  std::shared_ptr<File> editable(const QString& path, const std::shared_ptr<File>& slot);
  // Puts a changed file in its slot and on disk (a held file or an open group only when its
  // last group closes).
  bool commit(const QString& path, std::shared_ptr<File>& slot, const std::shared_ptr<File>& changed);
  // Writes a held file's copy when the disk still holds what the store last saw.
  bool flushHeld(const QString& path, std::shared_ptr<File>& slot);
  // The atomic write itself: fill(fd) puts the new contents into the temporary file (false,
  // with errno set, when it cannot).
  static bool writeAtomically(const QString& path, const std::function<bool(int fd)>& fill, QString* error,
                              QString* reason = nullptr);
  void fail(Failure kind, const QString& error);
  void succeed();

  // Drops the files used longest ago until at most limit are cached; keep and held files stay.
  void evictBeyond(size_t limit, const File* keep);

  struct Hold {
    int holders = 0;       // hold() calls not yet released; 0 while only a group holds it
    int groups = 0;        // open groups
    bool dirty = false;    // the copy holds changes that are not on disk
    std::shared_ptr<File> before;  // the copy as it stood when the outermost group opened
    bool beforeDirty = false;
    std::shared_ptr<const File> disk;  // the file on disk as lagBehind last read it
  };
  Hold* holdOf(const QString& path);
  const Hold* holdOf(const QString& path) const;
  void endGroup(const QString& path, bool write, bool* ok);

  static constexpr size_t kCachedFiles = 16;
  std::unordered_map<std::string, std::shared_ptr<File>> cache_;
  std::unordered_map<std::string, Hold> holds_;
  quint64 uses_ = 0;
  QString lastError_;
  Failure lastFailure_ = Failure::None;
  Writer writer_ = &ProfileStore::atomicWrite;
};

// Value text as the profile functions give it back: blanks around it and one pair of
// enclosing quotes removed.
QString profileValueText(const QString& raw);
QStringView profileValueView(QStringView raw);

}  // namespace platform

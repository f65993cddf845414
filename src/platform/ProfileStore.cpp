#include "platform/ProfileStore.h"

#include "platform/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <mutex>
#include <unordered_set>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

QString trimBlanks(const QString& s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// The text as it will read back from disk: control characters become blanks and characters
// outside the code page become "?".
QString sanitize(const QString& s) {
  QString out = decodeCp1252(encodeCp1252(s));
  for (QChar& c : out) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) c = u' ';
  }
  return out;
}

struct FileStamp {
  bool exists = false;
  qint64 size = -1;
  qint64 mtimeNs = 0;
  quint64 inode = 0;
};

FileStamp stampOf(const QByteArray& native) {
  FileStamp s;
  struct stat st {};
  if (::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
    s.exists = true;
    s.size = st.st_size;
    s.mtimeNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
  }
  return s;
}

// Whether the file on disk is the one a parse or a save of f saw.
bool sameFile(const FileStamp& st, const ProfileStore::File& f) {
  if (st.exists != f.exists) return false;
  return !st.exists || (st.size == f.size && st.mtimeNs == f.mtimeNs && st.inode == f.inode);
}

std::string cacheKey(const QString& path) { return QFile::encodeName(path).toStdString(); }

QStringView trimBlanks(QStringView s) {
  qsizetype b = 0, e = s.size();
  while (b < e && isBlank(s[b])) ++b;
  while (e > b && isBlank(s[e - 1])) --e;
  return s.mid(b, e - b);
}

// A part of the file's text without a copy of its own; valid while File::text lives.
QString inText(QStringView v) { return QString::fromRawData(v.data(), v.size()); }

// Calls line(text) for every line of all, without its line end (LF, or CR LF).
template <class LineFn>
void forEachLine(QStringView all, LineFn&& line) {
  qsizetype pos = 0;
  const qsizetype n = all.size();
  while (pos < n) {
    qsizetype end = all.indexOf(u'\n', pos);
    if (end < 0) end = n;
    qsizetype lineEnd = end;
    if (lineEnd > pos && all[lineEnd - 1] == u'\r') --lineEnd;
    line(all.mid(pos, lineEnd - pos));
    pos = end + 1;
  }
}

// Where the name of a section header line starts ("[" after blanks), -1 when line is no header.
qsizetype headerStart(QStringView line) {
  qsizetype i = 0;
  while (i < line.size() && isBlank(line[i])) ++i;
  return i < line.size() && line[i] == u'[' ? i : -1;
}

// A character that text never holds: the C0 controls but tab, line feed and carriage return.
constexpr bool isControl(char16_t c) { return c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r'; }

bool hasControl(QStringView s) {
  const char16_t* d = s.utf16();
  const qsizetype n = s.size();
  qsizetype i = 0;
  // Without a branch per character, so that a whole file is looked through quickly.
  for (; i + 64 <= n; i += 64) {
    unsigned hit = 0;
    for (int k = 0; k < 64; ++k) {
      const char16_t c = d[i + k];
      hit |= static_cast<unsigned>(c < 0x20) & static_cast<unsigned>(c != u'\t') & static_cast<unsigned>(c != u'\n') &
             static_cast<unsigned>(c != u'\r');
    }
    if (hit) return true;
  }
  for (; i < n; ++i) {
    if (isControl(d[i])) return true;
  }
  return false;
}

void addDamage(ProfileStore::File& f, ProfileStore::Damage::Kind kind, qint64 line, QStringView text) {
  ++f.damagedLines;
  if (f.damage.size() < ProfileStore::kDamageKept)
    f.damage.push_back({kind, line, text.left(ProfileStore::kDamageTextLength).toString()});
}

// Whether the last line of a file was cut short: a section name without "]", or a line that is
// neither a key nor a comment.
bool isIncomplete(QStringView line) {
  const qsizetype i = headerStart(line);
  if (i >= 0) return line.indexOf(u']', i + 1) < 0;
  return !trimBlanks(line).startsWith(u';') && line.indexOf(u'=') < 0;
}

// Keys, values and other lines point into the file's text: parsing copies no line. The lines
// are counted first, so that every list is made at its size (with a little room to spare) at once.
void parseInto(ProfileStore::File& f, const QString& text) {
  f.text = text;
  const QStringView all(f.text);
  qsizetype preamble = 0;
  std::vector<qsizetype> counts;  // lines of each section
  forEachLine(all, [&](QStringView line) {
    if (headerStart(line) >= 0) {
      counts.push_back(0);
    } else {
      ++(counts.empty() ? preamble : counts.back());
    }
  });
  f.preamble.reserve(static_cast<size_t>(preamble));
  f.sections.reserve(counts.size());
  // Lines are looked at one by one for control characters only when the file holds any.
  const bool anyControl = hasControl(all);
  qint64 lineNumber = 0;
  QStringView lastLine;  // the last line that is not blank, and its number
  qint64 lastLineNumber = 0;
  bool lastDamaged = false;
  // Every file the program writes ends with a line end: a last line without one was cut short,
  // whatever it holds.
  const bool cutShort = !all.isEmpty() && !all.endsWith(u'\n');
  std::vector<ProfileStore::Entry>* current = nullptr;
  forEachLine(all, [&](QStringView line) {
    ++lineNumber;
    const bool damaged = anyControl && hasControl(line);
    if (damaged) addDamage(f, ProfileStore::Damage::Kind::ControlCharacters, lineNumber, line);
    if (cutShort || !trimBlanks(line).isEmpty()) {
      lastLine = line;
      lastLineNumber = lineNumber;
      lastDamaged = damaged;
    }
    if (const qsizetype i = headerStart(line); i >= 0) {
      const qsizetype close = line.indexOf(u']', i + 1);
      ProfileStore::Section& s = f.sections.emplace_back();
      const QStringView name = trimBlanks(line.mid(i + 1, (close < 0 ? line.size() : close) - i - 1));
      s.name = name.toString();
      s.damaged = damaged && hasControl(name);
      s.header = line.toString();
      current = &s.entries.edit();
      // With a little room to spare: the events recorded next go at the end of a period.
      const qsizetype lines = counts[f.sections.size() - 1];
      current->reserve(static_cast<size_t>(lines + lines / 64 + 16));
      return;
    }
    if (!current) {
      f.preamble.push_back(line.toString());
      return;
    }
    ProfileStore::Entry& e = current->emplace_back();
    const qsizetype eq = line.indexOf(u'=');
    if (eq >= 0 && !(damaged && hasControl(line.left(eq)))) {
      e.isKey = true;
      e.key = inText(trimBlanks(line.left(eq)));
      e.value = inText(line.mid(eq + 1));
    } else {
      e.value = inText(line);  // kept as it is: a key with control characters is no key
    }
  });
  if (!lastDamaged && (cutShort || (!lastLine.isEmpty() && isIncomplete(lastLine))))
    addDamage(f, ProfileStore::Damage::Kind::IncompleteLastLine, lastLineNumber, lastLine);
  f.reindex();
}

// Encodes the file's lines into buf, each line straight into its bytes. Whenever buf holds
// flushAt bytes or more, and at the end, flush(data, size) takes what it holds and buf starts
// again from empty; false from flush stops the encoding.
template <class Flush>
bool encodeLines(const ProfileStore::File& f, QByteArray& buf, qsizetype flushAt, Flush flush) {
  qsizetype n = 0;
  bool ok = true;
  // One line: key "=" text, or text alone.
  auto line = [&](bool isKey, QStringView key, QStringView text) {
    if (!ok) return;
    const qsizetype room = key.size() + text.size() + 3;
    if (buf.size() - n < room) {
      const qsizetype size = std::max(buf.size() + buf.size() / 2, n + room);
      buf.reserve(size);  // exactly this much: resize alone would round it up to a power of two
      buf.resize(size);
    }
    char* d = buf.data();
    if (isKey) {
      n += encodeCp1252Into(key, d + n);
      d[n++] = '=';
    }
    n += encodeCp1252Into(text, d + n);
    d[n++] = '\r';
    d[n++] = '\n';
    if (n >= flushAt) {
      ok = flush(buf.constData(), n);
      n = 0;
    }
  };
  for (const QString& l : f.preamble) line(false, {}, l);
  for (const auto& s : f.sections) {
    line(false, {}, s.header);
    for (const auto& e : s.entries) line(e.isKey, e.key, e.value);
  }
  if (ok && n > 0) ok = flush(buf.constData(), n);
  return ok;
}

// The file's bytes, for a writer that takes them whole.
QByteArray serialize(const ProfileStore::File& f) {
  QByteArray out;
  const qsizetype about = f.size > 0 ? f.size + 4096 : 4096;  // about the size on disk
  out.reserve(about);
  out.resize(about);
  qsizetype total = 0;
  encodeLines(f, out, std::numeric_limits<qsizetype>::max(), [&](const char*, qsizetype size) {
    total = size;
    return true;
  });
  out.resize(total);
  return out;
}

// Writes size bytes to fd; errno tells why when it fails.
bool writeAll(int fd, const char* p, qsizetype size) {
  while (size > 0) {
    const ssize_t w = ::write(fd, p, static_cast<size_t>(size));
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    size -= w;
  }
  return true;
}

// Index of the entry after which a new key is appended: after the last non-blank line.
qsizetype appendPosition(const ProfileStore::Section& s) {
  qsizetype i = static_cast<qsizetype>(s.entries.size());
  while (i > 0 && !s.entries[i - 1].isKey && trimBlanks(s.entries[i - 1].value).isEmpty()) --i;
  return i;
}

}  // namespace

std::vector<ProfileStore::Entry>& ProfileStore::Entries::edit() {
  if (d_.use_count() > 1) d_ = std::make_shared<Lines>(*d_);
  return d_->entries;
}

namespace {

using Entry = ProfileStore::Entry;

bool isAscii(QStringView s) {
  for (QChar c : s) {
    if (c.unicode() >= 0x80) return false;
  }
  return true;
}

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

size_t foldedHash(QStringView s) {
  quint64 h = 14695981039346656037ull;
  for (QChar c : s) h = (h ^ asciiLower(c.unicode())) * 1099511628211ull;
  return static_cast<size_t>(h ^ (h >> 32));
}

// The hash of a key's lower-case form; a look-up's key is lower-case already.
size_t keyHash(QStringView key) { return isAscii(key) ? foldedHash(key) : foldedHash(key.toString().toLower()); }

// Whether key, in lower case, is lowerKey.
bool lowersTo(QStringView key, QStringView lowerKey) {
  if (!isAscii(key)) return key.toString().toLower() == lowerKey;
  if (key.size() != lowerKey.size()) return false;
  for (qsizetype i = 0; i < key.size(); ++i) {
    if (asciiLower(key[i].unicode()) != lowerKey[i].unicode()) return false;
  }
  return true;
}

// Whether two keys have one lower-case form.
bool sameLower(QStringView a, QStringView b) {
  if (!isAscii(a) || !isAscii(b)) return a.toString().toLower() == b.toString().toLower();
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) return false;
  }
  return true;
}

// Places entry i in the slots unless an earlier entry of its name is there; false when it was.
bool placeKey(std::vector<qint32>& slots, const std::vector<Entry>& entries, int i) {
  const size_t mask = slots.size() - 1;
  for (size_t s = keyHash(entries[static_cast<size_t>(i)].key) & mask;; s = (s + 1) & mask) {
    if (slots[s] == 0) {
      slots[s] = i + 1;
      return true;
    }
    if (sameLower(entries[static_cast<size_t>(slots[s] - 1)].key, entries[static_cast<size_t>(i)].key)) return false;
  }
}

// Room for keys at half load at most, a power of two.
size_t slotsFor(qsizetype keys) {
  size_t n = 16;
  while (n < static_cast<size_t>(keys) * 2) n *= 2;
  return n;
}

}  // namespace

void ProfileStore::Section::reindex() {
  Entries::Lines& l = *entries.d_;
  l.slots = {};
  l.keys = 0;
  l.indexed = false;
}

void ProfileStore::Section::added(int at) {
  Entries::Lines& l = *entries.d_;
  const bool last = at == static_cast<int>(l.entries.size()) - 1;
  if (!l.indexed || !last || slotsFor(l.keys + 1) > l.slots.size()) {
    reindex();  // built again at the next look-up
    return;
  }
  if (placeKey(l.slots, l.entries, at)) ++l.keys;
}

int ProfileStore::Section::find(const QString& lowerKey) const {
  Entries::Lines& l = *entries.d_;  // the index is built once for every copy sharing the lines
  if (!l.indexed) {
    qsizetype keys = 0;
    for (const Entry& e : l.entries) keys += e.isKey ? 1 : 0;
    l.slots.assign(slotsFor(keys), 0);
    l.keys = 0;
    // In file order, so that the first key of a name is the one in the index.
    for (int i = 0; i < static_cast<int>(l.entries.size()); ++i) {
      if (l.entries[static_cast<size_t>(i)].isKey && placeKey(l.slots, l.entries, i)) ++l.keys;
    }
    l.indexed = true;
  }
  const size_t mask = l.slots.size() - 1;
  for (size_t s = foldedHash(lowerKey) & mask; l.slots[s] != 0; s = (s + 1) & mask) {
    const int e = l.slots[s] - 1;
    if (lowersTo(l.entries[static_cast<size_t>(e)].key, lowerKey)) return e;
  }
  return -1;
}

void ProfileStore::File::reindex() {
  index.clear();
  for (int i = 0; i < static_cast<int>(sections.size()); ++i) {
    if (sections[i].damaged) continue;  // no name finds it
    const QString k = sections[i].name.toLower();
    if (!index.contains(k)) index.insert(k, i);
  }
}

QStringView profileValueView(QStringView raw) {
  qsizetype b = 0, e = raw.size();
  while (b < e && isBlank(raw[b])) ++b;
  while (e > b && isBlank(raw[e - 1])) --e;
  QStringView v = raw.mid(b, e - b);
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) v = v.mid(1, v.size() - 2);
  return v;
}

QString profileValueText(const QString& raw) {
  const QString v = trimBlanks(raw);  // const: reading its ends must not copy it
  if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front()) {
    return v.mid(1, v.size() - 2);
  }
  return v;
}

ProfileStore& ProfileStore::instance() {
  static ProfileStore store;
  return store;
}

void ProfileStore::clearCache() {
  cache_.clear();
  holds_.clear();
}

void ProfileStore::fail(Failure kind, const QString& error) {
  lastFailure_ = kind;
  lastError_ = error;
}

void ProfileStore::succeed() {
  lastFailure_ = Failure::None;
  lastError_.clear();
}

ProfileStore::Hold* ProfileStore::holdOf(const QString& path) {
  const auto h = holds_.find(cacheKey(path));
  return h == holds_.end() ? nullptr : &h->second;
}

const ProfileStore::Hold* ProfileStore::holdOf(const QString& path) const {
  const auto h = holds_.find(cacheKey(path));
  return h == holds_.end() ? nullptr : &h->second;
}

namespace {

// The file as it stands on disk, parsed; st is its stamp.
std::shared_ptr<ProfileStore::File> readFromDisk(const QString& path, const FileStamp& st) {
  auto f = std::make_shared<ProfileStore::File>();
  f->exists = st.exists;
  f->size = st.size;
  f->mtimeNs = st.mtimeNs;
  f->inode = st.inode;
  if (st.exists) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
      const QString text = decodeCp1252(file.readAll());  // the bytes go before the parse
      parseInto(*f, text);
    } else {
      f->unreadable = true;
    }
  }
  return f;
}

}  // namespace

std::shared_ptr<ProfileStore::File>& ProfileStore::load(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  const std::string key = native.toStdString();
  auto& slot = cache_[key];
  if (slot && holds_.count(key)) {  // the program's own copy, whatever the disk holds now
    slot->lastUse = ++uses_;
    return slot;
  }
  const FileStamp st = stampOf(native);
  if (slot && !slot->unreadable && sameFile(st, *slot)) {
    slot->lastUse = ++uses_;
    return slot;
  }
  // The old parse goes first (unless a snapshot handed out keeps it): a large file changed on
  // disk is never held twice while it is read again.
  slot.reset();
  evictBeyond(kCachedFiles, nullptr);
  std::shared_ptr<File> f = readFromDisk(path, st);
  f->lastUse = ++uses_;
  slot = std::move(f);
  return slot;
}

void ProfileStore::evictBeyond(size_t limit, const File* keep) {
  while (cache_.size() > limit) {
    auto oldest = cache_.end();
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
      if (it->second.get() == keep || !it->second || holds_.count(it->first)) continue;
      if (oldest == cache_.end() || it->second->lastUse < oldest->second->lastUse) oldest = it;
    }
    if (oldest == cache_.end()) return;
    cache_.erase(oldest);
  }
}

std::shared_ptr<const ProfileStore::File> ProfileStore::snapshot(const QString& path) { return load(path); }

std::optional<QString> ProfileStore::read(const QString& path, const QString& section, const QString& key) {
  File* f = load(path).get();
  const auto s = f->index.constFind(section.trimmed().toLower());
  if (s == f->index.constEnd()) return std::nullopt;
  const Section& sec = f->sections[*s];
  const int e = sec.find(key.trimmed().toLower());
  if (e < 0) return std::nullopt;
  return profileValueView(sec.entries[e].value).toString();  // a copy of its own
}

QStringList ProfileStore::keys(const QString& path, const QString& section) {
  File* f = load(path).get();
  QStringList out;
  const auto s = f->index.constFind(section.trimmed().toLower());
  if (s == f->index.constEnd()) return out;
  for (const auto& e : f->sections[*s].entries) {
    if (e.isKey) out << QStringView(e.key).toString();
  }
  return out;
}

namespace {

ProfileStore::SectionEntries sectionEntries(const ProfileStore::File& f, const QString& section) {
  ProfileStore::SectionEntries out;
  const auto s = f.index.constFind(section.trimmed().toLower());
  if (s == f.index.constEnd()) return out;
  const ProfileStore::Section& sec = f.sections[*s];
  out.reserve(sec.entries.size());
  for (const auto& e : sec.entries) {
    if (e.isKey) out.emplace_back(QStringView(e.key).toString(), profileValueView(e.value).toString());
  }
  return out;
}

}  // namespace

ProfileStore::SectionEntries ProfileStore::entries(const QString& path, const QString& section) {
  return sectionEntries(*load(path), section);
}

std::vector<ProfileStore::SectionEntries> ProfileStore::entries(const QString& path, const QStringList& sections) {
  const File* f = load(path).get();
  std::vector<SectionEntries> out;
  out.reserve(static_cast<size_t>(sections.size()));
  for (const QString& s : sections) out.push_back(sectionEntries(*f, s));
  return out;
}

bool ProfileStore::hasSection(const QString& path, const QString& section) {
  File* f = load(path).get();
  return f->index.contains(section.trimmed().toLower());
}

namespace {

// Removes every section of that name; a missing one changes nothing.
void eraseSection(ProfileStore::File& f, const QString& section) {
  const QString name = section.trimmed().toLower();
  if (!f.index.contains(name)) return;
  std::erase_if(f.sections, [&](const ProfileStore::Section& s) { return !s.damaged && s.name.toLower() == name; });
  f.reindex();
}

// Stores value under key in section of f, adding the section or the key as needed.

void setValue(ProfileStore::File& f, const QString& section, const QString& key, const QString& value) {
  const QString secName = sanitize(section).trimmed();
  auto s = f.index.constFind(secName.toLower());
  int si;
  if (s == f.index.constEnd()) {
    ProfileStore::Section ns;
    ns.name = secName;
    ns.header = QLatin1Char('[') + secName + QLatin1Char(']');
    f.sections.push_back(std::move(ns));
    si = static_cast<int>(f.sections.size()) - 1;
    f.index.insert(secName.toLower(), si);
  } else {
    si = *s;
  }
  ProfileStore::Section& sec = f.sections[si];
  const QString k = sanitize(key).trimmed();
  const QString v = sanitize(value);
  const int e = sec.find(k.toLower());
  if (e >= 0) {
    sec.entries.edit()[e].value = v;
  } else {
    ProfileStore::Entry ne;
    ne.isKey = true;
    ne.key = k;
    ne.value = v;
    const qsizetype at = appendPosition(sec);
    std::vector<ProfileStore::Entry>& lines = sec.entries.edit();
    // A full section grows by an eighth: the event added to a period of a large game never
    // doubles the room of its lines.
    if (lines.size() == lines.capacity()) lines.reserve(lines.size() + lines.size() / 8 + 16);
    lines.insert(lines.begin() + at, std::move(ne));
    sec.added(static_cast<int>(at));
  }
}

}  // namespace

bool ProfileStore::writeMany(const QString& path, const QString& section,
                             const std::vector<std::pair<QString, QString>>& values) {
  std::vector<Change> changes;
  changes.reserve(values.size());
  for (const auto& [key, value] : values) changes.push_back({section, key, value});
  return writeChanges(path, changes);
}

bool ProfileStore::writeChanges(const QString& path, const std::vector<Change>& changes,
                                const QStringList& removedSections) {
  std::shared_ptr<File>& slot = load(path);
  const std::shared_ptr<File> changed = editable(path, slot);
  for (const QString& section : removedSections) eraseSection(*changed, section);
  for (const Change& c : changes) setValue(*changed, c.section, c.key, c.value);
  return commit(path, slot, changed);
}

std::shared_ptr<ProfileStore::File> ProfileStore::editable(const QString& path, const std::shared_ptr<File>& slot) {
  // A held file keeps a change whether the write succeeds or not: the cached copy itself
  // changes when nothing else shares it. Otherwise the cached file stays as on disk if the write
  // fails, and snapshots or the state a group started from stay as they were. The copy shares
  // the lines of every section with the cached file until a section is changed.
  if (slot.use_count() == 1 && !slot->unreadable && holdOf(path)) return slot;
  return std::make_shared<File>(*slot);
}

bool ProfileStore::commit(const QString& path, std::shared_ptr<File>& slot, const std::shared_ptr<File>& changed) {
  changed->lastUse = ++uses_;
  Hold* h = holdOf(path);
  if (!h) {
    if (!save(path, *changed)) return false;
    slot = changed;  // snapshots taken before keep the old one
    return true;
  }
  if (slot && slot->unreadable) {
    fail(Failure::WriteFailed, QStringLiteral("Cannot read %1").arg(path));
    return false;
  }
  slot = changed;
  h->dirty = true;
  if (h->groups > 0) {
    succeed();
    return true;
  }
  return flushHeld(path, slot);
}

bool ProfileStore::flushHeld(const QString& path, std::shared_ptr<File>& slot) {
  if (!sameFile(stampOf(QFile::encodeName(path)), *slot)) {
    fail(Failure::FileChanged, QStringLiteral("%1 was removed or replaced by another program").arg(path));
    return false;
  }
  // The stamps of a copy handed out as a snapshot stay as they were.
  if (slot.use_count() > 1) slot = std::make_shared<File>(*slot);
  if (!save(path, *slot)) return false;
  if (Hold* h = holdOf(path)) {
    h->dirty = false;
    h->disk.reset();
  }
  return true;
}

void ProfileStore::hold(const QString& path) {
  load(path);  // the file as it stands
  ++holds_[cacheKey(path)].holders;
}

void ProfileStore::release(const QString& path) {
  const std::string key = cacheKey(path);
  const auto h = holds_.find(key);
  if (h == holds_.end()) return;
  if (h->second.holders > 0 && --h->second.holders > 0) return;
  if (h->second.groups > 0) return;
  if (h->second.dirty) cache_.erase(key);  // never read back what is not on disk
  holds_.erase(h);
}

bool ProfileStore::isHeld(const QString& path) const {
  const Hold* h = holdOf(path);
  return h && h->holders > 0;
}

bool ProfileStore::hasUnsavedChanges(const QString& path) const {
  const Hold* h = holdOf(path);
  return h && h->dirty;
}

ProfileStore::Lag ProfileStore::lagBehind(const QString& path, const QString& sectionPrefix) {
  Lag lag;
  Hold* h = holdOf(path);
  const auto slot = cache_.find(cacheKey(path));
  if (!h || !h->dirty || slot == cache_.end() || !slot->second) return lag;
  const File& held = *slot->second;
  // The disk's file is read once for as long as it stays as it is.
  const FileStamp st = stampOf(QFile::encodeName(path));
  if (!h->disk || !sameFile(st, *h->disk)) h->disk = readFromDisk(path, st);
  const File& disk = *h->disk;
  for (const Section& s : held.sections) {
    if (s.damaged) continue;
    const QString name = s.name.toLower();
    const auto d = disk.index.constFind(name);
    const Section* on = d == disk.index.constEnd() ? nullptr : &disk.sections[*d];
    const bool counted = name.startsWith(sectionPrefix, Qt::CaseInsensitive);
    const int first = held.index.value(name, -1);
    if (first < 0 || &held.sections[first] != &s) continue;  // a later section of a name is never read
    for (size_t i = 0; i < s.entries.size(); ++i) {
      const Entry& e = s.entries[i];
      if (!e.isKey) continue;
      const QString lowerKey = e.key.toLower();
      if (s.find(lowerKey) != static_cast<int>(i)) continue;  // only the first key of a name is read
      const int k = on ? on->find(lowerKey) : -1;
      if (k >= 0 && profileValueView(on->entries[k].value) == profileValueView(e.value)) continue;
      if (counted) {
        ++lag.keys;
      } else {
        lag.other = true;
      }
    }
  }
  for (const Section& s : disk.sections) {
    if (!s.damaged && !held.index.contains(s.name.toLower())) lag.other = true;  // removed since
  }
  return lag;
}

bool ProfileStore::flush(const QString& path) {
  Hold* h = holdOf(path);
  if (!h || !h->dirty) {
    succeed();
    return true;
  }
  return flushHeld(path, cache_[cacheKey(path)]);
}

bool ProfileStore::saveHeldAs(const QString& path, const QString& target) {
  const std::string from = cacheKey(path);
  const std::string to = cacheKey(target);
  if (!holds_.count(from) || !cache_[from]) {
    fail(Failure::WriteFailed, QStringLiteral("%1 is not open").arg(path));
    return false;
  }
  File copy = *cache_[from];
  copy.unreadable = false;  // the copy is what the program holds, whatever the disk did
  if (!save(target, copy)) return false;
  copy.lastUse = ++uses_;
  Hold moved = holds_[from];
  moved.dirty = false;
  moved.disk.reset();
  if (from != to) {
    holds_.erase(from);
    cache_.erase(from);
  }
  cache_[to] = std::make_shared<File>(std::move(copy));
  holds_[to] = moved;
  return true;
}

ProfileStore::Group::Group(const QString& path, ProfileStore& store) : store_(store), path_(path) {
  std::shared_ptr<File> current = store_.load(path_);  // checked against the disk before holding
  Hold& h = store_.holds_[cacheKey(path_)];
  if (h.groups++ == 0) {
    h.before = std::move(current);
    h.beforeDirty = h.dirty;
  }
}

ProfileStore::Group::~Group() {
  if (open_) store_.endGroup(path_, false, nullptr);
}

bool ProfileStore::Group::commit() {
  if (!open_) return false;
  open_ = false;
  bool ok = true;
  store_.endGroup(path_, true, &ok);
  return ok;
}

void ProfileStore::endGroup(const QString& path, bool write, bool* ok) {
  const std::string key = cacheKey(path);
  const auto it = holds_.find(key);
  if (it == holds_.end()) return;
  Hold& h = it->second;
  if (--h.groups > 0) {
    if (ok) *ok = true;  // the outermost group writes
    return;
  }
  std::shared_ptr<File>& slot = cache_[key];
  bool written = false;
  if (write) {
    written = !h.dirty ? (succeed(), true) : flushHeld(path, slot);
    if (ok) *ok = written;
  }
  const bool kept = h.holders > 0;
  const bool undo = !write || (!written && !kept);
  if (undo) {
    slot = h.before;  // as it stood before the group: for a file not held, as on disk
    h.dirty = h.beforeDirty;
    if (!slot) cache_.erase(key);
  }
  h.before.reset();
  if (!kept) holds_.erase(it);
}

bool ProfileStore::write(const QString& path, const QString& section, const QString& key, const QString& value) {
  return writeMany(path, section, {{key, value}});
}

bool ProfileStore::removeSection(const QString& path, const QString& section) {
  std::shared_ptr<File>& slot = load(path);
  const File* f = slot.get();
  if (!f->index.contains(section.trimmed().toLower())) {
    succeed();
    return true;
  }
  const std::shared_ptr<File> changed = editable(path, slot);
  eraseSection(*changed, section);
  return commit(path, slot, changed);
}

bool ProfileStore::save(const QString& path, File& file) {
  QString error;
  if (file.unreadable) {
    fail(Failure::WriteFailed, QStringLiteral("Cannot read %1").arg(path));
    return false;
  }
  bool written = false;
  if (writer_ == static_cast<Writer>(&ProfileStore::atomicWrite)) {
    // Encoded a megabyte at a time straight into the new file: a large game is never held a
    // second time as bytes while it is written.
    constexpr qsizetype kPiece = 1 << 20;
    written = writeAtomically(
        path,
        [&](int fd) {
          QByteArray piece;
          piece.reserve(kPiece + 4096);
          piece.resize(kPiece + 4096);
          return encodeLines(file, piece, kPiece, [fd](const char* data, qsizetype size) {
            return writeAll(fd, data, size);
          });
        },
        &error);
  } else {
    written = writer_(path, serialize(file), &error);
  }
  if (!written) {
    fail(Failure::WriteFailed, error);
    return false;
  }
  succeed();
  const FileStamp st = stampOf(QFile::encodeName(path));
  file.exists = st.exists;
  file.size = st.size;
  file.mtimeNs = st.mtimeNs;
  file.inode = st.inode;
  return true;
}

namespace {

// Whether name is a temporary file of a write ("." file name "." six letters or digits); with
// an empty fileName, of any settings or game file.
bool isTemporaryName(const QString& name, const QString& fileName) {
  if (!fileName.isEmpty()) {
    if (name.size() != fileName.size() + 8 || !name.startsWith(u'.') || name[fileName.size() + 1] != u'.' ||
        QStringView(name).mid(1, fileName.size()) != fileName) {
      return false;
    }
  }
  static const QRegularExpression any(QStringLiteral(R"(^\..+\.(ini|gam)\.[A-Za-z0-9]{6}$)"),
                                      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression suffix(QStringLiteral(R"(\.[A-Za-z0-9]{6}$)"));
  return fileName.isEmpty() ? any.match(name).hasMatch() : suffix.match(name).hasMatch();
}

void removeTemporaryFiles(const QString& folder, const QString& fileName) {
  const QByteArray dirName = QFile::encodeName(folder);
  DIR* d = ::opendir(dirName.constData());
  if (!d) return;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] != '.') continue;
    const QString name = QFile::decodeName(e->d_name);
    if (!isTemporaryName(name, fileName)) continue;
    const QByteArray full = dirName + '/' + e->d_name;
    struct stat st {};
    if (::lstat(full.constData(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(full.constData());
  }
  ::closedir(d);
}

// The file a path names once its symbolic links are followed (the path itself when it is no
// link); a dangling link gives the file it points at, which the write then creates.
QString linkTarget(const QString& path) {
  QString p = path;
  for (int depth = 0; depth < 40; ++depth) {
    const QByteArray native = QFile::encodeName(p);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
    QByteArray target(static_cast<qsizetype>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
    const ssize_t n = ::readlink(native.constData(), target.data(), static_cast<size_t>(target.size()));
    if (n <= 0 || n >= target.size()) return p;
    target.truncate(n);
    const QString t = QFile::decodeName(target);
    p = QDir::isAbsolutePath(t) ? t : QFileInfo(p).absolutePath() + u'/' + t;
  }
  return p;
}

}  // namespace

void ProfileStore::removeStaleTemporaryFiles(const QString& folder) { removeTemporaryFiles(folder, QString()); }

bool ProfileStore::atomicWrite(const QString& linkPath, const QByteArray& bytes, QString* error) {
  return atomicWrite(linkPath, bytes, error, nullptr);
}

bool ProfileStore::atomicWrite(const QString& linkPath, const QByteArray& bytes, QString* error, QString* reason) {
  return writeAtomically(
      linkPath, [&bytes](int fd) { return writeAll(fd, bytes.constData(), bytes.size()); }, error, reason);
}

bool ProfileStore::writeAtomically(const QString& linkPath, const std::function<bool(int fd)>& fill,
                                   QString* error, QString* reason) {
  // A file reached through a symbolic link is replaced where it lives: the link stays a link.
  const QString path = linkTarget(linkPath);
  const QByteArray native = QFile::encodeName(path);
  const QFileInfo info(path);
  const QByteArray dir = QFile::encodeName(info.absolutePath());
  QByteArray tmpl = QFile::encodeName(info.absolutePath() + QLatin1String("/.") + info.fileName() +
                                      QLatin1String(".XXXXXX"));
  auto fail = [&](const char* what, int err) {
    const QString why = QString::fromLocal8Bit(std::strerror(err));
    if (error) *error = QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(what), path, why);
    if (reason) *reason = why;
    return false;
  };
  struct stat old {};
  const bool exists = ::stat(native.constData(), &old) == 0;
  // A file the user may not write, or one marked read-only for everybody, is never replaced.
  if (exists && (old.st_mode & 0222) == 0) return fail("Cannot write", EACCES);
  if (exists && ::access(native.constData(), W_OK) != 0) return fail("Cannot write", errno);
  {
    // The first write of a file in this run removes what writes cut short in an earlier run
    // left beside it. The set is never destroyed: a write while the process exits (the clock's
    // stop when the display is lost) may still come here. Tools write files from several
    // threads at once.
    static auto& swept = *new std::unordered_set<std::string>;
    static auto& sweeping = *new std::mutex;
    const std::lock_guard<std::mutex> lock(sweeping);
    if (swept.insert(native.toStdString()).second) removeTemporaryFiles(info.absolutePath(), info.fileName());
  }
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return fail("Cannot write", errno);
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);
  if (!fill(fd)) {
    const int err = errno;
    ::close(fd);
    ::unlink(tmpl.constData());
    return fail("Cannot write", err);
  }
  if (::fsync(fd) != 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(tmpl.constData());
    return fail("Cannot write", err);
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmpl.constData());
    return fail("Cannot write", err);
  }
  if (::rename(tmpl.constData(), native.constData()) != 0) {
    const int err = errno;
    ::unlink(tmpl.constData());
    return fail("Cannot replace", err);
  }
  const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace platform

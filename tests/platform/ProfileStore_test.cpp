#include "platform/ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using platform::ProfileStore;

QByteArray readBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

bool failingWriter(const QString&, const QByteArray&, QString* error) {
  *error = QStringLiteral("disk full");
  return false;
}

class ProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    store.clearCache();
  }
  void TearDown() override { store.setWriter(&ProfileStore::atomicWrite); }
  QString file(const QString& name) const { return dir.filePath(name); }

  QTemporaryDir dir;
  ProfileStore& store = ProfileStore::instance();
};

TEST_F(ProfileStoreTest, SnapshotStaysAsReadWhileTheFileIsWritten) {
  const QString path = file("A.GAM");
  ASSERT_TRUE(writeBytes(path, "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n"));
  const auto before = store.snapshot(path);
  ASSERT_TRUE(store.write(path, "PERIODE1", "1", "10:00,ARRET,IN-05-,IN-"));
  ASSERT_TRUE(store.write(path, "PERIODE1", "2", "10:00,DEPART"));
  ASSERT_EQ(before->sections.size(), 1u);
  EXPECT_EQ(before->sections[0].entries.size(), 1u);
  EXPECT_EQ(before->sections[0].entries[0].value, "10:00,ARRET,IN-,IN-");
  EXPECT_EQ(store.read(path, "periode1", "1").value_or(""), "10:00,ARRET,IN-05-,IN-");
  const auto after = store.snapshot(path);
  EXPECT_EQ(after->sections[0].find("2"), 1);
}

// What the store hands out is a copy: it outlives the cached file it was read from.
TEST_F(ProfileStoreTest, ValuesOutliveTheCachedFile) {
  const QString path = file("A.INI");
  ASSERT_TRUE(writeBytes(path, "[S]\r\nKey=  \"quoted value\"  \r\nOther=x\r\n"));
  const QString value = store.read(path, "S", "key").value_or("");
  const QStringList keys = store.keys(path, "S");
  const auto entries = store.entries(path, "S");
  // Enough other files to push A out of the cache, then A itself changed on disk.
  for (int i = 0; i < 40; ++i) {
    const QString other = file(QStringLiteral("F%1.INI").arg(i));
    ASSERT_TRUE(writeBytes(other, QByteArray("[S]\r\nKey=") + QByteArray::number(i) + "\r\n"));
    EXPECT_EQ(store.read(other, "S", "Key").value_or(""), QString::number(i));
  }
  ASSERT_TRUE(writeBytes(path, "[S]\r\nKey=changed\r\n"));
  EXPECT_EQ(store.read(path, "S", "Key").value_or(""), "changed");
  EXPECT_EQ(value, "quoted value");
  EXPECT_EQ(keys, (QStringList{"Key", "Other"}));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].second, "quoted value");
  EXPECT_EQ(entries[1].first, "Other");
  // Files pushed out of the cache read as before.
  EXPECT_EQ(store.read(file("F0.INI"), "S", "Key").value_or(""), "0");
}

TEST_F(ProfileStoreTest, KeysAddedOneByOneAreFoundAndTheFirstOfANameWins) {
  const QString path = file("B.GAM");
  ASSERT_TRUE(writeBytes(path, "[P]\r\n3=first\r\n3=second\r\n"));
  EXPECT_EQ(store.read(path, "P", "3").value_or(""), "first");
  for (int n = 4; n <= 60; ++n) {
    ASSERT_TRUE(store.write(path, "P", QString::number(n), QStringLiteral("v%1").arg(n)));
    EXPECT_EQ(store.read(path, "P", QString::number(n - 1)).value_or(""), n == 4 ? "first" : QStringLiteral("v%1").arg(n - 1));
  }
  ASSERT_TRUE(store.write(path, "P", "3", "changed"));
  EXPECT_EQ(store.read(path, "P", "3").value_or(""), "changed");
  EXPECT_EQ(store.entries(path, "P")[1].second, "second");  // the repeated key keeps its own value
  store.clearCache();
  EXPECT_EQ(store.read(path, "P", "60").value_or(""), "v60");
  EXPECT_EQ(store.read(path, "P", "3").value_or(""), "changed");
}

// Keys are found whatever the case of their letters, outside ASCII too, the first line of a
// name winning, in a section held or not, before and after keys are added past the room the
// index had.
TEST_F(ProfileStoreTest, KeysAreFoundWhateverTheirCase) {
  const QByteArray lines =
      "[Roster]\r\nName=first\r\nNAME=second\r\n\xC9quipe=team\r\n\xE9QUIPE=again\r\nStra\xDF" "e=road\r\n"
      "\xC0 b=blank inside\r\n; not a key\r\n";
  const struct {
    const char* key;  // UTF-8
    const char* value;
  } cases[] = {{"name", "first"}, {"NAME", "first"}, {"nAmE", "first"},  {"\u00C9QUIPE", "team"},
               {"\u00E9quipe", "team"}, {"STRA\u00DFE", "road"}, {"stra\u00dfe", "road"}, {"\u00E0 B", "blank inside"},
               {"; not a key", ""}, {"nam", ""}, {"names", ""}};
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    store.clearCache();
    const QString path = file("CASE.INI");
    ASSERT_TRUE(writeBytes(path, lines));
    if (held) store.hold(path);
    for (int round = 0; round < 2; ++round) {
      for (const auto& c : cases) {
        EXPECT_EQ(store.read(path, "roster", QString::fromUtf8(c.key)).value_or(""), QString::fromLatin1(c.value))
            << c.key << " round " << round;
      }
      // Enough keys added one by one to outgrow the index, each found at once.
      for (int n = 0; n < 40; ++n) {
        const QString key = QStringLiteral("Added%1").arg(round * 100 + n);
        ASSERT_TRUE(store.write(path, "Roster", key, QString::number(n)));
        EXPECT_EQ(store.read(path, "ROSTER", key.toUpper()).value_or(""), QString::number(n));
      }
    }
    ASSERT_TRUE(store.write(path, "Roster", QString::fromUtf8("\u00E9quipe"), "changed"));
    EXPECT_EQ(store.entries(path, "Roster")[2].second, "changed");
    EXPECT_EQ(store.entries(path, "Roster")[3].second, "again");
    if (held) store.release(path);
  }
}

TEST_F(ProfileStoreTest, ChangesInSeveralSectionsAreOneRewrite) {
  const QString path = file("C.GAM");
  ASSERT_TRUE(writeBytes(path, "[DETAILS]\r\nEVENUM=7\r\n[PERIODE1]\r\n6=09:00,SA,0-5\r\n"));
  ASSERT_TRUE(store.writeChanges(path, {{"PERIODE1", "7", "08:00,SA,0-5"}, {"DETAILS", "EVENUM", "8"}}));
  EXPECT_EQ(readBytes(path), "[DETAILS]\r\nEVENUM=8\r\n[PERIODE1]\r\n6=09:00,SA,0-5\r\n7=08:00,SA,0-5\r\n");

  store.setWriter(&failingWriter);
  EXPECT_FALSE(store.writeChanges(path, {{"PERIODE2", "8", "x"}, {"DETAILS", "EVENUM", "9"}}));
  EXPECT_EQ(store.lastError(), "disk full");
  EXPECT_EQ(store.read(path, "DETAILS", "EVENUM").value_or(""), "8");  // nothing half done
  EXPECT_FALSE(store.hasSection(path, "PERIODE2"));
  EXPECT_EQ(readBytes(path), "[DETAILS]\r\nEVENUM=8\r\n[PERIODE1]\r\n6=09:00,SA,0-5\r\n7=08:00,SA,0-5\r\n");
}

// The game open for input vanishes or is replaced under the program: the next write must not
// start a fragment of a file, nor overwrite the other program's file; the held copy keeps the
// whole game with the new change, and saving it puts all of it on disk.
TEST_F(ProfileStoreTest, HeldFileThatVanishedOrWasReplacedIsNeverWrittenOver) {
  const QByteArray game = "[DETAILS]\r\nVERSION=2.0\r\n[0]\r\n5=0,A\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
  const struct {
    const char* name;
    std::function<void(const QString&)> fault;
    const char* onDisk;  // what the disk must still hold afterwards ("-" when nothing)
  } cases[] = {
      {"deleted", [](const QString& p) { QFile::remove(p); }, "-"},
      {"moved away", [](const QString& p) { QFile::rename(p, p + ".moved"); }, "-"},
      {"replaced by a new file", [](const QString& p) {
         writeBytes(p + ".new", "[OTHER]\r\nX=1\r\n");
         ::rename(QFile::encodeName(p + ".new").constData(), QFile::encodeName(p).constData());
       }, "[OTHER]\r\nX=1\r\n"},
      {"rewritten in place", [](const QString& p) { writeBytes(p, "[OTHER]\r\nX=2\r\n"); }, "[OTHER]\r\nX=2\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.clearCache();
    const QString path = file("LIVE.GAM");
    ASSERT_TRUE(writeBytes(path, game));
    store.hold(path);
    ASSERT_TRUE(store.write(path, "PERIODE1", "2", "10:00,DEPART"));
    c.fault(path);
    EXPECT_FALSE(store.write(path, "PERIODE1", "3", "09:58,SA,0-5"));
    EXPECT_EQ(store.lastFailure(), ProfileStore::Failure::FileChanged);
    EXPECT_FALSE(store.write(path, "PERIODE1", "4", "09:50,SPF,0-5"));
    EXPECT_TRUE(store.hasUnsavedChanges(path));
    EXPECT_FALSE(store.flush(path));  // a retry does not write over it either
    if (QByteArray(c.onDisk) == "-") {
      EXPECT_FALSE(QFile::exists(path));
    } else {
      EXPECT_EQ(readBytes(path), QByteArray(c.onDisk));
    }
    // The program still reads its own copy, and saving it puts the whole game on disk.
    EXPECT_EQ(store.read(path, "PERIODE1", "4").value_or(""), "09:50,SPF,0-5");
    const QByteArray whole = game + "2=10:00,DEPART\r\n3=09:58,SA,0-5\r\n4=09:50,SPF,0-5\r\n";
    const QString elsewhere = file("SAVED.GAM");
    ASSERT_TRUE(store.saveHeldAs(path, elsewhere));
    EXPECT_EQ(readBytes(elsewhere), whole);
    EXPECT_TRUE(store.isHeld(elsewhere));
    EXPECT_FALSE(store.isHeld(path));
    ASSERT_TRUE(store.write(elsewhere, "PERIODE1", "5", "09:40,SA,1-7"));
    EXPECT_EQ(readBytes(elsewhere), whole + "5=09:40,SA,1-7\r\n");
    // Back to the first path, over whatever is there now.
    ASSERT_TRUE(store.saveHeldAs(elsewhere, path));
    EXPECT_EQ(readBytes(path), whole + "5=09:40,SA,1-7\r\n");
    ASSERT_TRUE(store.write(path, "PERIODE1", "6", "09:30,SA,1-7"));
    EXPECT_FALSE(store.hasUnsavedChanges(path));
    store.release(path);
    QFile::remove(elsewhere);
    QFile::remove(path + ".moved");
  }
}

// A held file that cannot be written keeps every change in order; the first write that
// succeeds again puts all of them on disk.
TEST_F(ProfileStoreTest, HeldFileCatchesUpAfterFailedWrites) {
  const QString path = file("LIVE.GAM");
  ASSERT_TRUE(writeBytes(path, "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n"));
  store.hold(path);
  store.setWriter(&failingWriter);
  EXPECT_FALSE(store.write(path, "PERIODE1", "2", "10:00,DEPART"));
  EXPECT_EQ(store.lastFailure(), ProfileStore::Failure::WriteFailed);
  EXPECT_FALSE(store.write(path, "PERIODE1", "3", "09:58,SA,0-5"));
  EXPECT_TRUE(store.hasUnsavedChanges(path));
  EXPECT_EQ(readBytes(path), "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n");
  store.setWriter(&ProfileStore::atomicWrite);
  ASSERT_TRUE(store.flush(path));
  EXPECT_FALSE(store.hasUnsavedChanges(path));
  EXPECT_EQ(readBytes(path), "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n2=10:00,DEPART\r\n3=09:58,SA,0-5\r\n");
  store.release(path);
}

// A file the user may not write is never replaced behind his back, though its folder is
// writable (a rename would replace it).
TEST_F(ProfileStoreTest, ReadOnlyFileIsNeverReplaced) {
  const QString path = file("RO.GAM");
  const QByteArray bytes = "[DETAILS]\r\nVERSION=2.0\r\n";
  ASSERT_TRUE(writeBytes(path, bytes));
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
  EXPECT_FALSE(store.write(path, "DETAILS", "TERMINE", "1"));
  EXPECT_EQ(store.lastFailure(), ProfileStore::Failure::WriteFailed);
  EXPECT_FALSE(store.lastError().isEmpty());
  EXPECT_EQ(readBytes(path), bytes);
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  EXPECT_EQ(store.read(path, "DETAILS", "TERMINE").value_or("none"), "none");
}

// A file reached through a symbolic link (absolute, relative, or a link to a link) is written
// where it lives: the link stays a link and the target gets the change.
TEST_F(ProfileStoreTest, WriteThroughALinkKeepsTheLink) {
  ASSERT_TRUE(QDir().mkpath(file("games")));
  const QByteArray bytes = "[DETAILS]\r\nVERSION=2.0\r\n";
  ASSERT_TRUE(writeBytes(file("games/REAL.GAM"), bytes));
  ASSERT_TRUE(QFile::link(file("games/REAL.GAM"), file("ABS.GAM")));
  ASSERT_EQ(::symlink("games/REAL.GAM", QFile::encodeName(file("REL.GAM")).constData()), 0);
  ASSERT_EQ(::symlink("REL.GAM", QFile::encodeName(file("CHAIN.GAM")).constData()), 0);
  int n = 0;
  for (const char* link : {"ABS.GAM", "REL.GAM", "CHAIN.GAM"}) {
    SCOPED_TRACE(link);
    const QString value = QString::number(++n);
    ASSERT_TRUE(store.write(file(link), "DETAILS", "TERMINE", value));
    EXPECT_TRUE(QFileInfo(file(link)).isSymLink());
    EXPECT_EQ(store.read(file("games/REAL.GAM"), "DETAILS", "TERMINE").value_or(""), value);
    EXPECT_EQ(store.read(file(link), "DETAILS", "TERMINE").value_or(""), value);
  }
  EXPECT_EQ(QDir(file("games")).entryList(QDir::Files | QDir::Hidden), QStringList{"REAL.GAM"});
  EXPECT_TRUE(QFileInfo(file("REL.GAM")).isSymLink());
}

// For real, as a user without rights: run where the test can drop its rights (as root), a write
// to a folder he may not write, or over a file he may not write in a folder he may (a rename
// would replace it), fails, is reported, keeps the change in the held copy, and leaves the file
// alone, its owner's file.
TEST_F(ProfileStoreTest, UserWithoutRightsCannotWriteNorReplace) {
  const struct {
    const char* name;
    mode_t folderMode, fileMode;
  } cases[] = {{"folder not writable", 0555, 0644}, {"file not writable, folder writable", 0777, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString folder = file("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/G.GAM";
    const QByteArray bytes = "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
    ASSERT_TRUE(writeBytes(path, bytes));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.fileMode), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
    if (::geteuid() != 0) {
      // Without root the file is the user's own: only the folder can be closed to him.
      if (c.folderMode == 0777) continue;
      EXPECT_FALSE(store.write(path, "PERIODE1", "2", "10:00,DEPART"));
    } else {
      ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        ProfileStore& s = ProfileStore::instance();
        s.clearCache();
        s.hold(path);
        const bool wrote = s.write(path, "PERIODE1", "2", "10:00,DEPART");
        const bool kept = s.hasUnsavedChanges(path) && s.read(path, "PERIODE1", "2").value_or("") == "10:00,DEPART";
        ::_exit(wrote ? 1 : (kept && !s.lastError().isEmpty() ? 0 : 2));
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(readBytes(path), bytes);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_EQ(st.st_mode & 07777, c.fileMode);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Hidden | QDir::Files).size() == 1);  // no temporary file left
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    QDir(folder).removeRecursively();
  }
}

// Writes the user sees as one action land whole or not at all.
TEST_F(ProfileStoreTest, GroupLandsWholeOrNotAtAll) {
  const QString path = file("CONFIG.INI");
  const QByteArray before = "[TEAM]\r\n1=LYNX,AAA\r\n[1]\r\n4=0,Old,\r\n";
  int writes = 0;
  static int* counter = nullptr;
  counter = &writes;
  store.setWriter([](const QString& p, const QByteArray& b, QString* e) {
    ++*counter;
    return ProfileStore::atomicWrite(p, b, e);
  });
  auto teamSave = [&] {
    EXPECT_TRUE(store.write(path, "TEAM", "1", "LYNX,BBB"));
    EXPECT_TRUE(store.removeSection(path, "1"));
    EXPECT_TRUE(store.writeMany(path, "1", {{"5", "0,New,"}, {"9", "1,Other,"}}));
  };
  ASSERT_TRUE(writeBytes(path, before));
  {
    ProfileStore::Group group(path);
    teamSave();
    EXPECT_EQ(store.read(path, "1", "9").value_or(""), "1,Other,");  // the group reads its own writes
    EXPECT_EQ(readBytes(path), before);
    ASSERT_TRUE(group.commit());
  }
  EXPECT_EQ(writes, 1);
  const QByteArray after = "[TEAM]\r\n1=LYNX,BBB\r\n[1]\r\n5=0,New,\r\n9=1,Other,\r\n";
  EXPECT_EQ(readBytes(path), after);

  // Not committed, or the one write failing: file and reads as before.
  ASSERT_TRUE(writeBytes(path, before));
  {
    ProfileStore::Group group(path);
    teamSave();
  }
  EXPECT_EQ(readBytes(path), before);
  EXPECT_EQ(store.read(path, "1", "4").value_or(""), "0,Old,");
  store.setWriter(&failingWriter);
  {
    ProfileStore::Group group(path);
    teamSave();
    EXPECT_FALSE(group.commit());
  }
  EXPECT_EQ(store.read(path, "TEAM", "1").value_or(""), "LYNX,AAA");
  EXPECT_FALSE(store.read(path, "1", "9").has_value());
  EXPECT_EQ(readBytes(path), before);
}

// The copies of a file the store keeps share the lines of their sections: a write to a held
// file, in place or not, must leave every snapshot, and every byte array a write handed out,
// as it was.
std::vector<QByteArray>* writtenBytes = nullptr;
bool keepingWriter(const QString& path, const QByteArray& bytes, QString* error) {
  writtenBytes->push_back(bytes);
  return ProfileStore::atomicWrite(path, bytes, error);
}

TEST_F(ProfileStoreTest, WritesToAHeldFileLeaveSnapshotsAndWrittenBytesAsTheyWere) {
  const QString path = file("LIVE.GAM");
  const QByteArray game = "[DETAILS]\r\nEVENUM=3\r\n[PERIODE1]\r\n1=a\r\n2=b\r\n[PERIODE2]\r\n1=c\r\n";
  ASSERT_TRUE(writeBytes(path, game));
  std::vector<QByteArray> written;
  writtenBytes = &written;
  store.setWriter(&keepingWriter);
  store.hold(path);
  auto first = store.snapshot(path);
  ASSERT_EQ(first->sections.size(), 3u);
  EXPECT_EQ(first->sections[1].find("2"), 1);  // the index of the shared lines is built
  ASSERT_TRUE(store.writeChanges(path, {{"PERIODE1", "3", "x"}, {"PERIODE1", "1", "changed"}, {"DETAILS", "EVENUM", "4"}}));
  auto second = store.snapshot(path);
  ASSERT_TRUE(store.write(path, "PERIODE1", "4", "y"));
  ASSERT_TRUE(store.write(path, "PERIODE1", "2", "b2"));
  ASSERT_TRUE(store.removeSection(path, "PERIODE2"));

  const auto values = [](const ProfileStore::Section& s) {
    QStringList out;
    for (const auto& e : s.entries) out << e.key + u'=' + e.value;
    return out;
  };
  EXPECT_EQ(values(first->sections[0]), QStringList{"EVENUM=3"});
  EXPECT_EQ(values(first->sections[1]), (QStringList{"1=a", "2=b"}));
  EXPECT_EQ(first->sections[1].find("3"), -1);
  EXPECT_EQ(values(first->sections[2]), QStringList{"1=c"});
  ASSERT_EQ(second->sections.size(), 3u);
  EXPECT_EQ(values(second->sections[1]), (QStringList{"1=changed", "2=b", "3=x"}));
  EXPECT_EQ(second->sections[1].find("4"), -1);
  first.reset();
  second.reset();

  // Nothing else holds the file now: the writes change the store's copy in place.
  ASSERT_TRUE(store.write(path, "PERIODE1", "5", "z"));
  ASSERT_TRUE(store.write(path, "DETAILS", "EVENUM", "6"));
  const QByteArray now = "[DETAILS]\r\nEVENUM=6\r\n[PERIODE1]\r\n1=changed\r\n2=b2\r\n3=x\r\n4=y\r\n5=z\r\n";
  EXPECT_EQ(readBytes(path), now);
  EXPECT_EQ(store.read(path, "periode1", "5").value_or(""), "z");
  store.release(path);
  store.clearCache();
  EXPECT_EQ(store.read(path, "PERIODE1", "2").value_or(""), "b2");

  ASSERT_EQ(written.size(), 6u);
  EXPECT_EQ(written[0], "[DETAILS]\r\nEVENUM=4\r\n[PERIODE1]\r\n1=changed\r\n2=b\r\n3=x\r\n[PERIODE2]\r\n1=c\r\n");
  EXPECT_EQ(written[3], "[DETAILS]\r\nEVENUM=4\r\n[PERIODE1]\r\n1=changed\r\n2=b2\r\n3=x\r\n4=y\r\n");
  EXPECT_EQ(written[5], now);
}

// A group undone on a held file puts back every section it changed or removed, also those a
// snapshot taken inside the group still shows; the writes after it start from there.
TEST_F(ProfileStoreTest, UndoneGroupOnAHeldFilePutsBackEverySection) {
  const QString path = file("LIVE.GAM");
  const QByteArray game = "[DETAILS]\r\nEVENUM=2\r\n[PERIODE1]\r\n1=a\r\n[PERIODE2]\r\n1=c\r\n";
  ASSERT_TRUE(writeBytes(path, game));
  store.hold(path);
  ASSERT_TRUE(store.write(path, "PERIODE1", "2", "b"));
  const QByteArray saved = "[DETAILS]\r\nEVENUM=2\r\n[PERIODE1]\r\n1=a\r\n2=b\r\n[PERIODE2]\r\n1=c\r\n";
  std::shared_ptr<const ProfileStore::File> inside;
  {
    ProfileStore::Group group(path);
    ASSERT_TRUE(store.write(path, "PERIODE1", "1", "changed"));
    ASSERT_TRUE(store.write(path, "PERIODE1", "3", "x"));
    ASSERT_TRUE(store.removeSection(path, "PERIODE2"));
    ASSERT_TRUE(store.write(path, "DETAILS", "EVENUM", "3"));
    inside = store.snapshot(path);
    ASSERT_TRUE(store.write(path, "PERIODE1", "4", "y"));  // after the snapshot
  }
  EXPECT_FALSE(store.hasUnsavedChanges(path));
  EXPECT_EQ(readBytes(path), saved);
  EXPECT_EQ(store.read(path, "PERIODE1", "1").value_or(""), "a");
  EXPECT_FALSE(store.read(path, "PERIODE1", "3").has_value());
  EXPECT_EQ(store.read(path, "PERIODE2", "1").value_or(""), "c");
  EXPECT_EQ(store.read(path, "DETAILS", "EVENUM").value_or(""), "2");
  ASSERT_EQ(inside->sections.size(), 2u);
  EXPECT_EQ(inside->sections[1].entries.size(), 3u);
  EXPECT_EQ(inside->sections[1].entries[0].value, "changed");
  EXPECT_EQ(inside->sections[1].find("4"), -1);

  ASSERT_TRUE(store.write(path, "PERIODE1", "3", "z"));
  EXPECT_EQ(readBytes(path), "[DETAILS]\r\nEVENUM=2\r\n[PERIODE1]\r\n1=a\r\n2=b\r\n3=z\r\n[PERIODE2]\r\n1=c\r\n");
  EXPECT_EQ(inside->sections[1].entries[2].value, "x");
  store.release(path);
}

// Two sections of one name: reads and writes go to the first, the second keeps its lines, and
// removing the name removes both; lines that are no key=value stay where they were.
TEST_F(ProfileStoreTest, SectionsOfOneNameAndOtherLinesStayApart) {
  const QByteArray before = "; teams\r\n[S]\r\na=1\r\n;note\r\n\r\n[T]\r\nt=0\r\n[s]\r\nb=2\r\n";
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    store.clearCache();
    const QString path = file("SAME.INI");
    ASSERT_TRUE(writeBytes(path, before));
    if (held) store.hold(path);
    const auto snapshot = store.snapshot(path);
    EXPECT_FALSE(store.read(path, "S", "b").has_value());
    ASSERT_TRUE(store.write(path, "S", "b", "3"));
    ASSERT_TRUE(store.write(path, "s", "a", "4"));
    EXPECT_EQ(readBytes(path), "; teams\r\n[S]\r\na=4\r\n;note\r\nb=3\r\n\r\n[T]\r\nt=0\r\n[s]\r\nb=2\r\n");
    EXPECT_EQ(store.read(path, "S", "b").value_or(""), "3");
    ASSERT_EQ(snapshot->sections.size(), 3u);
    EXPECT_EQ(snapshot->sections[0].entries.size(), 3u);
    EXPECT_EQ(snapshot->sections[0].entries[0].value, "1");
    EXPECT_FALSE(snapshot->sections[0].entries[1].isKey);
    EXPECT_EQ(snapshot->sections[0].entries[1].value, ";note");
    ASSERT_TRUE(store.removeSection(path, "S"));
    EXPECT_EQ(readBytes(path), "; teams\r\n[T]\r\nt=0\r\n");
    EXPECT_EQ(snapshot->sections[2].entries[0].value, "2");
    if (held) store.release(path);
  }
}

// Text outside ASCII anywhere in a line, short or long, is written back as the bytes it was
// read from; a character the code page cannot hold is written as "?".
TEST_F(ProfileStoreTest, TextOutsideAsciiIsWrittenBackByteForByte) {
  const QString path = file("TEXT.INI");
  QByteArray bytes = "[\xC9quipe]\r\n";
  const QByteArray values[] = {
      "\x80",  "Fran\xE7" "ais",  "1234567\xE9",  "12345678\x9C", "\x8C" "123456789012345678",
      "123456789012345\xFF" "abc", "abcdefghijklmnopqrstuvwxyz\x81\x8D\x8F\x90\x9D", "",
      "plain ascii text longer than sixteen characters",
  };
  int n = 0;
  for (const QByteArray& v : values) bytes += "K" + QByteArray::number(n++) + "\xE8=" + v + "\r\n";
  bytes += "\xA0 not a key \xA9 line longer than eight\r\n";
  ASSERT_TRUE(writeBytes(path, bytes));
  ASSERT_TRUE(store.write(path, QString::fromUtf8("\u00C9quipe"), "New", QString::fromUtf8("\u20AC \U0001D11E \u00E9 \u0100")));
  EXPECT_EQ(readBytes(path), bytes + "New=\x80 ? \xE9 ?\r\n");
  EXPECT_EQ(store.read(path, QString::fromUtf8("\u00C9quipe"), QString::fromUtf8("K1\u00E8")).value_or(""),
            QString::fromUtf8("Fran\u00E7ais"));
}

// A file of several megabytes, held or not, is written in pieces straight into the new file:
// the file on disk holds the same bytes as a writer handed the whole file gets, lines across
// the pieces' ends and text outside ASCII included.
TEST_F(ProfileStoreTest, LargeFileWrittenInPiecesIsTheWholeFile) {
  QByteArray bytes = "; first line\r\n\r\n[DETAILS]\r\nEVENUM=1\r\n";
  for (int p = 1; p <= 3; ++p) {
    bytes += "[PERIODE" + QByteArray::number(p) + "]\r\n";
    for (int k = 1; k <= 40000; ++k) {
      // Lines of 14 to 60 bytes, some with letters outside ASCII, a few that are no key.
      bytes += k % 997 == 0 ? QByteArray("  not a key \xE9\xE8 line") : QByteArray::number(k) + "=10:00,";
      bytes += QByteArray(k % 47, k % 5 == 0 ? '\xC9' : 'x') + "\r\n";
    }
  }
  ASSERT_GT(bytes.size(), 3 << 20);
  for (const bool held : {false, true}) {
    SCOPED_TRACE(held ? "held" : "not held");
    store.clearCache();
    const QString pieces = file("PIECES.GAM"), whole = file("WHOLE.GAM");
    ASSERT_TRUE(writeBytes(pieces, bytes));
    ASSERT_TRUE(writeBytes(whole, bytes));
    if (held) store.hold(pieces);
    ASSERT_TRUE(store.write(pieces, "PERIODE3", "40001", QString::fromUtf8("10:00,\u00C9t\u00E9")));
    ASSERT_TRUE(store.write(pieces, "DETAILS", "EVENUM", "2"));
    std::vector<QByteArray> written;
    writtenBytes = &written;
    store.setWriter(&keepingWriter);
    ASSERT_TRUE(store.write(whole, "PERIODE3", "40001", QString::fromUtf8("10:00,\u00C9t\u00E9")));
    ASSERT_TRUE(store.write(whole, "DETAILS", "EVENUM", "2"));
    store.setWriter(&ProfileStore::atomicWrite);
    ASSERT_EQ(written.size(), 2u);
    QByteArray expected = bytes + "40001=10:00,\xC9t\xE9\r\n";
    expected.replace("EVENUM=1", "EVENUM=2");
    EXPECT_TRUE(readBytes(pieces) == expected);
    EXPECT_TRUE(written.back() == expected);
    if (held) store.release(pieces);
  }
}

// Bytes that are not text (control characters other than tab and the line ends) are listed as
// damage with their line, and never decide where a write goes: a key holding one is no key, a
// section whose name holds one is found by no name. A value holding one stays a value. Every
// damaged line is written back as it was read. UTF-8 and Latin-1 text is no damage.
TEST_F(ProfileStoreTest, DamagedLinesAreListedAndNeverSteerAWrite) {
  using Kind = ProfileStore::Damage::Kind;
  const QByteArray nuls(20, '\0');
  const struct {
    const char* name;
    QByteArray line;          // the third line, in section [0] after "5=0,Ann"
    bool damaged;             // listed as a line holding control characters
    QStringList keys;         // the keys of [0] afterwards
  } cases[] = {
      {"a line of NUL bytes", nuls, true, {"5"}},
      {"NUL bytes before \"=\"", nuls + "=0,Ghost", true, {"5"}},
      {"a key with a control character", "1\x01" "2=0,Ghost", true, {"5"}},
      {"a value with a NUL byte", QByteArrayLiteral("12=1,B\0b"), true, {"5", "12"}},
      {"a value with 0x0B, 0x0C and 0x1F", "12=1,B\x0B\x0C\x1F", true, {"5", "12"}},
      {"a tab", "12=1,\tBob", false, {"5", "12"}},
      {"UTF-8 text", "12=1,Jos\xC3\xA9", false, {"5", "12"}},
      {"Latin-1 text", "12=1,Jos\xE9", false, {"5", "12"}},
      {"DEL", "12=1,B\x7F", false, {"5", "12"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.clearCache();
    const QString path = file("ROSTER.GAM");
    const QByteArray before = "[DETAILS]\r\n[0]\r\n5=0,Ann\r\n" + c.line + "\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
    ASSERT_TRUE(writeBytes(path, before));
    const auto f = store.snapshot(path);
    if (c.damaged) {
      ASSERT_EQ(f->damage.size(), 1u);
      EXPECT_EQ(f->damage[0].kind, Kind::ControlCharacters);
      EXPECT_EQ(f->damage[0].line, 4);
      EXPECT_EQ(f->damagedLines, 1);
    } else {
      EXPECT_TRUE(f->damage.empty());
    }
    EXPECT_EQ(store.keys(path, "0"), c.keys);
    // Writes go to the keys and sections they name; the damaged line stays as it was.
    ASSERT_TRUE(store.write(path, "0", "0", "9,TEAM"));
    ASSERT_TRUE(store.write(path, "PERIODE1", "2", "10:00,DEPART"));
    EXPECT_EQ(readBytes(path), "[DETAILS]\r\n[0]\r\n5=0,Ann\r\n" + c.line +
                                   "\r\n0=9,TEAM\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n2=10:00,DEPART\r\n");
  }

  // A section name with a control character: no name finds it, a write to the name it seems to
  // have starts a section of its own, and its lines stay apart.
  store.clearCache();
  const QString path = file("PERIODS.GAM");
  const QByteArray damagedHeader = QByteArray("[PERIODE", 8) + '\0' + "2]";
  const QByteArray before = "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n" + damagedHeader + "\r\n2=09:00,SA,0-5\r\n";
  ASSERT_TRUE(writeBytes(path, before));
  const auto f = store.snapshot(path);
  ASSERT_EQ(f->damage.size(), 1u);
  EXPECT_EQ(f->damage[0].line, 3);
  EXPECT_TRUE(f->sections[1].damaged);
  EXPECT_FALSE(store.hasSection(path, "PERIODE2"));
  EXPECT_FALSE(store.hasSection(path, QString::fromLatin1(QByteArray("PERIODE\0" "2", 9))));
  ASSERT_TRUE(store.write(path, "PERIODE2", "3", "08:00,SA,0-5"));
  ASSERT_TRUE(store.removeSection(path, "PERIODE2"));
  ASSERT_TRUE(store.write(path, "PERIODE1", "4", "08:00,SA,0-7"));
  EXPECT_EQ(readBytes(path), "[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n4=08:00,SA,0-7\r\n" + damagedHeader +
                                 "\r\n2=09:00,SA,0-5\r\n");
}

// The last line of a file cut short is listed as damage: a section name without "]", a line
// that is neither a key nor a comment, or any last line without its line end (every file the
// program writes ends with one). Lines up to the last one read as they always did.
TEST_F(ProfileStoreTest, LastLineCutShortIsListed) {
  using Kind = ProfileStore::Damage::Kind;
  const QByteArray head = "[DETAILS]\r\nVERSION=2.0\r\n[PERIODE1]\r\n1=10:00,ARRET,IN-,IN-\r\n";
  const struct {
    const char* name;
    QByteArray tail;
    qint64 line;  // of the damage, 0 for none
    Kind kind;
  } cases[] = {
      {"a section name without \"]\"", "[PERIO", 5, Kind::IncompleteLastLine},
      {"a line without \"=\"", "2", 5, Kind::IncompleteLastLine},
      {"a line without \"=\", then blank lines", "2=09:00,SA,0-5\r\n3\r\n\r\n  \r\n", 6, Kind::IncompleteLastLine},
      {"a line cut after \"=\"", "2=09:0", 5, Kind::IncompleteLastLine},
      {"a whole last line without its line end", "2=09:00,SA,0-5", 5, Kind::IncompleteLastLine},
      {"a last line cut between CR and LF", "2=09:00,SA,0-5\r", 5, Kind::IncompleteLastLine},
      {"a section name without its line end", "[PERIODE2]", 5, Kind::IncompleteLastLine},
      {"a comment without its line end", "; the end", 5, Kind::IncompleteLastLine},
      {"blanks after the last line end", "2=09:00,SA,0-5\r\n  ", 6, Kind::IncompleteLastLine},
      {"a comment", "; the end\r\n", 0, Kind::IncompleteLastLine},
      {"a section name", "[PERIODE2]\r\n", 0, Kind::IncompleteLastLine},
      {"NUL bytes", QByteArray(6, '\0') + "\r\n", 5, Kind::ControlCharacters},
      {"NUL bytes without a line end", QByteArray(6, '\0'), 5, Kind::ControlCharacters},
      {"nothing", "", 0, Kind::IncompleteLastLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.clearCache();
    const QString path = file("CUT.GAM");
    ASSERT_TRUE(writeBytes(path, head + c.tail));
    const auto f = store.snapshot(path);
    if (c.line == 0) {
      EXPECT_TRUE(f->damage.empty());
      continue;
    }
    ASSERT_EQ(f->damage.size(), 1u);
    EXPECT_EQ(f->damage[0].kind, c.kind);
    EXPECT_EQ(f->damage[0].line, c.line);
    EXPECT_EQ(store.read(path, "PERIODE1", "1").value_or(""), "10:00,ARRET,IN-,IN-");
  }
}

// A file with a control character on every line lists the first lines, counts them all, and
// keeps of each only the start a message quotes.
TEST_F(ProfileStoreTest, DamageOfAWholeFileIsCountedAndKeptShort) {
  const QString path = file("UTF16.GAM");
  QByteArray bytes;
  for (int i = 0; i < 1000; ++i) bytes += QByteArray::number(i) + "=" + QByteArray(1000, '\x01') + "\r\n";
  ASSERT_TRUE(writeBytes(path, bytes));
  const auto f = store.snapshot(path);
  EXPECT_EQ(f->damagedLines, 1000);
  ASSERT_EQ(f->damage.size(), ProfileStore::kDamageKept);
  EXPECT_EQ(f->damage.back().line, static_cast<qint64>(ProfileStore::kDamageKept));
  EXPECT_EQ(f->damage.back().text.size(), ProfileStore::kDamageTextLength);
}

// Temporary files left by a write cut short are removed the next time that file is written,
// or when the program starts in their folder; other files stay.
TEST_F(ProfileStoreTest, LeftoverTemporaryFilesAreRemoved) {
  const QStringList leftovers = {".G.GAM.aB3dE9", ".G.GAM.000000", ".CONFIG.INI.Xy12zW", ".other.gam.q1w2e3"};
  const QStringList kept = {".G.GAM.abc", ".G.GAM.abcdefg", ".notes.txt.abcdef", "G.GAM.abcdef", ".bashrc.backup"};
  for (const QString& n : leftovers + kept) ASSERT_TRUE(writeBytes(file(n), "x"));
  ASSERT_TRUE(store.write(file("G.GAM"), "DETAILS", "VERSION", "2.0"));
  EXPECT_FALSE(QFile::exists(file(".G.GAM.aB3dE9")));
  EXPECT_FALSE(QFile::exists(file(".G.GAM.000000")));
  EXPECT_TRUE(QFile::exists(file(".CONFIG.INI.Xy12zW")));  // another file's: left to the start
  ProfileStore::removeStaleTemporaryFiles(dir.path());
  for (const QString& n : leftovers) EXPECT_FALSE(QFile::exists(file(n))) << n.toStdString();
  for (const QString& n : kept) EXPECT_TRUE(QFile::exists(file(n))) << n.toStdString();
  EXPECT_TRUE(QFile::exists(file("G.GAM")));
}

}  // namespace

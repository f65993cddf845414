#include "platform/ProfileStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

}  // namespace

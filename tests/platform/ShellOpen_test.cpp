/*
 * Tests ShellOpen with its URL opener swapped for a recording lambda, so nothing is launched. A
 * missing or empty path returns kShellFileNotFound without calling the opener. An existing file or
 * a web address reaches the opener once and yields a value above 32. A false answer from the
 * opener yields kShellNoAssociation.
 */
#include "platform/ShellOpen.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Records what would have been opened instead of launching anything.
class ShellOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetUrlOpener([this](const QUrl& url) {
      opened_.append(url);
      return answer_;
    });
  }
  // Restoring the previous opener keeps this recorder from reaching later tests.
  void TearDown() override { SetUrlOpener(previous_); }

  QList<QUrl> opened_;
  // Stays true unless a test sets it false to make the opener report that nothing can open the
  // address.
  bool answer_ = true;
  UrlOpener previous_;
};

TEST_F(ShellOpenTest, MissingGuideReturnsTwoAndOpensNothing) {
  QTemporaryDir dir;
  EXPECT_EQ(ShellOpen(dir.filePath(QStringLiteral("guide.pdf")), QString()), kShellFileNotFound);
  EXPECT_EQ(ShellOpen(QString(), QString()), kShellFileNotFound);
  EXPECT_TRUE(opened_.isEmpty());
}

TEST_F(ShellOpenTest, ExistingFileIsOpened) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("guide.pdf"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_GT(ShellOpen(path, QString()), 32);
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_EQ(opened_[0], QUrl::fromLocalFile(path));
}

TEST_F(ShellOpenTest, AddressGoesToTheBrowser) {
  EXPECT_GT(ShellOpen(QStringLiteral("https://www.korvane.example/fr/basketball"), QString()), 32);
  ASSERT_EQ(opened_.size(), 1);
  EXPECT_EQ(opened_[0].toString(), QStringLiteral("https://www.korvane.example/fr/basketball"));
}

TEST_F(ShellOpenTest, NothingToOpenWithIsReported) {
  answer_ = false;
  EXPECT_EQ(ShellOpen(QStringLiteral("https://www.korvane.example/en/basketball"), QString()),
            kShellNoAssociation);
}

}  // namespace

#include "platform/ToolkitLanguage.h"

#include "TestApplication.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The message-box button texts and a file-dialog caption as the toolkit asks for them.
QString cancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }
QString lookInText() { return QCoreApplication::translate("QFileDialog", "Look in:"); }

class ToolkitLanguageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartTestApplication(); }
  void TearDown() override { UseToolkitLanguage(false); }
};

// The set-up installs the toolkit's French translations: the switch follows the language both
// ways, and a second switch to French replaces the first translation rather than stacking it.
TEST_F(ToolkitLanguageTest, TextsFollowTheLanguageBothWays) {
  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(UseToolkitLanguage(true));
    ASSERT_TRUE(UseToolkitLanguage(true));
    EXPECT_EQ(cancelText(), QStringLiteral("Annuler"));
    EXPECT_NE(lookInText(), QStringLiteral("Look in:"));
    EXPECT_TRUE(UseToolkitLanguage(false));
    EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(lookInText(), QStringLiteral("Look in:"));
  }
}

// Without the translation files the toolkit keeps its English texts, also after French was on.
TEST_F(ToolkitLanguageTest, MissingTranslationsLeaveTheTextsEnglish) {
  QTemporaryDir empty;
  ASSERT_TRUE(UseToolkitLanguage(true));
  EXPECT_FALSE(UseToolkitLanguage(true, empty.path()));
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

}  // namespace

#include "StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, EnglishAndFrenchByOffset) {
  EXPECT_FALSE(LoadResString(1001).isEmpty());
  EXPECT_FALSE(Tr(1001, 4000).isEmpty());
  EXPECT_TRUE(LoadResString(999999).isEmpty());
}

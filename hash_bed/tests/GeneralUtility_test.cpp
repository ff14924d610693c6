#include "GeneralUtility.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CompareStringsTest, OrdersLikeTheTextsDo) {
  struct Case {
    const char* left;
    const char* right;
    int expected;
  };
  const Case cases[] = {{"Iowa", "Iowa", 0},
                        {"Iowa", "Iowas", -1},
                        {"Iowb", "Iowa", 1},
                        {"", "", 0},
                        {"Ohio", "", 4},
                        {"Io", "Iowa", -2},
                        {"Iowa City", "Iowa", 5},
                        {"iowa", "Iowa", 'i' - 'I'},
                        {"\xe9", "a", static_cast<signed char>('\xe9') - 'a'}};
  for (const Case& c : cases) {
    EXPECT_EQ(privateCompareStrings(c.left, c.right), c.expected) << c.left << " / " << c.right;
  }
}

TEST(CopyStringTest, CopiesWholeTextsAndCutsLongOnes) {
  char destination[5] = "xxxx";
  privateCopyString(destination, "Ohio", 5);
  EXPECT_STREQ(destination, "Ohio");
  privateCopyString(destination, "Texas", 5);
  EXPECT_STREQ(destination, "Texa");
  privateCopyString(destination, "", 5);
  EXPECT_STREQ(destination, "");
  privateCopyString(destination, "Utah", 1);
  EXPECT_STREQ(destination, "");
}

TEST(GetStringLengthTest, CountsUpToTheTerminator) {
  EXPECT_EQ(privateGetStringLength(""), 0);
  EXPECT_EQ(privateGetStringLength("New Mexico"), 10);
}

TEST(ToPowerTest, RaisesTheBase) {
  const int cases[][3] = {{3, 4, 81},       {7, 0, 1},   {0, 0, 1},          {0, 3, 0},
                          {2, 10, 1024},    {-2, 3, -8}, {-2, 4, 16},        {5, -1, 1},
                          {2, 31, INT_MIN}, {2, 32, 0},  {10, 9, 1000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(privateToPower(c[0], c[1]), c[2]) << c[0] << "^" << c[1];
  }
}

}  // namespace

#include "GeneralUtility.h"

#include <gtest/gtest.h>

#include <climits>

#include "String_Helper_Test_Support.h"

namespace {

TEST(CompareStringsTest, OrdersLikeTheTextsDo) {
  string_helper_test::expectComparisons(privateCompareStrings, string_helper_test::kCodeOrderCases);
}

TEST(CopyStringTest, CopiesWholeTextsAndCutsLongOnes) {
  string_helper_test::expectBoundedCopies(privateCopyString);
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

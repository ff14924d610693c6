/*
 * Hands the string compare, copy and length functions to the test suites of
 * String_Helper_Test_Support.h, and checks privateToPower against a table of expected results.
 */
#include "GeneralUtility.h"

#include <gtest/gtest.h>

#include <climits>

#include "String_Helper_Test_Support.h"

namespace {

using string_helper_test::BoundedCopyTest;
using string_helper_test::CodeOrderCompareTest;
using string_helper_test::StringLengthTest;

INSTANTIATE_STRING_HELPER_TEST(HashBed, CodeOrderCompareTest, privateCompareStrings);
INSTANTIATE_STRING_HELPER_TEST(HashBed, BoundedCopyTest, privateCopyString);
INSTANTIATE_STRING_HELPER_TEST(HashBed, StringLengthTest, privateGetStringLength);

TEST(ToPowerTest, RaisesTheBase) {
  // Rows are base, exponent, result. An exponent of 0 or the negative one gives 1, even 0^0, and
  // overflow wraps to 32 bits: 2^31 becomes INT_MIN and 2^32 becomes 0.
  const int cases[][3] = {{3, 4, 81},       {7, 0, 1},   {0, 0, 1},          {0, 3, 0},
                          {2, 10, 1024},    {-2, 3, -8}, {-2, 4, 16},        {5, -1, 1},
                          {2, 31, INT_MIN}, {2, 32, 0},  {10, 9, 1000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(privateToPower(c[0], c[1]), c[2]) << c[0] << "^" << c[1];
  }
}

}  // namespace

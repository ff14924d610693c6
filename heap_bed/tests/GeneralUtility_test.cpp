/*
 * Checks the string helpers and the unique priority draws under fixed seeds. The string helpers
 * run through shared test suites, while the draw tests call startTable to set the seed variable
 * and create a table, then compare draws with worked-out values or run the table dry. The table
 * and generator outlive a single test, so the fixture clears the table and the seed variable after
 * each one.
 */
#include "GeneralUtility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "Random_Seed_Utility.h"
#include "String_Helper_Test_Support.h"

namespace {

// Starts a table of tableLength entries with the generator seeded by seedText.
void startTable(const char* seedText, int tableLength) {
  // The seed must be in the environment before the init call, because that call seeds the
  // generator.
  setenv(SEED_VARIABLE_NAME, seedText, 1);
  privateGenUniqueRandom(tableLength, INIT_RANDOM_ARRAY);
}

class UniqueRandomTest : public ::testing::Test {
 protected:
  void TearDown() override {
    privateGenUniqueRandom(0, CLEAR_RANDOM_ARRAY);
    unsetenv(SEED_VARIABLE_NAME);
  }
};

using string_helper_test::BoundedCopyTest;
using string_helper_test::CodeOrderCompareTest;
using string_helper_test::StringLengthTest;

INSTANTIATE_STRING_HELPER_TEST(HeapBed, CodeOrderCompareTest, privateCompareStrings);
INSTANTIATE_STRING_HELPER_TEST(HeapBed, BoundedCopyTest, privateCopyString);
INSTANTIATE_STRING_HELPER_TEST(HeapBed, StringLengthTest, privateGetStringLen);

TEST(IsInArrayTest, LooksOnlyAtTheFirstCountEntries) {
  const int values[] = {10, 20, 30, 40};
  EXPECT_TRUE(privateIsInArray(values, 4, 40));
  EXPECT_TRUE(privateIsInArray(values, 1, 10));
  // 40 stands at index 3, just past the three entries searched.
  EXPECT_FALSE(privateIsInArray(values, 3, 40));
  EXPECT_FALSE(privateIsInArray(values, 0, 10));
  EXPECT_FALSE(privateIsInArray(values, 4, 15));
}

TEST_F(UniqueRandomTest, GetRandBetweenUsesTheSeededMersenneTwister) {
  // The first output of std::mt19937 seeded with 5489 is 3499211612.
  startTable("5489", 5);
  // The range 0 to 99 has a span of 100, and 3499211612 % 100 is 12.
  EXPECT_EQ(privateGetRandBetween(0, 99), 12);
  EXPECT_EQ(privateGetRandBetween(7, 6), 7);  // an empty range gives low
}

TEST_F(UniqueRandomTest, SeededDrawsFollowTheFormula) {
  // Worked out with a separate MT19937 (seeded as std::mt19937 is): 10 + next % 90, repeats
  // redrawn.
  startTable("2026", 50);
  const int expected[] = {25, 64, 78, 76, 31, 27, 67, 80, 40, 89};
  for (int value : expected) {
    EXPECT_EQ(privateGenUniqueRandom(50, GET_UNIQUE_RANDOM), value);
  }
  startTable("42", 50);  // a new table restarts the generator too
  const int expected42[] = {52, 87, 26, 14, 46, 75, 80, 24, 50, 93};
  for (int value : expected42) {
    EXPECT_EQ(privateGenUniqueRandom(50, GET_UNIQUE_RANDOM), value);
  }
}

TEST_F(UniqueRandomTest, ControlCodesOtherThanGetGiveMinusOne) {
  setenv(SEED_VARIABLE_NAME, "1", 1);
  EXPECT_EQ(privateGenUniqueRandom(4, INIT_RANDOM_ARRAY), NO_PRIORITY);
  EXPECT_EQ(privateGenUniqueRandom(4, CLEAR_RANDOM_ARRAY), NO_PRIORITY);
  EXPECT_EQ(privateGenUniqueRandom(4, INIT_RANDOM_ARRAY), NO_PRIORITY);
  EXPECT_EQ(privateGenUniqueRandom(4, 999), NO_PRIORITY);  // releases like CLEAR
  // The unknown code 999 has released the table, so even a valid draw code is refused.
  EXPECT_EQ(privateGenUniqueRandom(4, GET_UNIQUE_RANDOM), NO_PRIORITY);
}

TEST_F(UniqueRandomTest, AllNinetyValuesComeOutOnceThenDrawsAreRefused) {
  // With 200 entries the table cannot fill first; the refusal after 90 draws comes from the range
  // 10 to 99 running out.
  startTable("7", 200);
  std::set<int> seen;
  for (int count = 0; count < 90; count++) {
    const int value = privateGenUniqueRandom(200, GET_UNIQUE_RANDOM);
    EXPECT_GE(value, MIN_PRIORITY);
    EXPECT_LE(value, MAX_PRIORITY);
    // insert reports false in second when the value is already in the set, which would expose a
    // repeat.
    EXPECT_TRUE(seen.insert(value).second) << value << " drawn twice";
  }
  EXPECT_EQ(seen.size(), 90u);
  EXPECT_EQ(privateGenUniqueRandom(200, GET_UNIQUE_RANDOM), NO_PRIORITY);
}

TEST_F(UniqueRandomTest, AFullTableRefusesFurtherDraws) {
  startTable("7", 3);
  for (int count = 0; count < 3; count++) {
    EXPECT_NE(privateGenUniqueRandom(3, GET_UNIQUE_RANDOM), NO_PRIORITY);
  }
  EXPECT_EQ(privateGenUniqueRandom(3, GET_UNIQUE_RANDOM), NO_PRIORITY);
}

TEST_F(UniqueRandomTest, NoTableMeansNoDraw) {
  privateGenUniqueRandom(0, CLEAR_RANDOM_ARRAY);
  EXPECT_EQ(privateGenUniqueRandom(10, GET_UNIQUE_RANDOM), NO_PRIORITY);
  // A table of length 0 exists but has no room, a different refusal from the missing table above.
  startTable("7", 0);
  EXPECT_EQ(privateGenUniqueRandom(10, GET_UNIQUE_RANDOM), NO_PRIORITY);
}

}  // namespace

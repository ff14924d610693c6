// Case tables and shared tests for the programs' own string helpers: the comparisons by signed
// character code (HeapBed's, HashBed's and BstBed's privateCompareStrings), RoomFitBed's
// case-blind compareStrings, the bounded copies into a field of a given capacity (HeapBed's and
// HashBed's privateCopyString, RoomFitBed's copyString) and the lengths. Each program has its
// own helpers, so the checks take the function to test as a parameter, and the three test suites
// at the end run over the functions a test program instantiates them with, each case named after
// its function (HashBed/BoundedCopyTest.CopiesWholeTextsAndCutsLongOnes/privateCopyString):
//
//   INSTANTIATE_STRING_HELPER_TEST(HashBed, BoundedCopyTest, privateCopyString);
//
// A test program instantiates only the suites its program has helpers for. The suites are
// defined here, so only one source of a test program may include this header.

#ifndef TEST_SUPPORT_STRING_HELPER_TEST_SUPPORT_H_
#define TEST_SUPPORT_STRING_HELPER_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace string_helper_test {

// Two texts and what a comparison of left against right returns.
struct CompareCase {
  const char* left;
  const char* right;
  int expected;
};

// Checks compare(left, right) against every case.
template <typename Compare>
void expectComparisons(Compare compare, const std::vector<CompareCase>& cases) {
  for (const CompareCase& c : cases) {
    EXPECT_EQ(compare(c.left, c.right), c.expected) << c.left << " / " << c.right;
  }
}

// The first difference of the characters as signed codes, else the difference of the lengths.
inline const std::vector<CompareCase> kCodeOrderCases = {
    {"", "", 0},
    {"-v", "-v", 0},
    {"Iowa", "Iowa", 0},
    {"Alabama", "Alabama", 0},
    {"-v", "-vv", -1},
    {"Iowa", "Iowas", -1},
    {"Io", "Iowa", -2},
    {"", "A", -1},
    {"ab", "", 2},
    {"Ohio", "", 4},
    {"Ohio", "Oh", 2},
    {"Iowa City", "Iowa", 5},
    {"Virginia", "Virginia Beach", -6},
    {"Virginia Beach", "Virginia", 6},
    {"-w", "-v", 1},
    {"Iowb", "Iowa", 1},
    {"abc", "abd", -1},
    {"b", "a", 1},
    {"B", "A", 1},
    {"Alabama", "Alaska", 'b' - 's'},
    {"iowa", "Iowa", 'i' - 'I'},
    {"-V", "-v", 'V' - 'v'},
    {"Zeta", "alpha", 'Z' - 'a'},  // every capital before every small letter
    {"\xe9", "a", static_cast<signed char>('\xe9') - 'a'},  // a byte above 127 is negative
    {"\xC3\x89tat", "Etat", static_cast<signed char>('\xC3') - 'E'},
};

// A bounded copy of source into a field of capacity bytes, and the text it must leave there.
struct BoundedCopyCase {
  const char* source;
  int capacity;
  const char* expected;
};

// Texts that fit, fill the field exactly, or are cut; an empty text; a field with room for the
// terminator alone.
inline const std::vector<BoundedCopyCase> kBoundedCopyCases = {
    {"Ohio", 5, "Ohio"},
    {"abc", 6, "abc"},
    {"Annex", 8, "Annex"},
    {"abcde", 6, "abcde"},
    {"Texas", 5, "Texa"},
    {"abcdefgh", 6, "abcde"},
    {"Engineering", 8, "Enginee"},
    {"", 5, ""},
    {"", 8, ""},
    {"Utah", 1, ""},
    {"zzz", 1, ""},
};

// Room for the largest capacity of the cases and a guard band after it.
constexpr int COPY_FIELD_ROOM = 16;

// Runs copy(destination, source, capacity) for every case into a field filled with '#' first:
// the field must hold the expected text, and no byte at or after capacity may change. A
// capacity of 0 must leave the field as it was.
template <typename Copy>
void expectBoundedCopies(Copy copy) {
  for (const BoundedCopyCase& c : kBoundedCopyCases) {
    char field[COPY_FIELD_ROOM];
    std::memset(field, '#', sizeof field);
    copy(field, c.source, c.capacity);
    EXPECT_STREQ(field, c.expected) << c.source << " into " << c.capacity;
    EXPECT_EQ(std::string(field + c.capacity, sizeof field - c.capacity),
              std::string(sizeof field - c.capacity, '#'))
        << c.source << " into " << c.capacity;
  }
  char field[COPY_FIELD_ROOM];
  std::memset(field, '#', sizeof field);
  copy(field, "zzz", 0);
  EXPECT_EQ(std::string(field, sizeof field), std::string(sizeof field, '#'));
}

// Texts and their lengths: the characters before the first terminator.
inline const std::vector<std::pair<std::string, int>> kLengthCases = {
    {"", 0}, {"Ann Lee", 7}, {"Main Hall", 9}, {"New Mexico", 10}, {std::string("ab\0cd", 5), 2}};

using CompareFunction = int (*)(const char*, const char*);
using CopyFunction = void (*)(char*, const char*, int);
using LengthFunction = int (*)(const char*);

// A comparison by signed character code, then by length.
class CodeOrderCompareTest : public ::testing::TestWithParam<CompareFunction> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CodeOrderCompareTest);

TEST_P(CodeOrderCompareTest, OrdersLikeTheTextsDo) {
  expectComparisons(GetParam(), kCodeOrderCases);
}

// A copy into a field of a given capacity.
class BoundedCopyTest : public ::testing::TestWithParam<CopyFunction> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BoundedCopyTest);

TEST_P(BoundedCopyTest, CopiesWholeTextsAndCutsLongOnes) { expectBoundedCopies(GetParam()); }

// The length of a text.
class StringLengthTest : public ::testing::TestWithParam<LengthFunction> {};
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StringLengthTest);

TEST_P(StringLengthTest, CountsUpToTheTerminator) {
  for (const auto& c : kLengthCases) {
    EXPECT_EQ(GetParam()(c.first.c_str()), c.second) << c.first;
  }
}

}  // namespace string_helper_test

// Runs suite over function, the case named after the function (not after its address, which
// changes from build to build and run to run).
#define INSTANTIATE_STRING_HELPER_TEST(program, suite, function)        \
  INSTANTIATE_TEST_SUITE_P(program, suite, ::testing::Values(function), \
                           [](const auto&) { return std::string(#function); })

#endif  // TEST_SUPPORT_STRING_HELPER_TEST_SUPPORT_H_

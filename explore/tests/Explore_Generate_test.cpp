// The generated inputs: each kind's shape, the same keys for the same seed, and the refusals.
#include "Explore_Generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>

namespace {

std::vector<int> generate(int count, int range, const std::string& kind, std::uint32_t seed) {
  std::vector<int> keys;
  EXPECT_TRUE(generateExploreKeys(&keys, count, range, kind, seed));
  return keys;
}

// The first draws of std::mt19937 seeded with 5489 are fixed by the C++ standard (its default
// seed); the keys are those draws modulo the range, so the same on every platform.
TEST(ExploreGenerate, RandomKeysAreTheGeneratorsDrawsModuloTheRange) {
  std::mt19937 reference(5489u);
  std::vector<int> expected;
  for (int index = 0; index < 8; index++) {
    expected.push_back(static_cast<int>(reference() % 1000u));
  }
  EXPECT_EQ(generate(8, 1000, "random", 5489u), expected);
  // 3499211612 is the standard's first draw for that seed.
  EXPECT_EQ(expected[0], 612);
}

TEST(ExploreGenerate, SortedAndReversedHoldTheRandomKeysInOrder) {
  std::vector<int> random = generate(200, 1000, "random", 9u);
  std::vector<int> sorted = generate(200, 1000, "sorted", 9u);
  std::vector<int> reversed = generate(200, 1000, "reversed", 9u);
  std::sort(random.begin(), random.end());
  EXPECT_EQ(sorted, random);
  std::reverse(random.begin(), random.end());
  EXPECT_EQ(reversed, random);
}

TEST(ExploreGenerate, NearlySortedDiffersFromSortedByFewNeighbourExchanges) {
  const std::vector<int> sorted = generate(100, 100000, "sorted", 4u);
  const std::vector<int> nearly = generate(100, 100000, "nearly", 4u);
  ASSERT_EQ(nearly.size(), sorted.size());
  std::vector<int> sameKeys = nearly;
  std::sort(sameKeys.begin(), sameKeys.end());
  EXPECT_EQ(sameKeys, sorted);
  int outOfPlace = 0;
  for (std::size_t index = 0; index < nearly.size(); index++) {
    outOfPlace += nearly[index] != sorted[index] ? 1 : 0;
  }
  // Ten exchanges of neighbours move at most twenty keys, and at least one exchange shows with
  // keys this spread out.
  EXPECT_GT(outOfPlace, 0);
  EXPECT_LE(outOfPlace, 20);
}

TEST(ExploreGenerate, FewDistinctKeysTakeAtMostFiveSpreadValues) {
  const std::vector<int> keys = generate(500, 1000, "few", 11u);
  const std::set<int> values(keys.begin(), keys.end());
  EXPECT_EQ(values, (std::set<int>{0, 200, 400, 600, 800}));
  const std::vector<int> small = generate(50, 3, "few", 11u);
  EXPECT_TRUE(std::all_of(small.begin(), small.end(), [](int key) { return key >= 0 && key < 3; }));
}

TEST(ExploreGenerate, SameSeedSameKeysOtherSeedOtherKeys) {
  EXPECT_EQ(generate(50, 1000, "random", 77u), generate(50, 1000, "random", 77u));
  EXPECT_NE(generate(50, 1000, "random", 77u), generate(50, 1000, "random", 78u));
}

TEST(ExploreGenerate, RefusesUnknownKindsCountsAndRanges) {
  std::vector<int> keys = {1, 2};
  EXPECT_FALSE(generateExploreKeys(&keys, 5, 10, "zigzag", 1u));
  EXPECT_TRUE(keys.empty());
  EXPECT_FALSE(generateExploreKeys(&keys, -1, 10, "random", 1u));
  EXPECT_FALSE(generateExploreKeys(&keys, MAX_GENERATED_KEYS + 1, 10, "random", 1u));
  EXPECT_FALSE(generateExploreKeys(&keys, 5, 0, "random", 1u));
  EXPECT_TRUE(generateExploreKeys(&keys, 0, 1, "nearly", 1u));
  EXPECT_TRUE(keys.empty());
}

struct CountCase {
  const char* label;
  int count;
  bool generated;
};

class ExploreGenerateCount : public ::testing::TestWithParam<CountCase> {};

// Every kind makes any count from 0 to MAX_GENERATED_KEYS and refuses the rest, leaving no keys.
TEST_P(ExploreGenerateCount, MakesEveryCountUpToTheLargest) {
  const CountCase& bound = GetParam();
  for (const std::string kind : {"random", "sorted", "reversed", "nearly", "few"}) {
    SCOPED_TRACE(kind);
    std::vector<int> keys = {7};
    EXPECT_EQ(generateExploreKeys(&keys, bound.count, 1000, kind, 3u), bound.generated);
    EXPECT_EQ(keys.size(), bound.generated ? static_cast<std::size_t>(bound.count) : 0u);
    EXPECT_TRUE(
        std::all_of(keys.begin(), keys.end(), [](int key) { return key >= 0 && key < 1000; }));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ExploreGenerateCount,
    ::testing::Values(CountCase{"None", 0, true}, CountCase{"OneBelowNone", -1, false},
                      CountCase{"Largest", MAX_GENERATED_KEYS, true},
                      CountCase{"OneBeyondLargest", MAX_GENERATED_KEYS + 1, false}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.label); });

}  // namespace

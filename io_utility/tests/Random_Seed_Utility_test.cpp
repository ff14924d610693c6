/*
 * Checks which texts parse as a seed, and that the run seed follows the environment variable when
 * its text parses but otherwise falls within the clock's current seconds.
 */
#include "Random_Seed_Utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(RandomSeedTest, ParsesOnlyPlainDecimalsInRange) {
  struct Case {
    const char* text;
    bool valid;
    std::uint32_t seed;
  };
  const Case cases[] = {
      {"0", true, 0},           {"42", true, 42}, {"4294967295", true, 4294967295u},
      {"4294967296", false, 0}, {"", false, 0},   {"-1", false, 0},
      {" 5", false, 0},         {"5x", false, 0}, {"99999999999999999999999", false, 0}};
  for (const Case& c : cases) {
    // No valid case holds 7, so a refused text that still wrote to seed would show here.
    std::uint32_t seed = 7;
    EXPECT_EQ(parseSeedText(c.text, &seed), c.valid) << c.text;
    EXPECT_EQ(seed, c.valid ? c.seed : 7u) << c.text;
  }
  std::uint32_t seed = 7;
  EXPECT_FALSE(parseSeedText(nullptr, &seed));
}

TEST(RandomSeedTest, EnvironmentVariableFixesTheSeed) {
  setenv(SEED_VARIABLE_NAME, "12345", 1);
  EXPECT_EQ(getRunSeed(), 12345u);
  setenv(SEED_VARIABLE_NAME, "not a number", 1);
  std::uint32_t before = static_cast<std::uint32_t>(std::time(nullptr));
  std::uint32_t seed = getRunSeed();
  EXPECT_GE(seed, before);
  // The clock may tick between the two readings, hence the slack.
  EXPECT_LE(seed, before + 2);
  unsetenv(SEED_VARIABLE_NAME);
}

}  // namespace

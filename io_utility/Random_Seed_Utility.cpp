/*
 * Takes a run's seed from an environment variable of plain decimal digits, or else from the clock.
 */
#include "Random_Seed_Utility.h"

#include <cstdlib>
#include <ctime>

bool parseSeedText(const char* text, std::uint32_t* seed) {
  if (text == nullptr || *text == '\0') {
    return false;
  }
  std::uint64_t value = 0;
  for (const char* at = text; *at != '\0'; ++at) {
    if (*at < '0' || *at > '9') {
      return false;
    }
    value = value * 10 + static_cast<std::uint64_t>(*at - '0');
    // Checking after each digit keeps value small enough that the next multiplication cannot wrap
    // 64 bits; 4294967296 fails at its last digit.
    if (value > UINT32_MAX) {
      return false;
    }
  }
  *seed = static_cast<std::uint32_t>(value);
  return true;
}

std::uint32_t getRunSeed() {
  std::uint32_t seed = 0;
  if (parseSeedText(std::getenv(SEED_VARIABLE_NAME), &seed)) {
    return seed;
  }
  return static_cast<std::uint32_t>(std::time(nullptr));
}

// The seed of a program's pseudo-random generator.
//
// Rules: the seed is the value of the environment variable TESTBED_SEED when it holds a decimal
// integer from 0 to 4294967295 (nothing else, not even spaces); otherwise it is the current time
// in whole seconds. Setting the variable makes a run repeat exactly; nothing else changes.

#ifndef IO_UTILITY_RANDOM_SEED_UTILITY_H_
#define IO_UTILITY_RANDOM_SEED_UTILITY_H_

#include <cstdint>

// The environment variable that fixes the seed.
constexpr const char* SEED_VARIABLE_NAME = "TESTBED_SEED";

// Returns true and stores the value in seed when text is a decimal integer from 0 to 4294967295.
bool parseSeedText(const char* text, std::uint32_t* seed);

// Returns the seed from TESTBED_SEED when it is valid, the current time in seconds otherwise.
std::uint32_t getRunSeed();

#endif  // IO_UTILITY_RANDOM_SEED_UTILITY_H_

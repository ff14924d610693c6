// Generated inputs for Explore: count keys of a chosen kind drawn from one seed, the same on
// every platform and in every browser.
//
// Rules: the keys are whole numbers from 0 to range - 1, drawn from std::mt19937 seeded with
// seed; a draw is one call of the generator and a key from it is draw % range (the few values of
// range here make the bias of the remainder negligible, and the mapping is ours, so no standard
// library's distribution can change the result). Kinds:
//   random    each key one draw
//   sorted    the random keys in rising order
//   reversed  the random keys in falling order
//   nearly    the sorted keys with count / 10 exchanges (at least one when count is 2 or more)
//             of neighbours, the first of each pair at (draw % (count - 1))
//   few       each key one of five values spread over the range: (draw % 5) * (range / 5), or
//             draw % range when range is below 5
// A driver maps keys to its records (letters, names, populations) in an order-keeping way, so a
// sorted input stays sorted.

#ifndef EXPLORE_EXPLORE_GENERATE_H_
#define EXPLORE_EXPLORE_GENERATE_H_

#include <cstdint>
#include <string>
#include <vector>

// The kinds, as they are typed.
constexpr const char* EXPLORE_KIND_NAMES = "random, sorted, reversed, nearly, few";

// Most keys one generation makes.
constexpr int MAX_GENERATED_KEYS = 100000;

// Most keys a driver takes from one "generate" line, so that no operation runs long in the page
// (1,000 sorted keys make a binary search tree 1,000 levels deep).
constexpr int EXPLORE_GENERATE_LIMIT = 1000;

// Fills keys with count keys of kind from 0 to range - 1. Returns false, leaving keys empty, when
// kind is not one of the names above, count lies outside 0..MAX_GENERATED_KEYS or range is below 1.
bool generateExploreKeys(std::vector<int>* keys, int count, int range, const std::string& kind,
                         std::uint32_t seed);

// The name a generated record takes from its key (0 to 99999): "K" and five digits, so names
// sort as their keys.
std::string generatedExploreName(int key);

#endif  // EXPLORE_EXPLORE_GENERATE_H_

/*
 * Turns a kind, a count and a seed into a list of keys. generateExploreKeys checks its arguments,
 * seeds one generator and passes it by reference to the helpers, so all draws follow one sequence.
 * Sorted, reversed and nearly start from the same draws as random and only reorder them.
 */
#include "Explore_Generate.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

// How many different values the kind "few" draws from.
constexpr int FEW_DISTINCT_KEYS = 5;

static int privateDraw(std::mt19937& generator, int range) {
  return static_cast<int>(generator() % static_cast<std::uint32_t>(range));
}

static void privateDrawRandom(std::vector<int>* keys, int count, int range,
                              std::mt19937& generator) {
  for (int index = 0; index < count; index++) {
    keys->push_back(privateDraw(generator, range));
  }
}

static void privateDrawFew(std::vector<int>* keys, int count, int range, std::mt19937& generator) {
  for (int index = 0; index < count; index++) {
    // Below 5 the step range / 5 would be 0 and every key would be 0, so the key is drawn
    // directly.
    if (range < FEW_DISTINCT_KEYS) {
      keys->push_back(privateDraw(generator, range));
    } else {
      // For range 100 the step is 20, giving 0, 20, 40, 60 or 80.
      keys->push_back(privateDraw(generator, FEW_DISTINCT_KEYS) * (range / FEW_DISTINCT_KEYS));
    }
  }
}

static void privateDisturb(std::vector<int>* keys, int count, std::mt19937& generator) {
  // A single key has no neighbour, and count - 1 would make privateDraw divide by zero.
  if (count < 2) {
    return;
  }
  const int exchanges = std::max(1, count / 10);
  for (int exchange = 0; exchange < exchanges; exchange++) {
    // first is at most count - 2, which keeps first + 1 inside the list.
    const int first = privateDraw(generator, count - 1);
    std::swap((*keys)[first], (*keys)[first + 1]);
  }
}

bool generateExploreKeys(std::vector<int>* keys, int count, int range, const std::string& kind,
                         std::uint32_t seed) {
  keys->clear();
  const bool known = kind == "random" || kind == "sorted" || kind == "reversed" ||
                     kind == "nearly" || kind == "few";
  if (!known || count < 0 || count > MAX_GENERATED_KEYS || range < 1) {
    return false;
  }
  std::mt19937 generator(seed);
  if (kind == "few") {
    privateDrawFew(keys, count, range, generator);
    return true;
  }
  privateDrawRandom(keys, count, range, generator);
  if (kind == "sorted" || kind == "nearly") {
    std::sort(keys->begin(), keys->end());
  } else if (kind == "reversed") {
    std::sort(keys->begin(), keys->end(), std::greater<int>());
  }
  if (kind == "nearly") {
    privateDisturb(keys, count, generator);
  }
  return true;
}

std::string generatedExploreName(int key) {
  char name[16];
  std::snprintf(name, sizeof name, "K%05d", key);
  return name;
}

/*
 * Draws unique priorities by retrying a seeded generator, and supplies bounded string helpers.
 * Control codes steer privateGenUniqueRandom: an init call drops the old table, allocates a new
 * one and reseeds, and a get call redraws until the value is not in the table, then appends it.
 * The table and generator are file-level state shared by all callers, so an init must come before
 * the draws.
 */
#include "GeneralUtility.h"

#include <cstdint>
#include <random>

#include "Random_Seed_Utility.h"

// The priority table: every value drawn since the last INIT_RANDOM_ARRAY.
static int* randArray = nullptr;
static int randCount = 0;     // values drawn so far
static int randCapacity = 0;  // room in randArray

// The generator behind privateGetRandBetween, seeded by INIT_RANDOM_ARRAY.
static std::mt19937 generator;

// The number of different values a draw can give.
constexpr int PRIORITY_COUNT = MAX_PRIORITY - MIN_PRIORITY + 1;

static void privateReleaseTable() {
  delete[] randArray;
  randArray = nullptr;
  randCount = 0;
  randCapacity = 0;
}

static void privateCreateTable(int tableLength) {
  privateReleaseTable();
  randCapacity = tableLength > 0 ? tableLength : 0;
  // A length of 0 still gets one entry, so the pointer is set, but randCapacity stays 0 and draws
  // are refused.
  randArray = new int[randCapacity > 0 ? randCapacity : 1];
  generator.seed(getRunSeed());
}

// Returns true when a new value can still be drawn and stored.
static bool privateCanDraw() {
  return randArray != nullptr && randCount < randCapacity && randCount < PRIORITY_COUNT;
}

static int privateDrawUnique() {
  if (!privateCanDraw()) {
    return NO_PRIORITY;
  }
  int value = privateGetRandBetween(MIN_PRIORITY, MAX_PRIORITY);
  // This loop can end because privateCanDraw has shown that fewer than PRIORITY_COUNT (90) values
  // are taken.
  while (privateIsInArray(randArray, randCount, value)) {
    value = privateGetRandBetween(MIN_PRIORITY, MAX_PRIORITY);
  }
  randArray[randCount] = value;
  randCount++;
  return value;
}

int privateGenUniqueRandom(int tableLength, int controlCode) {
  if (controlCode == INIT_RANDOM_ARRAY) {
    privateCreateTable(tableLength);
    return NO_PRIORITY;
  }
  if (controlCode == GET_UNIQUE_RANDOM) {
    return privateDrawUnique();
  }
  privateReleaseTable();
  return NO_PRIORITY;
}

int privateGetRandBetween(int low, int high) {
  if (high < low) {
    return low;
  }
  // Unsigned arithmetic avoids signed overflow on wide ranges: 10 to 99 gives 90, and INT_MIN to
  // INT_MAX wraps to 0, which is handled apart since next % 0 is undefined.
  const std::uint32_t span =
      static_cast<std::uint32_t>(high) - static_cast<std::uint32_t>(low) + 1U;
  const std::uint32_t next = static_cast<std::uint32_t>(generator());
  if (span == 0U) {  // the whole 32-bit range
    return static_cast<int>(next);
  }
  return static_cast<int>(static_cast<std::uint32_t>(low) + next % span);
}

bool privateIsInArray(const int* array, int count, int value) {
  for (int index = 0; index < count; index++) {
    if (array[index] == value) {
      return true;
    }
  }
  return false;
}

int privateCompareStrings(const char* left, const char* right) {
  const int leftLength = privateGetStringLen(left);
  const int rightLength = privateGetStringLen(right);
  for (int index = 0; index < leftLength && index < rightLength; index++) {
    // The casts fix the order whether plain char is signed or not; codes above 127 sort before
    // ASCII.
    const int difference =
        static_cast<signed char>(left[index]) - static_cast<signed char>(right[index]);
    if (difference != 0) {
      return difference;
    }
  }
  // One text is a prefix of the other here: "Ann" against "Anna" gives 3 - 4 = -1.
  return leftLength - rightLength;
}

void privateCopyString(char* destination, const char* source, int capacity) {
  if (capacity < 1) {
    return;
  }
  int index = 0;
  while (index < capacity - 1 && source[index] != '\0') {
    destination[index] = source[index];
    index++;
  }
  destination[index] = '\0';
}

int privateGetStringLen(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    length++;
  }
  return length;
}

// HeapBed's string helpers and its generator of unique random priorities.
//
// Rules: the module keeps one priority table per program (randArray and its count), made by
// INIT_RANDOM_ARRAY, which also seeds the generator with getRunSeed(), and released by any other
// control code. A drawn value is appended to the table and never handed out again until the next
// INIT_RANDOM_ARRAY. A draw that cannot succeed (no table, table full, all values from
// MIN_PRIORITY to MAX_PRIORITY taken) gives NO_PRIORITY and calls the generator not at all, so it
// can never loop. String copies are bounded by the destination's size and always terminated.

#ifndef HEAP_BED_GENERALUTILITY_H_
#define HEAP_BED_GENERALUTILITY_H_

// Control codes of privateGenUniqueRandom.
constexpr int INIT_RANDOM_ARRAY = 101;
constexpr int GET_UNIQUE_RANDOM = 102;
constexpr int CLEAR_RANDOM_ARRAY = 103;

// The range of the priorities drawn, both ends included.
constexpr int MIN_PRIORITY = 10;
constexpr int MAX_PRIORITY = 99;

// What privateGenUniqueRandom gives for every code but a successful GET_UNIQUE_RANDOM.
constexpr int NO_PRIORITY = -1;

// INIT_RANDOM_ARRAY: replaces the table by an empty one of tableLength entries and seeds the
// generator; GET_UNIQUE_RANDOM: returns a value not yet in the table and appends it (NO_PRIORITY
// when that is impossible; tableLength is not used); any other code releases the table.
// Returns NO_PRIORITY for every code but GET_UNIQUE_RANDOM.
int privateGenUniqueRandom(int tableLength, int controlCode);

// Returns low + next % (high - low + 1) with the next value of the generator; low, with nothing
// drawn, when high is below low.
int privateGetRandBetween(int low, int high);

// Returns true when one of the first count entries of array equals value.
bool privateIsInArray(const int* array, int count, int value);

// Returns the first non-zero difference of the characters (as signed codes) at the positions
// both texts have, else the left length minus the right length; 0 only for equal texts.
int privateCompareStrings(const char* left, const char* right);

// Copies source into destination, which holds capacity bytes: at most capacity - 1
// characters and always the terminator. Does nothing when capacity is below 1.
void privateCopyString(char* destination, const char* source, int capacity);

// Returns the number of characters before the terminator.
int privateGetStringLen(const char* text);

#endif  // HEAP_BED_GENERALUTILITY_H_

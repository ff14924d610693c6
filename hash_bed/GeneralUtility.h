// HashBed's string helpers and integer power.
//
// Rules: texts are terminated char arrays. Copies are bounded by the destination's size and
// always terminated. Nothing here allocates, prints or fails.

#ifndef HASH_BED_GENERALUTILITY_H_
#define HASH_BED_GENERALUTILITY_H_

// Returns the first non-zero difference of the characters (as signed codes) at the positions
// both texts have, else the left length minus the right length; 0 only for equal texts.
int privateCompareStrings(const char* left, const char* right);

// Copies source into destination, which holds capacity bytes: at most capacity - 1
// characters and always the terminator. Does nothing when capacity is below 1.
void privateCopyString(char* destination, const char* source, int capacity);

// Returns the number of characters before the terminator.
int privateGetStringLength(const char* text);

// Returns base raised to exponent; 1 when exponent is 0 or negative. A result beyond int wraps
// around as 32-bit two's complement arithmetic does.
int privateToPower(int base, int exponent);

#endif  // HASH_BED_GENERALUTILITY_H_

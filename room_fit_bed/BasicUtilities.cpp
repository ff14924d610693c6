/*
 * Handles terminated texts byte by byte; comparison measures both texts first, then folds the case
 * of each pair until one differs.
 */
#include "BasicUtilities.h"

#include <cstdio>

int compareStrings(const char* left, const char* right) {
  const int leftLength = getStringLength(left);
  const int rightLength = getStringLength(right);
  for (int index = 0; index < leftLength && index < rightLength; ++index) {
    const int difference = toLowerCaseLetter(left[index]) - toLowerCaseLetter(right[index]);
    if (difference != 0) {
      return difference;
    }
  }
  // Reached when the shared part matches: "ab" against "ABC" gives 2 - 3 = -1.
  return leftLength - rightLength;
}

void copyString(char* destination, const char* source, int capacity) {
  if (capacity < 1) {
    return;
  }
  int index = 0;
  // Reserves one byte for the terminator: with capacity 4, "hello" becomes "hel" and index 3 ends
  // it.
  while (index < capacity - 1 && source[index] != '\0') {
    destination[index] = source[index];
    ++index;
  }
  destination[index] = '\0';
}

int getStringLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

void printSpaces(int count) {
  for (int index = 0; index < count; ++index) {
    std::putchar(' ');
  }
}

char toLowerCaseLetter(char letter) {
  if (letter >= 'A' && letter <= 'Z') {
    return static_cast<char>(letter + ('a' - 'A'));
  }
  return letter;
}

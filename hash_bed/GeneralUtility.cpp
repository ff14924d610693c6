#include "GeneralUtility.h"

#include <cstdint>

int privateCompareStrings(const char* left, const char* right) {
  int index = 0;
  for (; left[index] != '\0' && right[index] != '\0'; index++) {
    const int difference =
        static_cast<signed char>(left[index]) - static_cast<signed char>(right[index]);
    if (difference != 0) {
      return difference;
    }
  }
  // one text ends at index: the difference of the lengths is what is left of the other
  return privateGetStringLength(left + index) - privateGetStringLength(right + index);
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

int privateGetStringLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    length++;
  }
  return length;
}

int privateToPower(int base, int exponent) {
  if (exponent <= 0) {
    return 1;
  }
  // Unsigned arithmetic wraps where int would overflow.
  const std::uint32_t product = static_cast<std::uint32_t>(base) *
                                static_cast<std::uint32_t>(privateToPower(base, exponent - 1));
  return static_cast<int>(product);
}

#include "GeneralUtility.h"

#include <cstdint>

int privateCompareStrings(const char* left, const char* right) {
  const int leftLength = privateGetStringLength(left);
  const int rightLength = privateGetStringLength(right);
  for (int index = 0; index < leftLength && index < rightLength; index++) {
    const int difference =
        static_cast<signed char>(left[index]) - static_cast<signed char>(right[index]);
    if (difference != 0) {
      return difference;
    }
  }
  return leftLength - rightLength;
}

void privateCopyString(char* destination, const char* source, int destinationSize) {
  if (destinationSize < 1) {
    return;
  }
  int index = 0;
  while (index < destinationSize - 1 && source[index] != '\0') {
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

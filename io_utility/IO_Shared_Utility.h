// Pieces that the console and the file modules share: the justification rule, the format of a
// double with a given precision, and the reading of decimal numbers from a stream.
//
// Rules: nothing here keeps state or prints. Number reads follow the standard "%d"/"%ld"/"%lf"
// conversions (leading white space skipped, the character after the number left unread), except
// that a value beyond its type's range is clamped to that range instead of being undefined.

#ifndef IO_UTILITY_IO_SHARED_UTILITY_H_
#define IO_UTILITY_IO_SHARED_UTILITY_H_

#include <cstdio>
#include <string>

// The spaces before and after a text of the given length justified in a block.
struct JustifyPaddingType {
  int left;   // spaces before the text; 0 or less writes nothing
  int right;  // spaces after the text; 0 or less writes nothing
};

// Returns the padding for "LEFT", "RIGHT", or centring for any other word.
JustifyPaddingType computeJustifyPadding(int length, int blockSize, const char* justify);

// Returns value in fixed-point notation with precision digits after the point, formatted with
// the text "%0.<precision>lf"; a negative precision counts as 0.
std::string formatDoubleText(double value, int precision);

// How a number read ended.
enum class NumberScanResult {
  kNumber,      // a number was read
  kNoNumber,    // the next characters are no number; the stopping character is unread
  kEndOfInput,  // the end of the input came before any number
};

// Reads a decimal integer from stream into value, clamped to [low, high]; value is untouched
// unless the result is kNumber.
NumberScanResult scanIntegerFromStream(FILE* stream, long long low, long long high,
                                       long long* value);

// Reads a decimal floating-point number from stream into value, clamped to the finite range.
NumberScanResult scanDoubleFromStream(FILE* stream, double* value);

#endif  // IO_UTILITY_IO_SHARED_UTILITY_H_

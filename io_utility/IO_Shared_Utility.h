// Pieces that the console and the file modules share: the justification rule, the writing of a
// justified text or a run of one character to a stream, the text of an integer or of a double
// with a given precision, and the reading of numbers from a stream.
//
// Rules: nothing here keeps state or prints on its own account. Numbers are written exactly as
// "%d", "%ld" and "%0.<precision>lf" write them (non-finite values as inf, -inf, nan, -nan), but
// without going through printf. Number reads take exactly the characters that the C library's
// "%d"/"%ld"/"%lf" conversions take, among them inf, infinity, nan and hexadecimal floats for
// "%lf", with one difference: a value beyond its type's range is clamped to that range instead
// of being undefined (for a double: a finite number too large gives the largest finite double;
// an explicit inf stays infinite). Streams are used through their own buffers with the unlocked
// character calls, so the library's writes and the program's own printf calls on the same
// stream come out in the order they are made; the suite is single-threaded.

#ifndef IO_UTILITY_IO_SHARED_UTILITY_H_
#define IO_UTILITY_IO_SHARED_UTILITY_H_

#include <cstddef>
#include <cstdio>
#include <string>

// The spaces before and after a text of the given length justified in a block.
struct JustifyPaddingType {
  int left;   // spaces before the text; 0 or less writes nothing
  int right;  // spaces after the text; 0 or less writes nothing
};

// Returns the padding for "LEFT", "RIGHT", or centring for any other word.
JustifyPaddingType computeJustifyPadding(int length, int blockSize, const char* justify);

// Writes ch count times to stream; nothing when count is 0 or negative.
void writeCharacterRun(FILE* stream, int count, char ch);

// Writes text (length bytes) to stream padded with spaces as computeJustifyPadding says.
void writeJustifiedText(FILE* stream, const char* text, std::size_t length, int blockSize,
                        const char* justify);

// Writes value as "%lld" would, justified in blockSize.
void writeJustifiedInteger(FILE* stream, long long value, int blockSize, const char* justify);

// Writes value as "%0.<precision>lf" would (a negative precision counts as 0), justified.
void writeJustifiedDouble(FILE* stream, double value, int precision, int blockSize,
                          const char* justify);

// Returns value as "%0.<precision>lf" formats it; a negative precision counts as 0. Returns the
// empty text when the text would be longer than the largest int (printf fails there too).
std::string formatDoubleText(double value, int precision);

// How a number read ended.
enum class NumberScanResult {
  kNumber,      // a number was read
  kNoNumber,    // the characters read form no number (the C conversion's matching failure)
  kEndOfInput,  // the end of the input came before anything but white space
};

// Reads what "%d"/"%ld" would read from stream into value, clamped to [low, high]; value is
// untouched unless the result is kNumber.
NumberScanResult scanIntegerFromStream(FILE* stream, long long low, long long high,
                                       long long* value);

// Reads what "%lf" would read from stream into value, a finite overflow clamped to the largest
// finite double of its sign; value is untouched unless the result is kNumber.
NumberScanResult scanDoubleFromStream(FILE* stream, double* value);

#endif  // IO_UTILITY_IO_SHARED_UTILITY_H_

// Hides a text in a square matrix of character codes, shows the matrix, writes it to a text file
// and reads it back.
//
// Rules: the text is written cell by cell along the anti-diagonals, from the bottom-right corner
// to the top-left one and along each anti-diagonal from its bottom cell to its top cell. The cell
// after the last character holds UNPRINTABLE_CHAR_VALUE; every later cell holds a random letter
// of ALPHABET. Characters are stored as signed codes, so a byte above 127 becomes a negative
// value. A matrix is owned by whoever holds its handle; clearArrayType releases it and accepts
// the empty handle. Decryption stops at the marker and never writes more than
// DECRYPTED_TEXT_SIZE bytes: a text without a marker, or longer than that, is cut and terminated.
// The filler letters come from one process-wide std::mt19937, which seedLetterGenerator seeds.
// The module prints nothing but the displays and reports failures by its results alone.

#ifndef CIPHER_BED_ENCRYPTIONUTILITY_H_
#define CIPHER_BED_ENCRYPTIONUTILITY_H_

#include <cstdint>

struct ArrayType {
  int** array;  // side row links, each to side cells; row 0 is the top row
  int side;     // number of rows and of columns
};

constexpr int ASTERISK = '*';
constexpr int UNPRINTABLE_CHAR_VALUE = 127;
constexpr int NUM_ALPHABET_LETTERS = 52;
constexpr double SQRT_PRECISION = 1e-06;
constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int CHARACTER_DISPLAY = 101;
constexpr int VALUE_DISPLAY = 102;

// Bytes a decryption destination must hold: at most DECRYPTED_TEXT_SIZE - 1 characters and the
// terminator are written.
constexpr int DECRYPTED_TEXT_SIZE = 256;

// Smallest and largest side that uploadData accepts from a file.
constexpr int MIN_UPLOAD_SIDE = 1;
constexpr int MAX_UPLOAD_SIDE = 1024;

// Returns a new side x side matrix whose cells all hold ASTERISK.
ArrayType* createArrayType(int side);

// Releases every row, the row links and the record; returns the empty handle. Accepts nullptr.
ArrayType* clearArrayType(ArrayType* matrix);

// Returns a new matrix holding text, the end marker and filler letters. Its side is the smallest
// whose square is greater than the length of text (1 for the empty text).
ArrayType* encryptData(const char* text);

// Writes the text hidden in matrix into destination (DECRYPTED_TEXT_SIZE bytes), always
// terminated: up to the marker, or up to the last cell or the end of destination.
void decryptData(char* destination, const ArrayType* matrix);

// Prints the matrix row by row, each cell followed by a space: as characters in
// CHARACTER_DISPLAY mode, as numbers in every other mode.
void displayArray(ArrayType matrix, int displayMode);

// Returns the number of characters before the terminator.
int findStringLength(const char* text);

// Returns the square root of value by bisection, within SQRT_PRECISION of the square; 0.0 for 0
// and for negative values.
double findSquareRoot(int value);

// Seeds the generator behind getRandomLetterValue; the driver calls it once at its start.
void seedLetterGenerator(std::uint32_t seed);

// Returns the code of ALPHABET[next % NUM_ALPHABET_LETTERS], next being one draw of the generator.
int getRandomLetterValue();

// Writes the matrix to fileName: the side on the first line, then one line per row, each cell in
// decimal (a two-digit value with one leading '0') followed by a space. Returns false when the
// file cannot be created (nothing is written then) or when writing or closing it fails.
bool downloadData(const char* fileName, ArrayType matrix);

// Returns a new matrix read from fileName as the side and then side x side integers in any
// spacing; cells missing at the end of the file hold 0. Returns the empty handle when the file
// cannot be opened or its side lies outside MIN_UPLOAD_SIDE..MAX_UPLOAD_SIDE.
ArrayType* uploadData(const char* fileName);

#endif  // CIPHER_BED_ENCRYPTIONUTILITY_H_

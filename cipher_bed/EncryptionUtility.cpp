/*
 * Turns a text into a square grid of codes and back, and stores grids in text files. encryptData
 * and decryptData both take their cell order from privateListCellsInOrder, so a change there
 * alters writing and reading together, but grids saved earlier would no longer read back. The file
 * functions use plain row order instead and depend on the side being written first. Filler draws
 * advance one shared generator, so the same text gives different filler on a second call unless
 * the seed is set again.
 */
#include "EncryptionUtility.h"

#include <random>

#include "Console_IO_Utility.h"
#include "File_Input_Utility.h"
#include "File_Output_Utility.h"
#include "Observe.h"

// The one generator behind the filler letters, seeded by seedLetterGenerator.
static std::mt19937& privateLetterGenerator() {
  // Built on the first call and kept between calls; until a seed is set it runs on the standard's
  // default, 5489.
  static std::mt19937 generator;
  return generator;
}

// Returns the side for a text of length: the whole part of its square root, plus one. The whole
// part is corrected where the bisection lands a little off an exact root (49 gives 7, not 6).
static int privateFindSide(int length) {
  int wholeRoot = static_cast<int>(findSquareRoot(length));
  while (wholeRoot > 0 && wholeRoot * wholeRoot > length) {
    --wholeRoot;
  }
  // On leaving both loops, wholeRoot squared is at most length and the next square is above it, so
  // a cell always remains for the marker: length 8 gives side 3 (9 cells), length 9 gives side 4.
  while ((wholeRoot + 1) * (wholeRoot + 1) <= length) {
    ++wholeRoot;
  }
  return wholeRoot + 1;
}

// Fills cells[] with the matrix's cell links in the cell order: anti-diagonals from the
// bottom-right corner, each from its bottom cell to its top cell. cells needs side * side slots.
static void privateListCellsInOrder(const ArrayType* matrix, int** cells) {
  const int side = matrix->side;
  int position = 0;
  // Row plus column is constant along an anti-diagonal. For side 3 the order is (2,2), (2,1),
  // (1,2), (2,0), (1,1), (0,2), (1,0), (0,1), (0,0); sums above 2 * side - 2 match no cell.
  for (int sum = 2 * side; sum >= 0; --sum) {
    for (int row = sum; row >= 0; --row) {
      const int column = sum - row;
      if (row < side && column < side) {
        OBSERVE_CELL(row, column);
        cells[position] = &matrix->array[row][column];
        ++position;
      }
    }
  }
}

ArrayType* createArrayType(int side) {
  ArrayType* matrix = new ArrayType;
  matrix->side = side;
  matrix->array = new int*[side];
  for (int row = 0; row < side; ++row) {
    matrix->array[row] = new int[side];
    for (int column = 0; column < side; ++column) {
      matrix->array[row][column] = ASTERISK;
    }
  }
  return matrix;
}

ArrayType* clearArrayType(ArrayType* matrix) {
  if (matrix == nullptr) {
    return nullptr;
  }
  for (int row = 0; row < matrix->side; ++row) {
    // Rows go first, because their links are read from the array released after the loop.
    delete[] matrix->array[row];
  }
  delete[] matrix->array;
  delete matrix;
  return nullptr;
}

ArrayType* encryptData(const char* text) {
  const int length = findStringLength(text);
  ArrayType* matrix = createArrayType(privateFindSide(length));
  const int cellCount = matrix->side * matrix->side;
  int** cells = new int*[cellCount];
  privateListCellsInOrder(matrix, cells);
  for (int position = 0; position < cellCount; ++position) {
    // Signed on every platform, whatever the sign of plain char: byte 200 is stored as -56.
    signed char value;
    if (position < length) {
      value = static_cast<signed char>(text[position]);
    } else if (position == length) {
      value = UNPRINTABLE_CHAR_VALUE;
    } else {
      value = getRandomLetterValue();
    }
    OBSERVE_WRITE(position, value);
    *cells[position] = value;
  }
  // Frees only the list of links; the cells they point to belong to matrix.
  delete[] cells;
  return matrix;
}

void decryptData(char* destination, const ArrayType* matrix) {
  const int cellCount = matrix->side * matrix->side;
  int** cells = new int*[cellCount];
  privateListCellsInOrder(matrix, cells);
  int length = 0;
  // The limit keeps one byte back for the terminator, which is written after the loop however it
  // ends.
  for (int position = 0; position < cellCount && length < DECRYPTED_TEXT_SIZE - 1; ++position) {
    OBSERVE_READ(position, *cells[position]);
    if (*cells[position] == UNPRINTABLE_CHAR_VALUE) {
      break;
    }
    destination[length] = static_cast<char>(*cells[position]);
    ++length;
  }
  destination[length] = '\0';
  delete[] cells;
}

// The record is passed by value, but its copy shares the caller's cells, so nothing is released
// here.
void displayArray(ArrayType matrix, int displayMode) {
  for (int row = 0; row < matrix.side; ++row) {
    for (int column = 0; column < matrix.side; ++column) {
      if (displayMode == CHARACTER_DISPLAY) {
        printCharacter(static_cast<char>(matrix.array[row][column]));
      } else {
        printInteger(matrix.array[row][column]);
      }
      printCharacter(' ');
    }
    printEndline();
  }
}

int findStringLength(const char* text) {
  int length = 0;
  while (text[length] != '\0') {
    ++length;
  }
  return length;
}

double findSquareRoot(int value) {
  // A negative value has no root to close in on: the loop would never end.
  if (value <= 0) {
    return 0.0;
  }
  double low = 0.0;
  double high = value;
  double mid = (low + high) / 2.0;
  double square = mid * mid;
  // The root stays between low and high while each pass halves the gap: for 2, mid goes 1, 1.5,
  // 1.25.
  while (square - value > SQRT_PRECISION || value - square > SQRT_PRECISION) {
    if (square > value) {
      high = mid;
    } else {
      low = mid;
    }
    mid = (low + high) / 2.0;
    square = mid * mid;
  }
  return mid;
}

void seedLetterGenerator(std::uint32_t seed) { privateLetterGenerator().seed(seed); }

int getRandomLetterValue() {
  const std::uint32_t next = privateLetterGenerator()();
  return ALPHABET[next % NUM_ALPHABET_LETTERS];
}

// Returns the number of decimal digits of value; every value below 10 counts as one.
static int privateCountDigits(int value) {
  int digits = 1;
  while (value > 9) {
    value /= 10;
    ++digits;
  }
  return digits;
}

bool downloadData(const char* fileName, ArrayType matrix) {
  const bool opened = openOutputFile(fileName);
  if (opened) {
    writeIntegerToFile(matrix.side);
    writeEndlineToFile();
    for (int row = 0; row < matrix.side; ++row) {
      for (int column = 0; column < matrix.side; ++column) {
        const int value = matrix.array[row][column];
        // 65 is written as 065, while 7 and 127 stay as they are.
        if (privateCountDigits(value) == 2) {
          writeCharacterToFile('0');
        }
        writeIntegerToFile(value);
        writeCharacterToFile(' ');
      }
      writeEndlineToFile();
    }
  }
  // Closed before the results are combined, since a call placed after && would be skipped when
  // opening failed.
  const bool closed = closeOutputFile();
  return opened && closed;
}

ArrayType* uploadData(const char* fileName) {
  if (!openInputFile(fileName)) {
    closeInputFile();
    return nullptr;
  }
  const int side = readIntegerFromFile();
  // Checked before anything is allocated, as side sets the size of every array below.
  if (side < MIN_UPLOAD_SIDE || side > MAX_UPLOAD_SIDE) {
    closeInputFile();
    return nullptr;
  }
  ArrayType* matrix = createArrayType(side);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      matrix->array[row][column] = readIntegerFromFile();
    }
  }
  closeInputFile();
  return matrix;
}

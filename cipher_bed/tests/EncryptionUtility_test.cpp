// Tests of the diagonal matrix cipher: cell order, sides, filler letters, decryption limits,
// the displays and the matrix file in both directions.

#include "EncryptionUtility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "File_Input_Utility.h"
#include "Test_Support.h"

namespace {

using test_support::captureStdout;
using test_support::readFileText;
using test_support::ScratchFile;

// The matrix's cells as rows of values.
std::vector<std::vector<int>> cellsOf(const ArrayType* matrix) {
  // The values are copied, so the result can still be compared after the matrix has been released.
  std::vector<std::vector<int>> rows;
  for (int row = 0; row < matrix->side; ++row) {
    // The two pointers bound one row: emplace_back builds a vector from the cells between them,
    // side values in all.
    rows.emplace_back(matrix->array[row], matrix->array[row] + matrix->side);
  }
  return rows;
}

// Cells can hold negative codes, which std::isalpha must not be given; plain range checks accept
// every int.
bool isAlphabetLetter(int value) {
  return (value >= 'A' && value <= 'Z') || (value >= 'a' && value <= 'z');
}

std::string decryptToString(const ArrayType* matrix) {
  char text[DECRYPTED_TEXT_SIZE];
  decryptData(text, matrix);
  return text;
}

// A matrix whose cells, row by row, are values (side * side of them).
ArrayType* matrixOf(int side, const std::vector<int>& values) {
  ArrayType* matrix = createArrayType(side);
  for (int cell = 0; cell < side * side; ++cell) {
    // cell / side is the row and cell % side the column: with side 3, cell 5 goes to row 1, column
    // 2. The index into values is not checked, so a shorter list would be read past its end.
    matrix->array[cell / side][cell % side] = values[cell];
  }
  return matrix;
}

// A path in the temporary folder that no other test process uses at the same time.
std::string tempPath(const char* name) {
  return ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
}

TEST(CreateArrayType, EveryCellStartsAsAsterisk) {
  ArrayType* matrix = createArrayType(3);
  ASSERT_EQ(matrix->side, 3);
  EXPECT_EQ(cellsOf(matrix), (std::vector<std::vector<int>>(3, std::vector<int>(3, '*'))));
  EXPECT_EQ(clearArrayType(matrix), nullptr);
  EXPECT_EQ(clearArrayType(nullptr), nullptr);
}

// Texts that fill every cell but the last one show the cell order directly: the marker lands
// in (0,0), the last cell visited.
TEST(EncryptData, CellOrderForSidesOneTwoAndThree) {
  struct Case {
    const char* text;
    std::vector<std::vector<int>> cells;
  };
  // Lengths 0, 3 and 8 are one less than the squares 1, 4 and 9. No cell is left for random
  // filler, so the expected values are fixed without seeding the generator.
  const Case cases[] = {
      {"", {{127}}},
      {"abc", {{127, 'c'}, {'b', 'a'}}},
      // (2,2) a, (2,1) b, (1,2) c, (2,0) d, (1,1) e, (0,2) f, (1,0) g, (0,1) h, (0,0) marker.
      {"abcdefgh", {{127, 'h', 'f'}, {'g', 'e', 'c'}, {'d', 'b', 'a'}}},
  };
  for (const Case& testCase : cases) {
    ArrayType* matrix = encryptData(testCase.text);
    EXPECT_EQ(cellsOf(matrix), testCase.cells) << testCase.text;
    EXPECT_EQ(decryptToString(matrix), testCase.text);
    matrix = clearArrayType(matrix);
  }
}

TEST(EncryptData, SideIsTheSmallestWhoseSquareExceedsTheLength) {
  const struct {
    int length;
    // The lengths sit on both sides of a square: 3 characters and the marker just fill 2 x 2,
    // while 4 need side 3 because the marker would have no cell left.
    int side;
  } cases[] = {{0, 1},  {1, 2},  {3, 2},  {4, 3},   {8, 3},    {9, 4},
               {48, 7}, {49, 8}, {80, 9}, {81, 10}, {100, 11}, {128, 12}};
  for (const auto& testCase : cases) {
    // The repeated letter is not the marker, and the longest text, 128, stays below the 255
    // characters a decryption can return, so the whole text must come back.
    const std::string text(testCase.length, 'q');
    ArrayType* matrix = encryptData(text.c_str());
    EXPECT_EQ(matrix->side, testCase.side) << "length " << testCase.length;
    EXPECT_EQ(decryptToString(matrix), text) << "length " << testCase.length;
    matrix = clearArrayType(matrix);
  }
}

TEST(EncryptData, WorkedExampleAbcdef) {
  seedLetterGenerator(7);
  // A second generator with the same seed predicts the filler. Its two draws have to be taken in
  // the order in which the cells are filled.
  std::mt19937 reference(7);
  const int firstFiller = ALPHABET[reference() % 52];
  const int secondFiller = ALPHABET[reference() % 52];

  // Six characters give side 3. The marker takes the seventh cell of the order, (1,0), which
  // leaves two cells for filler.
  ArrayType* matrix = encryptData("abcdef");
  // Filler is drawn in the cell order: (0,1) first, then (0,0).
  EXPECT_EQ(cellsOf(matrix), (std::vector<std::vector<int>>{
                                 {secondFiller, firstFiller, 102}, {127, 101, 99}, {100, 98, 97}}));
  EXPECT_EQ(decryptToString(matrix), "abcdef");
  matrix = clearArrayType(matrix);
}

TEST(EncryptData, FillerCellsAlwaysHoldLetters) {
  // "Hello there" has 11 characters: side 4, the marker in the twelfth cell (1,1), and the
  // filler in the last four cells of the order: (0,2), (1,0), (0,1), (0,0).
  for (std::uint32_t seed = 0; seed < 50; ++seed) {
    // Seeding in each round makes a failure repeatable from the seed printed with it.
    seedLetterGenerator(seed);
    ArrayType* matrix = encryptData("Hello there");
    // The cells read below are chosen for side 4; with another side they would mean something else
    // or not exist, so the test stops here.
    ASSERT_EQ(matrix->side, 4);
    EXPECT_EQ(matrix->array[1][1], 127);
    for (int value :
         {matrix->array[0][2], matrix->array[1][0], matrix->array[0][1], matrix->array[0][0]}) {
      EXPECT_TRUE(isAlphabetLetter(value)) << "seed " << seed << ": " << value;
    }
    EXPECT_EQ(decryptToString(matrix), "Hello there");
    matrix = clearArrayType(matrix);
  }
}

TEST(GetRandomLetterValue, DrawsEveryLetterAndNothingElse) {
  // The fixed seed makes the outcome the same on each run. With 5000 draws a letter comes up about
  // 96 times on average, so one that never appears points to the selection and not to chance.
  seedLetterGenerator(2026);
  std::set<int> seen;
  for (int draw = 0; draw < 5000; ++draw) {
    const int value = getRandomLetterValue();
    ASSERT_TRUE(isAlphabetLetter(value)) << value;
    seen.insert(value);
  }
  // The loop let only letters into the set, and there are 26 + 26 of them, so a size of 52 means
  // that none is missing.
  EXPECT_EQ(seen.size(), 52u);
}

TEST(GetRandomLetterValue, FollowsTheSeededGenerator) {
  seedLetterGenerator(42);
  std::mt19937 reference(42);
  for (int draw = 0; draw < 10; ++draw) {
    // Both generators advance once per round, so this also fails if a letter takes more or less
    // than one draw.
    EXPECT_EQ(getRandomLetterValue(), ALPHABET[reference() % NUM_ALPHABET_LETTERS]);
  }
  // 1608637542 is the first draw of std::mt19937 seeded with 42; 1608637542 % 52 is 18.
  seedLetterGenerator(42);
  // Seeding again restarts the sequence; otherwise this would be the eleventh draw. The literal
  // 'S' is index 18 counted from 'A' as 0, and it checks ALPHABET itself, which the loop above
  // takes as given.
  EXPECT_EQ(getRandomLetterValue(), 'S');
}

TEST(EncryptData, TextHoldingTheMarkerCodeDecryptsUpToIt) {
  // The literal is split because a hex escape takes in every hex digit that follows: written in
  // one piece, the c and d would become part of \x7f.
  ArrayType* matrix = encryptData(
      "ab\x7f"
      "cd");
  // All five characters count towards the side, including those after the marker code: 5 is past 4
  // and below 9.
  EXPECT_EQ(matrix->side, 3);
  EXPECT_EQ(decryptToString(matrix), "ab");
  matrix = clearArrayType(matrix);
}

TEST(EncryptData, SpacesAndHighBytesRoundTrip) {
  const char text[] = " a b,c! \xc3\xa9";
  // Eight ASCII characters and two high bytes make ten, so the side is 4 and the first high byte
  // is the ninth character.
  ArrayType* matrix = encryptData(text);
  EXPECT_EQ(matrix->array[matrix->side - 1][matrix->side - 1], ' ');
  // 0xC3 is 195, stored as 195 - 256 = -61. The cast gives that value even where plain char is
  // unsigned.
  EXPECT_EQ(matrix->array[1][2], static_cast<signed char>('\xc3'));  // ninth cell: (1,2)
  EXPECT_LT(matrix->array[1][2], 0);
  EXPECT_EQ(decryptToString(matrix), text);
  matrix = clearArrayType(matrix);
}

TEST(DecryptData, MatrixWithoutMarkerIsCutAtTheLastCell) {
  // The order visits (1,1), (1,0), (0,1), (0,0), so listing the cells row by row spells the text
  // backwards.
  ArrayType* matrix = matrixOf(2, {'d', 'c', 'b', 'a'});
  EXPECT_EQ(decryptToString(matrix), "abcd");
  matrix = clearArrayType(matrix);
}

TEST(DecryptData, NeverWritesPastTheDestination) {
  // 20 x 20 cells of 'x' and no marker: far more than the destination holds.
  ArrayType* matrix = matrixOf(20, std::vector<int>(400, 'x'));
  // The eight extra '#' bytes stand behind the size that decryptData may use, and an overrun would
  // change the first of them.
  std::vector<char> buffer(DECRYPTED_TEXT_SIZE + 8, '#');
  decryptData(buffer.data(), matrix);
  // 255 characters fill indexes 0 to 254 and the terminator takes 255, so index 256 must still
  // hold '#'.
  EXPECT_EQ(std::string(buffer.data()), std::string(DECRYPTED_TEXT_SIZE - 1, 'x'));
  EXPECT_EQ(buffer[DECRYPTED_TEXT_SIZE], '#');
  matrix = clearArrayType(matrix);
}

TEST(FindSquareRoot, BisectionResults) {
  EXPECT_EQ(findSquareRoot(0), 0.0);
  EXPECT_EQ(findSquareRoot(16), 4.0);
  // Stopping within 1e-6 of the square leaves the root itself closer still: about 3.5e-7 off for 2
  // and 7e-8 for 49, both inside this tolerance.
  EXPECT_NEAR(findSquareRoot(2), std::sqrt(2.0), 1e-6);
  EXPECT_NEAR(findSquareRoot(49), 7.0, 1e-6);
  EXPECT_NEAR(findSquareRoot(128), std::sqrt(128.0), 1e-6);
}

TEST(FindSquareRoot, LargestIntAndNegativeValues) {
  // The root is about 46340.95, and 46341 squared is 2147488281, beyond a 32-bit int, so this
  // input would expose squaring done in int.
  EXPECT_NEAR(findSquareRoot(2147483647), std::sqrt(2147483647.0), 1e-3);
  EXPECT_EQ(findSquareRoot(-9), 0.0);
}

TEST(FindStringLength, CountsUpToTheTerminator) {
  EXPECT_EQ(findStringLength(""), 0);
  EXPECT_EQ(findStringLength("abc def"), 7);
}

TEST(DisplayArray, ValuesAndCharactersEachFollowedByASpace) {
  ArrayType* matrix = matrixOf(3, {'Q', 'z', 102, 127, 101, 99, 100, 98, 97});
  EXPECT_EQ(captureStdout([&] { displayArray(*matrix, VALUE_DISPLAY); }),
            "81 122 102 \n127 101 99 \n100 98 97 \n");
  // The marker is printed as its raw byte. The blank after \x7f ends the escape, so this literal
  // needs no split.
  EXPECT_EQ(captureStdout([&] { displayArray(*matrix, CHARACTER_DISPLAY); }),
            "Q z f \n\x7f e c \nd b a \n");
  // 7 is neither display constant and must give the same output as VALUE_DISPLAY.
  EXPECT_EQ(captureStdout([&] { displayArray(*matrix, 7); }),
            "81 122 102 \n127 101 99 \n100 98 97 \n");
  matrix = clearArrayType(matrix);
}

TEST(DownloadData, HiFileByteForByte) {
  seedLetterGenerator(42);  // first draw gives 'S' (83)
  ArrayType* matrix = encryptData("Hi");
  const ScratchFile scratch = ScratchFile::unwritten("cipher_hi.txt");
  const std::string& path = scratch.path();
  EXPECT_TRUE(downloadData(path.c_str(), *matrix));
  // H (72) is in the bottom-right cell, i (105) to its left, the marker above H and the filler S
  // in (0,0). Two empty lines follow the last row.
  EXPECT_EQ(readFileText(path), "2\n083 127 \n105 072 \n\n\n");
  matrix = clearArrayType(matrix);
}

TEST(DownloadData, LeadingZeroOnlyForTwoDigitValues) {
  // The values lie around the edges of the two-digit range: 10 and 99 get the zero, while 7, 100
  // and the negative ones stay as they are.
  ArrayType* matrix = matrixOf(3, {-5, 0, 7, 10, 99, 100, 127, -120, 1000});
  const ScratchFile scratch = ScratchFile::unwritten("cipher_digits.txt");
  const std::string& path = scratch.path();
  downloadData(path.c_str(), *matrix);
  EXPECT_EQ(readFileText(path), "3\n-5 0 7 \n010 099 100 \n127 -120 1000 \n\n\n");
  ArrayType* uploaded = uploadData(path.c_str());
  ASSERT_NE(uploaded, nullptr);
  // 010 has to come back as 10; read as octal it would be 8.
  EXPECT_EQ(cellsOf(uploaded), cellsOf(matrix));
  matrix = clearArrayType(matrix);
  uploaded = clearArrayType(uploaded);
}

TEST(DownloadData, MissingFolderWritesNothingAndAnswersFalse) {
  ArrayType* matrix = encryptData("Hi");
  // The process id goes in front of the folder name, so the path leads into a folder that does not
  // exist and the file cannot be created.
  const std::string path = tempPath("no_such_folder/cipher.txt");
  EXPECT_FALSE(downloadData(path.c_str(), *matrix));
  EXPECT_EQ(std::fopen(path.c_str(), "r"), nullptr);
  matrix = clearArrayType(matrix);
}

TEST(UploadData, RoundTripOfA128CharacterText) {
  std::string text;
  for (int index = 0; index < 128; ++index) {
    // The codes run from 32 to 126 and start again at index 95, so the marker code 127 never
    // occurs inside the text.
    text.push_back(static_cast<char>(' ' + index % 95));
  }
  seedLetterGenerator(99);
  ArrayType* matrix = encryptData(text.c_str());
  const ScratchFile scratch = ScratchFile::unwritten("cipher_long.txt");
  const std::string& path = scratch.path();
  downloadData(path.c_str(), *matrix);
  const std::string file = readFileText(path);
  // One line for the side and twelve for the rows make 13; the two empty lines at the end add 2.
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 13 + 2);
  ArrayType* uploaded = uploadData(path.c_str());
  ASSERT_NE(uploaded, nullptr);
  EXPECT_EQ(uploaded->side, 12);
  EXPECT_EQ(cellsOf(uploaded), cellsOf(matrix));
  EXPECT_EQ(decryptToString(uploaded), text);
  matrix = clearArrayType(matrix);
  uploaded = clearArrayType(uploaded);
}

TEST(UploadData, HandWrittenFileInOddSpacing) {
  const ScratchFile file("\n  2\t\n\n 65   127\r\n105\n\n   72");
  ArrayType* matrix = uploadData(file.c_str());
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(cellsOf(matrix), (std::vector<std::vector<int>>{{65, 127}, {105, 72}}));
  // Decryption meets 72, 105 and then 127, and stops before the 65 in (0,0).
  EXPECT_EQ(decryptToString(matrix), "Hi");
  EXPECT_FALSE(checkForInputFileOpen());
  matrix = clearArrayType(matrix);
}

TEST(UploadData, MissingCellsReadAsZero) {
  const ScratchFile file("2\n072 105\n");
  ArrayType* matrix = uploadData(file.c_str());
  ASSERT_NE(matrix, nullptr);
  // 072 is decimal 72 here; as octal it would be 58.
  EXPECT_EQ(cellsOf(matrix), (std::vector<std::vector<int>>{{72, 105}, {0, 0}}));
  matrix = clearArrayType(matrix);
}

TEST(UploadData, RefusesMissingFilesAndSidesOutOfRange) {
  EXPECT_EQ(uploadData((tempPath("no_such_cipher_file.txt")).c_str()), nullptr);
  EXPECT_FALSE(checkForInputFileOpen());
  // The first two sides are too small and the next two too large; the last two contents hold no
  // number at all.
  for (const char* content : {"0\n", "-3\n1 2 3\n", "1025\n", "100000\n", "abc\n", ""}) {
    const ScratchFile file(content);
    EXPECT_EQ(uploadData(file.c_str()), nullptr) << content;
    EXPECT_FALSE(checkForInputFileOpen()) << content;
  }
}

TEST(UploadData, AcceptsTheSmallestAndLargestSides) {
  const ScratchFile smallest("1\n127\n");
  ArrayType* matrix = uploadData(smallest.c_str());
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(decryptToString(matrix), "");
  matrix = clearArrayType(matrix);

  // Only two cells are given, so the other 1048574 have to be filled with 0; the last cell,
  // checked below, shows that the full size is there.
  const ScratchFile largest("1024\n65 66\n");
  matrix = uploadData(largest.c_str());
  ASSERT_NE(matrix, nullptr);
  EXPECT_EQ(matrix->side, 1024);
  EXPECT_EQ(matrix->array[0][1], 66);
  EXPECT_EQ(matrix->array[1023][1023], 0);
  matrix = clearArrayType(matrix);
}

}  // namespace

/*
 * Tests a reader that keeps one open input file and one end-of-file flag as state shared by its
 * functions. Each test writes a temporary file, opens it, reads in sequence and checks the values,
 * the flag and often the bytes left over. The flag goes up when a read finds nothing left, not
 * when a read takes the last byte, so a loader must read first and test the flag afterwards. An
 * open fails while another file is open, so the file has to be closed between contents.
 */
#include "File_Input_Utility.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "Test_Support.h"

using test_support::writeTempFile;

namespace {

// Each test starts and ends with no input file open.
class FileInputTest : public ::testing::Test {
 protected:
  // The result is ignored because a test may have closed the file already, in which case closing
  // answers false.
  void TearDown() override { closeInputFile(); }

  // Returns void because ASSERT_TRUE can only be used in a function that does.
  void openText(const std::string& content) {
    path_ = writeTempFile(content);
    ASSERT_TRUE(openInputFile(path_.c_str()));
  }

  std::string path_;
  // The extra byte is for the terminating zero.
  char text_[MAX_FILE_TEXT_LENGTH + 1];
};

TEST_F(FileInputTest, AccessFunctionsStoreOnlyWithTheSetCodes) {
  EXPECT_FALSE(accessEndOfInputFileFlag(GET_INPUT_FLAG, true));
  EXPECT_TRUE(accessEndOfInputFileFlag(SET_INPUT_FLAG, true));
  // A code that is neither get nor set acts as a get: it returns the stored true and ignores the
  // false passed along.
  EXPECT_TRUE(accessEndOfInputFileFlag(7, false));
  // Puts the flag back down, since it belongs to the module and not to the fixture.
  EXPECT_FALSE(accessEndOfInputFileFlag(SET_INPUT_FLAG, false));
  EXPECT_EQ(accessInputFilePointer(GET_INPUT_FILE_PTR, stdin), nullptr);
  // The flag's set code is not the pointer's set code, so stdin is not stored as the input file.
  EXPECT_EQ(accessInputFilePointer(SET_INPUT_FLAG, stdin), nullptr);
}

// Opening does not look ahead: even for an empty file the flag stays down until a read fails. The
// failed read also empties the text.
TEST_F(FileInputTest, EmptyFileRaisesTheFlagOnTheFirstRead) {
  openText("");
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_FALSE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "");
  EXPECT_TRUE(checkForEndOfInputFile());
}

TEST_F(FileInputTest, HeaderOnlyFile) {
  openText("Name,Population,Growth,Majority\n");
  EXPECT_TRUE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "Name,Population,Growth,Majority");
  EXPECT_FALSE(checkForEndOfInputFile());
  // This is the read that tells a loader there are no records, so its loop body would not run.
  EXPECT_FALSE(readStringToDelimiterFromFile(',', text_));
  EXPECT_TRUE(checkForEndOfInputFile());
}

// Reads records of name, population, growth and letter the way the programs' loaders do.
std::string loadRecords() {
  std::string seen;
  char name[MAX_FILE_TEXT_LENGTH + 1];
  readStringToLineEndFromFile(name);
  // The first name is read before the loop and each later name at the end of the body. The flag is
  // therefore tested right after the one read that can meet the end between records.
  readStringToDelimiterFromFile(',', name);
  while (!checkForEndOfInputFile()) {
    int population = readIntegerFromFile();
    // Takes the comma, because a number read stops in front of the separator. Blanks before the
    // comma are skipped, as in "20201249 ,".
    readCharacterFromFile();
    double growth = readDoubleFromFile();
    readCharacterFromFile();
    // Leaves the line break unread; the next name read skips it together with any blank lines and
    // leading spaces.
    char majority = readCharacterFromFile();
    char line[256];
    std::snprintf(line, sizeof(line), "[%s|%d|%.3f|%c]", name, population, growth, majority);
    seen += line;
    readStringToDelimiterFromFile(',', name);
  }
  return seen;
}

// The four layouts differ in line ends, in a missing last line break, and in blank lines and
// spaces around fields. The loader has no code for any of these, so the read functions must absorb
// them.
TEST_F(FileInputTest, RecordLayoutsAllReadTheSame) {
  const char* expected = "[New York|20201249|0.042|D][Utah|3271616|0.184|R]";
  const char* files[] = {
      "Header\nNew York,20201249,0.042,D\nUtah,3271616,0.184,R\n",
      "Header\r\nNew York,20201249,0.042,D\r\nUtah,3271616,0.184,R\r\n",
      "Header\nNew York,20201249,0.042,D\nUtah,3271616,0.184,R",
      "\n\nHeader\n\n   \nNew York, 20201249 ,0.042, D\n\n  \n  Utah,3271616,0.184,R\n\n",
  };
  for (const char* content : files) {
    openText(content);
    EXPECT_EQ(loadRecords(), expected) << content;
    // Without this close, openText would fail for the next layout.
    closeInputFile();
  }
}

TEST_F(FileInputTest, TrailingSpacesBeforeTheDelimiterAreKept) {
  openText("  New York  ,x");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "New York  ");
}

// The end of the file closes a field as a delimiter does. If the flag went up already here, a
// loader testing it after the read would drop the last field.
TEST_F(FileInputTest, LastFieldWithoutLineBreakLeavesTheFlagClear) {
  openText("alpha");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "alpha");
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_FALSE(readStringToDelimiterFromFile(',', text_));
  EXPECT_TRUE(checkForEndOfInputFile());
}

// The 128th character, b, is taken but not stored. The next read continues behind it and returns
// "cd" as a field of its own, so an overlong field shifts the fields after it by one.
TEST_F(FileInputTest, FieldOf130CharactersKeeps127) {
  std::string field(127, 'a');
  field += "bcd";
  openText(field + ",next");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_EQ(std::string(text_), std::string(127, 'a'));
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "cd");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "next");
}

TEST_F(FileInputTest, DelimiterFirstGivesAnEmptyField) {
  openText("\n  ,b");
  // The true result tells an empty field from the end of the file, which also leaves an empty
  // text.
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "b");
}

TEST_F(FileInputTest, WordsAndRawCharacters) {
  openText("one two\nthree");
  EXPECT_TRUE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "one");
  // The word read consumed the space that ended "one", so the raw read gets the t of "two". The
  // same happens with the line break after "two".
  EXPECT_EQ(readRawCharFromFile(), 't');
  EXPECT_TRUE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "wo");
  EXPECT_EQ(readRawCharFromFile(), 't');
  EXPECT_TRUE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "hree");
  EXPECT_EQ(readRawCharFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
}

// The byte 0xff equals EOF once it is held in a signed char, so it would end the text early if the
// two were confused.
TEST_F(FileInputTest, HighBytesStayInsideTextsAndByte127EndsALine) {
  // The literal is split because a hexadecimal escape runs on as long as hexadecimal digits
  // follow, and c is one.
  openText(
      "a\xe9\xff b\x7f"
      "c\n");
  EXPECT_TRUE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "a\xe9\xff b");
  EXPECT_TRUE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "c");
}

TEST_F(FileInputTest, ConfiguredReadWithoutSkipping) {
  openText("\n  x");
  // With all three switches off, the leading line break and spaces are stored as text up to the
  // delimiter x.
  EXPECT_TRUE(readStringConfiguredFromFile(false, false, false, 'x', text_));
  EXPECT_STREQ(text_, "\n  ");
}

TEST_F(FileInputTest, CharacterReads) {
  openText("  ,\n\t x y");
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_EQ(readCharacterFromFile(), 'x');
  // With true the space after x is returned; the plain read would have skipped it.
  EXPECT_EQ(readCharacterFromFileConfigured(true), ' ');
  EXPECT_EQ(readCharacterFromFile(), 'y');
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readCharacterFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
}

// Works on the stream it is given: it reports the end through EOF and leaves the module's flag
// alone. A null stream also gives EOF.
TEST_F(FileInputTest, ClearLeadingWhiteSpaceSkipsNonPrintableBytes) {
  openText("\x01\x80\xfe \x7fq");
  // With the get code the second argument is ignored.
  FILE* filePtr = accessInputFilePointer(GET_INPUT_FILE_PTR, DUMMY_INPUT_FILE_PTR);
  EXPECT_EQ(clearLeadingWhiteSpace(filePtr, true), 'q');
  EXPECT_EQ(clearLeadingWhiteSpace(filePtr, true), EOF);
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(clearLeadingWhiteSpace(nullptr, true), EOF);
}

TEST_F(FileInputTest, NumberReadOnLettersLeavesTheLetter) {
  // A failed number read gives 0 and keeps its place. Repeating it would give 0 forever, so a
  // caller has to take the letter by another read.
  openText("abc");
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readCharacterFromFile(), 'a');
}

TEST_F(FileInputTest, NumberReadsDoNotPassSeparators) {
  openText(" 12,-3.5;7\n 9000000000 ");
  EXPECT_EQ(readIntegerFromFile(), 12);
  // The 0.0 means that no number was found, as the comma is next. Neither the value nor the flag
  // tells this from a real zero.
  EXPECT_EQ(readDoubleFromFile(), 0.0);
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_DOUBLE_EQ(readDoubleFromFile(), -3.5);
  EXPECT_EQ(readCharacterFromFile(), ';');
  EXPECT_EQ(readLongFromFile(), 7);
  EXPECT_EQ(readLongFromFile(), 9000000000L);
  EXPECT_FALSE(checkForEndOfInputFile());
  // Only a space is left, so this 0 comes with the flag up.
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_TRUE(checkForEndOfInputFile());
}

// Values beyond the type's range become its nearest limit. In "0.5e" the exponent has no digits,
// so the value is 0.5, and the flag stays down although the file is used up.
TEST_F(FileInputTest, NumbersTooLargeAreClamped) {
  openText("99999999999 -99999999999 99999999999999999999999 1e400 -1e400 0.5e");
  EXPECT_EQ(readIntegerFromFile(), 2147483647);
  EXPECT_EQ(readIntegerFromFile(), -2147483647 - 1);
  EXPECT_EQ(readLongFromFile(), 9223372036854775807L);
  EXPECT_DOUBLE_EQ(readDoubleFromFile(), 1.7976931348623157e308);
  EXPECT_DOUBLE_EQ(readDoubleFromFile(), -1.7976931348623157e308);
  EXPECT_DOUBLE_EQ(readDoubleFromFile(), 0.5);
  EXPECT_FALSE(checkForEndOfInputFile());
}

// How one number read through the module ends: the value, the flag, and the bytes left for the
// next reads.
struct DoubleReadCase {
  const char* content;
  double value;  // compared bit for bit, so -0.0 is told from 0.0
  bool flag;
  // Not compared when the flag is expected to be up.
  const char* rest;
};

// Reads the rest of the open file byte by byte.
std::string restOfInputFile() {
  std::string rest;
  // The flag is tested before a character is stored, so the zero character returned at the end
  // does not get into the text.
  for (char ch = readRawCharFromFile(); !checkForEndOfInputFile(); ch = readRawCharFromFile()) {
    rest.push_back(ch);
  }
  return rest;
}

// Comparing with == would treat -0.0 and 0.0 as equal.
bool sameBits(double left, double right) { return std::memcmp(&left, &right, sizeof(left)) == 0; }

TEST_F(FileInputTest, DoublesReadAsTheCConversionReadsThem) {
  const double inf = HUGE_VAL;
  // A conversion takes characters as long as they could still belong to a number and does not give
  // back a started part that fails. In "1e+,9" style input the e and the sign are therefore gone,
  // while the comma stays. "-0X.8P1" is minus 0.5 times 2, which is -1.
  const DoubleReadCase cases[] = {
      {"inf,2", inf, false, ",2"},
      {"-Infinity,2", -inf, false, ",2"},
      {"+INF;", inf, false, ";"},
      {"infx", inf, false, "x"},
      {"infinity5", inf, false, "5"},
      {"0x10,", 16.0, false, ","},
      {"0x1.8p3,", 12.0, false, ","},
      {"-0X.8P1 ", -1.0, false, " "},
      {"0x1p", 1.0, false, ""},
      {"-0.0,", -0.0, false, ","},
      {"1e,", 1.0, false, ","},   // the e is taken and lost
      {"1e+,", 1.0, false, ","},  // so is its sign
      {"2.5e-1x", 0.25, false, "x"},
      {"1e400,", DBL_MAX, false, ","},  // too large: clamped, not infinite
      {"-0x1p2000,", -DBL_MAX, false, ","},
      {"1e-400,", 0.0, false, ","},
      // No number: what the conversion took is gone, the flag stays clear.
      {"infin,9", 0.0, false, "9"},  // the comma that broke the word is taken too
      {"na;9", 0.0, false, "9"},
      {"0x,9", 0.0, false, ",9"},
      {"-,9", 0.0, false, ",9"},
      {".e1", 0.0, false, "e1"},
      {"abc", 0.0, false, "abc"},
      {"  -", 0.0, false, ""},  // a lone sign at the end is no number, not the end
      // Only white space left: the end of the file.
      {" \r\n\t ", 0.0, true, ""},
  };
  for (const DoubleReadCase& c : cases) {
    openText(c.content);
    const double value = readDoubleFromFile();
    EXPECT_TRUE(sameBits(value, c.value)) << c.content << " gave " << value;
    EXPECT_EQ(checkForEndOfInputFile(), c.flag) << c.content;
    if (!c.flag) {
      EXPECT_EQ(restOfInputFile(), c.rest) << c.content;
    }
    closeInputFile();
  }
}

TEST_F(FileInputTest, NotANumberKeepsItsSign) {
  openText("nan,-NaN,nan(1)");
  double value = readDoubleFromFile();
  // The sign is read with signbit because a NaN compares false with everything, zero included.
  EXPECT_TRUE(std::isnan(value) && !std::signbit(value));
  EXPECT_EQ(readCharacterFromFile(), ',');
  value = readDoubleFromFile();
  EXPECT_TRUE(std::isnan(value) && std::signbit(value));
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_TRUE(std::isnan(readDoubleFromFile()));
  EXPECT_EQ(restOfInputFile(), "(1)");  // the C conversion takes "nan" only
}

// The reads walk through one line in order, so each expected value depends on exactly what the
// read before it left behind.
TEST_F(FileInputTest, IntegersReadAsTheCConversionReadsThem) {
  openText("0x10,-,+7 -0 12abc\n-");
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readCharacterFromFile(), 'x');
  EXPECT_EQ(readIntegerFromFile(), 10);
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_EQ(readIntegerFromFile(), 0);  // the minus sign is taken, the comma stays
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_EQ(readLongFromFile(), 7);
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readIntegerFromFile(), 12);
  EXPECT_EQ(readCharacterFromFile(), 'a');
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readCharacterFromFile(), 'b');
  // Drops the c so that the next number read meets the line break and then the lone minus sign.
  readCharacterFromFile();
  EXPECT_EQ(readIntegerFromFile(), 0);  // a lone sign before the end
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_TRUE(checkForEndOfInputFile());
}

// If a read left part of a word such as nan behind, the following character read would take a
// letter instead of the comma, and the rest of the record would shift.
TEST_F(FileInputTest, RecordsWithNonFiniteAndHexadecimalNumbersStayWhole) {
  openText(
      "Header\nIowa,inf,-2.5,D\nTexas,0x10,0x1.8p3,R\nArizona,nan,-INFINITY,D\n"
      "Ohio,-nan,1e999,R\n");
  std::string seen;
  char name[MAX_FILE_TEXT_LENGTH + 1];
  readStringToLineEndFromFile(name);
  readStringToDelimiterFromFile(',', name);
  while (!checkForEndOfInputFile()) {
    double first = readDoubleFromFile();
    readCharacterFromFile();
    double second = readDoubleFromFile();
    readCharacterFromFile();
    char letter = readCharacterFromFile();
    // The largest double takes 309 digits and ".00" here, more than the 256 bytes used in
    // loadRecords could hold.
    char line[512];
    std::snprintf(line, sizeof(line), "[%s|%.2f|%.2f|%c]", name, first, second, letter);
    seen += line;
    readStringToDelimiterFromFile(',', name);
  }
  std::string expected = "[Iowa|inf|-2.50|D][Texas|16.00|12.00|R][Arizona|nan|-inf|D][Ohio|-nan|";
  expected += std::string("179769313486231570814527423731704356798070567525844996598917476803157") +
              "2607800285387605895586327668781715404589535143824642343213268894641827684675" +
              "4670353751698604991057655128207624549009038932894407586850845513394230458323" +
              "6903222948165808559332123348274797826204144723168738177180919299881250404026" +
              "184124858368.00|R]";
  EXPECT_EQ(seen, expected);
}

TEST_F(FileInputTest, ReadsAfterTheEndFailWithoutTouchingTheFile) {
  openText("x");
  EXPECT_EQ(readCharacterFromFile(), 'x');
  EXPECT_EQ(readCharacterFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readDoubleFromFile(), 0.0);
  EXPECT_EQ(readRawCharFromFile(), ZERO_CHAR);
  // Old content is planted so that the check below proves that a failed read empties the text.
  std::snprintf(text_, sizeof(text_), "stale");
  EXPECT_FALSE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "");
  EXPECT_TRUE(checkForEndOfInputFile());
}

// Reads fail as they do at the end, but the flag stays down. A loop that waits only for the flag
// would not finish with no file open, so the open must be checked first.
TEST_F(FileInputTest, ReadsWhileClosedFail) {
  EXPECT_FALSE(checkForInputFileOpen());
  EXPECT_EQ(readCharacterFromFile(), ZERO_CHAR);
  EXPECT_EQ(readRawCharFromFile(), ZERO_CHAR);
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readLongFromFile(), 0);
  EXPECT_EQ(readDoubleFromFile(), 0.0);
  std::snprintf(text_, sizeof(text_), "stale");
  EXPECT_FALSE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "");
  EXPECT_FALSE(checkForEndOfInputFile());
}

// The refused open must not disturb the first file's position: the next read continues with
// "second".
TEST_F(FileInputTest, SecondOpenFailsAndTheFirstFileReadsOn) {
  openText("first,second");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  std::string other = writeTempFile("other");
  EXPECT_FALSE(openInputFile(other.c_str()));
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "second");
}

TEST_F(FileInputTest, OpenAndCloseLifecycle) {
  EXPECT_FALSE(openInputFile("/nonexistent/folder/file.csv"));
  EXPECT_FALSE(checkForInputFileOpen());
  // On Linux fopen can succeed on a directory when reading is asked for, so a non-null stream
  // alone does not prove a readable file.
  EXPECT_FALSE(openInputFile("/tmp"));  // a directory holds no text
  EXPECT_FALSE(checkForInputFileOpen());
  openText("");
  EXPECT_TRUE(checkForInputFileOpen());
  readCharacterFromFile();
  EXPECT_TRUE(checkForEndOfInputFile());
  EXPECT_TRUE(closeInputFile());
  EXPECT_FALSE(closeInputFile());
  // Closing lowers the flag, so the end of one file is not carried over to the next.
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_FALSE(checkForInputFileOpen());
}

}  // namespace

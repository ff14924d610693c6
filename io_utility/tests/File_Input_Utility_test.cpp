#include "File_Input_Utility.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Test_Support.h"

using test_support::writeTempFile;

namespace {

// Each test starts and ends with no input file open.
class FileInputTest : public ::testing::Test {
 protected:
  void TearDown() override { closeInputFile(); }

  void openText(const std::string& content) {
    path_ = writeTempFile(content);
    ASSERT_TRUE(openInputFile(path_.c_str()));
  }

  std::string path_;
  char text_[MAX_FILE_TEXT_LENGTH + 1];
};

TEST_F(FileInputTest, AccessFunctionsStoreOnlyWithTheSetCodes) {
  EXPECT_FALSE(accessEndOfInputFileFlag(GET_INPUT_FLAG, true));
  EXPECT_TRUE(accessEndOfInputFileFlag(SET_INPUT_FLAG, true));
  EXPECT_TRUE(accessEndOfInputFileFlag(7, false));
  EXPECT_FALSE(accessEndOfInputFileFlag(SET_INPUT_FLAG, false));
  EXPECT_EQ(accessInputFilePointer(GET_INPUT_FILE_PTR, stdin), nullptr);
  EXPECT_EQ(accessInputFilePointer(SET_INPUT_FLAG, stdin), nullptr);
}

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
  EXPECT_FALSE(readStringToDelimiterFromFile(',', text_));
  EXPECT_TRUE(checkForEndOfInputFile());
}

// Reads records of name, population, growth and letter the way the programs' loaders do.
std::string loadRecords() {
  std::string seen;
  char name[MAX_FILE_TEXT_LENGTH + 1];
  readStringToLineEndFromFile(name);
  readStringToDelimiterFromFile(',', name);
  while (!checkForEndOfInputFile()) {
    int population = readIntegerFromFile();
    readCharacterFromFile();
    double growth = readDoubleFromFile();
    readCharacterFromFile();
    char majority = readCharacterFromFile();
    char line[256];
    std::snprintf(line, sizeof(line), "[%s|%d|%.3f|%c]", name, population, growth, majority);
    seen += line;
    readStringToDelimiterFromFile(',', name);
  }
  return seen;
}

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
    closeInputFile();
  }
}

TEST_F(FileInputTest, TrailingSpacesBeforeTheDelimiterAreKept) {
  openText("  New York  ,x");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "New York  ");
}

TEST_F(FileInputTest, LastFieldWithoutLineBreakLeavesTheFlagClear) {
  openText("alpha");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "alpha");
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_FALSE(readStringToDelimiterFromFile(',', text_));
  EXPECT_TRUE(checkForEndOfInputFile());
}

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
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "");
  EXPECT_TRUE(readStringToDelimiterFromFile(',', text_));
  EXPECT_STREQ(text_, "b");
}

TEST_F(FileInputTest, WordsAndRawCharacters) {
  openText("one two\nthree");
  EXPECT_TRUE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "one");
  EXPECT_EQ(readRawCharFromFile(), 't');
  EXPECT_TRUE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "wo");
  EXPECT_EQ(readRawCharFromFile(), 't');
  EXPECT_TRUE(readStringToLineEndFromFile(text_));
  EXPECT_STREQ(text_, "hree");
  EXPECT_EQ(readRawCharFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
}

TEST_F(FileInputTest, HighBytesStayInsideTextsAndByte127EndsALine) {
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
  EXPECT_TRUE(readStringConfiguredFromFile(false, false, false, 'x', text_));
  EXPECT_STREQ(text_, "\n  ");
}

TEST_F(FileInputTest, CharacterReads) {
  openText("  ,\n\t x y");
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_EQ(readCharacterFromFile(), 'x');
  EXPECT_EQ(readCharacterFromFileConfigured(true), ' ');
  EXPECT_EQ(readCharacterFromFile(), 'y');
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readCharacterFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
}

TEST_F(FileInputTest, ClearLeadingWhiteSpaceSkipsNonPrintableBytes) {
  openText("\x01\x80\xfe \x7fq");
  FILE* filePtr = accessInputFilePointer(GET_INPUT_FILE_PTR, DUMMY_INPUT_FILE_PTR);
  EXPECT_EQ(clearLeadingWhiteSpace(filePtr, true), 'q');
  EXPECT_EQ(clearLeadingWhiteSpace(filePtr, true), EOF);
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(clearLeadingWhiteSpace(nullptr, true), EOF);
}

TEST_F(FileInputTest, NumberReadOnLettersLeavesTheLetter) {
  openText("abc");
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readCharacterFromFile(), 'a');
}

TEST_F(FileInputTest, NumberReadsDoNotPassSeparators) {
  openText(" 12,-3.5;7\n 9000000000 ");
  EXPECT_EQ(readIntegerFromFile(), 12);
  EXPECT_EQ(readDoubleFromFile(), 0.0);
  EXPECT_EQ(readCharacterFromFile(), ',');
  EXPECT_DOUBLE_EQ(readDoubleFromFile(), -3.5);
  EXPECT_EQ(readCharacterFromFile(), ';');
  EXPECT_EQ(readLongFromFile(), 7);
  EXPECT_EQ(readLongFromFile(), 9000000000L);
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_TRUE(checkForEndOfInputFile());
}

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

TEST_F(FileInputTest, ReadsAfterTheEndFailWithoutTouchingTheFile) {
  openText("x");
  EXPECT_EQ(readCharacterFromFile(), 'x');
  EXPECT_EQ(readCharacterFromFile(), ZERO_CHAR);
  EXPECT_TRUE(checkForEndOfInputFile());
  EXPECT_EQ(readIntegerFromFile(), 0);
  EXPECT_EQ(readDoubleFromFile(), 0.0);
  EXPECT_EQ(readRawCharFromFile(), ZERO_CHAR);
  std::snprintf(text_, sizeof(text_), "stale");
  EXPECT_FALSE(readStringSegmentFromFile(text_));
  EXPECT_STREQ(text_, "");
  EXPECT_TRUE(checkForEndOfInputFile());
}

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
  EXPECT_FALSE(openInputFile("/tmp"));  // a directory holds no text
  EXPECT_FALSE(checkForInputFileOpen());
  openText("");
  EXPECT_TRUE(checkForInputFileOpen());
  readCharacterFromFile();
  EXPECT_TRUE(checkForEndOfInputFile());
  EXPECT_TRUE(closeInputFile());
  EXPECT_FALSE(closeInputFile());
  EXPECT_FALSE(checkForEndOfInputFile());
  EXPECT_FALSE(checkForInputFileOpen());
}

}  // namespace

#include "File_Output_Utility.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Test_Support.h"

using test_support::readFileText;
using test_support::writeTempFile;

namespace {

// Opens a fresh output file, runs the writes, closes it and returns what the file holds.
std::string writeAndRead(const std::function<void()>& writes) {
  std::string path = writeTempFile("old content");
  EXPECT_TRUE(openOutputFile(path.c_str()));
  writes();
  EXPECT_TRUE(closeOutputFile());
  return readFileText(path);
}

TEST(FileOutputTest, ClosingAddsTwoLineBreaks) {
  EXPECT_EQ(writeAndRead([] {}), "\n\n");
}

TEST(FileOutputTest, WritesInOrder) {
  EXPECT_EQ(writeAndRead([] {
              EXPECT_TRUE(writeIntegerToFile(7));
              EXPECT_TRUE(writeCharacterToFile(','));
              EXPECT_TRUE(writeIntegerToFile(-3));
              EXPECT_TRUE(writeEndlineToFile());
            }),
            "7,-3\n\n\n");
}

struct WriteCase {
  std::function<bool()> write;
  const char* expected;
};

TEST(FileOutputTest, JustifiedAndFormattedWrites) {
  const WriteCase cases[] = {
      {[] { return writeIntegerJustifiedToFile(42, 5, "RIGHT"); }, "   42"},
      {[] { return writeStringJustifiedToFile("Ohio", 15, "CENTER"); }, "     Ohio      "},
      {[] { return writeStringJustifiedToFile("toolong", 3, "CENTER"); }, "toolong"},
      {[] { return writeStringToFile("50%s"); }, "50%s"},
      {[] { return writeDoubleToFile(3.14159, 2); }, "3.14"},
      {[] { return writeDoubleToFile(7.6, 0); }, "8"},
      {[] { return writeDoubleJustifiedToFile(-1.5, 1, 6, "LEFT"); }, "-1.5  "},
      {[] { return writeCharactersToFile(3, 'x'); }, "xxx"},
      {[] { return writeEndlinesToFile(2); }, "\n\n"},
      {[] { return writeCharactersToFile(-1, 'x'); }, ""},
  };
  for (const WriteCase& c : cases) {
    bool result = false;
    EXPECT_EQ(writeAndRead([&] { result = c.write(); }), std::string(c.expected) + "\n\n");
    EXPECT_TRUE(result);
  }
}

TEST(FileOutputTest, WritesWithNoFileOpenFail) {
  EXPECT_FALSE(writeCharacterToFile('a'));
  EXPECT_FALSE(writeCharactersToFile(3, 'x'));
  EXPECT_TRUE(writeCharactersToFile(0, 'x'));
  EXPECT_FALSE(writeEndlineToFile());
  EXPECT_FALSE(writeEndlinesToFile(1));
  EXPECT_TRUE(writeEndlinesToFile(0));
  EXPECT_FALSE(writeStringToFile("a"));
  EXPECT_FALSE(writeIntegerToFile(1));
  EXPECT_FALSE(writeDoubleToFile(1.0, 1));
  EXPECT_FALSE(closeOutputFile());
}

TEST(FileOutputTest, SecondOpenFailsAndWritesGoToTheFirstFile) {
  std::string first = writeTempFile("");
  std::string second = writeTempFile("keep me");
  ASSERT_TRUE(openOutputFile(first.c_str()));
  EXPECT_FALSE(openOutputFile(second.c_str()));
  writeStringToFile("hello");
  EXPECT_TRUE(closeOutputFile());
  EXPECT_EQ(readFileText(first), "hello\n\n");
  EXPECT_EQ(readFileText(second), "keep me");
}

TEST(FileOutputTest, OpenFailsOnAMissingFolder) {
  EXPECT_FALSE(openOutputFile("/nonexistent/folder/out.txt"));
  EXPECT_EQ(accessOutputFilePointer(GET_OUTPUT_FILE_PTR, DUMMY_OUTPUT_FILE_PTR), nullptr);
}

}  // namespace

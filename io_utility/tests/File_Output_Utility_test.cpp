/*
 * Tests a writer that keeps one open output file as shared state, by writing through it, closing
 * it and reading the file back. Opening discards the old content, and closing appends two line
 * breaks, so the expected texts end with them. There is no fixture to clean up: a test that opens
 * a file must also close it, or the next open fails.
 */
#include "File_Output_Utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Test_Support.h"

using test_support::readFileText;
using test_support::writeTempFile;

namespace {

// Opens a fresh output file, runs the writes, closes it and returns what the file holds.
std::string writeAndRead(const std::function<void()>& writes) {
  // The old content must not show up in any result, which proves that opening empties the file.
  std::string path = writeTempFile("old content");
  EXPECT_TRUE(openOutputFile(path.c_str()));
  writes();
  EXPECT_TRUE(closeOutputFile());
  // Read only after the close, because written text may wait in the stream's buffer until then.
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
              // One line break comes from the test, two from closing.
              EXPECT_TRUE(writeEndlineToFile());
            }),
            "7,-3\n\n\n");
}

struct WriteCase {
  std::function<bool()> write;
  std::string expected;
};

TEST(FileOutputTest, JustifiedAndFormattedWrites) {
  // A count of -1 writes nothing and still succeeds. 0.125 is an exact half at two decimals and
  // goes to the even digit, 0.12.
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
      {[] { return writeCharactersToFile(600, '*'); }, std::string(600, '*')},
      {[] { return writeDoubleJustifiedToFile(-HUGE_VAL, 2, 6, "RIGHT"); }, "  -inf"},
      {[] { return writeDoubleJustifiedToFile(std::nan(""), 2, 5, "CENTER"); }, " nan "},
      {[] { return writeDoubleToFile(0.125, 2); }, "0.12"},
      {[] { return writeIntegerToFile(-2147483647 - 1); }, "-2147483648"},
  };
  for (const WriteCase& c : cases) {
    // Starts false so that only the write itself can make it true; the lambda passes the answer
    // out because writeAndRead takes a function without a result.
    bool result = false;
    EXPECT_EQ(writeAndRead([&] { result = c.write(); }), c.expected + "\n\n");
    EXPECT_TRUE(result);
  }
}

TEST(FileOutputTest, WritesWithNoFileOpenFail) {
  EXPECT_FALSE(writeCharacterToFile('a'));
  EXPECT_FALSE(writeCharactersToFile(3, 'x'));
  // A count of zero succeeds even with no file open, since there is nothing to write.
  EXPECT_TRUE(writeCharactersToFile(0, 'x'));
  EXPECT_FALSE(writeEndlineToFile());
  EXPECT_FALSE(writeEndlinesToFile(1));
  EXPECT_TRUE(writeEndlinesToFile(0));
  EXPECT_FALSE(writeStringToFile("a"));
  EXPECT_FALSE(writeIntegerToFile(1));
  EXPECT_FALSE(writeDoubleToFile(1.0, 1));
  EXPECT_FALSE(closeOutputFile());
}

// The refused open must leave the second file untouched, so it may not empty that file before
// noticing that another is open.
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

// A full disk: the writes are buffered and seem to succeed; closing says that they failed, and
// the module is closed all the same.
TEST(FileOutputTest, CloseAnswersFalseWhenTheTextCouldNotBeWritten) {
  // On Linux this device can be opened, but writes to it fail as on a full disk.
  ASSERT_TRUE(openOutputFile("/dev/full"));
  EXPECT_TRUE(writeStringToFile("a short text that stays in the buffer"));
  EXPECT_FALSE(closeOutputFile());
  EXPECT_EQ(accessOutputFilePointer(GET_OUTPUT_FILE_PTR, DUMMY_OUTPUT_FILE_PTR), nullptr);

  // Enough text that the stream fails while writing, long before the close.
  ASSERT_TRUE(openOutputFile("/dev/full"));
  // Writes 2000 times 101 bytes, 202000 in all. The single results are not checked, as the first
  // failing write depends on the buffer size; the close must still report the earlier error.
  for (int line = 0; line < 2000; ++line) {
    writeCharactersToFile(100, 'x');
    writeEndlineToFile();
  }
  EXPECT_FALSE(closeOutputFile());

  // Nothing written but the two closing line breaks, which fail at the flush.
  ASSERT_TRUE(openOutputFile("/dev/full"));
  EXPECT_FALSE(closeOutputFile());

  // The module works on as before.
  EXPECT_EQ(writeAndRead([] { writeStringToFile("ok"); }), "ok\n\n");
}

TEST(FileOutputTest, OpenFailsOnAMissingFolder) {
  EXPECT_FALSE(openOutputFile("/nonexistent/folder/out.txt"));
  // After a failed open no file is held, so a later open is not refused.
  EXPECT_EQ(accessOutputFilePointer(GET_OUTPUT_FILE_PTR, DUMMY_OUTPUT_FILE_PTR), nullptr);
}

}  // namespace

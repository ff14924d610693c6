/*
 * Checks the console functions from the outside: captureStdout returns what a call prints, and
 * setStdinText decides beforehand what the next reads will find. The output tests cover padding,
 * number texts and the order of bytes when a program also writes to stdout itself. In the input
 * tests successive reads continue where the previous one stopped, so a case that needs fresh input
 * must call setStdinText again before it reads.
 */
#include "Console_IO_Utility.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "Test_Support.h"

using test_support::captureStdout;
using test_support::setStdinText;

namespace {

struct JustifyCase {
  const char* text;
  // The width to fill. A text longer than this is printed whole, and a zero or negative width adds
  // no padding.
  int blockSize;
  const char* justify;
  const char* expected;
};

class JustifyTest : public ::testing::TestWithParam<JustifyCase> {};

TEST_P(JustifyTest, PadsAsTheRuleSays) {
  const JustifyCase& c = GetParam();
  EXPECT_EQ(captureStdout([&] { printStringJustified(c.text, c.blockSize, c.justify); }),
            c.expected);
}

// Centring puts blockSize / 2 - length / 2 spaces on the left, in integer division, and the
// remainder on the right. "Texas" in 16 gets 8 - 2 = 6 on the left and 5 on the right, while
// "Ohio" in 15 gets 7 - 2 = 5 and 6, so the odd space can fall on either side. "100%" shows that
// the text is not used as a printf format.
INSTANTIATE_TEST_SUITE_P(
    Blocks, JustifyTest,
    ::testing::Values(JustifyCase{"Majority", 10, "CENTER", " Majority "},
                      JustifyCase{"State Name", 16, "CENTER", "   State Name   "},
                      JustifyCase{"Item", 6, "CENTER", " Item "},
                      JustifyCase{"Texas", 16, "CENTER", "      Texas     "},
                      JustifyCase{"Ohio", 15, "CENTER", "     Ohio      "},
                      JustifyCase{"abc", 2, "LEFT", "abc"}, JustifyCase{"abc", 2, "RIGHT", "abc"},
                      JustifyCase{"abc", 2, "CENTER", "abc"},
                      JustifyCase{"ab", 5, "left", " ab  "},  // lower case centres
                      JustifyCase{"ab", 5, "LEFT", "ab   "}, JustifyCase{"ab", 5, "RIGHT", "   ab"},
                      JustifyCase{"", 4, "CENTER", "    "}, JustifyCase{"", 0, "LEFT", ""},
                      JustifyCase{"100%", 6, "LEFT", "100%  "},
                      JustifyCase{"x", -4, "RIGHT", "x"}));

// Counts of zero or below print nothing at all. A percent sign in a string must come out
// unchanged, which it would not if the string were passed to printf as its format.
TEST(ConsoleOutputTest, CharactersAndLineBreaks) {
  EXPECT_EQ(captureStdout([] { printCharacters(0, '*'); }), "");
  EXPECT_EQ(captureStdout([] { printCharacters(-3, '*'); }), "");
  EXPECT_EQ(captureStdout([] { printCharacters(3, '*'); }), "***");
  EXPECT_EQ(captureStdout([] { printCharacter('q'); }), "q");
  EXPECT_EQ(captureStdout([] { printEndlines(3); }), "\n\n\n");
  EXPECT_EQ(captureStdout([] { printEndlines(-1); }), "");
  EXPECT_EQ(captureStdout([] { printEndline(); }), "\n");
  EXPECT_EQ(captureStdout([] { printString(""); }), "");
  EXPECT_EQ(captureStdout([] { printString("50% off"); }), "50% off");
}

struct NumberCase {
  // The call is stored as a function object so that print functions with different parameters can
  // share one table.
  std::function<void()> print;
  const char* expected;
};

// Decimals are rounded, not cut: 7.6 with no decimals gives 8. A negative precision counts as
// zero, so 1.0 with -2 gives "1". The long values need a long of 64 bits.
TEST(ConsoleOutputTest, NumbersAreFormattedThenJustified) {
  const NumberCase cases[] = {
      {[] { printIntegerJustified(-42, 6, "RIGHT"); }, "   -42"},
      {[] { printInteger(2147483647); }, "2147483647"},
      {[] { printIntegerJustified(7, 3, "CENTER"); }, " 7 "},
      {[] { printLongInteger(-9000000000L); }, "-9000000000"},
      {[] { printLongIntegerJustified(12, 4, "LEFT"); }, "12  "},
      {[] { printDoubleJustified(1.5, 2, 8, "RIGHT"); }, "    1.50"},
      {[] { printDouble(2.0, 0); }, "2"},
      {[] { printDouble(7.6, 0); }, "8"},
      {[] { printDouble(-0.125, 1); }, "-0.1"},
      {[] { printDouble(3.14159, 2); }, "3.14"},
      {[] { printDouble(1.0, -2); }, "1"},
      {[] { printDouble(1e20, 1); }, "100000000000000000000.0"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(captureStdout(c.print), c.expected);
  }
}

// The words inf and nan ignore the precision but are padded like other text: "nan" in 10 gets 5 -
// 1 = 4 spaces on the left and 3 on the right. A negative value that rounds to zero keeps its
// sign, so -0.001 with two decimals is "-0.00", five characters that overflow a block of 2.
TEST(ConsoleOutputTest, NonFiniteValuesAreJustifiedLikeText) {
  const NumberCase cases[] = {
      {[] { printDoubleJustified(HUGE_VAL, 2, 8, "RIGHT"); }, "     inf"},
      {[] { printDoubleJustified(-HUGE_VAL, 2, 8, "LEFT"); }, "-inf    "},
      {[] { printDoubleJustified(std::nan(""), 2, 10, "CENTER"); }, "    nan   "},
      {[] { printDoubleJustified(-std::nan(""), 0, 6, "CENTER"); }, " -nan "},
      {[] { printDouble(-HUGE_VAL, 5); }, "-inf"},
      {[] { printDoubleJustified(-0.0, 2, 7, "RIGHT"); }, "  -0.00"},
      {[] { printDoubleJustified(-0.001, 2, 2, "RIGHT"); }, "-0.00"},
  };
  for (const NumberCase& c : cases) {
    EXPECT_EQ(captureStdout(c.print), c.expected);
  }
}

// Library calls and direct stdio calls alternate here. If the library bypassed the stdout buffer,
// its bytes could appear ahead of text still waiting in that buffer.
TEST(ConsoleOutputTest, LibraryAndProgramWritesKeepTheirOrder) {
  std::string shown = captureStdout([] {
    std::printf("a");
    printIntegerJustified(12, 4, "RIGHT");
    std::fputs("b", stdout);
    printCharacters(300, '-');
    std::putchar('c');
    printDoubleJustified(0.125, 2, 6, "LEFT");
    std::printf("%d", 9);
    printEndline();
  });
  // 0.125 lies exactly halfway between 0.12 and 0.13 and goes to the even digit; block 6 then adds
  // the two spaces before the 9.
  EXPECT_EQ(shown, "a  12b" + std::string(300, '-') + "c0.12  9\n");
}

TEST(ConsoleOutputTest, HugeDoubleIsWrittenWhole) {
  std::string text = captureStdout([] { printDouble(1e300, 2); });
  // 1e300 has 301 digits before the point, and ".00" adds 3. The size is asserted first because
  // the substr calls below rely on it.
  ASSERT_EQ(text.size(), 301u + 3u);
  EXPECT_EQ(text.substr(0, 2), "10");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(ConsoleInputTest, StringPromptSkipsEmptyLinesAndLeadingSpaces) {
  setStdinText("\n\n  data file.csv\nnext\n");
  char text[MAX_INPUT_LINE_LENGTH + 1];
  std::string shown = captureStdout([&] { promptForString("Enter file name: ", text); });
  EXPECT_EQ(shown, "Enter file name: ");
  EXPECT_STREQ(text, "data file.csv");
  // Starts directly at "next", which shows that the first read also consumed its line break.
  getInputString(text, false);
  EXPECT_STREQ(text, "next");
}

// A prompt passed to printf as a format would look for arguments that do not exist.
TEST(ConsoleInputTest, PromptIsWrittenVerbatim) {
  setStdinText("x\n");
  char text[MAX_INPUT_LINE_LENGTH + 1];
  EXPECT_EQ(captureStdout([&] { promptForString("100%d %s", text); }), "100%d %s");
}

// With "\r\n" line ends the carriage return stays in the text, so a caller that compares whole
// lines must expect it.
TEST(ConsoleInputTest, LineKeepsInnerAndTrailingBlanksAndCarriageReturn) {
  setStdinText("a\tb  \r\n");
  char text[MAX_INPUT_LINE_LENGTH + 1];
  getInputString(text, true);
  EXPECT_STREQ(text, "a\tb  \r");
}

TEST(ConsoleInputTest, LongLineKeeps128AndLosesThe129th) {
  std::string line(128, 'a');
  line += "BC";  // the 129th character B is lost, C is left for the next read
  setStdinText(line + "\nrest\n");
  char text[MAX_INPUT_LINE_LENGTH + 1];
  getInputString(text, false);
  EXPECT_EQ(std::string(text), std::string(128, 'a'));
  // The remainder of an overlong line comes back as if it were a line of its own, so one typed
  // line can answer two reads.
  getInputString(text, false);
  EXPECT_STREQ(text, "C");
  getInputString(text, false);
  EXPECT_STREQ(text, "rest");
}

TEST(ConsoleInputTest, EndOfInputBeforeTheText) {
  char text[MAX_INPUT_LINE_LENGTH + 1];
  setStdinText("\n  \n");
  getInputString(text, false);
  // The end of input shows up here as the text "0", which a caller cannot tell from a typed 0.
  EXPECT_STREQ(text, "0");
  setStdinText("");
  getInputString(text, true);
  EXPECT_STREQ(text, "");
  setStdinText("last");  // no line break: the line ends at the end of input
  getInputString(text, false);
  EXPECT_STREQ(text, "last");
}

TEST(ConsoleInputTest, CharacterReads) {
  setStdinText("  \n\tx y");
  EXPECT_EQ(getChar(), 'x');
  // Unlike getChar, this call returns the space that follows x instead of skipping it.
  EXPECT_EQ(getCharFiltered(true), ' ');
  EXPECT_EQ(getChar(), 'y');
  EXPECT_EQ(getChar(), '0');
  setStdinText("\n\n");
  EXPECT_EQ(clearLeadingCharacters(false), END_OF_INPUT_MARKER);
  setStdinText("\x7f");  // codes 127 and above are never skipped
  EXPECT_EQ(getChar(), '\x7f');
}

// At most 128 characters are skipped, and the next one is returned whatever it is. After 128 line
// breaks that is the 129th line break; 127 spaces and one line break still fit the limit, so z is
// reached.
TEST(ConsoleInputTest, SkippingGivesUpAfter128Characters) {
  setStdinText(std::string(128, '\n') + "\nz");
  EXPECT_EQ(clearLeadingCharacters(false), '\n');
  EXPECT_EQ(getChar(), 'z');
  setStdinText(std::string(127, ' ') + "\nz");
  EXPECT_EQ(clearLeadingCharacters(false), 'z');
}

TEST(ConsoleInputTest, NumberPromptLeavesTheRestOfTheLine) {
  setStdinText("12 apples\n");
  int value = 0;
  EXPECT_EQ(captureStdout([&] { value = promptForInteger("How many? "); }), "How many? ");
  EXPECT_EQ(value, 12);
  char text[MAX_INPUT_LINE_LENGTH + 1];
  // The number read stopped behind 12. The space before "apples" is dropped as a leading blank.
  promptForString("", text);
  EXPECT_STREQ(text, "apples");
}

TEST(ConsoleInputTest, NumberPromptsOnOddInput) {
  struct Case {
    const char* typed;
    int integer;
    double real;
  };
  // An integer read stops at the first character that cannot continue it: 2.75 gives 2, and 1e999
  // gives 1. Values outside the int range become its nearest limit. The lower limit is written as
  // a subtraction because 2147483648 itself does not fit an int.
  const Case cases[] = {
      {"\n\n  -17\n", -17, -17.0},
      {"abc\n", 0, 0.0},
      {"", 0, 0.0},
      {"99999999999999999999\n", 2147483647, 99999999999999999999.0},
      {"-99999999999999999999\n", -2147483647 - 1, -99999999999999999999.0},
      {"2.75\n", 2, 2.75},
      {"1e999\n", 1, 1.7976931348623157e308},
      {"+.5x\n", 0, 0.5},
  };
  for (const Case& c : cases) {
    setStdinText(c.typed);
    int integer = 0;
    captureStdout([&] { integer = promptForInteger(""); });
    EXPECT_EQ(integer, c.integer) << c.typed;
    // The integer read has already consumed the text, so the same text is supplied again for the
    // double.
    setStdinText(c.typed);
    double real = -1.0;
    captureStdout([&] { real = promptForDouble(""); });
    EXPECT_DOUBLE_EQ(real, c.real) << c.typed;
  }
}

TEST(ConsoleInputTest, NumberPromptsReadWhatTheCConversionsRead) {
  struct Case {
    const char* typed;
    int integer;
    double real;
  };
  // 0x1.8p3 is 1.5 times 2 to the power 3, which is 12. "infin" is neither inf nor infinity, so it
  // counts as no number and gives 0.
  const Case cases[] = {
      {"0x10\n", 0, 16.0},  // "%d" takes the 0 only
      {"-Infinity\n", 0, -HUGE_VAL},
      {"0x1.8p3\n", 0, 12.0},
      {"infin\n", 0, 0.0},
  };
  for (const Case& c : cases) {
    setStdinText(c.typed);
    // Starts at -1 so that an expected 0 can only come from the call.
    int integer = -1;
    captureStdout([&] { integer = promptForInteger(""); });
    EXPECT_EQ(integer, c.integer) << c.typed;
    setStdinText(c.typed);
    double real = -1.0;
    captureStdout([&] { real = promptForDouble(""); });
    EXPECT_EQ(real, c.real) << c.typed;
  }
  // NaN has a test of its own because it compares unequal even to itself.
  setStdinText("NaN rest\n");
  double real = 0.0;
  captureStdout([&] { real = promptForDouble(""); });
  EXPECT_TRUE(std::isnan(real));
  char text[MAX_INPUT_LINE_LENGTH + 1];
  promptForString("", text);
  EXPECT_STREQ(text, "rest");
}

TEST(ConsoleInputTest, CharacterPromptWritesPromptThenReads) {
  setStdinText("\n y\n");
  char answer = 'n';
  EXPECT_EQ(captureStdout([&] { answer = promptForCharacter("Go? "); }), "Go? ");
  EXPECT_EQ(answer, 'y');
}

}  // namespace

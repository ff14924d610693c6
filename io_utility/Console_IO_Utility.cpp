/*
 * Reads characters, lines and numbers from standard input and writes padded text and numbers to
 * standard output. Character and line reads share one skipping loop, while number reads and
 * justified output are handed to the shared stream functions. Prompts are written just before the
 * read they belong to.
 */
#include "Console_IO_Utility.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "IO_Shared_Utility.h"

// A control character (the end-of-input marker among them), or a space unless accepted.
static bool privateIsSkipCharacter(int ch, bool acceptSpace) {
  // The end marker is -1 and so counts as below the space; bytes from 128 up arrive as positive
  // values and are kept.
  return ch < ' ' || (!acceptSpace && ch == ' ');
}

int clearLeadingCharacters(bool acceptSpace) {
  int ch = std::getchar();
  int skipped = 0;
  // The limit is what ends this loop at the end of input, where each further read gives the marker
  // again. After 128 skips the next character is returned even if it is a control character.
  while (privateIsSkipCharacter(ch, acceptSpace) && skipped < MAX_LEADING_SKIPS) {
    ch = std::getchar();
    ++skipped;
  }
  return ch;
}

char getCharFiltered(bool acceptSpace) {
  int ch = clearLeadingCharacters(acceptSpace);
  return (ch == END_OF_INPUT_MARKER) ? '0' : static_cast<char>(ch);
}

char getChar() { return getCharFiltered(false); }

void getInputString(char* text, bool clearLeading) {
  text[0] = '\0';
  // The first character as getChar() would give it (the end of input turns into '0' unless
  // clearLeading), kept as an int so that the byte 255 is not mistaken for the end of input.
  int ch = clearLeadingCharacters(false);
  // At the end of input the text becomes "0", or stays empty when clearLeading is true.
  if (ch == END_OF_INPUT_MARKER && !clearLeading) {
    ch = '0';
  }
  int stored = 0;
  // A line of exactly 128 characters still has its break consumed, by the read that follows the
  // last store.
  while (ch != '\n' && ch != END_OF_INPUT_MARKER && stored < MAX_INPUT_LINE_LENGTH) {
    text[stored] = static_cast<char>(ch);
    ++stored;
    text[stored] = '\0';
    ch = std::getchar();
  }
}

void promptForString(const char* prompt, char* text) {
  std::printf("%s", prompt);
  getInputString(text, false);
}

char promptForCharacter(const char* prompt) {
  std::printf("%s", prompt);
  return getChar();
}

int promptForInteger(const char* prompt) {
  std::printf("%s", prompt);
  long long value = 0;
  // The scan is given the limits of int, so the cast below loses nothing. A result of 0 can be a
  // typed zero or a failed read.
  if (scanIntegerFromStream(stdin, INT_MIN, INT_MAX, &value) != NumberScanResult::kNumber) {
    return 0;
  }
  return static_cast<int>(value);
}

double promptForDouble(const char* prompt) {
  std::printf("%s", prompt);
  double value = 0.0;
  if (scanDoubleFromStream(stdin, &value) != NumberScanResult::kNumber) {
    return 0.0;
  }
  return value;
}

void printCharacter(char ch) { putc_unlocked(static_cast<unsigned char>(ch), stdout); }

void printCharacters(int count, char ch) { writeCharacterRun(stdout, count, ch); }

void printEndline() { putc_unlocked('\n', stdout); }

void printEndlines(int count) { printCharacters(count, '\n'); }

// A block size of 0 never asks for padding, so the justification has no effect.
void printString(const char* text) { printStringJustified(text, 0, "LEFT"); }

void printStringJustified(const char* text, int blockSize, const char* justify) {
  // The length is measured here, so text must be terminated and not null.
  writeJustifiedText(stdout, text, std::strlen(text), blockSize, justify);
}

void printInteger(int value) { printIntegerJustified(value, 0, "LEFT"); }

void printIntegerJustified(int value, int blockSize, const char* justify) {
  writeJustifiedInteger(stdout, value, blockSize, justify);
}

void printLongInteger(long value) { printLongIntegerJustified(value, 0, "LEFT"); }

void printLongIntegerJustified(long value, int blockSize, const char* justify) {
  writeJustifiedInteger(stdout, value, blockSize, justify);
}

void printDouble(double value, int precision) { printDoubleJustified(value, precision, 0, "LEFT"); }

void printDoubleJustified(double value, int precision, int blockSize, const char* justify) {
  writeJustifiedDouble(stdout, value, precision, blockSize, justify);
}

// Keyboard input and screen output for every program of the suite.
//
// Rules: the module keeps no state. Input comes from standard input, output goes to standard
// output through <cstdio>, so library writes and the programs' own printf calls appear in the
// order they are made. At the end of input the character reads give '0'. Text is never cut on
// output: a text wider than its block is written whole. Nothing here prints on its own account
// or stops the program.

#ifndef IO_UTILITY_CONSOLE_IO_UTILITY_H_
#define IO_UTILITY_CONSOLE_IO_UTILITY_H_

// Longest line that getInputString stores; its buffer needs one more byte for the terminator.
constexpr int MAX_INPUT_LINE_LENGTH = 128;

// Most leading characters that clearLeadingCharacters passes over before it gives up.
constexpr int MAX_LEADING_SKIPS = 128;

// The end-of-input marker that the character reads see.
constexpr int END_OF_INPUT_MARKER = -1;

// Returns the first character of standard input that is not a control character (nor a space
// unless acceptSpace), or the character read after 128 skips, or END_OF_INPUT_MARKER.
int clearLeadingCharacters(bool acceptSpace);

// Returns clearLeadingCharacters(acceptSpace), with the end of input turned into '0'.
char getCharFiltered(bool acceptSpace);

// Returns the next character that is neither a control character nor a space; '0' at the end.
char getChar();

// Reads the rest of a line (at most 128 characters) into text, which must hold 129 bytes.
// Leading control characters and spaces are skipped first; the line break is consumed.
void getInputString(char* text, bool clearLeading);

// Writes prompt, then reads a line as getInputString(text, false) does.
void promptForString(const char* prompt, char* text);

// Writes prompt, then returns getChar().
char promptForCharacter(const char* prompt);

// Writes prompt, then reads one integer as "%d" does; 0 when no number follows. Values beyond
// the range of int are clamped to it.
int promptForInteger(const char* prompt);

// Writes prompt, then reads one number as "%lf" does (inf, nan and hexadecimal floats too);
// 0.0 when no number follows. Finite values beyond the range of double are clamped to it.
double promptForDouble(const char* prompt);

void printCharacter(char ch);

// Writes ch count times; nothing when count is 0 or negative.
void printCharacters(int count, char ch);

void printEndline();

// Writes count line breaks; nothing when count is 0 or negative.
void printEndlines(int count);

void printString(const char* text);

// Writes text padded with spaces to blockSize: "LEFT", "RIGHT", any other word centres.
void printStringJustified(const char* text, int blockSize, const char* justify);

void printInteger(int value);

void printIntegerJustified(int value, int blockSize, const char* justify);

void printLongInteger(long value);

void printLongIntegerJustified(long value, int blockSize, const char* justify);

// Writes value with precision digits after the point (a negative precision counts as 0);
// non-finite values as printf writes them: inf, -inf, nan, -nan.
void printDouble(double value, int precision);

void printDoubleJustified(double value, int precision, int blockSize, const char* justify);

#endif  // IO_UTILITY_CONSOLE_IO_UTILITY_H_

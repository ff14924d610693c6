// Sequential reading of one text file: characters, words, delimited fields, lines and numbers.
//
// Rules: at most one input file is open in the whole program. Its handle and its end-of-file
// flag live inside the two access functions below and nowhere else; every other operation
// reaches them through the control codes. The flag rises only when a read meets the end of the
// file before it has found what it reads, so after the last record has been read the flag is
// still clear and the next read raises it. While no file is open, or once the flag is set,
// every read returns its failure value (ZERO_CHAR, 0, or false with an empty text) and touches
// nothing. A text read stores at most 127 characters plus a terminator, so every text buffer
// must hold 128 bytes. Numbers are read as the C conversions "%d", "%ld" and "%lf" read them,
// except that numbers too large for their type are clamped to its range.

#ifndef IO_UTILITY_FILE_INPUT_UTILITY_H_
#define IO_UTILITY_FILE_INPUT_UTILITY_H_

#include <cstdio>

constexpr int SET_INPUT_FLAG = 1001;
constexpr int GET_INPUT_FLAG = 2002;
constexpr int GET_INPUT_FILE_PTR = 3003;
constexpr int SET_INPUT_FILE_PTR = 4004;
constexpr bool DUMMY_INPUT_FLAG = false;
constexpr FILE* DUMMY_INPUT_FILE_PTR = nullptr;

// The delimiter of readStringToLineEndFromFile: only a byte 127 can equal it.
constexpr char NON_PRINTABLE = 127;

// What a character read gives when it fails.
constexpr char ZERO_CHAR = '0';

// What a number read gives when it fails.
constexpr char ZERO_VALUE = 0;

// Most characters a text read stores; its buffer needs one more for the terminator.
constexpr int MAX_FILE_TEXT_LENGTH = 127;

// Stores flagValue when controlCode is SET_INPUT_FLAG; returns the flag in every case.
bool accessEndOfInputFileFlag(int controlCode, bool flagValue);

// Stores filePtr when controlCode is SET_INPUT_FILE_PTR; returns the handle in every case.
FILE* accessInputFilePointer(int controlCode, FILE* filePtr);

// Returns true once a read has met the end of the open file.
bool checkForEndOfInputFile();

// Returns true while an input file is open.
bool checkForInputFileOpen();

// Returns false when a file is already open or fileName cannot be opened for reading.
bool openInputFile(const char* fileName);

// Returns false when no file is open.
bool closeInputFile();

// Returns the first printable character of filePtr (not a space when skipSpaces), or EOF.
// Neither reads nor changes the flag.
int clearLeadingWhiteSpace(FILE* filePtr, bool skipSpaces);

// Returns the next byte, whatever it is; ZERO_CHAR at the end (which raises the flag).
char readRawCharFromFile();

// Returns the next printable character (a space only when acceptSpace); ZERO_CHAR at the end.
char readCharacterFromFileConfigured(bool acceptSpace);

// Returns the next printable character that is not a space; ZERO_CHAR at the end.
char readCharacterFromFile();

// Returns the next integer as "%d" reads it (decimal digits only: "0x10" gives 0 and leaves
// "x10"); 0 when none follows. What the conversion took stays consumed; the character that
// stopped it stays unread.
int readIntegerFromFile();

// Returns the next 64-bit integer as "%ld" reads it; 0 when none follows.
long readLongFromFile();

// Returns the next number as "%lf" reads it: decimal, hexadecimal ("0x1.8p3"), inf, infinity
// or nan in any case, with a sign; 0.0 when none follows. A partial word such as "infin" is
// consumed, with the character that broke it, and gives 0.0, as the C conversion does.
double readDoubleFromFile();

// Reads one text into text (128 bytes) up to delimiter, a control character (when
// stopAtNonPrintable), the end of the file or 127 stored characters; the ending character is
// consumed. Returns false, with text empty and the flag raised, when only the end was found.
bool readStringConfiguredFromFile(bool skipLeadingNonPrintable, bool skipLeadingSpaces,
                                  bool stopAtNonPrintable, char delimiter, char* text);

// Reads one word, up to a space or the end of the line.
bool readStringSegmentFromFile(char* text);

// Reads the rest of the line, passing over blank lines and leading spaces.
bool readStringToLineEndFromFile(char* text);

// Reads one field up to delimiter or the end of its line, passing over blank lines and spaces.
bool readStringToDelimiterFromFile(char delimiter, char* text);

#endif  // IO_UTILITY_FILE_INPUT_UTILITY_H_

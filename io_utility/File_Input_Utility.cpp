/*
 * Reads one open text file in sequence, as bytes, characters, numbers or delimited text. The
 * handle and the end flag are static variables shared by the whole program. Reads from the open
 * file first pass privateReadableFile, then take their bytes, and raise the flag if the end comes
 * first. Callers open the file, read and test the flag after each read, then close it before
 * opening another.
 */
#include "File_Input_Utility.h"

#include <sys/stat.h>

#include <climits>

#include "IO_Shared_Utility.h"

// The open file, or nullptr when none is open or the end has been met: the guard of every read.
static FILE* privateReadableFile() {
  // The dummy argument is ignored, because the get code stores nothing.
  FILE* filePtr = accessInputFilePointer(GET_INPUT_FILE_PTR, DUMMY_INPUT_FILE_PTR);
  if (filePtr == nullptr || checkForEndOfInputFile()) {
    return nullptr;
  }
  return filePtr;
}

static void privateRaiseEndOfFileFlag() { accessEndOfInputFileFlag(SET_INPUT_FLAG, true); }

static bool privateIsPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

// Reads an integer clamped to [low, high]; 0 when none follows, raising the flag at the end.
static long long privateReadClampedInteger(long long low, long long high) {
  FILE* filePtr = privateReadableFile();
  if (filePtr == nullptr) {
    return ZERO_VALUE;
  }
  long long value = ZERO_VALUE;
  // Only the end of input raises the flag, so text that is not a number leaves it clear.
  if (scanIntegerFromStream(filePtr, low, high, &value) == NumberScanResult::kEndOfInput) {
    privateRaiseEndOfFileFlag();
  }
  return value;
}

// A directory opens like a file on this platform but holds no text: it counts as unreadable.
static bool privateIsDirectory(FILE* filePtr) {
  struct stat status;
  // The open descriptor is examined rather than the path, so the answer concerns the very file
  // that was opened. If fstat fails, the file is taken as readable.
  return fstat(fileno(filePtr), &status) == 0 && S_ISDIR(status.st_mode);
}

bool accessEndOfInputFileFlag(int controlCode, bool flagValue) {
  static bool endOfFileFlag = false;
  if (controlCode == SET_INPUT_FLAG) {
    endOfFileFlag = flagValue;
  }
  return endOfFileFlag;
}

FILE* accessInputFilePointer(int controlCode, FILE* filePtr) {
  static FILE* filePointer = nullptr;
  if (controlCode == SET_INPUT_FILE_PTR) {
    filePointer = filePtr;
  }
  return filePointer;
}

bool checkForEndOfInputFile() { return accessEndOfInputFileFlag(GET_INPUT_FLAG, DUMMY_INPUT_FLAG); }

bool checkForInputFileOpen() {
  return accessInputFilePointer(GET_INPUT_FILE_PTR, DUMMY_INPUT_FILE_PTR) != nullptr;
}

bool openInputFile(const char* fileName) {
  // Refusing a second open keeps the stored handle from being overwritten and leaked.
  if (checkForInputFileOpen()) {
    return false;
  }
  FILE* filePtr = std::fopen(fileName, "r");
  if (filePtr == nullptr) {
    return false;
  }
  // This comes before the handle is stored, so a failed open leaves the shared state as it was.
  if (privateIsDirectory(filePtr)) {
    std::fclose(filePtr);
    return false;
  }
  accessInputFilePointer(SET_INPUT_FILE_PTR, filePtr);
  accessEndOfInputFileFlag(SET_INPUT_FLAG, false);
  return true;
}

bool closeInputFile() {
  FILE* filePtr = accessInputFilePointer(GET_INPUT_FILE_PTR, DUMMY_INPUT_FILE_PTR);
  if (filePtr == nullptr) {
    return false;
  }
  std::fclose(filePtr);
  // Clearing the handle makes later reads fail and a second close return false instead of closing
  // the stream twice.
  accessInputFilePointer(SET_INPUT_FILE_PTR, nullptr);
  accessEndOfInputFileFlag(SET_INPUT_FLAG, false);
  return true;
}

int clearLeadingWhiteSpace(FILE* filePtr, bool skipSpaces) {
  if (filePtr == nullptr) {
    return EOF;
  }
  int ch = getc_unlocked(filePtr);
  // Printable means 32 to 126, so tabs, line breaks, 127 and bytes from 128 up are passed over.
  // The character returned has been consumed.
  while (ch != EOF && (!privateIsPrintable(ch) || (skipSpaces && ch == ' '))) {
    ch = getc_unlocked(filePtr);
  }
  return ch;
}

char readRawCharFromFile() {
  FILE* filePtr = privateReadableFile();
  if (filePtr == nullptr) {
    return ZERO_CHAR;
  }
  int ch = getc_unlocked(filePtr);
  // The returned '0' can also be a real byte of the file; only the flag tells the two apart.
  if (ch == EOF) {
    privateRaiseEndOfFileFlag();
    return ZERO_CHAR;
  }
  return static_cast<char>(ch);
}

char readCharacterFromFileConfigured(bool acceptSpace) {
  FILE* filePtr = privateReadableFile();
  if (filePtr == nullptr) {
    return ZERO_CHAR;
  }
  int ch = clearLeadingWhiteSpace(filePtr, !acceptSpace);
  if (ch == EOF) {
    privateRaiseEndOfFileFlag();
    return ZERO_CHAR;
  }
  return static_cast<char>(ch);
}

char readCharacterFromFile() { return readCharacterFromFileConfigured(false); }

int readIntegerFromFile() { return static_cast<int>(privateReadClampedInteger(INT_MIN, INT_MAX)); }

long readLongFromFile() { return static_cast<long>(privateReadClampedInteger(LONG_MIN, LONG_MAX)); }

double readDoubleFromFile() {
  FILE* filePtr = privateReadableFile();
  if (filePtr == nullptr) {
    return ZERO_VALUE;
  }
  double value = ZERO_VALUE;
  if (scanDoubleFromStream(filePtr, &value) == NumberScanResult::kEndOfInput) {
    privateRaiseEndOfFileFlag();
  }
  return value;
}

bool readStringConfiguredFromFile(bool skipLeadingNonPrintable, bool skipLeadingSpaces,
                                  bool stopAtNonPrintable, char delimiter, char* text) {
  text[0] = '\0';
  FILE* filePtr = privateReadableFile();
  if (filePtr == nullptr) {
    return false;
  }
  int ch;
  if (skipLeadingNonPrintable) {
    ch = clearLeadingWhiteSpace(filePtr, skipLeadingSpaces);
  } else {
    // Only spaces can be skipped here, so a leading control character ends the text at once when
    // stopAtNonPrintable is set, giving an empty text and true.
    ch = getc_unlocked(filePtr);
    while (skipLeadingSpaces && ch == ' ') {
      ch = getc_unlocked(filePtr);
    }
  }
  if (ch == EOF) {
    privateRaiseEndOfFileFlag();
    return false;
  }
  // The stream gives bytes as 0 to 255, so a delimiter held as a negative char, such as -23, must
  // become 233 to match.
  const int delimiterCode = static_cast<unsigned char>(delimiter);
  int stored = 0;
  // The character that ends the loop is already read and is not put back. With ',' as delimiter,
  // "a,,b" gives "a", then an empty text with true, then "b". Bytes from 127 up are stored here,
  // although the leading skip passes over them.
  while (ch != EOF && stored < MAX_FILE_TEXT_LENGTH && (ch >= ' ' || !stopAtNonPrintable) &&
         ch != delimiterCode) {
    text[stored++] = static_cast<char>(ch);
    ch = getc_unlocked(filePtr);
  }
  text[stored] = '\0';
  // Text cut short by the end of the file still counts as read, and the flag stays clear until the
  // next read.
  return true;
}

bool readStringSegmentFromFile(char* text) {
  return readStringConfiguredFromFile(true, true, true, ' ', text);
}

bool readStringToLineEndFromFile(char* text) {
  // Any control character ends the text, a tab included. With "\r\n" the '\r' ends it, and the
  // next read skips the '\n' as a leading character.
  return readStringConfiguredFromFile(true, true, true, NON_PRINTABLE, text);
}

bool readStringToDelimiterFromFile(char delimiter, char* text) {
  return readStringConfiguredFromFile(true, true, true, delimiter, text);
}

/*
 * Sends characters, text and numbers to one stream, whose handle is a static inside
 * accessOutputFilePointer. openOutputFile stores the handle there and closeOutputFile clears it.
 * The short forms, such as writeStringToFile, delegate to general ones that fetch the handle, give
 * up when it is null and leave padding and digits to the shared stream writers.
 */
#include "File_Output_Utility.h"

#include <cstring>

#include "IO_Shared_Utility.h"

static FILE* privateOpenOutputHandle() {
  return accessOutputFilePointer(GET_OUTPUT_FILE_PTR, DUMMY_OUTPUT_FILE_PTR);
}

FILE* accessOutputFilePointer(int controlCode, FILE* filePtr) {
  static FILE* filePointer = nullptr;
  if (controlCode == SET_OUTPUT_FILE_PTR) {
    filePointer = filePtr;
  }
  return filePointer;
}

bool openOutputFile(const char* fileName) {
  // Tested before fopen because mode "w" empties an existing file: a refused call leaves fileName
  // untouched.
  if (privateOpenOutputHandle() != nullptr) {
    return false;
  }
  FILE* filePtr = std::fopen(fileName, "w");
  if (filePtr == nullptr) {
    return false;
  }
  accessOutputFilePointer(SET_OUTPUT_FILE_PTR, filePtr);
  return true;
}

bool closeOutputFile() {
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  // Any write that failed earlier left the stream's error indicator set; the last of the
  // buffered text can still fail when it is flushed or when the file is closed.
  bool written = std::fputs("\n\n", filePtr) != EOF;
  // The call stands left of && so that it still runs when written is already false; the same order
  // guarantees the fclose below.
  written = std::fflush(filePtr) == 0 && written;
  // Has to come before fclose, after which filePtr may no longer be used.
  written = std::ferror(filePtr) == 0 && written;
  written = std::fclose(filePtr) == 0 && written;
  // Clearing the handle lets openOutputFile succeed again and keeps later writes off the closed
  // stream.
  accessOutputFilePointer(SET_OUTPUT_FILE_PTR, nullptr);
  return written;
}

bool writeCharacterToFile(char ch) {
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  putc_unlocked(static_cast<unsigned char>(ch), filePtr);
  return true;
}

bool writeCharactersToFile(int count, char ch) {
  if (count <= 0) {
    return true;
  }
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  writeCharacterRun(filePtr, count, ch);
  return true;
}

bool writeEndlineToFile() { return writeCharacterToFile('\n'); }

bool writeEndlinesToFile(int count) { return writeCharactersToFile(count, '\n'); }

// Block size 0 adds no padding: "abc" gets 0 - 3 = -3 spaces on the right, which writes nothing.
bool writeStringToFile(const char* text) { return writeStringJustifiedToFile(text, 0, "LEFT"); }

bool writeStringJustifiedToFile(const char* text, int blockSize, const char* justify) {
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  // Centring "abc" in a block of 8 puts 8/2 - 3/2 = 3 spaces before it and 8 - 3 - 3 = 2 after.
  writeJustifiedText(filePtr, text, std::strlen(text), blockSize, justify);
  return true;
}

bool writeIntegerToFile(int value) { return writeIntegerJustifiedToFile(value, 0, "LEFT"); }

bool writeIntegerJustifiedToFile(int value, int blockSize, const char* justify) {
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  writeJustifiedInteger(filePtr, value, blockSize, justify);
  return true;
}

bool writeDoubleToFile(double value, int precision) {
  return writeDoubleJustifiedToFile(value, precision, 0, "LEFT");
}

bool writeDoubleJustifiedToFile(double value, int precision, int blockSize, const char* justify) {
  FILE* filePtr = privateOpenOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  writeJustifiedDouble(filePtr, value, precision, blockSize, justify);
  return true;
}

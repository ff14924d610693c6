#include "File_Output_Utility.h"

#include <cstring>
#include <string>

#include "IO_Shared_Utility.h"

namespace {

FILE* openOutputHandle() {
  return accessOutputFilePointer(GET_OUTPUT_FILE_PTR, DUMMY_OUTPUT_FILE_PTR);
}

}  // namespace

FILE* accessOutputFilePointer(int controlCode, FILE* filePtr) {
  static FILE* filePointer = nullptr;
  if (controlCode == SET_OUTPUT_FILE_PTR) {
    filePointer = filePtr;
  }
  return filePointer;
}

bool openOutputFile(const char* fileName) {
  if (openOutputHandle() != nullptr) {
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
  FILE* filePtr = openOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  std::fputs("\n\n", filePtr);
  std::fflush(filePtr);
  std::fclose(filePtr);
  accessOutputFilePointer(SET_OUTPUT_FILE_PTR, nullptr);
  return true;
}

bool writeCharacterToFile(char ch) {
  FILE* filePtr = openOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  std::fputc(static_cast<unsigned char>(ch), filePtr);
  return true;
}

bool writeCharactersToFile(int count, char ch) {
  for (int index = 0; index < count; ++index) {
    if (!writeCharacterToFile(ch)) {
      return false;
    }
  }
  return true;
}

bool writeEndlineToFile() { return writeCharacterToFile('\n'); }

bool writeEndlinesToFile(int count) { return writeCharactersToFile(count, '\n'); }

bool writeStringToFile(const char* text) { return writeStringJustifiedToFile(text, 0, "LEFT"); }

bool writeStringJustifiedToFile(const char* text, int blockSize, const char* justify) {
  FILE* filePtr = openOutputHandle();
  if (filePtr == nullptr) {
    return false;
  }
  JustifyPaddingType padding =
      computeJustifyPadding(static_cast<int>(std::strlen(text)), blockSize, justify);
  writeCharactersToFile(padding.left, ' ');
  std::fputs(text, filePtr);
  writeCharactersToFile(padding.right, ' ');
  return true;
}

bool writeIntegerToFile(int value) { return writeIntegerJustifiedToFile(value, 0, "LEFT"); }

bool writeIntegerJustifiedToFile(int value, int blockSize, const char* justify) {
  char text[16];
  std::snprintf(text, sizeof(text), "%d", value);
  return writeStringJustifiedToFile(text, blockSize, justify);
}

bool writeDoubleToFile(double value, int precision) {
  return writeDoubleJustifiedToFile(value, precision, 0, "LEFT");
}

bool writeDoubleJustifiedToFile(double value, int precision, int blockSize, const char* justify) {
  std::string text = formatDoubleText(value, precision);
  return writeStringJustifiedToFile(text.c_str(), blockSize, justify);
}

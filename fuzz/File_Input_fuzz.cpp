// Fuzzes the file-input module: the input is a list of read operations followed by the bytes of
// the file they read. Every text must fit its 128-byte buffer, and once the end-of-file flag is
// up every read must give its failure value.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstring>
#include <vector>

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"

namespace {

// Runs one read chosen by op; returns true when it is a text read whose text must be checked.
bool runRead(std::uint8_t op, char* text) {
  switch (op % 11) {
    case 0:
      readCharacterFromFile();
      return false;
    case 1:
      readCharacterFromFileConfigured(true);
      return false;
    case 2:
      readRawCharFromFile();
      return false;
    case 3:
      readIntegerFromFile();
      return false;
    case 4:
      readLongFromFile();
      return false;
    case 5:
      readDoubleFromFile();
      return false;
    case 6:
      readStringSegmentFromFile(text);
      return true;
    case 7:
      readStringToLineEndFromFile(text);
      return true;
    case 8:
      readStringToDelimiterFromFile(static_cast<char>(op), text);
      return true;
    case 9:
      readStringConfiguredFromFile(op & 16, op & 32, op & 64, static_cast<char>(op >> 1), text);
      return true;
    default:
      checkForEndOfInputFile();
      return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  std::vector<std::uint8_t> ops =
      provider.ConsumeBytes<std::uint8_t>(provider.ConsumeIntegralInRange<size_t>(0, 64));
  std::vector<std::uint8_t> content = provider.ConsumeRemainingBytes<std::uint8_t>();
  std::string path = fuzz_support::scratchPath(".input");
  fuzz_support::writeBytes(path, content.data(), content.size());

  FUZZ_CHECK(openInputFile(path.c_str()));
  FUZZ_CHECK(!openInputFile(path.c_str()));
  std::vector<char> text(MAX_FILE_TEXT_LENGTH + 1);  // exactly the size the module promises
  for (std::uint8_t op : ops) {
    bool atEnd = checkForEndOfInputFile();
    bool isText = runRead(op, text.data());
    if (isText) {
      FUZZ_CHECK(std::strlen(text.data()) <= MAX_FILE_TEXT_LENGTH);
    }
    if (atEnd) {
      FUZZ_CHECK(checkForEndOfInputFile());
      FUZZ_CHECK(readCharacterFromFile() == ZERO_CHAR);
      FUZZ_CHECK(readIntegerFromFile() == 0);
      FUZZ_CHECK(!readStringSegmentFromFile(text.data()) && text[0] == '\0');
    }
  }
  FUZZ_CHECK(closeInputFile());
  FUZZ_CHECK(!checkForInputFileOpen() && !checkForEndOfInputFile());
  std::remove(path.c_str());
  return 0;
}

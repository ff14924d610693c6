// Fuzzes the console reader: the input is the typed bytes, read through every prompt operation
// in turn until the input is used up. Every line must fit its 129-byte buffer.

#include <cstring>
#include <vector>

#include "Console_IO_Utility.h"
#include "Fuzz_Support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::silenceStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::setStdinBytes(data, size);
  std::vector<char> text(MAX_INPUT_LINE_LENGTH + 1);  // exactly the size the module promises
  // Each round reads at least one byte until the end, so size + 2 rounds always reach it.
  for (size_t round = 0; round < size + 2 && !std::feof(stdin); ++round) {
    switch (round % 6) {
      case 0:
        promptForString("> ", text.data());
        FUZZ_CHECK(std::strlen(text.data()) <= MAX_INPUT_LINE_LENGTH);
        break;
      case 1:
        promptForInteger("> ");
        break;
      case 2:
        promptForDouble("> ");
        break;
      case 3:
        promptForCharacter("> ");
        break;
      case 4:
        getInputString(text.data(), true);
        FUZZ_CHECK(std::strlen(text.data()) <= MAX_INPUT_LINE_LENGTH);
        break;
      default:
        getCharFiltered(true);
        break;
    }
  }
  return 0;
}

// Fuzzes a whole program that reads one data file of a fixed name and nothing typed: each run
// writes the input under that name in the scratch folder and runs the program's main. The build
// names the three: FUZZ_DATA_FILE is the file name, FUZZ_PROGRAM_HEADER the main source's header
// and FUZZ_PROGRAM_MAIN the name that header gives the program's main. Every run must end with
// status 0 and with the data file closed again.

#include FUZZ_PROGRAM_HEADER

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile(FUZZ_DATA_FILE, data, size);
  FUZZ_CHECK(FUZZ_PROGRAM_MAIN() == 0);
  FUZZ_CHECK(!checkForInputFileOpen());
  return 0;
}

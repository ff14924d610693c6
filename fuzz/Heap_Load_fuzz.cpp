// Fuzzes HeapBed as a whole: each run writes the input as the student file in the scratch folder
// and runs the program's main (HeapBed_main) on it, with "-v" when the file's first byte
// is odd, so both the plain and the traced paths are covered. The priorities come from a fixed
// TESTBED_SEED, so a run repeats exactly. Every run must end with status 0 and the file closed.

#include <cstdlib>

#include "File_Input_Utility.h"
#include "Fuzz_Support.h"
#include "HeapBed_Main.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  if (setenv("TESTBED_SEED", "2026", 1) != 0) {
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  char program[] = "HeapBed";
  char fileName[] = "students.txt";
  char verbose[] = "-v";
  fuzz_support::writeScratchFile(fileName, data, size);
  char* argv[] = {program, fileName, verbose, nullptr};
  const int argc = size > 0 && (data[0] & 1) != 0 ? 3 : 2;
  argv[argc] = nullptr;
  FUZZ_CHECK(HeapBed_main(argc, argv) == 0);
  FUZZ_CHECK(!checkForInputFileOpen());
  return 0;
}

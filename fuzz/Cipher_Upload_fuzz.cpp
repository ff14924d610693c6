// Fuzzes CipherBed's matrix file: each run writes the input as the file, reads it with uploadData,
// shows the matrix both ways and decrypts it, as the driver does with the file it reads back. A
// matrix read must have a side in the accepted range, the decrypted text must end within its
// buffer, and the file must be closed again.
//
// A few bytes can ask for a side of 1024, whose million cells take the loader and the decryption
// far longer than a small matrix and reach no code that a small one does not; such inputs kept
// the target near 70 runs a second. So an input whose first number, the side it asks for, exceeds
// MAX_FUZZED_SIDE is left out (rejected, so it never enters the corpus). The loader's own limit
// and large matrices are checked by the golden cases upload_side_100000, upload_of_100489_cells
// and upload_side_of_200_digits and by the unit tests
// UploadData.RefusesMissingFilesAndSidesOutOfRange and
// UploadData.AcceptsTheSmallestAndLargestSides.

#include <cstdlib>
#include <cstring>

#include "EncryptionUtility.h"
#include "File_Input_Utility.h"
#include "Fuzz_Support.h"

namespace {

constexpr char MATRIX_FILE[] = "matrix.txt";
constexpr int MAX_FUZZED_SIDE = 48;

// Returns the side that the file's first number asks for, read as a decimal integer after white
// space; values beyond the range of long come back as LONG_MIN or LONG_MAX.
long findRequestedSide(const std::uint8_t* data, size_t size) {
  char text[64];
  const size_t length = size < sizeof text - 1 ? size : sizeof text - 1;
  std::memcpy(text, data, length);
  text[length] = '\0';
  return std::strtol(text, nullptr, 10);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  if (findRequestedSide(data, size) > MAX_FUZZED_SIDE) {
    return -1;
  }
  fuzz_support::writeScratchFile(MATRIX_FILE, data, size);
  ArrayType* uploaded = uploadData(MATRIX_FILE);
  FUZZ_CHECK(!checkForInputFileOpen());
  if (uploaded != nullptr) {
    FUZZ_CHECK(uploaded->side >= MIN_UPLOAD_SIDE && uploaded->side <= MAX_UPLOAD_SIDE);
    displayArray(*uploaded, VALUE_DISPLAY);
    displayArray(*uploaded, CHARACTER_DISPLAY);
    char text[DECRYPTED_TEXT_SIZE];
    decryptData(text, uploaded);
    FUZZ_CHECK(fuzz_support::isTerminatedWithin(text, sizeof text));
    std::printf("\nUploaded string: %s\n", text);
  }
  uploaded = clearArrayType(uploaded);
  return 0;
}

// Fuzzes CipherBed's matrix file: each run writes the input as the file, reads it with uploadData,
// shows the matrix both ways and decrypts it, as the driver does with the file it reads back. A
// matrix read must have a side in the accepted range, the decrypted text must end within its
// buffer, and the file must be closed again. Only matrices of at most MAX_SHOWN_SIDE rows are
// shown: a few bytes can ask for a side of 1024, whose million cells take seconds to print and
// print nothing that a smaller matrix does not.

#include "EncryptionUtility.h"
#include "File_Input_Utility.h"
#include "Fuzz_Support.h"

namespace {

constexpr char MATRIX_FILE[] = "matrix.txt";
constexpr int MAX_SHOWN_SIDE = 32;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz_support::silenceStdout();
  fuzz_support::enterScratchFolder(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz_support::writeScratchFile(MATRIX_FILE, data, size);
  ArrayType* uploaded = uploadData(MATRIX_FILE);
  FUZZ_CHECK(!checkForInputFileOpen());
  if (uploaded != nullptr) {
    FUZZ_CHECK(uploaded->side >= MIN_UPLOAD_SIDE && uploaded->side <= MAX_UPLOAD_SIDE);
    if (uploaded->side <= MAX_SHOWN_SIDE) {
      displayArray(*uploaded, VALUE_DISPLAY);
      displayArray(*uploaded, CHARACTER_DISPLAY);
    }
    char text[DECRYPTED_TEXT_SIZE];
    decryptData(text, uploaded);
    FUZZ_CHECK(fuzz_support::isTerminatedWithin(text, sizeof text));
    std::printf("\nUploaded string: %s\n", text);
  }
  uploaded = clearArrayType(uploaded);
  return 0;
}

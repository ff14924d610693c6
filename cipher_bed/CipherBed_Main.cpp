// CipherBed: hides a typed text in a square matrix along its anti-diagonals, shows the matrix as
// numbers and as characters, decrypts it, writes it to a file and reads a matrix back from a file.
//
// Run: CipherBed (no arguments). It asks for the text, then for the file name to write the
// matrix to, then for the file name to read a matrix from; both may name the same file. The
// matrix file holds the side on its first line and then one line per row, each cell as a decimal
// code of at least three digits followed by a space, for instance for the text Hi:
//
//   2
//   088 127
//   105 072
//
// The filler letters after the end marker are random; set TESTBED_SEED to a decimal number to
// make a run repeat exactly. A file that cannot be read back is reported and the run goes on to
// its end; the exit status is always 0.
//
// A run typing Hi, then cipher.txt twice, with TESTBED_SEED=42; these lines stand in
// tests/golden/short_text_same_file/expected_stdout:
//
//   |
//   | Encryption Program
//   | ==================
//   |
//   | Enter string to be encrypted:
//   | Display encryption as values:
//   | 83 127
//   | 105 72

#include <cstdio>
#include <cstring>

#include "Console_IO_Utility.h"
#include "EncryptionUtility.h"
#include "Observe.h"
#include "Output_Status_Utility.h"
#include "Random_Seed_Utility.h"

// A typed line is stored up to MAX_INPUT_LINE_LENGTH characters, so a file name of that length
// may be the start of a longer one: it is refused, so that no other file is written or read.
static bool privateIsWholeFileName(const char* fileName) {
  return std::strlen(fileName) < MAX_INPUT_LINE_LENGTH;
}

int main() {
  char inputText[DECRYPTED_TEXT_SIZE];
  char decryptedText[DECRYPTED_TEXT_SIZE];
  char uploadedText[DECRYPTED_TEXT_SIZE];
  char fileName[MAX_INPUT_LINE_LENGTH + 1];

  seedLetterGenerator(getRunSeed());

  std::printf("\nEncryption Program\n");
  std::printf("==================\n\n");

  promptForString("Enter string to be encrypted: ", inputText);
  ArrayType* encrypted = encryptData(inputText);
  OBSERVE_STATE("matrix", encrypted);

  std::printf("\nDisplay encryption as values:\n");
  displayArray(*encrypted, VALUE_DISPLAY);

  std::printf("\nDisplay encryption as characters:\n");
  displayArray(*encrypted, CHARACTER_DISPLAY);

  std::printf("\nDecrypting the input string\n");
  decryptData(decryptedText, encrypted);
  std::printf("\nDecrypted string: %s\n", decryptedText);

  std::printf("\nDownloading encryption\n");
  promptForString("\nEnter file name for download: ", fileName);
  if (!privateIsWholeFileName(fileName)) {
    std::printf("\nDownload failure: file names of %d characters or more are refused\n",
                MAX_INPUT_LINE_LENGTH);
  } else if (!downloadData(fileName, *encrypted)) {
    std::printf("\nDownload failure: the matrix could not be written to %s\n", fileName);
  }

  std::printf("\nUploading encryption\n");
  promptForString("\nEnter file name for upload: ", fileName);
  const bool uploadNameWhole = privateIsWholeFileName(fileName);
  ArrayType* uploaded = uploadNameWhole ? uploadData(fileName) : nullptr;

  if (!uploadNameWhole) {
    std::printf("\nUpload failure: file names of %d characters or more are refused\n",
                MAX_INPUT_LINE_LENGTH);
  } else if (uploaded == nullptr) {
    std::printf("\nUpload failure: no matrix could be read from %s\n", fileName);
  } else {
    OBSERVE_STATE("read-back", uploaded);
    std::printf("\nDisplay uploaded data:\n");
    displayArray(*uploaded, VALUE_DISPLAY);

    std::printf("\nDecrypting the uploaded string\n");
    decryptData(uploadedText, uploaded);
    std::printf("\nUploaded string: %s\n", uploadedText);
  }

  encrypted = clearArrayType(encrypted);
  uploaded = clearArrayType(uploaded);

  std::printf("\nProgram End\n");
  return finishStandardOutput("CipherBed", 0);
}

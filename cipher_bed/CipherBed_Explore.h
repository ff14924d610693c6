// CipherBed in Explore: a typed text hidden in a square matrix along its anti-diagonals and read
// back, driven one operation at a time by the commands of Explore_Command.h over
// EncryptionUtility's own functions.
//
// The filler letters come from the module's generator, which a session seeds with its seed
// (seedLetterGenerator), as CipherBed seeds it once at its start; "seed N" seeds it again and
// drops the matrix. Operations and their answers:
//   encrypt TEXT...            encryptData of the words joined by single blanks (a quoted word
//                              keeps its own blanks), replacing the matrix; the matrix is shown as
//                              characters (printed); "Encrypted N characters in an S x S matrix
//                              (seed X)"
//   decrypt                    decryptData: "Decrypted: TEXT", and a line saying so when the text
//                              was cut to the DECRYPTED_TEXT_SIZE - 1 characters its buffer holds;
//                              "Refused: no text is encrypted" before the first encryption
//   show [values]              displayArray as characters, or as numbers (printed); refused as
//                              decrypt is
//   clear                      the matrix released: "Matrix cleared"
// The state report is "matrix" (cipher_bed/CipherBed_States.cpp), while there is one.

#ifndef CIPHER_BED_CIPHERBED_EXPLORE_H_
#define CIPHER_BED_CIPHERBED_EXPLORE_H_

#include <cstdint>

#include "EncryptionUtility.h"

struct ExploreStructureType {
  ArrayType* matrix;   // owned; nullptr before the first encryption
  int textLength;      // characters of the text last encrypted
  std::uint32_t seed;  // what the filler letters are drawn from
};

#endif  // CIPHER_BED_CIPHERBED_EXPLORE_H_

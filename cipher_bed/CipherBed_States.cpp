// CipherBed's state report: the matrix's side, then its values row by row.
#include "EncryptionUtility.h"
#include "Observe_Record.h"

template <>
void observeState(const char* kind, ArrayType* const& matrix) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  observeNumber(matrix->side);
  for (int row = 0; row < matrix->side; row++) {
    for (int column = 0; column < matrix->side; column++) {
      observeNumber(matrix->array[row][column]);
    }
  }
  observeEndLine();
}

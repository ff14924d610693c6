// SquareSortBed's state report: a table, each record as its name, population, growth and majority.
#include "Observe_Record.h"
#include "StateUtilities.h"

template <>
void observeState(const char* kind, StateDataType* const& array, const int& size) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  for (int index = 0; index < size; index++) {
    observeName(array[index].name);
    observeNumber(array[index].population);
    observeReal(array[index].growth);
    observeLetter(array[index].majority);
  }
  observeEndLine();
}

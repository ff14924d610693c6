// LogSortBed's state report: the table's capacity, then each record in use as its name,
// population, growth and majority.
#include "Observe_Record.h"
#include "StateUtilities_LogN.h"

template <>
void observeState(const char* kind, StateArrayType* const& table) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  observeNumber(table->capacity);
  for (int index = 0; index < table->size; index++) {
    observeName(table->array[index].name);
    observeNumber(table->array[index].population);
    observeReal(table->array[index].growth);
    observeLetter(table->array[index].majority);
  }
  observeEndLine();
}

// HeapBed's state report: the heap's array from position 0 to its size, each record as its
// priority and its name.
#include "HeapUtility.h"
#include "Observe_Record.h"

template <>
void observeState(const char* kind, HeapType* const& heap) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  for (int index = 0; index < heap->size; index++) {
    observeNumber(heap->array[index].priority);
    observeName(heap->array[index].name);
  }
  observeEndLine();
}

// The state reports of the two list programs, compiled against each engine as the list layer is: a
// list as its capacity (ArrayListBed's engine only; the linked one has none), then names from
// position 0 on; an iterator as its current position, then its list.
#include "DataEngine.h"
#include "IteratorUtility.h"
#include "Observe_Record.h"

static void privateListFields(const DataStructureType& list) {
#if DATA_ENGINE_HAS_CAPACITY
  observeNumber(list.capacity);
#endif
  StateDataType item;
  for (int index = 0; index < getListSize(list); index++) {
    getItemAtIndex(item, list, index);
    observeName(item.name);
  }
}

template <>
void observeState(const char* kind, const DataStructureType& list) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  privateListFields(list);
  observeEndLine();
}

template <>
void observeState(const char* kind, IteratorType* const& iterator) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  observeNumber(iterator->currentIndex);
  privateListFields(*iterator->listPtr);
  observeEndLine();
}

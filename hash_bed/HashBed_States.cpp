// HashBed's state report: every bin in order, each as its status (0 empty, 1 in use, 2 removed)
// and the name it holds.
#include <cstring>

#include "HashUtility.h"
#include "Observe_Record.h"
#include "StateDataUtility.h"

template <>
void observeState(const char* kind, HashTableType* const& table) {
  if (!observeBeginLine("state", false)) {
    return;
  }
  observeWord(kind);
  for (int bin = 0; bin < table->capacity; bin++) {
    const DataNodeType& node = table->array[bin];
    const bool empty = !node.inUse && std::strcmp(node.name, EMPTY_BIN_NAME) == 0;
    observeNumber(node.inUse ? 1 : empty ? 0 : 2);
    observeName(node.name);
  }
  observeEndLine();
}

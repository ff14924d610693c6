// LinkedListBed's data engine: the list of "DataEngine.h" kept as a singly linked list of heap
// nodes, one node a record.
//
// Rules: the list owns its nodes; an inserted record is copied into a new node (its own nextPtr
// is never read), and records handed out receive the four data fields only, their nextPtr left as
// it was. Every indexed operation walks from the first node, and getListSize counts the nodes.
// Names are kept to 63 characters. Releasing a list frees every node, however long the list, and
// then the cell. copyDataList replaces the destination's records with copies of the source's, in
// order. Bad indexes are told by the false result alone; nothing is printed except by
// displayData. Allocation failures are not detected.

#ifndef LINKED_LIST_BED_LL_DATA_ENGINE_H_
#define LINKED_LIST_BED_LL_DATA_ENGINE_H_

#include "DataEngine.h"

// Copies population, growth, majority and the name (cut to 63 characters) from *source into
// destination; destination's nextPtr is untouched.
void deepCopyData(StateDataType& destination, const StateDataType* source);

#endif  // LINKED_LIST_BED_LL_DATA_ENGINE_H_

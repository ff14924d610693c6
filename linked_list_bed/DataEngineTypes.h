// The records of LinkedListBed's data engine: a state record that is also a node of a singly
// linked list, and the list value, the link to the first node. The list layer reads them through
// "DataEngine.h"; only LLDataEngine follows the links.

#ifndef LINKED_LIST_BED_DATA_ENGINE_TYPES_H_
#define LINKED_LIST_BED_DATA_ENGINE_TYPES_H_

// Lists of this engine have no capacity: they grow and shrink one node at a time.
#define DATA_ENGINE_HAS_CAPACITY 0

// Size of a state name field, terminator included: at most 63 visible characters.
constexpr int STATE_NAME_SIZE = 64;

struct StateDataType {
  char name[STATE_NAME_SIZE];  // state name, always terminated
  int population;
  double growth;           // as read from the data file
  char majority;           // majority code; 'x' in the empty record
  StateDataType* nextPtr;  // following node of the list; nullptr at the last
};

// The link to the first record; nullptr is the empty list. A list handle points to a heap cell
// holding this link.
using DataStructureType = StateDataType*;

#endif  // LINKED_LIST_BED_DATA_ENGINE_TYPES_H_

// The records of ArrayListBed's data engine: a state record and the descriptor of a list kept in
// one heap array. The list layer reads them through "DataEngine.h"; only ArrayDataEngine looks
// inside DataStructureType.

#ifndef ARRAY_LIST_BED_DATA_ENGINE_TYPES_H_
#define ARRAY_LIST_BED_DATA_ENGINE_TYPES_H_

// Lists of this engine are created with a number of slots.
#define DATA_ENGINE_HAS_CAPACITY 1

// Size of a state name field, terminator included: at most 63 visible characters.
constexpr int STATE_NAME_SIZE = 64;

struct StateDataType {
  char name[STATE_NAME_SIZE];  // state name, always terminated
  int population;
  double growth;  // as read from the data file
  char majority;  // majority code; 'x' in the empty record
};

struct DataStructureType {
  StateDataType* items;  // heap array of capacity slots; slots 0 to size - 1 hold the list
  int size;              // records in the list
  int capacity;          // slots in items; never decreases
};

#endif  // ARRAY_LIST_BED_DATA_ENGINE_TYPES_H_

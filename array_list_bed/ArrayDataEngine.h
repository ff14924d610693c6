// ArrayListBed's data engine: the list of "DataEngine.h" kept in one heap array that doubles its
// capacity whenever an insertion finds it full.
//
// Rules: 0 <= size <= capacity; the records fill slots 0 to size - 1 without gaps, in list
// order; the capacity never decreases. A list asked for with a capacity below 1 starts with 1
// slot, so that it can always grow. The engine owns the array; records are held whole (the name
// inside the record), so every copy is complete and independent. Names are kept to 63 characters.
// Bad indexes are told by the false result alone; nothing is printed except by displayData.
// copyDataList copies only between lists of equal capacity: otherwise the destination is left
// empty. Allocation failures are not detected.

#ifndef ARRAY_LIST_BED_ARRAY_DATA_ENGINE_H_
#define ARRAY_LIST_BED_ARRAY_DATA_ENGINE_H_

#include "DataEngine.h"

// Copies population, growth, majority and the name (cut to 63 characters) into destination.
void deepCopyData(StateDataType& destination, StateDataType source);

#endif  // ARRAY_LIST_BED_ARRAY_DATA_ENGINE_H_
